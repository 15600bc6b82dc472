// The conversion dialog's window over its model: what each state shows,
// the card-move grid driven as the user drives it, and a whole conversion
// from choosing the file to the closing message.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "support/test_main.h"

#include "files/file_info.h"
#include "platform/grid/grid_view.h"
#include "tools/conversion/conversion_view.h"
#include "tools/conversion/dialog_fixture.h"

namespace dialog_window_test {

// The window over a world of its own; its conversions run the program's driver.
struct WindowRig
{
    ConversionWorld world;
    ScriptedFileDialogs files;
    ShellServices services;
    // The window is the last member, so it is destroyed first, while the world, the file dialogs
    // and the services it was built with still exist.
    std::unique_ptr<ConversionWindow> window;

    // With open false the window stays null, so a test can set the state before the window is
    // built or put in a window of its own; the methods that use the window may be called only
    // after that.
    explicit WindowRig(bool open = true)
    {
        if (open)
            openWindow();
    }
    void openWindow()
    {
        window = std::make_unique<ConversionWindow>(world.state, world.ui, files, services);
        window->show();
    }

    QStringList messages() const { return world.ui.scripted.shown; }
    QString text(int number) const { return GetLangText(world.state, number); }
    int pixelsHigh(int twips) const { return window->shownHeight(twips); }
    // Whether the card-move frame is wholly in view, or wholly cut off.
    bool showsMoves() const
    {
        // QRect::bottom() is the last row inside the rectangle, hence the strict comparison: a
        // frame at 200 that is 100 high ends at row 299 and fits a window 300 high.
        return window->moveFrame()->geometry().bottom() < window->height();
    }
    // Not the opposite of showsMoves(): a frame cut in the middle fails both, so a wrong height
    // cannot pass as either state.
    bool cutsMovesOff() const { return window->moveFrame()->geometry().top() >= window->height(); }
    bool showsSelection() const
    {
        return window->selectFrame()->isVisible() && !window->passwordFrame()->isVisible();
    }
    bool showsPassword() const
    {
        return !window->selectFrame()->isVisible() && window->passwordFrame()->isVisible();
    }

    // The scripted dialog answers with files.name, so the name has to be set before the click that
    // opens the dialog.
    void chooseFile(const QString& name)
    {
        files.name = world.path(name);
        QTest::mouseClick(window->sourceButton(), Qt::LeftButton);
    }
    // Types into a box and presses Enter there.
    static void typeAndEnter(QLineEdit* box, const QString& typed)
    {
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Takes the source as far as the accepted passcode, which has to be the one makeSource wrote.
    // A failed QVERIFY leaves only this helper: the failure is recorded, but the calling test runs
    // on.
    void accept(const QString& name)
    {
        chooseFile(name);
        typeAndEnter(window->passwordBox(), QStringLiteral("1234"));
        QVERIFY(window->systemFrame()->isEnabled());
    }
};

QColor background(const QLabel* label)
{
    return label->palette().color(QPalette::Window);
}

class DialogWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsA500MFile();
    void passcode_data();
    void passcode();
    void a500MPSourceShowsTheCardMoves();
    void cardGrid();
    void closingPutsTheGlobalsBack();
    void theCloseBoxWaitsForTheRun();
};

void DialogWindowTest::convertsA500MFile()
{
    WindowRig rig;
    ConversionWindow& window = *rig.window;
    rig.world.makeSource(QStringLiteral("site.wtq"), 1);

    // Choosing.
    QVERIFY(rig.showsSelection());
    QVERIFY(!window.systemFrame()->isEnabled());
    QCOMPARE(window.height(), rig.pixelsHigh(2870));
    QCOMPARE(window.windowTitle(), rig.text(220) + QStringLiteral(" From [] To []"));
    QCOMPARE(window.sourceLabel()->text(), QString());

    // Passcode.
    rig.chooseFile(QStringLiteral("site"));
    QVERIFY(rig.showsPassword());
    QCOMPARE(window.height(), rig.pixelsHigh(2870));
    QCOMPARE(window.focusWidget(), window.passwordBox());

    // Accepted: the source's own family and sub-kind, the card moves cut off.
    WindowRig::typeAndEnter(window.passwordBox(), QStringLiteral("1234"));
    QCOMPARE(rig.messages(), QStringList());
    QVERIFY(rig.showsSelection());
    QVERIFY(window.systemFrame()->isEnabled());
    QCOMPARE(window.passwordBox()->text(), QString());
    QCOMPARE(window.focusWidget(), window.nameBox());
    QCOMPARE(window.sourceLabel()->text(), rig.world.path(QStringLiteral("site.wtq")));
    // Kind 1 belongs to option 2: that one is preselected, the two before it are barred and the
    // later ones are open as targets.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(window.option(i)->isEnabled(), i >= 2);
        QCOMPARE(window.option(i)->isChecked(), i == 2);
    }
    // The cyan label marks the family of the source, not the chosen target: for the source of kind
    // 31 label 4 is cyan while option 5 is checked.
    QCOMPARE(background(window.systemLabel(2)), QColor(0, 255, 255));
    QCOMPARE(background(window.systemLabel(3)), QColor(192, 192, 192));
    QCOMPARE(window.subKinds()->currentIndex(), 0);
    QCOMPARE(window.moveFrame()->title(), rig.text(9328));
    QCOMPARE(window.height(), rig.pixelsHigh(2870));
    QVERIFY(rig.cutsMovesOff());

