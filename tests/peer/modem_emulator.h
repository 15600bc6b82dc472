#pragma once

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include "peer_config.h"

namespace peer {

/// A Hayes-style modem on the PC's serial line: AT commands are answered
/// until a dial connects; then the line carries data to the system until
/// the call ends.
class ModemEmulator
{
public:
    using Sink = std::function<void(const QByteArray&)>;

    /// `toPc` writes to the PC, `toSystem` passes data on once connected.
    ModemEmulator(ModemConfig& config, Sink toPc, Sink toSystem);

    void receive(const QByteArray& bytes);
    bool isConnected() const { return m_connected; }
    /// The call ends: back to command mode. A pseudo-terminal cannot show
    /// that the PC dropped the line, so the system or the test says so.
    void hangUp() { m_connected = false; }

    bool echoes() const { return m_echo; }

    /// The command lines the PC wrote, in order.
    QStringList commands;
    /// The number of the last dial command.
    QString dialled;

private:
    void onLine(const QByteArray& received);
    /// Applies the E, Q, V and Z commands of an AT line.
    void applySettings(const QByteArray& upper);
    void resetProfile();
    void answer(const QByteArray& result, int delayMs = 0, bool connects = false);
    QByteArray resultText(const QByteArray& result) const;

    ModemConfig& m_config;
    Sink m_toPc;
    Sink m_toSystem;
    QByteArray m_line;
    bool m_connected = false;
    bool m_echo = true;
    bool m_quiet = false;
    bool m_verbose = true;
    // Owns the timers of delayed answers, so none outlives the modem.
    QObject m_timers;
};

} // namespace peer
