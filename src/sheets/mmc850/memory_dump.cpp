// The memory dump 990 the system sends: per record a start address and 64
// characters, two per byte; the sheet shows a record as two rows of 16
// bytes, the second 16 bytes further on. Shown only.

#include <QStringList>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "shell/app_state.h"
#include "shell/bitmap_rows.h"

namespace mmc850 {

namespace {

constexpr int kMemoryDumpSheet = 990;
constexpr int kAddressCol = 0;
constexpr int kBytesPerRow = 16;
constexpr int kCharsPerRow = 2 * kBytesPerRow;

QString storedText(const dao::Recordset& record, int field)
{
    if (field >= record.fieldCount())
        return QString();
    const QVariant stored = record.value(field);
    return stored.isNull() ? QString() : stored.toString();
}

} // namespace

// Two rows per record from the first data row down; rows are added until
// every record has its two. No record leaves only the header.
Result<void> displayMemoryDump(SheetContext& context, int, int, int)
{
    Grid& grid = context.form.grdForm;
    auto dump = context.state.gWorkDb.openTable(QString::number(kMemoryDumpSheet));
    if (!dump)
        return dump.error();
    if (dump->isEOF()) {
        grid.setRows(grid.FixedRows());
        return {};
    }
    int row = grid.FixedRows();
    for (dump->moveFirst(); !dump->isEOF(); dump->moveNext()) {
        const QString address = storedText(*dump, 0);
        for (int half = 0; half < 2; ++half, ++row) {
            if (row >= grid.Rows())
                grid.setRows(row + 1);
            grid.setTextMatrix(row, kAddressCol, AddHexOffset(address, half));
            for (int k = 1; k <= kBytesPerRow && k < grid.Cols(); ++k) {
                const int first = kCharsPerRow * half + 2 * k - 1;
                grid.setTextMatrix(row, k, storedText(*dump, first) + storedText(*dump, first + 1));
            }
        }
    }
    return {};
}

// "(" + the address right-aligned in 8 + ") " + the bytes, blanks dropped.
Result<void> previewMemoryDump(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString bytes;
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            bytes += gridprint::cell(grid, row, col);
        context.doc.addParagraph(u'(' +
                                 printlines::fillRight(gridprint::cell(grid, row, kAddressCol), 8) +
                                 QStringLiteral(") ") + bytes);
    }
    return {};
}

} // namespace mmc850
