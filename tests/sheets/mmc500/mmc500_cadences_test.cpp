// The tone cadences 506 and ring cadences 510: the defaults of an item
// without a record, what an emptied cell saves, the records of items the
// sheet does not show, a stored 255, the items of other versions (printed,
// not shown), and the print-file lines and previews of both.

#include <QtTest>

#include "support/test_main.h"

#include "mmc500_fixture.h"

namespace mmc500_cadences_test {

using namespace mmc500test;

namespace {

// Two tones and two rings in place of the program's catalogue; the kind
// words are the program's (0 INTERRUPTED, 1 CONTINUOUS).
struct CadenceSheet : Mmc500Sheet
{
    // Built on a work file that holds just the records a test passes in, so an empty workRows
    // gives items that stand on their defaults alone.
    explicit CadenceSheet(const QString& workRows = QString(), int kind = 1)
        : Mmc500Sheet(workRows, kind)
    {
        // The delete has to come first, or the program's own tones and rings would stand beside
        // these four and shift the rows and line counts the tests expect.
        for (const QString& statement :
             {QStringLiteral("DELETE FROM item_info WHERE mmc_no IN (506, 510)"),
              itemRow(506, 1, "BUSY TONE", "0010010010010"),
              itemRow(506, 2, "DIAL TONE", "1020000000000"),
              itemRow(510, 0, "DOUBLE RING", "04020408"), itemRow(510, 1, "LONG RING", "20 2 0 0")})
            QVERIFY_RESULT(state.gSheetInfoDb.execute(statement));
        // The statements above run after the base is built, so the sheet information is read again
        // before a test shows, saves or prints anything.
        reread();
    }

    // Gives one item a Version mask with a single 1 in it, which takes the item off the grid in
    // these tests but leaves it in the print. The change goes to item_info alone; the item's
    // record in the work file is not touched.
    void excludeFromVersions(int mmc, int id)
    {
        QVERIFY_RESULT(state.gSheetInfoDb.execute(
            QStringLiteral("UPDATE item_info SET Version = '0000000100' WHERE mmc_no = %1 AND "
                           "id = %2")
                .arg(mmc)
                .arg(id)));
        reread();
    }
};

} // namespace

// Each test function runs once for every row its _data slot adds, and each run builds its own
// sheet, so no record or typed cell carries over to the next. Q_OBJECT in a source file is why the
// .moc include has to follow at the end.
class Mmc500CadencesTest : public QObject
{
    Q_OBJECT

private slots:
    void defaultsShowAndSave_data();
    void defaultsShowAndSave();
    void cellSaves_data();
    void cellSaves();
    void blankKindStoresNone();
    void itemsNotShownKeepTheirRecords_data();
    void itemsNotShownKeepTheirRecords();
    void valuesTheFieldsCannotHoldRefuseTheSave_data();
    void valuesTheFieldsCannotHoldRefuseTheSave();
    void printShowsWhatTheSheetShows_data();
    void printShowsWhatTheSheetShows();
    void itemOfAnotherVersionPrintedNotShown_data();
    void itemOfAnotherVersionPrintedNotShown();
    void previewShowsTheCells_data();
    void previewShowsTheCells();
};

// A shown row reads id, name, then the cells; a stored row has no name and holds the kind as its
// code. 506 has a KIND column before the four counts, 510 has not, so the same count sits one
// column further left in 510.
void Mmc500CadencesTest::defaultsShowAndSave_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("stored");

    // BUSY TONE's default 0010010010010 splits into 0, 010, 010, 010, 010: kind 0 and four counts
    // of 10. DIAL TONE's 1020000000000 gives kind 1, then 20 and three zeros.
    QTest::newRow("506: a kind and three digits a count")
        << 506
        << QStringList{"1|BUSY TONE|INTERRUPTED|10|10|10|10", "2|DIAL TONE|CONTINUOUS|20|0|0|0"}
        << QStringList{"1|0|10|10|10|10", "2|1|20|0|0|0"};
    // LONG RING's default "20 2 0 0" is cut by position into "20", " 2", " 0" and " 0", so a
    // leading blank must not spoil the number; 04020408 gives 4, 2, 4, 8.
    QTest::newRow("510: two digits a count, blanks read as none")
        << 510 << QStringList{"0|DOUBLE RING|4|2|4|8", "1|LONG RING|20|2|0|0"}
        << QStringList{"0|4|2|4|8", "1|20|2|0|0"};
}

