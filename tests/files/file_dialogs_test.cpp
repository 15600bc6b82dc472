// The file dialog as File New and File Open use it: a name that does not
// exist yet is taken, so that New goes on to the new-file dialog and Open
// asks whether to create the file.

#include <QElapsedTimer>
#include <QFileDialog>
#include <QTimer>
#include <QtTest>

#include "support/test_main.h"

#include "files/qt_file_dialogs.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace file_dialogs_test {

namespace {

// The dialogs on screen, with the windows that follow the file dialog
// recorded instead of shown.
class RecordingQtFileDialogs : public QtFileDialogs
{
public:
    using QtFileDialogs::QtFileDialogs;
    QStringList shown;
    void showNewFileDialog() override { shown << QStringLiteral("frmNewPW"); }
    void showPasscodeDialog() override { shown << QStringLiteral("frmPW"); }
};

// Types `name` into the file dialog and accepts it, again every few
// milliseconds for as long as it is up: on a busy machine the dialog may
// not be up yet, or may still be reading its folder when first asked. A
// dialog that keeps refusing the name is closed after a generous while, so
// that the test fails rather than hangs.
class FileDialogTyping
{
public:
    explicit FileDialogTyping(const QString& name)
    {
        m_since.start();
        m_attempts.setInterval(10);
        QObject::connect(&m_attempts, &QTimer::timeout, [this, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (m_since.elapsed() > kGiveUpMs) {
                dialog->reject();
                return;
            }
            dialog->selectFile(name);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        m_attempts.start();
    }

private:
    static constexpr qint64 kGiveUpMs = 30000;
    QTimer m_attempts;
    QElapsedTimer m_since;
};

} // namespace

class FileDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aNameThatDoesNotExistIsTaken_data();
    void aNameThatDoesNotExistIsTaken();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
};

void FileDialogsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    m_state = std::make_unique<AppState>();
    QVERIFY_RESULT(openProgramDatabases(*m_state));
}

void FileDialogsTest::aNameThatDoesNotExistIsTaken_data()
{
    QTest::addColumn<int>("index"); // 0 New, 1 Open
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("question"); // the text asked, 0 none
    QTest::newRow("New") << 0 << QStringList{"frmNewPW"} << 0;
    QTest::newRow("Open, then create it") << 1 << QStringList{"frmNewPW"} << 2130;
}

void FileDialogsTest::aNameThatDoesNotExistIsTaken()
{
    QFETCH(int, index);
    QFETCH(QStringList, shown);
    QFETCH(int, question);
    FakeShellUi ui;
    QWidget parent;
    RecordingQtFileDialogs dialogs(*m_state, ui, &parent);
    const FileDialogTyping typing(m_dir->filePath(QStringLiteral("site1")));
    SelectUserFile(*m_state, ui, dialogs, index);
    QCOMPARE(m_state->gUserFilePath, m_dir->filePath(QStringLiteral("site1.wtq")));
    QCOMPARE(dialogs.shown, shown);
    QCOMPARE(ui.scripted.shown.size(), question ? 1 : 0);
    if (question)
        QVERIFY(ui.scripted.shown.first().startsWith(GetLangText(*m_state, question)));
}

VARNIK_TEST_MAIN(FileDialogsTest)
} // namespace file_dialogs_test
#include "file_dialogs_test.moc"
