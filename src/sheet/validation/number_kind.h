#pragma once

#include <QString>

struct SheetContext;
struct SheetServices;

/// Checks that `text` names a number of `kind` (a key of the sheet-
/// information table LineType) in the working file. A listed number is
/// accepted as typed; otherwise the valid numbers are offered by the
/// services' cell picker and a chosen one goes into the current cell and
/// `text`. No choice, or no valid number at all, refuses the edit:
/// gOldCellText back into the current cell, gEditValid false.
void CheckNumberOfKind(SheetContext& context, const SheetServices& services, int kind,
                       QString& text);

/// Puts CheckNumberOfKind into `services`; it reaches the services' cell
/// picker at each call, so the picker may be set later.
void installNumberKindCheck(SheetServices& services);
