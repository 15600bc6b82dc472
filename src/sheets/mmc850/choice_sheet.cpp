// The two-row choice 8511, an on-line command sheet: it always opens on
// item word 1 in both rows, whatever its table holds, and its save stores
// the ids of the two words shown as the table's one record.

#include <optional>

#include <QMap>

#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc850/mmc850_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc850 {

namespace {

constexpr int kChoiceSheetSheet = 8511;
constexpr int kChoiceSheetValueCol = 1;
constexpr int kChoiceRows = 2;
constexpr int kOpeningWord = 1;

} // namespace

Result<void> displayChoices(SheetContext& context, int, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(kChoiceSheetSheet);
    Grid& grid = context.form.grdForm;
    const QString word = GetItemTextById(context.state, *context.items, kOpeningWord);
    for (int row = 0; row < kChoiceRows && row < grid.Rows(); ++row)
        grid.setTextMatrix(row, kChoiceSheetValueCol, word);
    return {};
}

Result<void> saveChoices(SheetContext& context, int, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(kChoiceSheetSheet);
    dao::Database& work = context.state.gWorkDb;
    auto record = singlerecord::read(work, kChoiceSheetSheet);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    QMap<int, QVariant> changed;
    for (int row = 0; row < kChoiceRows && row < grid.Rows(); ++row) {
        const std::optional<int> id = storedvalue::itemIdOf(
            context.state, *context.items, grid.TextMatrix(row, kChoiceSheetValueCol));
        if (!id)
            return saverefusal::refused(context.state,
                                        {kChoiceSheetSheet, grid, row, kChoiceSheetValueCol},
                                        saverefusal::Reason::NotAWord);
        changed.insert(row, *id);
    }
    return singlerecord::write(work, kChoiceSheetSheet, *record, changed);
}

} // namespace mmc850
