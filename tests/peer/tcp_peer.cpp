/*
 * Answers the PC over TCP, where messages have a fixed size and need no handshake or check byte.
 * onReadyRead() cuts them from the stream, hands them to the engine and starts or resumes the
 * reply, which sendBlocks() writes until it ends, pauses or meets a fault. One connection is
 * served at a time, the newest replacing the one before.
 */
#include "tcp_peer.h"

namespace peer {

TcpPeer::TcpPeer(PeerEngine& engine, PeerFaults& faults, QObject* parent)
    : QObject(parent), m_engine(engine), m_faults(faults), m_reply(faults)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TcpPeer::onNewConnection);
}

bool TcpPeer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

bool TcpPeer::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

QTcpSocket* takeConnection(QTcpServer& server, QPointer<QTcpSocket>& current, QObject* owner)
{
    QTcpSocket* socket = server.nextPendingConnection();
    if (!socket)
        return nullptr;
    if (current)
        current->abort();
    current = socket;
    socket->setParent(owner);
    // Deletion waits for the event loop because the signal comes from the socket itself; the
    // QPointer then turns null.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    return socket;
}

void TcpPeer::onNewConnection()
{
    while (QTcpSocket* socket = takeConnection(m_server, m_socket, this)) {
        // Half a message or an unfinished reply of the old connection must not run on into the new
        // one.
        m_in.clear();
        m_reply.clear();
        ++m_connections;
        connect(socket, &QTcpSocket::readyRead, this, &TcpPeer::onReadyRead);
    }
}

void TcpPeer::onReadyRead()
{
    if (!m_socket)
        return;
    m_in.append(m_socket->readAll());
    // A read may end anywhere: two and a half blocks give two messages, and the half waits in
    // m_in.
    while (m_in.size() >= kBlockSize) {
        const QByteArray msg = m_in.left(kBlockSize);
        m_in.remove(0, kBlockSize);
        if (m_faults.silent)
            continue;
        const PeerEngine::Answer answer = m_engine.handle(msg);
        if (answer.kind == PeerEngine::Kind::DropLine) {
            m_in.clear();
            drop();
            return;
        }
        if (answer.kind == PeerEngine::Kind::Continue && m_reply.acknowledge())
            sendBlocks();
        else if (answer.kind == PeerEngine::Kind::Reply)
            m_reply.start(answer.reply, [this] { sendBlocks(); });
    }
}

void TcpPeer::sendBlocks()
{
    while (m_socket && m_reply.active()) {
        if (m_reply.dropNow()) {
            drop();
            return;
        }
        QByteArray bytes = m_reply.current();
        if (const qsizetype cut = m_reply.cutAt(bytes.size()); cut >= 0) {
            // The connection stays open after the cut, so the PC gets a short block and then no
            // more of this reply.
            m_socket->write(bytes.left(cut));
            m_reply.clear();
            return;
        }
        m_socket->write(bytes);
        if (m_reply.advance())
            return;
    }
}

void TcpPeer::sendUnsolicited(const QByteArray& block)
{
    if (m_socket)
        m_socket->write(block);
}

void TcpPeer::drop()
{
    m_reply.clear();
    // Unlike abort(), this lets blocks already written go out before the connection closes.
    if (m_socket)
        m_socket->disconnectFromHost();
}

} // namespace peer
