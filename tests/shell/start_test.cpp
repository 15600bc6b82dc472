/*
 * Tests the start of the program, from the start dialog and the tree of the main window to the
 * built executable and its single-instance lock. init() and cleanup() give a test its own
 * configuration and data directories through environment variables, and a RegistryStore opened on
 * the same configuration directory prepares values and reads back results. A StartDialog is either
 * left to end by itself in runStart(), cancelled by hand or merely constructed. The process tests
 * launch the program as a child, which inherits the variables, and watch its settings, files and
 * error output.
 */
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "support/test_main.h"

#include "platform/settings/registry_store.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/main_window.h"
#include "shell/mmc_list.h"
#include "shell/mmc_tree_panel.h"
#include "shell/qt_user_messages.h"
#include "shell/settings.h"
#include "shell/shell_services.h"
#include "shell/single_instance.h"
#include "shell/start_dialog.h"
#include "shell/translate_form.h"

namespace start_test {

namespace {

// Runs the start dialog until it ends by itself; -1 when it does not.
int runStart(StartDialog& dialog)
{
    // Keeps the wait before the dialog confirms itself short. Nobody presses a button; qWaitFor
    // below processes events so that the dialog can get on with its work.
    dialog.setConfirmDelay(10);
    dialog.show();
    // It ends as soon as it is done; the limit is only for one that never does.
    const bool ended = QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 30000);
    // Accepted is 1 and Rejected is 0 in QDialog, so -1 cannot be mistaken for either.
    return ended ? dialog.result() : -1;
}

} // namespace

class StartTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void userMode_data();
    void userMode();
    void modelCaptionFollowsTheCountryKey_data();
    void modelCaptionFollowsTheCountryKey();
    void cancelStoresNothing();
    void captionsUseAFontTheMachineHas();
    void missingDatabasesAreReported();
    void treeOfTheCatalogue();
    void translateFormSetsTaggedCaptions();
    void programStartsThroughTheDialog();
    void secondInstanceFindsTheLock();
    void secondProgramSaysSoAndKeepsToItself();

private:
    // Held as members so that the directories outlive init(). Replacing them in the next init()
    // deletes the old ones with their contents.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_data;
};

void StartTest::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    m_data = std::make_unique<QTemporaryDir>();
    // Set before a test builds a dialog or starts a child process, so that neither touches the
    // settings of the real user.
    qputenv("VARNIK_CONFIG_DIR", m_config->path().toUtf8());
    qputenv("VARNIK_DATA_DIR", m_data->path().toUtf8());
}

void StartTest::cleanup()
{
    qunsetenv("VARNIK_CONFIG_DIR");
    qunsetenv("VARNIK_DATA_DIR");
}

void StartTest::userMode_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("stored"); // USER_MODE before the start, "<none>" for none
    QTest::addColumn<QString>("typed");  // text typed into the box, "" for none
    QTest::addColumn<UserMode>("mode");
    QTest::newRow("nothing stored: SUPER") << ""
                                           << "<none>"
                                           << "" << UserMode::Super;
    QTest::newRow("stored ADMIN") << ""
                                  << "1"
                                  << "" << UserMode::Admin;
    QTest::newRow("command line wins over the store") << "/mode:1"
                                                      << "0"
                                                      << "" << UserMode::Admin;
    QTest::newRow("command line SUPER") << "/mode:0"
                                        << "1"
                                        << "" << UserMode::Super;
    // The misspelt switch is ignored, so the stored 0 decides.
    QTest::newRow("wrong case is no switch") << "/MODE:1"
                                             << "0"
                                             << "" << UserMode::Super;
    // 5 matches no entry of the box, and the mode falls back to SUPER.
    QTest::newRow("stored mode with no item") << ""
                                              << "5"
                                              << "" << UserMode::Super;
    // The stored 1 alone would give ADMIN. The typed text replaces that choice, and as it matches
    // no entry the result is SUPER, not the stored mode.
    QTest::newRow("typed text that is no item") << ""
                                                << "1"
                                                << "Boss" << UserMode::Super;
}

