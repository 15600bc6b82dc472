// The account codes of a tenant (708): one code per position, each stored
// under its own position; the list is not closed up.

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc700/entry_lists.h"
#include "sheets/mmc700/mmc700_cases.h"
#include "shell/app_state.h"

namespace mmc700 {

namespace {

// Display, save and print pass this constant on and ignore the sheet number they are called with.
constexpr int kAccountCodesMmc = 708;
constexpr int kAccountCodesCodeCol = 1;
constexpr int kAccountCodesEntryField = 0;
constexpr int kAccountCodesTenantField = 1;
constexpr int kAccountCodesCodeField = 2;
constexpr int kAccountCodesCodeBytes = 12;
constexpr int kAccountCodesPreviewPerLine = 4;
constexpr int kPreviewCodeWidth = 15;

} // namespace

Result<void> displayAccountCodes(SheetContext& context, int, int tenant, int)
{
    return displayTenantTexts(context, kAccountCodesMmc, tenant);
}

// The positions whose code was changed, each over its own record: an empty
// position stays without a record, and positions past the rows stay.
Result<void> saveAccountCodes(SheetContext& context, int, int tenant, int)
{
    const Grid& grid = context.form.grdForm;
    // Collects only the rows whose code cell no longer holds its stored value. The position comes
    // from the row, not from the size of the list: with one fixed row, a change in row 3 alone
    // gives one record for entry 2, and its neighbours are not touched.
    QList<Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (!grid.storedValue(row, kAccountCodesCodeCol))
            records.append(
                {{kAccountCodesEntryField, row - grid.FixedRows()},
                 {kAccountCodesTenantField, tenant},
                 {kAccountCodesCodeField,
                  storedvalue::textOrNull(context.state, grid.TextMatrix(row, kAccountCodesCodeCol),
                                          kAccountCodesCodeBytes)}});
    // Entry and tenant together form the key, since the same positions occur under every tenant;
    // with the entry alone, one tenant's code could land on another's record.
    return keyedrecords::writeByKey(context.state.gWorkDb, kAccountCodesMmc,
                                    {kAccountCodesEntryField, kAccountCodesTenantField}, records);
}

Result<void> printAccountCodes(PrintFileContext& context, int)
{
    return printTenantItems(context, kAccountCodesMmc, kAccountCodesCodeField);
}

Result<void> previewAccountCodes(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    // The preview takes its text from the print grid, not from the table, so it lists just the
    // rows that shownRows returns, each with the label in column 0.
    printlines::EntryLines lines(kAccountCodesPreviewPerLine, [&context](const QString& line) {
        context.doc.addParagraph(line);
    });
    for (const int row : gridprint::shownRows(grid))
        lines.add(u'(' + printlines::fillRight(gridprint::cell(grid, row, 0), 4) +
                  QStringLiteral(") ") +
                  printlines::fillLeft(gridprint::cell(grid, row, kAccountCodesCodeCol),
                                       kPreviewCodeWidth));
    // Ends the last line, which may be short: ten codes at four a line leave two for it.
    lines.finish();
    return {};
}

} // namespace mmc700
