// The station sheets 110 to 122 in the print file (from their tables in
// table order, every station with a tenant-1 number, then the stations the
// sheet shows without a record) and in the preview
// (from a copy of the shown sheet with rows and columns hidden).

#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "mmc110_fixture.h"

namespace station_print_test {

using namespace mmc110test;

namespace {

// Stations 201 to 208 on ports 1 to 8 in tenant 1; port 9 has a number in
// tenant 2 only.
QString printPlan()
{
    QString rows;
    for (int port = 1; port <= 8; ++port)
        rows += planRow(port, 1, QStringLiteral("20%1").arg(port));
    return rows + planRow(9, 1, "", "2209");
}

// One record per port from 1 on, with one field each.
QString recordsOf(int mmc, const QStringList& values)
{
    QString rows;
    for (int i = 0; i < values.size(); ++i)
        rows += recordOf(mmc, i + 1, values.at(i));
    return rows;
}

struct PrintedSheet : SheetHarness
{
    explicit PrintedSheet(const QString& workRows, int country = 0, int kind = 1)
        : SheetHarness(stationSheetInfo(), printPlan() + workRows, kind, country)
    {
        registerMmc110Family(registry);
    }

    // The grid copy of the shown sheet with only the stations `shown` left
    // in and the columns `hidden` taken out.
    Grid shownCopy(int mmc, const QStringList& shown, const QList<int>& hidden)
    {
        int group = 0;
        int tenant = 0;
        if (!DrawSheetForm(*context, mmc, tenant, group))
            qFatal("no layout of %d", mmc);
        Grid copy = form.grdForm;
        for (int row = copy.FixedRows(); row < copy.Rows(); ++row)
            if (!shown.contains(copy.TextMatrix(row, 1)))
                copy.setRowHeight(row, 0);
        for (const int col : hidden)
            copy.setColWidth(col, 0);
        return copy;
    }
};

QStringList stations(std::initializer_list<int> numbers)
{
    QStringList list;
    for (const int number : numbers)
        list << QString::number(number);
    return list;
}

} // namespace

class StationPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printFile_data();
    void printFile();
    void optionFieldWithoutCaption();
    void preview_data();
    void preview();
};

void StationPrintTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    // A stored 255 prints the 5 the sheet shows for it.
    QTest::newRow("111: seven entries to a line, 255 as the sheet shows it")
        << 111 << 0
        << recordsOf(111, {"255", "0", "1", "2", "3", "4", "5", "6"}) + recordOf(111, 9, "1")
        << QStringList{
               "( 201) 5   ( 202) 1   ( 203) 2   ( 204) 3   ( 205) 4   ( 206) 5   ( 207) 6   ",
               "( 208) 7   "};
    // Stations without a record (202 to 208) print the defaults the sheet
    // shows: 5 for the first three numbers, 14 for the last three.
    // Its stored 255 (201's third number) prints the 5 the sheet shows.
    QStringList numbers114{"( 201) RETRY",
                           "       DAY:9  NIGHT:10 HOLIDAY:5  DAY:1  NIGHT:13 HOLIDAY:2  "};
    for (int station = 202; station <= 208; ++station)
        numbers114 << QStringLiteral("( %1) RETRY").arg(station)
                   << "       DAY:5  NIGHT:5  HOLIDAY:5  DAY:14 NIGHT:14 HOLIDAY:14 ";
    QTest::newRow("114: values 8 and 9, defaults for 255 and without a record")
        << 114 << 0 << recordsOf(114, {"8,9,255,0,12,1"}) << numbers114;
    // The stations the sheet shows without a record (203 to 208) print the
    // words it shows for them; every option prints, those past the first
    // line's one or three on lines of their own.
    const QStringList withoutRecord{"203", "204", "205", "206", "207", "208"};
    auto options119 = [](const QString& station, const QStringList& words, int perLine) {
        const QStringList captions{"CAL", "FOR", "PAG", "DID"};
        QStringList lines;
        QString line = QStringLiteral("( %1) ").arg(station);
        for (int m = 0; m < words.size(); ++m) {
            if (m > 0 && m % perLine == 0) {
                lines << line;
                line = QString(7, u' ');
            }
            line = (line + captions.at(m) + QStringLiteral(": ") + words.at(m))
                       .leftJustified((m % perLine + 1) * 20 + 7);
        }
        return lines << line;
    };
    QStringList oneOption;
    QStringList threeOptions;
    for (const int perLine : {1, 3}) {
        QStringList& lines = perLine == 1 ? oneOption : threeOptions;
        lines << options119("201", {"AUTO", "OFF", "ON", "AUTO"}, perLine)
              << options119("202", {"OFF", "ON", "OFF", "OFF"}, perLine);
        for (const QString& station : withoutRecord)
            lines << options119(station, {"OFF", "OFF", "OFF", "OFF"}, perLine);
    }
    QTest::newRow("119: country code 0, one option")
        << 119 << 0 << recordsOf(119, {"2,0,1,2", "255,1,NULL,0"}) + recordOf(119, 9, "1")
        << oneOption;
    QTest::newRow("119: country code 1, three options")
        << 119 << 1 << recordsOf(119, {"2,0,1,2", "255,1,NULL,0"}) << threeOptions;
    // All six fields, a field without a value in the word the sheet shows
    // for it (HEADSET OFF, SCREEN 2, ring volume 1).
    auto entries = [](const QString& screen, const QString& display, const QString& volume) {
        return QStringLiteral("       ") +
               QStringLiteral("SCREEN MODE : %1").arg(screen).leftJustified(35) +
               QStringLiteral("DISPLAY : %1").arg(display).leftJustified(35) +
               QStringLiteral("RING VOLUME : %1").arg(volume).leftJustified(35);
    };
    QStringList sixFields{
        "( 201) ANSWER MODE : ANSWER ON",
        "       HEADSET : HEADSET OFF              KEY TONE : TONE ON                 ",
        entries("SCREEN 1", "SHOW NAME", "5"),
        "( 202) ANSWER MODE : ANSWER OFF",
        "       HEADSET : HEADSET OFF              KEY TONE : TONE OFF                ",
        entries("SCREEN 1", "SHOW NAME", "0")};
    for (const QString& station : withoutRecord)
        sixFields << QStringLiteral("( %1) ANSWER MODE : ANSWER OFF").arg(station)
                  << "       HEADSET : HEADSET OFF              KEY TONE : TONE OFF                "
                  << entries("SCREEN 2", "SHOW NAME", "1");
    QTest::newRow("120: every field")
        << 120 << 0 << recordsOf(120, {"1,255,1,0,0,5", "0,0,0,0,0,0"}) + recordOf(120, 9, "1")
        << sixFields;
    // 208 has no record: it prints the word and the number the sheet shows.
    QTest::newRow("121: three to a line")
        << 121 << 0 << recordOf(121, 9, "1") + recordsOf(121, {"0", "1", "8", "255", "1", "0", "8"})
        << QStringList{"( 201) NONE             ( 202) NORMAL           ( 203) HOTEL            ",
                       "( 204) NORMAL           ( 205) NORMAL           ( 206) NONE             ",
                       "( 207) HOTEL            ( 208) NORMAL           "};
    QTest::newRow("121: country code 18, stations without a record")
        << 121 << 18 << recordsOf(121, {"255"})
        << QStringList{"( 201) NORMAL           ( 202) HOTEL            ( 203) HOTEL            ",
                       "( 204) HOTEL            ( 205) HOTEL            ( 206) HOTEL            ",
                       "( 207) HOTEL            ( 208) HOTEL            "};
    QTest::newRow("122: six to a line, two digits")
        << 122 << 0
        << recordsOf(122, {"3", "7", "12", "255", "0", "10"}) + recordOf(122, 9, "1") +
               recordOf(122, 7, "1")
        << QStringList{"( 201) 03   ( 202) 07   ( 203) 12   ( 204) 03   ( 205) 00   ( 206) 10   ",
                       "( 207) 01   ( 208) 03   "};
}

void StationPrintTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(int, country);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);

    PrintedSheet sheet(records, country);
    QCOMPARE(printedLines(sheet, mmc), lines);
}

