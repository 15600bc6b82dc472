#include "tools/conversion/p_system_conversions.h"

#include "tools/conversion/conv_mmc_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/cross_kind_engine.h"
#include "tools/conversion/p_system_steps.h"
#include "tools/conversion/sub_sheet_tables.h"

namespace {

constexpr int kSpeedDialAreas = 606;
constexpr int kStationTypes = 822;

// The 500LP keeps its device-106 group at ports 600 to 639; its ports from
// 602 on with device 5 are the stations that get a station type.
constexpr Device106Ports k500LPDevice106Ports{600, 601};
constexpr int k500LPCleanUpFrom = 600;
constexpr int k500LPSlotPortsFrom = 602;
constexpr int k500LPSlotPortsResetThrough = 639;
constexpr int k500LPStationTypesFrom = 602;

CrossKindMember member500MTo500LP()
{
    CrossKindMember member;
    member.portRanges = kPortRanges500MTo500LP;
    member.addsCabinets = true;
    member.cleanUpFrom = k500LPCleanUpFrom;
    member.slotPortsFrom = k500LPSlotPortsFrom;
    member.slotPortsResetThrough = k500LPSlotPortsResetThrough;
    member.renumbersMovedCard = true;

    member.replacesTable = [](CrossKindRun& run, const ConvMmcEntry& mmc) -> Result<bool> {
        if (!isSubSheetTable(mmc.mmc_no))
            return false;
        if (auto converted = convertSubSheet(run.context, mmc, run.newFirstPort, true); !converted)
            return converted.error();
        return true;
    };
    member.addedPortDevice = [](const PortRange& group, int targetPort) {
        return portMoveDevice(group, targetPort, std::nullopt, k500LPDevice106Ports);
    };
    member.movedPortDevice = [](const PortRange& group, int device) {
        return portMoveDevice(group, group.target_first, device, k500LPDevice106Ports);
    };
    member.afterPortMoves = [](CrossKindRun& run, const ConvMmcEntry&) {
        return changeVoipTrunkDevices(run.context.ConvTargetDb);
    };
    member.afterCardMoves = [](CrossKindRun& run, const ConvMmcEntry& mmc) -> Result<void> {
        if (auto removed = removeRetiredCards(run.context.ConvTargetDb); !removed)
            return removed;
        return changeUvk3Cards(run.context, mmc);
    };
    member.afterCardPorts = [](CrossKindRun& run, const ConvMmcEntry& mmc) {
        return changeVoipTrunkPorts(run.context, mmc);
    };
    member.beforeRenumbering = [](CrossKindRun& run, const ConvMmcEntry& mmc) -> Result<bool> {
        // These tables are renumbered without the moved card.
        if (isRestructuredTable(mmc.mmc_no)) {
            if (auto converted = convertRestructuredTable(run.context, mmc, 0, false); !converted)
                return converted.error();
            return true;
        }
        if (mmc.mmc_no == kSpeedDialAreas)
            if (auto set = setCommonRecordPort(run.context.ConvTargetDb); !set)
                return set.error();
        return false;
    };
    member.afterTable = [](CrossKindRun& run, const ConvMmcEntry& mmc) -> Result<void> {
        if (mmc.mmc_no == kStationTypes)
            return addStationTypes(run.context.ConvTargetDb, k500LPStationTypesFrom);
        if (isNewTable(mmc.mmc_no))
            return noteNewTable(run.context, mmc);
        return {};
    };
    return member;
}

} // namespace

Result<void> Convert500MTo500LP(ConversionContext& context)
{
    static const CrossKindMember member = member500MTo500LP();
    return runCrossKindEngine(context, member);
}
