// The grid's events come in the control's order. Each case runs a small
// script of user input (and code) against a grid whose handlers behave like
// the sheet window's, and compares the log of events.

#include <QtTest>

#include "support/test_main.h"

#include "platform/grid/grid.h"
#include "platform/grid/grid_input.h"

namespace edit_protocol_test {

namespace {

// A grid of 5 rows (1 fixed) and 4 columns (1 fixed), cursor at (1, 1), with
// handlers that log every event and act as the sheet window's do: the cell's
// editability is decided on entry and click, the KeyDown handler opens the
// editor and then makes the grid non-editable, Enter in the editor moves down.
struct Harness
{
    // Declared before input, which is initialised from it; members are built in the order they
    // stand here.
    Grid grid;
    GridInput input{grid};
    // Joined with single blanks for the comparison, so an entry must hold no blank of its own.
    QStringList log;
    // Read on each EnterCell and Click, so a test may change it after construction; it takes
    // effect at the next of those events.
    bool editableCells = true;
    // A null character, the default, drops nothing; otherwise the KeyPressEdit handler turns this
    // character into 0.
    QChar droppedKey;

    // Sizes, texts and cursor are set before the handlers go in, so building the harness leaves
    // the log empty. The handlers capture this, which ties them to this one object: a copied or
    // moved harness would write to the old one.
    Harness()
    {
        grid.setRows(5);
        grid.setCols(4);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        // A cell's text is its row digit followed by its column digit: (2,2) holds "22" and (0,2)
        // holds "02". An unchanged cell can thus be told from its neighbours in the expected
        // results.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c)
                grid.setTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        grid.Select(1, 1);
        grid.setEditable(GridEditable::KbdMouse);

        GridEvents& e = grid.events();
        // Row and Col are read inside the handler, so the log shows the cell that the cursor has
        // already reached.
        e.enterCell = [this] {
            log << QStringLiteral("EnterCell(%1,%2)").arg(grid.Row()).arg(grid.Col());
            decideEditable();
        };
        // A click on the current cell raises no EnterCell, so editability has to be decided here
        // as well; an earlier KeyDown may have left the grid at None.
        e.click = [this] {
            log << QStringLiteral("Click");
            decideEditable();
        };
        // The Click before it has just decided editability, so the test here sees the state of the
        // cell under the mouse.
        e.dblClick = [this] {
            log << QStringLiteral("DblClick");
            if (grid.Editable() == GridEditable::KbdMouse)
                grid.EditCell();
        };
        e.mouseDown = [this](int, int) {
            log << QStringLiteral("MouseDown");
        };
        // Also raised while an editor is open. The EditCell call then starts no second edit: in
        // "type 7;enter" the log has KeyDown(13) with no further BeforeEdit. Up and Down are left
        // out so that they move the cursor without opening anything.
        e.keyDown = [this](int& key, int shift) {
            log << QStringLiteral("KeyDown(%1)").arg(key);
            if (shift == 0 && key != GridKey::Up && key != GridKey::Down)
                grid.EditCell();
            // Must follow EditCell, which opens nothing in a grid set to None. An editor already
            // open lives on and still takes the key that opened it; the next EnterCell or Click
            // decides editability again.
            grid.setEditable(GridEditable::None);
        };
        // The cancel flag stays untouched, so the edit goes ahead.
        e.beforeEdit = [this](int r, int c, bool&) {
            log << QStringLiteral("BeforeEdit(%1,%2)").arg(r).arg(c);
        };
        // The key is logged as it arrived, before the filter below can change it.
        e.keyPressEdit = [this](int r, int c, int& key) {
            log << QStringLiteral("KeyPressEdit(%1,%2,%3)").arg(r).arg(c).arg(key);
            // Setting the key to 0 drops it: the grid puts no character into the editor.
            if (!droppedKey.isNull() && key == droppedKey.unicode())
                key = 0;
            // Moving the row from inside the handler is what ends the edit: AfterEdit and then
            // EnterCell are logged before this call returns. In the last row (4 of 0 to 4) nothing
            // moves, and the grid closes the editor itself once the handler is done.
            if (key == GridKey::Enter && r < grid.Rows() - 1)
                grid.setRow(r + 1);
        };
        // Reads the cell, not the editor, so the log proves that the new text is already stored
        // when the event comes.
        e.afterEdit = [this](int r, int c) {
            log << QStringLiteral("AfterEdit(%1,%2)=%3").arg(r).arg(c).arg(grid.TextMatrix(r, c));
        };
    }

