#pragma once

struct AppState;
class Grid;

/// The header of the sheets whose first two value columns are a day and a
/// night setting on the small systems (kinds 17 to 29): their layout has
/// two fixed rows with the captions in row 1; there the top row is hidden
/// and row 1 names the two columns by texts 9222 and 8342. Other kinds keep
/// the header as laid out. A display calls it after its rows, also when the
/// sheet has none.
namespace smallkindheader {

/// Applies the header change to columns `firstCol` and `firstCol` + 1 when
/// the grid has a row 1 and those columns.
void apply(const AppState& state, Grid& grid, int firstCol = 2);

/// How many settings the print file writes per port for those sheets: 2 on
/// kinds 17 and 18, which keep only the first two, else 6.
int printedSettings(int systemKind);

} // namespace smallkindheader
