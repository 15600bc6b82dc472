// The block upload: one table's records cut into numbered blocks and
// delivered one by one, each awaiting the system's answer.

#include "link/telephone_link_upload.h"

#include <algorithm>
#include <string>

#include <QDebug>

#include "link/telephone_link.h"
#include "shell/app_state.h"

namespace {

// Attempts at one block before it is given up.
constexpr int kMaxAttempts = 10;
// Systems of these kinds answer only every 24th block on a serial line.
constexpr quint8 kSparseKinds[] = {17, 18};
constexpr int kAnswerEvery = 24;
// Storing this table keeps those systems busy longer than the usual silence.
constexpr quint8 kMsgSlowToStore = 41;
// "The system refused it and does not hold the change."
constexpr int kRefusedUploadText = 9706;

class UploadCategory final : public std::error_category
{
public:
    const char* name() const noexcept override { return "upload"; }
    std::string message(int value) const override
    {
        switch (static_cast<UploadErrc>(value)) {
        case UploadErrc::Unsendable:
            return "the records cannot be sent";
        case UploadErrc::NoConnection:
            return "the connection is gone";
        case UploadErrc::NotAccepted:
            return "the system took no frame";
        case UploadErrc::NoAnswer:
            return "the system did not accept a block";
        case UploadErrc::Cancelled:
            return "stopped by the user";
        case UploadErrc::Refused:
            return "the system refused a block";
        }
        return "upload error";
    }
};

bool answersSparsely(quint8 systemKind)
{
    return std::ranges::find(kSparseKinds, systemKind) != std::end(kSparseKinds);
}

Error unsendable(const QString& why)
{
    return makeError(UploadErrc::Unsendable, why);
}

// How many blocks the records make.
qsizetype blockCount(int recordSize, qsizetype total)
{
    if (total <= kLinkDataSize)
        return 1;
    if (recordSize <= kLinkDataSize) {
        const qsizetype perBlock = kLinkDataSize / recordSize * recordSize;
        return (total + perBlock - 1) / perBlock;
    }
    return total / recordSize * ((recordSize + kLinkDataSize - 1) / kLinkDataSize);
}

// The block count the progress bar runs to. It can overrate the real count
// by a block per record (records of exactly 144 bytes), as the systems'
// own tools did; the last block always fills the bar.
double progressEstimate(int recordSize, qsizetype total)
{
    if (recordSize > kLinkDataSize)
        return double(total / recordSize * (recordSize / kLinkDataSize + 1));
    if (total <= kLinkDataSize)
        return 1;
    return double(total / (kLinkDataSize / recordSize * recordSize) + 1);
}

} // namespace

const std::error_category& uploadCategory()
{
    static const UploadCategory category;
    return category;
}

Result<QList<UploadBlock>> cutUploadBlocks(quint8 msgId, LinkPhase phase, int recordSize,
                                           QByteArrayView records, ProtocolVariant variant)
{
    const qsizetype total = records.size();
    if (recordSize < 1 || recordSize > 255)
        return unsendable(QStringLiteral("record size %1 is not 1 to 255").arg(recordSize));
    if (total == 0 || total % recordSize != 0)
        return unsendable(
            QStringLiteral("%1 bytes are no whole records of %2 bytes").arg(total).arg(recordSize));
    const qsizetype count = blockCount(recordSize, total);
    if (count > kMaxUploadBlocks)
        return unsendable(QStringLiteral("%1 blocks are more than one message holds").arg(count));

    const bool wholeRecords = recordSize <= kLinkDataSize;
    const int perBlock = kLinkDataSize / recordSize * recordSize;
    const int parts = recordSize / kLinkDataSize;
    const double estimate = progressEstimate(recordSize, total);
    // A long record's parts count down from `parts`, its final part is 0.
    quint8 sub = wholeRecords ? kSubcodeRequest : quint8(parts + 1);
    int recordLeft = recordSize;

    QList<UploadBlock> blocks;
    blocks.reserve(count);
    for (qsizetype at = 0; at < total;) {
        const qsizetype remaining = total - at;
        const bool last = remaining <= kLinkDataSize;
        int length = perBlock;
        if (last) {
            length = int(remaining);
            if (!wholeRecords)
                sub = 0;
        } else if (!wholeRecords) {
            if (recordLeft <= kLinkDataSize) {
                sub = 0;
                length = recordLeft;
            } else {
                --sub;
                length = kLinkDataSize;
                recordLeft -= kLinkDataSize;
            }
        }
        const quint16 number = quint16(blocks.size() + 1);
        const bool nibble = variant == ProtocolVariant::Nibble;
        UploadBlock block;
        MakeMsgHeader(block.msg.bytes.data(), msgId, sub, quint8(phase),
                      last && nibble ? quint16(0) : number, quint8(length),
                      last && !nibble ? quint8(0xEF) : quint8(0xFF));
        std::copy_n(records.data() + at, length, block.msg.bytes.begin() + kLinkHeaderSize);
        block.progress = last ? TelephoneLink::kProgressMax
                              : double(blocks.size()) / estimate * TelephoneLink::kProgressMax;
        blocks.append(block);
        at += length;
        if (!wholeRecords && sub == 0) {
            sub = quint8(parts + 1);
            recordLeft = recordSize;
        }
    }
    return blocks;
}

bool awaitsSerialUploadAnswer(const LinkMsg& block, quint8 systemKind)
{
    return !answersSparsely(systemKind) || block.seqNo() % kAnswerEvery == 0;
}

