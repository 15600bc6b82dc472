/*
 * Opens sheet windows through WindowHarness and checks what the user and the rest of the program
 * would see: toolbar, caption, hint, grid size, questions asked and saves made. A test writes its
 * layout rows, registers families where it needs displays or saves, sets the MMC list and then
 * opens sheets by their position in that list. Answers to questions have to be queued before the
 * action that asks them. messages() and take() empty what they return, so tests also call them
 * just to drop what earlier steps left behind.
 */
#include <QtTest>

#include "platform/dao/dao_error.h"

#include "support/test_main.h"

#include "window_harness.h"

namespace window_test {

using Button = SheetWindow::Command;

// Holds no fields: each test builds its own WindowHarness, with its own temporary directory and
// databases, so the tests do not depend on their order.
class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row it added.
    void toolbarByMmc_data();
    void toolbarByMmc();
    void initialisationSetsIdentityAndCaption();
    void openingEmptiesTheClipboardAndClosesTheWaitWindow();
    void subSheetOf845StartsAt8450();
    void hintLine_data();
    void hintLine();
    void gridSize_data();
    void gridSize();
    void sameMmcOpensAfresh();
    void tenWindowsAtMost();
    void hotelItemsNeedHotelMode();
    void windowsKeepTheirOwnChangedFlags();
    void reopeningAChangedSheetAsksFirst();
    void reopeningAfterAFailedSaveKeepsTheEdits();
    void closingAllOffersTheUnsavedEdits();
    void aDatabaseErrorOnSaveNamesItsCause();
    void closingLastWindowLeavesCountAtZero();
    void cardChangeRedrawsTheOtherSheets_data();
    void cardChangeRedrawsTheOtherSheets();
};

// Each row lists the buttons that must be off; whatever is not listed must be on. The Find rows
// come in neighbours, 419 against 420 and 845 against 846, so that a limit moved by one shows up.
void WindowTest::toolbarByMmc_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QList<int>>("disabled");
    QTest::newRow("724") << 724 << QList<int>{Button::Copy, Button::Paste};
    QTest::newRow("108") << 108
                         << QList<int>{Button::Save, Button::Cut, Button::Copy, Button::Paste};
    // 1081 differs from 108 only in Save: the sub-sheet can be saved, while the sheet with the
    // shorter number cannot.
    QTest::newRow("1081") << 1081 << QList<int>{Button::Cut, Button::Copy, Button::Paste};
    QTest::newRow("101 no print") << 101 << QList<int>{Button::Print};
    QTest::newRow("300 find") << 300 << QList<int>{};
    QTest::newRow("419 find") << 419 << QList<int>{};
    QTest::newRow("420 no find") << 420 << QList<int>{Button::Find};
    QTest::newRow("840 find") << 840 << QList<int>{};
    QTest::newRow("846 find") << 846 << QList<int>{};
    QTest::newRow("845 no find") << 845 << QList<int>{Button::Find};
}

