/*
 * Joins the engine, both peers, the program store and the pseudo-terminal into one system. Bytes
 * from the serial line pass through fromSerialLine() and the modem, if there is one, to the serial
 * peer. What the peer and the modem write comes back through toSerialLine(), which counts it.
 */
#include "simulated_system.h"

namespace peer {

SimulatedSystem::SimulatedSystem(PeerConfig config, QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_engine(m_config, m_faults),
      m_tcp(m_engine, m_faults)
{
    m_serial = std::make_unique<SerialPeer>(
        m_engine, m_faults, [this](const QByteArray& bytes) { toSerialLine(bytes); });
    m_serial->setFileHandler([this](const QByteArray& msg) { return m_store.handle(msg); });
    m_serial->setFileFollowUp([this] { return m_store.takeHeld(); });
}

SimulatedSystem::~SimulatedSystem() = default;

bool SimulatedSystem::listenTcp(quint16 port)
{
    return m_tcp.listen(port);
}

bool SimulatedSystem::openSerial(bool modem)
{
    if (!m_pty.open())
        return false;
    if (modem)
        m_modem = std::make_unique<ModemEmulator>(
            m_modemConfig, [this](const QByteArray& bytes) { toSerialLine(bytes); },
            [this](const QByteArray& bytes) { m_serial->receive(bytes); });
    connect(&m_pty, &PtyPort::received, this, &SimulatedSystem::fromSerialLine);
    return true;
}

void SimulatedSystem::fromSerialLine(const QByteArray& bytes)
{
    m_serialFromPc.append(bytes);
    if (!m_modem) {
        m_serial->receive(bytes);
        return;
    }
    // A count that grows during receive() shows a logoff among these very bytes. The serial peer
    // writes its ACK before the engine sees the message, so the hang-up comes after it.
    const int logoffs = m_engine.logoffs;
    m_modem->receive(bytes);
    // The system hangs up once the PC has logged off.
    if (m_engine.logoffs > logoffs)
        m_modem->hangUp();
}

void SimulatedSystem::toSerialLine(const QByteArray& bytes)
{
    m_serialToPcCount += bytes.size();
    m_pty.write(bytes);
}

void SimulatedSystem::releaseLink()
{
    // TCP takes precedence when both lines are up.
    if (m_tcp.isConnected())
        m_tcp.sendUnsolicited(m_engine.releaseBlock());
    else
        m_serial->sendUnsolicited(m_engine.releaseBlock());
}

} // namespace peer
