#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "platform/result.h"

struct PrintFileContext;
class PlanIndex;

/// The print of a per-port sheet over the rows its sheet shows: the ports
/// with a record, as portsheet::forEachPrinted walks them, and then the
/// ports the sheet lists as rows without a record (a new file has none),
/// which print what the sheet shows for them.
namespace listedportprints {

/// A port the print writes: its tenant-1 number as stored, its port and
/// whether it has a record. With a record the print's table stands on it;
/// without one the table stands past its end and the entry prints the
/// sheet's values for a port without a record.
struct PrintedPort
{
    QString number;
    int port = 0;
    bool hasRecord = false;
};

/// Each record whose port has a tenant-1 number, in table order, then each
/// port of the LineType rows `lineTypes` with a tenant-1 number that has no
/// record, in row order.
Result<void>
forEachListedPort(PrintFileContext& context, const QList<int>& lineTypes,
                  const std::function<void(const PrintedPort& port, const PlanIndex& plan)>& entry);

/// portsheet::printValueEntries over those ports.
Result<void> printListedValues(
    PrintFileContext& context, const QList<int>& lineTypes, int width, int perLine,
    const std::function<QString(const PrintedPort& port, const PlanIndex& plan)>& value);

} // namespace listedportprints
