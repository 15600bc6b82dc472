/*
 * Tests a grid and a drop-down selector through their views: input goes in as Qt events, and the
 * outcome is read from the model, the events it raised and the drawn pixels. A typical grid test
 * fills a Grid, shows a GridView built on it, sends mouse, key, wheel or focus events and
 * compares. The model is declared before its view, so it is still there when the view goes.
 * EventLog takes over the model's handlers and is attached after the filling, which keeps set-up
 * events out of the expected lists. Pixel checks find text by its darkness and compare places or
 * counts, so they name no font.
 */
#include <cstdlib>
#include <memory>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

#include "support/test_main.h"

#include "platform/grid/grid_view.h"
#include "platform/grid/selector_view.h"

namespace grid_view_test {

namespace {

// The grid's events as short strings, in the order they come.
class EventLog
{
public:
    // Assigning a handler replaces the one set before, so a test cannot both log one of these
    // events and answer it. Tests that need their own keyPressEdit or beforeEdit go without a log.
    explicit EventLog(Grid& grid)
    {
        GridEvents& e = grid.events();
        e.enterCell = [this] {
            m_entries << QStringLiteral("EnterCell");
        };
        e.click = [this] {
            m_entries << QStringLiteral("Click");
        };
        e.dblClick = [this] {
            m_entries << QStringLiteral("DblClick");
        };
        // The second argument is dropped, so expected lists give the button alone: "MouseDown 1"
        // for left, "MouseDown 2" for right.
        e.mouseDown = [this](int button, int) {
            m_entries << QStringLiteral("MouseDown %1").arg(button);
        };
        // The code comes by reference and a handler may change it. The log only reads it, so the
        // key goes on as it came; the same holds for the flag of beforeEdit and the key of
        // keyPressEdit.
        e.keyDown = [this](int& code, int shift) {
            m_entries << QStringLiteral("KeyDown %1 %2").arg(code).arg(shift);
        };
        e.beforeEdit = [this](int row, int col, bool&) {
            m_entries << QStringLiteral("BeforeEdit %1,%2").arg(row).arg(col);
        };
        e.keyPressEdit = [this](int, int, int& key) {
            m_entries << QStringLiteral("KeyPressEdit %1").arg(key);
        };
        e.afterEdit = [this](int row, int col) {
            m_entries << QStringLiteral("AfterEdit %1,%2").arg(row).arg(col);
        };
    }
    // The handlers capture this. A copy would get no events of its own, as the grid would go on
    // writing to the first log.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Hands over the entries and leaves the log empty, so the next comparison covers just what
    // happened since this call.
    QStringList take() { return std::exchange(m_entries, {}); }

private:
    QStringList m_entries;
};

// Every cell holds "row,col"; the fixed ones too.
void fillGrid(Grid& grid, int rows, int cols, int fixedRows, int fixedCols)
{
    // The size is set before the texts, since the loops below write to every row and column up to
    // these counts.
    grid.setRows(rows);
    grid.setCols(cols);
    grid.setFixedRows(fixedRows);
    grid.setFixedCols(fixedCols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    // Puts the current cell on the first cell that is not fixed. With one fixed row and one fixed
    // column that is 1,1, the start that the expected cursor positions count from.
    grid.Select(fixedRows, fixedCols);
}

// The view is built on the caller's grid, so the grid must be declared before the returned pointer
// and outlive it.
std::unique_ptr<GridView> showView(Grid& grid, QSize size = {400, 300})
{
    auto view = std::make_unique<GridView>(grid);
    view->resize(size);
    view->show();
    // Lets the pending show and resize events run, so that the layout is settled before a test
    // asks for cell rectangles or grabs pixels.
    QCoreApplication::processEvents();
    return view;
}

QImage grab(GridView& view)
{
    // Grabs the viewport and not the whole view, so pixel positions match cellRect and the scroll
    // bars stay out of the picture.
    return view.viewport()->grab().toImage();
}

// The runs of columns (Horizontal) or rows (Vertical) of `rect` that hold
// dark text pixels, each as [first, last].
QList<std::pair<int, int>> inkRuns(const QImage& image, const QRect& rect, Qt::Orientation along)
{
    // One loop serves both directions: i walks along the wanted axis and j across it. For
    // Horizontal, i is a column and j goes down that column.
    const bool horizontal = along == Qt::Horizontal;
    const int length = horizontal ? rect.width() : rect.height();
    const int depth = horizontal ? rect.height() : rect.width();
    QList<std::pair<int, int>> runs;
    for (int i = 0; i < length; ++i) {
        bool ink = false;
        // One dark pixel settles the line, so the inner loop stops at the first.
        for (int j = 0; j < depth && !ink; ++j) {
            const QPoint p = horizontal ? QPoint(rect.left() + i, rect.top() + j)
                                        : QPoint(rect.left() + j, rect.top() + i);
            // Grey values run from 0 for black to 255 for white. Below 100 counts as text, which
            // leaves out light backgrounds and the paler edges of smoothed letters.
            ink = qGray(image.pixel(p)) < 100;
        }
        if (!ink)
            continue;
        // Runs are given in image coordinates, not relative to the rectangle, so callers can
        // compare them with cell edges directly.
        const int at = (horizontal ? rect.left() : rect.top()) + i;
        // A dark line next to the last run extends it, any other starts a new one. Dark columns 5,
        // 6 and 9 give [5, 6] and [9, 9].
        if (!runs.isEmpty() && runs.last().second == at - 1)
            runs.last().second = at;
        else
            runs.append({at, at});
    }
    return runs;
}

// Where the ink of a cell sits: 'L', 'C' or 'R' across, 'T', 'C' or 'B' down.
QString inkPlace(const QImage& image, const QRect& cell)
{
    const QRect inside = cell.adjusted(3, 3, -3, -3); // clear of lines and focus rectangle
    const auto across = inkRuns(image, inside, Qt::Horizontal);
    const auto down = inkRuns(image, inside, Qt::Vertical);
    if (across.isEmpty() || down.isEmpty())
        return QStringLiteral("none");
    // Compares the free space on both sides of the ink. With ink from 10 to 40 in a range of 3 to
    // 96, 7 pixels lie before it and 56 after, so the answer is the low side.
    auto place = [](int first, int last, int from, int to, QChar low, QChar high) {
        const int before = first - from;
        const int after = to - last;
        // Up to four pixels of difference still count as centred, because letters seldom fill
        // their box evenly. A cell must therefore be clearly larger than its text for the sides to
        // be told apart.
        if (std::abs(before - after) <= 4)
            return QChar(u'C');
        return before < after ? low : high;
    };
    // The start of the first run and the end of the last one enclose all the ink, so gaps between
    // letters or lines do not matter.
    return QString(place(across.first().first, across.last().second, inside.left(), inside.right(),
                         u'L', u'R')) +
           place(down.first().first, down.last().second, inside.top(), inside.bottom(), u'T', u'B');
}

// Sends one wheel event to the middle of the viewport. Qt counts 120 to a notch, and a negative
// delta scrolls towards later rows.
void sendWheel(GridView& view, int angleDelta)
{
    const QPointF pos = view.viewport()->rect().center();
    // The pixel delta is left empty, as with a plain mouse wheel, so the view has the angle delta
    // to go by.
    QWheelEvent wheel(pos, view.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, angleDelta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
}

// Clicks the middle of the cell as the view places it now. The cell has to be on screen, because
// cellRect gives a null rectangle for hidden and scrolled-out cells.
void clickCell(GridView& view, int row, int col, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(view.viewport(), button, modifiers, view.cellRect(row, col).center());
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The class has no fields: each test builds its own models and views, so no
// test depends on another having run.
class GridViewTest : public QObject
{
    Q_OBJECT

private slots:
    // --- drawing and scrolling ---------------------------------------------
    void scrollingKeepsFixedRowsInPlace_data();
    void scrollingKeepsFixedRowsInPlace();
    void hiddenLinesTakeNoSpace();
    void mergedHeaderIsOneCell();
    void lineBreaksDrawSeparateLines_data();
    void lineBreaksDrawSeparateLines();
    void captionRowsFitTheirLines_data();
    void captionRowsFitTheirLines();
    void cellColours_data();
    void cellColours();
    void alignment_data();
    void alignment();
    void gridsWithoutDataRowsTakeInput_data();
    void gridsWithoutDataRowsTakeInput();

    // --- mouse and keys ----------------------------------------------------
    void clickRaisesEventsInOrder_data();
    void clickRaisesEventsInOrder();
    void doubleClickRaisesEachEventOnce_data();
    void doubleClickRaisesEachEventOnce();
    void dragExtendsSelection();
    void keysReachTheGridOnce_data();
    void keysReachTheGridOnce();

    // --- the editor ----------------------------------------------------------
    void typingOpensEditorAndEnterCommits();
    void keyPressEditFiltersEditorKeys();
    void keyRulesMeasureWhatTheKeyJoins();
    void editorKeysEndOrMoveTheEdit_data();
    void editorKeysEndOrMoveTheEdit();
    void editorClosedByTheModelDisappears();
    void dropDownEditor();
    void altDownOnAListCell_data();
    void altDownOnAListCell();
    void focusLeavingTheEditor_data();
    void focusLeavingTheEditor();
    void editableListEditor();
    void secretCellsShowStars();
    void escapeWithoutAnEditReachesTheWindow();
    void maskedEditorShowsTheModelsShape();

    // --- the selector --------------------------------------------------------
    void selectorShowsModelTextWithoutEntry();
    void selectorRaisesClickOnlyForPicks();
    void selectorLeftIsNoPick();
    void selectorTypingAndEnter();
};

// --- drawing and scrolling -------------------------------------------------

void GridViewTest::scrollingKeepsFixedRowsInPlace_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expectedTop");
    QTest::newRow("TopRow from code") << "code" << 60;
    QTest::newRow("scroll bar") << "bar" << 60;
    // The view starts with row 2 on top, so five notches to row 52 make ten rows a notch.
    QTest::newRow("wheel, five notches") << "wheel" << 52;
}

// Scrolls in one of three ways and checks that the fixed rows keep their pixels while the rows
// below change. The three ways must leave the model, the cell rectangles and the scroll bar in
// agreement.
void GridViewTest::scrollingKeepsFixedRowsInPlace()
{
    QFETCH(QString, how);
    QFETCH(int, expectedTop);
    Grid grid;
    fillGrid(grid, 200, 4, 2, 1);
    auto view = showView(grid, {300, 200});
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    // Row 2 is the first row that scrolls, so before any scrolling its top edge is the height of
    // the two fixed rows.
    const int fixedHeight = view->cellRect(2, 1).top();
    const int width = view->viewport()->width();
    const int height = view->viewport()->height();
    const QRect header = view->cellRect(0, 1);
    const QImage before = grab(*view);

    // Bar values leave out the two fixed rows, so value 58 stands for top row 60, the same place
    // setTopRow(60) reaches.
    if (how == QLatin1String("code"))
        grid.setTopRow(60);
    else if (how == QLatin1String("bar"))
        view->verticalScrollBar()->setValue(58);
    else
        sendWheel(*view, -5 * 120);

    QCOMPARE(grid.TopRow(), expectedTop);
    const QImage after = grab(*view);
    QCOMPARE(after.copy(0, 0, width, fixedHeight), before.copy(0, 0, width, fixedHeight));
    // The part below must differ, or the comparison above would also pass for a view that never
    // repainted.
    QVERIFY(after.copy(0, fixedHeight, width, height - fixedHeight) !=
            before.copy(0, fixedHeight, width, height - fixedHeight));
    QCOMPARE(view->cellRect(0, 1), header);
    // The new top row starts right under the fixed rows, where row 2 was before.
    QCOMPARE(view->cellRect(expectedTop, 1).top(), fixedHeight);
    // A row scrolled out above has a null rectangle and not one with a negative top.
    QVERIFY(view->cellRect(2, 1).isNull());
    // The bar follows what the model shows.
    QTRY_COMPARE(view->verticalScrollBar()->value(), expectedTop - 2);
}

// Columns of width 0 and rows of height 0 have no rectangle, and their neighbours touch. The
// model's own idea of visible rows and the scroll range must leave them out as well.
void GridViewTest::hiddenLinesTakeNoSpace()
{
    Grid grid;
    fillGrid(grid, 60, 5, 1, 1);
    // Sizes are in twips, 1440 to the inch, so this column is as wide as the screen's logical dots
    // per inch: 96 pixels at 96 dpi.
    grid.setColWidth(1, 1440);
    grid.setColWidth(2, 0);
    for (int r = 10; r < 20; ++r)
        grid.setRowHeight(r, 0);
    auto view = showView(grid, {400, 300});

    // An inch of twips is the screen's logical inch.
    QCOMPARE(view->cellRect(1, 1).width(), view->logicalDpiX());
    QVERIFY(view->cellRect(1, 2).isNull());
    // QRect's right() is the last pixel inside, so the next column starts one further on.
    QCOMPARE(view->cellRect(1, 3).left(), view->cellRect(1, 1).right() + 1);
    QVERIFY(view->cellRect(15, 1).isNull());
    QCOMPARE(view->cellRect(20, 1).top(), view->cellRect(9, 1).bottom() + 1);

    // The model was told the client size: a row counts as visible exactly
    // when it shows whole.
    const int rowHeight = view->cellRect(1, 1).height();
    for (int r = 1; r < 40; ++r) {
        const QRect rect = view->cellRect(r, 1);
        // The view may show part of a row at the bottom edge. Comparing with the full row height
        // makes such a row count as not visible, like the hidden and the scrolled-out ones.
        QCOMPARE(grid.RowIsVisible(r), !rect.isNull() && rect.height() == rowHeight);
    }

    // Bar positions count only the rows that take space: 1 to 9, 20, 21.
    QTRY_VERIFY(view->verticalScrollBar()->maximum() >= 10);
    view->verticalScrollBar()->setValue(10);
    // Position 0 is row 1, so rows 1 to 9 take positions 0 to 8, row 20 takes 9 and row 21 takes
    // 10.
    QCOMPARE(grid.TopRow(), 21);
}

// Equal neighbouring texts in a merging fixed row share one rectangle, with no line between them
// and the text centred over both. Row 0 has "Port, No" in columns 1 and 2 and "Name" in column 3,
// so just the first two join.
void GridViewTest::mergedHeaderIsOneCell()
{
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    // Tall enough for two lines of text with a clear gap between them, which the count of vertical
    // runs below needs.
    grid.setRowHeight(0, 700);
    for (int c = 1; c < 4; ++c)
        grid.setColAlignment(c, GridAlign::CenterCenter);
    grid.setMergeCells(int(GridMerge::FixedOnly));
    grid.setMergeRow(0, true);
    grid.setTextMatrix(0, 1, QStringLiteral("Port\r\nNo"));
    grid.setTextMatrix(0, 2, QStringLiteral("Port\r\nNo"));
    grid.setTextMatrix(0, 3, QStringLiteral("Name"));
    auto view = showView(grid);

    // Either column of the merged pair answers with the whole rectangle, twice the width of one
    // column here, as both have the default width.
    const QRect merged = view->cellRect(0, 1);
    QCOMPARE(view->cellRect(0, 2), merged);
    QCOMPARE(merged.width(), 2 * view->cellRect(1, 1).width());
    const QImage image = grab(*view);
    // Row 1 is not merged, so its cell still tells where column 1 ends.
    const int boundary = view->cellRect(1, 1).right(); // where the grid line would be
    // Two pixels below the top lies above the text, so anything but the fixed background here
    // would be a line.
    QCOMPARE(image.pixelColor(boundary, merged.top() + 2), grid.BackColorFixed());
    const auto across = inkRuns(image, merged.adjusted(3, 3, -3, -3), Qt::Horizontal);
    QVERIFY(!across.isEmpty());
    // The middle of the ink must fall on the old border between the columns. Text centred in
    // column 1 alone would lie half a column to the left.
    QVERIFY(std::abs((across.first().first + across.last().second) / 2 - boundary) <= 3);
    // Two runs downwards are the two lines of text. One run would mean that the line break was
    // lost or the lines overlap.
    QCOMPARE(inkRuns(image, merged.adjusted(3, 3, -3, -3), Qt::Vertical).size(), 2);

    // Without the row's merge flag the same texts are two cells.
    grid.setMergeRow(0, false);
    const QImage apart = grab(*view);
    QVERIFY(apart.pixelColor(boundary, merged.top() + 2) != grid.BackColorFixed());
    QVERIFY(inkRuns(apart, view->cellRect(0, 1).adjusted(3, 3, -3, -3), Qt::Horizontal).size() > 0);
    QVERIFY(inkRuns(apart, view->cellRect(0, 2).adjusted(3, 3, -3, -3), Qt::Horizontal).size() > 0);
}

void GridViewTest::lineBreaksDrawSeparateLines_data()
{
    QTest::addColumn<QString>("lineBreak");
    QTest::newRow("LF CR") << QStringLiteral("\n\r");
    QTest::newRow("lone CR") << QStringLiteral("\r");
    QTest::newRow("lone LF") << QStringLiteral("\n");
}

// Draws the cell once with CR LF and once with another line break, and expects identical pictures.
// A pair such as LF CR must count as one break, or an empty line would shift the second word.
void GridViewTest::lineBreaksDrawSeparateLines()
{
    QFETCH(QString, lineBreak);
    Grid grid;
    fillGrid(grid, 4, 3, 1, 1);
    grid.setRowHeight(1, 700);
    // Moves the current cell away, so its focus rectangle cannot add dark pixels to cell 1,1.
    grid.Select(2, 2);
    grid.setTextMatrix(1, 1, QStringLiteral("Port\r\nNo"));
    auto view = showView(grid);
    const QImage reference = grab(*view);
    // Makes sure the reference itself shows two lines; two equally wrong pictures would otherwise
    // compare as equal.
    QCOMPARE(inkRuns(reference, view->cellRect(1, 1).adjusted(3, 3, -3, -3), Qt::Vertical).size(),
             2);

    grid.setTextMatrix(1, 1, QStringLiteral("Port") + lineBreak + QStringLiteral("No"));
    QCOMPARE(grab(*view), reference);
}

void GridViewTest::captionRowsFitTheirLines_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("twips");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines"); // the lines the row must hold; 0 for hidden
    QTest::newRow("two lines in a low caption row") << 0 << 350 << "DIAL\r\nTYPE" << 2;
    // One LF and one lone CR make two breaks and so three lines.
    QTest::newRow("three lines") << 0 << 350 << "A\nB\rC" << 3;
    // Height 0 wins over the text: a hidden caption row must not grow back because its caption has
    // two lines.
    QTest::newRow("hidden caption row") << 0 << 0 << "DIAL\r\nTYPE" << 0;
    // Row 2 is the first row below the two fixed ones. Its two-line text does not raise it, so it
    // need hold just one line.
    QTest::newRow("a data row keeps its height") << 2 << 350 << "1\r\n2" << 1;
}

// Fixed rows grow until all lines of their text fit, while data rows keep the height they were
// given. The row's height is set before the view is made, so the view starts with a row that may
// be too low.
void GridViewTest::captionRowsFitTheirLines()
{
    QFETCH(int, row);
    QFETCH(int, twips);
    QFETCH(QString, text);
    QFETCH(int, lines);
    Grid grid;
    fillGrid(grid, 6, 3, 2, 1);
    grid.setRowHeight(row, twips);
    grid.setTextMatrix(row, 1, text);
    auto view = showView(grid);
    const QRect cell = view->cellRect(row, 1);
    if (lines == 0) {
        QVERIFY(cell.isNull());
        // A hidden row has no rectangle, so there is no height or ink left to check.
        return;
    }
    const int lineSpacing = view->fontMetrics().lineSpacing();
    QVERIFY2(cell.height() >= lines * lineSpacing,
             qPrintable(QStringLiteral("%1 pixels").arg(cell.height())));
    // Adding 720, half of 1440, rounds twips to the nearest pixel. At 96 dpi, 350 twips are 33600
    // / 1440 = 23.3, and the sum gives 23.
    if (lines == 1)
        QCOMPARE(cell.height(), (view->logicalDpiY() * twips + 720) / 1440);
    else
        QCOMPARE(inkRuns(grab(*view), cell.adjusted(3, 1, -3, -1), Qt::Vertical).size(), lines);
}

void GridViewTest::cellColours_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QColor>("expected");
    // The fixed colour is the grid's default, as cellColours never sets one. The alternate colour
    // must match the value given to setBackColorAlternate there.
    const QColor fixed(212, 208, 200);
    const QColor alternate(230, 240, 255);
    QTest::newRow("fixed") << 0 << 1 << fixed;
    QTest::newRow("fixed column of a data row") << 2 << 0 << fixed;
    QTest::newRow("first data row") << 1 << 3 << QColor(Qt::white);
    // Alternation counts from the first data row: row 1 is plain, row 2 alternate, row 3 plain,
    // row 4 alternate.
    QTest::newRow("second data row: alternate") << 2 << 3 << alternate;
    QTest::newRow("own colour over alternate") << 2 << 1 << QColor(Qt::red);
    QTest::newRow("own colour of a fixed cell") << 0 << 2 << QColor(Qt::yellow);
    // Taken from the application's palette while the test runs, so the row holds under different
    // desktop colours.
    QTest::newRow("selected") << 5 << 2 << QApplication::palette().color(QPalette::Highlight);
    // The selection covers rows 4 to 5 and columns 1 to 2, yet its current cell 4,1 keeps its
    // normal background, here the alternate colour of an even row.
    QTest::newRow("current cell of the selection") << 4 << 1 << alternate;
}

// Which background wins is read from the middle pixel of a cell. The cells are left without text,
// so no letter can cover that pixel.
void GridViewTest::cellColours()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QColor, expected);
    Grid grid;
    grid.setRows(7);
    grid.setCols(4);
    grid.setBackColorAlternate(QColor(230, 240, 255));
    // setCellBackColor works on the current cell, so each cell is selected before it is coloured.
    // The last Select leaves the range that the two selection rows of the data expect.
    grid.Select(2, 1);
    grid.setCellBackColor(Qt::red);
    grid.Select(0, 2);
    grid.setCellBackColor(Qt::yellow);
    grid.Select(4, 1, 5, 2);
    auto view = showView(grid);
    const QImage image = grab(*view);
    QCOMPARE(image.pixelColor(view->cellRect(row, col).center()), expected);
}

