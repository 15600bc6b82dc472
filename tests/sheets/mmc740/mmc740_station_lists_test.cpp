// The station lists: 741's option per station of a tenant, rewritten per
// tenant; 743's two references in the sheet's tenant and an option, 748's
// number and 749's option per port, updated or added and never deleted;
// their prints by tenant-1 numbers and their previews of the shown rows.

#include <QtTest>

#include "print/print_preview.h"
#include "support/test_main.h"

#include "mmc740_fixture.h"

namespace mmc740_station_lists_test {

using mmc740test::Mmc740Sheet;

namespace {

// Telephones 201 to 208 of tenant 1 on ports 10 to 17; ports 10 and 11
// are 301 and 302 in tenant 2, port 18 is 309 in tenant 2 only; station
// groups 2 (type 4, a pilot) and 3 (type 1) of kind 1 as 502 and 503.
QString stations()
{
    QString rows;
    for (int i = 0; i < 8; ++i)
        rows += planRow(10 + i, 0, QString::number(201 + i),
                        i < 2 ? QString::number(301 + i) : QString());
    rows += planRow(18, 0, QString(), "309");
    rows += planRow(298, 102, "502") + planRow(299, 102, "503");
    return rows + "INSERT INTO \"601\" VALUES (0, 2, 4), (0, 3, 1);\n";
}

} // namespace

class Mmc740StationListsTest : public QObject
{
    Q_OBJECT

private slots:
    void tenantListRoundTrip();
    void tenantListPrint();
    void referencesRoundTrip_data();
    void referencesRoundTrip();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void valueListsRoundTrip_data();
    void valueListsRoundTrip();
    void listsPrint_data();
    void listsPrint();
    void previews_data();
    void previews();
};

void Mmc740StationListsTest::tenantListRoundTrip()
{
    // Port 12 has no record, port 13 a 255; the pilot's record and tenant
    // 2's are of no row of tenant 1.
    Mmc740Sheet sheet(stations() +
                      recordRows(741, {"10, 0, 2", "13, 0, 255", "298, 0, 0", "10, 1, 0"}));
    sheet.show(741);
    QCOMPARE(sheet.shown(),
             (QStringList{"10|201|AUTO", "11|202|ON", "12|203|ON", "13|204|ON", "14|205|ON",
                          "15|206|ON", "16|207|ON", "17|208|ON", "299|503|ON"}));
    sheet.type("202", 2, "off");
    sheet.type("203", 2, " ");
    QVERIFY_RESULT(sheet.save(741));

    // The rows changed alone are written: port 13's unset option, left as
    // shown, stays unset, a station left as shown gets no record, and the
    // records of no row (the pilot's, tenant 2's) stay.
    QCOMPARE(sheet.stored(741),
             (QStringList{"10|0|2", "13|0|255", "298|0|0", "10|1|0", "11|0|0", "12|0|0"}));
    sheet.show(741);
    QCOMPARE(sheet.shown().mid(0, 4),
             (QStringList{"10|201|AUTO", "11|202|OFF", "12|203|OFF", "13|204|ON"}));
    sheet.show(741, 1);
    QCOMPARE(sheet.shown(), (QStringList{"10|301|OFF", "11|302|ON", "18|309|ON"}));
}

void Mmc740StationListsTest::tenantListPrint()
{
    // Seven stations of tenant 1 with a record, one of them 255; 208 and
    // 503 have none. Each prints the word its row shows, word 1 for those
    // without a value. Port 18 has no tenant-1 number: no row of tenant 1;
    // the pilot 502 is no row either.
    QStringList records;
    for (int port = 10; port <= 16; ++port)
        records << QStringLiteral("%1, 0, %2").arg(port).arg(port == 12 ? 255 : 1);
    records << "18, 0, 1"
            << "11, 1, 2";
    Mmc740Sheet sheet(stations() + recordRows(741, records));
    QCOMPARE(
        printedSection(sheet, 741),
        (QStringList{"[ TITLE ]", "(TENANT1) ",
                     "( 201) ON   ( 202) ON   ( 203) ON   ( 204) ON   ( 205) ON   ( 206) ON   ",
                     "( 207) ON   ( 208) ON   ( 503) ON   ", "(TENANT2) ",
                     "( 301) ON   ( 302) AUTO ( 309) ON   ", "", ""}));
}

void Mmc740StationListsTest::referencesRoundTrip_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("no record, typed in tenant 2")
        << QString() << 1 << "301"
        << "10|301|||NONE" << QStringList{"302", "309", "RING"} << "10|11|18|1";
    // Port 12 has no tenant-2 number: it shows blank and stays.
    QTest::newRow("unnumbered here kept") << recordRows(743, {"10, 12, 11, 2"}) << 1 << "301"
                                          << "10|301||302|SKIP" << QStringList{} << "10|12|11|2";
    QTest::newRow("cleared") << recordRows(743, {"10, 12, 11, 2"}) << 0 << "201"
                             << "10|201|203|202|SKIP" << QStringList{" ", "", ""}
                             << "10|32767|32767|0";
    QTest::newRow("unset values left as shown stay stored")
        << recordRows(743, {"10, 32767, NULL, 32767"}) << 0 << "201"
        << "10|201|||NONE" << QStringList{} << "10|32767|<null>|32767";
}

