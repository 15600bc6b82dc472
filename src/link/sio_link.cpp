/*
 * Carries frames over a serial port with an ENQ/ACK handshake in both directions. Sending runs
 * ENQ, frame, then the wait for ACK; receiving is split into RxSioEnq, then RxSioFrame, which the
 * caller runs in that order. Every read goes through waitByte, which turns silence, a closed port
 * and a user stop alike into an empty result, so the loops above it end in the same way.
 */
#include "link/sio_link.h"

#include <algorithm>

#include <QDeadlineTimer>

#include "link/comm_log.h"
#include "link/sio_frame.h"
#include "link/wait_life.h"
#include "platform/comm/event_wait.h"
#include "platform/comm/transport.h"

SioLink::SioLink(comm::Transport& port, CommLog* log, std::chrono::milliseconds silence)
    : m_port(port), m_log(log), m_silence(silence)
{}

bool SioLink::TxSioFrame(QByteArrayView payload)
{
    const QByteArray frame = makeSioFrame(payload);
    m_frameWritten = false;
    for (int attempt = 0; attempt < kMaxAttempts && !stopped(); ++attempt) {
        // Drops leftover input, so that an old ACK is not taken for the answer to this attempt.
        m_port.clearInput();
        // An unanswered handshake ends the whole send; a frame that was refused or not
        // acknowledged starts over with a new ENQ.
        if (!TxSioEnq())
            return false;
        if (TxSioData(frame))
            return true;
    }
    return false;
}

bool SioLink::TxSioEnq()
{
    WaitLife::Attempts enqs(m_life, kMaxAttempts);
    for (int attempt = 0; attempt < kMaxAttempts && !stopped(); ++attempt) {
        // Stray bytes on a line with nothing to answer (noise of an open
        // adapter) do not stretch the try past one silence: ten unanswered
        // ENQs take ten silences.
        const QDeadlineTimer tryEnds(m_silence);
        const WaitLife::Wait trying(m_life, tryEnds);
        enqs.begin(attempt + 1);
        if (!sendControl(kEnq))
            return false;
        while (!tryEnds.hasExpired()) {
            const auto byte = waitControlByte(std::chrono::milliseconds(tryEnds.remainingTime()));
            // A NAK or an expired wait ends this try and leads to the next ENQ; other bytes are
            // skipped within the time left.
            if (!byte || *byte == kNak)
                break;
            if (*byte == kAck)
                return true;
        }
        comm::yieldOnce();
    }
    return false;
}

bool SioLink::TxSioData(const QByteArray& frame)
{
    m_port.clearOutput();
    if (!m_port.write(frame).ok())
        return false;
    // Set before the answer is known, because from here on the other end may hold the frame.
    m_frameWritten = true;
    // Lets the port drain before the wait for the answer starts, so transmission time does not eat
    // into the silence.
    comm::waitUntil([this] { return m_port.bytesToWrite() == 0 || !m_port.isOpen() || stopped(); },
                    m_silence);
    log(true, frame, true);
    // Each stray byte starts a new silence here, unlike in TxSioEnq, where one deadline covers the
    // whole try.
    while (const auto byte = waitControlByte()) {
        if (*byte == kAck)
            return true;
        if (*byte == kNak)
            return false;
    }
    return false;
}

bool SioLink::RxSioEnq()
{
    // Bytes other than ENQ are discarded, and each one starts the silence anew.
    while (const auto byte = waitControlByte()) {
        if (*byte == kEnq) {
            (void)sendControl(kAck);
            return true;
        }
    }
    return false;
}

bool SioLink::RxSioFrame(QByteArray& payload, const PayloadCheck& accept)
{
    SioFrameReceiver receiver;
    while (const auto byte = waitByte()) {
        switch (receiver.feed(*byte)) {
        case SioFrameReceiver::Outcome::Incomplete:
            // Goes on with the while loop, not the switch, to fetch the next byte.
            continue;
        case SioFrameReceiver::Outcome::BadEnd:
            (void)sendControl(kNak);
            return false;
        case SioFrameReceiver::Outcome::BadCheck:
            log(false, receiver.frame(), true);
            (void)sendControl(kNak);
            return false;
        case SioFrameReceiver::Outcome::Good:
            log(false, receiver.frame(), true);
            // Asked only once the end byte and the check byte are right, so the callback sees
            // intact payloads.
            if (accept && !accept(receiver.payload())) {
                (void)sendControl(kNak);
                return false;
            }
            // The caller's buffer is written only on this path; after a failure it keeps its old
            // contents.
            payload = receiver.payload();
            (void)sendControl(kAck);
            return true;
        }
    }
    // Silence before the frame was complete: it is not logged.
    (void)sendControl(kNak);
    return false;
}

std::optional<quint8> SioLink::waitByte(std::optional<std::chrono::milliseconds> within)
{
    // A closed port, a lost line or a stop also ends the wait, which is why the conditions are
    // tested again afterwards.
    const auto arrived = [this] {
        return m_port.bytesAvailable() > 0 || !m_port.isOpen() || m_port.isLineLost() || stopped();
    };
    const std::chrono::milliseconds wait = within ? std::min(*within, m_silence) : m_silence;
    const QDeadlineTimer ends(wait);
    const WaitLife::Wait waiting(m_life, ends);
    // A stop wins over bytes already received, whereas a lost line still hands out what has
    // arrived.
    if (!m_port.isOpen() || !comm::waitUntil(arrived, wait) || stopped() ||
        m_port.bytesAvailable() <= 0)
        return std::nullopt;
    const QByteArray byte = m_port.read(1);
    if (byte.isEmpty())
        return std::nullopt;
    return quint8(byte[0]);
}

std::optional<quint8> SioLink::waitControlByte(std::optional<std::chrono::milliseconds> within)
{
    const auto byte = waitByte(within);
    if (byte) {
        const char c = char(*byte);
        log(false, QByteArrayView(&c, 1));
    }
    return byte;
}

bool SioLink::send(QByteArrayView bytes)
{
    if (!m_port.write(bytes).ok())
        return false;
    log(true, bytes);
    return true;
}

bool SioLink::sendControl(quint8 byte)
{
    m_port.clearOutput();
    const char c = char(byte);
    return send(QByteArrayView(&c, 1));
}

void SioLink::log(bool sent, QByteArrayView bytes, bool frame)
{
    if (!m_log || !m_log->isOpen())
        return;
    // Only whole frames are searched for passcode positions; single control bytes get an empty
    // list.
    m_log->write(sent ? CommLog::Direction::Sent : CommLog::Direction::Received, bytes,
                 frame ? passcodePositions(bytes) : QList<qsizetype>{});
}
