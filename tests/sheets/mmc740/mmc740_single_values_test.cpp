// The one-cell sheets: 740's choice kept as a record holding 1, shown as
// stored and settable from an empty table, a save touching only the record
// shown; 745's station typed as its
// tenant-1 number and kept as its port, printed and previewed as
// "caption : number".

#include <QtTest>

#include "support/test_main.h"

#include "mmc740_fixture.h"

namespace mmc740_single_values_test {

using mmc740test::Mmc740Sheet;

namespace {

// Station 201 on port 10 in both tenants; 302 only in tenant 2 (port 11);
// port 12 has no tenant-1 number.
QString stations()
{
    return planRow(10, 0, "201", "301") + planRow(11, 0, QString(), "302") +
           planRow(12, 0, QString(), "303");
}

} // namespace

class Mmc740SingleValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void choiceRoundTrip_data();
    void choiceRoundTrip();
    void choiceRefusesOtherWord();
    void choicePrintsNothing();
    void stationRoundTrip_data();
    void stationRoundTrip();
    void stationRefused_data();
    void stationRefused();
    void stationPrint_data();
    void stationPrint();
    void stationPreview();
};

void Mmc740SingleValuesTest::choiceRoundTrip_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("reshown");

    QTest::newRow("empty table, second word chosen") << QString() << "DISABLE"
                                                     << "ENABLE" << QStringList{"1"} << "ENABLE";
    QTest::newRow("holding 1, kept unedited")
        << recordRows(740, {"1"}) << "ENABLE" << QString() << QStringList{"1"} << "ENABLE";
    // The first record is the one shown: the other word takes it away and
    // a later record, which the sheet never showed, stays.
    QTest::newRow("several records, first word chosen")
        << recordRows(740, {"1", "0"}) << "ENABLE"
        << " DISABLE " << QStringList{"0"} << "DISABLE";
    QTest::newRow("several records, second word typed over a first holding 0")
        << recordRows(740, {"0", "7"}) << "DISABLE"
        << "ENABLE" << QStringList{"1", "7"} << "ENABLE";
    QTest::newRow("holding 0 shows the first word and keeps its record unedited")
        << recordRows(740, {"0"}) << "DISABLE" << QString() << QStringList{"0"} << "DISABLE";
}

void Mmc740SingleValuesTest::choiceRoundTrip()
{
    QFETCH(QString, records);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, reshown);

    Mmc740Sheet sheet(records);
    sheet.show(740);
    // The value cell stays, also over an empty table.
    QCOMPARE(sheet.shown(), QStringList{shown});
    if (!typed.isNull())
        sheet.type(1, 0, typed);
    QVERIFY_RESULT(sheet.save(740));
    QCOMPARE(sheet.stored(740), stored);
    sheet.show(740);
    QCOMPARE(sheet.shown(), QStringList{reshown});
}

void Mmc740SingleValuesTest::choiceRefusesOtherWord()
{
    Mmc740Sheet sheet(recordRows(740, {"1"}));
    sheet.show(740);
    sheet.type(1, 0, "MAYBE");
    const Result<void> saved = sheet.save(740);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains("MAYBE"), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(740), QStringList{"1"});
    QCOMPARE(sheet.shown(), QStringList{"MAYBE"});
}

void Mmc740SingleValuesTest::choicePrintsNothing()
{
    Mmc740Sheet sheet(recordRows(740, {"1"}));
    QCOMPARE(printedSection(sheet, 740), (QStringList{"[ TITLE ]", "", ""}));
    sheet.show(740);
    QCOMPARE(sheet.previewed(740), QStringList{});
}

void Mmc740SingleValuesTest::stationRoundTrip_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // A blank typed over the blank it showed leaves the table without one.
    QTest::newRow("no record, blank typed") << QString() << ""
                                            << " " << QString();
    QTest::newRow("number typed") << QString() << ""
                                  << "201"
                                  << "10";
    QTest::newRow("stored port kept unedited")
        << recordRows(745, {"10"}) << "201" << QString() << "10";
    QTest::newRow("cleared") << recordRows(745, {"10"}) << "201"
                             << " "
                             << "32767";
    // A port without a tenant-1 number shows blank and keeps its port.
    QTest::newRow("unnumbered port kept") << recordRows(745, {"12"}) << "" << QString() << "12";
    // The first record is the one shown: a later one stays as stored.
    QTest::newRow("the first of several records takes the station")
        << recordRows(745, {"12", "11"}) << ""
        << "201"
        << "10;11";
}

void Mmc740SingleValuesTest::stationRoundTrip()
{
    QFETCH(QString, records);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    Mmc740Sheet sheet(stations() + records);
    sheet.show(745);
    QCOMPARE(sheet.shown(), QStringList{shown});
    if (!typed.isNull())
        sheet.type(1, 0, typed);
    QVERIFY_RESULT(sheet.save(745));
    QCOMPARE(sheet.stored(745), stored.isNull() ? QStringList() : stored.split(u';'));
}

void Mmc740SingleValuesTest::stationRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("tenant-2 number") << "302";
    QTest::newRow("unknown number") << "999";
    QTest::newRow("a quote") << "20'1";
}

void Mmc740SingleValuesTest::stationRefused()
{
    QFETCH(QString, typed);
    Mmc740Sheet sheet(stations() + recordRows(745, {"10"}));
    sheet.show(745);
    sheet.type(1, 0, typed);
    const Result<void> saved = sheet.save(745);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains("is no station number of this tenant."),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(745), QStringList{"10"});
    QCOMPARE(sheet.shown(), QStringList{typed});
}

void Mmc740SingleValuesTest::stationPrint_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("line");
    QTest::newRow("station") << "10"
                             << "STATION : 201";
    QTest::newRow("none") << "32767"
                          << "STATION : None";
    QTest::newRow("null") << "NULL"
                          << "STATION : None";
    QTest::newRow("port without tenant-1 number") << "12"
                                                  << "STATION : ";
    QTest::newRow("port not in the plan") << "40"
                                          << "STATION : ";
}

void Mmc740SingleValuesTest::stationPrint()
{
    QFETCH(QString, stored);
    QFETCH(QString, line);
    Mmc740Sheet sheet(stations() + recordRows(745, {stored}));
    // The line has no line end of its own: the section's two close it.
    QCOMPARE(printedSection(sheet, 745), (QStringList{"[ TITLE ]", line, ""}));
}

void Mmc740SingleValuesTest::stationPreview()
{
    Mmc740Sheet sheet(stations() + recordRows(745, {"10"}));
    sheet.show(745);
    QCOMPARE(sheet.previewed(745), QStringList{"STATION : 201"});
    sheet.type(1, 0, "");
    QCOMPARE(sheet.previewed(745), QStringList{"STATION : "});
}

VARNIK_TEST_MAIN(Mmc740SingleValuesTest)

} // namespace mmc740_single_values_test

#include "mmc740_single_values_test.moc"
