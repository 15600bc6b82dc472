// The entry lists with option groups (702, 703) and the dial key words
// (704): shown from their tables, saved back (the lists closing up, a list
// left blank keeping one empty entry, every key of every character
// written), words that are no word of the sheet refused with nothing
// written, and their print and preview lines.

#include <QtTest>

#include "support/test_main.h"

#include "mmc700_fixture.h"

namespace mmc700_option_lists_test {

using mmc700test::mmc700Record;
using mmc700test::Mmc700Sheet;

namespace {

QString optionEntry(int mmc, const QString& entry, const QString& text, const QStringList& options)
{
    return mmc700Record(mmc, QStringList{entry, sqlText(text)} + options);
}

QStringList optionValues(const QString& value, int count = 12)
{
    return QStringList(count, value);
}

// Entry 1 with words and empty codes, entry 3 with no text (an empty
// entry), entry 2 with all options off, entry 26 beyond the rows.
QString optionEntries(int mmc)
{
    return optionEntry(mmc, "0", " 0101 ",
                       {"1", "0", "255", "NULL", "1", "0", "1", "1", "1", "1", "1", "1"}) +
           optionEntry(mmc, "2", QString(), optionValues("1")) +
           optionEntry(mmc, "1", "9*X", optionValues("0")) +
           optionEntry(mmc, "25", "77", optionValues("1"));
}

// A key record of 704: the character, then the twelve keys.
QString keyRecord(int character, const QStringList& keys)
{
    return mmc700Record(704, QStringList{QString::number(character)} + keys);
}

const QString kAllOff = QStringLiteral("OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF");
const QString kAllNone = QStringLiteral("NONE|NONE|NONE");

} // namespace

class Mmc700OptionListsTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesShown();
    void blankRowsCloseUp();
    void allBlankListKeepsOneEntry();
    void eachListTakesItsOwnWords_data();
    void eachListTakesItsOwnWords();
    void entriesPrinted();
    void entriesPreviewed();

    void emptyKeyTableSavesTheChangedColumn();
    void keyWordsRoundTrip();
    void refusedKeyWordChangesNothing();
    void keysPrinted();
    void keysPreviewedWithHiddenColumn();
};

void Mmc700OptionListsTest::entriesShown()
{
    Mmc700Sheet sheet(optionEntries(702));
    sheet.open(702);

    const QStringList rows = sheet.shown();
    QCOMPARE(rows.size(), 20);
    QCOMPARE(rows.at(0), QStringLiteral("1|0101|ON|OFF|OFF|OFF|ON|OFF|ON|ON|ON|ON|ON|ON"));
    QCOMPARE(rows.at(1), QStringLiteral("2|9*X|") + kAllOff);
    QCOMPARE(rows.at(2), QStringLiteral("3||ON|ON|ON|ON|ON|ON|ON|ON|ON|ON|ON|ON"));
    QCOMPARE(rows.at(3), QStringLiteral("4|||||||||||||"));

    // Each group's caption stands over its six columns as one cell.
    const Grid& grid = sheet.grid();
    QCOMPARE(grid.mergedRange(0, 4), (GridRange{0, 2, 0, 7}));
    QCOMPARE(grid.mergedRange(0, 13), (GridRange{0, 8, 0, 13}));
    QCOMPARE(grid.TextMatrix(0, 8), QStringLiteral("SECOND GROUP"));
    QCOMPARE(grid.mergedRange(2, 4), (GridRange{2, 4, 2, 4}));
}

void Mmc700OptionListsTest::blankRowsCloseUp()
{
    Mmc700Sheet sheet(optionEntries(703));
    sheet.open(703);
    // Row 2's text goes: its options with it; row 4 gets a text of 13 bytes.
    sheet.type(3, 1, " ");
    sheet.type(5, 1, "1234567890123");
    sheet.type(5, 2, "ON");

    QVERIFY_RESULT(sheet.saveAs(703));

    // Entry 1, left as shown, keeps its stored text and empty options;
    // entry 25, beyond the rows, stays as stored.
    QCOMPARE(sheet.stored(703), (QStringList{"0| 0101 |1|0|255|<null>|1|0|1|1|1|1|1|1",
                                             "1|123456789012|1|0|0|0|0|0|0|0|0|0|0|0",
                                             "25|77|1|1|1|1|1|1|1|1|1|1|1|1"}));
    sheet.open(703);
    QCOMPARE(sheet.shown().mid(0, 3),
             (QStringList{"1|0101|ON|OFF|OFF|OFF|ON|OFF|ON|ON|ON|ON|ON|ON",
                          "2|123456789012|ON|" + kAllOff.mid(4), "3|||||||||||||"}));
}

