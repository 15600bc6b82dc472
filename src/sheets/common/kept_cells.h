#pragma once

#include <initializer_list>
#include <optional>

#include <QList>
#include <QVariant>

#include "platform/grid/grid.h"
#include "platform/result.h"

/// Whether a grid is still as its display left it: the saves of the list
/// sheets write a set of records together (closing lists up, recounting
/// flags), so a grid whose every shown value is untouched must write
/// nothing at all.
namespace keptcells {

/// The stored value a cell was shown from while it is left as shown; none
/// for a cell written since, or one of a row without a record (which saves
/// what its text reads as).
std::optional<QVariant> keptValue(const Grid& grid, int row, int col);

/// Every cell of columns `cols` in the scrollable rows still holds the
/// stored value the display showed it with (see Grid::setShownValue).
bool allKept(const Grid& grid, const QList<int>& cols);

/// The same for every column from `firstCol` to the last.
bool allKeptFrom(const Grid& grid, int firstCol);

/// Every cell from the fixed rows and columns on is left as shown.
bool allKept(const Grid& grid);
/// The same for the columns `firstCol` to `lastCol` only.
bool allKept(const Grid& grid, int firstCol, int lastCol);

/// The stored value of a cell left as shown, else what `read` makes of its
/// text (a Result that may refuse the cell).
template <class Read> Result<QVariant> keptOrRead(const Grid& grid, int row, int col, Read read)
{
    if (const std::optional<QVariant> stored = keptValue(grid, row, col))
        return *stored;
    auto value = read();
    if (!value)
        return value.error();
    return QVariant(*value);
}

/// Every cell of `cols` in rows `firstRow` to `endRow` - 1 is left as shown.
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
