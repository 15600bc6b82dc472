// The station reference sheets 102, 1021 and 1022 in the print file, line
// for line from their tables (destinations by tenant-1 numbers, a label
// without a word leaving its line out), and in the preview from the
// sheet's grid copy, destinations two to a line.

#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "platform/preview/preview_doc.h"
#include "sheet/print_context.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc100/mmc100_family.h"
#include "support/grid_fixture.h"

namespace station_references_print_test {

namespace {

// Builds the INSERT for one item word as SQL text; nothing runs until the harness loads it. The
// numbers go in bare and the word through sqlText, because the values are spliced into the
// statement.
QString item(int mmc, int id, const QString& word)
{
    return insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(word)}, QString());
}

// Same shape as item(), but into mmc_text. The text_id is the grid column the caption heads on
// these sheets: 2 is the forward column, 11 the last column of 1021.
QString caption(int mmc, int id, const QString& text)
{
    return insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(text)}, QString());
}

// The words are the labels too: 102 has none for item 7, 1022 none for 6.
QString sheetInfo()
{
    QString rows = caption(102, 2, "CALL FORWARD") + caption(1021, 2, "CALL FORWARD") +
                   caption(1021, 11, "FOLLOW ME") + caption(1022, 2, "FORWARD");
    // The position in the list is the text_id, so the blanks at 4 and 7 must stay: they keep DND
    // at 5, EXTERNAL at 6 and EXT BUSY at 8. The loop below skips them, which leaves 102 with no
    // row at all for those two ids.
    const QStringList words{"OFF",      "ALL", "BUSY",     "NO ANSWER",  "",          "DND",
                            "EXTERNAL", "",    "EXT BUSY", "EXT NO ANS", "EXT BSY/NA"};
    for (int id = 0; id < words.size(); ++id)
        if (!words.at(id).isEmpty())
            rows += item(102, id, words.at(id));
    // Only ids 0 to 3 and 5 are needed here. The label FOLLOW ME of the ninth field comes from
    // caption 11 instead.
    for (const int id : {0, 1, 2, 3, 5})
        rows += item(1021, id, words.at(id));
    rows += item(1022, 0, "OFF") + item(1022, 1, "ALL") + item(1022, 2, "BUSY") +
            item(1022, 3, "NO ANSWER") + item(1022, 8, "NIGHT");
    return rows;
}

// Stations 201 and 202 on ports 1 and 2 in tenant 1, the line 2001 on
// port 3; port 6 has a tenant-2 number only, port 8 is not in the plan.
QString numberingPlan()
{
    // Arguments are port, device, tenant-1 number and tenant-2 number. Port 6 is on device 1 like
    // the stations 201 and 202, so only its missing tenant-1 number keeps its record out of the
    // print.
    return planRow(1, 1, "201") + planRow(2, 1, "202") + planRow(3, 7, "2001") +
           planRow(6, 1, "", "306");
}

// Turns value lists into INSERTs for the table named by the sheet number. No columns are named, so
// a row must give the port and then every field in table order: 15 values for 102, 11 for 1021 and
// 8 for 1022. Texts need their own SQL quotes.
QString records(int mmc, const QStringList& rows)
{
    QString sql;
    for (const QString& row : rows)
        sql += QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n").arg(mmc).arg(row);
    return sql;
}

// 102 as laid out, with station 201's row and a row hidden by the range.
Grid grid102(const QList<int>& hiddenCols)
{
    // Two header rows and two fixed columns. The blank cells, and the blanks around 203 and 45,
    // are there on purpose: they test the text for an empty destination and the trimming.
    Grid grid = gridOf({"PORT|STATION|FORWARD|FWD|FWD|FWD|FWD|FWD|EXT|DIGITS|EXT B|DIGITS|EXT "
                        "N|DIGITS|EXT BN|DIGITS",
                        "PORT|STATION|FORWARD|ALL|BUSY|NO ANS|UNUSED|FOLLOW|EXT|DIGITS|EXT "
                        "B|DIGITS|EXT N|DIGITS|EXT BN|DIGITS",
                        "1|201|BUSY|300||2001|21| 203 |300|9|| 45 |2001|7||",
                        "2|202|ALL|300|300|300|300|300|300|1|300|1|300|1|300|1"},
                       2, 2);
    // Height 0 is how a row is hidden. Station 202's row is filled in every column, so it would
    // show up in the expected lines if the preview did not skip it.
    grid.setRowHeight(3, 0);
    for (const int col : hiddenCols)
        grid.setColWidth(col, 0);
    return grid;
}

