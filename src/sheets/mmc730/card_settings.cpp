// The settings of the cards of one type (736, 737), a row per card by
// cabinet and slot in the order of the card layout. 736 lists the cards
// whose probe port carries device 15 and holds a setting number; 737
// lists every card and holds two gain steps, as numbers from 1 on the
// systems of country 1 that have them, else as gain words. A save writes
// the cards whose cells were changed: cards left as shown, and cards the
// sheet does not list, keep their records or their lack of one. The print
// writes every record, then the cards the sheet lists without one, as it
// shows them.

#include <optional>

#include <QHash>
#include <QSet>

#include "cards/card_ports.h"
#include "cards/card_table_names.h"
#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/clock_texts.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc730/card_records.h"
#include "sheets/mmc730/mmc730_cases.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace mmc730 {

namespace {

using cardtables::kCabinetNo;
using cardtables::kSlotNo;

constexpr int kSettingsMmc = 736;
constexpr int kProbeDevice = 15;
constexpr int kFirstValueCol = 2;
constexpr int kFirstValueField = 2;
constexpr int kCountryWithNumbers = 1;
const QString kDefaultGain = QStringLiteral("+0.0 db");

int cardTypeOf(int kind)
{
    if (inKinds(kind, 1, 8) || inKinds(kind, 30, 37))
        return 5;
    if (inKinds(kind, 9, 16))
        return 3;
    return 38;
}

// Where the probe port of a card lies after the first port of its slot;
// none on the kinds without one.
std::optional<int> probeOffsetOf(int kind)
{
    if (inKinds(kind, 1, 8) || inKinds(kind, 30, 37))
        return 7;
    if (inKinds(kind, 9, 16) || kind == 21)
        return 3;
    return std::nullopt;
}

// 737 shows and saves its gains as numbers from 1 on these systems.
bool gainNumbers(const AppState& state)
{
    return state.gCountryCode == kCountryWithNumbers &&
           (state.gSystemKind <= 16 || inKinds(state.gSystemKind, 30, 37));
}

// The cards of the kind's type in table 999, in table order.
Result<QList<Card>> cardsOfType(dao::Database& work, int kind)
{
    auto cards = work.openTable(cardtables::kSlotTable,
                                dao::Criteria().eq(cardtables::kCardId, cardTypeOf(kind)));
    if (!cards)
        return cards.error();
    QList<Card> found;
    for (; !cards->isEOF(); cards->moveNext()) {
        const QVariant cabinet = cards->value(kCabinetNo);
        const QVariant slot = cards->value(kSlotNo);
        if (!cabinet.isNull() && !slot.isNull())
            found.append({cabinet.toInt(), slot.toInt()});
    }
    return found;
}

// A card is listed on 736 when its probe port carries device 15; a card
// whose probe port cannot be found (no offset on the kind, no port range
// for its slot) is listed.
Result<QList<Card>> probedCards(AppState& state, SheetInfoCache& info, const QList<Card>& cards)
{
    const int kind = state.gSystemKind;
    const std::optional<int> offset = probeOffsetOf(kind);
    if (!offset)
        return cards;
    auto ports = state.gWorkDb.openTable(cardtables::kPortTable,
                                         dao::Criteria().eq(cardtables::kDeviceId, kProbeDevice));
    if (!ports)
        return ports.error();
    QSet<int> probed;
    for (; !ports->isEOF(); ports->moveNext())
        if (const QVariant port = ports->value(cardtables::kPortNo); !port.isNull())
            probed.insert(port.toInt());
    QList<Card> listed;
    for (const Card& card : cards) {
        const std::optional<int> first =
            cardports::firstPortOfSlot(info, kind, card.first, card.second);
        if (!first || probed.contains(*first + *offset))
            listed.append(card);
    }
    return listed;
}

// The cards the sheet lists, in table order.
Result<QList<Card>> listedCards(AppState& state, SheetInfoCache& info, int mmc)
{
    auto cards = cardsOfType(state.gWorkDb, state.gSystemKind);
    if (!cards)
        return cards.error();
    return mmc == kSettingsMmc ? probedCards(state, info, *cards) : cards;
}

// The first record of each card of a table.
Result<QHash<Card, QVariantList>> recordsByCard(dao::Database& work, int mmc)
{
    auto table = work.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    QHash<Card, QVariantList> records;
    for (; !table->isEOF(); table->moveNext()) {
        const QVariant cabinet = table->value(kCabinetNo);
        const QVariant slot = table->value(kSlotNo);
        const Card card{cabinet.toInt(), slot.toInt()};
        if (cabinet.isNull() || slot.isNull() || records.contains(card))
            continue;
        QVariantList values;
        for (int field = 0; field < table->fieldCount(); ++field)
            values.append(table->value(field));
        records.insert(card, values);
    }
    return records;
}

QString settingFromOne(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt() + 1);
}

// What a value cell of a card without a record shows.
QString unsetValue(const AppState& state, int mmc)
{
    if (mmc == kSettingsMmc)
        return QString();
    return gainNumbers(state) ? QStringLiteral("1") : kDefaultGain;
}

