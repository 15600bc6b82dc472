/*
 * Finds a tenant's record in a table whose tenant column may go by another name, and turns changes
 * given by field position into named values. The column is resolved from the table's own fields
 * before a lookup or write, and a record with no values stands for a tenant without one. Writing
 * goes through tablewrites, which compares against the row as it is stored then, not against the
 * values read earlier.
 */
#include "sheets/common/tenant_records.h"

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "sheets/common/table_writes.h"
#include "shell/lookups.h"

namespace tenantrecords {

namespace {

constexpr int kTenantText = 8000;

TenantRecord current(const dao::Recordset& rows)
{
    // Past the last row the values stay empty, which is what exists() tests, while the fields are
    // still given so that a new record can be built.
    TenantRecord record{rows.fields(), {}};
    if (!rows.isEOF())
        for (int i = 0; i < rows.fieldCount(); ++i)
            record.values.append(rows.value(i));
    return record;
}

} // namespace

QString tenantColumn(const QList<dao::FieldDef>& fields)
{
    // Gives the table's own spelling, since recordWith compares names with this one
    // case-sensitively.
    for (const dao::FieldDef& field : fields)
        if (field.name.compare(kTenantNo, Qt::CaseInsensitive) == 0)
            return field.name;
    return fields.isEmpty() ? kTenantNo : fields.first().name;
}

Result<TenantRecord> read(dao::Database& work, int mmc, int tenant)
{
    const QString table = QString::number(mmc);
    // The fields come first because the criteria need the tenant column's name.
    auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    auto rows = work.openTable(table, dao::Criteria().eq(tenantColumn(*fields), tenant));
    if (!rows)
        return rows.error();
    rows->moveFirst();
    return current(*rows);
}

TenantRecord find(dao::Recordset& table, int tenant)
{
    const int field = table.fieldIndex(tenantColumn(table.fields()));
    const bool found = field >= 0 && table.findFirst([field, tenant](const dao::Recordset& row) {
        const QVariant stored = row.value(field);
        // A Null converts to 0 and would otherwise pass for the first tenant.
        return !stored.isNull() && stored.toInt() == tenant;
    });
    if (!found)
        return TenantRecord{table.fields(), {}};
    return current(table);
}

Result<void> write(dao::Database& work, int mmc, const TenantRecord& stored, int tenant,
                   const QMap<int, QVariant>& changed)
{
    dao::FieldValues values;
    // With no position left in range `values` is empty, and writeFirstRecord returns before it
    // opens the table, so no record of just the tenant is added.
    for (auto value = changed.cbegin(); value != changed.cend(); ++value)
        if (value.key() >= 0 && value.key() < stored.fields.size())
            values.append({stored.fields.at(value.key()).name, value.value()});
    const QString key = tenantColumn(stored.fields);
    return tablewrites::writeFirstRecord(work, QString::number(mmc),
                                         dao::Criteria().eq(key, tenant), values, {{key, tenant}});
}

dao::FieldValues recordWith(const TenantRecord& stored, int tenant,
                            const QMap<int, QVariant>& changed)
{
    const QString key = tenantColumn(stored.fields);
    dao::FieldValues values;
    for (int position = 0; position < stored.fields.size(); ++position) {
        const QString& name = stored.fields.at(position).name;
        // A new record takes the table's defaults where nothing is set.
        if (!stored.exists() && name != key && !changed.contains(position))
            continue;
        // The tenant column takes `tenant` even when `changed` names its position. With fields
        // tenant_no, a, b stored as 0, 5, 7 and position 2 changed to 9, tenant 0 gets 0, 5, 9;
        // without a record it gets only tenant_no 0 and b 9.
        values.append({name, name == key ? QVariant(tenant)
                                         : changed.value(position, stored.value(position))});
    }
    return values;
}

QString heading(const AppState& state, int tenant)
{
    return u'(' + GetLangText(state, kTenantText) + QString::number(tenant + 1) +
           QStringLiteral(") ");
}

} // namespace tenantrecords