void WindowTest::toolbarByMmc()
{
    QFETCH(int, mmc);
    QFETCH(QList<int>, disabled);
    WindowHarness h(layoutRow(mmc, 3));
    // The family that displays an MMC and the one that saves it are looked up separately and may
    // have different ids, so both are registered. Without the Save side, the save expected below
    // might not be recorded.
    h.registerFamily(SheetFamilyRegistry::familyOf(mmc, SheetFamilyRegistry::Side::Display));
    h.registerFamily(SheetFamilyRegistry::familyOf(mmc, SheetFamilyRegistry::Side::Save));
    h.setList({mmcItem(mmc)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    QList<int> off;
    for (int button : {1, 3, 5, 6, 7, 9, 11, 12, 14, 16, 18, 20})
        if (!window->form().buttonEnabled(button))
            off << button;
    // The loop collects the buttons in ascending order and QCOMPARE compares lists element by
    // element, so the expected list has to be sorted the same way.
    std::sort(disabled.begin(), disabled.end());
    QCOMPARE(off, disabled);

    // A disabled button's key does nothing either.
    if (!disabled.contains(Button::Save)) {
        // The flag is set directly because this test is about the key, not about how an edit marks
        // the sheet.
        window->edit().gSheetChanged = true;
        int f2 = GridKey::F1 + 1;
        window->grdForm_KeyDown(f2, 0);
        // 845 is saved as its sub-sheet.
        QVERIFY(h.take().contains(QStringLiteral("save %1 0 0").arg(mmc == 845 ? 8450 : mmc)));
    } else {
        // With the sheet marked as changed, a missing save can only come from the disabled button,
        // not from there being nothing to save.
        window->edit().gSheetChanged = true;
        window->KeyPress(19); // Ctrl+S
        QVERIFY(!h.take().join(u' ').contains(u"save"));
        // The key must not clear the mark either, or the edits would count as saved without having
        // been stored.
        QVERIFY(window->edit().gSheetChanged);
    }
}

void WindowTest::initialisationSetsIdentityAndCaption()
{
    WindowHarness h(layoutRow(100, 4));
    // MMC 100 is listed twice, behind another MMC, and the later entry is opened. A caption using
    // the first entry of the list, or the title of the opened one, would therefore differ from the
    // expected text.
    h.setList({mmcItem(300, 2), mmcItem(100, 1), mmcItem(100, 5)});
    h.state.gMmcList[1].mmc_title = QStringLiteral("100 Station Options");
    h.state.gMmcList[2].mmc_title = QStringLiteral("100 other entry");
    SheetWindow* window = h.open(2);
    const SheetForm& form = window->form();
    QCOMPARE(form.txtMmc, QStringLiteral("100"));
    QCOMPARE(form.txtTemp, QStringLiteral("100"));
    QCOMPARE(form.lblIndex1, QStringLiteral("0"));
    QCOMPARE(form.lblIndex2, QStringLiteral("0"));
    // The category of the chosen entry, the title of the first entry of the MMC.
    QCOMPARE(form.caption, text(6006) + QStringLiteral(" -> 100 Station Options"));
    QVERIFY(form.grdFormVisible);
    QVERIFY(!window->edit().gSheetChanged);
    QVERIFY(window->edit().gSheetSent);
    QVERIFY(!window->mSelectorBusy);
    QCOMPARE(window->toolbarTooltip(1), text(170));
    // 2 is not among the button numbers checked in toolbarByMmc; such a number gives an empty
    // tooltip.
    QCOMPARE(window->toolbarTooltip(2), QString());
    QCOMPARE(window->toolbarTooltip(20), text(181));
    QCOMPARE(h.state.gSheetCount, 1);
    // open() had put "2" here. Opening uses the choice up, and a null QString compares equal to an
    // empty one, so either passes.
    QCOMPARE(h.state.gSelectedItem, QString());
}

void WindowTest::openingEmptiesTheClipboardAndClosesTheWaitWindow()
{
    WindowHarness h(layoutRow(100, 4));
    h.setList({mmcItem(100)});
    h.services.clipboard->setText(QStringLiteral("left over"));
    h.open(0);
    QCOMPARE(h.services.clipboard->text(), QString());
    // The fake keeps the texts shown even after the window is closed, so the text and the closing
    // can both be checked afterwards. value(0) gives an empty string if nothing was shown, which
    // fails the comparison instead of crashing.
    QCOMPARE(h.ui.wait.shown.value(0), text(6024) + u'|' + text(6020));
    QVERIFY(!h.ui.wait.up);
}

void WindowTest::subSheetOf845StartsAt8450()
{
    // Only the sub-sheets have a layout row here, none exists for 845 itself, so the window has to
    // take its layout by the sub-sheet's number.
    WindowHarness h(layoutRow(8450, 4, 4, QStringLiteral("01")) +
                    layoutRow(8451, 4, 4, QStringLiteral("01")));
    h.setList({mmcItem(845)});
    SheetWindow* window = h.open(0);
    // The two fields part ways here: txtMmc keeps the number from the list, and txtTemp holds the
    // sub-sheet on show. For an MMC without sub-sheets, such as 100 above, they are equal.
    QCOMPARE(window->form().txtMmc, QStringLiteral("845"));
    QCOMPARE(window->form().txtTemp, QStringLiteral("8450"));
    QCOMPARE(window->form().cboGroup.ListIndex(), 0);
    QVERIFY(!h.take().join(u' ').contains(u"save"));
}

void WindowTest::hintLine_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("hint");
    QTest::newRow("722") << 722
                         << " If you want to view a list of features, type [?] and press Enter ";
    // The example in the hint pads each part to three digits: 11 becomes 011 and 1 becomes 001.
    // The two literals are joined into one string, and the spaces inside count in the comparison.
    QTest::newRow("8301") << 8301
                          << " in [IP Address] field, Available input value is only numeric "
                             "data.    (ex, 111.11.1.111 -> 111011001111)";
    QTest::newRow("120") << 120 << "[AOM Cursor] 0 : Previous Position";
    // An empty hint stands for a hidden label; hintLine then leaves the caption unchecked.
    QTest::newRow("100 none") << 100 << QString();
}

void WindowTest::hintLine()
{
    QFETCH(int, mmc);
    QFETCH(QString, hint);
    WindowHarness h(layoutRow(mmc, 3));
    h.setList({mmcItem(mmc)});
    const SheetLabel& label = h.open(0)->form().lblInfo;
    QCOMPARE(label.visible, !hint.isEmpty());
    if (label.visible)
        QCOMPARE(label.caption, hint);
}

// In the expected values, -1 means the size stays as it was. The width becomes the window's less
// 1000, so 12000 gives 11000. The height becomes the available height less 2000: 9000 - 195 = 8805
// gives 6805. Height changes only above 3000 available: 3195 leaves exactly 3000 and keeps it,
// 3196 leaves 3001 and gives 1001.
void WindowTest::gridSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("gridWidth");
    QTest::addColumn<int>("gridHeight");
    // available height = height - 195
    QTest::newRow("large") << 12000 << 9000 << 11000 << 6805;
    QTest::newRow("narrow keeps width") << 1500 << 9000 << -1 << 6805;
    QTest::newRow("exactly 3000 available keeps height") << 5000 << 3195 << 4000 << -1;
    QTest::newRow("3001 available") << 5000 << 3196 << 4000 << 1001;
}

