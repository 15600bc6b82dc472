#pragma once

#include <optional>

struct SheetContext;
class CellRuleRow;

/// The pick-list of the cell (row, col) of the sheet grid, set as the
/// grid's ComboList just before its editor opens: "" no list, "|a|b" a list
/// the user may also type into, "a|b" a drop-down list. The rules of the
/// sheets that have their own come first; every other sheet takes its lists
/// from the BeforeEdit table (a SIP page window the rows of the page shown,
/// with the window's own words). Fixed cells get no list. The edit is never
/// cancelled here.
void grdForm_BeforeEdit(SheetContext& context, int row, int col, bool& cancel);

/// The line type whose station numbers make the list of the cell (row,
/// col), where that list takes typing beside them (a BeforeEdit row of the
/// station kind, no rule of the sheet's own, no word before the numbers);
/// nothing for any other cell.
std::optional<int> stationListLineType(SheetContext& context, int row, int col);

/// Builds the list of the cell (row, col) of sheet `mmc` from the BeforeEdit
/// row chosen for it (`position` is the cell's place in that row) and sets
/// it on the sheet grid: station numbers of a line type, item words or
/// numbers between two bounds, and the lists of the station group sheet
/// 601, the card layout sheet 999 and the month columns of 115 and 1151.
/// A bounds parameter is six digits, From then To, each at most 255;
/// anything else gives the cell no list, as does a missing table or column.
void SetComboListOfCell(SheetContext& context, int mmc, const CellRuleRow& rule, int row, int col,
                        int position);