void GridViewTest::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("place");
    QTest::newRow("left top") << int(GridAlign::LeftTop) << "abc"
                              << "LT";
    QTest::newRow("left centre") << int(GridAlign::LeftCenter) << "abc"
                                 << "LC";
    QTest::newRow("centre top") << int(GridAlign::CenterTop) << "abc"
                                << "CT";
    QTest::newRow("centre centre") << int(GridAlign::CenterCenter) << "abc"
                                   << "CC";
    QTest::newRow("right centre") << int(GridAlign::RightCenter) << "abc"
                                  << "RC";
    QTest::newRow("right bottom") << int(GridAlign::RightBottom) << "abc"
                                  << "RB";
    // General alignment depends on the content: a number goes to the right and other text to the
    // left, both centred downwards.
    QTest::newRow("general number") << int(GridAlign::General) << "1234"
                                    << "RC";
    QTest::newRow("general text") << int(GridAlign::General) << "abc"
                                  << "LC";
}

// Sets the alignment on the column, puts a short text in a roomy cell and asks inkPlace where the
// ink landed.
void GridViewTest::alignment()
{
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(QString, place);
    Grid grid;
    grid.setRows(3);
    grid.setCols(3);
    // Far wider and higher than the text, so that left, centre and right differ by much more than
    // the tolerance in inkPlace.
    grid.setColWidth(1, 2400);
    grid.setRowHeight(1, 900);
    grid.setColAlignment(1, GridAlign(alignment));
    grid.setTextMatrix(1, 1, text);
    // The current cell is elsewhere, so cell 1,1 is drawn without selection or focus marks.
    grid.Select(2, 2);
    auto view = showView(grid);
    QCOMPARE(inkPlace(grab(*view), view->cellRect(1, 1)), place);
}

