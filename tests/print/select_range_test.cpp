// The range selection of the print preview: each sheet's mode and key, the
// moves between the two lists (duplicates included), and what OK leaves of
// the grid copy.

#include <QtTest>

#include "support/test_main.h"

#include "platform/grid/grid.h"
#include "print/select_range.h"

Q_DECLARE_METATYPE(SelectRange::Mode)

namespace select_range_test {

namespace {

// Station rows: port, station number; 203's row hidden on the sheet, 202
// twice.
Grid stationRows()
{
    Grid grid;
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setRows(6);
    grid.setCols(2);
    const QStringList stations{"Station", "201", " 202 ", "203", "202", "204"};
    for (int row = 0; row < 6; ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, 1, stations.at(row));
        grid.setRowHeight(row, 255);
    }
    grid.setRowHeight(3, 0);
    return grid;
}

QList<int> heights(const Grid& grid)
{
    QList<int> list;
    for (int row = 0; row < grid.Rows(); ++row)
        list << grid.RowHeight(row);
    return list;
}

} // namespace

class SelectRangeTest : public QObject
{
    Q_OBJECT

private slots:
    void modeAndKeyOfEachSheet_data();
    void modeAndKeyOfEachSheet();
    void choosingRows();
    void columnsKnownByTheirKeyRow();
    void cancelLeavesTheGrid();
};

void SelectRangeTest::modeAndKeyOfEachSheet_data()
{
    using M = SelectRange::Mode;
    QTest::addColumn<int>("mmc");
    QTest::addColumn<SelectRange::Mode>("mode");
    QTest::addColumn<int>("key");
    QTest::newRow("615: columns by row 0") << 615 << M::Columns << 0;
    QTest::newRow("601: columns by row 1") << 601 << M::Columns << 1;
    QTest::newRow("8071: columns by row 1") << 8071 << M::Columns << 1;
    QTest::newRow("100: rows by the station") << 100 << M::Rows << 1;
    QTest::newRow("705: rows by column 0") << 705 << M::Rows << 0;
    QTest::newRow("720 in 713 to 734") << 720 << M::Rows << 0;
    QTest::newRow("3041") << 3041 << M::Rows << 0;
    QTest::newRow("706: rows by the station") << 706 << M::Rows << 1;
}

void SelectRangeTest::modeAndKeyOfEachSheet()
{
    QFETCH(int, mmc);
    QFETCH(SelectRange::Mode, mode);
    QFETCH(int, key);
    QCOMPARE(SelectRange::modeAndKeyOf(mmc), std::make_pair(mode, key));
}

void SelectRangeTest::choosingRows()
{
    Grid grid = stationRows();
    SelectRange range(100, grid);
    // Every data row, the hidden one too, by its trimmed key.
    QCOMPARE(range.candidates(), (QStringList{"201", "202", "203", "202", "204"}));
    QCOMPARE(range.chosen(), QStringList{});

    // Choosing 202 marks the first row of that text: the second stays left.
    range.add({1});
    QCOMPARE(range.chosen(), QStringList{"202"});
    QCOMPARE(range.candidates(), (QStringList{"201", "203", "202", "204"}));
    // The hidden 203 and 204, picked out of order, join at the end.
    range.add({3, 1});
    QCOMPARE(range.chosen(), (QStringList{"202", "203", "204"}));
    QCOMPARE(range.candidates(), (QStringList{"201", "202"}));
    range.remove({2});
    QCOMPARE(range.chosen(), (QStringList{"202", "203"}));
    QCOMPARE(range.candidates(), (QStringList{"201", "202", "204"}));
    range.add({}); // nothing picked: nothing moves
    QCOMPARE(range.chosen(), (QStringList{"202", "203"}));

    range.apply();
    // Both rows of 202 and the hidden 203 print; the fixed row stays.
    QCOMPARE(heights(grid), (QList<int>{255, 0, 300, 300, 300, 0}));

    range.deleteAll();
    QCOMPARE(range.chosen(), QStringList{});
    range.apply(); // nothing chosen: every data row left out
    QCOMPARE(heights(grid), (QList<int>{255, 0, 0, 0, 0, 0}));
    range.addAll();
    range.apply();
    QCOMPARE(heights(grid), (QList<int>{255, 300, 300, 300, 300, 300}));
}

void SelectRangeTest::columnsKnownByTheirKeyRow()
{
    Grid grid;
    grid.setFixedRows(2);
    grid.setFixedCols(1);
    grid.setRows(4);
    grid.setCols(4);
    for (int col = 0; col < 4; ++col) {
        grid.setTextMatrix(0, col, QStringLiteral("G%1").arg(col));
        grid.setTextMatrix(1, col, QStringLiteral("T%1").arg(col));
        grid.setColWidth(col, 700);
    }
    SelectRange byRow0(615, grid);
    QCOMPARE(byRow0.candidates(), (QStringList{"G1", "G2", "G3"}));
    SelectRange byRow1(601, grid);
    QCOMPARE(byRow1.candidates(), (QStringList{"T1", "T2", "T3"}));
    byRow1.add({1});
    byRow1.apply();
    QCOMPARE(grid.ColWidth(0), 700);
    QCOMPARE(grid.ColWidth(1), 0);
    QCOMPARE(grid.ColWidth(2), SelectRange::kColWidth);
    QCOMPARE(grid.ColWidth(3), 0);
}

void SelectRangeTest::cancelLeavesTheGrid()
{
    Grid grid = stationRows();
    const QList<int> before = heights(grid);
    {
        SelectRange range(100, grid);
        range.addAll();
        // Cancel: the dialog goes without apply().
    }
    QCOMPARE(heights(grid), before);
}

VARNIK_TEST_GUILESS_MAIN(SelectRangeTest)
} // namespace select_range_test
#include "select_range_test.moc"
