// The tenant time schedule 219 on the program's own layout: one row of the
// tenant's record, its times split into hour and minute cells and joined
// again on save; the row of defaults that the card layout decides, none on
// kinds 9 to 12; the print file of both tenants and the preview of the row.

#include <QFile>
#include <QtTest>

#include "support/test_main.h"

#include "mmc200_fixture.h"

namespace mmc200_split_codes_test {

using namespace mmc200test;

namespace {

// The rows of 219 in data/sheetinfo/mmc200.sql.
QString scheduleSheetInfo()
{
    // The path is put together at compile time from adjacent string literals, so
    // VARNIK_DATA_SOURCE_DIR has to be defined as a quoted string.
    QFile file(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/sheetinfo/mmc200.sql"));
    // Stops the run at once. Going on with an empty layout would make the tests fail later for
    // reasons that do not point to the file.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no mmc200.sql");
    QString rows;
    // The rows are picked out by text, which needs each INSERT to stand on one line of its own.
    // The comma after 219 is part of the pattern so that a longer number starting with 219 does
    // not match, and split() drops the line end, which is put back.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.contains(QStringLiteral("VALUES (219,")))
            rows += line + u'\n';
    return rows;
}

// A sheet 219 over its own work database, holding the numbering plan and the rows a test adds.
// Tests call show(), type into the single data row, save and then compare stored() with the
// expected records.
struct ScheduleSheet : FamilySheet
{
    explicit ScheduleSheet(const QString& workRows = QString(), int kind = 3)
        : FamilySheet(scheduleSheetInfo(), numberingPlan() + workRows, kind, 2)
    {
        // These texts are added to the common ones before the handlers run. The print and preview
        // tests compare such labels, and textsThatAreNoNumber() looks for the start of the last
        // one in the refusal.
        state.gLangTexts = texts();
        state.gLangTexts.insert(8490, 0, QStringLiteral("TIME"));
        state.gLangTexts.insert(9320, 0, QStringLiteral("SCHEDULE"));
        state.gLangTexts.insert(9321, 0, QStringLiteral("TIME"));
        state.gLangTexts.insert(9322, 0, QStringLiteral("VALUE"));
        state.gLangTexts.insert(9710, 0, QStringLiteral("is not a number: digits alone."));
        registerMmc200Family(registry);
    }
    // Whole records with their columns joined by bars; a Null reads "<null>", which tells it from
    // an empty text.
    QStringList stored() { return tableRows(state.gWorkDb, QStringLiteral("219")); }
    void type(const QStringList& cells)
    {
        // Fills the first row below the headings from column 0. Columns past the end of `cells`
        // keep what they show, so a short list edits just the start of the row.
        for (int col = 0; col < cells.size(); ++col)
            grid().setTextMatrix(grid().FixedRows(), col, cells.at(col));
    }
};

// One record: tenant counted from 0, code of the schedule word, time of day, value, then start and
// end of three ranges.
QString schedule(const QString& values)
{
    return records(219, {values});
}

// Tenant 1: the time of day 08:05, value 7, ranges 08:00-12:00, 13:00-18:00
// and an empty start before 23:59.
const QString kTenant1 =
    QStringLiteral("0, 1, '0805', '7', '0800', '1200', '1300', '1800', NULL, '2359'");
// Code 1 shows as TIME OF DAY, '0805' splits into 08 and 05, and the Null start of the third range
// leaves two empty cells before 23 and 59.
const QString kTenant1Row = QStringLiteral("TIME OF DAY|08|05|7|08|00|12|00|13|00|18|00|||23|59");
// An untouched save keeps the record as stored.
const QString kTenant1Stored = QStringLiteral("0|1|0805|7|0800|1200|1300|1800|<null>|2359");
// The word of code 0 and empty cells for everything else.
const QString kDefaultRow = QStringLiteral("NOT USED|||||||||||||||");

} // namespace

class SplitCodesTest : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void displaySaveDisplay_data();
    void displaySaveDisplay();
    void typedCells_data();
    void typedCells();
    void textsThatAreNoNumber_data();
    void textsThatAreNoNumber();
    void otherRecordsKept_data();
    void otherRecordsKept();
    void printFile_data();
    void printFile();
    void preview();
};

void SplitCodesTest::layout()
{
    ScheduleSheet sheet(schedule(kTenant1));
    sheet.show(219);
    // Three heading rows put the data row at index 3, which preview() relies on. The 16 columns
    // are the word, hour and minute of the time of day, the value, and hour and minute of six
    // range times: 1 + 2 + 1 + 12.
    QCOMPARE(sheet.grid().FixedRows(), 3);
    QCOMPARE(sheet.grid().Cols(), 16);
    QCOMPARE(sheet.grid().TextMatrix(0, 4), QStringLiteral("RANGE 1"));
    QCOMPARE(sheet.grid().TextMatrix(2, 15), QStringLiteral("MIN"));
}

void SplitCodesTest::displaySaveDisplay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("work");     // records of 219 and 999
    QTest::addColumn<QStringList>("rows"); // the data rows shown
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("again"); // the rows after the save

