// The preview of the sheets of 420 to 499 from the grid the sheet shows:
// rows and columns of height or width 0 are left out where the layout says
// so; 420 writes its one row whatever is hidden.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"

namespace mmc420_preview_test {

using namespace mmc420test;

// Each data row loads a work database, shows one sheet, sets at most one row and one column to
// size 0, and compares the lines the preview builds from that grid. The hiding comes after the
// sheet is shown and before the preview is taken, since it acts on the filled grid.
class Mmc420PreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void preview_data();
    void preview();
};

void Mmc420PreviewTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("hiddenRow"); // the station whose row is hidden
    QTest::addColumn<int>("hiddenCol");     // -1 for none
    QTest::addColumn<QStringList>("lines");

    // Column 3 holds DIGITS 1, yet its 7 is still expected. DNIS fills its four-character field,
    // so DIGITS 2 follows without a blank.
    QTest::newRow("420: its one row, hidden or not, heads from row 0")
        << 420 << recordRows(420, {"20, 0, 'A1', 1, 7, 'B2', 0, 5, 'C3'"}) << "201" << 3
        << QStringList{"( 201) CODE 1: A1  KIND 1: ANI DIGITS 1: 7 CODE 2: B2  KIND 2: "
                       "DNISDIGITS 2: 5 CODE 3: C3  "};
    // A stored value shows one higher, so 0 to 5 read 1 to 6. Column 4 is the third value, as port
    // and number come first. 703 has no record and shows 1 throughout.
    QTest::newRow("421: heads from row 1, a hidden row and column left out")
        << 421 << portRecord(421, 3, "0, 1, 2, 3, 4, 5") << "702" << 4
        << QStringList{"( 701) 1: 1       2: 2       4: 4       5: 5       6: 6       ",
                       "( 703) 1: 1       2: 1       4: 1       5: 1       6: 1       "};
    QTest::newRow("434: one value a row, seven to a line")
        << 434 << portRecord(434, 3, "5") + portRecord(434, 5, "12") << QString() << -1
        << QStringList{"( 701) 5    ( 702)      ( 703) 12   "};
    // Without the card 38 record the sheet would list no ports. 301 has no record and reads OFF
    // throughout.
    QTest::newRow("436: four words to a line, the rest after 7 blanks")
        << 436 << cardRow(0, 1, "38") + portRecord(436, 31, "1, 0, 0, 0, 1, 0, 1") << QString()
        << -1
        << QStringList{"( 301) RING        : OFF    HOLD        : OFF    PAGE        : OFF    DND  "
                       "       : "
                       "OFF    ",
                       "       FORWARD     : OFF    PICKUP      : OFF    MONITOR     : OFF    ",
                       "( 302) RING        : ON     HOLD        : OFF    PAGE        : OFF    DND  "
                       "       : "
                       "OFF    ",
                       "       FORWARD     : ON     PICKUP      : OFF    MONITOR     : ON     "};
}

void Mmc420PreviewTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QString, hiddenRow);
    QFETCH(int, hiddenCol);
    QFETCH(QStringList, lines);

    Sheet420 sheet(records);
    sheet.show(mmc);
    Grid& grid = sheet.grid();
    // The one data row of 420 is row 1; elsewhere the station number finds the row.
    if (!hiddenRow.isEmpty())
        grid.setRowHeight(mmc == 420 ? 1 : sheet.rowOf(hiddenRow), 0);
    // Column 0 is a valid choice, so -1 stands for none.
    if (hiddenCol >= 0)
        grid.setColWidth(hiddenCol, 0);
    QCOMPARE(previewedLines(sheet, mmc), lines);
}

VARNIK_TEST_MAIN(Mmc420PreviewTest)
} // namespace mmc420_preview_test
#include "mmc420_preview_test.moc"
