#pragma once

#include <array>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>

/// The fixed 80-byte message of the main link, its two protocol variants
/// and the rules that read and build it. Plain functions on bytes: no port,
/// no timer, no state.

constexpr int kLinkMsgSize = 80;
constexpr int kLinkHeaderSize = 8;
constexpr int kLinkDataSize = 72;

constexpr quint8 kMarkerMainLink = 0x01;
constexpr quint8 kMarkerProgramFile = 0xFA;

/// Message ids with a meaning of their own; the others name MMC tables.
constexpr quint8 kMsgKeyedRequest = 237;
constexpr quint8 kMsgLinkControl = 254;
constexpr quint8 kMsgKeepAlive = 255;
/// The tables that carry the log-in passcodes: the system's (801) and the
/// tenants' (201). Their data never goes into the communication log.
constexpr quint8 kMsgSystemPasscode = 129;
constexpr quint8 kMsgTenantPasscodes = 96;
/// The table the identity record of the log-in reply is stored in.
constexpr int kIdentityTable = 20000;

/// msg_subcode of requests, and of message 254.
constexpr quint8 kSubcodeRequest = 0xFF;
constexpr quint8 kSubcodeLogin = 1;
constexpr quint8 kSubcodeLogoff = 0;

/// Byte 3.
enum class LinkPhase : quint8
{
    Request = 0xF0,
    UploadOne = 0xF1,
    UploadFirst = 0xF2,
    UploadNext = 0xF3,
    UploadLast = 0xF4
};

/// The two flavours of the message the telephone systems speak
/// (AppState::gNibbleVariant is true for Nibble).
enum class ProtocolVariant
{
    Nibble,
    ECode
};

/// Byte 7 as read in either variant.
enum class LinkStatus
{
    NoData,
    Ack,
    Refused,
    Busy,
    Data,
    LastData
};

/// The outcome of an exchange (gLinkState), with the values callers test.
enum class LinkState : quint8
{
    Failed = 0,
    Ok = 1,
    Refused = 2,
    Released = 3,
    NoData = 4,
    /// The reply came whole, but the working copy did not take its data:
    /// the link stands, and the caller tells the user (see
    /// TelephoneLink::reportNotStored).
    NotStored = 5,
    Busy = 6
};

/// One message. Bytes beyond a short payload read as 0xFF.
class LinkMsg
{
public:
    LinkMsg() { bytes.fill(0xFF); }
    /// The first 80 bytes of `payload`; a shorter one is padded with 0xFF.
    static LinkMsg fromBytes(QByteArrayView payload);

    quint8 marker() const { return bytes[0]; }
    quint8 msgId() const { return bytes[1]; }
    quint8 subcode() const { return bytes[2]; }
    quint8 phase() const { return bytes[3]; }
    quint16 seqNo() const { return quint16(bytes[4] << 8 | bytes[5]); }
    quint8 dataLen() const { return bytes[6]; }
    quint8 status() const { return bytes[7]; }
    /// The valid data bytes: data_len of them, never more than 72.
    QByteArray data() const;

    QByteArray toByteArray() const;

    std::array<quint8, kLinkMsgSize> bytes;
};

/// A request in the manner of the original builder: marker 0x01, the id,
/// sub-code 0xFF, phase 0xF0, seq_no big-endian, data_len, status, and
/// 0xFF in bytes 8 to 79.
LinkMsg MakeRequestMsg(quint8 msgId, quint16 seqNo, quint8 dataLen, quint8 status);
/// Writes bytes 0 to 7 only (marker 0x01 and the six fields); the caller
/// fills the data. `msg` must hold at least 8 bytes.
void MakeMsgHeader(quint8* msg, quint8 msgId, quint8 subcode, quint8 phase, quint16 seqNo,
                   quint8 dataLen, quint8 status);

/// The values that differ between the variants.
quint16 requestSeqNo(ProtocolVariant variant);
quint8 requestStatus(ProtocolVariant variant);
quint8 ackStatus(ProtocolVariant variant);

/// A request for `msgId` with a sub-code and, for the keyed request, its
/// characters in the data area (data_len = their number, at most 72).
LinkMsg makeRequest(ProtocolVariant variant, quint8 msgId, quint8 subcode,
                    QByteArrayView text = {});
/// The acknowledgement the PC sends for a reply to `msgId`.
LinkMsg makeAckMsg(ProtocolVariant variant, quint8 msgId);
LinkMsg makeKeepAliveMsg(ProtocolVariant variant);
LinkMsg makeLoginMsg(ProtocolVariant variant);
LinkMsg makeLogoffMsg(ProtocolVariant variant);

/// Reads a received status byte: the low nibble in the nibble variant,
/// the whole byte in the E-code variant, where only 0xE0 to 0xE3 are
/// control statuses (0x01 on a block of that variant is data). An upload's
/// answer is read by its own rule (acceptsUploadBlock).
LinkStatus readStatus(ProtocolVariant variant, quint8 status);
/// The last block of a reply or upload: seq_no 0 (nibble) or status 0xEF.
bool isLastBlock(ProtocolVariant variant, const LinkMsg& msg);
/// The variant a first reply speaks: E-code when seq_no is 1 and the high
/// nibble of the status is 0xE.
ProtocolVariant detectVariant(const LinkMsg& msg);

/// The system kind an E-code login reply names in its first data byte;
/// codes without a kind of their own are returned unchanged.
quint8 systemKindFromTypeCode(quint8 code);
/// The system kind the high nibble of a nibble login reply's status names;
/// none for a nibble that names no kind.
std::optional<quint8> systemKindFromStatusNibble(quint8 status);
