/*
 * Checks the imports of MMC 707, codes with a class, and MMC 708, codes alone, where each list
 * belongs to a tenant. The rows, the tenant and the scripted answers go through ImportDataOfMmc,
 * and list() reads back all tenants, so a change to the wrong one shows. The accepted cases expect
 * the chosen tenant's entries numbered from 0 in text order, with a class stored one lower than
 * typed. The refused ones must name their reason and leave the files byte for byte the same.
 */
#include <QtTest>

#include "support/test_main.h"

#include "tools/import_frame.h"
#include "tools/import_scripts.h"

namespace code_list_import_test {

namespace {

using Rows = workbook::CellRows;
using Answers = QList<std::optional<PromptAnswer>>;

// Rows read from worksheet "Codes" starting at B4, for messages that name a cell.
ImportInput input(const Rows& rows, int tenant = 0, QList<std::optional<int>> columns = {2, 1})
{
    // The last two values are the sheet row and column of the first cell, 1-based. An error in the
    // second row's class is thus named by row 4 + 1 = 5 and column 2 + 1 = 3, which is C.
    return ImportInput{rows,
                       columns,
                       tenant,
                       {QStringLiteral("CODE"), QStringLiteral("CLASS")},
                       QStringLiteral("Codes"),
                       4,
                       2};
}

// Tenant 1 holds 1234 (class 3) and 5000, tenant 2 holds 1234 as well.
const QString kStored = QStringLiteral("INSERT INTO \"707\" VALUES (1, 0, '1234', 2);\n"
                                       "INSERT INTO \"707\" VALUES (0, 0, '5000', 0);\n"
                                       "INSERT INTO \"707\" VALUES (0, 1, '1234', 7);\n"
                                       "INSERT INTO \"708\" VALUES (0, 0, '77');\n");

QStringList list(dao::Database& db, int mmc)
{
    // The rowid settles the order of entries that share a tenant and an entry number.
    return orderedRows(db, QString::number(mmc), QStringLiteral("tenant_no, entry_no, rowid"));
}

} // namespace

class CodeListImportTest : public QObject
{
    Q_OBJECT

private slots:
    void writesList_data();
    void writesList();
    void refusesWithoutWriting_data();
    void refusesWithoutWriting();
    void numbersUpToTheKindsLimit_data();
    void numbersUpToTheKindsLimit();
};

void CodeListImportTest::writesList_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<ImportInput>("in");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("asked");

    // Tenant index 1 is not the target in most rows, so its one entry must come back unchanged.
    const QString otherTenant = QStringLiteral("0|1|1234|7");
    // The later of two equal codes wins: class 6 is stored as 5, and the 5 of the first row is
    // gone.
    QTest::newRow("Yes replaces the chosen tenant's list alone")
        << 707 << 1 << input({keyRow("4321", "5"), keyRow("9A"), keyRow("4321", "6")})
        << Answers{PromptAnswer::Yes} << QStringList{"0|0|4321|5", otherTenant} << 1;
    // Class 30 is stored as 29, while 31 is expected to store 0. Code 2000 goes between the stored
    // codes, so 5000 moves to entry 2.
    QTest::newRow("No merges and edits an equal code in place")
        << 707 << 1 << input({keyRow("1234", "30"), keyRow("2000", "31")})
        << Answers{PromptAnswer::No}
        << QStringList{"0|0|1234|29", "1|0|2000|0", "2|0|5000|0", otherTenant} << 1;
    QTest::newRow("an empty class cell stores 0")
        << 707 << 1 << input({keyRow("1234", " ")}) << Answers{PromptAnswer::No}
        << QStringList{"0|0|1234|0", "1|0|5000|0", otherTenant} << 1;
    // With {2} the class column isn't read: the 9 is ignored and the stored 2 becomes 0.
    QTest::newRow("the class unmapped")
        << 707 << 1 << input({keyRow("1234", "9")}, 0, {2}) << Answers{PromptAnswer::No}
        << QStringList{"0|0|1234|0", "1|0|5000|0", otherTenant} << 1;
    // A code cut to its field would be another code: the entry holding
    // its first digits keeps its class.
    QTest::newRow("six digits on kind 1 are skipped, the entry of their first four kept")
        << 707 << 1 << input({keyRow("123456", "5"), keyRow("4321", "6")})
        << Answers{PromptAnswer::No}
        << QStringList{"0|0|1234|2", "1|0|4321|5", "2|0|5000|0", otherTenant} << 1;
    // The import goes to tenant index 1, so the first tenant keeps its entries and their old
    // numbering, 5000 before 1234.
    QTest::newRow("13 digits on kind 5 are skipped, 10 stored")
        << 707 << 5 << input({keyRow("1234567890123", "1"), keyRow("1234567890", "2")}, 1)
        << Answers{PromptAnswer::No}
        << QStringList{"0|0|5000|0", "1|0|1234|2", "0|1|1234|7", "1|1|1234567890|1"} << 1;
    // The two rows with 12 don't count as equal codes: both are added, with classes 0 and 1, and
    // an entry without a code sorts ahead of the rest.
    QTest::newRow("a code under four digits adds an entry without a code, first in order")
        << 707 << 1 << input({keyRow("12", "1"), keyRow("12", "2")}) << Answers{PromptAnswer::No}
        << QStringList{"0|0|<null>|0", "1|0|<null>|1", "2|0|1234|2", "3|0|5000|0", otherTenant}
        << 1;
    // The question depends on the chosen tenant alone: the first one holds 77, yet nothing is
    // asked. A plus sign sorts before the digits, so "+5" comes first.
    QTest::newRow("an empty tenant asks nothing; codes number in text order")
        << 708 << 1
        << input({keyRow("999"), keyRow("1000"), keyRow("+5"), keyRow("1*2"), keyRow("")}, 1)
        << Answers() << QStringList{"0|0|77", "0|1|+5", "1|1|1000", "2|1|999"} << 0;
    QTest::newRow("account codes keep two digits and skip 15")
        << 708 << 1 << input({keyRow("77"), keyRow("123456789012345"), keyRow("123456789012")})
        << Answers{PromptAnswer::No} << QStringList{"0|0|123456789012", "1|0|77"} << 1;
}

