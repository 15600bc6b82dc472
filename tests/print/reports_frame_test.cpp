// The report frame: titles, the no-data line, a report replacing the last,
// a table that cannot be read, and the pieces every report's lines are
// built from.

#include <QtTest>

#include "support/test_main.h"

#include "report_fixture.h"

#include "print/report_lines.h"

namespace reports_frame_test {

// Most tests run a whole report through the fixture's frame; the last few call the reportlines
// helpers directly, so a wrong column width can be told apart from a wrong report.
class ReportsFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void titleOfEveryReport_data();
    void titleOfEveryReport();
    void footerIsTheDateAndPage();
    void noDataLine_data();
    void noDataLine();
    void recordsWithNothingPrintableGiveNoLine_data();
    void recordsWithNothingPrintableGiveNoLine();
    void aSecondReportReplacesTheFirst();
    void unreadableTableStopsTheReport_data();
    void unreadableTableStopsTheReport();
    void stationField_data();
    void stationField();
    void twoDigitNumber_data();
    void twoDigitNumber();
    void tenantHeading();
};

void ReportsFrameTest::titleOfEveryReport_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("item");
    // Columns are the report number, group and item. The items run on from 0 to 13 across the
    // groups instead of restarting, and the report number names the test row.
    const int menu[][3] = {{104, 0, 0},  {100, 0, 1},  {722, 0, 2},  {404, 1, 3}, {714, 1, 4},
                           {302, 2, 5},  {601, 2, 6},  {604, 2, 7},  {605, 2, 8}, {512, 3, 9},
                           {606, 3, 10}, {707, 3, 11}, {708, 3, 12}, {728, 3, 13}};
    for (const auto& entry : menu)
        QTest::addRow("%d", entry[0]) << entry[0] << entry[1] << entry[2];
}

void ReportsFrameTest::titleOfEveryReport()
{
    QFETCH(int, mmc);
    QFETCH(int, group);
    QFETCH(int, item);
    // No records are needed: a report without data still succeeds and still gets its title.
    ReportFixture fixture({});
    QVERIFY(fixture.frame->ReportForEachMMC(mmc, group, item).ok());
    QCOMPARE(fixture.frame->document().header(),
             QStringLiteral("Group %1 -> Item %2").arg(group).arg(item));
}

void ReportsFrameTest::footerIsTheDateAndPage()
{
    ReportFixture fixture({});
    QVERIFY(fixture.frame->ReportForEachMMC(302, 2, 5).ok());
    const preview::PreviewDoc& doc = fixture.frame->document();
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.pageFooter(0).left, QStringLiteral("05-Mar-05"));
    // Page index 0 is shown as page 1, and the blanks on both sides belong to the text.
    QCOMPARE(doc.pageFooter(0).right, QStringLiteral(" Page 1 "));
}

void ReportsFrameTest::noDataLine_data()
{
    QTest::addColumn<int>("mmc");
    QTest::newRow("302 empty") << 302;
    QTest::newRow("104 empty") << 104;
    QTest::newRow("722 empty") << 722;
    // This report and 404 draw on two tables, so the line is due when neither holds a record.
    QTest::newRow("100 and 301 both empty") << 100;
    QTest::newRow("404 and 405 both empty") << 404;
}

void ReportsFrameTest::noDataLine()
{
    QFETCH(int, mmc);
    // The plan does hold a station, which shows that "No data." depends on the report's own tables
    // and not on the plan.
    ReportFixture fixture(planRow(10, 1, QStringLiteral("201")));
    QCOMPARE(fixture.report(mmc), QStringList{QStringLiteral("No data.")});
}

void ReportsFrameTest::recordsWithNothingPrintableGiveNoLine_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("rows");
    // Port 10 has no tenant-1 number, port 11 no plan record.
    const QString plan = planRow(10, 1, QString(), QStringLiteral("2201"));
    QTest::newRow("302") << 302 << plan + recordOf(302, "10, 1") + recordOf(302, "11, 1");
    QTest::newRow("104") << 104 << plan + recordOf(104, "10, 'A'") + recordOf(104, "11, 'B'");
    QTest::newRow("100") << 100 << plan + recordOf(100, "10, 1, 0");
    QTest::newRow("722") << 722 << plan + recordOf(722, "10, 0, 1, 32767");
    QTest::newRow("404") << 404 << plan + recordOf(405, "11, 'X'");
}

