#pragma once

#include <QByteArray>
#include <QByteArrayView>

/// The serial wrapping of one payload: STX, length high, length low, the
/// payload, a check byte (XOR of the length bytes and the payload), ETX;
/// and the single control bytes of the handshake around it.

constexpr quint8 kStx = 0x02;
constexpr quint8 kEtx = 0x03;
constexpr quint8 kEnq = 0x05;
constexpr quint8 kAck = 0x06;
constexpr quint8 kNak = 0x15;

constexpr int kFrameOverhead = 5;
constexpr int kMaxFramePayload = 0xFFFF;

/// XOR of bytes 1 to size - 3 of a whole frame.
quint8 MakeFrameBcc(QByteArrayView frame);
/// True when the XOR of bytes 1 to size - 3 equals byte size - 2.
bool CheckFrameBcc(QByteArrayView frame);
/// The frame of a payload of at most 65535 bytes.
QByteArray makeSioFrame(QByteArrayView payload);

/// Gathers one received frame byte by byte: noise before STX is dropped,
/// the length bytes fix where the frame ends.
class SioFrameReceiver
{
public:
    enum class Outcome
    {
        Incomplete,
        /// Complete, ETX last and the check byte right.
        Good,
        /// Complete, but the last byte is not ETX.
        BadEnd,
        /// Complete and ETX last, but the check byte is wrong.
        BadCheck
    };

    Outcome feed(quint8 byte);
    void reset();

    /// The frame gathered so far (STX first).
    const QByteArray& frame() const { return m_frame; }
    /// The bytes between the length bytes and the check byte of a complete frame.
    QByteArray payload() const;

private:
    QByteArray m_frame;
    int m_length = -1;
};
