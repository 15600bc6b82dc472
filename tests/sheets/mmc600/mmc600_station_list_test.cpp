// The station list 600 (six stations a tenant, two on kinds 17 and 18 found
// by group3) and the settings of station group 0 (6000: headed by the
// group's station number, tenant 1's numbers, a save that writes the cells
// changed alone and keeps every other record).

#include <QtTest>

#include "support/test_main.h"

#include "group_fixture.h"

namespace mmc600_station_list_test {

using namespace mmc600test;

namespace {

// A record of 600: six entries, the tenant and group3.
QString listRecord(const QString& entries, int tenant, int group3)
{
    return QStringLiteral("INSERT INTO \"600\" VALUES (%1, %2, %3);\n")
        .arg(entries)
        .arg(tenant)
        .arg(group3);
}

// Column 1 of the data rows, joined by "|".
QString values(const Grid& grid)
{
    QStringList cells;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        cells << grid.TextMatrix(row, grid.Cols() > 1 ? 1 : 0);
    return cells.join(u'|');
}

QString labels(const Grid& grid)
{
    QStringList cells;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        cells << grid.TextMatrix(row, 0);
    return cells.join(u'|');
}

} // namespace

class StationListTest : public QObject
{
    Q_OBJECT

private slots:
    void listShown_data();
    void listShown();
    void kind17SaveFoundAgain_data();
    void kind17SaveFoundAgain();
    void oneEntryChangedWritesItsField_data();
    void oneEntryChangedWritesItsField();
    void tenant2Numbers();
    void unknownNumberRefused();

    void groupZeroHeader_data();
    void groupZeroHeader();
    void groupZeroShown();
    void groupZeroSaveWritesTheChangeAlone_data();
    void groupZeroSaveWritesTheChangeAlone();
    void groupZeroBlanks();
    void groupZeroWithoutColumnSavesNothing();
};

void StationListTest::listShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QString>("values");

    // Tenant 0's record (by tenant_no) holds 201, none, port 4 (no number
    // in tenant 1), 202, Null and 2005; the record whose group3 is 0 holds
    // 203 and 202.
    QTest::newRow("kind 5: six entries by tenant_no") << 5 << "1|2|3|4|5|6"
                                                      << "201|||202||2005";
    QTest::newRow("kind 17: two by group3") << 17 << "DAY|NIGHT"
                                            << "203|202";
}

void StationListTest::listShown()
{
    QFETCH(int, kind);
    QFETCH(QString, labels);
    QFETCH(QString, values);

    GroupSheet sheet(kind, stationPlan() + listRecord("1, 32767, 4, 2, NULL, 5", 0, 1) +
                               listRecord("3, 2, 1, 1, 1, 1", 1, 0));
    sheet.show(600);
    QCOMPARE(mmc600_station_list_test::labels(sheet.grid()), labels);
    QCOMPARE(mmc600_station_list_test::values(sheet.grid()), values);
}

void StationListTest::kind17SaveFoundAgain_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("empty table") << QString() << "|"
                                 << QStringList{"2|5|32767|32767|32767|32767|0|0"};
    // group3 does not travel: a file from the system holds 0 there in both
    // tenants' records. The save writes over the record shown, in its place.
    const QString tenant2 = listRecord("3, 3, 32767, 32767, 32767, 32767", 1, 0);
    QTest::newRow("from the system, tenant 1 first")
        << listRecord("1, 4, 32767, 32767, 32767, 32767", 0, 0) + tenant2 << "201|"
        << QStringList{"2|5|32767|32767|32767|32767|0|0", "3|3|32767|32767|32767|32767|1|0"};
    QTest::newRow("from the system, tenant 2 first")
        << tenant2 + listRecord("1, 4, 32767, 32767, 32767, 32767", 0, 1) << "203|203"
        << QStringList{"2|5|32767|32767|32767|32767|1|0", "1|4|32767|32767|32767|32767|0|1"};
}

void StationListTest::kind17SaveFoundAgain()
{
    QFETCH(QString, records);
    QFETCH(QString, shown);
    QFETCH(QStringList, stored);

    GroupSheet sheet(17, stationPlan() + records);
    sheet.show(600);
    QCOMPARE(sheet.grid().Rows(), 3);
    QCOMPARE(values(sheet.grid()), shown);
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("202"));
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("2005"));
    QVERIFY_RESULT(sheet.save(600));
    QCOMPARE(sheet.stored(600), stored);

    sheet.show(600);
    QCOMPARE(values(sheet.grid()), QStringLiteral("202|2005"));
}