void WindowTest::gridSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, gridWidth);
    QFETCH(int, gridHeight);
    WindowHarness h(layoutRow(100, 3));
    h.setList({mmcItem(100)});
    SheetWindow* window = h.open(0);
    // Read after opening and before Resize, since the kept sizes are whatever the window started
    // with.
    const int widthBefore = window->form().gridWidth;
    const int heightBefore = window->form().gridHeight;
    window->Resize(width, height);
    QCOMPARE(window->form().gridWidth, gridWidth < 0 ? widthBefore : gridWidth);
    QCOMPARE(window->form().gridHeight, gridHeight < 0 ? heightBefore : gridHeight);
}

void WindowTest::sameMmcOpensAfresh()
{
    WindowHarness h(layoutRow(100, 3) + layoutRow(101, 3));
    h.setList({mmcItem(100), mmcItem(101)});
    SheetWindow* first = h.open(0);
    h.open(1);
    SheetWindow* again = h.open(0);
    QVERIFY(again);
    // Three openings leave two windows: the second opening of 100 takes the place of the first.
    QCOMPARE(h.workspace->count(), 2);
    QCOMPARE(h.workspace->windowOf(100), again);
    QVERIFY(first != again || h.workspace->count() == 2);
    QCOMPARE(h.state.gSheetCount, 2);
}

void WindowTest::tenWindowsAtMost()
{
    QString layouts;
    QList<MmcItem> items;
    // Eleven MMCs, 100 to 110, one more than may be open. Positions in the list run from 0, so
    // position 10 is MMC 110 and position 3 is MMC 103.
    for (int mmc = 100; mmc <= 110; ++mmc) {
        layouts += layoutRow(mmc, 2);
        items << mmcItem(mmc);
    }
    WindowHarness h(layouts);
    h.setList(items);
    for (int i = 0; i < 10; ++i)
        h.open(i);
    QCOMPARE(h.workspace->count(), 10);
    h.messages();
    h.open(10);
    QCOMPARE(h.workspace->count(), 10);
    QCOMPARE(h.messages(), QStringList{text(2320)});
    // A refused opening also uses up the selection.
    QCOMPARE(h.state.gSelectedItem, QString());
    // Reopening one of the ten is allowed: its old window no longer counts.
    h.open(3);
    QCOMPARE(h.workspace->count(), 10);
    QCOMPARE(h.workspace->activeWindow()->mmc(), 103);
}

void WindowTest::hotelItemsNeedHotelMode()
{
    WindowHarness h(layoutRow(410, 2));
    h.setList({mmcItem(410, 7)});
    // No other window is open, so activeWindow() gives null when the opening is refused.
    QVERIFY(!h.open(0));
    QCOMPARE(h.messages(), QStringList{text(2322) + QStringLiteral("\r\n") + text(2323)});
    // The mode is read at each opening, so the same harness can go on without being started over.
    h.state.gHotelMode = true;
    QVERIFY(h.open(0));
}

