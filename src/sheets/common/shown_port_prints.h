#pragma once

#include <functional>

#include <QString>
#include <QVariantList>

#include "platform/result.h"

struct PrintFileContext;
class PlanIndex;

/// The print entries of a per-port sheet as the sheet shows its rows: the
/// records of the ports with a tenant-1 number in table order, then each
/// port the sheet lists (tenant 1) without a record, as the sheet shows it
/// without one; an empty table prints the sheet's defaults for every row.
namespace portsheet {

/// One printed port: its number as stored, and its record by position
/// (read it with recordField), or null for a port without one.
using ShownPortEntry =
    std::function<void(const QString& number, const PlanIndex& plan, const QVariantList* record)>;

/// Walks the ports of MMC `mmc` so; the table is left at its end.
Result<void> forEachShownPort(PrintFileContext& context, int mmc, const ShownPortEntry& entry);

/// Print entries of one value each over those ports, so many to a line,
/// the last line shorter; gPrintItemCount runs on as the entries are
/// counted.
Result<void> printShownValueEntries(
    PrintFileContext& context, int mmc, int width, int perLine,
    const std::function<QString(const PlanIndex& plan, const QVariantList* record)>& value);

} // namespace portsheet
