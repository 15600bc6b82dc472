#include "sheets/common/kept_cells.h"

#include "platform/grid/grid.h"
#include "sheets/common/stored_values.h"

namespace keptcells {

bool allKept(const Grid& grid)
{
    return allKept(grid, grid.FixedCols(), grid.Cols() - 1);
}

bool allKept(const Grid& grid, int firstCol, int lastCol)
{
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        for (int col = firstCol; col <= lastCol; ++col)
            if (!grid.storedValue(row, col))
                return false;
    return true;
}

std::optional<QVariant> kept(const Grid& grid, int row, int col)
{
    const std::optional<QVariant> stored = grid.storedValue(row, col);
    if (!stored || storedvalue::isNoRecord(*stored))
        return std::nullopt;
    return stored;
}

} // namespace keptcells
