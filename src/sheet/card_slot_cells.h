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

/// The rule of a cell of the card layout grid (MMC 999): lists the ports of
/// the card in the cell's slot in the second grid (port number, place on
/// the card, device name), and gives whether the cell may be edited on this
/// system kind. The cabinet is the group selector's position; row r is
/// slot r - 1. A slot the hardware family does not have leaves the port
/// list as it was.
bool SetCardSlotCell(SheetContext& context, int row, int col);
