#pragma once

#include <QList>
#include <QString>

class Grid;
struct PreviewSheet;
struct PreviewContext;

/// What a preview method reads of grdPrint, the copy of the sheet's grid: a
/// row or column hidden on the sheet, or left out by the range selection,
/// has height or width 0 and is not printed.
namespace gridprint {

/// A cell's text, trimmed.
QString cell(const Grid& grid, int row, int col);
/// A column's header: the text of fixed row `row` (the top one unless a
/// sheet's captions stand lower), trimmed.
QString header(const Grid& grid, int col, int row = 0);
/// The data rows that print, top to bottom.
QList<int> shownRows(const Grid& grid);
/// The columns from `first` on that print, left to right.
QList<int> shownColumns(const Grid& grid, int first);

/// The line a preview of a sheet with a group selector begins with:
/// "( <group label> : <group entry> )".
QString groupLine(const PreviewSheet& sheet);

/// A row's key: "(" + `text` right-aligned in `width` + ") "; a longer text
/// is written whole.
QString key(const QString& text, int width);
/// The address of cells `first` to `first` + 3 of a row joined by "."; ""
/// when one of them is empty.
QString ip(const Grid& grid, int row, int first);
/// Caption `id` of the MMC's mmc_text rows (the first that applies); "" when
/// none does.
QString captionById(PreviewContext& context, int mmc, int id);

} // namespace gridprint
