// The tenant station sheets 214 (six stations, or two keyed by ring3 on
// kinds 17 and 18) and 224 (a number from 1, a station, and a station, None
// or All): the tenant's record rewritten from the sheet, typed numbers
// turned into ports through the plan, the print file of both tenants and
// the preview of the one data row.

#include <QFile>
#include <QtTest>

#include "support/test_main.h"

#include "mmc200_fixture.h"
#include "mmc300/port_fixture.h"

namespace mmc200_station_numbers_test {

using namespace mmc200test;

namespace {

// The rows of 214 and 224 of the program's own sheet information.
QString stationSheetInfo()
{
    QFile file(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/sheetinfo/mmc200.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no mmc200.sql");
    QString sql;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.contains(u"VALUES (214,") || line.contains(u"VALUES (224,"))
            sql += line + u'\n';
    return writtenOut(sql);
}

// Ports 1 (201, 2201 in tenant 2), 2 (22, tenant 1 only), 3 (203, 2203),
// 4 (2204 in tenant 2 only), 5 (205, 2205) and 9 (900).
struct StationSheet : FamilySheet
{
    explicit StationSheet(const QString& workRows = QString(), int kind = 1)
        : FamilySheet(stationSheetInfo(), numberingPlan() + workRows, kind, 2)
    {
        state.gLangTexts = texts();
        state.gLangTexts.insert(9222, 0, QStringLiteral("DAY"));
        state.gLangTexts.insert(8342, 0, QStringLiteral("NIGHT"));
        state.gLangTexts.insert(10001, 0, QStringLiteral("All"));
        registerMmc200Family(registry);
    }
    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }

    // The data row: 214 row 2, 224 row 1.
    int dataRow(int mmc) const { return mmc == 214 ? 2 : 1; }
    QString shown(int mmc)
    {
        QStringList cells;
        for (int col = 0; col < grid().Cols(); ++col)
            cells << grid().TextMatrix(dataRow(mmc), col);
        return cells.join(u'|');
    }
};

using Typed = QList<QPair<int, QString>>; // column, text

// Tenant 1's record of 214: ports 1, 4, 2, none, none and 9.
const QString kTenant1Stations = records(214, {"1, 4, 2, 32767, NULL, 9, 0"});

} // namespace

class Mmc200StationNumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void captions_data();
    void captions();
    void refusals_data();
    void refusals();
    void printFile_data();
    void printFile();
    void preview_data();
    void preview();
};