    QTest::newRow("record: times split, kept as stored")
        << 3 << schedule(kTenant1) << QStringList{kTenant1Row} << QStringList{kTenant1Stored}
        << QStringList{kTenant1Row};
    // The minute is the last two digits and the hour what stands before them, so ' 930 ' gives 9
    // and 30 once trimmed, while '83' has nothing left for an hour and shows empty cells. Neither
    // text is rewritten by an untouched save, blanks included. The word code 255 shows as NOT
    // USED.
    QTest::newRow("930 shows 9 and 30, 83 shows nothing; both stay stored")
        << 20 << schedule("0, 255, ' 930 ', NULL, '83', NULL, NULL, NULL, NULL, NULL")
        << QStringList{"NOT USED|9|30|||||||||||||"}
        << QStringList{"0|255| 930 |<null>|83|<null>|<null>|<null>|<null>|<null>"}
        << QStringList{"NOT USED|9|30|||||||||||||"};
    // Without a record kind 3 shows the row of defaults if a card 41 is present. Displaying and
    // saving it must not create a record, as nothing was changed.
    QTest::newRow("kind 3, no record, card 41: defaults, none written")
        << 3 << cardRow(1, 2, "12") + cardRow(1, 3, "41") << QStringList{kDefaultRow}
        << QStringList() << QStringList{kDefaultRow};
    QTest::newRow("kind 3, no record, no card 41: no row")
        << 3 << cardRow(1, 2, "12") << QStringList() << QStringList() << QStringList();
    // Kind 31 goes by a slot whose card is Null, where kind 3 looks for a card 41.
    QTest::newRow("kind 31, no record, an empty slot: defaults, none written")
        << 31 << cardRow(1, 2, "NULL") << QStringList{kDefaultRow} << QStringList()
        << QStringList{kDefaultRow};
    QTest::newRow("kind 14, no record, no slot: no row")
        << 14 << QString() << QStringList() << QStringList() << QStringList();
    // Card 41 gives kind 20 no row of defaults; the next row shows that a record alone is enough
    // for it.
    QTest::newRow("kind 20, no record, card 41: no row")
        << 20 << cardRow(1, 3, "41") << QStringList() << QStringList() << QStringList();
    QTest::newRow("kind 20, record: its row")
        << 20 << schedule(kTenant1) << QStringList{kTenant1Row} << QStringList{kTenant1Stored}
        << QStringList{kTenant1Row};
    // No row on kinds 9 to 12: the record cannot be saved over.
    QTest::newRow("kind 10, record: no row, record kept")
        << 10 << schedule(kTenant1) + cardRow(1, 3, "41") << QStringList()
        << QStringList{kTenant1Stored} << QStringList();
}