    // The 500L target moves cards: the frame shows; back to the 500M cuts it off.
    QTest::mouseClick(window.option(3), Qt::LeftButton);
    QCOMPARE(window.height(), rig.pixelsHigh(5400));
    QVERIFY(rig.showsMoves());
    QVERIFY(window.moveFrame()->isEnabled());
    QTest::mouseClick(window.option(2), Qt::LeftButton);
    QCOMPARE(window.height(), rig.pixelsHigh(2870));
    // Clicking back to option 2 has to leave the list at its first entry, kind 1: two steps down
    // from entry 0 reach entry 2, which is target kind 3.
    window.subKinds()->setFocus();
    QTest::keyClick(window.subKinds(), Qt::Key_Down);
    QTest::keyClick(window.subKinds(), Qt::Key_Down);
    QCOMPARE(window.model().request().TargetKind, 3);
    QCOMPARE(window.windowTitle(),
             rig.text(220) + QStringLiteral(" From [Kelt500M_Standard] To [Kelt500M_Hotel]"));

    // Converting: the window is disabled while the bar moves.
    QList<bool> enabledWhileRunning;
    // The whole run happens inside the key press below, so the state of the window during it can
    // only be sampled from a signal the run itself causes.
    QObject::connect(window.progressBar(), &QProgressBar::valueChanged, &window,
                     [&](int value) {
                         if (value > 0)
                             enabledWhileRunning << window.isEnabled();
                     });
    WindowRig::typeAndEnter(window.nameBox(), QStringLiteral("hotel"));
    // Needed for the next check, which would also pass on an empty list if the bar had never
    // moved.
    QVERIFY(!enabledWhileRunning.isEmpty());
    QVERIFY(!enabledWhileRunning.contains(true));
    QCOMPARE(rig.messages(), QStringList{rig.text(9157)});
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));

    auto target = dao::Database::open(rig.world.path(QStringLiteral("hotel.wtq")));
    QVERIFY_RESULT(target);
    auto info = readFileInfo(target.value());
    QVERIFY_RESULT(info);
    // The new file carries the target kind 3 picked in the list, not the source's 1, and keeps the
    // source's passcode.
    QCOMPARE(info->systemId, std::optional<int>(3));
    QCOMPARE(info->passcode, QStringLiteral("1234"));
}

void DialogWindowTest::passcode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("stays");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<int>("message"); // 0: none

    QTest::newRow("wrong: emptied, asked again") << "4321" << false << true << "" << 2226;
    // Only blanks count as no passcode: OK then goes back without a message instead of reporting a
    // wrong one.
    QTest::newRow("blank is Cancel") << "  " << false << false << "" << 0;
    QTest::newRow("Cancel") << "1234" << true << false << "" << 0;
}

