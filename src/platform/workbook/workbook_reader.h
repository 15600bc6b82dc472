#pragma once

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/result.h"
#include "platform/workbook/workbook_error.h"

namespace workbook {

/// How much a workbook may cost to read. A zip part can inflate a thousand
/// times over, so the inflated bytes are counted and capped; what one range
/// keeps of them (its texts, the shared texts it points at) is capped on its
/// own, as a part of tiny texts takes many times its size once held. The
/// .xls reader runs apart from the program, in its own time and memory.
struct ReadLimits
{
    qint64 inflatedBytes = qint64(256) * 1024 * 1024;
    qint64 keptBytes = qint64(256) * 1024 * 1024;
    int xlsReaderMilliseconds = 30000;
    qint64 xlsReaderBytes = qint64(1024) * 1024 * 1024;
};

/// Rows of cell texts, top to bottom, each row left to right.
using CellRows = QList<QStringList>;

/// A cell of a range, counted from 0 at the range's top left corner.
struct RangeCell
{
    int row = 0;
    int column = 0;
    friend bool operator==(const RangeCell&, const RangeCell&) = default;
};
using RangeCells = QList<RangeCell>;

/// A spreadsheet workbook opened read-only: .xlsx/.xlsm or .xls, told apart
/// by content, never by the file's name. Cells come back as texts: numbers
/// with up to 15 significant digits and "." as separator, dates as
/// "yyyy-MM-dd" (with " hh:mm:ss" when they hold a time), booleans as
/// "TRUE"/"FALSE", errors as shown, formulas as their stored value. A
/// formula whose value the workbook does not hold (spreadsheet libraries
/// write them so) reads as an empty text and is listed as unreadable, so
/// that it is never taken for an empty cell; an .xls workbook's formulas
/// read as empty texts, unlisted, as the .xls reader does not tell them.
class WorkbookReader
{
public:
    [[nodiscard]] static Result<std::unique_ptr<WorkbookReader>> open(const QString& path,
                                                                      ReadLimits limits = {});
    /// readRange() of the workbook at `path`, opening it once: the sheet
    /// names are not read first.
    [[nodiscard]] static Result<CellRows> readRangeOf(const QString& path, int sheet,
                                                      const QString& ref1, const QString& ref2,
                                                      ReadLimits limits = {},
                                                      RangeCells* unreadable = nullptr);
    virtual ~WorkbookReader() = default;

    /// The worksheets in workbook order, hidden ones included, chart sheets
    /// left out.
    virtual QStringList sheetNames() const = 0;
    /// The cells between two corner references ("A1", "c10"; either corner
    /// first) of the worksheet at `sheet` in sheetNames(). A range beyond
    /// the format's grid or too large to hold is refused before any cell is
    /// read. The cells whose value cannot be read go into `unreadable`.
    [[nodiscard]] Result<CellRows> readRange(int sheet, const QString& ref1, const QString& ref2,
                                             RangeCells* unreadable = nullptr);

protected:
    WorkbookReader() = default;
    static Error noSuchSheet();
    virtual int lastRow() const = 0;
    virtual int lastColumn() const = 0;
    /// Fills `rows` (already sized, all texts empty) from 1-based `top`,
    /// `left` of the worksheet at `sheet`, which it checks; the cells whose
    /// value it cannot read go into `unreadable`.
    [[nodiscard]] virtual Result<void> fill(int sheet, int top, int left, CellRows& rows,
                                            RangeCells& unreadable) = 0;
};

} // namespace workbook
