/*
 * Runs a real MainWindow on fakes: RecordingServices notes each service call as a line of text,
 * and ScriptedMessages keeps the messages shown and answers from a queue. init() builds the state,
 * the program databases and the window in a directory of its own for every test and data row. A
 * test then brings the window into a state, gives a command by menu and item index, and compares
 * the recorded calls, the AppState and the controls with what it expects. take() returns the calls
 * and empties the record, so tests also use it to discard the calls made by their own preparation.
 */
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include "support/test_main.h"

#include "platform/settings/program_paths.h"
#include "platform/settings/registry_store.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/main_window.h"
#include "shell/mmc_list.h"
#include "shell/mmc_tree_panel.h"
#include "shell/program_databases.h"
#include "shell/qt_user_messages.h"
#include "shell/settings.h"
#include "shell/wait_window.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace main_window_test {

using Menu = MainWindow::Menu;

namespace {

// A window on the open file, as the key label dialog or a report is: it
// counts the offers of its edits and answers as told.
class WindowOnTheFile : public QWidget, public FileWindow
{
public:
    // Counts refused offers as well, so a test can see that a command asked even when it was then
    // stopped.
    int offered = 0;
    bool saveFails = false;
    // False means that the save failed, and the command that wanted to change the file has to
    // stop.
    bool offerEditsForItsFile() override
    {
        ++offered;
        return !saveFails;
    }
};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsInTheStartedStateWithEnglishCaptions();
    void actionsFollowTheStateTable_data();
    void actionsFollowTheStateTable();
    void waitWindowDisablesTheMainWindow();
    void waitWindowStaysAwayDuringATransfer();
    void waitWindowCancelRaisesTheFlag();
    void waitWindowShowsTheLifeOfAWait();
    void waitWindowShowsItsBarOnceAWaitMovesIt();
    void messagesRaisedUnderTheWaitWindowAreAboveIt();
    void fileOpenStateUpgradesAndReopensTheFile_data();
    void fileOpenStateUpgradesAndReopensTheFile();
    void aConversionThatDoesNotFinishClosesTheFile();
    void aFailedLogInKeepsTheFileOfTheWindow_data();
    void aFailedLogInKeepsTheFileOfTheWindow();
    void commandsReachTheirTargets_data();
    void commandsReachTheirTargets();
    void fileUploadLeavesNothingWaiting_data();
    void fileUploadLeavesNothingWaiting();
    void goingOnLine_data();
    void goingOnLine();
    void downloadAsksWhereTo_data();
    void downloadAsksWhereTo();
    void treeOpensOnlyListPositions();
    void treePanelFitsItsWidestTitle();
    void toolbarButtonsLookApart();
    void windowMenuArrangesAndClosesSheets();
    void windowMenuMarksTheCurrentSheet();
    void languageChangeAsksFirst();
    void closingAsksAndGoesOffLine();
    void aSheetThatCouldNotBeSavedStopsTheClosing();
    void windowsOnTheFileCloseWithIt_data();
    void windowsOnTheFileCloseWithIt();
    void aWindowOnTheFileThatCouldNotSaveStopsTheCommand();

private:
    void runCommand(const QString& command);
    void addSheets(int count);
    void openFile();

    // The window works on references to the state, store, services and messages. It is declared
    // last and so destroyed first, and cleanup() resets it even earlier, before the next init()
    // replaces the objects it refers to.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<RegistryStore> m_store;
    std::unique_ptr<RecordingServices> m_services;
    std::unique_ptr<ScriptedMessages> m_messages;
    std::unique_ptr<MainWindow> m_window;
};

void MainWindowTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Has to be set before the databases are opened, so that the program's files are sought and
    // made in this run's directory.
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    m_state = std::make_unique<AppState>();
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    m_store = std::make_unique<RegistryStore>(m_dir->filePath(QStringLiteral("config")));
    m_services = std::make_unique<RecordingServices>();
    m_messages = std::make_unique<ScriptedMessages>();
    m_window = std::make_unique<MainWindow>(*m_state, *m_store, m_services->services, *m_messages);
    m_window->Load(CommandLine());
    // Several tests ask whether controls are visible, which is false for as long as the window
    // itself is not on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Loading calls services too; a test should find only the calls of its own steps.
    m_services->take();
}