    // Has to run for a cell before EditCell is tried on it, because the KeyDown handler leaves the
    // grid at None.
    void decideEditable()
    {
        grid.setEditable(editableCells ? GridEditable::KbdMouse : GridEditable::None);
    }

    // Script words: "click r c", "dbl r c", "type text", "key code",
    // "enter", "escape", "pick i", "row r" (code sets Row), "select r c".
    void run(const QString& script)
    {
        // Empty steps are skipped, so a script may end in a semicolon, and an empty script does
        // nothing.
        for (const QString& step : script.split(u';', Qt::SkipEmptyParts)) {
            // The step is cut at blanks and "type" takes just the second word, so typed text can
            // hold neither a blank nor a semicolon. A word that lacks its arguments fails in at().
            const QStringList w = step.trimmed().split(u' ');
            const QString& verb = w.at(0);
            if (verb == u"click")
                input.click(w.at(1).toInt(), w.at(2).toInt());
            else if (verb == u"dbl")
                input.doubleClick(w.at(1).toInt(), w.at(2).toInt());
            else if (verb == u"type")
                input.typeText(w.at(1));
            else if (verb == u"key")
                input.keyDown(w.at(1).toInt());
            else if (verb == u"enter")
                input.enter();
            else if (verb == u"escape")
                input.escape();
            else if (verb == u"pick")
                input.pickItem(w.at(1).toInt());
            else if (verb == u"row")
                grid.setRow(w.at(1).toInt());
            else if (verb == u"select")
                grid.Select(w.at(1).toInt(), w.at(2).toInt());
            else
                qFatal("unknown script word %s", qPrintable(verb));
        }
    }
};

} // namespace

// QtTest runs each private slot as a test; where a slot has a partner ending in _data, that one
// fills a table first and the test runs once per row. Every test builds its own grid, so no
// cursor, editor or handler carries over from one row to the next.
class EditProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void checkBoxesToggleLikeAnEdit_data();
    void checkBoxesToggleLikeAnEdit();
    void eventsComeInTheControlsOrder_data();
    void eventsComeInTheControlsOrder();
    void typingIntoANonEditableCellOpensNothing();
    void keyDroppedByKeyPressEditNeverReachesTheCell();
    void editTextIsTheTextBeforeTheTypedKey();
    void listEditorsFollowComboList_data();
    void listEditorsFollowComboList();
    void typingSearchesADropDownList_data();
    void typingSearchesADropDownList();
    void fixedCellsNeverEdit();
    void deleteEmptiesTheCellItOpens_data();
    void deleteEmptiesTheCellItOpens();
    void editMaskKeepsItsShape_data();
    void editMaskKeepsItsShape();
};

