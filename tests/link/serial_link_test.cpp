// The link over a serial line (a pseudo-terminal) to the simulated system.

#include <QtTest>

#include "support/test_main.h"

#include "link_fixture.h"
#include "peer_bytes.h"

namespace serial_link_test {

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// The frame of an 80-byte message: header in hex, 0xFF data.
QByteArray requestFrame(const char* header)
{
    return peer::frame(hex(header) + QByteArray(72, char(0xFF)));
}

} // namespace

class SerialLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void nakBringsTheFrameAgain();
    void loginFrameShortOfItsIdentity_data();
    void loginFrameShortOfItsIdentity();
    void badCheckByte();
    void replyCutShortIsAskedAgain();
    void droppedLineMidReply();
    void portThatCannotBeOpened();
    void commLogOfALogin();
    void goOffLine();
    void noAnswerNamesTheDevice_data();
    void noAnswerNamesTheDevice();
    void deviceThatGoesAwayClosesTheLink_data();
    void deviceThatGoesAwayClosesTheLink();
};

void SerialLinkTest::nakBringsTheFrameAgain()
{
    LinkRig rig(LinkKind::DirectSerial);
    rig.system.config().tables[135] = tableData(1);
    QVERIFY(rig.goOnLine());
    const QByteArray request = requestFrame("0187FFF0000100EF");
    const qsizetype before = rig.system.serialFromPc().count(request);
    rig.system.faults().nakFrames = 2;
    rig.link->RequestMsgAndWait(135);
    QCOMPARE(rig.linkState(), LinkState::Ok);
    QCOMPARE(rig.system.serialFromPc().count(request) - before, 3);
    QCOMPARE(rig.decoded.last().second, tableData(1));
}

void SerialLinkTest::loginFrameShortOfItsIdentity_data()
{
    QTest::addColumn<int>("shortFrames");
    QTest::addColumn<bool>("loggedIn");
    QTest::newRow("once, then whole") << 1 << true;
    QTest::newRow("every time") << 1000 << false;
}

void SerialLinkTest::loginFrameShortOfItsIdentity()
{
    QFETCH(int, shortFrames);
    QFETCH(bool, loggedIn);
    LinkRig rig(LinkKind::DirectSerial);
    rig.state.gSystemKind = 9;
    rig.system.faults().shortLoginFrames = shortFrames;
    QCOMPARE(rig.link->LoginToSystem(), loggedIn);
    // The bytes the frame lacks are never read as an identity: the frame is
    // refused and comes again.
    const int naks = rig.system.serial().naksReceived;
    QVERIFY(loggedIn ? naks == 1 : naks >= 1);
    QList<QByteArray> identities;
    for (const auto& [id, data] : rig.decoded)
        if (id == 254)
            identities << data;
    if (loggedIn) {
        // Kind 2 (code 0x11), version 3.03, country 1, passcode, limit 5.
        QCOMPARE(identities, QList<QByteArray>{QByteArray::fromHex("0203030131323334050303")});
        QVERIFY(rig.ui.messageLog.shown.isEmpty());
    } else {
        QVERIFY(rig.decoded.isEmpty());
        QCOMPARE(rig.state.gSystemKind, quint8(9));
        QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("2309 / 2308")});
        QVERIFY(!rig.link->serial().isOpen());
    }
}

void SerialLinkTest::badCheckByte()
{
    LinkRig rig(LinkKind::DirectSerial);
    rig.system.config().tables[135] = tableData(3);
    QVERIFY(rig.goOnLine());
    // One bad frame is refused and sent again.
    rig.system.faults().garbleFrames = 1;
    rig.link->RequestMsgAndWait(135);
    QCOMPARE(rig.linkState(), LinkState::Ok);
    QCOMPARE(rig.decoded.last().second, tableData(3));
    QVERIFY(rig.ui.messageLog.shown.isEmpty());

    // Ten in a row end the exchange.
    rig.decoded.clear();
    rig.system.faults().garbleFrames = 1000;
    rig.link->RequestMsgAndWait(135);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QVERIFY(rig.decoded.isEmpty());
    QCOMPARE(rig.ui.messageLog.shown, QStringList{QStringLiteral("2309 / 2308")});
}

