/*
 * Holds a grid's cells, layout, cursor and open editor, and keeps them consistent as they change.
 * What a copy takes along sits in `d`; the editor, the handlers and the observer stay apart from
 * it. A change is range-checked or clamped, written to `d`, and then announced through `notify`.
 * An edit runs from `EditCell` through `setEditText` to `commitEdit`, which closes the editor, has
 * `enterText` write the cell and then raises AfterEdit. Moving the cursor commits an open edit
 * first, so handlers may change the grid in the middle of a move.
 */
#include "platform/grid/grid.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace {

// A cell's place in the grid's generic ascending order, worked out once
// per cell: a sort compares each cell many times.
struct SortKey
{
    // Empty when the text does not read as a number; the cell then sorts by `text`.
    std::optional<double> number;
    QString text;
};

// Blanks around a number are ignored, and the decimal sign is the point whatever the locale. An
// empty text is no number, so it sorts after the numbers and before other texts: " 9 ", "10", "",
// "b" is ascending order.
SortKey sortKeyOf(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return {ok ? std::optional<double>(value) : std::nullopt, text};
}

// The grid's generic ascending order: numbers as numbers, before any text;
// texts without regard to case.
int compareGeneric(const SortKey& a, const SortKey& b)
{
    // The four cases are tested in turn: two numbers compare by value, a lone number wins over a
    // text, and the case-blind comparison is reached only when neither side is a number.
    if (a.number && b.number)
        return *a.number < *b.number ? -1 : (*a.number > *b.number ? 1 : 0);
    if (a.number)
        return -1;
    if (b.number)
        return 1;
    return QString::compare(a.text, b.text, Qt::CaseInsensitive);
}

} // namespace

// `Data` starts with its counts at 2 but its lists empty. `setRows` fills the cells and the
// per-row lists, `setCols` the per-column lists; both calls are needed before an index into them
// is valid.
Grid::Grid()
{
    setRows(2);
    setCols(2);
}

// The open editor is dropped without AfterEdit, since its row and column belong to the content
// being replaced. The target keeps its own handlers and observer, and the observer hears of the
// new content.
Grid& Grid::operator=(const Grid& other)
{
    if (this != &other) {
        d = other.d;
        m_editor = Editor{};
        notify();
    }
    return *this;
}

// Setters call this once their change to `d` is complete, because the observer may read the grid
// straight away. Without an observer it does nothing.
void Grid::notify()
{
    if (m_observer)
        m_observer();
}

bool Grid::inGrid(int row, int col) const
{
    return row >= 0 && row < d.rows && col >= 0 && col < d.cols;
}

// Does no range check: a negative row or column also counts as fixed. Callers that need a real
// cell test `inGrid` as well.
bool Grid::isFixedCell(int row, int col) const
{
    return row < d.fixedRows || col < d.fixedCols;
}

// --- dimensions -------------------------------------------------------------

void Grid::setRows(int rows)
{
    rows = std::max(rows, 0);
    // An editor on a row about to be cut is closed here, its text discarded and no AfterEdit
    // raised; otherwise it would point at a cell that no longer exists.
    if (m_editor.open && m_editor.row >= rows)
        m_editor = Editor{};
    d.rows = rows;
    d.cells.resize(rows);
    // Rows just added are empty lists, so each row is brought to the column count; `inGrid`
    // promises that `d.cells[row][col]` exists.
    for (auto& row : d.cells)
        row.resize(d.cols);
    // -1 marks a height that was never set, which `RowHeight` reads as the default.
    d.rowHeights.resize(rows, -1);
    d.mergeRowFlags.resize(rows, false);
    // Lowered before `clampCursor`, which uses the fixed count as the lower bound of the scroll
    // position.
    d.fixedRows = std::min(d.fixedRows, rows);
    clampCursor();
    notify();
}

// The column counterpart of `setRows`. The four per-column lists must stay exactly `cols` long,
// because the getters check a column against `d.cols` alone and then index the lists.
void Grid::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (m_editor.open && m_editor.col >= cols)
        m_editor = Editor{};
    d.cols = cols;
    for (auto& row : d.cells)
        row.resize(cols);
    d.colWidths.resize(cols, -1);
    d.colAlignments.resize(cols, int(GridAlign::General));
    d.mergeColFlags.resize(cols, false);
    d.colSorts.resize(cols, GridColSort::None);
    d.fixedCols = std::min(d.fixedCols, cols);
    clampCursor();
    notify();
}

