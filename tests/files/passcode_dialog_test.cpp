// The passcode dialog on screen: its entry, its keys, and how it closes.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "support/test_main.h"

#include "files/config_files.h"
#include "files/passcode_dialog.h"
#include "files/passcode_services.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "shell/title_width.h"
#include "support/config_file_fixture.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace passcode_dialog_test {

class PasscodeDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void captionAndEntry_data();
    void captionAndEntry();
    void enterTriesTheEntry();
    void escapeDoesNotGetPast();
    void goingOffLineClosesIt();
    void rightEntryClosesWithTheFileOpen();

private:
    std::unique_ptr<PasscodeDialog> openFileDialog();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<FakeShellUi> m_ui;
    std::unique_ptr<RecordingServices> m_services;
    PasscodeServices m_passcode;
};

void PasscodeDialogTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    m_state = std::make_unique<AppState>();
    setIdentity(*m_state, 1, 1);
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    m_ui = std::make_unique<FakeShellUi>();
    m_services = std::make_unique<RecordingServices>();
    // Replaced by an empty function, so that a dialog which decides to end the program cannot stop
    // the test run.
    m_passcode.endProgram = [] {
    };
}

void PasscodeDialogTest::cleanup()
{
    m_state.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

// Makes a file with the passcode ABCD, names it in the state and has its kind accepted before the
// dialog is built. The dialog comes back hidden; the tests show it themselves, and it must be gone
// before cleanup() destroys the state.
std::unique_ptr<PasscodeDialog> PasscodeDialogTest::openFileDialog()
{
    const QString path = m_dir->filePath(QStringLiteral("site.wtq"));
    QFile::remove(path);
    makeConfigFile(path, QStringLiteral("ABCD"));
    m_state->gUserFilePath = path;
    if (!CheckSystemId(*m_state))
        qFatal("the file's kind is refused");
    return std::make_unique<PasscodeDialog>(*m_state, *m_ui, m_services->services, m_passcode);
}

void PasscodeDialogTest::captionAndEntry_data()
{
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<int>("transferMode");
    // The caption is a text number for GetLangText. 380 is used when the program is on-line with
    // transfer mode 0; the other combinations tested give 381.
    QTest::addColumn<int>("caption");
    QTest::newRow("off-line") << false << 0 << 381;
    QTest::newRow("on-line log-in") << true << 0 << 380;
    // Before a whole transfer the file's passcode is asked for.
    QTest::newRow("on-line upload") << true << 1 << 381;
    QTest::newRow("on-line download") << true << 2 << 381;
}

void PasscodeDialogTest::captionAndEntry()
{
    QFETCH(bool, onLine);
    QFETCH(int, transferMode);
    QFETCH(int, caption);
    // Both fields are set before the dialog is built, because the caption is chosen from them.
    m_state->gOnLine = onLine;
    m_state->gTransferMode = quint8(transferMode);
    PasscodeDialog dialog(*m_state, *m_ui, m_services->services, m_passcode);
    QCOMPARE(dialog.objectName(), QStringLiteral("frmPW"));
    QCOMPARE(dialog.windowTitle(), GetLangText(*m_state, caption));
    // Wide enough for the window manager to show the whole title.
    dialog.show();
    QVERIFY2(dialog.width() >= titleWidth(dialog), qPrintable(QString::number(dialog.width())));
    QCOMPARE(dialog.okButton()->text(), GetLangText(*m_state, 383));
    QCOMPARE(dialog.cancelButton()->text(), GetLangText(*m_state, 384));
    QCOMPARE(dialog.entry()->echoMode(), QLineEdit::Password);
    // Five letters are typed and the fifth is dropped, which shows the limit of four characters
    // for the entry.
    QTest::keyClicks(dialog.entry(), QStringLiteral("ABCDE"));
    QCOMPARE(dialog.entry()->text(), QStringLiteral("ABCD"));
}

void PasscodeDialogTest::enterTriesTheEntry()
{
    auto dialog = openFileDialog();
    dialog->show();
    // The file's passcode is "ABCD", so the same letters in lower case count as a wrong try.
    QTest::keyClicks(dialog->entry(), QStringLiteral("abcd"));
    QTest::keyClick(dialog->entry(), Qt::Key_Return);
    QCOMPARE(dialog->form().tries(), 1);
    // After a wrong try the entry is emptied, so the next key press below submits nothing.
    QVERIFY(dialog->entry()->text().isEmpty());
    QCOMPARE(m_ui->scripted.shown, QStringList{GetLangText(*m_state, 2226)});
    // An empty entry is asked again and does not count.
    QTest::keyClick(dialog->entry(), Qt::Key_Enter);
    QCOMPARE(dialog->form().tries(), 1);
    QVERIFY(dialog->isVisible());
}

void PasscodeDialogTest::escapeDoesNotGetPast()
{
    auto dialog = openFileDialog();
    dialog->show();
    // Showing the dialog enters it in the table of open dialogs, through which the shell can close
    // it later.
    QVERIFY(m_ui->table.isOpen(PasscodeForm::kDialogIndex));
    // A plain QDialog treats Escape as reject and hides itself, which would let the user past the
    // passcode question.
    QTest::keyClick(dialog->entry(), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->form().isFinished());
    QVERIFY(m_state->gWorkDb.path() != m_state->gUserFilePath); // not before its passcode
}

void PasscodeDialogTest::goingOffLineClosesIt()
{
    auto dialog = openFileDialog();
    dialog->show();
    // Closes the dialog from outside through the table, without a passcode; it must hide even
    // though Escape is ignored.
    m_ui->table.closeOpenDialogs();
    QVERIFY(!dialog->isVisible());
    // Being closed this way does not count as a correct entry, so no FileOpen state is announced.
    QVERIFY(m_ui->states.isEmpty());
}

void PasscodeDialogTest::rightEntryClosesWithTheFileOpen()
{
    auto dialog = openFileDialog();
    dialog->show();
    QTest::keyClicks(dialog->entry(), QStringLiteral("ABCD"));
    dialog->okButton()->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Closing also takes the dialog out of the table, so it is no longer counted as open under its
    // index.
    QVERIFY(!m_ui->table.isOpen(PasscodeForm::kDialogIndex));
    // The file becomes the open one only after the right passcode: one state change and one
    // display of the tree.
    QCOMPARE(m_ui->states, QList<UiState>{UiState::FileOpen});
    QCOMPARE(m_ui->treeShown, 1);
}

VARNIK_TEST_MAIN(PasscodeDialogTest)
} // namespace passcode_dialog_test
#include "passcode_dialog_test.moc"