void StartTest::userMode()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(UserMode, mode);
    RegistryStore store(m_config->path());
    if (stored != u"<none>")
        Settings::write(store, Settings::kFormDef, QStringLiteral("USER_MODE"), stored);
    AppState state;
    StartDialog dialog(state, store, CommandLine::parseLine(commandLine));
    // Done after the dialog has been built and before it runs, so the text replaces the choice
    // made at the start. setEditText has an effect only on an editable box.
    if (!typed.isEmpty())
        dialog.userModeBox()->setEditText(typed);
    QCOMPARE(runStart(dialog), int(QDialog::Accepted));
    QCOMPARE(state.gUserMode, mode);
    // The mode in use is written back as a number, so with "/mode:1" a stored 0 becomes 1 for the
    // next start as well.
    QCOMPARE(Settings::read(store, Settings::kFormDef, QStringLiteral("USER_MODE")),
             QString::number(int(mode)));
    // No row supplies a language, yet the dialog stores one.
    QCOMPARE(Settings::read(store, Settings::kFormDef, QStringLiteral("USE_LANG")),
             QStringLiteral("0"));
    QVERIFY(state.gSheetInfoDb.isOpen());
    QVERIFY(state.gLinkInfoDb.isOpen());
    // A text that can be looked up shows that the language texts were loaded as well, not just the
    // two databases opened.
    QVERIFY(!GetLangText(state, 6000).isEmpty());
}

void StartTest::modelCaptionFollowsTheCountryKey_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("caption");
    QTest::newRow("USA") << "USA"
                         << "Kelt500 R1";
    // A country key in the wrong case is treated like none at all.
    QTest::newRow("exact case only") << "usa"
                                     << "Kelt 500";
    QTest::newRow("none") << ""
                          << "Kelt 500";
}

void StartTest::modelCaptionFollowsTheCountryKey()
{
    QFETCH(QString, country);
    QFETCH(QString, caption);
    RegistryStore store(m_config->path());
    // The row without a country leaves the key absent instead of storing an empty text.
    if (!country.isEmpty())
        store.SetRegistryValue(RegistryStore::kCountryKey, RegistryStore::kCountryValue, country);
    AppState state;
    StartDialog dialog(state, store, CommandLine());
    // The caption is already settled by the constructor, so the dialog need not be shown.
    QCOMPARE(dialog.modelCaption(), caption);
}

void StartTest::captionsUseAFontTheMachineHas()
{
    RegistryStore store(m_config->path());
    AppState state;
    StartDialog dialog(state, store, CommandLine());
    int captions = 0;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // The large captions are picked out by their point size. For those, QFont gives the family
        // asked for and QFontInfo the one really used, so comparing the latter with the name
        // reveals a substitute.
        if (!qFuzzyCompare(label->font().pointSizeF(), 15.75))
            continue;
        // "Impact" only where the machine has it, never a stand-in of
        // another kind; else the program's own font, in bold.
        if (label->font().family() == u"Impact")
            QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Impact"));
        else
            QVERIFY(label->font().bold());
        ++captions;
    }
    // Without this the test would also pass if no label had the size looked for.
    QVERIFY(captions >= 2);
}

void StartTest::cancelStoresNothing()
{
    RegistryStore store(m_config->path());
    AppState state;
    StartDialog dialog(state, store, CommandLine());
    dialog.show();
    // Cancels before the event loop gets to run, so the dialog has had no chance to confirm
    // itself.
    dialog.reject();
    // Gives anything the dialog had already queued the time to run; even then nothing may be
    // opened or stored.
    QTest::qWait(50);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancelling also ends as Rejected, so an empty failure text is what sets it apart from a
    // start that went wrong.
    QVERIFY(dialog.failure().isEmpty());
    QVERIFY(!state.gSheetInfoDb.isOpen());
    QVERIFY(!store.GetRegistryValue(Settings::sectionKey(Settings::kFormDef),
                                    QStringLiteral("USER_MODE")));
    QVERIFY(!store.GetRegistryValue(Settings::sectionKey(Settings::kFormDef),
                                    QStringLiteral("USE_LANG")));
}

