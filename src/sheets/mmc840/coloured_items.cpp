// 847: eight items in columns 1 to 8, each with its state in row 1 (on a
// grey background) and its colour word in row 2. The group selector is a
// value of the sheet, saved in field 0 with the rest. Table 847 holds one
// record; a save writes what changed over the first record the table
// holds and keeps any later one. A state or colour a cell's list does not
// offer refuses the save.

#include <QColor>
#include <QMap>

#include "platform/grid/grid.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/selector_position.h"
#include "sheets/common/single_record.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc840/mmc840_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc840 {

namespace {

constexpr int kStateRow = 1;
constexpr int kChoiceRow = 2;
constexpr int kFirstItem = 1;
constexpr int kLastItem = 8;
constexpr int kSelectorField = 0;
// Item c keeps its colour in field c + 1 and its state in field c + 9.
constexpr int kChoiceOffset = 1;
constexpr int kStateOffset = 9;
constexpr int kNotSetText = 10000;
constexpr int kSetWord = 1;
constexpr int kFirstWord = 0;
constexpr int kLastColourWord = 1;
const QColor kStateBack(240, 240, 240);

int lastItemCol(const Grid& grid)
{
    return qMin(kLastItem, grid.Cols() - 1);
}

bool isSet(const QVariant& state)
{
    return !storedvalue::isEmptyByte(state) && state.toInt() != 0;
}

// The stored list index, the first entry for one the list does not have.
int selectorPosition(const QVariant& stored, int entries)
{
    if (storedvalue::isEmptyByte(stored))
        return 0;
    const int position = stored.toInt();
    return position >= 0 && position < entries ? position : 0;
}

} // namespace

Result<void> displayColouredItems(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const singlerecord::Record record = singlerecord::readOrEmpty(state.gWorkDb, mmc);
    Selector& selector = context.form.cboGroup;
    selectorposition::show(selector,
                           selectorPosition(record.value(kSelectorField), selector.ListCount()));

    Grid& grid = context.form.grdForm;
    if (grid.Rows() <= kChoiceRow)
        return {};
    storedvalue::ItemWords words(state, *context.items);
    const QString notSet = GetLangText(state, kNotSetText);
    const int last = lastItemCol(grid);
    for (int col = kFirstItem; col <= last; ++col) {
        // The stored colour, so that a save keeps it.
        const QVariant choice = record.value(col + kChoiceOffset);
        const QVariant itemState = record.value(col + kStateOffset);
        const QVariantList* values = record.exists() ? &record.values : nullptr;
        grid.setShownValue(
            kChoiceRow, col,
            words.text(storedvalue::isEmptyByte(choice) ? kFirstWord : choice.toInt()),
            storedvalue::shownFrom(values, col + kChoiceOffset));
        grid.setShownValue(kStateRow, col, isSet(itemState) ? words.text(kSetWord) : notSet,
                           storedvalue::shownFrom(values, col + kStateOffset));
    }
    if (last >= kFirstItem) {
        grid.Select(kStateRow, kFirstItem, kStateRow, last);
        grid.setFillStyle(1);
        grid.setCellBackColor(kStateBack);
        grid.setFillStyle(0);
    }
    return {};
}

Result<void> saveColouredItems(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    auto stored = singlerecord::read(state.gWorkDb, mmc);
    if (!stored)
        return stored.error();
    const Grid& grid = context.form.grdForm;
    QMap<int, QVariant> changed;
    // The selector left where the display put it keeps the stored index,
    // one the list does not have too.
    const Selector& selector = context.form.cboGroup;
    const QVariant storedIndex = stored->value(kSelectorField);
    const int index = selectorIndexOrZero(selector);
    const bool selectorKept =
        stored->exists() && index == selectorPosition(storedIndex, selector.ListCount());
    changed.insert(kSelectorField, selectorKept ? storedIndex : QVariant(index));
    if (grid.Rows() > kChoiceRow) {
        storedvalue::ItemWords words(state, *context.items);
        const QString notSet = GetLangText(state, kNotSetText);
        const int last = lastItemCol(grid);
        const QString set = words.text(kSetWord).trimmed();
        for (int col = kFirstItem; col <= last; ++col) {
            // A cell left as shown keeps its stored value.
            auto kept = [&](int row, int field) {
                const auto shownFrom = grid.storedValue(row, col);
                if (!shownFrom || storedvalue::isNoRecord(*shownFrom))
                    return false;
                changed.insert(field, *shownFrom);
                return true;
            };
            auto notAWord = [&](int row) {
                return saverefusal::refused(state, {mmc, grid, row, col},
                                            saverefusal::Reason::NotAWord);
            };
            // The not-set word, or a blank, clears the item; the set word
            // marks it.
            if (!kept(kStateRow, col + kStateOffset)) {
                const QString stateCell = grid.TextMatrix(kStateRow, col).trimmed();
                if (stateCell.isEmpty() ||
                    stateCell.compare(notSet.trimmed(), Qt::CaseInsensitive) == 0)
                    changed.insert(col + kStateOffset, 0);
                else if (stateCell.compare(set, Qt::CaseInsensitive) == 0)
                    changed.insert(col + kStateOffset, 1);
                else
                    return notAWord(kStateRow);
            }
            // A blank colour is the first, as a colour of no value shows.
            if (!kept(kChoiceRow, col + kChoiceOffset)) {
                const QString choiceCell = grid.TextMatrix(kChoiceRow, col).trimmed();
                const auto id = choiceCell.isEmpty()
                                    ? std::optional(kFirstWord)
                                    : storedvalue::itemIdIn(state, *context.items, choiceCell,
                                                            kFirstWord, kLastColourWord);
                if (!id)
                    return notAWord(kChoiceRow);
                changed.insert(col + kChoiceOffset, *id);
            }
        }
    }
    return singlerecord::write(state.gWorkDb, mmc, *stored, changed);
}

} // namespace mmc840