void DialogWindowTest::passcode()
{
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(bool, stays);
    QFETCH(QString, boxAfter);
    QFETCH(int, message);
    WindowRig rig;
    ConversionWindow& window = *rig.window;
    rig.world.makeSource(QStringLiteral("site.wtq"), 1);
    rig.chooseFile(QStringLiteral("site.wtq"));
    QTest::keyClicks(window.passwordBox(), typed);
    QTest::mouseClick(cancel ? window.cancelButton() : window.okButton(), Qt::LeftButton);

    QCOMPARE(rig.messages(), message ? QStringList{rig.text(message)} : QStringList());
    QCOMPARE(window.passwordBox()->text(), boxAfter);
    QCOMPARE(window.sourceLabel()->text(), QString());
    if (stays) {
        QVERIFY(rig.showsPassword());
        QCOMPARE(window.focusWidget(), window.passwordBox());
    } else {
        // Back at the selection with nothing to convert.
        QVERIFY(rig.showsSelection());
        // Unlike in the newly opened window the frame is enabled here without a source, so Enter
        // in the name box gets through and it is the start of the conversion that refuses, with
        // text 9152.
        QVERIFY(window.systemFrame()->isEnabled());
        QCOMPARE(window.focusWidget(), window.nameBox());
        WindowRig::typeAndEnter(window.nameBox(), QStringLiteral("new"));
        QCOMPARE(rig.messages().last(), rig.text(9152));
        QVERIFY(!window.subKinds()->isEnabled());
        QVERIFY(window.isVisible());
    }
    QCOMPARE(window.height(), rig.pixelsHigh(2870));
}

// Option 5 is the only target for kind 31, so the card moves show at once, with no click, and
// target kind 35 is already set.
void DialogWindowTest::a500MPSourceShowsTheCardMoves()
{
    WindowRig rig;
    ConversionWindow& window = *rig.window;
    rig.world.makeSource(QStringLiteral("mp.wtq"), 31);
    rig.accept(QStringLiteral("mp.wtq"));
    QCOMPARE(window.height(), rig.pixelsHigh(5400));
    QCOMPARE(window.moveFrame()->title(), rig.text(9327));
    QVERIFY(window.moveFrame()->isEnabled());
    for (int i = 0; i < 6; ++i)
        QCOMPARE(window.option(i)->isEnabled(), i == 5);
    QVERIFY(window.option(5)->isChecked());
    QVERIFY(!window.subKinds()->isEnabled());
    QCOMPARE(background(window.systemLabel(4)), QColor(0, 255, 255));
    QCOMPARE(window.model().request().TargetKind, 35);
}

