/*
 * Works out which device and station numbers belong to each port, starting from the number ranges
 * of port_info and laying the records of table 724 over them. The ranges are sorted by cabinet,
 * turned into a plan whose length comes from the last one, and the result goes to the sheet's
 * gPortArray. Separate functions read one station's key entry, split a key set's text and make up
 * default class-of-service rows, without touching that plan.
 */
#include "sheet/port_array.h"

#include <algorithm>
#include <system_error>

#include <QSet>
#include <QStringList>

#include "platform/dao/database.h"
#include "platform/text/conversions.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

// port_info positions
constexpr int kType = 3;
constexpr int kStart = 4;
constexpr int kEnd = 5;
constexpr int kCountry = 6;
constexpr int kRangeName = 7;

constexpr int kFirstRangeCabinet = 200;
constexpr int kHighestPlanType = 120;
constexpr int kSpecialPortType = 104;
constexpr int kPairType = 106;
constexpr int kPairFirst = 107;
constexpr int kPairSecond = 108;
constexpr int kPortArrayNoDevice = 255;
constexpr int kPortArrayFirstKeySetId = 320;
constexpr int kKeyCountPosition = 5;

const QString kPortArrayItemInfo = QStringLiteral("item_info");
const QString kPortArrayMmcNo = QStringLiteral("mmc_no");

// Keeps Null apart from 0: a range without a start must not be taken for one that begins at port
// 0.
std::optional<int> numberOf(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt();
}

// A byte of a record; Null stands for "none" (255).
quint8 byteOrNone(const QVariant& value)
{
    return value.isNull() ? quint8(kPortArrayNoDevice) : quint8(value.toInt());
}

// The applicable item ids of an MMC, in table order.
QList<int> applicableItemIds(const AppState& state, SheetInfoCache& info, int mmc)
{
    QList<int> ids;
    dao::Recordset items = info.rows(kPortArrayItemInfo, dao::Criteria().eq(kPortArrayMmcNo, mmc));
    for (items.moveFirst(); !items.isEOF(); items.moveNext())
        if (rowApplies(state, items))
            ids.append(items.value(QStringLiteral("id")).toInt());
    return ids;
}

Error outsideThePlan(const QList<int>& ports, int last)
{
    constexpr int kNamed = 5;
    QStringList named;
    for (const int port : ports.mid(0, kNamed))
        named << QString::number(port);
    QString message = QStringLiteral("Ports outside the numbering plan (0 to %1) left out: %2")
                          .arg(last)
                          .arg(named.join(QStringLiteral(", ")));
    if (ports.size() > kNamed)
        message += QStringLiteral(" and %1 more").arg(ports.size() - kNamed);
    return Error{std::make_error_code(std::errc::result_out_of_range), message};
}

// A range of type 106 that starts at port 100 gives 107 to port 100, 108 to port 101 and 106 from
// port 102 on.
quint8 rangeDevice(int type, int port, int first, const QSet<int>& specialIds, int specialBase)
{
    // A port of a type 104 range gets device 104 when its distance from specialBase is one of the
    // applicable item ids, and 255 (none) otherwise.
    if (type == kSpecialPortType)
        return specialIds.contains(port - specialBase) ? quint8(kSpecialPortType)
                                                       : quint8(kPortArrayNoDevice);
    if (type == kPairType && port == first)
        return kPairFirst;
    if (type == kPairType && port == first + 1)
        return kPairSecond;
    return quint8(type);
}

} // namespace

QList<PortRange> numberPlanRanges(SheetContext& context)
{
    return numberPlanRanges(context.state, context.info);
}

QList<PortRange> numberPlanRanges(const AppState& state, SheetInfoCache& info)
{
    const int family = kindPorts(state.gSystemKind).family;
    if (family == 0)
        return {};
    QList<PortRange> ranges;
    dao::Recordset rows = info.rows(QStringLiteral("port_info"),
                                    dao::Criteria()
                                        .eq(QStringLiteral("syskind"), family)
                                        .ge(QStringLiteral("cabinet"), kFirstRangeCabinet));
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext())
        ranges.append({rows.value(1).toInt(), numberOf(rows.value(kType)),
                       numberOf(rows.value(kStart)), numberOf(rows.value(kEnd)),
                       rows.value(kCountry).toString(), rows.value(kRangeName).toString()});
    // rangePlan relies on this order: the last range sets the plan's length, and later ranges
    // overwrite earlier ones. The stable sort keeps table order among ranges of one cabinet.
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const PortRange& a, const PortRange& b) { return a.cabinet < b.cabinet; });
    return ranges;
}

