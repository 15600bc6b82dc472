/*
 * Checks edits to sheets 702 to 718, where keys are cut to a length, compared with other rows and
 * followed by changes to neighbouring cells. Each case gives the cells before the edit, the typed
 * text, the answers to any questions and the expected outcome, and the test body plays it on a
 * fresh sheet. Option words and a small numbering plan are loaded with the sheet, since the rules
 * of 714 find a destination's type through them. The tenant, the answers and the cells must be set
 * before the edit.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"
#include "sheet/validation/after_edit_check.h"

namespace rules_700_719_test {

namespace {

// Option words: the word 702 and 703 reset a row to, and the type words of
// 714's destinations.
QString itemRows()
{
    // These statements are joined with the table rows of the case and handed to the sheet when it
    // is built.
    QString rows;
    for (const int mmc : {702, 703})
        rows += QStringLiteral("INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") "
                               "VALUES (%1, 0, 'None');\n")
                    .arg(mmc);
    // The ids are not the type numbers of the numbering plan. The cases show how they meet: plan
    // type 0 gives Station, 102 gives Group, 104 gives Special and 101 gives Trunk.
    const QList<std::pair<int, QString>> types{{1, "Station"}, {2, "Group"}, {3, "Pilot"},
                                               {5, "Special"}, {9, "Trunk"}, {10, "Line"}};
    // The words stand in single quotes unescaped, so a new word must not contain an apostrophe.
    for (const auto& [id, word] : types)
        rows += QStringLiteral("INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") "
                               "VALUES (714, %1, '%2');\n")
                    .arg(id)
                    .arg(word);
    return rows;
}

// The numbering plan: a station of tenant 1, a group (102), a special port
// (104), and a trunk (101) numbered in tenant 2 alone.
const QString kPlan = QStringLiteral("INSERT INTO \"724\" VALUES (0, 0, '201', NULL), "
                                     "(296, 102, '500', NULL), (339, 104, '509', NULL), "
                                     "(7, 101, NULL, '777');\n");

// The table rows of the sheets after the table: 707 and 711 name their
// columns without a check; 710 names column 1 and holds column 2 to 0..254;
// the "refusing" rows ask for 9 characters in column 1 and 0..9 in column 4.
const QString k707Rows = afterEditRow(707, 0, "04", {"", "0"});
// Each digit of "042" belongs to the column at its position, counted from 0: column 1 has 4, named
// without a check, and column 2 has 2, a range. The bounds are two halves of four digits, 0000 and
// 0254.
const QString k710Rows = afterEditRow(710, 0, "042", {"", "0", "00000254"});
// Only column 1 differs from the rows above: its digit is 3, a minimum length, and the 9 beside it
// is that length. "abcd" is therefore refused.
const QString k710Refusing = afterEditRow(710, 0, "032", {"", "9", "00000254"});
const QString k711Rows = afterEditRow(711, 0, "04004", {"", "0", "", "", "0"});
// The digit of column 4 changes from 4 to 2 and its bounds are 0 to 9, so typing 10 is refused by
// the table before the rule of 711 can run.
const QString k711Refusing = afterEditRow(711, 0, "04002", {"", "0", "", "", "00000009"});

} // namespace

// The moc output is included after the namespace closes, because it names the class with its
// namespace.
class Rules700To719Test : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this for rules() by its _data suffix and then runs rules() once for each row
    // added.
    void rules_data();
    void rules();
};

// Most cases come in pairs that differ in one thing, such as the answer, the row or the length, so
// that a failure points to one condition. A cell expected as r3c2 or the like still holds its
// filler and was not touched.
void Rules700To719Test::rules_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("table");     // AfterEdit rows
    QTest::addColumn<QStringList>("given"); // "row,col=text"
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    // One letter is used for each question, in the order they are asked. An empty text stands for
    // a case that expects no question.
    QTest::addColumn<QString>("answers");    // to the questions in turn: y or n
    QTest::addColumn<QString>("kindAnswer"); // "refuse", a chosen number, or "" as typed
    QTest::addColumn<QStringList>("kinds");  // the number kinds asked
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("valid");
    // Questions are listed here together with messages, in the order they appear.
    QTest::addColumn<QStringList>("shown");

    const QStringList none;
    // Most sheets here are checked without any table row. 707 is the exception, as one of its
    // cases shows.
    const QString noTable;
    // The key has exactly 12 characters, the longest that 702 and 708 keep, so a longer text can
    // be cut into it. Column 0 holds the number that the message names.
    const QStringList key5{"5,0=5", "5,1=ABCDEFGHIJKL"};

    // 702 and 703: a new key starts its row afresh.
    QTest::newRow("702 a new key resets the row")
        << 702 << 0 << noTable << none << 3 << 1 << "K1"
        << ""
        << "" << none << QStringList{"3,1=K1", "3,2=None", "3,9=None", "3,0=r3c0"} << true << none;
    // The duplicate is refused before the reset, so column 2 keeps its filler instead of becoming
    // None.
    QTest::newRow("703 a key that row 5 has")
        << 703 << 0 << noTable << key5 << 3 << 1 << "ABCDEFGHIJKL"
        << ""
        << "" << none << QStringList{"3,1=old", "3,2=r3c2"} << false << QStringList{usedInRow(5)};
    // 13 characters lose the last one after a yes. The row is then reset just as for a key that
    // was short enough.
    QTest::newRow("702 a long key cut to 12")
        << 702 << 0 << noTable << none << 3 << 1 << "ABCDEFGHIJKLM"
        << "y"
        << "" << none << QStringList{"3,1=ABCDEFGHIJKL", "3,2=None"} << true
        << QStringList{cutQuestion(12)};
    // Answering no counts as a refusal: the old key returns and the row is not reset.
    QTest::newRow("702 a long key not cut")
        << 702 << 0 << noTable << none << 3 << 1 << "ABCDEFGHIJKLM"
        << "n"
        << "" << none << QStringList{"3,1=old", "3,2=r3c2"} << false
        << QStringList{cutQuestion(12)};
    // The typed text differs from row 5's key, but without its 13th character it is the same. The
    // duplicate test must therefore look at the cut text, and the question comes before the
    // message.
    QTest::newRow("702 a long key that its cut makes row 5's")
        << 702 << 0 << noTable << key5 << 3 << 1 << "ABCDEFGHIJKLM"
        << "y"
        << "" << none << QStringList{"3,1=old", "3,2=r3c2"} << false
        << QStringList{cutQuestion(12), usedInRow(5)};
    // 16 characters pass in column 2 without a question, and the rest of the row is not reset:
    // only the key column has these rules.
    QTest::newRow("702 other columns have no rule")
        << 702 << 0 << noTable << key5 << 3 << 2 << "ABCDEFGHIJKLMNOP"
        << ""
        << "" << none << QStringList{"3,2=ABCDEFGHIJKLMNOP", "3,3=r3c3"} << true << none;

    // 708: cut first, then the short duplicate message.
    QTest::newRow("708 cut, then the duplicate")
        << 708 << 0 << noTable << key5 << 3 << 1 << "ABCDEFGHIJKLM"
        << "y"
        << "" << none << QStringList{"3,1=old"} << false
        << QStringList{cutQuestion(12), text(2038)};
    // Cutting removes the Y and leaves a key that differs from row 5's in its last character, X
    // instead of L, so it is accepted.
    QTest::newRow("708 cut to a new key")
        << 708 << 0 << noTable << key5 << 3 << 1 << "ABCDEFGHIJKXY"
        << "y"
        << "" << none << QStringList{"3,1=ABCDEFGHIJKX"} << true << QStringList{cutQuestion(12)};

    // 709, 7091, 7092.
    QTest::newRow("709 cut to 4") << 709 << 0 << noTable << none << 3 << 1 << "ABCDE"
                                  << "y"
                                  << "" << none << QStringList{"3,1=ABCD"} << true
                                  << QStringList{cutQuestion(4)};
    // Two characters need no cut, so the duplicate message is the only one shown.
    QTest::newRow("7091 a key of row 5")
        << 7091 << 0 << noTable << QStringList{"5,0=5", "5,1=AB"} << 3 << 1 << "AB"
        << ""
        << "" << none << QStringList{"3,1=old"} << false << QStringList{usedInRow(5)};
    // On 7092 a key of 14 characters raises no question, although 702 would already ask at 13.
    QTest::newRow("7092 14 characters pass")
        << 7092 << 0 << noTable << none << 3 << 1 << "ABCDEFGHIJKLMN"
        << ""
        << "" << none << QStringList{"3,1=ABCDEFGHIJKLMN"} << true << none;

    // 714: the digits move up to the first gap.
    QTest::newRow("714 digits move up to the first empty row")
        << 714 << 0 << noTable << QStringList{"3,1=", "4,1=", "5,1="} << 6 << 1 << "123"
        << ""
        << "" << none << QStringList{"3,1=123", "4,1=", "6,1=", "6,2=r6c2"} << true << none;
    QTest::newRow("714 digits in the first data row stay")
        << 714 << 0 << noTable << none << 1 << 1 << "123"
        << ""
        << "" << none << QStringList{"1,1=123"} << true << none;
    // Row 3 is empty and would take the digits, but they are compared with the other rows first.
    // The refusal leaves the gap open and names row 8 by its column 0.
    QTest::newRow("714 digits row 8 has: nothing moves")
        << 714 << 0 << noTable << QStringList{"3,1=", "8,0=8", "8,1=123"} << 6 << 1 << "123"
        << ""
        << "" << none << QStringList{"3,1=", "6,1=old"} << false << QStringList{usedInRow(8)};
    // 17 digits become 16. No row above is empty, so the cut text stays in row 6.
    QTest::newRow("714 digits cut to 16")
        << 714 << 0 << noTable << none << 6 << 1 << "12345678901234567"
        << "y"
        << "" << none << QStringList{"6,1=1234567890123456"} << true
        << QStringList{cutQuestion(16)};

    // 714 destinations and their type cells.
    QTest::newRow("714 b is B in both cells")
        << 714 << 0 << noTable << none << 2 << 5 << "b"
        << ""
        << "" << none << QStringList{"2,4=B", "2,5=B"} << true << none;
    // The type cell is the one just left of the destination, here 12 for 13. The letter is made
    // upper case in both, and no number kind is asked.
    QTest::newRow("714 d is D in both cells")
        << 714 << 0 << noTable << none << 2 << 13 << "d"
        << ""
        << "" << none << QStringList{"2,12=D", "2,13=D"} << true << none;
    // 201 is held by the plan record of type 0, whose word is Station. The kind is asked first and
    // the type is written after it accepts the number.
    QTest::newRow("714 a station of tenant 1")
        << 714 << 0 << noTable << none << 2 << 5 << "201"
        << ""
        << "" << QStringList{"kind 714 201"} << QStringList{"2,4=Station", "2,5=201"} << true
        << none;
    QTest::newRow("714 a group") << 714 << 0 << noTable << none << 2 << 3 << "500"
                                 << ""
                                 << "" << QStringList{"kind 714 500"}
                                 << QStringList{"2,2=Group", "2,3=500"} << true << none;
    QTest::newRow("714 a special port") << 714 << 0 << noTable << none << 2 << 7 << "509"
                                        << ""
                                        << "" << QStringList{"kind 714 509"}
                                        << QStringList{"2,6=Special", "2,7=509"} << true << none;
    // Tenant index 1 makes the lookup use the second number of a plan record, where 777 stands.
    QTest::newRow("714 a trunk of tenant 2")
        << 714 << 1 << noTable << none << 2 << 9 << "777"
        << ""
        << "" << QStringList{"kind 714 777"} << QStringList{"2,8=Trunk", "2,9=777"} << true << none;
    // For tenant 1 the same record has NULL, so no type is found. The number itself is still
    // accepted and the type cell keeps its filler.
    QTest::newRow("714 tenant 1 does not hold tenant 2's number")
        << 714 << 0 << noTable << none << 2 << 9 << "777"
        << ""
        << "" << QStringList{"kind 714 777"} << QStringList{"2,8=r2c8", "2,9=777"} << true << none;
    // 999 is in no plan record. A missing record is not an error: the number stays, and so does
    // the type that was there.
    QTest::newRow("714 a number with no plan record keeps the type")
        << 714 << 0 << noTable << none << 2 << 5 << "999"
        << ""
        << "" << QStringList{"kind 714 999"} << QStringList{"2,4=r2c4", "2,5=999"} << true << none;
    // The typed 9 goes to the number kind, whose list answers B. The special letter must be
    // recognised after that answer too, or column 10 would not become B.
    QTest::newRow("714 B chosen from the list")
        << 714 << 0 << noTable << none << 2 << 11 << "9"
        << ""
        << "B" << QStringList{"kind 714 9"} << QStringList{"2,10=B", "2,11=B"} << true << none;
    // After a refusal the type must not be looked up, since it would then belong to a number that
    // the cell no longer holds.
    QTest::newRow("714 a refused number keeps the type")
        << 714 << 0 << noTable << none << 2 << 5 << "9"
        << ""
        << "refuse" << QStringList{"kind 714 9"} << QStringList{"2,4=r2c4", "2,5=old"} << false
        << none;
    // The same "b" typed into a type cell stays in lower case and column 5 is not changed.
    QTest::newRow("714 a type cell has no rule")
        << 714 << 0 << noTable << none << 2 << 4 << "b"
        << ""
        << "" << none << QStringList{"2,4=b", "2,5=r2c5"} << true << none;

    // 714's other columns.
    QTest::newRow("714 column 14 cut to 11")
        << 714 << 0 << noTable << none << 2 << 14 << "ABCDEFGHIJKL"
        << "y"
        << "" << none << QStringList{"2,14=ABCDEFGHIJK"} << true << QStringList{cutQuestion(11)};
    // The digits in column 1 are three long, so 3 is the highest value allowed.
    QTest::newRow("714 column 17 up to the digits' length")
        << 714 << 0 << noTable << QStringList{"2,1=123"} << 2 << 17 << "3"
        << ""
        << "" << none << QStringList{"2,17=3"} << true << none;
    // One more than the three digits is refused, and the range shown ends at their length.
    QTest::newRow("714 column 17 past the digits' length")
        << 714 << 0 << noTable << QStringList{"2,1=123"} << 2 << 17 << "4"
        << ""
        << "" << none << QStringList{"2,17=old"} << false << QStringList{rangeMessage(0, 3)};
    // Without digits the length is 0, so the range shrinks to 0 to 0 and even 1 is refused.
    QTest::newRow("714 column 17 without digits")
        << 714 << 0 << noTable << QStringList{"2,1="} << 2 << 17 << "1"
        << ""
        << "" << none << QStringList{"2,17=old"} << false << QStringList{rangeMessage(0, 0)};
    QTest::newRow("714 column 18 up to 99")
        << 714 << 0 << noTable << none << 2 << 18 << "100"
        << ""
        << "" << none << QStringList{"2,18=old"} << false << QStringList{rangeMessage(0, 99)};
    // This range starts at 1, unlike those of columns 17 and 18, so 0 is refused.
    QTest::newRow("714 column 19 from 1")
        << 714 << 0 << noTable << none << 2 << 19 << "0"
        << ""
        << "" << none << QStringList{"2,19=old"} << false << QStringList{rangeMessage(1, 8)};

    // 715: 16 characters up to row 25, 9 from row 26.
    QTest::newRow("715 row 25 takes 12 characters")
        << 715 << 0 << noTable << none << 25 << 2 << "ABCDEFGHIJKL"
        << ""
        << "" << none << QStringList{"25,2=ABCDEFGHIJKL"} << true << none;
    // 17 characters are one too many for row 25, and the yes keeps the first 16.
    QTest::newRow("715 row 25 takes no more than 16")
        << 715 << 0 << noTable << none << 25 << 2 << "ABCDEFGHIJKLMNOPQ"
        << "y"
        << "" << none << QStringList{"25,2=ABCDEFGHIJKLMNOP"} << true
        << QStringList{cutQuestion(16)};
    // The text that row 25 takes without a question is cut to its first 9 characters one row
    // further down.
    QTest::newRow("715 row 26 asks at 12 characters")
        << 715 << 0 << noTable << none << 26 << 2 << "ABCDEFGHIJKL"
        << "y"
        << "" << none << QStringList{"26,2=ABCDEFGHI"} << true << QStringList{cutQuestion(9)};
    QTest::newRow("715 row 26 not cut")
        << 715 << 0 << noTable << none << 26 << 2 << "ABCDEFGHIJKL"
        << "n"
        << "" << none << QStringList{"26,2=old"} << false << QStringList{cutQuestion(9)};

    // 718.
    QTest::newRow("718 column 1 is a station")
        << 718 << 0 << noTable << none << 2 << 1 << "201"
        << ""
        << "" << QStringList{"kind 74 201"} << QStringList{"2,1=201"} << true << none;
    // Unlike column 1, no number kind is asked here; the five characters are only cut to four.
    QTest::newRow("718 column 2 cut to 4")
        << 718 << 0 << noTable << none << 2 << 2 << "ABCDE"
        << "y"
        << "" << none << QStringList{"2,2=ABCD"} << true << QStringList{cutQuestion(4)};

    // 707, after the table.
    QTest::newRow("707 a new key marks column 2")
        << 707 << 0 << k707Rows << none << 3 << 1 << "K1"
        << ""
        << "" << none << QStringList{"3,1=K1", "3,2=1"} << true << none;
    // The duplicate stops the edit before the mark is set, so column 2 keeps its filler.
    QTest::newRow("707 a key of row 5")
        << 707 << 0 << k707Rows << QStringList{"5,0=5", "5,1=K1"} << 3 << 1 << "K1"
        << ""
        << "" << none << QStringList{"3,1=old", "3,2=r3c2"} << false << QStringList{usedInRow(5)};
    // The same clash with row 5 is accepted and no mark is set, because the rule of 707 runs only
    // where the table names the column.
    QTest::newRow("707 without a table row: nothing")
        << 707 << 0 << noTable << QStringList{"5,0=5", "5,1=K1"} << 3 << 1 << "K1"
        << ""
        << "" << none << QStringList{"3,1=K1", "3,2=r3c2"} << true << none;

    // 710 and 711 after an accepted and a refused table check.
    QTest::newRow("710 column 1 accepted: its length and 1")
        << 710 << 0 << k710Rows << none << 3 << 1 << " abcd "
        << ""
        << "" << none << QStringList{"3,2=4", "3,3=1"} << true << none;
    // The key is refused first, so neither its length nor the 1 is written beside it.
    QTest::newRow("710 column 1 a key of row 5")
        << 710 << 0 << k710Rows << QStringList{"5,0=5", "5,1=abcd"} << 3 << 1 << "abcd"
        << ""
        << "" << none << QStringList{"3,1=old", "3,2=r3c2", "3,3=r3c3"} << false
        << QStringList{usedInRow(5)};
    // "abcd" has 4 characters where this table wants 9. The follow-up must depend on the table's
    // result, or it would write values for a key that was put back.
    QTest::newRow("710 column 1 refused by the table: columns 2 and 3 stay")
        << 710 << 0 << k710Refusing << none << 3 << 1 << "abcd"
        << ""
        << "" << none << QStringList{"3,1=old", "3,2=r3c2", "3,3=r3c3"} << false
        << QStringList{text(2033) + " 9 " + text(2034)};
    // 3 lies within the table's 0 to 254 and passes there. The rule then raises the lower bound to
    // the length of the key, 4.
    QTest::newRow("710 column 2 below the key's length")
        << 710 << 0 << k710Rows << QStringList{"3,1=abcd"} << 3 << 2 << "3"
        << ""
        << "" << none << QStringList{"3,2=old"} << false << QStringList{rangeMessage(4, 254)};
    QTest::newRow("710 column 2 at the key's length")
        << 710 << 0 << k710Rows << QStringList{"3,1=abcd"} << 3 << 2 << "4"
        << ""
        << "" << none << QStringList{"3,2=4"} << true << none;
    // The message shows the table's range from 0, not the narrower one from 4, which proves that
    // the second check did not run.
    QTest::newRow("710 column 2 refused by the table: one message")
        << 710 << 0 << k710Rows << QStringList{"3,1=abcd"} << 3 << 2 << "255"
        << ""
        << "" << none << QStringList{"3,2=old"} << false << QStringList{rangeMessage(0, 254)};
    // Column 5 is set to 0 once column 4 has been accepted, so it does not keep its earlier value.
    QTest::newRow("711 column 4 accepted clears column 5")
        << 711 << 0 << k711Rows << none << 3 << 4 << "5"
        << ""
        << "" << none << QStringList{"3,4=5", "3,5=0"} << true << none;
    QTest::newRow("711 column 4 refused by the table: column 5 stays")
        << 711 << 0 << k711Refusing << none << 3 << 4 << "10"
        << ""
        << "" << none << QStringList{"3,4=old", "3,5=r3c5"} << false
        << QStringList{rangeMessage(0, 9)};
}

// Plays one case: build the sheet, choose the tenant, script the answers, fill the cells, edit and
// compare. The first failing comparison ends the case.
void Rules700To719Test::rules()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QString, table);
    QFETCH(QStringList, given);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, answers);
    QFETCH(QString, kindAnswer);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, expected);
    QFETCH(bool, valid);
    QFETCH(QStringList, shown);

    AfterEditSheet sheet(itemRows() + table, 40, 20, kPlan);
    sheet.form.cboTenant.AddItem(QStringLiteral("1"));
    sheet.form.cboTenant.AddItem(QStringLiteral("2"));
    // The case gives an index, not a tenant number: 0 selects tenant 1 and 1 selects tenant 2. The
    // entries must be added before the index is set.
    sheet.form.cboTenant.setListIndex(tenant);
    // Both kinds of answers are prepared now, because the edit asks its questions and number kinds
    // while it is running.
    sheet.answerQuestions(answers);
    sheet.answerNumberKinds(kindAnswer);
    sheet.setCells(given);

    // No old text is passed here, so a refused edit returns the cell to "old", as the expected
    // lists show.
    sheet.edit(mmc, row, col, typed);

    QCOMPARE(sheet.calls, kinds);
    // The cells to read are taken from the expected list itself. A case has to name a neighbouring
    // cell to prove that it was left alone.
    QCOMPARE(sheet.cellsNow(expected), expected);
    QCOMPARE(sheet.valid(), valid);
    // Comparing the whole list also catches an extra message, such as a second one after a
    // refusal.
    QCOMPARE(sheet.messages(), shown);
}

VARNIK_TEST_GUILESS_MAIN(Rules700To719Test)
} // namespace rules_700_719_test
#include "rules_700_719_test.moc"