void Grid::setFixedRows(int fixedRows)
{
    // A grid scrolled to its top stays there: fewer fixed rows bring the
    // rows they freed into view.
    const bool atTop = d.topRow <= d.fixedRows;
    // The scroll position was compared with the old count above. With one fixed row and `topRow`
    // 1, going to no fixed rows moves `topRow` to 0; a grid scrolled to row 5 stays at 5.
    d.fixedRows = std::clamp(fixedRows, 0, d.rows);
    if (atTop)
        d.topRow = d.fixedRows;
    clampCursor();
    notify();
}

void Grid::setFixedCols(int fixedCols)
{
    const bool atLeft = d.leftCol <= d.fixedCols;
    d.fixedCols = std::clamp(fixedCols, 0, d.cols);
    if (atLeft)
        d.leftCol = d.fixedCols;
    clampCursor();
    notify();
}

// The cursor stays inside the grid and the scroll position inside the
// scrollable part; nothing is raised for these corrections.
void Grid::clampCursor()
{
    // An empty dimension gives -1, which `inGrid` rejects. When rows or columns come back, the
    // clamp turns that -1 into 0.
    auto clampTo = [](int value, int count) {
        return count == 0 ? -1 : std::clamp(value, 0, count - 1);
    };
    d.row = clampTo(d.row, d.rows);
    d.col = clampTo(d.col, d.cols);
    d.rowSel = clampTo(d.rowSel, d.rows);
    d.colSel = clampTo(d.colSel, d.cols);
    // The inner `max` keeps the upper bound from falling below the lower one when every row is
    // fixed: with 2 rows, both fixed, the range is 2 to 2, not 2 to 1.
    d.topRow = std::clamp(d.topRow, d.fixedRows, std::max(d.fixedRows, d.rows - 1));
    d.leftCol = std::clamp(d.leftCol, d.fixedCols, std::max(d.fixedCols, d.cols - 1));
}

// --- cells ------------------------------------------------------------------

QString Grid::TextMatrix(int row, int col) const
{
    return inGrid(row, col) ? d.cells.at(row).at(col).text : QString();
}

// Checks against the sizes of the held cells, not the grid's present counts, since the grid may
// have been resized after the texts were taken.
QString Grid::Texts::at(int row, int col) const
{
    return row >= 0 && row < m_cells.size() && col >= 0 && col < m_cells.at(row).size()
               ? m_cells.at(row).at(col).text
               : QString();
}

void Grid::setTextMatrix(int row, int col, const QString& text)
{
    if (!inGrid(row, col))
        return;
    writeText(d.cells[row][col], text);
    notify();
}

// `shown` is left untouched when the text differs, so the way back stays open: a cell shown as "5"
// loses its stored value when "6" is written and regains it when " 5 " is.
void Grid::writeText(Cell& cell, const QString& text)
{
    cell.text = text;
    // Given back the text it was shown with, the cell stands for its stored
    // value again: typed over and put back is left as shown.
    if (cell.shown && text.trimmed() == cell.shown->text.trimmed())
        cell.stored = cell.shown->stored;
    else
        cell.stored.reset();
}

void Grid::setShownValue(int row, int col, const QString& text, const QVariant& stored)
{
    if (!inGrid(row, col))
        return;
    Cell& cell = d.cells[row][col];
    // Written directly rather than through `writeText`, which would compare with the previous
    // shown text and settle the stored value from that.
    cell.text = text;
    cell.stored = stored;
    cell.shown = Cell::Shown{text, stored};
    notify();
}

std::optional<QVariant> Grid::storedValue(int row, int col) const
{
    return inGrid(row, col) ? d.cells.at(row).at(col).stored : std::nullopt;
}

// The texts on screen do not change, so the observer is not called.
void Grid::forgetStoredValues()
{
    for (auto& row : d.cells)
        for (Cell& cell : row) {
            cell.stored.reset();
            cell.shown.reset();
        }
}

void Grid::forgetStoredValue(int row, int col)
{
    if (!inGrid(row, col))
        return;
    Cell& cell = d.cells[row][col];
    cell.stored.reset();
    cell.shown.reset();
}

GridAlign Grid::cellAlignmentAt(int row, int col) const
{
    if (!inGrid(row, col))
        return GridAlign::General;
    // A negative value means the cell has no alignment of its own. `General` is 9, so a cell set
    // to it explicitly overrides its column.
    const int own = d.cells.at(row).at(col).alignment;
    return GridAlign(own >= 0 ? own : d.colAlignments.at(col));
}

QColor Grid::cellBackColorAt(int row, int col) const
{
    return inGrid(row, col) ? d.cells.at(row).at(col).back : QColor();
}

QColor Grid::cellForeColorAt(int row, int col) const
{
    return inGrid(row, col) ? d.cells.at(row).at(col).fore : QColor();
}

GridCheck Grid::cellCheck(int row, int col) const
{
    return inGrid(row, col) ? d.cells.at(row).at(col).check : GridCheck::None;
}

