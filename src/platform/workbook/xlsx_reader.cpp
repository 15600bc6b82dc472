#include "platform/workbook/xlsx_reader.h"

#include <QXmlStreamReader>

#include <zip.h>

#include "platform/workbook/cell_reference.h"
#include "platform/workbook/cell_text.h"

namespace workbook {
namespace {

const QString kRelationshipNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

Error damaged(const QString& detail)
{
    return makeError(WorkbookErrc::Malformed, QStringLiteral("the workbook is damaged: ") + detail);
}

// The part a relationship target names, from the folder of the part that
// holds the relationship: relative ("worksheets/sheet1.xml", "../x") or
// absolute ("/xl/worksheets/sheet1.xml").
QString resolveTarget(const QString& fromPart, const QString& target)
{
    QStringList path;
    if (!target.startsWith(u'/')) {
        path = fromPart.split(u'/');
        path.removeLast();
    }
    for (const QString& step : target.split(u'/', Qt::SkipEmptyParts)) {
        if (step == u"..") {
            if (!path.isEmpty())
                path.removeLast();
        } else if (step != u".") {
            path << step;
        }
    }
    return path.join(u'/');
}

QString relsOf(const QString& partName)
{
    const qsizetype slash = partName.lastIndexOf(u'/');
    return partName.left(slash + 1) + QStringLiteral("_rels/") + partName.mid(slash + 1) +
           QStringLiteral(".rels");
}

// A reader that refuses a document type declaration: entities declared in
// one could expand without end.
class PartReader : public QXmlStreamReader
{
public:
    explicit PartReader(const QByteArray& bytes) : QXmlStreamReader(bytes) {}

    bool nextStart()
    {
        while (!atEnd()) {
            const TokenType token = readNext();
            if (token == DTD) {
                raiseError(QStringLiteral("a document type declaration is not allowed"));
                return false;
            }
            if (token == StartElement)
                return true;
        }
        return false;
    }
    // Reads on to the end of the current element and gives the texts of its
    // <t> elements outside phonetic runs.
    QString runText()
    {
        QString text;
        int depth = 1;
        int phonetic = 0;
        bool inText = false;
        while (depth > 0 && !atEnd()) {
            const TokenType token = readNext();
            if (token == DTD) {
                raiseError(QStringLiteral("a document type declaration is not allowed"));
                break;
            }
            if (token == StartElement) {
                ++depth;
                if (name() == u"rPh")
                    phonetic = depth;
                inText = name() == u"t" && phonetic == 0;
            } else if (token == EndElement) {
                if (phonetic == depth)
                    phonetic = 0;
                --depth;
                inText = false;
            } else if (token == Characters && inText) {
                text += this->text();
            }
        }
        return text;
    }
    Result<void> finish(const QString& partName)
    {
        if (hasError() && error() != PrematureEndOfDocumentError)
            return damaged(partName + QStringLiteral(": ") + errorString());
        if (hasError())
            return damaged(partName + QStringLiteral(" ends early"));
        return {};
    }
};

} // namespace

XlsxReader::XlsxReader(zip* archive, ReadLimits limits) : m_archive(archive), m_limits(limits) {}

XlsxReader::~XlsxReader()
{
    zip_discard(m_archive);
}

Result<std::unique_ptr<WorkbookReader>> XlsxReader::open(const QString& path, ReadLimits limits)
{
    int code = 0;
    zip* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return damaged(reason);
    }
    std::unique_ptr<XlsxReader> reader(new XlsxReader(archive, limits));
    if (auto loaded = reader->load(); !loaded)
        return loaded.error();
    return std::unique_ptr<WorkbookReader>(std::move(reader));
}

Result<QByteArray> XlsxReader::part(const QString& name, bool optional)
{
    zip_file_t* file = zip_fopen(m_archive, name.toUtf8().constData(), 0);
    if (!file) {
        if (optional)
            return QByteArray();
        return damaged(name + QStringLiteral(" is missing"));
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            const QString reason = QString::fromUtf8(zip_file_strerror(file));
            zip_fclose(file);
            return damaged(name + QStringLiteral(": ") + reason);
        }
        if (got == 0)
            break;
        m_inflated += got;
        if (m_inflated > m_limits.inflatedBytes) {
            zip_fclose(file);
            return makeError(
                WorkbookErrc::TooLarge,
                QStringLiteral("the workbook inflates past %1 bytes").arg(m_limits.inflatedBytes));
        }
        bytes.append(buffer, got);
    }
    zip_fclose(file);
    return bytes;
}

Result<QHash<QString, QPair<QString, QString>>> XlsxReader::relationships(const QString& partName)
{
    const QString relsName = relsOf(partName);
    auto bytes = part(relsName, true);
    if (!bytes)
        return bytes.error();
    // By id: (type, resolved part name).
    QHash<QString, QPair<QString, QString>> found;
    PartReader xml(*bytes);
    while (xml.nextStart()) {
        if (xml.name() != u"Relationship")
            continue;
        const auto attributes = xml.attributes();
        if (attributes.value(QLatin1String("TargetMode")) == u"External")
            continue;
        found.insert(
            attributes.value(QLatin1String("Id")).toString(),
            {attributes.value(QLatin1String("Type")).toString(),
             resolveTarget(partName, attributes.value(QLatin1String("Target")).toString())});
    }
    if (bytes->isEmpty())
        return found;
    if (auto finished = xml.finish(relsName); !finished)
        return finished.error();
    return found;
}

