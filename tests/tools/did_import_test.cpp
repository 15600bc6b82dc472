/*
 * Imports workbook rows into the DID list, table "714", through ImportDataOfMmc and compares what
 * is stored afterwards. The rows come from did(), numbered() or a saved workbook; input() adds the
 * column map, the tenant and the place on the sheet, and a prompt with scripted answers stands in
 * for the user. Successful imports are read back as text by list(), while a refused import must
 * leave the files byte for byte as they were. Further tests cover a list longer than some kinds
 * hold and rows from both workbook formats.
 */
#include <QtTest>

#include "support/test_main.h"

#include "tools/import_frame.h"
#include "tools/import_scripts.h"

namespace did_import_test {

namespace {

using Rows = workbook::CellRows;
using Answers = QList<std::optional<PromptAnswer>>;

// Beside the stations of kPlan: a plain destination (101), a station group
// at port 300 (102), a trunk group at port 330 (103) and an extra
// destination (15).
const QString kDidPlan =
    kPlan + planRow(20, 101, QStringLiteral("400")) + planRow(300, 102, QStringLiteral("500")) +
    planRow(330, 103, QStringLiteral("600")) + planRow(21, 15, QStringLiteral("800"));

// Tenant 1 holds 1234567890123456 with every optional field set; tenant 2
// holds 55.
const QString kStored = QStringLiteral(
    "INSERT INTO \"714\" VALUES (0, 0, 5, '1234567890123456', 21, 10, 11, 12, 13, 14, 10, "
    "1, 1, 1, 1, 1, 1, 1, 'OLD', 3, 0);\n"
    "INSERT INTO \"714\" VALUES (0, 1, 0, '55', 32767, 32767, 32767, 32767, 32767, 32767, "
    "32767, 0, 0, 0, 0, 0, 0, 0, NULL, 1, 0);\n");

// A workbook row: the digits, up to six destinations, then the name,
// option, extra destination, value and call count.
QStringList did(const QString& digits, QStringList destinations = {}, QStringList rest = {})
{
    // resize() pads with null strings and cuts any excess, so a row has 1 + 6 + 5 = 12 cells, the
    // width input() maps by default.
    destinations.resize(6);
    rest.resize(5);
    return QStringList{digits} + destinations + rest;
}

ImportInput input(const Rows& rows, int tenant = 0, int mapped = 12)
{
    QList<std::optional<int>> columns;
    for (int column = 0; column < mapped; ++column)
        columns << column;
    // A refusal names its cell by these titles, the sheet name, top row 3 and left column 1. The
    // second data row with the title DELETE, at index 10, gives row 3 + 1 = 4 and column 1 + 10 =
    // 11, hence "DID|4|K|DELETE|300".
    QStringList titles{QStringLiteral("DIGITS")};
    for (int n = 1; n <= 6; ++n)
        titles << QStringLiteral("DEST%1").arg(n);
    titles << QStringLiteral("NAME") << QStringLiteral("OPTION") << QStringLiteral("EXTRA")
           << QStringLiteral("DELETE") << QStringLiteral("MAX CALL");
    return ImportInput{rows, columns, tenant, titles, QStringLiteral("DID"), 3, 1};
}

// Each entry as tenant|entry|digits|destinations as port:type|name|option|
// extra|value|call count|priority, by tenant and entry.
QStringList list(dao::Database& db)
{
    QStringList rows;
    auto rs =
        db.openQuery(QStringLiteral("SELECT * FROM \"714\" ORDER BY tenant_no, entry_no, rowid"));
    // A failed query returns its message as the only row, so the comparison prints the reason
    // instead of an empty list.
    if (!rs)
        return {rs.error().message};
    // The values are read by position: 0 is the entry, 1 the tenant, the destination ports start
    // at 5 and their types at 11. A change to the table's column order has to be followed here and
    // in kStored.
    for (rs->moveFirst(); !rs->isEOF(); rs->moveNext()) {
        QStringList destinations;
        for (int n = 0; n < 6; ++n)
            destinations << rs->value(5 + n).toString() + u':' + rs->value(11 + n).toString();
        rows << QStringList{rs->value(1).toString(),
                            rs->value(0).toString(),
                            rs->value(3).toString(),
                            destinations.join(u','),
                            rs->value(18).isNull() ? QStringLiteral("<null>")
                                                   : rs->value(18).toString(),
                            rs->value(17).toString(),
                            rs->value(4).toString(),
                            rs->value(2).toString(),
                            rs->value(19).toString(),
                            rs->value(20).toString()}
                    .join(u'|');
    }
    return rows;
}

const QString kNone = QStringLiteral("32767:0,32767:0,32767:0,32767:0,32767:0,32767:0");
const QString kTenant2 =
    QStringLiteral("1|0|55|") + kNone + QStringLiteral("|<null>|0|32767|0|1|0");

Rows numbered(int count)
{
    Rows rows;
    for (int i = 0; i < count; ++i)
        rows << did(QString::number(10000 + i));
    return rows;
}

} // namespace

class DidImportTest : public QObject
{
    Q_OBJECT

private slots:
    void writesList_data();
    void writesList();
    void refusesWithoutWriting_data();
    void refusesWithoutWriting();
    void numbersAllOnAKindWithoutLimit();
    void savedWorkbookImports_data();
    void savedWorkbookImports();
};

void DidImportTest::writesList_data()
{
    // A new entry without a call count or priority in the workbook gets the
    // 10 and 1 a row made on the sheet gets; an entry edited in place keeps
    // its priority.
    QTest::addColumn<int>("kind");
    QTest::addColumn<ImportInput>("in");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("expected");

    const QString old =
        QStringLiteral("0|0|1234567890123456|10:1,11:1,12:1,13:1,14:1,10:1|OLD|1|21|5|3|0");
    // Four of the five rows are skipped and the import still commits. 12*# becomes entry 0 and
    // moves 55 to entry 1, so the entries are numbered by their digits and not by their arrival.
    QTest::newRow("digits with star and hash; a blank, a letter or a plus skip the row")
        << 1 << input({did("12*#"), did("1 2"), did("12A"), did("+12"), did("")}, 1)
        << Answers{PromptAnswer::No}
        << QStringList{old, QStringLiteral("1|0|12*#|") + kNone + "|<null>|0|32767|0|10|1",
                       QStringLiteral("1|1|55|") + kNone + "|<null>|0|32767|0|1|0"};
    // The station group at port 300 and the trunk group at port 330 are both stored as 4, told
    // apart by types 2 and 3. The letter b gives type 4 without a port, and 701 is stored like an
    // empty cell.
    QTest::newRow("each kind of destination on kind 1")
        << 1 << input({did("7", {"201", "701", "400", "500", "600", "b"})})
        << Answers{PromptAnswer::No}
        << QStringList{
               old, QStringLiteral("0|1|7|10:1,32767:0,20:9,4:2,4:3,32767:4|<null>|0|32767|0|10|1"),
               kTenant2};
    // 500 and 600 give no destination here, yet the row is added and 2'01 keeps its third place.
    QTest::newRow("groups on kind 25, which has no group ports")
        << 25 << input({did("7", {"500", "600", "2'01"})}) << Answers{PromptAnswer::No}
        << QStringList{
               old,
               QStringLiteral(
                   "0|1|7|32767:0,32767:0,14:1,32767:0,32767:0,32767:0|<null>|0|32767|0|10|1"),
               kTenant2};
    // 301 leads tenant 2 to port 10, which tenant 1 reaches as 201. Entry 55 is edited in place:
    // its priority 0 stays, but the empty call count turns the stored 1 into 10.
    QTest::newRow("tenant 2 looks numbers up as tenant 2 numbers")
        << 1 << input({did("55", {"301", "201"}, {"", "", "800"})}, 1) << Answers{PromptAnswer::No}
        << QStringList{
               old,
               QStringLiteral(
                   "1|0|55|10:1,32767:0,32767:0,32767:0,32767:0,32767:0|<null>|0|32767|0|10|0")};
    // Cut to 16, the digits would edit the entry holding their first 16.
    QTest::newRow("20 digits are skipped; optional fields typed, the name cut to its bytes")
        << 1
        << input({did("12345678901234567890", {}, {"X"}),
                  did("1234567890123456", {}, {"ABCDEFGHIJKLM", " y ", "all", "7", "9"})})
        << Answers{PromptAnswer::No}
        << QStringList{QStringLiteral("0|0|1234567890123456|") + kNone +
                           "|ABCDEFGHIJK|1|2000|7|9|0",
                       kTenant2};
    // The edited row keeps its name, but its empty cells still replace the extra destination 21
    // with 32767, the value 5 with 0 and the call count 3 with 10.
    QTest::newRow("a name with letters English lacks: the stored name stays, a new one is none")
        << 1 << input({did("1234567890123456", {"201"}, {"홍길동", "Y"}), did("7", {}, {"김민수"})})
        << Answers{PromptAnswer::No}
        << QStringList{QStringLiteral("0|0|1234567890123456|10:1,32767:0,32767:0,32767:0,"
                                      "32767:0,32767:0|OLD|1|32767|0|10|0"),
                       QStringLiteral("0|1|7|") + kNone + "|<null>|0|32767|0|10|1", kTenant2};
    // Yes replaces the list of the tenant being imported, so the stored 16-digit entry goes and
    // the entry of tenant 2 stays. 800 is stored as its port, 21.
    QTest::newRow("the extra destination takes only a device-15 number")
        << 1 << input({did("1", {}, {"", "N", "800"}), did("2", {}, {"", "", "201"})})
        << Answers{PromptAnswer::Yes}
        << QStringList{QStringLiteral("0|0|1|") + kNone + "|<null>|0|21|0|10|1",
                       QStringLiteral("0|1|2|") + kNone + "|<null>|0|32767|0|10|1", kTenant2};
    // Without a column even the name OLD is cleared; only the priority 0 stays, which no title of
    // input() covers.
    QTest::newRow("rows 8 to 12 unmapped clear an entry's stored values")
        << 1 << input({did("1234567890123456", {"201"})}, 0, 2) << Answers{PromptAnswer::No}
        << QStringList{QStringLiteral("0|0|1234567890123456|10:1,32767:0,32767:0,32767:0,32767:0,"
                                      "32767:0|<null>|0|32767|0|10|0"),
                       kTenant2};
}

void DidImportTest::writesList()
{
    QFETCH(int, kind);
    QFETCH(ImportInput, in);
    QFETCH(Answers, answers);
    QFETCH(QStringList, expected);

    ImportFiles files(kDidPlan + kStored, lineTypeRow(714, {0, 1}));
    setIdentity(files.state, 1, kind);
    files.state.gLangTexts.insert(10001, 0, QStringLiteral("All"));
    ScriptedPrompt prompt(answers);
    const Result<ImportOutcome> done = ImportDataOfMmc(714, in, files.state, prompt);
    QVERIFY_RESULT(done);
    QCOMPARE(done->end, ImportEnd::Committed);
    QCOMPARE(list(files.state.gWorkDb), expected);
    // Both tenants hold one entry, said as one.
    QCOMPARE(prompt.asked,
             QStringList{QStringLiteral("MMC 714 tenant %1, 1 entry").arg(in.tenantIndex + 1)});
}

void DidImportTest::refusesWithoutWriting_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QString>("failure");

