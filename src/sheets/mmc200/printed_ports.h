#pragma once

#include <functional>

#include <QString>
#include <QVariant>

#include "platform/result.h"

struct PrintFileContext;
class PlanIndex;

namespace mmc200 {

/// A field of the port being printed; Null for a port without a record.
using PortField = std::function<QVariant(int field)>;

/// Which ports a print lists besides those of the table's records.
enum class UnrecordedPorts
{
    Listed, // the ports of the sheet's LineType row
    None    // a sheet whose rows are not those of its LineType row (222)
};

/// The ports the print of a per-port sheet lists, by their tenant-1
/// numbers: the records of the MMC's table in table order (a port without
/// a tenant-1 number is neither printed nor counted), then the ports the
/// sheet lists in tenant 1 that have no record, in row order, as the sheet
/// shows them: with its defaults.
Result<void> forEachPrintedPort(
    PrintFileContext& context, int mmc, UnrecordedPorts unrecorded,
    const std::function<void(const QString& number, const PlanIndex& plan, const PortField& field)>&
        entry);

} // namespace mmc200
