/*
 * Carries the card layout between tables 999 and 9991 and the arrays in SheetData. Loading clears
 * the arrays, lays the stored records over the defaults of the kind and marks the layout with that
 * kind as its last step. Completing the tables for a save checks that mark first, then fills in
 * slots and ports and takes numbers out of table 724. The ports in portsLosingNumbers link the two
 * halves of a save: completeCardTables clears their numbers in the file, and cardTablesSaved does
 * so in memory after the commit.
 */
#include "cards/card_tables.h"

#include <algorithm>
#include <vector>

#include <QDebug>
#include <QHash>

#include "cards/card_layouts.h"
#include "cards/card_table_names.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "sheet/card_slot_cells.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheets/common/table_writes.h"
#include "shell/app_state.h"

namespace {

using namespace cardtables;

constexpr int kCardTablesNoCard = 255;
constexpr int kCardTablesNoDevice = 255;
constexpr int kCabinets = 3;

const QString kPlanTable = QStringLiteral("724");

bool inKindRanges(int kind, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [low, high] : ranges)
        if (kind >= low && kind <= high)
            return true;
    return false;
}

// Gives each pair its own key as long as slots stay within 0 to 999: cabinet 1, slot 3 becomes
// 1003.
int slotKey(int cabinet, int slot)
{
    return cabinet * 1000 + slot;
}

// The card of the first record of each cabinet and slot (Null kept).
Result<QHash<int, QVariant>> storedCards(dao::Database& db)
{
    auto rows = db.openTable(kSlotTable, {}, {{kCabinetNo}, {kSlotNo}});
    if (!rows)
        return rows.error();
    QHash<int, QVariant> cards;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant cabinet = rows->value(kCabinetNo);
        const QVariant slot = rows->value(kSlotNo);
        // A record without its cabinet or slot is passed over, since toInt would turn the Null
        // into 0 and let it pose as another slot's record.
        if (cabinet.isNull() || slot.isNull())
            continue;
        const int key = slotKey(cabinet.toInt(), slot.toInt());
        if (!cards.contains(key))
            cards.insert(key, rows->value(kCardId));
    }
    return cards;
}

// The device of the first record of each port (Null kept).
Result<QHash<int, QVariant>> storedDevices(dao::Database& db)
{
    auto rows = db.openTable(kPortTable, {}, {{kPortNo}});
    if (!rows)
        return rows.error();
    // Keeping Null devices matters to load: a port found here with Null has no device, while a
    // port not found takes the default of its run.
    QHash<int, QVariant> devices;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant port = rows->value(kPortNo);
        if (!port.isNull() && !devices.contains(port.toInt()))
            devices.insert(port.toInt(), rows->value(kDeviceId));
    }
    return devices;
}

// Setting the kind to 0 makes completeCardTables refuse the layout, so a load that stops after
// this point cannot be saved over the file.
void clearLayout(SheetData& data)
{
    data.gCardOfSlot.fill(kCardTablesNoCard);
    data.gCardPortType.fill(kCardTablesNoDevice);
    data.portsLosingNumbers.clear();
    data.cardTablesKind = 0;
}

void load(SheetContext& context, const KindCardLayout& layout)
{
    SheetData& data = context.data;
    clearLayout(data);
    dao::Database& db = context.state.gWorkDb;
    const auto cards = storedCards(db);
    // An error from the slots is passed on as the result for the devices, so the one check below
    // covers both reads and 9991 is not opened after a failure.
    const auto devices = cards ? storedDevices(db) : Result<QHash<int, QVariant>>(cards.error());
    if (!devices) {
        qWarning().noquote() << "Card layout:" << devices.error().message;
        return;
    }
    for (int cabinet = 0; cabinet < layout.cabinets; ++cabinet)
        for (int slot = 0; slot < layout.slotCards.size(); ++slot) {
            // A slot that is not in the hash yields an invalid QVariant, which is also null, so a
            // missing record and a Null card both end up with the default.
            const QVariant card = cards->value(slotKey(cabinet, slot));
            const int arraySlot = arraySlotOfStored(layout, cabinet, slot);
            // The array holds three cabinets per slot even for kinds with one cabinet. On kind 5,
            // stored slot 8 of cabinet 0 is held as slot 11 and lands at 11 * 3 + 0 = 33; slot 8
            // of cabinet 1 lands at 8 * 3 + 1 = 25.
            data.gCardOfSlot[size_t(arraySlot * kCabinets + cabinet)] =
                quint8(card.isNull() ? layout.slotCards.at(slot) : card.toInt());
        }
    // Runs can reach past the base ports; those further ports have records in 9991 but no place in
    // gCardPortType, so the loop stops at basePorts.
    for (const CardPortRun& run : layout.ports)
        for (int port = run.first; port <= run.last && port < layout.basePorts; ++port) {
            const auto found = devices->constFind(port);
            int device = run.device;
            if (found != devices->cend())
                device = found->isNull() ? kCardTablesNoDevice : found->toInt();
            data.gCardPortType[size_t(port)] = quint8(device);
        }
    // Set last, so that the mark stands only for a layout whose two tables were both read.
    data.cardTablesKind = context.state.gSystemKind;
}