    // The first row is good and the second fails, so unchanged files also prove that no row is
    // stored ahead of a failure.
    QTest::newRow("a value of 300, named by its cell")
        << 1 << Rows{did("1"), did("2", {}, {"", "", "", "300"})} << Answers{PromptAnswer::No}
        << QStringLiteral("DID|4|K|DELETE|300");
    QTest::newRow("a call count below 0")
        << 1 << Rows{did("1", {}, {"", "", "", "", "-1"})} << Answers{PromptAnswer::Yes}
        << QStringLiteral("DID|3|L|MAX CALL|-1");
    QTest::newRow("1200 rows on kind 5") << 5 << numbered(1200) << Answers{PromptAnswer::Yes}
                                         << QStringLiteral("MMC 714 holds 999, not 1200");
    // The hyphen makes the only row unusable. Replacing the list would then leave it empty, so the
    // import is refused instead.
    QTest::newRow("Yes with no usable row keeps the list")
        << 1 << Rows{did("1-2")} << Answers{PromptAnswer::Yes} << QStringLiteral("no usable row");
    QTest::newRow("a destination whose device needs the missing device list")
        << 1 << Rows{did("1", {"201"})} << Answers{PromptAnswer::No}
        << QStringLiteral("no device list for MMC 714");
}

void DidImportTest::refusesWithoutWriting()
{
    QFETCH(int, kind);
    QFETCH(Rows, rows);
    QFETCH(Answers, answers);
    QFETCH(QString, failure);

    // The expected text doubles as a switch: a case whose failure mentions the device list runs
    // without one, so rewording that text also changes the set-up.
    const bool withDevices = !failure.contains(QStringLiteral("device list"));
    ImportFiles files(kDidPlan + kStored, withDevices ? lineTypeRow(714, {0, 1}) : QString());
    setIdentity(files.state, 1, kind);
    // Read after setIdentity(), so that only the import lies between the two readings.
    const QByteArray before = files.bytes();
    ScriptedPrompt prompt(answers);
    const Result<ImportOutcome> done = ImportDataOfMmc(714, input(rows), files.state, prompt);
    QVERIFY(!done);
    QCOMPARE(done.error().message, failure);
    QCOMPARE(files.bytes(), before);
}