void Grid::setCellCheck(int row, int col, GridCheck check)
{
    if (!inGrid(row, col))
        return;
    d.cells[row][col].check = check;
    notify();
}

bool Grid::cellSecret(int row, int col) const
{
    return inGrid(row, col) && d.cells.at(row).at(col).secret;
}

void Grid::setCellSecret(int row, int col, bool secret)
{
    if (!inGrid(row, col))
        return;
    d.cells[row][col].secret = secret;
    notify();
}

QString Grid::shownText(int row, int col) const
{
    const QString text = TextMatrix(row, col);
    return cellSecret(row, col) ? QString(text.size(), u'*') : text;
}

// Returns false, with nothing changed and no event, for a cell that is outside, fixed or without a
// box, or while the grid is not editable.
bool Grid::toggleCheck(int row, int col)
{
    if (!inGrid(row, col) || isFixedCell(row, col) || d.editable == GridEditable::None)
        return false;
    Cell& cell = d.cells[row][col];
    if (cell.check == GridCheck::None)
        return false;
    cell.check = cell.check == GridCheck::Checked ? GridCheck::Unchecked : GridCheck::Checked;
    // Both are dropped, not only the stored value: if `shown` remained, a later write of the same
    // text would bring the stored value back although the box has changed.
    cell.stored.reset();
    cell.shown.reset();
    notify();
    if (m_events.afterEdit)
        m_events.afterEdit(row, col);
    return true;
}

// Calls the change on each cell of the range and notifies once at the end. A fill style other than
// 1 means the current cell alone.
void Grid::applyToCellOrSelection(const std::function<void(Cell&)>& change)
{
    const GridRange range =
        d.fillStyle == 1 ? GetSelection() : GridRange{d.row, d.col, d.row, d.col};
    // The range may hold -1 when the grid has no rows or columns, so each cell is tested before it
    // is touched.
    for (int r = range.row1; r <= range.row2; ++r)
        for (int c = range.col1; c <= range.col2; ++c)
            if (inGrid(r, c))
                change(d.cells[r][c]);
    notify();
}

void Grid::setCellAlignment(GridAlign alignment)
{
    applyToCellOrSelection([alignment](Cell& cell) { cell.alignment = int(alignment); });
}

void Grid::setCellBackColor(const QColor& color)
{
    applyToCellOrSelection([&color](Cell& cell) { cell.back = color; });
}

void Grid::setCellForeColor(const QColor& color)
{
    applyToCellOrSelection([&color](Cell& cell) { cell.fore = color; });
}

// Each cell is replaced by a fresh one, so its check box, secret mark and stored value go along
// with text and formatting. An edit open there is dropped without AfterEdit; row and column sizes
// stay.
void Grid::clearScrollable()
{
    if (m_editor.open && !isFixedCell(m_editor.row, m_editor.col))
        m_editor = Editor{};
    for (int r = d.fixedRows; r < d.rows; ++r)
        for (int c = d.fixedCols; c < d.cols; ++c)
            d.cells[r][c] = Cell{};
    notify();
}

// --- columns and rows -------------------------------------------------------

int Grid::ColWidth(int col) const
{
    if (col < 0 || col >= d.cols)
        return 0;
    const int width = d.colWidths.at(col);
    // Only a column whose width was never set holds a negative value. 0 is a real width and is
    // returned as such.
    return width < 0 ? kDefaultColWidth : width;
}

void Grid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= d.cols)
        return;
    // A negative width is stored as 0, so it hides the column rather than restoring the default.
    d.colWidths[col] = std::max(twips, 0);
    notify();
}

void Grid::setColWidthMin(int twips)
{
    d.colWidthMin = std::max(twips, 0);
    notify();
}

int Grid::effectiveColWidth(int col) const
{
    return std::max(ColWidth(col), d.colWidthMin);
}

GridAlign Grid::ColAlignment(int col) const
{
    return col >= 0 && col < d.cols ? GridAlign(d.colAlignments.at(col)) : GridAlign::General;
}

void Grid::setColAlignment(int col, GridAlign alignment)
{
    if (col < 0 || col >= d.cols)
        return;
    d.colAlignments[col] = int(alignment);
    notify();
}

int Grid::RowHeight(int row) const
{
    if (row < 0 || row >= d.rows)
        return 0;
    const int height = d.rowHeights.at(row);
    return height < 0 ? kDefaultRowHeight : height;
}

void Grid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= d.rows)
        return;
    d.rowHeights[row] = std::max(twips, 0);
    notify();
}

void Grid::setRowHeightMin(int twips)
{
    d.rowHeightMin = std::max(twips, 0);
    notify();
}

