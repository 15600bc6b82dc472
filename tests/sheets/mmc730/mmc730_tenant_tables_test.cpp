// The table list (734) and the station settings (735) of a tenant: every
// row stored, blank rows too; members joined by "+" three tables a line;
// the stations of the tenant's line types and type-3 groups, six a print
// line in the tenant's own numbers; and the preview of what 735 shows.

#include <QtTest>

#include "support/test_main.h"

#include "mmc730_fixture.h"

namespace mmc730_tenant_tables_test {

using mmc730test::Mmc730Sheet;

namespace {

// Stations 201 to 209 of tenant 1 on ports 10 to 18 (port 18 has no
// number in tenant 2), and station group 2 of type 3 as 502 (port 298 on
// kind 1); group 3 is of another type.
QString stations()
{
    QString rows;
    for (int i = 0; i < 9; ++i)
        rows += planRow(10 + i, 0, QString::number(201 + i),
                        i == 8 ? QString() : QString::number(301 + i));
    rows += planRow(298, 102, "502", "602") + planRow(299, 102, "503");
    return rows + "INSERT INTO \"601\" VALUES (0, 2, 3), (0, 3, 1), (1, 2, 3);\n";
}

QString setting(int port, int tenant, const QString& value)
{
    return recordRows(735, {QStringLiteral("%1, %2, %3").arg(port).arg(tenant).arg(value)});
}

} // namespace

class Mmc730TenantTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void tablesRoundTrip();
    void memberRefused();
    void tablesPrintThreeALine();
    void emptyTablesPrintTheirDefaults();
    void stationsRoundTrip();
    void stationsPrintSixALine();
};

void Mmc730TenantTablesTest::tablesRoundTrip()
{
    // Tenant 1 has no records: every row shows its number as its own first
    // member.
    Mmc730Sheet sheet(recordRows(734, {"1, 0, 4, NULL, 255, 0, 1"}));
    sheet.open(734);
    QCOMPARE(sheet.grid().FixedRows(), 2);
    QCOMPARE(sheet.shown().size(), 10);
    QCOMPARE(sheet.shown().first(), QStringLiteral("1|1||||"));
    QCOMPARE(sheet.shown().last(), QStringLiteral("10|10||||"));
    sheet.type(3, 2, "1");
    sheet.type(3, 4, " 10 ");
    sheet.type(4, 1, " ");

    QVERIFY_RESULT(sheet.saveAs(734));

    // The tables typed into get a record, their other members as shown
    // (the first one too); the tables left as shown get none.
    QCOMPARE(sheet.stored(734),
             (QStringList{"1|0|4|<null>|255|0|1", "0|1|1|0|255|9|255", "0|2|255|255|255|255|255"}));
    sheet.open(734);
    QCOMPARE(sheet.shown().mid(0, 4), (QStringList{"1|1||||", "2|2|1||10|", "3|||||", "4|4||||"}));
    sheet.open(734, 1);
    QCOMPARE(sheet.shown().first(), QStringLiteral("1|5|||1|2"));
}

void Mmc730TenantTablesTest::memberRefused()
{
    Mmc730Sheet sheet(QString{});
    sheet.open(734);
    sheet.type(4, 5, "0");

    const Result<void> saved = sheet.saveAs(734);

    QVERIFY(!saved);
    QCOMPARE(saved.error().message,
             QStringLiteral("MMC 734, row 3, column 5: \"0\" is not a number this field can hold "
                            "(1 to 255)."));
    QCOMPARE(sheet.stored(734), QStringList{});
}

void Mmc730TenantTablesTest::tablesPrintThreeALine()
{
    // Every table each tenant's sheet shows, one without a record as its
    // own first member, then the tables past the ten rows. Tenant 1's tenth
    // table ends its line; tenant 2's second closes the next, the count
    // running on.
    Mmc730Sheet sheet(recordRows(
        734, {"0, 0, 2, NULL, 4, 255, 9", "0, 1, 255, 255, 255, 255, 255", "0, 3, 0, 1, 2, 3, 4",
              "0, 2, NULL, 6, NULL, NULL, NULL", "0, 255, 1, 1, 1, 1, 1",
              "1, 0, 0, 255, 255, 255, 255", "1, 1, 1, 255, 255, 255, 255",
              "1, 12, 4, 255, 255, 255, 255", "1, 9, 99, 199, 255, 255, 255"}));
    auto table = [](int number, const QString& members) {
        return ("(" + QStringLiteral("TABLE%1").arg(number).leftJustified(7) + ") " +
                members.leftJustified(15));
    };
    QCOMPARE(
        printedSection(sheet, 734),
        (QStringList{"[ TITLE ]", "(TENANT1) ", table(1, "3+5+10") + table(2, "") + table(3, "7"),
                     table(4, "1+2+3+4+5") + table(5, "5") + table(6, "6"),
                     table(7, "7") + table(8, "8") + table(9, "9"), table(10, "10"), "(TENANT2) ",
                     table(1, "1") + table(2, "2"), table(3, "3") + table(4, "4") + table(5, "5"),
                     table(6, "6") + table(7, "7") + table(8, "8"),
                     table(9, "9") + table(10, "100+200") + table(13, "5"), "", ""}));
}

