/*
 * Checks the grid as a store of cells driven from code: clipboard text, searching, sorting,
 * merging, sizes, scrolling, formats, copies and the values behind shown texts. Most cases build a
 * small grid with gridOf, one string per row with its cells parted by bars, change it through its
 * methods and compare what it reads back. Rows are fixed at the top, one unless a case asks for
 * more, and many expectations rest on these staying out of searches, sorts and clearing. The wheel
 * case alone goes through GridInput. Each case makes its own grid, so none depends on another
 * having run.
 */
#include <QtTest>

#include "support/test_main.h"

#include "platform/grid/grid.h"
#include "platform/grid/grid_input.h"
#include "support/grid_fixture.h"

namespace grid_model_test {

namespace {

// Starts at the first row below the fixed ones, so headings never appear in the result; a grid
// with fixed rows only gives an empty list. The sort cases use it to see the order of the rows.
QStringList column(const Grid& grid, int col)
{
    QStringList texts;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        texts << grid.TextMatrix(r, col);
    return texts;
}

} // namespace

// The slots ending in _data fill the table for the test of the same name, which QtTest then runs
// once per row. A new column there needs a matching QFETCH of the same name and type.
class GridModelTest : public QObject
{
    Q_OBJECT

private slots:
    void clipRoundTrips_data();
    void clipRoundTrips();
    void findRow_data();
    void findRow();
    void genericSortPutsNumbersFirstAndIgnoresCase();
    void sortByColSortUsesOnlyMarkedColumns();
    void sortOverSeveralColumnsBreaksTiesInColumnOrder();
    void mergedSpans_data();
    void mergedSpans();
    void hiddenRowsAndColumnsFollowTheMinimums();
    void visibilityAndShowCell();
    void wheelMovesTenRowsPerNotch_data();
    void wheelMovesTenRowsPerNotch();
    void cellFormatsFollowFillStyleAndClear();
    void resizingKeepsTextAndCutsTheRest();
    void textsOfAMomentStayAsTheyWere();
    void copyTakesContentNotHandlers();
    void storedValueLastsWhileTheTextDoes_data();
    void storedValueLastsWhileTheTextDoes();
};

// In clip text a tab parts cells and a carriage return parts rows.
void GridModelTest::clipRoundTrips_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("expectedBack");
    QTest::newRow("one cell") << "x"
                              << "x";
    QTest::newRow("block") << "a\tb\rc\td"
                           << "a\tb\rc\td";
    // An empty piece overwrites its cell: the "2" at (1,1) must become "" and not survive the
    // paste.
    QTest::newRow("empty cells kept") << "\tb\r\t"
                                      << "\tb\r\t";
    // Line feeds are accepted on the way in, but Clip gives back bare carriage returns.
    QTest::newRow("line feeds from other programs") << "a\tb\r\nc\td\r\n"
                                                    << "a\tb\rc\td";
}

void GridModelTest::clipRoundTrips()
{
    QFETCH(QString, clip);
    QFETCH(QString, expectedBack);
    Grid grid = gridOf({QStringLiteral("h|h|h"), QStringLiteral("1|2|3"), QStringLiteral("4|5|6"),
                        QStringLiteral("7|8|9")});
    // The size comes from the separators: "a\tb\rc\td" has one carriage return and one tab in its
    // first row, so it is 2 rows by 2 columns, and "x" is 1 by 1.
    const int rows = int(expectedBack.count(u'\r')) + 1;
    const int cols = int(expectedBack.section(u'\r', 0, 0).count(u'\t')) + 1;

    // Pasting onto one cell fills as far as the text goes ...
    grid.Select(1, 1);
    grid.setClip(clip);
    // The selection starts at (1,1), so its last row and column equal the counts: a 2 by 2 block
    // ends at (2,2). Clip reads exactly this selection.
    grid.Select(1, 1, rows, cols);
    QCOMPARE(grid.Clip(), expectedBack);
    // ... and nothing beyond it.
    if (cols < 2)
        QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("3"));
}

