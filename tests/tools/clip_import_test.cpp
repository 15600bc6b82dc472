/*
 * Runs the MMC 728 import on a seeded database and checks which entries come out, what was asked,
 * and that a refusal leaves the stored bytes as they were. A table row passes through input() to
 * ImportDataOfMmc together with a ScriptedPrompt that holds the answers, and list() reads the
 * result back as "entry|number|text". The accepted cases expect the whole list numbered from 0 in
 * the text order of its numbers, whether Yes replaced it, No merged into it, or an empty list
 * raised no question.
 */
#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/database.h"
#include "tools/import_frame.h"
#include "tools/import_scripts.h"

namespace clip_import_test {

namespace {

using Rows = workbook::CellRows;
using Answers = QList<std::optional<PromptAnswer>>;

// The columns are 0-based positions in a row, in the order NUMBER, NAME: {2, 1} takes the number
// from the third cell and the text from the second. A list of one leaves the text unmapped.
ImportInput input(const Rows& rows, QList<std::optional<int>> columns = {2, 1})
{
    return ImportInput{rows,
                       columns,
                       1,
                       {QStringLiteral("NUMBER"), QStringLiteral("NAME")},
                       QStringLiteral("Clip"),
                       1,
                       1};
}

// Two stored entries, numbered out of order on purpose.
const QString kStored = QStringLiteral("INSERT INTO \"728\" VALUES (1, '201', 'OLD');\n"
                                       "INSERT INTO \"728\" VALUES (0, '300', 'KEEP');\n");

// The list in entry order.
QStringList list(dao::Database& db)
{
    // The number breaks ties between equal entry numbers, so the order read back stays fixed even
    // if the numbering went wrong.
    return orderedRows(db, QStringLiteral("728"), QStringLiteral("entry_no, number"));
}

} // namespace

// Qt Test runs a slot once per row of its _data twin, so the column names and types in both must
// agree. A Q_OBJECT class declared in a .cpp also needs the .moc include at the end of the file.
class ClipImportTest : public QObject
{
    Q_OBJECT

private slots:
    void writesList_data();
    void writesList();
    void refusesWithoutWriting_data();
    void refusesWithoutWriting();
    void numbersLongLists_data();
    void numbersLongLists();
    void savedWorkbookImports_data();
    void savedWorkbookImports();
};

void ClipImportTest::writesList_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<ImportInput>("in");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("asked");

