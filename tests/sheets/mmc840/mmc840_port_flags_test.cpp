// 849: the QRN card's row and the wireless phones of the tenant shown,
// saved and shown again; the stored port word kept by a save; records of
// ports off the sheet untouched; words of no list refused.

#include <QtTest>

#include "support/test_main.h"

#include "mmc840_fixture.h"

namespace mmc840_port_flags_test {

using mmc840test::Mmc840Sheet;

namespace {

constexpr int kMmc = 849;
constexpr int kWirelessPhone = 55;

// Wireless phones 30 and 31 as 231 and 232 of tenant 1, 32 as 332 of
// tenant 2 only; port 10 is an IP station the sheet does not list.
QString wirelessPhones()
{
    return planRow(30, kWirelessPhone, "231") + planRow(31, kWirelessPhone, "232") +
           planRow(32, kWirelessPhone, QString(), "332") + planRow(10, 65, "201");
}

QString flags(int port, const QString& word, const QString& setting)
{
    return recordRows(kMmc, {QStringLiteral("%1, %2, %3").arg(port).arg(word, setting)});
}

} // namespace

class Mmc840PortFlagsTest : public QObject
{
    Q_OBJECT

private slots:
    void tenantWithoutPortsHasCardRowOnly();
    void roundTrip();
    void settingShown_data();
    void settingShown();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
};

void Mmc840PortFlagsTest::tenantWithoutPortsHasCardRowOnly()
{
    Mmc840Sheet sheet(planRow(10, 65, "201"));
    sheet.show(kMmc);
    QCOMPARE(sheet.portRows(), QStringList{"0|QRN"});
    QCOMPARE(sheet.cells("QRN"), (QStringList{"OFF", "RING"}));
    // Left as shown, or its setting typed over and given back its own text,
    // the card's row gets no record; given another word, it gets one.
    QVERIFY_RESULT(sheet.save(kMmc));
    QVERIFY(sheet.stored(kMmc).isEmpty());
    const QString setting = sheet.grid().TextMatrix(1, 2);
    sheet.grid().setTextMatrix(1, 2, QStringLiteral("x"));
    sheet.grid().setTextMatrix(1, 2, setting);
    QVERIFY_RESULT(sheet.save(kMmc));
    QVERIFY(sheet.stored(kMmc).isEmpty());
    sheet.grid().setTextMatrix(1, 3, QStringLiteral("VIBRATE"));
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.stored(kMmc), QStringList{"0|1|0"});
}

void Mmc840PortFlagsTest::roundTrip()
{
    Mmc840Sheet sheet(wirelessPhones() + flags(0, "NULL", "7") + flags(30, "2", "0") +
                      flags(32, "1", "1"));
    sheet.show(kMmc);
    QCOMPARE(sheet.portRows(), (QStringList{"0|QRN", "30|231", "31|232"}));
    QCOMPARE(dataRows(sheet.grid()),
             (QStringList{"0|QRN|ON|RING", "30|231|OFF|SILENT", "31|232|OFF|RING"}));
    sheet.type("232", 3, "vibrate");
    QVERIFY_RESULT(sheet.save(kMmc));
    // The port's stored word stays, the untouched card row keeps its Null
    // and 7; the other tenant's port is not touched.
    QCOMPARE(sheet.stored(kMmc), (QStringList{"0|<null>|7", "30|2|0", "32|1|1", "31|1|0"}));
    sheet.show(kMmc);
    QCOMPARE(dataRows(sheet.grid()),
             (QStringList{"0|QRN|ON|RING", "30|231|OFF|SILENT", "31|232|OFF|VIBRATE"}));
}

void Mmc840PortFlagsTest::settingShown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");

    // Saved untouched, the setting keeps what it holds.
    QTest::newRow("Null is the first word") << "NULL"
                                            << "OFF"
                                            << "<null>";
    QTest::newRow("255 is the first word") << "255"
                                           << "OFF"
                                           << "255";
    QTest::newRow("0 is the first word") << "0"
                                         << "OFF"
                                         << "0";
    QTest::newRow("any other value is the second") << "7"
                                                   << "ON"
                                                   << "7";
}

void Mmc840PortFlagsTest::settingShown()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, saved);

    Mmc840Sheet sheet(flags(0, "1", stored));
    sheet.show(kMmc);
    QCOMPARE(sheet.cells("QRN"), (QStringList{shown, "VIBRATE"}));
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.stored(kMmc), QStringList{"0|1|" + saved});
}

void Mmc840PortFlagsTest::refusedLeavesTable_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");

    QTest::newRow("a word of no list") << "231" << 3 << "LOUD";
    QTest::newRow("a port word as the setting") << "QRN" << 2 << "RING";
    QTest::newRow("a setting as the port word") << "232" << 3 << "ON";
}

void Mmc840PortFlagsTest::refusedLeavesTable()
{
    QFETCH(QString, station);
    QFETCH(int, col);
    QFETCH(QString, typed);

    Mmc840Sheet sheet(wirelessPhones() + flags(30, "2", "0"));
    sheet.show(kMmc);
    const QStringList before = sheet.stored(kMmc);
    sheet.type(station, col, typed);
    const Result<void> saved = sheet.save(kMmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains("is not one of the words this column takes."),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(kMmc), before);
}

VARNIK_TEST_MAIN(Mmc840PortFlagsTest)

} // namespace mmc840_port_flags_test

#include "mmc840_port_flags_test.moc"