// As a start, -1 means from the first data row; as a result it means that nothing was found.
void GridModelTest::findRow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("fullMatch");
    QTest::addColumn<int>("row");
    QTest::newRow("whole cell") << "201" << -1 << false << true << 2;
    QTest::newRow("whole cell, not a prefix") << "20" << -1 << false << true << -1;
    QTest::newRow("prefix") << "20" << -1 << false << false << 2;
    // Row 3 holds "21" and does not match, so the search goes on to "2010" in row 4.
    QTest::newRow("prefix from a later row") << "20" << 3 << false << false << 4;
    QTest::newRow("without case") << "trunk" << -1 << false << true << 1;
    // "Trunk" in row 1 differs in case and is passed over for row 5.
    QTest::newRow("with case") << "trunk" << -1 << true << true << 5;
    // "Name" in row 0 begins with "Na", but that row is fixed.
    QTest::newRow("fixed rows are not searched") << "Na" << -1 << false << false << -1;
    // The only exact "Trunk" is in row 1, above the start, and the search ends at the last row.
    QTest::newRow("does not wrap") << "Trunk" << 2 << true << true << -1;
}

void GridModelTest::findRow()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, fullMatch);
    QFETCH(int, row);
    const Grid grid =
        gridOf({QStringLiteral("No|Name"), QStringLiteral("x|Trunk"), QStringLiteral("201|a"),
                QStringLiteral("21|b"), QStringLiteral("2010|c"), QStringLiteral("y|trunk")});
    // The table has no column for the searched one: a text that begins with a digit is looked up
    // in column 0, others in column 1. The text must not be empty, as its first character is read.
    const int col = text.at(0).isDigit() ? 0 : 1;
    QCOMPARE(grid.FindRow(text, start, col, caseSensitive, fullMatch), row);
}

void GridModelTest::genericSortPutsNumbersFirstAndIgnoresCase()
{
    Grid grid = gridOf({QStringLiteral("No|Who"), QStringLiteral("10|j"), QStringLiteral("beta|k"),
                        QStringLiteral("9|l"), QStringLiteral("Alpha|m"), QStringLiteral("|n"),
                        QStringLiteral(" 9|o"), QStringLiteral("-2|p")});
    // Only column 0 is selected, which makes it the single key; the rows selected are the ones
    // that get sorted.
    grid.Select(1, 0, grid.Rows() - 1, 0);
    grid.sortSelection(GridColSort::GenericAscending);
    // Numbers come first by value, then the empty cell, then words without regard to case. " 9"
    // counts as the number 9, so it ties with "9" and stays behind it.
    QCOMPARE(column(grid, 0), (QStringList{QStringLiteral("-2"), QStringLiteral("9"),
                                           QStringLiteral(" 9"), QStringLiteral("10"), QString(),
                                           QStringLiteral("Alpha"), QStringLiteral("beta")}));
    // Whole rows move, and equal keys keep their order.
    QCOMPARE(column(grid, 1),
             (QStringList{QStringLiteral("p"), QStringLiteral("l"), QStringLiteral("o"),
                          QStringLiteral("j"), QStringLiteral("n"), QStringLiteral("m"),
                          QStringLiteral("k")}));
    // The heading lies outside the selection and keeps its place.
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("No"));
}

