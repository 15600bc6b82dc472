// The modem test against the simulated system behind its modem on a
// pseudo-terminal: the PC and its modem, the call, the login, and what the
// test leaves behind.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "support/test_main.h"

#include "link/modem_test.h"
#include "link/modem_test_dialog.h"
#include "link_fixture.h"
#include "shell/program_databases.h"
#include "shell/shell_services.h"
#include "support/config_file_fixture.h"
#include "transfer/record_codec.h"

namespace modem_test_test {

namespace {

const QString kNumber = QStringLiteral("5551234");

// A system kind no login names, to see that the test puts it back.
constexpr quint8 kKindBefore = 9;

// The lines of a full run in order, a heading and then its outcome for each of the three steps.
// Tests compare the whole list, so an extra, missing or swapped line fails them.
const QStringList kAllPassed{ModemTestForm::kStep1Heading, ModemTestForm::kSucceeded,
                             ModemTestForm::kStep2Heading, ModemTestForm::kSucceeded,
                             ModemTestForm::kStep3Heading, ModemTestForm::kSucceeded};

// Tests that measure the wait pass their own value: a long one where the test must be broken off,
// so that running out of time cannot be taken for Stop or Exit.
ModemTestForm::Timings fastTest(std::chrono::milliseconds replyWait = 600ms)
{
    return {replyWait, 0ms};
}

// The simulated system behind its modem, the link, and the test on them,
// with the window's requests to step aside recorded.
struct TestRig
{
    // Must stay ahead of test: members are built in this order and destroyed in reverse, and test
    // is constructed from the state, link, message log and store inside link.
    LinkRig link;
    ModemTestForm test;
    QList<bool> windowShown;

    explicit TestRig(ModemTestForm::Timings timings = fastTest(), LinkKind line = LinkKind::Modem)
        : link(line), test(link.state, *link.link, link.ui.messageLog, link.store, timings)
    {
        link.state.gSystemKind = kKindBefore;
        // Gives the on-line refusal a known text, which notStarted compares.
        link.state.gLangTexts.insert(9208, 0, QStringLiteral("9208"));
        // A run that reaches the dialling records false and then true: the window steps aside and
        // comes back.
        QObject::connect(&test, &ModemTestForm::windowWanted,
                         [this](bool shown) { windowShown << shown; });
    }

    peer::ModemEmulator& modem() { return *link.system.modem(); }
    peer::ModemConfig& modemConfig() { return link.system.modemConfig(); }
    peer::PeerEngine& engine() { return link.system.engine(); }