// A value cell of a card: 736's setting, or 737's gain in its form.
QString shownValue(SheetContext& context, int mmc, const QVariantList* record, int field)
{
    const bool numbers = gainNumbers(context.state);
    if (!record)
        return unsetValue(context.state, mmc);
    const QVariant stored = record->value(field);
    if (mmc == kSettingsMmc || numbers || storedvalue::isEmptyByte(stored))
        return settingFromOne(stored);
    return GetItemTextById(context.state, storedvalue::itemsOf(context), stored.toInt());
}

// The value to store for a value cell: blank is no value; a number from 1,
// or on 737's word form a gain word.
Result<QVariant> storedValue(SheetContext& context, int mmc, int row, int col)
{
    const QString cell = context.form.grdForm.TextMatrix(row, col);
    if (storedvalue::isBlank(cell))
        return QVariant(EmptyByte);
    if (mmc == kSettingsMmc || gainNumbers(context.state)) {
        auto number = portsheet::numberFromOne(context, mmc, row, col, EmptyByte);
        if (!number)
            return number.error();
        return QVariant(*number);
    }
    const std::optional<int> id =
        storedvalue::itemIdOf(context.state, storedvalue::itemsOf(context), cell);
    if (!id || *id >= EmptyByte)
        return saverefusal::refused(context.state, portsheet::siteOf(context, mmc, row, col),
                                    saverefusal::Reason::NotAWord);
    return QVariant(*id);
}

} // namespace

Result<void> displayCardSettings(SheetContext& context, int mmc, int, int)
{
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
    auto listed = listedCards(context.state, context.info, mmc);
    if (!listed)
        return listed.error();
    auto records = recordsByCard(context.state.gWorkDb, mmc);
    if (!records)
        return records.error();
    for (const Card& card : *listed) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(card.first + 1));
        grid.setTextMatrix(row, 1, QString::number(card.second + 1));
        const auto found = records->constFind(card);
        const QVariantList* record = found == records->cend() ? nullptr : &*found;
        for (int col = kFirstValueCol; col < grid.Cols(); ++col) {
            const int field = col - kFirstValueCol + kFirstValueField;
            grid.setShownValue(row, col, shownValue(context, mmc, record, field),
                               storedvalue::shownFrom(record, field));
        }
    }
    return {};
}

Result<void> saveCardSettings(SheetContext& context, int mmc, int, int)
{
    const Grid& grid = context.form.grdForm;
    dao::Database& work = context.state.gWorkDb;
    auto fields = portsheet::tableFields(work, mmc);
    if (!fields)
        return fields.error();
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        auto card = cardOfRow(context, mmc, row);
        if (!card)
            return card.error();
        storedvalue::RowValues values(grid, row);
        for (int col = kFirstValueCol; col < grid.Cols(); ++col) {
            auto added = values.add(fields->name(col - kFirstValueCol + kFirstValueField), col,
                                    [&]() { return storedValue(context, mmc, row, col); });
            if (!added)
                return added;
        }
        if (!values.allKept())
            records.append({{card->first, card->second}, values.fields(), {}});
    }
    return tablewrites::updateOrAdd(work, QString::number(mmc), {kCabinetNo, kSlotNo}, records);
}

Result<void> printCardSettings(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    // The print picks the gain form by the country alone.
    const bool numbers = state.gCountryCode == kCountryWithNumbers;
    const QString cabinetLabel = GetLangText(state, 227);
    const QString slotLabel = GetLangText(state, 228);
    auto gain = [&](int caption, const QString& value) {
        return u'(' + GetItemTextById(state, context.captions, caption) + QStringLiteral(") ") +
               value;
    };
    auto storedGain = [&](const QVariant& stored) {
        if (storedvalue::isEmptyByte(stored))
            return QString();
        return numbers ? QString::number(stored.toInt() + 1)
                       : GetItemTextById(state, context.items, stored.toInt());
    };
    auto line = [&](const Card& card, const QString& first, const QString& second) {
        QString text = cabinetLabel + QString::number(card.first + 1) + QStringLiteral(" - ") +
                       slotLabel + clocktexts::twoDigits(card.second + 1) + QStringLiteral(" : ");
        if (mmc == kSettingsMmc)
            text += first;
        else
            text += printlines::fillLeft(gain(2, first), numbers ? 14 : 20) + gain(3, second);
        context.writeLine(text);
    };
    QSet<Card> printed;
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant cabinet = table.value(kCabinetNo);
        const QVariant slot = table.value(kSlotNo);
        if (storedvalue::isEmptyByte(cabinet) || storedvalue::isEmptyByte(slot))
            continue;
        const Card card{cabinet.toInt(), slot.toInt()};
        printed.insert(card);
        const QVariant value = table.value(kFirstValueField);
        if (mmc == kSettingsMmc)
            line(card, settingFromOne(value), QString());
        else
            line(card, storedGain(value), storedGain(table.value(kFirstValueField + 1)));
    }
    auto listed = listedCards(state, context.info, mmc);
    if (!listed)
        return listed.error();
    const QString unset = unsetValue(state, mmc);
    for (const Card& card : *listed)
        if (!printed.contains(card)) {
            printed.insert(card);
            line(card, unset, unset);
        }
    return {};
}

} // namespace mmc730
