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
/// alone). A list whose sheet shows `shownEntries` entries (keys 0 up) for
/// each tenant, records or not, prints each entry without a record through
/// `noRecord`, in key order among the records; one whose rows are not
/// numbered so prints them through `shownWithoutRecord`, after the
/// tenant's records.
struct TenantPrint
{
    QString keyField;
    int blankKey = 0;
    bool blankAfterHeading = true;
    bool saysNoData = true;
    int shownEntries = 0;
    std::function<void(int key, int tenant)> noRecord = {};
    std::function<void(int tenant)> shownWithoutRecord = {};
};

/// A tenant without records or shown entries is its heading and text 2247
/// on one line (the heading alone unless `saysNoData`); otherwise the
/// heading is a line of its own and `record` is called for each record in
/// key order whose key is set, with the tenant's index, and `noRecord` for
/// each shown entry without one. `tenantDone` follows each tenant so
/// printed.
Result<void>
printTenants(PrintFileContext& context, int mmc, const TenantPrint& how,
             const std::function<void(const dao::Recordset& record, int tenant)>& record,
             const std::function<void()>& tenantDone = {});

} // namespace tenantprints