    // Nothing of the test is left open or running.
    void checkFinished()
    {
        // A failing QVERIFY returns from this helper but not from the test that called it. The
        // failure is still recorded, and the caller's remaining checks run on.
        QVERIFY(!test.isRunning());
        // Two ports are involved: the test's own, for talking to the local modem in step 1, and
        // the link's serial port, for the call and the login.
        QVERIFY(!test.port().isOpen());
        QVERIFY(!link.link->serial().isOpen());
        QVERIFY(!link.ui.wait.shown);
    }
};

} // namespace

// Runs ModemTestForm from Start to its last line. Step 1 asks the local modem for an answer, step
// 2 dials, step 3 logs in and off again. Start returns when the run is over, so tests that
// interfere arm a timer first. Beside the result lines, the tests check that the ports are closed
// and that the state the run borrows, such as the link kind, system kind and variant flags, is put
// back.
class ModemTestTest : public QObject
{
    Q_OBJECT

private slots:
    void allThreeSteps_data();
    void allThreeSteps();
    void openFileStaysAsItWas();
    void localModemAnswers_data();
    void localModemAnswers();
    void stopOrExitDuringTheWait_data();
    void stopOrExitDuringTheWait();
    void noCarrier();
    void loginRefused();
    void notStarted_data();
    void notStarted();
    void dialogThroughItsService();
};

void ModemTestTest::allThreeSteps_data()
{
    QTest::addColumn<int>("configured");
    QTest::addColumn<bool>("nibble");
    QTest::newRow("modem link, e-code") << int(LinkKind::Modem) << false;
    QTest::newRow("direct link, e-code") << int(LinkKind::DirectSerial) << false;
    // A nibble login names the system kind itself.
    QTest::newRow("LAN link, nibble") << int(LinkKind::Lan) << true;
}

void ModemTestTest::allThreeSteps()
{
    QFETCH(int, configured);
    QFETCH(bool, nibble);
    TestRig rig;
    AppState& state = rig.link.state;
    // Changes the configured kind alone; the rig keeps its simulated modem. The test must dial
    // whatever the configured link is, and restore that kind afterwards.
    state.gLinkKind = LinkKind(configured);
    rig.link.system.config().nibble = nibble;
    // Gives the system data that a login could bring in. The check below that decoded is empty
    // then shows that none of it reached the link's own decoder.
    rig.link.system.config().tables[141] = "settings";
    rig.link.system.config().tables[135] = "settings";
    // Left by an earlier session: the test learns the variant afresh.
    state.gNibbleVariant = !nibble;
    // Together with the inverted variant above, this starts both flags at values that the run has
    // to change and restore. For the e-code rows gNibbleVariant starts true, for the nibble row
    // false.
    state.gDetectVariant = false;

    // The blanks must not reach the modem: the dial command below holds the bare number.
    rig.test.Start(QStringLiteral(" ") + kNumber + QStringLiteral(" "));
    QCOMPARE(rig.test.lines(), kAllPassed);
    // The first two commands belong to step 1, which sets the modem up and resets it when done.
    // The other three are the dialler's own sequence, starting with its own reset.
    QCOMPARE(rig.modem().commands, (QStringList{QStringLiteral("ATQ0V1E0"), QStringLiteral("ATZ0"),
                                                QStringLiteral("ATZ0"), QStringLiteral("ATS6=0"),
                                                QStringLiteral("ATDT") + kNumber}));
    // The system saw the login and the log-off, and hung up.
    QCOMPARE(rig.engine().logins, 1);
    QCOMPARE(rig.engine().logoffs, 1);
    QVERIFY(!rig.engine().loggedIn);
    QVERIFY(!rig.modem().isConnected());
    rig.checkFinished();
    QCOMPARE(rig.windowShown, (QList<bool>{false, true}));
    QVERIFY(rig.link.ui.messageLog.shown.isEmpty());

    // As it was found: nothing stored, the main window left alone.
    QVERIFY(rig.link.decoded.isEmpty());
    QVERIFY(rig.link.ui.states.isEmpty());
    QCOMPARE(state.gLinkKind, LinkKind(configured));
    // The nibble row matters most here, as its login reply names a kind that must not remain in
    // place of 9.
    QCOMPARE(state.gSystemKind, kKindBefore);
    QVERIFY(!state.gOnLine);
    QCOMPARE(state.gNibbleVariant, !nibble);
    QVERIFY(!state.gDetectVariant);
    QVERIFY(state.gRemoteTelNo.isEmpty());
    // The link stores replies as before.
    QVERIFY(rig.link.link->tableDecoder()(141, "x").ok());
    QCOMPARE(rig.link.decoded.size(), 1);
}

void ModemTestTest::openFileStaysAsItWas()
{
    TestRig rig;
    AppState& state = rig.link.state;
    if (auto opened = openProgramDatabases(state); !opened)
        QFAIL(qPrintable(opened.error().message));
    // Set again after the databases are opened, so that the comparison at the end does not depend
    // on what opening them left here.
    state.gSystemKind = kKindBefore;
    const QString path = rig.link.dir.filePath(QStringLiteral("site.WTQ"));
    openConfigFileAsWorkDb(state, path);
    // The program's own decoder, which stores into whatever is open.
    installRecordCodec(*rig.link.link, state);
    // Reads the file from disk afresh at each call, and gives an empty array if it cannot be
    // opened.
    const auto bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    // Without this, two failed reads would compare equal and the test would pass without having
    // seen the file.
    QVERIFY(!before.isEmpty());

    rig.test.Start(kNumber);
    QCOMPARE(rig.test.lines(), kAllPassed);
    QCOMPARE(bytes(), before);
    QVERIFY(state.gWorkDb.isOpen());
    QCOMPARE(state.gSystemKind, kKindBefore);
}

void ModemTestTest::localModemAnswers_data()
{
    // The columns set how the simulated modem behaves: what it answers, in how many writes, how
    // many commands it leaves unanswered first, and whether it starts out with numeric results. A
    // device replaces the configured port. The last two are the expected lines and whether step 1
    // lasts the full reply wait.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("writes");
    QTest::addColumn<int>("unanswered");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("waitedOut");
    const QStringList failed{ModemTestForm::kStep1Heading, ModemTestForm::kFailed};
    QTest::newRow("OK") << QByteArray("OK") << 1 << 0 << false << QString() << kAllPassed << false;
    // The answer arrives in pieces, so the test has to gather what it reads before it looks for
    // OK.
    QTest::newRow("OK over two writes")
        << QByteArray("OK") << 2 << 0 << false << QString() << kAllPassed << false;
    // Set to numbers and no echo, it answers in words once told to; the
    // dialler's reset brings its numbers back, which the dialler cannot read.
    QTest::newRow("modem set to numbers")
        << QByteArray("OK") << 1 << 0 << true << QString()
        << QStringList{ModemTestForm::kStep1Heading, ModemTestForm::kSucceeded,
                       ModemTestForm::kStep2Heading, ModemTestForm::kFailed}
        << false;
    // Busy ends step 1 at once, like OK, but as a failure with a line of its own.
    QTest::newRow("BUSY") << QByteArray("BUSY") << 1 << 0 << false << QString()
                          << QStringList{ModemTestForm::kStep1Heading, ModemTestForm::kBusyLine,
                                         ModemTestForm::kFailed}
                          << false;
    // ERROR does not end the wait: step 1 goes on listening for the full 600 ms and then fails,
    // just as with silence.
    QTest::newRow("ERROR") << QByteArray("ERROR") << 1 << 0 << false << QString() << failed << true;
    // One unanswered command is enough, since step 1 asks once. The reset that follows is the
    // second command.
    QTest::newRow("silence") << QByteArray("OK") << 1 << 1 << false << QString() << failed << true;
    // Opening the port fails before anything is sent, so there is no reply to wait for.
    QTest::newRow("port that does not exist")
        << QByteArray("OK") << 1 << 0 << false << QStringLiteral("/dev/varnik-no-such-port")
        << failed << false;
}

void ModemTestTest::localModemAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, writes);
    QFETCH(int, unanswered);
    QFETCH(bool, numeric);
    QFETCH(QString, device);
    QFETCH(QStringList, lines);
    QFETCH(bool, waitedOut);
    const auto replyWait = 600ms;
    TestRig rig(fastTest(replyWait));
    rig.modemConfig().commandResult = answer;
    rig.modemConfig().answerWrites = writes;
    rig.modemConfig().unansweredCommands = unanswered;
    if (numeric) {
        // V1 in the test's first command turns words on again, so step 1 passes. ATZ then brings
        // back these stored settings, and the dialler fails in step 2.
        rig.modemConfig().verbose = false;
        rig.modemConfig().echo = false;
    }
    // Must come before Start. The key is the device prefix with the port number 1 appended, and
    // the value takes the place of the simulated modem's terminal.
    if (!device.isEmpty())
        Settings::write(rig.link.store, Settings::kCommSetup, LinkSettings::kComDevice + u'1',
                        device);
    // When step 1 had its outcome.
    QElapsedTimer clock;
    // Negative means no outcome yet. Later steps add the same two texts, so the first one is kept
    // and the rest ignored. With OK, for example, three kSucceeded lines arrive and the first sets
    // the time.
    qint64 decided = -1;
    QObject::connect(&rig.test, &ModemTestForm::lineAdded, [&](const QString& line) {
        if (decided < 0 && (line == ModemTestForm::kSucceeded || line == ModemTestForm::kFailed))
            decided = clock.elapsed();
    });
    clock.start();
    rig.test.Start(kNumber);

    if (device.isEmpty()) {
        QCOMPARE(rig.test.lines(), lines);
        // value(0) gives an empty string when no command arrived, so the comparison fails cleanly
        // instead of reading past the list.
        QCOMPARE(rig.modem().commands.value(0), QStringLiteral("ATQ0V1E0"));
    } else {
        // The failure and why, naming the device.
        QCOMPARE(rig.test.lines().mid(0, 2), lines);
        QCOMPARE(rig.test.lines().size(), 3);
        QVERIFY(rig.test.lines()[2].startsWith(QStringLiteral("     ") + device));
        QVERIFY(rig.modem().commands.isEmpty());
    }
    // An answer ends the wait at once.
    if (waitedOut)
        QVERIFY(decided >= replyWait.count());
    else
        QVERIFY2(decided < replyWait.count(), qPrintable(QString::number(decided)));
    if (!lines.contains(ModemTestForm::kStep2Heading)) {
        // Stopped after step 1: the local modem is reset and nothing is dialled.
        QVERIFY(rig.modem().dialled.isEmpty());
        if (device.isEmpty()) {
            // The reset is sent as the test gives up, and Start may return before the simulated
            // modem has read it. The two commands are the set-up and this reset.
            QVERIFY(comm::waitUntil([&] { return rig.modem().commands.size() == 2; }, 1000ms));
            QCOMPARE(rig.modem().commands.last(), QStringLiteral("ATZ0"));
        }
    }
    rig.checkFinished();
    QCOMPARE(rig.link.state.gLinkKind, LinkKind::Modem);
}

