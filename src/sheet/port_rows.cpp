/*
 * Lists the ports a sheet shows and writes them into the rows of its grid. The sheet's LineType
 * row gives device codes, each code is turned into a device for the system kind, and table 724
 * gives the ports of that device that have a number in the tenant; a few sheets then add or blank
 * rows. The ports found for a device and tenant are kept per thread while table 724 stays
 * unchanged.
 */
#include "sheet/port_rows.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/dao/database.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

const QString kPortRowsPlan = QStringLiteral("724");
const QString kPortRowsPortNo = QStringLiteral("port_no");

constexpr int kHuntPilotGroupType = 4;
constexpr int kPortGroupType = 3;
// Station-group fields, read by position: tenant index, group number, type.
constexpr int kGroupTenantPosition = 0;
constexpr int kGroupNoPosition = 1;
constexpr int kGroupTypePosition = 2;
constexpr int kFirstDevicePosition = 2;

// Kinds 17 and 18 keep their station groups in a table of their own.
QString groupTable(int systemKind)
{
    return systemKind == 17 || systemKind == 18 ? QStringLiteral("6011") : QStringLiteral("601");
}

// The station groups of a tenant meeting one more condition on a field.
Result<dao::Recordset> groupsOf(AppState& state, int tenant, int position, int value)
{
    // The condition is given as a field position and columnAt supplies the column name, so callers
    // need not know which of the two group tables the kind uses.
    dao::Database& work = state.gWorkDb;
    const QString table = groupTable(state.gSystemKind);
    return work.openTable(table, dao::Criteria()
                                     .eq(columnAt(work, table, kGroupTenantPosition), tenant)
                                     .eq(columnAt(work, table, position), value));
}

// The pilot port of a hunt group (type 4) is the group itself, not a
// station of the sheet.
bool isHuntPilot(AppState& state, int tenant, int group)
{
    auto groups = groupsOf(state, tenant, kGroupNoPosition, group);
    // A failed read or a group without a record counts as no pilot, so the port stays in the list.
    return groups && !groups->isEOF() && !groups->value(kGroupTypePosition).isNull() &&
           groups->value(kGroupTypePosition).toInt() == kHuntPilotGroupType;
}

// 735 also lists the ports of the tenant's type-3 station groups.
int appendGroupPorts(SheetContext& context, int tenant, int row)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;
    const QList<int> ports = portGroupPorts(state, tenant);
    // The rows must exist before text is set in them. Each group port gets a row whatever
    // GetStationNumber returns, whereas numberedPorts leaves out ports without a number.
    grid.setRows(row + int(ports.size()));
    for (const int port : ports) {
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, 1, GetStationNumber(state, tenant, port));
        ++row;
    }
    return row;
}

} // namespace

QList<int> portGroupPorts(AppState& state, int tenant)
{
    QList<int> ports;
    auto groups = groupsOf(state, tenant, kGroupTypePosition, kPortGroupType);
    if (!groups)
        return ports;
    // A group's port is the base plus its number: with a base of 5000, group 12 would be port
    // 5012. listedPorts subtracts the same base to get back to the group.
    const int base = GroupPortBase(state.gSystemKind);
    for (groups->moveFirst(); !groups->isEOF(); groups->moveNext())
        ports.append(base + groups->value(kGroupNoPosition).toInt());
    return ports;
}

int GroupPortBase(int systemKind)
{
    return kindPorts(systemKind).groupBase;
}

int TrunkGroupBase(int systemKind)
{
    return kindPorts(systemKind).keyGroupBase;
}

QString columnAt(dao::Database& db, const QString& table, int position)
{
    // An unreadable table and a position past the last field both give an empty name.
    const auto fields = db.fields(table);
    return fields && position < fields->size() ? fields->at(position).name : QString();
}

QString stationColumn(int tenant)
{
    // Tenants count from 0 but the columns from 1: tenant 0 reads tenant1_no.
    return QStringLiteral("tenant%1_no").arg(tenant + 1);
}

std::optional<int> listedDevice(int systemKind, int code)
{
    constexpr int kStationDevice = 39;
    constexpr int kStationAlias = 53;
    // On kind 21 a row holding both 39 and 53 lists the ports of device 39 once, at the place of
    // 53; on other kinds both codes stand for themselves.
    if (systemKind != 21)
        return code;
    if (code == kStationDevice)
        return std::nullopt;
    return code == kStationAlias ? kStationDevice : code;
}

Result<QList<ListedPort>> numberedPorts(AppState& state, int device, int tenant)
{
    struct Kept
    {
        dao::Database::ContentMark mark;
        std::map<std::pair<int, int>, QList<ListedPort>> ports;
    };
    thread_local Kept kept;
    const dao::Database::ContentMark mark = state.gWorkDb.tableMark(kPortRowsPlan);
    // A changed or unknown mark drops the lists of all devices and tenants, since they were read
    // from the same state of the table.
    if (!(mark == kept.mark) || !mark.known())
        kept = {mark, {}};
    if (const auto found = kept.ports.find({device, tenant}); found != kept.ports.end())
        return found->second;
    const QString station = stationColumn(tenant);
    auto rows = state.gWorkDb.openTable(kPortRowsPlan,
                                        dao::Criteria()
                                            .eq(QStringLiteral("device"), device)
                                            .ne(station, QStringLiteral(""))); // Null never matches
    if (!rows)
        return rows.error();
    QList<ListedPort> listed;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        listed.append({rows->value(kPortRowsPortNo).toInt(), rows->value(station).toString(),
                       rows->value(QStringLiteral("device")).toString()});
    // Without a known mark a later change could not be noticed, so the list is not kept. A failed
    // read has already returned and is tried again on the next call.
    if (mark.known())
        kept.ports.emplace(std::pair{device, tenant}, listed);
    return listed;
}

