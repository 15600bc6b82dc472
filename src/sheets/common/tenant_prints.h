#pragma once

#include <functional>

#include <QString>

#include "platform/result.h"

struct PrintFileContext;
namespace dao {
class Recordset;
}

/// The print of the per-tenant lists: tenants 1 and 2 in turn, each under
/// its heading (tenantrecords::heading).
namespace tenantprints {

/// How a list prints per tenant: the field its records are ordered by,
/// the key value that marks no record (as Null does), whether a blank
/// follows the heading's closing parenthesis, and whether a tenant without
/// records says so (a sheet that shows its empty rows prints the heading
/// alone).
struct TenantPrint
{
    QString keyField;
    int blankKey = 0;
    bool blankAfterHeading = true;
    bool saysNoData = true;
};

/// A tenant without records is its heading and text 2247 on one line
/// (the heading alone unless `saysNoData`);
/// otherwise the heading is a line of its own and `record` is called for
/// each record in key order whose key is set, with the tenant's index.
/// `tenantDone` follows each tenant with records.
Result<void>
printTenants(PrintFileContext& context, int mmc, const TenantPrint& how,
             const std::function<void(const dao::Recordset& record, int tenant)>& record,
             const std::function<void()>& tenantDone = {});

} // namespace tenantprints
