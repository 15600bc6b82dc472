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

struct PlanRow
{
    int port;
    QVariant device;  // Null: the table's default
    QVariant tenant1; // Null: the table's default
};

// The device a port of kind 17 or 18 starts with in its card layout.
int startingDevice(int kind, int port)
{
    for (const CardPortRun& run : startingCardLayout(kind).ports)
        if (port >= run.first && port <= run.last)
            return run.device;
    return kNoDevice;
}

// Device and number of a port of a range without a device (type 200 and up).
PlanRow rowWithoutDevice(int kind, int p)
{
    if (kind != 17 && kind != 18)
        return {p, kNoDevice, QString()};
    if (p <= 3)
        return {p, startingDevice(kind, p), QString::number(p + 71)};
    if (p <= 11)
        return {p, startingDevice(kind, p), QString::number(p + 17)};
    if (p == 12)
        return {p, startingDevice(kind, p), QStringLiteral("371")};
    if (p == 13 || p == 14)
        return {p, startingDevice(kind, p), QString::number(p + 348)};
    return {p, QVariant(), QVariant()};
}

// Device and number of a port of a range of device type t.
PlanRow rowWithDevice(int kind, int t, int p)
{
    if (kind != 17 && kind != 18)
        return {p, t, QString()};
    if (p >= 16 && p <= 23)
        return {p, 101, QString::number(p + 7785)};
    if (p >= 32 && p <= 35)
        return {p, t, QString::number(p + 18)};
    if (p == 48)
        return {p, t, QStringLiteral("9")};
    if (p == 49)
        return {p, t, QStringLiteral("8")};
    return {p, t, QVariant()};
}

Result<void> addRow(dao::Database& db, const PlanRow& row)
{
    dao::FieldValues values{{QStringLiteral("port_no"), row.port},
                            {QStringLiteral("tenant2_no"), QString()}};
    if (!row.device.isNull())
        values.append({QStringLiteral("device"), row.device});
    if (!row.tenant1.isNull())
        values.append({QStringLiteral("tenant1_no"), row.tenant1});
    auto added = db.insertRow(kPlan, values);
    if (!added)
        return added.error();
    return {};
}

Result<void> addPortRanges(AppState& state, int family)
{
    auto ranges = state.gSheetInfoDb.openTable(
        QStringLiteral("port_info"),
        dao::Criteria().eq(QStringLiteral("syskind"), family).ge(QStringLiteral("cabinet"), 200));
    if (!ranges)
        return ranges.error();
    const int kind = state.gSystemKind;
    for (ranges->moveFirst(); !ranges->isEOF(); ranges->moveNext()) {
        const QString mask = ranges->value(QStringLiteral("country")).toString().trimmed();
        const int position = state.gCountryCode + 1;
        if (position > mask.size() || mask.at(position - 1) != u'1')
            continue;
        const int type = ranges->value(3).toInt();
        if (type == kSpecialPort)
            continue; // those ports come from the special-port items
        const int first = ranges->value(4).toInt();
        const int last = ranges->value(5).toInt();
        for (int p = first; p <= last; ++p)
            if (auto added = addRow(state.gWorkDb, type >= 200 ? rowWithoutDevice(kind, p)
                                                               : rowWithDevice(kind, type, p));
                !added)
                return added;
    }
    return {};
}

Result<void> addSpecialPorts(AppState& state)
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
        if (id < 0 || id > kMaxSpecialId || base < 0)
            continue;
        const QString number =
            kind == 17 || kind == 18 ? items->value(5).toString().trimmed() : QString();
        if (auto added = addRow(state.gWorkDb, {base + id, kSpecialPort, number}); !added)
            return added;
    }
    return {};
}

// Changes the device of a port that has a row; a port without one is left alone.
Result<void> setDevice(dao::Database& db, int port, int device)
{
    auto changed = db.updateRows(kPlan, {{QStringLiteral("device"), device}},
                                 dao::Criteria().eq(QStringLiteral("port_no"), port));
    if (!changed)
        return changed.error();
    return {};
}

Result<void> setDevices(dao::Database& db, std::initializer_list<std::pair<int, int>> ports)
{
    for (const auto& [port, device] : ports)
        if (auto set = setDevice(db, port, device); !set)
            return set;
    return {};
}

Result<void> addCardSlots(dao::Database& db, const QList<int>& cards)
{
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
            if (run.place >= 0)
                values.append({QStringLiteral("port"), run.place + p - run.first});
            if (auto added = db.insertRow(QStringLiteral("9991"), values); !added)
                return added.error();
        }
    return {};
}

Result<void> fixedDevicesAndCards(dao::Database& db, int kind)
{
    if (isKind(kind, 1, 4) || isKind(kind, 30, 33))
        return setDevices(db, {{200, 107}, {201, 108}});
    if (isKind(kind, 5, 8) || isKind(kind, 34, 37))
        return setDevices(db, {{600, 107}, {601, 108}});
    if (isKind(kind, 9, 16)) {
        for (int p = 0; p <= 15; ++p)
            if (auto set = setDevice(db, p, 0); !set)
                return set;
        return setDevices(db, {{16, 15}, {17, 12}, {119, 108}});
    }
    if (kind == 17 || kind == 18)
        return replaceSmallCardTables(db, kind);
    if (kind == 21) {
        for (int p = 0; p <= 11; ++p)
            if (auto set = setDevice(db, p, 53); !set)
                return set;
        for (int p = 12; p <= 15; ++p)
            if (auto set = setDevice(db, p, 19); !set)
                return set;
        if (auto set = setDevices(db, {{18, 15}, {19, 12}, {20, 40}}); !set)
            return set;
        return addCardSlots(db, startingCardLayout(kind).slotCards);
    }
    return {};
}

} // namespace

StartingCardLayout startingCardLayout(int systemKind)
{
    constexpr int kOnNoCabinet = 255;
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
    auto tx = state.gWorkDb.transaction();
    if (!tx)
        return tx.error();
    if (auto ranges = addPortRanges(state, kindPorts(state.gSystemKind).family); !ranges)
        return ranges;
    if (auto specials = addSpecialPorts(state); !specials)
        return specials;
    if (auto fixed = fixedDevicesAndCards(state.gWorkDb, state.gSystemKind); !fixed)
        return fixed;
    return tx->commit();
}
