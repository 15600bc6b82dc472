// The program's windows on screen, on-line with the simulated system, when
// the link goes while one of their own handlers waits on it or has a box up:
// a sheet's Save, its Next or Reload reading the next sheet, its Close asking
// about its edits when the line's time-out goes off-line, and a whole upload
// or download from the menu. The boxes run the event loop as real ones do.
// The program lives, goes off-line, and deletes every window once, after the
// handler that ran in it has returned.

#include <QtTest>

#include "support/test_main.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QToolBar>

#include "link/link_services.h"
#include "online_rig.h"
#include "platform/settings/program_paths.h"
#include "print/unsent_sheets.h"
#include "sheet/print_context.h"
#include "sheet/sheet_window_view.h"
#include "sheet/sheet_workspace_view.h"
#include "shell/main_window.h"
#include "shell/wait_indicator.h"
#include "transfer/transfer_dialogs.h"

namespace online_link_drops_test {

using namespace onlinerig;
using Side = SheetFamilyRegistry::Side;

namespace {

constexpr int kPasscodeMsg = 2;
constexpr int kAnswerMsg = 118;
const QByteArray kHeld = hex("0001") + QByteArray("1234");

// The window's commands as its toolbar offers them.
QAction* button(SheetWindowView& view, int command)
{
    for (QAction* action : view.findChild<QToolBar*>(QStringLiteral("tbrChild"))->actions())
        if (!action->isSeparator() && action->toolTip() == view.model().toolbarTooltip(command))
            return action;
    return nullptr;
}

// Sheet 101 (a port's passcode, its cell (1, 1)) and sheet 103 (a byte per
// port) on screen in the main window, on-line with the simulated system over
// `line`; every box runs the event loop while it is up.
struct OnScreenRig
{
    WindowHarness h;
    RegistryStore store{h.dir.filePath(QStringLiteral("config"))};
    peer::SimulatedSystem system;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<TelephoneLink> link;
    std::unique_ptr<SheetWorkspaceView> views;
    std::shared_ptr<TransferDialogs> transfers;
    /// Each window deleted, by its MMC (a sheet) or 0 (the transfer window).
    QList<int> deleted;

    explicit OnScreenRig(int line)
        : h(layoutRow(101, 5) + layoutRow(103, 5) + titledTreeRow(101, kPasscodeMsg) +
            titledTreeRow(103, kAnswerMsg) + layout(kPasscodeMsg, 101, {2, 4}) +
            layout(kAnswerMsg, 103, {2, 1}))
    {
        answerOn(line, system, h, store);
        // On-line the program works on the working copy in its data folder.
        const QString workCopy = ProgramPaths::workDbPath();
        QDir().mkpath(QFileInfo(workCopy).path());
        const QString made = h.state.gWorkDb.path();
        h.state.gWorkDb.close();
        if (!QFile::copy(made, workCopy))
            qFatal("no working copy");
        auto opened = dao::Database::open(workCopy);
        if (!opened)
            qFatal("%s", qPrintable(opened.error().message));
        h.state.gWorkDb = std::move(opened.value());
        system.config().tables.insert(kPasscodeMsg, kHeld);
        system.config().tables.insert(kAnswerMsg, hex("000105"));

        h.ui.scripted.modal = true;
        window = std::make_unique<MainWindow>(h.state, store, h.shell.services, h.ui.scripted);
        // The sheets work in the main window, with its wait window and boxes.
        h.workspace =
            std::make_unique<SheetWorkspace>(h.state, *window, h.shell.services, h.services);
        registerSheets();
        views = std::make_unique<SheetWorkspaceView>(*h.workspace, *window, h.shell.services,
                                                     h.services);
        link = std::make_unique<TelephoneLink>(h.state, *window, store, fastTimings());
        installLinkServices(h.shell.services, *link);
        installOnlineSheets(h.services, h.shell.services, *link, h.state, *window);
        installUnsentSheets(h.services, h.state, h.workspace->info(), h.workspace->registry());
        transfers = installTransferDialogs(h.shell.services, h.state, *link, *window, window.get());
        h.setList({mmcItem(101, 1, kPasscodeMsg), mmcItem(103, 1, kAnswerMsg)});
        window->show();
    }

    ~OnScreenRig()
    {
        transfers.reset();
        views.reset();
        h.workspace.reset();
        link.reset();
        window.reset();
    }