    // Text order compares character by character, so 1000 comes before 30 and 30 before 999.
    QTest::newRow("an empty list asks nothing and numbers in text order")
        << QString() << input({keyRow("999", "Nine"), keyRow("1000", "Thousand"), keyRow("30")})
        << Answers() << QStringList{"0|1000|Thousand", "1|30|<null>", "2|999|Nine"} << 0;
    // Blanks around a number are trimmed, but one inside it spoils the row: " 55 " is stored as 55
    // and "1 2" is dropped.
    QTest::newRow("rows without a plain number are skipped")
        << QString()
        << input({keyRow("", "Empty"), keyRow("12A", "Letter"), keyRow("12*", "Star"),
                  keyRow("#12", "Hash"), keyRow("1 2", "Blank"), keyRow(" 55 ", "Trimmed")})
        << Answers() << QStringList{"0|55|Trimmed"} << 0;
    // Old and new entries are numbered together, so 201 moves from entry 1 to 0 and 300 from 0 to
    // 2.
    QTest::newRow("No merges: an equal number is edited in place, its text cleared")
        << kStored << input({keyRow("201"), keyRow("202", "New")}) << Answers{PromptAnswer::No}
        << QStringList{"0|201|<null>", "1|202|New", "2|300|KEEP"} << 1;
    QTest::newRow("No with the text column unmapped clears the text")
        << kStored << input({keyRow("300", "Ignored")}, {2}) << Answers{PromptAnswer::No}
        << QStringList{"0|201|OLD", "1|300|<null>"} << 1;
    // The text is all an entry holds beside its number: such a row stores
    // nothing, and the stored text stays.
    QTest::newRow("No merges: a text with letters English lacks keeps the stored one")
        << kStored
        << input({keyRow("201", "홍길동"), keyRow("202", "김민수"), keyRow("300", "Renamed")})
        << Answers{PromptAnswer::No} << QStringList{"0|201|OLD", "1|300|Renamed"} << 1;
    // The entry numbered 2.5 has no number and becomes 0. Of the twins holding 500, the row edits
    // the one with the higher entry number, so B turns into "Edited" and A stays.
    QTest::newRow("No renumbers what the file held amiss: no number first, a fraction, twins")
        << QStringLiteral("INSERT INTO \"728\" VALUES (0, '500', 'A');\n"
                          "INSERT INTO \"728\" VALUES (2.5, NULL, 'NONE');\n"
                          "INSERT INTO \"728\" VALUES (1, '500', 'B');\n")
        << input({keyRow("100", "New"), keyRow("500", "Edited")}) << Answers{PromptAnswer::No}
        << QStringList{"0|<null>|NONE", "1|100|New", "2|500|A", "3|500|Edited"} << 1;
    // Both rows with 400 make one entry, and the text of the second wins.
    QTest::newRow("Yes keeps exactly the workbook's numbers, the later row's text")
        << kStored << input({keyRow("400", "First"), keyRow("12B"), keyRow("400", "Second")})
        << Answers{PromptAnswer::Yes} << QStringList{"0|400|Second"} << 1;
    // Cut to the field, it would be another number: the entry holding its
    // first 14 digits is left alone.
    QTest::newRow("18 digits are skipped, never stored as 14")
        << QStringLiteral("INSERT INTO \"728\" VALUES (0, '12345678901234', 'OLD');\n")
        << input({keyRow("123456789012345678", "Long"), keyRow("123456789012349999", "Later"),
                  keyRow("12345678901235", "Fits")})
        << Answers{PromptAnswer::No} << QStringList{"0|12345678901234|OLD", "1|12345678901235|Fits"}
        << 1;
    // Sixteen characters end at P. The apostrophe also delimits SQL text, so O'Brien would break a
    // statement that pasted it in unescaped.
    QTest::newRow("a 20-character text keeps its first 16, an apostrophe as typed")
        << QString() << input({keyRow("1", "ABCDEFGHIJKLMNOPQRST"), keyRow("2", "O'Brien")})
        << Answers() << QStringList{"0|1|ABCDEFGHIJKLMNOP", "1|2|O'Brien"} << 0;
    QTest::newRow("the text read from the first column")
        << QString() << input({{QStringLiteral("First"), QStringLiteral("7")}}, {1, 0}) << Answers()
        << QStringList{"0|7|First"} << 0;
}

void ClipImportTest::writesList()
{
    QFETCH(QString, stored);
    QFETCH(ImportInput, in);
    QFETCH(Answers, answers);
    QFETCH(QStringList, expected);
    QFETCH(int, asked);

    ImportFiles files(stored);
    ScriptedPrompt prompt(answers);
    const Result<ImportOutcome> done = ImportDataOfMmc(728, in, files.state, prompt);
    QVERIFY_RESULT(done);
    QCOMPARE(done->end, ImportEnd::Committed);
    QCOMPARE(list(files.state.gWorkDb), expected);
    QCOMPARE(prompt.asked.size(), asked);
}

void ClipImportTest::refusesWithoutWriting_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Answers>("answers");
    // An empty text marks the case that succeeds with ImportEnd::Abandoned instead of returning an
    // error.
    QTest::addColumn<QString>("failure");

    // Replacing the list with nothing would empty it, so a Yes that leaves no row to store has to
    // fail.
    QTest::newRow("Yes with no usable row keeps the list")
        << 1 << Rows{keyRow("A1"), keyRow("")} << Answers{PromptAnswer::Yes}
        << QStringLiteral("no usable row");
    QTest::newRow("Yes with only texts English lacks keeps the list")
        << 1 << Rows{keyRow("400", "홍길동")} << Answers{PromptAnswer::Yes}
        << QStringLiteral("no usable row");
    QTest::newRow("Yes for all with no usable row keeps it as well")
        << 1 << Rows() << Answers{PromptAnswer::YesForAll} << QStringLiteral("no usable row");
    // The new numbers 10000 to 10398 match neither 201 nor 300, so the merge would hold 2 + 399 =
    // 401 entries.
    QTest::newRow("the stored entries count towards the limit")
        << 1 << keyRows(10000, 399) << Answers{PromptAnswer::No}
        << QStringLiteral("MMC 728 holds 400, not 401");
    // Yes discards the two stored entries, so they don't count: the message says 2000, not 2002.
    QTest::newRow("2000 rows on kind 5") << 5 << keyRows(10000, 2000) << Answers{PromptAnswer::Yes}
                                         << QStringLiteral("MMC 728 holds 1500, not 2000");
    // A nullopt is one scripted reply, the closed dialog, whereas an empty Answers scripts no
    // reply at all.
    QTest::newRow("the dialog closed at the question")
        << 1 << keyRows(10000, 3) << Answers{std::nullopt} << QString();
}

