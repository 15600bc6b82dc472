#pragma once

struct SheetContext;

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
