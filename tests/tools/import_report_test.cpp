/*
 * Feeds small made-up tables to ImportDataOfMmc and checks the report: that the import committed,
 * which notes it gave and how many rows it counted as stored. A data row holds the MMC, an input
 * built by input(), the scripted answers and the expected report, and reportsEveryRow runs it
 * against a fresh ImportFiles. An expected note reads row|cell|title|text|what|why, because
 * ImportFiles fills the language texts with such plain patterns and words.
 */
#include <QtTest>

#include "support/test_main.h"

#include "tools/import_frame.h"
#include "tools/import_scripts.h"

namespace import_report_test {

namespace {

using Rows = workbook::CellRows;
using Answers = QList<std::optional<PromptAnswer>>;

// The rows come from B5 on, with field row k in column k + 1 of the range.
ImportInput input(const Rows& rows, int fields)
{
    QList<std::optional<int>> columns;
    QStringList titles;
    for (int field = 0; field < fields; ++field) {
        columns << field;
        titles << QStringLiteral("F%1").arg(field + 1);
    }
    // The range starts at row 5, column 2, and the notes count from there: field index 9 of the
    // third table row is sheet row 7, column 2 + 9 = 11, so K7. The 0 is the tenant.
    return ImportInput{rows, columns, 0, titles, QStringLiteral("Sheet"), 5, 2};
}

} // namespace

class ImportReportTest : public QObject
{
    Q_OBJECT

private slots:
    void reportsEveryRow_data();
    void reportsEveryRow();
};

// Every import counts what it stored and names each row it skipped or
// stored in part by its cell; a blank row of the range goes unnoted.
void ImportReportTest::reportsEveryRow_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<ImportInput>("in");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("notes");

    // 201 has no stored name and is written, the one row counted. The blank fourth row gets no
    // note but still takes sheet row 8, so 701 is noted at row 9. 202 already has BOB, and its
    // question uses up the No.
    QTest::newRow("names") << 104
                           << input({{"201", "Alice"},
                                     {"999", "Nobody"},
                                     {"abc", "Letters"},
                                     {"", ""},
                                     {"701", "Trunk"},
                                     {"202", "Robert"}},
                                    2)
                           << Answers{PromptAnswer::No} << 1
                           << QStringList{"6|B6|F1|999|skipped|no such number",
                                          "7|B7|F1|abc|skipped|not a number",
                                          "9|B9|F1|701|skipped|not this MMC",
                                          "10|B10|F1|202|skipped|kept"};
    // Rows may be shorter than the ten fields; the missing cells bring no note. A bad first field
    // skips its row, while an undialable number in a later field leaves the row counted: 7 and 8
    // make the 2.
    QTest::newRow("DID translation")
        << 714
        << input({{"55510x3"}, {"7", "9999", "201"}, {"8", "", "", "", "", "", "", "", "", "b"}},
                 10)
        << Answers() << 2
        << QStringList{"5|B5|F1|55510x3|skipped|not digits", "6|C6|F2|9999|in part|not dialable",
                       "7|K7|F10|b|in part|not dialable"};
    // A number longer than its field is skipped, never cut into another; a
    // text is cut to its field's bytes and the row stored in part.
    QTest::newRow("CLIP translation")
        << 728
        << input({{"12A", "Letter"},
                  {"30", "Thirty"},
                  {"", ""},
                  {"123456789012345678901", "Long"},
                  {"31", "A name far longer than sixteen"}},
                 2)
        << Answers() << 2
        << QStringList{"5|B5|F1|12A|skipped|not a number",
                       "8|B8|F1|123456789012345678901|skipped|too long",
                       "9|C9|F2|A name far longer than sixteen|stored in part|cut"};
    // Too short and too long end differently: 12 is stored in part and counted along with 1234,
    // while 123456 is skipped.
    QTest::newRow("authorisation codes")
        << 707 << input({{"12", "1"}, {"1234", "2"}, {"x12", "3"}, {"123456", "5"}}, 2) << Answers()
        << 2
        << QStringList{"5|B5|F1|12|in part|too short", "7|B7|F1|x12|skipped|not a number",
                       "8|B8|F1|123456|skipped|too long"};
    QTest::newRow("DID digits and names past their fields")
        << 714 << input({{"12345678901234567"}, {"5", "", "", "", "", "", "", "Alexandrina L"}}, 10)
        << Answers() << 1
        << QStringList{"5|B5|F1|12345678901234567|skipped|too long",
                       "6|I6|F8|Alexandrina L|stored in part|cut"};
    // A name is all its row stores, so a name the code page cannot write
    // skips the row; a DID row is stored without it.
    QTest::newRow("names cut, and a name with a letter the code page lacks skipped")
        << 104 << input({{"201", "Alexandrina L"}, {"203", "김민수"}}, 2) << Answers() << 1
        << QStringList{"5|C5|F2|Alexandrina L|stored in part|cut",
                       "6|C6|F2|김민수|skipped|letter lacking"};
    QTest::newRow("a DID name with a letter the code page lacks")
        << 714 << input({{"5", "", "", "", "", "", "", "김민수"}}, 10) << Answers() << 1
        << QStringList{"5|I5|F8|김민수|in part|letter lacking"};
    QTest::newRow("a CLIP text with a letter the code page lacks")
        << 728 << input({{"30", "김민수"}, {"31", "Kim"}}, 2) << Answers() << 1
        << QStringList{"5|C5|F2|김민수|skipped|letter lacking"};
    // The last row meets the entry Z, stored two rows earlier for 202 and 5, so it asks, and No
    // keeps Z. The two rows stored are the one with the undialable 999 and the one with Z.
    QTest::newRow("station speed dial")
        << 105
        << input({{"201", "12", "X"},
                  {"201", "3", "Y", "999"},
                  {"202", "5", "Z"},
                  {"701", "1", "T"},
                  {"202", "5", "W"}},
                 5)
        << Answers{PromptAnswer::No} << 2
        << QStringList{"5|C5|F2|12|skipped|outside", "6|E6|F4|999|in part|not dialable",
                       "8|B8|F1|701|skipped|not this MMC", "9|C9|F2|5|skipped|kept"};
    // No rows at all is still a committed import, with nothing counted or noted.
    QTest::newRow("an empty range") << 104 << input({}, 2) << Answers() << 0 << QStringList();
}

void ImportReportTest::reportsEveryRow()
{
    QFETCH(int, mmc);
    QFETCH(ImportInput, in);
    QFETCH(Answers, answers);
    QFETCH(int, stored);
    QFETCH(QStringList, notes);

    ImportFiles files(kPlan + kNames, ImportFiles::nameDeviceLists() + lineTypeRow(714, {0, 1}) +
                                          lineTypeRow(105, {0}) + lineTypeRow(9, {0}));
    ScriptedPrompt prompt(answers);
    const Result<ImportOutcome> done = ImportDataOfMmc(mmc, in, files.state, prompt);
    QVERIFY_RESULT(done);
    QCOMPARE(done->end, ImportEnd::Committed);
    // A failed comparison ends the test function, so the notes come before the count: they show
    // which row went wrong.
    QCOMPARE(done->notes, notes);
    QCOMPARE(done->stored, stored);
}

VARNIK_TEST_MAIN(ImportReportTest)
} // namespace import_report_test
#include "import_report_test.moc"
