#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/result.h"

struct AppState;
namespace dao {
class Database;
class Recordset;
} // namespace dao

/// The per-tenant tables: at most one record per tenant, found by its
/// `tenant_no` (the tenant selector's index, 0 or 1), or by field 0 in the
/// tables that name their fields by position (field_00).
namespace tenantrecords {

inline const QString kTenantNo = QStringLiteral("tenant_no");

/// A tenant's record: the table's fields, and its values by position when
/// the tenant has one.
struct TenantRecord
{
    QList<dao::FieldDef> fields;
    QList<QVariant> values;

    bool exists() const { return !values.isEmpty(); }
    /// Null for no record or a field the table lacks.
    QVariant value(int field) const { return values.value(field); }
};

/// The column that holds the tenant among `fields`: tenant_no, else field 0.
QString tenantColumn(const QList<dao::FieldDef>& fields);

/// The first record of the tenant in table `mmc`.
Result<TenantRecord> read(dao::Database& work, int mmc, int tenant);

/// The same from a table already open (the print's recordset): the first
/// record whose tenant column holds the tenant.
TenantRecord find(dao::Recordset& table, int tenant);

/// The whole record of the tenant as a sheet that shows it on its side (field
/// r in grid row r) writes it back: the stored values with `changed`, by
/// field position, written over them, so fields without a row keep theirs;
/// the tenant column holds `tenant`. A tenant without a record gets only the
/// changed fields, the others their defaults.
dao::FieldValues recordWith(const TenantRecord& stored, int tenant,
                            const QMap<int, QVariant>& changed);

/// Writes `changed`, by field position, over the tenant's first record in
/// table `mmc` where it differs, or adds a record of the tenant holding it
/// (its other fields at their defaults). The fields not named, a later
/// record of the tenant and other tenants' records keep what they hold.
/// Positions the table lacks are left out; nothing is written when nothing
/// changed.
Result<void> write(dao::Database& work, int mmc, const TenantRecord& stored, int tenant,
                   const QMap<int, QVariant>& changed);

/// The heading of a tenant's part of a print: "(" + text 8000 + the tenant's
/// number from 1 + ") ".
QString heading(const AppState& state, int tenant);

} // namespace tenantrecords
