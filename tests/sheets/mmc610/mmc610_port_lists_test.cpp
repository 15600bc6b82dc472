// The port numbers 614: the station list (numbers 1 to 300) and the trunk
// list (up to 500) that the group selector chooses, a save that writes the
// ports of the list shown, the print of five numbered ports a line and the
// preview under the group selector's heading.

#include <QtTest>

#include "support/test_main.h"

#include "mmc610_fixture.h"
#include "print/print_preview.h"

namespace mmc610_port_lists_test {

using namespace mmc610test;

namespace {

constexpr int kStations = 0;
constexpr int kTrunks = 1;

// Stored from 0: 201 298, 202 299, 203 300, 205 none; 701 300, 702 499,
// and port 22 (a tenant-2 trunk) 5.
QString numbers()
{
    return recordRows(614,
                      {"1, 298", "2, 299", "3, 300", "5, 32767", "20, 300", "21, 499", "22, 5"});
}

} // namespace

class PortListsTest : public QObject
{
    Q_OBJECT

private slots:
    void shownUpToTheListsHighest_data();
    void shownUpToTheListsHighest();
    void saveWritesTheListShown();
    void numberTheListCannotShowRefused_data();
    void numberTheListCannotShowRefused();
    void printsNumberedPortsFiveALine();
    void printKeyOfTheNumberAsStored();
    void previewHeadingOfTheSheetPreviewed();
};

void PortListsTest::shownUpToTheListsHighest_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("stations") << kStations << 0
                              << QStringList{"1|201|299", "2|202|300", "3|203|", "5|205|",
                                             "6|206|",    "7|207|",    "8|208|", "9|209|"};
    QTest::newRow("trunks") << kTrunks << 0 << QStringList{"20|701|301", "21|702|500"};
    QTest::newRow("trunks of tenant 2") << kTrunks << 1 << QStringList{"20|2701|301", "22|2703|6"};
}

void PortListsTest::shownUpToTheListsHighest()
{
    QFETCH(int, group);
    QFETCH(int, tenant);
    QFETCH(QStringList, shown);

    Sheet sheet(numbers());
    sheet.showGroup(614, tenant, group);
    QCOMPARE(dataRows(sheet.grid()), shown);
}

void PortListsTest::saveWritesTheListShown()
{
    Sheet sheet(numbers());
    sheet.showGroup(614, 0, kStations);
    sheet.type(QStringLiteral("201"), 2, QString());
    sheet.type(QStringLiteral("205"), 2, QStringLiteral("1"));
    sheet.type(QStringLiteral("206"), 2, QStringLiteral("299"));
    sheet.type(QStringLiteral("207"), 2, QStringLiteral("300"));
    QVERIFY_RESULT(sheet.saveGroup(614, 0, kStations));
    // Port 3's 300 is more than the list shows: its blank cell keeps it.
    // Ports 208 and 209 have no record and are left as shown: they get none.
    QCOMPARE(sheet.stored(614), (QStringList{"1|32767", "2|299", "3|300", "5|0", "20|300", "21|499",
                                             "22|5", "6|298", "7|299"}));

    sheet.showGroup(614, 0, kTrunks);
    sheet.type(QStringLiteral("701"), 2, QStringLiteral("300"));
    sheet.type(QStringLiteral("702"), 2, QStringLiteral("499"));
    QVERIFY_RESULT(sheet.saveGroup(614, 0, kTrunks));
    QCOMPARE(sheet.stored(614), (QStringList{"1|32767", "2|299", "3|300", "5|0", "20|299", "21|498",
                                             "22|5", "6|298", "7|299"}));

    sheet.showGroup(614, 0, kTrunks);
    QCOMPARE(sheet.column(2), QStringLiteral("300|499"));
    sheet.showGroup(614, 0, kStations);
    QCOMPARE(sheet.column(2), QStringLiteral("|300||1|299|300||"));
}

void PortListsTest::numberTheListCannotShowRefused_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("typed");

    QTest::newRow("0") << kStations << "205"
                       << "0";
    QTest::newRow("past the station list") << kStations << "205"
                                           << "301";
    QTest::newRow("past the trunk list") << kTrunks << "701"
                                         << "501";
}

void PortListsTest::numberTheListCannotShowRefused()
{
    QFETCH(int, group);
    QFETCH(QString, station);
    QFETCH(QString, typed);

    Sheet sheet(numbers());
    sheet.showGroup(614, 0, group);
    const QStringList before = sheet.stored(614);
    sheet.type(station, 2, typed);
    const QString said = refusal(sheet.saveGroup(614, 0, group));
    QVERIFY2(said.contains(u'"' + typed + u'"'), qPrintable(said));
    QCOMPARE(sheet.stored(614), before);
}

void PortListsTest::printsNumberedPortsFiveALine()
{
    // 203 and 702 have no number: their labels stand alone and are not
    // counted; port 4 has no tenant-1 number and is left out. 208 and 209
    // have no record: the sheet shows them blank, and so they print.
    Sheet sheet(recordRows(614, {"1, 298", "3, 32767", "5, 0", "4, 7", "20, 300", "21, NULL",
                                 "6, 1", "7, 2", "2, 3"}));
    QCOMPARE(printedSection(sheet, 614),
             (QStringList{"[ TITLE ]",
                          "( 201) 299    ( 203) ( 205) 1      ( 701) 301    ( 702) "
                          "( 206) 2      ( 207) 3      ",
                          "( 202) 4      ( 208) ( 209) ", "", ""}));
}

// The key writes the station number as the plan stores it, blanks kept;
// the ports of both lists without a record follow, blank.
void PortListsTest::printKeyOfTheNumberAsStored()
{
    Sheet sheet(recordRows(614, {"1, 298", "2, 3"}));
    QVERIFY_RESULT(sheet.state.gWorkDb.execute(
        QStringLiteral("UPDATE \"724\" SET tenant1_no = '21 ' WHERE port_no = 2")));
    QCOMPARE(printedSection(sheet, 614),
             (QStringList{"[ TITLE ]",
                          "( 201) 299    ( 21 ) 4      ( 203) ( 205) ( 206) ( 207) ( 208) ( 209) "
                          "( 701) ( 702) ",
                          "", ""}));
}

void PortListsTest::previewHeadingOfTheSheetPreviewed()
{
    Sheet sheet(numbers());
    sheet.showGroup(614, 0, kStations);
    sheet.form.txtMmc = QStringLiteral("614");
    PrintPreview preview(sheet.state, *sheet.info, sheet.registry);
    QVERIFY_RESULT(preview.load(sheet.form));
    const QStringList lines{"( PORT LIST : Station )",
                            "( 201)299  ( 202)300  ( 203)     ( 205)     ( 206)     ( 207)     "
                            "( 208)     ( 209)     "};
    QCOMPARE(preview.document().lines(), lines);

    // Another sheet shown in the window since: the preview keeps its own.
    sheet.showGroup(614, 0, kTrunks);
    sheet.show(611);
    QVERIFY_RESULT(preview.PrintForEachMMC());
    QCOMPARE(preview.document().lines(), lines);
}

VARNIK_TEST_MAIN(PortListsTest)

} // namespace mmc610_port_lists_test

#include "mmc610_port_lists_test.moc"
