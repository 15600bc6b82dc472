/*
 * Runs a socket through three states: connecting starts in the background, and the socket's
 * signals lead on to Connected or back to Closed. The state decides what a signal means: an error
 * while connecting is stored as the connect error, one while connected is a lost line, and in
 * Closed it is ignored. The state is therefore set before calls on the socket that may emit
 * signals.
 */
#include "platform/comm/tcp_transport.h"

#include "platform/comm/comm_error.h"

namespace comm {

TcpTransport::TcpTransport(QObject* parent) : Transport(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, &Transport::readyRead);
    connect(&m_socket, &QTcpSocket::connected, this, &TcpTransport::onConnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &TcpTransport::onError);
    connect(&m_socket, &QTcpSocket::disconnected, this, &TcpTransport::onDisconnected);
}

TcpTransport::~TcpTransport()
{
    m_state = State::Closed;
    // The socket is destroyed after this body and may still emit signals as it closes; they must
    // not reach a half-destroyed transport.
    m_socket.disconnect(this);
}

void TcpTransport::connectToHost(const QString& host, quint16 port)
{
    close();
    clearLineLost();
    m_connectError.reset();
    m_state = State::Connecting;
    m_socket.connectToHost(host, port);
}

bool TcpTransport::isOpen() const
{
    return m_state == State::Connected;
}

void TcpTransport::close()
{
    // Both are checked because a lost line sets Closed while the socket may still be winding down,
    // and it then needs the abort below.
    if (m_state == State::Closed && m_socket.state() == QAbstractSocket::UnconnectedState)
        return;
    // Marked closed first, so that the socket's own signals of this close
    // are not taken for a lost line.
    m_state = State::Closed;
    // abort() discards unsent data, so what was already written is first offered to the system.
    if (m_socket.state() == QAbstractSocket::ConnectedState)
        m_socket.flush();
    m_socket.abort();
}

Result<void> TcpTransport::write(QByteArrayView bytes)
{
    if (m_state != State::Connected)
        return makeError(CommErrc::NotOpen, m_socket.peerName());
    // Success means that the socket queued all the bytes, not that the peer received them.
    if (m_socket.write(bytes.data(), bytes.size()) != bytes.size())
        return makeError(CommErrc::WriteFailed, m_socket.errorString());
    return {};
}

qint64 TcpTransport::bytesAvailable() const
{
    return m_socket.bytesAvailable();
}

QByteArray TcpTransport::read(qint64 maxSize)
{
    return m_socket.read(maxSize);
}

qint64 TcpTransport::bytesToWrite() const
{
    return m_socket.bytesToWrite();
}

void TcpTransport::clearInput()
{
    m_socket.readAll();
}

void TcpTransport::clearOutput()
{
    // What the socket has queued can no longer be taken back.
}

void TcpTransport::onConnected()
{
    if (m_state != State::Connecting)
        return;
    m_state = State::Connected;
    emit connected();
}

void TcpTransport::onError(QAbstractSocket::SocketError error)
{
    if (m_state == State::Connecting) {
        const QString message = m_socket.errorString();
        switch (error) {
        case QAbstractSocket::ConnectionRefusedError:
            m_connectError = makeError(CommErrc::ConnectionRefused, message);
            break;
        case QAbstractSocket::HostNotFoundError:
            m_connectError = makeError(CommErrc::HostNotFound, message);
            break;
        case QAbstractSocket::SocketTimeoutError:
            m_connectError = makeError(CommErrc::ConnectTimedOut, message);
            break;
        default:
            m_connectError = makeError(CommErrc::OpenFailed, message);
            break;
        }
        // Closed before the abort, so that a disconnected signal from it is not reported as a lost
        // line.
        m_state = State::Closed;
        m_socket.abort();
    } else if (m_state == State::Connected) {
        // One loss can raise both an error and a disconnected signal; the first to arrive leaves
        // Connected, so the second returns early and the loss is marked once.
        onDisconnected();
    }
}

void TcpTransport::onDisconnected()
{
    if (m_state != State::Connected)
        return;
    const QString reason = m_socket.errorString();
    m_state = State::Closed;
    markLineLost(reason);
}

} // namespace comm
