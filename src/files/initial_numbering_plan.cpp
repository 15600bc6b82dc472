/*
 * Works out the starting rows of table 724 in memory, then writes them, together with the starting
 * card tables, to the work database. The rows come in two steps: the port_info ranges that admit
 * the country are spread into one row per port and adjusted by the kind's fixed devices, then the
 * special ports from item_info are appended. InitialDialNumberPlan writes that list inside one
 * transaction, while initialPlanDevices only reads it, so both work from the same plan. System
 * kind and country must be set in the state before either runs.
 */
#include "files/initial_numbering_plan.h"

#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

constexpr int kNoDevice = 255;
constexpr int kSpecialPort = 104;
constexpr int kMaxSpecialId = 150;
const QString kPlan = QStringLiteral("724");

bool isKind(int kind, int low, int high)
{
    return kind >= low && kind <= high;
}

// The device a port of kind 17 or 18 starts with in its card layout.
int startingDevice(int kind, int port)
{
    for (const CardPortRun& run : startingCardLayout(kind).ports)
        if (port >= run.first && port <= run.last)
            return run.device;
    // The runs of kinds 17 and 18 cover ports 0 to 15; a port beyond them ends here with 255.
    return kNoDevice;
}

// Device and number of a port of a range without a device (type 200 and up).
InitialPlanRow rowWithoutDevice(int kind, int p)
{
    if (kind != 17 && kind != 18)
        return {p, kNoDevice, QString()};
    // The tests build on one another: port 2 must be caught here to get 2 + 71 = "73", since it
    // would also pass the next test and become "19". Ports 0 to 3 get "71" to "74".
    if (p <= 3)
        return {p, startingDevice(kind, p), QString::number(p + 71)};
    // Ports 4 to 11 get "21" to "28".
    if (p <= 11)
        return {p, startingDevice(kind, p), QString::number(p + 17)};
    if (p == 12)
        return {p, startingDevice(kind, p), QStringLiteral("371")};
    // Gives "361" for port 13 and "362" for port 14.
    if (p == 13 || p == 14)
        return {p, startingDevice(kind, p), QString::number(p + 348)};
    // Both values are Null, so addInitialPlanRow leaves both fields out of the insert.
    return {p, QVariant(), QVariant()};
}

// Device and number of a port of a range of device type t.
InitialPlanRow rowWithDevice(int kind, int t, int p)
{
    if (kind != 17 && kind != 18)
        return {p, t, QString()};
    // Device 101 replaces the range's own type t for these eight ports; their numbers run from 16
    // + 7785 = "7801" to "7808".
    if (p >= 16 && p <= 23)
        return {p, 101, QString::number(p + 7785)};
    // Ports 32 to 35 keep the type of their range and get "50" to "53".
    if (p >= 32 && p <= 35)
        return {p, t, QString::number(p + 18)};
    if (p == 48)
        return {p, t, QStringLiteral("9")};
    if (p == 49)
        return {p, t, QStringLiteral("8")};
    return {p, t, QVariant()};
}

Result<void> addPortRanges(dao::Database& sheetInfo, int kind, int country,
                           QList<InitialPlanRow>& plan)
{
    // Appends to the plan in the order the ranges are read. After an error the list may be partly
    // filled, so the caller has to drop it.
    auto ranges = sheetInfo.openTable(QStringLiteral("port_info"),
                                      dao::Criteria()
                                          .eq(QStringLiteral("syskind"), kindPorts(kind).family)
                                          .ge(QStringLiteral("cabinet"), 200));
    if (!ranges)
        return ranges.error();
    for (ranges->moveFirst(); !ranges->isEOF(); ranges->moveNext()) {
        const QString mask = ranges->value(QStringLiteral("country")).toString().trimmed();
        // The mask holds one character per country code, and position counts them from 1. Country
        // 2 looks at the third character: "0010" admits it, "01" is too short and refuses it.
        const int position = country + 1;
        if (position > mask.size() || mask.at(position - 1) != u'1')
            continue;
        const int type = ranges->value(3).toInt();
        if (type == kSpecialPort)
            continue; // those ports come from the special-port items
        // Type, first and last port are read by column position (3, 4, 5), so they depend on the
        // column order of port_info. Both ends belong to the range; a last port below the first
        // gives no rows.
        const int first = ranges->value(4).toInt();
        const int last = ranges->value(5).toInt();
        for (int p = first; p <= last; ++p)
            plan.append(type >= 200 ? rowWithoutDevice(kind, p) : rowWithDevice(kind, type, p));
    }
    return {};
}