void WindowTest::windowsKeepTheirOwnChangedFlags()
{
    WindowHarness h(layoutRow(100, 3) + layoutRow(101, 3) + layoutRow(102, 3));
    h.registerFamily(SheetFamilyId::Mmc100);
    h.setList({mmcItem(100), mmcItem(101), mmcItem(102)});
    SheetWindow* a = h.open(0);
    // typeInto goes through click, double click and Enter, so the changed flag checked next comes
    // from the window's own edit handling.
    typeInto(a->form().grdForm, 1, 1, QStringLiteral("edited"));
    QVERIFY(a->edit().gSheetChanged);

    // Opening another sheet offers to save the first; No keeps its edits
    // counted as unsaved.
    h.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    SheetWindow* b = h.open(1);
    QCOMPARE(h.messages(), QStringList{text(2010)});
    QVERIFY(a->edit().gSheetChanged);
    QVERIFY(!b->edit().gSheetChanged);

    // Closing the clean window asks nothing and leaves the other's edits.
    b->ExcutetbrChildFunction(Button::Close);
    QCOMPARE(h.messages(), QStringList());
    QVERIFY(a->edit().gSheetChanged);
    QCOMPARE(a->form().grdForm.TextMatrix(1, 1), QStringLiteral("edited"));

    // Closing the changed one asks.
    h.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    a->ExcutetbrChildFunction(Button::Close);
    QCOMPARE(h.messages(), QStringList{text(2010)});
    QCOMPARE(h.workspace->count(), 0);
}

void WindowTest::reopeningAChangedSheetAsksFirst()
{
    WindowHarness h(layoutRow(100, 3));
    h.registerFamily(SheetFamilyId::Mmc100);
    h.setList({mmcItem(100)});
    SheetWindow* a = h.open(0);
    typeInto(a->form().grdForm, 1, 1, QStringLiteral("edited"));
    // Empties the record, so that the save found below must come from the reopening.
    h.take();
    h.ui.scripted.answers.enqueue(UserMessages::Answer::Yes);
    h.open(0);
    QCOMPARE(h.messages(), QStringList{text(2010)});
    QVERIFY(h.take().contains(QStringLiteral("save 100 0 0")));

    // Reload drops the edits without asking.
    SheetWindow* b = h.workspace->activeWindow();
    typeInto(b->form().grdForm, 1, 1, QStringLiteral("dropped"));
    b->ExcutetbrChildFunction(Button::Reload);
    QCOMPARE(h.messages(), QStringList());
    // "r1c1" is what the family's display writes into this cell, so the sheet was filled again.
    // The window is taken from the workspace, which holds whether or not Reload makes a new one.
    QCOMPARE(h.workspace->activeWindow()->form().grdForm.TextMatrix(1, 1), QStringLiteral("r1c1"));
}

// Opening again a sheet whose edits the user chose to save, when that save
// fails: the window stays with its edits, and no fresh one opens over it.
void WindowTest::reopeningAfterAFailedSaveKeepsTheEdits()
{
    WindowHarness h(layoutRow(200, 3));
    h.registerFamily(SheetFamilyId::Mmc200, true); // its save fails
    h.setList({mmcItem(200)});
    SheetWindow* a = h.open(0);
    typeInto(a->form().grdForm, 1, 1, QStringLiteral("kept"));
    h.take();
    h.messages();
    h.ui.scripted.answers.enqueue(UserMessages::Answer::Yes);

    // open() returns the active window, which must still be the old one because its failed save
    // stops the reopening.
    QCOMPARE(h.open(0), a);

    // The family records the call before it returns its error, so a failed save shows in the
    // record as well.
    QVERIFY(h.take().contains(QStringLiteral("save 200 0 0")));
    // Only the first message is compared, the question; what is shown about the failure is left
    // open here.
    QCOMPARE(h.messages().value(0), text(2010));
    QCOMPARE(h.workspace->count(), 1);
    QCOMPARE(h.workspace->windowOf(200), a);
    QVERIFY(a->edit().gSheetChanged);
    QCOMPARE(a->form().grdForm.TextMatrix(1, 1), QStringLiteral("kept"));
    QCOMPARE(h.state.gSelectedItem, QString());
}

