// A sheet's Save on-line against the simulated system: only what the save
// changed goes; a sending the system does not confirm can be stopped, says
// that the system may hold the change and reads the table back to know; a
// link that closes while a save goes names the sheet and keeps what it
// wrote, over TCP and a pseudo-terminal.

#include <QtTest>

#include "support/test_main.h"

#include "online_rig.h"
#include "platform/settings/program_paths.h"
#include "print/unsent_sheets.h"

namespace online_saves_test {

using namespace onlinerig;
using namespace std::chrono_literals;
using Side = SheetFamilyRegistry::Side;

namespace {

constexpr int kPasscodeMsg = 2;
// Port 1 with its passcode: what the system holds, and a change of it.
const QByteArray kHeld = hex("0001") + QByteArray("1234");
const QByteArray kChanged = hex("0001") + QByteArray("5678");
const QString kSheet = QStringLiteral("\"101 Sheet 101\"");

// A text as the tests' language table words it: its number, then what it
// names.
QString said(int number, const QString& named = QString())
{
    return named.isEmpty() ? text(number) : text(number) + u' ' + named;
}

// How the system takes the save's block.
enum class System
{
    Answers,
    /// Stores the table and says nothing.
    StoresSilently,
    /// Stores it, says nothing, and gives back one byte changed.
    StoresOtherwise,
    /// Stores it and says nothing; what it gives back the working copy
    /// does not take.
    StoresUnreadBack,
    /// Takes nothing in and answers nothing.
    Frozen,
};

// When the user presses Cancel in the wait window.
enum class Stop
{
    Never,
    AtOnce,
    /// Once the system has the block.
    WhenTaken,
};

// Sheet 101 over table 101 (a word, a passcode of four characters), on-line
// with the system holding port 1's passcode: its cell (1, 1) shows the
// passcode of the first record, and its save writes the cell back when it
// differs, as the sheets do; a cell emptied leaves the table without a
// record.
struct SaveRig : OnlineRig
{
    explicit SaveRig(int line, LinkTimings timings = fastTimings())
        : OnlineRig(line,
                    layoutRow(101, 5) + titledTreeRow(101, kPasscodeMsg) +
                        layout(kPasscodeMsg, 101, {2, 4}),
                    {mmcItem(101, 1, kPasscodeMsg)}, timings)
    {
        system.config().tables.insert(kPasscodeMsg, kHeld);
        SheetFamily family;
        family.display = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            context.form.grdForm.setTextMatrix(1, 1, storedPasscode(context.state));
            return {};
        };
        family.save = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            const QString shown = context.form.grdForm.TextMatrix(1, 1);
            if (shown == storedPasscode(context.state))
                return {};
            if (shown.isEmpty())
                return run(context.state, QStringLiteral("DELETE FROM \"101\""));
            return run(context.state, QStringLiteral("UPDATE \"101\" SET passcode = ?"), {shown});
        };
        for (const Side side : {Side::Display, Side::Save})
            h.workspace->registry().registerFamily(SheetFamilyRegistry::familyOf(101, side),
                                                   family);
        installUnsentSheets(h.services, h.state, h.workspace->info(), h.workspace->registry());
        // The texts that name the sheet, as the language table words them.
        for (const int number :
             {9435, 9436, 9437, 9438, 9441, 9442, 9443, 9444, 9447, 9571, 9572, 9705, 9740})
            h.state.gLangTexts.insert(number, 0, said(number, QStringLiteral("%1")));
    }

    static QString storedPasscode(AppState& state)
    {
        auto rows = state.gWorkDb.openTable(QStringLiteral("101"));
        return rows && !rows->isEOF() ? rows->value(QStringLiteral("passcode")).toString()
                                      : QString();
    }

    // The sheet opened on-line, `typed` typed into its passcode cell in turn.
    SheetWindow* openAndType(const QStringList& typed)
    {
        if (!goOnLine())
            return nullptr;
        SheetWindow* window = h.open(0);
        for (const QString& text : typed)
            if (window)
                typeInto(window->form().grdForm, 1, 1, text);
        h.messages();
        h.ui.statuses.clear();
        return window;
    }