Result<void> addSpecialPorts(AppState& state, QList<InitialPlanRow>& plan)
{
    auto items = state.gSheetInfoDb.openTable(QStringLiteral("item_info"),
                                              dao::Criteria().eq(QStringLiteral("mmc_no"), 724));
    if (!items)
        return items.error();
    const int kind = state.gSystemKind;
    const int base = kindPorts(kind).specialBase;
    for (items->moveFirst(); !items->isEOF(); items->moveNext()) {
        if (!rowApplies(state, *items))
            continue;
        const int id = items->value(1).toInt();
        // Ids 0 to 150 are accepted, both ends included. A negative base drops all items, so such
        // a kind gets no special ports.
        if (id < 0 || id > kMaxSpecialId || base < 0)
            continue;
        // Only kinds 17 and 18 take a starting number from the item; for the others the text stays
        // empty.
        const QString number =
            kind == 17 || kind == 18 ? items->value(5).toString().trimmed() : QString();
        plan.append({base + id, kSpecialPort, number});
    }
    return {};
}

// Changes the device of every row of a port; a port without one is left alone.
void setDevices(QList<InitialPlanRow>& plan, int first, int last, int device)
{
    // Goes on after the first match, because overlapping ranges can put a port into the plan more
    // than once and all its rows must change.
    for (InitialPlanRow& row : plan)
        if (row.port >= first && row.port <= last)
            row.device = device;
}

// The devices the kind fixes for some of its ports.
void fixedDevices(QList<InitialPlanRow>& plan, int kind)
{
    // Overwrites the device that the range rows brought along and keeps their numbers. The kind
    // ranges don't overlap, so at most one branch applies; kinds outside them, 17 and 18 among
    // them, keep their devices as they are.
    if (isKind(kind, 1, 4) || isKind(kind, 30, 33)) {
        setDevices(plan, 200, 200, 107);
        setDevices(plan, 201, 201, 108);
    } else if (isKind(kind, 5, 8) || isKind(kind, 34, 37)) {
        setDevices(plan, 600, 600, 107);
        setDevices(plan, 601, 601, 108);
    } else if (isKind(kind, 9, 16)) {
        setDevices(plan, 0, 15, 0);
        setDevices(plan, 16, 16, 15);
        setDevices(plan, 17, 17, 12);
        setDevices(plan, 119, 119, 108);
    } else if (kind == 21) {
        setDevices(plan, 0, 11, 53);
        setDevices(plan, 12, 15, 19);
        setDevices(plan, 18, 18, 15);
        setDevices(plan, 19, 19, 12);
        setDevices(plan, 20, 20, 40);
    }
}

// The rows of a new plan in the order they are added, with the kind's
// fixed devices (none of them on a special port).
Result<QList<InitialPlanRow>> planRows(AppState& state)
{
    auto plan = initialRangeRows(state.gSheetInfoDb, state.gSystemKind, state.gCountryCode);
    if (!plan)
        return plan.error();
    // Appended after the fixed devices were set, which is what keeps those off the special ports.
    // It also puts range rows ahead of special ones, which decides the device in
    // initialPlanDevices when a port has both.
    if (auto specials = addSpecialPorts(state, *plan); !specials)
        return specials.error();
    return plan;
}

Result<void> addCardSlots(dao::Database& db, const QList<int>& cards)
{
    // The position in the list is the slot number. For kind 21 slot 0 gets card 0, slot 1 card 32,
    // and slots 4 and 5 get 255. Rows already in the table are not touched here.
    int slot = 0;
    for (int card : cards) {
        auto added = db.insertRow(QStringLiteral("999"), {{QStringLiteral("cabinet_no"), 0},
                                                          {QStringLiteral("slot_no"), slot++},
                                                          {QStringLiteral("card_id"), card}});
        if (!added)
            return added.error();
    }
    return {};
}

Result<void> replaceSmallCardTables(dao::Database& db, int kind)
{
    const StartingCardLayout layout = startingCardLayout(kind);
    // Both tables are emptied before they are filled, so rows that came with the file don't mix
    // with the starting layout. The caller's transaction covers deletes and inserts together.
    if (auto emptied = db.deleteRows(QStringLiteral("999")); !emptied)
        return emptied.error();
    if (auto added = addCardSlots(db, layout.slotCards); !added)
        return added;
    if (auto emptied = db.deleteRows(QStringLiteral("9991")); !emptied)
        return emptied.error();
    for (const CardPortRun& run : layout.ports)
        for (int p = run.first; p <= run.last; ++p) {
            dao::FieldValues values{{QStringLiteral("port_no"), p},
                                    {QStringLiteral("device_id"), run.device},
                                    {QStringLiteral("cabinet"), run.cabinet},
                                    {QStringLiteral("slot"), run.slot}};
            // With a negative place, as in all runs of kinds 17 and 18, the field is left out.
            // Otherwise the place counts up with the port: a run from 4 to 7 at place 0 would give
            // 0 to 3.
            if (run.place >= 0)
                values.append({QStringLiteral("port"), run.place + p - run.first});
            if (auto added = db.insertRow(QStringLiteral("9991"), values); !added)
                return added.error();
        }
    return {};
}

