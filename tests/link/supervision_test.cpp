// Keep-alive and inactivity lock-out, with their timers shortened.

#include <QtTest>

#include "support/test_main.h"

#include "link_fixture.h"

namespace supervision_test {

// Each test builds its own rig, brings it on-line and sets gLockOutLimit before
// EnableLinkTimers(true) starts the supervision. What follows is seen only while the event loop
// runs, so the tests wait with comm::waitUntil or QTest::qWait and then compare the link state,
// the simulated system's counters and the messages shown.
class SupervisionTest : public QObject
{
    Q_OBJECT

private slots:
    void keepAliveOnModemLinksOnly_data();
    void keepAliveOnModemLinksOnly();
    void lockOutGoesOffLine_data();
    void lockOutGoesOffLine();
    void lockOutNeverWithLimitZeroOrOverTcp_data();
    void lockOutNeverWithLimitZeroOrOverTcp();
    void transfersRestartTheCount();
};

namespace {

// A rig logged in and on-line on `kind`, the modem dialled first.
std::unique_ptr<LinkRig> onLineRig(LinkKind kind)
{
    // Returns null when dialling or going on-line fails. QVERIFY cannot be used here because it
    // leaves with a plain return, so each caller checks the pointer before using it.
    auto rig = std::make_unique<LinkRig>(kind);
    if (kind == LinkKind::Modem && !rig->link->DialModem(true, QStringLiteral("1")))
        return nullptr;
    if (!rig->goOnLine())
        return nullptr;
    return rig;
}

} // namespace

void SupervisionTest::keepAliveOnModemLinksOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("keepsAlive");
    QTest::addColumn<bool>("cancelled"); // the user stopped the last request
    QTest::newRow("modem") << int(LinkKind::Modem) << true << false;
    QTest::newRow("modem, the last request stopped") << int(LinkKind::Modem) << true << true;
    QTest::newRow("direct") << int(LinkKind::DirectSerial) << false << false;
    QTest::newRow("LAN") << int(LinkKind::Lan) << false << false;
}

void SupervisionTest::keepAliveOnModemLinksOnly()
{
    QFETCH(int, kind);
    QFETCH(bool, keepsAlive);
    QFETCH(bool, cancelled);
    auto rig = onLineRig(LinkKind(kind));
    QVERIFY(rig);
    if (cancelled) {
        // With the system silent, request 77 stays open until something ends it. The zero timer
        // can fire only once the event loop runs, so the cancel flag is set during the request's
        // own wait, not before it.
        rig->system.faults().silent = true;
        QTimer::singleShot(0, [&rig] { rig->state.gUserCancel = true; });
        rig->link->RequestMsgAndWait(77);
        QCOMPARE(rig->linkState(), LinkState::Failed);
        QVERIFY(rig->state.gUserCancel); // as the stopped request leaves it
        rig->system.faults().silent = false;
    }
    // Limit 0 switches the lock-out off, so it cannot take the idle rig off-line while keep-alives
    // are being counted.
    rig->link->context().gLockOutLimit = 0;
    rig->link->EnableLinkTimers(true);
    // Asking for two shows that the keep-alive repeats. Modem rows stop waiting as soon as the
    // second arrives, while the others wait out the full 400 ms.
    const bool twice = comm::waitUntil([&] { return rig->system.engine().keepAlives >= 2; },
                                       keepsAlive ? 3000ms : 400ms);
    QCOMPARE(twice, keepsAlive);
    // The answers are read: the line stays in step for the next request.
    rig->link->EnableLinkTimers(false);
    // Counted after the timers are off. The same number after one more request and 300 ms of
    // idling shows that nothing goes on sending.
    const int sent = rig->system.engine().keepAlives;
    rig->link->RequestMsgAndWait(77);
    QCOMPARE(rig->linkState(), LinkState::NoData);
    QTest::qWait(300);
    QCOMPARE(rig->system.engine().keepAlives, sent);
    QVERIFY(rig->state.gOnLine);
}

void SupervisionTest::lockOutGoesOffLine_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("direct") << int(LinkKind::DirectSerial);
    QTest::newRow("modem") << int(LinkKind::Modem);
}

// The limit counts timer ticks without traffic. Reaching it closes the link from this side, with
// one message and one state change.
void SupervisionTest::lockOutGoesOffLine()
{
    QFETCH(int, kind);
    auto rig = onLineRig(LinkKind(kind));
    QVERIFY(rig);
    rig->link->context().gLockOutLimit = 3;
    QElapsedTimer clock;
    clock.start();
    rig->link->EnableLinkTimers(true);
    // Nothing is waited for between this and the checks on the message, the state and the port, so
    // these must be in place by the time gOnLine has fallen.
    QVERIFY(comm::waitUntil([&] { return !rig->state.gOnLine; }, 3000ms));
    // Three ticks of 60 ms at the least.
    QVERIFY(clock.elapsed() >= 170);
    QCOMPARE(rig->ui.messageLog.shown, QStringList{QStringLiteral("2279 / 2280")});
    QCOMPARE(rig->ui.states, QList<UiState>{UiState::Closed});
    QVERIFY(!rig->link->serial().isOpen());
    // The logoff reaches the simulated system on its own time, so it is awaited although the port
    // here is already closed.
    QVERIFY(comm::waitUntil([&] { return rig->system.engine().logoffs == 1; }, 1000ms));
    QCOMPARE(rig->link->context().gLockOutCount, 0);
}

void SupervisionTest::lockOutNeverWithLimitZeroOrOverTcp_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("limit");
    QTest::newRow("limit 0") << int(LinkKind::DirectSerial) << 0;
    // At 60 ms a tick, a limit of 2 would run out after about 120 ms if it applied to TCP, well
    // within the 400 ms wait.
    QTest::newRow("LAN") << int(LinkKind::Lan) << 2;
}

void SupervisionTest::lockOutNeverWithLimitZeroOrOverTcp()
{
    QFETCH(int, kind);
    QFETCH(int, limit);
    auto rig = onLineRig(LinkKind(kind));
    QVERIFY(rig);
    rig->link->context().gLockOutLimit = quint8(limit);
    rig->link->EnableLinkTimers(true);
    QTest::qWait(400);
    QVERIFY(rig->state.gOnLine);
    QVERIFY(rig->ui.messageLog.shown.isEmpty());
    QVERIFY(rig->link->context().gLockOutCount <= 255);
}

void SupervisionTest::transfersRestartTheCount()
{
    auto rig = onLineRig(LinkKind::DirectSerial);
    QVERIFY(rig);
    // Five ticks are about 300 ms. Each pause below is 120 ms, about two ticks, but the four add
    // up to 480 ms, so a count that was not restarted would end the link during the third pause.
    rig->link->context().gLockOutLimit = 5;
    rig->link->EnableLinkTimers(true);
    // Each transfer switches the timers off and on again, as the callers do.
    for (int i = 0; i < 4; ++i) {
        QTest::qWait(120);
        rig->link->EnableLinkTimers(false);
        rig->link->RequestMsgAndWait(77);
        rig->link->EnableLinkTimers(true);
    }
    QVERIFY(rig->state.gOnLine);
}

VARNIK_TEST_GUILESS_MAIN(SupervisionTest)
} // namespace supervision_test
#include "supervision_test.moc"
