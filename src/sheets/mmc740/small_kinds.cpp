/*
 * Tests a system kind against a fixed range and collapses two grid rows for it.
 */
#include "sheets/mmc740/small_kinds.h"

#include "platform/grid/grid.h"

namespace mmc740 {

namespace {

constexpr int kHiddenRows[] = {3, 4};

} // namespace

bool smallKind(int kind)
{
    return kind >= 9 && kind <= 16;
}

void hideRowsOfSmallKind(Grid& grid, int kind)
{
    if (!smallKind(kind))
        return;
    // Lowered first, so a minimum height cannot keep the rows visible.
    grid.setRowHeightMin(0);
    for (const int row : kHiddenRows)
        if (row < grid.Rows())
            grid.setRowHeight(row, 0);
}

} // namespace mmc740