void Mmc200StationNumbersTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("after");

    // Port 2 has no tenant-2 number: shown blank, and kept by the save.
    const QString both214 = records(214, {"1, 2, 3, 32767, NULL, 5, 0", "3, 2, 4, 32767, 32767, "
                                                                        "32767, 1"});
    QTest::newRow("214 kind 5, tenant 2: six stations by tenant_no")
        << 214 << 5 << 1 << both214 << "2203||2204|||" << Typed{{0, ""}, {3, " 2201 "}, {5, "2205"}}
        << QStringList{"1|2|3|32767|<null>|5|0", "32767|2|4|1|32767|5|1"} << "||2204|2201||2205";
    QTest::newRow("214 kind 1: a tenant without a record gets one")
        << 214 << 1 << 1 << kTenant1Stations << "|||||" << Typed{{0, "2205"}}
        << QStringList{"1|4|2|32767|<null>|9|0", "5|32767|32767|32767|32767|32767|1"}
        << "2205|||||";
    // ring3 holds the tenant; the other tenant's record stays, and so do
    // the fields the two stations leave unshown.
    QTest::newRow("214 kind 17: two stations by ring3, the other fields kept")
        << 214 << 17 << 0
        << records(214, {"1, 3, 0, 7, 8, 9, 4", "5, 32767, 1, NULL, NULL, NULL, NULL"}) << "201|203"
        << Typed{{1, "22"}} << QStringList{"1|2|0|7|8|9|4", "5|32767|1|<null>|<null>|<null>|<null>"}
        << "201|22";

    const QString both224 = records(224, {"0, 4, 1, 2000", "1, 0, 2, 32767"});
    QTest::newRow("224 tenant 1: the number from 1, 2000 shown as All, None stores none")
        << 224 << 1 << 0 << both224 << "5|201|All" << Typed{{0, "7"}, {2, "None"}}
        << QStringList{"0|6|1|32767", "1|0|2|32767"} << "7|201|None";
    // The tenant's first record is written where it stands; its second
    // record and the other tenant's stay.
    QTest::newRow("224 tenant 1: its second record stays")
        << 224 << 1 << 0 << records(224, {"0, 4, 1, 2000", "1, 0, 2, 32767", "0, 9, 9, 9"})
        << "5|201|All" << Typed{{0, "7"}} << QStringList{"0|6|1|2000", "1|0|2|32767", "0|9|9|9"}
        << "7|201|All";
    QTest::newRow("224 tenant 2: All stores 2000, a blank number none")
        << 224 << 1 << 1 << both224 << "1||None" << Typed{{0, ""}, {2, "All"}}
        << QStringList{"0|4|1|2000", "1|255|2|2000"} << "||All";
    // A tenant without a record shows what a record of empty fields shows:
    // typed alone, the number brings no other value with it.
    QTest::newRow("224 without a record: None picked for the first station")
        << 224 << 1 << 0 << QString() << "|None|None" << Typed{{1, "None"}, {2, "205"}}
        << QStringList{"0|255|32767|5"} << "|None|205";
    QTest::newRow("224 without a record: the number typed alone")
        << 224 << 1 << 1 << records(224, {"0, 4, 1, 2000"}) << "|None|None" << Typed{{0, "3"}}
        << QStringList{"0|4|1|2000", "1|2|32767|32767"} << "3|None|None";
    // A first station of none shows the word its list offers for none, as
    // the second does; a port without a number in the tenant shows blank.
    QTest::newRow("224: a Null first station shows None and stays Null")
        << 224 << 1 << 0 << records(224, {"0, 4, NULL, 2000"}) << "5|None|All" << Typed{{0, "6"}}
        << QStringList{"0|5|<null>|2000"} << "6|None|All";
    // Files made before the tenant field had its name.
    QTest::newRow("224 in a file whose fields are named by position")
        << 224 << 1 << 1
        << QStringLiteral("DROP TABLE \"224\";\nCREATE TABLE \"224\" (\"field_00\" SHORT, "
                          "\"field_01\" SHORT, \"field_02\" SHORT, \"field_03\" SHORT);\n") +
               both224
        << "1||None" << Typed{{1, "2205"}} << QStringList{"0|4|1|2000", "1|0|5|32767"}
        << "1|2205|None";
}

void Mmc200StationNumbersTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(QString, rows);
    QFETCH(QString, shown);
    QFETCH(Typed, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, after);

    StationSheet sheet(rows, kind);
    sheet.show(mmc, tenant);
    QCOMPARE(sheet.shown(mmc), shown);

    for (const auto& [col, text] : typed)
        sheet.grid().setTextMatrix(sheet.dataRow(mmc), col, text);
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), stored);

    sheet.show(mmc, tenant);
    QCOMPARE(sheet.shown(mmc), after);
    // Saved again as shown, nothing changes.
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.stored(mmc), stored);
}

void Mmc200StationNumbersTest::captions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("captions"); // row 1
    QTest::addColumn<bool>("hidden");          // row 0

    QTest::newRow("kind 5: six stations")
        << 5
        << QStringList{"STATION 1", "STATION 2", "STATION 3", "STATION 4", "STATION 5", "STATION 6"}
        << false;
    QTest::newRow("kind 17: day and night") << 17 << QStringList{"DAY", "NIGHT"} << true;
    QTest::newRow("kind 20: six stations, the first two day and night")
        << 20 << QStringList{"DAY", "NIGHT", "STATION 3", "STATION 4", "STATION 5", "STATION 6"}
        << true;
}

void Mmc200StationNumbersTest::captions()
{
    QFETCH(int, kind);
    QFETCH(QStringList, captions);
    QFETCH(bool, hidden);

    StationSheet sheet(kTenant1Stations, kind);
    sheet.show(214);
    QStringList shown;
    for (int col = 0; col < sheet.grid().Cols(); ++col)
        shown << sheet.grid().TextMatrix(1, col);
    QCOMPARE(shown, captions);
    QCOMPARE(sheet.grid().RowHeight(0) == 0, hidden);
}