void Mmc740StationListsTest::referencesRoundTrip()
{
    QFETCH(QString, records);
    QFETCH(int, tenant);
    QFETCH(QString, station);
    QFETCH(QString, shown);
    QFETCH(QStringList, typed);
    QFETCH(QString, stored);

    // Port 16's record is of a row of tenant 1 only: it stays as it was.
    Mmc740Sheet sheet(stations() + records + recordRows(743, {"16, 10, 11, 1"}));
    sheet.show(743, tenant);
    QCOMPARE(sheet.shown().filter(QRegularExpression("^10\\|")), QStringList{shown});
    for (int i = 0; i < typed.size(); ++i)
        sheet.type(station, 2 + i, typed.at(i));
    QVERIFY_RESULT(sheet.save(743, tenant));
    QCOMPARE(sheet.storedOf(743, 10), stored);
    QCOMPARE(sheet.storedOf(743, 16), QStringLiteral("16|10|11|1"));
    // Port 18 has a row of tenant 2 but no record: left as shown, it gets none.
    if (tenant == 1)
        QCOMPARE(sheet.storedOf(743, 18), QString());
}

void Mmc740StationListsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    QTest::newRow("743 unknown number") << 743 << 2 << "999"
                                        << "is no station number of this tenant.";
    QTest::newRow("743 other tenant's number") << 743 << 3 << "309"
                                               << "is no station number of this tenant.";
    QTest::newRow("743 no word") << 743 << 4 << "LOUD"
                                 << "is not one of the words this column takes.";
    QTest::newRow("741 no word") << 741 << 2 << "LOUD"
                                 << "is not one of the words this column takes.";
    QTest::newRow("748 beyond its byte") << 748 << 2 << "255"
                                         << "is not a number this field can hold (0 to 254).";
    QTest::newRow("749 no word") << 749 << 2 << "OPEN"
                                 << "is not one of the words this column takes.";
}

void Mmc740StationListsTest::refusedLeavesTable()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    const QString row = mmc == 743 ? "11, 10, 10, 1" : mmc == 741 ? "11, 0, 1" : "11, 1";
    Mmc740Sheet sheet(stations() + recordRows(mmc, {row}));
    sheet.show(mmc);
    const QStringList before = sheet.stored(mmc);
    sheet.type("203", col, typed);
    const Result<void> saved = sheet.save(mmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(reason), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
    QCOMPARE(sheet.cells("203").at(col - 2), typed);
}

void Mmc740StationListsTest::valueListsRoundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("748 no record, untouched: none added")
        << 748 << QString() << "" << QString() << "";
    QTest::newRow("748 cleared") << 748 << recordRows(748, {"11, 40"}) << "40"
                                 << " "
                                 << "11|255";
    QTest::newRow("748 leading number") << 748 << recordRows(748, {"11, 255"}) << ""
                                        << "12a"
                                        << "11|12";
    QTest::newRow("749 no record, untouched: none added")
        << 749 << QString() << "NORMAL" << QString() << "";
    QTest::newRow("749 cleared") << 749 << recordRows(749, {"11, 1"}) << "PRIVATE"
                                 << ""
                                 << "11|0";
    QTest::newRow("749 word") << 749 << recordRows(749, {"11, NULL"}) << "NORMAL"
                              << "private"
                              << "11|1";
}

