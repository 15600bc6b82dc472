// The station sheets in the print file, line for line from their tables,
// and in the preview from the sheet's grid copy. The passcodes of 101 are
// printed in neither.

#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "platform/preview/preview_doc.h"
#include "sheet/print_context.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc100/mmc100_family.h"

namespace station_sheets_print_test {

namespace {

// The word passes through sqlText() before it enters the statement, while both ids are plain
// digits. text_id is the id that the sheets reach from a stored code, so the numbers given in
// sheetInfo() decide which word a test expects.
QString item(int mmc, int id, const QString& word)
{
    return insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(word)}, QString());
}

QString caption(int mmc, int id, const QString& text)
{
    return insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(text)}, QString());
}

// 109 keeps the words of three columns under one sheet number, in pairs from ids 0, 2 and 4: a
// stored 1 in DISPLAY is id 4 + 1, NUMBER. The captions of 1031 have ids 2 and 3, the same as
// their columns in the grid.
QString sheetInfo()
{
    return item(100, 0, "RING") + item(100, 1, "VOICE") + item(100, 2, "HEADSET") +
           item(100, 3, "SILENT") + item(103, 0, "OFF") + item(103, 1, "ON") + item(109, 0, "OFF") +
           item(109, 1, "ON") + item(109, 2, "ENABLE") + item(109, 3, "DISABLE") +
           item(109, 4, "NAME") + item(109, 5, "NUMBER") + item(1031, 0, "OFF") +
           item(1031, 1, "ON") + caption(1031, 2, "AUTO ANSWER") + caption(1031, 3, "CALL WAITING");
}

// Stations 201, 202, 1203, 204 and 205 on ports 1 to 5 in tenant 1; port
// 6 has a tenant-2 number only, port 8 is not in the plan.
QString numberingPlan()
{
    return planRow(1, 1, "201") + planRow(2, 1, "202") + planRow(3, 1, "1203") +
           planRow(4, 1, "204") + planRow(5, 1, "205") + planRow(6, 1, "", "306");
}

// Records of a table, one "port, fields" each, in table order.
QString records(int mmc, const QStringList& rows)
{
    // Fields are pasted in as SQL, so a row brings its own quotes and NULLs. The row is
    // substituted last, after the table name, and a percent sign in it is therefore not taken for
    // a placeholder.
    QString sql;
    for (const QString& row : rows)
        sql += QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n").arg(mmc).arg(row);
    return sql;
}

// A grid copy with one header row and the port and station columns fixed:
// `rows` of cells separated by "|", the first being the header.
Grid gridOf(const QStringList& rows)
{
    Grid grid;
    // The header alone sets the column count, so the list must not be empty and no later row may
    // have more cells than the header. A shorter row is allowed and leaves its last cells unset.
    grid.setCols(int(rows.first().split(u'|').size()));
    grid.setRows(int(rows.size()));
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    for (int r = 0; r < rows.size(); ++r) {
        // The split keeps blanks and empty cells, so " HEADSET " reaches the grid with its blanks
        // and the expected lines can show that the preview trims it.
        const QStringList cells = rows.at(r).split(u'|');
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(r, c, cells.at(c));
    }
    return grid;
}

// The rows of stations 201, 202, 1203, 204 and 205 with one value each.
QStringList fiveStations(const QString& header)
{
    // Each row has one value, even under a header of two captions. With "RING MODE|DND" the grid
    // gets four columns and the DND cells stay unset.
    return {"PORT|STATION|" + header, "1|201|VOICE",     "2|202|RING",
            "3|1203|SILENT",          "4|204| HEADSET ", "5|205|RING"};
}

struct PrintSheet : SheetHarness
{
    explicit PrintSheet(const QString& workRows = QString())
        : SheetHarness(sheetInfo(), numberingPlan() + workRows)
    {
        // The sheets are looked up by number in this registry, so they are registered before
        // printLines() or previewLines() can be called.
        registerMmc100Family(registry);
    }

    QStringList printLines(int mmc) { return printedLines(*this, mmc); }

    QStringList previewLines(int mmc, const Grid& grid)
    {
        // A tenant is set here although the lines expected in preview_data() hold no tenant text:
        // they are the sheet's station entries alone.
        PreviewSheet shown;
        shown.tenantShown = true;
        shown.tenantLabel = QStringLiteral("TENANT");
        shown.tenantText = QStringLiteral("1");
        return previewedLines(*this, mmc, shown, &grid);
    }
};

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// The QFETCH names must match the column names there, in type as well.
class StationSheetsPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printFile_data();
    void printFile();
    void preview_data();
    void preview();
};

void StationSheetsPrintTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // In table order; ports 6 and 8 are no stations of tenant 1.
    QTest::newRow("100: five stations, two lines")
        << 100
        << records(100, {"5, 255, 1", "6, 1, 1", "1, 1, 1", "2, NULL, 1", "8, 1, 1", "3, 3, 1",
                         "4, 2, 1"})
        << QStringList{"( 205) RING             ( 201) VOICE            ( 202) RING             ",
                       "(1203) SILENT           ( 204) HEADSET          "};
    // Codes 1 and 0 are the ids of ON and OFF. 255 has no word of its own and prints OFF, id 0.
    QTest::newRow("103: three stations, one line")
        << 103 << records(103, {"1, 1", "2, 0", "3, 255"})
        << QStringList{"( 201) ON               ( 202) OFF              (1203) OFF              "};
    // Port 7 is not in numberingPlan(), so its plan row is added ahead of the record. The number
    // is right-aligned in four places with its blank counted: "27 " gets one blank in front.
    QTest::newRow("103: a number stored with a blank keeps it")
        << 103 << planRow(7, 1, "27 ") + records(103, {"7, 1"})
        << QStringList{"( 27 ) ON               "};
    // A NULL text and one of blanks only still give an entry, with nothing after the number. Three
    // entries fill a line, so station 204 starts the second.
    QTest::newRow("104: texts trimmed")
        << 104 << records(104, {"1, '  Desk '", "2, NULL", "3, 'Lobby'", "4, ' '"})
        << QStringList{"( 201) Desk             ( 202)                  (1203) Lobby            ",
                       "( 204)                  "};
    // Port 1 holds 255, NULL, 255 and prints ids 1, 2 and 4. Port 2 holds 0, 1, 1 and prints ids
    // 0, 2 + 1 and 4 + 1. Port 6 has a record but no number in tenant 1, so it gets no line.
    QTest::newRow("109: a line a station, ids 1, 2, 4 for none")
        << 109 << records(109, {"1, 255, NULL, 255", "2, 0, 1, 1", "6, 0, 0, 0"})
        << QStringList{"( 201) ON        ENABLE    NAME      ",
                       "( 202) OFF       DISABLE   NUMBER    "};
    // 255 prints the word the sheet shows for it, id 0; id 1 is the word of
    // a station without a record only.
    QTest::newRow("1031: the second option from column 40, id 0 for none")
        << 1031 << records(1031, {"1, 1, 255", "3, NULL, 0"})
        << QStringList{"( 201) AUTO ANSWER : ON                 CALL WAITING : OFF",
                       "(1203) AUTO ANSWER : OFF                CALL WAITING : OFF"};
    // Station 201 does have a passcode record, so the empty list comes from the sheet and not from
    // an empty table.
    QTest::newRow("101: passcodes are not printed")
        << 101 << records(101, {"1, '1234'"}) << QStringList{};
}

void StationSheetsPrintTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    PrintSheet sheet(rows);

    QCOMPARE(sheet.printLines(mmc), lines);
}

void StationSheetsPrintTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("hiddenRow"); // 0 for none
    QTest::addColumn<int>("hiddenCol");
    QTest::addColumn<QStringList>("lines");

    const QString fourEntries =
        "( 201) VOICE         ( 202) RING          (1203) SILENT        ( 204) HEADSET       ";
    // The last line of entries ends in CR LF: an empty line follows it.
    QTest::newRow("100: five rows") << 100 << fiveStations("RING MODE|DND") << 0 << 0
                                    << QStringList{fourEntries, "( 205) RING          ", ""};
    // Header and four stations. Four entries fill the line exactly, and no empty line is expected
    // after it, unlike the five rows above.
    QTest::newRow("104: four rows, one line")
        << 104 << fiveStations("STATION TEXT").mid(0, 5) << 0 << 0 << QStringList{fourEntries};
    // Row 2 is station 202. Without it four of the five stations remain, and 1203 moves up into
    // the second place with no gap.
    QTest::newRow("103: a hidden row is no entry")
        << 103 << fiveStations("AUTO ANSWER") << 2 << 0
        << QStringList{"( 201) VOICE         (1203) SILENT        ( 204) HEADSET       ( 205) "
                       "RING          "};
    // Column 3 is SPEAKER, printed although its width is 0. sheetInfo() has no captions for 109,
    // so the ones expected here can only come from the grid's header row.
    QTest::newRow("109: every column, a hidden one too")
        << 109
        << QStringList{"PORT|STATION|KEY TONE|SPEAKER|DISPLAY", "1|201|ON|ENABLE|NAME",
                       "3|1203|OFF| DISABLE |NUMBER"}
        << 0 << 3
        << QStringList{"( 201) KEY TONE : ON            SPEAKER : ENABLE         DISPLAY : NAME "
                       "          ",
                       "(1203) KEY TONE : OFF           SPEAKER : DISABLE        DISPLAY : "
                       "NUMBER         "};
    QTest::newRow("1031: the second option from column 47")
        << 1031
        << QStringList{"PORT|STATION|AUTO ANSWER|CALL WAITING", "1|201|ON|OFF", "3|1203|OFF|ON"}
        << 0 << 0
        << QStringList{"( 201) AUTO ANSWER : ON                        CALL WAITING : OFF",
                       "(1203) AUTO ANSWER : OFF                       CALL WAITING : ON"};
    QTest::newRow("101: passcodes are not previewed")
        << 101 << QStringList{"PORT|STATION|PASSCODE", "1|201|****"} << 0 << 0 << QStringList{};
}

void StationSheetsPrintTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, rows);
    QFETCH(int, hiddenRow);
    QFETCH(int, hiddenCol);
    QFETCH(QStringList, lines);

    // Hiding is done by a zero height or width and must precede the preview call, which reads the
    // grid as it then stands. Row 0 and column 0 cannot be hidden this way, since 0 means none.
    Grid grid = gridOf(rows);
    if (hiddenRow > 0)
        grid.setRowHeight(hiddenRow, 0);
    if (hiddenCol > 0)
        grid.setColWidth(hiddenCol, 0);
    // No records are given, so a value in the previewed lines can only come from the grid.
    PrintSheet sheet;

    QCOMPARE(sheet.previewLines(mmc, grid), lines);
}

VARNIK_TEST_MAIN(StationSheetsPrintTest)
} // namespace station_sheets_print_test
#include "station_sheets_print_test.moc"
