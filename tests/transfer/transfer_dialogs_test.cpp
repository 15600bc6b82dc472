// The item selection and the transfer window on screen: ticks made with the
// mouse reach the selection, the entry point opens and cancels the dialog,
// a run started from the selection moves the window's list and bars, and a
// verified upload leaves its results, whose double-click opens the viewer.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "support/test_main.h"

#include "files/config_files.h"
#include "link/telephone_link.h"
#include "platform/grid/grid_view.h"
#include "platform/settings/registry_store.h"
#include "shell/lookups.h"
#include "shell/program_databases.h"
#include "shell/shell_services.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"
#include "transfer/transfer_dialogs.h"

namespace transfer_dialogs_test {

using namespace Qt::StringLiterals;

namespace {

// What the transfer window showed as one entry of a run started.
struct Seen
{
    // The values start at -1, which no list row or bar is expected to show, so a value left unread
    // stands out. They are the list's current row, the bar of the whole run, the bar of the
    // current table and the text of the count.
    int row = -1;
    int all = -1;
    int table = -1;
    QString count;
};

// Answers the dialog once its modal loop runs.
void later(std::function<void()> step)
{
    // A zero timer fires only once an event loop runs. The hook that calls this returns first, the
    // dialog enters its modal loop, and the step then clicks from inside that loop. Whatever the
    // step captures by reference has to live until then.
    QTimer::singleShot(0, std::move(step));
}

} // namespace

// Runs the dialogs through the entry points in m_services, as the program would, with hooks in
// m_dialogs in place of the telephone. onShown answers the item selection, onLoadShown hands out
// the transfer window, and runner or uploadAndVerify plays the run and reports its progress. An
// entry point returns only after its selection is closed and the run is over, so a test sets its
// hooks first and checks afterwards. Some tests build a dialog or window directly instead.
class TransferDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void itemGridTicksWithTheMouse();
    void entryPointsOpenTheSelection();
    void nothingTickedSendsNothing();
    void runDrivesTheTransferWindow();
    void verifiedUploadLeavesItsResults_data();
    void verifiedUploadLeavesItsResults();
    void resultDoubleClick_data();
    void resultDoubleClick();
    void itemsTheFileHasNoTableForAreNotOffered();
    void unfinishedDownloadIntoANewFileLeavesNoFile_data();
    void unfinishedDownloadIntoANewFileLeavesNoFile();

private:
    // Declared in the order init() fills them: the later ones are built on the earlier, so they
    // also have to go first.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<FakeShellUi> m_ui;
    std::unique_ptr<RegistryStore> m_store;
    std::unique_ptr<TelephoneLink> m_link;
    // Holds the entry points, such as showDownloadItems, that installTransferDialogs() fills in.
    ShellServices m_services;
    std::shared_ptr<TransferDialogs> m_dialogs;
};

void TransferDialogsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Points the program's data at this test's own directory. It has to be set before the
    // databases are opened, and each test starts from new ones.
    qputenv("VARNIK_DATA_DIR", m_dir->path().toUtf8());
    m_state = std::make_unique<AppState>();
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    setIdentity(*m_state, 1, 1);
    m_ui = std::make_unique<FakeShellUi>();
    m_store = std::make_unique<RegistryStore>(m_dir->path());
    m_link = std::make_unique<TelephoneLink>(*m_state, *m_ui, *m_store);
    m_services = {};
    m_dialogs = installTransferDialogs(m_services, *m_state, *m_link, *m_ui, nullptr);
}

// Takes down in the reverse order of init(). The dialogs and the entry points go before the link,
// the UI and the state they were given, and the directory goes last, when the state no longer
// holds databases open in it.
void TransferDialogsTest::cleanup()
{
    m_dialogs.reset();
    m_services = {};
    m_link.reset();
    m_store.reset();
    m_ui.reset();
    m_state.reset();
    m_dir.reset();
}