void SplitCodesTest::displaySaveDisplay()
{
    QFETCH(int, kind);
    QFETCH(QString, work);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, again);

    ScheduleSheet sheet(work, kind);
    sheet.show(219);
    QCOMPARE(dataRows(sheet.grid()), rows);
    // A sheet without its row says so once.
    QCOMPARE(sheet.ui.scripted.shown,
             rows.isEmpty() ? QStringList{"There is no data for this selection."} : QStringList());
    // The save must succeed even when no row is shown, and then leave the table as it is.
    QVERIFY_RESULT(sheet.save(219));
    QCOMPARE(sheet.stored(), saved);
    sheet.show(219);
    QCOMPARE(dataRows(sheet.grid()), again);
}

void SplitCodesTest::typedCells_data()
{
    QTest::addColumn<QStringList>("typed"); // the row from column 0
    QTest::addColumn<QString>("saved");     // "" when the save is refused

    // Single digits are padded to two before joining: 8 and 5 become 0805, the value 7 becomes 07,
    // and 0 and 0 become 0000, a real time and not an empty one.
    QTest::newRow("hours and minutes of one and two digits")
        << QStringList{"TIME RANGES", "8", "5",  "7",  "12", "5", "8",  "30",
                       "0",           "0", "23", "59", "9",  "9", "10", "10"}
        << "0|3|0805|07|1205|0830|0000|2359|0909|1010";
    // The cells 13 and 0 are columns 8 and 9, the start of the second range, stored as 1300.
    // Blanks in both halves of a time count as empty and give Null.
    QTest::newRow("a blank hour and minute is no time, a blank value Null")
        << QStringList{"VALUE", "", "", " ", " ", " ", "", "", "13", "0"}
        << "0|2|<null>|<null>|<null>|<null>|1300|<null>|<null>|<null>";
    // Half a time is refused, never dropped with the save said done.
    QTest::newRow("an hour without its minute: nothing saved")
        << QStringList{"VALUE", "8", " "} << "";
    QTest::newRow("a minute without its hour: nothing saved")
        << QStringList{"VALUE", "", "5"} << "";
    // Unlike a bad number, a word that is not in the list does not stop the save: it is stored as
    // code 0 and the time beside it is kept.
    QTest::newRow("an unknown word stores 0")
        << QStringList{"SOMETIMES", "8", "5"}
        << "0|0|0805|<null>|<null>|<null>|<null>|<null>|<null>|<null>";
    // 123 and 45 join to five characters, one more than a time may have.
    QTest::newRow("a time longer than four characters: nothing saved")
        << QStringList{"VALUE", "123", "45"} << "";
    QTest::newRow("a value longer than two characters: nothing saved")
        << QStringList{"VALUE", "8", "5", "123"} << "";
}

void SplitCodesTest::typedCells()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, saved);

    // Card 41 and no record: the sheet shows the row of defaults to type into, and the save has to
    // add the record itself. A refused save must leave the table empty.
    ScheduleSheet sheet(cardRow(1, 3, "41"));
    sheet.show(219);
    sheet.type(typed);
    const Result<void> result = sheet.save(219);
    QCOMPARE(bool(result), !saved.isEmpty());
    QCOMPARE(sheet.stored(), saved.isEmpty() ? QStringList() : QStringList{saved});
    // The message counts data rows, so it says row 1 although the grid index is 3.
    if (!result)
        QVERIFY2(result.error().message.startsWith(u"MMC 219, row 1, column "),
                 qPrintable(result.error().message));
}

