#pragma once

#include <optional>

#include <QList>
#include <QVariant>

class Grid;

/// Whether a grid is still as its display left it: the saves of the list
/// sheets rewrite a whole set of records (closing lists up, recounting
/// flags), so a grid whose every shown value is untouched must write nothing
/// at all, or records the sheet cannot show would be lost.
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

} // namespace keptcells