// Each row gives a script, the whole log it must produce and one cell to check at the end. The
// events are compared as one string, so an extra, missing or swapped event fails the row. A script
// must also leave the editor closed.
void EditProtocolTest::eventsComeInTheControlsOrder_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("cell"); // "r,c=text" checked after the script

    // EnterCell stands between MouseDown and Click, so a Click handler that asks for Row and Col
    // gets the new cell.
    QTest::newRow("click on another cell: enter-cell before click")
        << "click 2 2"
        << "MouseDown EnterCell(2,2) Click"
        << "2,2=22";
    // The harness starts at (1,1), so the cursor does not move and no EnterCell is raised.
    QTest::newRow("click on the current cell: click only") << "click 1 1"
                                                           << "MouseDown Click"
                                                           << "1,1=11";
    // Row 0 is fixed: the mouse events still come, but without EnterCell.
    QTest::newRow("click on a fixed cell moves nothing") << "click 0 2"
                                                         << "MouseDown Click"
                                                         << "0,2=02";
    // The KeyDown handler opens the editor, hence BeforeEdit, and the same 7 (code 55) then
    // reaches it as KeyPressEdit. Enter (13) takes the same two steps; its KeyPressEdit handler
    // sets row 2, which stores "7", raises AfterEdit and last of all EnterCell.
    QTest::newRow("typing opens the editor through KeyDown")
        << "type 7;enter"
        << "KeyDown(55) BeforeEdit(1,1) KeyPressEdit(1,1,55) KeyDown(13) KeyPressEdit(1,1,13) "
           "AfterEdit(1,1)=7 EnterCell(2,1)"
        << "1,1=7";
    // KeyDown carries the key's code, 88 for X, while KeyPressEdit carries the character, 120 for
    // x. The Down key (40) raises KeyDown but no KeyPressEdit, and AfterEdit still names the cell
    // being left.
    QTest::newRow("after-edit before the cursor moves")
        << "dbl 1 2;type x;key 40"
        << "MouseDown EnterCell(1,2) Click DblClick BeforeEdit(1,2) KeyDown(88) "
           "KeyPressEdit(1,2,120) "
           "KeyDown(40) AfterEdit(1,2)=x EnterCell(2,2)"
        << "1,2=x";
    // The handler sees r = 4 and does not move, so AfterEdit comes without an EnterCell after it.
    QTest::newRow("enter on the last row ends the edit and stays")
        << "click 4 3;type 5;enter"
        << "MouseDown EnterCell(4,3) Click KeyDown(53) BeforeEdit(4,3) KeyPressEdit(4,3,53) "
           "KeyDown(13) "
           "KeyPressEdit(4,3,13) AfterEdit(4,3)=5"
        << "4,3=5";
    // Nothing was typed into the editor that the handler opened, so the key leaves the cell; the
    // log has no AfterEdit and the text stays "11".
    QTest::newRow("a sideways key moves although its handler opened the editor")
        << "key 39"
        << "KeyDown(39) BeforeEdit(1,1) EnterCell(1,2)"
        << "1,1=11";
    // With "4" typed, key 37 belongs to the editor and the cursor stays. The Escape is needed
    // because the test demands a closed editor at the end; it also throws the "4" away.
    QTest::newRow("a sideways key stays in an editor holding typed text")
        << "type 4;key 37;escape"
        << "KeyDown(52) BeforeEdit(1,1) KeyPressEdit(1,1,52) KeyDown(37) KeyDown(27)"
        << "1,1=11";
    // The edit is stored at its own cell (1,1) before the cursor goes to row 3.
    QTest::newRow("code setting Row ends an open edit")
        << "type 9;row 3"
        << "KeyDown(57) BeforeEdit(1,1) KeyPressEdit(1,1,57) AfterEdit(1,1)=9 EnterCell(3,1)"
        << "1,1=9";
    // Select may put the cursor on a fixed cell, and EnterCell is raised for it as for any other.
    QTest::newRow("Select(0,0) commits the edit first")
        << "type 9;select 0 0"
        << "KeyDown(57) BeforeEdit(1,1) KeyPressEdit(1,1,57) AfterEdit(1,1)=9 EnterCell(0,0)"
        << "1,1=9";
    // The cursor does not move, so there is no EnterCell, yet the typed text is stored.
    QTest::newRow("code setting Row to the same row still ends the edit")
        << "type 9;row 1"
        << "KeyDown(57) BeforeEdit(1,1) KeyPressEdit(1,1,57) AfterEdit(1,1)=9"
        << "1,1=9";
    // Escape raises KeyDown but no KeyPressEdit, so a key filter never sees it.
    QTest::newRow("escape closes without after-edit and keeps the text")
        << "type 9;escape"
        << "KeyDown(57) BeforeEdit(1,1) KeyPressEdit(1,1,57) KeyDown(27)"
        << "1,1=11";
    // Unlike arrows and Escape, Backspace raises KeyPressEdit too, with key 8; a filter that sets
    // unknown keys to 0 would therefore stop it. Here it removes the 4, and the 2 typed next is
    // what gets stored.
    QTest::newRow("backspace passes the key filter")
        << "dbl 1 1;type 4;key 8;type 2;enter"
        << "MouseDown Click DblClick BeforeEdit(1,1) KeyDown(52) KeyPressEdit(1,1,52) KeyDown(8) "
           "KeyPressEdit(1,1,8) KeyDown(50) KeyPressEdit(1,1,50) KeyDown(13) KeyPressEdit(1,1,13) "
           "AfterEdit(1,1)=2 EnterCell(2,1)"
        << "1,1=2";
    // MouseDown comes while the edit is still open; the commit follows, then the move, then Click.
    // A MouseDown handler thus still finds the old text in the cell.
    QTest::newRow("click on another cell commits the open editor first")
        << "type 6;click 3 3"
        << "KeyDown(54) BeforeEdit(1,1) KeyPressEdit(1,1,54) MouseDown AfterEdit(1,1)=6 "
           "EnterCell(3,3) Click"
        << "1,1=6";
    // KeyDown sets the grid to None each time, and the EnterCell that follows makes it editable
    // again.
    QTest::newRow("up and down move without opening an editor")
        << "key 40;key 38"
        << "KeyDown(40) EnterCell(2,1) KeyDown(38) EnterCell(1,1)"
        << "1,1=11";
}