void SplitCodesTest::textsThatAreNoNumber_data()
{
    QTest::addColumn<QString>("record"); // tenant 1's
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refused"); // the cell text the refusal names; "" saved
    QTest::addColumn<QString>("stored");

    // The cell rules read a letter as 0: the save is what keeps "A" from
    // being stored as "0A".
    QTest::newRow("a letter typed for a minute") << kTenant1 << 2 << "A"
                                                 << "A" << kTenant1Stored;
    // Column 3 is the value. The text is refused as a whole, without keeping its leading 7.
    QTest::newRow("a value that is no number") << kTenant1 << 3 << "7A"
                                               << "7A" << kTenant1Stored;
    // 'AB12' shows as AB and 12. Typing 15 for the minute makes the save join the time again, and
    // now the old hour is checked too, so the refusal names AB and not the text typed.
    QTest::newRow("a text the file holds beside a typed minute")
        << QStringLiteral("0, 1, 'AB12', NULL, NULL, NULL, NULL, NULL, NULL, NULL") << 2 << "15"
        << "AB"
        << "0|1|AB12|<null>|<null>|<null>|<null>|<null>|<null>|<null>";
    // Just the word changes, to code 2. Cells left as shown are not checked, so old texts do not
    // block the saving of something else.
    QTest::newRow("texts the file holds, left as shown, stay")
        << QStringLiteral("0, 1, 'AB12', 'X', 'ABCD', NULL, NULL, NULL, NULL, NULL") << 0 << "VALUE"
        << ""
        << "0|2|AB12|X|ABCD|<null>|<null>|<null>|<null>|<null>";
}

void SplitCodesTest::textsThatAreNoNumber()
{
    QFETCH(QString, record);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, refused);
    QFETCH(QString, stored);

    ScheduleSheet sheet(schedule(record));
    sheet.show(219);
    sheet.grid().setTextMatrix(sheet.grid().FixedRows(), col, typed);
    const Result<void> saved = sheet.save(219);
    // An empty `refused` means that the save has to succeed; otherwise the message must quote the
    // offending cell.
    QCOMPARE(bool(saved), refused.isEmpty());
    if (!saved)
        QVERIFY2(
            saved.error().message.contains(u'"' + refused + QStringLiteral("\" is not a number")),
            qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(), QStringList{stored});
}

void SplitCodesTest::otherRecordsKept_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("expected");

    // Tenant 2's first record as shown: code 2 is VALUE, and '2200' splits into 22 and 00.
    const QString tenant2Shown = QStringLiteral("VALUE|22|00|01||||||||||||");
    const QString tenant2 = schedule("1, 2, '2200', '01', NULL, NULL, NULL, NULL, NULL, NULL");
    const QString tenant2Row =
        QStringLiteral("1|3|0600|01|<null>|<null>|<null>|<null>|<null>|<null>");
    QTest::newRow("tenant 2: tenant 1's record stays")
        << 1 << schedule(kTenant1) + tenant2 << tenant2Shown
        << QStringList{kTenant1Stored, tenant2Row};
    // Two records belong to tenant 2. The first is the one shown and the one written; the second
    // must not be changed or removed.
    QTest::newRow("tenant 2: its second record stays")
        << 1
        << schedule(kTenant1) + tenant2 +
               schedule("1, 5, '0101', '02', NULL, NULL, NULL, NULL, NULL, NULL")
        << tenant2Shown
        << QStringList{kTenant1Stored, tenant2Row,
                       "1|5|0101|02|<null>|<null>|<null>|<null>|<null>|<null>"};
    // The value stays '7' and is not padded to 07, because its cell was not touched; the word and
    // the time of day alone are rewritten.
    QTest::newRow("tenant 1: written where it stands")
        << 0 << schedule(kTenant1) + tenant2 << kTenant1Row
        << QStringList{"0|3|0600|7|0800|1200|1300|1800|<null>|2359",
                       "1|2|2200|01|<null>|<null>|<null>|<null>|<null>|<null>"};
}

// The tenant's first record takes the changed cells in place; every other
// record stays as stored.
void SplitCodesTest::otherRecordsKept()
{
    QFETCH(int, tenant);
    QFETCH(QString, work);
    QFETCH(QString, shown);
    QFETCH(QStringList, expected);
    ScheduleSheet sheet(work);
    sheet.show(219, tenant);
    QCOMPARE(dataRows(sheet.grid()), QStringList{shown});
    // Sets the word to code 3 and the time of day to 0600; the remaining cells keep what is shown.
    sheet.type({"TIME RANGES", "6", "0"});
    QVERIFY_RESULT(sheet.save(219, tenant));
    QCOMPARE(sheet.stored(), expected);
}