void CodeListImportTest::writesList()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(ImportInput, in);
    QFETCH(Answers, answers);
    QFETCH(QStringList, expected);
    QFETCH(int, asked);

    ImportFiles files(kStored);
    setIdentity(files.state, 1, kind);
    ScriptedPrompt prompt(answers);
    const Result<ImportOutcome> done = ImportDataOfMmc(mmc, in, files.state, prompt);
    QVERIFY_RESULT(done);
    QCOMPARE(done->end, ImportEnd::Committed);
    QCOMPARE(list(files.state.gWorkDb, mmc), expected);
    // The question counts tenants from 1, the input from 0. The comma in the prefix keeps tenant 1
    // from matching a tenant 10, and as_const keeps the loop from detaching the list.
    for (const QString& question : std::as_const(prompt.asked))
        QVERIFY2(question.startsWith(
                     QStringLiteral("MMC %1 tenant %2, ").arg(mmc).arg(in.tenantIndex + 1)),
                 qPrintable(question));
    // The loop above passes when nothing was asked, so the count has to be compared as well.
    QCOMPARE(prompt.asked.size(), asked);
}

void CodeListImportTest::refusesWithoutWriting_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("failure");

    // The first row is valid, but the bad class in the second must stop the whole import, with
    // 4444 not stored either.
    QTest::newRow("a class of 0, named by its cell")
        << 707 << 1 << Rows{keyRow("4444", "2"), keyRow("5555", "0")} << Answers{PromptAnswer::No}
        << QStringLiteral("Codes|5|C|CLASS|0");
    QTest::newRow("a class without a number")
        << 707 << 1 << Rows{keyRow("4444", "A")} << Answers{PromptAnswer::Yes}
        << QStringLiteral("Codes|4|C|CLASS|A");
    QTest::newRow("Yes with no usable row keeps the list")
        << 708 << 1 << Rows{keyRow("12-3")} << Answers{PromptAnswer::Yes}
        << QStringLiteral("no usable row");
    // Yes leaves out the stored codes, so the message counts just the 40 new ones.
    QTest::newRow("40 codes on kind 20")
        << 707 << 20 << keyRows(1000, 40) << Answers{PromptAnswer::Yes}
        << QStringLiteral("MMC 707 holds 30, not 40");
    // No keeps the stored 77, which none of the codes 1000 to 2199 equals: 1 + 1200 = 1201.
    QTest::newRow("1200 account codes on kind 35")
        << 708 << 35 << keyRows(1000, 1200) << Answers{PromptAnswer::No}
        << QStringLiteral("MMC 708 holds 1000, not 1201");
}

void CodeListImportTest::refusesWithoutWriting()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(Rows, rows);
    QFETCH(Answers, answers);
    QFETCH(QString, failure);

    ImportFiles files(kStored);
    setIdentity(files.state, 1, kind);
    // Read after the identity is set, so the comparison below covers the import alone.
    const QByteArray before = files.bytes();
    ScriptedPrompt prompt(answers);
    const Result<ImportOutcome> done = ImportDataOfMmc(mmc, input(rows), files.state, prompt);
    QVERIFY(!done);
    QCOMPARE(done.error().message, failure);
    QCOMPARE(files.bytes(), before);
}

void CodeListImportTest::numbersUpToTheKindsLimit_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");

    // These counts sit exactly on the limit, which must still be accepted; 30 is the number the
    // refusal of 40 codes names.
    QTest::newRow("30 codes on kind 20") << 707 << 20 << 30;
    QTest::newRow("450 codes on kind 5") << 707 << 5 << 450;
    QTest::newRow("1000 account codes on kind 35") << 708 << 35 << 1000;
}

void CodeListImportTest::numbersUpToTheKindsLimit()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, count);

    ImportFiles files{QString()};
    setIdentity(files.state, 1, kind);
    ScriptedPrompt prompt({});
    QVERIFY_RESULT(ImportDataOfMmc(mmc, input(keyRows(1000, count)), files.state, prompt));
    const QStringList stored = list(files.state.gWorkDb, mmc);
    QCOMPARE(stored.size(), count);
    // Just the start is compared, because an MMC 707 row ends in a class and an MMC 708 row
    // doesn't. With 30 codes, all of four digits, the last begins "29|0|1029".
    QVERIFY2(
        stored.last().startsWith(QStringLiteral("%1|0|%2").arg(count - 1).arg(1000 + count - 1)),
        qPrintable(stored.last()));
}

VARNIK_TEST_MAIN(CodeListImportTest)
} // namespace code_list_import_test

#include "code_list_import_test.moc"
