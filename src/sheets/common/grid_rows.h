#pragma once

class Grid;

/// What sheets do to the data rows of their grid beyond the layout.
namespace gridrows {

/// Columns 0 to `lastCol` of every data row left-aligned and vertically
/// centred (the layout centres every column), for sheets whose names stand
/// there. The selection goes back to cell (0, 0).
void alignLeft(Grid& grid, int lastCol = 0);

} // namespace gridrows