void EditProtocolTest::eventsComeInTheControlsOrder()
{
    QFETCH(QString, script);
    QFETCH(QString, events);
    QFETCH(QString, cell);
    Harness h;
    h.run(script);
    // The log is compared first, since a wrong order of events usually explains a wrong cell text.
    QCOMPARE(h.log.join(u' '), events);
    QVERIFY(!h.grid.isEditing());
    // Cut at the first equals sign: "2,1=x" gives row 2, column 1 and the text "x". Whatever
    // follows that sign is taken whole, so the text may contain one.
    const QStringList where = cell.section(u'=', 0, 0).split(u',');
    QCOMPARE(h.grid.TextMatrix(where.at(0).toInt(), where.at(1).toInt()), cell.section(u'=', 1));
}

void EditProtocolTest::typingIntoANonEditableCellOpensNothing()
{
    Harness h;
    // Set before the click, whose EnterCell and Click handlers read it and put the grid at None.
    h.editableCells = false;
    h.run(QStringLiteral("click 2 2;type ab"));
    // Both letters raise KeyDown and the handler calls EditCell, but with the grid at None there
    // is no BeforeEdit and no KeyPressEdit.
    QCOMPARE(h.log.join(u' '),
             QStringLiteral("MouseDown EnterCell(2,2) Click KeyDown(65) KeyDown(66)"));
    QVERIFY(!h.grid.isEditing());
    QCOMPARE(h.grid.TextMatrix(2, 2), QStringLiteral("22"));

    // Editable the moment the key arrives, the grid opens the editor itself
    // even when no KeyDown handler does.
    Harness plain;
    // Without this handler nothing sets the grid to None, so it stays at the KbdMouse given by the
    // constructor.
    plain.grid.events().keyDown = nullptr;
    plain.run(QStringLiteral("type ab"));
    QVERIFY(plain.grid.isEditing());
    QCOMPARE(plain.grid.EditText(), QStringLiteral("ab"));
}

void EditProtocolTest::keyDroppedByKeyPressEditNeverReachesTheCell()
{
    Harness h;
    h.droppedKey = u'x';
    // The script has no Enter, so the editor stays open for the check below and the next run
    // carries on with the same edit.
    h.run(QStringLiteral("type 1x2"));
    QCOMPARE(h.grid.EditText(), QStringLiteral("12"));
    h.run(QStringLiteral("enter"));
    QCOMPARE(h.grid.TextMatrix(1, 1), QStringLiteral("12"));
}

void EditProtocolTest::editTextIsTheTextBeforeTheTypedKey()
{
    Harness h;
    QStringList seen;
    QStringList typedInto;
    // Replaces the harness's handler, so nothing is logged for this event and Enter would not move
    // the cursor.
    h.grid.events().keyPressEdit = [&](int, int, int&) {
        // EditText is what the editor shows before the key takes effect; editTextTypedInto is what
        // the key will be added to. They differ while the whole text is selected: for the first
        // key they are "11" and "", for the second both are "a". A filter that measures length
        // needs the second one.
        seen << h.grid.EditText();
        typedInto << h.grid.editTextTypedInto();
    };
    h.run(QStringLiteral("dbl 1 1;type ab"));
    // The editor opens on the cell's text, which the first typed key replaces.
    QCOMPARE(seen, (QStringList{QStringLiteral("11"), QStringLiteral("a")}));
    QCOMPARE(typedInto, (QStringList{QString(), QStringLiteral("a")}));
    QCOMPARE(h.grid.EditText(), QStringLiteral("ab"));
}