void StationListTest::oneEntryChangedWritesItsField_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("typed"); // "row=text"
    QTest::addColumn<QString>("saved");

    // Row 2 typed 202 (port 2); the other entries shown, Nulls and the
    // no-station 32767 included, and group3 stay as stored, and so do the
    // four entries kind 17 does not show.
    const QString gaps = QStringLiteral("INSERT INTO \"600\" VALUES (1, NULL, 3, NULL, 32767, "
                                        "NULL, 1, NULL);\n");
    const QStringList row2{"2=202"};
    QTest::newRow("tenant 2, group3 Null")
        << 5 << gaps << 1 << QStringList{"2=2202"} << "1|2|3|<null>|32767|<null>|1|<null>";
    QTest::newRow("tenant 1, group3 naming tenant 2")
        << 5 << listRecord("1, 32767, 4, 2, NULL, 5", 0, 1) << 0 << row2 << "1|2|4|2|<null>|5|0|1";
    QTest::newRow("kind 17, the record group3 finds")
        << 17 << listRecord("3, 1, 1, 1, 1, 1", 0, 0) << 0 << row2 << "3|2|1|1|1|1|0|0";
    // The tenant's first record is the one shown: its later record and the
    // other tenant's stay as stored.
    QTest::newRow("tenant 1's later record and tenant 2's kept")
        << 5
        << listRecord("1, 32767, 4, 2, NULL, 5", 0, 1) + listRecord("3, 3, 3, 3, 3, 3", 0, 0) +
               listRecord("2, 2, 2, 2, 2, 2", 1, 1)
        << 0 << row2 << "1|2|4|2|<null>|5|0|1;3|3|3|3|3|3|0|0;2|2|2|2|2|2|1|1";
    QTest::newRow("kind 17, records group3 does not find kept")
        << 17
        << listRecord("5, 5, 5, 5, 5, 5", 1, 1) + listRecord("3, 1, 1, 1, 1, 1", 0, 0) +
               listRecord("4, 4, 4, 4, 4, 4", 1, 0)
        << 0 << row2 << "5|5|5|5|5|5|1|1;3|2|1|1|1|1|0|0;4|4|4|4|4|4|1|0";
    // A record the save adds names its tenant in group3.
    QTest::newRow("tenant 2 without a record")
        << 5 << QString() << 1 << QStringList{"2=2202"} << "32767|2|32767|32767|32767|32767|1|1";
    // A station cut from row 2 and pasted into row 1 (a Null entry): the
    // two entries change, the cut one to no station; group3 stays Null.
    QTest::newRow("cut and pasted, group3 Null")
        << 5
        << QStringLiteral("INSERT INTO \"600\" VALUES (NULL, 2, NULL, 32767, 3, NULL, 0, NULL);\n")
        << 0 << QStringList{"2=", "1=202"} << "2|32767|<null>|32767|3|<null>|0|<null>";
}

void StationListTest::oneEntryChangedWritesItsField()
{
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(int, tenant);
    QFETCH(QStringList, typed);
    QFETCH(QString, saved);

    GroupSheet sheet(kind, stationPlan() + records);
    sheet.show(600, tenant);
    for (const QString& cell : std::as_const(typed))
        sheet.grid().setTextMatrix(cell.section(u'=', 0, 0).toInt(), 1, cell.section(u'=', 1));
    QVERIFY_RESULT(sheet.save(600, tenant));
    QCOMPARE(sheet.stored(600), saved.split(u';'));
}

void StationListTest::tenant2Numbers()
{
    GroupSheet sheet(5, stationPlan() + listRecord("1, 4, 3, 32767, 32767, 32767", 1, 0));
    sheet.show(600, 1);
    // Port 3 has no number in tenant 2; a blank cell of it keeps it.
    QCOMPARE(values(sheet.grid()), QStringLiteral("2201|2204||||"));
    sheet.grid().setTextMatrix(4, 1, QStringLiteral("2202"));
    sheet.grid().setTextMatrix(1, 1, QString());
    QVERIFY(sheet.save(600, 1));
    QCOMPARE(sheet.stored(600), QStringList{"32767|4|3|2|32767|32767|1|0"});
}

void StationListTest::unknownNumberRefused()
{
    const QString record = listRecord("1, 2, 3, 5, 32767, 32767", 0, 0);
    GroupSheet sheet(5, stationPlan() + record);
    sheet.show(600);
    const QStringList before = sheet.stored(600);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("999"));
    const Result<void> saved = sheet.save(600);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(QStringLiteral("\"999\"")),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(600), before);
}

void StationListTest::groupZeroHeader_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("header");

    QTest::newRow("kind 5: port 928") << 5 << 928 << "500";
    QTest::newRow("kind 17: port 32") << 17 << 32 << "500";
    QTest::newRow("kind 19: port 39") << 19 << 39 << "500";
    QTest::newRow("kind 25: no group port") << 25 << 39 << "no column";
}

void StationListTest::groupZeroHeader()
{
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(QString, header);

    GroupSheet sheet(kind, groupPlan(base));
    sheet.show(6000);
    const Grid& grid = sheet.grid();
    QCOMPARE(grid.Cols() > grid.FixedCols() ? grid.TextMatrix(0, 1) : QStringLiteral("no column"),
             header);
    // The member captions stand also without a value column.
    QCOMPARE(grid.TextMatrix(5, 0), QStringLiteral("MEMBER1"));
    QCOMPARE(grid.TextMatrix(20, 0), QStringLiteral("MEMBER16"));
}

