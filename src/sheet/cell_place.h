#pragma once

#include <QString>

struct AppState;
class Grid;

/// A cell of a sheet as messages name it, with the text it holds:
/// "MMC 722, row 3, column FUNCTION: "X"". Rows count from the first data
/// row; a column goes by its header, else by its number from 1.
QString cellPlace(const AppState& state, int mmc, const Grid& grid, int row, int col);