// The start of the combo list decides the editor: empty gives a text editor, a leading bar an
// editable list, anything else a drop-down list.
void EditProtocolTest::listEditorsFollowComboList_data()
{
    QTest::addColumn<QString>("comboList");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("result");
    QTest::newRow("text editor") << "" << int(GridEditor::Text) << QStringList{} << "type 42;enter"
                                 << "42";
    // Picks count from 0, so 2 is "MOH". The pick alone stores the entry and closes the editor;
    // the script has no Enter.
    QTest::newRow("drop-down list, pick")
        << "None|AA|MOH" << int(GridEditor::DropDown)
        << QStringList{QStringLiteral("None"), QStringLiteral("AA"), QStringLiteral("MOH")}
        << "key 113;pick 2"
        << "MOH";
    // The m is used as a search without regard to case, and the cell gets the entry "MOH", not the
    // letter.
    QTest::newRow("drop-down list takes no typed text")
        << "None|AA|MOH" << int(GridEditor::DropDown)
        << QStringList{QStringLiteral("None"), QStringLiteral("AA"), QStringLiteral("MOH")}
        << "type m;enter"
        << "MOH";
    // The leading bar marks the kind and is no entry itself: "|a||b" gives "a", "" and "b". Text
    // outside the list, such as "z9", is stored as typed.
    QTest::newRow("editable list, empty entries kept")
        << "|a||b" << int(GridEditor::EditableList)
        << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")} << "type z9;enter"
        << "z9";
}

void EditProtocolTest::listEditorsFollowComboList()
{
    QFETCH(QString, comboList);
    QFETCH(int, kind);
    QFETCH(QStringList, items);
    QFETCH(QString, script);
    QFETCH(QString, result);
    Harness h;
    // Sets the list from within the event, so the grid must read it after BeforeEdit returns in
    // order to choose the right editor.
    h.grid.events().beforeEdit = [&](int, int, bool&) {
        h.grid.setComboList(comboList);
    };
    h.grid.setComboList(QStringLiteral("stale|list")); // what BeforeEdit sets is what counts
    h.grid.EditCell();
    QVERIFY(h.grid.isEditing());
    // Kind and items are checked while the editor is open, before the script closes it.
    QCOMPARE(int(h.grid.editorKind()), kind);
    QCOMPARE(h.grid.editorItems(), items);
    h.run(script);
    QVERIFY(!h.grid.isEditing());
    QCOMPARE(h.grid.TextMatrix(1, 1), result);
}

void EditProtocolTest::typingSearchesADropDownList_data()
{
    // The order matters: "2010" stands before "201", so a search for the first entry beginning
    // with "201" would stop at the wrong one.
    const QString stations = QStringLiteral("1234|2010|201|202|203|210|212|301");
    QStringList numbers;
    for (int n = 0; n <= 16; ++n)
        numbers << QString::number(n);
    QTest::addColumn<QString>("comboList");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("stored");
    // Characters used for the search raise no KeyPressEdit, so a row has one entry for Enter and
    // one more for a Backspace.
    QTest::addColumn<QStringList>("measured"); // the search text at each KeyPressEdit

    QTest::newRow("station number typed at once") << stations << "1234"
                                                  << "type 203;enter"
                                                  << "203" << QStringList{"203"};
    // "2010" comes earlier and begins with "201" too, but the equal entry wins.
    QTest::newRow("an entry equal to the text before one that begins with it")
        << stations << "1234"
        << "type 201;enter"
        << "201" << QStringList{"201"};
    // Keys one by one, as slowly as a technician types them: one search
    // from the edit's start, never another entry than the one typed.
    QTest::newRow("keys one by one are one search") << stations << "1234"
                                                    << "type 2;type 1;type 2;enter"
                                                    << "212" << QStringList{"212"};
    // Were the second key a new search, "3" would find "301". Instead the search text is "23",
    // which no entry begins with, and it is stored as typed.
    QTest::newRow("a key after others searches on, not anew") << stations << "1234"
                                                              << "type 2;type 3;enter"
                                                              << "23" << QStringList{"23"};
    // "201" is shown, and the next entry after it beginning with 2 is "202"; a search from the top
    // would stop at "2010".
    QTest::newRow("the first key steps on from the entry shown") << stations << "201"
                                                                 << "type 2;enter"
                                                                 << "202" << QStringList{"2"};
    QTest::newRow("a text no entry begins with stands as typed, never another entry")
        << stations << "1234"
        << "type 29;enter"
        << "29" << QStringList{"29"};
    // "21" loses its 1 and gains a 0. No entry equals "20", so the first one beginning with it,
    // "2010", is taken.
    QTest::newRow("Backspace takes back the last key typed") << stations << "1234"
                                                             << "type 21;key 8;type 0;enter"
                                                             << "2010" << QStringList{"21", "20"};
    // "RING" does not begin with "ringb" and is passed over. The cell gets the list's spelling
    // while the search text stays as typed.
    QTest::newRow("words, without regard to case") << "NONE|RING|RINGBACK|HUNT"
                                                   << "NONE"
                                                   << "type ringb;enter"
                                                   << "RINGBACK" << QStringList{"ringb"};
    // An equal entry goes before stepping on: from "5" the next entry beginning with 1 would be
    // "10", yet "1" is stored.
    QTest::newRow("a number typed picks its entry") << numbers.join(u'|') << "5"
                                                    << "type 1;enter"
                                                    << "1" << QStringList{"1"};
    QTest::newRow("a number of two digits") << numbers.join(u'|') << "5"
                                            << "type 16;enter"
                                            << "16" << QStringList{"16"};
    // The second 1 extends the search to "11" and does not step to another entry beginning with 1.
    QTest::newRow("one digit again is a number of two") << numbers.join(u'|') << "5"
                                                        << "type 1;type 1;enter"
                                                        << "11" << QStringList{"11"};
}

