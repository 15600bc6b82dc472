#pragma once

#include <functional>
#include <utility>

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/result.h"

struct PrintFileContext;
namespace dao {
class Recordset;
}

/// The per-tenant entry lists: their records by entry number, a rewrite by
/// field position, and the print of both tenants under their headings.
namespace entryrecords {

/// A record's values by field position.
using Values = QVariantList;

/// The first record of each key (the value of `keyField`) of an open table;
/// a record without a key is passed over.
QHash<int, Values> firstRecordsBy(dao::Recordset& table, const QString& keyField);
/// The same among the records of table `mmc` that meet `where`.
Result<QHash<int, Values>> firstRecordsBy(dao::Database& work, int mmc, const QString& keyField,
                                          const dao::Criteria& where = {});

/// A record to write, its values by field position.
using Positioned = QList<std::pair<int, QVariant>>;

/// The records of table `mmc` that meet `key` replaced by `records`, in
/// their order; an error for a position the table has no field at.
Result<void> rewriteRecords(dao::Database& work, int mmc, const dao::Criteria& key,
                            const QList<Positioned>& records);

/// How a list prints per tenant: the field its records are ordered by (an
/// empty word there prints nothing), and whether a blank follows the
/// heading's closing parenthesis.
struct TenantPrint
{
    QString keyField;
    bool blankAfterHeading = true;
};

/// Tenants 1 and 2 in turn, each under its heading: a tenant without
/// records is its heading and text 2247 on one line; otherwise the heading
/// is a line of its own and `record` is called for each record in key order
/// whose key is set. `tenantDone` follows each tenant with records.
Result<void> printTenants(PrintFileContext& context, int mmc, const TenantPrint& how,
                          const std::function<void(const dao::Recordset& record)>& record,
                          const std::function<void()>& tenantDone = {});

} // namespace entryrecords
