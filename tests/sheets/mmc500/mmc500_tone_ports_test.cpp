// The tone ports 514: seven tones of a tenant without records, the station
// numbers a save takes in each tenant, the ports a save keeps though the
// tenant has no number for them, the tone hidden in country 13, and the
// print of both tenants and the preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc500_fixture.h"

namespace mmc500_tone_ports_test {

using namespace mmc500test;

namespace {

const QStringList kTones{"DIAL TONE",  "RING BACK TONE", "BUSY TONE", "ERROR TONE",
                         "HOLD MUSIC", "PAGE MUSIC",     "ALARM TONE"};

QStringList tenantRecords(Mmc500Sheet& sheet, int tenant)
{
    QStringList rows;
    for (const QString& row : sheet.stored(514))
        if (row.startsWith(QString::number(tenant) + u'|'))
            rows << row;
    return rows;
}

QString printItem(int tone, const QString& value)
{
    return (kTones.at(tone).leftJustified(19) + ": " + value).leftJustified(35);
}

} // namespace

class Mmc500TonePortsTest : public QObject
{
    Q_OBJECT

private slots:
    void tenantWithoutRecordsHasNoPorts();
    void typedNumberOfTheTenant_data();
    void typedNumberOfTheTenant();
    void unchangedSaveKeepsPortsWithoutNumber();
    void oneToneWritesItsRecordAlone();
    void countryThirteenHidesToneThree();
    void printBothTenants();
};

void Mmc500TonePortsTest::tenantWithoutRecordsHasNoPorts()
{
    Mmc500Sheet sheet(recordRows(514, {"1, 0, 3"}));
    sheet.show(514);
    QStringList rows;
    for (const QString& tone : kTones)
        rows << tone + "|All";
    QCOMPARE(dataRows(sheet.grid()), rows);
    // Left as shown, the tones get no records.
    QVERIFY_RESULT(sheet.save(514));
    QVERIFY(tenantRecords(sheet, 0).isEmpty());
    QCOMPARE(tenantRecords(sheet, 1), QStringList{"1|0|3"});
}

void Mmc500TonePortsTest::typedNumberOfTheTenant_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // "" when refused
    QTest::newRow("tenant 1's number") << 0 << "701"
                                       << "0|2|3";
    QTest::newRow("tenant 2 looks in tenant2_no") << 1 << "2701"
                                                  << "1|2|3";
    QTest::newRow("tenant 2: a number of tenant 1 only") << 1 << "701"
                                                         << "";
    QTest::newRow("tenant 1: a number of tenant 2 only") << 0 << "2706"
                                                         << "";
    QTest::newRow("a quote is only a character") << 0 << "70'1"
                                                 << "";
    QTest::newRow("blank: no port") << 0 << " "
                                    << "0|2|2000";
    QTest::newRow("the no-port word") << 1 << "All"
                                      << "1|2|2000";
}

void Mmc500TonePortsTest::typedNumberOfTheTenant()
{
    QFETCH(int, tenant);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Mmc500Sheet sheet(recordRows(514, {"0, 2, 5", "1, 2, 6"}));
    const QStringList before = sheet.stored(514);
    sheet.show(514, tenant);
    sheet.grid().setTextMatrix(3, 1, typed);
    const auto saved = sheet.save(514, tenant);
    if (stored.isEmpty()) {
        QVERIFY(!saved);
        QVERIFY2(saved.error().message.contains(
                     QStringLiteral("MMC 514, row 3, column STATION: \"%1\"").arg(typed)),
                 qPrintable(saved.error().message));
        QCOMPARE(sheet.stored(514), before);
        return;
    }
    QVERIFY_RESULT(saved);
    QVERIFY(tenantRecords(sheet, tenant).contains(stored));
}

