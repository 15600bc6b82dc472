#include "modem_emulator.h"

namespace peer {

ModemEmulator::ModemEmulator(ModemConfig& config, Sink toPc, Sink toSystem)
    : m_config(config), m_toPc(std::move(toPc)), m_toSystem(std::move(toSystem))
{}

void ModemEmulator::receive(const QByteArray& bytes)
{
    if (m_connected) {
        m_toSystem(bytes);
        return;
    }
    if (m_config.echo)
        m_toPc(bytes);
    for (const char c : bytes) {
        if (c == '\r') {
            onLine(m_line.trimmed());
            m_line.clear();
        } else if (c != '\n') {
            m_line.append(c);
        }
    }
}

void ModemEmulator::onLine(const QByteArray& line)
{
    if (line.isEmpty())
        return;
    commands.append(QString::fromLatin1(line));
    const QByteArray upper = line.toUpper();
    if (!upper.startsWith("AT")) {
        answer("ERROR");
        return;
    }
    if (!upper.startsWith("ATD")) {
        answer("OK");
        return;
    }
    // ATDT or ATDP, then the number.
    const QByteArray rest = line.mid(3);
    dialled =
        QString::fromLatin1(rest.startsWith('T') || rest.startsWith('P') ? rest.mid(1) : rest);
    if (m_config.dialResult.isEmpty())
        return;
    answer(m_config.dialResult);
    m_connected = m_config.dialResult.startsWith("CONNECT");
}

void ModemEmulator::answer(const QByteArray& result)
{
    m_toPc(QByteArrayLiteral("\r\n") + result + QByteArrayLiteral("\r\n"));
}

} // namespace peer
