// The simulated system's lines: the pseudo-terminal paced at a baud rate,
// and a run cut short on a real connection.

#include <fcntl.h>
#include <unistd.h>

#include <QtTest>

#include "support/test_main.h"

#include "peer_bytes.h"
#include "pty_port.h"
#include "simulated_system.h"

namespace peer_line_test {

using namespace peer;

class PeerLineTest : public QObject
{
    Q_OBJECT

private slots:
    void pacedAtBaudRate_data();
    void pacedAtBaudRate();
    void runDropClosesConnection();
};

void PeerLineTest::pacedAtBaudRate_data()
{
    QTest::addColumn<bool>("toPc");
    QTest::newRow("to the PC") << true;
    QTest::newRow("from the PC") << false;
}

void PeerLineTest::pacedAtBaudRate()
{
    QFETCH(bool, toPc);
    // 480 bytes at 19200 baud, 10 bits each: 250 ms (8 bits would be 200).
    constexpr int kBytes = 480;
    constexpr qint64 kExpectedMs = 250;
    PtyPort port;
    QVERIFY(port.open());
    port.setBaud(19200);
    // O_NONBLOCK lets the read loop below stop when the line is empty for now, so the event loop
    // gets its turn. O_NOCTTY keeps the terminal from becoming the test's controlling one.
    const int pc =
        ::open(port.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(pc >= 0);
    QByteArray sent;
    // Steps of 13 run through all 256 byte values before repeating, so a lost, doubled or swapped
    // byte shows in the comparison.
    for (int i = 0; i < kBytes; ++i)
        sent.append(char(i * 13));

    QByteArray arrived;
    connect(&port, &PtyPort::received, this, [&](const QByteArray& bytes) { arrived += bytes; });
    QElapsedTimer clock;
    clock.start();
    if (toPc)
        port.write(sent);
    else
        QCOMPARE(::write(pc, sent.constData(), size_t(kBytes)), ssize_t(kBytes));
    // Between two checks the wait runs the event loop, which delivers the port's signal. In the
    // other direction arrived is filled by read() alone.
    const bool whole = QTest::qWaitFor(
        [&] {
            char buffer[512];
            for (ssize_t n; toPc && (n = ::read(pc, buffer, sizeof buffer)) > 0;)
                arrived.append(buffer, n);
            return arrived.size() >= kBytes;
        },
        5000);
    // The time is taken before closing and comparing, so that neither counts as line time.
    const qint64 elapsed = clock.elapsed();
    ::close(pc);
    QVERIFY(whole);
    QCOMPARE(arrived, sent);
    // No byte is early; late ones are the machine's, so the ceiling is wide.
    QVERIFY2(elapsed >= kExpectedMs - 5 && elapsed < kExpectedMs * 4,
             qPrintable(QString::number(elapsed)));
}

void PeerLineTest::runDropClosesConnection()
{
    PeerConfig config;
    // Three full blocks against a drop after two: a drop that failed would show as a third block.
    config.tables.insert(42, QByteArray(3 * kDataArea, 'x'));
    SimulatedSystem system(config);
    QVERIFY(system.listenTcp());
    system.faults().runBlocksBeforeDrop = 2;
    QTcpSocket pc;
    pc.connectToHost(QHostAddress::LocalHost, system.tcpPort());
    QVERIFY(pc.waitForConnected(2000));
    pc.write(block({42, 0xFF, kPhaseRequest, 1, 0xEF}));
    QByteArray arrived;
    QVERIFY(QTest::qWaitFor(
        [&] {
            arrived += pc.readAll();
            return pc.state() == QAbstractSocket::UnconnectedState;
        },
        2000));
    // Picks up what came in between the last check and the close.
    arrived += pc.readAll();
    QCOMPARE(arrived.size(), 2 * kBlockSize);
    // Sequence number 2 on the second block shows that the blocks before the drop came in order.
    QCOMPARE(seqOf(arrived.mid(kBlockSize)), quint16(2));
}

VARNIK_TEST_GUILESS_MAIN(PeerLineTest)
} // namespace peer_line_test
#include "peer_line_test.moc"
