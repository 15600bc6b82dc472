// The card options (751) and the station options (7511): two option codes
// each, column 2 showing item word `code`, column 3 item word `code + 10`.
// 751 lists the option cards of the system kind from the card layout, each
// shown from its card's first record, or the stored records themselves in
// table order on kinds without such cards; an unset option shows its
// column's default word. Its save writes the cells changed over their
// rows' records (adding one for a card without a record) and keeps every
// other record: those of cards it does not list, a card's later records,
// values its cells cannot say. 7511 lists the tenant's stations, an unset
// option showing words 1 and 10; its save writes the cells changed over
// their ports' records.

#include "cards/card_table_names.h"
#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/changed_fields.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc740/card_cells.h"
#include "sheets/mmc740/mmc740_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

using cardtables::kCabinetNo;
using cardtables::kSlotNo;

constexpr int kFirstOptionCol = 2;
constexpr int kSecondOptionCol = 3;
constexpr int kSecondOffset = 10; // column 3's words are ids 10 up
// 7511 shows these words for an option without a value.
constexpr int kStationUnsetFirst = 1;
constexpr int kStationUnsetSecond = 10;
// The defaults of 751 are found by the column and this other index.
constexpr int kDefaultOther = 1;

using Card = QPair<int, int>;

int offsetOf(int col)
{
    return col == kSecondOptionCol ? kSecondOffset : 0;
}

// The option code of a cell whose words are the item words of ids
// `firstId` to `lastId`, the code being the id less `firstId`: 255 for a
// blank cell; a refusal for a word that is no item word of the column.
Result<int> optionOfCell(SheetContext& context, int mmc, int row, int col, int firstId, int lastId)
{
    const std::optional<int> code =
        storedvalue::optionCode(context.state, storedvalue::itemsOf(context),
                                context.form.grdForm.TextMatrix(row, col), firstId, QString());
    // The words of the other column lie outside this column's ids.
    if (!code || (*code != EmptyByte && (*code < 0 || *code > lastId - firstId)))
        return saverefusal::refused(context.state, portsheet::siteOf(context, mmc, row, col),
                                    saverefusal::Reason::NotAWord);
    return *code;
}

// The option of a cell: column 2 takes the words of ids 0 to 9, column 3
// those of 10 up to the highest code a byte holds.
Result<int> optionOf(SheetContext& context, int mmc, int row, int col)
{
    return col == kSecondOptionCol
               ? optionOfCell(context, mmc, row, col, kSecondOffset, kSecondOffset + EmptyByte - 1)
               : optionOfCell(context, mmc, row, col, 0, kSecondOffset - 1);
}

// The cards of option cards on the kinds that have them: a pair of card ids.
std::optional<QPair<int, int>> optionCardsOf(int kind)
{
    if (kind >= 9 && kind <= 16)
        return QPair<int, int>{24, 25};
    if ((kind >= 1 && kind <= 8) || (kind >= 30 && kind <= 37))
        return QPair<int, int>{20, 45};
    return std::nullopt;
}

Card cardOf(const QVariant& cabinet, const QVariant& slot)
{
    auto number = [](const QVariant& stored) {
        return storedvalue::isEmptyByte(stored) ? EmptyByte : stored.toInt();
    };
    return {number(cabinet), number(slot)};
}

// A row of 751: its card and the stored record it shows, by its place in
// table order (-1: the card has none).
struct ListedRow
{
    Card card;
    int record = -1;
};

// The rows 751 lists over `stored`, the table's records in table order: the
// option cards in cabinet and slot order from the card layout, each with
// its card's first record, or on kinds without such cards every record.
Result<QList<ListedRow>> listedRows(dao::Database& work, int kind,
                                    const QList<keyedrecords::Values>& stored)
{
    QList<ListedRow> rows;
    const auto ids = optionCardsOf(kind);
    if (!ids) {
        for (int i = 0; i < stored.size(); ++i)
            rows.append({cardOf(stored.at(i).value(0), stored.at(i).value(1)), i});
        return rows;
    }
    QHash<Card, int> firstOf;
    for (int i = int(stored.size()) - 1; i >= 0; --i)
        firstOf.insert(cardOf(stored.at(i).value(0), stored.at(i).value(1)), i);
    auto layout = work.openTable(cardtables::kSlotTable, {}, {{kCabinetNo}, {kSlotNo}});
    if (!layout)
        return layout.error();
    for (; !layout->isEOF(); layout->moveNext()) {
        const QVariant card = layout->value(cardtables::kCardId);
        if (card.isNull() || (card.toInt() != ids->first && card.toInt() != ids->second))
            continue;
        const Card place = cardOf(layout->value(kCabinetNo), layout->value(kSlotNo));
        rows.append({place, firstOf.value(place, -1)});
    }
    return rows;
}