// With no record at all each tenant prints every table its sheet shows,
// not the no-data text.
void Mmc730TenantTablesTest::emptyTablesPrintTheirDefaults()
{
    Mmc730Sheet sheet(QString{});
    const QStringList section = printedSection(sheet, 734);
    QCOMPARE(section.size(), 1 + 2 * (1 + 4) + 2);
    QCOMPARE(section.at(1), QStringLiteral("(TENANT1) "));
    QCOMPARE(section.at(2), QStringLiteral("(TABLE1 ) 1              (TABLE2 ) 2              "
                                           "(TABLE3 ) 3              "));
    QCOMPARE(section.at(6), QStringLiteral("(TENANT2) "));
}

void Mmc730TenantTablesTest::stationsRoundTrip()
{
    // The rows changed are written over their ports' records: a station
    // gone from the plan (port 50) keeps its record, and so do tenant 2's
    // settings and the rows left as shown.
    Mmc730Sheet sheet(stations() + setting(12, 0, "2") + setting(298, 0, "0") +
                      setting(50, 0, "4") + setting(12, 1, "7"));
    sheet.open(735);
    QCOMPARE(sheet.shown(), (QStringList{"10|201|", "11|202|", "12|203|3", "13|204|", "14|205|",
                                         "15|206|", "16|207|", "17|208|", "18|209|", "298|502|1"}));
    // The preview of what the sheet shows: eight stations a line.
    QCOMPARE(sheet.previewed(735),
             (QStringList{"( 201)    ( 202)    ( 203)3   ( 204)    ( 205)    ( 206)    ( 207)    "
                          "( 208)    ",
                          "( 209)    ( 502)1   "}));
    sheet.type(1, 2, "9");
    sheet.type(3, 2, "");

    QVERIFY_RESULT(sheet.saveAs(735));

    const QStringList stored = sheet.stored(735);
    QCOMPARE(stored, (QStringList{"12|0|255", "298|0|0", "50|0|4", "12|1|7", "10|0|8"}));

    sheet.type(2, 2, "x");
    const Result<void> refused = sheet.saveAs(735);
    QVERIFY(!refused);
    QCOMPARE(refused.error().message,
             QStringLiteral("MMC 735, row 2, column SETTING: \"x\" is not a number this field can "
                            "hold (1 to 255)."));
    QCOMPARE(sheet.stored(735), stored);
}

void Mmc730TenantTablesTest::stationsPrintSixALine()
{
    // Tenant 1: eight stations with a number and one without (port 60, left
    // out and not counted); tenant 2: one in its own numbers, and its
    // group 3 of type 3 (port 299, with a number in tenant 1 alone), listed
    // without a number there, under a blank one as the sheet shows it.
    QString settings;
    for (int i = 0; i < 8; ++i)
        settings += setting(17 - i, 0, i == 0 ? "NULL" : QString::number(i));
    settings +=
        setting(60, 0, "1") + setting(32767, 0, "1") + setting(298, 1, "0") + setting(299, 1, "4");
    Mmc730Sheet sheet(stations() + settings + "INSERT INTO \"601\" VALUES (1, 3, 3);\n");
    sheet.open(735, 1);
    QVERIFY(sheet.shown().contains(QStringLiteral("298|602|1")));
    QVERIFY(sheet.shown().contains(QStringLiteral("299||5")));

    // Then the stations each sheet lists without a setting, blank, as the
    // sheet shows them (tenant 2's 301 to 308, whose settings are tenant
    // 1's).
    QCOMPARE(printedSection(sheet, 735),
             (QStringList{
                 "[ TITLE ]", "(TENANT1) ",
                 "( 201) 8    ( 202) 7    ( 203) 6    ( 204) 5    ( 205) 4    ( 206) 3    ",
                 "( 207) 2    ( 208)      ( 209)      ( 502)      ", "(TENANT2) ",
                 "( 602) 1    (    ) 5    ",
                 "( 301)      ( 302)      ( 303)      ( 304)      ( 305)      ( 306)      ",
                 "( 307)      ( 308)      ", "", ""}));
}

VARNIK_TEST_MAIN(Mmc730TenantTablesTest)
} // namespace mmc730_tenant_tables_test
#include "mmc730_tenant_tables_test.moc"