void ClipImportTest::refusesWithoutWriting()
{
    QFETCH(int, kind);
    QFETCH(Rows, rows);
    QFETCH(Answers, answers);
    QFETCH(QString, failure);

    ImportFiles files(kStored);
    setIdentity(files.state, 1, kind);
    // Taken after setIdentity, so that a change made by the setup can't pass for a write by the
    // import.
    const QByteArray before = files.bytes();
    ScriptedPrompt prompt(answers);
    const Result<ImportOutcome> done = ImportDataOfMmc(728, input(rows), files.state, prompt);
    if (failure.isEmpty()) {
        QVERIFY_RESULT(done);
        QCOMPARE(done->end, ImportEnd::Abandoned);
    } else {
        QVERIFY(!done);
        QCOMPARE(done.error().message, failure);
    }
    // Every case here asks once, so even the limit and the lack of usable rows are reported after
    // the answer, which decides how the rows are counted.
    QCOMPARE(prompt.asked, QStringList{QStringLiteral("MMC 728, 2 entries")});
    QCOMPARE(files.bytes(), before);
}

void ClipImportTest::numbersLongLists_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");

    QTest::newRow("kind 5 at its limit") << 5 << 1500;
    QTest::newRow("kind 25 has none") << 25 << 2000;
    QTest::newRow("kind 20 at its limit") << 20 << 200;
}

void ClipImportTest::numbersLongLists()
{
    QFETCH(int, kind);
    QFETCH(int, count);

    ImportFiles files{QString()};
    setIdentity(files.state, 1, kind);
    // No answer is scripted, because an empty list raises no question.
    ScriptedPrompt prompt({});
    QVERIFY_RESULT(ImportDataOfMmc(728, input(keyRows(10000, count)), files.state, prompt));
    const QStringList stored = list(files.state.gWorkDb);
    QCOMPARE(stored.size(), count);
    QCOMPARE(stored.first(), QStringLiteral("0|10000|<null>"));
    // All the numbers have five digits, so text order equals numeric order and the last entry can
    // be computed: 1500 rows end in "1499|11499|<null>".
    QCOMPARE(stored.last(), QStringLiteral("%1|%2|<null>").arg(count - 1).arg(10000 + count - 1));
}

void ClipImportTest::savedWorkbookImports_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow(".xlsx") << "calc_lists.xlsx";
    QTest::newRow(".xls") << "calc_lists.xls";
}

void ClipImportTest::savedWorkbookImports()
{
    QFETCH(QString, file);

    ImportFiles files{QString()};
    ScriptedPrompt prompt({});
    const Result<ImportOutcome> done =
        ImportDataOfMmc(728, input(savedListRows(file), {2, 3}), files.state, prompt);
    QVERIFY_RESULT(done);
    // The workbook's first number is longer than the field: skipped, never
    // stored as its first 14 digits.
    QCOMPARE(list(files.state.gWorkDb), (QStringList{"0|5551234|Shop"}));
    // A skipped row must leave a note. The isEmpty() check comes first because first() may not be
    // called on an empty list.
    QVERIFY2(!done->notes.isEmpty() && done->notes.first().endsWith(u"|skipped|too long"),
             qPrintable(done->notes.join(u'\n')));
}

VARNIK_TEST_MAIN(ClipImportTest)
} // namespace clip_import_test

#include "clip_import_test.moc"
