// The card selection lists (752, 753) and the slot flags (7531). The lists
// show the cards their table holds, each marked with item word 1; the save
// deletes the record of a row marked with word 0 and writes a card changed
// over its row's record, so an unchanged save keeps the list. 7531 shows a
// row per slot record: the row flag and the flags of the mask's eight bits,
// "Yes" for a set flag and "No" for a clear one, the two words its cells
// offer, so a flag cleared can be set again; a flag set only where its cell
// reads "Yes".

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc740/card_cells.h"
#include "sheets/mmc740/mmc740_cases.h"
#include "sheets/mmc740/small_kinds.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

constexpr int kMarkerCol = 2;
constexpr int kDroppedWord = 0;
constexpr int kListedWord = 1;

// 7531: the row flag, then the flag of bit b in column b + 3.
constexpr int kRowFlagCol = 2;
constexpr int kFirstBitCol = 3;
constexpr int kBits = 8;
const QString kSetWord = QStringLiteral("Yes");
const QString kClearWord = QStringLiteral("No");

void fillCard(Grid& grid, int row, const dao::Recordset& record)
{
    grid.setShownValue(row, 0, shownFromOne(record.value(0)), record.value(0));
    grid.setShownValue(row, 1, shownFromOne(record.value(1)), record.value(1));
}

bool isSet(const Grid& grid, int row, int col)
{
    return grid.TextMatrix(row, col).trimmed() == kSetWord;
}

} // namespace

Result<void> displayCardList(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
    auto cards = recordsBy(context.state.gWorkDb, mmc, {0, 1});
    if (!cards)
        return cards.error();
    const QString listed = GetItemTextById(context.state, *context.items, kListedWord);
    for (; !cards->isEOF(); cards->moveNext()) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        fillCard(grid, row, *cards);
        grid.setShownValue(row, kMarkerCol, listed, kListedWord);
    }
    return {};
}

Result<void> saveCardList(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const QString listed = GetItemTextById(state, *context.items, kListedWord).trimmed();
    const QString dropped = GetItemTextById(state, *context.items, kDroppedWord).trimmed();
    const Grid& grid = context.form.grdForm;
    // Every card left listed as shown: the list stays as stored.
    if (keptcells::allKept(grid, {0, 1, kMarkerCol}))
        return {};
    // Each row is computed first: a refused cell writes nothing.
    QList<std::optional<keyedrecords::Positioned>> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString marker = grid.TextMatrix(row, kMarkerCol).trimmed();
        const bool keeps = marker.compare(listed, Qt::CaseInsensitive) == 0;
        if (!keeps && marker.compare(dropped, Qt::CaseInsensitive) != 0)
            return saverefusal::refused(state, portsheet::siteOf(context, mmc, row, kMarkerCol),
                                        saverefusal::Reason::NotAWord);
        auto card = cardOfRow(context, mmc, row);
        if (!card)
            return card.error();
        rows.append(keeps ? std::optional(*card) : std::nullopt);
    }
    return writeShownRecords(state.gWorkDb, mmc, {0, 1}, rows);
}

Result<void> displaySlotFlags(SheetContext& context, int mmc, int, int)
{
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
    auto slotRecords = recordsBy(context.state.gWorkDb, mmc, {1});
    if (!slotRecords)
        return slotRecords.error();
    for (; !slotRecords->isEOF(); slotRecords->moveNext()) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        fillCard(grid, row, *slotRecords);
        const QVariant stored = slotRecords->value(2);
        const int mask = stored.isNull() ? 0 : stored.toInt();
        grid.setShownValue(row, kRowFlagCol, mask != 0 ? kSetWord : kClearWord,
                           slotRecords->value(4));
        for (int bit = 0; bit < kBits; ++bit)
            grid.setShownValue(row, kFirstBitCol + bit, (mask >> bit) & 1 ? kSetWord : kClearWord,
                               stored);
    }
    hideRowsOfSmallKind(grid, context.state.gSystemKind);
    return {};
}

Result<void> saveSlotFlags(SheetContext& context, int mmc, int, int)
{
    const Grid& grid = context.form.grdForm;
    // Flags left as shown: the records, their counts included, stay as
    // stored.
    if (keptcells::allKeptFrom(grid, 0))
        return {};
    // Row n showed record n in slot order: a flag changed writes its
    // record's mask (and the mask's copy) or row flag, a number changed its
    // field. What a row left as shown holds stays.
    auto shown = recordsBy(context.state.gWorkDb, mmc, {1});
    if (!shown)
        return shown.error();
    QList<std::optional<keyedrecords::Positioned>> records;
    bool allSet = true;
    bool allSetShown = true;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // A row's flag showed set where its record's mask is not 0.
        if (!shown->isEOF()) {
            const QVariant mask = shown->value(2);
            allSetShown = allSetShown && !mask.isNull() && mask.toInt() != 0;
            shown->moveNext();
        }
        // The numbers as shown, or as typed over them.
        auto card = cardOfRow(context, mmc, row);
        if (!card)
            return card.error();
        keyedrecords::Positioned record = *card;
        int mask = 0;
        bool maskEdited = false;
        for (int bit = 0; bit < kBits; ++bit) {
            maskEdited = maskEdited || !grid.storedValue(row, kFirstBitCol + bit);
            if (isSet(grid, row, kFirstBitCol + bit))
                mask |= 1 << bit;
        }
        const bool rowSet = isSet(grid, row, kRowFlagCol);
        allSet = allSet && rowSet;
        if (maskEdited)
            record << std::pair{2, QVariant(mask)} << std::pair{5, QVariant(mask)};
        if (!grid.storedValue(row, kRowFlagCol))
            record.append({4, rowSet ? 1 : 0});
        records.append(record);
    }
    // Every record holds whether all rows have their flag set: it is
    // written only when the rows changed it, so a flag changed on one row
    // leaves the other records as stored.
    if (allSet != allSetShown)
        for (auto& record : records)
            record->append({3, allSet ? 1 : 0});
    return writeShownRecords(context.state.gWorkDb, mmc, {1}, records);
}

} // namespace mmc740