void GridViewTest::gridsWithoutDataRowsTakeInput_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("fixedRows");
    QTest::newRow("no cells") << 0 << 0 << 0;
    QTest::newRow("header only") << 1 << 3 << 1;
    // Forty fixed rows do not fit into 150 pixels, so the view is full before any data row could
    // come, and there is none.
    QTest::newRow("fixed rows taller than the view") << 40 << 3 << 40;
}

// Sends a click, keys and a wheel turn to grids that have no cell to edit or move to. The events
// still reach the grid, but nothing may open an editor.
void GridViewTest::gridsWithoutDataRowsTakeInput()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, fixedRows);
    Grid grid;
    grid.setEditable(GridEditable::KbdMouse);
    grid.setRows(rows);
    grid.setCols(cols);
    grid.setFixedRows(fixedRows);
    auto view = showView(grid, {200, 150});
    EventLog log(grid);
    QVERIFY(!grab(*view).isNull());
    // Near the lower right corner of a 200 by 150 view, away from the first cells.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(190, 140));
    QTest::keyClick(view.get(), Qt::Key_Down);
    QTest::keyClicks(view.get(), QStringLiteral("a"));
    sendWheel(*view, -120);
    QCoreApplication::processEvents();
    // No EnterCell, as there is no cell to enter, and no BeforeEdit for the letter although the
    // grid is editable. The wheel adds no entry.
    QCOMPARE(log.take(), (QStringList{"MouseDown 1", "Click", "KeyDown 40 0", "KeyDown 65 0"}));
    QVERIFY(!grid.isEditing());
}

