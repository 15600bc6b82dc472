// The account codes of a tenant (708): one code per position, every
// position stored, the empty ones too.

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc700/entry_lists.h"
#include "sheets/mmc700/mmc700_cases.h"
#include "shell/app_state.h"

namespace mmc700 {

namespace {

constexpr int kMmc = 708;
constexpr int kCodeCol = 1;
constexpr int kEntryField = 0;
constexpr int kTenantField = 1;
constexpr int kCodeField = 2;
constexpr int kCodeBytes = 12;
constexpr int kPreviewPerLine = 4;
constexpr int kPreviewCodeWidth = 15;

} // namespace

Result<void> displayAccountCodes(SheetContext& context, int, int tenant, int)
{
    return displayTenantTexts(context, kMmc, tenant);
}

// Every position is stored, an empty one without a code.
Result<void> saveAccountCodes(SheetContext& context, int, int tenant, int)
{
    const Grid& grid = context.form.grdForm;
    QList<Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        records.append(
            {{kEntryField, row - grid.FixedRows()},
             {kTenantField, tenant},
             {kCodeField,
              storedvalue::textOrNull(context.state, grid.TextMatrix(row, kCodeCol), kCodeBytes)}});
    return rewriteRecords(context.state.gWorkDb, kMmc, dao::Criteria().eq(kTenantNo, tenant),
                          records);
}

Result<void> printAccountCodes(PrintFileContext& context, int)
{
    return printTenantItems(context, kMmc, kCodeField);
}

Result<void> previewAccountCodes(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    printlines::EntryLines lines(
        kPreviewPerLine, [&context](const QString& line) { context.doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        lines.add(u'(' + printlines::fillRight(gridprint::cell(grid, row, 0), 4) +
                  QStringLiteral(") ") +
                  printlines::fillLeft(gridprint::cell(grid, row, kCodeCol), kPreviewCodeWidth));
    lines.finish();
    return {};
}

} // namespace mmc700