void SerialLinkTest::replyCutShortIsAskedAgain()
{
    LinkRig rig(LinkKind::DirectSerial);
    rig.system.config().tables[135] = tableData(2);
    QVERIFY(rig.goOnLine());
    // The second frame stops after 30 bytes; the silence brings a NAK.
    rig.system.faults().cutAfterBytes = 85 + 30;
    rig.link->RequestMsgAndWait(135);
    QCOMPARE(rig.linkState(), LinkState::Ok);
    QCOMPARE(rig.decoded.last().second, tableData(2));
}

void SerialLinkTest::droppedLineMidReply()
{
    LinkTimings timings = fastTimings();
    timings.sioSilence = 40ms;
    LinkRig rig(LinkKind::DirectSerial, false, timings);
    rig.system.config().tables[135] = tableData(30);
    QVERIFY(rig.goOnLine());
    rig.decoded.clear();
    rig.system.faults().dropAfterBlocks = 5;
    rig.link->RequestMsgAndWait(135);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QVERIFY(rig.decoded.isEmpty());
    // Asked again, it answers nothing: the device is named.
    QCOMPARE(
        rig.ui.messageLog.shown,
        QStringList{QStringLiteral("2309\r\n9564 %1 19200 / 2308").arg(rig.system.serialPath())});
    QVERIFY(!rig.ui.wait.shown);
}

void SerialLinkTest::portThatCannotBeOpened()
{
    LinkRig rig(LinkKind::DirectSerial);
    Settings::write(rig.store, Settings::kCommSetup, QStringLiteral("COMDEVICE1"),
                    QStringLiteral("/dev/varnik-no-such-port"));
    QVERIFY(!rig.link->LoginToSystem());
    QCOMPARE(rig.ui.messageLog.shown.size(), 1);
    QVERIFY(rig.ui.messageLog.shown[0].contains(QStringLiteral("/dev/varnik-no-such-port")));
    QVERIFY(rig.ui.messageLog.shown[0].endsWith(QStringLiteral(" / 2228")));
    QVERIFY(!rig.ui.wait.shown);
}

