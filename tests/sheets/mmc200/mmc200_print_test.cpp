// The tenant and system sheets in the print file, line for line from their
// tables, and in the preview from the sheet's grid copy.

#include <QtTest>

#include "support/test_main.h"

#include "mmc200_fixture.h"

namespace mmc200_print_test {

using namespace mmc200test;

namespace {

// A grid copy of `fixedCols` fixed columns and one header row: `rows` of
// cells separated by "|", the first being the header.
Grid gridOf(const QStringList& rows, int fixedCols = 2)
{
    Grid grid;
    grid.setCols(int(rows.first().split(u'|').size()));
    grid.setRows(int(rows.size()));
    grid.setFixedRows(1);
    grid.setFixedCols(fixedCols);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows.at(r).split(u'|');
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(r, c, cells.at(c));
    }
    return grid;
}

QStringList portRows(int count, const QString& header)
{
    QStringList rows{"PORT|STATION|" + header};
    for (int i = 1; i <= count; ++i)
        rows << QStringLiteral("%1|%2|V%1").arg(i).arg(200 + i);
    return rows;
}

} // namespace

class Mmc200PrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printFile_data();
    void printFile();
    void preview_data();
    void preview();
    void sharedBlockSkipsHiddenRows_data();
    void sharedBlockSkipsHiddenRows();
    void titlesOnly();
};

void Mmc200PrintTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("202: four lines a tenant, tenant 2 without a record prints its defaults")
        << 202 << 5 << records(202, {"0, 1, NULL, 3, 4, 5, ' lobby ', '  '"})
        << QStringList{
               "(TENANT1) A            : 1                   B            :                     ",
               "          C            : 3                   D            : 4                   ",
               "          E            : 5                   F            : lobby               ",
               "          G            :                     ",
               "(TENANT2) A            : 1                   B            : 2                   ",
               "          C            : 3                   D            : 4                   ",
               "          E            : 5                   F            : six                 ",
               "          G            :                     "};
    QTest::newRow("202 on kind 17: one line a tenant")
        << 202 << 17 << records(202, {"1, 2, 3, 4, 5, 6, 'x', 'y'", "0, 7, 8, 0, 0, 0, NULL, NULL"})
        << QStringList{
               "(TENANT1) A            : 7                   B            : 8                   ",
               "(TENANT2) A            : 2                   B            : 3                   "};
    QTest::newRow("203: both tenants by their own numbers")
        << 203 << 5 << records(203, {"4, 1", "3, 0"})
        << QStringList{"(TENANT1) 203       (TENANT2) 2204      "};
    QTest::newRow("203: none, and a port without a number in the tenant")
        << 203 << 5 << records(203, {"2, 1", "32767, 0"})
        << QStringList{"(TENANT1) None      (TENANT2) None      "};
    QTest::newRow("206: item words; 255 and no record are item 0")
        << 206 << 5 << records(206, {"0, 255"})
        << QStringList{"(TENANT1) OFF                       (TENANT2) OFF                       "};
    // Port 4 has a tenant-2 number only: neither printed nor counted.
    QTest::newRow("204: three to a line")
        << 204 << 5 << records(204, {"5, 1", "4, 1", "1, 255", "2, 2", "3, NULL"})
        << QStringList{
               "( 205) BARRED            ( 201) NORMAL            (  22) PRIORITY          ",
               "( 203) NORMAL            "};
    QTest::newRow("205: five to a line, None for no station")
        << 205 << 5 << records(205, {"1, 3", "4, 1", "2, 32767", "3, 4", "5, NULL", "9, 1"})
        << QStringList{
               "( 201) 203     (  22) None    ( 203) None    ( 205) None    ( 900) 201     "};
    QTest::newRow("207: four to a line")
        << 207 << 5 << records(207, {"1, 1", "2, 0", "3, 2", "5, 255", "9, 1"})
        << QStringList{"( 201) BARRED    (  22) NORMAL    ( 203) PRIORITY  ( 205) NORMAL    ",
                       "( 900) BARRED    "};
    // Entries are keyed by the tenant-1 number as stored, its blank kept;
    // the listed ports without a record follow.
    QTest::newRow("204: a number stored with a blank keeps it")
        << 204 << 5 << planRow(6, 1, "26 ") + records(204, {"6, 1"})
        << QStringList{
               "( 26 ) BARRED            ( 201) NORMAL            (  22) NORMAL            ",
               "( 203) NORMAL            ( 205) NORMAL            "};
    // The listed ports without a record (22 and 205) follow with item 0.
    QTest::newRow("208: field 2, not field 1")
        << 208 << 5 << records(208, {"1, 1, 2", "3, 2, NULL"})
        << QStringList{"( 201) PRIORITY  ( 203) NORMAL    (  22) NORMAL    ( 205) NORMAL    "};
    QTest::newRow("209: two to a line")
        << 209 << 5 << records(209, {"1, 3, 1", "4, 1, 1", "2, 32767, 255", "3, 4, 0"})
        << QStringList{"( 201) 203     OPTION : YES      (  22) None    OPTION : NO       ",
                       "( 203) None    OPTION : NO       ( 205) None    OPTION : NO       "};
}

void Mmc200PrintTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    Sheet sheet(rows, kind);

    QCOMPARE(printedLines(sheet, mmc), lines);
}

