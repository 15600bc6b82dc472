/*
 * Lays out sheets 108, 1081 and 1082 from small databases and compares their texts, rows, headings
 * and hidden columns with expected values. The helpers at the top build SQL text for layouts,
 * words, station numbers and records; OverviewSheet loads it, show() draws one sheet, and its
 * readers return grid cells in forms a test can compare whole. 1081 and 1082 read the same table,
 * 1081 as a list of stations and 1082 as a grid of stations against groups. The last test opens a
 * real window instead and switches between those two through the group selector.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc100/mmc100_family.h"
#include "window_harness.h"

namespace overview_test {

namespace {

// Fields of a record by position, or cells of a grid row by column.
using Cells = QMap<int, QString>;

// Layouts in the shape of the real ones, every column 500 wide: 108 with
// two header rows over 77 columns, 1081 with 27 and 1082 with 81 columns.
QString layout(int mmc, int fixedRows, int cols)
{
    // Used for fixed_rows and row_count alike, so the layout starts with header rows alone and a
    // data row in the grid can only come from a record.
    const QString rows = QString::number(fixedRows);
    // The values go in as SQL literals, which is why the flags carry their own quotes.
    return insertRow(QStringLiteral("sheet_draw"),
                     {"mmc_no", "selector_flags", "fixed_cols", "fixed_rows", "col_count",
                      "row_count", "default_col_width", "default_row_height"},
                     {QString::number(mmc), mmc == 108 ? "'00'" : "'01'", "1", rows,
                      QString::number(cols), rows, "500", "300"},
                     QString());
}

// The id counts header cells row by row: on the 77 columns of 108, id 77 + 7 is row 1, column 7.
QString caption(int mmc, int id, const QString& text)
{
    return insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(text)}, QString());
}

// Words for cell values. The tests use id 10 for an item that is off, 11 for one that is on, and 2
// for language 2.
QString word(int mmc, int id, const QString& text)
{
    return insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(text)}, QString());
}

// A mask limits the name to certain system kinds; without one the tests expect it to apply on the
// kind they use.
QString device(int id, const QString& name, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("device_define"), {"device_id", "name"},
                     {QString::number(id), sqlText(name)}, systemMask);
}

// Each number its own words, so a cell shows whose words it took. Header
// row 1 of 108 names columns 7 and 8, row 0 column 19.
QString sheetInfo()
{
    // Device 40 has two names on purpose, the masked one first: on kind 1 it must be passed over
    // for the second. 1081 and 1082 get other words than 108 under the same ids, so a mix-up shows
    // in the cell.
    return layout(108, 2, 77) + layout(1081, 1, 27) + layout(1082, 1, 81) +
           caption(108, 77 + 7, "COS1") + caption(108, 77 + 8, "COS2") + caption(108, 19, "BLOCK") +
           caption(1082, 0, "STN") + word(108, 2, "LANG2") + word(108, 10, "CLR") +
           word(108, 11, "SET") + word(1081, 2, "LANG2 1081") + word(1081, 10, "OFF") +
           word(1081, 11, "ON") + word(1082, 10, "-") + word(1082, 11, "X") + device(39, "D39") +
           device(53, "D53") + device(40, "ELSEWHERE", mask(37, {2})) + device(40, "NOT FIRST");
}

// Ports 10 to 12 have station numbers (12 only in tenant 2), 13 blanks, 14
// no record, 16 a record without numbers.
QString plan()
{
    // The numbers 1001, 20 and 101 stand in an order that differs from both their order by value
    // and their order as text, so a test can tell which one a view uses.
    return planRow(10, 1, QStringLiteral("1001")) + planRow(11, 1, QStringLiteral("20")) +
           planRow(12, 1, QString(), QStringLiteral("101")) +
           planRow(13, 1, QStringLiteral("  "), QStringLiteral(" ")) +
           planRow(15, 1, QStringLiteral("15")) + planRow(16, 1, QString());
}

// A record of table 108 (35 fields) or 1081 (37), the fields not given Null.
QString record(int table, int port, const Cells& fields = {})
{
    // The insert names no columns, so the value count has to match the table's own. Keys in
    // `fields` must stay below it, since values[] does not grow the list.
    QStringList values(table == 108 ? 35 : 37, QStringLiteral("NULL"));
    values[0] = QString::number(port);
    // Values are placed as raw SQL, so a text field needs its quotes, as in "'HALL'". Key 0 would
    // replace the port.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        values[it.key()] = it.value();
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n").arg(table).arg(values.join(u','));
}

// The table a view reads: 1082 shows table 1081.
int tableOf(int mmc)
{
    return mmc == 108 ? 108 : 1081;
}

// Puts plan() in front of the given records, so a test adds only the rows of 108 or 1081 it is
// about.
struct OverviewSheet : SheetHarness
{
    explicit OverviewSheet(const QString& work, int kind = 1)
        : SheetHarness(sheetInfo(), plan() + work, kind)
    {
        // Expected cells such as "#394" carry the number of the text, which shows which one the
        // sheet looked up. Text 10001 is added separately for the port value 2000.
        state.gLangTexts = numberedTexts();
        state.gLangTexts.insert(10001, 0, text(10001));
        // Must come before show(), which needs the family to draw these sheets.
        registerMmc100Family(registry);
    }

    // Lays the grid out and fills it, as the window does: 1082 is drawn in
    // the window of 1081.
    void show(int mmc)
    {
        int tenant = 0;
        int group = 0;
        // A failed QVERIFY returns from show() alone; the calling test goes on and compares
        // whatever the grid then holds.
        if (mmc == 1082)
            QVERIFY(RedrawSheetForm(*context, mmc, tenant, group));
        else
            QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }

    const Grid& grid() const { return form.grdForm; }

    // Data rows only, top to bottom; the list is empty when the grid has just its header.
    QStringList column(int col) const
    {
        QStringList cells;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            cells << grid().TextMatrix(row, col);
        return cells;
    }

    // The given columns of the first data row.
    Cells firstRow(const Cells& columns) const
    {
        Cells cells;
        // Only the keys of `columns` count. A test can therefore pass its expected cells and
        // compare the two maps as a whole. The grid must have a data row.
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            cells.insert(it.key(), grid().TextMatrix(grid().FixedRows(), it.key()));
        return cells;
    }

    // Hidden means a width of 0. The list is ascending, so it compares directly with
    // columnsFrom().
    QList<int> hiddenColumns() const
    {
        QList<int> hidden;
        for (int col = 0; col < grid().Cols(); ++col)
            if (grid().ColWidth(col) == 0)
                hidden << col;
        return hidden;
    }
};

// Both ends are included; a last below first gives an empty list.
QList<int> columnsFrom(int first, int last)
{
    QList<int> cols;
    for (int col = first; col <= last; ++col)
        cols << col;
    return cols;
}

// Cells of `count` columns from `first`, all with the same text.
Cells sameText(int first, int count, const QString& text)
{
    Cells cells;
    for (int col = first; col < first + count; ++col)
        cells.insert(col, text);
    return cells;
}

// Where both have a column, the text from `more` wins. Taking `cells` by value leaves the caller's
// map as it was.
Cells joined(Cells cells, const Cells& more)
{
    cells.insert(more);
    return cells;
}

} // namespace

// QtTest runs a test once per row of the _data slot with its name plus "_data", so the names must
// stay paired. The tests share no members: each builds its own sheet or window.
class OverviewTest : public QObject
{
    Q_OBJECT

private slots:
    void overviewCells_data();
    void overviewCells();
    void overviewColumnsByKind_data();
    void overviewColumnsByKind();
    void stationViewCells_data();
    void stationViewCells();
    void groupView_data();
    void groupView();
    void listedStations_data();
    void listedStations();
    void emptySheet_data();
    void emptySheet();
    void viewsOfTheWindow();
};

// Up to column 26 a cell shows the field of its own number. From column 27 on, one field spreads
// over eight group columns, highest bit first, so fields 27 to 33 fill the 50 columns 27 to 76.
void OverviewTest::overviewCells_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Cells>("fields");
    QTest::addColumn<Cells>("cells");

    QTest::newRow("device 255") << 1 << Cells{{1, "255"}} << Cells{{1, "#394"}};
    QTest::newRow("device Null") << 1 << Cells{} << Cells{{1, "#394"}};
    // Both names exist in the device table, so the cell proves the substitution and not merely a
    // missing name.
    QTest::newRow("device 39 on kind 21: named as 53")
        << 21 << Cells{{1, "39"}} << Cells{{1, "D53"}};
    QTest::newRow("device 39 on kind 1") << 1 << Cells{{1, "39"}} << Cells{{1, "D39"}};
    QTest::newRow("device: its first applicable name")
        << 1 << Cells{{1, "40"}} << Cells{{1, "NOT FIRST"}};
    QTest::newRow("device without a name") << 1 << Cells{{1, "41"}} << Cells{{1, ""}};
    // Stored values count from 0: 0 shows as 1 and 7 as 8. 255, and Null as in field 8, show blank
    // instead of 256 or 1.
    QTest::newRow("positions and classes counted from 1")
        << 1 << Cells{{2, "0"}, {3, "255"},  {4, "7"},  {5, "1"},
                      {7, "0"}, {12, "255"}, {13, "4"}, {17, "2"}}
        << Cells{{2, "1"}, {3, ""},  {4, "8"},  {5, "2"}, {7, "1"},
                 {8, ""},  {12, ""}, {13, "5"}, {17, "3"}};
    QTest::newRow("pick-up group 32767") << 1 << Cells{{13, "32767"}} << Cells{{13, ""}};
    QTest::newRow("name trimmed") << 1 << Cells{{6, "'  HALL '"}} << Cells{{6, "HALL"}};
    QTest::newRow("blank name") << 1 << Cells{{6, "'   '"}} << Cells{{6, ""}};
    // The same value reads differently by column: 32767 is blank in 14 but text 10000 in 15 and
    // 16, where 2000 gives text 10001.
    QTest::newRow("ports 2000 and 32767") << 1 << Cells{{14, "32767"}, {15, "2000"}, {16, "32767"}}
                                          << Cells{{14, ""}, {15, "#10001"}, {16, "#10000"}};
    QTest::newRow("ports Null") << 1 << Cells{} << Cells{{14, ""}, {15, "#10000"}, {16, "#10000"}};
    // 12 has a tenant-2 number only, 16 none, 14 no record.
    QTest::newRow("ports as station numbers") << 1 << Cells{{14, "12"}, {15, "16"}, {16, "15"}}
                                              << Cells{{14, "101"}, {15, ""}, {16, "15"}};
    // A port the plan lacks is blank in column 15 too, unlike Null, which gives text 10000 there.
    QTest::newRow("port without a record")
        << 1 << Cells{{14, "14"}, {15, "14"}} << Cells{{14, ""}, {15, ""}};
    QTest::newRow("language") << 1 << Cells{{18, "2"}} << Cells{{18, "LANG2"}};
    QTest::newRow("language 255") << 1 << Cells{{18, "255"}} << Cells{{18, ""}};
    // Column 19 shows ten times its field, so 3 gives 30, and 255 gives 0. Columns 20 and 21 show
    // the field itself, blank for 255.
    QTest::newRow("blocks 255") << 1 << Cells{{19, "255"}, {20, "255"}, {21, "255"}}
                                << Cells{{19, "0"}, {20, ""}, {21, ""}};
    QTest::newRow("blocks 3") << 1 << Cells{{19, "3"}, {20, "3"}, {21, "0"}}
                              << Cells{{19, "30"}, {20, "3"}, {21, "0"}};
    QTest::newRow("speed dial Null") << 1 << Cells{} << Cells{{19, "0"}};
    // Only 1 takes the word for on; 0, 255 and Null all take the word for off.
    QTest::newRow("paging 1, 0, 255 and Null")
        << 1 << Cells{{22, "1"}, {23, "0"}, {25, "255"}}
        << Cells{{22, "SET"}, {23, "CLR"}, {24, "CLR"}, {25, "CLR"}, {26, "CLR"}};
    QTest::newRow("field 27 = 128: group 0 only")
        << 1 << Cells{{27, "128"}} << joined(sameText(28, 7, "CLR"), {{27, "SET"}});
    // Field 32 is the sixth group byte, so its lowest bit is group 5 * 8 + 7 = 47, in column 27 +
    // 47 = 74.
    QTest::newRow("field 32 = 1: group 47")
        << 1 << Cells{{32, "1"}} << Cells{{73, "CLR"}, {74, "SET"}};
    // Field 33 holds just two groups in its top bits: 128 is group 48 and 64 is group 49. The next
    // row sets the six bits below them, which must change nothing.
    QTest::newRow("field 33 = 64: group 49")
        << 1 << Cells{{33, "64"}} << Cells{{75, "CLR"}, {76, "SET"}};
    QTest::newRow("field 33 = 63: neither 48 nor 49")
        << 1 << Cells{{33, "63"}} << Cells{{75, "CLR"}, {76, "CLR"}};
    QTest::newRow("groups Null") << 1 << Cells{} << sameText(27, 50, "CLR");
}

void OverviewTest::overviewCells()
{
    QFETCH(int, kind);
    QFETCH(Cells, fields);
    QFETCH(Cells, cells);

    // Port 11 has station number 20. A record whose port has no number would get no row at all.
    OverviewSheet sheet(record(108, 11, fields), kind);
    sheet.show(108);

    QCOMPARE(sheet.grid().Rows(), 3);
    QCOMPARE(sheet.grid().TextMatrix(2, 0), QStringLiteral("20"));
    QCOMPARE(sheet.firstRow(cells), cells);
}

void OverviewTest::overviewColumnsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<bool>("dayAndNight");

    // Hiding 37 to 76 leaves the ten groups in columns 27 to 36. The other lists leave 30 groups
    // (57 on hidden), 20 (47 on hidden) or all 50. The kinds chosen stand on both sides of each
    // change, such as 4 and 5 or 16 and 17.
    const QList<int> smallSystem = QList<int>{2, 3, 5, 9, 10, 11, 12, 20, 21} + columnsFrom(37, 76);
    QTest::newRow("kind 1") << 1 << columnsFrom(57, 76) << false;
    QTest::newRow("kind 4") << 4 << columnsFrom(57, 76) << false;
    QTest::newRow("kind 5") << 5 << QList<int>() << false;
    QTest::newRow("kind 8") << 8 << QList<int>() << false;
    QTest::newRow("kind 9") << 9 << columnsFrom(47, 76) << false;
    QTest::newRow("kind 16") << 16 << columnsFrom(47, 76) << false;
    QTest::newRow("kind 17") << 17 << smallSystem << true;
    QTest::newRow("kind 18") << 18 << smallSystem << true;
    QTest::newRow("kind 29") << 29 << smallSystem << true;
    QTest::newRow("kind 30") << 30 << columnsFrom(57, 76) << false;
    QTest::newRow("kind 33") << 33 << columnsFrom(57, 76) << false;
    QTest::newRow("kind 34") << 34 << QList<int>() << false;
}

void OverviewTest::overviewColumnsByKind()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, hidden);
    QFETCH(bool, dayAndNight);

    // Columns 2 and 20 are hidden on the kinds with dayAndNight, and 76 on all tested kinds except
    // 5, 8 and 34, so their texts are checked both shown and hidden.
    OverviewSheet sheet(record(108, 11, {{2, "0"}, {20, "4"}, {33, "64"}}), kind);
    sheet.show(108);

    QCOMPARE(sheet.hiddenColumns(), hidden);
    // Hidden cells keep their texts for the workbook export.
    QCOMPARE(sheet.firstRow({{2, ""}, {20, ""}, {76, ""}}),
             (Cells{{2, "1"}, {20, "4"}, {76, "SET"}}));
    const Grid& grid = sheet.grid();
    // The five headings that depend on the kind: program texts replace the captions from
    // sheetInfo() when dayAndNight is set. Otherwise 20 and 21 stay empty, as no caption was given
    // for them.
    const QStringList headers{grid.TextMatrix(1, 7), grid.TextMatrix(1, 8), grid.TextMatrix(0, 19),
                              grid.TextMatrix(0, 20), grid.TextMatrix(0, 21)};
    if (dayAndNight)
        QCOMPARE(headers, (QStringList{"#9222", "#8342", "#9223", "#9223", "#9223"}));
    else
        QCOMPARE(headers, (QStringList{"COS1", "COS2", "BLOCK", "", ""}));
}

void OverviewTest::stationViewCells_data()
{
    QTest::addColumn<Cells>("fields");
    QTest::addColumn<Cells>("cells");

    // This view writes "Tone" and "None" where 108 shows texts 10001 and 10000 for the same stored
    // values.
    QTest::newRow("its own words for the sources")
        << Cells{{14, "12"}, {15, "2000"}, {16, "32767"}}
        << Cells{{14, "101"}, {15, "Tone"}, {16, "None"}};
    // Null means no source and shows "None"; port 16 is a source without a station number and
    // stays blank.
    QTest::newRow("sources Null and without number")
        << Cells{{16, "16"}} << Cells{{15, "None"}, {16, ""}};
    QTest::newRow("its item words")
        << Cells{{18, "2"}, {22, "1"}, {23, "0"}}
        << Cells{{18, "LANG2 1081"}, {22, "ON"}, {23, "OFF"}, {24, "OFF"}};
    QTest::newRow("device, name and numbers as on 108")
        << Cells{{1, "255"}, {2, "1"}, {6, "' DESK '"}, {13, "32767"}, {19, "3"}, {21, "255"}}
        << Cells{{1, "#394"}, {2, "2"}, {6, "DESK"}, {13, ""}, {19, "30"}, {21, ""}};
}

void OverviewTest::stationViewCells()
{
    QFETCH(Cells, fields);
    QFETCH(Cells, cells);

    // Kind 31 hides groups on the other views, nothing on this one.
    OverviewSheet sheet(record(1081, 11, fields), 31);
    sheet.show(1081);

    QCOMPARE(sheet.grid().Rows(), 2);
    QCOMPARE(sheet.firstRow(cells), cells);
    QCOMPARE(sheet.hiddenColumns(), QList<int>());
}

void OverviewTest::groupView_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("hidden");

    // Hiding 41 to 80 leaves columns 1 to 40, groups 0 to 39. Kinds 29 and 34, just outside the
    // range, show all 80.
    QTest::newRow("kind 30") << 30 << columnsFrom(41, 80);
    QTest::newRow("kind 31") << 31 << columnsFrom(41, 80);
    QTest::newRow("kind 33") << 33 << columnsFrom(41, 80);
    QTest::newRow("kind 29") << 29 << QList<int>();
    QTest::newRow("kind 34") << 34 << QList<int>();
}

void OverviewTest::groupView()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, hidden);

    // 129 is groups 0 and 7, 255 all eight, 0 and Null none.
    OverviewSheet sheet(record(1081, 11, {{27, "129"}, {28, "255"}, {36, "0"}}), kind);
    sheet.show(1082);

    // Group g stands in column g + 1. 129 is 128 + 1, the highest and lowest bit, so columns 1 and
    // 8 are set; 255 in field 28 fills 9 to 16. Fields 29 to 36, Null or 0, leave the remaining 64
    // columns off.
    Cells expected = joined(sameText(1, 8, "-"), {{1, "X"}, {8, "X"}});
    expected.insert(sameText(9, 8, "X"));
    expected.insert(sameText(17, 64, "-"));
    QCOMPARE(sheet.grid().Rows(), 2);
    QCOMPARE(sheet.firstRow(expected), expected);
    QCOMPARE(sheet.hiddenColumns(), hidden);
    QCOMPARE(sheet.grid().TextMatrix(0, 0), QStringLiteral("STN"));
    // The headings are group numbers, not captions: column 1 reads "0" and column 41 reads "40",
    // even on kinds that hide it.
    QStringList headings;
    for (int col = 1; col <= 80; ++col)
        headings << sheet.grid().TextMatrix(0, col);
    QCOMPARE(headings.first(), QStringLiteral("0"));
    QCOMPARE(headings.last(), QStringLiteral("79"));
    QCOMPARE(headings.at(40), QStringLiteral("40"));
}

void OverviewTest::listedStations_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("stations");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("cells");

    // Numbers sort by value on 108 and 1081; 1082 keeps the table's order.
    const QStringList sorted{"20", "101", "1001"};
    // The names are listed in the order of the sorted stations, so a sort that moved the numbers
    // without the rest of their rows would fail.
    QTest::newRow("108") << 108 << sorted << 6 << QStringList{"ELEVEN", "TWELVE", "TEN"};
    QTest::newRow("1081") << 1081 << sorted << 6 << QStringList{"ELEVEN", "TWELVE", "TEN"};
    QTest::newRow("1082") << 1082 << QStringList{"1001", "20", "101"} << 1
                          << QStringList{"X", "-", "-"};
}

void OverviewTest::listedStations()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, stations);
    QFETCH(int, col);
    QFETCH(QStringList, cells);

    // Five records: 13 has blank numbers, 14 no plan record.
    const int table = tableOf(mmc);
    // The records are not in order of their station numbers, and 13 stands between the ones that
    // are shown.
    OverviewSheet sheet(record(table, 10, {{6, "'TEN'"}, {27, "128"}}) +
                        record(table, 11, {{6, "'ELEVEN'"}}) + record(table, 13) +
                        record(table, 12, {{6, "'TWELVE'"}}) + record(table, 14));
    sheet.show(mmc);

    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows() + 3);
    QCOMPARE(sheet.column(0), stations);
    QCOMPARE(sheet.column(col), cells);
    // A sheet with rows must not raise the notice that emptySheet() expects.
    QCOMPARE(sheet.ui.scripted.shown, QStringList());
}

void OverviewTest::emptySheet_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withRecords");

    QTest::newRow("108, empty table") << 108 << 1 << false;
    QTest::newRow("108, no record numbered") << 108 << 1 << true;
    QTest::newRow("1081, no record numbered") << 1081 << 31 << true;
    QTest::newRow("1082, empty table") << 1082 << 1 << false;
    QTest::newRow("1082, empty table on kind 31") << 1082 << 31 << false;
}

void OverviewTest::emptySheet()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(bool, withRecords);

    const int table = tableOf(mmc);
    // Ports 13 and 14 have records but no station number to show, so the sheet must come out just
    // like one with an empty table.
    OverviewSheet sheet(withRecords ? record(table, 13) + record(table, 14) : QString(), kind);
    sheet.show(mmc);

    const Grid& grid = sheet.grid();
    QCOMPARE(grid.Rows(), grid.FixedRows());
    QCOMPARE(sheet.ui.scripted.shown, QStringList{"#2247"});
    // Headings and hidden columns are still set when there is no row to fill.
    if (mmc == 108)
        QCOMPARE(grid.TextMatrix(1, 7), QStringLiteral("COS1"));
    if (mmc == 1082) {
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("0"));
        QCOMPARE(grid.TextMatrix(0, 80), QStringLiteral("79"));
        QCOMPARE(sheet.hiddenColumns(), kind == 31 ? columnsFrom(41, 80) : QList<int>());
    }
}

void OverviewTest::viewsOfTheWindow()
{
    // Kind 31 is used below because it hides groups on 1082 but nothing on 1081, so a column left
    // hidden after switching could be noticed.
    const QString work = plan() + record(1081, 10, {{27, "128"}}) + record(1081, 13) +
                         record(1081, 11) + record(1081, 12) + record(1081, 14);
    WindowHarness h(sheetInfo(), work, 31);
    registerMmc100Family(h.workspace->registry());
    h.setList({mmcItem(1081)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    const Grid& grid = window->form().grdForm;
    // Reads the grid anew at each call. `grid` refers to the form's own grid, which the window
    // redraws when another view is picked.
    auto stations = [&grid] {
        QStringList cells;
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
            cells << grid.TextMatrix(row, 0);
        return cells;
    };

    QCOMPARE(grid.Cols(), 27);
    QCOMPARE(stations(), (QStringList{"20", "101", "1001"}));

    // Entry 1 of the group selector is 1082, entry 0 is 1081. The switch changes the column count
    // and the row order together.
    window->form().cboGroup.userPick(1);
    QCOMPARE(grid.Cols(), 81);
    QCOMPARE(stations(), (QStringList{"1001", "20", "101"}));
    // Row 1 is now station 1001, port 10, whose field 27 of 128 sets group 0.
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("X"));
    QCOMPARE(grid.ColWidth(41), 0);

    // Going back must restore the sorted rows and the words of 1081: the Null source of station 20
    // reads "None" again.
    window->form().cboGroup.userPick(0);
    QCOMPARE(grid.Cols(), 27);
    QCOMPARE(stations(), (QStringList{"20", "101", "1001"}));
    QCOMPARE(grid.TextMatrix(1, 15), QStringLiteral("None"));
    QCOMPARE(window->mmc(), 1081);
}

VARNIK_TEST_MAIN(OverviewTest)
} // namespace overview_test
#include "overview_test.moc"