void GridModelTest::sortByColSortUsesOnlyMarkedColumns()
{
    Grid grid = gridOf({QStringLiteral("a|b"), QStringLiteral("2|x"), QStringLiteral("1|z"),
                        QStringLiteral("1|y")});
    // Both columns are selected, yet the selection alone gives no key for this kind of sort; a
    // column needs a mark from setColSort.
    grid.Select(1, 0, 3, 1);
    grid.sortSelectionByColSort(); // no column marked: nothing moves
    QCOMPARE(column(grid, 0),
             (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")}));
    // Rows "2|x", "1|z", "1|y" are ordered by column 1 alone and become "2|x", "1|y", "1|z".
    grid.setColSort(1, GridColSort::GenericAscending);
    grid.sortSelectionByColSort();
    QCOMPARE(column(grid, 1),
             (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    // Column 1 keeps its mark, so column 0 is now the first key and column 1 the second: "1|y",
    // "1|z", "2|x".
    grid.setColSort(0, GridColSort::GenericAscending);
    grid.sortSelectionByColSort();
    QCOMPARE(column(grid, 0),
             (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(column(grid, 1),
             (QStringList{QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("x")}));
    // Sorting leaves the cursor's column as Select set it.
    QCOMPARE(grid.Col(), 0);
}

void GridModelTest::sortOverSeveralColumnsBreaksTiesInColumnOrder()
{
    Grid grid = gridOf({QStringLiteral("id|k1|k2"), QStringLiteral("a|z|1"),
                        QStringLiteral("b|y|20"), QStringLiteral("c|y|3"), QStringLiteral("d|x|5"),
                        QStringLiteral("e|x|4"), QStringLiteral("f|w|0")});
    // Rows 2 to 5 keyed on k1, its ties on k2 as numbers; rows outside stay.
    grid.Select(2, 1, 5, 2);
    // The keys are (y,20), (y,3), (x,5) and (x,4), which gives e, d, c, b. Compared as text, "20"
    // would come before "3" and b would stand before c. Rows a and f keep their places although z
    // and w would sort elsewhere.
    grid.sortSelection(GridColSort::GenericAscending);
    QCOMPARE(column(grid, 0),
             (QStringList{QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("d"),
                          QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("f")}));
}

void GridModelTest::mergedSpans_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("flags"); // "R0" merge row 0, "C1" merge column 1
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    // A range is first row, first column, last row, last column; a cell that merges with nothing
    // gives a range of itself.
    QTest::addColumn<GridRange>("range");
    // Rows: 0 "P|P|Q|Q", 1 "P|P|R|R" (both fixed), 2 "P|P|y|y".
    QTest::newRow("no merging") << 0 << "R0 R1 R2 C0 C1" << 0 << 0 << GridRange{0, 0, 0, 0};
    QTest::newRow("row flag merges across") << 5 << "R0" << 0 << 1 << GridRange{0, 0, 0, 1};
    // The flag is on row 1 but row 0 is asked for, so its equal neighbours stay apart.
    QTest::newRow("without the row flag") << 5 << "R1" << 0 << 1 << GridRange{0, 1, 0, 1};
    // Column 0 has "P" in all three rows, but the range ends at row 1, the last fixed one.
    QTest::newRow("column flags merge down") << 5 << "C0 C1" << 1 << 0 << GridRange{0, 0, 1, 0};
    QTest::newRow("both make a block") << 5 << "R0 R1 C0 C1" << 1 << 1 << GridRange{0, 0, 1, 1};
    // Column 1 has no flag, so the cell merges across its row but not down, and the result is one
    // row high.
    QTest::newRow("block needs every column flag")
        << 5 << "R0 R1 C0" << 1 << 1 << GridRange{1, 0, 1, 1};
    // Mode 5 merges within the fixed rows; row 2 is a data row, so its flag has no effect.
    QTest::newRow("fixed-only leaves data rows alone")
        << 5 << "R2" << 2 << 0 << GridRange{2, 0, 2, 0};
    // Under mode 1 the same flag on row 2 joins the two "y" cells.
    QTest::newRow("by flags merges data rows") << 1 << "R2" << 2 << 2 << GridRange{2, 2, 2, 3};
    // Even in the mode that merges data rows, the equal "P" in row 2 does not join the fixed rows
    // above it.
    QTest::newRow("fixed never merges with data")
        << 1 << "C0 C1" << 1 << 0 << GridRange{0, 0, 1, 0};
    QTest::newRow("other modes merge nothing") << 2 << "R0" << 0 << 0 << GridRange{0, 0, 0, 0};
}

void GridModelTest::mergedSpans()
{
    QFETCH(int, mode);
    QFETCH(QString, flags);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(GridRange, range);
    Grid grid = gridOf(
        {QStringLiteral("P|P|Q|Q"), QStringLiteral("P|P|R|R"), QStringLiteral("P|P|y|y")}, 2);
    grid.setMergeCells(mode);
    // The letter chooses row or column and the rest is its number: "C1" marks column 1. With no
    // flags the loop does nothing.
    for (const QString& flag : flags.split(u' ', Qt::SkipEmptyParts)) {
        if (flag.startsWith(u'R'))
            grid.setMergeRow(flag.mid(1).toInt(), true);
        else
            grid.setMergeCol(flag.mid(1).toInt(), true);
    }
    const GridRange got = grid.mergedRange(row, col);
    QCOMPARE(got, range);
    // Every cell of a block names the same block.
    for (int r = got.row1; r <= got.row2; ++r)
        for (int c = got.col1; c <= got.col2; ++c)
            QCOMPARE(grid.mergedRange(r, c), got);
}

void GridModelTest::hiddenRowsAndColumnsFollowTheMinimums()
{
    Grid grid = gridOf({QStringLiteral("a|b|c"), QStringLiteral("1|2|3"), QStringLiteral("4|5|6")});
    grid.setRowHeightMin(350);
    // A height of 0 hides a row, but it yields to the minimum set before.
    grid.setRowHeight(1, 0);
    QCOMPARE(grid.effectiveRowHeight(1), 350); // the minimum wins over a hiding height
    grid.setRowHeightMin(0);
    // With the minimum gone the 0 counts again: the minimum is applied when the height is asked
    // for and does not overwrite the height that was set.
    QCOMPARE(grid.effectiveRowHeight(1), 0);
    QVERIFY(!grid.RowIsVisible(1));
    // This row was never given a height, so it falls back to the default once the minimum of 350
    // is lifted.
    QCOMPARE(grid.effectiveRowHeight(2), Grid::kDefaultRowHeight);

    grid.setColWidthMin(100);
    grid.setColWidth(2, 0);
    QCOMPARE(grid.effectiveColWidth(2), 100);
    grid.setColWidthMin(0);
    QCOMPARE(grid.effectiveColWidth(2), 0);
    QVERIFY(!grid.ColIsVisible(2));
    // Likewise column 0 is back at the default width and not at the former minimum of 100.
    QCOMPARE(grid.ColWidth(0), Grid::kDefaultColWidth);
}

void GridModelTest::visibilityAndShowCell()
{
    Grid grid;
    grid.setRows(102);
    grid.setCols(3);
    grid.setFixedRows(2);
    grid.setClientSize(3000, 2 * 255 + 10 * 300); // the fixed rows and ten rows of 300
    for (int r = 2; r < 102; ++r)
        grid.setRowHeight(r, 300);
    // The first row shown below the fixed ones is row 2; with room for ten, rows 2 to 11 are
    // visible and 12 is not.
    QCOMPARE(grid.TopRow(), 2);
    QVERIFY(grid.RowIsVisible(0));
    QVERIFY(grid.RowIsVisible(11));
    QVERIFY(!grid.RowIsVisible(12));
    grid.ShowCell(50, 1);
    // Row 50 lies below the view, so the grid scrolls no further than needed: rows 41 to 50 fill
    // the ten places.
    QVERIFY(grid.RowIsVisible(50));
    QCOMPARE(grid.TopRow(), 41);   // 50 at the bottom
    QVERIFY(grid.RowIsVisible(0)); // fixed rows stay
    grid.ShowCell(5, 1);
    // Row 5 lies above the view and becomes the top row; the side from which a row is reached
    // decides where it lands.
    QCOMPARE(grid.TopRow(), 5);
    grid.setTopRow(0); // never onto the fixed rows
    QCOMPARE(grid.TopRow(), 2);

    // A grid at its top left laid out again with fewer fixed rows and
    // columns shows the ones they freed (a layout without fixed columns
    // after one with a fixed column showed its column 0 scrolled away).
    grid.setTopRow(2);
    // Fixed columns go from 0 to 1 and back to 0, so the left column must return to 0 and not stay
    // at 1.
    grid.setFixedCols(1);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    QCOMPARE(grid.TopRow(), 1);
    QCOMPARE(grid.LeftCol(), 0);
    QVERIFY(grid.ColIsVisible(0));
    // Scrolled down, it stays where it was.
    grid.ShowCell(50, 1);
    // Compared with itself, since what counts is that removing the last fixed row does not scroll
    // a grid that is away from its top.
    const int top = grid.TopRow();
    grid.setFixedRows(0);
    QCOMPARE(grid.TopRow(), top);
}

// A notch is a delta of 120 and moves ten rows; a negative delta moves down.
void GridModelTest::wheelMovesTenRowsPerNotch_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("to");
    // 5 minus 10 would be above the grid; the cursor stops at row 2, the first one below the fixed
    // rows.
    QTest::newRow("up stops at the first data row") << 30 << 2 << 5 << QList<int>{120} << 2;
    // 25 plus 10 is past the end, so the cursor stops at 29, the last of 30 rows.
    QTest::newRow("down stops at the last row") << 30 << 2 << 25 << QList<int>{-120} << 29;
    QTest::newRow("down ten") << 30 << 1 << 3 << QList<int>{-120} << 13;
    // Two halves make one notch: 3 plus 10 is 13.
    QTest::newRow("half notches add up") << 30 << 1 << 3 << QList<int>{-60, -60} << 13;
    QTest::newRow("a half notch alone does nothing") << 30 << 1 << 3 << QList<int>{-60} << 3;
    // 360 is three notches, so 3 plus 30 is 33; the grid has 60 rows here so that the end does not
    // cut the move short.
    QTest::newRow("one big turn is whole notches") << 60 << 1 << 3 << QList<int>{-360} << 33;
}

void GridModelTest::wheelMovesTenRowsPerNotch()
{
    QFETCH(int, rows);
    QFETCH(int, fixedRows);
    QFETCH(int, from);
    QFETCH(QList<int>, deltas);
    QFETCH(int, to);
    Grid grid;
    grid.setRows(rows);
    grid.setFixedRows(fixedRows);
    // Set before the handler is installed, so this move is not counted as an entry.
    grid.setRow(from);
    int entered = 0;
    grid.events().enterCell = [&] {
        ++entered;
    };
    // One input object serves all the deltas, because the part of a notch left over from one call
    // must still count in the next.
    GridInput input(grid);
    for (int delta : deltas)
        input.wheel(delta);
    QCOMPARE(grid.Row(), to);
    // EnterCell must come if the cursor moved and must not if it stayed. The count itself is left
    // open, as a turn of several notches may pass through several cells.
    QCOMPARE(entered > 0, to != from);
    QVERIFY(grid.RowIsVisible(to));
}

void GridModelTest::cellFormatsFollowFillStyleAndClear()
{
    Grid grid =
        gridOf({QStringLiteral("a|b|c"), QStringLiteral("1|2|3"), QStringLiteral("4|5|6")}, 1, 1);
    // The column's alignment applies to a cell without one of its own, as (2,1) shows below.
    grid.setColAlignment(1, GridAlign::CenterCenter);
    grid.Select(1, 1, 2, 2);
    grid.setCellAlignment(GridAlign::LeftCenter); // FillStyle 0: the current cell only
    QCOMPARE(grid.cellAlignmentAt(1, 1), GridAlign::LeftCenter);
    QCOMPARE(grid.cellAlignmentAt(2, 1), GridAlign::CenterCenter);
    // From here a format goes to the whole selection, so (2,2) gets the colour although the cursor
    // is at (1,1).
    grid.setFillStyle(1);
    grid.setCellBackColor(QColor(222, 222, 222));
    QCOMPARE(grid.cellBackColorAt(2, 2), QColor(222, 222, 222));
    // An invalid colour means that none was set; (0,0) lies outside the selection.
    QVERIFY(!grid.cellBackColorAt(0, 0).isValid());

    // Takes away both texts and cell formats in the data area but leaves the fixed row and column,
    // as the last two checks show.
    grid.clearScrollable();
    QCOMPARE(grid.TextMatrix(2, 2), QString());
    QVERIFY(!grid.cellBackColorAt(2, 2).isValid());
    QCOMPARE(grid.cellAlignmentAt(1, 1), GridAlign::CenterCenter); // the column's again
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("b"));
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("4"));
}

void GridModelTest::resizingKeepsTextAndCutsTheRest()
{
    Grid grid = gridOf({QStringLiteral("a|b"), QStringLiteral("1|2"), QStringLiteral("3|4")});
    grid.Select(2, 1);
    // The cursor is in row 2, which this cuts off, so it has to move up to the last row left.
    grid.setRows(2);
    QCOMPARE(grid.Row(), 1); // the cursor stays inside
    grid.setRows(4);
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("2"));
    QCOMPARE(grid.TextMatrix(2, 1), QString()); // the cut row does not come back
    // Reading outside the grid gives an empty text and is no error.
    QCOMPARE(grid.TextMatrix(9, 9), QString());
    // Writing outside is ignored and does not enlarge the grid.
    grid.setTextMatrix(9, 9, QStringLiteral("ignored"));
    // More fixed rows than the grid has are cut to its 4 rows, so all rows may be fixed.
    grid.setFixedRows(10);
    QCOMPARE(grid.FixedRows(), 4);
}

// The texts taken at a moment share the grid's cells: every way the grid
// changes after it leaves them as they were.
void GridModelTest::textsOfAMomentStayAsTheyWere()
{
    Grid grid = gridOf({QStringLiteral("a|b"), QStringLiteral("1|2"), QStringLiteral("3|4")});
    // Taken before any of the changes below, each of which must leave it alone: a written cell, an
    // opened editor and cut rows and columns.
    const Grid::Texts before = grid.texts();
    grid.setTextMatrix(1, 1, QStringLiteral("typed"));
    grid.setEditable(GridEditable::KbdMouse);
    grid.Select(2, 0);
    grid.EditCell();
    // Cuts the very row in which the editor was just opened.
    grid.setRows(2);
    grid.setCols(1);
    QCOMPARE(before.at(1, 1), QStringLiteral("2"));
    QCOMPARE(before.at(2, 0), QStringLiteral("3"));
    QCOMPARE(before.at(0, 1), QStringLiteral("b"));
    // Outside the size at the time it was taken, also for negative numbers, the texts read as
    // empty.
    QCOMPARE(before.at(3, 0), QString());
    QCOMPARE(before.at(-1, 0), QString());
    // A new call sees the grid as it is now, where column 1 no longer exists.
    QCOMPARE(grid.texts().at(1, 0), QStringLiteral("1"));
    QCOMPARE(grid.texts().at(1, 1), QString());
}

void GridModelTest::copyTakesContentNotHandlers()
{
    Grid grid = gridOf({QStringLiteral("a|b"), QStringLiteral("1|2")});
    grid.setColWidth(1, 2000);
    grid.setEditable(GridEditable::KbdMouse);
    int entered = 0;
    grid.events().enterCell = [&] {
        ++entered;
    };
    // The source is being edited while it is copied, so the copy can be checked for not taking
    // over the open editor.
    grid.EditCell();
    QVERIFY(grid.isEditing());

    Grid copy(grid);
    QCOMPARE(copy.TextMatrix(1, 1), QStringLiteral("2"));
    QCOMPARE(copy.ColWidth(1), 2000);
    QVERIFY(!copy.isEditing());
    // Moves the copy's cursor; the counter belongs to the source's handler and must stay at 0.
    copy.setRow(0);
    QCOMPARE(entered, 0);

    Grid assigned;
    int notified = 0;
    // The observer belongs to the grid assigned to. It has to outlast the assignment and hear of
    // it, or a view of that grid would keep showing the old content.
    assigned.setObserver([&] { ++notified; });
    assigned = grid;
    QVERIFY(notified > 0);
    QCOMPARE(assigned.TextMatrix(0, 0), QStringLiteral("a"));
}

void GridModelTest::storedValueLastsWhileTheTextDoes_data()
{
    // What is done to the cell shown as "" from 300, step by step: "edit:T"
    // types T, "entry:T" enters T as a paste does, "set:T" writes T as the
    // program does, "paste:T" pastes T, "forget" forgets every cell's value
    // and "forgetcell" this cell's; "refused" and "corrected" give the
    // edit or entry a check that puts back "" (with a blank) or "6".
    QTest::addColumn<QStringList>("steps");
    // Whether the cell still gives 300 once all the steps are done.
    QTest::addColumn<bool>("kept");

    QTest::newRow("left alone") << QStringList() << true;
    QTest::newRow("edited to the same text") << QStringList{"edit:"} << true;
    QTest::newRow("edited to another text") << QStringList{"edit:5"} << false;
    // The check writes a single blank over the 5. That counts as the shown "", so the value comes
    // back.
    QTest::newRow("edited, the text put back by its check")
        << QStringList{"refused", "edit:5"} << true;
    // The check leaves "6", which is neither the typed nor the shown text.
    QTest::newRow("edited, another text put in by its check")
        << QStringList{"corrected", "edit:5"} << false;
    QTest::newRow("entered, the same text") << QStringList{"entry:"} << true;
    QTest::newRow("entered, another text") << QStringList{"entry:5"} << false;
    QTest::newRow("entered, the text put back by its check")
        << QStringList{"refused", "entry:5"} << true;
    QTest::newRow("written by the program, same text") << QStringList{"set:"} << true;
    QTest::newRow("written by the program, another text") << QStringList{"set:5"} << false;
    QTest::newRow("pasted over, same text") << QStringList{"paste:"} << true;
    QTest::newRow("pasted over, another text") << QStringList{"paste:5"} << false;
    // Typed over and put back by hand: left as shown.
    QTest::newRow("typed over, then typed back") << QStringList{"edit:5", "edit:"} << true;
    QTest::newRow("typed over, then blanks typed") << QStringList{"edit:5", "edit:  "} << true;
    // The last text decides, and "6" is not the shown one.
    QTest::newRow("typed over twice") << QStringList{"edit:5", "edit:6"} << false;
    QTest::newRow("entered over, then written back") << QStringList{"entry:5", "set:"} << true;
    QTest::newRow("pasted over, then pasted back") << QStringList{"paste:5", "paste:"} << true;
    // Nothing is written here; forgetting alone removes the value, even though the text still
    // fits.
    QTest::newRow("forgotten") << QStringList{"forget"} << false;
    // Forgotten, the cell has no shown text to come back to.
    QTest::newRow("forgotten, then written with its text")
        << QStringList{"forget", "set:"} << false;
    // One cell forgotten: the other row keeps its value.
    QTest::newRow("this cell forgotten, then written with its text")
        << QStringList{"forgetcell", "set:"} << false;
}

// A cell shown from a stored value gives that value back only while its text
// is the one it was shown with, and again once given that text back; a sort
// carries it with its row.
void GridModelTest::storedValueLastsWhileTheTextDoes()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, kept);

    // The keys are out of order on purpose, so the sort at the end has to swap the two rows.
    Grid grid = gridOf({QStringLiteral("No|Value"), QStringLiteral("2|x"), QStringLiteral("1|y")});
    grid.setEditable(GridEditable::KbdMouse);
    // The cell's "x" gives way to "", shown for the value 300. Row 2 gets a second value, 7, to
    // show that steps on one cell leave the other alone.
    grid.setShownValue(1, 1, QString(), 300);
    grid.setShownValue(2, 1, QStringLiteral("y"), 7);
    // A cell that was only ever given text has no stored value at all, not an empty one.
    QVERIFY(!grid.storedValue(1, 0));

    grid.setRow(1);
    grid.setCol(1);
    // Kept from step to step: "refused" or "corrected" does nothing itself and applies to the
    // edits and entries after it.
    QString check;
    for (const QString& step : std::as_const(steps)) {
        const QString what = step.section(u':', 0, 0);
        const QString text = step.section(u':', 1);
        // Built anew in each pass with a copy of the check as it stands then, so the word that
        // sets it must come in an earlier step. Without a check it writes nothing.
        const auto checked = [&grid, check] {
            if (!check.isEmpty())
                grid.setTextMatrix(1, 1,
                                   check == QLatin1String("refused") ? QStringLiteral(" ")
                                                                     : QStringLiteral("6"));
        };
        if (what == QLatin1String("refused") || what == QLatin1String("corrected")) {
            check = what;
        } else if (what == QLatin1String("edit")) {
            // Holds a reference to checked, which lives only for this pass of the loop; the
            // handler is therefore removed again right after the commit.
            grid.events().afterEdit = [&checked](int, int) {
                checked();
            };
            grid.EditCell();
            grid.setEditText(text);
            grid.commitEdit();
            grid.events().afterEdit = nullptr;
        } else if (what == QLatin1String("entry")) {
            // Enters the text without an editor and hands over the same check, which may rewrite
            // the cell before the grid settles whether the value still holds.
            grid.enterText(1, 1, text, checked);
        } else if (what == QLatin1String("set")) {
            grid.setTextMatrix(1, 1, text);
        } else if (what == QLatin1String("paste")) {
            // One selected cell, so the paste touches nothing else.
            grid.Select(1, 1, 1, 1);
            grid.setClip(text);
        } else if (what == QLatin1String("forget")) {
            grid.forgetStoredValues();
        } else if (what == QLatin1String("forgetcell")) {
            grid.forgetStoredValue(1, 1);
        }
    }
    // Column 0 is the key: "1" goes before "2", which takes the cell under test from row 1 to row
    // 2 and the other to row 1.
    grid.Select(1, 0, grid.Rows() - 1, 0);
    grid.sortSelection(GridColSort::GenericAscending);

    // Row "2" now comes second.
    QCOMPARE(grid.storedValue(2, 1).has_value(), kept);
    if (kept)
        QCOMPARE(grid.storedValue(2, 1)->toInt(), 300);
    // Only "forget" clears the other row's value as well. The list is searched for the whole word,
    // so "forgetcell" does not match and the 7 is still demanded there. A missing value reads as 0
    // and fails the comparison.
    if (!steps.contains(QStringLiteral("forget")))
        QCOMPARE(grid.storedValue(1, 1).value_or(QVariant()).toInt(), 7);
}

VARNIK_TEST_GUILESS_MAIN(GridModelTest)
} // namespace grid_model_test
#include "grid_model_test.moc"