int Grid::effectiveRowHeight(int row) const
{
    return std::max(RowHeight(row), d.rowHeightMin);
}

GridColSort Grid::ColSort(int col) const
{
    return col >= 0 && col < d.cols ? d.colSorts.at(col) : GridColSort::None;
}

// Reorders nothing by itself; `sortSelectionByColSort` applies the order when it is called.
void Grid::setColSort(int col, GridColSort order)
{
    if (col >= 0 && col < d.cols)
        d.colSorts[col] = order;
}

// --- merging ----------------------------------------------------------------

void Grid::setMergeCells(int mode)
{
    d.mergeCells = mode;
    notify();
}

bool Grid::MergeCol(int col) const
{
    return col >= 0 && col < d.cols && d.mergeColFlags.at(col);
}

void Grid::setMergeCol(int col, bool merge)
{
    if (col < 0 || col >= d.cols)
        return;
    d.mergeColFlags[col] = merge;
    notify();
}

bool Grid::MergeRow(int row) const
{
    return row >= 0 && row < d.rows && d.mergeRowFlags.at(row);
}

void Grid::setMergeRow(int row, bool merge)
{
    if (row < 0 || row >= d.rows)
        return;
    d.mergeRowFlags[row] = merge;
    notify();
}

// Two neighbouring cells merge when the mode admits both, they are both
// fixed or both scrollable, and they hold the same, non-empty text.
bool Grid::canMergeCells(int r1, int c1, int r2, int c2) const
{
    // Also what stops the callers at the edge of the grid: a neighbour outside never merges. The
    // row and column merge flags are not looked at here; callers test them.
    if (!inGrid(r1, c1) || !inGrid(r2, c2))
        return false;
    const bool fixed1 = isFixedCell(r1, c1);
    if (fixed1 != isFixedCell(r2, c2))
        return false;
    if (d.mergeCells == int(GridMerge::FixedOnly) && !fixed1)
        return false;
    if (d.mergeCells != int(GridMerge::FixedOnly) && d.mergeCells != int(GridMerge::Free))
        return false;
    const QString& text = d.cells.at(r1).at(c1).text;
    return !text.isEmpty() && text == d.cells.at(r2).at(c2).text;
}

// The last column, going `step` from `col`, that merges with it in `row`.
int Grid::mergeHorizontalEnd(int row, int col, int step) const
{
    int end = col;
    // Compares each cell with the next one, not with the starting cell; since equality is exact,
    // the whole run holds one text. Without the row's merge flag the result is `col` itself.
    while (MergeRow(row) && canMergeCells(row, end, row, end + step))
        end += step;
    return end;
}

// The horizontal run of the starting row is found first and fixes the columns; rows above and
// below are then added one at a time.
GridRange Grid::mergedRange(int row, int col) const
{
    GridRange range{row, col, row, col};
    if (!inGrid(row, col))
        return range;
    range.col1 = mergeHorizontalEnd(row, col, -1);
    range.col2 = mergeHorizontalEnd(row, col, +1);

    // A neighbouring row joins when each of its cells over the same columns
    // merges vertically and its own horizontal run is exactly these columns,
    // so merged blocks are always rectangles.
    auto rowJoins = [&](int from, int to) {
        if (to < 0 || to >= d.rows)
            return false;
        // If row 2 runs over columns 1 to 3 and row 3 holds the same text in columns 1 to 4, row 3
        // stays out, because its own run ends at 4.
        if (mergeHorizontalEnd(to, range.col1, -1) != range.col1 ||
            mergeHorizontalEnd(to, range.col1, +1) != range.col2)
            return false;
        for (int c = range.col1; c <= range.col2; ++c)
            if (!MergeCol(c) || !canMergeCells(from, c, to, c))
                return false;
        return true;
    };
    while (rowJoins(range.row1, range.row1 - 1))
        --range.row1;
    while (rowJoins(range.row2, range.row2 + 1))
        ++range.row2;
    return range;
}

// --- colours ----------------------------------------------------------------

void Grid::setBackColor(const QColor& c)
{
    d.backColor = c;
    notify();
}

void Grid::setBackColorFixed(const QColor& c)
{
    d.backColorFixed = c;
    notify();
}

void Grid::setBackColorAlternate(const QColor& c)
{
    d.backColorAlternate = c;
    notify();
}

void Grid::setForeColor(const QColor& c)
{
    d.foreColor = c;
    notify();
}

void Grid::setForeColorFixed(const QColor& c)
{
    d.foreColorFixed = c;
    notify();
}

// --- cursor, selection and scrolling ----------------------------------------

