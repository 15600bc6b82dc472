#pragma once

#include <QByteArray>

/// The bytes a telephone system puts on the line, built on the system's
/// side of the protocol: 80-byte blocks (8-byte header, 72 data bytes) and
/// their serial frames.
namespace peer {

constexpr int kBlockSize = 80;
constexpr int kHeader = 8;
constexpr int kDataArea = 72;

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr char kEnq = 0x05;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;

constexpr quint8 kPhaseRequest = 0xF0;
/// The phase the system puts into answers that carry no data.
constexpr quint8 kPhaseNone = 0xFF;

struct Header
{
    quint8 msgId = 0;
    quint8 subcode = 0xFF;
    quint8 phase = kPhaseRequest;
    quint16 seq = 0;
    quint8 status = 0xFF;
};

/// A block with `data` (at most 72 bytes) and 0xFF behind it.
QByteArray block(const Header& header, const QByteArray& data = {});

/// Fields of a received block.
inline quint8 byteAt(const QByteArray& msg, int i)
{
    return i < msg.size() ? quint8(msg[i]) : 0xFF;
}
inline quint16 seqOf(const QByteArray& msg)
{
    return quint16(byteAt(msg, 4) << 8 | byteAt(msg, 5));
}

/// STX, length, payload, XOR of length and payload, ETX.
QByteArray frame(const QByteArray& payload);

} // namespace peer
