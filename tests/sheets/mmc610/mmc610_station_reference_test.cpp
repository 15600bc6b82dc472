// The station reference 616: a referenced port a station, shown and typed
// in the sheet's tenant, a save that keeps what it cannot show, the print
// in tenant-1 numbers five a line and the preview six a line.

#include <QtTest>

#include "support/test_main.h"

#include "mmc610_fixture.h"

namespace mmc610_station_reference_test {

using namespace mmc610test;

namespace {

constexpr int kKind = 34;

// 201 refers to 202, 202 to port 4 (a tenant-2 number only), 203 to none
// and 205 to port 99, which the plan lacks.
QString references()
{
    return recordRows(616, {"1, 2", "2, 4", "3, 32767", "5, 99"});
}

QString filled(const QString& text)
{
    return text.leftJustified(8, u' ');
}

} // namespace

class StationReferenceTest : public QObject
{
    Q_OBJECT

private slots:
    void shownInTheTenant_data();
    void shownInTheTenant();
    void savedInTheTenant();
    void numberOfAnotherTenantRefused();
    void printsTenantOneNumbers();
    void previewSixALine();
};

void StationReferenceTest::shownInTheTenant_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("tenant 1") << 0 << QStringList{"1|201|202", "2|202|", "3|203|", "5|205|",
                                                  "6|206|",    "7|207|", "8|208|", "9|209|"};
    QTest::newRow("tenant 2") << 1 << QStringList{"1|2201|2202", "2|2202|2204", "4|2204|"};
}

void StationReferenceTest::shownInTheTenant()
{
    QFETCH(int, tenant);
    QFETCH(QStringList, shown);

    Sheet sheet(references(), kKind);
    sheet.show(616, tenant);
    QCOMPARE(dataRows(sheet.grid()), shown);
}

void StationReferenceTest::savedInTheTenant()
{
    Sheet sheet(references(), kKind);
    sheet.show(616, 1);
    sheet.type(QStringLiteral("2204"), 2, QStringLiteral("2201"));
    sheet.type(QStringLiteral("2201"), 2, QString());
    QVERIFY_RESULT(sheet.save(616, 1));
    QCOMPARE(sheet.stored(616), (QStringList{"1|32767", "2|4", "3|32767", "5|99", "4|1"}));

    // Tenant 1 shows 202's and 205's references blank: saving keeps them;
    // its ports without a record, left as shown, get none.
    sheet.show(616, 0);
    QVERIFY_RESULT(sheet.save(616, 0));
    QCOMPARE(sheet.stored(616), (QStringList{"1|32767", "2|4", "3|32767", "5|99", "4|1"}));
}

void StationReferenceTest::numberOfAnotherTenantRefused()
{
    Sheet sheet(references(), kKind);
    sheet.show(616, 0);
    const QStringList before = sheet.stored(616);
    sheet.type(QStringLiteral("206"), 2, QStringLiteral("201"));
    sheet.type(QStringLiteral("207"), 2, QStringLiteral("2201"));
    const QString said = refusal(sheet.save(616, 0));
    QVERIFY2(said.contains(QStringLiteral("\"2201\"")), qPrintable(said));
    QCOMPARE(sheet.stored(616), before);
}

void StationReferenceTest::printsTenantOneNumbers()
{
    // Port 4 has no tenant-1 number: it is left out, and 202's reference to
    // it prints empty. 208 and 209 have no record and print empty too.
    Sheet sheet(recordRows(616, {"1, 2", "2, 4", "4, 1", "3, 32767", "5, 99", "6, 1", "7, 20"}),
                kKind);
    QCOMPARE(
        printedSection(sheet, 616),
        (QStringList{"[ TITLE ]",
                     "( 201) " + filled("202") + "( 202) " + filled("") + "( 203) " + filled("") +
                         "( 205) " + filled("") + "( 206) " + filled("201"),
                     "( 207) " + filled("701") + "( 208) " + filled("") + "( 209) " + filled(""),
                     "", ""}));
}

void StationReferenceTest::previewSixALine()
{
    Sheet sheet(references(), kKind);
    sheet.show(616, 0);
    QCOMPARE(
        previewedLines(sheet, 616),
        (QStringList{"( 201) " + filled("202") + "( 202) " + filled("") + "( 203) " + filled("") +
                         "( 205) " + filled("") + "( 206) " + filled("") + "( 207) " + filled(""),
                     "( 208) " + filled("") + "( 209) " + filled("")}));
}

VARNIK_TEST_MAIN(StationReferenceTest)

} // namespace mmc610_station_reference_test

#include "mmc610_station_reference_test.moc"