    void registerSheets()
    {
        SheetFamily passcodes;
        passcodes.display = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            auto rows = context.state.gWorkDb.openTable(QStringLiteral("101"));
            if (rows && !rows->isEOF())
                context.form.grdForm.setTextMatrix(
                    1, 1, rows->value(QStringLiteral("passcode")).toString());
            return {};
        };
        passcodes.save = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            return run(context.state, QStringLiteral("UPDATE \"101\" SET passcode = ?"),
                       {context.form.grdForm.TextMatrix(1, 1)});
        };
        for (const Side side : {Side::Display, Side::Save})
            h.workspace->registry().registerFamily(SheetFamilyRegistry::familyOf(101, side),
                                                   passcodes);
    }

    bool goOnLine()
    {
        if (!link->LoginToSystem())
            return false;
        installRecordCodec(*link, h.state);
        window->SetUiState(UiState::OnLine);
        return h.state.gOnLine;
    }

    // Opens the sheet at `position` from the tree, as a double-click does.
    SheetWindowView* openFromTree(int position)
    {
        h.state.gSelectedItem = QString::number(position);
        inHandler([this] { h.shell.services.OpenMmcSheet(); });
        QCoreApplication::processEvents();
        auto* view = qobject_cast<SheetWindowView*>(window->workspace()->activeSubWindow());
        if (view)
            watch(*view, view->model().mmc());
        return view;
    }

    void watch(QObject& shown, int mmc)
    {
        QObject::connect(&shown, &QObject::destroyed, &system, [this, mmc] { deleted << mmc; });
    }

    // Runs `step` as the event loop delivers a click: inside a handler.
    static void inHandler(std::function<void()> step)
    {
        bool done = false;
        QMetaObject::invokeMethod(
            qApp,
            [&done, step = std::move(step)] {
                step();
                done = true;
            },
            Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    }

    // Presses a toolbar button of `view` as the user's click does.
    static void press(SheetWindowView& view, int command)
    {
        QAction* action = button(view, command);
        QVERIFY(action);
        inHandler([action] { action->trigger(); });
    }
};

} // namespace

class OnlineLinkDropsTest : public QObject
{
    Q_OBJECT

private slots:
    void linkClosingDuringASaveLeavesTheProgramOffLine_data();
    void linkClosingDuringASaveLeavesTheProgramOffLine();
    void linkClosingWhileASaveAsksKeepsItsChange_data();
    void linkClosingWhileASaveAsksKeepsItsChange();
    void linkClosingWhileASaveShowsABoxKeepsWhatItWrites_data();
    void linkClosingWhileASaveShowsABoxKeepsWhatItWrites();
    void linkClosingWhileTheNextSheetIsReadClosesBoth_data();
    void linkClosingWhileTheNextSheetIsReadClosesBoth();
    void timeOutWhileASheetAsksAboutItsEdits();
    void linkClosingDuringAWholeTransfer_data();
    void linkClosingDuringAWholeTransfer();
    void wholeUploadShowsItsWaitsAndCountsTheTablesThatGo();
};

void OnlineLinkDropsTest::linkClosingDuringASaveLeavesTheProgramOffLine_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("anotherSheetOpen");
    QTest::newRow("TCP") << kLan << false;
    QTest::newRow("TCP, another sheet open") << kLan << true;
}

// The save's block goes and the system closes the line: the box that says
// so and names where the save is kept runs the event loop, in which the
// program goes off-line and closes every sheet, the saving one among them.
void OnlineLinkDropsTest::linkClosingDuringASaveLeavesTheProgramOffLine()
{
    QFETCH(int, line);
    QFETCH(bool, anotherSheetOpen);
    OnScreenRig rig(line);
    QVERIFY(rig.goOnLine());
    if (anotherSheetOpen)
        QVERIFY(rig.openFromTree(1));
    SheetWindowView* view = rig.openFromTree(0);
    QVERIFY(view);
    QPointer<SheetWindowView> saving(view);
    typeInto(view->model().form().grdForm, 1, 1, QStringLiteral("5678"));
    rig.system.faults().dropAfterUploadBlocks = 0;

    OnScreenRig::press(*view, SheetWindow::Save);

    QTRY_VERIFY(!saving);
    QVERIFY(!rig.h.state.gOnLine);
    QCOMPARE(rig.h.workspace->count(), 0);
    QTRY_COMPARE(rig.window->workspace()->subWindowList().size(), 0);
    QList<int> expected{101};
    if (anotherSheetOpen)
        expected.prepend(103);
    QTRY_COMPARE(rig.deleted.size(), expected.size());
    std::sort(rig.deleted.begin(), rig.deleted.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(rig.deleted, expected);
    // The box named the sheet and where its save is kept.
    const QStringList shown = rig.h.messages();
    QVERIFY2(!shown.isEmpty() && shown.first().startsWith(text(9444)), qPrintable(shown.join('|')));
    QVERIFY(QFile::exists(QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("Unsent.txt"))));
    // Off-line, the program goes on: a file's sheet opens.
    QVERIFY(rig.window->isVisible());
}