void StartTest::missingDatabasesAreReported()
{
    QTemporaryDir empty;
    const QByteArray resources = qgetenv("VARNIK_RESOURCE_DIR");
    qputenv("VARNIK_RESOURCE_DIR", empty.path().toUtf8());
    RegistryStore store(m_config->path());
    AppState state;
    StartDialog dialog(state, store, CommandLine());
    const int result = runStart(dialog);
    // Put back before the checks, since a failing one leaves the function at once and the tests
    // after it need the real resources.
    qputenv("VARNIK_RESOURCE_DIR", resources);
    // A missing database closes the dialog; -1 here would mean that it stayed open until the time
    // limit.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(dialog.failure().contains(QStringLiteral("SheetInfo.db")));
}

void StartTest::treeOfTheCatalogue()
{
    RegistryStore store(m_config->path());
    AppState state;
    StartDialog dialog(state, store, CommandLine());
    // Run first because it opens the databases and loads the texts that the list and the tree
    // below rely on.
    QCOMPARE(runStart(dialog), int(QDialog::Accepted));
    state.gCountryCode = 0;
    state.gSystemKind = 5;

    QtUserMessages messages;
    ShellServices services;
    services.fillMissing(messages);
    // The window is declared after the state, store, services and messages it is given, so it is
    // destroyed before them.
    MainWindow window(state, store, services, messages);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.treePanel()->tvTreeView()->topLevelItemCount(), 0); // empty until a file opens

    QVERIFY(MakeMmcList(state, MmcListFlag::Tree, state.gMmcList).ok());
    state.gFunctionalTree = true;
    ShowMmcTree(state, store, *window.treePanel());
    int items = 0;
    // Counts the nodes that have a parent but no children. A group left empty at the top level is
    // therefore not taken for an item.
    for (QTreeWidgetItemIterator it(window.treePanel()->tvTreeView()); *it; ++it)
        items += (*it)->childCount() == 0 && (*it)->parent() ? 1 : 0;
    int expected = 0;
    // The tree shows groups 1 to 8 without 6; an item of group 0, 6 or 9 is in the list but must
    // not get a node.
    for (const MmcItem& item : state.gMmcList)
        expected += item.mmc_group >= 1 && item.mmc_group <= 8 && item.mmc_group != 6 ? 1 : 0;
    // Guards against an empty list, for which the comparison below would hold as 0 against 0.
    QVERIFY(expected > 0);
    QCOMPARE(items, expected);
    QCOMPARE(window.treePanel()->lblMode()->text(), GetLangText(state, 6000));
    // Showing the tree also saves the mode: true is stored as "1", the one value
    // ReadDisplaySettings takes as functional.
    QCOMPARE(Settings::read(store, Settings::kFormDef, QStringLiteral("MENUDISPLAY")),
             QStringLiteral("1"));

    // A click on an item node remembers its position for the next opening.
    const MmcItem& first = state.gMmcList.at(0);
    // A node's key is the key of its group followed by the item's list index. The lookup works
    // only if the first item belongs to a group that is shown.
    QTreeWidgetItem* node = window.treePanel()->nodeWithKey(groupKey(first.mmc_group) +
                                                            QString::number(first.list_index));
    QVERIFY(node);
    // Emitting the signal runs the connected code as a click would, without needing the node's
    // place on the screen.
    emit window.treePanel()->tvTreeView()->itemClicked(node, 0);
    QCOMPARE(state.gSelectedItem, QString::number(first.list_index));
}

