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

// Device and number of a port of a range without a device (type 200 and up).
PlanRow rowWithoutDevice(int kind, int p)
{
    if (kind != 17 && kind != 18)
        return {p, kNoDevice, QString()};
    if (p <= 3)
        return {p, kind == 17 ? 7 : 24, QString::number(p + 71)};
    if (p <= 7)
        return {p, 26, QString::number(p + 17)};
    if (p <= 11)
        return {p, 5, QString::number(p + 17)};
    if (p == 12)
        return {p, 15, QStringLiteral("371")};
    if (p == 13 || p == 14)
        return {p, 12, QString::number(p + 348)};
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

Result<void> addCardSlots(dao::Database& db, std::initializer_list<int> cards)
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
    if (auto emptied = db.deleteRows(QStringLiteral("999")); !emptied)
        return emptied.error();
    if (auto added = addCardSlots(db, {0, 1, 2, 3}); !added)
        return added;
    if (auto emptied = db.deleteRows(QStringLiteral("9991")); !emptied)
        return emptied.error();
    for (int p = 0; p <= 15; ++p) {
        int device = 255;
        if (p <= 3)
            device = kind == 17 ? 7 : 24;
        else if (p <= 7)
            device = 26;
        else if (p <= 11)
            device = 5;
        else if (p == 12)
            device = 15;
        else if (p <= 14)
            device = 12;
        auto added = db.insertRow(QStringLiteral("9991"), {{QStringLiteral("port_no"), p},
                                                           {QStringLiteral("device_id"), device},
                                                           {QStringLiteral("cabinet"), 255},
                                                           {QStringLiteral("slot"), p / 4}});
        if (!added)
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
        return addCardSlots(db, {0, 32, 33, 47, 255, 255});
    }
    return {};
}

} // namespace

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