void MainWindowTest::cleanup()
{
    // The window goes while the data directory is still set, so whatever it does on its way out
    // stays in the temporary directory.
    m_window.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

void MainWindowTest::addSheets(int count)
{
    for (int i = 0; i < count; ++i) {
        // The labels stand in for real sheets: the window menu works on the sub-windows, whatever
        // they contain. The workspace takes ownership of them.
        QMdiSubWindow* sheet =
            m_window->workspace()->addSubWindow(new QLabel(QStringLiteral("sheet")));
        sheet->setWindowTitle(QStringLiteral("Sheet %1").arg(i));
        sheet->show();
    }
    // These sheets did not come through the program's own opening, so the count has to be set to
    // match by hand.
    m_state->gSheetCount = count;
}

// A command of the menus as the tables name it: its menu and item index.
void MainWindowTest::runCommand(const QString& command)
{
    const QString verb = command.section(u' ', 0, 0);
    // A command without a number, such as "customer", gives 0 here and does not use it.
    const int index = command.section(u' ', 1, 1).toInt();
    if (verb == u"file")
        m_window->fileCommand(index);
    else if (verb == u"link")
        m_window->linkCommand(index);
    else if (verb == u"option")
        m_window->optionCommand(index);
    else if (verb == u"language")
        m_window->languageCommand(index);
    else if (verb == u"card")
        m_window->cardCommand(index);
    else if (verb == u"window")
        m_window->windowCommand(index);
    else if (verb == u"help")
        m_window->helpCommand(index);
    else if (verb == u"report")
        m_window->reportCommand(index == 714 ? -714 : -601, index == 714 ? 1 : 2,
                                index == 714 ? 4 : 6);
    else if (verb == u"customer")
        m_window->startCustomerUtility();
}

// A configuration file open off-line, as the passcode dialog leaves it.
void MainWindowTest::openFile()
{
    const QString path = m_dir->filePath(QStringLiteral("site.wtq"));
    // A second call in the same test keeps the file that is there. It is closed at once, since
    // only the file on disk is wanted and the window opens it on its own.
    if (!QFile::exists(path))
        makeFromSchema(path, QStringLiteral("template"), QString()).close();
    m_state->gUserFilePath = path;
    // Version 303 needs no conversion, so opening the file this way calls no version-up service.
    m_state->gSoftwareVersion = 303;
    m_state->gSystemKind = 4;
    m_state->gCountryCode = 3;
    // Comes last because the window takes the path, version, kind and country from the state at
    // this moment.
    m_window->SetUiState(UiState::FileOpen);
}

void MainWindowTest::startsInTheStartedStateWithEnglishCaptions()
{
    // Captions are compared with the language text of their number, and one also with its literal
    // words. Otherwise an empty table would pass as well, with both sides empty.
    QCOMPARE(m_window->topMenu(Menu::File)->text(), GetLangText(*m_state, 0));
    QCOMPARE(m_window->topMenu(Menu::File)->text(), QStringLiteral("&File"));
    QCOMPARE(m_window->menuItem(Menu::File, 0)->text(), GetLangText(*m_state, 20));
    QCOMPARE(m_window->menuItem(Menu::Help, 1)->text(), GetLangText(*m_state, 86));
    QVERIFY(m_window->menuItem(Menu::File, 4)->isSeparator());
    QCOMPARE(m_window->toolbarButton(1)->toolTip(), GetLangText(*m_state, 100));
    QCOMPARE(m_window->toolbarButton(23)->toolTip(), GetLangText(*m_state, 114));
    QVERIFY(m_window->toolbarButton(1)->text().isEmpty());
    QVERIFY(m_window->toolbarButton(4)->isSeparator());
    // The languages keep their names; the one in use is checked.
    QCOMPARE(m_window->languageItems().at(1)->text(), QStringLiteral("Korean"));
    QVERIFY(m_window->languageItems().at(0)->isChecked());
    // Not every language in the menu can be chosen.
    QVERIFY(!m_window->languageItems().at(3)->isEnabled());
    // Before any file: kind 1, country 1, the "none" panels.
    QCOMPARE(m_state->gSystemKind, quint8(1));
    QCOMPARE(m_state->gCountryCode, quint8(1));
    QCOMPARE(m_window->statusPanel(1), GetLangText(*m_state, 6040));
    QCOMPARE(m_window->statusPanel(2), GetLangText(*m_state, 6041));
    // This panel's text is not fixed here, only that it has one.
    QVERIFY(!m_window->statusPanel(5).isEmpty());
    // No list has been made yet, so the tree is empty and its panel disabled until a file is open.
    QVERIFY(m_window->treePanel()->tvTreeView()->topLevelItemCount() == 0);
    QVERIFY(!m_window->treePanel()->isEnabled());
}

void MainWindowTest::actionsFollowTheStateTable_data()
{
    QTest::addColumn<UserMode>("mode");
    QTest::addColumn<UiState>("state");
    // What File > New and Open say of themselves while greyed ("" when on).
    QTest::addColumn<QString>("newSays");
    QTest::addColumn<QString>("openSays");
    // The three reasons are written out in full because status bar and tips have to show exactly
    // these words.
    const QString closeFile = QStringLiteral("Close the open file first.");
    const QString goOffLine = QStringLiteral("Go off-line first.");
    const QString superOnly = QStringLiteral("New files are made by the SUPER user only.");
    QTest::newRow("SUPER started") << UserMode::Super << UiState::Started << ""
                                   << "";
    QTest::newRow("SUPER file open")
        << UserMode::Super << UiState::FileOpen << closeFile << closeFile;
    QTest::newRow("SUPER on-line") << UserMode::Super << UiState::OnLine << goOffLine << goOffLine;
    // For New the reason of the user mode comes before that of the state: ADMIN is told about the
    // SUPER user even with a file open or on-line. Open depends on the state alone.
    QTest::newRow("ADMIN closed") << UserMode::Admin << UiState::Closed << superOnly << "";
    QTest::newRow("ADMIN file open")
        << UserMode::Admin << UiState::FileOpen << superOnly << closeFile;
    QTest::newRow("ADMIN on-line") << UserMode::Admin << UiState::OnLine << superOnly << goOffLine;
}

void MainWindowTest::actionsFollowTheStateTable()
{
    QFETCH(UserMode, mode);
    QFETCH(UiState, state);
    // uiSettings() reads the mode from the state, so it is set before the state of the window is.
    m_state->gUserMode = mode;
    // FileOpen needs a real file and its path; the other states can be set directly.
    if (state == UiState::FileOpen)
        openFile();
    else
        m_window->SetUiState(state);
    // Every setting the state table gives lands on the window's control, and
    // stays there when the window is enabled again after a dialog.
    for (const char* moment : {"set", "after a dialog"}) {
        // The expected values come from the same table the window uses. The test therefore proves
        // that each setting reaches its control, not that the table is right.
        for (const UiSetting& setting : uiSettings(*m_state, state, {})) {
            // The tree panel is a widget and not an action, so it is checked on its own.
            if (setting.control == UiControl::picForm) {
                QCOMPARE(m_window->treePanel()->isEnabled(), setting.value);
                continue;
            }
            QAction* action = m_window->control(setting.control);
            QVERIFY2(action, qPrintable(QString::number(int(setting.control))));
            const QString what =
                QStringLiteral("control %1, %2").arg(int(setting.control)).arg(moment);
            if (setting.property == UiProperty::Visible)
                QVERIFY2(action->isVisible() == setting.value, qPrintable(what));
            else if (action->isVisible()) // a hidden action reads as disabled; Save As and
                                          // Modem Test never show
                QVERIFY2(action->isEnabled() == setting.value, qPrintable(what));
        }
        // Disabling and enabling the window is what a dialog does to it. The second pass of the
        // loop then finds out whether an action came back with the wrong setting.
        m_window->setEnabled(false);
        m_window->setEnabled(true);
    }
    QCOMPARE(m_state->gOnLine, state == UiState::OnLine);

    // A greyed New, Open or language choice says what to do first, in the
    // status bar and in its tip; the toolbar buttons keep their own tip.
    QFETCH(QString, newSays);
    QFETCH(QString, openSays);
    QCOMPARE(m_window->control(UiControl::FileNew)->statusTip(), newSays);
    QCOMPARE(m_window->control(UiControl::FileOpen)->statusTip(), openSays);
    QCOMPARE(m_window->control(UiControl::OptLanguage)->statusTip(), openSays);
    // A menu item without a reason has the plain tip of its caption.
    const QAction plain(m_window->control(UiControl::FileNew)->text());
    // Qt derives the tip of an action from its caption when none is set. Leaving a state with a
    // reason has to restore that tip, not an empty one.
    QCOMPARE(m_window->control(UiControl::FileNew)->toolTip(),
             newSays.isEmpty() ? plain.toolTip() : newSays);
    const QString newTip = GetLangText(*m_state, 100);
    // The toolbar tip keeps its first line and gets the reason as a second line, so the button
    // still says what it is for.
    QCOMPARE(m_window->toolbarButton(1)->toolTip(),
             newSays.isEmpty() ? newTip : newTip + u'\n' + newSays);
    const QString openTip = GetLangText(*m_state, 101);
    QCOMPARE(m_window->toolbarButton(2)->toolTip(),
             openSays.isEmpty() ? openTip : openTip + u'\n' + openSays);
}

void MainWindowTest::waitWindowDisablesTheMainWindow()
{
    // waitIndicator() returns the general interface; the lines, the bar and the Cancel button are
    // reached through WaitWindow itself.
    auto& wait = static_cast<WaitWindow&>(m_window->waitIndicator());
    wait.ShowWaitMessage(QStringLiteral("Saving"), QString());
    QVERIFY(wait.isShown());
    QVERIFY(!m_window->isEnabled());
    // The lines are indented by two blanks, which belong to the label's text.
    QCOMPARE(wait.line(0)->text(), QStringLiteral("  Saving"));
    QCOMPARE(wait.line(1)->text(), QStringLiteral("  ")); // an empty second line is two blanks
    QVERIFY(!wait.cancelButton()->isVisible());           // off-line Cancel stays hidden
    QCOMPARE(wait.cancelButton()->text(), GetLangText(*m_state, 144));
    // Without a maximum of its own a wait counts to 100, while the bar has 1000 steps: 50 of 100
    // gives 500.
    wait.setProgress(50);
    QCOMPARE(wait.progressBar()->value(), 500);
    // With a maximum of 4, progress 1 is a quarter of the bar, 250 of 1000.
    wait.setProgressMax(4);
    wait.setProgress(1);
    QCOMPARE(wait.progressBar()->value(), 250);

    // A second show does not nest: it replaces the lines and resets the bar;
    // the first hide ends it.
    wait.ShowWaitMessage(QStringLiteral("Again"), QStringLiteral("two"));
    QCOMPARE(wait.line(1)->text(), QStringLiteral("  two"));
    QCOMPARE(wait.progressBar()->value(), 0);
    wait.HideWaitMessage();
    QVERIFY(!wait.isShown());
    // Hiding drops the window altogether, so window() is null until the next show.
    QVERIFY(!wait.window());
    QVERIFY(m_window->isEnabled());
    wait.HideWaitMessage(); // with nothing up it only enables the window
    QVERIFY(m_window->isEnabled());
}

void MainWindowTest::waitWindowStaysAwayDuringATransfer()
{
    auto& wait = m_window->waitIndicator();
    // While a transfer runs, a show is ignored and leaves the main window enabled.
    m_state->gTransferMode = 1;
    wait.ShowWaitMessage(QStringLiteral("Sending"), QString());
    QVERIFY(!wait.isShown());
    QVERIFY(m_window->isEnabled());

    // A version-up before the transfer does show it.
    m_state->gVersionUpRunning = true;
    wait.ShowWaitMessage(QStringLiteral("Upgrading"), QString());
    QVERIFY(wait.isShown());
    m_state->gVersionUpRunning = false;
    // During the transfer a hide enables the main window and leaves the window up.
    wait.HideWaitMessage();
    QVERIFY(m_window->isEnabled());
    QVERIFY(wait.isShown());
    // Only with the transfer over does a hide take the window down again.
    m_state->gTransferMode = 0;
    wait.HideWaitMessage();
    QVERIFY(!wait.isShown());
}

// The attempt and seconds left of a wait follow the first line, whatever
// that line becomes, and go with the next show.
void MainWindowTest::waitWindowShowsTheLifeOfAWait()
{
    auto& wait = static_cast<WaitWindow&>(m_window->waitIndicator());
    wait.setLife(QStringLiteral("attempt 1 of 10")); // nothing up: nothing to show it in
    QVERIFY(!wait.window());
    wait.ShowWaitMessage(QStringLiteral("Sending"), QStringLiteral("two"));
    wait.setLife(QStringLiteral("attempt 2 of 10, 15 s left"));
    // The life is put in brackets after the first line, two blanks apart; the second line is left
    // alone.
    QCOMPARE(wait.line(0)->text(), QStringLiteral("  Sending  (attempt 2 of 10, 15 s left)"));
    QCOMPARE(wait.line(1)->text(), QStringLiteral("  two"));
    // Takes its text as given, without the two blanks that ShowWaitMessage puts in front, and the
    // life stays attached to the new text.
    wait.setFirstLine(QStringLiteral("Block 2"));
    QCOMPARE(wait.line(0)->text(), QStringLiteral("Block 2  (attempt 2 of 10, 15 s left)"));
    // An empty life takes the brackets away with it.
    wait.setLife(QString());
    QCOMPARE(wait.line(0)->text(), QStringLiteral("Block 2"));
    wait.setLife(QStringLiteral("14 s left"));
    // The life of the previous wait must not appear beside the next one's text, so a show forgets
    // it.
    wait.ShowWaitMessage(QStringLiteral("Reading"), QString());
    QCOMPARE(wait.line(0)->text(), QStringLiteral("  Reading"));
    wait.HideWaitMessage();
}

// A wait no one measures shows no empty bar.
void MainWindowTest::waitWindowShowsItsBarOnceAWaitMovesIt()
{
    auto& wait = static_cast<WaitWindow&>(m_window->waitIndicator());
    wait.ShowWaitMessage(QStringLiteral("Building the sheet"), QString());
    // Looked up by object name, so renaming "prgLoad" in the window makes this test fail.
    auto* bar = wait.window()->findChild<QProgressBar*>(QStringLiteral("prgLoad"));
    QVERIFY(bar);
    QVERIFY(!bar->isVisible());
    // Setting the bar to 0 is only a preparation and does not yet count as movement.
    wait.setProgress(0);
    QVERIFY(!bar->isVisible());
    wait.setProgressMax(4);
    wait.setProgress(1);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value(), bar->maximum() / 4);
    // A reused window hides its bar again until the new wait moves it.
    wait.ShowWaitMessage(QStringLiteral("Reading"), QString());
    QVERIFY(!bar->isVisible());
    wait.HideWaitMessage();
}

