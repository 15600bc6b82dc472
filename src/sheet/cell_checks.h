#pragma once

#include <QString>

struct SheetContext;
struct SheetServices;

/// The range message (texts 2025 to 2028) for a range, without touching any
/// cell.
void showRangeMessage(SheetContext& context, int minimum, int maximum);

/// Refuses a number outside minimum..maximum: the range message, the current
/// cell of the sheet grid gets its text from before the edit back, and the
/// edit is marked refused. Never marks an edit accepted.
void CheckRangeOfCell(SheetContext& context, int minimum, int maximum, int value);

/// The question whether a text longer than `limit` characters should keep
/// its first `limit` characters (texts 2392 to 2394); true for Yes.
bool askToCutText(SheetContext& context, int limit);

/// The check of the cells whose after-edit kind is 7. A few sheets have
/// rules of their own here (100, 102, 301, 310, 743); then, for every sheet,
/// an accepted text is copied to the row of the port that table 217 pairs
/// with the edited row's port (the first such row other than the edited
/// one). `text` is the trimmed edited text, replaced when the user accepts
/// a shortened value; `limit` is the cell's after-edit parameter; `itemId`
/// the id of the text among the sheet's item words (0 for none). The caller
/// has marked the edit accepted; a refusal puts the text from before the
/// edit back and clears gEditValid, and then nothing is copied.
void CheckCellWithMmc217(SheetContext& context, const SheetServices& services, int mmc,
                         QString& text, int row, int col, const QString& limit, int itemId);

/// The whole number a text begins with (0 when none), held within int.
int wholeNumberOf(const QString& text);
