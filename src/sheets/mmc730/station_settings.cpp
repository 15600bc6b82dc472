// The station settings of a tenant (735): a row per station of the
// sheet's line types and per type-3 station group, a setting number from
// 1 beside each. The save writes the rows changed, each over its port's
// record, so a station gone from the tenant's plan keeps its record; the
// print writes six stations to a line by their numbers in the tenant, and
// the station groups the sheet lists under a blank number.

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/kept_cells.h"
#include "sheets/common/keyed_records.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/common/tenant_records.h"
#include "sheets/common/tenant_station_prints.h"
#include "sheets/mmc730/mmc730_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc730 {

namespace {

const QString kPortNo = QStringLiteral("port_no");
const QString kPortSetting = QStringLiteral("port_setting");
constexpr int kStationSettingsSettingField = 2;
constexpr int kStationSettingsSettingCol = 2;
constexpr int kStationsPerLine = 6;
constexpr int kStationSettingsSettingWidth = 5;

QString stationShownSetting(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt() + 1);
}

} // namespace

Result<void> displayStationSettings(SheetContext& context, int mmc, int tenant, int)
{
    SetPortRowsOfLineType(context, mmc, tenant);
    Grid& grid = context.form.grdForm;
    auto settings = keyedrecords::firstRecordsBy(
        context.state.gWorkDb, mmc, kPortNo, dao::Criteria().eq(tenantrecords::kTenantNo, tenant));
    if (!settings)
        return settings.error();
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        const auto found = port ? settings->constFind(*port) : settings->cend();
        const QVariantList* record = found == settings->cend() ? nullptr : &*found;
        grid.setShownValue(row, kStationSettingsSettingCol,
                           stationShownSetting(recordField(record, kStationSettingsSettingField)),
                           storedvalue::shownFrom(record, kStationSettingsSettingField));
    }
    return {};
}

Result<void> saveStationSettings(SheetContext& context, int mmc, int tenant, int)
{
    const Grid& grid = context.form.grdForm;
    // A setting left as shown stays as stored: only the rows changed are
    // written, each over its port's record of the tenant, so records of
    // ports the sheet does not list stay too.
    QList<tablewrites::MultiKeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port || grid.storedValue(row, kStationSettingsSettingCol))
            continue;
        QVariant setting = EmptyByte;
        if (!storedvalue::isBlank(grid.TextMatrix(row, kStationSettingsSettingCol))) {
            auto number =
                portsheet::numberFromOne(context, mmc, row, kStationSettingsSettingCol, EmptyByte);
            if (!number)
                return number.error();
            setting = *number;
        }
        records.append({{*port, tenant}, {{kPortSetting, setting}}, {}});
    }
    return tablewrites::updateOrAdd(context.state.gWorkDb, QString::number(mmc),
                                    {kPortNo, tenantrecords::kTenantNo}, records);
}

// Every station the sheet lists, one without a setting blank, as the
// sheet shows it. A type-3 station group the sheet lists without a number
// in the tenant prints under a blank number, as the sheet shows it.
Result<void> printStationSettings(PrintFileContext& context, int mmc)
{
    const QList<int> groupPorts[] = {portGroupPorts(context.state, 0),
                                     portGroupPorts(context.state, 1)};
    auto listedGroup = [&groupPorts](int port, int tenant) {
        return tenant >= 0 && tenant < 2 && groupPorts[tenant].contains(port);
    };
    AppState& state = context.state;
    // The stations of the sheet's line types and the groups, as its rows.
    auto shownPorts = [&state, &context, &groupPorts, mmc](int tenant) {
        QList<int> ports;
        for (const ListedPort& listed : listedPorts(state, context.info, mmc, tenant))
            ports << listed.port;
        return ports + groupPorts[tenant];
    };
    const tenantprints::StationEntries layout{kStationsPerLine, kStationSettingsSettingWidth, false,
                                              false, listedGroup, shownPorts};
    return tenantprints::printTenantStations(
        context, mmc, kPortNo, layout, [](const dao::Recordset& record) {
            return stationShownSetting(record.value(kPortSetting));
        });
}

} // namespace mmc730
