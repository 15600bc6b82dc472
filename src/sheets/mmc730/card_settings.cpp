// The settings of the cards of one type (736, 737), a row per card by
// cabinet and slot in the order of the card layout. 736 lists the cards
// whose probe port carries device 15 and holds a setting number; 737
// lists every card and holds two gain steps, as numbers from 1 on the
// systems of country 1 that have them, else as gain words. 736 rewrites
// only the cards it lists; 737 rewrites its table.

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
Result<QList<Card>> probedCards(SheetContext& context, const QList<Card>& cards)
{
    const int kind = context.state.gSystemKind;
    const std::optional<int> offset = probeOffsetOf(kind);
    if (!offset)
        return cards;
    auto ports = context.state.gWorkDb.openTable(
        cardtables::kPortTable, dao::Criteria().eq(cardtables::kDeviceId, kProbeDevice));
    if (!ports)
        return ports.error();
    QSet<int> probed;
    for (; !ports->isEOF(); ports->moveNext())
        if (const QVariant port = ports->value(cardtables::kPortNo); !port.isNull())
            probed.insert(port.toInt());
    QList<Card> listed;
    for (const Card& card : cards) {
        const std::optional<int> first =
            cardports::firstPortOfSlot(context.info, kind, card.first, card.second);
        if (!first || probed.contains(*first + *offset))
            listed.append(card);
    }
    return listed;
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

// A value cell of a card: 736's setting, or 737's gain in its form.
QString shownValue(SheetContext& context, int mmc, const QVariantList* record, int field)
{
    const bool numbers = gainNumbers(context.state);
    if (!record) {
        if (mmc == kSettingsMmc)
            return QString();
        return numbers ? QStringLiteral("1") : kDefaultGain;
    }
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
    dao::Database& work = context.state.gWorkDb;
    auto cards = cardsOfType(work, context.state.gSystemKind);
    if (!cards)
        return cards.error();
    auto listed = mmc == kSettingsMmc ? probedCards(context, *cards) : cards;
    if (!listed)
        return listed.error();
    auto records = recordsByCard(work, mmc);
    if (!records)
        return records.error();
    for (const Card& card : *listed) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(card.first + 1));
        grid.setTextMatrix(row, 1, QString::number(card.second + 1));
        const auto found = records->constFind(card);
        const QVariantList* record = found == records->cend() ? nullptr : &*found;
        for (int col = kFirstValueCol; col < grid.Cols(); ++col)
            grid.setTextMatrix(
                row, col,
                shownValue(context, mmc, record, col - kFirstValueCol + kFirstValueField));
    }
    return {};
}

Result<void> saveCardSettings(SheetContext& context, int mmc, int, int)
{
    const Grid& grid = context.form.grdForm;
    dao::Database& work = context.state.gWorkDb;
    const QString table = QString::number(mmc);
    auto fields = portsheet::tableFields(work, mmc);
    if (!fields)
        return fields.error();
    QList<Card> shown;
    QList<dao::FieldValues> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        auto card = cardOfRow(context, mmc, row);
        if (!card)
            return card.error();
        shown.append(*card);
        dao::FieldValues values{{kCabinetNo, card->first}, {kSlotNo, card->second}};
        for (int col = kFirstValueCol; col < grid.Cols(); ++col) {
            auto value = storedValue(context, mmc, row, col);
            if (!value)
                return value.error();
            fields->put(values, col - kFirstValueCol + kFirstValueField, *value);
        }
        rows.append(values);
    }
    // 736 lists only the cards its probe finds: the others keep their records.
    if (mmc == kSettingsMmc)
        return rewriteCards(work, table, shown, rows);
    return tablewrites::replaceRows(work, table, {}, rows);
}

Result<void> printCardSettings(PrintFileContext& context, int mmc)
{
    const AppState& state = context.state;
    // The print picks the gain form by the country alone.
    const bool numbers = state.gCountryCode == kCountryWithNumbers;
    const QString cabinetLabel = GetLangText(state, 227);
    const QString slotLabel = GetLangText(state, 228);
    auto gain = [&](int caption, const QVariant& stored) {
        QString part =
            u'(' + GetItemTextById(state, context.captions, caption) + QStringLiteral(") ");
        if (!storedvalue::isEmptyByte(stored))
            part += numbers ? QString::number(stored.toInt() + 1)
                            : GetItemTextById(state, context.items, stored.toInt());
        return part;
    };
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant cabinet = table.value(kCabinetNo);
        const QVariant slot = table.value(kSlotNo);
        if (storedvalue::isEmptyByte(cabinet) || storedvalue::isEmptyByte(slot))
            continue;
        QString line = cabinetLabel + QString::number(cabinet.toInt() + 1) + QStringLiteral(" - ") +
                       slotLabel + clocktexts::twoDigits(slot.toInt() + 1) + QStringLiteral(" : ");
        if (mmc == kSettingsMmc)
            line += settingFromOne(table.value(kFirstValueField));
        else
            line +=
                printlines::fillLeft(gain(2, table.value(kFirstValueField)), numbers ? 14 : 20) +
                gain(3, table.value(kFirstValueField + 1));
        context.writeLine(line);
    }
    return {};
}

} // namespace mmc730
