// The one-option sheet 809: one record holding an item id of the sheet's
// words, item 1 when none is set. 812, the country of the system, prints
// and previews the same way from its own words and grid.

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc800/mmc800_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc800 {

namespace {

constexpr int kSingleOptionValueRow = 1;
constexpr int kSingleOptionValueCol = 0;
constexpr int kUnsetWord = 1;

int shownId(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? kUnsetWord : stored.toInt();
}

} // namespace

Result<void> displayOption(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    auto record = singlerecord::read(context.state.gWorkDb, mmc);
    if (!record)
        return record.error();
    context.form.grdForm.setShownValue(
        kSingleOptionValueRow, kSingleOptionValueCol,
        GetItemTextById(context.state, *context.items, shownId(record->value(0))),
        record->exists() ? record->value(0) : storedvalue::noRecord());
    return {};
}

Result<void> saveOption(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    auto record = singlerecord::read(context.state.gWorkDb, mmc);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    // An option left as shown keeps its record, an id without a word
    // included.
    if (grid.storedValue(kSingleOptionValueRow, kSingleOptionValueCol))
        return {};
    const QString cell = grid.TextMatrix(kSingleOptionValueRow, kSingleOptionValueCol);
    // A cleared cell stores the word shown for an unset option.
    const std::optional<int> id = storedvalue::isBlank(cell)
                                      ? kUnsetWord
                                      : storedvalue::itemIdOf(context.state, *context.items, cell);
    if (!id)
        return saverefusal::refused(context.state,
                                    {mmc, grid, kSingleOptionValueRow, kSingleOptionValueCol},
                                    saverefusal::Reason::NotAWord);
    return singlerecord::write(context.state.gWorkDb, mmc, *record, {{0, *id}});
}

Result<void> printOption(PrintFileContext& context, int)
{
    const singlerecord::Record record = singlerecord::first(context.table);
    context.writeLine(u' ' +
                      GetItemTextById(context.state, context.items, shownId(record.value(0))));
    return {};
}

Result<void> previewOption(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    context.doc.addParagraph(gridprint::cell(grid, 0, kSingleOptionValueCol) +
                             QStringLiteral(" : ") +
                             gridprint::cell(grid, kSingleOptionValueRow, kSingleOptionValueCol));
    return {};
}

} // namespace mmc800
