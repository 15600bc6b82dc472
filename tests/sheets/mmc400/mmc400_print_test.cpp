// The print file of the per-port sheets 400 to 415 and of 408: the records of the
// MMC's table in table order, then the lines the sheet lists without a record with what the sheet
// shows for them, each line named by its tenant-1 number (a line without one prints nothing and is
// not counted), values as the words of their codes, at the widths and so many to a line as each
// sheet's layout says.

#include <QtTest>

#include "support/test_main.h"

#include "mmc400_fixture.h"

namespace mmc400_print_test {

using namespace mmc400test;

namespace {

using LinesOf = QList<QPair<int, QString>>; // port, the fields after it

// Lines 710 to 716 (ports 10 to 16) besides the fixture's; port 20 has no
// record in the plan.
QString printedPlan()
{
    QString rows;
    for (int port = 10; port <= 16; ++port)
        rows += planRow(port, 7, QString::number(700 + port));
    return rows;
}

// The lines of the printed plan without a record, after those of the
// fixture.
const QStringList kPlanLines = {"710", "711", "712", "713", "714", "715", "716"};

// The block of lines of each of `numbers`: `block` with its %1 the number.
QStringList blocksOf(const QStringList& numbers, const QStringList& block)
{
    QStringList lines;
    for (const QString& number : numbers)
        for (const QString& line : block)
            lines << QString(line).replace(QStringLiteral("%1"), number);
    return lines;
}

// The block of a 400 line without a record: every column's default.
QStringList defaultBlocksOf400(const QStringList& numbers)
{
    return blocksOf(
        numbers, {"( %1) TOLL_CHECK     :OFF     MUSIC_ON HOLD  :ON      CALLER_ID      :ON      ",
                  "       RING_BACK      :OFF     METER_PULSE    :OFF     ANSWER_DETECT  :OFF     ",
                  "       AUTO_ANSWER    :OFF     REPEAT_CLIP    :OFF     "});
}

QString printedRecords(int mmc, const LinesOf& records)
{
    QString rows;
    for (const auto& [port, fields] : records)
        rows += lineRecord(mmc, port, fields);
    return rows;
}

} // namespace

class Mmc400PrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printFile_data();
    void printFile();
    void untitledFieldsOf400();
    void referenceEntryOf408();
    void sectionWithoutNumberedLines();
};

