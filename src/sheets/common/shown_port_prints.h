#pragma once

#include <functional>

#include <QString>
#include <QVariant>

#include "platform/result.h"

struct PrintFileContext;
class PlanIndex;
namespace dao {
class Recordset;
}

/// The print of a per-port sheet that shows every port of its LineType row,
/// a port without a record with the values the sheet gives it: the records
/// whose port has a tenant-1 number (as portsheet::forEachPrinted walks
/// them), then the ports the sheet lists in tenant 1 that have no record.
namespace shownportprints {

/// One entry of the print: the port's station number as the print keys
/// write it, and its record, or none for a listed port without one.
struct PrintedRow
{
    QString number;
    int port = 0;
    const dao::Recordset* record = nullptr;

    /// The record's field; Null for a port without a record.
    QVariant value(int field) const;
};

using RowEntry = std::function<void(const PrintedRow& row, const PlanIndex& plan)>;

/// Hands each entry of MMC `mmc`'s print to `entry`.
Result<void> forEachPrintedRow(PrintFileContext& context, int mmc, const RowEntry& entry);

/// Print entries of one value each, so many to a line (see
/// portsheet::printValueEntries), of every entry forEachPrintedRow walks.
Result<void> printRowValues(PrintFileContext& context, int mmc, int width, int perLine,
                            const std::function<QString(const PrintedRow& row)>& value);

} // namespace shownportprints