Result<void> XlsxReader::load()
{
    auto root = relationships(QString());
    if (!root)
        return root.error();
    QString workbookPart;
    for (const auto& [type, target] : std::as_const(*root))
        if (type.endsWith(u"/officeDocument"))
            workbookPart = target;
    if (workbookPart.isEmpty())
        return damaged(QStringLiteral("no workbook part"));
    auto rels = relationships(workbookPart);
    if (!rels)
        return rels.error();
    for (const auto& [type, target] : std::as_const(*rels)) {
        if (type.endsWith(u"/sharedStrings")) {
            if (auto read = readSharedStrings(target); !read)
                return read;
        } else if (type.endsWith(u"/styles")) {
            if (auto read = readStyles(target); !read)
                return read;
        }
    }
    auto bytes = part(workbookPart);
    if (!bytes)
        return bytes.error();
    PartReader xml(*bytes);
    while (xml.nextStart()) {
        const auto attributes = xml.attributes();
        if (xml.name() == u"workbookPr") {
            const auto mode = attributes.value(QLatin1String("date1904"));
            m_from1904 = mode == u"1" || mode == u"true";
        } else if (xml.name() == u"sheet") {
            const auto rel = rels->value(
                attributes.value(kRelationshipNamespace, QLatin1String("id")).toString());
            // Chart and dialog sheets hold no cells to import.
            if (!rel.first.endsWith(u"/worksheet"))
                continue;
            m_names << attributes.value(QLatin1String("name")).toString();
            m_sheetParts << rel.second;
        }
    }
    return xml.finish(workbookPart);
}

Result<void> XlsxReader::readSharedStrings(const QString& name)
{
    auto bytes = part(name);
    if (!bytes)
        return bytes.error();
    PartReader xml(*bytes);
    while (xml.nextStart())
        if (xml.name() == u"si")
            m_sharedStrings << xml.runText();
    return xml.finish(name);
}

Result<void> XlsxReader::readStyles(const QString& name)
{
    auto bytes = part(name);
    if (!bytes)
        return bytes.error();
    PartReader xml(*bytes);
    QHash<int, QString> customCodes;
    QList<int> cellFormats;
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            xml.raiseError(QStringLiteral("a document type declaration is not allowed"));
            break;
        }
        if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs")
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = xml.attributes();
        if (xml.name() == u"numFmt")
            customCodes.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                               attributes.value(QLatin1String("formatCode")).toString());
        else if (xml.name() == u"cellXfs")
            inCellXfs = true;
        else if (inCellXfs && xml.name() == u"xf")
            cellFormats << attributes.value(QLatin1String("numFmtId")).toInt();
    }
    for (const int id : std::as_const(cellFormats))
        m_dateStyles << isDateFormat(customCodes.contains(id) ? 0 : id, customCodes.value(id));
    return xml.finish(name);
}

Result<void> XlsxReader::fill(int sheet, int top, int left, CellRows& rows)
{
    const QString name = m_sheetParts.at(sheet);
    auto bytes = part(name);
    if (!bytes)
        return bytes.error();
    const int bottom = top + int(rows.size()) - 1;
    const int right = left + int(rows.first().size()) - 1;
    PartReader xml(*bytes);
    int row = 0;
    int column = 0;
    while (xml.nextStart()) {
        const auto attributes = xml.attributes();
        if (xml.name() == u"row") {
            // A row or cell without its reference follows the one before.
            const auto r = attributes.value(QLatin1String("r"));
            row = r.isEmpty() ? row + 1 : r.toInt();
            column = 0;
            if (row > bottom)
                break;
            continue;
        }
        if (xml.name() != u"c")
            continue;
        const auto r = attributes.value(QLatin1String("r"));
        if (r.isEmpty()) {
            ++column;
        } else {
            const auto at = parseCellReference(r.toString(), lastRow(), lastColumn());
            if (!at)
                return damaged(name + QStringLiteral(": a cell at ") + r.toString());
            row = at->row;
            column = at->column;
        }
        if (row < top || row > bottom || column < left || column > right) {
            xml.skipCurrentElement();
            continue;
        }
        const QString type = attributes.value(QLatin1String("t")).toString();
        const int style = attributes.value(QLatin1String("s")).toInt();
        QString value;
        bool hasValue = false;
        // The cell's children: <v> the value (cached for a formula), <is>
        // an inline text, <f> the formula itself.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v") {
                value = xml.readElementText();
                hasValue = true;
            } else if (xml.name() == u"is") {
                value = xml.runText();
                hasValue = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        if (!hasValue)
            continue;
        QString& text = rows[row - top][column - left];
        if (type == u"s") {
            bool ok = false;
            const int index = value.toInt(&ok);
            if (!ok || index < 0 || index >= m_sharedStrings.size())
                return damaged(name + QStringLiteral(": a shared text out of range"));
            text = m_sharedStrings.at(index);
        } else if (type == u"b") {
            text = value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (type == u"str" || type == u"inlineStr" || type == u"e") {
            text = value;
        } else if (type == u"d") {
            const QDateTime stamp = QDateTime::fromString(value, Qt::ISODate);
            text = !stamp.isValid()              ? value
                   : stamp.time() == QTime(0, 0) ? stamp.date().toString(u"yyyy-MM-dd")
                                                 : stamp.toString(u"yyyy-MM-dd hh:mm:ss");
        } else {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (!ok)
                return damaged(name + QStringLiteral(": a number \"%1\"").arg(value));
            const bool isDate = style >= 0 && style < m_dateStyles.size() && m_dateStyles.at(style);
            text = isDate ? serialDateText(number, m_from1904) : numberText(number);
        }
    }
    return xml.finish(name);
}

} // namespace workbook
