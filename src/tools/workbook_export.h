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

/// The column titles of row 1 for `mmc`: 77 for 108 and 1081, 80 for 409.
QStringList titlesOf(int mmc);

/// The workbook of `mmc` in `folder`: MMC108.xlsx for 108 and 1081,
/// MMC409.xlsx for 409.
QString workbookPath(int mmc, const QString& folder);

/// Writes the titles of `mmc` into row 1 and the grid's data rows (those
/// below its fixed rows, every column) trimmed into rows 2 on, column c in
/// column c + 1. An existing file is replaced only by a whole workbook.
[[nodiscard]] Result<void> writeWorkbook(const Grid& grdForm, int mmc, const QString& path);

/// Language texts of the export.
inline constexpr int kReplaceQuestion = 9910;
inline constexpr int kReplaceTitle = 9911;
inline constexpr int kWritten = 9912;
inline constexpr int kFailed = 9913;

} // namespace WorkbookExport

/// Exports the grid of the sheet `mmc` into `folder`, asking before an
/// existing workbook is replaced (No writes nothing) and telling the user
/// where it went or why it failed. `setBusy` shows the busy pointer while
/// the file is written.
void ExportSheetToExcel(const Grid& grdForm, int mmc, const QString& folder, const AppState& state,
                        UserMessages& messages, const std::function<void(bool busy)>& setBusy);

/// Gives the sheet windows' Print command the export into the data folder,
/// the program folder being read-only.
void installWorkbookExport(SheetServices& services, const AppState& state, UserMessages& messages);