void MainWindowTest::waitWindowCancelRaisesTheFlag()
{
    auto& wait = static_cast<WaitWindow&>(m_window->waitIndicator());
    // Cancel is meant for work on the line; the test of the plain wait window shows that it stays
    // hidden off-line.
    m_state->gOnLine = true;
    wait.ShowWaitMessage(QStringLiteral("Dialling"), QString());
    wait.setCancelVisible(true);
    QVERIFY(wait.cancelButton()->isVisible());
    QTest::mouseClick(wait.cancelButton(), Qt::LeftButton);
    // The click only raises gUserCancel. Nothing is interrupted here, and the button turns grey so
    // that a second click cannot follow.
    QVERIFY(m_state->gUserCancel);
    QVERIFY(!wait.cancelButton()->isEnabled());
    QVERIFY(wait.isShown()); // the operation hides it when it reads the flag
    wait.HideWaitMessage();
    // The next wait starts afresh: the button can be pressed again, but stays hidden until that
    // operation asks for it.
    wait.ShowWaitMessage(QStringLiteral("Next"), QString());
    QVERIFY(wait.cancelButton()->isEnabled());
    QVERIFY(!wait.cancelButton()->isVisible());
    wait.HideWaitMessage();
}

void MainWindowTest::messagesRaisedUnderTheWaitWindowAreAboveIt()
{
    auto& wait = static_cast<WaitWindow&>(m_window->waitIndicator());
    // The real message boxes are needed here, since ScriptedMessages opens none that could lie
    // under the wait window.
    QtUserMessages messages(m_window.get());
    wait.ShowWaitMessage(QStringLiteral("Building the sheet"), QString());
    // Kept as a pointer because the checks below look at this very widget while it is hidden and
    // when it returns.
    QWidget* waitWindow = wait.window();
    QVERIFY(waitWindow->isVisible());

    // Two questions in a row, the second from within the first's answer:
    // while either is up the wait window is out of the way.
    QStringList seen;
    // The lambda receives itself as an argument, since a lambda cannot name itself, and so can
    // plan an answer for the inner box too.
    auto answerWhenUp = [&seen, waitWindow](bool nested, auto&& self,
                                            QtUserMessages& asker) -> void {
        // inform() blocks until its box is closed, so the answer has to be planned beforehand. The
        // timer fires inside the box's own event loop.
        QTimer::singleShot(0, [&seen, waitWindow, nested, self, &asker] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen << QStringLiteral("%1 box visible %2 enabled %3, wait visible %4")
                        .arg(box->text())
                        .arg(box->isVisible())
                        .arg(box->isEnabled())
                        .arg(waitWindow->isVisible());
            // Plans the answer to the inner box and then opens it. That call returns only when the
            // inner box is closed, and the outer one is accepted after that.
            if (nested) {
                self(false, self, asker);
                asker.inform(QStringLiteral("inner"));
            }
            box->accept();
        });
    };
    answerWhenUp(true, answerWhenUp, messages);
    messages.inform(QStringLiteral("outer"));
    // The outer line comes first because it is noted before the inner box opens. Both have to
    // report the wait window as hidden.
    QCOMPARE(seen, (QStringList{"outer box visible 1 enabled 1, wait visible 0",
                                "inner box visible 1 enabled 1, wait visible 0"}));
    // Back when the last one has gone, and still the operation's.
    QVERIFY(waitWindow->isVisible());
    QVERIFY(wait.isShown());
    // A modeless window, which may stay open for long, leaves it in place.
    QDialog modeless(m_window.get());
    modeless.show();
    QVERIFY(waitWindow->isVisible());
    modeless.hide();
    // Neither the boxes nor the modeless dialog may enable the main window, because the wait is
    // still running.
    QVERIFY(!m_window->isEnabled());
    wait.HideWaitMessage();
    QVERIFY(m_window->isEnabled());
}