void ModemTestTest::stopOrExitDuringTheWait_data()
{
    QTest::addColumn<bool>("exit");
    QTest::newRow("Stop") << false;
    QTest::newRow("Exit") << true;
}

void ModemTestTest::stopOrExitDuringTheWait()
{
    QFETCH(bool, exit);
    TestRig rig(fastTest(20s));
    // Keeps step 1 waiting, so that the timer below fires in the middle of it.
    rig.modemConfig().unansweredCommands = 1;
    QList<bool> running;
    QObject::connect(&rig.test, &ModemTestForm::runningChanged, [&](bool on) { running << on; });
    // Armed before Start, which blocks until the run is over; the timer fires from the events that
    // the wait lets through.
    QTimer::singleShot(100, [&] {
        // A second Start while one runs does nothing.
        rig.test.Start(kNumber);
        if (exit)
            rig.test.Exit();
        else
            rig.test.Stop();
    });
    QElapsedTimer clock;
    clock.start();
    rig.test.Start(kNumber);
    QVERIFY(clock.elapsed() < 10000); // half the reply wait: room for a busy machine
    // A single heading also shows that the second Start did nothing.
    QCOMPARE(rig.test.lines(), (QStringList{ModemTestForm::kStep1Heading, ModemTestForm::kFailed}));
    QVERIFY(!rig.test.port().isOpen());
    // Even a run that is broken off resets the modem, so its settings do not outlast the test.
    QVERIFY(comm::waitUntil([&] { return rig.modem().commands.size() == 2; }, 1000ms));
    QCOMPARE(rig.modem().commands.last(), QStringLiteral("ATZ0"));
    // Exit leaves Start as it was: the window is closing.
    QCOMPARE(running, exit ? QList<bool>{true} : (QList<bool>{true, false}));
}