void EditProtocolTest::typingSearchesADropDownList()
{
    QFETCH(QString, comboList);
    QFETCH(QString, cellText);
    QFETCH(QString, script);
    QFETCH(QString, stored);
    QFETCH(QStringList, measured);
    Harness h;
    h.grid.setTextMatrix(1, 1, cellText);
    h.grid.setComboList(comboList);
    QStringList seen;
    QStringList shown;
    // A key rule that takes no characters at all: the search goes round it.
    h.grid.events().keyPressEdit = [&](int r, int, int& key) {
        // For a drop-down this is the text searched for so far, not the entry shown.
        seen << h.grid.editTextTypedInto();
        // Backspace and Enter have to pass, otherwise no row could correct its search or end its
        // edit.
        if (key != GridKey::Enter && key != GridKey::Back)
            key = 0;
        // The edit is always in row 1, so the next row exists and no guard for the last row is
        // needed.
        if (key == GridKey::Enter)
            h.grid.setRow(r + 1);
    };
    h.grid.EditCell();
    h.run(script);
    QCOMPARE(seen, measured);
    QVERIFY(!h.grid.isEditing());
    QCOMPARE(h.grid.TextMatrix(1, 1), stored);
}

void EditProtocolTest::fixedCellsNeverEdit()
{
    Harness h;
    // EnterCell makes the grid editable here too, so the refusal below comes from the cell being
    // fixed and not from the grid being at None.
    h.grid.Select(0, 2);
    h.grid.EditCell();
    QVERIFY(!h.grid.isEditing());
    bool cancelled = false;
    h.grid.Select(1, 1);
    // One assignment sets both the grid's flag and the local one. The local one shows that the
    // handler was reached, so the closed editor is due to the cancel and not to an earlier
    // refusal.
    h.grid.events().beforeEdit = [&](int, int, bool& cancel) {
        cancel = cancelled = true;
    };
    h.grid.EditCell();
    QVERIFY(cancelled);
    QVERIFY(!h.grid.isEditing());
}

// The check is always read from (2, 2), the one cell with a box, even when the row clicks
// elsewhere.
void EditProtocolTest::checkBoxesToggleLikeAnEdit_data()
{
    QTest::addColumn<QString>("input"); // "click r c", "right r c", "space"
    QTest::addColumn<bool>("editable"); // what the Click handler makes the grid
    QTest::addColumn<QString>("check"); // of cell (2, 2) afterwards
    QTest::addColumn<QStringList>("afterEdits");
    QTest::newRow("click ticks") << "click 2 2" << true << "checked" << QStringList{"2,2"};
    // The box is on screen and clicked, but the grid is at None after the Click handler, so
    // neither the tick nor AfterEdit follows.
    QTest::newRow("a locked grid keeps it") << "click 2 2" << false << "unchecked" << QStringList{};
    QTest::newRow("right button keeps it") << "right 2 2" << true << "unchecked" << QStringList{};
    QTest::newRow("a cell without a box") << "click 3 3" << true << "unchecked" << QStringList{};
    QTest::newRow("Space ticks the current one")
        << "space" << true << "checked" << QStringList{"2,2"};
}