Result<void> cardTables(dao::Database& db, int kind)
{
    if (kind == 17 || kind == 18)
        return replaceSmallCardTables(db, kind);
    // Kind 21 only gets its slot cards added to 999; table 9991 is not written for it here.
    if (kind == 21)
        return addCardSlots(db, startingCardLayout(kind).slotCards);
    return {};
}

} // namespace

Result<QList<InitialPlanRow>> initialRangeRows(dao::Database& sheetInfo, int systemKind,
                                               int countryCode)
{
    QList<InitialPlanRow> plan;
    if (auto ranges = addPortRanges(sheetInfo, systemKind, countryCode, plan); !ranges)
        return ranges.error();
    fixedDevices(plan, systemKind);
    return plan;
}

Result<void> addInitialPlanRow(dao::Database& db, const InitialPlanRow& row)
{
    dao::FieldValues values{{QStringLiteral("port_no"), row.port},
                            {QStringLiteral("tenant2_no"), QString()}};
    // A field missing from the insert takes the table's default, whereas a Null passed on would be
    // stored as a value.
    if (!row.device.isNull())
        values.append({QStringLiteral("device"), row.device});
    if (!row.tenant1.isNull())
        values.append({QStringLiteral("tenant1_no"), row.tenant1});
    auto added = db.insertRow(kPlan, values);
    if (!added)
        return added.error();
    return {};
}

StartingCardLayout startingCardLayout(int systemKind)
{
    constexpr int kOnNoCabinet = 255;
    // Negative, because 0 is a real place, the first one on a card.
    constexpr int kNoPlace = -1;
    switch (systemKind) {
    case 17:
    case 18:
        // Four slots of four ports on no cabinet and without places; kind 18
        // has BRI lines where kind 17 has CO lines.
        return {{0, 1, 2, 3},
                {{0, 3, systemKind == 17 ? 7 : 24, kOnNoCabinet, 0, kNoPlace},
                 {4, 7, 26, kOnNoCabinet, 1, kNoPlace},
                 {8, 11, 5, kOnNoCabinet, 2, kNoPlace},
                 {12, 12, 15, kOnNoCabinet, 3, kNoPlace},
                 {13, 14, 12, kOnNoCabinet, 3, kNoPlace},
                 {15, 15, kNoDevice, kOnNoCabinet, 3, kNoPlace}}};
    // The runs cover ports 0 to 37 without a gap. Several runs share slot 3, so each starts where
    // the one before ended: ports 16 and 17 take places 0 and 1, port 18 place 2, ports 19 and 20
    // places 3 and 4, port 21 place 5. Ports 34 to 37 need a run each, since a single run would
    // count on from 31 to 34.
    case 21:
        // Ports 34-37 are on no card: cabinet 1, slot 15, all at place 31.
        return {{0, 32, 33, 47, kNoDevice, kNoDevice},
                {{0, 7, 39, 0, 0, 0},
                 {8, 11, 39, 0, 1, 0},
                 {12, 15, 5, 0, 2, 0},
                 {16, 17, kNoDevice, 0, 3, 0},
                 {18, 18, 15, 0, 3, 2},
                 {19, 20, 12, 0, 3, 3},
                 {21, 21, kNoDevice, 0, 3, 5},
                 {22, 29, kNoDevice, 0, 4, 0},
                 {30, 33, kNoDevice, 0, 5, 0},
                 {34, 34, kNoDevice, 1, 15, 31},
                 {35, 35, kNoDevice, 1, 15, 31},
                 {36, 36, kNoDevice, 1, 15, 31},
                 {37, 37, kNoDevice, 1, 15, 31}}};
    default:
        return {};
    }
}

Result<void> InitialDialNumberPlan(AppState& state)
{
    // Built completely before the transaction opens, so a failure while reading the ranges or
    // items writes nothing.
    auto plan = planRows(state);
    if (!plan)
        return plan.error();
    auto tx = state.gWorkDb.transaction();
    if (!tx)
        return tx.error();
    for (const InitialPlanRow& row : *plan)
        if (auto added = addInitialPlanRow(state.gWorkDb, row); !added)
            return added;
    if (auto cards = cardTables(state.gWorkDb, state.gSystemKind); !cards)
        return cards;
    // The early returns above leave without reaching this commit.
    return tx->commit();
}

Result<QHash<int, int>> initialPlanDevices(AppState& state)
{
    auto plan = planRows(state);
    if (!plan)
        return plan.error();
    QHash<int, int> devices;
    // The first row of a port wins and later ones are ignored. A Null device is reported as 255,
    // so callers need no separate test for it.
    for (const InitialPlanRow& row : *plan)
        if (!devices.contains(row.port))
            devices.insert(row.port, row.device.isNull() ? kNoDevice : row.device.toInt());
    return devices;
}
