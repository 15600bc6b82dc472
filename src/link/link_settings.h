#pragma once

#include <chrono>

#include <QString>

class RegistryStore;

/// How long the link waits for what. The defaults are the main window's
/// link timers; tests shorten them.
struct LinkTimings
{
    using ms = std::chrono::milliseconds;
    /// Silence that ends a serial wait (tmrSioLink).
    ms sioSilence{5000};
    /// A TCP connection, and a TCP reply or its next piece (tmrMsgWait).
    ms replyWait{15000};
    /// A modem's answer to the dial command (tmrModem).
    ms dialWait{60000};
    /// Keep-alive on modem links while idle (tmrAlive).
    ms keepAlive{55000};
    /// One inactivity tick on serial and modem links (tmrLockOut).
    ms lockOutTick{58000};
    /// After each modem set-up command.
    ms modemCommandPause{500};
    /// How long "connected" stays in the wait window after a dial.
    ms connectedPause{2000};
    /// Before a TCP connection is started.
    ms connectPause{500};
    /// Between two TCP requests a busy system answered: the reply interval
    /// (tmrMsgWait), so that the system has time to become free.
    ms busyRetry{15000};
};

/// The link's own values of the COMMSETUP section, beside those the shell
/// reads into the shared state.
namespace LinkSettings {

/// "COMDEVICE" followed by the port number ("COMDEVICE1"): the device of
/// that COM port; "/dev/ttyS" and the number less one when empty.
inline const QString kComDevice = QStringLiteral("COMDEVICE");

/// The TCP port (Settings::kTcpPort); the default when the value is empty
/// or no port number.
quint16 tcpPort(const RegistryStore& store);
/// The program store's port (Settings::kFilePort), likewise.
quint16 filePort(const RegistryStore& store);
/// The device of COM `comPort`; "" for a port number below 1.
QString serialDevice(const RegistryStore& store, int comPort);
/// The device of COM `comPort` when COMDEVICE does not name one.
QString defaultSerialDevice(int comPort);

} // namespace LinkSettings
