/*
 * Runs the serial and TCP transports against real far ends in the same process: a pseudo-terminal
 * for the serial port and a QTcpServer on the loopback interface. Each test builds its own pair,
 * sends bytes or breaks the line from one end and looks at the other. Bytes and state changes
 * arrive through the event loop, so the tests wait with comm::waitUntil before they check. The
 * first test checks that wait itself, which the later ones lean on.
 */
#include <QtTest>

#include "support/test_main.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/comm/comm_error.h"
#include "platform/comm/event_wait.h"
#include "platform/comm/serial_transport.h"
#include "platform/comm/tcp_transport.h"
#include "pty_port.h"

namespace transport_test {

using namespace std::chrono_literals;

// Qt Test runs the private slots as tests; a slot ending in _data supplies rows, and its namesake
// is then called once for each row.
class TransportTest : public QObject
{
    Q_OBJECT

private slots:
    void waitEndsWhenDoneOrAtTheDeadline();
    void serialBytesBothWays();
    void serialClearInputDropsWhatArrived();
    void serialOpenFailures_data();
    void serialOpenFailures();
    void tcpConnectsAndCarriesBytes();
    void tcpRefusedConnectionFailsAtOnce();
    void tcpClosedByTheOtherEndIsALostLine();
};

void TransportTest::waitEndsWhenDoneOrAtTheDeadline()
{
    bool flag = false;
    // The timer fires only from the event loop, so the first wait can succeed only if waitUntil
    // keeps that loop running.
    QTimer::singleShot(20, [&] { flag = true; });
    QElapsedTimer clock;
    clock.start();
    // Bounds far from the deadline: a busy machine may take seconds, a
    // wait that ignores its condition takes the whole deadline.
    QVERIFY(comm::waitUntil([&] { return flag; }, 30000ms));
    QVERIFY(clock.elapsed() < 10000);

    clock.restart();
    QVERIFY(!comm::waitUntil([] { return false; }, 100ms));
    // The lower bound is 95 and not 100, which leaves 5 ms for timer rounding.
    QVERIFY(clock.elapsed() >= 95);
    QVERIFY(clock.elapsed() < 10000);
}

void TransportTest::serialBytesBothWays()
{
    peer::PtyPort pty;
    QVERIFY(pty.open());
    QByteArray atPeer;
    // Gathers the pieces, as one write may arrive in several signals; the wait below therefore
    // looks at the total size.
    connect(&pty, &peer::PtyPort::received, [&](const QByteArray& b) { atPeer += b; });

    comm::SerialTransport port;
    QVERIFY(port.open({pty.slavePath(), 19200, true}).ok());
    QVERIFY(port.isOpen());
    // The length is given because the last byte is zero: taken as a plain C string the block would
    // end after two bytes.
    QVERIFY(port.write(QByteArrayView("\x05\x02\x00", 3)).ok());
    QVERIFY(comm::waitUntil([&] { return atPeer.size() == 3; }, 2000ms));
    QCOMPARE(atPeer, QByteArray("\x05\x02\x00", 3));

    pty.write("\x06\x15");
    QVERIFY(comm::waitUntil([&] { return port.bytesAvailable() == 2; }, 2000ms));
    // Reading one byte must leave the other in the buffer for the next call.
    QCOMPARE(port.read(1), QByteArray("\x06"));
    QCOMPARE(port.read(1), QByteArray("\x15"));
    port.close();
    QVERIFY(!port.isOpen());
    QVERIFY(!port.write("x").ok());
}

void TransportTest::serialClearInputDropsWhatArrived()
{
    peer::PtyPort pty;
    QVERIFY(pty.open());
    comm::SerialTransport port;
    QVERIFY(port.open({pty.slavePath(), 9600, false}).ok());
    pty.write("OK\r\n");
    // All four bytes must be in before the clearing; a late "\n" would otherwise count among the
    // seven of "CONNECT".
    QVERIFY(comm::waitUntil([&] { return port.bytesAvailable() == 4; }, 2000ms));
    port.clearInput();
    QCOMPARE(port.bytesAvailable(), 0);
    pty.write("CONNECT");
    QVERIFY(comm::waitUntil([&] { return port.bytesAvailable() == 7; }, 2000ms));
    QCOMPARE(port.read(64), QByteArray("CONNECT"));
}

void TransportTest::serialOpenFailures_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("code");
    QTest::newRow("missing") << QStringLiteral("/dev/varnik-no-such-port")
                             << int(comm::CommErrc::NoSuchDevice);
    // This path exists but is no terminal, so it must fail with another code than a missing one.
    QTest::newRow("not a port") << QStringLiteral("/dev/null") << int(comm::CommErrc::OpenFailed);
}