// Saves three times: untouched, retyped to the same text, and with the stored values forgotten.
// Only the last may write records.
void Mmc500CadencesTest::defaultsShowAndSave()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, stored);
    CadenceSheet sheet;
    sheet.show(mmc);
    QCOMPARE(dataRows(sheet.grid()), rows);
    // Left as shown, or typed over and given back its text, an item without
    // a record gets none; once no cell stands for its stored value any
    // more, each row saves its defaults as they read.
    QVERIFY_RESULT(sheet.save(mmc));
    QVERIFY(sheet.stored(mmc).isEmpty());
    // Starting at FixedRows() skips the heading. Column 2 is KIND in 506 and the first on count in
    // 510.
    for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row) {
        const QString shown = sheet.grid().TextMatrix(row, 2);
        // The x is neither a kind nor a number, so the save passes only because it goes by the
        // text the cell ends with, not by the edits made on the way.
        sheet.grid().setTextMatrix(row, 2, QStringLiteral("x"));
        sheet.grid().setTextMatrix(row, 2, shown);
    }
    QVERIFY_RESULT(sheet.save(mmc));
    QVERIFY(sheet.stored(mmc).isEmpty());
    // Without this call the save would again write nothing, as the two before it did.
    sheet.grid().forgetStoredValues();
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), stored);
}

void Mmc500CadencesTest::cellSaves_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // The first item has a record of 30s; its default first on is 10 (506)
    // and 4 (510).
    QTest::newRow("506 emptied: the item's default") << 506 << ""
                                                     << "1|0|10|30|30|30";
    // An empty cell and one of blanks differ in 506: the first falls back to the default 10, the
    // second saves 0. In 510 both save 0.
    QTest::newRow("506 blanks alone: 0") << 506 << "  "
                                         << "1|0|0|30|30|30";
    QTest::newRow("506 a number") << 506 << " 12 "
                                  << "1|0|12|30|30|30";
    // 255 is the highest count a cell takes, and it is saved as a plain number, not turned into
    // the default or into none.
    QTest::newRow("506 255 as typed") << 506 << "255"
                                      << "1|0|255|30|30|30";
    QTest::newRow("510 emptied: 0") << 510 << ""
                                    << "0|0|30|30|30";
    QTest::newRow("510 blanks: 0") << 510 << "   "
                                   << "0|0|30|30|30";
}

// Only the first on cell is edited, so the other three 30s in the expected record show that a save
// leaves the neighbouring cells' values alone.
void Mmc500CadencesTest::cellSaves()
{
    QFETCH(int, mmc);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Each item's first record is the one shown and written: its later
    // record stays as it is.
    CadenceSheet sheet(recordRows(506, {"1, 0, 30, 30, 30, 30", "1, 2, 7, 7, 7, 7"}) +
                       recordRows(510, {"0, 30, 30, 30, 30", "0, 7, 7, 7, 7"}));
    // Read before the edit, so that the comparison at the end catches any change to the second
    // record of the same item.
    const QString later = sheet.stored(mmc).last();
    sheet.show(mmc);
    // The KIND column pushes the first on count to column 3 in 506; in 510 it is column 2.
    const int firstOn = mmc == 506 ? 3 : 2;
    QCOMPARE(sheet.grid().TextMatrix(1, firstOn), QStringLiteral("30"));
    sheet.grid().setTextMatrix(1, firstOn, typed);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), (QStringList{stored, later}));
}

// A kind of none shows blank and a blank kind stores none: a kind emptied,
// or typed back blank over none, shows blank again.
void Mmc500CadencesTest::blankKindStoresNone()
{
    // Tone 1 starts with kind 2 and tone 2 with NULL. Emptying the first must replace the 2 by
    // NULL, a blank over the second must leave its NULL, and the counts of 30 and 5 stay.
    CadenceSheet sheet(recordRows(506, {"1, 2, 30, 30, 30, 30", "2, NULL, 5, 5, 5, 5"}));
    sheet.show(506);
    QCOMPARE(sheet.grid().TextMatrix(2, 2), QString());
    sheet.grid().setTextMatrix(1, 2, QString());
    sheet.grid().setTextMatrix(2, 2, QStringLiteral(" "));
    QVERIFY_RESULT(sheet.save(506));
    QCOMPARE(sheet.stored(506), (QStringList{"1|<null>|30|30|30|30", "2|<null>|5|5|5|5"}));
    // Shown anew so that the cell is filled from the saved record, not from what was typed.
    sheet.show(506);
    QCOMPARE(sheet.grid().TextMatrix(1, 2), QString());
}