// Port 6 has a number in tenant 2 alone, port 42 is not in the plan: the
// sheet of tenant 1 shows both as no port and keeps them.
void Mmc500TonePortsTest::unchangedSaveKeepsPortsWithoutNumber()
{
    Mmc500Sheet sheet(recordRows(
        514, {"0, 0, 3", "0, 1, 6", "0, 2, 42", "0, 3, 2000", "0, 4, NULL", "0, 5, 32767"}));
    sheet.show(514);
    QCOMPARE(dataRows(sheet.grid()).mid(0, 3),
             (QStringList{"DIAL TONE|701", "RING BACK TONE|All", "BUSY TONE|All"}));
    QVERIFY_RESULT(sheet.save(514));
    // Each record as it was, its no-port marks too; tone 6 still has none.
    QCOMPARE(tenantRecords(sheet, 0),
             (QStringList{"0|0|3", "0|1|6", "0|2|42", "0|3|2000", "0|4|<null>", "0|5|32767"}));
    // The print shows each as the sheet does.
    const QStringList lines = printedLines(sheet, 514);
    QCOMPARE(lines.at(1), QString(10, u' ') + printItem(0, "701") + printItem(1, "All"));
    QCOMPARE(lines.at(2), QString(10, u' ') + printItem(2, "All") + printItem(3, "All"));
    QCOMPARE(lines.at(3), QString(10, u' ') + printItem(4, "All") + printItem(5, "All"));
}

// Tone 0 changed: its first record alone takes the port; a gap (tone 1),
// a Null port, tone 0's later record and tone 9 past the grid stay.
void Mmc500TonePortsTest::oneToneWritesItsRecordAlone()
{
    Mmc500Sheet sheet(recordRows(514, {"0, 0, 3", "0, 2, NULL", "0, 0, 6", "0, 9, 4", "1, 0, 5"}));
    sheet.show(514);
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("702"));
    QVERIFY_RESULT(sheet.save(514));
    QCOMPARE(sheet.stored(514), (QStringList{"0|0|4", "0|2|<null>", "0|0|6", "0|9|4", "1|0|5"}));
    // A tone without a record, typed, gets one.
    sheet.show(514);
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("703"));
    QVERIFY_RESULT(sheet.save(514));
    QCOMPARE(sheet.stored(514),
             (QStringList{"0|0|4", "0|2|<null>", "0|0|6", "0|9|4", "1|0|5", "0|1|5"}));
}

void Mmc500TonePortsTest::countryThirteenHidesToneThree()
{
    Mmc500Sheet sheet(recordRows(514, {"0, 3, 4"}), 1, 13);
    sheet.show(514);
    Grid& grid = sheet.grid();
    QCOMPARE(grid.RowHeight(4), 0);
    QCOMPARE(grid.TextMatrix(4, 1), QStringLiteral("702"));
    grid.setTextMatrix(4, 1, QStringLiteral("703"));
    QVERIFY_RESULT(sheet.save(514));
    QVERIFY(tenantRecords(sheet, 0).contains(QStringLiteral("0|3|5")));
    // Tone 2, left as shown without a record, gets none.
    QCOMPARE(printedLines(sheet, 514).at(2),
             QString(10, u' ') + printItem(2, "All") + printItem(3, "703"));
    auto item = [](const QString& tone, const QString& value) {
        return tone.leftJustified(14) + ": " + value.leftJustified(11);
    };
    QCOMPARE(
        previewedLines(sheet, 514),
        (QStringList{
            item("DIAL TONE", "All") + item("RING BACK TONE", "All") + item("BUSY TONE", "All"),
            item("HOLD MUSIC", "All") + item("PAGE MUSIC", "All") + item("ALARM TONE", "All")}));
}

void Mmc500TonePortsTest::printBothTenants()
{
    Mmc500Sheet sheet(recordRows(514, {"0, 0, 3", "0, 1, 4", "0, 6, 5"}));
    const QString indent(10, u' ');
    // A tone without a record, and a tenant without any, print as the
    // sheet shows them.
    QCOMPARE(printedLines(sheet, 514),
             (QStringList{"(TENANT1)", indent + printItem(0, "701") + printItem(1, "702"),
                          indent + printItem(2, "All") + printItem(3, "All"),
                          indent + printItem(4, "All") + printItem(5, "All"),
                          indent + printItem(6, "703"), "(TENANT2)",
                          indent + printItem(0, "All") + printItem(1, "All"),
                          indent + printItem(2, "All") + printItem(3, "All"),
                          indent + printItem(4, "All") + printItem(5, "All"),
                          indent + printItem(6, "All")}));
}

VARNIK_TEST_MAIN(Mmc500TonePortsTest)
} // namespace mmc500_tone_ports_test
#include "mmc500_tone_ports_test.moc"
