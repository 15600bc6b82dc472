// The time list 854: a record per layout row by position. The display
// fills only the rows that have a record, the save writes every row and
// keeps the records past the last row, stores an hour alone as that hour
// sharp, refuses a minute without its hour, and the print
// to file writes one line.

#include <QtTest>

#include "support/test_main.h"

#include "lists_fixture.h"

namespace mmc850_time_list_test {

using liststest::Sheet;

// Seeds table 854 with recordRows, opens a Sheet on it and compares the shown, stored, printed and
// previewed results with expected text. Qt Test calls each _data function before the test of the
// same name and runs that test once per data row, so the column names and types must match the
// QFETCH lines. Shown texts join caption, hour and minute with bars, stored texts just hour and
// minute. A test that edits calls show first, then changes grid cells, then saves or previews.
class Mmc850TimeListTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void save_data();
    void save();
    void writesChangedRecordsAlone_data();
    void writesChangedRecordsAlone();
    void printFile_data();
    void printFile();
    void preview();
};

void Mmc850TimeListTest::display_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("no record") << "" << QStringList{"WAKE||", "LUNCH||", "CLOSE||", "NIGHT||"};
    QTest::newRow("fewer records than rows: the rest as laid out")
        << recordRows(854, {"9, 5", "12, 0"})
        << QStringList{"WAKE|9|5", "LUNCH|12|0", "CLOSE||", "NIGHT||"};
    // 255 and Null both show as blank, and each field is judged by itself: "255, 30" still shows
    // its minute and "7, NULL" its hour.
    QTest::newRow("no time in either field")
        << recordRows(854, {"255, 30", "7, NULL", "NULL, NULL", "255, 255"})
        << QStringList{"WAKE||30", "LUNCH|7|", "CLOSE||", "NIGHT||"};
    QTest::newRow("more records than rows")
        << recordRows(854, {"1, 1", "2, 2", "3, 3", "4, 4", "5, 5", "6, 6"})
        << QStringList{"WAKE|1|1", "LUNCH|2|2", "CLOSE|3|3", "NIGHT|4|4"};
}

void Mmc850TimeListTest::display()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, shown);

    Sheet sheet(rows);
    sheet.show(854);
    QCOMPARE(sheet.shown(), shown);
}

void Mmc850TimeListTest::save_data()
{
    QTest::addColumn<QString>("rows");
    // per row "row|hour|minute", or "row|hour" for the hour alone
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("no record, untouched: none written")
        << "" << QStringList{} << QStringList{} << "";
    // Records are matched to rows by position, so row 1 needs a 255|255 filler for 7|30 to land at
    // position 2. Rows 3 and 4, after the last typed row, get no record.
    QTest::newRow("no record, a row typed: a record per row to it")
        << "" << QStringList{"2|7|30"} << QStringList{"255|255", "7|30"} << "";
    QTest::newRow("fewer records: the table grows to the last typed row")
        << recordRows(854, {"9, 5"}) << QStringList{"3|22| 45 "}
        << QStringList{"9|5", "255|255", "22|45"} << "";
    // The edit "1| |" splits into three parts, so both cells are blanked and 9|5 becomes 255|255,
    // not Null.
    QTest::newRow("a blanked time is no time")
        << recordRows(854, {"9, 5", "12, 0"}) << QStringList{"1| |"}
        << QStringList{"255|255", "12|0"} << "";
    // The sixth record holds a minute without an hour, which is refused when typed in a row. Lying
    // past the four rows, it neither stops the save nor changes.
    QTest::newRow("records past the last row stay")
        << recordRows(854, {"1, 1", "2, 2", "3, 3", "4, 4", "5, 5", "255, 6"})
        << QStringList{"2|8|30"} << QStringList{"1|1", "8|30", "3|3", "4|4", "5|5", "255|6"} << "";
    // The other cell, left as shown, keeps what it stood for.
    QTest::newRow("an hour emptied beside a Null minute")
        << recordRows(854, {"31, NULL", "50, NULL", "NULL, 255"}) << QStringList{"2|"}
        << QStringList{"31|<null>", "255|<null>", "<null>|255"} << "";
    // With a single bar in the edit, only the hour cell is written. The stored minute 255
    // therefore stays 255, and the Nulls of the untouched second record are not turned into 255.
    QTest::newRow("an hour emptied beside a minute of no time")
        << recordRows(854, {"6, 255", "NULL, NULL"}) << QStringList{"1| "}
        << QStringList{"255|255", "<null>|<null>"} << "";

    // What the refused cases below expect in the table: the same two records they start with, so a
    // refused save has written nothing.
    const QStringList two{"9|5", "12|0"};
    // Row 2 keeps its minute 0 under the new hour. Row 3 has no record and a blank minute, and is
    // stored as 8|0.
    QTest::newRow("an hour alone is that hour sharp")
        << recordRows(854, {"9, 5", "12, 0"}) << QStringList{"2|7|", "3|8| "}
        << QStringList{"9|5", "7|0", "8|0"} << "";
    // Once an hour is typed, a blank minute becomes 0 whether it was stored as 255 or Null. This
    // differs from an emptied hour, beside which the minute keeps its stored form.
    QTest::newRow("an hour typed beside a minute of no time")
        << recordRows(854, {"9, 255", "12, NULL"}) << QStringList{"1|10", "2|11"}
        << QStringList{"10|0", "11|0"} << "";
    // The refusal names the empty HOUR cell, not the MINUTE cell that was typed, which is why the
    // quoted text is empty.
    QTest::newRow("a minute alone")
        << recordRows(854, {"9, 5", "12, 0"}) << QStringList{"4||15"} << two
        << "MMC 854, row 4, column HOUR: \"\" is half of its entry.";
    QTest::newRow("no number")
        << recordRows(854, {"9, 5", "12, 0"}) << QStringList{"1|ab|5"} << two
        << "MMC 854, row 1, column HOUR: \"ab\" is not a number from 0 to 254.";
    // 255 means no time in a record, so the highest number that can be typed is 254.
    QTest::newRow("the no-time mark typed")
        << recordRows(854, {"9, 5", "12, 0"}) << QStringList{"1|9|255"} << two
        << "MMC 854, row 1, column MINUTE: \"255\" is not a number from 0 to 254.";
}

