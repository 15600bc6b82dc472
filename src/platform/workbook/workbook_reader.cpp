/*
 * Picks a reader by the first bytes of the file and turns two corner references into a filled
 * table of texts. Both static entry points ask kindOf() first; readRange() then checks the range
 * and leaves the reading to the format's own fill(). The grid limits come from the reader as well,
 * so one check serves both formats.
 */
#include "platform/workbook/workbook_reader.h"

#include <QFile>

#include "platform/workbook/cell_reference.h"
#include "platform/workbook/xls_reader.h"
#include "platform/workbook/xlsx_reader.h"

namespace workbook {
namespace {

// Counts that travel as 16-bit values, and what one range may hold in memory.
constexpr int kMaxRangeSide = 32767;
// Bounds the area as well as the sides: 32767 rows pass with 30 columns (983010 cells) but not
// with 31 (1015777).
constexpr qint64 kMaxRangeCells = 1000000;

enum class Kind
{
    Xlsx,
    Xls
};

Result<Kind> kindOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(WorkbookErrc::CannotOpen, file.errorString());
    const QByteArray head = file.read(8);
    file.close();
    // The mark of a zip file, whatever it holds; whether it is a workbook is not settled here.
    if (head.startsWith("PK\x03\x04"))
        return Kind::Xlsx;
    // The whole 8 bytes are compared, so a shorter file is refused as no workbook.
    if (head == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return Kind::Xls;
    return makeError(WorkbookErrc::NotAWorkbook,
                     QStringLiteral("not a workbook this program reads"));
}

} // namespace

Result<std::unique_ptr<WorkbookReader>> WorkbookReader::open(const QString& path, ReadLimits limits)
{
    const auto kind = kindOf(path);
    if (!kind)
        return kind.error();
    if (*kind == Kind::Xlsx)
        return XlsxReader::open(path, limits);
    return XlsReader::open(path, limits);
}

Result<CellRows> WorkbookReader::readRangeOf(const QString& path, int sheet, const QString& ref1,
                                             const QString& ref2, ReadLimits limits,
                                             RangeCells* unreadable)
{
    const auto kind = kindOf(path);
    if (!kind)
        return kind.error();
    // XlsReader::open() would run its process once for the names and readRange() would run it
    // again; openUnlisted() spares the first run.
    auto reader = *kind == Kind::Xlsx ? XlsxReader::open(path, limits)
                                      : XlsReader::openUnlisted(path, limits);
    if (!reader)
        return reader.error();
    return (*reader)->readRange(sheet, ref1, ref2, unreadable);
}

Error WorkbookReader::noSuchSheet()
{
    return makeError(WorkbookErrc::NoSuchSheet, QStringLiteral("no such worksheet"));
}

Result<CellRows> WorkbookReader::readRange(int sheet, const QString& ref1, const QString& ref2,
                                           RangeCells* unreadable)
{
    // XlsReader::run() takes -1 as a request for the names alone, so a negative index must stop
    // here. The upper bound is left to fill().
    if (sheet < 0)
        return noSuchSheet();
    const auto first = parseCellReference(ref1.trimmed(), lastRow(), lastColumn());
    const auto second = parseCellReference(ref2.trimmed(), lastRow(), lastColumn());
    if (!first || !second)
        return makeError(WorkbookErrc::BadReference,
                         QStringLiteral("not a cell reference: %1")
                             .arg(first ? ref2.trimmed() : ref1.trimmed()));
    // Either corner may come first, and both belong to the range: "C10" and "A2" give top 2, left
    // 1, height 9 and width 3.
    const int top = std::min(first->row, second->row);
    const int left = std::min(first->column, second->column);
    const int height = std::max(first->row, second->row) - top + 1;
    const int width = std::max(first->column, second->column) - left + 1;
    if (height > kMaxRangeSide || width > kMaxRangeSide || qint64(height) * width > kMaxRangeCells)
        return makeError(WorkbookErrc::RangeTooLarge,
                         QStringLiteral("the range of %1 rows and %2 columns is too large")
                             .arg(height)
                             .arg(width));
    // Sized before fill(), which learns the height and width of the range from it.
    CellRows rows(height, QStringList(width));
    RangeCells unread;
    // Collected apart, so that a failed read leaves the caller's list as it was and a good one
    // replaces it.
    if (auto filled = fill(sheet, top, left, rows, unread); !filled)
        return filled.error();
    if (unreadable)
        *unreadable = std::move(unread);
    return rows;
}

} // namespace workbook