void SerialLinkTest::commLogOfALogin()
{
    LinkRig rig(LinkKind::DirectSerial);
    rig.link->OpenCommLog();
    QVERIFY(rig.goOnLine());
    rig.link->GoOffLine();

    QFile file(rig.dir.filePath(QStringLiteral("CommLog.log")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    QVERIFY(log.contains("1, Link ==> 6044 : COM 1 - 19200.8.None.1\r\n"));
    // ENQ out, ACK in, the login frame out, its ACK in, the system's ENQ in,
    // the PC's ACK out, then the reply frame in with the passcode masked.
    QVERIFY(log.contains(")S : 05 \r\n"));
    QVERIFY(log.contains(")R : 06 \r\n"));
    QVERIFY(log.contains(")S : 02 00 50 01 FE 01 F0 00 01 00 EF FF"));
    QVERIFY(log.contains(")R : 02 00 50 01 FE 01 F0 00 01 0B E1 11 03 03 01 ** ** ** ** 05 03 03"));
    QVERIFY(!log.contains("31 32 33 34"));
    QVERIFY(!log.contains("5B 03"));
    // The logoff is in it, and the file is closed with the link.
    QVERIFY(log.contains(")S : 02 00 50 01 FE 00 F0 00 01 00 EF"));
    QVERIFY(file.permissions().testFlag(QFileDevice::ReadOwner));
    QVERIFY(!file.permissions().testFlag(QFileDevice::ReadOther));
}

void SerialLinkTest::goOffLine()
{
    LinkRig rig(LinkKind::DirectSerial);
    QVERIFY(rig.goOnLine());
    rig.state.gSelectedItem = QStringLiteral("3");
    rig.link->GoOffLine();
    QVERIFY(comm::waitUntil([&] { return rig.system.engine().logoffs == 1; }, 1000ms));
    QVERIFY(!rig.state.gOnLine);
    QVERIFY(!rig.link->serial().isOpen());
    QCOMPARE(rig.ui.states, QList<UiState>{UiState::Closed});
    QVERIFY(rig.state.gSelectedItem.isEmpty());
    QVERIFY(rig.ui.wait.lines.contains(QStringLiteral("6026|6020")));
    QVERIFY(!rig.ui.wait.shown);

    // Off-line already: nothing is sent, the state is entered again.
    const qsizetype sent = rig.system.serialFromPc().size();
    rig.link->GoOffLine();
    QCOMPARE(rig.system.serialFromPc().size(), sent);
    QCOMPARE(rig.ui.states.size(), 2);
}

void SerialLinkTest::noAnswerNamesTheDevice_data()
{
    QTest::addColumn<bool>("noise");
    QTest::newRow("nothing on the line") << false;
    // Stray bytes, as an open adapter with nothing attached may give, do
    // not stretch the wait.
    QTest::newRow("noise on the line") << true;
}

void SerialLinkTest::noAnswerNamesTheDevice()
{
    QFETCH(bool, noise);
    LinkTimings timings = fastTimings();
    timings.sioSilence = 100ms;
    LinkRig rig(LinkKind::DirectSerial, false, timings);
    rig.system.faults().silent = true;
    QTimer noiseTimer;
    QObject::connect(&noiseTimer, &QTimer::timeout, &noiseTimer,
                     [&rig] { rig.system.serialNoise(QByteArray(1, '\x7E')); });
    if (noise) {
        noiseTimer.start(30);
        // Stopped at last, so that a wait the noise stretches ends too.
        QTimer::singleShot(5000, &noiseTimer, &QTimer::stop);
    }
    QElapsedTimer clock;
    clock.start();

    QVERIFY(!rig.link->LoginToSystem());

    // Ten ENQs, a silence each: with the link's 5 s, 50 s.
    const qint64 elapsed = clock.elapsed();
    noiseTimer.stop();
    QCOMPARE(rig.system.serialFromPc().count('\x05'), SioLink::kMaxAttempts);
    QVERIFY2(elapsed >= 10 * 100 && elapsed < 30 * 100, qPrintable(QString::number(elapsed)));
    QCOMPARE(
        rig.ui.messageLog.shown,
        QStringList{QStringLiteral("2309\r\n9564 %1 19200 / 2308").arg(rig.system.serialPath())});
    QVERIFY(!rig.link->serial().isOpen());
    QVERIFY(!rig.ui.wait.shown);
}

void SerialLinkTest::deviceThatGoesAwayClosesTheLink_data()
{
    QTest::addColumn<bool>("inExchange");
    QTest::newRow("idle") << false;
    QTest::newRow("during an exchange") << true;
}

void SerialLinkTest::deviceThatGoesAwayClosesTheLink()
{
    QFETCH(bool, inExchange);
    LinkRig rig(LinkKind::DirectSerial);
    rig.system.config().tables[135] = tableData(1);
    QVERIFY(rig.goOnLine());

    if (inExchange) {
        // Unplugged while the system is slow to answer.
        rig.system.faults().delayMs = 2000;
        QTimer::singleShot(50, [&rig] { rig.system.unplugSerial(); });
        rig.link->RequestMsgAndWait(135);
        QCOMPARE(rig.linkState(), LinkState::Failed);
    } else {
        rig.system.unplugSerial();
    }

    // Off-line, once, naming the device that went away.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.state.gOnLine, 2000);
    QCOMPARE(rig.ui.messageLog.shown,
             QStringList{QStringLiteral("2279\r\n9589 %1 / 2280").arg(rig.system.serialPath())});
    QVERIFY(rig.ui.states.contains(UiState::Closed));
    QVERIFY(!rig.link->serial().isOpen());
    QCOMPARE(rig.system.engine().logoffs, 0);
}

VARNIK_TEST_GUILESS_MAIN(SerialLinkTest)
} // namespace serial_link_test
#include "serial_link_test.moc"
