/*
 * Swaps the two-row header of a day and night sheet for a single caption row on kinds 17 to 29,
 * and gives the number of settings printed per port.
 */
#include "sheets/common/small_kind_header.h"

#include "platform/grid/grid.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace smallkindheader {

namespace {

constexpr int kCaptionRow = 1;
constexpr int kDayText = 9222;
constexpr int kNightText = 8342;

} // namespace

void apply(const AppState& state, Grid& grid, int firstCol)
{
    const int kind = state.gSystemKind;
    // Both columns must exist: with `firstCol` 2 the grid needs at least 4 columns.
    if (kind < 17 || kind > 29 || grid.Rows() <= kCaptionRow || grid.Cols() <= firstCol + 1)
        return;
    // The minimum drops to 0 first, so that it cannot hold row 0 open.
    grid.setRowHeightMin(0);
    grid.setRowHeight(0, 0);
    grid.setTextMatrix(kCaptionRow, firstCol, GetLangText(state, kDayText));
    grid.setTextMatrix(kCaptionRow, firstCol + 1, GetLangText(state, kNightText));
}

int printedSettings(int systemKind)
{
    return systemKind == 17 || systemKind == 18 ? 2 : 6;
}

} // namespace smallkindheader
