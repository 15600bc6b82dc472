// 432, shown only: a row per record of its table, five values as stored
// and an item word (that of 1 when none), every data cell grey; the
// dispatcher sorts the rows on column 0. It has no save.

#include <QColor>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc420/mmc420_cases.h"
#include "shell/app_state.h"

namespace mmc420 {

namespace {

constexpr int kShownFields = 5;
// The same number serves as the record's field and the grid's column, as it does for the five
// values before it.
constexpr int kWordField = 5;
constexpr int kNoWord = 1;
const QColor kShownOnly(222, 222, 222);
constexpr int kPreviewHeadRow = 1;
constexpr int kPreviewValue = 9;

} // namespace

// Fills the grid by appending one row per record. The grid is cleared before the table is opened,
// so a failed open returns its error with the old cells already gone.
Result<void> displayOverviewRows(SheetContext& context, int mmc, int /*tenant*/, int /*group*/)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    auto table = state.gWorkDb.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    storedvalue::ItemWords words(state, storedvalue::itemsOf(context));
    // The row count drops to the fixed rows only when there is a record to show; an empty table
    // leaves the count as it was.
    if (!table->isEOF())
        grid.setRows(grid.FixedRows());
    for (; !table->isEOF(); table->moveNext()) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        // Both bounds matter: a grid with fewer than five columns takes only the fields it has
        // room for.
        for (int field = 0; field < kShownFields && field < grid.Cols(); ++field) {
            const QVariant stored = table->value(field);
            const bool none = stored.isNull() || storedvalue::isBlank(stored.toString());
            grid.setTextMatrix(row, field, none ? QString() : stored.toString());
        }
        const QVariant code = table->value(kWordField);
        // A stored 3 asks for the word of 3, an empty byte for the word of 1.
        if (kWordField < grid.Cols())
            grid.setTextMatrix(row, kWordField,
                               words.text(storedvalue::isEmptyByte(code) ? kNoWord : code.toInt()));
    }
    // With no data row or column the selection would end before it starts.
    if (grid.Rows() > grid.FixedRows() && grid.Cols() > grid.FixedCols()) {
        grid.Select(grid.FixedRows(), grid.FixedCols(), grid.Rows() - 1, grid.Cols() - 1);
        // Style 1 is set just for colouring the selected block, then put back to 0.
        grid.setFillStyle(1);
        grid.setCellBackColor(kShownOnly);
        grid.setFillStyle(0);
    }
    return {};
}

// Builds its lines from the print grid's shown rows and columns, not from the table: column 0 in
// brackets, then each header with its value.
Result<void> previewOverviewRows(PreviewContext& context, int /*mmc*/)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString line =
            u'(' + printlines::fillRight(gridprint::cell(grid, row, 0), 4) + QStringLiteral(") ");
        for (const int col : gridprint::shownColumns(grid, grid.FixedCols()))
            line += gridprint::header(grid, col, kPreviewHeadRow) + QStringLiteral(": ") +
                    printlines::fillLeft(gridprint::cell(grid, row, col), kPreviewValue);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc420
