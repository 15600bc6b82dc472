/*
 * Exercises the checks that run after a user has typed into a sheet cell: the range check, the
 * rules of individual sheets and the copying of an entry to the paired port's row. CheckSheet
 * builds a small grid and a table 217, and edited() puts the form into the state a check expects.
 * A test then calls the check and looks at the valid flag, the cells, the messages and the
 * recorded number checks. A refusal shows up as a cleared flag and a cell back at "old".
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet/cell_checks.h"
#include "sheet/sheet_services.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"

namespace cell_checks_test {

namespace {

// Table 217 as the checks read it: a port and the port paired with it.
const QString kPairs = QStringLiteral(R"(
CREATE TABLE "217" ("port_no" SHORT, "pair_port" SHORT);
INSERT INTO "217" VALUES (10, 12);
INSERT INTO "217" VALUES (11, 32767);
INSERT INTO "217" VALUES (13, NULL);
INSERT INTO "217" VALUES (14, 10);
)");

// Makes "#2035" of 2035, so an expected message shows which language texts it is built from and in
// what order.
QString text(int number)
{
    return u'#' + QString::number(number);
}

// A sheet grid whose rows are ports 10 to 14 (column 0), with "old" in
// every other cell, and a second row of port 12 further down.
struct CheckSheet : SheetHarness
{
    SheetServices services;
    QStringList numberChecks;

    // An empty work string leaves table 217 out altogether, which one of the paired-row cases
    // relies on.
    explicit CheckSheet(const QString& work = kPairs) : SheetHarness(QString(), work)
    {
        for (int number : {2024, 2025, 2026, 2027, 2028, 2035, 2036, 2392, 2393, 2394})
            state.gLangTexts.insert(number, 0, text(number));
        Grid& grid = form.grdForm;
        grid.setCols(16);
        grid.setRows(7);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        // Port 12 stands in rows 3 and 6, so a test can tell whether the copy reaches the first
        // matching row or both.
        const int ports[] = {10, 11, 12, 13, 14, 12};
        for (int row = 1; row < grid.Rows(); ++row) {
            grid.setTextMatrix(row, 0, QString::number(ports[row - 1]));
            for (int col = 1; col < grid.Cols(); ++col)
                grid.setTextMatrix(row, col, QStringLiteral("old"));
        }
        // Records the kind and the text, for example "10 205", and neither changes the text nor
        // refuses it. The outcome of a case therefore rests on the sheet rules alone.
        services.CheckNumberOfKind = [this](SheetContext&, int kind, QString& text) {
            numberChecks << QStringLiteral("%1 %2").arg(kind).arg(text);
        };
    }

    // The user has typed `typed` into (row, col); the check runs on it.
    void edited(int row, int col, const QString& typed)
    {
        // The cell must be selected because CheckRangeOfCell() is given no row or column. The old
        // text is what a refusal puts back, and the flag starts out true because a check may clear
        // it but does not set it again.
        Grid& grid = form.grdForm;
        grid.Select(row, col);
        form.edit.gOldCellText = QStringLiteral("old");
        grid.setTextMatrix(row, col, typed);
        form.edit.gEditValid = true;
    }

    // Data rows only: index 0 of the result is grid row 1.
    QStringList column(int col) const
    {
        QStringList cells;
        for (int row = 1; row < form.grdForm.Rows(); ++row)
            cells << form.grdForm.TextMatrix(row, col);
        return cells;
    }

    // Hands over the messages and empties the list, so a second call returns just what was shown
    // in between.
    QStringList messages()
    {
        QStringList shown = ui.scripted.shown;
        ui.scripted.shown.clear();
        return shown;
    }
};

} // namespace

class CellChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void rangeOfCell_data();
    void rangeOfCell();
    void refusalStaysRefused();
    void sheetRules_data();
    void sheetRules();
    void pairedRows_data();
    void pairedRows();
};

// Both limits belong to the range: 0 and 254 pass, -1 and 255 do not.
void CellChecksTest::rangeOfCell_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("top of the range") << 254 << true;
    QTest::newRow("bottom of the range") << 0 << true;
    QTest::newRow("one above") << 255 << false;
    QTest::newRow("one below") << -1 << false;
}

void CellChecksTest::rangeOfCell()
{
    QFETCH(int, value);
    QFETCH(bool, accepted);
    CheckSheet sheet;
    sheet.edited(2, 3, QString::number(value));
    CheckRangeOfCell(*sheet.context, 0, 254, value);
    QCOMPARE(sheet.form.edit.gEditValid, accepted);
    QCOMPARE(sheet.form.grdForm.TextMatrix(2, 3),
             accepted ? QString::number(value) : QStringLiteral("old"));
    // For 255 the message reads "#2025 0 #2026 254#2027", with no blank before the last text. The
    // title is text 2028.
    const QStringList expected{text(2025) + " 0 " + text(2026) + " 254" + text(2027)};
    QCOMPARE(sheet.ui.scripted.titles, accepted ? QStringList() : QStringList{text(2028)});
    QCOMPARE(sheet.messages(), accepted ? QStringList() : expected);
}

// The value 5 lies within the range, but the flag was already false, and a passing check must
// leave it so.
void CellChecksTest::refusalStaysRefused()
{
    CheckSheet sheet;
    sheet.edited(2, 3, QStringLiteral("5"));
    sheet.form.edit.gEditValid = false;
    CheckRangeOfCell(*sheet.context, 0, 254, 5);
    QVERIFY(!sheet.form.edit.gEditValid);
}

void CellChecksTest::sheetRules_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("cells"); // "col=text" of the edited row
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("itemId");
    QTest::addColumn<QString>("answer"); // "yes", "no" or ""
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("cell");   // the edited cell afterwards
    QTest::addColumn<QString>("paired"); // the paired row's cell afterwards
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("numberChecks");

    // Row 1 is port 10, which 217 pairs with port 12 (rows 3 and 6).
    const QString forward = text(2035);
    // An empty entry is refused without a message, and the paired row keeps its old text too.
    QTest::newRow("100 empty entry refused")
        << 100 << 1 << 2 << "" << QStringList{} << "" << 0 << "" << false << "old"
        << "old" << QStringList{} << QStringList{};
    QTest::newRow("100 entry copied to the pair")
        << 100 << 1 << 2 << "7" << QStringList{} << "" << 0 << "" << true << "7"
        << "7" << QStringList{} << QStringList{};
    // The item id 4 matches column 4, which holds a number, while column 5 is empty; one missing
    // number is enough to refuse FWD with text 2035.
    QTest::newRow("102 forward needs both numbers")
        << 102 << 1 << 2 << "FWD" << QStringList{"4=201", "5="} << "" << 4 << "" << false << "old"
        << "old" << QStringList{forward} << QStringList{};
    QTest::newRow("102 forward with both numbers")
        << 102 << 1 << 2 << "FWD" << QStringList{"4=201", "5=202"} << "" << 4 << "" << true << "FWD"
        << "FWD" << QStringList{} << QStringList{};
    // Column 1 holds the row's own number, 201, so entering 201 as the destination is refused with
    // text 2036 before the number check is reached.
    QTest::newRow("102 number of the row itself")
        << 102 << 1 << 4 << "201" << QStringList{"1=201"} << "" << 0 << "" << false << "old"
        << "old" << QStringList{text(2036)} << QStringList{};
    QTest::newRow("102 destination checked as kind 10")
        << 102 << 1 << 4 << "205" << QStringList{"1=201"} << "" << 0 << "" << true << "205"
        << "205" << QStringList{} << QStringList{"10 205"};
    QTest::newRow("102 even column checked as kind 1020")
        << 102 << 1 << 8 << "3" << QStringList{} << "" << 0 << "" << true << "3"
        << "3" << QStringList{} << QStringList{"1020 3"};
    const QString cutQuestion =
        text(2392) + " 10 " + text(2393) + QStringLiteral("\r\n") + text(2394);
    // The limit arrives as text. Twelve letters against a limit of 10 raise the question, and yes
    // keeps the first ten, in the cell as well as in the paired row.
    QTest::newRow("102 long name cut on yes")
        << 102 << 1 << 9 << "ABCDEFGHIJKL" << QStringList{} << "10" << 0 << "yes" << true
        << "ABCDEFGHIJ"
        << "ABCDEFGHIJ" << QStringList{cutQuestion} << QStringList{};
    // The same question answered with no brings back the old text and copies nothing to the pair.
    QTest::newRow("102 long name refused on no")
        << 102 << 1 << 9 << "ABCDEFGHIJKL" << QStringList{} << "10" << 0 << "no" << false << "old"
        << "old" << QStringList{cutQuestion} << QStringList{};
    // Exactly ten letters fit, so no question is asked and no answer is queued.
    QTest::newRow("102 name at its limit")
        << 102 << 1 << 9 << "ABCDEFGHIJ" << QStringList{} << "10" << 0 << "" << true << "ABCDEFGHIJ"
        << "ABCDEFGHIJ" << QStringList{} << QStringList{};
    const QString range30 = text(2025) + " 1 " + text(2026) + " 30" + text(2027);
    QTest::newRow("301 above 30 refused")
        << 301 << 1 << 2 << "31" << QStringList{} << "" << 0 << "" << false << "old"
        << "old" << QStringList{range30} << QStringList{};
    QTest::newRow("310 at 8 accepted")
        << 310 << 1 << 2 << "8" << QStringList{} << "" << 0 << "" << true << "8"
        << "8" << QStringList{} << QStringList{};
    QTest::newRow("743 column 3 checked as kind 7432")
        << 743 << 1 << 3 << "4" << QStringList{} << "" << 0 << "" << true << "4"
        << "4" << QStringList{} << QStringList{"7432 4"};
}

void CellChecksTest::sheetRules()
{
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QStringList, cells);
    QFETCH(QString, limit);
    QFETCH(int, itemId);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    QFETCH(QString, cell);
    QFETCH(QString, paired);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, numberChecks);

    CheckSheet sheet;
    // The neighbouring cells are filled before the edit because the rules read them. Each item is
    // split at its equals sign: "4=201" puts 201 into column 4, and "5=" empties column 5.
    for (const QString& other : cells)
        sheet.form.grdForm.setTextMatrix(row, other.section(u'=', 0, 0).toInt(),
                                         other.section(u'=', 1));
    sheet.edited(row, col, typed);
    if (!answer.isEmpty())
        sheet.ui.scripted.answers.enqueue(answer == "yes" ? UserMessages::Answer::Yes
                                                          : UserMessages::Answer::No);
    // The entry is a variable of its own because the check may change it: after a cut it must
    // equal the shortened text now in the cell.
    QString entry = typed.trimmed();
    CheckCellWithMmc217(*sheet.context, sheet.services, mmc, entry, row, col, limit, itemId);

    QCOMPARE(sheet.form.edit.gEditValid, accepted);
    QCOMPARE(sheet.form.grdForm.TextMatrix(row, col), cell);
    // All the cases edit row 1, port 10, so its pair, port 12, is first found in row 3.
    QCOMPARE(sheet.form.grdForm.TextMatrix(3, col), paired);
    if (accepted)
        QCOMPARE(entry, cell);
    QCOMPARE(sheet.messages(), shown);
    QCOMPARE(sheet.numberChecks, numberChecks);
}

void CellChecksTest::pairedRows_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("column");
    // Rows: ports 10, 11, 12, 13, 14, 12.
    QTest::newRow("first row of the paired port only")
        << kPairs << 1 << QStringList{"new", "old", "new", "old", "old", "old"};
    // Row 5 is port 14, whose record names port 10, so row 1 receives the text. Port 10's own
    // record names 12, which is why editing row 1 in the case above leaves row 5 alone.
    QTest::newRow("pair given the other way round")
        << kPairs << 5 << QStringList{"new", "old", "old", "old", "new", "old"};
    QTest::newRow("no pair (32767)")
        << kPairs << 2 << QStringList{"old", "new", "old", "old", "old", "old"};
    QTest::newRow("no pair (Null)")
        << kPairs << 4 << QStringList{"old", "old", "old", "new", "old", "old"};
    // Port 12 appears in 217 only as the partner of 10. The lookup goes by the edited port's own
    // record, so nothing goes back to row 1, and row 6, the same port again, stays as it was.
    QTest::newRow("port without a record")
        << kPairs << 3 << QStringList{"old", "old", "new", "old", "old", "old"};
    QTest::newRow("empty table")
        << QStringLiteral(R"(CREATE TABLE "217" ("port_no" SHORT, "pair_port" SHORT);)") << 1
        << QStringList{"new", "old", "old", "old", "old", "old"};
    // A missing table counts as no pair: the entry is still accepted and no other row changes.
    QTest::newRow("no table") << QString() << 1
                              << QStringList{"new", "old", "old", "old", "old", "old"};
}

void CellChecksTest::pairedRows()
{
    QFETCH(QString, work);
    QFETCH(int, row);
    QFETCH(QStringList, column);
    CheckSheet sheet(work);
    sheet.edited(row, 5, QStringLiteral("new"));
    QString entry = QStringLiteral("new");
    // With sheet 400, no limit and item 0, "new" is accepted as typed, so the column shows the
    // effect of the copying alone.
    CheckCellWithMmc217(*sheet.context, sheet.services, 400, entry, row, 5, QString(), 0);
    QVERIFY(sheet.form.edit.gEditValid);
    QCOMPARE(sheet.column(5), column);
}

VARNIK_TEST_GUILESS_MAIN(CellChecksTest)
} // namespace cell_checks_test
#include "cell_checks_test.moc"