void Mmc400PrintTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<LinesOf>("records");
    QTest::addColumn<QStringList>("lines");

    // 255 and Null print the column's default (METER_PULSE and
    // ANSWER_DETECT: OFF), as the sheet shows them.
    QTest::newRow("400: blocks of 3, 3 and 2 entries; lines without a record print their "
                  "defaults after the records; a tenant-2-only line prints nothing")
        << 400 << 1 << 0
        << LinesOf{{3, "0, 1, 0, 1, 255, NULL, 0, 1"},
                   {6, "1, 1, 1, 1, 1, 1, 1, 1"},
                   {4, "1, 1, 1, 1, 1, 1, 1, 1"}}
        << QStringList{"( 701) TOLL_CHECK     :OFF     MUSIC_ON HOLD  :ON      CALLER_ID      :OFF "
                       "    ",
                       "       RING_BACK      :ON      METER_PULSE    :OFF     ANSWER_DETECT  :OFF "
                       "    ",
                       "       AUTO_ANSWER    :OFF     REPEAT_CLIP    :ON      ",
                       "( 702) TOLL_CHECK     :ON      MUSIC_ON HOLD  :ON      CALLER_ID      :ON  "
                       "    ",
                       "       RING_BACK      :ON      METER_PULSE    :ON      ANSWER_DETECT  :ON  "
                       "    ",
                       "       AUTO_ANSWER    :ON      REPEAT_CLIP    :ON      "} +
               defaultBlocksOf400(kPlanLines + QStringList{"703"});
    // The lines without a record print after the records, in the sheet's
    // order, with the word of code 0 the sheet shows for them.
    QTest::newRow("401: six printed, four then two; unnumbered lines not counted")
        << 401 << 1 << 0 << LinesOf{{3, "0"}, {6, "1"},  {4, "1"},  {5, "2"}, {9, "0"},
                                    {8, "0"}, {10, "1"}, {11, "2"}, {20, "1"}}
        << QStringList{
               "( 701) NORMAL      ( 702) PRIORITY    ( 703) RESTRICTED  ( 201) NORMAL      ",
               "( 710) PRIORITY    ( 711) RESTRICTED  ( 712) NORMAL      ( 713) NORMAL      ",
               "( 714) NORMAL      ( 715) NORMAL      ( 716) NORMAL      "};
    QTest::newRow("403 on kind 17: two settings, the key without its blank")
        << 403 << 17 << 0 << LinesOf{{3, "1, 255, 2, 3, 4, NULL"}, {4, "0, 0, 0, 0, 0, 0"}}
        << QStringList{"( 701)(1)STATION (2)NONE    ", "( 702)(1)NONE    (2)NONE    "} +
               blocksOf(kPlanLines + QStringList{"703"}, {"( %1)(1)NONE    (2)NONE    "});
    QTest::newRow("403 on kind 20: six settings")
        << 403 << 20 << 0 << LinesOf{{3, "1, 255, 2, 3, 4, NULL"}, {4, "0, 0, 0, 0, 0, 0"}}
        << QStringList{"( 701)(1)STATION (2)NONE    (3)GROUP   (4)VMAIL   (5)OPERATOR(6)NONE    ",
                       "( 702)(1)NONE    (2)NONE    (3)NONE    (4)NONE    (5)NONE    (6)NONE    "} +
               blocksOf(
                   kPlanLines + QStringList{"703"},
                   {"( %1)(1)NONE    (2)NONE    (3)NONE    (4)NONE    (5)NONE    (6)NONE    "});
    QTest::newRow("404: seven names, three to a line; a Null name blank, as a line without a "
                  "record")
        << 404 << 1 << 0
        << LinesOf{{3, "'Front desk'"}, {4, "NULL"},       {6, "'Hidden'"},  {5, "' Night bell '"},
                   {8, "'Lobby'"},      {10, "'Kitchen'"}, {11, "'Garage'"}, {12, "'Office'"}}
        << QStringList{"( 701) Front desk      ( 702)                 ( 703) Night bell      ",
                       "( 201) Lobby           ( 710) Kitchen         ( 711) Garage          ",
                       "( 712) Office          ( 713)                 ( 714)                 ",
                       "( 715)                 ( 716)                 "};
    QTest::newRow("406: tenant-1 numbers only, None for 32767, Null and lines without one or "
                  "without a record")
        << 406 << 1 << 0 << LinesOf{{3, "8, 6, 9, 32767, NULL, 5"}}
        << QStringList{"( 701) (1)201    (2)None   (3)None   (4)None   (5)None   (6)703    "} +
               blocksOf(QStringList{"702"} + kPlanLines + QStringList{"703"},
                        {"( %1) (1)None   (2)None   (3)None   (4)None   (5)None   (6)None   "});
    QTest::newRow("408: seven printed, five then two; a tenant-2-only line not counted")
        << 408 << 1 << 0 << LinesOf{{3, "8"},    {6, "3"},  {4, "2000"}, {5, "32767"},
                                    {8, "NULL"}, {10, "9"}, {11, "6"},   {12, "3"}}
        << QStringList{
               "( 701) 201     ( 702) All     ( 703) None    ( 201) None    ( 710) None    ",
               "( 711) None    ( 712) 701     "};
    QTest::newRow("410 on kind 18: two settings, field 1 the word of its mask")
        << 410 << 18 << 0 << LinesOf{{3, "3, 1, 0, 0, 0, 0"}, {4, "1, 0, 1, 1, 1, 1"}}
        << QStringList{"( 701) (1)       (2) ON    ", "( 702) (1) ON    (2) OFF   "} +
               blocksOf(kPlanLines + QStringList{"703"}, {"( %1) (1) OFF   (2) OFF   "});
    // Country 1 shows every line's option from the first set (code 13 has
    // no word), and the print follows the sheet.
    // A line without a record shows the line NONE and no option.
    QTest::newRow("411 in country 1: options from the first set on every line, NONE for none")
        << 411 << 1 << 1 << LinesOf{{3, "0, 2"}, {4, "2, 3"}, {5, "1, 255"}, {8, "255, 255"}}
        << QStringList{"( 701) LINE : LOOP                   OPTION : DELAY",
                       "( 702) LINE : DID                    OPTION : ",
                       "( 703) LINE : GROUND                 OPTION : NONE",
                       "( 201) LINE : NONE                   OPTION : NONE"} +
               blocksOf(kPlanLines, {"( %1) LINE : NONE                   OPTION : "});
    QTest::newRow("411 in country 2: nothing for no option")
        << 411 << 1 << 2 << LinesOf{{3, "0, 2"}, {4, "2, 3"}, {5, "1, 255"}, {8, "255, 255"}}
        << QStringList{"( 701) LINE : LOOP                   OPTION : DELAY",
                       "( 702) LINE : DID                    OPTION : MODE 4",
                       "( 703) LINE : GROUND                 OPTION : ",
                       "( 201) LINE : NONE                   OPTION : "} +
               blocksOf(kPlanLines, {"( %1) LINE : NONE                   OPTION : "});
    QTest::newRow("412: nine printed, four, four and three with the lines without a record")
        << 412 << 1 << 0 << LinesOf{{3, "0"},  {4, "1"},  {6, "1"},  {5, "0"},  {8, "1"},
                                    {10, "0"}, {11, "1"}, {12, "0"}, {13, "1"}, {14, "0"}}
        << QStringList{"( 701) NORMAL     ( 702) FAST       ( 703) NORMAL     ( 201) FAST       ",
                       "( 710) NORMAL     ( 711) FAST       ( 712) NORMAL     ( 713) FAST       ",
                       "( 714) NORMAL     ( 715) NORMAL     ( 716) NORMAL     "};
    QTest::newRow("414: ten printed, two lines of five, then the line without a record")
        << 414 << 1 << 0 << LinesOf{{3, "0"},  {4, "1"},  {5, "0"},  {8, "1"},  {10, "0"},
                                    {11, "1"}, {12, "0"}, {13, "1"}, {14, "0"}, {15, "1"}}
        << QStringList{
               "( 701) OFF     ( 702) ON      ( 703) OFF     ( 201) ON      ( 710) OFF     ",
               "( 711) ON      ( 712) OFF     ( 713) ON      ( 714) OFF     ( 715) ON      ",
               "( 716) OFF     "};
    QTest::newRow("415: six printed, one line; 255 and a line without a record print the word "
                  "of 1, as the sheet shows it")
        << 415 << 1 << 0 << LinesOf{{3, "1"}, {4, "255"}, {5, "1"}, {8, "0"}, {10, "1"}, {11, "0"}}
        << QStringList{"( 701) ON   ( 702) ON   ( 703) ON   ( 201) OFF  ( 710) ON   ( 711) OFF  ",
                       "( 712) ON   ( 713) ON   ( 714) ON   ( 715) ON   ( 716) ON   "};
    // The lines of 413 without a record: every column's default.
    const QStringList defaults413 =
        blocksOf(QStringList{"702"} + kPlanLines + QStringList{"703"},
                 {"( %1) TRUNK_TYPE      : NORMAL           TONE_DETECT : ON                   ",
                  "       LINE_REVERSAL   : OFF              CALL_LIMIT : OFF                  "
                  " "});
    QTest::newRow("413: 255 and Null print the column's default, as the sheet shows them")
        << 413 << 1 << 0 << LinesOf{{3, "255, NULL, 1, 255"}}
        << QStringList{"( 701) TRUNK_TYPE      : NORMAL           TONE_DETECT : ON                 "
                       "  ",
                       "       LINE_REVERSAL   : ON               CALL_LIMIT : OFF                 "
                       "  "} +
               defaults413;
    QTest::newRow("413: two lines a line, the second indented; a line without a record prints "
                  "the column defaults")
        << 413 << 1 << 0 << LinesOf{{3, "3, 0, 1, 0"}}
        << QStringList{"( 701) TRUNK_TYPE      : PRIVATE          TONE_DETECT : OFF                "
                       "  ",
                       "       LINE_REVERSAL   : ON               CALL_LIMIT : OFF                 "
                       "  "} +
               defaults413;
}