void OnlineLinkDropsTest::linkClosingWhileASaveAsksKeepsItsChange_data()
{
    QTest::addColumn<UserMessages::Answer>("readBack");
    QTest::newRow("not read back") << UserMessages::Answer::No;
    QTest::newRow("read back") << UserMessages::Answer::Yes;
}

// The sending is stopped once the system has the block, and while the
// question whether to read it back is up the system closes the line: the
// program goes off-line, closing the sheet, and what the save wrote is kept
// as for a line that closed during the sending.
void OnlineLinkDropsTest::linkClosingWhileASaveAsksKeepsItsChange()
{
    QFETCH(UserMessages::Answer, readBack);
    OnScreenRig rig(kLan);
    QVERIFY(rig.goOnLine());
    SheetWindowView* view = rig.openFromTree(0);
    QVERIFY(view);
    QPointer<SheetWindowView> saving(view);
    typeInto(view->model().form().grdForm, 1, 1, QStringLiteral("5678"));
    rig.h.messages();
    rig.system.faults().unansweredUploads = 10;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, &cancel, [&] {
        if (!rig.system.engine().uploadHeaders.isEmpty()) {
            rig.h.state.gUserCancel = true;
            cancel.stop();
        }
    });
    cancel.start(5);
    bool dropped = false;
    rig.h.ui.scripted.upUntil = [&] {
        if (!std::exchange(dropped, true))
            rig.system.tcp().drop();
        return !rig.h.state.gOnLine;
    };
    rig.h.ui.scripted.answers.enqueue(readBack);

    OnScreenRig::press(*view, SheetWindow::Save);

    QTRY_VERIFY(!saving);
    QVERIFY(!rig.h.state.gOnLine);
    QCOMPARE(rig.deleted, QList<int>{101});
    const QString kept = QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("Unsent.txt"));
    const QStringList shown = rig.h.messages();
    QVERIFY2(shown.size() >= 2 && shown.first().startsWith(text(9438)) &&
                 shown.last() == text(9702) + QStringLiteral("\r\n") + text(9447),
             qPrintable(shown.join(u'|')));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("[ 101 Sheet 101 ]"));
}

void OnlineLinkDropsTest::linkClosingWhileASaveShowsABoxKeepsWhatItWrites_data()
{
    QTest::addColumn<bool>("boxBeforeTheWrite");
    QTest::addColumn<bool>("workingCopyGone");
    QTest::newRow("question before the write") << true << false;
    QTest::newRow("box after the write") << false << false;
    QTest::newRow("question before the write, working copy gone") << true << true;
}