    // Makes the user press Cancel in the wait window of the save's sending
    // as `stop` says; not in a later one.
    void pressCancel(Stop stop)
    {
        if (stop == Stop::Never)
            return;
        h.ui.wait.onCancelOffered = [this, stop, once = true]() mutable {
            if (!std::exchange(once, false))
                return;
            auto* poll = new QTimer(&system);
            QObject::connect(poll, &QTimer::timeout, poll, [this, stop, poll] {
                if (stop == Stop::WhenTaken && system.engine().uploadHeaders.isEmpty())
                    return;
                h.state.gUserCancel = true;
                poll->stop();
                poll->deleteLater();
            });
            poll->start(stop == Stop::AtOnce ? 0 : 5);
        };
    }
};

constexpr int kCommandMsg = 212;
constexpr int kLonePasscodeMsg = 130;

// A sheet of one column and no fixed one, two rows.
QString oneCellLayout(int mmc)
{
    return QStringLiteral("INSERT INTO sheet_draw (mmc_no, selector_flags, fixed_cols, fixed_rows, "
                          "col_count, row_count, default_col_width, default_row_height) VALUES "
                          "(%1, '00', 0, 1, 1, 2, 900, 300);\n")
        .arg(mmc);
}

// Sheet 101, a station's passcode (a secret) in (1, 1) beside the station
// in (1, 0); sheet 811, a command word in (1, 0) stored as its id; and
// sheet 300, a passcode alone in (1, 0), as the system's own is shown; on-line
// over TCP: prints hold nothing of any.
struct LeftOutRig : OnlineRig
{
    LeftOutRig()
        : OnlineRig(kLan,
                    layoutRow(101, 5) + oneCellLayout(811) + oneCellLayout(300) +
                        titledTreeRow(101, kPasscodeMsg) + titledTreeRow(811, kCommandMsg) +
                        titledTreeRow(300, kLonePasscodeMsg) + layout(kPasscodeMsg, 101, {2, 4}) +
                        layout(kCommandMsg, 811, {1}) + layout(kLonePasscodeMsg, 101, {2, 4}),
                    {mmcItem(101, 1, kPasscodeMsg), mmcItem(811, 1, kCommandMsg),
                     mmcItem(300, 1, kLonePasscodeMsg)})
    {
        system.config().tables.insert(kPasscodeMsg, kHeld);
        system.config().tables.insert(kCommandMsg, hex("00"));
        // 300 shows and saves the passcode of table 101's first record.
        system.config().tables.insert(kLonePasscodeMsg, kHeld);
        SheetFamily passcodes;
        passcodes.display = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            Grid& grid = context.form.grdForm;
            grid.setTextMatrix(1, 0, QStringLiteral("201"));
            grid.setCellSecret(1, 1, true);
            grid.setTextMatrix(1, 1, SaveRig::storedPasscode(context.state));
            return {};
        };
        passcodes.save = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            return run(context.state, QStringLiteral("UPDATE \"101\" SET passcode = ?"),
                       {context.form.grdForm.TextMatrix(1, 1)});
        };
        SheetFamily command;
        command.display = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            context.form.grdForm.setTextMatrix(1, 0, QStringLiteral("NONE"));
            return {};
        };
        command.save = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            return run(context.state, QStringLiteral("UPDATE \"811\" SET field_00 = 1"));
        };
        SheetFamily lonePasscode;
        lonePasscode.display = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            Grid& grid = context.form.grdForm;
            grid.setCellSecret(1, 0, true);
            grid.setTextMatrix(1, 0, SaveRig::storedPasscode(context.state));
            return {};
        };
        lonePasscode.save = [](SheetContext& context, int&, int&, int&) -> Result<void> {
            return run(context.state, QStringLiteral("UPDATE \"101\" SET passcode = ?"),
                       {context.form.grdForm.TextMatrix(1, 0)});
        };
        for (const Side side : {Side::Display, Side::Save}) {
            h.workspace->registry().registerFamily(SheetFamilyRegistry::familyOf(101, side),
                                                   passcodes);
            h.workspace->registry().registerFamily(SheetFamilyRegistry::familyOf(811, side),
                                                   command);
            h.workspace->registry().registerFamily(SheetFamilyRegistry::familyOf(300, side),
                                                   lonePasscode);
        }
        installUnsentSheets(h.services, h.state, h.workspace->info(), h.workspace->registry());
        for (const int number : {9444, 9447, 9707, 9708, 9709})
            h.state.gLangTexts.insert(number, 0, said(number, QStringLiteral("%1")));
    }
};

} // namespace

class OnlineSavesTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyWhatTheSaveChangedGoes_data();
    void onlyWhatTheSaveChangedGoes();
    void unconfirmedSaveSaysWhatTheSystemMayHold_data();
    void unconfirmedSaveSaysWhatTheSystemMayHold();
    void silentSystemShowsTheAttemptsUntilCancel_data();
    void silentSystemShowsTheAttemptsUntilCancel();
    void refusedSaveSaysTheSystemDoesNotHoldIt_data();
    void refusedSaveSaysTheSystemDoesNotHoldIt();
    void linkClosingDuringASaveKeepsWhatItWrote();
    void keptSaveNamesWhatItsPrintLeavesOut_data();
    void keptSaveNamesWhatItsPrintLeavesOut();
    void changeThatEmptiesATableIsRefused();
};

void OnlineSavesTest::onlyWhatTheSaveChangedGoes_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("earlierUnsent"); // a save before did not reach the system
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("status");
    QTest::newRow("untouched") << QStringList() << false << QByteArray() << 9432;
    QTest::newRow("changed and changed back")
        << QStringList{"5678", "1234"} << false << QByteArray() << 9434;
    QTest::newRow("a new passcode") << QStringList{"5678"} << false << kChanged << 9431;
    QTest::newRow("untouched, a save before unsent") << QStringList() << true << kHeld << 9431;
}

void OnlineSavesTest::onlyWhatTheSaveChangedGoes()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, earlierUnsent);
    QFETCH(QByteArray, sent);
    QFETCH(int, status);
    SaveRig rig(kLan);
    SheetWindow* window = rig.openAndType(typed);
    QVERIFY(window);
    window->edit().gSheetSent = !earlierUnsent;

    window->ExcutetbrChildFunction(SheetWindow::Save);

    QCOMPARE(rig.system.engine().uploads.value(kPasscodeMsg).toHex(' '), sent.toHex(' '));
    QCOMPARE(rig.system.engine().uploadHeaders.isEmpty(), sent.isEmpty());
    QCOMPARE(rig.h.messages(), QStringList()); // nothing asked, nothing to tell
    QCOMPARE(rig.h.ui.statuses, QStringList{text(status)});
    QVERIFY(window->edit().gSheetSent);
    QVERIFY(!rig.h.ui.wait.up);
}

void OnlineSavesTest::unconfirmedSaveSaysWhatTheSystemMayHold_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<System>("system");
    QTest::addColumn<Stop>("stop");
    QTest::addColumn<bool>("readBack"); // the answer to the question
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QByteArray>("holds"); // what the system stores then
    QTest::addColumn<bool>("sent");        // the sheet counts as sent

    const QString question = said(9438, kSheet) + QStringLiteral("\r\n") + text(9439);
    const QString keptOnSheet = u' ' + text(9440);
    for (const int line : {kLan, kSerial})
        QTest::addRow("%s, stopped while the system sits on it: it holds it", lineName(line))
            << line << System::StoresSilently << Stop::WhenTaken << true
            << QStringList{question, said(9441, kSheet)} << kChanged << true;
    QTest::newRow("TCP, stopped, read back: the system holds something else")
        << kLan << System::StoresOtherwise << Stop::WhenTaken << true
        << QStringList{question, said(9442, kSheet) + keptOnSheet} << kChanged << false;
    // Compared with what the working copy held, it would pass for held.
    QTest::newRow("TCP, stopped, what is read back not stored: nothing read back")
        << kLan << System::StoresUnreadBack << Stop::WhenTaken << true
        << QStringList{question, said(9443, kSheet) + keptOnSheet} << kChanged << false;
    QTest::newRow("TCP, a frozen system stopped: nothing read back")
        << kLan << System::Frozen << Stop::AtOnce << true
        << QStringList{question, text(2309), said(9443, kSheet) + keptOnSheet} << kHeld << false;
    QTest::newRow("TCP, given up without an answer, not read back")
        << kLan << System::StoresSilently << Stop::Never << false
        << QStringList{said(9437, kSheet) + QStringLiteral("\r\n") + text(9439)} << kChanged
        << false;
    // The frame never went: no ENQ of the PC was answered.
    QTest::newRow("serial, a frozen system: nothing went")
        << kSerial << System::Frozen << Stop::Never << false
        << QStringList{said(9435, kSheet) + keptOnSheet} << kHeld << false;
}