void TransferDialogsTest::itemGridTicksWithTheMouse()
{
    // Mode 1 is an upload and 2 a download, and 0 means that no transfer is under way.
    m_state->gTransferMode = 1;
    SelectItemDialog dialog(*m_state, *m_ui);
    QVERIFY_RESULT(dialog.load());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(m_ui->table.isOpen(SelectItemDialog::kDialogIndex));
    QCOMPARE(dialog.groups()->count(), 9);
    QCOMPARE(dialog.groups()->currentText(), QStringLiteral("100"));
    QVERIFY(dialog.verifyBox()->isEnabled());
    QVERIFY(dialog.grid().Rows() > 1);
    // Five entries go with every transfer, even with nothing ticked. They are kept here to show
    // later that unticking brings back exactly this list.
    const TransferEntries head = dialog.selection().entries();
    QCOMPARE(head.size(), 5);

    // Column 1 holds the number, column 2 the title and column 3 the tick. An empty rectangle
    // would mean the cell is out of view, and the clicks below would miss it.
    const QRect tick = dialog.gridView()->cellRect(1, 3);
    QVERIFY(!tick.isEmpty());
    QTest::mouseClick(dialog.gridView()->viewport(), Qt::LeftButton, {}, tick.center());
    QCOMPARE(dialog.grid().cellCheck(1, 3), GridCheck::Checked);
    const QString title = dialog.grid().TextMatrix(1, 2);
    // Only growth is asked for, not a count, so an item may bring more than one entry; the last of
    // them carries the item's title.
    QVERIFY(dialog.selection().entries().size() > head.size());
    QCOMPARE(dialog.selection().entries().last().line, title);
    QCOMPARE(dialog.grid().TextMatrix(1, 1), title.left(3));

    QTest::mouseClick(dialog.gridView()->viewport(), Qt::LeftButton, {}, tick.center());
    QCOMPARE(dialog.grid().cellCheck(1, 3), GridCheck::Unchecked);
    QCOMPARE(dialog.selection().entries(), head);

    // "All  Select" shows whether every item is ticked: its click ticks
    // every group, and an item unticked clears it.
    QVERIFY(!dialog.allBox()->isChecked());
    dialog.allBox()->click();
    // The click reaches the items of every group and not just the group on show; 255 is the value
    // of a ticked item.
    for (const MmcItem& item : m_state->gTransferList)
        QCOMPARE(int(item.selected), 255);
    QCOMPARE(dialog.grid().cellCheck(1, 3), GridCheck::Checked);
    QVERIFY(dialog.allBox()->isChecked());
    // One item unticked is enough to clear the box, and ticking that same item again sets it, so
    // the box follows the items and is not just a button.
    QTest::mouseClick(dialog.gridView()->viewport(), Qt::LeftButton, {}, tick.center());
    QVERIFY(!dialog.allBox()->isChecked());
    QTest::mouseClick(dialog.gridView()->viewport(), Qt::LeftButton, {}, tick.center());
    QVERIFY(dialog.allBox()->isChecked());
    // Clicked while ticked, the box unticks every item, which leaves the five entries from the
    // start.
    dialog.allBox()->click();
    QCOMPARE(dialog.selection().entries(), head);

    // Rejecting has to take the dialog out of the UI's table of open dialogs, or it would still
    // count as open.
    dialog.reject();
    QVERIFY(!m_ui->table.isOpen(SelectItemDialog::kDialogIndex));
}

void TransferDialogsTest::entryPointsOpenTheSelection()
{
    bool ran = false;
    // Stands in for the run, so that a cancelled selection that started one would be noticed.
    m_dialogs->runner = [&](TransferDirection, const TransferEntries&, TransferProgress&) {
        ran = true;
        return TransferOutcome{};
    };
    QList<bool> verifyEnabled;
    QList<bool> open;
    m_dialogs->onShown = [&](SelectItemDialog& dialog) {
        // The answers are noted inside the modal loop, while the dialog is still open. The Cancel
        // click ends that loop and lets showDownloadItems() return.
        later([&] {
            verifyEnabled << dialog.verifyBox()->isEnabled();
            open << (dialog.isVisible() && m_ui->table.isOpen(SelectItemDialog::kDialogIndex));
            dialog.cancelButton()->click();
        });
    };

    m_state->gTransferMode = 2;
    m_services.showDownloadItems();
    // Cancelling has set the mode back to 0, so it has to be chosen again before the second
    // opening. The download comes first and can't be verified, the upload can, hence false and
    // then true.
    m_state->gTransferMode = 1;
    m_services.showDownloadItems();

    QCOMPARE(verifyEnabled, (QList<bool>{false, true}));
    QCOMPARE(open, (QList<bool>{true, true}));
    QVERIFY(!ran);
    QVERIFY(!m_ui->table.isOpen(SelectItemDialog::kDialogIndex));
    QCOMPARE(int(m_state->gTransferMode), 0);
}