std::optional<QList<int>> lineTypeDevices(SheetContext& context, int number, LineTypeRow which)
{
    return lineTypeDevices(context.state, context.info, number, which);
}

std::optional<QList<int>> lineTypeDevices(const AppState& state, SheetInfoCache& info, int number,
                                          LineTypeRow which)
{
    const QString table = QStringLiteral("LineType");
    const auto where = dao::Criteria().eq(QStringLiteral("mmc_no"), number);
    std::optional<dao::Recordset> row;
    if (which == LineTypeRow::FirstApplicable) {
        row = firstApplicableRow(state, info, table, where);
    } else if (dao::Recordset rows = info.rows(table, where); !rows.isEOF()) {
        row = std::move(rows);
    }
    if (!row)
        return std::nullopt;
    QList<int> devices;
    const int count = row->value(1).toInt();
    // Position 1 holds the count and the codes start at position 2. With a count of 3 in a row of
    // ten fields, positions 2 to 4 are read; a count of 20 stops at position 9.
    const int lastPosition = std::min(kFirstDevicePosition + count, row->fieldCount()) - 1;
    for (int position = kFirstDevicePosition; position <= lastPosition; ++position)
        if (const QVariant code = row->value(position); !code.isNull())
            devices.append(code.toInt());
    return devices;
}

QList<ListedPort> listedPorts(AppState& state, SheetInfoCache& info, int mmc, int tenant)
{
    const int kind = state.gSystemKind;
    // No applicable row lists no ports.
    const QList<int> codes = lineTypeDevices(state, info, mmc).value_or(QList<int>());
    const int groupBase = GroupPortBase(kind);
    QList<ListedPort> listed;
    for (const int code : codes) {
        const std::optional<int> device = listedDevice(kind, code);
        if (!device)
            continue;
        auto ports = numberedPorts(state, *device, tenant);
        // A device whose ports cannot be read is left out, and the remaining codes are still
        // listed.
        if (!ports)
            continue;
        for (const ListedPort& port : std::as_const(*ports)) {
            // Comparing with the base first spares ordinary stations a group lookup and keeps the
            // group number from going negative.
            if (mmc == 741 && port.port >= groupBase &&
                isHuntPilot(state, tenant, port.port - groupBase))
                continue;
            listed.append(port);
        }
    }
    return listed;
}

void SetPortRowsOfLineType(SheetContext& context, int mmc, int tenant)
{
    AppState& state = context.state;
    Grid& grid = context.form.grdForm;

    grid.clearScrollable();
    int row = grid.FixedRows();
    // The QRN row takes the first place, so row has to move on before the ports are written below
    // it.
    if (mmc == 849) {
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QStringLiteral("0"));
        grid.setTextMatrix(row, 1, QStringLiteral("QRN"));
        ++row;
    }

    const QList<ListedPort> ports = listedPorts(state, context.info, mmc, tenant);
    grid.setRows(row + int(ports.size()));
    for (const ListedPort& port : ports) {
        grid.setTextMatrix(row, 0, QString::number(port.port));
        grid.setTextMatrix(row, 1, port.station);
        if (mmc == 606)
            grid.setTextMatrix(row, 2, port.device);
        ++row;
    }
    // Has to follow the loop: row now points just past the last port, where the group ports are
    // appended.
    if (mmc == 735)
        row = appendGroupPorts(context, tenant, row);
    grid.setRows(row);

    // On 303 the ports found above decide just the number of rows; their text is taken out again.
    if (mmc == 303) // its display fills the rows from its own table
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            grid.setTextMatrix(r, 0, QString());
            grid.setTextMatrix(r, 1, QString());
        }
}

const QList<int>& sheetsWithPortRows()
{
    // Built once, on the first call, so the returned reference stays valid afterwards.
    static const QList<int> sheets = [] {
        QList<int> list;
        auto add = [&list](int first, int last) {
            for (int mmc = first; mmc <= last; ++mmc)
                list.append(mmc);
        };
        for (int mmc : {109, 1021, 1022, 1031, 1101, 1151, 204, 205, 211, 212, 217,  221, 223, 305,
                        306, 308,  309,  408,  310,  312,  421, 422, 428, 502, 503,  606, 608, 609,
                        611, 612,  614,  616,  716,  735,  741, 743, 748, 749, 7511, 840, 846, 849})
            list.append(mmc);
        add(100, 104);
        for (int mmc : {110, 111, 112, 114, 115})
            list.append(mmc);
        add(119, 122);
        add(207, 209);
        add(300, 303);
        add(316, 321);
        add(400, 406);
        add(410, 419);
        add(434, 437);
        // The groups above are added out of order. Sorting is by number, so four-digit sheets such
        // as 1021 and 7511 come after 849.
        std::sort(list.begin(), list.end());
        return list;
    }();
    return sheets;
}
