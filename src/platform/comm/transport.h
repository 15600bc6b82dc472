#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include "platform/result.h"

namespace comm {

/// A byte link to the telephone system or a modem, in the manner of the
/// communication controls it replaces: bytes are written and arrive in
/// order, what has arrived is read when the caller wants it, and either
/// direction's buffer can be cleared. How the link is opened is the
/// implementation's own (a serial port, a TCP connection).
class Transport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isOpen() const = 0;
    /// Closes the link; writes still queued are sent first where the
    /// medium allows it. Closing a closed link does nothing.
    virtual void close() = 0;

    /// Queues bytes for sending.
    [[nodiscard]] virtual Result<void> write(QByteArrayView bytes) = 0;
    /// Bytes received and not yet read.
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray read(qint64 maxSize) = 0;
    /// Bytes queued and not yet handed to the medium.
    virtual qint64 bytesToWrite() const = 0;
    /// Drops what has arrived and not been read.
    virtual void clearInput() = 0;
    /// Drops what is queued and could not yet be handed to the medium.
    virtual void clearOutput() = 0;

    /// True once the line has failed under an open link (the device went
    /// away, the other end closed the connection); the next open clears it.
    bool isLineLost() const { return m_lineLost; }
    QString lineLostReason() const { return m_lineLostReason; }

signals:
    void readyRead();
    void lineLost();

protected:
    void markLineLost(const QString& reason);
    void clearLineLost();

private:
    bool m_lineLost = false;
    QString m_lineLostReason;
};

} // namespace comm