void WindowTest::closingAllOffersTheUnsavedEdits()
{
    WindowHarness h(layoutRow(100, 3) + layoutRow(200, 3));
    h.registerFamily(SheetFamilyId::Mmc100);
    h.registerFamily(SheetFamilyId::Mmc200, true); // its save fails
    h.setList({mmcItem(100), mmcItem(200)});
    SheetWindow* a = h.open(0);
    typeInto(a->form().grdForm, 1, 1, QStringLiteral("kept"));
    h.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    SheetWindow* b = h.open(1);
    typeInto(b->form().grdForm, 1, 1, QStringLiteral("lost?"));
    h.take();

    // Yes for the first saves it; Yes for the second fails: the command
    // that would close them all must stop, with the edits still there.
    h.ui.scripted.answers.enqueue(UserMessages::Answer::Yes);
    h.ui.scripted.answers.enqueue(UserMessages::Answer::Yes);
    h.messages();
    QVERIFY(!h.workspace->offerToSaveAll());
    // The questions come one after the other: each names its sheet.
    const QStringList asked = h.messages();
    // Here the caption stands before the question, unlike the bare text shown when a single sheet
    // is reopened or closed.
    QCOMPARE(asked.value(0), a->form().caption + QStringLiteral("\r\n\r\n") + text(2010));
    QCOMPARE(asked.value(1), b->form().caption + QStringLiteral("\r\n\r\n") + text(2010));
    QVERIFY(a->form().caption.contains(QStringLiteral("100 Sheet 100")));
    QVERIFY(b->form().caption.contains(QStringLiteral("200 Sheet 200")));
    QVERIFY(h.take().contains(QStringLiteral("save 100 0 0")));
    // A save that went through stands even though a later one fails: the first sheet is clean, and
    // only the second still has unsaved edits.
    QVERIFY(!a->edit().gSheetChanged);
    QVERIFY(b->edit().gSheetChanged);
    QCOMPARE(b->form().grdForm.TextMatrix(1, 1), QStringLiteral("lost?"));
    // The sheet whose save failed is the one in front.
    QCOMPARE(h.workspace->activeWindow(), b);

    // No drops them, as the user chose; a clean sheet is not asked about.
    h.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    h.ui.scripted.shown.clear();
    QVERIFY(h.workspace->offerToSaveAll());
    QCOMPARE(h.ui.scripted.shown.size(), 1);
    // No clears the flag here, unlike No on opening another sheet, which keeps the edits counted
    // as unsaved.
    QVERIFY(!b->edit().gSheetChanged);
}

void WindowTest::aDatabaseErrorOnSaveNamesItsCause()
{
    // A file without the sheet's table: the message says what is wrong,
    // not just the table's name.
    WindowHarness h(layoutRow(100, 3));
    h.registerFamily(SheetFamilyId::Mmc100);
    // Copies the registered family to keep its display and swap only the save; registering the
    // same id again puts the copy in its place.
    SheetFamily family = *h.workspace->registry().family(SheetFamilyId::Mmc100);
    family.save = [](SheetContext&, int&, int&, int&) -> Result<void> {
        return makeError(dao::DaoErrc::TableNotFound, QStringLiteral("105"));
    };
    h.workspace->registry().registerFamily(SheetFamilyId::Mmc100, family);
    h.setList({mmcItem(100)});
    SheetWindow* window = h.open(0);
    typeInto(window->form().grdForm, 1, 1, QStringLiteral("edited"));
    h.take();

    window->ExcutetbrChildFunction(Button::Save);
    QCOMPARE(h.messages(), QStringList{text(2252) + QStringLiteral("\r\ntable not found: 105")});
    QVERIFY(window->edit().gSheetChanged);
}

void WindowTest::closingLastWindowLeavesCountAtZero()
{
    WindowHarness h(layoutRow(100, 3));
    h.setList({mmcItem(100)});
    SheetWindow* window = h.open(0);
    window->ExcutetbrChildFunction(Button::Close);
    QCOMPARE(h.state.gSheetCount, 0);
    // Closing all with nothing open must not count below zero.
    h.workspace->CloseAllSheets();
    QCOMPARE(h.state.gSheetCount, 0);
    QCOMPARE(h.workspace->activeWindow(), nullptr);
}

void WindowTest::cardChangeRedrawsTheOtherSheets_data()
{
    QTest::addColumn<bool>("changed"); // the card save changed the ports
    QTest::newRow("the card layout changed") << true;
    QTest::newRow("a save that changed no port") << false;
}