// Id 9 is in neither list of items, so this record has no catalogue row to be shown by.
void Mmc500CadencesTest::itemsNotShownKeepTheirRecords_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("other");
    QTest::newRow("506") << 506 << "9|2|1|2|3|4";
    QTest::newRow("510") << 510 << "9|1|2|3|4";
}

// A tone of another country, kind or version keeps its record, and so does
// one the catalogue no longer lists.
void Mmc500CadencesTest::itemsNotShownKeepTheirRecords()
{
    QFETCH(int, mmc);
    QFETCH(QString, other);
    const QString values = mmc == 506 ? QStringLiteral("1, 1, 1, 1, 1") : "1, 1, 1, 1";
    // The bars become commas to turn the expected text into SQL values: 9|1|2|3|4 is inserted as
    // 9, 1, 2, 3, 4. The second record belongs to item 1, which the update below takes off the
    // sheet.
    CadenceSheet sheet(recordRows(
        mmc, {other.replace(u'|', QStringLiteral(", ")), QStringLiteral("1, ") + values}));
    (void)sheet.state.gSheetInfoDb.execute(
        QStringLiteral("UPDATE item_info SET System = '%1' WHERE mmc_no = %2 AND id = 1")
            .arg(QString(37, u'0'))
            .arg(mmc));
    sheet.reread();
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc);
    // The heading and one item: DIAL TONE in 506 or DOUBLE RING in 510, neither of which has a
    // record yet.
    QCOMPARE(sheet.grid().Rows(), 2);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), before);
    // The shown item, its cell no longer standing for a stored value, gets
    // its record; the others stay.
    sheet.grid().forgetStoredValues();
    QVERIFY_RESULT(sheet.save(mmc));
    const QStringList after = sheet.stored(mmc);
    // The new record is listed after the two old ones, so these must come first and unchanged.
    QCOMPARE(after.mid(0, 2), before);
    QCOMPARE(after.size(), 3);
}

void Mmc500CadencesTest::valuesTheFieldsCannotHoldRefuseTheSave_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("506 not a kind") << 506 << 2 << "LOUD"
                                    << "column KIND: \"LOUD\" is not one";
    // One past the highest value of a byte. A number out of range gets the same message as text
    // that is no number.
    QTest::newRow("506 over a byte") << 506 << 4 << "256"
                                     << "column 1ST OFF: \"256\" is not a number";
    QTest::newRow("510 not a number") << 510 << 5 << "x"
                                      << "column 2ND OFF: \"x\" is not a number";
}

// A refused save must name the sheet, row and column and must write nothing.
void Mmc500CadencesTest::valuesTheFieldsCannotHoldRefuseTheSave()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // The records belong to the second item of each sheet, the one shown in grid row 2, and the
    // message counts rows the same way, with the heading as row 0.
    CadenceSheet sheet(recordRows(506, {"2, 1, 9, 9, 9, 9"}) + recordRows(510, {"1, 9, 9, 9, 9"}));
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc);
    sheet.grid().setTextMatrix(2, col, typed);
    const auto refused = sheet.save(mmc);
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.contains(QStringLiteral("MMC %1, row 2, ").arg(mmc) + message),
             qPrintable(refused.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

void Mmc500CadencesTest::printShowsWhatTheSheetShows_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    // As wide as "BUSY TONE     : ", so the count lines start below the text after the colon.
    const QString indent(16, u' ');
    // The stored kind 1 wins over BUSY TONE's default 0, and the NULL count leaves nothing after
    // its colon instead of falling back to the default 10. DIAL TONE has no record and prints 20,
    // 0, 0, 0.
    QTest::newRow("506: three lines a tone, 255 as stored, Null left out, defaults without a "
                  "record")
        << 506 << "1, 1, 255, 5, NULL, 7"
        << QStringList{"BUSY TONE     : KIND(CONTINUOUS)",
                       indent + QStringLiteral("First  ON (50 msec) : 255").leftJustified(28) +
                           "First  OFF (50 msec) : 5",
                       indent + QStringLiteral("Second ON (50 msec) : ").leftJustified(28) +
                           "Second OFF (50 msec) : 7",
                       "DIAL TONE     : KIND(CONTINUOUS)",
                       indent + QStringLiteral("First  ON (50 msec) : 20").leftJustified(28) +
                           "First  OFF (50 msec) : 0",
                       indent + QStringLiteral("Second ON (50 msec) : 0").leftJustified(28) +
                           "Second OFF (50 msec) : 0"};
    QTest::newRow("510: two lines a ring, the second from character 14")
        << 510 << "0, 4, 255, 12, 8"
        << QStringList{
               "DOUBLE RING: " + QStringLiteral("First  ON (100 msec) : 4").leftJustified(28) +
                   "First  OFF (100 msec) : 255",
               QString(13, u' ') + QStringLiteral("Second ON (100 msec) : 12").leftJustified(28) +
                   "Second OFF (100 msec) : 8",
               "LONG RING  : " + QStringLiteral("First  ON (100 msec) : 20").leftJustified(28) +
                   "First  OFF (100 msec) : 2",
               QString(13, u' ') + QStringLiteral("Second ON (100 msec) : 0").leftJustified(28) +
                   "Second OFF (100 msec) : 0"};
}

