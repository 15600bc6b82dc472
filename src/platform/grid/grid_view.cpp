/*
 * Lays out nothing itself: each paint, hit test and scroll asks layoutOf() for the model's current
 * rows and columns. Model changes arrive through the observer. modelChanged() matches the editor
 * widget at once and queues one refresh(), which sets the scroll bars, places the editor and
 * repaints. Key, mouse and wheel events go the other way, through m_input into the model. Two
 * flags break the loops between them: m_updatingBars keeps bar changes made from the model from
 * being written back to it, and m_handlingInput drops input that arrives while an earlier event is
 * still being handled.
 */
#include "platform/grid/grid_view.h"

#include <algorithm>
#include <utility>

#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/grid/grid_view_geometry.h"

namespace {

using namespace grid_geometry;

// Pixels kept free between the text and the left and right edges of its cell.
constexpr int kTextMargin = 3;
const QColor kLineColor(192, 192, 192);
const QColor kFixedLineColor(128, 128, 128);

// The bar counts the scrollable lines that take space; its last position
// leaves the last line at the far edge.
void setUpBar(QScrollBar& bar, const GridAxis& axis, int extent)
{
    const QList<int> lines = axis.shownScrollable();
    // Negative when the fixed lines alone overfill the view; the loop below then stops at once.
    const int room = extent - axis.fixedExtent();
    // Counts back from the last line while whole lines still fit. Ten lines of 20 pixels in a room
    // of 70 give 7: three lines take 60, a fourth would need 80. The range is then 0 to 7 and the
    // page step 3.
    int lastPage = int(lines.size());
    for (int used = 0; lastPage > 0 && used + axis.size(lines.at(lastPage - 1)) <= room;)
        used += axis.size(lines.at(--lastPage));
    // When not even the last line fits, lastPage is still the line count, and the clamp brings it
    // back to the last line's index. With no lines at all the range is 0 to 0.
    bar.setRange(0, std::clamp(lastPage, 0, std::max(0, int(lines.size()) - 1)));
    bar.setPageStep(std::max(1, int(lines.size()) - lastPage));
    bar.setSingleStep(1);
    // The value is an index into the shown lines, not a line number. It is set after the range,
    // because the bar clamps a value to the range it has at that moment.
    bar.setValue(indexOfLine(lines, axis.first()));
}

QString displayText(QString text)
{
    // CR LF, LF CR and a lone CR or LF all break a line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\r|\n"));
    // The two-character breaks stand first in the pattern, so CR LF becomes one break and not two.
    // Text without a CR can only hold LF, which is already the wanted form.
    if (text.contains(u'\r'))
        text.replace(lineBreak, QStringLiteral("\n"));
    return text;
}

int alignmentFlags(GridAlign alignment, const QString& text)
{
    if (alignment == GridAlign::General) {
        bool number = false;
        text.trimmed().toDouble(&number);
        return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
    }
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter,
                                                       Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter,
                                                     Qt::AlignBottom};
    // The codes run down each column of positions before moving right: 5 gives 5 / 3 = 1, centre,
    // and 5 % 3 = 2, bottom. The clamp keeps other values inside both tables.
    const int code = std::clamp(int(alignment), 0, 8);
    return horizontal[code / 3] | vertical[code % 3];
}

// Both ranges include their last row and column, so sharing a single cell is enough. The ends must
// be in ascending order.
bool intersects(const GridRange& a, const GridRange& b)
{
    return a.row1 <= b.row2 && b.row1 <= a.row2 && a.col1 <= b.col2 && b.col1 <= a.col2;
}

int gridButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    // Other buttons give 0, and mousePressEvent() still passes such a press on.
    default:
        return 0;
    }
}

} // namespace