void ReportsFrameTest::recordsWithNothingPrintableGiveNoLine()
{
    QFETCH(int, mmc);
    QFETCH(QString, rows);
    ReportFixture fixture(rows);
    // Records exist here, so the result is an empty list and not the "No data." line. The document
    // still has one page.
    QCOMPARE(fixture.report(mmc), QStringList());
    QCOMPARE(fixture.frame->document().pageCount(), 1);
}

void ReportsFrameTest::aSecondReportReplacesTheFirst()
{
    ReportFixture fixture(planRow(10, 1, QStringLiteral("201")) + recordOf(302, "10, 4"));
    QCOMPARE(fixture.report(104, 0, 0), QStringList{QStringLiteral("No data.")});
    // The stored 4 is shown as 5, and the "No data." line of the first report is gone.
    QCOMPARE(fixture.report(302, 2, 5), QStringList{QStringLiteral("( 201) 5      ")});
    QCOMPARE(fixture.frame->document().header(), QStringLiteral("Group 2 -> Item 5"));
}

void ReportsFrameTest::unreadableTableStopsTheReport_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("table");
    // The item is the number the error message must quote, and the table is the one dropped. For
    // 100 and 404 the second table is dropped, so being able to read the first is not enough.
    QTest::newRow("its own table") << 302 << 5 << "302";
    QTest::newRow("the second table of 100") << 100 << 1 << "301";
    QTest::newRow("the second table of 404") << 404 << 3 << "405";
    QTest::newRow("the numbering plan") << 722 << 2 << "724";
}

void ReportsFrameTest::unreadableTableStopsTheReport()
{
    QFETCH(int, mmc);
    QFETCH(int, item);
    QFETCH(QString, table);
    // Report 104 is made first so that there is something on show to preserve; the table is
    // dropped after that, and the next report fails.
    ReportFixture fixture(planRow(10, 1, QStringLiteral("201")) + recordOf(104, "10, 'A'"));
    QVERIFY(fixture.frame->ReportForEachMMC(104, 0, 0).ok());
    QVERIFY(fixture.state.gWorkDb.dropTable(table).ok());
    // The failed report would have had a nonzero item in its title, so a header still reading
    // "Item 0" proves that it was not touched.
    const auto made = fixture.frame->ReportForEachMMC(mmc, 0, item);
    QVERIFY(!made.ok());
    QVERIFY2(made.error().message.startsWith(
                 QStringLiteral("Item %1 cannot read %2.").arg(item).arg(table)),
             qPrintable(made.error().message));
    // What was shown stays as it was: nothing of the failed report.
    QCOMPARE(fixture.frame->document().header(), QStringLiteral("Group 0 -> Item 0"));
    QCOMPARE(fixture.frame->document().lines(),
             QStringList{QStringLiteral("( 201) A              ")});
}

// The number is right-aligned to four places in brackets, with one blank after. Five digits are
// not cut: "(12345) " is eight characters instead of seven, which pushes the rest of that line one
// place right.
void ReportsFrameTest::stationField_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("field");
    QTest::newRow("one character") << "7"
                                   << "(   7) ";
    QTest::newRow("three") << "201"
                           << "( 201) ";
    QTest::newRow("four fill the column") << "2001"
                                          << "(2001) ";
    QTest::newRow("longer written whole") << "12345"
                                          << "(12345) ";
}

void ReportsFrameTest::stationField()
{
    QFETCH(QString, number);
    QFETCH(QString, field);
    QCOMPARE(reportlines::stationField(number), field);
}

// Stored values count from 0 and are shown from 1, with a leading zero below 10: 8 becomes "09"
// and 9 becomes "10". Two digits are a minimum, as 254 gives "255".
void ReportsFrameTest::twoDigitNumber_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0 << "01";
    QTest::newRow("8") << 8 << "09";
    QTest::newRow("9") << 9 << "10";
    QTest::newRow("98") << 98 << "99";
    QTest::newRow("254") << 254 << "255";
}

void ReportsFrameTest::twoDigitNumber()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QCOMPARE(reportlines::twoDigit(stored), shown);
}

// The heading joins language text 8000 to the tenant index plus one, so index 1 gives TENANT2. A
// bare state with that one text is enough; no report is run.
void ReportsFrameTest::tenantHeading()
{
    AppState state;
    state.gLangTexts.insert(8000, 0, QStringLiteral("TENANT"));
    QCOMPARE(reportlines::tenantHeading(state, 1), QStringLiteral("(TENANT2) "));
}

VARNIK_TEST_MAIN(ReportsFrameTest)
} // namespace reports_frame_test
#include "reports_frame_test.moc"
