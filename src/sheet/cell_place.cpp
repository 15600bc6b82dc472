#include "sheet/cell_place.h"

#include "platform/grid/grid.h"
#include "shell/lookups.h"

namespace {

constexpr int kCellPlaceText = 9422;

// The column as the user sees it: its header, else its number from 1.
QString columnName(const Grid& grid, int col)
{
    for (int row = grid.FixedRows() - 1; row >= 0; --row) {
        const QString header = grid.TextMatrix(row, col).simplified();
        if (!header.isEmpty())
            return header;
    }
    return QString::number(col + 1);
}

} // namespace

QString cellPlace(const AppState& state, int mmc, const Grid& grid, int row, int col)
{
    return GetLangText(state, kCellPlaceText)
        .arg(mmc)
        .arg(row - grid.FixedRows() + 1)
        .arg(columnName(grid, col), grid.TextMatrix(row, col));
}
