// The station reference 616: each port refers to another port, shown and
// typed as that port's station number in the sheet's tenant; the print
// shows tenant-1 numbers.

#include "platform/dao/recordset.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc610/mmc610_cases.h"
#include "shell/lookups.h"

namespace mmc610 {

namespace {

constexpr int kReferenceField = 1;
constexpr int kStationReferencePrintValue = 8;
constexpr int kStationReferencePrintPerLine = 5;
constexpr int kStationReferencePreviewValue = 8;
constexpr int kStationReferencePreviewPerLine = 6;

// The referenced port as its number in `tenant`, stored by the rule of
// every station cell: a cell still showing its stored port keeps it (a
// port without a number in the tenant shows blank), a blank cell stores
// none, and a number the tenant's plan lacks is refused.
portcolumns::Converter tenantStation(int tenant)
{
    portcolumns::Converter convert;
    convert.isEmpty = storedvalue::isEmptyWord;
    convert.show = [tenant](portcolumns::Lookups& lookups, const QVariant& stored) {
        return lookups.plan.number(stored.toInt(), tenant);
    };
    convert.store = [tenant](portcolumns::Lookups& lookups, const saverefusal::Site& site,
                             const QVariant& stored) -> Result<QVariant> {
        auto port =
            saverefusal::stationReference(lookups.state, lookups.plan, site, tenant,
                                          storedvalue::storedPort(stored), QString(), EmptyWord);
        if (!port)
            return port.error();
        return QVariant(*port);
    };
    convert.usesPlan = true;
    return convert;
}

QList<portcolumns::Column> referenceColumns(int tenant)
{
    return {
        {portsheet::kValueCol, kReferenceField, tenantStation(tenant), portcolumns::blank(), {}}};
}

} // namespace

Result<void> displayStationReference(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, referenceColumns(tenant));
    return {};
}

Result<void> saveStationReference(SheetContext& context, int mmc, int tenant, int)
{
    return portcolumns::save(context, mmc, referenceColumns(tenant));
}

// A port without a record prints a blank reference, as the sheet shows it.
Result<void> printStationReference(PrintFileContext& context, int mmc)
{
    return portsheet::printShownValueEntries(
        context, portsheet::lineTypePorts(context, mmc), kStationReferencePrintValue,
        kStationReferencePrintPerLine,
        [](const PlanIndex& plan, const portsheet::PrintedPort& port) {
            const QVariant value = port.value(kReferenceField);
            return storedvalue::isEmptyWord(value) ? QString() : plan.number(value.toInt(), 0);
        });
}

Result<void> previewStationReference(PreviewContext& context, int)
{
    portsheet::previewValueColumn(context,
                                  {kStationReferencePreviewValue, kStationReferencePreviewPerLine});
    return {};
}

} // namespace mmc610
