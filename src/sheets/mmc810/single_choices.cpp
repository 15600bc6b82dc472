// The single-choice sheets 811 and 812: one word in cell (1, 0), saved as
// the table's one record, the word's id in field 0. 811 is a one-shot
// command and always opens on word 0; 812 shows the system's country.

#include <optional>

#include <QMap>

#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc810/mmc810_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc810 {

namespace {

constexpr int kChoiceRow = 1;
constexpr int kSingleChoicesChoiceCol = 0;
constexpr int kSingleChoicesChoiceField = 0;
// What 812 shows for no stored country.
constexpr int kNoCountryWord = 1;

// `shownFrom` is the stored choice the word stands for; none for 811,
// whose word is a command, not a stored value.
void showWord(SheetContext& context, const QString& word,
              const std::optional<QVariant>& shownFrom = std::nullopt)
{
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    if (grid.Rows() <= kChoiceRow || grid.Cols() <= kSingleChoicesChoiceCol)
        return;
    if (shownFrom)
        grid.setShownValue(kChoiceRow, kSingleChoicesChoiceCol, word, *shownFrom);
    else
        grid.setTextMatrix(kChoiceRow, kSingleChoicesChoiceCol, word);
}

// The sheet's one record with field 0 set to the code of the chosen word,
// whatever else the table's record held kept. `codeOf` gives the code of
// the cell's text, none for a text that is no word of the sheet.
template <class CodeOf> Result<void> saveChoice(SheetContext& context, int mmc, CodeOf codeOf)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    dao::Database& work = context.state.gWorkDb;
    auto record = singlerecord::read(work, mmc);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    // A choice left as shown keeps its record, a code without a word
    // included.
    if (grid.storedValue(kChoiceRow, kSingleChoicesChoiceCol))
        return {};
    const QString cell = grid.Rows() > kChoiceRow && grid.Cols() > kSingleChoicesChoiceCol
                             ? grid.TextMatrix(kChoiceRow, kSingleChoicesChoiceCol)
                             : QString();
    const std::optional<int> code = codeOf(cell);
    if (!code)
        return saverefusal::refused(context.state, {mmc, grid, kChoiceRow, kSingleChoicesChoiceCol},
                                    saverefusal::Reason::NotAWord);
    return singlerecord::write(work, mmc, *record, {{kSingleChoicesChoiceField, *code}});
}

} // namespace

Result<void> displayOneShot(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    showWord(context, GetItemTextById(context.state, *context.items, 0));
    return {};
}

Result<void> saveOneShot(SheetContext& context, int mmc, int, int)
{
    return saveChoice(context, mmc, [&context](const QString& cell) -> std::optional<int> {
        if (storedvalue::isBlank(cell))
            return 0;
        return storedvalue::itemIdOf(context.state, *context.items, cell);
    });
}

Result<void> displayCountry(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    auto record = singlerecord::read(context.state.gWorkDb, mmc);
    const QVariant stored = record ? record->value(kSingleChoicesChoiceField) : QVariant();
    const QString noCountry = GetItemTextById(context.state, *context.items, kNoCountryWord);
    showWord(context, storedvalue::optionWord(context.state, *context.items, stored, 0, noCountry),
             record && record->exists() ? stored : storedvalue::noRecord());
    if (!record)
        return record.error();
    return {};
}

Result<void> saveCountry(SheetContext& context, int mmc, int, int)
{
    // A blank cell is no country (EmptyByte), not country code 0, which the
    // next log-in would take for the system's.
    return saveChoice(context, mmc, [&context](const QString& cell) {
        return storedvalue::optionCode(context.state, *context.items, cell, 0, QString());
    });
}

} // namespace mmc810