void Mmc200PrintTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<int>("hiddenRow"); // 0 for none
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("202: three to a line, a hidden row left out")
        << 202 << QStringList{"FIELD|VALUE", "A| 1 ", "B|2", "C|3", "D|4", "E|five", "F|", "G|7"}
        << 1 << 3
        << QStringList{"A            : 1        B            : 2        D            : 4        ",
                       "E            : five     F            :          G            : 7        "};
    QTest::newRow("2021: the last line")
        << 2021 << QStringList{"FIELD|VALUE", "Day/Night|1", "B|2"} << 1 << 0
        << QStringList{"Day/Night    : 1        B            : 2        "};
    QTest::newRow("203: the caption and the cell")
        << 203 << QStringList{"STATION", " 201 "} << 0 << 1 << QStringList{"STATION : 201"};
    QTest::newRow("206: the caption and the cell")
        << 206 << QStringList{"OPTION", "ON"} << 0 << 0 << QStringList{"OPTION : ON"};
    QTest::newRow("209: a line a row") << 209
                                       << QStringList{"PORT|STATION|DESTINATION|OPTION",
                                                      "1|201|203|YES", "2|22||NONE", "3|203|205|NO"}
                                       << 2 << 2
                                       << QStringList{"( 201) DESTINATION: 203     OPTION: YES",
                                                      "( 203) DESTINATION: 205     OPTION: NO"};
}

void Mmc200PrintTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, rows);
    QFETCH(int, fixedCols);
    QFETCH(int, hiddenRow);
    QFETCH(QStringList, lines);

    Grid grid = gridOf(rows, fixedCols);
    if (hiddenRow > 0)
        grid.setRowHeight(hiddenRow, 0);
    Sheet sheet;

    QCOMPARE(previewedLines(sheet, mmc, {}, &grid), lines);
}

void Mmc200PrintTest::sharedBlockSkipsHiddenRows_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("ports"); // rows of the grid copy, the second hidden
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("204") << 204 << 7
                         << QStringList{
                                "( 201) V1            ( 203) V3            ( 204) V4            "
                                "( 205) V5            ",
                                "( 206) V6            ( 207) V7            "};
    QTest::newRow("205") << 205 << 9
                         << QStringList{"( 201) V1      ( 203) V3      ( 204) V4      "
                                        "( 205) V5      ( 206) V6      ( 207) V7      ",
                                        "( 208) V8      ( 209) V9      "};
    QTest::newRow("207") << 207 << 8
                         << QStringList{"( 201) V1        ( 203) V3        ( 204) V4        "
                                        "( 205) V5        ( 206) V6        ",
                                        "( 207) V7        ( 208) V8        "};
    QTest::newRow("208") << 208 << 7
                         << QStringList{
                                "( 201) V1            ( 203) V3            ( 204) V4            "
                                "( 205) V5            ",
                                "( 206) V6            ( 207) V7            "};
    QTest::newRow("217") << 217 << 9
                         << QStringList{"( 201) V1      ( 203) V3      ( 204) V4      "
                                        "( 205) V5      ( 206) V6      ( 207) V7      ",
                                        "( 208) V8      ( 209) V9      "};
    QTest::newRow("218")
        << 218 << 6
        << QStringList{
               "( 201) V1                ( 203) V3                ( 204) V4                ",
               "( 205) V5                ( 206) V6                "};
    QTest::newRow("222") << 222 << 9
                         << QStringList{"( 201) V1      ( 203) V3      ( 204) V4      "
                                        "( 205) V5      ( 206) V6      ( 207) V7      ",
                                        "( 208) V8      ( 209) V9      "};
    QTest::newRow("223") << 223 << 8
                         << QStringList{"( 201) V1        ( 203) V3        ( 204) V4        "
                                        "( 205) V5        ( 206) V6        ",
                                        "( 207) V7        ( 208) V8        "};
}

// N + 2 shown rows give a line of N entries and one of 2; a hidden row
// between them is neither an entry nor counted.
void Mmc200PrintTest::sharedBlockSkipsHiddenRows()
{
    QFETCH(int, mmc);
    QFETCH(int, ports);
    QFETCH(QStringList, lines);

    Grid grid = gridOf(portRows(ports, QStringLiteral("VALUE")));
    grid.setRowHeight(2, 0);
    Sheet sheet;

    QCOMPARE(previewedLines(sheet, mmc, {}, &grid), lines);
}

void Mmc200PrintTest::titlesOnly()
{
    // Tables with records, yet each section is its title alone, and each
    // preview is empty.
    Sheet sheet(records(201, {"0, '1234'", "1, '5678'"}) +
                QStringLiteral("CREATE TABLE \"200\" (a BYTE); INSERT INTO \"200\" VALUES (1);\n"
                               "CREATE TABLE \"213\" (a BYTE); INSERT INTO \"213\" VALUES (1);\n"
                               "CREATE TABLE \"299\" (a BYTE); INSERT INTO \"299\" VALUES (1);\n"));
    sheet.grid().setRows(2);
    sheet.grid().setCols(2);
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("1234"));
    for (int mmc : {200, 201, 213, 299}) {
        QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]", "", ""}));
        QCOMPARE(previewedLines(sheet, mmc), QStringList());
    }
}

VARNIK_TEST_MAIN(Mmc200PrintTest)
} // namespace mmc200_print_test
#include "mmc200_print_test.moc"