void MainWindowTest::fileOpenStateUpgradesAndReopensTheFile_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<UserMode>("mode");
    QTest::addColumn<QStringList>("calls");
    // A file at 199 goes through two steps, first to 201 and from there to the final version. 200
    // and 302 need the last step only; 303 and 310 need none.
    QTest::newRow("199: both steps")
        << 199 << UserMode::Super << QStringList{"VersionUpToV201 199", "VersionUpToFinal 201"};
    QTest::newRow("200: the final step")
        << 200 << UserMode::Super << QStringList{"VersionUpToFinal 200"};
    QTest::newRow("302: the final step")
        << 302 << UserMode::Admin << QStringList{"VersionUpToFinal 302"};
    QTest::newRow("303: none") << 303 << UserMode::Super << QStringList{};
    QTest::newRow("310: none") << 310 << UserMode::Super << QStringList{};
}

void MainWindowTest::fileOpenStateUpgradesAndReopensTheFile()
{
    QFETCH(int, version);
    QFETCH(UserMode, mode);
    QFETCH(QStringList, calls);
    m_state->gUserMode = mode;
    openFile();
    // openFile() left 303 behind. The version of the row replaces it now, and the second
    // SetUiState below has to react to it.
    m_state->gSoftwareVersion = version;
    auto opened = dao::Database::open(m_state->gUserFilePath);
    QVERIFY_RESULT(opened);
    // The conversion works on an open database, so the file is opened here as the working one
    // before the state is set.
    m_state->gWorkDb = std::move(opened.value());
    m_services->take();
    m_window->SetUiState(UiState::FileOpen);
    QCOMPARE(m_services->take(), calls);
    // Older files end at 303, while a newer one keeps its number: 199 becomes 303 and 310 stays
    // 310.
    QCOMPARE(m_state->gDbVersion, version >= 303 ? version : 303);
    QVERIFY(m_state->gWorkDb.isOpen());
    QCOMPARE(m_window->statusPanel(1), GetLangText(*m_state, 6042));
    // The panel joins the path with a tag made from kind 4, which openFile() set, and the version
    // after the conversion.
    QCOMPARE(m_window->statusPanel(2),
             m_state->gUserFilePath + SystemVersionTag(4, m_state->gDbVersion));
    // "UK" comes from the country code 3 that openFile() put into the state.
    QCOMPARE(m_window->statusPanel(3), QStringLiteral("UK"));
    QVERIFY(!m_window->statusPanel(4).isEmpty());

    // Closing the file closes the working database and empties the tree.
    m_window->fileCommand(2);
    QVERIFY(!m_state->gWorkDb.isOpen());
    QCOMPARE(m_window->statusPanel(2), GetLangText(*m_state, 6041));
    QCOMPARE(m_state->gSelectedItem, QString());
}

