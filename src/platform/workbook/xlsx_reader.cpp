/*
 * Reads cell texts out of an .xlsx archive, streaming its XML instead of loading whole parts.
 * Opening follows the relationships from the package root to the workbook part and notes where the
 * sheets, styles and shared texts lie. Filling a range loads the styles once, walks the sheet's
 * XML, writes plain values straight into the rows and sets cells with shared texts aside for a
 * second pass. The part streams add to one count of inflated bytes held by the reader, so they
 * must not outlive it. An XML loop may stop on an error without saying so, and finish() must then
 * be asked for the cause.
 */
#include "platform/workbook/xlsx_reader.h"

#include <optional>

#include <QFile>
#include <QIODevice>
#include <QXmlStreamReader>

#include <zip.h>

#include "platform/workbook/cell_reference.h"
#include "platform/workbook/cell_text.h"

namespace workbook {
namespace {

// The id that ties a sheet to its part is looked up by this namespace, so the prefix a file binds
// to it does not matter.
const QString kRelationshipNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// Excel's own limits: the characters of one cell, and at most this many
// cell formats, sheets or relationships in a part. A part with more is no
// workbook a spreadsheet program wrote, and would only cost memory.
constexpr qsizetype kMaxCellText = 32767;
constexpr qsizetype kMaxEntries = 65536;

Error damaged(const QString& detail)
{
    return makeError(WorkbookErrc::Malformed, QStringLiteral("the workbook is damaged: ") + detail);
}

// Carries a code of its own, so that a caller can tell a cap that was hit from a file that is
// broken.
Error tooLarge(const QString& detail)
{
    return makeError(WorkbookErrc::TooLarge,
                     QStringLiteral("the workbook is too large: ") + detail);
}

// The part a relationship target names, from the folder of the part that
// holds the relationship: relative ("worksheets/sheet1.xml", "../x") or
// absolute ("/xl/worksheets/sheet1.xml").
QString resolveTarget(const QString& fromPart, const QString& target)
{
    QStringList path;
    // From "xl/workbook.xml", the target "worksheets/sheet1.xml" starts at "xl" and gives
    // "xl/worksheets/sheet1.xml". An empty fromPart, the package root, splits into one empty step,
    // so removeLast() has something to take and the path starts empty.
    if (!target.startsWith(u'/')) {
        path = fromPart.split(u'/');
        path.removeLast();
    }
    for (const QString& step : target.split(u'/', Qt::SkipEmptyParts)) {
        if (step == u"..") {
            // A ".." above the root is dropped, so the result stays a name inside the archive.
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
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty name finds no slash, so slash
    // + 1 is 0 and the result is "_rels/.rels", the package's own relationships.
    const qsizetype slash = partName.lastIndexOf(u'/');
    return partName.left(slash + 1) + QStringLiteral("_rels/") + partName.mid(slash + 1) +
           QStringLiteral(".rels");
}

} // namespace

/// One part of the archive as a stream, inflated as it is read, its bytes
/// counted against the cap of the whole workbook.
class ZipPartDevice final : public QIODevice
{
public:
    ZipPartDevice(zip_file_t* file, const QString& name, qint64& inflated, qint64 cap)
        : m_file(file), m_name(name), m_inflated(inflated), m_cap(cap)
    {
        // Marks the device as open, without which QIODevice refuses reads. The archive entry
        // itself was opened before.
        QIODevice::open(QIODevice::ReadOnly);
    }
    // The stream owns the entry and closes it. It has to go before the reader, whose destructor
    // discards the archive.
    ~ZipPartDevice() override { zip_fclose(m_file); }

    bool isSequential() const override { return true; }
    const QString& name() const { return m_name; }
    /// Why the stream ended early, if it did.
    const std::optional<Error>& failure() const { return m_failure; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // A failure is final: later reads fail too, and the first reason is kept.
        if (m_failure)
            return -1;
        const zip_int64_t got = zip_fread(m_file, data, zip_uint64_t(maxSize));
        if (got < 0) {
            m_failure = damaged(m_name + QStringLiteral(": ") +
                                QString::fromUtf8(zip_file_strerror(m_file)));
            return -1;
        }
        // Counted before the check, so the block that crosses the cap is not handed on. Exactly
        // the cap is still allowed.
        m_inflated += got;
        if (m_inflated > m_cap) {
            m_failure = tooLarge(QStringLiteral("it inflates past %1 bytes").arg(m_cap));
            return -1;
        }
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* m_file;
    QString m_name;
    // Refers to the reader's m_inflated, which the streams of one reader share and which never
    // goes down: a part opened again counts again.
    qint64& m_inflated;
    qint64 m_cap;
    std::optional<Error> m_failure;
};

namespace {

// A reader of one part that refuses a document type declaration (entities
// declared in one could expand without end) and a text longer than a cell
// holds.
class PartReader : public QXmlStreamReader
{
public:
    explicit PartReader(ZipPartDevice* part) : QXmlStreamReader(part), m_part(part) {}

    // Stops at the next start tag at whatever depth, so callers tell elements apart by name alone.
    // False means the end or an error alike; finish() says which.
    bool nextStart()
    {
        while (!atEnd()) {
            const TokenType token = readNext();
            if (token == DTD) {
                refuseDtd();
                return false;
            }
            if (token == StartElement)
                return true;
        }
        return false;
    }
    // Reads on to the end of the current element and gives its texts: all
    // of them, or with `runsOnly` those of its <t> elements outside
    // phonetic runs.
    QString elementText(bool runsOnly)
    {
        QString text;
        // The start tag of the element was read by the caller, so one level is open already.
        int depth = 1;
        // The depth of the open <rPh>, or 0 outside one. With <si> at depth 1, an <rPh> in it sets
        // 2; its <t> at depth 3 is left out, and the end tag at depth 2 clears the mark.
        int phonetic = 0;
        bool inText = !runsOnly;
        while (depth > 0 && !atEnd()) {
            const TokenType token = readNext();
            if (token == DTD) {
                refuseDtd();
                break;
            }
            if (token == StartElement) {
                ++depth;
                if (name() == u"rPh")
                    phonetic = depth;
                inText = !runsOnly || (name() == u"t" && phonetic == 0);
            } else if (token == EndElement) {
                if (phonetic == depth)
                    phonetic = 0;
                --depth;
                // With runsOnly, the blanks between elements are not text, so collecting stops
                // until the next <t>.
                inText = !runsOnly;
            } else if (token == Characters && inText) {
                text += this->text();
                // Checked as the text grows, not at its end, so an oversized text is never held
                // whole. The raised error also makes atEnd() true, which ends the callers' loops.
                if (text.size() > kMaxCellText) {
                    m_tooLong = true;
                    raiseError(
                        QStringLiteral("a text longer than %1 characters").arg(kMaxCellText));
                    break;
                }
            }
        }
        return text;
    }
    QString runText() { return elementText(true); }
    Result<void> finish()
    {
        // The order matters. A failed stream looks to the XML parser like a document that ends
        // early, and a text that is too long like any raised error, so the more exact causes are
        // asked first.
        const QString& name = m_part->name();
        if (m_part->failure())
            return *m_part->failure();
        if (m_tooLong)
            return tooLarge(name + QStringLiteral(": ") + errorString());
        if (hasError() && error() != PrematureEndOfDocumentError)
            return damaged(name + QStringLiteral(": ") + errorString());
        if (hasError())
            return damaged(name + QStringLiteral(" ends early"));
        return {};
    }

private:
    void refuseDtd() { raiseError(QStringLiteral("a document type declaration is not allowed")); }

    ZipPartDevice* m_part;
    bool m_tooLong = false;
};

} // namespace

// Takes ownership of the archive.
XlsxReader::XlsxReader(zip* archive, ReadLimits limits) : m_archive(archive), m_limits(limits) {}

XlsxReader::~XlsxReader()
{
    // Nothing was changed, so the archive is discarded rather than closed, which would be the way
    // to save it.
    zip_discard(m_archive);
}

Result<std::unique_ptr<WorkbookReader>> XlsxReader::open(const QString& path, ReadLimits limits)
{
    int code = 0;
    zip* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // The text belongs to the error, so it is copied before zip_error_fini() frees it.
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return damaged(reason);
    }
    // From here the reader owns the archive, and a load() that fails releases it with the reader.
    std::unique_ptr<XlsxReader> reader(new XlsxReader(archive, limits));
    if (auto loaded = reader->load(); !loaded)
        return loaded.error();
    return std::unique_ptr<WorkbookReader>(std::move(reader));
}

Result<std::unique_ptr<ZipPartDevice>> XlsxReader::openPart(const QString& name, bool optional)
{
    zip_file_t* file = zip_fopen(m_archive, name.toUtf8().constData(), 0);
    if (!file) {
        // A success that holds a null pointer: whoever asks for an optional part must test the
        // result first and then the pointer.
        if (optional)
            return std::unique_ptr<ZipPartDevice>();
        return damaged(name + QStringLiteral(" is missing"));
    }
    return std::make_unique<ZipPartDevice>(file, name, m_inflated, m_limits.inflatedBytes);
}

bool XlsxReader::keep(const QString& text)
{
    // What a held text costs: its characters and its header.
    constexpr qint64 kTextHeader = 32;
    // "Total" costs 32 + 2 * 5 = 42 bytes. An empty text costs nothing, and reaching the cap
    // exactly is still allowed.
    if (!text.isEmpty())
        m_kept += kTextHeader + 2 * text.size();
    return m_kept <= m_limits.keptBytes;
}

Result<QHash<QString, QPair<QString, QString>>> XlsxReader::relationships(const QString& partName)
{
    auto part = openPart(relsOf(partName), true);
    if (!part)
        return part.error();
    // By id: (type, resolved part name).
    QHash<QString, QPair<QString, QString>> found;
    // A part without a relationships file simply has none. For the package root, load() then
    // reports that there is no workbook part.
    if (!*part)
        return found;
    PartReader xml(part->get());
    while (xml.nextStart()) {
        if (xml.name() != u"Relationship")
            continue;
        const auto attributes = xml.attributes();
        // An external target lies outside the archive and must not be resolved to a part name.
        if (attributes.value(QLatin1String("TargetMode")) == u"External")
            continue;
        if (found.size() >= kMaxEntries)
            return tooLarge((*part)->name() + QStringLiteral(": too many relationships"));
        // Targets are relative to the part that owns the relationships, not to the .rels file,
        // hence partName. A repeated id replaces the earlier entry.
        found.insert(
            attributes.value(QLatin1String("Id")).toString(),
            {attributes.value(QLatin1String("Type")).toString(),
             resolveTarget(partName, attributes.value(QLatin1String("Target")).toString())});
    }
    if (auto finished = xml.finish(); !finished)
        return finished.error();
    return found;
}

Result<void> XlsxReader::load()
{
    auto root = relationships(QString());
    if (!root)
        return root.error();
    QString workbookPart;
    // Types are matched by their ending, so the rest of the type's address is not compared.
    for (const auto& [type, target] : std::as_const(*root))
        if (type.endsWith(u"/officeDocument"))
            workbookPart = target;
    if (workbookPart.isEmpty())
        return damaged(QStringLiteral("no workbook part"));
    auto rels = relationships(workbookPart);
    if (!rels)
        return rels.error();
    for (const auto& [type, target] : std::as_const(*rels)) {
        if (type.endsWith(u"/sharedStrings"))
            m_sharedStringsPart = target;
        else if (type.endsWith(u"/styles"))
            m_stylesPart = target;
    }
    auto part = openPart(workbookPart);
    if (!part)
        return part.error();
    PartReader xml(part->get());
    while (xml.nextStart()) {
        const auto attributes = xml.attributes();
        if (xml.name() == u"workbookPr") {
            // The 1900 and 1904 date systems lie 1462 days apart, so this flag decides which day a
            // serial number means. Without the attribute it is the 1900 system.
            const auto mode = attributes.value(QLatin1String("date1904"));
            m_from1904 = mode == u"1" || mode == u"true";
        } else if (xml.name() == u"sheet") {
            // An unknown id yields an empty type, so such a sheet is passed over below like a
            // chart sheet.
            const auto rel = rels->value(
                attributes.value(kRelationshipNamespace, QLatin1String("id")).toString());
            // Chart and dialog sheets hold no cells to import.
            if (!rel.first.endsWith(u"/worksheet"))
                continue;
            if (m_names.size() >= kMaxEntries)
                return tooLarge(workbookPart + QStringLiteral(": too many sheets"));
            // Names and parts grow together, so one index serves both. It counts worksheets only:
            // with Data, a chart and Totals, Totals is sheet 1.
            m_names << attributes.value(QLatin1String("name")).toString();
            m_sheetParts << rel.second;
        }
    }
    return xml.finish();
}

Result<void> XlsxReader::readStyles()
{
    // Later ranges reuse the list. Without a styles part it stays empty, and numbers are shown as
    // plain numbers.
    if (m_stylesRead || m_stylesPart.isEmpty())
        return {};
    m_stylesRead = true;
    auto part = openPart(m_stylesPart);
    if (!part)
        return part.error();
    PartReader xml(part->get());
    QHash<int, QString> customCodes;
    QList<int> cellFormats;
    bool inCellXfs = false;
    // Reads token by token instead of with nextStart(), because the end of <cellXfs> matters too:
    // <xf> elements also stand in <cellStyleXfs>, and counting those would shift the style
    // indexes.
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
        if (customCodes.size() >= kMaxEntries || cellFormats.size() >= kMaxEntries)
            return tooLarge(m_stylesPart + QStringLiteral(": too many formats"));
        const auto attributes = xml.attributes();
        if (xml.name() == u"numFmt")
            customCodes.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                               attributes.value(QLatin1String("formatCode")).toString());
        else if (xml.name() == u"cellXfs")
            inCellXfs = true;
        else if (inCellXfs && xml.name() == u"xf")
            cellFormats << attributes.value(QLatin1String("numFmtId")).toInt();
    }
    // Done after the loop, when both tables are complete. Built-in id 14 is judged by its number
    // with an empty code; a custom id 164 is judged by its code, with 0 as the id. The position in
    // the list is the style index a cell names.
    for (const int id : std::as_const(cellFormats))
        m_dateStyles << isDateFormat(customCodes.contains(id) ? 0 : id, customCodes.value(id));
    return xml.finish();
}

Result<void> XlsxReader::fill(int sheet, int top, int left, CellRows& rows, RangeCells& unreadable)
{
    if (sheet >= m_sheetParts.size())
        return noSuchSheet();
    if (auto styles = readStyles(); !styles)
        return styles;
    auto part = openPart(m_sheetParts.at(sheet));
    if (!part)
        return part.error();
    const QString& name = (*part)->name();
    // Rows and columns count from 1, and the size of `rows` sets the range: top 3 with 4 rows ends
    // at row 6. It must hold at least one row, and its first row gives the width.
    const int bottom = top + int(rows.size()) - 1;
    const int right = left + int(rows.first().size()) - 1;
    QList<SharedCell> sharedCells;
    PartReader xml(part->get());
    int row = 0;
    int column = 0;
    while (xml.nextStart()) {
        const auto attributes = xml.attributes();
        if (xml.name() == u"row") {
            // A row or cell without its reference follows the one before.
            const auto r = attributes.value(QLatin1String("r"));
            row = r.isEmpty() ? row + 1 : r.toInt();
            column = 0;
            // Relies on rows standing in ascending order, so that the rest of a long sheet need
            // not be inflated.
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
        // Skipped before its value is looked at, so a cell outside the range costs no kept bytes
        // and cannot fail on its content.
        if (row < top || row > bottom || column < left || column > right) {
            xml.skipCurrentElement();
            continue;
        }
        const QString type = attributes.value(QLatin1String("t")).toString();
        const int style = attributes.value(QLatin1String("s")).toInt();
        QString value;
        bool formula = false;
        bool valued = false;
        // The cell's children: <v> the value (cached for a formula), <is>
        // an inline text, <f> the formula itself.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v") {
                value = xml.elementText(false);
                valued = true;
            } else if (xml.name() == u"is") {
                value = xml.runText();
                valued = true;
            } else {
                formula = formula || xml.name() == u"f";
                xml.skipCurrentElement();
            }
        }
        // The value may be half read. The outer loop ends by itself after an error, and finish()
        // reports it.
        if (xml.hasError())
            continue;
        // A formula whose result was never stored, as spreadsheet libraries
        // write them: its value is unknown, not empty.
        if (formula && (!valued || (value.isEmpty() && type != u"str")))
            unreadable.append({row - top, column - left});
        // An empty cell leaves its place in `rows` as the caller passed it.
        if (value.isEmpty())
            continue;
        QString& text = rows[row - top][column - left];
        if (type == u"s") {
            bool ok = false;
            const int index = value.toInt(&ok);
            if (!ok || index < 0)
                return damaged(name + QStringLiteral(": a shared text out of range"));
            // The cell only names a position in the shared texts. Its text is filled in, and
            // counted, after the sheet is read.
            sharedCells.append({row - top, column - left, index});
            continue;
        }
        if (type == u"b") {
            text = value.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (type == u"str" || type == u"inlineStr" || type == u"e") {
            text = value;
        } else if (type == u"d") {
            const QDateTime stamp = QDateTime::fromString(value, Qt::ISODate);
            // Midnight is taken as a date without a time: "2024-03-05T00:00:00" gives
            // "2024-03-05", while "2024-03-05T14:30:00" gives "2024-03-05 14:30:00". A value that
            // does not parse is shown as it stands.
            text = !stamp.isValid()              ? value
                   : stamp.time() == QTime(0, 0) ? stamp.date().toString(u"yyyy-MM-dd")
                                                 : stamp.toString(u"yyyy-MM-dd hh:mm:ss");
        } else {
            bool ok = false;
            const double number = value.toDouble(&ok);
            if (!ok)
                return damaged(name + QStringLiteral(": a number \"%1\"").arg(value.left(40)));
            // A cell without a style attribute has style 0, the first format. An index past the
            // list counts as no date.
            const bool isDate = style >= 0 && style < m_dateStyles.size() && m_dateStyles.at(style);
            text = isDate ? serialDateText(number, m_from1904) : numberText(number);
        }
        if (!keep(text))
            return tooLarge(QStringLiteral("the range holds more than %1 bytes of text")
                                .arg(m_limits.keptBytes));
    }
    if (auto finished = xml.finish(); !finished)
        return finished;
    return readSharedStrings(sharedCells, rows);
}

Result<void> XlsxReader::readSharedStrings(const QList<SharedCell>& cells, CellRows& rows)
{
    if (cells.isEmpty())
        return {};
    // Only the texts the range points at are kept, and the part is read no
    // further than the last of them.
    QHash<int, QString> wanted;
    int last = 0;
    for (const SharedCell& cell : cells) {
        // Cells that share an index share one entry: two cells with index 7 have the text read and
        // counted once.
        wanted.insert(cell.index, QString());
        last = std::max(last, cell.index);
    }
    const Error outOfRange = damaged(QStringLiteral("a shared text out of range"));
    if (m_sharedStringsPart.isEmpty())
        return outOfRange;
    auto part = openPart(m_sharedStringsPart);
    if (!part)
        return part.error();
    PartReader xml(part->get());
    int index = -1;
    // For the indexes 2 and 5 the loop steps over entries 0, 1, 3 and 4 and stops once 5 is read.
    while (index < last && xml.nextStart()) {
        if (xml.name() != u"si")
            continue;
        ++index;
        if (!wanted.contains(index)) {
            xml.skipCurrentElement();
            continue;
        }
        const QString text = xml.runText();
        if (!keep(text))
            return tooLarge(QStringLiteral("the range holds more than %1 bytes of text")
                                .arg(m_limits.keptBytes));
        wanted[index] = text;
    }
    // Asked before the count below, so that a broken or capped stream is not reported as an index
    // out of range.
    if (auto finished = xml.finish(); !finished)
        return finished;
    if (index < last)
        return outOfRange;
    // Runs only when each wanted text was found, so no cell gets a shared text from a failed read.
    for (const SharedCell& cell : cells)
        rows[cell.row][cell.column] = wanted.value(cell.index);
    return {};
}

} // namespace workbook
