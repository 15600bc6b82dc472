#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "platform/result.h"

class Grid;
struct AppState;
struct SheetServices;
class UserMessages;

/// The Print command of the overview sheets 108, 1081 and 409: their grid
/// goes to a workbook instead of the print preview.
namespace WorkbookExport {

/// The number the 1081 window's grid is laid out as while it shows its
/// station groups.
inline constexpr int kGroupViewMmc = 1082;

/// The column titles of row 1 for the view `mmc` that `grdForm` shows:
/// the fixed 77 of 108 and the 1081 station view, the fixed 80 of 409; the
/// 1081 group view (kGroupViewMmc) has a title of its own for every
/// column, the texts its header rows show over it.
QStringList titlesOf(int mmc, const Grid& grdForm);

/// The workbook of `mmc` in `folder`: MMC108.xlsx for 108 and both views
/// of 1081, MMC409.xlsx for 409.
QString workbookPath(int mmc, const QString& folder);

/// Writes the titles of the view `mmc` into row 1 and the grid's data rows
/// (those below its fixed rows, every column) trimmed into rows 2 on,
/// column c in column c + 1. An existing file is replaced only by a whole
/// workbook.
[[nodiscard]] Result<void> writeWorkbook(const Grid& grdForm, int mmc, const QString& path);

/// Language texts of the export.
inline constexpr int kReplaceQuestion = 9910;
inline constexpr int kReplaceTitle = 9911;
inline constexpr int kWritten = 9912;
inline constexpr int kFailed = 9913;

} // namespace WorkbookExport

/// Exports the grid of the view `mmc` into `folder`, asking before an
/// existing workbook is replaced (No writes nothing) and telling the user
/// where it went or why it failed. `setBusy` shows the busy pointer while
/// the file is written.
void ExportSheetToExcel(const Grid& grdForm, int mmc, const QString& folder, const AppState& state,
                        UserMessages& messages, const std::function<void(bool busy)>& setBusy);

/// Gives the sheet windows' Print command the export into the data folder,
/// the program folder being read-only, of the view the window's grid
/// shows.
void installWorkbookExport(SheetServices& services, const AppState& state, UserMessages& messages);
