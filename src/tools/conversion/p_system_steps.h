#pragma once

#include <optional>

#include "platform/result.h"
#include "tools/conversion/port_ranges.h"

namespace dao {
class Database;
}
struct ConversionContext;
struct ConvMmcEntry;

// The further steps of the conversions from a 500M or 500L file to a P
// system (kinds 30 to 37): the codes the P systems replace, the common
// record of 606, the station types of 822 and the check list. Each
// conversion runs them with its own ports and renumbering arguments.

/// Numbering-plan device codes the steps give or replace.
inline constexpr int kStationDevice = 5;
inline constexpr int kDevice106 = 106;
inline constexpr int kDevice107 = 107;
inline constexpr int kDevice108 = 108;

/// The two ports of the device-106 group that the P system gives devices
/// 107 and 108 when the source lacks them.
struct Device106Ports
{
    int device107Port = 0;
    int device108Port = 0;
};

/// The device of a numbering-plan row after the port move of `range`:
/// a row the source had (`movedDevice`) keeps its device except 106, which
/// becomes 5; a row added for a port the source lacked takes the group's
/// device, except in the device-106 group, where it is 107 or 108 at the
/// two given ports and 5 elsewhere.
int portMoveDevice(const PortRange& range, int targetPort, std::optional<int> movedDevice,
                   const Device106Ports& ports);

/// Tables the P systems hold in another structure: renumbered without the
/// moved card, and listed for the technician.
bool isRestructuredTable(int mmc);
/// Tables new in the P systems: only listed for the technician.
bool isNewTable(int mmc);

/// The sub-sheet table of `mmc` filled from the source's parent table, with
/// its check-list entry begun by the MMC's title.
Result<void> convertSubSheet(ConversionContext& context, const ConvMmcEntry& mmc, int newFirstPort,
                             bool movedCard);

/// Numbering-plan ports of device 43 become device 72.
Result<void> changeVoipTrunkDevices(dao::Database& target);
/// Card 41 is taken out of the card layout.
Result<void> removeRetiredCards(dao::Database& target);
/// Cards 31 and 46 become 56 and 57; the entry of 999 says so once when any
/// was found.
Result<void> changeUvk3Cards(ConversionContext& context, const ConvMmcEntry& mmc);
/// Card ports of device 43 become device 72; the entry of 9991 says so
/// when any was found.
Result<void> changeVoipTrunkPorts(ConversionContext& context, const ConvMmcEntry& mmc);
/// A restructured table's ports renumbered with the given arguments, and
/// its entry written whatever the renumbering found; nothing for a table
/// the new file lacks.
Result<void> convertRestructuredTable(ConversionContext& context, const ConvMmcEntry& mmc,
                                      int newFirstPort, bool movedCard);
/// The first 606 row of port 999, the common record, takes the P system's
/// port 9999; further rows of port 999 stay.
Result<void> setCommonRecordPort(dao::Database& target);
/// A station-type row of type 0 for every numbering-plan port from
/// `firstPort` on with device 5, in port order, where 822 has no row of
/// that port yet.
Result<void> addStationTypes(dao::Database& target, int firstPort);
/// The entry of a table new in the P systems, written always.
Result<void> noteNewTable(ConversionContext& context, const ConvMmcEntry& mmc);