// --- mouse and keys ----------------------------------------------------------

void GridViewTest::clickRaisesEventsInOrder_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<GridRange>("cursor"); // Row, Col, RowSel, ColSel
    const Qt::KeyboardModifiers none;
    // The current cell is 1,1 beforehand, so this click moves it. EnterCell comes between the
    // press and the Click.
    QTest::newRow("another cell") << 3 << 2 << Qt::LeftButton << none
                                  << QStringList{"MouseDown 1", "EnterCell", "Click"}
                                  << GridRange{3, 2, 3, 2};
    QTest::newRow("the current cell")
        << 1 << 1 << Qt::LeftButton << none << QStringList{"MouseDown 1", "Click"}
        << GridRange{1, 1, 1, 1};
    // A press on a fixed cell is reported, but the cursor stays at 1,1 and so no EnterCell
    // follows.
    QTest::newRow("a fixed cell") << 0 << 2 << Qt::LeftButton << none
                                  << QStringList{"MouseDown 1", "Click"} << GridRange{1, 1, 1, 1};
    // Shift moves just the far corner of the selection. Row and Col stay at 1,1, which is why
    // EnterCell is missing.
    QTest::newRow("shift extends")
        << 3 << 2 << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << QStringList{"MouseDown 1", "Click"} << GridRange{1, 1, 3, 2};
    // The right button moves the current cell as the left one does, but raises no Click.
    QTest::newRow("right button") << 3 << 2 << Qt::RightButton << none
                                  << QStringList{"MouseDown 2", "EnterCell"}
                                  << GridRange{3, 2, 3, 2};
}

// Compares both the event list and the cursor, since a wrong order can still end on the right
// cell.
void GridViewTest::clickRaisesEventsInOrder()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, events);
    QFETCH(GridRange, cursor);
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    auto view = showView(grid);
    EventLog log(grid);
    clickCell(*view, row, col, button, modifiers);
    QCOMPARE(log.take(), events);
    QCOMPARE((GridRange{grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}), cursor);
}

void GridViewTest::doubleClickRaisesEachEventOnce_data()
{
    QTest::addColumn<bool>("clickFirst");
    QTest::newRow("press, release, double click, release") << true;
    QTest::newRow("a double click alone") << false;
}

// A double click must give one MouseDown, one Click and one DblClick, whether or not a separate
// click came first, and then open the editor. The release at the end must not add a second Click.
void GridViewTest::doubleClickRaisesEachEventOnce()
{
    QFETCH(bool, clickFirst);
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    auto view = showView(grid);
    EventLog log(grid);
    const QPoint pos = view->cellRect(3, 2).center();
    if (clickFirst)
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, pos);

    // DblClick comes before BeforeEdit: the grid's user hears of the double click first, and then
    // the edit begins.
    QCOMPARE(log.take(),
             (QStringList{"MouseDown 1", "EnterCell", "Click", "DblClick", "BeforeEdit 3,2"}));
    QVERIFY(grid.isEditing());
    auto* editor = qobject_cast<QLineEdit*>(view->editorWidget());
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    // The editor leaves the last pixel at the right and bottom of the cell free, where the grid
    // lines run.
    QCOMPARE(editor->geometry(), view->cellRect(3, 2).adjusted(0, 0, -1, -1));
    // The whole text starts out selected, so the first typed key replaces it.
    QCOMPARE(editor->selectedText(), QStringLiteral("3,2"));
}

