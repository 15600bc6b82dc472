// The link over TCP to the simulated system on the loopback interface.

#include <QtTest>

#include "support/test_main.h"

#include "link_fixture.h"

namespace tcp_link_test {

namespace {

// A long reply timer, so that only an early end can pass a time check.
LinkTimings patientTimings()
{
    // Only the reply timer is raised. The tests using it allow 2 or 3 seconds, so passing shows
    // that the exchange ended by itself and not by the 20 second timer.
    LinkTimings timings = fastTimings();
    timings.replyWait = 20s;
    return timings;
}

} // namespace

// Each test sets up its own simulated system, injects one kind of trouble through faults() or the
// settings, and checks what the link reports. The message pair tells the causes apart: 2309 / 2308
// for a reply that does not come in time, 2279 / 2280 for a link that has ended, and 2228 in
// second place for a connection that could not be used.
class TcpLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void delayedReply();
    void busySystemGetsTimeToBecomeFree();
    void replyCutShort();
    void droppedConnectionMidReply();
    void refusedConnection();
    void noAddressOrNoConnection();
    void systemEndsTheLinkWhileIdle_data();
    void systemEndsTheLinkWhileIdle();
    void goOffLine();
};

void TcpLinkTest::delayedReply()
{
    LinkRig rig(LinkKind::Lan);
    rig.system.config().tables[77] = "data";
    QVERIFY(rig.goOnLine());
    // 100 ms is within the reply timer, so this request succeeds. The message list compared at the
    // end holds just one entry, which shows that this delay was passed over silently.
    rig.system.faults().delayMs = 100;
    rig.link->RequestMsgAndWait(77);
    QCOMPARE(rig.linkState(), LinkState::Ok);
    // Longer than the reply timer.
    rig.system.faults().delayMs = 1500;
    rig.link->RequestMsgAndWait(77);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("2309 / 2308")});
}

void TcpLinkTest::busySystemGetsTimeToBecomeFree()
{
    LinkTimings timings = fastTimings();
    timings.busyRetry = 300ms;
    LinkRig rig(LinkKind::Lan, false, timings);
    // The first two logins are answered busy and the third is accepted: three requests with two
    // pauses of 300 ms, so at least 600 ms in all.
    rig.system.faults().busyLogins = 2;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(rig.link->LoginToSystem());
    // Asked three times, the interval apart, and logged in at the third.
    QVERIFY2(clock.elapsed() >= 2 * 300, "busy answers are not asked again at once");
    QCOMPARE(rig.requestsFor(254), 3);
    QCOMPARE(rig.system.engine().logins, 1);
    QVERIFY(rig.ui.messageLog.shown.isEmpty());

    // Cancel during the pause stops the exchange without a message.
    timings.busyRetry = 20s;
    LinkRig waiting(LinkKind::Lan, false, timings);
    waiting.system.faults().busyLogins = 1;
    // One busy answer starts a 20 second pause, and the cancel comes 100 ms after the timer is
    // set. Ending within 3 seconds with a single request counted shows that the pause itself was
    // broken off.
    QTimer::singleShot(100, [&] { waiting.state.gUserCancel = true; });
    clock.restart();
    QVERIFY(!waiting.link->LoginToSystem());
    QVERIFY(clock.elapsed() < 3000);
    QCOMPARE(waiting.requestsFor(254), 1);
    QVERIFY(waiting.ui.messageLog.shown.isEmpty());
}

void TcpLinkTest::replyCutShort()
{
    LinkRig rig(LinkKind::Lan);
    rig.system.config().tables[77] = tableData(3);
    QVERIFY(rig.goOnLine());
    // Going on-line may already have decoded something. Clearing the list makes the later check
    // speak for request 77 alone.
    rig.decoded.clear();
    // The reply stops after 200 bytes but the connection stays open, so only the reply timer can
    // end the wait. The part that did arrive must not be decoded.
    rig.system.faults().cutAfterBytes = 2 * 80 + 40;
    rig.link->RequestMsgAndWait(77);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QVERIFY(rig.decoded.isEmpty());
    QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("2309 / 2308")});
}

void TcpLinkTest::droppedConnectionMidReply()
{
    LinkRig rig(LinkKind::Lan, false, patientTimings());
    rig.system.config().tables[77] = tableData(30);
    QVERIFY(rig.goOnLine());
    rig.decoded.clear();
    // Unlike a reply cut short, this closes the connection itself, so the link can tell at once
    // and need not wait for the timer.
    rig.system.faults().dropAfterBlocks = 5;
    QElapsedTimer clock;
    clock.start();
    rig.link->RequestMsgAndWait(77);
    QVERIFY2(clock.elapsed() < 3000, "the dropped line is not waited out");
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QVERIFY(rig.decoded.isEmpty());
    // Told once why, and off-line once the exchange has ended.
    QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("2279 / 2280")});
    QVERIFY(comm::waitUntil([&] { return !rig.state.gOnLine; }, 2000ms));
    QCOMPARE(rig.ui.states, QList<UiState>{UiState::Closed});
    // Checked again after going off-line, since that step must not add a second message for the
    // same cause.
    QCOMPARE(rig.ui.messageLog.shown.size(), 1);
}

