#pragma once

// Kinds 9 to 16 use fewer of some sheets' rows: 7531 and 755 hide grid rows
// 3 and 4, 765 shows its first 50 entries only.

class Grid;

namespace mmc740 {

/// System kinds 9 to 16.
bool smallKind(int kind);

/// Hides grid rows 3 and 4 (those the grid has) on kinds 9 to 16.
void hideRowsOfSmallKind(Grid& grid, int kind);

} // namespace mmc740
