#pragma once

#include <QSerialPort>
#include <QTimer>

#include "platform/comm/transport.h"

namespace comm {

/// How a serial port is set up: always 8 data bits, no parity, 1 stop bit
/// and no flow control, as the telephone systems and modems expect.
struct SerialSettings
{
    /// The device path (/dev/ttyS0, /dev/ttyUSB0, a pseudo-terminal).
    QString device;
    qint32 baudRate = 19200;
    /// The RTS line: on while a modem is dialled, off on a direct line.
    bool requestToSend = false;
};

/// A serial port as a Transport.
class SerialTransport final : public Transport
{
    Q_OBJECT

public:
    explicit SerialTransport(QObject* parent = nullptr);
    ~SerialTransport() override;

    /// Opens the port with the given settings; an open port is closed first.
    [[nodiscard]] Result<void> open(const SerialSettings& settings);
    /// The device of the last open, for the messages that name it.
    QString device() const { return m_device; }

    bool isOpen() const override;
    void close() override;
    Result<void> write(QByteArrayView bytes) override;
    qint64 bytesAvailable() const override;
    QByteArray read(qint64 maxSize) override;
    qint64 bytesToWrite() const override;
    void clearInput() override;
    void clearOutput() override;

private:
    void onError(QSerialPort::SerialPortError error);
    /// A device that hung up (an adapter pulled out, the far end of a
    /// pseudo-terminal gone) reads as an endless end of file, which the port
    /// reports as no error: it is looked for while the port is open.
    void checkHangUp();
    void lose(const QString& reason);

    QSerialPort m_port;
    QTimer m_hangUpCheck;
    QString m_device;
};

} // namespace comm
