/*
 * Runs single-cell edits on sheets 101, 112, 115, 1151, 217 and 222 and checks what the after-edit
 * rules make of them. Each data row gives a starting grid, the database contents, the edited cell
 * and the expected result. The runner builds a fresh sheet from it, performs one edit, then
 * compares the whole grid, the validity flag, the messages and the picker's offer. A second pair
 * of methods follows a message text brought in by an edit into the letter check made for saving,
 * which reads the record of shown texts kept in the sheet's window.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"
#include "sheet/cell_selection.h"
#include "sheet/sheet_context.h"
#include "sheet/text_letters.h"

namespace rules_100_299_test {

using namespace Qt::StringLiterals;

namespace {

// A system mask that leaves out system kind 1.
const QString kNotKind1 = u'0' + QString(36, u'1');

// The sheets whose rules run after the table have every cell named there
// without a check of its own; the preset texts of the message list: 8 has a
// first row for other kinds, 16, 17 and 21 are own messages on kinds 30 to
// 37.
const QString kSheetInfo = afterEditRow(112, 0, QString(20, u'4'), {}) +
                           afterEditRow(115, 0, QString(20, u'4'), {}) +
                           afterEditRow(1151, 0, QString(20, u'4'), {}) +
                           afterEditRow(217, 0, QString(20, u'4'), {}) + uR"sql(
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "default_text") VALUES (715, 5, 'Preset five');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "default_text") VALUES (715, 6, 'Preset six');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "default_text", "System") VALUES (715, 8, 'Elsewhere eight', '%1');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "default_text") VALUES (715, 8, 'Preset eight');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "default_text") VALUES (715, 16, 'Preset sixteen');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "default_text") VALUES (715, 17, 'Preset seventeen');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "default_text") VALUES (715, 21, 'Preset twenty-one');
INSERT INTO "default_english" ("mmc_no", "mmc_field_index", "default_text") VALUES (724, 6, 'Another sheet six');
)sql"_s.arg(kNotKind1);

// The message list: messages 5 and 7 of tenant 1 (7 blank), 5 of tenant 2
// and 17 of tenant 1, which station 5's own text overrides. Station 5 has
// an own text for its second own message, none for its first. Ports 10 to
// 14 have type 5 but for 12; 13 is not in the plan and 14 has no number.
const QString kWork = uR"sql(
INSERT INTO "715" VALUES (0, 4, 'Listed five'), (0, 6, '   '), (1, 4, 'Second tenant five'), (0, 16, 'Listed seventeen');
INSERT INTO "1151" ("port_no", "own_msg_1", "own_msg_2") VALUES (4, 'Not this station', 'Not this station'), (5, NULL, '  Own second ');
INSERT INTO "221" VALUES (10, 5), (11, 5), (12, 3), (13, 5), (14, 5);
INSERT INTO "724" VALUES (10, 0, '301', '401'), (11, 0, '302', NULL), (12, 0, '303', NULL), (14, 0, NULL, NULL);
)sql"_s;

// Port 10 keeps its numbers 301 and 401 but has type 3, so a typed 301 is in the plan and still
// belongs to no type-5 port.
const QString kNoType5 = uR"sql(
INSERT INTO "221" VALUES (10, 3);
INSERT INTO "724" VALUES (10, 0, '301', '401');
)sql"_s;

// A header row and one data row of cells a to s (19 columns), port 5 in
// column 0; `cells` replaces cells from column 1 on.
QString portRow(const QStringList& cells)
{
    // The leading 5 is the port by which the 1151 rule finds its row in kWork; port 4 has a row
    // there too, with texts that must not appear.
    QStringList row{u"5"_s};
    row << cells;
    // Pads short rows only; a list of more than 18 cells would give a row wider than the header.
    while (row.size() < 19)
        row << QString();
    return row.join(u'|');
}

// 18 separators make 19 empty cells, the same width as a portRow line, so that linesOf can be
// compared with these strings cell for cell.
const QString kHeader = QString(18, u'|');

} // namespace

// QtTest pairs each slot with the one of the same name ending in _data, so the two must be renamed
// together. The class is declared in a .cpp, which is why the .moc file is included at the end.
class Rules100To299Test : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void messageTextOfTheFile_data();
    void messageTextOfTheFile();
};

// Values are streamed in the order of the addColumn calls and their types are checked at run time,
// so a new column needs a value at the same place in each row below. A plain string literal
// becomes a QString.
void Rules100To299Test::rules_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("systemKind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("grid"); // header row, then data rows
    // Counts the header as row 0, so row 1 is the first data row of the grid.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("pick"); // the picker's answer; "" closes it
    // The complete grid, header included; a rule that also changes a cell it should leave alone
    // fails the comparison.
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("offered"); // "-" when the picker stayed shut

    const QStringList none;
    // Keeps a picker that was not opened apart from one that opened with nothing to offer, which
    // would be an empty list.
    const QStringList shut{u"-"_s};
    const QString tooShort = text(2033) + " (4) " + text(2034);

    // 101: the passcode.
    const QStringList passcode{kHeader, portRow({"201", "x"})};
    // The grid starts with x in column 2, so the **** expected afterwards can only be the old text
    // passed to the edit: a refusal puts that back. Three characters fall short of the four named
    // in the message.
    QTest::newRow("101: three characters are refused")
        << 101 << 1 << 0 << kWork << passcode << 1 << 2 << "123"
        << "****"
        << "" << QStringList{kHeader, portRow({"201", "****"})} << false << QStringList{tooShort}
        << shut;
    // With its blanks the entry has four characters, yet it is refused as 2, so the length is
    // taken without the blanks around it.
    QTest::newRow("101: two characters with blanks around are refused")
        << 101 << 1 << 0 << kWork << passcode << 1 << 2 << " 12 "
        << "****"
        << "" << QStringList{kHeader, portRow({"201", "****"})} << false << QStringList{tooShort}
        << shut;
    QTest::newRow("101: four characters stand")
        << 101 << 1 << 0 << kWork << passcode << 1 << 2 << "1234"
        << "****"
        << "" << QStringList{kHeader, portRow({"201", "1234"})} << true << none << shut;

    // 112: a second number needs its first.
    const QStringList alarms{kHeader,
                             portRow({"201", "w", "", "", "t", "w", "", "", "t", "w", "7"})};
    // Columns 3 and 4, 7 and 8, 11 and 12 are the pairs of this grid. Only column 11 is filled,
    // with 7, so 30 is refused in columns 8 and 4 and accepted in column 12.
    QTest::newRow("112: column 8 without column 7")
        << 112 << 1 << 0 << kWork << alarms << 1 << 8 << "30"
        << ""
        << "" << alarms << false << QStringList{text(2037)} << shut;
    QTest::newRow("112: column 4 without column 3")
        << 112 << 1 << 0 << kWork << alarms << 1 << 4 << "30"
        << ""
        << "" << alarms << false << QStringList{text(2037)} << shut;
    QTest::newRow("112: column 12 after column 11")
        << 112 << 1 << 0 << kWork << alarms << 1 << 12 << "30"
        << ""
        << ""
        << QStringList{kHeader,
                       portRow({"201", "w", "", "", "t", "w", "", "", "t", "w", "7", "30"})}
        << true << none << shut;
    // The dependence runs one way: the first number of a pair may be entered while column 4 beside
    // it is still empty.
    QTest::newRow("112: column 3 has no rule")
        << 112 << 1 << 0 << kWork << alarms << 1 << 3 << "8"
        << ""
        << ""
        << QStringList{kHeader, portRow({"201", "w", "8", "", "t", "w", "", "", "t", "w", "7"})}
        << true << none << shut;

    // 115 and 1151: the message text beside its number.
    const QStringList message{kHeader, portRow({"201", "", "old text"})};
    // Builds the expected grid with the number in column 2 and its text in column 3. The other
    // cells stay as in message, so the cases differ in these two only.
    const auto shows = [&](const QString& number, const QString& shownText) {
        return QStringList{kHeader, portRow({"201", number, shownText})};
    };
    // This text is in neither the preset rows nor the listed ones above; the number 0 brings it
    // without a message of its own.
    QTest::newRow("115: 0 cancels") << 115 << 1 << 0 << kWork << message << 1 << 2 << "0"
                                    << ""
                                    << "" << shows("0", "Cancel PGM MSG") << true << none << shut;
    // Sheet 715 counts its messages from 0 and the preset table from 1: typed 5 is index 4 in the
    // list and field 5 among the presets. Both exist here, and the listed text wins.
    QTest::newRow("115: a listed message")
        << 115 << 1 << 0 << kWork << message << 1 << 2 << "5"
        << ""
        << "" << shows("5", "Listed five") << true << none << shut;
    QTest::newRow("115: a listed message of the second tenant")
        << 115 << 1 << 1 << kWork << message << 1 << 2 << "5"
        << ""
        << "" << shows("5", "Second tenant five") << true << none << shut;
    // Typed 7 is index 6, whose text is three blanks. The cell comes out empty, and the earlier
    // text does not stay behind.
    QTest::newRow("115: a listed message without text shows nothing")
        << 115 << 1 << 0 << kWork << message << 1 << 2 << "7"
        << ""
        << "" << shows("7", "") << true << none << shut;
    // Tenant 1 has nothing at index 5, so the preset of field 6 is used. The row for sheet 724
    // with the same field number must not be picked up.
    QTest::newRow("115: an unlisted message shows its preset text")
        << 115 << 1 << 0 << kWork << message << 1 << 2 << "6"
        << ""
        << "" << shows("6", "Preset six") << true << none << shut;
    // Field 8 has two presets. The mask of the first has 0 at the place of kind 1, so this system
    // has to pass over it and take the second, although the first was inserted earlier.
    QTest::newRow("115: the preset text of this system")
        << 115 << 1 << 0 << kWork << message << 1 << 2 << "8"
        << ""
        << "" << shows("8", "Preset eight") << true << none << shut;
    QTest::newRow("115: a message without any text")
        << 115 << 1 << 0 << kWork << message << 1 << 2 << "9"
        << ""
        << "" << shows("9", "") << true << none << shut;
    // Index 16 is listed for the first tenant only. For the second one the search goes on to the
    // preset instead of borrowing the other tenant's text.
    QTest::newRow("115: another tenant's listed message")
        << 115 << 1 << 1 << kWork << message << 1 << 2 << "17"
        << ""
        << "" << shows("17", "Preset seventeen") << true << none << shut;
    // On kind 31 number 17 leads to own_msg_2 of port 5. That text comes before both the listed
    // and the preset seventeen, and its outer blanks are dropped.
    QTest::newRow("1151 on kind 31: the station's own text")
        << 1151 << 31 << 0 << kWork << message << 1 << 2 << "17"
        << ""
        << "" << shows("17", "Own second") << true << none << shut;
    // Number 16 is an own message on this kind and own_msg_1 is NULL. The cell is emptied; falling
    // back to the preset would show a text the station does not have.
    QTest::newRow("1151 on kind 31: no own text drops the preset")
        << 1151 << 31 << 0 << kWork << message << 1 << 2 << "16"
        << ""
        << "" << shows("16", "") << true << none << shut;
    QTest::newRow("1151 on kind 31: past the own messages")
        << 1151 << 31 << 0 << kWork << message << 1 << 2 << "21"
        << ""
        << "" << shows("21", "Preset twenty-one") << true << none << shut;
    // The own messages begin at another number on this kind: 27 is the second one here, where kind
    // 31 has 17.
    QTest::newRow("1151 on kind 35: message 27 is the second own one")
        << 1151 << 35 << 0 << kWork << message << 1 << 2 << "27"
        << ""
        << "" << shows("27", "Own second") << true << none << shut;
    QTest::newRow("1151 on kind 12: no own texts")
        << 1151 << 12 << 0 << kWork << message << 1 << 2 << "16"
        << ""
        << "" << shows("16", "Preset sixteen") << true << none << shut;
    // A refused number puts back the old 3 and leaves the text in column 3 as it was, so the text
    // is replaced only after the range check has passed.
    QTest::newRow("1151: 256 is past a byte")
        << 1151 << 31 << 0 << kWork << message << 1 << 2 << "256"
        << "3"
        << "" << shows("3", "old text") << false << QStringList{rangeMessage(0, 254)} << shut;
    QTest::newRow("1151: below 0")
        << 1151 << 31 << 0 << kWork << message << 1 << 2 << "-1"
        << "3"
        << "" << shows("3", "old text") << false << QStringList{rangeMessage(0, 254)} << shut;
    QTest::newRow("1151: 255 is the code for no message")
        << 1151 << 31 << 0 << kWork << message << 1 << 2 << "255"
        << "3"
        << "" << shows("3", "old text") << false << QStringList{rangeMessage(0, 254)} << shut;
    // The upper limit itself is accepted. No text exists for it, so column 3 is cleared just as
    // for number 9 on sheet 115.
    QTest::newRow("1151: 254 is a message")
        << 1151 << 31 << 0 << kWork << message << 1 << 2 << "254"
        << "3"
        << "" << shows("254", "") << true << none << shut;

    // 115: the times and dates.
    const QStringList entries{
        kHeader, portRow({"201", "5", "t", ":", "10", "30", "/", "Mar", "12", ":", "9", "5"})};
    // Takes the cells from column 4 on. They form groups of three, a mark and two numbers,
    // starting at columns 4, 7 and 10: a colon goes with hour and minute, a slash with month and
    // day.
    const auto entryRow = [](const QStringList& cells) {
        return QStringList{kHeader, portRow(QStringList{"201", "5", "t"} << cells)};
    };
    // Typing a mark empties the two cells after it, here Mar and 12 in columns 8 and 9, since they
    // were entered under the old mark. The groups on either side keep theirs.
    QTest::newRow("115: a new mark clears its numbers")
        << 115 << 1 << 0 << kWork << entries << 1 << 7 << "/"
        << ":"
        << "" << entryRow({":", "10", "30", "/", "", "", ":", "9", "5"}) << true << none << shut;
    QTest::newRow("115: 13 is no hour")
        << 115 << 1 << 0 << kWork << entries << 1 << 5 << "13"
        << "10"
        << "" << entryRow({":", "10", "30", "/", "Mar", "12", ":", "9", "5"}) << false
        << QStringList{rangeMessage(1, 12)} << shut;
    QTest::newRow("115: 12 is an hour")
        << 115 << 1 << 0 << kWork << entries << 1 << 11 << "12"
        << "9"
        << "" << entryRow({":", "10", "30", "/", "Mar", "12", ":", "12", "5"}) << true << none
        << shut;
    // Only the hour is held to a range under a colon: 75 stands in column 6, while 13 in column 5
    // was refused.
    QTest::newRow("115: a minute has no range here")
        << 115 << 1 << 0 << kWork << entries << 1 << 6 << "75"
        << "30"
        << "" << entryRow({":", "10", "75", "/", "Mar", "12", ":", "9", "5"}) << true << none
        << shut;
    QTest::newRow("115: 13 as a month is not checked here")
        << 115 << 1 << 0 << kWork << entries << 1 << 8 << "13"
        << "Mar"
        << "" << entryRow({":", "10", "30", "/", "13", "12", ":", "9", "5"}) << true << none
        << shut;
    // Under a slash it is the second number that is checked, 1 to 31; the month before it, in
    // column 8, is taken as typed.
    QTest::newRow("115: 32 is no day")
        << 115 << 1 << 0 << kWork << entries << 1 << 9 << "32"
        << "12"
        << "" << entryRow({":", "10", "30", "/", "Mar", "12", ":", "9", "5"}) << false
        << QStringList{rangeMessage(1, 31)} << shut;
    QTest::newRow("115: 31 is a day")
        << 115 << 1 << 0 << kWork << entries << 1 << 9 << "31"
        << "12"
        << "" << entryRow({":", "10", "30", "/", "Mar", "31", ":", "9", "5"}) << true << none
        << shut;
    QTest::newRow("1151: 13 is no hour either")
        << 1151 << 31 << 0 << kWork << entries << 1 << 11 << "13"
        << "9"
        << "" << entryRow({":", "10", "30", "/", "Mar", "12", ":", "9", "5"}) << false
        << QStringList{rangeMessage(1, 12)} << shut;

    // 217: pairs. 201 and 202 are a pair, 203 and 204 too; 205 has none.
    const QStringList pairs{"||", "1|201|202", "2|202|201", "3|203|204", "4|204|203", "5|205|"};
    // Four rows change by one entry. 201 takes 204, row 4 answers with 201, and the partners left
    // behind, 202 and 203, are emptied, so that no row still names a station that has gone to
    // another.
    QTest::newRow("217: a new partner, with the old pairs undone")
        << 217 << 1 << 0 << kWork << pairs << 1 << 2 << "204"
        << "202"
        << "" << QStringList{"||", "1|201|204", "2|202|", "3|203|", "4|204|201", "5|205|"} << true
        << none << shut;
    // Here the typing station had no partner to release, so only 202, the former partner of 201,
    // loses its entry; the pair 203 and 204 is untouched.
    QTest::newRow("217: a station without a partner takes one")
        << 217 << 1 << 0 << kWork << pairs << 5 << 2 << "201"
        << ""
        << "" << QStringList{"||", "1|201|205", "2|202|", "3|203|204", "4|204|203", "5|205|201"}
        << true << none << shut;
    // 209 is in no row, so there is nothing to write back to and no pair to undo; the entry itself
    // still stands.
    QTest::newRow("217: a number of no row changes no other row")
        << 217 << 1 << 0 << kWork << pairs << 5 << 2 << "209"
        << ""
        << "" << QStringList{"||", "1|201|202", "2|202|201", "3|203|204", "4|204|203", "5|205|209"}
        << true << none << shut;
    QTest::newRow("217: a station is no partner of itself")
        << 217 << 1 << 0 << kWork << pairs << 3 << 2 << "203"
        << "204"
        << "" << pairs << false << QStringList{text(2036)} << shut;

    // 222: the stations of type-5 ports.
    const QStringList stations{"|||", "1|201|x|y"};
    // For the first tenant the type-5 ports 10 and 11 give 301 and 302. Port 12 drops out by its
    // type, 13 by having no row in 724 and 14 by its NULL. A typed number among the two is
    // accepted without opening the picker.
    QTest::newRow("222: a listed number stands without the list")
        << 222 << 1 << 0 << kWork << stations << 1 << 2 << "302"
        << "x"
        << "" << QStringList{"|||", "1|201|302|y"} << true << none << shut;
    QTest::newRow("222: another number opens the list")
        << 222 << 1 << 0 << kWork << stations << 1 << 2 << "303"
        << "x"
        << "301" << QStringList{"|||", "1|201|301|y"} << true << none << QStringList{"301", "302"};
    // Closing the list refuses the edit and restores x, but without a message, unlike the refusals
    // of the other sheets.
    QTest::newRow("222: the list closed without a choice")
        << 222 << 1 << 0 << kWork << stations << 1 << 2 << "303"
        << "x"
        << "" << stations << false << none << QStringList{"301", "302"};
    QTest::newRow("222: the second tenant's numbers")
        << 222 << 1 << 1 << kWork << stations << 1 << 2 << "401"
        << "x"
        << "" << QStringList{"|||", "1|201|401|y"} << true << none << shut;
    // Port 11 has 302 for the first tenant and NULL for the second, so the number counts as
    // unknown here and the list offers 401 alone.
    QTest::newRow("222: the second tenant has no 302")
        << 222 << 1 << 1 << kWork << stations << 1 << 2 << "302"
        << "x"
        << "" << stations << false << none << QStringList{"401"};
    // With nothing to offer the picker is not opened at all; a message takes its place.
    QTest::newRow("222: no port of type 5")
        << 222 << 1 << 0 << kNoType5 << stations << 1 << 2 << "301"
        << "x"
        << "" << stations << false << QStringList{text(2023)} << shut;
    // Port 11 now has the right type but no row in 724, and port 10 has a number but the wrong
    // type. Both conditions must hold on the same port.
    QTest::newRow("222: type-5 ports without numbers")
        << 222 << 1 << 1 << kNoType5 + u"INSERT INTO \"221\" VALUES (11, 5);"_s << stations << 1
        << 2 << "301"
        << "x"
        << "" << stations << false << QStringList{text(2023)} << shut;
    QTest::newRow("222: other columns have no rule")
        << 222 << 1 << 0 << kNoType5 << stations << 1 << 3 << "anything"
        << "y"
        << "" << QStringList{"|||", "1|201|x|anything"} << true << none << shut;
}

// The setup has to be complete before the edit, because the rules read the tenant, the database
// and the picker while it runs. The four comparisons come after it and stop at the first that
// fails.
void Rules100To299Test::rules()
{
    QFETCH(int, mmc);
    QFETCH(int, systemKind);
    QFETCH(int, tenant);
    QFETCH(QString, work);
    QFETCH(QStringList, grid);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, old);
    QFETCH(QString, pick);
    QFETCH(QStringList, after);
    QFETCH(bool, valid);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, offered);

    AfterEditSheet sheet(kSheetInfo, 2, 2, work, systemKind);
    // The 112 cases expect exactly this text, so it has to be among the state's texts before a
    // rule asks for it.
    sheet.state.gLangTexts.insert(2037, 0, text(2037));
    sheet.form.grdForm = gridOf(grid, 1, 1);
    sheet.form.cboTenant.AddItem(u"1"_s);
    sheet.form.cboTenant.AddItem(u"2"_s);
    // The index counts from 0, as the tenant column of the 715 rows does: 0 is the first tenant, 1
    // the second. Both items are added first so that index 1 exists.
    sheet.form.cboTenant.setListIndex(tenant);
    ScriptedPicker picker;
    picker.answer = pick;
    // The services hold only the address of this local object, so it has to live until the edit
    // has returned.
    sheet.services.cellPicker = &picker;

    sheet.edit(mmc, row, col, typed, old);
    QCOMPARE(linesOf(sheet.form.grdForm), after);
    QCOMPARE(sheet.valid(), valid);
    QCOMPARE(sheet.messages(), shown);
    QCOMPARE(picker.shown ? picker.offered : QStringList{u"-"_s}, offered);
}

// Each row seeds one source of a Hangul text and the number that leads to it: 26 is the first own
// message on kind 35, and 5 is index 4 of the first tenant's list.
void Rules100To299Test::messageTextOfTheFile_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("systemKind");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("number");
    const QString hangul = u"\uC804\uD654 \uAD50\uD658"_s;
    QTest::newRow("1151 on kind 35: the station's own text")
        << 1151 << 35
        << uR"sql(INSERT INTO "1151" ("port_no", "own_msg_1") VALUES (5, '%1');)sql"_s.arg(hangul)
        << "26";
    QTest::newRow("115: the tenant's list")
        << 115 << 1 << uR"sql(INSERT INTO "715" VALUES (0, 4, '%1');)sql"_s.arg(hangul) << "5";
}

// A message number typed brings its text from the file: under English a
// Hangul text made under Korean is the file's own, and the save keeps it as
// it keeps one the display showed; the same text typed is refused.
void Rules100To299Test::messageTextOfTheFile()
{
    QFETCH(int, mmc);
    QFETCH(int, systemKind);
    QFETCH(QString, work);
    QFETCH(QString, number);
    const QString hangul = u"\uC804\uD654 \uAD50\uD658"_s;

    AfterEditSheet sheet(kSheetInfo, 2, 2, work, systemKind);
    // Pattern for the refusal; the last check looks for its beginning with the sheet number filled
    // in.
    sheet.state.gLangTexts.insert(9422, 0, u"MMC %1, row %2, column %3: \"%4\""_s);
    sheet.state.gLangTexts.insert(9921, 0, u"lacks \"%1\"."_s);
    sheet.form.grdForm = gridOf({kHeader, portRow({})}, 1, 1);
    // What the display showed.
    sheet.context->window.shownTexts = textletters::ShownTexts(sheet.form.grdForm);
    // Column 3 was empty when the shown texts were recorded, so the Hangul expected there next can
    // only have come with this edit.
    sheet.edit(mmc, 1, 2, number, QString());
    QCOMPARE(sheet.cell(1, 3), hangul);
    // A reference and not a copy, so both checks below read the window's record as the edit left
    // it.
    const textletters::ShownTexts& shown = sheet.context->window.shownTexts;
    QVERIFY_RESULT(textletters::checkCells(sheet.state, sheet.form.grdForm, mmc, shown));

    // Written straight into the grid, past the edit, so column 5 gets the same letters without a
    // number that brought them. Column 3 still holds its accepted text, which makes this cell the
    // reason for the refusal.
    sheet.form.grdForm.setTextMatrix(1, 5, hangul);
    const Result<void> typed = textletters::checkCells(sheet.state, sheet.form.grdForm, mmc, shown);
    QVERIFY(!typed);
    QVERIFY2(typed.error().message.contains(u"MMC %1"_s.arg(mmc)),
             qPrintable(typed.error().message));
}

VARNIK_TEST_GUILESS_MAIN(Rules100To299Test)
} // namespace rules_100_299_test
#include "rules_100_299_test.moc"
