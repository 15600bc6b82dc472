/*
 * Left-aligns leading columns of the data rows through the grid's selection.
 */
#include "sheets/common/grid_rows.h"

#include "platform/grid/grid.h"

namespace gridrows {

void alignLeft(Grid& grid, int lastCol)
{
    if (grid.Rows() <= grid.FixedRows())
        return;
    // Fill style belongs to the grid, so the old value is restored after the alignment.
    const int fillStyle = grid.FillStyle();
    grid.Select(grid.FixedRows(), 0, grid.Rows() - 1, lastCol);
    grid.setFillStyle(1);
    grid.setCellAlignment(GridAlign::LeftCenter);
    grid.setFillStyle(fillStyle);
    grid.Select(0, 0);
}

} // namespace gridrows