// Pressing on one cell and moving over others stretches the selection from 1,1 to 3,3. The current
// cell stays where the press was, so the moves raise no events, and the release gives a single
// Click.
void GridViewTest::dragExtendsSelection()
{
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    auto view = showView(grid);
    EventLog log(grid);
    QWidget* viewport = view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, view->cellRect(1, 1).center());
    QTest::mouseMove(viewport, view->cellRect(2, 2).center());
    QTest::mouseMove(viewport, view->cellRect(3, 3).center());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, view->cellRect(3, 3).center());
    QCOMPARE(log.take(), (QStringList{"MouseDown 1", "Click"}));
    QCOMPARE(grid.GetSelection(), (GridRange{1, 1, 3, 3}));
    QCOMPARE(grid.Row(), 1);
}

void GridViewTest::keysReachTheGridOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text"); // as a keyboard gives it
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QPoint>("cell"); // x column, y row
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
    const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
    QTest::newRow("Down") << int(Qt::Key_Down) << none << QString()
                          << QStringList{"KeyDown 40 0", "EnterCell"} << QPoint(2, 3);
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t"
                         << QStringList{"KeyDown 9 0", "EnterCell"} << QPoint(3, 2);
    // Qt turns Shift+Tab into a key of its own, Key_Backtab. The grid must still see key 9 with
    // shift state 1.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << "\t"
                               << QStringList{"KeyDown 9 1", "EnterCell"} << QPoint(1, 2);
    QTest::newRow("Home") << int(Qt::Key_Home) << none << QString()
                          << QStringList{"KeyDown 36 0", "EnterCell"} << QPoint(1, 2);
    // The grid has 10 rows and 5 columns, so the last cell is column 4, row 9.
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << ctrl << QString()
                              << QStringList{"KeyDown 35 2", "EnterCell"} << QPoint(4, 9);
    // One page from row 2 goes past the end, so the move stops at the last row and the column
    // stays.
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << none << QString()
                              << QStringList{"KeyDown 34 0", "EnterCell"} << QPoint(2, 9);
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << QStringList{"KeyDown 13 0"}
                           << QPoint(2, 2);
    QTest::newRow("F1") << int(Qt::Key_F1) << none << QString() << QStringList{"KeyDown 112 0"}
                        << QPoint(2, 2);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << QStringList{"KeyDown 27 0"}
                            << QPoint(2, 2);
    QTest::newRow("letter, grid not editable")
        << int(Qt::Key_A) << none << "a" << QStringList{"KeyDown 65 0"} << QPoint(2, 2);
    // A letter has the code of its capital with or without Shift; both rows give 65, and the
    // second number alone tells them apart.
    QTest::newRow("capital letter")
        << int(Qt::Key_A) << shift << "A" << QStringList{"KeyDown 65 1"} << QPoint(2, 2);
    // Qt reports the exclamation mark as the key, while the grid expects the digit it shares a key
    // with: 49 is the character code of 1.
    QTest::newRow("shifted digit")
        << int(Qt::Key_Exclam) << shift << "!" << QStringList{"KeyDown 49 1"} << QPoint(2, 2);
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "\x03" << QStringList{"KeyDown 67 2"}
                            << QPoint(2, 2);
}

// Each key must raise KeyDown once with the grid's own code and shift state, and move the current
// cell where it is a moving key. EnterCell appears exactly in the rows whose cell differs from the
// start, 2,2.
void GridViewTest::keysReachTheGridOnce()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QStringList, events);
    QFETCH(QPoint, cell);
    Grid grid;
    fillGrid(grid, 10, 5, 1, 1);
    grid.Select(2, 2);
    auto view = showView(grid);
    EventLog log(grid);
    // Sends the text along explicitly, because Tab, Enter, Escape and Ctrl+C carry control
    // characters on a real keyboard and a view could take those for typed text.
    QTest::sendKeyEvent(QTest::Click, view.get(), Qt::Key(key), text, modifiers);
    QCOMPARE(log.take(), events);
    QCOMPARE(QPoint(grid.Col(), grid.Row()), cell);
}

// --- the editor ------------------------------------------------------------

void GridViewTest::typingOpensEditorAndEnterCommits()
{
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    auto view = showView(grid);
    EventLog log(grid);

    QTest::keyClicks(view.get(), QStringLiteral("ab"));
    // Both letters went to the view, so both raise KeyDown with the key code, 65, and then
    // KeyPressEdit with the character, 97. BeforeEdit comes once, as the second letter finds the
    // edit open.
    QCOMPARE(log.take(), (QStringList{"KeyDown 65 0", "BeforeEdit 1,1", "KeyPressEdit 97",
                                      "KeyDown 66 0", "KeyPressEdit 98"}));
    auto* editor = qobject_cast<QLineEdit*>(view->editorWidget());
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    // Typing starts the edit afresh: the old text "1,1" is gone. The widget and the model's
    // EditText must agree after each key.
    QCOMPARE(editor->text(), QStringLiteral("ab"));
    QCOMPARE(grid.EditText(), QStringLiteral("ab"));

    QTest::keyClicks(editor, QStringLiteral("c"));
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClicks(editor, QStringLiteral("X"));
    QCOMPARE(editor->text(), QStringLiteral("abXc"));
    QCOMPARE(grid.EditText(), QStringLiteral("abXc"));
    // Keys sent to the editor itself raise KeyPressEdit without KeyDown. The Left key raises
    // neither; it just moves the caret, so X lands before c.
    QCOMPARE(log.take(), (QStringList{"KeyPressEdit 99", "KeyPressEdit 88"}));

    QTest::keyClick(editor, Qt::Key_Return);
    // Enter passes through KeyPressEdit as 13 before the commit, so a handler sees it ahead of
    // AfterEdit.
    QCOMPARE(log.take(), (QStringList{"KeyPressEdit 13", "AfterEdit 1,1"}));
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("abXc"));
    QVERIFY(!grid.isEditing());
    QVERIFY(!view->editorWidget());
    // The old pointer is read after the edit has ended, so the view must hide the widget and not
    // delete it on the spot.
    QVERIFY(!editor->isVisible());
    // The focus goes back to the grid, or the next key would not reach it.
    QCOMPARE(view->window()->focusWidget(), view.get());
}