void SplitCodesTest::printFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("lines");

    // The two lines of a tenant without a record. Their range labels read TIME1 to TIME3, whereas
    // a tenant with a record gets Time1 to Time3, so the expected lines differ in case on purpose.
    const QStringList noRecord{
        "(TENANT2) SCHEDULE(NOT USED)          TIME(None)   VALUE(None)",
        "          TIME1(None-None)       TIME2(None-None)       TIME3(None-None)       "};
    // An empty table prints the rows of defaults where the sheet shows them,
    // and says there is no data where it shows none.
    QTest::newRow("empty table, card 41: both tenants' defaults")
        << 3 << cardRow(1, 3, "41")
        << QStringList{"(TENANT1) SCHEDULE(NOT USED)          TIME(None)   VALUE(None)",
                       noRecord.at(1)} +
               noRecord;
    QTest::newRow("empty table, no card 41: no data")
        << 3 << cardRow(1, 2, "12") << QStringList{"There is no data for this selection."};
    // Kind 10 shows no row even with card 41, so the print has no defaults to give either.
    QTest::newRow("empty table on kind 10, card 41: no data")
        << 10 << cardRow(1, 3, "41") << QStringList{"There is no data for this selection."};
    QTest::newRow("tenant 1 with a record, tenant 2 without")
        << 3 << schedule(kTenant1)
        << QStringList{"(TENANT1) SCHEDULE(TIME OF DAY)       TIME(08:05)  VALUE(7)",
                       "          Time1(08:00-12:00)     Time2(13:00-18:00)     "
                       "Time3(None-23:59)      "} +
               noRecord;
    // The print cuts a time by its first and last two characters, so '930' becomes 93:30, where
    // the sheet would show 9 and 30. A Null word prints as NOT USED, a blank time as None, and the
    // record with tenant index 5 is left out.
    QTest::newRow("empty values; 930 prints its first and last two")
        << 3
        << schedule("0, NULL, '  ', NULL, '930', NULL, NULL, NULL, NULL, NULL") +
               schedule("5, 1, '0101', '01', NULL, NULL, NULL, NULL, NULL, NULL")
        << QStringList{"(TENANT1) SCHEDULE(NOT USED)          TIME(None)   VALUE(None)",
                       "          Time1(93:30-None)      Time2(None-None)       "
                       "Time3(None-None)       "} +
               noRecord;
}

void SplitCodesTest::printFile()
{
    QFETCH(int, kind);
    QFETCH(QString, work);
    QFETCH(QStringList, lines);

    // The print is made without a show() first, so it has to work out from the tables and the
    // cards whether defaults are due.
    ScheduleSheet sheet(work, kind);
    QCOMPARE(printedLines(sheet, 219), lines);
}

void SplitCodesTest::preview()
{
    ScheduleSheet sheet(schedule(kTenant1));
    sheet.show(219);
    // The row is read whatever its height.
    Grid copy = sheet.grid();
    // Hides the data row in a copy of the grid; the sheet's own grid keeps its height for the
    // second check.
    copy.setRowHeight(3, 0);
    QCOMPARE(previewedLines(sheet, 219, {}, &copy),
             (QStringList{"SCHEDULE          : TIME OF DAY", "TIME OF DAY       : 08:05",
                          "VALUE             : 7",
                          "TIME RANGES       : 1(08:00 - 12:00)    2(13:00 - 18:00)    "
                          "3(??:?? - 23:59)    "}));

    // No time of day: nothing after the label.
    sheet.grid().setTextMatrix(3, 2, QString());
    // Just the minute was cleared and the hour 08 is still in its cell; half a time is enough for
    // the line to stay empty after its label.
    QCOMPARE(previewedLines(sheet, 219).at(1), QStringLiteral("TIME OF DAY       : "));
}

VARNIK_TEST_MAIN(SplitCodesTest)
} // namespace mmc200_split_codes_test
#include "mmc200_split_codes_test.moc"