void TransferDialogsTest::nothingTickedSendsNothing()
{
    bool ran = false;
    m_dialogs->runner = [&](TransferDirection, const TransferEntries&, TransferProgress&) {
        ran = true;
        return TransferOutcome{};
    };
    QStringList shownAfterUpDown;
    bool stillOpen = false;
    m_dialogs->onShown = [&](SelectItemDialog& dialog) {
        later([&] {
            // With nothing ticked the five fixed entries alone are not sent: the button shows a
            // message and the selection stays open. Both facts are noted before Cancel, which is
            // needed to end the modal loop.
            dialog.upDownButton()->click();
            shownAfterUpDown = m_ui->scripted.shown;
            stillOpen = dialog.isVisible();
            dialog.cancelButton()->click();
        });
    };
    m_state->gTransferMode = 2;

    m_services.showDownloadItems();

    QVERIFY(stillOpen);
    QCOMPARE(shownAfterUpDown, QStringList{GetLangText(*m_state, 2264)});
    QVERIFY(!ran);
    QCOMPARE(int(m_state->gTransferMode), 0);
}

void TransferDialogsTest::runDrivesTheTransferWindow()
{
    m_state->gTransferMode = 1;
    m_dialogs->onShown = [&](SelectItemDialog& dialog) {
        later([&] {
            dialog.allBox()->click();
            dialog.upDownButton()->click();
        });
    };
    // A guarded pointer, so the test can see the window delete itself after Close.
    QPointer<LoadWindow> window;
    m_dialogs->onLoadShown = [&](LoadWindow& shown) {
        window = &shown;
    };
    QList<Seen> seen;
    int listed = 0;
    // Starts as the opposite of what is expected, so the later check holds only if the runner was
    // called with Upload.
    TransferDirection ranAs = TransferDirection::Download;
    m_dialogs->runner = [&](TransferDirection direction, const TransferEntries& entries,
                            TransferProgress& progress) {
        ranAs = direction;
        // The window is shown before the run starts, so the pointer is already set here and the
        // list already filled.
        listed = window->list()->count();
        // QVERIFY leaves its function with a plain return, which a runner that has to return an
        // outcome can't do. The inner lambda returns nothing and takes it; a failure is recorded
        // and the run goes on.
        [&] {
            QVERIFY(window->isVisible());
        }();
        // The first entry is the first of four tables that go, the second
        // goes not: the count stays.
        for (int i = 0; i < entries.size(); ++i) {
            // Table 1 of 4 puts the whole bar at 25 and the count at 1/4. The second entry reports
            // the same figures, so only the list's row moves on.
            progress.entryStarted(i, 1, 4);
            progress.tableProgress(40);
            seen << Seen{window->list()->currentRow(), window->allBar()->value(),
                         window->tableBar()->value(), window->countLabel()->text()};
            // The click is made during the run, as a user would make it. It sets gUserCancel,
            // which the loop reads next, so two entries are seen although more are listed.
            if (i == 1)
                window->cancelButton()->click();
            if (m_state->gUserCancel)
                break;
        }
        progress.captionLine(QStringLiteral("Cancelled after one table"));
        m_state->gTransferMode = 0;
        return TransferOutcome{TransferOutcome::Kind::Cancelled, {}, {}, {}};
    };

    m_services.showDownloadItems();

    // A title bar to move it by, and room to show more of its rows.
    QVERIFY(window);
    QVERIFY(window->windowFlags().testFlag(Qt::WindowTitleHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->isSizeGripEnabled());
    // The text carries an ampersand for a menu's shortcut, which a window title would show as it
    // stands.
    QCOMPARE(window->windowTitle(), GetLangText(*m_state, 38).remove(u'&'));
    // Cancelled, it stays with what it says until Close.
    QVERIFY(window->isVisible());
    QCOMPARE(window->captionLabel()->text(), u"Cancelled after one table"_s);
    QVERIFY(window->waitLabel()->isHidden());
    QCOMPARE(window->cancelButton()->text(), u"Close"_s);
    // The same button cancelled the run before; now it closes the window. The deletion is only
    // posted, so it has to be delivered before the pointer can be null.
    window->cancelButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);

    QCOMPARE(ranAs, TransferDirection::Upload);
    // More than the five fixed entries, which shows that the ticked items came along.
    QVERIFY(listed > 5);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0).row, 0);
    QCOMPARE(seen.at(0).table, 40);
    QCOMPARE(seen.at(0).all, 25);
    QCOMPARE(seen.at(0).count, QStringLiteral("1/4"));
    QCOMPARE(seen.at(1).row, 1);
    QCOMPARE(seen.at(1).all, 25);
    QCOMPARE(seen.at(1).count, QStringLiteral("1/4"));
    QVERIFY(m_state->gUserCancel);
}