// Loads the layout when the kind is one of the member's, else none.
void loadFor(SheetContext& context, std::initializer_list<std::pair<int, int>> kinds)
{
    const int kind = context.state.gSystemKind;
    // Calling a member for a kind outside its ranges, such as the one for 9 to 16 on kind 5,
    // empties the layout instead of loading it.
    const auto layout = inKindRanges(kind, kinds) ? kindCardLayout(kind) : std::nullopt;
    if (layout) {
        load(context, *layout);
    } else {
        clearLayout(context.data);
    }
}

// Adds the missing slots and gives a Null card the slot's default.
Result<void> completeSlots(dao::Database& db, const KindCardLayout& layout)
{
    // Works only with stored slot numbers and default cards. The layout's slotCards follow the
    // stored order too, so no slot is mapped here, and the cards held in gCardOfSlot are not
    // written by this step.
    auto rows = db.openTable(kSlotTable, {}, {{kCabinetNo}, {kSlotNo}});
    if (!rows)
        return rows.error();
    QHash<int, bool> seen;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext()) {
        const QVariant cabinet = rows->value(kCabinetNo);
        const QVariant slot = rows->value(kSlotNo);
        if (cabinet.isNull() || slot.isNull())
            continue;
        const int key = slotKey(cabinet.toInt(), slot.toInt());
        if (seen.contains(key))
            continue;
        // Marked before the tests below, so a slot that already has a card, and needs no edit, is
        // not added a second time at the end.
        seen.insert(key, true);
        const int c = cabinet.toInt();
        const int s = slot.toInt();
        // Records outside the cabinets and slots of the kind stay untouched, and so does a card
        // that is not Null.
        if (c < 0 || c >= layout.cabinets || s < 0 || s >= layout.slotCards.size() ||
            !rows->value(kCardId).isNull())
            continue;
        // A failure returns at once and leaves earlier rows changed, which is why this has to run
        // inside the caller's transaction.
        if (auto editing = rows->edit(); !editing)
            return editing;
        if (auto set = rows->setValue(kCardId, layout.slotCards.at(s)); !set)
            return set;
        if (auto updated = rows->update(); !updated)
            return updated;
    }
    for (int cabinet = 0; cabinet < layout.cabinets; ++cabinet)
        for (int slot = 0; slot < layout.slotCards.size(); ++slot) {
            if (seen.contains(slotKey(cabinet, slot)))
                continue;
            auto added = db.insertRow(
                kSlotTable,
                {{kCabinetNo, cabinet}, {kSlotNo, slot}, {kCardId, layout.slotCards.at(slot)}});
            if (!added)
                return added.error();
        }
    return {};
}

// Adds the missing ports; a port that has its record keeps it as it is,
// unless `held` is given: then each base port's record takes the device it
// holds, in the same pass over the table.
Result<void> completePorts(dao::Database& db, const KindCardLayout& layout, const SheetData* held)
{
    QList<tablewrites::KeyedRecord> records;
    // Remembers which base ports some run covers. The lower bound of 0 keeps a negative count from
    // becoming a huge size.
    std::vector<bool> inRuns(size_t(std::max(layout.basePorts, 0)), false);
    for (const CardPortRun& run : layout.ports)
        for (int port = run.first; port <= run.last; ++port) {
            const bool writesHeld = held && port >= 0 && port < layout.basePorts;
            // The first list is written whether or not the port has its record, the second only
            // when a record is added. Without held devices the first stays empty, so existing
            // records do not change and the default device goes only into new ones.
            dao::FieldValues values;
            dao::FieldValues added{{QStringLiteral("cabinet"), run.cabinet},
                                   {QStringLiteral("slot"), run.slot}};
            if (writesHeld) {
                values.append({kDeviceId, deviceOfPort(*held, port)});
                inRuns[size_t(port)] = true;
            } else {
                added.prepend({kDeviceId, run.device});
            }
            // A run without a place leaves the field out of the new record. With a wrap the count
            // starts over: in the run from 264 with place 0 and wrap 32, port 300 gives 36 % 32 =
            // 4.
            if (const auto place = placeOf(run, port))
                added.append({QStringLiteral("port"), *place});
            records.append({port, values, added});
        }
    if (auto completed = tablewrites::updateOrAdd(db, kPortTable, kPortNo, records); !completed)
        return completed;
    // A base port outside the kind's runs is written where it has a record.
    QList<tablewrites::KeyedRecord> outside;
    // These ports belong to no run, so there is no cabinet or slot to give a new record. With
    // nothing held the loop ends at once and the list stays empty.
    for (int port = 0; held && port < layout.basePorts; ++port)
        if (!inRuns[size_t(port)])
            outside.append({port, {{kDeviceId, deviceOfPort(*held, port)}}, {}});
    if (auto written = tablewrites::updateExisting(db, kPortTable, kPortNo, outside); !written)
        return written.error();
    return {};
}

