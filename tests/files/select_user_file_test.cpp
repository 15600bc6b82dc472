/*
 * Runs the choice of a user file against scripted dialogs and answers, one data row for each path
 * through it. A row may first put a file into a temporary folder; SelectUserFile then gets the
 * index and the scripted name, and the dialogs and the fake window record what was shown. The test
 * compares the order of the dialogs, the number of message boxes, and the path and transfer mode
 * left in the state.
 */
#include <QtTest>

#include "support/test_main.h"

#include "file_dialog_fakes.h"
#include "files/select_user_file.h"
#include "shell/app_state.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"

namespace select_user_file_test {

class SelectUserFileTest : public QObject
{
    Q_OBJECT

private slots:
    void choosingAFile_data();
    void choosingAFile();
};

void SelectUserFileTest::choosingAFile_data()
{
    QTest::addColumn<int>("index");
    // A name without an extension gets .wtq: new becomes new.wtq.
    QTest::addColumn<QString>("name");     // relative to a temporary folder; "" cancels
    // "", "good" (kind 5) or "bad" (kind 17: no template row) file at the path
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QList<UserMessages::Answer>>("answers");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("path"); // gUserFilePath afterwards, relative
    QTest::newRow("cancelled") << 1 << ""
                               << "" << QList<UserMessages::Answer>{} << QStringList{"open"} << 0
                               << "";
    QTest::newRow("open an existing file") << 1 << "site.wtq"
                                           << "good" << QList<UserMessages::Answer>{}
                                           << QStringList{"open", "frmPW"} << 0 << "site.wtq";
    // The file exists but its kind does not fit, so one box is shown and no passcode dialog
    // follows. The chosen path stays in the state all the same.
    QTest::newRow("open a file of an unknown kind")
        << 1 << "site.wtq"
        << "bad" << QList<UserMessages::Answer>{} << QStringList{"open"} << 1 << "site.wtq";
    QTest::newRow("open a missing file, create it")
        << 1 << "new"
        << "" << QList<UserMessages::Answer>{UserMessages::Answer::Yes}
        << QStringList{"open", "frmNewPW"} << 1 << "new.wtq";
    // Declining ends the choice without a passcode dialog, but the path is already set.
    QTest::newRow("open a missing file, no")
        << 1 << "new"
        << "" << QList<UserMessages::Answer>{UserMessages::Answer::No} << QStringList{"open"} << 1
        << "new.wtq";
    QTest::newRow("new file") << 0 << "fresh"
                              << "" << QList<UserMessages::Answer>{}
                              << QStringList{"save", "frmNewPW"} << 0 << "fresh.wtq";
    QTest::newRow("new over an existing file, no")
        << 0 << "site.wtq"
        << "good" << QList<UserMessages::Answer>{UserMessages::Answer::No} << QStringList{"save"}
        << 1 << "site.wtq";
    // Index 3 goes through the save dialog as index 0 does, and asks once before an existing file
    // is replaced.
    QTest::newRow("save as over an existing file, yes")
        << 3 << "site.wtq"
        << "good" << QList<UserMessages::Answer>{UserMessages::Answer::Yes}
        << QStringList{"save", "frmNewPW"} << 1 << "site.wtq";
}

void SelectUserFileTest::choosingAFile()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, existing);
    QFETCH(QList<UserMessages::Answer>, answers);
    QFETCH(QStringList, shown);
    QFETCH(int, questions);
    QFETCH(QString, path);
    QTemporaryDir dir;
    // Closed at once, so that the file is not held open when SelectUserFile looks at it.
    if (!existing.isEmpty())
        makeFromSchema(
            dir.filePath(name), QStringLiteral("template"),
            QStringLiteral(
                "INSERT INTO file_info (System_id, ver_major, ver_minor, \"use\") VALUES (%1, "
                "'3', '03', 1);")
                .arg(existing == u"good" ? 5 : 17))
            .close();
    AppState state;
    // Starts at 1 so that the last check can see the reset: a cancelled dialog gives 0, any chosen
    // name leaves 1.
    state.gTransferMode = 1;
    FakeShellUi ui;
    for (auto answer : answers)
        ui.scripted.answers.enqueue(answer);
    ScriptedFileDialogs dialogs;
    dialogs.name = name.isEmpty() ? QString() : dir.filePath(name);
    SelectUserFile(state, ui, dialogs, index);
    QCOMPARE(dialogs.shown, shown);
    QCOMPARE(ui.scripted.shown.size(), questions);
    QCOMPARE(state.gUserFilePath, path.isEmpty() ? QString() : dir.filePath(path));
    QCOMPARE(int(state.gTransferMode), name.isEmpty() ? 0 : 1);
}

VARNIK_TEST_GUILESS_MAIN(SelectUserFileTest)
} // namespace select_user_file_test
#include "select_user_file_test.moc"
