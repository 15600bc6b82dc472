// The option list 816: field r of the table's one record packs the two
// choices of grid row r, the low four bits in column 2 and the high four
// in column 3. The rows come in groups of five, numbered from group 3.
// Field 0 holds the position of the group selector, a value of the sheet
// rather than a view of it.

#include <optional>

#include <QMap>

#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/selector_position.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc810/mmc810_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc810 {

namespace {

constexpr int kSelectorField = 0;
constexpr int kLowCol = 2;
constexpr int kHighCol = 3;
constexpr int kFirstGroup = 3;
constexpr int kGroupSize = 5;
constexpr int kLastChoice = 15;
constexpr int kRowsHidden[] = {4, 5, 10};

// The id of a choice word, none for a word that is no choice of the sheet
// or does not fit its four bits. A blank cell is choice 0.
std::optional<int> choiceOf(SheetContext& context, const QString& cell)
{
    if (storedvalue::isBlank(cell))
        return 0;
    const std::optional<int> id = storedvalue::itemIdOf(context.state, *context.items, cell);
    if (!id || *id < 0 || *id > kLastChoice)
        return std::nullopt;
    return id;
}

// The selector position a record shows: the second entry for no record,
// the first for a field 0 that is empty or 0.
int shownPosition(const singlerecord::Record& stored)
{
    const QVariant position = stored.value(kSelectorField);
    return !stored.exists() || !(storedvalue::isEmptyByte(position) || position.toInt() == 0) ? 1
                                                                                              : 0;
}

} // namespace

Result<void> displayOptionList(SheetContext& context, int mmc, int, int)
{
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, mmc);
    const singlerecord::Record none;
    const singlerecord::Record& stored = record ? *record : none;

    selectorposition::show(context.form.cboGroup, shownPosition(stored));

    storedvalue::ItemWords words(state, *context.items);
    Grid& grid = context.form.grdForm;
    int group = kFirstGroup;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(group));
        grid.setTextMatrix(row, 1, QString::number((row - 1) % kGroupSize));
        const QVariant value = stored.value(row);
        // Both halves stand for the one field.
        const QVariant shownFrom = stored.exists() ? value : storedvalue::noRecord();
        if (storedvalue::isEmptyByte(value)) {
            grid.setShownValue(row, kLowCol,
                               GetDefaultValue(state, *context.defaults, row, kLowCol, 1, false),
                               shownFrom);
            grid.setShownValue(row, kHighCol,
                               GetDefaultValue(state, *context.defaults, row, kHighCol, 1, false),
                               shownFrom);
        } else {
            grid.setShownValue(row, kLowCol, words.text(value.toInt() & 0x0F), shownFrom);
            grid.setShownValue(row, kHighCol, words.text((value.toInt() & 0xF0) >> 4), shownFrom);
        }
        if (row % kGroupSize == 0)
            ++group;
    }
    grid.setRowHeightMin(0);
    for (const int row : kRowsHidden)
        if (row < grid.Rows())
            grid.setRowHeight(row, 0);
    if (!record)
        return record.error();
    return {};
}

Result<void> saveOptionList(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto record = singlerecord::read(state.gWorkDb, mmc);
    if (!record)
        return record.error();
    const Grid& grid = context.form.grdForm;
    // Fields left as shown keep their values, those no word says included;
    // the hidden rows' fields are emptied only with a save that writes.
    QMap<int, QVariant> changed;
    const int position = context.form.cboGroup.ListIndex() == 1 ? 1 : 0;
    const bool positionKept = record->exists() && position == shownPosition(*record);
    if (!positionKept)
        changed.insert(kSelectorField, position);
    bool allKept = true;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.RowHeight(row) == 0)
            continue;
        const std::optional<QVariant> low = grid.storedValue(row, kLowCol);
        const bool kept = low && grid.storedValue(row, kHighCol);
        allKept = allKept && kept;
        if (kept && !storedvalue::isNoRecord(*low))
            continue;
        // A half left as shown keeps its four stored bits, a choice no word
        // says included; a half of an empty field shows a default and
        // saves that.
        int packed = 0;
        for (const int col : {kLowCol, kHighCol}) {
            const std::optional<QVariant> half = grid.storedValue(row, col);
            if (half && !storedvalue::isNoRecord(*half) && !storedvalue::isEmptyByte(*half)) {
                const int shift = col == kLowCol ? 0 : 4;
                packed |= ((half->toInt() >> shift) & kLastChoice) << shift;
                continue;
            }
            const std::optional<int> id = choiceOf(context, grid.TextMatrix(row, col));
            if (!id)
                return saverefusal::refused(state, {mmc, grid, row, col},
                                            saverefusal::Reason::NotAWord);
            packed |= col == kLowCol ? *id : *id << 4;
        }
        changed.insert(row, packed);
    }
    if (allKept && (positionKept || position == shownPosition(*record)))
        return {};
    // A hidden row's field holds no choices once saved: a stored one that
    // holds none already (Null or 255) stays as it is.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.RowHeight(row) == 0 &&
            (!record->exists() || !storedvalue::isEmptyByte(record->value(row))))
            changed.insert(row, EmptyByte);
    return singlerecord::write(state.gWorkDb, mmc, *record, changed);
}

} // namespace mmc810