void Grid::moveCursor(int row, int col, bool extendSelection)
{
    // Committed before anything else is read: AfterEdit may resize the grid or move the cursor, so
    // the range check and `moved` below must see the state it leaves. The edit is committed even
    // when the target turns out to be outside.
    if (m_editor.open)
        commitEdit();
    if (!inGrid(row, col))
        return;
    // Extending moves only the far corner of the selection; the current cell stays, so EnterCell
    // is not raised.
    if (extendSelection) {
        d.rowSel = row;
        d.colSel = col;
        notify();
        return;
    }
    // Taken before the assignments, which would make the comparison pointless. EnterCell comes
    // last, when cursor and selection are already in place for the handler to read.
    const bool moved = row != d.row || col != d.col;
    d.row = d.rowSel = row;
    d.col = d.colSel = col;
    notify();
    if (moved && m_events.enterCell)
        m_events.enterCell();
}

void Grid::setRow(int row)
{
    moveCursor(row, d.col, false);
}

void Grid::setCol(int col)
{
    moveCursor(d.row, col, false);
}

// Changes the far corner only: no edit is committed and no event raised. A row outside the grid is
// ignored.
void Grid::setRowSel(int row)
{
    if (row >= 0 && row < d.rows) {
        d.rowSel = row;
        notify();
    }
}

void Grid::setColSel(int col)
{
    if (col >= 0 && col < d.cols) {
        d.colSel = col;
        notify();
    }
}

void Grid::Select(int row, int col)
{
    Select(row, col, row, col);
}

void Grid::Select(int row1, int col1, int row2, int col2)
{
    // Both corners are checked before the commit, so a refused selection leaves an open edit
    // running.
    if (!inGrid(row1, col1) || !inGrid(row2, col2))
        return;
    if (m_editor.open)
        commitEdit();
    const bool moved = row1 != d.row || col1 != d.col;
    d.row = row1;
    d.col = col1;
    d.rowSel = row2;
    d.colSel = col2;
    notify();
    if (moved && m_events.enterCell)
        m_events.enterCell();
}

GridRange Grid::GetSelection() const
{
    return GridRange{std::min(d.row, d.rowSel), std::min(d.col, d.colSel),
                     std::max(d.row, d.rowSel), std::max(d.col, d.colSel)};
}

void Grid::setTopRow(int row)
{
    d.topRow = std::clamp(row, d.fixedRows, std::max(d.fixedRows, d.rows - 1));
    notify();
}

void Grid::setLeftCol(int col)
{
    d.leftCol = std::clamp(col, d.fixedCols, std::max(d.fixedCols, d.cols - 1));
    notify();
}

// Only records the area: nothing is scrolled and the observer is not called.
void Grid::setClientSize(int widthTwips, int heightTwips)
{
    d.clientWidth = std::max(widthTwips, 0);
    d.clientHeight = std::max(heightTwips, 0);
}

bool Grid::RowIsVisible(int row) const
{
    if (row < 0 || row >= d.rows || effectiveRowHeight(row) == 0)
        return false;
    int used = 0;
    for (int r = 0; r < d.fixedRows; ++r)
        used += effectiveRowHeight(r);
    // Fixed rows do not scroll, so one with a height above 0 counts as visible whatever the client
    // height.
    if (row < d.fixedRows)
        return true;
    if (row < d.topRow)
        return false;
    for (int r = d.topRow; r <= row; ++r)
        used += effectiveRowHeight(r);
    // A row cut off at the bottom is not visible. With height 5100, rows of 255, one fixed row and
    // `topRow` 1, row 19 ends exactly at 5100 and is visible; row 20 would end at 5355.
    return used <= d.clientHeight;
}

bool Grid::ColIsVisible(int col) const
{
    if (col < 0 || col >= d.cols || effectiveColWidth(col) == 0)
        return false;
    int used = 0;
    for (int c = 0; c < d.fixedCols; ++c)
        used += effectiveColWidth(c);
    if (col < d.fixedCols)
        return true;
    if (col < d.leftCol)
        return false;
    for (int c = d.leftCol; c <= col; ++c)
        used += effectiveColWidth(c);
    return used <= d.clientWidth;
}