void Mmc500CadencesTest::printShowsWhatTheSheetShows()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);
    CadenceSheet sheet(recordRows(mmc, {records}));
    // Printed before the sheet is ever shown, so the lines come from the records and defaults and
    // not from grid cells.
    QCOMPARE(printedLines(sheet, mmc), lines);
    // The sheet shows a stored 255 as it is, as the print does.
    sheet.show(mmc);
    // Column 3 holds the 255 in both: first on in 506, first off in 510.
    QCOMPARE(sheet.grid().TextMatrix(1, 3), QStringLiteral("255"));
}

void Mmc500CadencesTest::itemOfAnotherVersionPrintedNotShown_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("506") << 506 << 2 << "DIAL TONE";
    QTest::newRow("510") << 510 << 1 << "LONG RING";
}

// The second item is excluded, so the grid keeps its heading and one row while the print still
// lists both items.
void Mmc500CadencesTest::itemOfAnotherVersionPrintedNotShown()
{
    QFETCH(int, mmc);
    QFETCH(int, id);
    QFETCH(QString, name);
    CadenceSheet sheet(recordRows(506, {"2, 1, 1, 1, 1, 1"}) + recordRows(510, {"1, 1, 1, 1, 1"}));
    sheet.excludeFromVersions(mmc, id);
    sheet.show(mmc);
    QCOMPARE(sheet.grid().Rows(), 2);
    QVERIFY(!dataRows(sheet.grid()).join(u'\n').contains(name));
    // The print tests the country and the kind, not the version.
    const QStringList lines = printedLines(sheet, mmc);
    // Both items are still printed: two tones of three lines, or two rings of two lines.
    QCOMPARE(lines.size(), mmc == 506 ? 6 : 4);
    QVERIFY(lines.join(u'\n').contains(name));
}

void Mmc500CadencesTest::previewShowsTheCells_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("lines");
    const QString indent(16, u' ');
    // The 255 is the cell typed by the test; the counts of 10 are BUSY TONE's defaults. Unlike the
    // print, the preview writes the kind without KIND( ) and pads the first half to 30 characters.
    QTest::newRow("506")
        << 506
        << QStringList{"BUSY TONE     : INTERRUPTED",
                       indent + QStringLiteral("First On   (50msec) : 255").leftJustified(30) +
                           "First Off  (50msec) : 10",
                       indent + QStringLiteral("Second On  (50msec) : 10").leftJustified(30) +
                           "Second Off (50msec) : 10"};
    QTest::newRow("510")
        << 510
        << QStringList{
               "DOUBLE RING: " + QStringLiteral("First On   (100msec): 255").leftJustified(30) +
                   "First Off  (100msec): 2",
               QString(13, u' ') + QStringLiteral("Second On  (100msec): 4").leftJustified(30) +
                   "Second Off (100msec): 8"};
}

// Rows left out by the range choice are not previewed.
void Mmc500CadencesTest::previewShowsTheCells()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, lines);
    CadenceSheet sheet;
    sheet.show(mmc);
    // Typed but not saved, so a preview built from the records would miss it.
    sheet.grid().setTextMatrix(1, mmc == 506 ? 3 : 2, QStringLiteral("255"));
    // Copied after the edit so that the copy holds the 255. A height of 0 marks row 2 as left out,
    // and setting it on the copy leaves the sheet's own grid whole.
    Grid copy = sheet.grid();
    copy.setRowHeight(2, 0);
    QCOMPARE(previewedLines(sheet, mmc, {}, &copy), lines);
}

VARNIK_TEST_MAIN(Mmc500CadencesTest)
} // namespace mmc500_cadences_test
#include "mmc500_cadences_test.moc"