// The handler may change the key it is given, and setting it to 0 swallows it. This must work for
// keys typed into the line edit, Backspace included, and the widget must show what the model made
// of them.
void GridViewTest::keyPressEditFiltersEditorKeys()
{
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    grid.setTextMatrix(1, 1, QString());
    grid.events().keyPressEdit = [](int, int, int& key) {
        if (key == 'x')
            key = 0;
        else if (key == 'a')
            key = 'A';
        else if (key == GridKey::Back)
            key = 0;
    };
    auto view = showView(grid);
    grid.EditCell();
    auto* editor = qobject_cast<QLineEdit*>(view->editorWidget());
    QVERIFY(editor);

    QTest::keyClicks(editor, QStringLiteral("axbx"));
    // From "axbx" the handler turns a into A and drops both x, which leaves "Ab".
    QCOMPARE(editor->text(), QStringLiteral("Ab"));
    QCOMPARE(grid.EditText(), QStringLiteral("Ab"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(editor->text(), QStringLiteral("Ab"));

    // An event without a handler changes nothing about the key, so Backspace now deletes the b.
    grid.events().keyPressEdit = nullptr;
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(editor->text(), QStringLiteral("A"));
    QCOMPARE(grid.EditText(), QStringLiteral("A"));
}

// A key replaces the editor's selection: the rules see the text without it.
void GridViewTest::keyRulesMeasureWhatTheKeyJoins()
{
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    grid.setTextMatrix(1, 1, QStringLiteral("123"));
    QStringList measured;
    // Runs before the key is joined to the text, so editTextTypedInto gives what the key will be
    // added to.
    grid.events().keyPressEdit = [&](int, int, int&) {
        measured << grid.editTextTypedInto();
    };
    auto view = showView(grid);
    grid.EditCell();
    auto* editor = qobject_cast<QLineEdit*>(view->editorWidget());
    QVERIFY(editor);

    QTest::keyClick(editor, Qt::Key_4); // over the whole text
    QTest::keyClick(editor, Qt::Key_5); // after it
    QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_6); // over the 5
    // The 4 replaces all of "123" and so meets an empty text, the 5 meets "4", and the 6 replaces
    // the selected 5 and meets "4" again. The result is "46".
    QCOMPARE(measured, (QStringList{QString(), QStringLiteral("4"), QStringLiteral("4")}));
    QCOMPARE(grid.EditText(), QStringLiteral("46"));
}

void GridViewTest::editorKeysEndOrMoveTheEdit_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QPoint>("cell"); // x column, y row
    // No AfterEdit here: the typed z is thrown away and the cell keeps its old text.
    QTest::newRow("Escape cancels")
        << int(Qt::Key_Escape) << QStringList{"KeyDown 27 0"} << "2,2" << QPoint(2, 2);
    // The commit comes before the move, so AfterEdit still names the edited cell 2,2 and EnterCell
    // follows for the new one.
    QTest::newRow("Up commits and moves")
        << int(Qt::Key_Up) << QStringList{"KeyDown 38 0", "AfterEdit 2,2", "EnterCell"} << "z"
        << QPoint(2, 1);
    QTest::newRow("Tab commits and moves")
        << int(Qt::Key_Tab) << QStringList{"KeyDown 9 0", "AfterEdit 2,2", "EnterCell"} << "z"
        << QPoint(3, 2);
    QTest::newRow("PageDown commits and moves")
        << int(Qt::Key_PageDown) << QStringList{"KeyDown 34 0", "AfterEdit 2,2", "EnterCell"} << "z"
        << QPoint(2, 5);
}

// These keys go to the editor but belong to the grid: each raises KeyDown, ends the edit and,
// unless it cancels, moves the current cell.
void GridViewTest::editorKeysEndOrMoveTheEdit()
{
    QFETCH(int, key);
    QFETCH(QStringList, events);
    QFETCH(QString, cellText);
    QFETCH(QPoint, cell);
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    grid.Select(2, 2);
    auto view = showView(grid);
    QTest::keyClicks(view.get(), QStringLiteral("z"));
    QWidget* editor = view->editorWidget();
    QVERIFY(editor);
    // Attached after the z was typed, so the events of opening the editor are not in the list.
    EventLog log(grid);

    QTest::keyClick(editor, Qt::Key(key));
    QCOMPARE(log.take(), events);
    QCOMPARE(grid.TextMatrix(2, 2), cellText);
    QCOMPARE(QPoint(grid.Col(), grid.Row()), cell);
    QVERIFY(!view->editorWidget());
    QVERIFY(!editor->isVisible());
}

// The model can end an edit by itself when code changes the current row, and the view has to
// follow. The second half does this in the middle of a key press.
void GridViewTest::editorClosedByTheModelDisappears()
{
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    auto view = showView(grid);

    grid.EditCell();
    QWidget* editor = view->editorWidget();
    QVERIFY(editor && editor->isVisible());
    grid.setRow(3);
    QVERIFY(!view->editorWidget());
    QVERIFY(!editor->isVisible());

    // KeyPressEdit moving on and editing the next cell under the key being
    // typed: the key goes nowhere, the text typed before it is kept.
    grid.events().keyPressEdit = [&grid](int row, int, int& key) {
        if (key == 'z') {
            grid.setRow(row + 1);
            grid.EditCell();
        }
    };
    QTest::keyClicks(view.get(), QStringLiteral("q"));
    editor = view->editorWidget();
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("z"));
    QCOMPARE(grid.TextMatrix(3, 1), QStringLiteral("q"));
    QCOMPARE(grid.editRow(), 4);
    QCOMPARE(grid.EditText(), QStringLiteral("4,1"));
    // The next edit uses the same widget again. The view must give it the new text and place, and
    // must not let the z fall into it.
    QCOMPARE(view->editorWidget(), editor);
    QCOMPARE(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("4,1"));
    QCOMPARE(editor->geometry(), view->cellRect(4, 1).adjusted(0, 0, -1, -1));
}

void GridViewTest::altDownOnAListCell_data()
{
    QTest::addColumn<QString>("comboList");
    QTest::addColumn<bool>("dropsDown");
    QTest::newRow("a drop-down list") << "apple|banana|cherry" << true;
    // A leading bar means that free text is allowed beside the list.
    QTest::newRow("a list typed beside") << "|1|2|3" << true;
    // An empty list gives nothing to drop down, so the edit must not stay open.
    QTest::newRow("no list") << "" << false;
}

// Alt+Down on a selected list cell opens its editor with the list dropped
// down, without a click first.
void GridViewTest::altDownOnAListCell()
{
    QFETCH(QString, comboList);
    QFETCH(bool, dropsDown);
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    // The list is decided as the edit begins, as the sheets decide it.
    grid.events().beforeEdit = [&grid, comboList](int, int, bool&) {
        grid.setComboList(comboList);
    };
    grid.Select(2, 1);
    auto view = showView(grid);
    view->setFocus();
    QTest::keyClick(view.get(), Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(grid.isEditing(), dropsDown);
    // Without Alt the same key would move down to row 3.
    QCOMPARE(grid.Row(), 2); // the selection stays
    auto* combo = qobject_cast<QComboBox*>(view->editorWidget());
    QCOMPARE(combo != nullptr, dropsDown);
    if (combo) {
        QTRY_VERIFY(combo->view()->isVisible());
        // Closes the popup window before the view goes away.
        combo->hidePopup();
    }
}

// Drives a list without free text by keys: arrows step through it, letters search it from the
// start of the entries, and neither ends the edit. Picking an entry does.
void GridViewTest::dropDownEditor()
{
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    grid.setComboList(QStringLiteral("apple|banana|cherry"));
    grid.setTextMatrix(1, 1, QStringLiteral("banana"));
    auto view = showView(grid);
    EventLog log(grid);
    grid.EditCell();
    auto* combo = qobject_cast<QComboBox*>(view->editorWidget());
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 1);

    // Keys move through the list without ending the edit.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(grid.EditText(), QStringLiteral("cherry"));
    QCOMPARE(combo->currentIndex(), 2);
    QTest::keyClicks(combo, QStringLiteral("a"));
    QCOMPARE(grid.EditText(), QStringLiteral("apple"));
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(grid.isEditing());
    // Every key typed since the edit began searches together, whatever the
    // pace; Backspace takes one back.
    QTest::keyClicks(combo, QStringLiteral("b"));
    // The search text is now "ab", which no entry starts with. It stands as the edit text and no
    // entry is current.
    QCOMPARE(grid.EditText(), QStringLiteral("ab"));
    QCOMPARE(combo->currentIndex(), -1);
    // Back to "a", which finds apple again. The next Backspace empties the search, so "ba" starts
    // anew and finds banana.
    QTest::keyClick(combo, Qt::Key_Backspace);
    QCOMPARE(grid.EditText(), QStringLiteral("apple"));
    QCOMPARE(combo->currentIndex(), 0);
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClicks(combo, QStringLiteral("ba"));
    QCOMPARE(combo->currentText(), QStringLiteral("banana"));
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClick(combo, Qt::Key_Backspace);
    QTest::keyClicks(combo, QStringLiteral("c"));
    QCOMPARE(combo->currentText(), QStringLiteral("cherry"));
    QCOMPARE(grid.EditText(), combo->currentText());
    // Alt+Down drops the list down; the edit goes on.
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(combo->view()->isVisible());
    QVERIFY(grid.isEditing());
    combo->hidePopup();
    QVERIFY(grid.isEditing());
    QCOMPARE(view->editorWidget(), combo);
    // Throws away what the keys logged, so that the check below sees just the commit.
    log.take();

    // Raises the signal a combo box gives when the user picks an entry, which ends the edit at
    // once with AfterEdit.
    emit combo->activated(2);
    QCOMPARE(log.take(), QStringList{"AfterEdit 1,1"});
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("cherry"));
    QVERIFY(!combo->isVisible());
}

