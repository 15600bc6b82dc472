#pragma once

struct SheetContext;
struct SheetData;

/// The card_define family (syskind) of a system kind: 1 for kinds 1-8 and
/// 30-37, 2 for 9-16, 3 for 17-18, 4 for 19-20, 5 for 21; 0 for a kind
/// without cards.
int cardDefineFamily(int systemKind);

/// The card in a cabinet's slot (gCardOfSlot); 255 for an empty slot or
/// one outside the table.
int cardInSlot(const SheetData& data, int cabinet, int slot);

/// The device on a port (gCardPortType); 255 for none or a port outside
/// the table.
int deviceOfPort(const SheetData& data, int port);

/// Empties a cabinet's slot of the card layout held in memory, as blanking
/// its card cell does: no card, and no device on the ports the hardware
/// family gives the slot. A slot of the kind's cabinets the family gives
/// no ports loses its card alone; a cabinet or slot the kind does not have
/// is left as it is. Gives whether the slot was emptied.
bool emptyCardSlot(SheetContext& context, int cabinet, int slot);

/// Takes the device off a port of the card layout held in memory, as
/// blanking its device cell does; a port outside the layout is ignored.
void emptyPortDevice(SheetData& data, int port);

/// Lists the ports of the card in the slot of a row of the card layout grid
/// in the second grid, as entering the row does: port number, place on the
/// card, device name. The cabinet is the group selector's position; row r
/// is slot r - 1. A slot the hardware family does not have leaves the port
/// list as it was.
void listCardSlotPorts(SheetContext& context, int row);

/// The rule of a cell of the card layout grid (MMC 999): lists the ports of
/// the card in the cell's slot in the second grid (listCardSlotPorts), and
/// gives whether the cell may be edited on this system kind.
bool SetCardSlotCell(SheetContext& context, int row, int col);