void Mmc700OptionListsTest::allBlankListKeepsOneEntry()
{
    Mmc700Sheet sheet(optionEntries(702));
    sheet.open(702);
    for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row)
        sheet.type(row, 1, QString());

    QVERIFY_RESULT(sheet.saveAs(702));

    // Entry 25, beyond the rows, stays as stored.
    QCOMPARE(sheet.stored(702),
             (QStringList{"0|<null>|0|0|0|0|0|0|0|0|0|0|0|0", "25|77|1|1|1|1|1|1|1|1|1|1|1|1"}));
    sheet.open(702);
    QCOMPARE(sheet.shown().at(0), QStringLiteral("1||") + kAllOff);
    // The blank entry prints nothing: the one line is that of entry 25.
    const QStringList printed = printedLines(sheet, 702);
    QCOMPARE(printed.size(), 1);
    QVERIFY2(printed.first().startsWith(QStringLiteral("(26 ) 77 ")), qPrintable(printed.first()));
    QCOMPARE(previewedLines(sheet, 702), QStringList());
}

void Mmc700OptionListsTest::eachListTakesItsOwnWords_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<bool>("saved");

    QTest::newRow("703 has the word") << 703 << true;
    QTest::newRow("702 has not") << 702 << false;
}

void Mmc700OptionListsTest::eachListTakesItsOwnWords()
{
    QFETCH(int, mmc);
    QFETCH(bool, saved);
    Mmc700Sheet sheet(optionEntries(mmc), 1,
                      QStringLiteral("INSERT INTO item_english (mmc_no, text_id, text) VALUES "
                                     "(703, 7, 'BOTH');\n"));
    sheet.open(mmc);
    const QStringList before = sheet.stored(mmc);
    sheet.type(2, 13, "both");

    const Result<void> result = sheet.saveAs(mmc);

    QCOMPARE(result.ok(), saved);
    if (saved) {
        QCOMPARE(sheet.stored(mmc).at(0),
                 QStringLiteral("0| 0101 |1|0|255|<null>|1|0|1|1|1|1|1|7"));
        sheet.open(mmc);
        QCOMPARE(sheet.grid().TextMatrix(2, 13), QStringLiteral("BOTH"));
    } else {
        QVERIFY2(result.error().message.contains(QStringLiteral("both")),
                 qPrintable(result.error().message));
        QCOMPARE(sheet.stored(mmc), before);
    }
}

void Mmc700OptionListsTest::entriesPrinted()
{
    Mmc700Sheet sheet(optionEntries(702));

    QCOMPARE(
        printedSection(sheet, 702),
        (QStringList{"[ TITLE ]",
                     "(1  ) 0101         : (TENANT1) B:ON   C:OFF  D:OFF  E:OFF  F:ON   G:OFF  ",
                     "(2  ) 9*X          : (TENANT1) B:OFF  C:OFF  D:OFF  E:OFF  F:OFF  G:OFF  ",
                     "(26 ) 77           : (TENANT1) B:ON   C:ON   D:ON   E:ON   F:ON   G:ON   ",
                     "", ""}));
}

void Mmc700OptionListsTest::entriesPreviewed()
{
    Mmc700Sheet sheet(optionEntries(702));
    sheet.open(702);
    sheet.grid().setRowHeight(3, 0); // the second entry left out

    QCOMPARE(previewedLines(sheet, 702),
             (QStringList{"(   1: 0101         ) ",
                          "  FIRST GROUP ==> B: ON     C: OFF    D: OFF    E: OFF    F: ON     G: "
                          "OFF    ",
                          "  SECOND GROUP ==> H: ON     I: ON     J: ON     K: ON     L: ON     M: "
                          "ON     "}));
}

void Mmc700OptionListsTest::emptyKeyTableSavesTheChangedColumn()
{
    Mmc700Sheet sheet{QString()};
    sheet.open(704);
    QCOMPARE(sheet.shown(),
             (QStringList{"0|" + kAllNone, "1|" + kAllNone, "2|" + kAllNone, "3|" + kAllNone,
                          "4|" + kAllNone, "5|" + kAllNone, "6|" + kAllNone, "7|" + kAllNone,
                          "8|" + kAllNone, "9|" + kAllNone, "*|" + kAllNone, "#|" + kAllNone}));

    // Untouched, the keys without records get none.
    QVERIFY_RESULT(sheet.saveAs(704));
    QCOMPARE(sheet.stored(704), QStringList());

    sheet.type(1, 1, "A");
    QVERIFY_RESULT(sheet.saveAs(704));

    // The changed column alone gets its record, whole as it shows.
    QCOMPARE(sheet.stored(704), (QStringList{"0|1|0|0|0|0|0|0|0|0|0|0|0"}));
}