void OnlineSavesTest::unconfirmedSaveSaysWhatTheSystemMayHold()
{
    QFETCH(int, line);
    QFETCH(System, system);
    QFETCH(Stop, stop);
    QFETCH(bool, readBack);
    QFETCH(QStringList, told);
    QFETCH(QByteArray, holds);
    QFETCH(bool, sent);
    // Ten attempts of a short reply wait where the save is given up.
    LinkTimings timings = fastTimings();
    if (stop == Stop::Never)
        timings.replyWait = 150ms;
    SaveRig rig(line, timings);
    SheetWindow* window = rig.openAndType({QStringLiteral("5678")});
    QVERIFY(window);
    peer::PeerFaults& faults = rig.system.faults();
    faults.unansweredUploads = system == System::StoresSilently ||
                                       system == System::StoresOtherwise ||
                                       system == System::StoresUnreadBack
                                   ? SioLink::kMaxAttempts
                                   : 0;
    if (system == System::StoresUnreadBack)
        rig.link->setTableDecoder([](quint8, const QByteArray&) -> Result<void> {
            return Error{std::make_error_code(std::errc::io_error), QStringLiteral("disk")};
        });
    if (system == System::StoresOtherwise) {
        faults.alteredMsgId = kPasscodeMsg;
        faults.alteredByte = 3;
    }
    faults.silent = system == System::Frozen;
    rig.pressCancel(stop);
    rig.h.ui.scripted.answers << (readBack ? UserMessages::Answer::Yes : UserMessages::Answer::No);

    window->ExcutetbrChildFunction(SheetWindow::Save);

    QVERIFY(rig.h.ui.wait.cancelOffered);
    QCOMPARE(rig.h.messages(), told);
    QCOMPARE(rig.system.config().tables.value(kPasscodeMsg).toHex(' '), holds.toHex(' '));
    QCOMPARE(window->edit().gSheetSent, sent);
    // Whatever the system holds, the working copy keeps the save, which a
    // Save sends again.
    QCOMPARE(SaveRig::storedPasscode(rig.h.state), QStringLiteral("5678"));
    QVERIFY(rig.h.state.gOnLine);
    QVERIFY(!rig.h.ui.wait.up);
    if (sent)
        return;
    faults = peer::PeerFaults();
    window->ExcutetbrChildFunction(SheetWindow::Save);
    QCOMPARE(rig.system.config().tables.value(kPasscodeMsg).toHex(' '), kChanged.toHex(' '));
    QVERIFY(window->edit().gSheetSent);
}

void OnlineSavesTest::silentSystemShowsTheAttemptsUntilCancel_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("told");
    const QString keptOnSheet = u' ' + text(9440);
    // Over TCP each attempt sends the block again; over serial the attempts
    // are ENQs that no frame follows.
    QTest::newRow("TCP") << kLan
                         << QStringList{said(9438, kSheet) + QStringLiteral("\r\n") + text(9439)};
    QTest::newRow("serial") << kSerial << QStringList{said(9436, kSheet) + keptOnSheet};
}

