/*
 * Drives the new-file dialog, first alone and then through the main window's file command. The
 * dialog takes its starting country and kind from AppState, writes a changed country back to it,
 * and creates the file at gUserFilePath once the passcode is accepted. Off-line the user picks
 * country and kind; on-line both are fixed by the state and a callback runs after creation. Each
 * test starts from a fresh temporary data folder and freshly opened program databases.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "support/test_main.h"

#include "files/file_info.h"
#include "files/file_services.h"
#include "files/new_file_dialog.h"
#include "files/qt_file_dialogs.h"
#include "platform/settings/registry_store.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/main_window.h"
#include "shell/mmc_tree_panel.h"
#include "shell/program_databases.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace new_file_dialog_test {

namespace {

// The file dialog answered with a prepared name; the new-file dialog is the real one.
class PreparedFileDialogs : public QtFileDialogs
{
public:
    using QtFileDialogs::QtFileDialogs;
    QString name;
    // Ignores its arguments and returns the prepared name as if the user had picked it, so no real
    // file dialog opens and waits for input.
    QString chooseFile(bool, const QString&, const QString&, const QString&) override
    {
        return name;
    }
};

// Fills the new-file dialog when it shows and presses OK.
void answerNewFileDialog(const QString& passcode, const QString& confirmation)
{
    // The zero timer fires once an event loop runs, and the modal dialog's own loop provides it.
    // This must therefore be called before the command that opens the dialog, which blocks. The
    // texts are captured by value because this function has returned by then.
    QTimer::singleShot(0, [passcode, confirmation] {
        // The cast gives null when no modal widget is up or when it is of another type, which the
        // next line reports.
        auto* dialog = qobject_cast<NewFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->passcodeBox()->setText(passcode);
        dialog->confirmationBox()->setText(confirmation);
        dialog->ok();
    });
}

} // namespace

class NewFileDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offeredCountriesAndSystems();
    void refusedPasscodesKeepTheDialogOpen_data();
    void refusedPasscodesKeepTheDialogOpen();
    void onLineTheSystemDecides();
    void fileNewInTheRunningProgram();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    FakeShellUi m_ui;
};

void NewFileDialogTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Set before openProgramDatabases, so that whatever it looks up in the data folder belongs to
    // this test's own directory.
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    m_state = std::make_unique<AppState>();
    setIdentity(*m_state, 1, 1); // as the main window starts: country 1, kind 1
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    m_state->gUserFilePath = m_dir->filePath(QStringLiteral("new.wtq"));
    // m_ui is a plain member and lives through the whole run, unlike the state and the folder, so
    // what an earlier test recorded has to be cleared here.
    m_ui.states.clear();
    m_ui.scripted.shown.clear();
}

void NewFileDialogTest::cleanup()
{
    // The state goes first, which releases its databases; the folder itself is deleted later, when
    // the next init() replaces m_dir or the test object ends.
    m_state.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

void NewFileDialogTest::offeredCountriesAndSystems()
{
    NewFileDialog dialog(*m_state, m_ui, {});
    QCOMPARE(dialog.windowTitle(), GetLangText(*m_state, 350));
    QCOMPARE(dialog.countryBox()->currentData().toInt(), 1);
    QCOMPARE(dialog.systemBox()->count(), 4);
    QCOMPARE(dialog.systemBox()->itemData(0).toInt(), 1);
    QCOMPARE(dialog.systemBox()->currentIndex(), 0);
    const int uk = dialog.countryBox()->findData(3);
    QVERIFY(uk >= 0);
    dialog.countryBox()->setCurrentIndex(uk);
    // QComboBox emits activated for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand to make the dialog refill its list of systems.
    emit dialog.countryBox()->activated(uk);
    QCOMPARE(dialog.systemBox()->count(), 2);
    QCOMPARE(dialog.systemBox()->itemData(1).toInt(), 8);
    // The chosen country reaches the state at once, without waiting for OK.
    QCOMPARE(m_state->gCountryCode, quint8(3));
    QCOMPARE(dialog.passcodeBox()->maxLength(), 4);
    QCOMPARE(dialog.passcodeBox()->echoMode(), QLineEdit::Password);
}

void NewFileDialogTest::refusedPasscodesKeepTheDialogOpen_data()
{
    QTest::addColumn<QString>("passcode");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("passcodeAfter");
    // A passcode that is too short empties both boxes. In the next case only the confirmation is
    // emptied, so the user can repeat it against the passcode kept.
    QTest::newRow("too short") << "123"
                               << "123" << 2202 << "";
    QTest::newRow("confirmation differs") << "1234"
                                          << "4321" << 2204 << "1234";
}

void NewFileDialogTest::refusedPasscodesKeepTheDialogOpen()
{
    QFETCH(QString, passcode);
    QFETCH(QString, confirmation);
    QFETCH(int, message);
    QFETCH(QString, passcodeAfter);
    NewFileDialog dialog(*m_state, m_ui, {});
    dialog.show();
    dialog.passcodeBox()->setText(passcode);
    dialog.confirmationBox()->setText(confirmation);
    // ok() is called directly on a dialog shown without a modal loop, so control returns here and
    // its visibility can be checked.
    dialog.ok();
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_ui.scripted.shown, QStringList{GetLangText(*m_state, message)});
    QCOMPARE(dialog.passcodeBox()->text(), passcodeAfter);
    QVERIFY(dialog.confirmationBox()->text().isEmpty());
    // The passcode is checked before anything is written: a refusal leaves no file and announces
    // no state.
    QVERIFY(!QFile::exists(m_state->gUserFilePath));
    QVERIFY(m_ui.states.isEmpty());
}

void NewFileDialogTest::onLineTheSystemDecides()
{
    m_state->gOnLine = true;
    m_state->gCountryCode = 3;
    // Country and kind must be in the state before the dialog is built, since its constructor
    // fills and locks both boxes from them.
    m_state->gSystemKind = 4;
    int followedUp = 0;
    NewFileDialog dialog(*m_state, m_ui, [&] { ++followedUp; });
    QCOMPARE(dialog.countryBox()->count(), 1);
    QCOMPARE(dialog.systemBox()->count(), 1);
    QVERIFY(!dialog.countryBox()->isEnabled());
    QVERIFY(!dialog.systemBox()->isEnabled());
    dialog.passcodeBox()->setText(QStringLiteral("1234"));
    dialog.confirmationBox()->setText(QStringLiteral("1234"));
    dialog.ok();
    // The callback runs once, and in place of the FileOpen state that creating a file off-line
    // announces.
    QCOMPARE(followedUp, 1);
    QVERIFY(m_ui.states.isEmpty()); // the download decides what follows
    auto info = readFileInfo(m_state->gWorkDb);
    QVERIFY_RESULT(info);
    // Kind 4 and country 3 were never chosen in the dialog; reading them back from the file shows
    // that they came from the state.
    QCOMPARE(info->systemId.value_or(-1), 4);
    QCOMPARE(info->countryId.value_or(-1), 3);
}

void NewFileDialogTest::fileNewInTheRunningProgram()
{
    RegistryStore store(m_dir->filePath(QStringLiteral("config")));
    ScriptedMessages messages;
    ShellServices services;
    MainWindow window(*m_state, store, services, messages);
    PreparedFileDialogs dialogs(*m_state, window, &window);
    dialogs.name = m_dir->filePath(QStringLiteral("office"));
    // The real file services are installed before fillMissing, which is left to cover the rest,
    // and both come before Load, so the window starts with its services complete.
    installFileServices(services, *m_state, window, dialogs);
    services.fillMissing(messages);
    window.Load(CommandLine());

    // The answer is queued first because fileCommand does not return until the dialog has closed.
    answerNewFileDialog(QStringLiteral("1234"), QStringLiteral("1234"));
    window.fileCommand(0);

    // The prepared name "office" has no dot, so the program adds .wtq to it.
    const QString path = m_dir->filePath(QStringLiteral("office.wtq"));
    QVERIFY(QFile::exists(path));
    QCOMPARE(m_state->gWorkDb.path(), path);
    QVERIFY(window.treePanel()->tvTreeView()->topLevelItemCount() > 0);
    QVERIFY(window.treePanel()->isEnabled());
    QCOMPARE(window.statusPanel(1), GetLangText(*m_state, 6042));
    QVERIFY(window.statusPanel(2).startsWith(path));
    // Version 303 is shown as 3.03: 303 / 100 = 3, with the remainder 3 written in two digits.
    QVERIFY(window.statusPanel(2).endsWith(QStringLiteral("  ( B3.03 )")));
    QVERIFY(window.isEnabled());
    // Joining the recorded messages makes a failure print what the program tried to tell the user.
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.shown.join(u'|')));
}

VARNIK_TEST_MAIN(NewFileDialogTest)
} // namespace new_file_dialog_test
#include "new_file_dialog_test.moc"
