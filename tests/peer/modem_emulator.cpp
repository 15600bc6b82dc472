/*
 * Acts as the modem between the PC's serial line and the system. receive() gathers characters up
 * to a carriage return and hands the line to onLine(), which records it, applies its settings and
 * leaves the reply to answer(). A CONNECT result makes answer() set m_connected, after which
 * receive() passes bytes straight to the system until hangUp() clears the flag.
 */
#include "modem_emulator.h"

#include <QTimer>

namespace peer {
namespace {

// The numbers a modem gives for its result words after V0.
QByteArray resultNumber(const QByteArray& word)
{
    // Matched by prefix, so "CONNECT 19200" also becomes "1"; a word without an entry goes out
    // unchanged.
    static const QList<std::pair<QByteArray, QByteArray>> numbers{
        {"OK", "0"},          {"CONNECT", "1"}, {"NO CARRIER", "3"}, {"ERROR", "4"},
        {"NO DIALTONE", "6"}, {"BUSY", "7"},    {"NO ANSWER", "8"}};
    for (const auto& [prefix, number] : numbers)
        if (word.startsWith(prefix))
            return number;
    return word;
}

} // namespace

ModemEmulator::ModemEmulator(ModemConfig& config, Sink toPc, Sink toSystem)
    : m_config(config), m_toPc(std::move(toPc)), m_toSystem(std::move(toSystem))
{
    resetProfile();
}

void ModemEmulator::resetProfile()
{
    m_echo = m_config.echo;
    m_quiet = m_config.quiet;
    m_verbose = m_config.verbose;
}

void ModemEmulator::receive(const QByteArray& bytes)
{
    if (m_connected) {
        m_toSystem(bytes);
        return;
    }
    // Echoed as typed: an E0 on this line silences the lines after it.
    if (m_echo)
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

void ModemEmulator::onLine(const QByteArray& received)
{
    // A command starts at its AT: what came before (the last bytes of a
    // call that has ended) is line noise.
    const qsizetype at = received.toUpper().indexOf("AT");
    const QByteArray line = at > 0 ? received.mid(at) : received;
    if (line.isEmpty())
        return;
    commands.append(QString::fromLatin1(line));
    // The line is already in `commands`, but its settings are not applied and it does not dial.
    if (m_config.unansweredCommands > 0) {
        --m_config.unansweredCommands;
        return;
    }
    const QByteArray upper = line.toUpper();
    if (!upper.startsWith("AT")) {
        answer("ERROR");
        return;
    }
    // The dial command, not &D (the DTR setting).
    qsizetype dial = -1;
    // Starts behind "AT", so upper[i - 1] exists. In "AT&D2DT5" the D at 3 follows & and is passed
    // over; the one at 5 dials "5".
    for (qsizetype i = 2; i < upper.size() && dial < 0; ++i)
        if (upper[i] == 'D' && upper[i - 1] != '&')
            dial = i;
    // Only what stands before the D, or letters in the dial string would count as settings. It
    // runs before answer(), so Q1 already silences its own line.
    applySettings(upper.left(dial < 0 ? upper.size() : dial));
    if (dial < 0) {
        answer(m_config.commandResult);
        return;
    }
    // ATDT or ATDP, then the number.
    const QByteArray rest = line.mid(dial + 1);
    const bool tonePulse =
        !rest.isEmpty() && (rest.toUpper()[0] == 'T' || rest.toUpper()[0] == 'P');
    dialled = QString::fromLatin1(tonePulse ? rest.mid(1) : rest);
    if (m_config.dialResult.isEmpty())
        return;
    answer(m_config.dialResult, m_config.dialDelayMs, m_config.dialResult.startsWith("CONNECT"));
}

void ModemEmulator::applySettings(const QByteArray& upper)
{
    for (qsizetype i = 2; i < upper.size(); ++i) {
        const char command = upper[i];
        // A missing digit counts as 0: "ATE" turns the echo off just as "ATE0" does.
        const bool one = i + 1 < upper.size() && upper[i + 1] == '1';
        switch (command) {
        case 'E':
            m_echo = one;
            break;
        case 'Q':
            m_quiet = one;
            break;
        case 'V':
            m_verbose = one;
            break;
        case 'Z':
            resetProfile();
            break;
        default:
            break;
        }
    }
}

QByteArray ModemEmulator::resultText(const QByteArray& result) const
{
    if (m_verbose)
        return QByteArrayLiteral("\r\n") + result + QByteArrayLiteral("\r\n");
    return resultNumber(result) + '\r';
}

void ModemEmulator::answer(const QByteArray& result, int delayMs, bool connects)
{
    const QByteArray text = m_quiet ? QByteArray() : resultText(result);
    // At least one write even for a quiet modem's empty text, because the last write also makes
    // the connection.
    const int writes = std::clamp<int>(m_config.answerWrites, 1, std::max<int>(1, text.size()));
    if (delayMs <= 0 && writes == 1) {
        if (!text.isEmpty())
            m_toPc(text);
        m_connected = m_connected || connects;
        return;
    }
    // Rounded up, so late chunks can be empty: "\r\nOK\r\n" in 4 writes gives 2, 2, 2 and 0 bytes.
    // An empty chunk is not written, but the last one still connects.
    const qsizetype size = (text.size() + writes - 1) / writes;
    for (int i = 0; i < writes; ++i) {
        const bool last = i == writes - 1;
        const QByteArray chunk = text.mid(i * size, last ? -1 : size);
        // Until the last timer fires the modem stays in command mode, and what the PC sends is
        // still read as commands.
        QTimer::singleShot(delayMs + i * m_config.gapMs, &m_timers, [this, chunk, last, connects] {
            if (!chunk.isEmpty())
                m_toPc(chunk);
            if (last && connects)
                m_connected = true;
        });
    }
}

} // namespace peer