// A save that asks a question before its write, as 830's does whether the
// system is to drop the link, or shows a box after it, as 999's do, and
// the system closes the line while the box is up: the program goes
// off-line, closing the sheet, and what the save writes is kept in
// Unsent.txt as for a line that closed during the sending. Where it cannot
// be kept the box says the change must be entered again; none says it is
// still on the sheet.
void OnlineLinkDropsTest::linkClosingWhileASaveShowsABoxKeepsWhatItWrites()
{
    QFETCH(bool, boxBeforeTheWrite);
    QFETCH(bool, workingCopyGone);
    OnScreenRig rig(kLan);
    SheetFamilyRegistry& registry = rig.h.workspace->registry();
    SheetFamily passcodes = *registry.family(SheetFamilyRegistry::familyOf(101, Side::Display));
    passcodes.save = [boxBeforeTheWrite](SheetContext& context, int&, int&, int&) -> Result<void> {
        UserMessages& messages = context.ui.messages();
        if (boxBeforeTheWrite && context.state.gOnLine)
            (void)messages.askYesNo(QStringLiteral("Drop the link after sending?"), QString());
        if (auto written = run(context.state, QStringLiteral("UPDATE \"101\" SET passcode = ?"),
                               {context.form.grdForm.TextMatrix(1, 1)});
            !written)
            return written;
        if (!boxBeforeTheWrite)
            context.afterCommit.add([&messages] { messages.inform(QStringLiteral("Saved.")); });
        return {};
    };
    for (const Side side : {Side::Display, Side::Save})
        registry.registerFamily(SheetFamilyRegistry::familyOf(101, side), passcodes);
    registry.registerPrintFile(
        PrintFileProcId::Mmc100, 101, 101, [](PrintFileContext& context, int) -> Result<void> {
            context.writeLine(QStringLiteral("passcode ") +
                              context.table.value(QStringLiteral("passcode")).toString());
            return {};
        });
    QVERIFY(rig.goOnLine());
    SheetWindowView* view = rig.openFromTree(0);
    QVERIFY(view);
    QPointer<SheetWindowView> saving(view);
    typeInto(view->model().form().grdForm, 1, 1, QStringLiteral("5678"));
    rig.h.messages();
    bool dropped = false;
    rig.h.ui.scripted.upUntil = [&] {
        if (!std::exchange(dropped, true)) {
            rig.system.tcp().drop();
            if (workingCopyGone)
                QFile::remove(ProgramPaths::workDbPath());
        }
        return !rig.h.state.gOnLine;
    };

    OnScreenRig::press(*view, SheetWindow::Save);

    QTRY_VERIFY(!saving);
    QVERIFY(dropped);
    QVERIFY(!rig.h.state.gOnLine);
    QCOMPARE(rig.deleted, QList<int>{101});
    const QStringList shown = rig.h.messages();
    QVERIFY2(!shown.join(u'|').contains(text(2252)), qPrintable(shown.join(u'|')));
    QFile kept(QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("Unsent.txt")));
    if (workingCopyGone) {
        QVERIFY2(shown.last().startsWith(text(9704) + QStringLiteral("\r\n")),
                 qPrintable(shown.join(u'|')));
        QVERIFY(!kept.exists());
        return;
    }
    QVERIFY2(shown.last() == text(9702) + QStringLiteral("\r\n") + text(9447),
             qPrintable(shown.join(u'|')));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray lines = kept.readAll();
    QVERIFY2(lines.contains("[ 101 Sheet 101 ]") && lines.contains("passcode 5678"),
             lines.constData());
}

void OnlineLinkDropsTest::linkClosingWhileTheNextSheetIsReadClosesBoth_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("Next") << int(SheetWindow::Next);
    QTest::newRow("Reload") << int(SheetWindow::Reload);
}

// The sheet's own command reads a sheet from the system, and the system
// closes the line instead of answering: the box that says so runs the loop
// in which the program goes off-line and closes the sheet whose command is
// still running.
void OnlineLinkDropsTest::linkClosingWhileTheNextSheetIsReadClosesBoth()
{
    QFETCH(int, command);
    OnScreenRig rig(kLan);
    QVERIFY(rig.goOnLine());
    SheetWindowView* view = rig.openFromTree(0);
    QVERIFY(view);
    QPointer<SheetWindowView> first(view);
    rig.system.faults().dropAfterBlocks = 0;

    OnScreenRig::press(*view, command);

    QTRY_VERIFY(!first);
    QTRY_VERIFY(!rig.h.state.gOnLine);
    QCOMPARE(rig.h.workspace->count(), 0);
    QCOMPARE(rig.deleted, QList<int>{101});
    QVERIFY(!rig.h.messages().isEmpty());
}

// Serial: the sheet's Close asks whether to save its edits, and while the
// question is up the line's time-out goes off-line, closing the sheet.
void OnlineLinkDropsTest::timeOutWhileASheetAsksAboutItsEdits()
{
    OnScreenRig rig(kSerial);
    QVERIFY(rig.goOnLine());
    rig.link->context().gLockOutLimit = 1;
    SheetWindowView* view = rig.openFromTree(0);
    QVERIFY(view);
    QPointer<SheetWindowView> asking(view);
    typeInto(view->model().form().grdForm, 1, 1, QStringLiteral("5678"));
    rig.h.messages();
    // The question stays up until the time-out has taken the program off-line.
    rig.h.ui.scripted.upUntil = [&rig] {
        return !rig.h.state.gOnLine;
    };
    rig.h.ui.scripted.answers.enqueue(UserMessages::Answer::No);

    OnScreenRig::press(*view, SheetWindow::Close);

    QTRY_VERIFY(!asking);
    QVERIFY(!rig.h.state.gOnLine);
    QCOMPARE(rig.deleted, QList<int>{101});
    QCOMPARE(rig.h.messages().value(0), text(2010));
}

void OnlineLinkDropsTest::linkClosingDuringAWholeTransfer_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("upload") << int(TransferDirection::Upload);
    QTest::newRow("download") << int(TransferDirection::Download);
}