void StartTest::translateFormSetsTaggedCaptions()
{
    AppState state;
    state.gLangTexts.insert(131, 0, QStringLiteral("Save"));
    // Gives number 0 a text of its own, so that a tag read as 0 can be told from one that was
    // skipped.
    state.gLangTexts.insert(0, 0, QStringLiteral("Text zero"));
    QWidget form;
    auto* tagged = new QLabel(QStringLiteral("design"), &form);
    auto* untagged = new QLabel(QStringLiteral("kept"), &form);
    auto* button = new QPushButton(QStringLiteral("design"), &form);
    auto* wordTag = new QLabel(QStringLiteral("design"), &form);
    auto* missing = new QGroupBox(QStringLiteral("design"), &form);
    setCaptionTag(tagged, 131);
    setCaptionTag(button, 131);
    // Set as a plain property, because this tag has to be a word and setCaptionTag is given
    // numbers.
    wordTag->setProperty(kCaptionTag, QStringLiteral("abc"));
    setCaptionTag(missing, 4444);
    TranslateForm(state, &form);
    QCOMPARE(tagged->text(), QStringLiteral("Save"));
    QCOMPARE(button->text(), QStringLiteral("Save"));
    QCOMPARE(untagged->text(), QStringLiteral("kept"));
    QCOMPARE(wordTag->text(), QStringLiteral("Text zero")); // a tag that is no number reads 0
    // A tag whose number has no text clears the caption; the design text is not kept, as it is for
    // a widget without a tag.
    QCOMPARE(missing->title(), QString());
}

void StartTest::programStartsThroughTheDialog()
{
    // The first start writes the defaults, confirms the start dialog by
    // itself, opens the databases and stores the mode it was given.
    QProcess program;
    // The child inherits the variables set in init(), so it works in this test's directories.
    program.start(QStringLiteral(VARNIK_EXECUTABLE), {QStringLiteral("/mode:1")});
    QVERIFY(program.waitForStarted());
    RegistryStore store(m_config->path());
    // Reads again and again until the value written by the other process appears. The store
    // started out empty, so the 1 can only come from the program.
    QTRY_COMPARE_WITH_TIMEOUT(
        Settings::read(store, Settings::kFormDef, QStringLiteral("USER_MODE")), QStringLiteral("1"),
        45000);
    QCOMPARE(Settings::read(store, Settings::kFormDef, QStringLiteral("APPRUN")),
             QStringLiteral("1"));
    QVERIFY(QFile::exists(m_data->filePath(QStringLiteral("DB_500/LinkInfo.db"))));
    QCOMPARE(program.state(), QProcess::Running); // the main window is up
    // The program would go on running, so it is ended by force, and waiting for it lets the
    // QProcess be destroyed without a live child.
    program.kill();
    program.waitForFinished();
}

void StartTest::secondInstanceFindsTheLock()
{
    const QString lock = m_config->filePath(QStringLiteral("varnik.lock"));
    {
        SingleInstance first(lock);
        QVERIFY(first.isFirst());
        // The lock belongs to the object and not to the process, so a second one is refused even
        // within this test.
        SingleInstance second(lock);
        QVERIFY(!second.isFirst());
    }
    // Leaving the scope destroyed both objects and released the lock, so the same file can be
    // taken again.
    SingleInstance afterwards(lock);
    QVERIFY(afterwards.isFirst());
}

void StartTest::secondProgramSaysSoAndKeepsToItself()
{
    // A running program holds the lock; a second start says so and touches no setting.
    SingleInstance running(m_config->filePath(QStringLiteral("varnik.lock")));
    // The lock file lies in the configuration directory the child inherits, so both compete for
    // the same one. If this failed, the child would start normally and the test would prove
    // nothing.
    QVERIFY(running.isFirst());
    QProcess second;
    second.setProcessChannelMode(QProcess::SeparateChannels);
    second.start(QStringLiteral(VARNIK_EXECUTABLE), {});
    QVERIFY(second.waitForStarted());
    QByteArray errors;
    // Output can arrive in pieces. Adding each read to the earlier ones finds the message even
    // when it is split between two.
    QTRY_VERIFY_WITH_TIMEOUT(
        (errors += second.readAllStandardError()).contains("Duplication Varnik..."), 30000);
    second.kill();
    second.waitForFinished();
    // Looked at only after the child has ended, so a late write cannot slip past the check.
    QVERIFY(!QFile::exists(m_config->filePath(QStringLiteral("varnik.ini"))));
}

VARNIK_TEST_MAIN(StartTest)
} // namespace start_test
#include "start_test.moc"
