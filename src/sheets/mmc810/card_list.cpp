// The card list sheet (821): a setting for each installed card of the two
// card families of the system kind, a row per card in the card layout's
// order showing its cabinet and slot from 1. Showing the sheet never
// writes: records of cards that left the layout go with the next save.

#include <algorithm>
#include <optional>

#include <QHash>
#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc810/mmc810_cases.h"
#include "sheets/mmc810/table_values.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc810 {

namespace {

constexpr int kCabinetCol = 0;
constexpr int kCardListSlotCol = 1;
constexpr int kSettingCol = 2;

constexpr int kCardListCabinetField = 0;
constexpr int kCardListSlotField = 1;
constexpr int kSettingField = 2;

constexpr int kCardListNoKey = 255;
constexpr int kLastKey = 254;

constexpr int kCabinetText = 227;
constexpr int kSlotText = 228;
constexpr int kSettingCaption = 2;

struct CardPlace
{
    int cabinet = 0;
    int slot = 0;
};

// The cards of the kind's two families: one card id and a range of them.
struct CardFamilies
{
    int single = 0;
    int first = 0;
    int last = 0;
};

std::optional<CardFamilies> familiesOf(int kind)
{
    if (kind >= 9 && kind <= 16)
        return CardFamilies{20, 34, 38};
    if ((kind >= 1 && kind <= 8) || (kind >= 30 && kind <= 37))
        return CardFamilies{18, 47, 51};
    return std::nullopt;
}

std::optional<CardPlace> placeOf(const QVariant& cabinet, const QVariant& slot)
{
    if (cabinet.isNull() || slot.isNull())
        return std::nullopt;
    return CardPlace{cabinet.toInt(), slot.toInt()};
}

// The cards the rows are of, in the card layout's order; the records of
// table 821 itself on the kinds without the families.
Result<QList<keyedrecords::Values>> cardsOf(dao::Database& work, int kind,
                                            const QList<keyedrecords::Values>& own)
{
    const std::optional<CardFamilies> families = familiesOf(kind);
    if (!families)
        return own;
    auto cards = work.openQuery(
        QStringLiteral(
            "SELECT * FROM \"999\" WHERE card_id = ? OR (card_id >= ? AND card_id <= ?)"),
        {families->single, families->first, families->last});
    if (!cards)
        return cards.error();
    QList<keyedrecords::Values> records;
    for (cards->moveFirst(); !cards->isEOF(); cards->moveNext())
        records.append(keyedrecords::valuesOf(*cards));
    return records;
}

// The setting a record holds: 0 for none (Null or 255).
int settingOf(const keyedrecords::Values& record)
{
    const QVariant setting = fieldOf(record, kSettingField);
    return storedvalue::isEmptyByte(setting) ? 0 : setting.toInt();
}

} // namespace

Result<void> displayCardList(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto own = recordsOf(state.gWorkDb, QString::number(mmc));
    if (!own)
        return own.error();
    // On-line an empty table is one the system has not sent: nothing to show.
    if (state.gOnLine && own->isEmpty()) {
        grid.setRows(grid.FixedRows());
        return {};
    }
    auto cards = cardsOf(state.gWorkDb, state.gSystemKind, *own);
    if (!cards)
        return cards.error();
    storedvalue::ItemWords words(state, *context.items);
    // The setting of each place: its first record's.
    QHash<std::pair<int, int>, int> settings;
    for (const keyedrecords::Values& record : *own)
        if (const auto at = placeOf(fieldOf(record, kCardListCabinetField),
                                    fieldOf(record, kCardListSlotField));
            at && !settings.contains({at->cabinet, at->slot}))
            settings.insert({at->cabinet, at->slot}, settingOf(record));

    int row = grid.FixedRows();
    grid.setRows(row + int(cards->size()));
    for (const keyedrecords::Values& card : *cards) {
        const auto place =
            placeOf(fieldOf(card, kCardListCabinetField), fieldOf(card, kCardListSlotField));
        if (!place)
            continue;
        const int setting = settings.value({place->cabinet, place->slot}, 0);
        grid.setTextMatrix(row, kCabinetCol, QString::number(place->cabinet + 1));
        grid.setTextMatrix(row, kCardListSlotCol, QString::number(place->slot + 1));
        if (kSettingCol < grid.Cols())
            grid.setTextMatrix(row, kSettingCol, words.text(setting));
        ++row;
    }
    grid.setRows(row);
    return {};
}

Result<void> saveCardList(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    // A sheet that shows no card has nothing to keep: its save must not
    // empty the table.
    if (grid.Rows() <= grid.FixedRows())
        return {};

    QList<keyedrecords::Positioned> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // The cabinet and slot are shown from 1 and stored from 0.
        std::optional<int> keys[2];
        for (const int col : {kCabinetCol, kCardListSlotCol}) {
            keys[col] = storedvalue::numberIn(grid.TextMatrix(row, col), 1, kLastKey + 1);
            if (!keys[col])
                return saverefusal::refused(state, {mmc, grid, row, col},
                                            saverefusal::Reason::OutOfRange, 1, kLastKey + 1);
        }
        const QString word =
            kSettingCol < grid.Cols() ? grid.TextMatrix(row, kSettingCol) : QString();
        const std::optional<int> setting =
            storedvalue::isBlank(word) ? 0 : storedvalue::itemIdOf(state, *context.items, word);
        if (!setting)
            return saverefusal::refused(state, {mmc, grid, row, kSettingCol},
                                        saverefusal::Reason::NotAWord);
        records.append({{kCardListCabinetField, *keys[kCabinetCol] - 1},
                        {kCardListSlotField, *keys[kCardListSlotCol] - 1},
                        {kSettingField, *setting}});
    }
    return keyedrecords::rewriteRecords(state.gWorkDb, mmc, dao::Criteria(), records);
}

Result<void> printCardList(PrintFileContext& context, int)
{
    AppState& state = context.state;
    dao::Recordset& table = context.table;
    QList<keyedrecords::Values> records;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const keyedrecords::Values record = keyedrecords::valuesOf(table);
        const auto place =
            placeOf(fieldOf(record, kCardListCabinetField), fieldOf(record, kCardListSlotField));
        if (place && place->cabinet != kCardListNoKey && place->slot != kCardListNoKey)
            records.append(record);
    }
    // By cabinet and slot, whatever order the table holds them in.
    auto keyOf = [](const keyedrecords::Values& record) {
        return std::pair(fieldOf(record, kCardListCabinetField).toInt(),
                         fieldOf(record, kCardListSlotField).toInt());
    };
    std::stable_sort(records.begin(), records.end(),
                     [&](const auto& a, const auto& b) { return keyOf(a) < keyOf(b); });

    const QString caption = GetItemTextById(state, context.captions, kSettingCaption);
    storedvalue::ItemWords words(state, context.items);
    for (const keyedrecords::Values& record : records) {
        const auto [cabinet, slot] = keyOf(record);
        context.writeLine(GetLangText(state, kCabinetText) + QString::number(cabinet + 1) +
                          QStringLiteral(" - ") + GetLangText(state, kSlotText) +
                          (slot < 9 ? QStringLiteral("0") : QString()) + QString::number(slot + 1) +
                          QStringLiteral(" : ") + caption + QStringLiteral(": ") +
                          words.text(settingOf(record)));
    }
    return {};
}

} // namespace mmc810
