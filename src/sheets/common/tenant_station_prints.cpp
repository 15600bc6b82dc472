#include "sheets/common/tenant_station_prints.h"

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
    auto station = [&](const dao::Recordset& record, int tenant) {
        const int port = record.value(portField).toInt();
        const QString number = plan->number(port, tenant);
        if (number.isEmpty() &&
            !(layout.listedWithoutNumber && layout.listedWithoutNumber(port, tenant)))
            return;
        lines.add(portsheet::entryStart(number) +
                  printlines::fillLeft(value(record), layout.width));
    };
    auto result =
        printTenants(context, mmc, {portField, EmptyWord, true, layout.saysNoData}, station, [&] {
            lines.finish();
            if (layout.countPerTenant)
                lines.restartCount();
        });
    context.printItemCount = lines.count();
    return result;
}

} // namespace tenantprints