// A whole upload or download started from the menu, a sheet open beside it:
// the line goes after the first block, the program goes off-line and closes
// the sheet, and the transfer window stays with what it says until Close.
void OnlineLinkDropsTest::linkClosingDuringAWholeTransfer()
{
    QFETCH(int, direction);
    OnScreenRig rig(kLan);
    QVERIFY(rig.goOnLine());
    QVERIFY(rig.openFromTree(1));
    QPointer<LoadWindow> transferWindow;
    rig.transfers->onShown = [](SelectItemDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.allBox()->click();
            dialog.upDownButton()->click();
        });
    };
    rig.transfers->onLoadShown = [&](LoadWindow& shown) {
        transferWindow = &shown;
        rig.watch(shown, 0);
    };
    // Both tables have records to send, and the system has both to give.
    for (const char* insert :
         {"INSERT INTO \"101\" VALUES (1, '4321')", "INSERT INTO \"103\" VALUES (1, 5)"})
        QVERIFY_RESULT(run(rig.h.state, QString::fromLatin1(insert)));
    rig.system.faults().runBlocksBeforeDrop = 1;
    rig.h.state.gTransferMode = quint8(direction);
    rig.h.state.gUserFilePath = rig.h.state.gWorkDb.path();

    OnScreenRig::inHandler([&rig] { rig.h.shell.services.showDownloadItems(); });

    QVERIFY(!rig.h.state.gOnLine);
    QTRY_COMPARE(rig.deleted, QList<int>{103});
    QVERIFY(transferWindow && transferWindow->isVisible());
    QCOMPARE(transferWindow->cancelButton()->text(), QStringLiteral("Close"));
    transferWindow->cancelButton()->click();
    QTRY_VERIFY(!transferWindow);
    QCOMPARE(rig.deleted, (QList<int>{103, 0}));
}

// A whole upload from the menu to a system that leaves its block
// unanswered: the transfer window says after "Please wait..." the attempt
// the block is on and the seconds its wait has left, as the wait window
// does for a sheet, and its count is of the tables that go, the count its
// captions give, not of the entries ticked (103 has no records). Cancel
// stops the wait, and the program stays on-line.
void OnlineLinkDropsTest::wholeUploadShowsItsWaitsAndCountsTheTablesThatGo()
{
    OnScreenRig rig(kLan);
    QVERIFY(rig.goOnLine());
    QPointer<LoadWindow> transferWindow;
    rig.transfers->onShown = [](SelectItemDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.allBox()->click();
            dialog.upDownButton()->click();
        });
    };
    const QString secondAttempt = text(9620) + QStringLiteral(" 2 10");
    QStringList lives;
    QStringList counts;
    QTimer watch;
    rig.transfers->onLoadShown = [&](LoadWindow& shown) {
        transferWindow = &shown;
        QObject::connect(&watch, &QTimer::timeout, &shown, [&] {
            for (auto [said, seen] : {std::pair{transferWindow->waitLabel()->text(), &lives},
                                      std::pair{transferWindow->countLabel()->text(), &counts}})
                if (seen->isEmpty() || seen->constLast() != said)
                    *seen << said;
            if (lives.constLast().contains(secondAttempt) &&
                transferWindow->cancelButton()->isEnabled())
                transferWindow->cancelButton()->click();
        });
        watch.start(5);
    };
    QVERIFY_RESULT(run(rig.h.state, QStringLiteral("INSERT INTO \"101\" VALUES (1, '4321')")));
    rig.system.faults().unansweredUploads = 1000;
    rig.h.state.gTransferMode = quint8(TransferDirection::Upload);
    rig.h.state.gUserFilePath = rig.h.state.gWorkDb.path();

    OnScreenRig::inHandler([&rig] { rig.h.shell.services.showDownloadItems(); });

    QVERIFY(transferWindow && transferWindow->isVisible());
    watch.stop();
    const QString life = lineWithLife(text(343), text(9620) + QStringLiteral(" 1 10, ") +
                                                     text(9621) + QStringLiteral(" 1"));
    QVERIFY2(lives.contains(life) && lives.join(u'|').contains(secondAttempt),
             qPrintable(lives.join(u'|')));
    // 103 is ticked before 101: no table is under way while it shows.
    counts.removeAll(QString()); // before the first entry
    QVERIFY2((counts == QStringList{QStringLiteral("0/1"), QStringLiteral("1/1")}),
             qPrintable(counts.join(u'|')));
    QVERIFY(rig.h.state.gOnLine);
    transferWindow->cancelButton()->click();
    QTRY_VERIFY(!transferWindow);
}

VARNIK_TEST_MAIN(OnlineLinkDropsTest)
} // namespace online_link_drops_test
#include "online_link_drops_test.moc"
