#pragma once

struct AppState;
class SheetInfoCache;

/// What a print to file, which has no grid, reads of a sheet's layout.
namespace layoutrows {

/// How many data rows the layout of `mmc` gives its grid (its rows less its
/// fixed rows); 0 without a layout that applies.
int dataRows(const AppState& state, SheetInfoCache& info, int mmc);

} // namespace layoutrows