void DialogWindowTest::cardGrid()
{
    WindowRig rig;
    ConversionWindow& window = *rig.window;
    // Each pair is a slot and its card. Row r of the grid stands for slot r + 6 and for moves()[r
    // - 2]: slot 10 with card 41 is row 4 and moves()[2], and slot 8, row 2, has no card.
    rig.world.makeSource(QStringLiteral("m.wtq"), 1, QStringLiteral("1234"),
                         cardRows({{9, 37}, {10, 41}, {11, 40}}));
    rig.accept(QStringLiteral("m.wtq"));
    QTest::mouseClick(window.option(5), Qt::LeftButton);
    QCOMPARE(window.height(), rig.pixelsHigh(5400));

    Grid& grid = window.cardGrid();
    const CardMoveGrid& model = window.model().grid();
    for (int row = 0; row < CardMoveGrid::kRows; ++row)
        for (int col = 0; col < CardMoveGrid::kColumns; ++col)
            QCOMPARE(grid.TextMatrix(row, col), model.text(row, col));
    QCOMPARE(grid.TextMatrix(4, 2), QStringLiteral("PROG MODULE"));
    for (int row = 2; row < CardMoveGrid::kRows; ++row)
        QCOMPARE(grid.cellForeColorAt(row, 2), QColor(255, 0, 0));
    QVERIFY(!grid.cellForeColorAt(1, 2).isValid());
    // A range is first row, first column, last row, last column. The extra parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    QCOMPARE(grid.mergedRange(0, 1), (GridRange{0, 1, 0, 2}));
    QCOMPARE(grid.mergedRange(0, 0), (GridRange{0, 0, 1, 0}));

    // The card in slot 10 leaves its proposed place, then takes one that
    // another card holds: refused, and the text it had comes back.
    GridInput& input = window.cardView()->input();
    input.doubleClick(4, 3);
    QVERIFY(grid.isEditing());
    QCOMPARE(grid.editorKind(), GridEditor::DropDown);
    QCOMPARE(grid.editorItems(), model.pickList(4, 3));
    input.pickItem(0);
    QCOMPARE(grid.TextMatrix(4, 3), rig.text(10000));
    QCOMPARE(model.moves()[2].target_slot, 255);

    input.doubleClick(3, 3);
    const int taken = int(grid.editorItems().indexOf(grid.TextMatrix(5, 3)));
    // Rules out -1, a text that is not in the list, and 0, the item for no place (target slot 255
    // in the model), which would not test a taken one.
    QVERIFY(taken > 0);
    const QString before = grid.TextMatrix(3, 3);
    input.pickItem(taken);
    QCOMPARE(rig.messages(), QStringList{rig.text(9158)});
    QCOMPARE(grid.TextMatrix(3, 3), before);
    QCOMPARE(model.moves()[1].target_slot, 9);

    // A row without a card opens no editor; a click on the fixed columns
    // leaves the current cell where it was.
    input.doubleClick(2, 3);
    QVERIFY(!grid.isEditing());
    QCOMPARE(grid.Editable(), GridEditable::None);
    input.click(3, 2);
    QCOMPARE(grid.Col(), 3);

}

void DialogWindowTest::closingPutsTheGlobalsBack()
{
    // The window is opened later because the values it must put back, file open.wtq and kind 5,
    // have to be in the state when it is built.
    WindowRig rig(false);
    AppState& state = rig.world.state;
    rig.world.makeSource(QStringLiteral("m.wtq"), 2);
    state.gUserFilePath = QStringLiteral("open.wtq");
    state.gSystemKind = 5;
    rig.openWindow();
    rig.accept(QStringLiteral("m.wtq"));
    // Accepting the source puts its kind 2 into the global, so the kind 5 checked after closing
    // must have been restored.
    QCOMPARE(state.gSystemKind, quint8(2));
    // The close box.
    QVERIFY(rig.window->close());
    QCOMPARE(rig.window->result(), int(QDialog::Rejected));
    QCOMPARE(state.gUserFilePath, QStringLiteral("open.wtq"));
    QCOMPARE(state.gSystemKind, quint8(5));
}

void DialogWindowTest::theCloseBoxWaitsForTheRun()
{
    WindowRig rig(false);
    rig.world.makeSource(QStringLiteral("m.wtq"), 2);
    // Both start as true, the value that fails below, so the test cannot pass if the conversion is
    // never run.
    bool closed = true;
    bool enabled = true;
    // The last argument stands in for the program's driver and calls close() from inside the run,
    // the one moment at which the window has to refuse it.
    rig.window = std::make_unique<ConversionWindow>(
        rig.world.state, rig.world.ui, rig.files, rig.services,
        [&](const ConversionRequest&) -> Result<ConversionOutcome> {
            closed = rig.window->close();
            enabled = rig.window->isEnabled();
            return ConversionOutcome{};
        });
    rig.window->show();
    rig.accept(QStringLiteral("m.wtq"));
    WindowRig::typeAndEnter(rig.window->nameBox(), QStringLiteral("new"));
    QVERIFY(!closed);
    QVERIFY(!enabled);
    QCOMPARE(rig.messages(), QStringList{rig.text(9157)});
    QCOMPARE(rig.window->result(), int(QDialog::Accepted));
}

VARNIK_TEST_MAIN(DialogWindowTest)
} // namespace dialog_window_test
#include "dialog_window_test.moc"
