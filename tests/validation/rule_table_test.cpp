/*
 * Runs single cell edits against small rule tables and checks the message shown, the cell's text,
 * the valid flag and the rules called. A table row gives a string of kind digits and a list of
 * parameters, both indexed by the cell's column or, for rows marked as by row, by its row. The
 * kind decides the check; once it passes, the rules after the table run, and a refusal stops
 * before them. The second test checks which range maximum those later rules receive.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"
#include "sheet/validation/after_edit_check.h"

namespace rule_table_test {

namespace {

// A system mask that leaves out system kind 1, the fixtures' kind.
const QString kNotKind1 = u'0' + QString(36, u'1');

QString lengthMessage(const QString& parameter)
{
    return text(2033) + u' ' + parameter + u' ' + text(2034);
}

// The caller supplies any blanks around the count, since they differ by kind: kind 5 asks with " 8
// ", kind 6 with "4".
QString cutQuestion(const QString& count)
{
    return text(2392) + count + text(2393) + "\r\n" + text(2394);
}

// One kind at column 2 of sheet 112, whose rule after the table records
// that it ran.
QString column2(QChar kind, const QString& parameter)
{
    // Two zeros come first because the digit's position, counted from 0, is the column; the
    // parameter sits at index 2 for the same reason.
    return afterEditRow(112, 0, QStringLiteral("00") + kind, {"", "", parameter});
}

} // namespace

class RuleTableTest : public QObject
{
    Q_OBJECT

private slots:
    void rowAndKind_data();
    void rowAndKind();
    void rangeMaximumReachesTheRulesAfterTheTable_data();
    void rangeMaximumReachesTheRulesAfterTheTable();
};

void RuleTableTest::rowAndKind_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer"); // to a question: "no", or Yes
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("calls");

    const QStringList none;
    const QStringList after{"after"};

    // Which row decides.
    QTest::newRow("a row that does not apply is passed over")
        << afterEditRow(112, 0, "003", {"", "", "9"}, kNotKind1) +
               afterEditRow(112, 0, "005", {"", "", "4"})
        << 112 << 2 << 2 << "abcdef"
        << "" << QStringList{cutQuestion(" 4 ")} << "abcd" << true << after;
    QTest::newRow("kind 0 leaves the cell to a later row")
        << afterEditRow(112, 0, "000", {}) + afterEditRow(112, 0, "003", {"", "", "9"}) << 112 << 2
        << 2 << "abc"
        << "" << QStringList{lengthMessage("9")} << "old" << false << none;
    QTest::newRow("by row: the row picks the kind and the parameter")
        << afterEditRow(112, 1, "00003", {"", "", "", "", "5"}) << 112 << 4 << 2 << "abc"
        << "" << QStringList{lengthMessage("5")} << "old" << false << none;
    // The same table as before, with row and column swapped. Position 2 holds kind 0, so nothing
    // names the cell and even the rules after the table are not called.
    QTest::newRow("by row: the column does not")
        << afterEditRow(112, 1, "00003", {"", "", "", "", "5"}) << 112 << 2 << 4 << "abc"
        << "" << none << "abc" << true << none;
    // Column 2 lies past the end of "03"; the cell counts as not named and the text is accepted
    // unchecked.
    QTest::newRow("a kind string short of the column")
        << afterEditRow(112, 0, "03", {"", "9"}) << 112 << 2 << 2 << "abc"
        << "" << none << "abc" << true << none;
    QTest::newRow("a letter in the kind string")
        << afterEditRow(112, 0, "00x", {"", "", "9"}) << 112 << 2 << 2 << "abc"
        << "" << none << "abc" << true << none;
    // Kind 5 has no length to compare with here, so nothing is cut, but the cell is still named
    // and the later rules run.
    QTest::newRow("a named cell without a parameter")
        << afterEditRow(112, 0, "005", {}) << 112 << 2 << 2 << "abcdefghij"
        << "" << none << "abcdefghij" << true << after;

    // Number kinds.
    QTest::newRow("kind 1") << column2(u'1', "714") << 112 << 2 << 2 << "201"
                            << "" << none << "201" << true << QStringList{"kind 714 201", "after"};

    // Ranges.
    QTest::newRow("kind 2 inside") << column2(u'2', "00010100") << 112 << 2 << 2 << "100"
                                   << "" << none << "100" << true << after;
    QTest::newRow("kind 2 above") << column2(u'2', "00010100") << 112 << 2 << 2 << "150"
                                  << "" << QStringList{rangeMessage(1, 100)} << "old" << false
                                  << none;
    QTest::newRow("kind 2 below") << column2(u'2', "00010100") << 112 << 2 << 2 << "0"
                                  << "" << QStringList{rangeMessage(1, 100)} << "old" << false
                                  << none;
    // The typed number does not fit in 32 bits, yet it must end in the usual range message and a
    // refusal.
    QTest::newRow("kind 2 past 32 bits")
        << column2(u'2', "00009999") << 112 << 2 << 2 << "-99999999999"
        << "" << QStringList{rangeMessage(0, 9999)} << "old" << false << none;

    // Lengths.
    QTest::newRow("kind 3 short") << column2(u'3', "4") << 112 << 2 << 2 << "abc"
                                  << "" << QStringList{lengthMessage("4")} << "old" << false
                                  << none;
    QTest::newRow("kind 3 long enough") << column2(u'3', "4") << 112 << 2 << 2 << "abcd"
                                        << "" << none << "abcd" << true << after;
    QTest::newRow("kind 3 counts blanks") << column2(u'3', "4") << 112 << 2 << 2 << "abc "
                                          << "" << none << "abc " << true << after;
    // Kind 5 sets a maximum and offers to cut a longer text: ten letters become the first eight on
    // Yes, and No brings back the old text.
    QTest::newRow("kind 5 cut") << column2(u'5', "8") << 112 << 2 << 2 << "abcdefghij"
                                << "" << QStringList{cutQuestion(" 8 ")} << "abcdefgh" << true
                                << after;
    QTest::newRow("kind 5 not cut")
        << column2(u'5', "8") << 112 << 2 << 2 << "abcdefghij"
        << "no" << QStringList{cutQuestion(" 8 ")} << "old" << false << none;
    QTest::newRow("kind 5 within") << column2(u'5', "8") << 112 << 2 << 2 << "abcdefgh"
                                   << "" << none << "abcdefgh" << true << after;
    // Kind 6 wants the exact length: shorter text is refused as with kind 3, longer text gets the
    // question as with kind 5.
    QTest::newRow("kind 6 short") << column2(u'6', "4") << 112 << 2 << 2 << "abc"
                                  << "" << QStringList{lengthMessage("4")} << "old" << false
                                  << none;
    QTest::newRow("kind 6 cut") << column2(u'6', "4") << 112 << 2 << 2 << "abcde"
                                << "" << QStringList{cutQuestion("4")} << "abcd" << true << after;
    QTest::newRow("kind 6 not cut")
        << column2(u'6', "4") << 112 << 2 << 2 << "abcde"
        << "no" << QStringList{cutQuestion("4")} << "old" << false << none;
    QTest::newRow("kind 6 exact") << column2(u'6', "4") << 112 << 2 << 2 << "abcd"
                                  << "" << none << "abcd" << true << after;

    // The table-217 check, with its own rules for some sheets.
    QTest::newRow("kind 7 on 102: a name cut to its length")
        << afterEditRow(102, 0, "0000000007", {"", "", "", "", "", "", "", "", "", "18"}) << 102
        << 2 << 9 << "abcdefghijklmnopqrst"
        << "" << QStringList{cutQuestion(" 18 ")} << "abcdefghijklmnopqr" << true << after;
    // The bounds 1 and 30 do not come from the parameter, which is 2, so 31 is refused by the
    // sheet's own rule.
    QTest::newRow("kind 7 on 301: a range of its own")
        << afterEditRow(301, 0, "007", {"", "", "2"}) << 301 << 2 << 2 << "31"
        << "" << QStringList{rangeMessage(1, 30)} << "old" << false << none;

    // Kinds that name a cell for the rules after the table.
    for (const QChar kind : {u'4', u'8', u'9'})
        QTest::addRow("kind %c", char(kind.unicode()))
            << column2(kind, "1") << 112 << 2 << 2 << "abc"
            << "" << none << "abc" << true << after;
}

void RuleTableTest::rowAndKind()
{
    QFETCH(QString, table);
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QStringList, shown);
    QFETCH(QString, cell);
    QFETCH(bool, valid);
    QFETCH(QStringList, calls);
    AfterEditSheet sheet(table);
    sheet.recordRules(mmc);
    // Only a refusal is queued; rows with an empty answer rely on a question being answered Yes
    // without one.
    if (answer == u"no")
        sheet.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    sheet.edit(mmc, row, col, typed);
    QCOMPARE(sheet.messages(), shown);
    QCOMPARE(sheet.cell(row, col), cell);
    QCOMPARE(sheet.valid(), valid);
    QCOMPARE(sheet.calls, calls);
}

void RuleTableTest::rangeMaximumReachesTheRulesAfterTheTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("maximum");
    // Both rows carry the same parameter, 1 to 250. Only kind 2 reads it as a range; with kind 4
    // the maximum stays 0.
    QTest::newRow("a range checked") << afterEditRow(710, 0, "002", {"", "", "00010250"}) << 250;
    QTest::newRow("no range checked") << afterEditRow(710, 0, "004", {"", "", "00010250"}) << 0;
}

void RuleTableTest::rangeMaximumReachesTheRulesAfterTheTable()
{
    QFETCH(QString, table);
    QFETCH(int, maximum);
    AfterEditSheet sheet(table);
    // Starting at -1 tells a rule that never ran from one that was given a maximum of 0.
    int seen = -1;
    // The rule must be set before the edit, and it writes to a local variable by reference, so it
    // may only run within this function.
    sheet.rules.setRule(AfterEditPhase::AfterTable, 710,
                        [&seen](AfterEditCheck& check) { seen = check.rangeMaximum; });
    sheet.edit(710, 2, 2, QStringLiteral("12"));
    QCOMPARE(seen, maximum);
}

VARNIK_TEST_GUILESS_MAIN(RuleTableTest)
} // namespace rule_table_test
#include "rule_table_test.moc"
