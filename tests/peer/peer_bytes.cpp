/*
 * Lays out messages byte by byte: block() puts header and data into a fixed 80 bytes, and frame()
 * wraps a payload for the serial line.
 */
#include "peer_bytes.h"

namespace peer {

QByteArray block(const Header& header, const QByteArray& data)
{
    QByteArray out(kBlockSize, char(0xFF));
    // Longer data is cut, and byte 6 counts only what was copied.
    const int n = int(std::min<qsizetype>(data.size(), kDataArea));
    out[0] = char(0x01);
    out[1] = char(header.msgId);
    out[2] = char(header.subcode);
    out[3] = char(header.phase);
    out[4] = char(header.seq >> 8);
    out[5] = char(header.seq & 0xFF);
    out[6] = char(n);
    out[7] = char(header.status);
    out.replace(kHeader, n, data.left(n));
    return out;
}

QByteArray frame(const QByteArray& payload)
{
    QByteArray out;
    out.append(kStx);
    out.append(char(payload.size() >> 8));
    out.append(char(payload.size() & 0xFF));
    out.append(payload);
    char check = 0;
    // Leaves STX out: payload 41 gives 00 ^ 01 ^ 41 = 40.
    for (qsizetype i = 1; i < out.size(); ++i)
        check = char(check ^ out[i]);
    out.append(check);
    out.append(kEtx);
    return out;
}

} // namespace peer