void EditProtocolTest::checkBoxesToggleLikeAnEdit()
{
    QFETCH(QString, input);
    QFETCH(bool, editable);
    QFETCH(QString, check);
    QFETCH(QStringList, afterEdits);
    // A bare grid, not a Harness, whose KeyDown handler would call EditCell on Space.
    Grid grid;
    GridInput in(grid);
    grid.setRows(5);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setCellCheck(2, 2, GridCheck::Unchecked);
    // The grid starts locked, so "click ticks" passes only if the box is toggled after the Click
    // handler has run.
    grid.setEditable(GridEditable::None);
    QStringList edits;
    // As the print-to-file list does: a click makes the grid editable.
    grid.events().click = [&grid, editable] {
        grid.setEditable(editable ? GridEditable::KbdMouse : GridEditable::None);
    };
    grid.events().afterEdit = [&edits](int row, int col) {
        edits << QStringLiteral("%1,%2").arg(row).arg(col);
    };
    const QStringList words = input.split(u' ');
    // Space raises no Click, so the cursor and the editability are set by hand.
    if (words.first() == u"space") {
        grid.Select(2, 2);
        grid.setEditable(editable ? GridEditable::KbdMouse : GridEditable::None);
        in.typeChar(u' ');
    } else {
        // Button 2 is the right one and 1 the left.
        in.mouseDown(words.at(1).toInt(), words.at(2).toInt(), words.first() == u"right" ? 2 : 1);
        in.mouseUp();
    }
    // Any state other than Checked reads as "unchecked".
    QCOMPARE(grid.cellCheck(2, 2) == GridCheck::Checked ? QStringLiteral("checked")
                                                        : QStringLiteral("unchecked"),
             check);
    // A toggle reports itself by a single AfterEdit for its cell, although no editor was ever
    // opened.
    QCOMPARE(edits, afterEdits);
    QVERIFY(!grid.isEditing());
}

void EditProtocolTest::deleteEmptiesTheCellItOpens_data()
{
    QTest::addColumn<QString>("comboList");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("result");
    // Ends in a semicolon so that the next script word can be appended directly.
    const QString del = QStringLiteral("key %1;").arg(GridKey::Delete);
    QTest::newRow("text cell") << "" << del + "enter"
                               << "";
    QTest::newRow("editable list") << "|11|b" << del + "enter"
                                   << "";
    // A drop-down list holds entries only, so Delete cannot empty it and Enter stores the "11" it
    // shows.
    QTest::newRow("a drop-down list keeps its entry") << "11|b" << del + "enter"
                                                      << "11";
    // The editor is already open with the caret behind the 7, where Delete finds nothing to
    // remove.
    QTest::newRow("Delete after typing is the editor's") << ""
                                                         << "type 7;" + del + "enter"
                                                         << "7";
    // The emptying happens in the editor, not in the cell, so cancelling brings "11" back.
    QTest::newRow("Escape gives the cell back") << "" << del + "escape"
                                                << "11";
}

// Delete on a cell that is not being edited opens its editor, as any key
// does, and empties it, as it would in the editor over the whole text.
void EditProtocolTest::deleteEmptiesTheCellItOpens()
{
    QFETCH(QString, comboList);
    QFETCH(QString, script);
    QFETCH(QString, result);
    Harness h;
    h.grid.setTextMatrix(1, 1, QStringLiteral("11"));
    // The list is set when the edit begins, so it also decides what the Delete that opened the
    // editor may do.
    h.grid.events().beforeEdit = [&](int, int, bool&) {
        h.grid.setComboList(comboList);
    };
    h.run(script);
    QVERIFY(!h.grid.isEditing());
    QCOMPARE(h.grid.TextMatrix(1, 1), result);
}

