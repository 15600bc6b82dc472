/*
 * Checks how an edited cell passes through a sheet's own rule before the table, the table of cell
 * kinds and the rule after it, and what a refusal leaves behind. A data row sets up an
 * AfterEditSheet, edit() types the text and runs the whole check, and the test then compares the
 * cell, the valid flag and the messages. Rules, country and neighbouring cells therefore have to
 * be in place before edit(). The edited cell held "old" before, so "old" in an expected cell means
 * that the entry was put back.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"
#include "sheet/validation/after_edit_check.h"

namespace frame_test {

namespace {

// A row of the table for every cell of the sheet, all of one kind and one
// parameter.
QString everyCell(int mmc, int byRow, QChar kind, const QString& parameter)
{
    // A kind goes with the parameter at the same position, so both lists need the same length.
    // Forty entries reach well past columns 2 and 3, the ones edited with such a table.
    return afterEditRow(mmc, byRow, QString(40, kind), QStringList(40, parameter));
}

// The 9 is the parameter that the tables below give to kind 3; change one and the other has to
// follow.
const QString kTooShort = text(2033) + " 9 " + text(2034);

} // namespace

class FrameTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the data of a slot by its name with _data added, and runs the slot once for
    // each row, so the two names have to stay in step.
    void phases_data();
    void phases();
    void refusals_data();
    void refusals();
};

void FrameTest::phases_data()
{
    // The values streamed into a row are matched to these columns by position and type, so a new
    // column needs a value at the same place in each row below.
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("ownRules"); // the sheets' rules record their runs
    QTest::addColumn<int>("country");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("shown");

    // Every cell of these tables asks for at least 9 characters.
    const QString rows601 = everyCell(601, 1, u'3', "9");
    const QStringList none;
    // "abc" has 3 characters where the table asks for 9. That it is valid all the same shows that
    // the table is not consulted once the rule before it has run.
    QTest::newRow("615 row 1: its own rule alone")
        << 615 << 1 << 2 << "abc" << everyCell(615, 0, u'3', "9") << true << 1
        << QStringList{"before"} << "abc" << true << none;
    QTest::newRow("615 row 0: its own rule alone")
        << 615 << 0 << 2 << "abc" << everyCell(615, 0, u'3', "9") << true << 1
        << QStringList{"before"} << "abc" << true << none;
    QTest::newRow("601 row 3: its own rule alone")
        << 601 << 3 << 2 << "abc" << rows601 << true << 1 << QStringList{"before"} << "abc" << true
        << none;
    QTest::newRow("601 row 32: its own rule alone")
        << 601 << 32 << 2 << "abc" << rows601 << true << 1 << QStringList{"before"} << "abc" << true
        << none;
    // Same sheet and table as row 3, but without a rule of its own: now 3 characters against 9 are
    // refused and the old text returns.
    QTest::newRow("601 row 4: the table alone") << 601 << 4 << 2 << "abc" << rows601 << true << 1
                                                << none << "old" << false << QStringList{kTooShort};
    // Ten characters satisfy the 9 of the table, so control gets as far as the later rule.
    QTest::newRow("601 row 6: the table, then the rule after it")
        << 601 << 6 << 2 << "abcdefghij" << rows601 << true << 1 << QStringList{"after"}
        << "abcdefghij" << true << none;
    QTest::newRow("601 row 6 refused by the table: no rule after it")
        << 601 << 6 << 2 << "abc" << rows601 << true << 1 << none << "old" << false
        << QStringList{kTooShort};
    // Kind 4 with parameter 0 lets 3 characters pass, so the later rule runs on a text that kind 3
    // would have refused.
    QTest::newRow("601 row 6 named with kind 4: the rule after it")
        << 601 << 6 << 2 << "abc" << everyCell(601, 1, u'4', "0") << true << 1
        << QStringList{"after"} << "abc" << true << none;
    // The rule after the table does not depend on a table row. This row and the next two mark its
    // limits: columns 25 and 26 run it, column 24 does not.
    QTest::newRow("430 column 25 without a row: the rule after the table")
        << 430 << 2 << 25 << "abc" << QString() << true << 1 << QStringList{"after"} << "abc"
        << true << none;
    QTest::newRow("430 column 26 without a row: the rule after the table")
        << 430 << 2 << 26 << "abc" << QString() << true << 1 << QStringList{"after"} << "abc"
        << true << none;
    QTest::newRow("430 column 24 without a row: nothing")
        << 430 << 2 << 24 << "abc" << QString() << true << 1 << none << "abc" << true << none;
    // Kind 3 and its 9 stand in the last of seven places, so column 5 meets kind 0 and 3
    // characters are taken.
    QTest::newRow("430 column 5 with kind 0: nothing")
        << 430 << 2 << 5 << "abc" << afterEditRow(430, 0, "0000003", {"", "", "", "", "", "", "9"})
        << true << 1 << none << "abc" << true << none;
    // No rule is recorded here. The table would refuse "abc", so the valid result shows that it
    // stays out even while the rule is absent.
    QTest::newRow("a sheet before the table whose rule is still to come")
        << 760 << 2 << 3 << "abc" << everyCell(760, 0, u'3', "9") << false << 1 << none << "abc"
        << true << none;
    QTest::newRow("a sheet after the table whose rule is still to come")
        << 710 << 2 << 3 << "abcdefghij" << everyCell(710, 0, u'3', "9") << false << 1 << none
        << "abcdefghij" << true << none;
    // The next row repeats this edit with country 1 instead of 13; the country alone decides
    // whether the later rule runs.
    QTest::newRow("761 in country 13: no rule after the table")
        << 761 << 2 << 2 << "abc" << everyCell(761, 0, u'4', "0") << true << 13 << none << "abc"
        << true << none;
    QTest::newRow("761 elsewhere: the rule after the table")
        << 761 << 2 << 2 << "abc" << everyCell(761, 0, u'4', "0") << true << 1
        << QStringList{"after"} << "abc" << true << none;
    QTest::newRow("a blank cell without a blank rule stays blank")
        << 601 << 5 << 2 << "" << rows601 << true << 1 << none << "" << true << none;
    // Row 3 has a rule before the table, yet no call is expected. The old text comes back as after
    // a refusal, but the edit stays valid.
    QTest::newRow("the no-value word is blank")
        << 601 << 3 << 2 << text(10000) << rows601 << true << 1 << none << "old" << true << none;
    QTest::newRow("a sheet without rules or rows takes the text")
        << 104 << 2 << 2 << "abc" << QString() << true << 1 << none << "abc" << true << none;
}

void FrameTest::phases()
{
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, table);
    QFETCH(bool, ownRules);
    QFETCH(int, country);
    QFETCH(QStringList, calls);
    QFETCH(QString, cell);
    QFETCH(bool, valid);
    QFETCH(QStringList, shown);
    AfterEditSheet sheet(table);
    sheet.state.gCountryCode = quint8(country);
    if (ownRules)
        sheet.recordRules(mmc);
    sheet.edit(mmc, row, col, typed);
    // QCOMPARE leaves the slot at the first difference, so a wrong phase is reported before its
    // effects on the cell and the messages.
    QCOMPARE(sheet.calls, calls);
    QCOMPARE(sheet.cell(row, col), cell);
    QCOMPARE(sheet.valid(), valid);
    QCOMPARE(sheet.messages(), shown);
}

void FrameTest::refusals_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("otherRowNumber"); // column 0 of row 5
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("titles");

    const QStringList errorTitle{text(2024)};
    QTest::newRow("with a message") << "message"
                                    << ""
                                    << "old" << false << QStringList{"no good"} << errorTitle;
    // The one way of refusing that keeps the edit valid: only the text goes back.
    QTest::newRow("silently") << "silent"
                              << ""
                              << "old" << true << QStringList{} << QStringList{};
    QTest::newRow("without a word of its own") << "refuse"
                                               << ""
                                               << "old" << false << QStringList{} << QStringList{};
    QTest::newRow("duplicate") << "duplicate"
                               << ""
                               << "old" << false << QStringList{text(2038)} << errorTitle;
    // The blanks around the 7 are dropped before the number joins the message.
    QTest::newRow("duplicate of a numbered row")
        << "duplicate of"
        << " 7 "
        << "old" << false << QStringList{text(2038) + text(2395) + "7"} << errorTitle;
    QTest::newRow("duplicate of a row whose number is not one")
        << "duplicate of"
        << "abc"
        << "old" << false << QStringList{text(2038) + text(2395) + "0"} << errorTitle;
}

void FrameTest::refusals()
{
    QFETCH(QString, how);
    QFETCH(QString, otherRowNumber);
    QFETCH(QString, cell);
    QFETCH(bool, valid);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, titles);
    AfterEditSheet sheet;
    // The number has to be in row 5 before the edit, because refuseAsDuplicateOf(5) words its
    // message from that cell.
    sheet.form.grdForm.setTextMatrix(5, 0, otherRowNumber);
    // A sheet before the table whose rule refuses the way asked.
    sheet.rules.setRule(AfterEditPhase::BeforeTable, 760, [how](AfterEditCheck& check) {
        // The words compared here are those of the "how" column. A word without a branch of its
        // own ends in the last one, which is how "duplicate of" gets there.
        if (how == u"message")
            check.refuseWith(QStringLiteral("no good"));
        else if (how == u"silent")
            check.restoreSilently();
        else if (how == u"refuse")
            check.refuse();
        else if (how == u"duplicate")
            check.refuseAsDuplicate();
        else
            check.refuseAsDuplicateOf(5);
    });
    sheet.edit(760, 2, 3, QStringLiteral("new"));
    QCOMPARE(sheet.cell(2, 3), cell);
    QCOMPARE(sheet.valid(), valid);
    QCOMPARE(sheet.ui.scripted.titles, titles);
    QCOMPARE(sheet.messages(), shown);
}

VARNIK_TEST_GUILESS_MAIN(FrameTest)
} // namespace frame_test
#include "frame_test.moc"