// A key that types its text rather than commanding the grid.
bool GridView::typesText(const QKeyEvent& event)
{
    const QString text = event.text();
    // Enter, Tab and Backspace carry control characters as their text; isPrint() keeps them out,
    // so they go on as commands. Shift is allowed, since capitals and symbols need it.
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

int gridKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    // Qt numbers letters, digits and space by their upper-case characters,
    // as the grid does.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ||
        key == Qt::Key_Space)
        return key;
    // Qt numbers the function keys in sequence, so F5 becomes GridKey::F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return GridKey::F1 + (key - Qt::Key_F1);
    // Qt reports Shift+Tab as Backtab. It becomes a plain Tab here, and the Shift bit from
    // gridShift() is what still tells the two apart.
    static constexpr std::pair<int, int> named[] = {
        {Qt::Key_Backspace, GridKey::Back}, {Qt::Key_Tab, GridKey::Tab},
        {Qt::Key_Backtab, GridKey::Tab},    {Qt::Key_Return, GridKey::Enter},
        {Qt::Key_Enter, GridKey::Enter},    {Qt::Key_Escape, GridKey::Escape},
        {Qt::Key_PageUp, GridKey::PageUp},  {Qt::Key_PageDown, GridKey::PageDown},
        {Qt::Key_End, GridKey::End},        {Qt::Key_Home, GridKey::Home},
        {Qt::Key_Left, GridKey::Left},      {Qt::Key_Up, GridKey::Up},
        {Qt::Key_Right, GridKey::Right},    {Qt::Key_Down, GridKey::Down},
        {Qt::Key_Delete, GridKey::Delete}};
    for (const auto& [qtKey, code] : named)
        if (qtKey == key)
            return code;
    // Symbols by the key they are typed with.
    if (!event.text().isEmpty() && event.text().at(0).isPrint()) {
        int code = 0;
        int shift = 0;
        // The shift state found here is dropped: callers take it from the event's own modifiers.
        GridInput::keyOfChar(event.text().at(0), code, shift);
        return code;
    }
    return 0;
}

int gridShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? GridShift::Shift : 0) |
           (modifiers & Qt::ControlModifier ? GridShift::Ctrl : 0) |
           (modifiers & Qt::AltModifier ? GridShift::Alt : 0);
}

GridView::GridView(Grid& grid, QWidget* parent)
    : QAbstractScrollArea(parent), m_grid(grid), m_input(grid)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the viewport before a paint, so paintEvent() must cover the whole
    // exposed area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    // Must come before the observer is set: modelChanged() goes straight to syncEditor(), which
    // works on these widgets.
    setUpEditors();

    m_grid.setObserver([this] { modelChanged(); });
    modelChanged();
}

GridView::~GridView()
{
    // The observer captures this view and the grid lives on, so it must be taken out here.
    m_grid.setObserver({});
}

// --- geometry ---------------------------------------------------------------

QRect GridView::cellRect(int row, int col) const
{
    if (row < 0 || row >= m_grid.Rows() || col < 0 || col >= m_grid.Cols())
        return {};
    const GridLayout layout = layoutOf(m_grid, *this);
    const GridRange block = m_grid.mergedRange(row, col);
    // A scrolled block shows only in its own pane, never over frozen cells.
    const QRect pane(QPoint(layout.cols.paneStart(block.col1), layout.rows.paneStart(block.row1)),
                     QPoint(viewport()->width() - 1, viewport()->height() - 1));
    // Any cell of a merged block gives the rectangle of the whole block, cut to the part that
    // shows.
    const QRect shown = blockRect(layout, block) & pane;
    return shown.isEmpty() ? QRect() : shown;
}

// Gives the cell by its own row and column, even inside a merged block; it is not mapped to the
// block's first cell.
std::optional<GridCellPos> GridView::cellAt(const QPoint& pos) const
{
    const GridLayout layout = layoutOf(m_grid, *this);
    const int row = layout.rows.lineAt(pos.y());
    const int col = layout.cols.lineAt(pos.x());
    if (row < 0 || col < 0)
        return std::nullopt;
    return GridCellPos{row, col};
}