void TcpLinkTest::refusedConnection()
{
    LinkRig rig(LinkKind::Lan, false, patientTimings());
    quint16 closedPort = 0;
    {
        // Listening without a port number lets the system pick a free one. The server is destroyed
        // at the end of the block, which leaves a port on which nothing listens, so a connection
        // is refused.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        closedPort = server.serverPort();
    }
    // Must come before the login, which takes the port from the stored settings.
    Settings::write(rig.store, Settings::kCommSetup, Settings::kTcpPort,
                    QString::number(closedPort));
    // Gives text 9540 real words with places for address and port, so the message can be checked
    // for both. The other texts appear as their bare numbers.
    rig.state.gLangTexts.insert(9540, 0, QStringLiteral("tried %1 port %2"));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!rig.link->LoginToSystem());
    QVERIFY2(clock.elapsed() < 3000, "a refused connection is not waited out");
    QCOMPARE(rig.ui.messageLog.shown.size(), 1);
    // It names where it tried, then the cause.
    QVERIFY(rig.ui.messageLog.shown[0].startsWith(
        QStringLiteral("2227\r\n9191\r\ntried 127.0.0.1 port %1\r\n").arg(closedPort)));
    QVERIFY(rig.ui.messageLog.shown[0].endsWith(QStringLiteral(" / 2228")));
    QVERIFY(!rig.ui.wait.shown);
}

void TcpLinkTest::noAddressOrNoConnection()
{
    LinkRig rig(LinkKind::Lan);
    // An address of blanks counts as none: the login fails before any connection is tried, which
    // the connection count of 0 confirms.
    rig.state.gIpAddr = QStringLiteral("  ");
    QVERIFY(!rig.link->LoginToSystem());
    QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("2150 / 2024")});
    QCOMPARE(rig.system.tcp().connections(), 0);

    rig.ui.messageLog.shown.clear();
    // The failed login left no connection, so the request ends as Failed with a message of its own
    // instead of opening one.
    rig.link->RequestMsgAndWait(77);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("2227\r\n9191 / 2228")});
}

void TcpLinkTest::systemEndsTheLinkWhileIdle_data()
{
    QTest::addColumn<bool>("release"); // else the connection is closed
    QTest::newRow("released") << true;
    QTest::newRow("connection closed") << false;
}

// Both rows must look the same from this side, whether the system releases the link or just closes
// the connection. No request is running, so the link notices only through the event loop that
// waitUntil keeps going.
void TcpLinkTest::systemEndsTheLinkWhileIdle()
{
    QFETCH(bool, release);
    LinkRig rig(LinkKind::Lan);
    QVERIFY(rig.goOnLine());
    if (release)
        rig.system.releaseLink();
    else
        rig.system.tcp().drop();
    QVERIFY(comm::waitUntil([&] { return !rig.state.gOnLine; }, 2000ms));
    QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("2279 / 2280")});
    QCOMPARE(rig.ui.states, QList<UiState>{UiState::Closed});
    QVERIFY(!rig.link->tcp().isOpen());
    // Ended by the system: no logoff goes back.
    QCOMPARE(rig.system.engine().logoffs, 0);
}

void TcpLinkTest::goOffLine()
{
    LinkRig rig(LinkKind::Lan, false, patientTimings());
    QVERIFY(rig.goOnLine());
    // A logoff is sent and not awaited.
    QElapsedTimer clock;
    clock.start();
    // The 0 makes this a send without a wait. With a 20 second reply timer, returning in under 2
    // seconds shows that no answer was expected, and the state is still Ok.
    rig.link->RequestMsgAndWait(254, 0);
    QCOMPARE(rig.linkState(), LinkState::Ok);
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(comm::waitUntil([&] { return rig.system.engine().logoffs == 1; }, 2000ms));

    rig.link->GoOffLine();
    // GoOffLine sends a logoff of its own, so the count rises from 1 to 2.
    QVERIFY(comm::waitUntil([&] { return rig.system.engine().logoffs == 2; }, 2000ms));
    QVERIFY(!rig.link->tcp().isOpen());
    QVERIFY(!rig.state.gOnLine);
    QCOMPARE(rig.ui.states, QList<UiState>{UiState::Closed});
    // No log file on a TCP link.
    rig.link->OpenCommLog();
    QVERIFY(!QFile::exists(rig.dir.filePath(QStringLiteral("CommLog.log"))));
}

VARNIK_TEST_GUILESS_MAIN(TcpLinkTest)
} // namespace tcp_link_test
#include "tcp_link_test.moc"
