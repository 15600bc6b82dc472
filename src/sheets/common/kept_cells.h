#pragma once

#include <optional>

#include <QVariant>

#include "platform/result.h"

class Grid;

/// Whether the cells of a sheet are still as its display showed them
/// (Grid::setShownValue), for the saves that rewrite a whole list: a list
/// left as shown is left as stored, even where the list's own rules (closed
/// up, renumbered, one record per row) would store it otherwise.
namespace keptcells {

/// Every cell from the fixed rows and columns on holds the text it was
/// shown with.
bool allKept(const Grid& grid);
/// The same for the columns `firstCol` to `lastCol` only.
bool allKept(const Grid& grid, int firstCol, int lastCol);

/// The stored value a cell was shown from while it is left as shown; none
/// for a changed cell or one of a row the display had no record for.
std::optional<QVariant> kept(const Grid& grid, int row, int col);

/// The stored value of a cell left as shown, else what `read` makes of its
/// text (a Result that may refuse the cell).
template <class Read> Result<QVariant> keptOrRead(const Grid& grid, int row, int col, Read read)
{
    if (const std::optional<QVariant> stored = kept(grid, row, col))
        return *stored;
    auto value = read();
    if (!value)
        return value.error();
    return QVariant(*value);
}

} // namespace keptcells