void Grid::ShowCell(int row, int col)
{
    if (row >= d.fixedRows && row < d.rows && !RowIsVisible(row)) {
        if (row < d.topRow) {
            d.topRow = row;
        } else {
            // The highest top row that still shows the whole of `row`.
            int room = d.clientHeight;
            // Height 5100, rows of 255, one fixed row, target row 30: 4845 is left after the fixed
            // row and 4590 after row 30 itself, enough for 18 more rows, so the top becomes row
            // 12.
            for (int r = 0; r < d.fixedRows; ++r)
                room -= effectiveRowHeight(r);
            int top = row;
            room -= effectiveRowHeight(row);
            while (top - 1 >= d.fixedRows && room - effectiveRowHeight(top - 1) >= 0) {
                --top;
                room -= effectiveRowHeight(top);
            }
            d.topRow = top;
        }
    }
    if (col >= d.fixedCols && col < d.cols && !ColIsVisible(col)) {
        if (col < d.leftCol) {
            d.leftCol = col;
        } else {
            // The same walk as for rows: start with the target column alone and take in columns to
            // its left while they still fit whole.
            int room = d.clientWidth;
            for (int c = 0; c < d.fixedCols; ++c)
                room -= effectiveColWidth(c);
            int left = col;
            room -= effectiveColWidth(col);
            while (left - 1 >= d.fixedCols && room - effectiveColWidth(left - 1) >= 0) {
                --left;
                room -= effectiveColWidth(left);
            }
            d.leftCol = left;
        }
    }
    notify();
}

// --- editing ----------------------------------------------------------------

void Grid::EditCell()
{
    if (m_editor.open || d.editable != GridEditable::KbdMouse || !inGrid(d.row, d.col) ||
        isFixedCell(d.row, d.col))
        return;
    // Remembered because BeforeEdit may move the cursor; the editor opens on the cell the handler
    // was asked about. The handler may also shrink the grid, hence the second `inGrid` test.
    const int row = d.row;
    const int col = d.col;
    bool cancel = false;
    if (m_events.beforeEdit)
        m_events.beforeEdit(row, col, cancel);
    if (cancel || !inGrid(row, col))
        return;

    // BeforeEdit has just set the list this editor offers.
    Editor editor;
    editor.open = true;
    editor.row = row;
    editor.col = col;
    // Read after BeforeEdit, so a text the handler has just put into the cell is the one edited.
    editor.text = editor.before = d.cells.at(row).at(col).text;
    editor.secret = d.cells.at(row).at(col).secret;
    editor.replaceOnType = true;
    if (d.comboList.isEmpty()) {
        editor.kind = GridEditor::Text;
        if (!d.editMask.isEmpty()) {
            editor.mask = d.editMask;
            // `before` takes the masked shape too, so an untouched editor still has equal texts.
            editor.text = editor.before = conformToMask(editor.text, editor.mask);
        }
    } else if (d.comboList.startsWith(u'|')) {
        editor.kind = GridEditor::EditableList;
        // The leading bar only marks the kind and is cut off: "|a|b" offers "a" and "b". Left in,
        // it would add an empty first entry.
        editor.items = d.comboList.mid(1).split(u'|');
    } else {
        editor.kind = GridEditor::DropDown;
        editor.items = d.comboList.split(u'|');
    }
    m_editor = editor;
    notify();
}

void Grid::setEditText(const QString& text)
{
    if (!m_editor.open)
        return;
    // A masked editor takes only what fits its mask, so its text keeps the mask's length whatever
    // is passed in.
    m_editor.text = m_editor.mask.isEmpty() ? text : conformToMask(text, m_editor.mask);
    m_editor.replaceOnType = false;
    m_editor.selectionLength = 0;
    notify();
}

QString Grid::editTextTypedInto() const
{
    if (!m_editor.open)
        return QString();
    // A mask keeps its shape, whatever the key replaces.
    if (!m_editor.mask.isEmpty())
        return m_editor.text;
    // Tested before `replaceOnType`, so a drop-down list answers with its search text even before
    // the first key.
    if (m_editor.kind == GridEditor::DropDown)
        return m_editor.search;
    if (m_editor.replaceOnType)
        return QString();
    // Works on a copy; the editor's text stays. "12345" with two characters selected from position
    // 1 gives "145".
    return QString(m_editor.text).remove(m_editor.selectionStart, m_editor.selectionLength);
}

void Grid::setEditSelection(int start, int length)
{
    if (!m_editor.open || !m_editor.mask.isEmpty())
        return;
    const int size = int(m_editor.text.size());
    m_editor.selectionStart = std::clamp(start, 0, size);
    // The length is limited by what follows the start: in a text of 5, start 4 and length 3 select
    // one character.
    m_editor.selectionLength = std::clamp(length, 0, size - m_editor.selectionStart);
    m_editor.replaceOnType = false;
}

void Grid::setEditCaret(int position)
{
    if (!m_editor.open || m_editor.mask.isEmpty())
        return;
    // The position just past the last mask character is allowed.
    m_editor.caret = std::clamp(position, 0, int(m_editor.mask.size()));
    m_editor.replaceOnType = false;
}

QString Grid::maskTemplate(const QString& mask)
{
    QString shape = mask;
    shape.replace(u'#', u' ');
    return shape;
}