void DidImportTest::numbersAllOnAKindWithoutLimit()
{
    ImportFiles files(kDidPlan, lineTypeRow(714, {0, 1}));
    setIdentity(files.state, 1, 25);
    // The tenant has no stored entry, so there is nothing to ask: the prompt gets no answers, and
    // the last check confirms that it was not used.
    ScriptedPrompt prompt({});
    QVERIFY_RESULT(ImportDataOfMmc(714, input(numbered(1200)), files.state, prompt));
    const QStringList stored = list(files.state.gWorkDb);
    QCOMPARE(stored.size(), 1200);
    // The last of the 1200 rows is entry 1199 with the digits 10000 + 1199 = 11199.
    QVERIFY2(stored.last().startsWith(QStringLiteral("0|1199|11199|")), qPrintable(stored.last()));
    QVERIFY(prompt.asked.isEmpty());
}

void DidImportTest::savedWorkbookImports_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow(".xlsx") << "calc_lists.xlsx";
    QTest::newRow(".xls") << "calc_lists.xls";
}

void DidImportTest::savedWorkbookImports()
{
    QFETCH(QString, file);

    ImportFiles files(kDidPlan, lineTypeRow(714, {0, 1}));
    ScriptedPrompt prompt({});
    QVERIFY_RESULT(ImportDataOfMmc(714, input(savedListRows(file), 0, 2), files.state, prompt));
    // The parentheses keep the commas of the braced list from splitting the macro's arguments.
    // Both formats must give this same list.
    QCOMPARE(
        list(files.state.gWorkDb),
        (QStringList{
            "0|0|12*#|10:1,32767:0,32767:0,32767:0,32767:0,32767:0|<null>|0|32767|0|10|1",
            "0|1|5551234|32767:4,32767:0,32767:0,32767:0,32767:0,32767:0|<null>|0|32767|0|10|1"}));
}

VARNIK_TEST_MAIN(DidImportTest)
} // namespace did_import_test

#include "did_import_test.moc"
