#include "tools/conversion/p_system_conversions.h"

#include "platform/dao/database.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conv_mmc_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/cross_kind_engine.h"
#include "tools/conversion/p_system_steps.h"
#include "tools/conversion/sub_sheet_tables.h"

namespace {

// What sets the conversions towards the P systems apart from each other.
struct PSystemTarget
{
    PortRanges portRanges;
    // Where the device-106 group starts in the target: its first two ports
    // get 107 and 108, and the stations of 822 start after them.
    Device106Ports device106Ports;
    int cleanUpFrom = 0;
    int stationTypesFrom = 0;
    // The card port list's slot ports from here up, the ones up to
    // slotPortsResetThrough taking the layout's device whatever they had.
    int slotPortsFrom = 0;
    int slotPortsResetThrough = 0;
    // One cabinet to three: cards move and ports 176-191 follow the card of
    // slot 8. Off, they keep their places.
    bool addsCabinets = false;
};

CrossKindMember pSystemMember(const PSystemTarget& target)
{
    CrossKindMember member;
    member.portRanges = target.portRanges;
    member.addsCabinets = target.addsCabinets;
    member.cleanUpFrom = target.cleanUpFrom;
    member.slotPortsFrom = target.slotPortsFrom;
    member.slotPortsResetThrough = target.slotPortsResetThrough;
    member.renumbersMovedCard = target.addsCabinets;

    const bool movedCard = target.addsCabinets;
    member.replacesTable = [movedCard](CrossKindRun& run, const ConvMmcEntry& mmc) -> Result<bool> {
        if (!isSubSheetTable(mmc.mmc_no))
            return false;
        if (auto converted = convertSubSheet(run.context, mmc, run.newFirstPort, movedCard);
            !converted)
            return converted.error();
        return true;
    };
    const Device106Ports ports = target.device106Ports;
    member.addedPortDevice = [ports](const PortRange& group, int targetPort) {
        return portMoveDevice(group, targetPort, std::nullopt, ports);
    };
    member.movedPortDevice = [ports](const PortRange& group, int device) {
        return portMoveDevice(group, group.target_first, device, ports);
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
        // The masks' ports follow the card of slot 8 like every other port.
        if (isRestructuredTable(mmc.mmc_no)) {
            const bool movedCard = run.member.renumbersMovedCard;
            if (auto converted = convertRestructuredTable(
                    run.context, mmc, movedCard ? run.newFirstPort : 0, movedCard);
                !converted)
                return converted.error();
            return true;
        }
        if (mmc.mmc_no == kSpeedDialAreas)
            if (auto set = setCommonRecordPort(run.context.ConvTargetDb); !set)
                return set.error();
        return false;
    };
    const int stationTypesFrom = target.stationTypesFrom;
    member.afterTable = [stationTypesFrom](CrossKindRun& run,
                                           const ConvMmcEntry& mmc) -> Result<void> {
        if (mmc.mmc_no == kStationTypes)
            return addStationTypes(run.context.ConvTargetDb, stationTypesFrom);
        if (isNewTable(mmc.mmc_no))
            return noteNewTable(run.context, mmc);
        return {};
    };
    return member;
}

// The 500LP keeps its device-106 group at ports 600 to 639 (the 500MP at
// 200 to 223); its slot ports from 602 (202) on take device 5 up to 639
// (223). The 500M's cabinet becomes cabinet 0 of three.
constexpr PSystemTarget k500MTo500LP{kPortRanges500MTo500LP, {600, 601}, 600, 602, 602, 639, true};
constexpr PSystemTarget k500MTo500MP{kPortRanges500MTo500MP, {200, 201}, 200, 202, 202, 223, false};
// A 500L file's slot ports of 640-719 take the 500LP's device 58 as well.
constexpr PSystemTarget k500LTo500LP{kPortRanges500LTo500LP, {600, 601}, 600, 602, 602, 719, false};

// The 500LP has 30 trunk-group and 48 BRI S0 ports where the 500L has 50
// and 64; the numbering plan loses the last ones while it still holds the
// 500L's numbers.
constexpr int kLostTrunkGroupsFrom = 1008;
constexpr int kLostTrunkGroupsTo = 1027;
constexpr int kBriS0Device = 101;
constexpr int kLostBriS0From = 912;
constexpr int kLostBriS0To = 927;

Result<void> removeLostPorts(CrossKindRun& run, const ConvMmcEntry& mmc)
{
    dao::Database& target = run.context.ConvTargetDb;
    const QString plan = QString::number(kNumberingPlan);
    const QString port = QStringLiteral("port_no");
    // Every row of the lost trunk-group ports goes, whatever its device:
    // the 500L's device-100 ports move onto them and a port has one row.
    auto trunkGroups = target.deleteRows(
        plan, dao::Criteria().ge(port, kLostTrunkGroupsFrom).le(port, kLostTrunkGroupsTo));
    if (!trunkGroups)
        return trunkGroups.error();
    // No port moves onto 912-927: a row of another device there stays.
    auto briS0 = target.deleteRows(plan, dao::Criteria()
                                             .eq(QStringLiteral("device"), kBriS0Device)
                                             .ge(port, kLostBriS0From)
                                             .le(port, kLostBriS0To));
    if (!briS0)
        return briS0.error();
    CheckListEntry entry = CheckListEntry::of(run.context.state, mmc);
    entry.addRemark(QStringLiteral("- Changed [Trunk Group] count from 50 to 30. So some [Trunk "
                                   "Group] are deleted."));
    entry.addRemark(
        QStringLiteral("- Changed [BRI S0] count from 64 to 48. So some [BRI S0] are deleted."));
    return run.context.ResultLogFile.append(entry);
}

} // namespace

Result<void> Convert500MTo500LP(ConversionContext& context)
{
    static const CrossKindMember member = pSystemMember(k500MTo500LP);
    return runCrossKindEngine(context, member);
}

Result<void> Convert500MTo500MP(ConversionContext& context)
{
    static const CrossKindMember member = pSystemMember(k500MTo500MP);
    return runCrossKindEngine(context, member);
}

Result<void> Convert500LTo500LP(ConversionContext& context)
{
    static const CrossKindMember member = [] {
        CrossKindMember lp = pSystemMember(k500LTo500LP);
        lp.beforePortMoves = removeLostPorts;
        return lp;
    }();
    return runCrossKindEngine(context, member);
}
