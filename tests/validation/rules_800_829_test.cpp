/*
 * Edits one cell per case on sheets 801 to 829, 8071, 8201 and 8202 and compares the cells, the
 * validity and the message boxes that follow. The rules under test cut or refuse text, limit
 * numbers, turn digits into addresses and write to other cells of the same row. Each data row
 * names its sheet, its grid size and the rows of the AfterEdit table it needs; the test body loads
 * these into a new sheet, sets the given cells and the answers, and then makes the edit. Messages
 * are compared with their box titles, so the expected texts end in a title in brackets.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"

namespace rules_800_829_test {

namespace {

// Gives sheets 804 and 824 their word for the value 0. On 804 that word may stand in several rows,
// and on 824 it fills the empty columns 3 and 6, so both sets of cases depend on these rows being
// loaded.
QString itemRows()
{
    QString rows;
    for (const int mmc : {804, 824})
        rows += QStringLiteral("INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") "
                               "VALUES (%1, 0, 'None');\n")
                    .arg(mmc);
    return rows;
}

// Writes a message the way messagesWithTitles() reports it, with text 2024 as the title. Messages
// under another title, such as kOctet, can't be built with it.
QString errorBox(const QString& message)
{
    return message + " [" + text(2024) + u']';
}

const QString kTooShort4 = errorBox(text(2033) + " (4) " + text(2034));
const QString kTooShort12 = errorBox(text(2033) + " (12) " + text(2034));
const QString kDots = errorBox(text(2390) + "\r\n" + text(2391));
// An octet out of range comes under title 2028 and not 2024, which is why errorBox() is not used.
// The blank after 255 is part of the expected text.
const QString kOctet =
    text(2025) + " 0 " + text(2026) + " 255 " + text(2027) + " [" + text(2028) + u']';
const QString kUsed = errorBox(text(2040));

// A row naming every column of 807 or 8071 without a check of its own; and
// one holding column 1 to 0..9.
QString namedColumns(int mmc)
{
    // The code string has one character per column: a 0 for column 0 and fifteen 4s for columns 1
    // to 15. That matches the 16 columns of the sheet built in rules(), so an edit in a column
    // from 1 up finds itself named in the table.
    return afterEditRow(mmc, 0, "0" + QString(15, u'4'), QStringList(16, "0"));
}
// Position 1 of both the code string and the list belongs to column 1; 0000 and 0009 are its
// bounds.
const QString k807Refusing = afterEditRow(807, 0, "02", {"", "00000009"});

} // namespace

class Rules800To829Test : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
};

void Rules800To829Test::rules_data()
{
    QTest::addColumn<int>("mmc");
    // The grid size varies because the rule of 805 for the last row depends on it. The other
    // sheets here use 20 rows, so their last row is 19.
    QTest::addColumn<int>("rows"); // of the sheet grid
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answers"); // to the questions in turn: y or n
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("shown");

    const QStringList none;
    const QString noTable;

    // 801: the passcode has four characters, blanks included.
    QTest::newRow("801 three characters")
        << 801 << 20 << noTable << none << 1 << 0 << "123"
        << "" << QStringList{"1,0=old"} << false << QStringList{kTooShort4};
    // The blank counts toward the length and is kept, so "123 " is stored as typed. Trimming
    // before the check would leave three characters and refuse it.
    QTest::newRow("801 three characters and a blank")
        << 801 << 20 << noTable << none << 1 << 0 << "123 "
        << "" << QStringList{"1,0=123 "} << true << none;
    QTest::newRow("801 four characters") << 801 << 20 << noTable << none << 1 << 0 << "1234"
                                         << "" << QStringList{"1,0=1234"} << true << none;
    // Text that is too long brings a question. Yes keeps the first four characters and the edit
    // counts as valid; no, in the next case, brings the old text back and makes the edit invalid.
    QTest::newRow("801 five characters cut")
        << 801 << 20 << noTable << none << 1 << 0 << "12345"
        << "y" << QStringList{"1,0=1234"} << true << QStringList{cutBox(4)};
    QTest::newRow("801 five characters not cut")
        << 801 << 20 << noTable << none << 1 << 0 << "12345"
        << "n" << QStringList{"1,0=old"} << false << QStringList{cutBox(4)};
    QTest::newRow("801 other rows have no rule") << 801 << 20 << noTable << none << 2 << 0 << "1"
                                                 << "" << QStringList{"2,0=1"} << true << none;

    // 804 column 1: a function stands once, but for the word of 0 and the
    // last row's own edits.
    const QStringList functions{"5,1=Door", "19,1=Bell"};
    // Row 5 already holds Door, so row 3 can't take it and keeps its old text.
    QTest::newRow("804 the function of another port")
        << 804 << 20 << noTable << functions << 3 << 1 << "Door"
        << "" << QStringList{"3,1=old"} << false << QStringList{kUsed};
    // Bell stands in row 19, the last row of the 20. That row is exempt when it is edited itself,
    // but its function is still taken as far as the other rows are concerned.
    QTest::newRow("804 the last row's function counts")
        << 804 << 20 << noTable << functions << 3 << 1 << "Bell"
        << "" << QStringList{"3,1=old"} << false << QStringList{kUsed};
    QTest::newRow("804 the last row may repeat a function")
        << 804 << 20 << noTable << functions << 19 << 1 << "Door"
        << "" << QStringList{"19,1=Door"} << true << none;
    // None is the word that itemRows() loads for the value 0. It marks no function, so the two
    // rows that hold it already don't block a third.
    QTest::newRow("804 the word of 0 in several rows")
        << 804 << 20 << noTable << QStringList{"5,1=None", "6,1=None"} << 3 << 1 << "None"
        << "" << QStringList{"3,1=None"} << true << none;
    QTest::newRow("804 the case of a function counts")
        << 804 << 20 << noTable << functions << 3 << 1 << "door"
        << "" << QStringList{"3,1=door"} << true << none;
    QTest::newRow("804 a new function") << 804 << 20 << noTable << functions << 3 << 1 << "Alarm"
                                        << "" << QStringList{"3,1=Alarm"} << true << none;

    // 804 columns 6 and 8.
    QTest::newRow("804 column 6 takes 1") << 804 << 20 << noTable << none << 3 << 6 << "1"
                                          << "" << QStringList{"3,6=1"} << true << none;
    QTest::newRow("804 column 6 takes 99") << 804 << 20 << noTable << none << 3 << 6 << "99"
                                           << "" << QStringList{"3,6=99"} << true << none;
    QTest::newRow("804 column 6 refuses 0")
        << 804 << 20 << noTable << none << 3 << 6 << "0"
        << "" << QStringList{"3,6=old"} << false << QStringList{rangeBox(1, 99)};
    // The limit of column 8 depends on the text in column 1 of the same row: 999 beside this name
    // and 3599 beside Door. The blanks here show that the name is matched without regard to blanks
    // around it.
    const QStringList varnik{"3,1= Varnik "};
    QTest::newRow("804 column 8 of Varnik takes 999")
        << 804 << 20 << noTable << varnik << 3 << 8 << "999"
        << "" << QStringList{"3,8=999"} << true << none;
    QTest::newRow("804 column 8 of Varnik refuses 1000")
        << 804 << 20 << noTable << varnik << 3 << 8 << "1000"
        << "" << QStringList{"3,8=old"} << false << QStringList{rangeBox(0, 999)};
    QTest::newRow("804 column 8 takes 3599")
        << 804 << 20 << noTable << functions << 5 << 8 << "3599"
        << "" << QStringList{"5,8=3599"} << true << none;
    QTest::newRow("804 column 8 refuses 3600")
        << 804 << 20 << noTable << functions << 5 << 8 << "3600"
        << "" << QStringList{"5,8=old"} << false << QStringList{rangeBox(0, 3599)};
    // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would become 0 and pass the
    // range, so the number must be judged at its full size.
    QTest::newRow("804 column 8 refuses a number past 32 bits")
        << 804 << 20 << noTable << functions << 5 << 8 << "4294967296"
        << "" << QStringList{"5,8=old"} << false << QStringList{rangeBox(0, 3599)};
    QTest::newRow("804 other columns have no rule")
        << 804 << 20 << noTable << functions << 3 << 7 << "Door"
        << "" << QStringList{"3,7=Door"} << true << none;

    // 805: digits from row 65, but for rows 74 and 75; the last row 0 to 7.
    const QList<std::tuple<int, int, QString, bool>> rows805{
        {80, 64, "10", true}, {80, 65, "10", false}, {80, 65, "9", true},   {80, 74, "10", true},
        {80, 75, "10", true}, {80, 76, "10", false}, {80, 78, "-1", false}, {80, 79, "8", false},
        {80, 79, "7", true},  {40, 39, "8", false},  {40, 2, "8", true}};
    // Each entry gives the grid's rows, the row edited, the text and whether it is accepted. Row
    // 64 lies just before the checked rows and takes 10, while row 65 refuses it. The entries with
    // 40 rows show that the last row is found from the grid's size: row 39 refuses 8 there, and
    // row 2 takes it.
    for (const auto& [rows, row, typed, accepted] : rows805) {
        // Rows count from 0, so the last of 80 is row 79. It decides which range a refusal must
        // name: 8 in row 79 brings 0 to 7, and 10 in row 76 brings 0 to 9.
        const bool last = row == rows - 1;
        QTest::newRow(
            qPrintable(QStringLiteral("805 row %1 of %2, %3").arg(row).arg(rows).arg(typed)))
            << 805 << rows << noTable << none << row << 1 << typed << ""
            << QStringList{QStringLiteral("%1,1=%2").arg(row).arg(accepted ? typed : "old")}
            << accepted << (accepted ? none : QStringList{rangeBox(0, last ? 7 : 9)});
    }

    // 8201 and 8202: a name of 12 characters, addresses typed as digits,
    // refused for length, then a dot, then an octet.
    QTest::newRow("8201 a name cut to 12")
        << 8201 << 20 << noTable << none << 3 << 1 << "ABCDEFGHIJKLM"
        << "y" << QStringList{"3,1=ABCDEFGHIJKL"} << true << QStringList{cutBox(12)};
    // Twelve digits are split into four groups of three and the zeros in front of each group are
    // dropped: 192 168 001 010 becomes 192.168.1.10.
    QTest::newRow("8201 column 2 digits")
        << 8201 << 20 << noTable << none << 3 << 2 << "192168001010"
        << "" << QStringList{"3,2=192.168.1.10"} << true << none;
    QTest::newRow("8201 column 7 digits")
        << 8201 << 20 << noTable << none << 3 << 7 << "010000000001"
        << "" << QStringList{"3,7=10.0.0.1"} << true << none;
    // This text breaks all three rules at once: it has nine characters, it contains dots and it
    // starts with 999. The one message expected is the one for length, which fixes that check as
    // the first.
    QTest::newRow("8201 short with a dot and a large octet: length")
        << 8201 << 20 << noTable << none << 3 << 4 << "999.0.0.1"
        << "" << QStringList{"3,4=old"} << false << QStringList{kTooShort12};
    // The text has exactly twelve characters, so the length check lets it through and the dot is
    // reported ahead of the octet 999.
    QTest::newRow("8201 long with a dot and a large octet: dot")
        << 8201 << 20 << noTable << none << 3 << 4 << "999.00000001"
        << "" << QStringList{"3,4=old"} << false << QStringList{kDots};
    // The length is right and there is no dot, so the check of the groups is reached; the last
    // group is 256.
    QTest::newRow("8201 an octet above 255: range")
        << 8201 << 20 << noTable << none << 3 << 4 << "192168001256"
        << "" << QStringList{"3,4=old"} << false << QStringList{kOctet};
    QTest::newRow("8201 column 8 has no rule") << 8201 << 20 << noTable << none << 3 << 8 << "1"
                                               << "" << QStringList{"3,8=1"} << true << none;
    QTest::newRow("8202 a name of 12") << 8202 << 20 << noTable << none << 3 << 1 << "ABCDEFGHIJKL"
                                       << "" << QStringList{"3,1=ABCDEFGHIJKL"} << true << none;
    QTest::newRow("8202 column 2 digits")
        << 8202 << 20 << noTable << none << 3 << 2 << "192168001010"
        << "" << QStringList{"3,2=192.168.1.10"} << true << none;
    QTest::newRow("8202 column 3 has no rule") << 8202 << 20 << noTable << none << 3 << 3 << "1"
                                               << "" << QStringList{"3,3=1"} << true << none;

    // 824 column 2: a name of 8 characters fills the row's empty cells.
    const QStringList empty824{"3,1=2012", "3,3=", "3,4=", "3,5=", "3,6="};
    // The fill works from the name after the cut. Column 5 gets 8, the length of ABCDEFGH and not
    // of the nine characters typed; column 4 gets 4, as many as 2012 has digits; columns 3 and 6
    // get the word for 0.
    QTest::newRow("824 a name cut to 8 fills the empty cells")
        << 824 << 20 << noTable << empty824 << 3 << 2 << "ABCDEFGHI"
        << "y" << QStringList{"3,2=ABCDEFGH", "3,3=None", "3,4=4", "3,5=8", "3,6=None"} << true
        << QStringList{cutBox(8)};
    // A refused name must stop the fill as well, so the four cells stay empty.
    QTest::newRow("824 a name not cut fills nothing")
        << 824 << 20 << noTable << empty824 << 3 << 2 << "ABCDEFGHI"
        << "n" << QStringList{"3,2=old", "3,3=", "3,4=", "3,5=", "3,6="} << false
        << QStringList{cutBox(8)};
    QTest::newRow("824 set cells stay")
        << 824 << 20 << noTable << QStringList{"3,1=2012", "3,3=Yes", "3,4=2", "3,5=6", "3,6=No"}
        << 3 << 2 << "AB"
        << "" << QStringList{"3,2=AB", "3,3=Yes", "3,4=2", "3,5=6", "3,6=No"} << true << none;
    // With text 10000 in column 1 there is no station number to measure, so column 4 stays empty.
    // Column 5 is still filled with 2, the length of AB.
    QTest::newRow("824 a port without a station number")
        << 824 << 20 << noTable << QStringList{"3,1=" + text(10000), "3,4=", "3,5="} << 3 << 2
        << "AB"
        << "" << QStringList{"3,4=", "3,5=2"} << true << none;
    // The name in column 2 sets the lower bound of column 5. With these eight characters the range
    // is 8 to 20, and both ends are accepted.
    const QStringList named824{"3,2=ABCDEFGH"};
    QTest::newRow("824 column 5 takes the name's length")
        << 824 << 20 << noTable << named824 << 3 << 5 << "8"
        << "" << QStringList{"3,5=8"} << true << none;
    QTest::newRow("824 column 5 takes 20") << 824 << 20 << noTable << named824 << 3 << 5 << "20"
                                           << "" << QStringList{"3,5=20"} << true << none;
    QTest::newRow("824 column 5 below the name's length")
        << 824 << 20 << noTable << named824 << 3 << 5 << "7"
        << "" << QStringList{"3,5=old"} << false << QStringList{rangeBox(8, 20)};
    QTest::newRow("824 column 5 above 20")
        << 824 << 20 << noTable << named824 << 3 << 5 << "21"
        << "" << QStringList{"3,5=old"} << false << QStringList{rangeBox(8, 20)};
    QTest::newRow("824 column 4 takes 8") << 824 << 20 << noTable << none << 3 << 4 << "8"
                                          << "" << QStringList{"3,4=8"} << true << none;
    QTest::newRow("824 column 4 refuses 9")
        << 824 << 20 << noTable << none << 3 << 4 << "9"
        << "" << QStringList{"3,4=old"} << false << QStringList{rangeBox(0, 8)};

    // 826: "SELF" stands in both cells of the pair or in neither.
    QTest::newRow("826 SELF in column 1")
        << 826 << 20 << noTable << none << 3 << 1 << "SELF"
        << "" << QStringList{"3,1=SELF", "3,2=SELF", "3,3=r3c3"} << true << none;
    // Blanks around SELF don't count, and the edited cell ends up without them too. The pair works
    // in both directions: here column 2 sets column 1.
    QTest::newRow("826 SELF in column 2")
        << 826 << 20 << noTable << none << 3 << 2 << " SELF "
        << "" << QStringList{"3,1=SELF", "3,2=SELF"} << true << none;
    // Column 3 reaches back to column 2 and not on to column 4, which keeps its text.
    QTest::newRow("826 SELF in column 3 pairs with column 2")
        << 826 << 20 << noTable << none << 3 << 3 << "SELF"
        << "" << QStringList{"3,2=SELF", "3,3=SELF", "3,4=r3c4"} << true << none;
    // Taking SELF out of one cell must take it out of the other as well. Column 2 gets 1 and not
    // the 5 that was typed in column 1.
    QTest::newRow("826 a value beside SELF")
        << 826 << 20 << noTable << QStringList{"3,2=SELF"} << 3 << 1 << "5"
        << "" << QStringList{"3,1=5", "3,2=1"} << true << none;
    // The word is matched with its case, so "self" is stored like an ordinary value and column 2
    // keeps its x.
    QTest::newRow("826 self in lower case is a value")
        << 826 << 20 << noTable << QStringList{"3,2=x"} << 3 << 1 << "self"
        << "" << QStringList{"3,1=self", "3,2=x"} << true << none;

    // 829: the printer's address in row 4.
    QTest::newRow("829 row 4 digits") << 829 << 20 << noTable << none << 4 << 1 << "192168001010"
                                      << "" << QStringList{"4,1=192.168.1.10"} << true << none;
    // Eleven digits can't be split into four groups of three, so the text is refused for its
    // length.
    QTest::newRow("829 row 4 short")
        << 829 << 20 << noTable << none << 4 << 1 << "19216800101"
        << "" << QStringList{"4,1=old"} << false << QStringList{kTooShort12};
    QTest::newRow("829 row 3 has no rule") << 829 << 20 << noTable << none << 3 << 1 << "1"
                                           << "" << QStringList{"3,1=1"} << true << none;

    // 807 and 8071 after the table: fields the record types share.
    const QString named807 = namedColumns(807);
    const QString named8071 = namedColumns(8071);
    // The copies lose the blanks, but the edited cell keeps " 7 " as typed. Columns 2 and 6 are
    // listed to show that the copy doesn't spread further.
    QTest::newRow("807 row 2 column 1 to columns 4 and 5")
        << 807 << 20 << named807 << none << 2 << 1 << " 7 "
        << "" << QStringList{"2,1= 7 ", "2,2=r2c2", "2,4=7", "2,5=7", "2,6=r2c6"} << true << none;
    QTest::newRow("807 row 2 column 11 to columns 4 and 5")
        << 807 << 20 << named807 << none << 2 << 11 << "7"
        << "" << QStringList{"2,4=7", "2,5=7", "2,10=r2c10", "2,12=r2c12"} << true << none;
    QTest::newRow("807 row 2 column 4 to column 5")
        << 807 << 20 << named807 << none << 2 << 4 << "7"
        << "" << QStringList{"2,3=r2c3", "2,5=7", "2,6=r2c6"} << true << none;
    QTest::newRow("807 row 2 column 5 to column 4")
        << 807 << 20 << named807 << none << 2 << 5 << "7"
        << "" << QStringList{"2,3=r2c3", "2,4=7", "2,6=r2c6"} << true << none;
    // An edit in the middle of the group goes to both sides: columns 6 to 10 all get 7, and
    // columns 5 and 11, just outside, stay.
    QTest::newRow("807 row 2 column 8 to columns 6 to 10")
        << 807 << 20 << named807 << none << 2 << 8 << "7"
        << "" << QStringList{"2,5=r2c5", "2,6=7", "2,7=7", "2,8=7", "2,9=7", "2,10=7", "2,11=r2c11"}
        << true << none;
    QTest::newRow("807 row 3 stays alone")
        << 807 << 20 << named807 << none << 3 << 1 << "7"
        << "" << QStringList{"3,1=7", "3,4=r3c4", "3,5=r3c5"} << true << none;
    // On 807 an edit in row 11 isn't copied. Sheet 8071 does copy in that row, as the last case
    // shows, so the two sheets can't share one rule for it.
    QTest::newRow("807 row 11 stays alone")
        << 807 << 20 << named807 << none << 11 << 11 << "7"
        << "" << QStringList{"11,11=7", "11,12=r11c12", "11,4=r11c4"} << true << none;
    // The copying belongs to the step after the table's check. With no row for 807 in the table
    // that step isn't reached, and the typed text simply stays.
    QTest::newRow("807 without a table row nothing is copied")
        << 807 << 20 << noTable << none << 2 << 1 << "7"
        << "" << QStringList{"2,1=7", "2,4=r2c4", "2,5=r2c5"} << true << none;
    // A refusal by the table ends the edit before the copying: 10 is above 9, so columns 4 and 5
    // must not receive it.
    QTest::newRow("807 refused by the table: nothing is copied")
        << 807 << 20 << k807Refusing << none << 2 << 1 << "10"
        << "" << QStringList{"2,1=old", "2,4=r2c4", "2,5=r2c5"} << false
        << QStringList{rangeBox(0, 9)};
    QTest::newRow("8071 row 2 column 1 to columns 4 and 5")
        << 8071 << 20 << named8071 << none << 2 << 1 << "7"
        << "" << QStringList{"2,4=7", "2,5=7"} << true << none;
    // Column 2 lies outside the group it fills. Columns 10 and 15 mark its two edges, and column 4
    // shows that the copy made in row 2 doesn't happen in row 11.
    QTest::newRow("8071 row 11 to columns 11 to 14")
        << 8071 << 20 << named8071 << none << 11 << 2 << "7"
        << "" << QStringList{"11,2=7",  "11,10=r11c10", "11,11=7",      "11,12=7",
                             "11,13=7", "11,14=7",      "11,15=r11c15", "11,4=r11c4"}
        << true << none;
}

void Rules800To829Test::rules()
{
    QFETCH(int, mmc);
    QFETCH(int, rows);
    QFETCH(QString, table);
    QFETCH(QStringList, given);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, answers);
    QFETCH(QStringList, expected);
    QFETCH(bool, valid);
    QFETCH(QStringList, shown);

    AfterEditSheet sheet(itemRows() + table, rows, 16);
    // The sheet's own texts get the same wording that kUsed and kDots are built from. This has to
    // be done before the edit, because the messages are made during it.
    for (const int number : {2040, 2390, 2391})
        sheet.state.gLangTexts.insert(number, 0, text(number));
    sheet.answerQuestions(answers);
    sheet.setCells(given);

    sheet.edit(mmc, row, col, typed);

    QCOMPARE(sheet.cellsNow(expected), expected);
    QCOMPARE(sheet.valid(), valid);
    // Comparing the whole list also catches an extra box: a case with no expected message fails if
    // one appears.
    QCOMPARE(sheet.messagesWithTitles(), shown);
}

VARNIK_TEST_GUILESS_MAIN(Rules800To829Test)
} // namespace rules_800_829_test
#include "rules_800_829_test.moc"