// Characters are matched by position, not shifted to the next free place: "12a4" in "###.###"
// gives "12 .   ", as the "a" fits no '#' and the "4" falls on the point. Text beyond the mask is
// dropped and missing text leaves blanks.
QString Grid::conformToMask(const QString& text, const QString& mask)
{
    QString shape = maskTemplate(mask);
    for (int i = 0; i < shape.size() && i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (mask.at(i) == u'#' && ((ch >= u'0' && ch <= u'9') || ch == u' '))
            shape[i] = ch;
    }
    return shape;
}

void Grid::commitEdit()
{
    if (!m_editor.open)
        return;
    // The editor is copied and closed before the cell is written. AfterEdit may move the cursor,
    // which calls `commitEdit` again; that call then finds nothing open instead of committing the
    // same edit twice.
    const Editor editor = m_editor;
    m_editor = Editor{};
    // A mask with nothing typed into it is no value.
    const bool blankMask =
        !editor.mask.isEmpty() && std::none_of(editor.text.begin(), editor.text.end(),
                                               [](QChar c) { return c >= u'0' && c <= u'9'; });
    EditedCell before{editor.row, editor.col, QStringList()};
    if (editor.kind == GridEditor::DropDown)
        before.listEntries = editor.items;
    enterText(std::move(before), blankMask ? QString() : editor.text, [&] {
        if (m_events.afterEdit)
            m_events.afterEdit(editor.row, editor.col);
    });
}

void Grid::enterText(int row, int col, const QString& text, const std::function<void()>& check)
{
    enterText(EditedCell{row, col, QStringList()}, text, check);
}

void Grid::enterText(EditedCell before, const QString& text, const std::function<void()>& check)
{
    const int row = before.row;
    const int col = before.col;
    // A cell outside the grid is not written, but the check still runs. The stored value is
    // settled in `writeText`, before the check can read it.
    if (inGrid(row, col))
        writeText(d.cells[row][col], text);
    notify();
    if (check) {
        // A check may itself enter text and so start another check; the outer one gets its own
        // entry back when the inner one returns.
        const std::optional<EditedCell> outer = std::exchange(m_checking, before);
        check();
        m_checking = outer;
    }
}

void Grid::cancelEdit()
{
    if (!m_editor.open)
        return;
    m_editor = Editor{};
    notify();
}

// --- search, clipboard text and sort ----------------------------------------

int Grid::FindRow(const QString& text, int startRow, int col, bool caseSensitive,
                  bool fullMatch) const
{
    if (col < 0 || col >= d.cols)
        return -1;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Only a negative start skips the fixed rows; 0 searches them too. The search does not wrap
    // round, and with `fullMatch` off an empty text matches the first row looked at.
    for (int r = startRow < 0 ? d.fixedRows : startRow; r < d.rows; ++r) {
        const QString& cell = d.cells.at(r).at(col).text;
        if (fullMatch ? cell.compare(text, cs) == 0 : cell.startsWith(text, cs))
            return r;
    }
    return -1;
}

QString Grid::Clip() const
{
    const GridRange range = GetSelection();
    QStringList rows;
    for (int r = range.row1; r <= range.row2; ++r) {
        QStringList cells;
        for (int c = range.col1; c <= range.col2; ++c)
            cells.append(shownText(r, c));
        rows.append(cells.join(u'\t'));
    }
    return rows.join(u'\r');
}

void Grid::setClip(const QString& text)
{
    QString normalised = text;
    // The pair is replaced first; otherwise its LF would become a second CR and each line would be
    // followed by an empty row.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    QStringList rows = normalised.split(u'\r');
    // A closing line break ends the last row and does not start another: "a\r" is one row. A
    // wholly empty text stays as one row and empties the first cell.
    if (rows.size() > 1 && rows.last().isEmpty())
        rows.removeLast();

    const GridRange selection = GetSelection();
    const bool single = selection.row1 == selection.row2 && selection.col1 == selection.col2;
    // A single selected cell is only a starting point, so the paste may reach the grid's edge; a
    // larger selection bounds it. Text smaller than the selection is not repeated to fill it.
    const int lastRow = single ? d.rows - 1 : selection.row2;
    const int lastCol = single ? d.cols - 1 : selection.col2;
    for (int i = 0; i < rows.size() && selection.row1 + i <= lastRow; ++i) {
        const QStringList cells = rows.at(i).split(u'\t');
        for (int j = 0; j < cells.size() && selection.col1 + j <= lastCol; ++j) {
            writeText(d.cells[selection.row1 + i][selection.col1 + j], cells.at(j));
        }
    }
    notify();
}

