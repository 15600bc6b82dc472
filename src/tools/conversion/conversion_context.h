#pragma once

#include <QList>

#include "tools/conversion/conv_mmc_list.h"
#include "tools/conversion/conversion_request.h"
#include "tools/conversion/port_ranges.h"

namespace dao {
class Database;
}
struct AppState;
class CheckList;

/// What the driver sets up for the procedure of a pair of kinds: the list of
/// MMC tables, the source (read-only, inside one read transaction), the new
/// file, the open check list and the outcome to fill. The procedures use
/// them and neither open nor close them.
struct ConversionContext
{
    /// Not const: the sheet information is read through it.
    AppState& state;
    const ConversionRequest& request;
    QList<ConvMmcEntry> ConvMmcList;
    dao::Database& ConvSourceDb;
    dao::Database& ConvTargetDb;
    CheckList& ResultLogFile;
    ConversionOutcome& outcome;
    ConversionProgress progress;
    /// The port groups of the pair of kinds; a cross-kind member sets them
    /// before its first table.
    PortRanges portRanges;

    void advance(int done) const
    {
        if (progress)
            progress(done, int(ConvMmcList.size()));
    }
};
