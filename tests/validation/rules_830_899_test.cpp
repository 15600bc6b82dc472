/*
 * Checks the after-edit rules of sheets 830 to 899 and of related sheets with four-digit numbers,
 * in four groups. Two groups share one set of columns and one body, run(), which edits a cell and
 * then compares the number checks asked for, the cells, the validity and the messages. The other
 * two have bodies of their own: one fills blocks of rows on sheet 853, the other edits a window
 * whose rules depend on the page its selector shows. Some rules work without any AfterEdit row and
 * others run only when the table names the edited row or column, so the cases come with and
 * without such rows.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"

namespace rules_830_899_test {

namespace {

// The record types of 853 whose entries go in blocks: 4 and 6 by four, 5
// by eight; 7 stands alone.
const QString kItems853 = QStringLiteral(
    "INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") VALUES "
    "(853, 4, 'Doors'), (853, 5, 'Relays'), (853, 6, 'Sensors'), (853, 7, 'Lines');\n");

// 834's own range messages, a blank before the last text.
const QString kRange834Rows12To15 =
    text(2025) + " 0 " + text(2026) + " 32766 " + text(2027) + " [" + text(2028) + u']';
// The lower bound is 1 and stands in parentheses, unlike the 0 in the message for rows 12 to 15.
// The comparison is on the full text, so this difference has to be kept.
const QString kRange834Row18 =
    text(2025) + " (1) " + text(2026) + " 250 " + text(2027) + " [" + text(2028) + u']';

// The expected texts carry the box title in brackets, because run() compares with
// messagesWithTitles(). Length and dot come under title 2024, an octet out of range under 2028.
const QString kTooShort12 = text(2033) + " (12) " + text(2034) + " [" + text(2024) + u']';
const QString kDots = text(2390) + "\r\n" + text(2391) + " [" + text(2024) + u']';
const QString kOctet =
    text(2025) + " 0 " + text(2026) + " 255 " + text(2027) + " [" + text(2028) + u']';

// 854's refusal of a minute in row 3 without its hour, naming the hour
// cell by its header.
const QString kHourMissing854 =
    QStringLiteral("MMC 854, row 3, column r0c1: \"\" ") + text(9427) + " [" + text(2024) + u']';

// A row naming every row (or column) of a sheet without a check of its own.
QString namedRows(int mmc, int byRow)
{
    // There are 30 codes and 30 entries, as many as run() gives its sheet rows, so no edited row
    // falls outside the list. byRow is 1 when the entries stand for rows and 0 when they stand for
    // columns.
    return afterEditRow(mmc, byRow, QString(30, u'4'), QStringList(30, "0"));
}

} // namespace

class Rules830To899Test : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs each slot with the one of the same name ending in _data and runs that first.
    // Renaming one of the two leaves the test without its rows.
    void rules830To839_data();
    void rules830To839();
    void rules840To899_data();
    void rules840To899();
    void blocks853_data();
    void blocks853();
    void sipPages_data();
    void sipPages();

private:
    // These two are helpers and must stay out of the slots section, where QtTest would run them as
    // tests of their own.
    void addColumns();
    void run();
};

void Rules830To899Test::addColumns()
{
    // Both users of this list stream their values in this order, and run() fetches them by these
    // names and types. A new column has to be added in all those places.
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("table"); // AfterEdit rows
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answers");   // to the questions in turn: y or n
    // Most cases leave this empty, which also claims something: the edit must not have asked for a
    // number check.
    QTest::addColumn<QStringList>("kinds"); // the number kinds asked
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("shown");
}

// QFETCH reads the data row that is current, so it works from this helper as well as from a test
// slot. A failed QCOMPARE returns from run() and not from its caller.
void Rules830To899Test::run()
{
    QFETCH(int, mmc);
    QFETCH(QString, table);
    QFETCH(QStringList, given);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, answers);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, expected);
    QFETCH(bool, valid);
    QFETCH(QStringList, shown);

    AfterEditSheet sheet(table, 30, 12);
    // These texts are added with the wording that text() gives, so that the messages made during
    // the edit equal the constants above. They must be in place before edit() is called.
    for (const int number : {2390, 2391, 9427})
        sheet.state.gLangTexts.insert(number, 0, text(number));
    // The four places take the sheet, the row, the column's header and the cell's text. For the
    // case in kHourMissing854 they are 854, 3, r0c1 and an empty text.
    sheet.state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    sheet.answerQuestions(answers);
    sheet.setCells(given);

    sheet.edit(mmc, row, col, typed);

    // The record of number checks is compared first, so a case that took a wrong path fails here
    // before its cells are looked at.
    QCOMPARE(sheet.calls, kinds);
    QCOMPARE(sheet.cellsNow(expected), expected);
    QCOMPARE(sheet.valid(), valid);
    QCOMPARE(sheet.messagesWithTitles(), shown);
}

void Rules830To899Test::rules830To839_data()
{
    addColumns();
    const QStringList none;
    const QString noTable;

    // 8301: addresses in every row but row 4.
    QTest::newRow("8301 row 2 digits")
        << 8301 << noTable << none << 2 << 1 << "192168001010"
        << "" << none << QStringList{"2,1=192.168.1.10"} << true << none;
    // Ten digits are two short of the twelve that an address needs. Column 3 is used to show that
    // the rule isn't tied to column 1.
    QTest::newRow("8301 row 7 column 3 short")
        << 8301 << noTable << none << 7 << 3 << "1921680010"
        << "" << none << QStringList{"7,3=old"} << false << QStringList{kTooShort12};
    QTest::newRow("8301 row 4 any text") << 8301 << noTable << none << 4 << 1 << "abc"
                                         << "" << none << QStringList{"4,1=abc"} << true << none;

    // 8311.
    QTest::newRow("8311 column 9 digits")
        << 8311 << noTable << none << 2 << 9 << "010000000001"
        << "" << none << QStringList{"2,9=10.0.0.1"} << true << none;
    // The groups are 010, 000, 000 and 300. The last one is above 255, so nothing is rewritten and
    // the old text returns.
    QTest::newRow("8311 column 3 an octet above 255")
        << 8311 << noTable << none << 2 << 3 << "010000000300"
        << "" << none << QStringList{"2,3=old"} << false << QStringList{kOctet};
    // 60 is the highest value taken, and the next case shows that 61 is refused.
    QTest::newRow("8311 column 5 takes 60") << 8311 << noTable << none << 2 << 5 << "60"
                                            << "" << none << QStringList{"2,5=60"} << true << none;
    QTest::newRow("8311 column 5 refuses 61")
        << 8311 << noTable << none << 2 << 5 << "61"
        << "" << none << QStringList{"2,5=old"} << false << QStringList{rangeBox(0, 60)};
    QTest::newRow("8311 column 6 any text") << 8311 << noTable << none << 2 << 6 << "abc"
                                            << "" << none << QStringList{"2,6=abc"} << true << none;

    // 834: lengths, an address, its own ranges and a number kind.
    QTest::newRow("834 row 3 cut to 4")
        << 834 << noTable << none << 3 << 1 << "ABCDE"
        << "y" << none << QStringList{"3,1=ABCD"} << true << QStringList{cutBox(4)};
    // The limit depends on the row: 4 characters in row 3 and 16 in row 10. Both cases type one
    // character too many and answer yes, so the last one is cut off.
    QTest::newRow("834 row 10 cut to 16")
        << 834 << noTable << none << 10 << 1 << "ABCDEFGHIJKLMNOPQ"
        << "y" << none << QStringList{"10,1=ABCDEFGHIJKLMNOP"} << true << QStringList{cutBox(16)};
    QTest::newRow("834 row 11 digits")
        << 834 << noTable << none << 11 << 1 << "192168001010"
        << "" << none << QStringList{"11,1=192.168.1.10"} << true << none;
    QTest::newRow("834 row 12 takes 0") << 834 << noTable << none << 12 << 1 << "0"
                                        << "" << none << QStringList{"12,1=0"} << true << none;
    QTest::newRow("834 row 15 takes 32766")
        << 834 << noTable << none << 15 << 1 << "32766"
        << "" << none << QStringList{"15,1=32766"} << true << none;
    QTest::newRow("834 row 12 refuses 32767")
        << 834 << noTable << none << 12 << 1 << "32767"
        << "" << none << QStringList{"12,1=old"} << false << QStringList{kRange834Rows12To15};
    // The value is compared with its fraction. If 32766.4 were cut to a whole number first, it
    // would become 32766 and pass.
    QTest::newRow("834 row 13 refuses a fraction above 32766")
        << 834 << noTable << none << 13 << 1 << "32766.4"
        << "" << none << QStringList{"13,1=old"} << false << QStringList{kRange834Rows12To15};
    // The number doesn't fit in 32 bits, and it must still be refused by the ordinary range
    // message.
    QTest::newRow("834 row 14 refuses a number past 32 bits")
        << 834 << noTable << none << 14 << 1 << "99999999999"
        << "" << none << QStringList{"14,1=old"} << false << QStringList{kRange834Rows12To15};
    QTest::newRow("834 row 18 refuses 0")
        << 834 << noTable << none << 18 << 1 << "0"
        << "" << none << QStringList{"18,1=old"} << false << QStringList{kRange834Row18};
    // The same care is needed at the lower end: 0.5 rounded up would be 1 and would pass, but it
    // is below 1 and is refused.
    QTest::newRow("834 row 18 refuses a half")
        << 834 << noTable << none << 18 << 1 << "0.5"
        << "" << none << QStringList{"18,1=old"} << false << QStringList{kRange834Row18};
    QTest::newRow("834 row 18 refuses 251")
        << 834 << noTable << none << 18 << 1 << "251"
        << "" << none << QStringList{"18,1=old"} << false << QStringList{kRange834Row18};
    QTest::newRow("834 row 18 takes 1") << 834 << noTable << none << 18 << 1 << "1"
                                        << "" << none << QStringList{"18,1=1"} << true << none;
    QTest::newRow("834 row 18 takes 250") << 834 << noTable << none << 18 << 1 << "250"
                                          << "" << none << QStringList{"18,1=250"} << true << none;
    // The sheet hands the number to a check of kind 745. The entry in kinds records the kind and
    // the number passed, and the cell keeps 201.
    QTest::newRow("834 row 22 a number of kind 745")
        << 834 << noTable << none << 22 << 1 << "201"
        << "" << QStringList{"kind 745 201"} << QStringList{"22,1=201"} << true << none;
    // Row 16 lies just past rows 12 to 15, so their upper bound doesn't apply and 99999 stays.
    QTest::newRow("834 row 16 any text") << 834 << noTable << none << 16 << 1 << "99999"
                                         << "" << none << QStringList{"16,1=99999"} << true << none;

    // 836, one card per column.
    QTest::newRow("836 row 8 cut to 3")
        << 836 << noTable << none << 8 << 2 << "ABCD"
        << "y" << none << QStringList{"8,2=ABC"} << true << QStringList{cutBox(3)};
    // With the answer no, nothing is cut: the 17 characters are refused as a whole and the old
    // text returns.
    QTest::newRow("836 row 5 cut to 16")
        << 836 << noTable << none << 5 << 2 << "ABCDEFGHIJKLMNOPQ"
        << "n" << none << QStringList{"5,2=old"} << false << QStringList{cutBox(16)};
    QTest::newRow("836 row 9 digits")
        << 836 << noTable << none << 9 << 3 << "192168001010"
        << "" << none << QStringList{"9,3=192.168.1.10"} << true << none;
    // This address has twelve characters with its dots, so the length check passes and the dot is
    // what refuses it. The entry wants digits alone.
    QTest::newRow("836 row 4 with dots")
        << 836 << noTable << none << 4 << 3 << "192.168.1.10"
        << "" << none << QStringList{"4,3=old"} << false << QStringList{kDots};
    // Row 3 has neither a length limit nor an address rule, so 17 characters stay without a
    // question. It borders on row 4, which takes addresses.
    QTest::newRow("836 row 3 any text")
        << 836 << noTable << none << 3 << 3 << "ABCDEFGHIJKLMNOPQ"
        << "" << none << QStringList{"3,3=ABCDEFGHIJKLMNOPQ"} << true << none;

    // 838.
    QTest::newRow("838 column 1 digits")
        << 838 << noTable << none << 3 << 1 << "192168001010"
        << "" << none << QStringList{"3,1=192.168.1.10"} << true << none;
    QTest::newRow("838 column 2 any text") << 838 << noTable << none << 3 << 2 << "1"
                                           << "" << none << QStringList{"3,2=1"} << true << none;

    // After the table: 837, 8341, 8370 ports, 837 and 8361 addresses.
    const QList<std::pair<int, int>> portRows{{837, 7},   {837, 18}, {8341, 15},
                                              {8341, 16}, {8370, 8}, {8370, 17}};
    // Each pair of sheet and row gets four cases, one at each end of the range and one just past
    // each end. For 837 row 7, 1024 and 65535 stay in the cell, while 1023 and 65536 bring back
    // "old" and the message for 1024 to 65535.
    for (const auto& [mmc, row] : portRows) {
        // The rule for ports follows the table's check, so the table has to name the row even
        // though it checks nothing itself. Without this the refusals would not appear.
        const QString table = namedRows(mmc, 1);
        for (const QString& port : QStringList{"1024", "65535"})
            QTest::newRow(
                qPrintable(QStringLiteral("%1 row %2 takes %3").arg(mmc).arg(row).arg(port)))
                << mmc << table << none << row << 1 << port << "" << none
                << QStringList{QStringLiteral("%1,1=%2").arg(row).arg(port)} << true << none;
        for (const QString& port : QStringList{"1023", "65536"})
            QTest::newRow(
                qPrintable(QStringLiteral("%1 row %2 refuses %3").arg(mmc).arg(row).arg(port)))
                << mmc << table << none << row << 1 << port << "" << none
                << QStringList{QStringLiteral("%1,1=old").arg(row)} << false
                << QStringList{rangeBox(1024, 65535)};
    }
    // The text is the same 1023 that the loop above expects to be refused. Here the table has no
    // row for 837, so the port rule isn't reached and the value stays.
    QTest::newRow("837 row 7 without a table row: unchecked")
        << 837 << noTable << none << 7 << 1 << "1023"
        << "" << none << QStringList{"7,1=1023"} << true << none;
    QTest::newRow("837 row 9 has no rule") << 837 << namedRows(837, 1) << none << 9 << 1 << "1"
                                           << "" << none << QStringList{"9,1=1"} << true << none;
    QTest::newRow("837 row 23 digits")
        << 837 << namedRows(837, 1) << none << 23 << 1 << "192168001010"
        << "" << none << QStringList{"23,1=192.168.1.10"} << true << none;
    // The dotted address has eight characters, so row 24 refuses it for length before the dots are
    // looked at.
    QTest::newRow("837 row 24 a short dotted address")
        << 837 << namedRows(837, 1) << none << 24 << 1 << "10.0.0.1"
        << "" << none << QStringList{"24,1=old"} << false << QStringList{kTooShort12};
    // The same text that row 24 of 837 refuses is accepted here and stays as typed, so the two
    // sheets treat a short address differently.
    QTest::newRow("8361 row 5 a short dotted address stays")
        << 8361 << namedRows(8361, 1) << none << 5 << 1 << "10.0.0.1"
        << "" << none << QStringList{"5,1=10.0.0.1"} << true << none;
    QTest::newRow("8361 row 7 digits")
        << 8361 << namedRows(8361, 1) << none << 7 << 1 << "010000000001"
        << "" << none << QStringList{"7,1=10.0.0.1"} << true << none;
    // Twelve characters are enough to be treated as an address entry, and then the dots are
    // refused. The length alone separates this case from the short one in row 5.
    QTest::newRow("8361 row 7 a dotted address of 12")
        << 8361 << namedRows(8361, 1) << none << 7 << 1 << "10.100.100.1"
        << "" << none << QStringList{"7,1=old"} << false << QStringList{kDots};
    QTest::newRow("8361 row 7 without a table row: unchecked")
        << 8361 << noTable << none << 7 << 1 << "10.100.100.1"
        << "" << none << QStringList{"7,1=10.100.100.1"} << true << none;
}

void Rules830To899Test::rules830To839()
{
    run();
}

void Rules830To899Test::rules840To899_data()
{
    addColumns();
    const QStringList none;
    const QString noTable;

    // The address entry refuses for length, then a dot, then an octet.
    const QList<std::tuple<QString, QString, QString>> refusals{
        {"length before the dot", "10.0.0.1", kTooShort12},
        {"length before the octet", "99900000000", kTooShort12},
        {"dot before the octet", "999.00000001", kDots},
        {"a dotted address of 12", "192.168.1.10", kDots},
        {"the octet", "192168001256", kOctet}};
    // Both sheets must refuse the same five texts with the same messages. Where a text breaks
    // several rules, the message shows which check comes first: 99900000000 has eleven digits and
    // starts with 999, and the length is what gets reported.
    for (const int mmc : {848, 8480})
        for (const auto& [name, typed, message] : refusals)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(mmc).arg(name)))
                << mmc << noTable << none << 3 << 2 << typed << "" << none << QStringList{"3,2=old"}
                << false << QStringList{message};
    QTest::newRow("848 digits") << 848 << noTable << none << 3 << 2 << "192168001010"
                                << "" << none << QStringList{"3,2=192.168.1.10"} << true << none;
    // The last group is 000 and must come out as a single 0, not as an empty part.
    QTest::newRow("8480 digits") << 8480 << noTable << none << 3 << 2 << "255255255000"
                                 << "" << none << QStringList{"3,2=255.255.255.0"} << true << none;
    QTest::newRow("848 column 1 any text") << 848 << noTable << none << 3 << 1 << "1.2"
                                           << "" << none << QStringList{"3,1=1.2"} << true << none;
    // Column 3 takes text with colons and 17 characters, which an address rule would refuse for
    // its length.
    QTest::newRow("8480 column 3 any text")
        << 8480 << noTable << none << 3 << 3 << "00:11:22:33:44:55"
        << "" << none << QStringList{"3,3=00:11:22:33:44:55"} << true << none;

    // After the table: 840 and 854.
    const QString named840 = namedRows(840, 0);
    // On 840 the address rule comes after the table's check, so these cases use rows that name the
    // columns. On 848 the same rule works without them.
    QTest::newRow("840 digits") << 840 << named840 << none << 3 << 2 << "192168001010"
                                << "" << none << QStringList{"3,2=192.168.1.10"} << true << none;
    QTest::newRow("840 dot") << 840 << named840 << none << 3 << 2 << "192.168.1.10"
                             << "" << none << QStringList{"3,2=old"} << false << QStringList{kDots};
    // Without a table row even a text of seven characters with a dot stays, since the address rule
    // isn't reached.
    QTest::newRow("840 without a table row: unchecked")
        << 840 << noTable << none << 3 << 2 << "192.168"
        << "" << none << QStringList{"3,2=192.168"} << true << none;
    QTest::newRow("840 column 3 has no rule")
        << 840 << named840 << none << 3 << 3 << "192.168"
        << "" << none << QStringList{"3,3=192.168"} << true << none;
    const QString named854 = namedRows(854, 0);
    // A new value in column 1 makes the old one in column 2 stale, so 17 becomes 0. Cell 4,2 is
    // listed to show that the reset stays in the edited row.
    QTest::newRow("854 column 1 resets column 2")
        << 854 << named854 << QStringList{"3,2=17"} << 3 << 1 << "5"
        << "" << none << QStringList{"3,1=5", "3,2=0", "4,2=r4c2"} << true << none;
    QTest::newRow("854 column 3 leaves column 2")
        << 854 << named854 << QStringList{"3,2=17"} << 3 << 3 << "5"
        << "" << none << QStringList{"3,2=17"} << true << none;
    // The reset belongs to the step after the table's check. With no row for 854 that step is
    // skipped and 17 stays.
    QTest::newRow("854 without a table row column 2 stays")
        << 854 << noTable << QStringList{"3,2=17"} << 3 << 1 << "5"
        << "" << none << QStringList{"3,2=17"} << true << none;
    // A minute needs its hour: refused at the cell as the save refuses it.
    QTest::newRow("854 a minute without its hour")
        << 854 << named854 << QStringList{"3,1="} << 3 << 2 << "30"
        << "" << none << QStringList{"3,1=", "3,2=old"} << false << QStringList{kHourMissing854};
    QTest::newRow("854 a minute with its hour")
        << 854 << named854 << QStringList{"3,1=10"} << 3 << 2 << "30"
        << "" << none << QStringList{"3,1=10", "3,2=30"} << true << none;
    // Emptying the minute must be possible while the hour is empty, or a row could not be cleared.
    // The check for the hour applies to a minute that has a value.
    QTest::newRow("854 a minute emptied without an hour")
        << 854 << named854 << QStringList{"3,1="} << 3 << 2 << ""
        << "" << none << QStringList{"3,1=", "3,2="} << true << none;
    // Column 1 is held to 0 to 4 here, so 5 is refused. The reset must not run after a refusal, or
    // column 2 would lose its 17 although column 1 had not changed.
    QTest::newRow("854 refused by the table: column 2 stays")
        << 854 << afterEditRow(854, 0, "02", {"", "00000004"}) << QStringList{"3,2=17"} << 3 << 1
        << "5"
        << "" << none << QStringList{"3,1=old", "3,2=17"} << false << QStringList{rangeBox(0, 4)};
}

void Rules830To899Test::rules840To899()
{
    run();
}

void Rules830To899Test::blocks853_data()
{
    QTest::addColumn<QString>("type");        // the group selector's text
    QTest::addColumn<QStringList>("numbers"); // column 1 of rows 1 on
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    // These are rows of the grid and not the numbers in column 1. The two agree in the counted
    // cases and differ in those with gaps.
    QTest::addColumn<QList<int>>("filled"); // the rows that get the text

    // Seventeen rows are one more than two blocks of eight, so row 17 shows whether a fill runs
    // past its block.
    QStringList counted; // rows 1 to 17 numbered 1 to 17
    for (int n = 1; n <= 17; ++n)
        counted << QString::number(n);
    // Blocks start at 1, so by four they are 1 to 4, 5 to 8 and so on. Number 6 lies in the second
    // one, and the fill goes backwards to 5 as well as forwards to 8.
    QTest::newRow("by four: 6 fills 5 to 8")
        << "Doors" << counted << 6 << "On" << QList<int>{5, 6, 7, 8};
    // 4 is the last number of its block. Dividing it by four without first taking off 1 would put
    // it into the next block.
    QTest::newRow("by four: 4 fills 1 to 4")
        << "Doors" << counted << 4 << "On" << QList<int>{1, 2, 3, 4};
    // The selector's text is matched to its record type without the blanks around it, so " Sensors
    // " still fills by four.
    QTest::newRow("by four, the other type")
        << " Sensors " << counted << 13 << "On" << QList<int>{13, 14, 15, 16};
    QTest::newRow("by eight: 9 fills 10 to 16")
        << "Relays" << counted << 9 << "On" << QList<int>{9, 10, 11, 12, 13, 14, 15, 16};
    QTest::newRow("by eight: 8 fills 1 to 8")
        << "Relays" << counted << 8 << "On" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    // Here it is the typed text that has blanks, and they are copied to the four rows unchanged.
    QTest::newRow("blanks go as typed")
        << "Doors" << counted << 2 << " On " << QList<int>{1, 2, 3, 4};
    // Lines is a known type but has no blocks, so the text stays in the edited cell. The next case
    // expects the same when the selector is empty.
    QTest::newRow("another type: the cell alone")
        << "Lines" << counted << 6 << "On" << QList<int>{6};
    QTest::newRow("no type: the cell alone") << "" << counted << 6 << "On" << QList<int>{6};

    // Entries the sheet does not show leave gaps; a row is found by its
    // number, not its place.
    const QStringList gaps{"1", "3", "4", "6", "9", "10"};
    // Row 3 holds number 4, whose block is 1 to 4. Rows 1 and 2 hold 1 and 3 and are filled too;
    // row 4 holds 6 and stays, although it would belong to the block if places were counted.
    QTest::newRow("by four with gaps") << "Doors" << gaps << 3 << "On" << QList<int>{1, 2, 3};
    // 0 lies in the block -3 to 0, as does a column 1 without a number.
    QTest::newRow("0 by four") << "Doors" << QStringList{"0", "-3", "-4", "1", "x"} << 1 << "On"
                               << QList<int>{1, 2, 5};
    // By eight the block that ends at 0 begins at -7, so -8 and 1 are outside it. The empty text
    // in row 5 counts as 0 and is filled.
    QTest::newRow("0 by eight") << "Relays" << QStringList{"0", "-7", "-8", "1", ""} << 1 << "On"
                                << QList<int>{1, 2, 5};
}

void Rules830To899Test::blocks853()
{
    QFETCH(QString, type);
    QFETCH(QStringList, numbers);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QList<int>, filled);

    // Row 0 is the header, so the grid needs one row more than there are numbers, and number i of
    // the list goes to row i + 1.
    const int rows = int(numbers.size()) + 1;
    AfterEditSheet sheet(kItems853, rows, 4);
    sheet.form.cboGroup.setText(type);
    for (int r = 1; r < rows; ++r)
        sheet.form.grdForm.setTextMatrix(r, 1, numbers.at(r - 1));

    sheet.edit(853, row, 3, typed);

    // The expected column is built for every row below the header: the typed text where the row is
    // listed in filled, and the cell's starting text, such as r5c3, elsewhere. A row filled by
    // mistake therefore fails the comparison.
    QStringList expected;
    QStringList now;
    for (int r = 1; r < rows; ++r) {
        expected << (filled.contains(r) ? typed : QStringLiteral("r%1c3").arg(r));
        now << sheet.cell(r, 3);
    }
    QCOMPARE(now, expected);
    QVERIFY(sheet.valid());
    QCOMPARE(sheet.messages(), QStringList());
}

// A SIP page window checks the page its selector shows by that page's
// rules: ports on the option page, addresses on the server page.
void Rules830To899Test::sipPages_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("valid");
    // Page 0 is the option page, where row 7 holds a port. The cases for page 2 edit the same row
    // of the same window and expect an address, so the page and not the window's number decides.
    QTest::newRow("option page row 7 takes a port") << 8370 << 0 << 7 << "5060"
                                                    << "5060" << true;
    QTest::newRow("option page row 7 refuses 1023") << 8370 << 0 << 7 << "1023"
                                                    << "old" << false;
    QTest::newRow("server page row 7 takes an address") << 8370 << 2 << 7 << "192168001010"
                                                        << "192.168.1.10" << true;
    QTest::newRow("server page row 7 refuses a short address") << 8370 << 2 << 7 << "1.2.3.4"
                                                               << "old" << false;
    // Row 3 of the server page takes an address as well, here in a window with another number.
    QTest::newRow("server page of an 8371 window") << 8371 << 2 << 3 << "010000000001"
                                                   << "10.0.0.1" << true;
    // 1023 is refused in row 7 of page 0, but page 1 has no such rule and keeps it.
    QTest::newRow("URI page row 7 unchecked") << 8370 << 1 << 7 << "1023"
                                              << "1023" << true;
}

void Rules830To899Test::sipPages()
{
    QFETCH(int, mmc);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(bool, valid);
    // The table has rows for 8370 and 8372 and none for 8371. The window 8371 must still get its
    // address rewritten on the server page.
    AfterEditSheet sheet(namedRows(8370, 1) + namedRows(8372, 1), 21, 2);
    // The order of these names sets the page numbers used in the data: 0 is SIP Option, 1 is SIP
    // URI and 2 is SVR Option.
    for (const QString& name : {"SIP Option", "SIP URI", "SVR Option", "SVR URI 1", "SVR URI 2"})
        sheet.form.cboGroup.AddItem(name);
    // The page is chosen after the names are added, since an index needs an entry to point to, and
    // before the edit, which reads the selector.
    sheet.form.cboGroup.setListIndex(page);

    sheet.edit(mmc, row, 1, typed);

    QCOMPARE(sheet.cell(row, 1), cell);
    QCOMPARE(sheet.valid(), valid);
}

VARNIK_TEST_GUILESS_MAIN(Rules830To899Test)
} // namespace rules_830_899_test
#include "rules_830_899_test.moc"
