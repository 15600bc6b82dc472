/*
 * Makes cell edits in an open sheet window and checks what they leave behind: the cell's text, the
 * changed and valid flags, the messages and the calls logged by the harness. Entering a cell takes
 * a snapshot of its text. After an edit the new text is compared with the snapshot and judged by
 * the sheet's own row rules or by the harness's check, and a refused text gives way to the
 * snapshot. A click also decides whether the cell may be edited, so tests that need an open cell
 * set this after clicking.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet/cell_rules.h"
#include "window_harness.h"

namespace edit_protocol_test {

namespace {

// A sheet open with its family's texts in every cell.
struct OpenSheet
{
    WindowHarness h;
    SheetWindow* window = nullptr;

    // Version, family and list have to be in place before open(0). The log and the messages of the
    // opening are then read away, so that a test sees what its own edit caused.
    OpenSheet(int mmc, int rows, int version = 303, const QString& flags = QStringLiteral("00"))
        : h(layoutRow(mmc, rows, 4, flags))
    {
        h.state.gDbVersion = version;
        h.registerFamily(SheetFamilyRegistry::familyOf(mmc, SheetFamilyRegistry::Side::Display));
        h.setList({mmcItem(mmc)});
        window = h.open(0);
        h.take();
        h.messages();
    }
    Grid& grid() { return window->form().grdForm; }
    SheetEditState& edit() { return window->edit(); }
};

} // namespace

class EditProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void acceptedAndRefusedEdits_data();
    void acceptedAndRefusedEdits();
    void snapshotOnlyOnEnterOrClick();
    void typingOnASelectedCellEditsIt_data();
    void typingOnASelectedCellEditsIt();
    void listCellsHoldTheirEntries_data();
    void listCellsHoldTheirEntries();
    void fixedCellsChangeNothing();
    void sheet841Rows_data();
    void sheet841Rows();
    void editabilityOf841AndOlderFiles();
    void sheet8351Rows_data();
    void sheet8351Rows();
    void cardSlotFollowsTheCursor();
    void checksOf845UseTheSubSheet();
    void cellRulesOfTheTables();
};

void EditProtocolTest::acceptedAndRefusedEdits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("changed");
    QTest::newRow("accepted") << "201"
                              << "201" << true << true;
    // The check is asked and says no, so the text from before the edit returns.
    QTest::newRow("refused") << "bad"
                             << "r2c1" << true << false;
    QTest::newRow("unchanged") << "r2c1"
                               << "r2c1" << false << false;
    // The comparison with the old text ignores blanks at both ends, so no check is asked; the cell
    // still keeps the blanks as typed.
    QTest::newRow("blanks around only") << "  r2c1 "
                                        << "  r2c1 " << false << false;
}

void EditProtocolTest::acceptedAndRefusedEdits()
{
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(bool, checked);
    QFETCH(bool, changed);
    OpenSheet s(100, 5);
    s.h.refused = {QStringLiteral("bad")};
    typeInto(s.grid(), 2, 1, typed);
    QCOMPARE(s.grid().TextMatrix(2, 1), cell);
    QCOMPARE(s.h.take(), checked ? QStringList{"check 100 2,1"} : QStringList());
    QCOMPARE(s.edit().gSheetChanged, changed);
    // An edit that needed no check counts as valid too; a refusal alone gives false.
    QCOMPARE(s.edit().gEditValid, typed != u"bad");
}

// Cell 2,1 goes from r2c1 to first, then bad is refused. As the snapshot is still r2c1, the
// refusal also undoes the accepted edit.
void EditProtocolTest::snapshotOnlyOnEnterOrClick()
{
    OpenSheet s(100, 5);
    s.h.refused = {QStringLiteral("bad")};
    typeInto(s.grid(), 2, 1, QStringLiteral("first"));
    // The editor opened again on the same cell, without a click or a move,
    // compares with and restores the text from before the first edit.
    s.grid().setEditable(GridEditable::KbdMouse);
    s.grid().EditCell();
    s.grid().setEditText(QStringLiteral("bad"));
    s.grid().commitEdit();
    QCOMPARE(s.grid().TextMatrix(2, 1), QStringLiteral("r2c1"));
    QVERIFY(!s.edit().gEditValid);
    QVERIFY(s.edit().gSheetChanged); // from the first edit
}

void EditProtocolTest::typingOnASelectedCellEditsIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("small letters") << "desk";
    QTest::newRow("a capital first") << "Desk";
    QTest::newRow("digits") << "201";
    QTest::newRow("a shifted sign first") << "#12";
}

void EditProtocolTest::typingOnASelectedCellEditsIt()
{
    QFETCH(QString, typed);
    OpenSheet s(100, 5);
    GridInput input(s.grid());
    input.click(2, 1);
    // Set after the click, because the click decides the editability of the cell it lands on.
    s.grid().setEditable(GridEditable::KbdMouse);
    input.typeText(typed);
    input.enter();
    QCOMPARE(s.grid().TextMatrix(2, 1), typed);
}

void EditProtocolTest::listCellsHoldTheirEntries_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted"); // entered as a paste is, not in a list editor
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("refusedHere");
    QTest::newRow("an entry") << "202" << false << "202" << false;
    // A beginning is completed to the first entry that fits: 20 fits 201, 202 and 205, so 201 is
    // taken.
    QTest::newRow("the start of an entry") << "20" << false << "201" << false;
    QTest::newRow("no entry begins with it") << "299" << false << "r2c1" << true;
    // A paste is the sheet's own check's to judge.
    QTest::newRow("pasted") << "299" << true << "299" << false;
}

void EditProtocolTest::listCellsHoldTheirEntries()
{
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, cell);
    QFETCH(bool, refusedHere);
    OpenSheet s(100, 5);
    GridInput input(s.grid());
    input.click(2, 1);
    s.grid().setEditable(GridEditable::KbdMouse);
    s.grid().setComboList(QStringLiteral("201|202|205"));
    if (pasted) {
        // Enters the text without a list editor and passes the window's after-edit step along, so
        // 299 reaches the sheet's check although it is not an entry.
        s.grid().enterText(2, 1, typed, [&] { s.window->grdForm_AfterEdit(2, 1); });
    } else {
        input.typeText(typed);
        input.enter();
    }
    QCOMPARE(s.grid().TextMatrix(2, 1), cell);
    QCOMPARE(s.h.messages().size(), refusedHere ? 1 : 0);
    QCOMPARE(s.edit().gEditValid, !refusedHere);
    // A refused text never reaches the sheet's own check.
    QCOMPARE(s.h.take().size(), refusedHere ? 0 : 1);
}

// If the click in column 0 counted as entering a cell, it would replace the snapshot and decide
// the editability afresh.
void EditProtocolTest::fixedCellsChangeNothing()
{
    OpenSheet s(100, 5);
    GridInput input(s.grid());
    input.click(2, 1);
    QCOMPARE(s.edit().gOldCellText, QStringLiteral("r2c1"));
    s.grid().setEditable(GridEditable::KbdMouse);
    // A click in the fixed column: nothing moves, nothing changes.
    input.click(3, 0);
    QCOMPARE(s.edit().gOldCellText, QStringLiteral("r2c1"));
    QCOMPARE(s.grid().Editable(), GridEditable::KbdMouse);
}

// An edit here ends in one of three ways: taken over, perhaps reshaped; refused with a message; or
// silently put back while the sheet still counts as changed.
void EditProtocolTest::sheet841Rows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell"); // "old" for the text before the edit
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("message");
    // Two places stay open for the limits of a row, the lower one first: arg(0).arg(255) names 0
    // and 255.
    const QString range =
        text(2025) + QStringLiteral(" %1 ") + text(2026) + QStringLiteral(" %2") + text(2027);
    // Twelve digits are cut into threes and lose their leading zeros: 192, 168, 001, 010 gives
    // 192.168.1.10.
    QTest::newRow("address") << 21 << "192168001010"
                             << "192.168.1.10" << true << QString();
    QTest::newRow("address byte over 255") << 21 << "192168001256"
                                           << "old" << false << range.arg(0).arg(255);
    QTest::newRow("address of eleven digits")
        << 21 << "19216800101"
        << "old" << false << text(2033) + " (12) " + text(2034);
    // This text is twelve characters long as well, so the dots and not the length get it refused,
    // with a different message.
    QTest::newRow("address with dots") << 21 << "192.168.1.10"
                                       << "old" << false << text(2390) + "\r\n" + text(2391);
    // The last two digits go behind the point, so 123 gives V1.23 and 3507 gives V35.07.
    QTest::newRow("version of three digits") << 3 << "123"
                                             << "V1.23" << true << QString();
    QTest::newRow("version of four digits") << 3 << "3507"
                                            << "V35.07" << true << QString();
    // No message here: the old text returns, and the sheet is marked as changed all the same.
    QTest::newRow("version too short keeps the old text") << 3 << "12"
                                                          << "old" << true << QString();
    QTest::newRow("version out of range") << 3 << "10000"
                                          << "old" << false << range.arg(0).arg(9999);
    QTest::newRow("row 6 loses leading zeros") << 6 << "007"
                                               << "7" << true << QString();
    // 0 is accepted although it lies outside the range 30 to 1800.
    QTest::newRow("row 43 zero") << 43 << "0"
                                 << "0" << true << QString();
    QTest::newRow("row 43 below range") << 43 << "25"
                                        << "old" << false << range.arg(30).arg(1800);
    // 35 is within the range, but this row takes whole tens.
    QTest::newRow("row 43 not tens") << 43 << "35"
                                     << "old" << false << text(2039);
    QTest::newRow("row 43 top") << 43 << "1800"
                                << "1800" << true << QString();
    QTest::newRow("blank keeps old text") << 27 << "  "
                                          << "old" << true << QString();
    QTest::newRow("row 51 too short") << 51 << "1234567"
                                      << "old" << false << text(2033) + " (8) " + text(2034);
    // Unlike the blanks on row 27, an empty text stands here.
    QTest::newRow("row 88 empty") << 88 << ""
                                  << "" << true << QString();
    QTest::newRow("row 88 over") << 88 << "100"
                                 << "old" << false << range.arg(0).arg(99);
}

void EditProtocolTest::sheet841Rows()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(bool, changed);
    QFETCH(QString, message);
    OpenSheet s(841, 113, 206);
    // Read before typing, since a refused or dropped text has to bring back this one.
    const QString old = s.grid().TextMatrix(row, 1);
    typeInto(s.grid(), row, 1, typed);
    QCOMPARE(s.grid().TextMatrix(row, 1), cell == u"old" ? old : cell);
    QCOMPARE(s.edit().gSheetChanged, changed);
    QCOMPARE(s.h.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(s.h.take(), QStringList()); // the validation of other sheets is not asked
}

// The harness locks both cells. At version 206 row 21 opens in spite of the lock, so sheet 841
// decides there itself; at 205 the lock holds for both.
void EditProtocolTest::editabilityOf841AndOlderFiles()
{
    for (const int version : {206, 205}) {
        OpenSheet s(841, 113, version);
        s.h.locked = {{21, 1}, {20, 1}};
        GridInput input(s.grid());
        input.click(20, 1);
        // Holds the decision for the cell clicked last, so it is read before the next click.
        const GridEditable row20 = s.grid().Editable();
        input.click(21, 1);
        const GridEditable row21 = s.grid().Editable();
        if (version == 206) {
            QCOMPARE(row20, GridEditable::None);
            QCOMPARE(row21, GridEditable::KbdMouse);
        } else {
            // Older files: the sheet's editability rule decides.
            QCOMPARE(row20, GridEditable::None);
            QCOMPARE(row21, GridEditable::None);
        }
    }
}

// The click decides editable and the after-edit check decides accepted. The two are independent: a
// cell closed to clicks can still accept its text.
void EditProtocolTest::sheet8351Rows_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("cell");
    QTest::newRow("group 2 row 1 before 2.13: range 2..9")
        << 212 << 2 << 1 << "1" << true << false << "old";
    QTest::newRow("group 2 row 1 from 2.13: not editable by click")
        << 213 << 2 << 1 << "1" << false << true << "1";
    // Eight characters are wanted: seven are refused, while nine are accepted after the last is
    // cut off.
    QTest::newRow("group 0 row 20 seven characters")
        << 213 << 0 << 20 << "1234567" << true << false << "old";
    QTest::newRow("group 0 row 20 eight characters")
        << 213 << 0 << 20 << "12345678" << true << true << "12345678";
    QTest::newRow("group 0 row 20 nine characters, cut")
        << 213 << 0 << 20 << "123456789" << true << true << "12345678";
    QTest::newRow("group 1 row 3 not editable") << 213 << 1 << 3 << "x" << false << true << "x";
    QTest::newRow("group 0 row 13 range 500..700")
        << 213 << 0 << 13 << "499" << true << false << "old";
}

void EditProtocolTest::sheet8351Rows()
{
    QFETCH(int, version);
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(bool, editable);
    QFETCH(bool, accepted);
    QFETCH(QString, cell);
    OpenSheet s(8351, 22, version, QStringLiteral("01"));
    Selector& groups = s.window->form().cboGroup;
    // Adds entries until the index exists: group 2 needs three, numbered 0 to 2.
    while (groups.ListCount() <= group)
        groups.AddItem(QString::number(groups.ListCount()));
    s.window->mSelectorBusy = true; // choose the group without a redisplay
    groups.setListIndex(group);
    s.window->mSelectorBusy = false;

    GridInput input(s.grid());
    input.click(row, 1);
    QCOMPARE(s.grid().Editable() == GridEditable::KbdMouse, editable);
    const QString old = s.grid().TextMatrix(row, 1);
    // The check itself runs whatever the click decided (a paste gets here too).
    s.h.ui.scripted.answers.enqueue(UserMessages::Answer::Yes);
    // Writes past the editor and calls the after-edit step by hand, so that cells closed to clicks
    // are checked too. The queued Yes is ready should the check ask a question.
    s.grid().setTextMatrix(row, 1, typed);
    s.window->grdForm_AfterEdit(row, 1);
    QCOMPARE(s.edit().gEditValid, accepted);
    QCOMPARE(s.edit().gSheetChanged, accepted);
    QCOMPARE(s.grid().TextMatrix(row, 1), cell == u"old" ? old : cell);
}

// The slot is the row less one: row 5 gives 4 and row 6 gives 5. Right changes just the column, so
// the slot stays.
void EditProtocolTest::cardSlotFollowsTheCursor()
{
    OpenSheet s(999, 10);
    GridInput input(s.grid());
    input.click(5, 1);
    QCOMPARE(s.window->mCardSlot, 4);
    input.keyDown(GridKey::Right);
    QCOMPARE(s.window->mCardSlot, 4);
    input.keyDown(GridKey::Down);
    QCOMPARE(s.window->mCardSlot, 5);
}

// The list offers sheet 845 while the layout belongs to 8450, and the check must name 8450.
// OpenSheet uses one number for both, so the harness is set up by hand here.
void EditProtocolTest::checksOf845UseTheSubSheet()
{
    WindowHarness h(layoutRow(8450, 4, 4, QStringLiteral("01")));
    h.registerFamily(SheetFamilyId::Mmc840);
    h.setList({mmcItem(845)});
    SheetWindow* window = h.open(0);
    h.take();
    typeInto(window->form().grdForm, 2, 1, QStringLiteral("changed"));
    QCOMPARE(h.take(), QStringList{"check 8450 2,1"});
}

void EditProtocolTest::cellRulesOfTheTables()
{
    // Column 1 locked, column 2 two digits, column 3 any key up to 4 bytes
    // with the numbers 1 to 3 offered.
    WindowHarness h(layoutRow(300, 4, 4) +
                    QStringLiteral("INSERT INTO KeyPressEdit (mmc_no, by_row, kinds, max_len_0, "
                                   "max_len_1, max_len_2, max_len_3) VALUES (300, 0, '0029', 0, 0, "
                                   "2, 4);\n"
                                   "INSERT INTO BeforeEdit (mmc_no, by_row, kinds, param_3) "
                                   "VALUES (300, 0, '0003', '001003');\n"));
    // Installed before the window opens, so that the rules already apply to the first click.
    installCellRules(h.services);
    h.setList({mmcItem(300)});
    SheetWindow* window = h.open(0);
    Grid& grid = window->form().grdForm;
    GridInput input(grid);

    input.click(1, 1);
    QCOMPARE(grid.Editable(), GridEditable::None);
    input.click(1, 2);
    QCOMPARE(grid.Editable(), GridEditable::KbdMouse);
    input.doubleClick(1, 2);
    QCOMPARE(grid.editorKind(), GridEditor::Text);
    // The a is dropped as it is no digit, and the 3 because two digits are already in. A limit
    // that counted dropped keys would leave just 1.
    input.typeText(QStringLiteral("1a23"));
    QCOMPARE(grid.EditText(), QStringLiteral("12"));
    input.enter();
    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("12"));
    QCOMPARE(grid.Row(), 2); // Enter moved down a row
    QVERIFY(window->edit().gSheetChanged);

    input.click(2, 3);
    input.doubleClick(2, 3);
    // The halves of param_3, 001 and 003, give the first and last number offered.
    QCOMPARE(grid.editorKind(), GridEditor::EditableList);
    QCOMPARE(grid.editorItems(), (QStringList{"1", "2", "3"}));
}

VARNIK_TEST_GUILESS_MAIN(EditProtocolTest)
} // namespace edit_protocol_test
#include "edit_protocol_test.moc"