void TransportTest::serialOpenFailures()
{
    QFETCH(QString, device);
    QFETCH(int, code);
    comm::SerialTransport port;
    const auto opened = port.open({device, 19200, false});
    QVERIFY(!opened.ok());
    QCOMPARE(opened.error().code, make_error_code(comm::CommErrc(code)));
    QVERIFY(opened.error().message.contains(device));
    QVERIFY(!port.isOpen());
}

void TransportTest::tcpConnectsAndCarriesBytes()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    comm::TcpTransport link;
    link.connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
    // Checked before any wait: connectToHost returns while the connection is still being made.
    QCOMPARE(link.state(), comm::TcpTransport::State::Connecting);
    QVERIFY(
        comm::waitUntil([&] { return link.isOpen() && server.hasPendingConnections(); }, 2000ms));
    // Null if nothing is pending, hence the wait for both ends above. The socket belongs to the
    // server.
    QTcpSocket* far = server.nextPendingConnection();
    QVERIFY(link.write("request").ok());
    QVERIFY(comm::waitUntil([&] { return far->bytesAvailable() == 7; }, 2000ms));
    far->write("reply");
    QVERIFY(comm::waitUntil([&] { return link.bytesAvailable() == 5; }, 2000ms));
    QCOMPARE(link.read(5), QByteArray("reply"));
    link.close();
    QCOMPARE(link.state(), comm::TcpTransport::State::Closed);
    QVERIFY(!link.isLineLost());
}

void TransportTest::tcpRefusedConnectionFailsAtOnce()
{
    quint16 port = 0;
    {
        // The server closes at the end of this block, which leaves a port number where nothing
        // listens.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        port = server.serverPort();
    }
    comm::TcpTransport link;
    QElapsedTimer clock;
    clock.start();
    link.connectToHost(QStringLiteral("127.0.0.1"), port);
    QVERIFY(comm::waitUntil([&] { return link.state() != comm::TcpTransport::State::Connecting; },
                            30000ms));
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!link.isOpen());
    QVERIFY(link.connectError().has_value());
    QCOMPARE(link.connectError()->code, make_error_code(comm::CommErrc::ConnectionRefused));
}

void TransportTest::tcpClosedByTheOtherEndIsALostLine()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    comm::TcpTransport link;
    QSignalSpy lost(&link, &comm::Transport::lineLost);
    link.connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
    QVERIFY(
        comm::waitUntil([&] { return link.isOpen() && server.hasPendingConnections(); }, 2000ms));
    QTcpSocket* far = server.nextPendingConnection();
    far->write("last words");
    // Data already written is still sent before the socket closes, so "last words" goes ahead of
    // the close.
    far->disconnectFromHost();
    QVERIFY(comm::waitUntil([&] { return link.isLineLost(); }, 2000ms));
    QCOMPARE(lost.count(), 1);
    QVERIFY(!link.isOpen());
    // What arrived before the close can still be read.
    QCOMPARE(link.read(64), QByteArray("last words"));
}

VARNIK_TEST_GUILESS_MAIN(TransportTest)
} // namespace transport_test
#include "transport_test.moc"
