#pragma once

struct SheetContext;
struct SheetServices;
class AfterEditRules;

/// Decides whether the text just entered in a cell of the sheet grid
/// stands. A blank cell goes to its sheet's blank-cell rule alone; any
/// other cell to its sheet's rule before the AfterEdit table when it has
/// one, else to the table and, when the table names the cell and accepts
/// it, to the sheet's rule after the table. The caller has marked the edit
/// accepted; a refusal puts the text from before the edit back and clears
/// gEditValid. `mmc` is the sub-sheet number 8450 or 8451 on sheet 845.
void CheckAfterEditForEachMMC(SheetContext& context, const SheetServices& services,
                              const AfterEditRules& rules, int mmc, int row, int col);

/// Puts the check, with the program's rules, into `services`.
void installAfterEditValidation(SheetServices& services);
