#include "platform/comm/serial_transport.h"

#include <poll.h>

#include "platform/comm/comm_error.h"

namespace comm {

namespace {

// Often enough that a device pulled out is seen at once, seldom enough to
// cost nothing.
constexpr int kHangUpCheckMs = 250;

} // namespace

SerialTransport::SerialTransport(QObject* parent) : Transport(parent)
{
    connect(&m_port, &QSerialPort::readyRead, this, &Transport::readyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialTransport::onError);
    m_hangUpCheck.setInterval(kHangUpCheckMs);
    connect(&m_hangUpCheck, &QTimer::timeout, this, &SerialTransport::checkHangUp);
}

SerialTransport::~SerialTransport() = default;

Result<void> SerialTransport::open(const SerialSettings& settings)
{
    close();
    clearLineLost();
    m_device = settings.device;
    m_port.setPortName(settings.device);
    m_port.setBaudRate(settings.baudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        const QString message = settings.device + QStringLiteral(": ") + m_port.errorString();
        switch (m_port.error()) {
        case QSerialPort::DeviceNotFoundError:
            return makeError(CommErrc::NoSuchDevice, message);
        case QSerialPort::PermissionError:
            return makeError(CommErrc::DeviceBusy, message);
        default:
            return makeError(CommErrc::OpenFailed, message);
        }
    }
    // Not every device has an RTS line (a pseudo-terminal has none); the
    // link works without it, so a refusal here is not a failure.
    m_port.setRequestToSend(settings.requestToSend);
    m_port.clearError();
    m_hangUpCheck.start();
    return {};
}

bool SerialTransport::isOpen() const
{
    return m_port.isOpen();
}

void SerialTransport::close()
{
    m_hangUpCheck.stop();
    if (!m_port.isOpen())
        return;
    m_port.flush();
    m_port.close();
}

Result<void> SerialTransport::write(QByteArrayView bytes)
{
    if (!m_port.isOpen())
        return makeError(CommErrc::NotOpen, m_port.portName());
    if (m_port.write(bytes.data(), bytes.size()) != bytes.size())
        return makeError(CommErrc::WriteFailed,
                         m_port.portName() + QStringLiteral(": ") + m_port.errorString());
    // Handed to the driver at once, so that a clear of the transmit buffer
    // that follows cannot take back a byte that was meant to go.
    m_port.flush();
    return {};
}

qint64 SerialTransport::bytesAvailable() const
{
    return m_port.bytesAvailable();
}

QByteArray SerialTransport::read(qint64 maxSize)
{
    return m_port.read(maxSize);
}

qint64 SerialTransport::bytesToWrite() const
{
    return m_port.bytesToWrite();
}

void SerialTransport::clearInput()
{
    if (m_port.isOpen())
        m_port.clear(QSerialPort::Input);
}

void SerialTransport::clearOutput()
{
    // Only output the driver could not take is stale; what it holds is on
    // its way (clearing the driver's queue would drop the last ACK sent).
    if (m_port.isOpen() && m_port.bytesToWrite() > 0)
        m_port.clear(QSerialPort::Output);
}

void SerialTransport::onError(QSerialPort::SerialPortError error)
{
    // Only a device that stops working ends the line; the other errors
    // concern one call, and that call reports them.
    if (error == QSerialPort::ResourceError && m_port.isOpen())
        lose(m_port.errorString());
}

void SerialTransport::checkHangUp()
{
    if (!m_port.isOpen())
        return;
    pollfd device{int(m_port.handle()), 0, 0};
    if (::poll(&device, 1, 0) > 0 && (device.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        lose(m_device + QStringLiteral(": the device hung up"));
}

void SerialTransport::lose(const QString& reason)
{
    m_hangUpCheck.stop();
    m_port.close();
    markLineLost(reason);
}

} // namespace comm