void GridViewTest::focusLeavingTheEditor_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("editing");
    // Under a window manager the dropped-down list's window takes the focus
    // a second time, with no reason given.
    QTest::newRow("into the dropped-down list") << "list" << true;
    QTest::newRow("to another control") << "other" << false;
}

// The edit ends when the focus leaves the grid, and only then.
void GridViewTest::focusLeavingTheEditor()
{
    QFETCH(QString, where);
    QFETCH(bool, editing);
    // Declared before the window, so the grid outlives the view, which the window owns and
    // deletes.
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    grid.setComboList(QStringLiteral("apple|banana|cherry"));
    grid.setTextMatrix(1, 1, QStringLiteral("banana"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new GridView(grid, &window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(view);
    layout->addWidget(other);
    window.resize(400, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus can be given just within an active window, so the checks of the focus widget need this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    view->setFocus();
    grid.EditCell();
    auto* combo = qobject_cast<QComboBox*>(view->editorWidget());
    QVERIFY(combo);
    QCOMPARE(QApplication::focusWidget(), combo);
    // Moves the pending text from banana to cherry. The cell's text at the end then tells whether
    // the edit was committed.
    QTest::keyClick(combo, Qt::Key_Down);

    if (where == QLatin1String("list")) {
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(combo->view()->isVisible());
        // Sent by hand to stand for the second loss of focus described above, which depends on the
        // desktop.
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(combo, &out);
    } else {
        other->setFocus(Qt::OtherFocusReason);
    }
    QCoreApplication::processEvents();

    QCOMPARE(grid.isEditing(), editing);
    QCOMPARE(view->editorWidget() == combo, editing);
    // While the edit goes on, the cell still holds the old banana; leaving for the other control
    // commits cherry.
    QCOMPARE(grid.TextMatrix(1, 1), editing ? QStringLiteral("banana") : QStringLiteral("cherry"));
    combo->hidePopup();
}

// With a leading bar in the list the box also takes typed text, filtered by the same KeyPressEdit
// as a plain editor. Arrows and Enter still work on the list.
void GridViewTest::editableListEditor()
{
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    grid.setComboList(QStringLiteral("|ring|hunt"));
    grid.setTextMatrix(1, 1, QStringLiteral("ring"));
    grid.events().keyPressEdit = [](int, int, int& key) {
        if (key == '!')
            key = 0;
    };
    auto view = showView(grid);
    grid.EditCell();
    auto* combo = qobject_cast<QComboBox*>(view->editorWidget());
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->currentText(), QStringLiteral("ring"));

    // The first letter replaces "ring", and the handler swallows the exclamation mark, which
    // leaves "days".
    QTest::keyClicks(combo, QStringLiteral("day!s"));
    QCOMPARE(combo->currentText(), QStringLiteral("days"));
    QCOMPARE(grid.EditText(), QStringLiteral("days"));
    // "days" is no entry, so Down starts at the first one, ring; the next Down goes to hunt.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(grid.EditText(), QStringLiteral("ring"));
    QCOMPARE(combo->currentText(), QStringLiteral("ring"));
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("hunt"));
    QVERIFY(!combo->isVisible());
    // The bar in front adds no empty entry, and the typed "days" was not added, though an editable
    // QComboBox may add such text on Enter by itself.
    QCOMPARE(combo->count(), 2);
}

// A secret cell shows one star for each character when drawn, copied or edited, while TextMatrix
// goes on giving the real text.
void GridViewTest::secretCellsShowStars()
{
    // The secret cell must draw as a plain cell of stars would.
    Grid plain;
    fillGrid(plain, 3, 3, 1, 1);
    plain.setTextMatrix(1, 1, QStringLiteral("****"));
    auto plainView = showView(plain);
    Grid grid;
    fillGrid(grid, 3, 3, 1, 1);
    grid.setTextMatrix(1, 1, QStringLiteral("ab12"));
    grid.setCellSecret(1, 1, true);
    auto view = showView(grid);
    QCOMPARE(grab(*view), grab(*plainView));
    // Clip gives the text for copying, so it must give the stars and not "ab12".
    QCOMPARE(grid.Clip(), QStringLiteral("****"));

    grid.setEditable(GridEditable::KbdMouse);
    QTest::keyClicks(view.get(), QStringLiteral("x"));
    auto* editor = qobject_cast<QLineEdit*>(view->editorWidget());
    QVERIFY(editor);
    QCOMPARE(editor->echoMode(), QLineEdit::Password);
    QTest::keyClicks(editor, QStringLiteral("yz"));
    QCOMPARE(grid.EditText(), QStringLiteral("xyz"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("xyz"));
    QCOMPARE(grid.shownText(1, 1), QStringLiteral("***"));

    // The same editor on a cell that holds no secret shows its text.
    grid.Select(1, 2);
    QTest::keyClicks(view.get(), QStringLiteral("q"));
    editor = qobject_cast<QLineEdit*>(view->editorWidget());
    QVERIFY(editor);
    // The echo mode has to be set for each edit; left over from the secret cell, it would hide
    // ordinary text.
    QCOMPARE(editor->echoMode(), QLineEdit::Normal);
}

// A grid in a dialog: the first Escape ends the edit, the next closes the
// dialog, as with any other control of a dialog.
void GridViewTest::escapeWithoutAnEditReachesTheWindow()
{
    Grid grid; // outlives the view in the dialog
    QDialog dialog;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    auto* view = new GridView(grid, &dialog);
    (new QVBoxLayout(&dialog))->addWidget(view);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    EventLog log(grid);

    QTest::keyClicks(view, QStringLiteral("z"));
    QWidget* editor = view->editorWidget();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!grid.isEditing());
    QVERIFY(dialog.isVisible());
    // With no edit open, the view must leave Escape unhandled. It then travels to the parent,
    // where QDialog answers it with reject.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The grid's KeyDown still saw both keys.
    QCOMPARE(log.take().filter(QStringLiteral("KeyDown 27")).size(), 2);
}

// --- the selector ----------------------------------------------------------

void GridViewTest::maskedEditorShowsTheModelsShape()
{
    // The mask gives twelve places in groups of three with fixed dots between them. Typing fills
    // places, a dot jumps to the next group, and the text keeps its length of 15 characters
    // throughout.
    Grid grid;
    fillGrid(grid, 6, 4, 1, 1);
    grid.setEditable(GridEditable::KbdMouse);
    grid.setTextMatrix(1, 1, QString());
    grid.setEditMask(QStringLiteral("###.###.###.###"));
    QStringList seen;
    grid.events().keyPressEdit = [&](int, int, int& key) {
        seen << grid.EditText();
        if (key == 'x')
            key = 0;
    };
    auto view = showView(grid);

    // The first key opens the editor through the grid, the rest go through
    // the line edit; both follow the mask.
    QTest::keyClicks(view.get(), QStringLiteral("19x2.16"));
    auto* editor = qobject_cast<QLineEdit*>(view->editorWidget());
    QVERIFY(editor);
    // The x is swallowed, so 192 fills the first group and 16 starts the second. The caret waits
    // at place 6, the free third place of that group.
    QCOMPARE(editor->text(), QStringLiteral("192.16 .   .   "));
    QCOMPARE(grid.EditText(), editor->text());
    QCOMPARE(editor->cursorPosition(), 6);
    // The handler runs before the key is entered, so at the first key it sees the blank mask.
    QCOMPARE(seen.first(), QStringLiteral("   .   .   .   "));

    // Where the user puts the caret is where the next key goes; Delete and
    // Backspace blank a place and keep the dots where they are.
    editor->setCursorPosition(1);
    QTest::keyClick(editor, Qt::Key_Delete);
    // Delete blanks the 9 at place 1 and does not pull the 2 forward. The 0 typed next fills that
    // gap.
    QCOMPARE(editor->text(), QStringLiteral("1 2.16 .   .   "));
    QTest::keyClicks(editor, QStringLiteral("0"));
    QCOMPARE(editor->text(), QStringLiteral("102.16 .   .   "));
    editor->setCursorPosition(6);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, QStringLiteral("8.1.10"));
    // Backspace blanks the 6 at place 5 and the 8 takes its place. The first dot then jumps to
    // place 8 for the 1, the second to place 12 for the 10.
    QCOMPARE(editor->text(), QStringLiteral("102.18 .1  .10 "));
    QCOMPARE(grid.EditText(), editor->text());

    QTest::keyClick(editor, Qt::Key_Return);
    // The committed text keeps the blanks of unfilled places.
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("102.18 .1  .10 "));
    QVERIFY(!view->editorWidget());
}

