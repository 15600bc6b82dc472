#pragma once

#include <optional>

#include <QList>

class SheetInfoCache;
struct SheetContext;
namespace dao {
class Database;
}

/// The ports of the card slots as the sheet information's port_info rows
/// give them, for the sheets whose rows or columns follow the cards of a
/// file (324, 416, 437).
namespace cardports {

/// The port_info family of a system kind (1 for kinds 1-4, 2 for 5-8, 3
/// for 9-16, 4 for 17-18, 5 for 19-20, 6 for 21, 7 for 30-33, 8 for
/// 34-37); none for the other kinds.
std::optional<int> portFamily(int systemKind);

/// The first and last port of a slot.
struct SlotPorts
{
    int first = 0;
    int last = 0;
};

/// The ports of a slot as table 999 stores it, from the port_info rows of
/// the kind's family. Those rows key cabinet 0's option slots in the order
/// the kind's card layout holds them in memory (the three-cabinet kinds),
/// so the stored slot is mapped by that layout first. None when the family
/// has no such row.
std::optional<SlotPorts> slotPorts(SheetInfoCache& info, int systemKind, int cabinet, int slot);

/// The first port of such a slot.
std::optional<int> firstPortOfSlot(SheetInfoCache& info, int systemKind, int cabinet, int slot);

/// The ports a sheet adds to its line-type rows, in this order: the ports
/// of the slots of table 999 that hold the kind's card source (card 22 on
/// kinds 1-8 and 30-37, card 26 on 9-16, every slot of cabinet 20 on
/// 17-21; none on the other kinds), each slot's range ascending, then the
/// ports whose table 411 record has line 2 or 3, in table order. A table
/// that cannot be read adds nothing.
QList<int> cardSourcePorts(dao::Database& work, SheetInfoCache& info, int systemKind);

/// Lays out a sheet's port rows: its line-type rows, then each port of
/// cardSourcePorts that has a number in the tenant and no row yet (column
/// 0 the port, column 1 its number), so that a port is listed once, at its
/// first place.
void SetCardPortRows(SheetContext& context, int mmc, int tenant);

} // namespace cardports