// A save to a system that answers nothing shows, after the title in the
// wait window, the attempt it is on; Cancel ends it within a second, the
// edit stays to be sent, and the next Save sends it.
void OnlineSavesTest::silentSystemShowsTheAttemptsUntilCancel()
{
    QFETCH(int, line);
    QFETCH(QStringList, told);
    LinkTimings timings = fastTimings();
    timings.replyWait = 150ms;
    SaveRig rig(line, timings);
    SheetWindow* window = rig.openAndType({QStringLiteral("5678")});
    QVERIFY(window);
    rig.h.ui.wait.firstLines.clear();
    rig.system.faults().silent = true;
    QElapsedTimer sinceCancel;
    pressCancelWhenShown(rig, said(9620, QStringLiteral("3 10")), sinceCancel);
    rig.h.ui.scripted.answers << UserMessages::Answer::No; // no reading back

    window->ExcutetbrChildFunction(SheetWindow::Save);

    QVERIFY(sinceCancel.isValid());
    QVERIFY2(sinceCancel.elapsed() < 1000, qPrintable(QString::number(sinceCancel.elapsed())));
    // Each attempt in turn, after the sheet's title, and none after Cancel.
    const QRegularExpression attempt(
        QRegularExpression::escape(text(9101)) + QStringLiteral("  \\(") +
        QRegularExpression::escape(text(9620)) + QStringLiteral(" (\\d+) 10\\b"));
    QList<int> attempts;
    for (const QString& shown : rig.h.ui.wait.firstLines)
        if (const auto found = attempt.match(shown); found.hasMatch())
            if (attempts.isEmpty() || attempts.constLast() != found.captured(1).toInt())
                attempts << found.captured(1).toInt();
    QCOMPARE(attempts, (QList<int>{1, 2, 3}));
    QCOMPARE(rig.h.messages(), told);
    QVERIFY(!window->edit().gSheetSent);
    QCOMPARE(SaveRig::storedPasscode(rig.h.state), QStringLiteral("5678"));
    QVERIFY(!rig.h.ui.wait.up);
    QVERIFY(rig.h.state.gOnLine);

    rig.system.faults() = peer::PeerFaults();
    window->ExcutetbrChildFunction(SheetWindow::Save);
    QCOMPARE(rig.system.config().tables.value(kPasscodeMsg).toHex(' '), kChanged.toHex(' '));
    QVERIFY(window->edit().gSheetSent);
    QCOMPARE(rig.h.messages(), QStringList());
}

void OnlineSavesTest::refusedSaveSaysTheSystemDoesNotHoldIt_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("sent"); // times the block went
    QTest::newRow("TCP") << kLan << 1;
    QTest::newRow("serial") << kSerial << 10;
}

// The system refuses the save's block: the one message says so and that
// the system does not hold the change, with nothing to read back; the
// change stays to be sent, and the next Save sends it.
void OnlineSavesTest::refusedSaveSaysTheSystemDoesNotHoldIt()
{
    QFETCH(int, line);
    QFETCH(int, sent);
    SaveRig rig(line);
    SheetWindow* window = rig.openAndType({QStringLiteral("5678")});
    QVERIFY(window);
    rig.system.faults().statusUploads = 1000;
    rig.system.faults().uploadStatusCode = 2;

    window->ExcutetbrChildFunction(SheetWindow::Save);

    QCOMPARE(rig.h.messages(), QStringList{said(9705, kSheet) + u' ' + text(9440)});
    QCOMPARE(rig.system.engine().uploadHeaders.size(), sent);
    QCOMPARE(rig.system.config().tables.value(kPasscodeMsg).toHex(' '), kHeld.toHex(' '));
    QVERIFY(!window->edit().gSheetSent);
    QCOMPARE(SaveRig::storedPasscode(rig.h.state), QStringLiteral("5678"));
    QVERIFY(rig.h.state.gOnLine);
    QVERIFY(!rig.h.ui.wait.up);

    rig.system.faults() = peer::PeerFaults();
    window->ExcutetbrChildFunction(SheetWindow::Save);
    QCOMPARE(rig.system.config().tables.value(kPasscodeMsg).toHex(' '), kChanged.toHex(' '));
    QVERIFY(window->edit().gSheetSent);
    QCOMPARE(rig.h.messages(), QStringList());
}

// The line goes while the save's block waits for its answer: one message
// names the sheet and where its save is kept, and the program goes off-line
// without a second word.
void OnlineSavesTest::linkClosingDuringASaveKeepsWhatItWrote()
{
    SaveRig rig(kLan);
    SheetWindow* window = rig.openAndType({QStringLiteral("5678")});
    QVERIFY(window);
    rig.system.faults().dropAfterUploadBlocks = 0;

    window->ExcutetbrChildFunction(SheetWindow::Save);

    const QString kept = QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("Unsent.txt"));
    QCOMPARE(rig.h.messages(),
             QStringList{said(9444, kSheet) + u' ' + text(9445) + QStringLiteral("\r\n") +
                         said(9447, QDir::toNativeSeparators(kept))});
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    QVERIFY2(lines.value(0).endsWith(said(9571, QStringLiteral("101 Sheet 101"))),
             qPrintable(lines.value(0)));
    QCOMPARE(lines.value(1), QStringLiteral("[ 101 Sheet 101 ]"));
    QVERIFY(!window->edit().gSheetSent);
    QTRY_VERIFY(!rig.h.state.gOnLine);
    QVERIFY(rig.h.ui.states.contains(UiState::Closed));
    QCOMPARE(rig.h.messages(), QStringList());
}