void StationListTest::groupZeroShown()
{
    // Fields 4 and 5 empty show their defaults; members are tenant 1's
    // numbers whatever the tenant.
    GroupSheet sheet(
        5, groupPlan(928) +
               groupRecord(
                   6000, 0, 0,
                   {{3, "2"}, {4, "255"}, {5, "NULL"}, {6, "2"}, {7, "1"}, {8, "4"}, {10, "5"}}));
    sheet.show(6000, 1);
    QCOMPARE(values(sheet.grid()),
             QStringLiteral("OVERFLOW|0|35|202|201|||2005") + QString(12, u'|'));

    GroupSheet empty(5, groupPlan(928));
    empty.show(6000);
    QCOMPARE(values(empty.grid()), QStringLiteral("NO|0|35|") + QString(16, u'|'));
}

void StationListTest::groupZeroSaveWritesTheChangeAlone_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("typed"); // "row=text"
    QTest::addColumn<QString>("changes");

    // Group 0's record between another tenant's and another group's: a
    // hidden field 2 of 9, a Null option, a number of 255, member 1 at port
    // 4 (no number in tenant 1, shown blank), fields the sheet does not show.
    const QString otherTenant = groupRecord(6000, 1, 0, {{3, "1"}, {23, "7"}});
    const QString zero = groupRecord(
        6000, 0, 0, {{2, "9"}, {4, "255"}, {7, "4"}, {9, "2"}, {23, "77"}, {55, "'Zero'"}});
    const QString all = otherTenant + zero + groupRecord(6000, 0, 3, {});

    QTest::newRow("untouched") << all << QStringList() << "";
    QTest::newRow("untouched, no record") << QString() << QStringList() << "";
    QTest::newRow("untouched, another tenant's record only") << otherTenant << QStringList() << "";
    QTest::newRow("option") << all << QStringList{"1=OVERFLOW"} << "record 1 field 3: <null> -> 2";
    QTest::newRow("second number blank")
        << all << QStringList{"3= "} << "record 1 field 5: <null> -> 35";
    QTest::newRow("a member beside one without a number")
        << all << QStringList{"6=202"} << "record 1 field 8: 32767 -> 2";
    QTest::newRow("three cells") << all << QStringList{"1=OVERFLOW", "4=2005", "6=202"}
                                 << "record 1 field 3: <null> -> 2; record 1 field 6: 32767 -> "
                                    "5; record 1 field 8: 32767 -> 2";
    // A record is added for tenant 0 and group 0, holding what the column
    // showed; the other tenant's record stays.
    QStringList added{"0", "0", "0", "0", "7", "35"};
    for (int member = 0; member < 17; ++member)
        added << QStringLiteral("32767");
    QTest::newRow("no record, one cell")
        << otherTenant << QStringList{"2=7"} << "added: " + added.join(u'|');
}

void StationListTest::groupZeroSaveWritesTheChangeAlone()
{
    QFETCH(QString, records);
    QFETCH(QStringList, typed);
    QFETCH(QString, changes);

    GroupSheet sheet(5, groupPlan(928) + records);
    sheet.show(6000);
    QVERIFY(sheet.grid().Cols() > sheet.grid().FixedCols());
    for (const QString& cell : std::as_const(typed))
        sheet.grid().setTextMatrix(cell.section(u'=', 0, 0).toInt(), 1, cell.section(u'=', 1));
    const QStringList before = sheet.stored(6000);
    QVERIFY(sheet.save(6000));
    QCOMPARE(tableChanges(before, sheet.stored(6000), 23), changes);
}

void StationListTest::groupZeroBlanks()
{
    GroupSheet sheet(5, groupPlan(928) + groupRecord(6000, 0, 0, {{3, "2"}, {4, "3"}, {5, "40"}}));
    sheet.show(6000);
    for (const int row : {1, 2, 3})
        sheet.grid().setTextMatrix(row, 1, QStringLiteral("  "));
    QVERIFY(sheet.save(6000));
    QCOMPARE(sheet.stored(6000).value(0).section(u'|', 3, 5), QStringLiteral("0|0|35"));
}

void StationListTest::groupZeroWithoutColumnSavesNothing()
{
    const QString record = groupRecord(6000, 0, 0, {{3, "2"}, {4, "3"}, {5, "40"}, {7, "1"}});
    GroupSheet sheet(25, groupPlan(39) + record);
    sheet.show(6000);
    const QStringList before = sheet.stored(6000);
    QVERIFY(sheet.save(6000));
    QCOMPARE(sheet.stored(6000), before);
}

VARNIK_TEST_MAIN(StationListTest)

} // namespace mmc600_station_list_test

#include "mmc600_station_list_test.moc"