// Whole rows move, with the cells outside the selected columns and all that each cell carries. Row
// heights and row merge flags stay with their positions.
void Grid::sortSelection(GridColSort order)
{
    if (order == GridColSort::None)
        return;
    const GridRange range = GetSelection();
    QList<int> keys;
    for (int c = range.col1; c <= range.col2; ++c)
        keys.append(c);
    if (range.row1 >= range.row2 || keys.isEmpty())
        return;

    const int count = range.row2 - range.row1 + 1;
    // One flat list, row after row. With `row1` 3 and two key columns, the keys of row 5 start at
    // (5 - 3) * 2 = 4.
    QList<SortKey> sortKeys;
    sortKeys.reserve(qsizetype(count) * keys.size());
    for (int r = range.row1; r <= range.row2; ++r)
        for (int c : keys)
            sortKeys.append(sortKeyOf(d.cells.at(r).at(c).text));
    QList<int> rowsInOrder(count);
    std::iota(rowsInOrder.begin(), rowsInOrder.end(), range.row1);
    // Row numbers are sorted, not rows. Equal rows must keep their order, as
    // `sortSelectionByColSort` builds on earlier passes.
    std::stable_sort(rowsInOrder.begin(), rowsInOrder.end(), [&](int a, int b) {
        const qsizetype keysOfA = qsizetype(a - range.row1) * keys.size();
        const qsizetype keysOfB = qsizetype(b - range.row1) * keys.size();
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const int cmp = compareGeneric(sortKeys.at(keysOfA + k), sortKeys.at(keysOfB + k));
            if (cmp != 0)
                return cmp < 0;
        }
        return false;
    });
    // Collected in full before writing back, since writing in place would overwrite rows still to
    // be read.
    QList<QList<Cell>> sorted;
    for (int r : rowsInOrder)
        sorted.append(d.cells.at(r));
    for (int i = 0; i < sorted.size(); ++i)
        d.cells[range.row1 + i] = sorted.at(i);
    notify();
}

void Grid::sortSelectionByColSort()
{
    const GridRange range = GetSelection();
    // Only one order exists besides none, so a key is any selected column
    // that has one; they sort in column order.
    bool anyKey = false;
    for (int c = range.col1; c <= range.col2; ++c)
        anyKey = anyKey || ColSort(c) != GridColSort::None;
    if (!anyKey)
        return;
    // `sortSelection` takes its keys from the selection, so the selection is narrowed to one
    // column for each pass and put back afterwards.
    const int col = d.col;
    const int colSel = d.colSel;
    // With keys in columns 2 and 4, column 4 is sorted first and column 2 last; rows equal in
    // column 2 then keep the order column 4 gave them.
    for (int c = range.col2; c >= range.col1; --c) {
        if (ColSort(c) == GridColSort::None)
            continue;
        // Sorting by the less significant keys first keeps stable sorts exact.
        d.col = d.colSel = c;
        sortSelection(ColSort(c));
    }
    d.col = col;
    d.colSel = colSel;
}

void Grid::moveRowForWheel(int delta)
{
    if (d.rows <= d.fixedRows)
        return;
    // The step is cut short at either end: in 50 rows, row 45 moves down to 49, not 55.
    const int target =
        delta > 0 ? std::max(d.row - 10, d.fixedRows) : std::min(d.row + 10, d.rows - 1);
    // Goes through `moveCursor`, so a wheel turn commits an open edit and may raise EnterCell
    // before the scrolling below.
    setRow(target);
    if (!RowIsVisible(target))
        setTopRow(target);
}

// Replaces the grid's `afterEdit`, `click` and `enterCell` handlers. They refer to this very grid,
// so they must not be handed to another one.
void bindTickColumn(Grid& grid, int tickCol, int keyCol,
                    std::function<void(int key, bool ticked)> ticked)
{
    grid.events().afterEdit = [&grid, tickCol, keyCol, ticked = std::move(ticked)](int row,
                                                                                   int col) {
        // By the time AfterEdit runs, `toggleCheck` has already changed the box, so the state read
        // here is the new one. A key text that is no number is reported as 0.
        if (col == tickCol)
            ticked(grid.TextMatrix(row, keyCol).toInt(),
                   grid.cellCheck(row, col) == GridCheck::Checked);
    };
    // Editing is switched for the whole grid according to the current column, so on other columns
    // `toggleCheck` and `EditCell` refuse.
    grid.events().click = [&grid, tickCol] {
        grid.setEditable(grid.Col() == tickCol ? GridEditable::KbdMouse : GridEditable::None);
    };
    // Moving the cursor without a click must switch editing too. This is a copy: setting `click`
    // later leaves `enterCell` as it is.
    grid.events().enterCell = grid.events().click;
}
