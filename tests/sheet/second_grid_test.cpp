/*
 * Opens a sheet window and drives its second grid, grdToll, by clicks, typing, list choices and
 * pastes, then checks the cells, the sheet data and the edit state. SecondGrid prepares the
 * database rows, opens the window and gives the grid the shape of the sheet under test. Sheet 807
 * stands for numbers with a range per row, sheet 999 for device choices that depend on the system
 * kind, the card in the slot and the row. Editing steps start with a click on the cell, because
 * the click sets the edit mode and keeps the old text.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet_fixture.h"
#include "window_harness.h"

namespace second_grid_test {

using Button = SheetWindow::Command;

namespace {

// Builds the insert statement of one device_define row. The Version column joins the statement
// when a version is given; a null QString leaves it out, while an empty but non-null one would
// still be written.
QString deviceRow(int device, const QString& name, int kind, const QString& systemMask = QString(),
                  const QString& version = QString())
{
    QStringList columns{"device_id", "name", "kind"};
    QStringList values{QString::number(device), sqlText(name), QString::number(kind)};
    if (!version.isNull()) {
        columns << QStringLiteral("Version");
        values << sqlText(version);
    }
    return insertRow(QStringLiteral("device_define"), columns, values, systemMask);
}

// The devices a port may be given: two of kind 1 (one of them only on
// kind 2 systems) and one of another kind; "MOH" twice for kind 1 systems,
// the first row holding the code that counts.
QString devices()
{
    // A mask limits its row to the kinds listed in it. On kind 1 the "MOH" rows 40 and 41 apply
    // and 42 does not, so a choice of "MOH" has to end at 40, the first of them.
    return deviceRow(7, "STN", 1) + deviceRow(8, "SLT", 1, mask(37, {2})) + deviceRow(9, "TRK", 2) +
           deviceRow(40, "MOH", 3) + deviceRow(41, "MOH", 3) +
           deviceRow(42, "MOH", 3, mask(37, {2})) + deviceRow(43, "AA", 3);
}

// An open sheet whose second grid is laid out as the sheet's layout leaves
// it: 807 and 8071 a column of eight values, 999 the ports of a card.
struct SecondGrid
{
    WindowHarness h;
    // Null until the constructor body has opened the sheet through h.
    SheetWindow* window = nullptr;

    SecondGrid(int mmc, int kind = 1, int version = kCurrentDbVersion)
        : h(layoutRow(mmc, 13, 4) + devices(), QString(), kind)
    {
        // Set before open(), so that opening the sheet already runs under the wanted kind and
        // version.
        h.state.gDbVersion = version;
        h.setList({mmcItem(mmc)});
        window = h.open(0);
        Grid& second = grid();
        // For 999, column 0 holds the port number, column 1 the place on the card and column 2,
        // the one outside the fixed columns, the device. Row 1 is port 16 and row 8 port 23.
        if (mmc == 999) {
            second.setCols(3);
            second.setRows(9);
            second.setFixedCols(2);
            for (int row = 1; row < 9; ++row) {
                second.setTextMatrix(row, 0, QString::number(15 + row));
                second.setTextMatrix(row, 1, QString::number(row));
            }
        } else {
            second.setCols(2);
            second.setRows(9);
            second.setFixedCols(1);
            // 5 lies within both value ranges used by the tests, 1 to 16 and 1 to 8, so a cell
            // that still reads 5 shows that an entry was refused.
            for (int row = 1; row < 9; ++row)
                second.setTextMatrix(row, 1, QStringLiteral("5"));
        }
        second.setFixedRows(1);
        // Reads out what opening the sheet has left behind, so that a test compares the outcome of
        // its own steps.
        h.take();
        h.messages();
    }

    Grid& grid() { return window->form().grdToll; }
    SheetEditState& edit() { return window->edit(); }
    SheetData& data() { return h.workspace->data(); }

    // The card layout sheet with `card` in slot 0 of cabinet 0.
    void pickSlot(int card)
    {
        // The card goes straight into the sheet data, without a database row. The window must
        // point at the same slot, or the rules would be asked for another card.
        data().gCardOfSlot[0] = quint8(card);
        window->mCardSlot = 0;
    }

    // Clicks a cell (takes it up) and gives the grid's edit mode after it.
    GridEditable click(int row, int col, GridEditable before = GridEditable::None)
    {
        // The mode is set before the click, so a handler that leaves it alone gives `before` back
        // and one that decides shows its decision.
        grid().setEditable(before);
        grid().Select(row, col);
        window->grdToll_Click();
        return grid().Editable();
    }

    // The list the cell's editor offers.
    QString listOf(int row, int col)
    {
        // The handler's verdict on cancelling is not looked at; the list is what counts here.
        bool cancel = false;
        // A list from some other cell is put in first: an empty result then means that the handler
        // cleared it, not that nothing happened.
        grid().setComboList(QStringLiteral("stale"));
        window->grdToll_BeforeEdit(row, col, cancel);
        return grid().ComboList();
    }

    // The user types into the cell and presses Enter.
    void type(int row, int col, const QString& keys)
    {
        // The click must come first, as it sets the edit mode and keeps the old text; the double
        // click then opens the editor for the keys.
        GridInput input(grid());
        click(row, col);
        input.doubleClick(row, col);
        input.typeText(keys);
        input.enter();
    }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and its namesake
// runs once for each row of it.
class SecondGridTest : public QObject
{
    Q_OBJECT

private slots:
    void fxEditable_data();
    void fxEditable();
    void fxValues_data();
    void fxValues();
    void portEditable_data();
    void portEditable();
    void portList_data();
    void portList();
    void portDeviceChoice_data();
    void portDeviceChoice();
    void portsTakeNoTyping();
    void pasteFollowsTheSecondGridsRules();
};

void SecondGridTest::fxEditable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("editable");
    QTest::newRow("807 value") << 807 << 3 << 1 << true;
    QTest::newRow("807 caption") << 807 << 3 << 0 << false;
    QTest::newRow("8071 last value") << 8071 << 8 << 1 << true;
    // The click starts from None here, so false means that the mode was left at None.
    QTest::newRow("other sheet keeps the mode") << 300 << 3 << 1 << false;
}

void SecondGridTest::fxEditable()
{
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, editable);
    SecondGrid s(mmc);
    // Starting from None, KbdMouse can come from the click handler alone.
    QCOMPARE(s.click(row, col) == GridEditable::KbdMouse, editable);
    // The snapshot is the cell's trimmed text.
    s.grid().setTextMatrix(row, col, QStringLiteral(" 5 "));
    // The rows for the caption and for sheet 300 come through here too, so the old text is kept
    // even where the cell is not open to editing.
    s.click(row, col, GridEditable::KbdMouse);
    QCOMPARE(s.edit().gOldCellText, QStringLiteral("5"));
}

void SecondGridTest::fxValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("changed");

    // The refusal message is put together from three language texts with the bounds between them:
    // 1 to 16 for row 2, 1 to 8 for row 5.
    const QString upTo16 = text(2025) + " 1 " + text(2026) + " 16" + text(2027);
    const QString upTo8 = text(2025) + " 1 " + text(2026) + " 8" + text(2027);
    QTest::newRow("row 2 takes three digits") << 2 << "1234"
                                              << "5" << QStringList{upTo16} << false;
    // 16 and 17 stand on either side of the upper bound of row 2; 9 and 0 lie just outside the
    // range of row 5.
    QTest::newRow("row 2 at 16") << 2 << "16"
                                 << "16" << QStringList{} << true;
    QTest::newRow("row 2 at 17") << 2 << "17"
                                 << "5" << QStringList{upTo16} << false;
    QTest::newRow("row 5 takes two digits") << 5 << "789"
                                            << "5" << QStringList{upTo8} << false;
    QTest::newRow("row 5 at 9") << 5 << "9"
                                << "5" << QStringList{upTo8} << false;
    QTest::newRow("row 5 at 0") << 5 << "0"
                                << "5" << QStringList{upTo8} << false;
    // The letters are left out and 7 remains, which is in range, so no message appears.
    QTest::newRow("letters dropped") << 5 << "a7b"
                                     << "7" << QStringList{} << true;
    // Entering the value that is already there must not mark the sheet as changed.
    QTest::newRow("same value is no change") << 5 << "5"
                                             << "5" << QStringList{} << false;
}

void SecondGridTest::fxValues()
{
    QFETCH(int, row);
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    QFETCH(QStringList, shown);
    QFETCH(bool, changed);
    SecondGrid s(807);
    s.type(row, 1, keys);
    QCOMPARE(s.grid().TextMatrix(row, 1), cell);
    QCOMPARE(s.h.messages(), shown);
    QCOMPARE(s.edit().gSheetChanged, changed);
}

void SecondGridTest::portEditable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected"); // "yes", "no" or "kept"
    // Neighbouring rows of one card lie on either side of a limit: with card 5 row 8 is open and
    // row 7 is not, with card 13 row 3 is and row 2 is not, with card 38 on kind 21 row 4 is and
    // row 5 is not.
    QTest::newRow("A card 0") << 1 << 0 << 3 << "yes";
    QTest::newRow("A card 5 row 8") << 5 << 5 << 8 << "yes";
    QTest::newRow("A card 5 row 7") << 5 << 5 << 7 << "no";
    QTest::newRow("A card 52") << 30 << 52 << 3 << "no";
    QTest::newRow("B card 13 row 2") << 9 << 13 << 2 << "no";
    QTest::newRow("B card 13 row 3") << 9 << 13 << 3 << "yes";
    QTest::newRow("B card 3 row 4") << 12 << 3 << 4 << "yes";
    QTest::newRow("B card 7") << 16 << 7 << 3 << "no";
    QTest::newRow("17 card 1") << 17 << 1 << 3 << "yes";
    QTest::newRow("18 card 2") << 18 << 2 << 3 << "no";
    QTest::newRow("21 card 38 row 4") << 21 << 38 << 4 << "yes";
    QTest::newRow("21 card 38 row 5") << 21 << 38 << 5 << "no";
    QTest::newRow("kind 19 keeps the mode") << 19 << 0 << 3 << "kept";
}

void SecondGridTest::portEditable()
{
    QFETCH(int, kind);
    QFETCH(int, card);
    QFETCH(int, row);
    QFETCH(QString, expected);
    SecondGrid s(999, kind);
    s.pickSlot(card);
    // Both modes are needed: "yes" has to switch editing on from None, "no" has to switch it off
    // from KbdMouse, and "kept" has to leave either as it was.
    for (GridEditable before : {GridEditable::None, GridEditable::KbdMouse}) {
        const GridEditable after = s.click(row, 2, before);
        if (expected == "kept")
            QCOMPARE(after, before);
        else
            QCOMPARE(after == GridEditable::KbdMouse, expected == "yes");
    }
}

void SecondGridTest::portList_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("list");
    // TRK is missing because its device is of kind 2, SLT because its row applies to kind 2
    // systems; the next row, on such a system, does list SLT.
    QTest::newRow("A card 0: the devices") << 1 << 303 << 0 << 3 << 2 << "None|STN";
    QTest::newRow("A card 0 on kind 2") << 2 << 303 << 0 << 3 << 2 << "None|STN|SLT";
    // AA was inserted last and still stands first, and the two applicable "MOH" rows give one
    // entry.
    QTest::newRow("A card 5 row 8") << 1 << 303 << 5 << 8 << 2 << "AA|MOH";
    QTest::newRow("A card 5 row 7") << 1 << 303 << 5 << 7 << 2 << "";
    // TOXEL is no name in devices(), so this list is not made from those rows alone.
    QTest::newRow("A card 52") << 1 << 303 << 52 << 3 << 2 << "TOXEL|MOH";
    QTest::newRow("B card 13 row 2") << 9 << 303 << 13 << 2 << 2 << "";
    QTest::newRow("B card 13 row 3") << 9 << 303 << 13 << 3 << 2 << "None|STN";
    QTest::newRow("B card 29") << 9 << 303 << 29 << 3 << 2 << "TOXEL|MOH";
    // Versions are whole numbers, 210 for 2.10. The list gains three entries from 210 to 211.
    QTest::newRow("21 card 32 at 2.10") << 21 << 210 << 32 << 3 << 2 << "WUJA|Pelion-400|KORVE-24D";
    QTest::newRow("21 card 32 at 2.11")
        << 21 << 211 << 32 << 3 << 2 << "WUJA|Pelion-400|KORVE-24D|Kelt 28D|Kelt 18D|Kelt 8D";
    QTest::newRow("column 1 has no list") << 1 << 303 << 0 << 3 << 1 << "";
    QTest::newRow("kind 19 has no list") << 19 << 303 << 0 << 3 << 2 << "";
}

void SecondGridTest::portList()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(int, card);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, list);
    SecondGrid s(999, kind, version);
    s.pickSlot(card);
    QCOMPARE(s.listOf(row, col), list);
}

void SecondGridTest::portDeviceChoice_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("changed");
    // Row r is port 15 + r, which had device 99 before.
    QTest::newRow("MOH: the first applicable row") << 5 << 8 << "MOH" << 40 << true;
    QTest::newRow("a station") << 0 << 3 << "STN" << 7 << true;
    // "None" is stored as device 255.
    QTest::newRow("None") << 0 << 3 << "None" << 255 << true;
    // "OLD" is the text the cell had before the edit, not an entry of the list. Ending the edit
    // with it must leave the port alone.
    QTest::newRow("the value it had") << 0 << 3 << "OLD" << 99 << false;
}

void SecondGridTest::portDeviceChoice()
{
    QFETCH(int, card);
    QFETCH(int, row);
    QFETCH(QString, choice);
    QFETCH(int, device);
    QFETCH(bool, changed);
    SecondGrid s(999);
    s.pickSlot(card);
    const int port = 15 + row;
    // 99 is no device_id in devices(), so a port that was written to can be told from one left as
    // it was.
    s.data().gCardPortType[size_t(port)] = 99;
    // Must be in the cell before the click, which keeps this text as the old one.
    s.grid().setTextMatrix(row, 2, QStringLiteral("OLD"));

    GridInput input(s.grid());
    s.click(row, 2);
    input.doubleClick(row, 2);
    QVERIFY(s.grid().isEditing());
    // The entry is looked up by its text, so the order of the list does not matter here.
    QStringList entries = s.grid().editorItems();
    if (choice == "OLD")
        s.grid().setEditText(choice); // nothing else chosen
    else
        input.pickItem(int(entries.indexOf(choice)));
    // Picking an entry may already have closed the editor, so Enter is sent just when it is still
    // open.
    if (s.grid().isEditing())
        input.enter();
    QCOMPARE(int(s.data().gCardPortType[size_t(port)]), device);
    QCOMPARE(s.edit().gSheetChanged, changed);
}

void SecondGridTest::portsTakeNoTyping()
{
    SecondGrid s(999);
    s.pickSlot(0);
    // The port's list is "None|STN"; TRK exists as a device but is not offered for this card.
    s.grid().setTextMatrix(3, 2, QStringLiteral("STN"));
    GridInput input(s.grid());
    s.click(3, 2);
    input.doubleClick(3, 2);
    input.typeText(QStringLiteral("TRK"));
    input.enter();
    // No entry begins with what was typed: refused, the port as it was.
    QCOMPARE(s.grid().TextMatrix(3, 2), QStringLiteral("STN"));
}

void SecondGridTest::pasteFollowsTheSecondGridsRules()
{
    SecondGrid s(807);
    // Paste works on the grid that the view names as active, so the second grid has to be named
    // here.
    s.window->view().activeGrid = [&s] {
        return &s.grid();
    };
    // A value out of its row's range is refused as if typed.
    s.h.services.clipboard->setText(QStringLiteral("12"));
    // 12 would pass in row 2 but is over the 8 of row 5, so the row of the clicked cell decides.
    s.click(5, 1);
    s.window->ExcutetbrChildFunction(Button::Paste);
    QCOMPARE(s.grid().TextMatrix(5, 1), QStringLiteral("5"));
    // The refusal leaves the edit marked as not valid; the accepted paste further down has to turn
    // that round.
    QVERIFY(!s.edit().gEditValid);
    QCOMPARE(s.h.messages().size(), 1);

    // Row 2 takes up to 16; the sheet grid's key rules are not asked.
    s.h.services.clipboard->setText(QStringLiteral("x16"));
    // The x is left out of the pasted text and 16 remains, the highest value row 2 takes.
    s.click(2, 1);
    s.window->ExcutetbrChildFunction(Button::Paste);
    QCOMPARE(s.grid().TextMatrix(2, 1), QStringLiteral("16"));
    QVERIFY(s.edit().gEditValid);
    QVERIFY(s.edit().gSheetChanged);
}

VARNIK_TEST_GUILESS_MAIN(SecondGridTest)
} // namespace second_grid_test
#include "second_grid_test.moc"
