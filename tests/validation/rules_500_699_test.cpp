/*
 * Checks how edits to cells of sheets 512 and 601 to 615 are accepted, corrected or refused, using
 * a table of cases. Each case describes a sheet before the edit, one typed text and the outcome:
 * number kinds asked, cells afterwards, validity and message boxes. Qt Test runs the body once per
 * case, and each run builds its own sheet, so no case depends on an earlier one. The settings, the
 * scripted answers and the given cells must be in place before the edit, because the rules read
 * them while it runs.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"
#include "sheet/validation/after_edit_check.h"

namespace rules_500_699_test {

namespace {

// Option words: the group types of 601 (item 2 a UCD group, 3 and 4 fill
// row 4 with item 10, 12 a type no number kind can name) and the assigned
// mark of 611 and 612.
QString itemRows()
{
    // The ids matter as much as the words: the kind asked for a member of 601 is 601 followed by
    // the id of its group's type. Hunt has id 4, so the cases expect kind 6014, and Ring with id 3
    // gives 6013.
    QString rows;
    const QList<std::pair<int, QString>> items{
        {2, "UCD"}, {3, "Ring"}, {4, "Hunt"}, {10, "Next"}, {12, "Voice"}};
    // Words go between single quotes as they are, so a word with an apostrophe would break the
    // statement. The id is filled in before the word, which keeps a percent sign in a word from
    // being taken for a placeholder.
    for (const auto& [id, word] : items)
        rows += QStringLiteral("INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") "
                               "VALUES (601, %1, '%2');\n")
                    .arg(id)
                    .arg(word);
    // One statement adds both options, and a single argument fills both places of %1. The word
    // with id 1 is the one that the limit message quotes.
    for (const int mmc : {611, 612})
        rows += QStringLiteral("INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") "
                               "VALUES (%1, 1, 'Yes'), (%1, 2, 'No');\n")
                    .arg(mmc);
    return rows;
}

// Every cell of 601's rows 3, 4 and 6 is named by the table: rows 3 and 4
// must hold at least 9 characters, row 6 has no check of the table's own.
const QString k601Rows = afterEditRow(601, 1, "0003304", {"", "", "", "9", "9", "", "0"});

// Rows `first` to `last` of a column holding `value`.
QStringList column(int col, int first, int last, const QString& value)
{
    // Both ends are included: column(2, 1, 99, "Yes") gives 99 entries, from "1,2=Yes" to
    // "99,2=Yes". The list is empty when `first` is greater than `last`.
    QStringList cells;
    for (int r = first; r <= last; ++r)
        cells << QStringLiteral("%1,%2=%3").arg(r).arg(col).arg(value);
    return cells;
}

} // namespace

// Qt Test finds the test functions through the meta-object, so they have to be private slots of a
// Q_OBJECT class.
class Rules500To699Test : public QObject
{
    Q_OBJECT

private slots:
    // The name must stay that of the test function plus _data, since Qt Test pairs the two by
    // name. It runs once, before the first case.
    void rules_data();
    void rules();
};

// Values are streamed in the order of the columns, and their types must match. A plain literal
// becomes a QString, but a list has to be written as a QStringList, even for one entry.
void Rules500To699Test::rules_data()
{
    // The names given here are the ones that QFETCH looks up in rules(), so a column must be
    // renamed or retyped in both places.
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("systemKind");
    QTest::addColumn<int>("dbVersion");
    QTest::addColumn<QString>("group");     // the group selector's text ("": none)
    QTest::addColumn<QString>("table");     // AfterEdit rows
    QTest::addColumn<QStringList>("given"); // "row,col=text"
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("kindAnswer"); // "refuse", a chosen number, or "" as typed
    QTest::addColumn<QStringList>("kinds");  // the number kinds asked
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("shown");

    const QStringList none;
    // A refused duplicate shows this one message, except on 512, where the text goes on to name
    // the row.
    const QStringList duplicate{text(2038)};

    // 601, station groups.
    QTest::newRow("601 row 3, a type that fills row 4; no table check")
        << 601 << 1 << 303 << "" << k601Rows << none << 3 << 2 << "Hunt"
        << "old"
        << "" << none << QStringList{"3,2=Hunt", "4,2=Next", "4,3=r4c3"} << true << none;
    // r4c2 is the filler of a cell that nothing has written, so expecting it proves that row 4 was
    // left alone. UCD also passes with three characters although the table asks for nine in row 3,
    // so the table's own check is not applied here.
    QTest::newRow("601 row 3, another type leaves row 4")
        << 601 << 1 << 303 << "" << k601Rows << none << 3 << 2 << "UCD"
        << "old"
        << "" << none << QStringList{"3,2=UCD", "4,2=r4c2"} << true << none;
    // Row 3 of the edited column decides the kind: Hunt has id 4, hence 6014. The same 201 stands
    // in row 32 of column 3, which is another group, and is no duplicate.
    QTest::newRow("601 member: the kind of the group's type")
        << 601 << 1 << 303 << "" << k601Rows << QStringList{"3,2=Hunt", "32,3=201"} << 38 << 2
        << "201"
        << "old"
        << "" << QStringList{"kind 6014 201"} << QStringList{"38,2=201"} << true << none;
    // Both 201s are in column 2 this time. The kind is still asked, then the duplicate puts the
    // old text back and row 32 keeps its entry.
    QTest::newRow("601 member twice in a group")
        << 601 << 1 << 303 << "" << k601Rows << QStringList{"3,2=Ring", "32,2=201"} << 38 << 2
        << "201"
        << "old"
        << "" << QStringList{"kind 6013 201"} << QStringList{"38,2=old", "32,2=201"} << false
        << duplicate;
    // The typed 201 is free, but the kind's list answers 202, which row 33 already holds. A test
    // that compared the typed text would wrongly accept it.
    QTest::newRow("601 member chosen from the list is the one compared")
        << 601 << 1 << 303 << "" << k601Rows << QStringList{"3,2=Ring", "33,2=202"} << 38 << 2
        << "201"
        << "old"
        << "202" << QStringList{"kind 6013 201"} << QStringList{"38,2=old"} << false << duplicate;
    // Row 32 deliberately holds "old", the text that the refusal puts back into row 38. If the
    // duplicate test still ran after the refusal, it would match and show a message.
    QTest::newRow("601 member refused by its kind: no second message")
        << 601 << 1 << 303 << "" << k601Rows << QStringList{"3,2=Ring", "32,2=old"} << 38 << 2
        << "201"
        << "old"
        << "refuse" << QStringList{"kind 6013 201"} << QStringList{"38,2=old"} << false << none;
    // Voice has id 12, for which no kind exists, so the edit is refused before a kind is asked and
    // message 2023 appears.
    QTest::newRow("601 member of a type no kind can name")
        << 601 << 1 << 303 << "" << k601Rows << QStringList{"3,2=Voice"} << 38 << 2 << "201"
        << "old"
        << "" << none << QStringList{"38,2=old"} << false << QStringList{text(2023)};
    QTest::newRow("601 row 6 of a UCD group below 11")
        << 601 << 1 << 303 << "" << k601Rows << QStringList{"3,2=UCD"} << 6 << 2 << "10"
        << "old"
        << "" << none << QStringList{"6,2=old"} << false << QStringList{rangeMessage(11, 250)};
    // The upper bound is included, so 250 itself is accepted.
    QTest::newRow("601 row 6 of a UCD group at 250")
        << 601 << 1 << 303 << "" << k601Rows << QStringList{"3,2=UCD"} << 6 << 2 << "250"
        << "old"
        << "" << none << QStringList{"6,2=250"} << true << none;
    // The same 10 that a UCD group refuses is accepted under Hunt: the range 11 to 250 depends on
    // the type in row 3.
    QTest::newRow("601 row 6 of another group")
        << 601 << 1 << 303 << "" << k601Rows << QStringList{"3,2=Hunt"} << 6 << 2 << "10"
        << "old"
        << "" << none << QStringList{"6,2=10"} << true << none;

    // 603.
    QTest::newRow("603 first data row: no check at all")
        << 603 << 1 << 303 << "" << QString() << QStringList{"5,2=201"} << 1 << 2 << "201"
        << "old"
        << "" << none << QStringList{"1,2=201"} << true << none;
    // Row 4 is checked where row 1 was not: the kind is asked first, then 201 is found in row 5.
    QTest::newRow("603 duplicate")
        << 603 << 1 << 303 << "" << QString() << QStringList{"5,2=201"} << 4 << 2 << "201"
        << "old"
        << "" << QStringList{"kind 603 201"} << QStringList{"4,2=old"} << false << duplicate;
    // Row 5 holds the text that the refusal restores, so a duplicate test run afterwards would
    // give itself away with a message.
    QTest::newRow("603 refused by its kind: no duplicate test on the old text")
        << 603 << 1 << 303 << "" << QString() << QStringList{"5,2=old"} << 4 << 2 << "201"
        << "old"
        << "refuse" << QStringList{"kind 603 201"} << QStringList{"4,2=old"} << false << none;

    // 606, speed-dial blocks: column 3 of the others and the group selector.
    const QStringList used242{"2,3=200", "3,3=42"};
    // The others use 200 + 42 and the group selector's text counts as 5 more, 247 in all, which
    // leaves 3 of 250. Cells that still hold filler add nothing to the sum.
    QTest::newRow("606 kind 5: what is left of 250")
        << 606 << 5 << 303 << "5" << QString() << used242 << 4 << 3 << "3"
        << "0"
        << "" << none << QStringList{"4,3=3"} << true << none;
    // The range shown ends at what is left, here 3, and not at the limit of 5 for one station.
    QTest::newRow("606 kind 5: one more than is left")
        << 606 << 5 << 303 << "5" << QString() << used242 << 4 << 3 << "4"
        << "0"
        << "" << none << QStringList{"4,3=0"} << false << QStringList{rangeMessage(0, 3)};
    // Here 240 + 5 leaves exactly 5, which equals the most a station may have, so 5 is still
    // accepted.
    QTest::newRow("606 kind 5, 240 used, group 5: at most 5")
        << 606 << 5 << 303 << "5" << QString() << QStringList{"2,3=240"} << 4 << 3 << "5"
        << "0"
        << "" << none << QStringList{"4,3=5"} << true << none;
    // With nothing used, far more than 6 is left, so only the limit per station can refuse it and
    // set the range 0 to 5.
    QTest::newRow("606 more than 5 a station")
        << 606 << 5 << 303 << "" << QString() << none << 4 << 3 << "6"
        << "0"
        << "" << none << QStringList{"4,3=0"} << false << QStringList{rangeMessage(0, 5)};
    // 150 - 148 leaves 2, so 3 is refused. No group is selected and nothing is added for it.
    QTest::newRow("606 kind 1 has 150")
        << 606 << 1 << 303 << "" << QString() << QStringList{"2,3=148"} << 4 << 3 << "3"
        << "0"
        << "" << none << QStringList{"4,3=0"} << false << QStringList{rangeMessage(0, 2)};
    // 250 + 5 is already past the limit. Going from 3 down to 2 must still work, or a sheet over
    // its limit could never be reduced.
    QTest::newRow("606 over the limit already: a smaller count is taken")
        << 606 << 5 << 303 << "5" << QString() << QStringList{"2,3=250"} << 4 << 3 << "2"
        << "3"
        << "" << none << QStringList{"4,3=2"} << true << none;
    // Over the limit, the old count becomes the upper bound: the range shown is 0 to 3 because the
    // cell held 3.
    QTest::newRow("606 over the limit already: a larger count is not")
        << 606 << 5 << 303 << "5" << QString() << QStringList{"2,3=250"} << 4 << 3 << "4"
        << "3"
        << "" << none << QStringList{"4,3=3"} << false << QStringList{rangeMessage(0, 3)};

    // 608 and 609, in tens within the limit.
    QTest::newRow("608 with 25: not a multiple of 10")
        << 608 << 1 << 303 << "" << QString() << none << 4 << 2 << "25"
        << "old"
        << "" << none << QStringList{"4,2=old"} << false << QStringList{text(2039)};
    // 60 is a multiple of 10, so it is the range 0 to 50 that refuses it.
    QTest::newRow("608 with 60: the first range")
        << 608 << 1 << 303 << "" << QString() << none << 4 << 2 << "60"
        << "old"
        << "" << none << QStringList{"4,2=old"} << false << QStringList{rangeMessage(0, 50)};
    QTest::newRow("608 with 50") << 608 << 1 << 303 << "" << QString() << none << 4 << 2 << "50"
                                 << "old"
                                 << "" << none << QStringList{"4,2=50"} << true << none;
    // 2000 - 1980 leaves 20, so 30 is refused although it is a multiple of 10.
    QTest::newRow("609 within what kind 30 leaves of 2000")
        << 609 << 30 << 303 << "" << QString() << QStringList{"2,2=1980"} << 4 << 2 << "30"
        << "0"
        << "" << none << QStringList{"4,2=0"} << false << QStringList{rangeMessage(0, 20)};
    // As on 606, a count below the old one, 10 instead of 20, is taken even when the limit is
    // already passed.
    QTest::newRow("608 over the limit already: a smaller count is taken")
        << 608 << 17 << 303 << "" << QString() << QStringList{"2,2=100"} << 4 << 2 << "10"
        << "20"
        << "" << none << QStringList{"4,2=10"} << true << none;

    // 611 and 612, at most 100 assigned.
    const QString limitMessage = QStringLiteral("You can assign max 100 about the [ Yes ]");
    // 99 others and this one make 100, which is still allowed.
    QTest::newRow("611 with 99 others assigned: one more")
        << 611 << 1 << 303 << "" << QString() << column(2, 1, 99, "Yes") << 100 << 2 << "Yes"
        << "No"
        << "" << none << QStringList{"100,2=Yes"} << true << none;
    // Rows 1 to 100 hold the mark, so row 101 would be the 101st and goes back to No.
    QTest::newRow("611 with 100 others assigned: no more")
        << 611 << 1 << 303 << "" << QString() << column(2, 1, 100, "Yes") << 101 << 2 << "Yes"
        << "No"
        << "" << none << QStringList{"101,2=No"} << false << QStringList{limitMessage};
    // The lower-case "yes" is counted as the assigned mark, so case must not matter when the typed
    // word is compared.
    QTest::newRow("612 with 100 others assigned: no more")
        << 612 << 1 << 303 << "" << QString() << column(2, 1, 100, "Yes") << 101 << 2 << "yes"
        << "No"
        << "" << none << QStringList{"101,2=No"} << false << QStringList{limitMessage};
    // The column is filled to row 101, so 100 others remain assigned besides row 50. The limit
    // applies to assigning only; No is accepted.
    QTest::newRow("611 with 100 others assigned: taking one away")
        << 611 << 1 << 303 << "" << QString() << column(2, 1, 101, "Yes") << 50 << 2 << "No"
        << "Yes"
        << "" << none << QStringList{"50,2=No"} << true << none;

    // 614.
    QTest::newRow("614 3.03, second group: 300")
        << 614 << 1 << 303 << "2" << QString() << none << 4 << 2 << "300"
        << "old"
        << "" << none << QStringList{"4,2=old"} << false << QStringList{rangeMessage(301, 500)};
    // 301 is the first value of the second group, and 300 the last of the first, so the two groups
    // never overlap.
    QTest::newRow("614 3.03, second group: 301")
        << 614 << 1 << 303 << "2" << QString() << none << 4 << 2 << "301"
        << "old"
        << "" << none << QStringList{"4,2=301"} << true << none;
    QTest::newRow("614 3.03, first group: 301")
        << 614 << 1 << 303 << "1" << QString() << none << 4 << 2 << "301"
        << "old"
        << "" << none << QStringList{"4,2=old"} << false << QStringList{rangeMessage(1, 300)};
    QTest::newRow("614 1.32: 400") << 614 << 1 << 132 << "2" << QString() << none << 4 << 2 << "400"
                                   << "old"
                                   << "" << none << QStringList{"4,2=400"} << true << none;

    // 615, an entry list that closes its gaps.
    QTest::newRow("615 rows 0 and 1 take anything")
        << 615 << 1 << 303 << "" << QString() << QStringList{"3,2=301"} << 1 << 2 << "301"
        << "old"
        << "" << none << QStringList{"1,2=301"} << true << none;
    // Rows 4 and 5 are empty. The entry lands in row 4, the first of them, and the row where it
    // was typed is emptied.
    QTest::newRow("615 a new entry moves up to the first gap")
        << 615 << 1 << 303 << "" << QString() << QStringList{"4,2=", "5,2="} << 6 << 2 << "301"
        << "old"
        << "" << QStringList{"kind 615 301"} << QStringList{"4,2=301", "5,2=", "6,2="} << true
        << none;
    // The duplicate test has to come before the move; otherwise 301 would already stand in row 4
    // when it is refused.
    QTest::newRow("615 the same entry above: refused, nothing moves")
        << 615 << 1 << 303 << "" << QString() << QStringList{"3,2=301", "4,2="} << 6 << 2 << "301"
        << "old"
        << "" << QStringList{"kind 615 301"} << QStringList{"4,2=", "6,2=old"} << false
        << duplicate;
    // Column 7 asks kind 6150 where column 2 asks 615. The filler in row 5 counts as an entry, so
    // there is no gap to move into.
    QTest::newRow("615 without a gap nothing moves")
        << 615 << 1 << 303 << "" << QString() << none << 6 << 7 << "301"
        << "old"
        << "" << QStringList{"kind 6150 301"} << QStringList{"5,7=r5c7", "6,7=301"} << true << none;
    // Two traps at once: row 3 holds the restored text and row 4 is empty. Going on after the
    // refusal would report a duplicate or move "old" up.
    QTest::newRow("615 refused by its kind: no duplicate test, nothing moves")
        << 615 << 1 << 303 << "" << QString() << QStringList{"3,8=old", "4,8="} << 6 << 8 << "301"
        << "old"
        << "refuse" << QStringList{"kind 6150 301"} << QStringList{"4,8=", "6,8=old"} << false
        << none;

    // 512, pairs; 604, single values: after the table.
    const QString rows512 = afterEditRow(512, 0, "044", {"", "0", "0"});
    // The pair A and B stands in sheet row 9, but the message ends with 7, the number that row 9
    // holds in its column 0.
    QTest::newRow("512 a pair used in the row numbered 7")
        << 512 << 1 << 303 << "" << rows512 << QStringList{"9,0=7", "9,1=A", "9,2=B", "3,1=A"} << 3
        << 2 << "B"
        << "old"
        << "" << none << QStringList{"3,2=old"} << false
        << QStringList{text(2038) + text(2395) + "7"};
    // Row 9 shares A but has C beside it; both columns must match to make a duplicate.
    QTest::newRow("512 half a pair is no duplicate")
        << 512 << 1 << 303 << "" << rows512 << QStringList{"9,1=A", "9,2=C", "3,1=A"} << 3 << 2
        << "B"
        << "old"
        << "" << none << QStringList{"3,2=B"} << true << none;
    // The table asks for 3 characters in column 2. "abc" has them, so the edit passes the table
    // and reaches the duplicate test.
    const QString rows604 = afterEditRow(604, 0, "003", {"", "", "3"});
    QTest::newRow("604 duplicate")
        << 604 << 1 << 303 << "" << rows604 << QStringList{"9,2=abc"} << 3 << 2 << "abc"
        << "old"
        << "" << none << QStringList{"3,2=old"} << false << duplicate;
    // "ab" is too short for the table. Row 9 holds the text that is put back, so a later duplicate
    // test would add a second message.
    QTest::newRow("605 refused by the table: its old text is not checked again")
        << 605 << 1 << 303 << "" << afterEditRow(605, 0, "003", {"", "", "3"})
        << QStringList{"9,2=old"} << 3 << 2 << "ab"
        << "old"
        << "" << none << QStringList{"3,2=old"} << false
        << QStringList{text(2033) + " 3 " + text(2034)};
}

// Builds a sheet from the case, makes the one edit and compares the results. QCOMPARE leaves the
// function at the first difference, so later checks do not run after a failure.
void Rules500To699Test::rules()
{
    QFETCH(int, mmc);
    QFETCH(int, systemKind);
    QFETCH(int, dbVersion);
    QFETCH(QString, group);
    QFETCH(QString, table);
    QFETCH(QStringList, given);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, old);
    QFETCH(QString, kindAnswer);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, expected);
    QFETCH(bool, valid);
    QFETCH(QStringList, shown);

    AfterEditSheet sheet(itemRows() + table, 105, 10, QString(), systemKind);
    sheet.state.gDbVersion = dbVersion;
    // The case of 608 with 25 expects this text in its message box.
    sheet.state.gLangTexts.insert(2039, 0, text(2039));
    // An empty group leaves the selector without entries, which is how the cases without a group
    // run.
    if (!group.isEmpty()) {
        for (const QString& entry : {QStringLiteral("1"), QStringLiteral("2"), group})
            sheet.form.cboGroup.AddItem(entry);
        // "1" and "2" select their own entries at 0 and 1, not the copy added last. Any other
        // text, such as "5", is found at index 2.
        sheet.form.cboGroup.setListIndex(group == u"1" ? 0 : (group == u"2" ? 1 : 2));
    }
    // The answer is set before the edit because the kind is asked in the middle of it.
    sheet.answerNumberKinds(kindAnswer);
    sheet.setCells(given);

    sheet.edit(mmc, row, col, typed, old);

    QCOMPARE(sheet.calls, kinds);
    // The expected list also says which cells to read, so a change in a cell that it does not name
    // goes unnoticed.
    QCOMPARE(sheet.cellsNow(expected), expected);
    QCOMPARE(sheet.valid(), valid);
    const QStringList titles = sheet.ui.scripted.titles;
    // This must come before the loop: it ensures there are as many messages as expected texts, and
    // the loop indexes the titles by the same positions.
    QCOMPARE(sheet.messages(), shown);
    // The limit of 611 and 612 has a box without a title of its own; the
    // range boxes have theirs, every other box the rules' title.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString& message = shown.at(i);
        // The first match decides: the limit text gets an empty title, a range message text 2028,
        // and a duplicate such as text 2038 falls through to text 2024.
        const QString title = message.startsWith(u"You can")   ? QString()
                              : message.startsWith(text(2025)) ? text(2028)
                                                               : text(2024);
        QCOMPARE(titles.at(i), title);
    }
}

VARNIK_TEST_GUILESS_MAIN(Rules500To699Test)
} // namespace rules_500_699_test
#include "rules_500_699_test.moc"