void TransferDialogsTest::verifiedUploadLeavesItsResults_data()
{
    QTest::addColumn<bool>("lineLost");
    QTest::newRow("finished") << false;
    // The link has told the user why; the window stays to say how far the
    // run got.
    QTest::newRow("line lost") << true;
}

void TransferDialogsTest::verifiedUploadLeavesItsResults()
{
    QFETCH(bool, lineLost);
    m_state->gTransferMode = 1;
    m_dialogs->onShown = [&](SelectItemDialog& dialog) {
        later([&] {
            dialog.allBox()->click();
            // With this box ticked the upload goes to the uploadAndVerify hook, so no runner is
            // set here.
            dialog.verifyBox()->click();
            dialog.upDownButton()->click();
        });
    };
    QPointer<LoadWindow> window;
    m_dialogs->onLoadShown = [&](LoadWindow& shown) {
        window = &shown;
    };
    TransferEntries verified;
    m_dialogs->uploadAndVerify = [&](const TransferEntries& entries, VerifyProgress& progress) {
        verified = entries;
        // Changes the window from its list to the grid of results. The calls after it fill that
        // grid by the entry's index.
        progress.resultsShown();
        // The first four entries each get a different result and the fifth none, so its row has to
        // stay blank.
        progress.resultOf(0, VerifyResult::Same, {});
        progress.resultOf(1, VerifyResult::NotSame, {});
        progress.resultOf(2, VerifyResult::NoData, {});
        progress.resultOf(3, VerifyResult::NotChecked, u"why"_s);
        VerifyOutcome outcome;
        // A lost line is reported in the outcome and not by an error, and both cases expect the
        // same window afterwards.
        outcome.linkFailed = lineLost;
        m_state->gTransferMode = 0;
        return outcome;
    };

    m_services.showDownloadItems();
    // Delivers any pending deletion first, so the checks below prove that the window was not
    // merely waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The grid is read down to row 5, which needs at least five entries.
    QVERIFY(verified.size() >= 5);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->cancelButton()->text(), QStringLiteral("Close"));
    QVERIFY(window->resultView()->isVisible());
    QVERIFY(!window->list()->isVisible());
    const Grid& grid = window->resultGrid();
    // Entry i stands in row i + 1, below the header row.
    QCOMPARE(grid.Rows(), 1 + int(verified.size()));
    QCOMPARE(grid.TextMatrix(1, 0), verified.first().line);
    const QStringList results{grid.TextMatrix(1, 1), grid.TextMatrix(2, 1), grid.TextMatrix(3, 1),
                              grid.TextMatrix(4, 1), grid.TextMatrix(5, 1)};
    QCOMPARE(results,
             (QStringList{u"Same"_s, u"Not Same"_s, u"No Data"_s, u"Not Checked"_s, QString()}));
    // A result paints its whole row, both name and result; Same leaves the default colour, which
    // reads as an invalid one.
    for (int col = 0; col < 2; ++col) {
        QVERIFY(!grid.cellBackColorAt(1, col).isValid());
        QCOMPARE(grid.cellBackColorAt(2, col), LoadWindow::kNotSameColor);
        QCOMPARE(grid.cellBackColorAt(3, col), LoadWindow::kNoDataColor);
        QCOMPARE(grid.cellBackColorAt(4, col), LoadWindow::kNotCheckedColor);
    }
    QVERIFY(window->waitLabel()->isHidden());

    window->cancelButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TransferDialogsTest::resultDoubleClick_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("msgId");
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<int>("words"); // the text of the box shown, if any

    using R = VerifyResult;
    // Only a table that is Not Same opens the viewer. Same and No Data do nothing, and Not Checked
    // shows a box whose words depend on whether the file has a table for the message.
    QTest::newRow("same") << int(R::Same) << 144 << false << 0;
    QTest::newRow("no data") << int(R::NoData) << 144 << false << 0;
    QTest::newRow("not same") << int(R::NotSame) << 144 << true << 0;
    // Why, in words, never the report's line; 199 is 758's message.
    QTest::newRow("not checked: the file has no table for it")
        << int(R::NotChecked) << 199 << false << 9557;
    QTest::newRow("not checked, though the table has an MMC")
        << int(R::NotChecked) << 144 << false << 9558;
}