void MainWindowTest::aConversionThatDoesNotFinishClosesTheFile()
{
    openFile();
    m_state->gSoftwareVersion = 205;
    auto opened = dao::Database::open(m_state->gUserFilePath);
    QVERIFY_RESULT(opened);
    m_state->gWorkDb = std::move(opened.value());
    // The version-up puts the version back when it does not finish.
    m_services->versionAfterUpgrade = 205;
    // Asks for the open state but has to end in the closed one: database shut, panel back to its
    // "none" text and Close greyed.
    m_window->SetUiState(UiState::FileOpen);
    QVERIFY(!m_state->gWorkDb.isOpen());
    QCOMPARE(m_window->statusPanel(2), GetLangText(*m_state, 6041));
    QVERIFY(!m_window->control(UiControl::FileClose)->isEnabled());
}

void MainWindowTest::aFailedLogInKeepsTheFileOfTheWindow_data()
{
    QTest::addColumn<bool>("dialFails"); // modem: the dial fails, else the log-in
    QTest::newRow("log-in fails") << false;
    QTest::newRow("modem dial fails") << true;
}

void MainWindowTest::aFailedLogInKeepsTheFileOfTheWindow()
{
    QFETCH(bool, dialFails);
    openFile();
    auto opened = dao::Database::open(m_state->gUserFilePath);
    QVERIFY_RESULT(opened);
    m_state->gWorkDb = std::move(opened.value());
    // Noted before the attempt, to be compared with the panel afterwards.
    const QString shown = m_window->statusPanel(2);
    // The working copy made for the log-in becomes the working database.
    const QString copy = m_dir->filePath(QStringLiteral("workdb.db"));
    // Replaces the recording fake with one that really changes the working database. Without this
    // the file would never leave gWorkDb, and the check at the end would prove nothing.
    m_services->services.CopyTemplateDatabase = [this, copy](const QString&) {
        m_state->gWorkDb = makeFromSchema(copy, QStringLiteral("template"), QString());
        return true;
    };
    m_state->gLinkKind = dialFails ? LinkKind::Modem : LinkKind::DirectSerial;
    m_services->services.DialModem = [](bool) {
        return false;
    };
    // Set in both rows, but with a modem the failed dial ends the attempt before the log-in is
    // tried.
    m_services->loginResult = false;
    m_window->linkCommand(0);
    // The user's file has to be the working database again, not the copy made for the log-in.
    QCOMPARE(m_state->gWorkDb.path(), m_state->gUserFilePath);
    QVERIFY(!m_state->gOnLine);
    QCOMPARE(m_window->statusPanel(2), shown);
}

void MainWindowTest::commandsReachTheirTargets_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("calls");
    // Commands that cannot run tell why with a language text; for these rows no service may be
    // called.
    QTest::addColumn<int>("message"); // language text shown, 0 for none
    QTest::newRow("New") << "file 0" << QStringList{"SelectUserFile 0"} << 0;
    QTest::newRow("Open") << "file 1" << QStringList{"SelectUserFile 1"} << 0;
    QTest::newRow("Print") << "file 5" << QStringList{"frmPrintFile"} << 0;
    // Upload from off-line first needs a file to send, so it arrives at the same choice as Open.
    QTest::newRow("Upload") << "link 3" << QStringList{"SelectUserFile 1"} << 0;
    QTest::newRow("Off-Line") << "link 1" << QStringList{"GoOffLine"} << 0;
    QTest::newRow("Comm setup") << "link 5" << QStringList{"frmLink"} << 0;
    QTest::newRow("Modem test") << "link 7" << QStringList{"frmModem"} << 0;
    QTest::newRow("Import") << "option 0" << QStringList{"frmImport"} << 0;
    // The link kind is left at its initial value here. With a LAN link the command goes on to
    // connect, which the file upload test covers.
    QTest::newRow("File upload off-line, not LAN") << "option 1" << QStringList{} << 2281;
    QTest::newRow("Conversion") << "option 2" << QStringList{"frmConvDb"} << 0;
    // The MMC list is still empty, so MMC 999 cannot be found. The command then does nothing and
    // shows no message either.
    QTest::newRow("Card set without 999 in the list") << "card 0" << QStringList{} << 0;
    QTest::newRow("Card viewer") << "card 1" << QStringList{"frmCard"} << 0;
    QTest::newRow("Display setup") << "window 0" << QStringList{"frmDisplay"} << 0;
    QTest::newRow("About") << "help 1" << QStringList{"frmAbout"} << 0;
    QTest::newRow("History") << "help 2" << QStringList{"frmDetails"} << 0;
    // The new data directory holds no conversion log, so the command has a message to show instead
    // of a file.
    QTest::newRow("Conversion log missing") << "help 3" << QStringList{} << 9330;
    QTest::newRow("DID translation, kind 1")
        << "report 714" << QStringList{"ReportForEachMMC 714 1 4"} << 0;
    QTest::newRow("Station groups, kind 1")
        << "report 601" << QStringList{"ReportForEachMMC 601 2 6"} << 0;
    QTest::newRow("Customer utility missing") << "customer" << QStringList{} << 9333;
}

void MainWindowTest::commandsReachTheirTargets()
{
    QFETCH(QString, command);
    QFETCH(QStringList, calls);
    QFETCH(int, message);
    runCommand(command);
    QStringList made = m_services->take();
    // Some commands also stop the link timers. The call is removed because the rows are about the
    // target of the command.
    made.removeAll(QStringLiteral("EnableLinkTimers 0"));
    QCOMPARE(made, calls);
    if (message) {
        QVERIFY(!m_messages->shown.isEmpty());
        // Only the beginning is compared, so the message may carry more after the language text.
        QVERIFY(m_messages->shown.last().startsWith(GetLangText(*m_state, message)));
    } else {
        QVERIFY2(m_messages->shown.isEmpty(), qPrintable(m_messages->shown.join(u'|')));
    }
    // Whether it worked or not, a command must not leave the main window disabled.
    QVERIFY(m_window->isEnabled());
}

void MainWindowTest::fileUploadLeavesNothingWaiting_data()
{
    QTest::addColumn<bool>("connects");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("connected") << true << QStringList{"RequestFileUploadConnect", "frmFileUpload"};
    // The connection has said why; no wait window is left over the menus.
    QTest::newRow("not connected")
        << false << QStringList{"RequestFileUploadConnect", "closeFileUpload"};
}

void MainWindowTest::fileUploadLeavesNothingWaiting()
{
    QFETCH(bool, connects);
    QFETCH(QStringList, calls);
    // Off-line and without LAN the command ends at message 2281 and never tries to connect.
    m_state->gLinkKind = LinkKind::Lan;
    m_services->fileUploadConnects = connects;

    m_window->optionCommand(1);

    QCOMPARE(m_services->take(), calls);
    QVERIFY(!m_window->waitIndicator().isShown());
    QVERIFY(m_window->isEnabled());
}