void Mmc850TimeListTest::save()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QString, refusal);

    Sheet sheet(rows);
    sheet.show(854);
    for (const QString& edit : typed) {
        // The split keeps empty parts, so "2|" gives two cells, the second empty, and "4||15"
        // gives three.
        const QStringList cells = edit.split(u'|');
        sheet.grid().setTextMatrix(cells.at(0).toInt(), 1, cells.at(1));
        // The minute cell is written only if the edit has a third part. Without this check, "2|"
        // could not leave the minute as shown.
        if (cells.size() > 2)
            sheet.grid().setTextMatrix(cells.at(0).toInt(), 2, cells.at(2));
    }
    const Result<void> saved = sheet.save(854);
    // An accepted save counts as an empty message, so an empty refusal in the data means that the
    // save must succeed.
    QCOMPARE(saved ? QString() : saved.error().message, refusal);
    QCOMPARE(sheet.stored(854), stored);
}

void Mmc850TimeListTest::writesChangedRecordsAlone_data()
{
    QTest::addColumn<QStringList>("typed"); // "row|hour"
    QTest::addColumn<int>("written");       // records

    QTest::newRow("untouched") << QStringList{} << 0;
    QTest::newRow("one hour") << QStringList{"2|8"} << 1;
    // Record 3 already holds hour 3, so typing 3 leaves it equal to what is stored and nothing is
    // written.
    QTest::newRow("an hour typed over itself") << QStringList{"3|3"} << 0;
    QTest::newRow("two rows") << QStringList{"1|7", "4|9"} << 2;
}

// A save writes the records of the rows changed, in place, and no other:
// not those of the rows left as shown, nor those past the last row.
void Mmc850TimeListTest::writesChangedRecordsAlone()
{
    QFETCH(QStringList, typed);
    QFETCH(int, written);

    // Five records for four rows: if the save also rewrote the record past the last row, the count
    // would be too high.
    Sheet sheet(recordRows(854, {"1, 1", "2, 2", "3, 3", "4, 4", "5, 5"}));
    sheet.show(854);
    QStringList expected = sheet.stored(854);
    for (const QString& edit : typed) {
        const int row = edit.section(u'|', 0, 0).toInt();
        sheet.grid().setTextMatrix(row, 1, edit.section(u'|', 1));
        // Record n starts as n|n and only its hour is edited, so the minute stays the row number:
        // "2|8" makes expected[1] "8|2".
        expected[row - 1] = edit.section(u'|', 1) + u'|' + QString::number(row);
    }
    // Taken right before the save, so that writes counted earlier do not enter the difference.
    const int before = sheet.rowsWritten();
    QVERIFY_RESULT(sheet.save(854));
    QCOMPARE(sheet.rowsWritten() - before, written);
    QCOMPARE(sheet.stored(854), expected);
}

// A time prints five characters wide, as in 09:05. A record lacking either half prints five blanks
// instead, so "255, 30" and "12, NULL" look alike here.
void Mmc850TimeListTest::printFile_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("no record") << ""
                               << QStringList{"[ TITLE ]", "There is no data for this selection.",
                                              ""};
    // The fifth record has no caption of the layout.
    QTest::newRow("one line, no time as blanks")
        << recordRows(854, {"9, 5", "255, 30", "12, NULL", "7, 30", "23, 59"})
        << QStringList{"[ TITLE ]", "WAKE(09:05) LUNCH(     ) CLOSE(     ) NIGHT(07:30) (23:59) ",
                       "", ""};
}

void Mmc850TimeListTest::printFile()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);

    Sheet sheet(rows);
    QCOMPARE(printedSection(sheet, 854), lines);
}

void Mmc850TimeListTest::preview()
{
    Sheet sheet(recordRows(854, {"9, 5", "255, 30", "12, 0"}));
    sheet.show(854);
    // An hour typed and not yet saved, its minute blank: no time.
    sheet.grid().setTextMatrix(4, 1, QStringLiteral("6"));
    // LUNCH has a minute but no hour and previews as its caption alone. NIGHT does too, although a
    // save would store its lone 6 as 6|0.
    QCOMPARE(previewedLines(sheet, 854),
             (QStringList{"( WAKE ) 09:05", "( LUNCH ) ", "( CLOSE ) 12:00", "( NIGHT ) "}));
}

VARNIK_TEST_MAIN(Mmc850TimeListTest)
} // namespace mmc850_time_list_test
#include "mmc850_time_list_test.moc"