void ModemTestTest::noCarrier()
{
    TestRig rig;
    // A kind other than Modem, so that the check at the end can tell a restored value from one
    // left over by the dialling.
    rig.link.state.gLinkKind = LinkKind::Lan;
    rig.modemConfig().dialResult = "NO CARRIER";
    rig.test.Start(kNumber);
    QCOMPARE(rig.test.lines(), (QStringList{ModemTestForm::kStep1Heading, ModemTestForm::kSucceeded,
                                            ModemTestForm::kStep2Heading, ModemTestForm::kFailed}));
    // The dialler said why.
    QCOMPARE(rig.link.ui.messageLog.shown,
             QStringList{QStringLiteral("Failed connection to remote MODEM.\r\nNO CARRIER / "
                                        "Failed Link")});
    // The window has to come back after a failed dial too, not just after a full run.
    QCOMPARE(rig.windowShown, (QList<bool>{false, true}));
    QCOMPARE(rig.engine().logins, 0);
    rig.checkFinished();
    QCOMPARE(rig.link.state.gLinkKind, LinkKind::Lan);
}

void ModemTestTest::loginRefused()
{
    TestRig rig;
    rig.link.state.gLinkKind = LinkKind::DirectSerial;
    rig.link.system.faults().refuseLogin = true;
    rig.test.Start(kNumber);
    QCOMPARE(rig.test.lines(), (QStringList{ModemTestForm::kStep1Heading, ModemTestForm::kSucceeded,
                                            ModemTestForm::kStep2Heading, ModemTestForm::kSucceeded,
                                            ModemTestForm::kStep3Heading, ModemTestForm::kFailed}));
    QCOMPARE(rig.link.ui.messageLog.shown, QStringList{QStringLiteral("2302 / 2303")});
    QCOMPARE(rig.windowShown, (QList<bool>{false, true}));
    // No login was accepted, so there is no session to log off from.
    QCOMPARE(rig.engine().logoffs, 0);
    QVERIFY(rig.link.decoded.isEmpty());
    rig.checkFinished();
    QCOMPARE(rig.link.state.gLinkKind, LinkKind::DirectSerial);
    QCOMPARE(rig.link.state.gSystemKind, kKindBefore);

    // Once the call is down the next test runs from the start.
    rig.modem().hangUp();
    rig.link.system.faults().refuseLogin = false;
    rig.test.Start(kNumber);
    // The lines of the first run stay in the list. It added six, three headings and three
    // outcomes, so the second run begins at index 6.
    QCOMPARE(rig.test.lines().mid(6), kAllPassed);
}

