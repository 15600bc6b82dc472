#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "platform/result.h"

struct PrintFileContext;
namespace dao {
class Recordset;
}

namespace tenantprints {

/// How a per-tenant station list prints: so many stations to a line, each
/// value padded to `width`, whether each tenant counts its stations from 1
/// again, and whether a tenant without records says so (a sheet that shows
/// its stations without records prints the heading alone).
struct StationEntries
{
    int perLine = 6;
    int width = 5;
    bool countPerTenant = false;
    bool saysNoData = true;
    /// Ports the sheet lists for a tenant without a number there (a station
    /// group's port): printed under a blank number, as the sheet shows them.
    std::function<bool(int port, int tenant)> listedWithoutNumber;
    /// The ports the sheet lists for a tenant: each without a record prints
    /// blank after the tenant's records, as the sheet shows it.
    std::function<QList<int>(int tenant)> shownPorts = {};
};

/// The stations of each tenant's records (ordered by `portField`) under the
/// tenant's heading, each "( 201) " in the tenant's own number followed by
/// `value` of its record; a port without a number in the tenant is left out
/// and not counted unless the layout says the sheet lists it; then the
/// ports of `shownPorts` without a record, blank.
/// gPrintItemCount runs on as the entries are counted.
Result<void> printTenantStations(PrintFileContext& context, int mmc, const QString& portField,
                                 const StationEntries& layout,
                                 const std::function<QString(const dao::Recordset& record)>& value);

} // namespace tenantprints