void Mmc200StationNumbersTest::refusals_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");

    QTest::newRow("214: a number no port has") << 214 << 2 << "999";
    QTest::newRow("214: a number of the other tenant") << 214 << 0 << "2204";
    QTest::newRow("224: number 0") << 224 << 0 << "0";
    QTest::newRow("224: a number no byte holds") << 224 << 0 << "256";
    QTest::newRow("224: no number") << 224 << 0 << "five";
    QTest::newRow("224: All for the first station") << 224 << 1 << "All";
    QTest::newRow("224: a number no port has") << 224 << 2 << "999";
}

// A value the record cannot hold refuses the save, naming the cell, and the
// tenant's record stays as it was.
void Mmc200StationNumbersTest::refusals()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, typed);

    StationSheet sheet(kTenant1Stations + records(224, {"0, 4, 1, 2000"}));
    sheet.show(mmc);
    const QStringList before = sheet.stored(mmc);
    sheet.grid().setTextMatrix(sheet.dataRow(mmc), col == 1 ? 2 : 1, QString());
    sheet.grid().setTextMatrix(sheet.dataRow(mmc), col, typed);
    const Result<void> saved = sheet.save(mmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(u'"' + typed + u'"'),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

void Mmc200StationNumbersTest::printFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    const QStringList noStations214{
        "(TENANT1) (1) None   (2) None   (3) None   (4) None   (5) None   (6) None   ",
        "(TENANT2) (1) None   (2) None   (3) None   (4) None   (5) None   (6) None   "};
    QTest::newRow("214 without records") << 214 << 5 << QString() << noStations214;
    // Tenant-1 numbers in both tenants' lines; port 4 has none.
    QTest::newRow("214: six stations, a tenant without a record")
        << 214 << 1 << kTenant1Stations
        << QStringList{
               "(TENANT1) (1)  201   (2) None   (3)   22   (4) None   (5) None   (6)  900   ",
               noStations214.at(1)};
    QTest::newRow("214 kind 17: day and night")
        << 214 << 17 << records(214, {"3, 32767, 1, NULL, NULL, NULL, NULL"})
        << QStringList{"(TENANT1) (DAY) None   (NIGHT) None",
                       "(TENANT2) (DAY) 203   (NIGHT)None   "};
    // The sheet shows a tenant without a record blank: no value.
    QTest::newRow("224 without records: no values")
        << 224 << 1 << QString()
        << QStringList{"(TENANT1) NUMBER : None  STATION : None      DESTINATION : None",
                       "(TENANT2) NUMBER : None  STATION : None      DESTINATION : None"};
    QTest::newRow("224: the number from 1, All, a port without a tenant-1 number")
        << 224 << 1 << records(224, {"1, 255, 4, 2000", "0, 4, 1, 3"})
        << QStringList{"(TENANT1) NUMBER : 5     STATION : 201       DESTINATION : 203",
                       "(TENANT2) NUMBER : None  STATION :           DESTINATION : All"};
}

void Mmc200StationNumbersTest::printFile()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    StationSheet sheet(rows, kind);
    QCOMPARE(printedLines(sheet, mmc), lines);
}

void Mmc200StationNumbersTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("line");

    QTest::newRow("214: a column hidden by width is left out")
        << 214 << 1 << kTenant1Stations
        << "STATION 1: 201     STATION 2:         STATION 3: 22      STATION 4:         "
           "STATION 6: 900     ";
    QTest::newRow("214 kind 17") << 214 << 17 << records(214, {"1, 3, 0, NULL, NULL, NULL, NULL"})
                                 << "DAY: 201     NIGHT: 203     ";
    QTest::newRow("224: every column, hidden or not")
        << 224 << 1 << records(224, {"0, 4, 1, 2000"})
        << "NUMBER: 5         STATION: 201       DESTINATION: All       ";
}

void Mmc200StationNumbersTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QString, line);

    StationSheet sheet(rows, kind);
    sheet.show(mmc);
    if (sheet.grid().Cols() > 4)
        sheet.grid().setColWidth(4, 0);
    else if (mmc == 224)
        sheet.grid().setColWidth(1, 0);
    QCOMPARE(previewedLines(sheet, mmc), QStringList{line});
}

VARNIK_TEST_MAIN(Mmc200StationNumbersTest)
} // namespace mmc200_station_numbers_test
#include "mmc200_station_numbers_test.moc"