void TransferDialogsTest::resultDoubleClick()
{
    QFETCH(int, result);
    QFETCH(int, msgId);
    QFETCH(bool, viewer);
    QFETCH(int, words);
    // The expected text has the entry's name put into its placeholder; 0 stands for no box.
    const QString message =
        words == 0 ? QString() : GetLangText(*m_state, words).arg(QStringLiteral("Entry"));
    m_state->gUserFilePath = m_dir->filePath(QStringLiteral("user.db"));
    // Built directly in its verification layout, without a run, and owned by the test, so it
    // outlives the viewer it opens.
    LoadWindow window(*m_state, *m_ui, LoadWindow::Layout::Verification);
    window.setEntries({{quint8(msgId), QStringLiteral("Entry")}});
    window.show();
    window.resultsShown();
    // The reason a table was not checked is its line of the report.
    window.resultOf(0, VerifyResult(result),
                    VerifyResult(result) == VerifyResult::NotChecked
                        ? u"[Msg ID : 250] Can't find the MMC No."_s
                        : QString());

    // Row 1 of the grid is entry 0, as row 0 is the header.
    window.resultDoubleClicked(1);

    QCOMPARE(m_ui->scripted.shown, message.isEmpty() ? QStringList() : QStringList{message});
    // The report's line was handed in with the result above, so this makes sure that the words
    // shown to the user do not carry it.
    QVERIFY(!message.contains(u"Msg ID"_s));
    QCOMPARE(window.viewer() != nullptr, viewer);
    // The transfer window takes nothing while its viewer is open.
    QCOMPARE(window.cancelButton()->isEnabled(), !viewer);
    if (!viewer)
        return;
    QVERIFY(window.viewer()->isVisible());
    QCOMPARE(window.viewer()->windowTitle(), u"Table : 999"_s);
    // Closing the viewer only posts its deletion. Once that is delivered the window forgets its
    // viewer and accepts input again.
    window.viewer()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window.viewer());
    QVERIFY(window.cancelButton()->isEnabled());
}

void TransferDialogsTest::itemsTheFileHasNoTableForAreNotOffered()
{
    // A file as New makes it: the catalogue offers 758, which has no table.
    QVERIFY_RESULT(CopyTemplateDatabase(*m_state, m_dir->filePath(u"site.wtq"_s)));
    QVERIFY(!m_state->gWorkDb.hasTable(u"758"_s));
    // The list is built anew by each dialog's load(), so both directions are checked.
    for (const quint8 mode : {quint8(1), quint8(2)}) {
        m_state->gTransferMode = mode;
        SelectItemDialog dialog(*m_state, *m_ui);
        QVERIFY_RESULT(dialog.load());
        QList<int> offered;
        for (const MmcItem& item : m_state->gTransferList) {
            offered << item.mmc_no;
            // The index counts only the items kept: one left out must not leave a gap, or an index
            // would no longer match the item's place in the list.
            QCOMPARE(int(item.list_index), int(offered.size()) - 1);
        }
        QVERIFY(!offered.contains(758));
        // Guards against a list that lacks 758 merely because it is empty.
        QVERIFY(offered.contains(100));
    }
}