// A number made only of spaces counts as no number.
bool blank(const QVariant& number)
{
    return number.isNull() || number.toString().trimmed().isEmpty();
}

// The station numbers of the ports whose card left them.
Result<void> unnumberPorts(dao::Database& db, const std::set<int>& ports)
{
    const QString tenant1 = QStringLiteral("tenant1_no");
    const QString tenant2 = QStringLiteral("tenant2_no");
    for (const int port : ports) {
        auto row = db.openTable(kPlanTable, dao::Criteria().eq(kPortNo, port));
        if (!row)
            return row.error();
        row->moveFirst();
        // A port without a plan record, or with both numbers blank, needs no edit.
        if (row->isEOF() || (blank(row->value(tenant1)) && blank(row->value(tenant2))))
            continue;
        if (auto editing = row->edit(); !editing)
            return editing;
        // Only a number that is there is set to Null; a blank one keeps its stored form. With 201
        // for the first tenant and spaces for the second, only the first field changes.
        for (const QString& number : {tenant1, tenant2})
            if (!blank(row->value(number)))
                if (auto set = row->setValue(number, QVariant()); !set)
                    return set;
        if (auto updated = row->update(); !updated)
            return updated;
    }
    return {};
}

} // namespace

void LoadCardTableOfKind_1(SheetContext& context)
{
    loadFor(context, {{1, 4}, {30, 33}});
}

void LoadCardTableOfKind_5(SheetContext& context)
{
    loadFor(context, {{5, 8}, {34, 37}});
}

void LoadCardTableOfKind_9(SheetContext& context)
{
    loadFor(context, {{9, 16}});
}

void LoadCardTableOfKind_17(SheetContext& context)
{
    loadFor(context, {{17, 18}});
}

void LoadCardTableOfKind_19(SheetContext& context)
{
    clearLayout(context.data);
    const int kind = context.state.gSystemKind;
    // The mark is set although nothing was read, so that the save passes its check; as these kinds
    // have no layout, it then only takes numbers out of table 724.
    if (kind == 19 || kind == 20)
        context.data.cardTablesKind = kind;
}

void LoadCardTableOfKind_21(SheetContext& context)
{
    loadFor(context, {{21, 21}});
}

// For a kind without a member the arrays are not cleared either; the mark left from an earlier
// kind no longer matches, so completeCardTables refuses that layout.
void LoadCardTables(SheetContext& context)
{
    const int kind = context.state.gSystemKind;
    if (inKindRanges(kind, {{1, 4}, {30, 33}}))
        LoadCardTableOfKind_1(context);
    else if (inKindRanges(kind, {{5, 8}, {34, 37}}))
        LoadCardTableOfKind_5(context);
    else if (inKindRanges(kind, {{9, 16}}))
        LoadCardTableOfKind_9(context);
    else if (kind == 17 || kind == 18)
        LoadCardTableOfKind_17(context);
    else if (kind == 19 || kind == 20)
        LoadCardTableOfKind_19(context);
    else if (kind == 21)
        LoadCardTableOfKind_21(context);
}

void installCardTables(SheetHooks& hooks)
{
    hooks.LoadCardTables = LoadCardTables;
}

Result<void> completeCardTables(AppState& state, const SheetData& data, HeldDevices devices)
{
    const int kind = state.gSystemKind;
    // Zero is tested by itself, because an emptied layout would otherwise match a system kind of
    // 0.
    if (data.cardTablesKind == 0 || data.cardTablesKind != kind)
        return makeError(dao::DaoErrc::NoCurrentRecord,
                         QStringLiteral("The card layout in memory was not read from this file."));
    dao::Database& db = state.gWorkDb;
    if (const auto layout = kindCardLayout(kind)) {
        if (auto slotsDone = completeSlots(db, *layout); !slotsDone)
            return slotsDone;
        // A null pointer tells completePorts to leave the devices of existing records alone.
        const SheetData* held = devices == HeldDevices::Written ? &data : nullptr;
        if (auto ports = completePorts(db, *layout, held); !ports)
            return ports;
    }
    return unnumberPorts(db, data.portsLosingNumbers);
}

// Call this only once the commit has succeeded: the list emptied here is what a repeated save
// needs to find the ports again after a rollback.
void cardTablesSaved(SheetData& data)
{
    // A port outside the array is skipped, which also covers an array that is still empty.
    for (const int port : data.portsLosingNumbers)
        if (port >= 0 && port < data.gPortArray.size()) {
            data.gPortArray[port].tenant1_no.clear();
            data.gPortArray[port].tenant2_no.clear();
        }
    data.portsLosingNumbers.clear();
}
