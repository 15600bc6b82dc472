#pragma once

#include <initializer_list>

#include "platform/grid/grid.h"

/// Whether a save finds a grid as its display left it: a sheet that
/// rewrites a whole table (moving entries up, one record per row) writes
/// nothing when none of its value cells was touched.
namespace keptcells {

/// Every cell of `cols` in rows `firstRow` to `endRow` - 1 still holds the
/// text it was shown with (Grid::storedValue).
inline bool allKept(const Grid& grid, int firstRow, int endRow, std::initializer_list<int> cols)
{
    for (int row = firstRow; row < endRow; ++row)
        for (const int col : cols)
            if (col < grid.Cols() && !grid.storedValue(row, col))
                return false;
    return true;
}

/// The same for every column from `firstCol` to `endCol` - 1.
inline bool allKept(const Grid& grid, int firstRow, int endRow, int firstCol, int endCol)
{
    for (int row = firstRow; row < endRow; ++row)
        for (int col = firstCol; col < endCol; ++col)
            if (!grid.storedValue(row, col))
                return false;
    return true;
}

} // namespace keptcells