// After a card layout save that changed the ports, every other open sheet
// shows the file again, but one with unsaved edits, which is named; the
// numbering plan, whose edits live in memory, is shown again all the same.
void WindowTest::cardChangeRedrawsTheOtherSheets()
{
    QFETCH(bool, changed);
    WindowHarness h(layoutRow(100, 3) + layoutRow(101, 3) + layoutRow(724, 3) + layoutRow(999, 3));
    // Each display writes how many displays its sheet has had so far.
    QHash<int, int> displays;
    SheetFamily counted;
    counted.display = [&displays](SheetContext& context, int& mmc, int&, int&) -> Result<void> {
        context.form.grdForm.setTextMatrix(1, 1, QString::number(++displays[mmc]));
        return {};
    };
    counted.save = [](SheetContext&, int&, int&, int&) -> Result<void> {
        return {};
    };
    SheetFamily cards = counted;
    cards.save = [changed](SheetContext& context, int&, int&, int&) -> Result<void> {
        // The save only hands over an action, and the flag goes up when the window runs it
        // afterwards. Both data rows add the action, so they differ in nothing but the flag. The
        // capture refers to the data itself rather than to the context parameter.
        context.afterCommit.add([&data = context.data, changed] {
            if (changed)
                data.cardLayoutChanged = true;
        });
        return {};
    };
    for (int mmc : {100, 724})
        for (auto side : {SheetFamilyRegistry::Side::Display, SheetFamilyRegistry::Side::Save})
            h.workspace->registry().registerFamily(SheetFamilyRegistry::familyOf(mmc, side),
                                                   counted);
    for (auto side : {SheetFamilyRegistry::Side::Display, SheetFamilyRegistry::Side::Save})
        h.workspace->registry().registerFamily(SheetFamilyRegistry::familyOf(999, side), cards);
    h.setList({mmcItem(100), mmcItem(101), mmcItem(724), mmcItem(999)});

    auto answerNo = [&h] {
        h.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    };
    SheetWindow* clean = h.open(0);
    SheetWindow* edited = h.open(1);
    // Typed into row 2 because each display writes cell 1,1; the count and the edit can then be
    // checked separately.
    typeInto(edited->form().grdForm, 2, 1, QStringLiteral("mine"));
    // Needed before the next opening, which asks about the edited sheet. The opening before it
    // asked nothing, as the first sheet was clean.
    answerNo();
    SheetWindow* plan = h.open(2);
    typeInto(plan->form().grdForm, 2, 1, QStringLiteral("2011"));
    answerNo();
    SheetWindow* layout = h.open(3);
    typeInto(layout->form().grdForm, 2, 1, QStringLiteral("STN 32"));
    // Drops the questions asked by the openings, so that the later check sees only what the save
    // shows.
    h.messages();

    layout->ExcutetbrChildFunction(Button::Save);

    // The opening was display 1; a changed layout adds display 2, and otherwise the count stays at
    // 1.
    QCOMPARE(clean->form().grdForm.TextMatrix(1, 1), QString::number(changed ? 2 : 1));
    QVERIFY(!clean->edit().gSheetChanged);
    QCOMPARE(clean->form().grdForm.TextMatrix(2, 1), QString());
    // The edits of the sheet left as it was stay, and it is named.
    QCOMPARE(edited->form().grdForm.TextMatrix(1, 1), QStringLiteral("1"));
    QCOMPARE(edited->form().grdForm.TextMatrix(2, 1), QStringLiteral("mine"));
    QVERIFY(edited->edit().gSheetChanged);
    QCOMPARE(h.messages(),
             changed ? QStringList{text(9017) + QStringLiteral("\r\n101")} : QStringList());
    // The plan is shown again, and still counts its edits as unsaved.
    QCOMPARE(plan->form().grdForm.TextMatrix(1, 1), QString::number(changed ? 2 : 1));
    QVERIFY(plan->edit().gSheetChanged);
    // Showing the other sheets again must not bring one of them to the front.
    QCOMPARE(h.workspace->activeWindow(), layout);
    // The flag is down again after the save, so it does not carry over to the next one.
    QVERIFY(!h.workspace->data().cardLayoutChanged);
    QCOMPARE(h.workspace->count(), 4);

    // The named sheet's own save stores its edits and shows it again, with
    // the ports as they are now.
    edited->ExcutetbrChildFunction(Button::Save);
    // Left out before, the sheet now gets its second display, but only where the ports changed. In
    // the other row its count stays at 1, so a plain save does not show a sheet again.
    QCOMPARE(edited->form().grdForm.TextMatrix(1, 1), QString::number(changed ? 2 : 1));
    QVERIFY(!edited->edit().gSheetChanged);
}

VARNIK_TEST_GUILESS_MAIN(WindowTest)
} // namespace window_test
#include "window_test.moc"
