#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "peer_engine.h"
#include "reply_cursor.h"

namespace peer {

/// Takes the next connection of `server` as the one `current` holds, owned
/// by `owner` and gone once closed; a connection already there is cut.
/// None when no connection waits.
QTcpSocket* takeConnection(QTcpServer& server, QPointer<QTcpSocket>& current, QObject* owner);

/// The telephone system's TCP port on the loopback interface: bare 80-byte
/// messages, one connection at a time.
class TcpPeer : public QObject
{
    Q_OBJECT

public:
    TcpPeer(PeerEngine& engine, PeerFaults& faults, QObject* parent = nullptr);

    /// Listens on `port` (0: any free port).
    bool listen(quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }
    bool isConnected() const;

    /// Sends a message of the system's own accord (a release).
    void sendUnsolicited(const QByteArray& block);
    /// Closes the connection.
    void drop();

private:
    void onNewConnection();
    void onReadyRead();
    void sendBlocks();

    PeerEngine& m_engine;
    PeerFaults& m_faults;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_in;
    ReplyCursor m_reply;
    int m_connections = 0;
};

} // namespace peer