void EditProtocolTest::editMaskKeepsItsShape_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("caret");    // placed before typing; -1 leaves the text selected
    QTest::addColumn<QString>("keys"); // '<' Backspace, '>' Delete
    QTest::addColumn<QString>("editText");
    QTest::addColumn<QString>("result");
    // The mask with its twelve places blank: 15 characters, the dots at 3, 7 and 11.
    const QString empty = QStringLiteral("   .   .   .   ");
    // Typing steps over the dots, so the twelve digits land in the twelve places.
    QTest::newRow("digits fill the places in turn") << "" << -1 << "192168001010"
                                                    << "192.168.001.010"
                                                    << "192.168.001.010";
    // The thirteenth digit, 9, finds no place left.
    QTest::newRow("digits beyond the last place are dropped") << "" << -1 << "1921680010109"
                                                              << "192.168.001.010"
                                                              << "192.168.001.010";
    // The 1 goes to place 0 and the dot takes the caret from 1 to 4, the start of the next group;
    // the places passed over stay blank.
    QTest::newRow("a dot moves past the next dot") << "" << -1 << "1.2.3.4"
                                                   << "1  .2  .3  .4  "
                                                   << "1  .2  .3  .4  ";
    QTest::newRow("letters are dropped") << "" << -1 << "1a9x"
                                         << "19 .   .   .   "
                                         << "19 .   .   .   ";
    // After "123.4" the first Backspace blanks the 4 and the second steps back over the dot to
    // blank the 3, where the 5 then goes.
    QTest::newRow("Backspace blanks the place before the caret") << "" << -1 << "1234<<5"
                                                                 << "125.   .   .   "
                                                                 << "125.   .   .   ";
    QTest::newRow("the first key replaces the cell's address") << "010.020.030.040" << -1 << "9"
                                                               << "9  .   .   .   "
                                                               << "9  .   .   .   ";
    // Caret 4 is the first digit behind the first dot, so "020" becomes "990" and nothing shifts.
    QTest::newRow("typing at a placed caret overwrites") << "010.020.030.040" << 4 << "99"
                                                         << "010.990.030.040"
                                                         << "010.990.030.040";
    // Caret 5 is the 2 in "020"; its place turns blank and the digits behind it do not move up.
    QTest::newRow("Delete blanks the place at the caret") << "010.020.030.040" << 5 << ">"
                                                          << "010.0 0.030.040"
                                                          << "010.0 0.030.040";
    // A mask with all places blank is stored as an empty text, not as blanks and dots.
    QTest::newRow("Delete on the whole text empties it")
        << "010.020.030.040" << -1 << ">" << empty << "";
    QTest::newRow("nothing typed leaves the cell empty") << "" << -1 << "" << empty << "";
    // The 1 takes place 0, the dot uses up place 1 and leaves it blank, and the 2 takes place 2.
    // Enter stores the text in the mask's shape although no key was typed.
    QTest::newRow("a text of another shape is placed character by character") << "1.2" << 0 << ""
                                                                              << "1 2.   .   .   "
                                                                              << "1 2.   .   .   ";
}

void EditProtocolTest::editMaskKeepsItsShape()
{
    QFETCH(QString, cell);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, editText);
    QFETCH(QString, result);
    Harness h;
    // With no handlers KeyDown does not lock the grid and Enter does not move the cursor, so the
    // later EditCell calls open the same cell (1,1).
    h.grid.events() = GridEvents{};
    h.grid.setTextMatrix(1, 1, cell);
    h.grid.setEditMask(QStringLiteral("###.###.###.###"));
    h.grid.EditCell();
    QCOMPARE(h.grid.editorMask(), QStringLiteral("###.###.###.###"));
    if (caret >= 0)
        h.grid.setEditCaret(caret);
    for (const QChar key : keys) {
        if (key == u'<')
            h.input.keyDown(GridKey::Back);
        else if (key == u'>')
            h.input.keyDown(GridKey::Delete);
        else
            h.input.typeChar(key);
    }
    // Compared before Enter because the two can differ: an editor with only blanks stores "".
    QCOMPARE(h.grid.EditText(), editText);
    h.input.enter();
    QCOMPARE(h.grid.TextMatrix(1, 1), result);

    // A list editor, and the next editor once the mask is taken away, ignore it.
    h.grid.setComboList(QStringLiteral("|a|b"));
    h.grid.EditCell();
    QVERIFY(h.grid.editorMask().isEmpty());
    // Closes the list editor without storing, so the next editor starts afresh.
    h.grid.cancelEdit();
    h.grid.setComboList(QString());
    h.grid.setEditMask(QString());
    h.grid.EditCell();
    // The mask would drop both letters, so seeing them proves that it is gone.
    h.input.typeText(QStringLiteral("ab"));
    QCOMPARE(h.grid.EditText(), QStringLiteral("ab"));
}

// The moc file included below holds the meta-object code of the test class. It is needed because a
// Q_OBJECT class defined in a .cpp file has no header from which that code would be built
// separately.
VARNIK_TEST_GUILESS_MAIN(EditProtocolTest)
} // namespace edit_protocol_test
#include "edit_protocol_test.moc"