QString stationOption(const AppState& state, dao::Recordset& items, const QVariant& stored, int col)
{
    if (storedvalue::isEmptyByte(stored))
        return GetItemTextById(state, items,
                               col == kSecondOptionCol ? kStationUnsetSecond : kStationUnsetFirst);
    return GetItemTextById(state, items, stored.toInt() + offsetOf(col));
}

} // namespace

Result<void> displayCardOptions(SheetContext& context, int mmc, int, int)
{
    if (!context.items || !context.defaults)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    auto stored = keyedrecords::recordsOf(state.gWorkDb, QString::number(mmc));
    if (!stored)
        return stored.error();
    auto rows = listedRows(state.gWorkDb, state.gSystemKind, *stored);
    if (!rows)
        return rows.error();
    // No card, no row: a blank row would save as a card of its own.
    grid.setRows(grid.FixedRows() + int(rows->size()));
    for (int i = 0; i < rows->size(); ++i) {
        const int row = grid.FixedRows() + i;
        const ListedRow& listed = rows->at(i);
        grid.setTextMatrix(row, 0, shownFromOne(listed.card.first));
        grid.setTextMatrix(row, 1, shownFromOne(listed.card.second));
        const QVariantList* record = listed.record < 0 ? nullptr : &stored->at(listed.record);
        // A cell keeps what it was shown from (Null, 255, a code without a
        // word, or no record at all) while it is left as shown.
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            const QVariant value = recordField(record, col);
            grid.setShownValue(
                row, col,
                storedvalue::isEmptyByte(value)
                    ? GetDefaultValue(state, *context.defaults, col, kDefaultOther, 1, false)
                    : GetItemTextById(state, *context.items, value.toInt() + offsetOf(col)),
                storedvalue::shownFrom(record, col));
        }
    }
    return {};
}

Result<void> saveCardOptions(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // The option cells changed of each row, by field; a row without a
    // record gets every option cell, as the sheet showed it.
    QMap<int, keyedrecords::Positioned> changedOfRow;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (keptcells::allKept(grid, row, row + 1, grid.FixedCols(), grid.Cols()))
            continue;
        ChangedFields fields(grid);
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            if (auto read =
                    fields.add(col, row, col, [&] { return optionOf(context, mmc, row, col); });
                !read)
                return read;
        keyedrecords::Positioned& changed = changedOfRow[row];
        for (auto field = fields.changed().cbegin(); field != fields.changed().cend(); ++field)
            changed.append({field.key(), field.value()});
    }
    if (changedOfRow.isEmpty())
        return {};

    if (optionCardsOf(state.gSystemKind)) {
        // A row is its card's: the changed fields go over the card's first
        // record, or make its record.
        QList<keyedrecords::Positioned> records;
        for (auto row = changedOfRow.cbegin(); row != changedOfRow.cend(); ++row) {
            auto card = cardOfRow(context, mmc, row.key());
            if (!card)
                return card.error();
            records.append(*card + *row);
        }
        return keyedrecords::writeByKey(state.gWorkDb, mmc, {0, 1}, records);
    }
    // The rows are the records in table order, each written over its own.
    QList<std::optional<keyedrecords::Positioned>> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        records.append(changedOfRow.value(row));
    return writeShownRecords(state.gWorkDb, mmc, {}, records);
}

Result<void> displayStationOptions(SheetContext& context, int mmc, int tenant, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    const AppState& state = context.state;
    dao::Recordset& items = *context.items;
    portsheet::displayPortRows(
        context, mmc, tenant, [&](Grid& grid, int row, const QVariantList* record) {
            for (const int col : {kFirstOptionCol, kSecondOptionCol})
                grid.setShownValue(row, col,
                                   stationOption(state, items, recordField(record, col - 1), col),
                                   storedvalue::shownFrom(record, col - 1));
        });
    return {};
}

Result<void> saveStationOptions(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    const Grid& grid = context.form.grdForm;
    // A cell left as shown keeps its stored code and a port without a record
    // whose cells are all left as shown gets none; the field the sheet never
    // shows keeps what it holds, and the ports of the other tenant theirs.
    return portsheet::savePortRows(
        context, mmc,
        [&](const portsheet::TableFields& fields, int row, const QVariantList* record,
            dao::FieldValues& rowValues) -> Result<void> {
            storedvalue::RowValues values(grid, row);
            for (const int col : {kFirstOptionCol, kSecondOptionCol})
                if (auto read = fields.add(values, col - 1, col,
                                           [&] { return optionOf(context, mmc, row, col); });
                    !read)
                    return read;
            portsheet::putRow(record, values, rowValues);
            return {};
        });
}

} // namespace mmc740