void Mmc400PrintTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(LinesOf, records);
    QFETCH(QStringList, lines);

    LineSheet sheet(printedPlan() + printedRecords(mmc, records), kind, country);
    QCOMPARE(printedLines(sheet, mmc), lines);
}

void Mmc400PrintTest::untitledFieldsOf400()
{
    // Only fields 1 to 3 have titles: the key and three entries, then a
    // line of the 7 blanks the next line began with; the same for the
    // lines without a record, with their defaults.
    LineSheet sheet(lineRecord(400, 3, QStringLiteral("0, 1, 0, 1, 1, 1, 1, 1")));
    QVERIFY_RESULT(sheet.state.gSheetInfoDb.execute(
        QStringLiteral("DELETE FROM mmc_text WHERE mmc_no = 400 AND text_id >= 10")));
    sheet.reread();
    QCOMPARE(printedLines(sheet, 400),
             (QStringList{"( 701) TOLL_CHECK     :OFF     MUSIC_ON HOLD  :ON      "
                          "CALLER_ID      :OFF     ",
                          "       ",
                          "( 702) TOLL_CHECK     :OFF     MUSIC_ON HOLD  :ON      "
                          "CALLER_ID      :ON      ",
                          "       ",
                          "( 703) TOLL_CHECK     :OFF     MUSIC_ON HOLD  :ON      "
                          "CALLER_ID      :ON      ",
                          "       "}));
}

void Mmc400PrintTest::referenceEntryOf408()
{
    // 201 pointing to the port of 3001: an entry of 15 characters.
    LineSheet sheet(planRow(30, 0, QStringLiteral("3001")) +
                    lineRecord(408, 8, QStringLiteral("30")));
    QCOMPARE(printedLines(sheet, 408), QStringList{QStringLiteral("( 201) 3001    ")});
}

void Mmc400PrintTest::sectionWithoutNumberedLines()
{
    // Records of a line numbered in tenant 2 alone and of a line with no
    // number print nothing: the section holds its title, the lines the
    // sheet lists without a record and its closing line ends.
    LineSheet sheet(lineRecord(401, 6, QStringLiteral("1")) +
                    lineRecord(401, 9, QStringLiteral("1")));
    QCOMPARE(printedSection(sheet, 401),
             (QStringList{"[ TITLE ]", "( 701) NORMAL      ( 702) NORMAL      ( 703) NORMAL      ",
                          "", ""}));
}

VARNIK_TEST_GUILESS_MAIN(Mmc400PrintTest)
} // namespace mmc400_print_test
#include "mmc400_print_test.moc"