void TransferDialogsTest::unfinishedDownloadIntoANewFileLeavesNoFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("windowStays");
    // The direction's number is used as the transfer mode, which the mode column holds as an int.
    const int down = int(TransferDirection::Download);
    QTest::newRow("selection cancelled") << down << "selection cancelled" << false << false;
    QTest::newRow("run cancelled") << down << "cancelled" << false << true;
    // The window says how far the run got.
    QTest::newRow("link failed") << down << "link failed" << false << true;
    // Ends with the same kind as the failed link but without the flag, and that flag alone decides
    // whether the window stays.
    QTest::newRow("failed") << down << "failed" << false << false;
    QTest::newRow("finished") << down << "finished" << true << false;
    // A file made for an upload is the user's.
    QTest::newRow("upload cancelled")
        << int(TransferDirection::Upload) << "cancelled" << true << true;
}

// Makes a new file, lets the transfer into it end as the row says, and checks whether the file and
// the window are still there. The text in "end" steers both the answer to the selection and the
// outcome of the run.
void TransferDialogsTest::unfinishedDownloadIntoANewFileLeavesNoFile()
{
    QFETCH(int, mode);
    QFETCH(QString, end);
    QFETCH(bool, kept);
    QFETCH(bool, windowStays);
    const QString path = m_dir->filePath(u"new.wtq"_s);
    // The copy leaves the new file open as the working database, which is the state the entry
    // point starts from.
    QVERIFY_RESULT(CopyTemplateDatabase(*m_state, path));
    m_state->gUserFilePath = path;
    m_state->gTransferMode = quint8(mode);
    m_dialogs->onShown = [&](SelectItemDialog& dialog) {
        later([&] {
            // Cancelled here, the transfer never gets to the runner, and no transfer window is
            // made.
            if (end == u"selection cancelled"_s) {
                dialog.cancelButton()->click();
                return;
            }
            dialog.allBox()->click();
            dialog.upDownButton()->click();
        });
    };
    QPointer<LoadWindow> window;
    m_dialogs->onLoadShown = [&](LoadWindow& shown) {
        window = &shown;
    };
    m_dialogs->runner = [&](TransferDirection, const TransferEntries&, TransferProgress&) {
        // As a run leaves it, the file still open as the working database.
        m_state->gTransferMode = 0;
        TransferOutcome outcome;
        // The kinds fall to Failed for both "failed" and "link failed"; the flag set next tells
        // them apart.
        outcome.kind = end == u"finished"_s    ? TransferOutcome::Kind::Done
                       : end == u"cancelled"_s ? TransferOutcome::Kind::Cancelled
                                               : TransferOutcome::Kind::Failed;
        outcome.linkFailed = end == u"link failed"_s;
        return outcome;
    };

    m_services.showDownloadIntoNewFile();

    QCOMPARE(QFile::exists(path), kept);
    // A removed file must not stay behind as the open working database: either none is open or it
    // is another file.
    if (!kept)
        QVERIFY(!m_state->gWorkDb.isOpen() || m_state->gWorkDb.path() != path);
    // The pointer is null when no window was made or it is already gone, so it is tested before
    // isVisible().
    QCOMPARE(window && window->isVisible(), windowStays);
    if (windowStays) {
        QCOMPARE(window->cancelButton()->text(), u"Close"_s);
        window->cancelButton()->click();
    }
    // The window works on the state and the UI, so its pending deletion is delivered before
    // cleanup() drops them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

VARNIK_TEST_MAIN(TransferDialogsTest)
} // namespace transfer_dialogs_test
#include "transfer_dialogs_test.moc"
