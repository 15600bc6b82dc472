// The card list sheet (821): a setting for each installed card of the two
// card families of the system kind, a row per card in the card layout's
// order showing its cabinet and slot from 1. Showing the sheet never
// writes; a save writes the settings changed, each over its card's record
// (adding it for a card without one), and keeps every other record, those
// of cards no longer installed included. The print lists the stored
// records and the cards shown without one by cabinet and slot.

#include <optional>

#include <QHash>
#include <QList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/card_prints.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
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

constexpr int kLastKey = 254;

constexpr int kCabinetText = 227;
constexpr int kSlotText = 228;
constexpr int kSettingCaption = 2;

using cardprints::CardPlace;
using Places = QList<CardPlace>;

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

// The cards the sheet has a row for, in its order: none on-line over an
// empty table, which is one the system has not sent.
Result<Places> shownPlaces(AppState& state, const QList<keyedrecords::Values>& own)
{
    if (state.gOnLine && own.isEmpty())
        return Places{};
    auto cards = cardsOf(state.gWorkDb, state.gSystemKind, own);
    if (!cards)
        return cards.error();
    Places places;
    for (const keyedrecords::Values& card : *cards)
        if (const auto place =
                placeOf(fieldOf(card, kCardListCabinetField), fieldOf(card, kCardListSlotField)))
            places.append(*place);
    return places;
}

// The record of each place: its first.
QHash<std::pair<int, int>, const keyedrecords::Values*>
firstRecords(const QList<keyedrecords::Values>& own)
{
    QHash<std::pair<int, int>, const keyedrecords::Values*> first;
    for (const keyedrecords::Values& record : own)
        if (const auto at = placeOf(fieldOf(record, kCardListCabinetField),
                                    fieldOf(record, kCardListSlotField)))
            first.insert({at->cabinet, at->slot}, first.value({at->cabinet, at->slot}, &record));
    return first;
}

} // namespace

Result<void> displayCardList(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    auto own = keyedrecords::recordsOf(state.gWorkDb, QString::number(mmc));
    if (!own)
        return own.error();
    auto places = shownPlaces(state, *own);
    if (!places)
        return places.error();
    storedvalue::ItemWords words(state, *context.items);
    const auto records = firstRecords(*own);

    grid.setRows(grid.FixedRows() + int(places->size()));
    int row = grid.FixedRows();
    for (const CardPlace& place : *places) {
        grid.setTextMatrix(row, kCabinetCol, QString::number(place.cabinet + 1));
        grid.setTextMatrix(row, kCardListSlotCol, QString::number(place.slot + 1));
        // The cell keeps what it was shown from: Null, 255, a code without a
        // word, or no record at all, which an untouched save leaves so.
        const keyedrecords::Values* record = records.value({place.cabinet, place.slot});
        if (kSettingCol < grid.Cols())
            grid.setShownValue(row, kSettingCol, words.text(record ? settingOf(*record) : 0),
                               storedvalue::shownFrom(record, kSettingField));
        ++row;
    }
    return {};
}

Result<void> saveCardList(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    AppState& state = context.state;
    const Grid& grid = context.form.grdForm;
    if (kSettingCol >= grid.Cols())
        return {};

    QList<keyedrecords::Positioned> changed;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        if (grid.storedValue(row, kSettingCol))
            continue; // left as shown
        // The cabinet and slot are shown from 1 and stored from 0.
        std::optional<int> keys[2];
        for (const int col : {kCabinetCol, kCardListSlotCol}) {
            keys[col] = storedvalue::numberIn(grid.TextMatrix(row, col), 1, kLastKey + 1);
            if (!keys[col])
                return saverefusal::refused(state, {mmc, grid, row, col},
                                            saverefusal::Reason::OutOfRange, 1, kLastKey + 1);
        }
        const QString word = grid.TextMatrix(row, kSettingCol);
        const std::optional<int> setting =
            storedvalue::isBlank(word) ? 0 : storedvalue::itemIdOf(state, *context.items, word);
        if (!setting)
            return saverefusal::refused(state, {mmc, grid, row, kSettingCol},
                                        saverefusal::Reason::NotAWord);
        changed.append({{kCardListCabinetField, *keys[kCabinetCol] - 1},
                        {kCardListSlotField, *keys[kCardListSlotCol] - 1},
                        {kSettingField, *setting}});
    }
    return keyedrecords::writeByKey(state.gWorkDb, mmc, {kCardListCabinetField, kCardListSlotField},
                                    changed);
}

Result<void> printCardList(PrintFileContext& context, int)
{
    AppState& state = context.state;
    dao::Recordset& table = context.table;
    QList<keyedrecords::Values> records;
    for (table.moveFirst(); !table.isEOF(); table.moveNext())
        records.append(keyedrecords::valuesOf(table));
    auto places = shownPlaces(state, records);
    if (!places)
        return places.error();
    const QList<cardprints::PrintedCard> cards = cardprints::printedCards(records, *places);
    if (cards.isEmpty()) {
        portsheet::printNoRows(context);
        return {};
    }

    const QString caption = GetItemTextById(state, context.captions, kSettingCaption);
    storedvalue::ItemWords words(state, context.items);
    for (const cardprints::PrintedCard& card : cards) {
        const int slot = card.place.slot;
        // A card without a record prints the word its row shows.
        const int setting = card.record.isEmpty() ? 0 : settingOf(card.record);
        context.writeLine(
            GetLangText(state, kCabinetText) + QString::number(card.place.cabinet + 1) +
            QStringLiteral(" - ") + GetLangText(state, kSlotText) +
            (slot < 9 ? QStringLiteral("0") : QString()) + QString::number(slot + 1) +
            QStringLiteral(" : ") + caption + QStringLiteral(": ") + words.text(setting));
    }
    return {};
}

} // namespace mmc810
