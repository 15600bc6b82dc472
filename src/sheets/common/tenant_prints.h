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

/// A tenant without records is its heading and text 2247 on one line;
/// otherwise the heading is a line of its own and `record` is called for
/// each record in the order of `keyField` whose key is neither Null nor
/// `blankKey`, with the tenant's index. `tenantDone` follows each tenant with records.
Result<void>
printTenants(PrintFileContext& context, int mmc, const QString& keyField, int blankKey,
             const std::function<void(const dao::Recordset& record, int tenant)>& record,
             const std::function<void()>& tenantDone = {});

} // namespace tenantprints
