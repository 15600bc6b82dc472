/*
 * Asks the grid which cells still carry the value their display stored with them; a cell without
 * one counts as changed.
 */
#include "sheets/common/kept_cells.h"

#include "platform/grid/grid.h"
#include "sheets/common/stored_values.h"

namespace keptcells {

std::optional<QVariant> keptValue(const Grid& grid, int row, int col)
{
    const std::optional<QVariant> kept = grid.storedValue(row, col);
    // A cell shown without a record gives no value here, yet the allKept checks count it as
    // untouched, since they only ask whether a stored value is present.
    if (!kept || storedvalue::isNoRecord(*kept))
        return std::nullopt;
    return kept;
}

bool allKept(const Grid& grid, const QList<int>& cols)
{
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        for (const int col : cols)
            if (!grid.storedValue(row, col))
                return false;
    // Also true for a grid without data rows or an empty column list.
    return true;
}

bool allKeptFrom(const Grid& grid, int firstCol)
{
    QList<int> cols;
    for (int col = firstCol; col < grid.Cols(); ++col)
        cols.append(col);
    return allKept(grid, cols);
}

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

} // namespace keptcells
