#pragma once

#include <optional>

#include <QTcpSocket>

#include "platform/comm/transport.h"

namespace comm {

/// A TCP connection as a Transport. Connecting runs in the background; the
/// caller waits on state() and reads connectError() when it failed.
class TcpTransport final : public Transport
{
    Q_OBJECT

public:
    enum class State
    {
        Closed,
        Connecting,
        Connected
    };

    explicit TcpTransport(QObject* parent = nullptr);
    ~TcpTransport() override;

    /// Starts a connection; an open one is closed first.
    void connectToHost(const QString& host, quint16 port);
    State state() const { return m_state; }
    /// Why the last connection attempt failed; none while it runs or after
    /// it succeeded.
    const std::optional<Error>& connectError() const { return m_connectError; }

    bool isOpen() const override;
    void close() override;
    Result<void> write(QByteArrayView bytes) override;
    qint64 bytesAvailable() const override;
    QByteArray read(qint64 maxSize) override;
    qint64 bytesToWrite() const override;
    void clearInput() override;
    void clearOutput() override;

signals:
    void connected();

private:
    void onConnected();
    void onError(QAbstractSocket::SocketError error);
    void onDisconnected();

    QTcpSocket m_socket;
    State m_state = State::Closed;
    std::optional<Error> m_connectError;
};

} // namespace comm
