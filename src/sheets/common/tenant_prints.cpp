/*
 * Prints one table as two tenant parts, opening it once per tenant with that tenant's records
 * sorted by the key field. Records and gaps between their keys are merged in one walk, which hands
 * the layout of each entry to the caller's callbacks. An open that fails ends the print with its
 * error, after the earlier tenant's lines are already written.
 */
#include "sheets/common/tenant_prints.h"

#include <algorithm>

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
        // Relies on the heading ending in a blank, which tenantrecords::heading puts there.
        if (!how.blankAfterHeading)
            heading.chop(1);
        const bool printsShown = how.shownEntries > 0 && how.noRecord;
        // This path skips `tenantDone`, so a caller can't count on that call for a tenant without
        // entries.
        if (table->isEOF() && !printsShown && !how.shownWithoutRecord) {
            context.writeLine(how.saysNoData ? heading + GetLangText(context.state, kNoDataText)
                                             : heading);
            continue;
        }
        context.writeLine(heading);
        // The next shown entry not printed yet.
        int entry = 0;
        // Fills the gap before `key`: with 4 shown entries and records 1 and 3, `noRecord` gets 0
        // before record 1 and 2 before record 3. The min keeps a key past the shown entries from
        // printing gaps beyond them.
        auto shownUpTo = [&](int key) {
            for (; printsShown && entry < std::min(key, how.shownEntries); ++entry)
                how.noRecord(entry, tenant);
        };
        for (table->moveFirst(); !table->isEOF(); table->moveNext()) {
            const QVariant key = table->value(how.keyField);
            if (key.isNull() || key.toInt() == how.blankKey)
                continue;
            shownUpTo(key.toInt());
            // The max keeps the position from going back, so a second record of a key prints
            // without repeating a gap.
            entry = std::max(entry, key.toInt() + 1);
            record(*table, tenant);
        }
        shownUpTo(how.shownEntries);
        if (how.shownWithoutRecord)
            how.shownWithoutRecord(tenant);
        if (tenantDone)
            tenantDone();
    }
    return {};
}

} // namespace tenantprints
