// 432, shown only: a row per record sorted on column 0, five values as
// stored and a state word (that of 1 when none), every data cell grey; its
// preview writes a line a row, keyed by column 0 and headed from row 1.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"

namespace mmc420_overview_test {

using namespace mmc420test;

namespace {

QString overviewRecord(const QString& fields)
{
    return QStringLiteral("INSERT INTO \"432\" VALUES (%1);\n").arg(fields);
}

QString threePorts()
{
    return overviewRecord(QStringLiteral("30, 1, 4, 2, 24, 3")) +
           overviewRecord(QStringLiteral("12, 0, 2, 1, 24, 255")) +
           overviewRecord(QStringLiteral("25, NULL, 3, 0, 7, NULL"));
}

} // namespace

class Mmc420OverviewTest : public QObject
{
    Q_OBJECT

private slots:
    void shownSortedAndGrey();
    void emptyTable();
    void preview();
};

void Mmc420OverviewTest::shownSortedAndGrey()
{
    Sheet420 sheet(threePorts());
    sheet.show(432);
    Grid& grid = sheet.grid();
    QCOMPARE(dataRows(grid),
             (QStringList{"12|0|2|1|24|IDLE", "25||3|0|7|IDLE", "30|1|4|2|24|FAULT"}));
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            QCOMPARE(grid.cellBackColorAt(row, col), QColor(222, 222, 222));
}

void Mmc420OverviewTest::emptyTable()
{
    Sheet420 sheet;
    sheet.show(432);
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());
}

void Mmc420OverviewTest::preview()
{
    Sheet420 sheet(threePorts());
    sheet.show(432);
    Grid& grid = sheet.grid();
    // The range selection leaves port 25 out; a hidden column is left out.
    grid.setRowHeight(grid.FixedRows() + 1, 0);
    grid.setColWidth(3, 0);
    QCOMPARE(
        previewedLines(sheet, 432),
        (QStringList{"(  12) CAB: 0        SLOT: 2        DEVICE: 24       STATE: IDLE     ",
                     "(  30) CAB: 1        SLOT: 4        DEVICE: 24       STATE: FAULT    "}));
}

VARNIK_TEST_MAIN(Mmc420OverviewTest)
} // namespace mmc420_overview_test
#include "mmc420_overview_test.moc"
