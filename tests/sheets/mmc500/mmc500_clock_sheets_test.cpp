// The dialling sheet 504 and the date and time sheet 505 on a clock
// stopped on a Sunday: what a file without a record shows, what blank
// cells save, and how both print and preview.

#include <QtTest>

#include "shell/lookups.h"
#include "support/test_main.h"

#include "mmc500_fixture.h"

namespace mmc500_clock_sheets_test {

using namespace mmc500test;

// The fixture stops the clock at Sunday 13 December 2026, 09:05, so the values taken from it can
// be compared as fixed text.
class Mmc500ClockSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void wordsTheSheetsWriteAreItemWords_data();
    void wordsTheSheetsWriteAreItemWords();
    void diallingWithoutRecord();
    void diallingBlanksAndWords();
    void diallingPrintAndPreview();
    void dateWithoutRecordShowsTheClock();
    void dateBlanksSaveTheClock();
    void dateShownPrintedAndPreviewed();
    void datePrintOfNoValues();
};

void Mmc500ClockSheetsTest::wordsTheSheetsWriteAreItemWords_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("code");
    QTest::newRow("504 no dialling kind") << 504 << "10 pps" << 0;
    QTest::newRow("505 Sunday") << 505 << "SUN" << 0;
    QTest::newRow("505 Saturday") << 505 << "SAT" << 6;
}

// Looks each word up in both directions, since showing goes from code to word and saving from word
// to code. A word missing from the items would break one of the two.
void Mmc500ClockSheetsTest::wordsTheSheetsWriteAreItemWords()
{
    QFETCH(int, mmc);
    QFETCH(QString, word);
    QFETCH(int, code);
    Mmc500Sheet sheet;
    dao::Recordset items = sheet.info->itemRows(sheet.state, mmc);
    QCOMPARE(GetItemTextById(sheet.state, items, code), word);
    QCOMPARE(GetItemIdByText(sheet.state, items, word), code);
}

void Mmc500ClockSheetsTest::diallingWithoutRecord()
{
    Mmc500Sheet sheet;
    sheet.show(504);
    QCOMPARE(sheet.rowText(1), QStringLiteral("33|10 pps"));
    QVERIFY(sheet.stored(504).isEmpty());
    QVERIFY_RESULT(sheet.save(504));
    QVERIFY(sheet.stored(504).isEmpty());
    // One changed cell writes the record, the other cell as it reads.
    sheet.grid().setTextMatrix(1, 0, QStringLiteral("40"));
    QVERIFY_RESULT(sheet.save(504));
    QCOMPARE(sheet.stored(504), QStringList{"40|0"});
}

void Mmc500ClockSheetsTest::diallingBlanksAndWords()
{
    Mmc500Sheet sheet(recordRows(504, {"40, 2", "41, 1"}));
    sheet.show(504);
    QCOMPARE(sheet.rowText(1), QStringLiteral("40|DTMF"));
    // Blanks and an empty cell alike save the defaults, 33 and code 0, in place of the stored 40
    // and 2.
    sheet.grid().setTextMatrix(1, 0, QStringLiteral(" "));
    sheet.grid().setTextMatrix(1, 1, QString());
    // The second record, which the sheet does not show, stays.
    QVERIFY_RESULT(sheet.save(504));
    QCOMPARE(sheet.stored(504), (QStringList{"33|0", "41|1"}));

    sheet.grid().setTextMatrix(1, 1, QStringLiteral("30 pps"));
    QVERIFY(!sheet.save(504));
    // A valid word goes back in first, so that the next refusal can only come from the x in the
    // number cell.
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("20 pps"));
    sheet.grid().setTextMatrix(1, 0, QStringLiteral("x"));
    QVERIFY(!sheet.save(504));
    QCOMPARE(sheet.stored(504), (QStringList{"33|0", "41|1"}));
}