void Mmc700OptionListsTest::keyWordsRoundTrip()
{
    // Character 0 with words and no word; character 5 has no column.
    Mmc700Sheet sheet(keyRecord(0, {"1", "2", "255", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                                    "NULL", "27", "26"}) +
                      keyRecord(5, QStringList(12, "1")));
    sheet.open(704);
    QCOMPARE(sheet.shown().at(0), QStringLiteral("0|A|NONE|NONE"));
    QCOMPARE(sheet.shown().at(10), QStringLiteral("*|SPACE|NONE|NONE"));
    QCOMPARE(sheet.shown().at(11), QStringLiteral("#|Z|NONE|NONE"));
    sheet.type(3, 2, "c");
    sheet.type(4, 3, " ");

    QVERIFY_RESULT(sheet.saveAs(704));

    QCOMPARE(sheet.stored(704),
             // Keys left as shown keep their empty values, the character
             // past the columns stays, and the changed columns without a
             // record get one as they show.
             (QStringList{"0|1|2|255|<null>|<null>|<null>|<null>|<null>|<null>|<null>|27|26",
                          "5|1|1|1|1|1|1|1|1|1|1|1|1", "1|0|0|3|0|0|0|0|0|0|0|0|0",
                          "2|0|0|0|0|0|0|0|0|0|0|0|0"}));
    sheet.open(704);
    QCOMPARE(sheet.shown().at(2), QStringLiteral("2|NONE|C|NONE"));
}

void Mmc700OptionListsTest::refusedKeyWordChangesNothing()
{
    Mmc700Sheet sheet(keyRecord(0, QStringList(12, "1")));
    sheet.open(704);
    sheet.type(1, 1, "AB");

    QVERIFY(!sheet.saveAs(704).ok());
    QCOMPARE(sheet.stored(704), QStringList{"0|1|1|1|1|1|1|1|1|1|1|1|1"});
}

void Mmc700OptionListsTest::keysPrinted()
{
    // No record for Y; Z holds C on every key.
    Mmc700Sheet sheet(keyRecord(2, QStringList(12, "3")) +
                      keyRecord(0, {"1", "2", "255", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                                    "NULL", "27", "26"}));

    QCOMPARE(printedLines(sheet, 704),
             (QStringList{"X : (0) A     (1) B     (2) NONE  (3) NONE  (4) NONE  (5) NONE  ",
                          "    (6) NONE  (7) NONE  (8) NONE  (9) NONE  (*) SPACE (#) Z     ",
                          "Y : (0) NONE  (1) NONE  (2) NONE  (3) NONE  (4) NONE  (5) NONE  ",
                          "    (6) NONE  (7) NONE  (8) NONE  (9) NONE  (*) NONE  (#) NONE  ",
                          "Z : (0) C     (1) C     (2) C     (3) C     (4) C     (5) C     ",
                          "    (6) C     (7) C     (8) C     (9) C     (*) C     (#) C     "}));
}

void Mmc700OptionListsTest::keysPreviewedWithHiddenColumn()
{
    Mmc700Sheet sheet(keyRecord(2, QStringList(12, "3")) +
                      keyRecord(0, {"1", "2", "255", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL",
                                    "NULL", "27", "26"}));
    sheet.open(704);
    // Hidden rows and columns print all the same.
    sheet.grid().setColWidth(2, 0);
    sheet.grid().setRowHeight(4, 0);

    QCOMPARE(previewedLines(sheet, 704),
             (QStringList{"(X) 0: A      1: B      2: NONE   3: NONE   4: NONE   5: NONE   ",
                          "    6: NONE   7: NONE   8: NONE   9: NONE   *: SPACE  #: Z      ",
                          "(Y) 0: NONE   1: NONE   2: NONE   3: NONE   4: NONE   5: NONE   ",
                          "    6: NONE   7: NONE   8: NONE   9: NONE   *: NONE   #: NONE   ",
                          "(Z) 0: C      1: C      2: C      3: C      4: C      5: C      ",
                          "    6: C      7: C      8: C      9: C      *: C      #: C      "}));
}

VARNIK_TEST_MAIN(Mmc700OptionListsTest)
} // namespace mmc700_option_lists_test
#include "mmc700_option_lists_test.moc"
