/*
 * Walks one table for both tenants and leaves the printing of each entry to the caller's function,
 * so that the lists share their headings, order and no-data line.
 */
#include "print/report_tenants.h"

#include "print/report_lines.h"
#include "print/report_run.h"
#include "shell/lookups.h"

namespace {
constexpr int kReportTenantsNoDataText = 2247;
} // namespace

Result<void> forEachTenantEntry(ReportRun& run, const QString& table, bool spacedHeading,
                                const std::function<void(const dao::Recordset&)>& entry,
                                const std::function<void()>& tenantEnd)
{
    const QList<dao::OrderBy> byEntry = {{QStringLiteral("entry_no")}};
    for (int tenant = 0; tenant < 2; ++tenant) {
        auto rows =
            run.open(table, byEntry, dao::Criteria().eq(QStringLiteral("tenant_no"), tenant));
        if (!rows)
            return rows.error();
        QString heading = reportlines::tenantHeading(run.state, tenant);
        if (!spacedHeading)
            heading.chop(1);
        if (rows->recordCount() == 0) {
            run.addLine(heading + GetLangText(run.state, kReportTenantsNoDataText));
            // A tenant without records skips tenantEnd as well, while one whose records all lack
            // an entry number still reaches it.
            continue;
        }
        run.addLine(heading);
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
            if (storedValue(*rows, 0, EmptyWord))
                entry(*rows);
        if (tenantEnd)
            tenantEnd();
    }
    return {};
}
