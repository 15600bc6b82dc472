#pragma once

#include <functional>

#include <QString>

#include "platform/result.h"

namespace dao {
class Recordset;
}
struct ReportRun;

/// The per-tenant walk of the entry lists (714, 7141, 707, 708): for
/// tenant 0 then 1 the heading, "(" TENANT t+1 ")" with or without its
/// final blank, alone on its line, or followed by the no-data text when the
/// tenant has no record; then each record in `entry_no` order but those
/// without an entry number, and `tenantEnd` after the tenant's records.
Result<void> forEachTenantEntry(ReportRun& run, const QString& table, bool spacedHeading,
                                const std::function<void(const dao::Recordset&)>& entry,
                                const std::function<void()>& tenantEnd = {});