// The model's text need not be one of its entries. The box must then show it with no entry
// current, and follow later changes of index, text, enabled and visible state.
void GridViewTest::selectorShowsModelTextWithoutEntry()
{
    Selector selector;
    selector.AddItem(QStringLiteral("1"));
    selector.AddItem(QStringLiteral("2"));
    selector.setText(QStringLiteral("Group"));
    SelectorView view(selector);
    QCOMPARE(view.count(), 2);
    QCOMPARE(view.currentIndex(), -1);
    QCOMPARE(view.currentText(), QStringLiteral("Group"));

    selector.setListIndex(1);
    QCOMPARE(view.currentIndex(), 1);
    QCOMPARE(view.currentText(), QStringLiteral("2"));
    selector.setText(QStringLiteral("other"));
    QCOMPARE(view.currentText(), QStringLiteral("other"));

    selector.setEnabled(false);
    QVERIFY(!view.isEnabled());
    view.show();
    selector.setVisible(false);
    // Asks isHidden, the widget's own state, which does not depend on the window being on screen.
    QVERIFY(view.isHidden());
    selector.setVisible(true);
    QVERIFY(!view.isHidden());
}

// Click stands for a chosen entry. Filling, clearing and setting the text raise none, though
// QComboBox by itself makes the first entry added to an empty box current.
void GridViewTest::selectorRaisesClickOnlyForPicks()
{
    Selector selector;
    int clicks = 0;
    selector.onClick = [&clicks] {
        ++clicks;
    };
    SelectorView view(selector);
    selector.AddItem(QStringLiteral("10"));
    selector.AddItem(QStringLiteral("20"));
    selector.AddItem(QStringLiteral("30"));
    selector.setText(QStringLiteral("x"));
    selector.Clear();
    selector.AddItem(QStringLiteral("10"));
    selector.AddItem(QStringLiteral("20"));
    QCOMPARE(clicks, 0);
    selector.setListIndex(0);
    QCOMPARE(clicks, 1); // the model's own, not one more from the box

    // A Down key in the box is a pick: it moves from entry 0 to 1 and counts once.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(clicks, 2);
    QCOMPARE(selector.ListIndex(), 1);
    emit view.activated(0);
    QCOMPARE(clicks, 3);
    QCOMPARE(selector.Text(), QStringLiteral("10"));
}

// When the focus leaves an editable QComboBox, Qt looks for an entry equal to the text and makes
// it current. Here "1" equals the first entry, yet leaving must neither choose it nor raise a
// Click.
void GridViewTest::selectorLeftIsNoPick()
{
    Selector selector;
    selector.AddItem(QStringLiteral("1"));
    selector.AddItem(QStringLiteral("2"));
    selector.setText(QStringLiteral("1")); // shown, no entry chosen
    int clicks = 0;
    selector.onClick = [&clicks] {
        ++clicks;
    };
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new SelectorView(selector, &window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(view);
    layout->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    view->lineEdit()->setFocus();
    QVERIFY(view->lineEdit()->hasFocus());
    other->setFocus();
    QVERIFY(other->hasFocus());
    QCOMPARE(clicks, 0);
    QCOMPARE(selector.ListIndex(), -1);
    QCOMPARE(view->lineEdit()->text(), QStringLiteral("1"));
}

// Typing a text equal to an entry sets the text but chooses nothing, and Enter neither picks it
// nor adds it to the list.
void GridViewTest::selectorTypingAndEnter()
{
    Selector selector;
    selector.AddItem(QStringLiteral("1"));
    selector.AddItem(QStringLiteral("2"));
    int clicks = 0;
    selector.onClick = [&clicks] {
        ++clicks;
    };
    QList<int> keys;
    selector.onKeyDown = [&keys](int& code, int) {
        keys.append(code);
    };
    SelectorView view(selector);

    QTest::keyClicks(&view, QStringLiteral("2"));
    QCOMPARE(selector.Text(), QStringLiteral("2"));
    QCOMPARE(selector.ListIndex(), -1);
    QCOMPARE(view.currentText(), QStringLiteral("2"));
    QTest::keyClick(&view, Qt::Key_Return);
    // Both keys reach the handler once each, in the order typed.
    QCOMPARE(keys, (QList<int>{'2', GridKey::Enter}));
    QCOMPARE(clicks, 0);
    QCOMPARE(view.count(), 2);
    QCOMPARE(selector.ListIndex(), -1);
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp and not in a
// header.
VARNIK_TEST_MAIN(GridViewTest)
} // namespace grid_view_test
#include "grid_view_test.moc"
