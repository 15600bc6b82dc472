/*
 * Builds an .xlsx file of one worksheet and puts it in the target's place in one step. create()
 * opens a temporary file beside the target, setCell() hands checked cells to the SheetXml, and
 * save() zips the finished sheet with the fixed parts, writes the bytes and renames the file. The
 * calls come in that order, with rows never going back. m_sheet doubles as the state: once save()
 * has dropped it, further cells and saves are refused.
 */
#include "platform/workbook/workbook_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/workbook/sheet_xml.h"
#include "platform/workbook/zip_package.h"

namespace workbook {
namespace {

// The grid of a worksheet and the longest text a cell holds.
constexpr int kLastRow = 1048576;
// The column "XFD": 24 * 676 + 6 * 26 + 4 = 16384.
constexpr int kLastColumn = 16384;
// Compared with QString::size(), which counts UTF-16 units, so a character beyond the first 65536
// code points counts as two.
constexpr qsizetype kLongestText = 32767;

// Wrapped in a QByteArray wherever it is used, as two character arrays cannot be joined with +.
constexpr char kXmlDeclaration[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The parts around the worksheet: what each part is, how they hang
// together, the one worksheet "Sheet1" and the plain cell format that
// spreadsheet programs expect to find.
const QList<ZipPart>& fixedParts()
{
    // The parts find each other by name, so a renamed path or id has to change everywhere: the
    // package's relationships lead to xl/workbook.xml, its sheet's r:id "rId1" is looked up in
    // xl/_rels/workbook.xml.rels, and the target there, relative to xl/, is the part that save()
    // adds. The content types name the same paths from the root.
    static const QList<ZipPart> parts{
        {QStringLiteral("[Content_Types].xml"),
         QByteArray(kXmlDeclaration) +
             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" "
             "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
             "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
             "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
             "</Types>"},
        {QStringLiteral("_rels/.rels"),
         QByteArray(kXmlDeclaration) +
             "<Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
             "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
             "</Relationships>"},
        {QStringLiteral("xl/workbook.xml"),
         QByteArray(kXmlDeclaration) +
             "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<bookViews><workbookView/></bookViews>"
             "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
             "</workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         QByteArray(kXmlDeclaration) +
             "<Relationships "
             "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
             "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
             "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/"
             "officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
             "</Relationships>"},
        {QStringLiteral("xl/styles.xml"),
         QByteArray(kXmlDeclaration) +
             "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
             "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
             "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
             "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
             "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/>"
             "</border></borders>"
             "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
             "borderId=\"0\"/></cellStyleXfs>"
             "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" "
             "xfId=\"0\"/></cellXfs>"
             "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>"
             "</cellStyles>"
             "</styleSheet>"},
    };
    return parts;
}

} // namespace

// Takes over a temporary file that create() has already opened.
WorkbookWriter::WorkbookWriter(QString path, std::unique_ptr<QTemporaryFile> temporary)
    : m_path(std::move(path)), m_temporary(std::move(temporary)),
      m_sheet(std::make_unique<SheetXml>())
{}

// An unsaved workbook is dropped without writing; the temporary file goes
// with m_temporary.
WorkbookWriter::~WorkbookWriter() = default;

// The temporary file lies in the target's own folder so that the final rename stays within one
// directory. QTemporaryFile replaces the X's: "a.xlsx" becomes ".a.xlsx." and six characters of
// its choosing. Opening it now reports a folder that cannot be written before any cell is set.
Result<std::unique_ptr<WorkbookWriter>> WorkbookWriter::create(const QString& path)
{
    const QFileInfo target(path);
    // Hidden, so that a file browser open on the folder does not offer it.
    auto temporary = std::make_unique<QTemporaryFile>(
        target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temporary->open())
        return makeError(WorkbookErrc::CannotCreate,
                         QStringLiteral("%1: %2").arg(path, temporary->errorString()));
    // The constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<WorkbookWriter>(new WorkbookWriter(path, std::move(temporary)));
}

// The checks come before the sheet is touched, so a refused cell changes nothing and the caller
// may go on with others.
Result<void> WorkbookWriter::setCell(int row, int column, const QString& text)
{
    if (!m_sheet)
        return makeError(WorkbookErrc::CellRefused,
                         QStringLiteral("%1: the workbook is already saved").arg(m_path));
    const auto refused = [&](const QString& reason) {
        return makeError(WorkbookErrc::CellRefused, QStringLiteral("%1: row %2, column %3: %4")
                                                        .arg(m_path)
                                                        .arg(row)
                                                        .arg(column)
                                                        .arg(reason));
    };
    if (row < 1 || row > kLastRow || column < 1 || column > kLastColumn)
        return refused(QStringLiteral("there is no such cell"));
    // The current row stays open: with lastRow() at 5, rows 5 and 6 pass and row 4 is refused.
    if (row < m_sheet->lastRow())
        return refused(QStringLiteral("row %1 is written already").arg(m_sheet->lastRow()));
    // Refused whole rather than cut, so no text is shortened unnoticed.
    if (text.size() > kLongestText)
        return refused(QStringLiteral("the text is longer than %1 characters").arg(kLongestText));
    m_sheet->setCell(row, column, text);
    return {};
}

// Names the target even when the fault lies with the temporary file, whose name the user never
// chose.
Error WorkbookWriter::saveError(const QString& reason) const
{
    return makeError(WorkbookErrc::CannotSave, QStringLiteral("%1: %2").arg(m_path, reason));
}

// Nothing touches the target before the rename at the end. Until that has succeeded the temporary
// file still removes itself, so an early return needs no clean-up of its own.
Result<void> WorkbookWriter::writeTemporary(const QByteArray& bytes)
{
    // The flush hands Qt's buffer to the system, so that a full disk can show here, before the
    // target is replaced.
    if (m_temporary->write(bytes) != bytes.size() || !m_temporary->flush())
        return saveError(m_temporary->errorString());
    // The temporary file was made readable by its owner alone; the workbook
    // keeps the rights of the file it replaces, else those of a new file.
    const QFileInfo target(m_path);
    const QFileDevice::Permissions rights =
        target.exists() ? target.permissions()
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Set before the rename, so that the workbook does not appear under its final name with the
    // owner's rights alone.
    if (!m_temporary->setPermissions(rights))
        return saveError(m_temporary->errorString());
    // close() returns nothing; a failure in it shows only in error(). The file itself stays on
    // disk under its temporary name.
    m_temporary->close();
    if (m_temporary->error() != QFileDevice::NoError)
        return saveError(m_temporary->errorString());
    // rename() replaces the target in one step; QFile::rename would not
    // replace an existing file.
    const QByteArray from = QFile::encodeName(m_temporary->fileName());
    // The C function takes bytes, so both names are encoded the way Qt encodes file names.
    const QByteArray to = QFile::encodeName(m_path);
    if (std::rename(from.constData(), to.constData()) != 0)
        return saveError(QString::fromLocal8Bit(std::strerror(errno)));
    // The file is the target now; nothing is left to remove.
    m_temporary->setAutoRemove(false);
    return {};
}

// Works once, whether it succeeds or fails: after a failure the cells are gone and a new writer is
// needed.
Result<void> WorkbookWriter::save()
{
    if (!m_sheet)
        return saveError(QStringLiteral("the workbook is already saved"));
    // A copy: appending detaches it from the static list, which keeps its five parts for the next
    // workbook.
    QList<ZipPart> parts = fixedParts();
    // The path must match the one named in the content types and in the workbook's relationships.
    parts.append({QStringLiteral("xl/worksheets/sheet1.xml"), m_sheet->finish()});
    // Dropped before packing, which frees the sheet early and marks the workbook as saved even if
    // a later step fails.
    m_sheet.reset();
    // Wrapped in a lambda so that a failure of packing and one of writing both pass through the
    // clean-up below.
    Result<void> written = [&]() -> Result<void> {
        const auto packed = zipParts(parts);
        if (!packed)
            return saveError(packed.error().message);
        return writeTemporary(*packed);
    }();
    // Removes the temporary file at once instead of when the writer is destroyed.
    if (!written)
        m_temporary.reset();
    return written;
}

} // namespace workbook