void MainWindowTest::goingOnLine_data()
{
    QTest::addColumn<LinkKind>("link");
    QTest::addColumn<bool>("login");
    QTest::addColumn<bool>("systemId");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("online");
    // The order of the calls matters: the working copy and the log are ready before the log-in,
    // and the passcode form comes only after the system has been identified.
    QTest::newRow("direct, accepted")
        << LinkKind::DirectSerial << true << true
        << QStringList{"CopyTemplateDatabase workdb.db", "OpenCommLog", "LoginToSystem",
                       "CheckSystemId", "frmPW"}
        << true;
    // Dialling takes its place between opening the log and logging in.
    QTest::newRow("modem dials first") << LinkKind::Modem << true << true
                                       << QStringList{"CopyTemplateDatabase workdb.db",
                                                      "OpenCommLog",
                                                      "DialModem 0",
                                                      "LoginToSystem",
                                                      "CheckSystemId",
                                                      "frmPW"}
                                       << true;
    // A refused log-in ends the sequence at once, with neither a system check nor a passcode form.
    QTest::newRow("login refused")
        << LinkKind::Lan << false << true
        << QStringList{"CopyTemplateDatabase workdb.db", "OpenCommLog", "LoginToSystem"} << false;
    // Here the log-in worked but the system is of an unknown kind, so the window asks to go
    // off-line. The fake only records that request, which is why gOnLine is still expected to be
    // true.
    QTest::newRow("unknown system kind")
        << LinkKind::Lan << true << false
        << QStringList{"CopyTemplateDatabase workdb.db", "OpenCommLog", "LoginToSystem",
                       "CheckSystemId", "GoOffLine"}
        << true;
}

void MainWindowTest::goingOnLine()
{
    QFETCH(LinkKind, link);
    QFETCH(bool, login);
    QFETCH(bool, systemId);
    QFETCH(QStringList, calls);
    QFETCH(bool, online);
    addSheets(2);
    m_state->gLinkKind = link;
    // A mode left over from an earlier transfer, set so that the reset to 0 can be seen.
    m_state->gTransferMode = 2;
    m_services->loginResult = login;
    m_services->systemIdResult = systemId;
    m_window->linkCommand(0);
    QCOMPARE(m_services->take(), calls);
    QCOMPARE(m_state->gTransferMode, quint8(0));
    QCOMPARE(m_window->workspace()->subWindowList().size(),
             0); // sheets closed first, without a question
    QCOMPARE(m_state->gOnLine, online);
    // Message 9334 appears in the unknown kind's row and in no other; a refused log-in does not
    // bring it up.
    QCOMPARE(m_messages->shown.contains(GetLangText(*m_state, 9334)), !systemId);
}

void MainWindowTest::downloadAsksWhereTo_data()
{
    QTest::addColumn<UserMessages::Answer>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("transferMode");
    // Yes and No lead to the same two choices as File > New (0) and File > Open (1), with transfer
    // mode 2 set for the download.
    QTest::newRow("Yes: a new file")
        << UserMessages::Answer::Yes << QStringList{"SelectUserFile 0"} << 2;
    QTest::newRow("No: an existing file")
        << UserMessages::Answer::No << QStringList{"SelectUserFile 1"} << 2;
    // Cancel must not leave a transfer mode behind, or later steps would take a download to be
    // under way.
    QTest::newRow("Cancel: nothing") << UserMessages::Answer::Cancel << QStringList{} << 0;
}

void MainWindowTest::downloadAsksWhereTo()
{
    QFETCH(UserMessages::Answer, answer);
    QFETCH(QStringList, calls);
    QFETCH(int, transferMode);
    m_messages->answers.enqueue(answer);
    m_window->linkCommand(2);
    QCOMPARE(m_services->take(), calls);
    QCOMPARE(int(m_state->gTransferMode), transferMode);
    QCOMPARE(m_messages->shown.size(), 1);
    // The question contains exactly two line breaks.
    QCOMPARE(m_messages->shown.first().count(QStringLiteral("\r\n")), 2);
}

void MainWindowTest::treePanelFitsItsWidestTitle()
{
    openFile();
    // ShowMmcTree() fills the tree from this list, so the list is made first.
    QVERIFY(MakeMmcList(*m_state, MmcListFlag::Tree, m_state->gMmcList).ok());
    m_window->ShowMmcTree();
    MmcTreePanel* panel = m_window->treePanel();
    QTreeWidget* tree = panel->tvTreeView();
    // Items inside a closed group have no usable rectangle, so every group is opened before
    // measuring.
    tree->expandAll();
    int widest = 0;
    // The right edge of a title is its left edge, with the indent, plus the width of its text:
    // starting at 40 and 150 wide, it needs 190.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        widest = std::max(widest, tree->visualItemRect(*it).left() +
                                      tree->fontMetrics().horizontalAdvance((*it)->text(0)));
    // An empty tree would leave 0 here and let the checks below pass without meaning.
    QVERIFY(widest > 0);
    // As wide as the widest title needs, as far as the panel may grow.
    QVERIFY2(panel->width() >= std::min(widest, panel->maximumWidth()),
             qPrintable(QStringLiteral("%1 for %2").arg(panel->width()).arg(widest)));
    QVERIFY(panel->width() <= panel->maximumWidth());
}

void MainWindowTest::toolbarButtonsLookApart()
{
    QList<std::pair<int, QImage>> looks;
    // The numbers of the toolbar have gaps and separators, which are skipped.
    for (int index = 0; index <= 23; ++index) {
        QAction* button = m_window->toolbarButton(index);
        if (!button || button->isSeparator())
            continue;
        // Drawn at 16 by 16 and compared pixel by pixel with all earlier buttons. Two buttons
        // without an icon would both give a null image and fail here as equal.
        const QImage look = button->icon().pixmap(QSize(16, 16)).toImage();
        for (const auto& [other, seen] : looks)
            QVERIFY2(seen != look,
                     qPrintable(
                         QStringLiteral("buttons %1 and %2 look the same").arg(other).arg(index)));
        looks.append({index, look});
    }
    // Guards the loop itself: with most buttons missing there would be little to compare and the
    // test would pass for nothing.
    QVERIFY(looks.size() >= 10);
}

