#pragma once

#include <functional>

#include <QByteArray>
#include <QStringList>

#include "peer_config.h"

namespace peer {

/// A Hayes-style modem on the PC's serial line: AT commands are answered
/// until a dial connects; then the line carries data to the system.
class ModemEmulator
{
public:
    using Sink = std::function<void(const QByteArray&)>;

    /// `toPc` writes to the PC, `toSystem` passes data on once connected.
    ModemEmulator(ModemConfig& config, Sink toPc, Sink toSystem);

    void receive(const QByteArray& bytes);
    bool isConnected() const { return m_connected; }
    /// Back to command mode, as after a hang-up.
    void hangUp() { m_connected = false; }

    /// The command lines the PC wrote, in order.
    QStringList commands;
    /// The number of the last dial command.
    QString dialled;

private:
    void onLine(const QByteArray& line);
    void answer(const QByteArray& result);

    ModemConfig& m_config;
    Sink m_toPc;
    Sink m_toSystem;
    QByteArray m_line;
    bool m_connected = false;
};

} // namespace peer
