#pragma once

// What the lists of the family share: their records by entry, and for the
// per-tenant lists (707, 708, 709, 7091, 7092) their rewrite and the print
// of both tenants under their headings.

#include <functional>
#include <utility>

#include <QHash>
#include <QString>
#include <QVariantList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/result.h"
#include "sheets/common/keyed_records.h"

struct PrintFileContext;
struct SheetContext;
namespace dao {
class Recordset;
}

namespace mmc700 {

inline const QString kEntryNo = QStringLiteral("entry_no");
inline const QString kTenantNo = QStringLiteral("tenant_no");

using keyedrecords::closeUpRecords;
using keyedrecords::firstRecordsBy;
using keyedrecords::Positioned;
using keyedrecords::Values;

/// The first record of each entry of a tenant.
Result<QHash<int, Values>> entriesOf(dao::Database& work, int mmc, int tenant);

/// The display of the per-tenant text lists (708, 709-7092): the entry
/// number from 1 in column 0, the trimmed text of field 2 in column 1.
Result<void> displayTenantTexts(SheetContext& context, int mmc, int tenant);

/// Tenants 1 and 2 in turn, each under its heading on a line of its own,
/// then every entry its sheet shows, in entry order: `record` is called
/// for each record whose entry number is set, `noRecord` for each entry
/// the sheet shows without one. `tenantDone` follows each tenant.
Result<void> printTenants(PrintFileContext& context, int mmc,
                          const std::function<void(const dao::Recordset& record)>& record,
                          const std::function<void(int entry)>& noRecord,
                          const std::function<void()>& tenantDone = {});

/// The print of 708 and 709-7092: per entry "(n  ) text", three to a
/// line, the count running on from one tenant to the next; `textField`
/// holds the text, blank for an entry without a record.
Result<void> printTenantItems(PrintFileContext& context, int mmc, int textField);

} // namespace mmc700