void OnlineSavesTest::keptSaveNamesWhatItsPrintLeavesOut_data()
{
    QTest::addColumn<int>("position"); // of the sheet in the list
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("a passcode, by its station")
        << 0 << 1 << QStringLiteral("5678") << said(9707, QStringLiteral("201"));
    QTest::newRow("a command, by its name") << 1 << 0 << QStringLiteral("SYSTEM RESTART")
                                            << said(9708, QStringLiteral("SYSTEM RESTART"));
    QTest::newRow("a passcode of no station") << 2 << 0 << QStringLiteral("5678") << text(9711);
}

// The line goes while a save's block waits for its answer, on a sheet whose
// print holds nothing of what the save wrote: the file and the box name the
// change, never a passcode's digits, and say it must be entered again.
void OnlineSavesTest::keptSaveNamesWhatItsPrintLeavesOut()
{
    QFETCH(int, position);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    LeftOutRig rig;
    QVERIFY(rig.goOnLine());
    SheetWindow* window = rig.h.open(position);
    QVERIFY2(window, qPrintable(rig.h.messages().join(u'|')));
    typeInto(window->form().grdForm, 1, col, typed);
    QCOMPARE(window->form().grdForm.TextMatrix(1, col), typed);
    rig.h.messages();
    rig.system.faults().dropAfterUploadBlocks = 0;
    // 811 first asks whether to send the command that drops the link.
    rig.h.ui.scripted.answers << UserMessages::Answer::Yes;

    window->ExcutetbrChildFunction(SheetWindow::Save);

    const QString kept = QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("Unsent.txt"));
    const QString leftOut = said(9709, named);
    const QStringList shown = rig.h.messages();
    QVERIFY2(!shown.isEmpty() && shown.last().endsWith(said(9447, QDir::toNativeSeparators(kept)) +
                                                       QStringLiteral("\r\n") + leftOut),
             qPrintable(shown.join(u'|')));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(file.readAll());
    QVERIFY2(lines.split(QStringLiteral("\r\n")).contains(leftOut), qPrintable(lines));
    QVERIFY2(!lines.contains(QStringLiteral("5678")), qPrintable(lines));
}

// A table without records cannot be sent: on-line, a change that leaves
// the table without one is refused inside the save, naming the sheet, and
// the file and the system keep what they held while the change stays on
// the sheet. A value the table holds then goes as any other.
void OnlineSavesTest::changeThatEmptiesATableIsRefused()
{
    SaveRig rig(kLan);
    SheetWindow* window = rig.openAndType({QString()});
    QVERIFY(window);
    QCOMPARE(SaveRig::storedPasscode(rig.h.state), QStringLiteral("1234"));

    window->ExcutetbrChildFunction(SheetWindow::Save);

    QCOMPARE(rig.h.messages(),
             QStringList{text(2252) + QStringLiteral("\r\n") + said(9740, kSheet)});
    QCOMPARE(SaveRig::storedPasscode(rig.h.state), QStringLiteral("1234"));
    QCOMPARE(rig.h.ui.statuses, QStringList());
    QVERIFY(rig.system.engine().uploadHeaders.isEmpty());
    QCOMPARE(rig.system.config().tables.value(kPasscodeMsg).toHex(' '), kHeld.toHex(' '));
    QVERIFY(window->edit().gSheetChanged);
    QCOMPARE(window->form().grdForm.TextMatrix(1, 1), QString());
    QVERIFY(!rig.h.ui.wait.up);

    typeInto(window->form().grdForm, 1, 1, QStringLiteral("5678"));
    window->ExcutetbrChildFunction(SheetWindow::Save);

    QCOMPARE(rig.h.messages(), QStringList());
    QCOMPARE(rig.h.ui.statuses, QStringList{text(9431)});
    QCOMPARE(rig.system.config().tables.value(kPasscodeMsg).toHex(' '), kChanged.toHex(' '));
    QVERIFY(window->edit().gSheetSent);
}

VARNIK_TEST_MAIN(OnlineSavesTest)
} // namespace online_saves_test
#include "online_saves_test.moc"
