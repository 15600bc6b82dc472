#pragma once

struct SheetContext;

/// The cut question for the edited cell (row, col): a text longer than
/// `maxLength` characters (blanks around it count) is offered for cutting;
/// Yes keeps its first `maxLength` characters, No refuses the edit
/// (gOldCellText back into the cell, gEditValid false). A text within the
/// limit is left alone.
void CheckLengthOfCell(SheetContext& context, int row, int col, int maxLength);

/// The IP address entry of the edited cell (row, col): twelve digits, three
/// per octet, become the dotted form without leading zeros (digits after the
/// twelfth are dropped). A text shorter than twelve characters, one with a
/// dot, or an octet above 255 (or below 0) is refused with its message (old
/// text back, gEditValid false). `lenient` keeps a text shorter than twelve
/// characters as it stands, such as an address already in dotted form.
void CheckIpAddressOfCell(SheetContext& context, int row, int col, bool lenient);
