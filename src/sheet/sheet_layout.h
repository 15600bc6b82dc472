#pragma once

#include <optional>

#include <QList>
#include <QString>

struct AppState;
struct SheetContext;

namespace dao {
class Recordset;
}

/// The caption of a text id among one MMC's caption rows: the language text
/// of the first applicable row's text number, or its own trimmed text when
/// it has none (Null or 32767); "" when no row applies. With `twoLines` the
/// caption of `secondId` follows after LF CR (in that order). Nothing when
/// the row holds neither a text number nor a text: the receiver keeps what
/// it shows.
std::optional<QString> GetCaptionText(const SheetContext& context, dao::Recordset& captions,
                                      int textId, bool twoLines = false, int secondId = 0);
/// The same outside a sheet window (the import dialog's field titles).
std::optional<QString> GetCaptionText(const AppState& state, dao::Recordset& captions, int textId,
                                      bool twoLines = false, int secondId = 0);

/// Lays the sheet window out for an MMC from its first applicable layout row
/// and its captions: selectors and their lists, grid dimensions, merging,
/// header texts, widths, alignment and heights; then the selector lists and
/// the data. 845 becomes 8450 or 8451 by the group index (in `mmc` and in
/// the window's sub-sheet field). Without a layout row the user is told
/// (texts 2340, 2341) and nothing is changed. False in that case.
bool DrawSheetForm(SheetContext& context, int& mmc, int& tenant, int& group);

/// Lays the grid out again for another number shown in the same window
/// (709/7091/7092, 1081/1082): the grid only, with the general header rule,
/// then the selector lists (not for 1081 and 1082) and the data. The
/// selectors themselves are left as the user set them.
bool RedrawSheetForm(SheetContext& context, int& mmc, int& tenant, int& group);

/// The shape of a laid-out grid, as a layout row gives it.
struct HeaderShape
{
    int fixedCols = 0;
    int fixedRows = 0;
    int cols = 0;
    int rows = 0;
};

/// The caption text ids whose rows the header of an MMC's grid of this
/// shape looks up at a database version, in the order it asks for them
/// (each once).
QList<int> headerCaptionIds(int mmc, const HeaderShape& shape, int dbVersion);
