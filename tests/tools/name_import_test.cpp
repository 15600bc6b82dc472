/*
 * Checks the import of names into a table of the working file: which rows find a port, when a
 * stored name leads to a question, what the answer does, and what is left behind when the import
 * stops. Most tests hand ImportDataOfMmc rows built by row() and input(); two read them from a
 * real workbook instead. A ScriptedPrompt gives the answers in turn and records the questions, and
 * afterwards the test reads the table back or compares the file's bytes. Expected rows read
 * port|name, with a newly added record last.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "support/test_main.h"

#include "sheet_fixture.h"
#include "support/shell_fixture.h"
#include "tools/import_frame.h"
#include "tools/import_scripts.h"

namespace name_import_test {

namespace {

using Rows = workbook::CellRows;
using Answers = QList<std::optional<PromptAnswer>>;

// A workbook row whose number is in its third column and name in its
// second, so that a field read from the wrong column shows.
QStringList row(const QString& number, const QString& name)
{
    return {QStringLiteral("x"), name, number};
}

// The fields are number, then name, taken from the third and second cells. The number's title has
// blanks around it while the expected questions start with a bare STATION, so the import has to
// trim it. Starting at row 1, column 1 puts the first row's name in cell B1.
ImportInput input(const Rows& rows, int tenant = 0)
{
    return ImportInput{rows,
                       {2, 1},
                       tenant,
                       {QStringLiteral(" STATION "), QStringLiteral("TEXT")},
                       QStringLiteral("Names"),
                       1,
                       1};
}

} // namespace

// Qt Test calls a slot once for each row its _data partner adds, and each test body builds its own
// ImportFiles, so no stored name or answer passes from one row to the next.
class NameImportTest : public QObject
{
    Q_OBJECT

private slots:
    void writesNames_data();
    void writesNames();
    void answerForAllLastsOneImport();
    void keepsWhatTheFileCannotHold_data();
    void keepsWhatTheFileCannotHold();
    void leavesTheFileWhole_data();
    void leavesTheFileWhole();
    void mmcWithoutCaseWritesNothing();
    void savedWorkbookImports_data();
    void savedWorkbookImports();
    void cellsWithoutAValueKeepStoredNames_data();
    void cellsWithoutAValueKeepStoredNames();
};

// Before each import port 10 (201) has no record, port 11 (202) is BOB and port 12 (203) holds two
// blanks; the trunk's name stands in 404. A changed record keeps its place, and a new one for port
// 10 comes last.
void NameImportTest::writesNames_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("asked");

    const QStringList untouched{"11|BOB", "12|  "};
    QTest::newRow("no data rows") << 104 << 0 << Rows() << Answers() << untouched << QStringList();
    // Blanks around a number are dropped, so 201 is found, but 0201 does not count as 201. 701
    // exists, but its device type 7 is not in the list for 104, and 2'01 finds nothing although
    // port 14 carries that number.
    QTest::newRow("rows that find no port of the MMC's devices are skipped")
        << 104 << 0 << Rows{row("", "Empty"),      row("12A", "Letter"), row("1 2", "Blank"),
                            row("999", "Missing"), row("0201", "Zero"),  row("701", "Trunk"),
                            row("2'01", "Quote"),  row(" 201 ", "Alice")}
        << Answers() << QStringList{"11|BOB", "12|  ", "10|Alice"} << QStringList();
    // Tenants count from 0, so 1 is tenant 2: 301 is port 10's second number, and 201 no longer
    // finds the port.
    QTest::newRow("tenant 2 finds tenant2_no")
        << 104 << 1 << Rows{row("301", "Alice"), row("201", "Nobody")} << Answers()
        << QStringList{"11|BOB", "12|  ", "10|Alice"} << QStringList();
    QTest::newRow("a new port with an empty name gets Null")
        << 104 << 0 << Rows{row("201", "")} << Answers()
        << QStringList{"11|BOB", "12|  ", "10|<null>"} << QStringList();
    QTest::newRow("a blank or equal stored name is written without asking")
        << 104 << 0 << Rows{row("202", "BOB"), row("203", "Carol")} << Answers()
        << QStringList{"11|BOB", "12|Carol"} << QStringList();
    QTest::newRow("a name that differs only in case asks")
        << 104 << 0 << Rows{row("202", "Bob")} << Answers{PromptAnswer::Yes}
        << QStringList{"11|Bob", "12|  "} << QStringList{"STATION : 202\nBOB > Bob"};
    QTest::newRow("No keeps the stored name")
        << 104 << 0 << Rows{row("202", "Robert")} << Answers{PromptAnswer::No} << untouched
        << QStringList{"STATION : 202\nBOB > Robert"};
    QTest::newRow("Yes overwrites it")
        << 104 << 0 << Rows{row("202", "Robert")} << Answers{PromptAnswer::Yes}
        << QStringList{"11|Robert", "12|  "} << QStringList{"STATION : 202\nBOB > Robert"};
    // The blank cell is trimmed to nothing, which differs from BOB, so the question has nothing
    // after its arrow; Yes stores Null rather than an empty text.
    QTest::newRow("an empty name cell asks and Yes clears the name")
        << 104 << 0 << Rows{row("202", " ")} << Answers{PromptAnswer::Yes}
        << QStringList{"11|<null>", "12|  "} << QStringList{"STATION : 202\nBOB > "};
    // The answers go to 202 and to the second 201. The first 201 finds no record and takes none of
    // them, but it stores Alice, from which Alison then differs.
    QTest::newRow("No asks again at the next differing record")
        << 104 << 0 << Rows{row("202", "Robert"), row("201", "Alice"), row("201", "Alison")}
        << Answers{PromptAnswer::No, PromptAnswer::Yes}
        << QStringList{"11|BOB", "12|  ", "10|Alison"}
        << QStringList{"STATION : 202\nBOB > Robert", "STATION : 201\nAlice > Alison"};
    QTest::newRow("Yes for all overwrites every later record without asking")
        << 104 << 0 << Rows{row("202", "Robert"), row("201", "Alice"), row("201", "Alison")}
        << Answers{PromptAnswer::YesForAll} << QStringList{"11|Robert", "12|  ", "10|Alison"}
        << QStringList{"STATION : 202\nBOB > Robert"};
    // No for all guards stored names, not new ports: Alice is still added for 201, and Alison then
    // meets a stored name and is dropped.
    QTest::newRow("No for all skips every later stored name without asking")
        << 104 << 0 << Rows{row("202", "Robert"), row("201", "Alice"), row("201", "Alison")}
        << Answers{PromptAnswer::NoForAll} << QStringList{"11|BOB", "12|  ", "10|Alice"}
        << QStringList{"STATION : 202\nBOB > Robert"};
    QTest::newRow("a 12-character name is stored as its first 11 bytes")
        << 104 << 0 << Rows{row("201", "ABCDEFGHIJKL")} << Answers()
        << QStringList{"11|BOB", "12|  ", "10|ABCDEFGHIJK"} << QStringList();
    // The second Alice equals the name stored by the first and passes unasked, so the import has
    // to see its own earlier writes.
    QTest::newRow("the same number twice compares with the first's name")
        << 104 << 0 << Rows{row("201", "Alice"), row("201", "Alice"), row("201", "Alison")}
        << Answers{PromptAnswer::No} << QStringList{"11|BOB", "12|  ", "10|Alice"}
        << QStringList{"STATION : 201\nAlice > Alison"};
    QTest::newRow("the trunk names take trunks and skip stations")
        << 404 << 0 << Rows{row("201", "Alice"), row("701", "Main line")}
        << Answers{PromptAnswer::Yes} << QStringList{"13|Main line"}
        << QStringList{"STATION : 701\nLINE > Main line"};
}

void NameImportTest::writesNames()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(Rows, rows);
    QFETCH(Answers, answers);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, asked);

    ImportFiles files(kPlan + kNames);
    ScriptedPrompt prompt(answers);
    const Result<ImportOutcome> done =
        ImportDataOfMmc(mmc, input(rows, tenant), files.state, prompt);
    QVERIFY_RESULT(done);
    QCOMPARE(done->end, ImportEnd::Committed);
    QCOMPARE(tableRows(files.state.gWorkDb, QString::number(mmc)), stored);
    // The questions are compared as a whole list, so one too many fails just as one too few does.
    // Beyond its answers the prompt says No, so an unexpected question is recorded and does not
    // stall the run.
    QCOMPARE(prompt.asked, asked);
}

// Two imports run over the same file. Robert Brown has 12 bytes and is stored as the 11 of Robert
// Brow, so 202 differs again; a Yes for all that lasted would leave second.asked empty. Alice is
// equal by then and brings no question.
void NameImportTest::answerForAllLastsOneImport()
{
    ImportFiles files(kPlan + kNames);
    ScriptedPrompt first({PromptAnswer::YesForAll});
    const Rows rows{row("202", "Robert Brown"), row("201", "Alice")};
    QVERIFY_RESULT(ImportDataOfMmc(104, input(rows), files.state, first));
    QCOMPARE(first.asked.size(), 1);
    // The long name was stored cut, so it differs again, and the next
    // import asks again.
    ScriptedPrompt second({PromptAnswer::No});
    QVERIFY_RESULT(ImportDataOfMmc(104, input(rows), files.state, second));
    QCOMPARE(second.asked, QStringList{"STATION : 202\nRobert Brow > Robert Brown"});
    QCOMPARE(tableRows(files.state.gWorkDb, QStringLiteral("104")),
             (QStringList{"11|Robert Brow", "12|  ", "10|Alice"}));
}

// A name with a letter the interface language's code page lacks is never
// written: the stored name stays whatever the prompt was answered, a port
// without a record gets none, and the note names the text. Under Korean
// the same letters are held and written.
void NameImportTest::keepsWhatTheFileCannotHold_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("storedRows");
    QTest::addColumn<QStringList>("notes");

    constexpr int english = 0;
    constexpr int korean = 1;
    const QStringList untouched{"11|BOB", "12|  "};
    // The Yes stays unused: a name that cannot be written is not worth a question, so asked is
    // empty and BOB remains.
    QTest::newRow("Yes keeps BOB")
        << english << Rows{row("202", "홍길동")} << Answers{PromptAnswer::Yes} << untouched
        << QStringList() << 0 << QStringList{"1|B1|TEXT|홍길동|skipped|letter lacking"};
    // The skipped row comes after Yes for all and is still not written. The count is of rows, not
    // records: Alice, Alison and Carol make 3, though Alison overwrites Alice in port 10.
    QTest::newRow("Yes for all keeps BOB and writes the rows around it")
        << english
        << Rows{row("201", "Alice"), row("201", "Alison"), row("202", "홍길동"),
                row("203", "Carol")}
        << Answers{PromptAnswer::YesForAll} << QStringList{"11|BOB", "12|Carol", "10|Alison"}
        << QStringList{"STATION : 201\nAlice > Alison"} << 3
        << QStringList{"3|B3|TEXT|홍길동|skipped|letter lacking"};
    QTest::newRow("one lacking letter among held ones, against a blank name")
        << english << Rows{row("203", "Bob 홍")} << Answers() << untouched << QStringList() << 0
        << QStringList{"1|B1|TEXT|Bob 홍|skipped|letter lacking"};
    QTest::newRow("a port without a record gets none")
        << english << Rows{row("201", "홍길동")} << Answers{PromptAnswer::Yes} << untouched
        << QStringList() << 0 << QStringList{"1|B1|TEXT|홍길동|skipped|letter lacking"};
    QTest::newRow("a Western name still replaces BOB")
        << english << Rows{row("202", "José")} << Answers{PromptAnswer::Yes}
        << QStringList{"11|José", "12|  "} << QStringList{"STATION : 202\nBOB > José"} << 1
        << QStringList();
    QTest::newRow("under Korean the name replaces BOB")
        << korean << Rows{row("202", "홍길동")} << Answers{PromptAnswer::YesForAll}
        << QStringList{"11|홍길동", "12|  "} << QStringList{"STATION : 202\nBOB > 홍길동"} << 1
        << QStringList();
    // Two bytes a letter: five of them fill the 11 bytes.
    QTest::newRow("under Korean a longer name is cut to its bytes, not left out")
        << korean << Rows{row("201", "홍길동홍길동")} << Answers()
        << QStringList{"11|BOB", "12|  ", "10|홍길동홍길"} << QStringList() << 1
        << QStringList{"1|B1|TEXT|홍길동홍길동|stored in part|cut"};
}

void NameImportTest::keepsWhatTheFileCannotHold()
{
    QFETCH(int, language);
    QFETCH(Rows, rows);
    QFETCH(Answers, answers);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, asked);
    QFETCH(int, storedRows);
    QFETCH(QStringList, notes);

    ImportFiles files(kPlan + kNames);
    // Set before the import, because the language decides in which code page the names are
    // written: the same 홍길동 is skipped under 0 and stored under 1.
    files.state.gUseLang = quint8(language);
    ScriptedPrompt prompt(answers);
    const Result<ImportOutcome> done = ImportDataOfMmc(104, input(rows), files.state, prompt);
    QVERIFY_RESULT(done);
    QCOMPARE(done->end, ImportEnd::Committed);
    QCOMPARE(tableRows(files.state.gWorkDb, QStringLiteral("104")), stored);
    QCOMPARE(prompt.asked, asked);
    QCOMPARE(done->stored, storedRows);
    QCOMPARE(done->notes, notes);
}

void NameImportTest::leavesTheFileWhole_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("workSql");
    QTest::addColumn<QString>("failure");

    // 201 is added, and 202 asks, before the row that ends the import.
    const Answers closed{std::nullopt};
    // A closed dialog ends the import as an outcome, not as an error: the empty failure text makes
    // the test expect Abandoned.
    QTest::newRow("the dialog closed during a prompt") << 104 << closed << QString() << QString();
    // 203 has a record of blanks, so writing Carol is an UPDATE and fires the trigger. By then
    // Alice has been inserted for 201, and that insert has to be undone as well.
    QTest::newRow("a write that fails midway")
        << 104 << Answers{PromptAnswer::No}
        << QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON \"104\" WHEN "
                          "NEW.station_text = 'Carol' BEGIN SELECT RAISE(ABORT, 'refused'); END;")
        << QStringLiteral("refused");
    // The sheet information this test builds is given device lists for 104 and 404 alone. The
    // import must refuse 405 with an error rather than treat it as having no matching ports.
    QTest::newRow("an MMC without a device list")
        << 405 << Answers() << QString() << QStringLiteral("no device list for MMC 405");
}

void NameImportTest::leavesTheFileWhole()
{
    QFETCH(int, mmc);
    QFETCH(Answers, answers);
    QFETCH(QString, workSql);
    QFETCH(QString, failure);

    ImportFiles files(kPlan + kNames + QStringLiteral("INSERT INTO \"405\" VALUES (13, 'L');\n") +
                          workSql,
                      lineTypeRow(104, {0}) + lineTypeRow(404, {7}));
    // Taken once the trigger and the extra record are in place, so that a difference at the end,
    // anywhere in the file, comes from the import.
    const QByteArray before = files.bytes();
    ScriptedPrompt prompt(answers);
    const Rows rows{row("201", "Alice"), row("202", "Robert"), row("203", "Carol"),
                    row("701", "Main")};
    const Result<ImportOutcome> done = ImportDataOfMmc(mmc, input(rows), files.state, prompt);
    if (failure.isEmpty()) {
        QVERIFY_RESULT(done);
        QCOMPARE(done->end, ImportEnd::Abandoned);
        // No prompt after the dialog has gone.
        QCOMPARE(prompt.asked.size(), 1);
    } else {
        QVERIFY(!done);
        QVERIFY2(done.error().message.contains(failure), qPrintable(done.error().message));
    }
    QCOMPARE(files.bytes(), before);
}

// An MMC the import has nothing to do for is not an error: 106 commits and leaves the file as it
// was, even with a row that would give 201 a name under 104.
void NameImportTest::mmcWithoutCaseWritesNothing()
{
    ImportFiles files(kPlan + kNames);
    const QByteArray before = files.bytes();
    ScriptedPrompt prompt({});
    const Result<ImportOutcome> done =
        ImportDataOfMmc(106, input({row("201", "Alice")}), files.state, prompt);
    QVERIFY_RESULT(done);
    QCOMPARE(done->end, ImportEnd::Committed);
    QCOMPARE(files.bytes(), before);
}

void NameImportTest::savedWorkbookImports_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow(".xlsx") << "calc_names.xlsx";
    QTest::newRow(".xls") << "calc_names.xls";
}

// Both file formats must lead to the same table. One Yes is enough: 201 has no record and 203 just
// blanks, so 202 is the one that asks. The range starts at row 2, which the input repeats as its
// first row.
void NameImportTest::savedWorkbookImports()
{
    QFETCH(QString, file);

    auto reader = workbook::WorkbookReader::open(QStringLiteral(VARNIK_SAVED_WORKBOOKS "/") + file);
    QVERIFY_RESULT(reader);
    const int names = int((*reader)->sheetNames().indexOf(QStringLiteral("Names")));
    auto rows = (*reader)->readRange(names, QStringLiteral("A2"), QStringLiteral("B6"));
    QVERIFY_RESULT(rows);

    ImportFiles files(kPlan + kNames);
    ScriptedPrompt prompt({PromptAnswer::Yes});
    const ImportInput numbersAndNames{
        *rows, {0, 1}, 0, {QStringLiteral("STATION")}, QStringLiteral("Names"), 2, 1};
    QVERIFY_RESULT(ImportDataOfMmc(104, numbersAndNames, files.state, prompt));
    QCOMPARE(prompt.asked, QStringList{"STATION : 202\nBOB > Robert"});
    QCOMPARE(tableRows(files.state.gWorkDb, QStringLiteral("104")),
             (QStringList{"11|Robert", "12|Carol Chris", "10|Alice"}));
}

// A workbook as a spreadsheet library writes it: 201 named, 202's name cell
// empty, 203's a formula without its value; all three have stored names.
void NameImportTest::cellsWithoutAValueKeepStoredNames_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("storedRows");
    QTest::addColumn<QStringList>("notes");

    const QString anne = QStringLiteral("STATION : 201\nAnna-Maria > Anne");
    const QString formula = QStringLiteral("3|B3|TEXT||skipped|no value");
    // The answer was given for Anne and does not extend to an empty cell: 202 keeps its name and
    // is noted as kept. The formula's row is noted at B3, the name cell, while a kept row is noted
    // at its number cell.
    QTest::newRow("Yes for all: the empty cell clears nothing")
        << Answers{PromptAnswer::YesForAll} << QStringList{"10|Anne", "11|KEY-ONE", "12|CAROL"}
        << QStringList{anne} << 1 << QStringList{"2|A2|STATION|202|skipped|kept", formula};
    // Asked about on its own, the empty cell does clear the name, and its row counts as stored.
    // The formula cell leads to no question here either.
    QTest::newRow("Yes to each: the empty cell asks and clears")
        << Answers{PromptAnswer::Yes, PromptAnswer::Yes}
        << QStringList{"10|Anne", "11|<null>", "12|CAROL"}
        << QStringList{anne, QStringLiteral("STATION : 202\nKEY-ONE > ")} << 2
        << QStringList{formula};
    QTest::newRow("No for all keeps every name")
        << Answers{PromptAnswer::NoForAll} << QStringList{"10|Anna-Maria", "11|KEY-ONE", "12|CAROL"}
        << QStringList{anne} << 0
        << QStringList{"1|A1|STATION|201|skipped|kept", "2|A2|STATION|202|skipped|kept", formula};
}

void NameImportTest::cellsWithoutAValueKeepStoredNames()
{
    QFETCH(Answers, answers);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, asked);
    QFETCH(int, storedRows);
    QFETCH(QStringList, notes);

    QTemporaryDir dir;
    QProcess make;
    make.start(QStringLiteral(VARNIK_PYTHON3),
               {QStringLiteral(VARNIK_MAKE_WORKBOOKS), dir.path(), QStringLiteral("names")});
    QVERIFY(make.waitForFinished(-1));
    // The exit code means something after a normal exit alone, so the status is tested first; the
    // script's error output becomes the failure message.
    QVERIFY2(make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0,
             make.readAllStandardError().constData());
    workbook::RangeCells unreadable;
    auto rows = workbook::WorkbookReader::readRangeOf(dir.filePath(QStringLiteral("names.xlsx")), 0,
                                                      QStringLiteral("A1"), QStringLiteral("B3"),
                                                      {}, &unreadable);
    QVERIFY_RESULT(rows);
    // Row 2, column 1, counted from 0, is B3, the formula. The empty B2 is not listed, and that is
    // how the import can tell a missing value from an empty cell.
    QCOMPARE(unreadable, (workbook::RangeCells{{2, 1}}));

    ImportFiles files(kPlan + QStringLiteral("INSERT INTO \"104\" VALUES (10, 'Anna-Maria'), "
                                             "(11, 'KEY-ONE'), (12, 'CAROL');\n"));
    ScriptedPrompt prompt(answers);
    // Without the unreadable cells at the end, 203 would look like one more empty name, which a
    // Yes may clear.
    const ImportInput names{*rows,
                            {0, 1},
                            0,
                            {QStringLiteral("STATION"), QStringLiteral("TEXT")},
                            QStringLiteral("Names"),
                            1,
                            1,
                            unreadable};
    const Result<ImportOutcome> done = ImportDataOfMmc(104, names, files.state, prompt);
    QVERIFY_RESULT(done);
    QCOMPARE(tableRows(files.state.gWorkDb, QStringLiteral("104")), stored);
    QCOMPARE(prompt.asked, asked);
    QCOMPARE(done->stored, storedRows);
    QCOMPARE(done->notes, notes);
}

VARNIK_TEST_MAIN(NameImportTest)
} // namespace name_import_test

#include "name_import_test.moc"
