#pragma once

#include <functional>
#include <optional>

#include "cards/card_layouts.h"
#include "platform/result.h"
#include "tools/conversion/conv_mmc_list.h"
#include "tools/conversion/port_ranges.h"
#include "tools/conversion/port_renumbering.h"

struct CardMove;
struct ConversionContext;
namespace dao {
class Database;
}
struct CrossKindMember;

/// One run of the cross-kind engine, as its member's hooks see it.
struct CrossKindRun
{
    ConversionContext& context;
    const CrossKindMember& member;
    /// The target kind's card layout: the place of every port of table 9991.
    const KindCardLayout& targetLayout;
    /// Where port 176 goes, or kCardNotCarried (also when the member moves
    /// no card).
    int newFirstPort = kCardNotCarried;
    /// The numbering plan's entry once its steps ran: its clean-up, and the
    /// rows of the ports cards give, follow the last table.
    std::optional<ConvMmcEntry> convertedPlan;
};

/// A hook that may take over one listed MMC: true when it did, so the
/// engine's own steps for it do not run.
using CrossKindTableHook = std::function<Result<bool>(CrossKindRun&, const ConvMmcEntry&)>;
/// A hook run at a fixed point of one MMC's conversion.
using CrossKindStepHook = std::function<Result<void>(CrossKindRun&, const ConvMmcEntry&)>;

/// What sets one pair of kinds apart: the engine runs the same steps for
/// every member, with these groups, switches, thresholds and hooks. Unset
/// hooks do nothing.
struct CrossKindMember
{
    /// The port groups moved in the numbering plan, the card port list and
    /// every port field.
    PortRanges portRanges;

    /// The source has one cabinet and the target three: cabinets 1 and 2
    /// are added to 999, 724 and 9991, the cards of slots 8-11 move by the
    /// card-move rows, and ports 176-191 follow the card of slot 8. Off, no
    /// card moves and those ports keep their numbers.
    bool addsCabinets = true;

    /// Numbering-plan rows from this port up without station numbers, of
    /// ports no card gives, are removed after the last table.
    int cleanUpFrom = 600;

    /// The card port list's rows above the cabinets: from this port up every
    /// port of the target layout gets a row where it has none.
    int slotPortsFrom = 602;
    /// Present rows of those ports up to this one take the device the
    /// layout gives them; the ones above keep theirs. Below slotPortsFrom:
    /// none.
    int slotPortsResetThrough = 0;

    /// Port groups whose fields are all 0 (unused table slots) stand for
    /// port 0 with device 0 in the completion of the numbering plan; off,
    /// they are skipped like in every other step.
    bool completesUnusedGroups = false;

    /// Runs in place of every step for an MMC (a sub-sheet table filled
    /// from its parent); its progress is still counted.
    CrossKindTableHook replacesTable;

    /// Numbering plan: after the copy, before any port is moved (the table
    /// still holds the source's port numbers).
    CrossKindStepHook beforePortMoves;
    /// Numbering plan: the device of a row added for a group's port that the
    /// source lacks; unset, the group's device.
    std::function<int(const PortRange& group, int targetPort)> addedPortDevice;
    /// Numbering plan: the device a moved row keeps; unset, its own.
    std::function<int(const PortRange& group, int device)> movedPortDevice;
    /// Numbering plan: after the ports are moved, completed and the card's
    /// ports placed, before the clean-up.
    CrossKindStepHook afterPortMoves;

    /// Card layout: after the card moves.
    CrossKindStepHook afterCardMoves;
    /// Card port list: after every row of it is in place.
    CrossKindStepHook afterCardPorts;

    /// Any other table with rows: before its port fields are renumbered;
    /// true when it did all the table needs, so the renumbering is skipped.
    CrossKindTableHook beforeRenumbering;
    /// Runs for every listed MMC that replacesTable left alone, after its
    /// steps, whether or not the source table had rows.
    CrossKindStepHook afterTable;

    /// Port fields are renumbered with the card of slot 8 following to its
    /// new first port (RenumberPortFields with the moved-card flag);
    /// off, with first port 0 and the flag off.
    bool renumbersMovedCard = true;
};

/// Converts every listed MMC of `context` by `member`'s description. Each
/// table is converted in a transaction of its own; a failure of the file
/// ends the run.
Result<void> runCrossKindEngine(ConversionContext& context, const CrossKindMember& member);

/// The name the card list gives a card of the 500 family, trimmed; "" where
/// the list has none.
Result<QString> movedCardName(dao::Database& sheetInfo, int card);

/// The port that port 176 gets in `targetLayout` by card-move row 0: the
/// first port of its target slot, or kCardNotCarried when the card is not
/// carried over or the slot has no ports there.
int newFirstPortOf(const CardMove& move, const KindCardLayout& targetLayout);

/// The ports a card placed in `cabinet`, `slot` has in the cabinets of
/// `targetLayout`, from the slot's first place on; 0 for a slot without.
int portsAtPlace(const KindCardLayout& targetLayout, int cabinet, int slot);

/// 500M to 500L (kinds 1-4 to 5-8) and 500MP to 500LP (30-33 to 34-37).
Result<void> Convert500MTo500L(ConversionContext& context);
Result<void> Convert500MPTo500LP(ConversionContext& context);
