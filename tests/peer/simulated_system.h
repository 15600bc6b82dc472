#pragma once

#include <memory>

#include <QObject>

#include "modem_emulator.h"
#include "peer_engine.h"
#include "program_store.h"
#include "pty_port.h"
#include "serial_peer.h"
#include "tcp_peer.h"

namespace peer {

/// A telephone system as the link sees it: a TCP port on the loopback
/// interface and a serial line on a pseudo-terminal, optionally behind a
/// modem, answering from its own tables with the faults asked of it.
class SimulatedSystem : public QObject
{
    Q_OBJECT

public:
    explicit SimulatedSystem(PeerConfig config = {}, QObject* parent = nullptr);
    ~SimulatedSystem() override;

    PeerConfig& config() { return m_config; }
    PeerFaults& faults() { return m_faults; }
    ModemConfig& modemConfig() { return m_modemConfig; }
    PeerEngine& engine() { return m_engine; }

    bool listenTcp(quint16 port = 0);
    quint16 tcpPort() const { return m_tcp.port(); }
    TcpPeer& tcp() { return m_tcp; }

    /// Opens the pseudo-terminal; with `modem` the line starts in the
    /// modem's command mode.
    bool openSerial(bool modem = false);
    QString serialPath() const { return m_pty.slavePath(); }
    /// Paces the serial line at `baud` (0: at once).
    void setBaud(int baud) { m_pty.setBaud(baud); }
    /// Bytes on the serial line that no frame or answer sent: noise.
    void serialNoise(const QByteArray& bytes) { m_pty.write(bytes); }
    /// The serial device goes away under the program.
    void unplugSerial() { m_pty.hangUp(); }
    ModemEmulator* modem() { return m_modem.get(); }
    SerialPeer& serial() { return *m_serial; }
    /// Every byte the PC wrote to the serial line, in order.
    const QByteArray& serialFromPc() const { return m_serialFromPc; }
    /// How many bytes the system has given the serial line for the PC.
    qint64 serialToPcCount() const { return m_serialToPcCount; }

    /// The program store, on its own TCP port and in frames of the serial line.
    ProgramStore& programStore() { return m_store; }
    bool listenProgramStore(quint16 port = 0) { return m_store.listen(port); }

    /// Releases the link of the system's own accord, on whichever line is up.
    void releaseLink();

private:
    void fromSerialLine(const QByteArray& bytes);
    void toSerialLine(const QByteArray& bytes);

    PeerConfig m_config;
    PeerFaults m_faults;
    ModemConfig m_modemConfig;
    PeerEngine m_engine;
    TcpPeer m_tcp;
    ProgramStore m_store;
    PtyPort m_pty;
    std::unique_ptr<SerialPeer> m_serial;
    std::unique_ptr<ModemEmulator> m_modem;
    QByteArray m_serialFromPc;
    qint64 m_serialToPcCount = 0;
};

} // namespace peer
