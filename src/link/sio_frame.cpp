/*
 * Builds and checks the serial frame around a payload, and gathers a received one byte by byte.
 * Sender and receiver share the same XOR routine, so they agree on which bytes the check covers.
 */
#include "link/sio_frame.h"

#include <QtGlobal>

quint8 MakeFrameBcc(QByteArrayView frame)
{
    quint8 bcc = 0;
    // Payload 41 42 gives the frame 02 00 02 41 42 xx 03: indexes 1 to 4 are combined, 00^02^41^42
    // = 01.
    for (qsizetype i = 1; i <= frame.size() - 3; ++i)
        bcc ^= quint8(frame[i]);
    return bcc;
}

bool CheckFrameBcc(QByteArrayView frame)
{
    return frame.size() >= kFrameOverhead && MakeFrameBcc(frame) == quint8(frame[frame.size() - 2]);
}

QByteArray makeSioFrame(QByteArrayView payload)
{
    Q_ASSERT(payload.size() <= kMaxFramePayload);
    const qsizetype n = payload.size();
    QByteArray frame;
    frame.reserve(n + kFrameOverhead);
    frame.append(char(kStx));
    frame.append(char(n >> 8));
    frame.append(char(n & 0xFF));
    frame.append(payload);
    frame.append(char(0));
    frame.append(char(kEtx));
    // Filled in last, since MakeFrameBcc counts back from the end and needs the frame at full
    // size.
    frame[n + 3] = char(MakeFrameBcc(frame));
    return frame;
}

SioFrameReceiver::Outcome SioFrameReceiver::feed(quint8 byte)
{
    if (m_frame.isEmpty() && byte != kStx)
        return Outcome::Incomplete;
    m_frame.append(char(byte));
    if (m_frame.size() == 3)
        m_length = quint8(m_frame[1]) << 8 | quint8(m_frame[2]);
    // A length of -1 means that the length bytes have not both arrived.
    if (m_length < 0 || m_frame.size() < m_length + kFrameOverhead)
        return Outcome::Incomplete;
    if (quint8(m_frame.back()) != kEtx)
        return Outcome::BadEnd;
    return CheckFrameBcc(m_frame) ? Outcome::Good : Outcome::BadCheck;
}

void SioFrameReceiver::reset()
{
    m_frame.clear();
    m_length = -1;
}

QByteArray SioFrameReceiver::payload() const
{
    if (m_length < 0 || m_frame.size() < m_length + kFrameOverhead)
        return {};
    return m_frame.mid(3, m_length);
}