bool acceptsUploadBlock(const LinkMsg& block, const LinkMsg& answer)
{
    return answer.msgId() == block.msgId() && answer.subcode() == block.subcode() &&
           (answer.status() == 0x01 || answer.status() == 0xE1);
}

bool refusesUploadBlock(const LinkMsg& block, const LinkMsg& answer)
{
    return answer.msgId() == block.msgId() && answer.subcode() == block.subcode() &&
           (answer.status() == 0x02 || answer.status() == 0xE2);
}

Result<void> TelephoneLink::TxUploadBlocks(quint8 msgId, LinkPhase phase, int recordSize,
                                           QByteArrayView records, UploadReport report)
{
    ResetLinkState();
    m_ctx.gCurMsgId = msgId;
    m_ctx.uploadWritten = false;
    const auto blocks = cutUploadBlocks(msgId, phase, recordSize, records, variant());
    if (!blocks) {
        qWarning().noquote() << "message" << msgId << "not sent:" << blocks.error().message;
        m_ctx.gLinkState = LinkState::Failed;
        reportFailure(text(2300) + QStringLiteral("\r\n") + blocks.error().message, text(2301),
                      UserMessages::Icon::Critical);
        m_ctx.gCurMsgId = kMsgKeepAlive;
        return blocks.error();
    }
    // No keep-alive or lock-out tick cuts in between two blocks.
    ++m_exchangeDepth;
    m_uploadReport = report;
    Result<void> outcome;
    for (const UploadBlock& block : *blocks) {
        m_ctx.gFirstBlockSent = true;
        setProgress(block.progress);
        outcome = TxUploadBlock(block.msg);
        if (!outcome)
            break;
    }
    --m_exchangeDepth;
    m_uploadReport = UploadReport::ByLink;
    m_ctx.gCurMsgId = kMsgKeepAlive;
    m_life.refresh();
    superviseLineLater();
    return outcome;
}

Result<void> TelephoneLink::TxUploadBlock(const LinkMsg& block)
{
    const bool lan = m_state.gLinkKind == LinkKind::Lan;
    auto fail = [this](UploadErrc why) -> Result<void> {
        m_ctx.gLinkState = LinkState::Failed;
        // One the user stopped needs no message.
        if (m_state.gUserCancel)
            return makeError(UploadErrc::Cancelled, {});
        QString said = text(why == UploadErrc::NoConnection ? 2227 : 2300);
        if (why == UploadErrc::Refused)
            said += QStringLiteral("\r\n") + text(kRefusedUploadText);
        if (m_uploadReport == UploadReport::ByCaller) {
            // The caller says it all, that the link closed too.
            m_lineClosedTold = activeLine().isLineLost();
            return makeError(why, said);
        }
        if (why == UploadErrc::NoConnection)
            reportNoConnection();
        else if (activeLine().isLineLost())
            reportLineClosed();
        else
            reportFailure(said, text(2301), UserMessages::Icon::Critical);
        return makeError(why, said);
    };
    // The last answer refused the block: asked again, the system might
    // still take it, but given up, it holds nothing of it.
    bool refused = false;
    WaitLife::Attempts attempts(&m_life, kMaxAttempts);
    for (int attempt = 0; attempt < kMaxAttempts && !m_state.gUserCancel; ++attempt) {
        attempts.begin(attempt + 1);
        if (lan) {
            if (!m_tcp.isOpen())
                return fail(UploadErrc::NoConnection);
            m_lanReply.reset();
            m_replyDone = false;
            m_ctx.gLinkState = LinkState::Ok;
            if (m_tcp.write(block.toByteArray()).ok()) {
                m_ctx.uploadWritten = true;
                m_lanUploadWaiting = true;
                waitLanReply();
                m_lanUploadWaiting = false;
            }
            // The system let the link go; the user has been told.
            if (m_ctx.gLinkState == LinkState::Released) {
                m_ctx.gLinkState = LinkState::Failed;
                return makeError(UploadErrc::NoConnection, text(2279));
            }
            if (m_replyDone && m_ctx.gLinkState == LinkState::Ok)
                return {};
            // A refusal is final: the system did not take the block, and
            // sending it again would not change its mind.
            if (m_replyDone && m_ctx.gLinkState == LinkState::Refused)
                return fail(UploadErrc::Refused);
            // No data or busy: the block goes again.
            continue;
        }
        const bool taken = m_sio.TxSioFrame(block.toByteArray());
        m_ctx.uploadWritten = m_ctx.uploadWritten || m_sio.frameWritten();
        if (!taken)
            return fail(UploadErrc::NotAccepted);
        if (!awaitsSerialUploadAnswer(block, m_state.gSystemKind)) {
            m_ctx.gLinkState = LinkState::Ok;
            return {};
        }
        // The reply interval stands in for the longer silence such a
        // system needs.
        const bool slow = answersSparsely(m_state.gSystemKind) && block.msgId() == kMsgSlowToStore;
        if (slow)
            m_sio.setSilence(m_timings.replyWait);
        QByteArray answer;
        const bool answered = m_sio.RxSioEnq() && m_sio.RxSioFrame(answer);
        if (slow)
            m_sio.setSilence(m_timings.sioSilence);
        if (answered && acceptsUploadBlock(block, LinkMsg::fromBytes(answer))) {
            m_ctx.gLinkState = LinkState::Ok;
            return {};
        }
        // Any other answer, a refusal among them, is a failed attempt.
        refused = answered && refusesUploadBlock(block, LinkMsg::fromBytes(answer));
    }
    return fail(refused ? UploadErrc::Refused : UploadErrc::NoAnswer);
}