QSize GridView::sizeHint() const
{
    const GridLayout layout = layoutOf(m_grid, *this, false);
    // A small grid asks for just its own size; a larger one for at most ten default columns by
    // twenty default rows, plus the frame on both sides.
    const int width =
        std::min(layout.cols.total(), toPixels(10 * Grid::kDefaultColWidth, logicalDpiX()));
    const int height =
        std::min(layout.rows.total(), toPixels(20 * Grid::kDefaultRowHeight, logicalDpiY()));
    const int frame = 2 * frameWidth();
    return {width + frame, height + frame};
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_grid.setClientSize(toTwips(viewport()->width(), logicalDpiX()),
                         toTwips(viewport()->height(), logicalDpiY()));
    // Bars, editor and painting depend on the viewport's size as well, so a refresh is queued
    // whatever the model reports.
    modelChanged();
}

// --- following the model ----------------------------------------------------

void GridView::modelChanged()
{
    // Not put off like the refresh: keyPressEvent() looks at m_activeEditor straight after
    // EditCell().
    syncEditor();
    // A sheet fills thousands of cells at a time; lay out once afterwards.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    // With this view as the context object, a call still queued when the view is destroyed is
    // discarded.
    QMetaObject::invokeMethod(
        this, [this] { refresh(); }, Qt::QueuedConnection);
}

void GridView::refresh()
{
    // Cleared first, so a change made during the refresh queues another one.
    m_refreshPending = false;
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

void GridView::updateScrollBars()
{
    // Setting a bar's value calls scrollContentsBy() before it returns; the flag makes that call
    // do nothing.
    const QScopedValueRollback guard(m_updatingBars, true);
    const GridLayout layout = layoutOf(m_grid, *this);
    setUpBar(*verticalScrollBar(), layout.rows, viewport()->height());
    setUpBar(*horizontalScrollBar(), layout.cols, viewport()->width());
}

void GridView::scrollContentsBy(int, int)
{
    if (m_updatingBars)
        return;
    // The editor would be left over another cell; its text goes in first.
    m_grid.commitEdit();
    // Taken after the commit, which can change the model.
    const GridLayout layout = layoutOf(m_grid, *this);
    const QList<int> rows = layout.rows.shownScrollable();
    const int rowIndex = verticalScrollBar()->value();
    // Turns the bar's index into a row number: with rows 1, 2, 4 and 5 shown, value 2 makes row 4
    // the top row. The bounds test also covers a grid with no scrollable rows, and the comparison
    // leaves TopRow alone when only the other bar moved.
    if (rowIndex < rows.size() && rowIndex != indexOfLine(rows, m_grid.TopRow()))
        m_grid.setTopRow(rows.at(rowIndex));
    const QList<int> cols = layout.cols.shownScrollable();
    const int colIndex = horizontalScrollBar()->value();
    if (colIndex < cols.size() && colIndex != indexOfLine(cols, m_grid.LeftCol()))
        m_grid.setLeftCol(cols.at(colIndex));
}

// --- painting ---------------------------------------------------------------

void GridView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Shows wherever no cell is painted, beyond the last row and column.
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    const GridLayout layout = layoutOf(m_grid, *this);
    const QSize area = viewport()->size();
    for (const AxisPane& rowPane : layout.rows.panes(area.height())) {
        for (const AxisPane& colPane : layout.cols.panes(area.width())) {
            painter.save();
            // A block that is partly scrolled away has a rectangle reaching past its pane; the
            // clip keeps it off the fixed cells. The pane's end is exclusive while a QRect built
            // from corners includes both, hence the - 1.
            painter.setClipRect(
                QRect(QPoint(colPane.from, rowPane.from), QPoint(colPane.to - 1, rowPane.to - 1)));
            // Kept per pane: a block that spans two panes is painted once in each, clipped to it.
            // Single cells never enter the list.
            QList<GridRange> merged;
            for (int r = rowPane.first; r <= rowPane.last; ++r) {
                for (int c = colPane.first; c <= colPane.last; ++c) {
                    if (layout.rows.size(r) == 0 || layout.cols.size(c) == 0)
                        continue;
                    const GridRange block = m_grid.mergedRange(r, c);
                    if (block.row1 != block.row2 || block.col1 != block.col2) {
                        if (merged.contains(block))
                            continue;
                        merged.append(block);
                    }
                    // The block is painted from whichever of its visible cells comes first, so it
                    // still shows when its top-left cell is scrolled away or hidden.
                    paintCell(painter, blockRect(layout, block), block);
                }
            }
            painter.restore();
        }
    }
}