void MainWindowTest::treeOpensOnlyListPositions()
{
    openFile();
    QVERIFY(MakeMmcList(*m_state, MmcListFlag::Tree, m_state->gMmcList).ok());
    m_window->ShowMmcTree();
    MmcTreePanel* panel = m_window->treePanel();
    QTreeWidget* tree = panel->tvTreeView();

    // A group node opens nothing while nothing was clicked.
    QTreeWidgetItem* group = tree->topLevelItem(0);
    // The signal is sent directly, so the test needs no mouse position inside the tree.
    emit tree->itemDoubleClicked(group, 0);
    QCOMPARE(m_services->take(), QStringList{});

    // An item node remembers its position and opens on a double click or Enter.
    QTreeWidgetItem* item = group->child(0);
    // A click stores the item's position in the list as text, and opening uses that position. The
    // first item of the first group is at "0".
    emit tree->itemClicked(item, 0);
    QCOMPARE(m_state->gSelectedItem, QStringLiteral("0"));
    // The key press acts on the tree's current item, which the sent click signal did not set.
    tree->setCurrentItem(item);
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(m_services->take(), QStringList{QStringLiteral("OpenMmcSheet")});

    // Change flips the grouping, stores it and refills the tree.
    const bool functional = m_state->gFunctionalTree;
    m_window->changeTreeGrouping();
    QCOMPARE(m_state->gFunctionalTree, !functional);
    QCOMPARE(Settings::read(*m_store, Settings::kFormDef, QStringLiteral("MENUDISPLAY")),
             functional ? QStringLiteral("0") : QStringLiteral("1"));
    QVERIFY(tree->topLevelItemCount() > 0);

    // Set Card Configuration opens the card layout sheet from the list.
    const auto card = std::find_if(m_state->gMmcList.begin(), m_state->gMmcList.end(),
                                   [](const MmcItem& entry) { return entry.mmc_no == 999; });
    QVERIFY(card != m_state->gMmcList.end());
    m_window->cardCommand(0);
    // The command selects the entry as a click in the tree would, which is why the same service
    // then opens it.
    QCOMPARE(m_state->gSelectedItem, QString::number(card->list_index));
    QCOMPARE(m_services->take(), QStringList{QStringLiteral("OpenMmcSheet")});
}

void MainWindowTest::windowMenuArrangesAndClosesSheets()
{
    addSheets(3);
    // Taken once and in order of creation, so the comparisons below follow the order in which the
    // sheets were added.
    const auto sheets = m_window->workspace()->subWindowList();
    m_window->windowCommand(5); // arrange icons: every sheet minimised
    for (QMdiSubWindow* sheet : sheets)
        QVERIFY(sheet->isMinimized());
    m_window->windowCommand(4); // tiled side by side, restored first
    for (QMdiSubWindow* sheet : sheets)
        QVERIFY(!sheet->isMinimized());
    // Neighbours may touch or overlap by a pixel, as rounding the widths can cause; the 2 allows
    // for that.
    QVERIFY(sheets.at(0)->geometry().right() < sheets.at(1)->geometry().left() + 2);
    m_window->windowCommand(3); // one above the other
    QVERIFY(sheets.at(0)->geometry().bottom() < sheets.at(1)->geometry().top() + 2);
    // Cascaded, each keeps its size and shows its title bar, also one that
    // was maximised.
    for (QMdiSubWindow* sheet : sheets)
        sheet->resize(500, 300);
    // A maximised sheet would cover the others, so cascading has to restore it to its earlier 500
    // by 300 first.
    sheets.at(1)->showMaximized();
    m_window->windowCommand(2);
    for (int i = 0; i < sheets.size(); ++i) {
        QVERIFY(!sheets.at(i)->isMaximized());
        QCOMPARE(sheets.at(i)->size(), QSize(500, 300));
        // Each sheet has to start at least one title bar lower than the one before, or that one's
        // title would be covered.
        if (i > 0)
            QVERIFY(sheets.at(i)->y() - sheets.at(i - 1)->y() >=
                    sheets.at(i)->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr,
                                                       sheets.at(i)));
    }
    m_window->windowCommand(7);
    QCOMPARE(m_window->workspace()->subWindowList().size(), 0);
    // The count in the state has to follow the closing, not only the list of the workspace.
    QCOMPARE(m_state->gSheetCount, 0);
}

void MainWindowTest::windowMenuMarksTheCurrentSheet()
{
    addSheets(3);
    const auto sheets = m_window->workspace()->subWindowList();
    QMenu* window = m_window->topMenu(Menu::Window)->menu();
    // The ticks are brought up to date when the menu is about to open, so the signal is sent
    // before they are read. All ticked titles are collected, which also shows a second tick left
    // behind.
    auto checked = [window] {
        emit window->aboutToShow();
        QStringList titles;
        for (QAction* action : window->actions())
            if (action->isChecked())
                titles << action->text();
        return titles;
    };
    // Ends with sheet 1 active, so that raising sheet 2 below makes the active sheet and the top
    // one differ.
    for (int current : {2, 0, 1}) {
        m_window->workspace()->setActiveSubWindow(sheets.at(current));
        QCOMPARE(checked(), QStringList{sheets.at(current)->windowTitle()});
    }

    // Under a window manager a sheet that opens while a message box has the
    // focus (one saying the sheet holds no data) is shown on top without
    // becoming the workspace's active one: the shown one is ticked.
    sheets.at(2)->raise();
    QCOMPARE(m_window->workspace()->activeSubWindow(), sheets.at(1));
    QCOMPARE(checked(), QStringList{sheets.at(2)->windowTitle()});
}

void MainWindowTest::languageChangeAsksFirst()
{
    m_window->languageCommand(0); // the language in use: nothing
    QVERIFY(m_messages->shown.isEmpty());
    m_messages->answers.enqueue(UserMessages::Answer::No);
    // The answer is queued before the command, because the question is asked and answered within
    // this call.
    m_window->languageCommand(5);
    QCOMPARE(m_messages->shown, QStringList{GetLangText(*m_state, 9195)});
    QCOMPARE(m_state->gUseLang, quint8(0));
    // After No the choice may not reach the registry either, or it would take effect at the next
    // start.
    QVERIFY(!m_store->GetRegistryValue(Settings::sectionKey(Settings::kFormDef),
                                       QStringLiteral("USE_LANG")));
    QVERIFY(m_window->languageItems().at(0)->isChecked());
    QVERIFY(!m_window->languageItems().at(5)->isChecked());
}