void Mmc740StationListsTest::valueListsRoundTrip()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    // Port 18 is a station of tenant 2 only: its record is no row here.
    Mmc740Sheet sheet(stations() + records + recordRows(mmc, {"18, 7"}));
    sheet.show(mmc);
    QCOMPARE(sheet.cells("202"), QStringList{shown});
    if (!typed.isNull())
        sheet.type("202", 2, typed);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.storedOf(mmc, 11), stored);
    QCOMPARE(sheet.storedOf(mmc, 18), QStringLiteral("18|7"));
    // The other rows have no record and were left as shown: they get none.
    QCOMPARE(sheet.stored(mmc).size(), stored.isEmpty() ? 1 : 2);
}

void Mmc740StationListsTest::listsPrint_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("lines");

    QStringList numbers;
    QStringList options;
    for (int port = 10; port <= 17; ++port) {
        numbers << QStringLiteral("%1, %2").arg(port).arg(port == 12 ? 255 : port);
        options << QStringLiteral("%1, %2").arg(port).arg(port == 13 ? QStringLiteral("NULL")
                                                                     : QString::number(port % 2));
    }
    // 748: port 18 has no tenant-1 number; seven printable records, and
    // 208 without one prints blank, as its row shows it.
    numbers.removeLast();
    numbers << "18, 5";
    QTest::newRow("748 seven and a row without a record")
        << 748 << numbers
        << QStringList{"( 201) 10   ( 202) 11   ( 203)      ( 204) 13   ( 205) 14   ( 206) 15   ",
                       "( 207) 16   ( 208)      "};
    QTest::newRow("749 eight")
        << 749 << options
        << QStringList{"( 201) NORMAL   ( 202) PRIVATE  ( 203) NORMAL   ( 204) NORMAL   ",
                       "( 205) NORMAL   ( 206) PRIVATE  ( 207) NORMAL   ( 208) PRIVATE  "};
    // The records in table order, then the rows without one as they show.
    QStringList unrecorded743;
    for (int station = 203; station <= 208; ++station)
        unrecorded743 << QStringLiteral("( %1) FIRST:              NEXT:               MODE: NONE")
                             .arg(station);
    QTest::newRow("743")
        << 743 << QStringList{"11, 10, 32767, 2", "18, 10, 11, 1", "10, 18, NULL, 255"}
        << QStringList{"( 202) FIRST: 201          NEXT:               MODE: SKIP",
                       "( 201) FIRST:              NEXT:               MODE: NONE"} +
               unrecorded743;
}

void Mmc740StationListsTest::listsPrint()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, records);
    QFETCH(QStringList, lines);
    Mmc740Sheet sheet(stations() + recordRows(mmc, records));
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

void Mmc740StationListsTest::previews_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QStringList>("lines");

    // A print range of rows 2 to 4: the three print on one line.
    QTest::newRow("741 range of three")
        << 741 << recordRows(741, {"12, 0, 2"}) << QList<int>{0, 1, 5, 6, 7, 8}
        << QStringList{"( 203) AUTO  ( 204) ON    ( 205) ON    "};
    QTest::newRow("748 range of three")
        << 748 << recordRows(748, {"13, 9"}) << QList<int>{0, 1, 5, 6, 7}
        << QStringList{"( 203)       ( 204) 9     ( 205)       "};
    QTest::newRow("749 hidden row")
        << 749 << recordRows(749, {"10, 1"}) << QList<int>{1}
        << QStringList{
               "( 201) PRIVATE  ( 203) NORMAL   ( 204) NORMAL   ( 205) NORMAL   ( 206) NORMAL   ",
               "( 207) NORMAL   ( 208) NORMAL   "};
    QTest::newRow("743") << 743 << recordRows(743, {"10, 11, 32767, 1"})
                         << QList<int>{2, 3, 4, 5, 6, 7}
                         << QStringList{"( 201) FIRST: 202     NEXT:         MODE: RING    ",
                                        "( 202) FIRST:         NEXT:         MODE: NONE    "};
}

void Mmc740StationListsTest::previews()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QList<int>, hidden);
    QFETCH(QStringList, lines);
    Mmc740Sheet sheet(stations() + records);
    sheet.show(mmc);
    QCOMPARE(sheet.previewedHiding(mmc, hidden), lines);
}

VARNIK_TEST_MAIN(Mmc740StationListsTest)

} // namespace mmc740_station_lists_test

#include "mmc740_station_lists_test.moc"