// Colours, text and check state come from the block's top-left cell; being current or selected is
// judged for the whole block.
void GridView::paintCell(QPainter& painter, const QRect& rect, const GridRange& block) const
{
    const int row = block.row1;
    const int col = block.col1;
    const bool fixed = row < m_grid.FixedRows() || col < m_grid.FixedCols();
    const bool current = block.contains(m_grid.Row(), m_grid.Col());
    const bool selected = !fixed && !current && intersects(block, m_grid.GetSelection());

    QColor back = m_grid.cellBackColorAt(row, col);
    if (!back.isValid()) {
        // Counted from the first row that is not fixed: with one fixed row, row 1 is plain and row
        // 2 alternate. A cell's own colour goes before all of these.
        const bool alternate =
            m_grid.BackColorAlternate().isValid() && (row - m_grid.FixedRows()) % 2 == 1;
        back = fixed       ? m_grid.BackColorFixed()
               : alternate ? m_grid.BackColorAlternate()
                           : m_grid.BackColor();
    }
    QColor fore = m_grid.cellForeColorAt(row, col);
    if (!fore.isValid())
        fore = fixed ? m_grid.ForeColorFixed() : m_grid.ForeColor();
    // Comes last so that the highlight also replaces colours set on the cell itself.
    if (selected) {
        back = palette().color(QPalette::Highlight);
        fore = palette().color(QPalette::HighlightedText);
    }
    painter.fillRect(rect, back);

    const GridCheck check = m_grid.cellCheck(row, col);
    if (check != GridCheck::None) {
        QStyleOptionButton box;
        box.initFrom(this);
        const int width = style()->pixelMetric(QStyle::PM_IndicatorWidth, &box, this);
        const int height = style()->pixelMetric(QStyle::PM_IndicatorHeight, &box, this);
        box.rect =
            QRect(rect.center().x() - width / 2, rect.center().y() - height / 2, width, height);
        // initFrom() copies the view's focus state, which would otherwise let the style draw every
        // box as focused.
        box.state = (box.state & ~QStyle::State_HasFocus) |
                    (check == GridCheck::Checked ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
    }
    // A cell with a check box shows the box alone, never its text.
    const QString text =
        check == GridCheck::None ? displayText(m_grid.shownText(row, col)) : QString();
    if (!text.isEmpty()) {
        painter.setPen(fore);
        // The extra pixel on the right and at the bottom is the grid line's: a cell spanning 0 to
        // 59 gets text from 3 to 55, with the line at 59.
        painter.drawText(rect.adjusted(kTextMargin, 0, -kTextMargin - 1, -1),
                         alignmentFlags(m_grid.cellAlignmentAt(row, col), text), text);
    }
    painter.setPen(fixed ? kFixedLineColor : kLineColor);
    // Each cell draws just its right and bottom lines; the cells above and to the left supply the
    // others.
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (current) {
        painter.setPen(QPen(fore, 1, Qt::DotLine));
        // drawRect() reaches one pixel past the rectangle's right and bottom, so the dots end just
        // inside the grid lines.
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

// --- mouse and keys ---------------------------------------------------------

bool GridView::event(QEvent* event)
{
    // Tab moves within the grid instead of to the next widget.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Called directly because the base class would use Tab to move the focus. With Ctrl or
            // Alt held, Tab is left to it.
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (m_handlingInput)
        return;
    const QScopedValueRollback busy(m_handlingInput, true);
    if (typesText(*event)) {
        for (const QChar ch : event->text())
            m_input.typeChar(ch);
        // The character may just have opened a masked editor with all its text selected; this
        // moves the caret to where the model goes on typing.
        placeMaskCaret();
        return;
    }
    // Alt+Down or Alt+Up on a list cell opens its editor with the list
    // dropped down, as on a list cell whose editor is open. The cell's
    // list is known once its edit begins (the sheet decides it there): a
    // cell that turns out to take text is left as it was.
    const bool listKey = (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
                         (event->modifiers() & Qt::AltModifier);
    if (listKey && !m_grid.isEditing() && m_grid.Editable() == GridEditable::KbdMouse) {
        m_grid.EditCell();
        // Relies on the editor widget having been chosen during EditCell(). For a text editor the
        // cast gives null and the edit is cancelled.
        if (auto* list = qobject_cast<QComboBox*>(m_activeEditor))
            list->showPopup();
        else if (m_grid.isEditing())
            m_grid.cancelEdit();
        return;
    }
    const int code = gridKeyCode(*event);
    if (code == 0) {
        event->ignore();
        return;
    }
    // Read before the key is handled: an Escape that cancels an edit would otherwise look like one
    // with nothing to cancel, and would close the dialog too.
    const bool editing = m_grid.isEditing();
    m_input.keyDown(code, gridShift(event->modifiers()));
    // Escape with no edit to cancel is the window's: a dialog closes on it.
    // So is Enter in a grid that takes no edit: a dialog takes its default
    // button.
    if ((code == GridKey::Escape && !editing) ||
        (code == GridKey::Enter && !editing && m_grid.Editable() == GridEditable::None))
        event->ignore();
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    if (m_handlingInput)
        return;
    const QScopedValueRollback busy(m_handlingInput, true);
    const auto cell = cellAt(event->position().toPoint());
    // Remembered so that movement within the pressed cell does not count as a drag.
    m_dragCell = cell;
    m_swallowRelease = false;
    m_input.mouseDown(cell ? cell->row : -1, cell ? cell->col : -1, gridButton(event->button()),
                      gridShift(event->modifiers()));
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_handlingInput || !(event->buttons() & Qt::LeftButton))
        return;
    const auto cell = cellAt(event->position().toPoint());
    if (!cell || cell == m_dragCell)
        return;
    const QScopedValueRollback busy(m_handlingInput, true);
    m_dragCell = cell;
    m_input.mouseDrag(cell->row, cell->col);
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_handlingInput || event->button() != Qt::LeftButton)
        return;
    // Swallows one release, the one that ends a double click, and clears the mark in the same
    // step.
    if (std::exchange(m_swallowRelease, false))
        return;
    const QScopedValueRollback busy(m_handlingInput, true);
    m_clickedCell = cellAt(event->position().toPoint());
    m_input.mouseUp();
}

// Qt sends press, release, double click, release. The first press and
// release are already MouseDown and Click, so the double click adds only
// DblClick and the editor; a double click on its own is a whole one.
void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Must stay ahead of the guard below, since mousePressEvent() drops its event when
        // m_handlingInput is already set.
        mousePressEvent(event);
        return;
    }
    if (m_handlingInput)
        return;
    const QScopedValueRollback busy(m_handlingInput, true);
    const auto cell = cellAt(event->position().toPoint());
    m_swallowRelease = true;
    if (!cell || cell != std::exchange(m_clickedCell, std::nullopt)) {
        m_input.doubleClick(cell ? cell->row : -1, cell ? cell->col : -1);
        return;
    }
    // The handler is optional, and it may move the current cell; the test after it keeps the
    // editor from opening on a cell that was not double-clicked.
    if (m_grid.events().dblClick)
        m_grid.events().dblClick();
    if (m_grid.Row() == cell->row && m_grid.Col() == cell->col)
        m_grid.EditCell();
}

void GridView::wheelEvent(QWheelEvent* event)
{
    if (m_wheelPassesOn) {
        event->ignore();
        return;
    }
    // Accepted even when the turn is then dropped, so that the surrounding window does not scroll
    // instead.
    event->accept();
    if (m_handlingInput)
        return;
    const QScopedValueRollback busy(m_handlingInput, true);
    m_input.wheel(event->angleDelta().y());
}