void MainWindowTest::closingAsksAndGoesOffLine()
{
    addSheets(1);
    m_messages->answers.enqueue(UserMessages::Answer::No);
    // close() returns false when the window refuses its closing, here because of the queued No.
    // The sheet and the databases are untouched by the refusal.
    QVERIFY(!m_window->close());
    QCOMPARE(m_messages->shown, QStringList{GetLangText(*m_state, 2275)});
    QCOMPARE(m_window->workspace()->subWindowList().size(), 1);
    QVERIFY(m_state->gSheetInfoDb.isOpen());

    // On-line, the closing has to leave the system first and shut the link after that, as the
    // order of the recorded calls shows.
    m_state->gOnLine = true;
    QVERIFY(m_window->close());
    QCOMPARE(m_services->take(),
             (QStringList{QStringLiteral("GoOffLine"), QStringLiteral("CloseLink")}));
    QVERIFY(!m_state->gSheetInfoDb.isOpen());
    QVERIFY(!m_state->gLangDb.isOpen());
}

void MainWindowTest::aSheetThatCouldNotBeSavedStopsTheClosing()
{
    // The sheets' unsaved edits are offered for saving first; when the save
    // the user asked for fails, nothing closes them.
    openFile();
    addSheets(1);
    // Makes the fake report that the sheets' edits could not be saved.
    m_services->sheetsSaved = false;
    m_services->take();

    // Closing the file, closing all sheets, going on-line and importing would each lose the edits.
    // The empty record below shows that none of them got as far as a service.
    m_window->fileCommand(2);
    m_window->windowCommand(7);
    m_window->linkCommand(0);
    m_window->optionCommand(0);
    QVERIFY(m_services->take().isEmpty());
    // Another language ends the program: the failed save keeps it, and the
    // language in use.
    m_messages->answers.enqueue(UserMessages::Answer::Yes);
    m_window->languageCommand(5);
    QCOMPARE(m_state->gUseLang, quint8(0));
    QVERIFY(!m_store->GetRegistryValue(Settings::sectionKey(Settings::kFormDef),
                                       QStringLiteral("USE_LANG")));
    // The user agrees to end the program, and still the failed save outweighs that answer.
    m_messages->answers.enqueue(UserMessages::Answer::Yes);
    QVERIFY(!m_window->close());
    QCOMPARE(m_window->workspace()->subWindowList().size(), 1);
    QVERIFY(m_state->gSheetInfoDb.isOpen());

    // With the save working the same command goes through, so it was the failure alone that held
    // it back.
    m_services->sheetsSaved = true;
    m_window->fileCommand(2);
    QCOMPARE(m_window->workspace()->subWindowList().size(), 0);
}

void MainWindowTest::windowsOnTheFileCloseWithIt_data()
{
    QTest::addColumn<QString>("command");
    // 1 for a command of the user, which can still be stopped; 0 where the file is already going
    // and the window is closed without a question.
    QTest::addColumn<int>("offers"); // its edits offered for the file first
    QTest::newRow("File > Close") << "file 2" << 1;
    QTest::newRow("File > New") << "file 0" << 1;
    QTest::newRow("File > Open") << "file 1" << 1;
    QTest::newRow("On-line") << "link 0" << 1;
    QTest::newRow("Off-line") << "link 1" << 1;
    QTest::newRow("Upload") << "link 3" << 1;
    QTest::newRow("Import") << "option 0" << 1;
    QTest::newRow("Conversion") << "option 2" << 1;
    QTest::newRow("the program ends") << "end" << 1;
    QTest::newRow("another language") << "language 5" << 1;
    // Going off-line by itself, or a failed opening: the file goes, and the
    // window with it.
    QTest::newRow("the state changes by itself") << "state" << 0;
    // Calls closeOpenDialogs() directly, without a command or a change of state.
    QTest::newRow("off-line by itself") << "dialogs" << 0;
}

// A window that shows or edits the open file belongs to it: every change of
// the file offers the window's edits for it first, then closes the window.
void MainWindowTest::windowsOnTheFileCloseWithIt()
{
    QFETCH(QString, command);
    QFETCH(int, offers);
    openFile();
    // The window is a local of the test, so closing it must hide it and not delete it.
    WindowOnTheFile window;
    window.show();
    // Ties the window to the file: it is passed once as the widget to close and once as the
    // FileWindow to ask.
    m_window->dialogs().markOnFile(&window, window);
    m_services->take();

    if (command == u"end") {
        // Ending the program and changing the language each ask a question first, so a Yes is
        // waiting for them.
        m_messages->answers.enqueue(UserMessages::Answer::Yes);
        QVERIFY(m_window->close());
    } else if (command.startsWith(u"language")) {
        m_messages->answers.enqueue(UserMessages::Answer::Yes);
        runCommand(command);
    } else if (command == u"state") {
        m_window->SetUiState(UiState::Closed);
    } else if (command == u"dialogs") {
        m_window->dialogs().closeOpenDialogs();
    } else {
        runCommand(command);
    }

    // Also fails when a command offers the same edits twice.
    QCOMPARE(window.offered, offers);
    // Waits a while for the window to go, since the closing may be left to the event loop.
    QTRY_VERIFY(!window.isVisible());
    // A closed window must be forgotten, or the next command would offer its edits again.
    QVERIFY(!m_window->dialogs().isOnFile(&window));
}

// A window on the file whose save the user asked for fails keeps its edits,
// and the command that would change the file stops, as a sheet's does.
void MainWindowTest::aWindowOnTheFileThatCouldNotSaveStopsTheCommand()
{
    openFile();
    WindowOnTheFile window;
    window.show();
    m_window->dialogs().markOnFile(&window, window);
    window.saveFails = true;
    m_services->take();

    // Five attempts in a row, with the Yes for the last one. Each has to make its own offer, as
    // one refusal does not stand for the next.
    m_window->fileCommand(2);
    m_window->fileCommand(1);
    m_window->linkCommand(0);
    m_window->optionCommand(2);
    m_messages->answers.enqueue(UserMessages::Answer::Yes);
    QVERIFY(!m_window->close());

    QCOMPARE(window.offered, 5);
    QVERIFY(m_services->take().isEmpty());
    QVERIFY(window.isVisible());
    // The file has to stay open along with the window, so that the edits can still be saved to it.
    QVERIFY(m_state->gWorkDb.isOpen());
    QVERIFY(m_window->dialogs().isOnFile(&window));

    // Once the save succeeds, the first of these commands closes both the window and the file.
    window.saveFails = false;
    m_window->fileCommand(2);
    QVERIFY(!window.isVisible());
    QVERIFY(!m_state->gWorkDb.isOpen());
}

// The windows need a full application object, unlike the tests of words and lookups, which run
// without a GUI.
VARNIK_TEST_MAIN(MainWindowTest)
} // namespace main_window_test
#include "main_window_test.moc"
