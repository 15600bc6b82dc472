/*
 * Prints ports several to a line for each tenant, a station number followed by a value padded to
 * the layout's width. Numbers come from a plan read once before printing, and printTenants drives
 * the walk through callbacks that share the line builder and the set of printed ports.
 */
#include "sheets/common/tenant_station_prints.h"

#include <QSet>

#include "platform/dao/recordset.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/print_context.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/tenant_prints.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace tenantprints {

Result<void> printTenantStations(PrintFileContext& context, int mmc, const QString& portField,
                                 const StationEntries& layout,
                                 const std::function<QString(const dao::Recordset& record)>& value)
{
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    printlines::EntryLines lines(layout.perLine, context.writeLine);
    // The ports printed from a record, per tenant.
    QSet<int> printed;
    auto entry = [&](int port, int tenant, const QString& text) {
        const QString number = plan->number(port, tenant);
        // A port without a number is dropped unless the layout lists it, and isn't marked as
        // printed.
        if (number.isEmpty() &&
            !(layout.listedWithoutNumber && layout.listedWithoutNumber(port, tenant)))
            return;
        printed.insert(port);
        lines.add(portsheet::entryStart(number) + printlines::fillLeft(text, layout.width));
    };
    auto station = [&](const dao::Recordset& record, int tenant) {
        entry(record.value(portField).toInt(), tenant, value(record));
    };
    // Records whose port is EmptyWord are skipped as blank.
    TenantPrint how{portField, EmptyWord, true, layout.saysNoData};
    // Setting this callback also stops printTenants from printing its no-data line for an empty
    // tenant.
    if (layout.shownPorts)
        how.shownWithoutRecord = [&](int tenant) {
            for (const int port : layout.shownPorts(tenant))
                if (!printed.contains(port))
                    entry(port, tenant, QString());
        };
    // Runs after the ports without a record, which still need `printed`, and before the next
    // heading, which goes out through the same writeLine.
    auto result = printTenants(context, mmc, how, station, [&] {
        lines.finish();
        printed.clear();
        if (layout.countPerTenant)
            lines.restartCount();
    });
    context.printItemCount = lines.count();
    return result;
}

} // namespace tenantprints
