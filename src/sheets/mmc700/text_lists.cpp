// The short text lists of a tenant (709 PBX access, 7091 special, 7092
// emergency), one window switching among them, and the list preview they
// share with 707. The save closes a list up and an empty list keeps one
// record without a text.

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

constexpr int kTextListsTextCol = 1;
constexpr int kTextListsTenantField = 0;
constexpr int kTextListsEntryField = 1;
constexpr int kTextListsTextField = 2;
constexpr int kEmergencyMmc = 7092;
constexpr int kEmergencyBytes = 14;
constexpr int kAccessBytes = 4;
constexpr int kTextListsPreviewItemWidth = 30;

} // namespace

Result<void> displayTextList(SheetContext& context, int mmc, int tenant, int)
{
    return displayTenantTexts(context, mmc, tenant);
}

Result<void> saveTextList(SheetContext& context, int mmc, int tenant, int)
{
    const Grid& grid = context.form.grdForm;
    const int bytes = mmc == kEmergencyMmc ? kEmergencyBytes : kAccessBytes;
    // A list left as shown is left as stored, not closed up.
    if (keptcells::allKept(grid, kTextListsTextCol, kTextListsTextCol))
        return {};
    QList<Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString text = grid.TextMatrix(row, kTextListsTextCol);
        if (storedvalue::isBlank(text))
            continue;
        records.append({{kTextListsTenantField, tenant},
                        {kTextListsEntryField, int(records.size())},
                        {kTextListsTextField,
                         keptcells::keptValue(grid, row, kTextListsTextCol)
                             .value_or(storedvalue::textForField(context.state, text, bytes))}});
    }
    if (records.isEmpty())
        records.append({{kTextListsTenantField, tenant}, {kTextListsEntryField, 0}});
    return closeUpRecords(context.state.gWorkDb, mmc, dao::Criteria().eq(kTenantNo, tenant),
                          {kTextListsEntryField, grid.Rows() - grid.FixedRows()}, records);
}

Result<void> printTextList(PrintFileContext& context, int mmc)
{
    return printTenantItems(context, mmc, kTextListsTextField);
}

// Per filled row "(  n) " and every column, hidden ones too, as
// "<header>: <cell>" in 30 characters.
Result<void> previewList(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        if (gridprint::cell(grid, row, kTextListsTextCol).isEmpty())
            continue;
        QString line =
            u'(' + printlines::fillRight(gridprint::cell(grid, row, 0), 4) + QStringLiteral(") ");
        for (int col = 1; col < grid.Cols(); ++col)
            line += printlines::fillLeft(gridprint::header(grid, col) + QStringLiteral(": ") +
                                             gridprint::cell(grid, row, col),
                                         kTextListsPreviewItemWidth);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc700
