/*
 * Builds the fixed-size messages of the link and interprets those received. The make functions end
 * in MakeRequestMsg, with the sequence number and status byte chosen by protocol variant. For
 * incoming bytes, fromBytes makes the message, detectVariant tells the variants apart, and
 * readStatus and isLastBlock need that variant, since one status byte can mean different things in
 * each. The functions share no state and work only on their arguments.
 */
#include "link/link_msg.h"

#include <algorithm>

// A short payload fills only the front, and the rest stays as a new LinkMsg has it. Bytes beyond
// kLinkMsgSize are dropped.
LinkMsg LinkMsg::fromBytes(QByteArrayView payload)
{
    LinkMsg msg;
    const qsizetype n = std::min<qsizetype>(payload.size(), kLinkMsgSize);
    for (qsizetype i = 0; i < n; ++i)
        msg.bytes[size_t(i)] = quint8(payload[i]);
    return msg;
}

// The length may claim more than a block holds, so the count is capped before the copy.
QByteArray LinkMsg::data() const
{
    const int n = std::min<int>(dataLen(), kLinkDataSize);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()) + kLinkHeaderSize, n);
}

QByteArray LinkMsg::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), kLinkMsgSize);
}

// `msg` must have room for eight bytes. The sequence number goes high byte first: 258 is stored as
// 1, 2.
void MakeMsgHeader(quint8* msg, quint8 msgId, quint8 subcode, quint8 phase, quint16 seqNo,
                   quint8 dataLen, quint8 status)
{
    msg[0] = kMarkerMainLink;
    msg[1] = msgId;
    msg[2] = subcode;
    msg[3] = phase;
    msg[4] = quint8(seqNo >> 8);
    msg[5] = quint8(seqNo & 0xFF);
    msg[6] = dataLen;
    msg[7] = status;
}

LinkMsg MakeRequestMsg(quint8 msgId, quint16 seqNo, quint8 dataLen, quint8 status)
{
    LinkMsg msg;
    MakeMsgHeader(msg.bytes.data(), msgId, kSubcodeRequest, quint8(LinkPhase::Request), seqNo,
                  dataLen, status);
    return msg;
}

quint16 requestSeqNo(ProtocolVariant variant)
{
    return variant == ProtocolVariant::Nibble ? 0 : 1;
}

quint8 requestStatus(ProtocolVariant variant)
{
    return variant == ProtocolVariant::Nibble ? 0xFF : 0xEF;
}

quint8 ackStatus(ProtocolVariant variant)
{
    return variant == ProtocolVariant::Nibble ? 0x01 : 0xE1;
}

// Text beyond kLinkDataSize is cut off, not split into further blocks, and the length byte gives
// the count actually copied. The subcode set by MakeRequestMsg is then overwritten.
LinkMsg makeRequest(ProtocolVariant variant, quint8 msgId, quint8 subcode, QByteArrayView text)
{
    const int n = int(std::min<qsizetype>(text.size(), kLinkDataSize));
    LinkMsg msg = MakeRequestMsg(msgId, requestSeqNo(variant), quint8(n), requestStatus(variant));
    msg.bytes[2] = subcode;
    for (int i = 0; i < n; ++i)
        msg.bytes[size_t(kLinkHeaderSize + i)] = quint8(text[i]);
    return msg;
}

LinkMsg makeAckMsg(ProtocolVariant variant, quint8 msgId)
{
    return MakeRequestMsg(msgId, requestSeqNo(variant), 0, ackStatus(variant));
}

LinkMsg makeKeepAliveMsg(ProtocolVariant variant)
{
    return makeRequest(variant, kMsgKeepAlive, kSubcodeRequest);
}

LinkMsg makeLoginMsg(ProtocolVariant variant)
{
    return makeRequest(variant, kMsgLinkControl, kSubcodeLogin);
}

LinkMsg makeLogoffMsg(ProtocolVariant variant)
{
    return makeRequest(variant, kMsgLinkControl, kSubcodeLogoff);
}

// The nibble variant looks at the lower four bits only. So 0x21 is an Ack there but data in the
// E-code variant, and 0xEF is plain data there but the last data here.
LinkStatus readStatus(ProtocolVariant variant, quint8 status)
{
    if (variant == ProtocolVariant::Nibble) {
        switch (status & 0x0F) {
        case 0:
            return LinkStatus::NoData;
        case 1:
            return LinkStatus::Ack;
        case 2:
            return LinkStatus::Refused;
        case 3:
            return LinkStatus::Busy;
        default:
            return LinkStatus::Data;
        }
    }
    // The whole byte: 0x00 to 0x03 are data here, as any other value is.
    switch (status) {
    case 0xE0:
        return LinkStatus::NoData;
    case 0xE1:
        return LinkStatus::Ack;
    case 0xE2:
        return LinkStatus::Refused;
    case 0xE3:
        return LinkStatus::Busy;
    case 0xEF:
        return LinkStatus::LastData;
    default:
        return LinkStatus::Data;
    }
}

// Requests built above meet this test themselves: they carry sequence number 0 in the nibble
// variant and status 0xEF in the other.
bool isLastBlock(ProtocolVariant variant, const LinkMsg& msg)
{
    return variant == ProtocolVariant::Nibble ? msg.seqNo() == 0 : msg.status() == 0xEF;
}

// Both signs are needed for E-code; status 0xE1 with sequence number 0 still counts as nibble.
ProtocolVariant detectVariant(const LinkMsg& msg)
{
    return msg.seqNo() == 1 && (msg.status() & 0xF0) == 0xE0 ? ProtocolVariant::ECode
                                                             : ProtocolVariant::Nibble;
}

// Families 1 to 4 hold four kinds each: 0x23 gives (2 - 1) * 4 + 3 + 1 = 8. Families A and B start
// at 30 and 34, so 0xB2 gives 36. A member above 3 falls through to the single codes, and a code
// listed nowhere comes back unchanged.
quint8 systemKindFromTypeCode(quint8 code)
{
    const quint8 family = code >> 4;
    const quint8 member = code & 0x0F;
    switch (family) {
    case 0x1:
    case 0x2:
    case 0x3:
    case 0x4:
        if (member <= 3)
            return quint8((family - 1) * 4 + member + 1);
        break;
    case 0xA:
    case 0xB:
        if (member <= 3)
            return quint8((family == 0xA ? 30 : 34) + member);
        break;
    default:
        break;
    }
    switch (code) {
    case 0x50:
        return 17;
    case 0x60:
        return 18;
    case 0x63:
        return 33;
    case 0x70:
        return 19;
    case 0x73:
        return 37;
    case 0x80:
        return 20;
    case 0x90:
        return 21;
    default:
        return code;
    }
}

// Only the upper four bits count, and they do not match the families of the type code: nibble 3
// gives 18 here, while type code 0x30 gives 9. The caller must be ready for no result, as with
// 0x00 or 0x50.
std::optional<quint8> systemKindFromStatusNibble(quint8 status)
{
    switch (status >> 4) {
    case 1:
        return 1;
    case 2:
        return 5;
    case 3:
        return 18;
    case 4:
        return 17;
    default:
        return std::nullopt;
    }
}