// The harness for both tests: captions and words as sheet info, the numbering plan ahead of the
// case's own records. The family must be registered before a sheet is printed or previewed by its
// number.
struct PrintSheet : SheetHarness
{
    explicit PrintSheet(const QString& workRows = QString())
        : SheetHarness(sheetInfo(), numberingPlan() + workRows)
    {
        // What the preview puts for a single destination left empty, as in "BUSY FWD    : None".
        // An empty pair of station and digits prints as blank instead.
        state.gLangTexts.insert(10000, 0, QStringLiteral("None"));
        registerMmc100Family(registry);
    }
};

} // namespace

// Qt Test runs each test once per row of its _data slot. printFile starts from records in the work
// tables, preview from a grid alone, so the two share the captions and words but no destinations.
class StationReferencesPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printFile_data();
    void printFile();
    void preview_data();
    void preview();
};

// Each case traces one record to its lines. In 102 the record of port 2 has 1 in field 1, printed
// as 201, then 32767 and Null, both printed as nothing. Fields 8 and 9, 3 and ' 45 ', join to
// 2001-45, while 32767 with '123' leaves the digits alone. The last field, 255, prints as OFF in
// the heading.
void StationReferencesPrintTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // Ports 6 and 8 are no stations of tenant 1. Item 7 has no word, so
    // field 5 has no line; port 99 is not in the plan.
    QTest::newRow("102") << 102
                         << records(102, {"6, 1, 1, 1, 1, 1, 1, '1', 1, '1', 1, '1', 1, '1', 1",
                                          "2, 1, 32767, NULL, 3, 1, 32767, '123', 3, ' 45 ', 99, "
                                          "NULL, NULL, '  ', 255",
                                          "8, 1, 1, 1, 1, 1, 1, '1', 1, '1', 1, '1', 1, '1', 1"})
                         << QStringList{"( 202) CALL FORWARD : OFF",
                                        "       ALL                  : 201",
                                        "       BUSY                 : ",
                                        "       NO ANSWER            : ",
                                        "       DND                  : 2001",
                                        "       EXTERNAL             : 123",
                                        "       EXT BUSY             : 2001-45",
                                        "       EXT NO ANS           : ",
                                        "       EXT BSY/NA           : "};
    // Field 9 prints under the caption of its column, as the sheet shows it.
    QTest::newRow("1021") << 1021
                          << records(1021, {"6, 1, '1', 1, '1', 1, '1', 1, '1', 1, 1",
                                            "1, 3, '9', 32767, ' 77 ', NULL, NULL, 2, NULL, 2, 5"})
                          << QStringList{"( 201) CALL FORWARD : DND",
                                         "       ALL                  : 2001-9",
                                         "       BUSY                 : 77",
                                         "       NO ANSWER            : ",
                                         "       DND                  : 202",
                                         "       FOLLOW ME            : 202"};
    // The last line without a label word; its digits print without a
    // station too, as the sheet shows them.
    QTest::newRow("1022") << 1022
                          << records(1022, {"2, 1, 32767, 3, 1, 32767, '55', 1",
                                            "1, NULL, NULL, NULL, NULL, 3, ' 8 ', NULL"})
                          << QStringList{
                                 "( 202) FORWARD         : ALL", "       ALL             : 201",
                                 "       BUSY            : ",    "       NO ANSWER       : 2001",
                                 "       NIGHT           : 201", "                       : 55",
                                 "( 201) FORWARD         : OFF", "       ALL             : ",
                                 "       BUSY            : ",    "       NO ANSWER       : ",
                                 "       NIGHT           : ",    "                       : 2001-8"};
}

void StationReferencesPrintTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    // The records go in with the harness, before printing, since the print reads them from the
    // tables.
    PrintSheet sheet(rows);

    QCOMPARE(printedLines(sheet, mmc), lines);
}

void StationReferencesPrintTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<Grid>("grid");
    QTest::addColumn<QStringList>("lines");

    // Expected labels join the lower caption to the upper one, so ALL under FWD reads "ALL FWD".
    // The five singles fill two lines and a half, and the pairs start on a new line. Digits
    // without a station, as in column 11, print alone and trimmed: 45.
    QTest::newRow("102: singles two, two and one, then the pairs")
        << 102 << grid102({})
        << QStringList{
               "( 201   FORWARD : BUSY ) ",
               " ALL FWD          : 300                       BUSY FWD    : None                 "
               "     ",
               " NO ANS FWD       : 2001                      UNUSED FWD  : 21                   "
               "     ",
               " FOLLOW FWD       : 203                       ",
               " EXT              : 300-9                     EXT B       : 45                   "
               "     ",
               " EXT N            : 2001-7                    EXT BN      :                      "
               "     "};
    // Without column 6, FOLLOW FWD moves up beside NO ANS FWD rather than leaving a gap. Both
    // columns of a pair are hidden together, so only the first pair remains.
    QTest::newRow("102: hidden columns close up")
        << 102 << grid102({6, 10, 11, 12, 13, 14, 15})
        << QStringList{
               "( 201   FORWARD : BUSY ) ",
               " ALL FWD          : 300                       BUSY FWD    : None                 "
               "     ",
               " NO ANS FWD       : 2001                      FOLLOW FWD  : 203                  "
               "     ",
               " EXT              : 300-9                     "};
    // The grid holds 203 in column 11, yet no expected line has it.
    QTest::newRow("1021: pairs, the last column not shown")
        << 1021
        << gridOf({"PORT|STATION|FORWARD|ALL|DIGITS|BUSY|DIGITS|NO ANS|DIGITS|DND|DIGITS|FOLLOW",
                   "2|202|DND|2001|9|||| 7 |300||203"},
                  1, 2)
        << QStringList{
               "( 202   FORWARD : DND ) ",
               " ALL              : 2001-9                    BUSY        :                      "
               "     ",
               " NO ANS           : 7                         DND         : 300                  "
               "     "};
    Grid grid1022 = gridOf({"PORT|STATION|FORWARD|FWD|FWD|FWD|FWD|EXT|EXT",
                            "PORT|STATION|FORWARD|ALL|BUSY|NO ANS|NIGHT|STATION|DIGITS",
                            "1|201|OFF||300|||2001|55", "2|202|ALL|21|21|21|21||55"},
                           2, 2);
    // Column 6 is hidden although station 202 has 21 in it, so a preview that ignored widths would
    // print a fourth single destination.
    grid1022.setColWidth(6, 0);
    QTest::newRow("1022: the external destination closes each block")
        << 1022 << grid1022
        << QStringList{
               "( 201   FORWARD : OFF ) ",
               " ALL FWD          : None                      BUSY FWD    : 300                  "
               "     ",
               " NO ANS FWD       : None                      ",
               " EXT              : 2001-55                   ",
               "( 202   FORWARD : ALL ) ",
               " ALL FWD          : 21                        BUSY FWD    : 21                   "
               "     ",
               " NO ANS FWD       : 21                        ",
               " EXT              : 55                        "};
}

// The sheet gets no records: whatever is printed can come only from the grid handed over by
// address, which has to live until the call returns.
void StationReferencesPrintTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(Grid, grid);
    QFETCH(QStringList, lines);

    PrintSheet sheet;

    QCOMPARE(previewedLines(sheet, mmc, {}, &grid), lines);
}

// The class with Q_OBJECT is defined in a .cpp, so its generated moc code has to be included here,
// after the class.
VARNIK_TEST_MAIN(StationReferencesPrintTest)
} // namespace station_references_print_test
#include "station_references_print_test.moc"