void ModemTestTest::notStarted_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<QString>("message");
    QTest::newRow("no number") << QString() << false << QStringLiteral("2144 / ");
    QTest::newRow("blank number") << QStringLiteral("   ") << false << QStringLiteral("2144 / ");
    // The session's line stays the session's.
    QTest::newRow("on-line") << kNumber << true << QStringLiteral("9208 / ");
}

void ModemTestTest::notStarted()
{
    QFETCH(QString, number);
    QFETCH(bool, onLine);
    QFETCH(QString, message);
    // A direct serial link, so that the session holds a real serial port which a careless start or
    // Stop could close or write to.
    TestRig rig(fastTest(), LinkKind::DirectSerial);
    if (onLine)
        QVERIFY(rig.link.goOnLine());
    QTest::qWait(50); // the login's last acknowledgement is on its way
    // What the PC has sent so far. The same bytes at the end mean that neither Start nor Stop
    // wrote to the line.
    const QByteArray fromPc = rig.link.system.serialFromPc();
    rig.test.Start(number);
    QCOMPARE(rig.link.ui.messageLog.shown, QStringList{message});
    QVERIFY(rig.test.lines().isEmpty());
    QVERIFY(!rig.test.isRunning());
    QVERIFY(!rig.test.port().isOpen());
    // Open in the on-line row, where the session keeps its port, and closed in the two rows
    // without a number.
    QCOMPARE(rig.link.link->serial().isOpen(), onLine);
    // Stop leaves the session's line alone too.
    rig.test.Stop();
    QCOMPARE(rig.link.link->serial().isOpen(), onLine);
    // Gives a stray byte time to arrive before the comparison.
    QTest::qWait(50);
    QCOMPARE(rig.link.system.serialFromPc(), fromPc);
    QCOMPARE(rig.link.state.gOnLine, onLine);
}

void ModemTestTest::dialogThroughItsService()
{
    TestRig rig;
    rig.link.state.gRemoteTelNo = kNumber;
    // Holds the dialog's test in step 1 until Exit is clicked; with an answer it would go on to
    // dial.
    rig.modemConfig().unansweredCommands = 1;
    ShellServices services;
    installModemTest(services, rig.link.state, rig.link.ui, rig.link.store, *rig.link.link,
                     nullptr);
    ModemTestDialog* seen = nullptr;
    QStringList shownLines;
    QString title;
    QString number;
    // showModemTest blocks while the dialog is open, so the clicks are queued beforehand and run
    // in the dialog's own event loop. The locals captured by reference outlive it for the same
    // reason.
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<ModemTestDialog*>(QApplication::activeModalWidget());
        if (!seen)
            return;
        // Title and number are copied while the dialog is open, so that the checks after it closes
        // do not touch the widget.
        title = seen->windowTitle();
        number = seen->numberEdit()->text();
        QVERIFY(seen->startButton()->isEnabled());
        // Exit during step 1 does not wait for the local modem.
        QTimer::singleShot(100, seen->exitButton(), [&] {
            QVERIFY(!seen->startButton()->isEnabled());
            // Read before Exit is clicked, when step 1 has no outcome yet; hence the single
            // heading expected below.
            for (int i = 0; i < seen->resultList()->count(); ++i)
                shownLines << seen->resultList()->item(i)->text();
            seen->exitButton()->click();
        });
        seen->startButton()->click();
    });
    QElapsedTimer clock;
    clock.start();
    services.showModemTest();
    QVERIFY2(seen, "no modal modem test dialog");
    QCOMPARE(title, QStringLiteral("MODEM Test"));
    QCOMPARE(number, kNumber);
    // The dialog was given no timings by this test, so the limit is a fixed one and does not
    // follow fastTest.
    QVERIFY2(clock.elapsed() < 2500, "Exit waited for the local modem");
    QCOMPARE(shownLines, QStringList{ModemTestForm::kStep1Heading});
    QVERIFY(comm::waitUntil([&] { return rig.modem().commands.size() == 2; }, 1000ms));
    QCOMPARE(rig.modem().commands.last(), QStringLiteral("ATZ0"));
}

// Unlike modem_test.cpp this is not the GUI-less main, as dialogThroughItsService opens a real
// dialog.
VARNIK_TEST_MAIN(ModemTestTest)
} // namespace modem_test_test
#include "modem_test_test.moc"