QList<PortEntry> rangePlan(const AppState& state, SheetInfoCache& info, QList<int>* outside)
{
    const QList<PortRange> ranges = numberPlanRanges(state, info);
    // The range with the highest cabinet sets the length, even if another range ends higher. An
    // end of 3999 gives 4000 entries, since port numbers are indexes from 0.
    if (ranges.isEmpty() || !ranges.last().end || *ranges.last().end < 0)
        return {};
    const int last = *ranges.last().end;
    QList<PortEntry> plan(last + 1);

    const int specialBase = kindPorts(state.gSystemKind).specialBase;
    const QList<int> specialIds = applicableItemIds(state, info, 724);
    const QSet<int> specials(specialIds.begin(), specialIds.end());
    for (const PortRange& range : ranges) {
        // A range of a type above 120 gives its ports no device, yet as the last range it has
        // already set the length above.
        if (!range.type || *range.type > kHighestPlanType || !range.start || !range.end)
            continue;
        for (int port = *range.start; port <= *range.end; ++port) {
            if (port < 0 || port > last) {
                if (outside)
                    outside->append(port);
                continue;
            }
            plan[port].device = rangeDevice(*range.type, port, *range.start, specials, specialBase);
            plan[port].in_plan = true;
        }
    }
    return plan;
}

Result<void> BuildPortArray(SheetContext& context)
{
    AppState& state = context.state;
    QList<int> outside;
    QList<PortEntry> plan = rangePlan(state, context.info, &outside);
    // Returns before gPortArray is assigned, so a plan built earlier survives.
    if (plan.isEmpty())
        return makeError(dao::DaoErrc::NoCurrentRecord,
                         QStringLiteral("System kind %1 has no number ranges for the "
                                        "numbering plan")
                             .arg(state.gSystemKind));
    const int last = int(plan.size()) - 1;

    auto records = state.gWorkDb.openTable(QStringLiteral("724"), {},
                                           {dao::OrderBy{QStringLiteral("port_no")}});
    if (!records) {
        context.data.gPortArray = plan;
        return records.error();
    }
    for (records->moveFirst(); !records->isEOF(); records->moveNext()) {
        const int port = records->value(0).toInt();
        // toInt() turns Null into 0, so without the isNull() test a record without a port would
        // overwrite port 0.
        if (records->value(0).isNull() || port < 0 || port > last) {
            outside.append(port);
            continue;
        }
        PortEntry& entry = plan[port];
        // A record replaces the range's device even when its own is Null, which becomes 255. Of
        // two records for one port the one read later stands, whereas PlanIndex keeps the first.
        entry.device = byteOrNone(records->value(1));
        entry.tenant1_no = records->value(2).toString().trimmed();
        entry.tenant2_no = records->value(3).toString().trimmed();
        entry.in_plan = true;
    }
    // Stored before the check for ports outside, so a caller that gets that error still has the
    // rest of the plan.
    context.data.gPortArray = plan;
    if (!outside.isEmpty())
        return outsideThePlan(outside, last);
    return {};
}

Result<KeyStationEntry> keyStationEntryOf(SheetContext& context, const QString& number, int tenant)
{
    auto port = context.state.gWorkDb.openTable(QStringLiteral("724"),
                                                dao::Criteria().eq(stationColumn(tenant), number));
    if (!port)
        return port.error();
    KeyStationEntry entry;
    // An unknown number is not an error: the caller gets an entry with its default values.
    if (port->isEOF())
        return entry;
    entry.port_no = qint16(port->value(0).toInt());
    entry.device = byteOrNone(port->value(1));
    // Looks up the byte just set, so a Null device is searched for as 255. When no row applies,
    // key_count keeps its default.
    if (const auto device =
            firstApplicableRow(context, QStringLiteral("device_define"),
                               dao::Criteria().eq(QStringLiteral("device_id"), int(entry.device))))
        entry.key_count = byteOrNone(device->value(kKeyCountPosition));
    return entry;
}

KeySetEntry keySetEntryOf(int id, const QString& itemData)
{
    KeySetEntry entry;
    // For id 323 and item_data "024107" the entry is key set 3 with 24 keys and device 107.
    entry.keyset = qint16(id - kPortArrayFirstKeySetId);
    entry.key_count = quint8(TextConv::leadingInteger(itemData.mid(0, 3)));
    entry.device = quint8(TextConv::leadingInteger(itemData.mid(3, 3)));
    return entry;
}

QList<CosFeatureRow> defaultRowsOf701(SheetContext& context)
{
    return defaultRowsOf701(context.state, context.info);
}

QList<CosFeatureRow> defaultRowsOf701(const AppState& state, SheetInfoCache& info)
{
    const int kind = state.gSystemKind;
    const int special = kind >= 30 && kind <= 37 ? 248 : 240;
    // Classes count from 0, so 29 means thirty classes; kinds 17 and 18 get four, kinds 19 to 29
    // get ten.
    int lastClass = 29;
    if (kind == 17 || kind == 18)
        lastClass = 3;
    else if (kind >= 19 && kind <= 29)
        lastClass = 9;

    const QList<int> features = applicableItemIds(state, info, 701);
    QList<CosFeatureRow> rows;
    rows.reserve((lastClass + 1) * features.size());
    for (int cos = 0; cos <= lastClass; ++cos)
        for (const int feature : features) {
            // On kind 19, feature 240 gets 0 in classes 0 to 8 and 7 in class 9, while the other
            // features get 1 throughout.
            int value = 1;
            if (feature == special)
                value = cos == lastClass ? 7 : 0;
            rows.append({cos, feature, value});
        }
    return rows;
}
