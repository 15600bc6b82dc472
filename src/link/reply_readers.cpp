/*
 * Turns received link bytes into decisions about how an exchange goes on. Serial replies come in
 * one frame payload at a time, are checked for message and sequence and answered with a step; TCP
 * replies are gathered as a byte stream, cut into blocks and unpacked in a separate pass. Both
 * paths share the caller's variant choice, which has to be settled before a status byte is read,
 * because its meaning depends on the variant.
 */
#include "link/reply_readers.h"

#include <algorithm>

namespace {

// Blocks are acknowledged after every 24th, so the system never runs far
// ahead of the PC.
constexpr int kAckEvery = 24;

// Whether a whole TCP block ends the reply it belongs to.
bool endsLanReply(const LinkMsg& block, ProtocolVariant variant)
{
    // With sequence numbers 0xE is looked for in the high four bits alone: 0xE1 ends the reply,
    // 0xD1 does not. The nibble variant marks the end with sequence number 0 instead.
    return variant == ProtocolVariant::Nibble ? block.seqNo() == 0
                                              : (block.status() & 0xF0) == 0xE0;
}

// An empty result means the status does not settle the exchange by itself, so callers go on to
// treat the block as an acknowledgement or as data.
std::optional<LinkState> controlOutcome(LinkStatus status)
{
    switch (status) {
    case LinkStatus::NoData:
        return LinkState::NoData;
    case LinkStatus::Refused:
        return LinkState::Refused;
    case LinkStatus::Busy:
        return LinkState::Busy;
    default:
        return std::nullopt;
    }
}

} // namespace

bool holdsClaimedData(QByteArrayView payload)
{
    // Must come first: the length byte at index 6 is read below.
    if (payload.size() < kLinkHeaderSize)
        return false;
    // Capped at the data area of a block, so a larger length byte cannot demand more than a block
    // holds.
    const int claimed = std::min<int>(quint8(payload[6]), kLinkDataSize);
    return payload.size() >= kLinkHeaderSize + claimed;
}

void VariantChoice::detectFrom(const LinkMsg& block)
{
    if (!detect)
        return;
    // One decision per request: with the flag cleared, later blocks leave the variant alone.
    variant = detectVariant(block);
    detect = false;
}

// Leaves the step at Ignored for a block it does not take, and then stores nothing from it.
SioReplyReader::Step SioReplyReader::onBlock(QByteArrayView payload, VariantChoice& variant)
{
    Step step;
    if (!holdsClaimedData(payload))
        return step;
    const LinkMsg block = LinkMsg::fromBytes(payload);
    const quint16 seq = block.seqNo();
    // Has to precede readStatus, which interprets the status byte by the variant.
    variant.detectFrom(block);
    const LinkStatus status = readStatus(variant.variant, block.status());
    // Blocks count from 1: after two stored blocks, number 3 is taken and a repeated 2 is not, so
    // its data is not appended twice. Number 0 passes at any point.
    if ((seq != m_blocks + 1 && seq != 0) || block.msgId() != m_msgId)
        return step;

    step.kind = Step::Done;
    if (const auto outcome = controlOutcome(status)) {
        step.state = *outcome;
        return step;
    }
    if (status == LinkStatus::Ack) {
        if (m_msgId == kMsgLinkControl) {
            // Every accepted login decides the variant again.
            if (block.subcode() == kSubcodeLogin)
                variant.variant =
                    block.status() == 0xE1 ? ProtocolVariant::ECode : ProtocolVariant::Nibble;
            step.loginReply = true;
        }
        return step;
    }

    // Reached by data blocks only, as outcomes and acknowledgements have returned above.
    m_data.append(block.data());
    ++m_blocks;
    if (isLastBlock(variant.variant, block)) {
        step.sendAck = true;
        return step;
    }
    step.kind = Step::More;
    step.sendAck = seq % kAckEvery == 0;
    return step;
}

LanReplyAssembler::Progress LanReplyAssembler::feed(QByteArrayView bytes, VariantChoice& variant)
{
    Progress progress;
    // Bytes arriving after the end of the reply are dropped until reset().
    if (m_complete)
        return progress;
    m_buffer.append(bytes);
    // Checked before scanning. The bytes stay in the buffer, so later calls report overflow too
    // until reset().
    if (m_buffer.size() > kMaxBytes) {
        progress.overflow = true;
        return progress;
    }
    // m_scanned stays on a block boundary; a partial block at the end waits for the next piece.
    while (m_scanned + kLinkMsgSize <= m_buffer.size()) {
        const LinkMsg block = LinkMsg::fromBytes(QByteArrayView(m_buffer).sliced(m_scanned));
        m_scanned += kLinkMsgSize;
        ++progress.newBlocks;
        variant.detectFrom(block);
        if (endsLanReply(block, variant.variant)) {
            progress.complete = m_complete = true;
            // Cuts off whatever followed the last block, so buffer() holds whole blocks only.
            m_buffer.truncate(m_scanned);
            break;
        }
        // The ending block has left the loop by now, so it is not counted among the
        // acknowledgements due.
        if (block.seqNo() % kAckEvery == 0)
            ++progress.acksDue;
    }
    return progress;
}

void LanReplyAssembler::reset()
{
    m_buffer.clear();
    m_scanned = 0;
    m_complete = false;
}

std::optional<LinkMsg> LanReplyAssembler::firstBlock() const
{
    if (m_buffer.size() < kLinkMsgSize)
        return std::nullopt;
    return LinkMsg::fromBytes(m_buffer);
}

LanReplyData unpackLanReply(QByteArrayView buffer, quint8 msgId, ProtocolVariant variant)
{
    LanReplyData out;
    int blocks = 0;
    for (qsizetype at = 0; at + kLinkMsgSize <= buffer.size(); at += kLinkMsgSize) {
        const LinkMsg block = LinkMsg::fromBytes(buffer.sliced(at));
        if (block.msgId() != msgId)
            continue;
        // The count of stored blocks gives the number expected next, so a repeated block is
        // skipped.
        if (variant == ProtocolVariant::ECode && block.seqNo() != blocks + 1)
            continue;
        // A block without data does not advance the count, but it can still carry the last-block
        // mark.
        if (block.dataLen() > 0) {
            out.data.append(block.data());
            ++blocks;
        }
        if (isLastBlock(variant, block)) {
            out.last = true;
            break;
        }
    }
    return out;
}

LoginReply RxLoginReply(const LinkMsg& reply, ProtocolVariant variant)
{
    LoginReply out;
    if (reply.subcode() == kSubcodeLogoff) {
        out.released = true;
        return out;
    }
    if (reply.subcode() != kSubcodeLogin)
        return out;
    // Both variants can refuse a login or have nothing to say.
    if (const auto outcome = controlOutcome(readStatus(variant, reply.status()))) {
        out.state = *outcome;
        return out;
    }
    if (variant == ProtocolVariant::Nibble) {
        out.systemKind = systemKindFromStatusNibble(reply.status());
        return out;
    }
    // Also protects the write to the first identity byte below, which needs at least one byte of
    // data.
    if (reply.dataLen() == 0) {
        out.state = LinkState::Failed;
        return out;
    }
    out.identity = reply.data();
    out.identity[0] = char(systemKindFromTypeCode(quint8(out.identity[0])));
    return out;
}

std::optional<LinkState> lanStatusOutcome(const LinkMsg& first, ProtocolVariant variant)
{
    return controlOutcome(readStatus(variant, first.status()));
}
