#include "sheets/common/tenant_records.h"

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "shell/lookups.h"

namespace tenantrecords {

namespace {

constexpr int kTenantText = 8000;

TenantRecord current(const dao::Recordset& rows)
{
    TenantRecord record{rows.fields(), {}};
    if (!rows.isEOF())
        for (int i = 0; i < rows.fieldCount(); ++i)
            record.values.append(rows.value(i));
    return record;
}

} // namespace

Result<TenantRecord> read(dao::Database& work, int mmc, int tenant)
{
    auto rows = work.openTable(QString::number(mmc), dao::Criteria().eq(kTenantNo, tenant));
    if (!rows)
        return rows.error();
    rows->moveFirst();
    return current(*rows);
}

TenantRecord find(dao::Recordset& table, int tenant)
{
    const int field = table.fieldIndex(kTenantNo);
    const bool found = field >= 0 && table.findFirst([field, tenant](const dao::Recordset& row) {
        const QVariant stored = row.value(field);
        return !stored.isNull() && stored.toInt() == tenant;
    });
    if (!found)
        return TenantRecord{table.fields(), {}};
    return current(table);
}

QString heading(const AppState& state, int tenant)
{
    return u'(' + GetLangText(state, kTenantText) + QString::number(tenant + 1) +
           QStringLiteral(") ");
}

} // namespace tenantrecords
