#pragma once

#include <optional>

#include <QByteArray>

#include "link/link_msg.h"

/// The decisions of the reply paths, apart from the ports: each takes the
/// received bytes and says what the exchange does next.

/// The protocol variant in force and whether the next reply decides it
/// (gNibbleVariant and gDetectVariant).
struct VariantChoice
{
    ProtocolVariant variant = ProtocolVariant::ECode;
    bool detect = true;

    /// Decides the variant from `block` when a decision is due.
    void detectFrom(const LinkMsg& block);
};

/// Whether a serial reply payload holds the whole header and the data bytes
/// its data_len claims. Only bytes received count: a shorter payload is a
/// bad frame, never a block padded out to its claim.
bool holdsClaimedData(QByteArrayView payload);

/// Reads the blocks of one serial reply, one good frame at a time.
class SioReplyReader
{
public:
    struct Step
    {
        enum Kind
        {
            /// A block of another message, out of sequence or short of its
            /// data: counts as a bad frame.
            Ignored,
            /// A data block; more follow. `sendAck` after every 24th.
            More,
            /// The reply is over with `state`; `sendAck` after a last data block.
            Done
        };
        Kind kind = Ignored;
        LinkState state = LinkState::Ok;
        bool sendAck = false;
        /// A reply to message 254 that the login reply handling reads.
        bool loginReply = false;
    };

    explicit SioReplyReader(quint8 msgId) : m_msgId(msgId) {}

    Step onBlock(QByteArrayView payload, VariantChoice& variant);
    /// The data areas of the blocks so far, in order.
    const QByteArray& data() const { return m_data; }

private:
    quint8 m_msgId;
    int m_blocks = 0;
    QByteArray m_data;
};

/// Gathers the bytes of one TCP reply as they arrive, in pieces of any size.
class LanReplyAssembler
{
public:
    /// A reply never holds more blocks than seq_no can count.
    static constexpr qsizetype kMaxBytes = qsizetype(0x7FFF) * kLinkMsgSize;

    struct Progress
    {
        /// Whole blocks completed by this piece.
        int newBlocks = 0;
        /// Acknowledgements due: one per completed 24th data block.
        int acksDue = 0;
        bool complete = false;
        /// More bytes than any reply holds.
        bool overflow = false;
    };

    Progress feed(QByteArrayView bytes, VariantChoice& variant);
    void reset();

    const QByteArray& buffer() const { return m_buffer; }
    bool isEmpty() const { return m_buffer.isEmpty(); }
    /// The first whole block of the reply.
    std::optional<LinkMsg> firstBlock() const;

private:
    QByteArray m_buffer;
    qsizetype m_scanned = 0;
    bool m_complete = false;
};

/// The data of a complete TCP data reply: the blocks of `msgId` in order
/// (in the E-code variant only those numbered one after the other), up to
/// the last-block mark. `last` is false when no block carried that mark.
struct LanReplyData
{
    QByteArray data;
    bool last = false;
};
LanReplyData unpackLanReply(QByteArrayView buffer, quint8 msgId, ProtocolVariant variant);

/// What a reply to message 254 means.
struct LoginReply
{
    /// The outcome it sets; none when it leaves the exchange's outcome.
    std::optional<LinkState> state;
    /// Sub-code 0: the system released the link.
    bool released = false;
    /// The system kind a nibble reply names.
    std::optional<quint8> systemKind;
    /// The identity record of an E-code reply, its first byte already the
    /// system kind, for the record codec (message 254).
    QByteArray identity;
};
LoginReply RxLoginReply(const LinkMsg& reply, ProtocolVariant variant);

/// What the status of a TCP reply's first block says before its data is
/// looked at: no data, refused or busy; none for an acknowledgement or data.
std::optional<LinkState> lanStatusOutcome(const LinkMsg& first, ProtocolVariant variant);
