#include "sheets/common/tenant_prints.h"

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "sheet/print_context.h"
#include "sheets/common/tenant_records.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace tenantprints {

namespace {

constexpr int kNoDataText = 2247;
constexpr int kPrintedTenants = 2;

} // namespace

Result<void>
printTenants(PrintFileContext& context, int mmc, const TenantPrint& how,
             const std::function<void(const dao::Recordset& record, int tenant)>& record,
             const std::function<void()>& tenantDone)
{
    // Both tenants print, whether the system has a second one or not.
    for (int tenant = 0; tenant < kPrintedTenants; ++tenant) {
        auto table = context.state.gWorkDb.openTable(
            QString::number(mmc), dao::Criteria().eq(tenantrecords::kTenantNo, tenant),
            {{how.keyField}});
        if (!table)
            return table.error();
        QString heading = tenantrecords::heading(context.state, tenant);
        if (!how.blankAfterHeading)
            heading.chop(1);
        if (table->isEOF()) {
            context.writeLine(how.saysNoData ? heading + GetLangText(context.state, kNoDataText)
                                             : heading);
            continue;
        }
        context.writeLine(heading);
        for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
            const QVariant key = table->value(how.keyField);
            if (!key.isNull() && key.toInt() != how.blankKey)
                record(*table, tenant);
        }
        if (tenantDone)
            tenantDone();
    }
    return {};
}

} // namespace tenantprints