void StationPrintTest::optionFieldWithoutCaption()
{
    // Field 2 has no first caption and fields from 6 on none at all: field
    // 1 stands alone on the left, 3 and 4 share a line. Station 2209 (port
    // 9) has no tenant-1 number. 201's empty fields and the stations without
    // a record print the defaults the sheet shows (RING_TYPE NORMAL).
    PrintedSheet sheet(recordOf(110, 3, "1,0,2,255") + recordOf(110, 9, "1") +
                       recordOf(110, 1, ""));
    QVERIFY(sheet.state.gSheetInfoDb
                .execute(QStringLiteral(
                    "DELETE FROM mmc_text WHERE mmc_no = 110 AND (text_id = 6 OR text_id >= 14)"))
                .ok());
    sheet.reread();
    QStringList expected{"( 203) ", "       CALL_WAITING         : ON",
                         "       RING_TYPE            : AUTO      OFF HOOK_RING        : OFF",
                         "       FORCED_FORWARD       : OFF"};
    for (const char* station : {"201", "202", "204", "205", "206", "207", "208"})
        expected << QStringLiteral("( %1) ").arg(QLatin1String(station))
                 << "       CALL_WAITING         : OFF"
                 << "       RING_TYPE            : NORMAL    OFF HOOK_RING        : OFF"
                 << "       FORCED_FORWARD       : OFF";
    QCOMPARE(printedLines(sheet, 110), expected);
}

void StationPrintTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QStringList>("lines");

    QList<int> from7;
    for (int col = 7; col <= 19; ++col)
        from7 << col;
    QTest::newRow("110: three entries to a line, captions by column")
        << 110 << recordsOf(110, {"1,0,2"}) << stations({201, 203}) << (QList<int>{3} + from7)
        << QStringList{
               "( 201) CALL WAITING  : ON       RING TYPE     : AUTO     OFF HOOK RING : OFF      ",
               "       FORCED FORWARD: OFF      ",
               "( 203) CALL WAITING  : OFF      RING TYPE     : NORMAL   OFF HOOK RING : OFF      ",
               "       FORCED FORWARD: OFF      "};
    QTest::newRow("111: a hidden row neither shown nor counted")
        << 111 << recordsOf(111, {"255", "0", "1", "2", "3", "4", "5", "6"})
        << stations({201, 203, 204, 205, 206, 207, 208}) << QList<int>{}
        << QStringList{"( 201) 5  ( 203) 2  ( 204) 3  ( 205) 4  ( 206) 5  ( 207) 6  ( 208) 7  "};
    QTest::newRow("114: a hidden column left out")
        << 114 << recordsOf(114, {"8,9,255,0,12,1"}) << stations({201, 203}) << QList<int>{5}
        << QStringList{"( 201) DAY: 9    NIGHT: 10   HOLIDAY: 5    NIGHT: 13   HOLIDAY: 2    ",
                       "( 203) DAY: 5    NIGHT: 5    HOLIDAY: 5    NIGHT: 14   HOLIDAY: 14   "};
    QTest::newRow("120: one line per station")
        << 120 << recordsOf(120, {"1,255,1,0,0,5"}) << stations({201, 203}) << QList<int>{4}
        << QStringList{"( 201) ANSWER MODE:ANSWER ON      HEADSET:HEADSET OFF    SCREEN "
                       "MODE:SCREEN 1       DISPLAY:SHOW NAME      RING VOLUME:5              ",
                       "( 203) ANSWER MODE:ANSWER OFF     HEADSET:HEADSET OFF    SCREEN "
                       "MODE:SCREEN 2       DISPLAY:SHOW NAME      RING VOLUME:1              "};
    QTest::newRow("121: four to a line, the hidden value column too")
        << 121 << recordsOf(121, {"0", "1", "8", "255", "1", "0", "8"})
        << stations({201, 203, 204, 205, 206, 207, 208}) << QList<int>{2}
        << QStringList{"( 201) NONE           ( 203) HOTEL          ( 204) NORMAL         ( 205) "
                       "NORMAL         ",
                       "( 206) NONE           ( 207) HOTEL          ( 208) NORMAL         "};
    QTest::newRow("122: eight to a line, as shown")
        << 122 << recordsOf(122, {"3", "7", "12", "255", "0", "10", "1"})
        << stations({201, 203, 204, 205, 206, 207, 208}) << QList<int>{2}
        << QStringList{
               "( 201) 3   ( 203) 12  ( 204) 3   ( 205) 0   ( 206) 10  ( 207) 1   ( 208) 3   "};
}

void StationPrintTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, hidden);
    QFETCH(QStringList, lines);

    PrintedSheet sheet(records);
    const Grid copy = sheet.shownCopy(mmc, shown, hidden);
    QCOMPARE(previewedLines(sheet, mmc, {}, &copy), lines);
}

VARNIK_TEST_MAIN(StationPrintTest)
} // namespace station_print_test
#include "station_print_test.moc"
