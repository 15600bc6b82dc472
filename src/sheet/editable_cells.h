#pragma once

#include <QString>

struct SheetContext;

/// Decides whether the cell (row, col) of the sheet grid may be edited and
/// sets the grid's Editable to match: from the cell's kind in the
/// KeyPressEdit table (the first applicable row of the MMC decides, whatever
/// its kind), then by the rules of the sheet, which look at other cells of
/// the row, the selectors, the system and the link. Where nothing decides,
/// Editable keeps what the previous cell left. On the card layout sheet
/// (999) it also lists the ports of the cell's slot in the second grid.
/// `mmc` is the sheet's number, the sub-sheet number on sheet 845; a SIP
/// page window takes the KeyPressEdit rows of the page shown (ruleRowsMmc).
void SetEditableOfCell(SheetContext& context, int mmc, int row, int col);

/// Why another cell of its row locks the cell (row, col), in words for the
/// status bar; empty where nothing needs saying.
QString lockedCellHint(SheetContext& context, int mmc, int row, int col);