void Mmc500ClockSheetsTest::diallingPrintAndPreview()
{
    // Here a stored 255 counts as no number and reads as the default 33, while the type, code 1,
    // keeps its own word.
    Mmc500Sheet sheet(recordRows(504, {"255, 1"}));
    QCOMPARE(printedLines(sheet, 504),
             QStringList{"DIAL NUMBER : 33              DIAL TYPE : 20 pps"});
    sheet.show(504);
    QCOMPARE(previewedLines(sheet, 504), QStringList{"DIAL NUMBER: 33     DIAL TYPE: 20 pps"});
}

void Mmc500ClockSheetsTest::dateWithoutRecordShowsTheClock()
{
    Mmc500Sheet sheet;
    sheet.show(505);
    // Values from the clock are padded to two digits, 09 and 05, whereas stored ones show as plain
    // numbers, 9 and 5.
    QCOMPARE(sheet.rowText(1), QStringLiteral("2026|12|13|SUN|09|05"));
    QVERIFY(sheet.stored(505).isEmpty());
}

void Mmc500ClockSheetsTest::dateBlanksSaveTheClock()
{
    Mmc500Sheet sheet(recordRows(505, {"5, 11, 29, 2, 9, 5"}));
    sheet.show(505);
    // Month, weekday and minute are emptied and come from the clock as 12, 0 and 5; day 29 and
    // hour 9 stay as stored. The weekday is the clock's Sunday and is not worked out from the
    // date, as 29 December 2031 is a Monday.
    for (const int col : {1, 3, 5})
        sheet.grid().setTextMatrix(1, col, QString());
    sheet.grid().setTextMatrix(1, 0, QStringLiteral("2031"));
    QVERIFY_RESULT(sheet.save(505));
    QCOMPARE(sheet.stored(505), QStringList{"31|12|29|0|9|5"});

    // A year before 2000 and a word that is no weekday are refused.
    sheet.grid().setTextMatrix(1, 0, QStringLiteral("1999"));
    QVERIFY(!sheet.save(505));
    // 2030 is a year the save accepts, which leaves the weekday as the one reason for the second
    // refusal.
    sheet.grid().setTextMatrix(1, 0, QStringLiteral("2030"));
    sheet.grid().setTextMatrix(1, 3, QStringLiteral("SUNDAY"));
    QVERIFY(!sheet.save(505));
    QCOMPARE(sheet.stored(505), QStringList{"31|12|29|0|9|5"});
}

void Mmc500ClockSheetsTest::dateShownPrintedAndPreviewed()
{
    // Year 5 reads as 2005, and weekday 2 shows as TUE although 29 May 2005 was a Sunday: the
    // stored day is not checked against the date.
    Mmc500Sheet sheet(recordRows(505, {"5, 5, 29, 2, 9, 5"}));
    sheet.show(505);
    QCOMPARE(sheet.rowText(1), QStringLiteral("2005|5|29|TUE|9|5"));
    // The preview joins the cells as they read, 2005-5-29 and 9:5, while the print below pads to
    // two digits.
    QCOMPARE(previewedLines(sheet, 505), QStringList{"2005-5-29  TUE  9:5"});
    // No line end of its own: the section's two closing line ends end it.
    QCOMPARE(printedSection(sheet, 505), (QStringList{"[ TITLE ]", "2005-05-29-TUE-09-05", ""}));
}

void Mmc500ClockSheetsTest::datePrintOfNoValues()
{
    Mmc500Sheet sheet(recordRows(505, {"255, 255, 255, 255, 255, NULL"}));
    // 255 and NULL both print as blanks of the field's width, four for the year, three for the
    // weekday and two for the rest, so the dashes keep their places.
    QCOMPARE(printedLines(sheet, 505), QStringList{"    -  -  -   -  -  "});
    sheet.show(505);
    // Six empty cells: a record without values stays blank, and the clock fills in only where
    // there is no record.
    QCOMPARE(sheet.rowText(1), QStringLiteral("|||||"));
}

VARNIK_TEST_MAIN(Mmc500ClockSheetsTest)
} // namespace mmc500_clock_sheets_test
#include "mmc500_clock_sheets_test.moc"
