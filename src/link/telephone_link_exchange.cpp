// The request and reply exchange of the telephone link, over serial and TCP.

#include "link/telephone_link.h"

#include "platform/comm/event_wait.h"
#include "shell/app_state.h"
#include "shell/error_words.h"
#include "shell/shell_ui.h"
#include "shell/wait_indicator.h"

namespace {

// Busy answers, ENQ time-outs and rejected frames an exchange tolerates in a row.
constexpr int kMaxRounds = 10;
// How far one reply block moves the progress bar.
constexpr double kProgressPerBlock = 0.1;
// "The answer of the telephone system could not be stored …", titled "Error".
constexpr int kNotStoredText = 9640;
constexpr int kNotStoredTitle = 2024;
const QString kExchangeCrLf = QStringLiteral("\r\n");

// The system answers an upload block in the upload's phase, and a request
// never in one.
bool inUploadPhase(const LinkMsg& reply)
{
    return reply.phase() >= quint8(LinkPhase::UploadOne) &&
           reply.phase() <= quint8(LinkPhase::UploadLast);
}

} // namespace

void TelephoneLink::ResetLinkState()
{
    m_ctx.gCurMsgId = kMsgKeepAlive;
    m_lanReply.reset();
    m_ctx.gFirstBlockSent = false;
    m_state.gUserCancel = false;
    m_replyDone = false;
    m_ctx.gLinkState = LinkState::Ok;
    m_ctx.storeFailure.clear();
}

void TelephoneLink::RequestMsgAndWait(quint8 msgId, quint8 subcode, const QString& text)
{
    const LinkMsg request = makeRequest(variant(), msgId, subcode, text.toLatin1());
    ResetLinkState();
    m_ctx.gCurMsgId = msgId;
    setProgress(0);
    ++m_exchangeDepth;
    if (m_state.gLinkKind == LinkKind::Lan)
        requestOverLan(request);
    else
        requestOverSerial(request);
    --m_exchangeDepth;
    m_ctx.gCurMsgId = kMsgKeepAlive;
    m_life.refresh();
    superviseLineLater();
}

// --- serial -------------------------------------------------------------------

void TelephoneLink::requestOverSerial(const LinkMsg& request)
{
    // The request never went: nothing took it in.
    bool unanswered = false;
    for (int round = 0; round < kMaxRounds && !m_state.gUserCancel; ++round) {
        if (!m_sio.TxSioFrame(request.toByteArray())) {
            unanswered = true;
            break;
        }
        RxSioReply(request.msgId());
        if (m_ctx.gLinkState == LinkState::Busy)
            continue;
        if (m_ctx.gLinkState != LinkState::Failed)
            return;
        break;
    }
    m_ctx.gLinkState = LinkState::Failed;
    // Stopped by the user, who needs no message about it; a device that
    // went away is a closed link, as a closed TCP connection is.
    if (m_state.gUserCancel)
        return;
    if (m_serial.isLineLost())
        reportLineClosed();
    else if (unanswered)
        reportNoSerialAnswer();
    else
        reportExchangeFailure();
}

void TelephoneLink::RxSioReply(quint8 msgId)
{
    const QByteArray ack = makeAckMsg(variant(), msgId).toByteArray();
    SioReplyReader reader(msgId);
    // Frames in a row that brought nothing usable: rejected, or of another
    // message or out of sequence.
    int bad = 0;
    while (bad < kMaxRounds) {
        if (!m_sio.RxSioEnq()) {
            m_ctx.gLinkState = LinkState::Busy;
            return;
        }
        QByteArray payload;
        // A block short of the data it claims is asked for again.
        if (!m_sio.RxSioFrame(payload, holdsClaimedData)) {
            ++bad;
            continue;
        }
        VariantChoice choice = variantChoice();
        const SioReplyReader::Step step = reader.onBlock(payload, choice);
        keepVariant(choice);
        if (step.kind == SioReplyReader::Step::Ignored) {
            ++bad;
            continue;
        }
        bad = 0;
        if (step.kind == SioReplyReader::Step::More) {
            if (step.sendAck)
                (void)m_sio.TxSioFrame(ack);
            advanceProgress(kProgressPerBlock);
            continue;
        }
        m_ctx.gLinkState = step.state;
        if (step.loginReply)
            applyLoginReply(LinkMsg::fromBytes(payload));
        if (step.sendAck) {
            (void)m_sio.TxSioFrame(ack);
            setProgress(kProgressMax);
            m_ctx.gLinkState =
                storeReplyData(msgId, reader.data()) ? LinkState::Ok : LinkState::NotStored;
        }
        return;
    }
    m_ctx.gLinkState = LinkState::Failed;
}

// --- TCP --------------------------------------------------------------------------

void TelephoneLink::requestOverLan(const LinkMsg& request)
{
    if (!m_tcp.isOpen()) {
        m_ctx.gLinkState = LinkState::Failed;
        reportNoConnection();
        return;
    }
    const bool logoff = request.msgId() == kMsgLinkControl && request.subcode() == kSubcodeLogoff;
    // Only a busy answer asks again: the count shows from the second round.
    WaitLife::Attempts rounds(&m_life, kMaxRounds);
    for (int round = 0; round < kMaxRounds; ++round) {
        if (round > 0) {
            rounds.begin(round + 1);
            if (!waitBeforeAskingAgain())
                break;
        }
        m_lanReply.reset();
        m_replyDone = false;
        m_ctx.gLinkState = LinkState::Ok;
        if (!m_tcp.write(request.toByteArray()).ok()) {
            m_ctx.gLinkState = LinkState::Failed;
            break;
        }
        if (logoff) {
            comm::yieldOnce();
            return;
        }
        waitLanReply();
        // A busy system is asked again, as over serial.
        if (m_ctx.gLinkState != LinkState::Busy)
            break;
    }
    if (m_ctx.gLinkState == LinkState::Busy || m_state.gUserCancel)
        m_ctx.gLinkState = LinkState::Failed;
    if (m_ctx.gLinkState == LinkState::Failed && !m_state.gUserCancel) {
        if (m_tcp.isLineLost())
            reportLineClosed();
        else
            reportExchangeFailure();
    }
}

bool TelephoneLink::waitBeforeAskingAgain()
{
    // Asked again at once, a busy system would still be busy: ten answers
    // would come within milliseconds.
    const auto ended = [this] {
        return !m_tcp.isOpen() || m_state.gUserCancel;
    };
    const QDeadlineTimer asksAgain(m_timings.busyRetry);
    const WaitLife::Wait pausing(&m_life, asksAgain);
    (void)comm::waitUntil(ended, m_timings.busyRetry);
    return !ended();
}

void TelephoneLink::waitLanReply()
{
    m_lanDeadline.setRemainingTime(m_timings.replyWait);
    const auto ended = [this] {
        return m_replyDone || !m_tcp.isOpen() || m_state.gUserCancel;
    };
    m_lanWaiting = true;
    const WaitLife::Wait waiting(&m_life, m_lanDeadline);
    while (!ended() && !m_lanDeadline.hasExpired())
        comm::waitUntil(ended, std::chrono::milliseconds(m_lanDeadline.remainingTime()));
    m_lanWaiting = false;
    // A dropped connection or 15 s without data end the exchange at once.
    if (!m_replyDone)
        m_ctx.gLinkState = LinkState::Failed;
}

void TelephoneLink::cltSocket_DataArrival()
{
    const QByteArray bytes = m_tcp.read(m_tcp.bytesAvailable());
    if (bytes.isEmpty())
        return;
    m_lanDeadline.setRemainingTime(m_timings.replyWait);
    VariantChoice choice = variantChoice();
    const LanReplyAssembler::Progress progress = m_lanReply.feed(bytes, choice);
    keepVariant(choice);
    if (progress.overflow) {
        m_lanReply.reset();
        m_ctx.gLinkState = LinkState::Failed;
        m_replyDone = true;
        return;
    }
    const QByteArray ack = makeAckMsg(variant(), m_ctx.gCurMsgId).toByteArray();
    for (int i = 0; i < progress.acksDue; ++i)
        (void)m_tcp.write(ack);
    advanceProgress(progress.newBlocks * kProgressPerBlock);
    if (progress.complete)
        finishLanReply();
}

void TelephoneLink::finishLanReply()
{
    const QByteArray buffer = m_lanReply.buffer();
    m_lanReply.reset();
    const LinkMsg first = LinkMsg::fromBytes(buffer);
    if (first.msgId() == kMsgLinkControl) {
        // A release can come at any time, not only as an answer.
        setProgress(kProgressMax);
        applyLoginReply(first);
        m_replyDone = true;
        return;
    }
    if (!m_lanWaiting)
        return; // nothing is awaited
    // The late reply of an exchange that was stopped or given up is not
    // this one's: taken, it would end this wait with another message's
    // outcome, or a read-back with the answer to the sending it checks.
    // The wait goes on for its own.
    if (first.msgId() != m_ctx.gCurMsgId || (inUploadPhase(first) && !m_lanUploadWaiting))
        return;
    if (const auto outcome = lanStatusOutcome(first, variant())) {
        m_ctx.gLinkState = *outcome;
    } else if (first.phase() == quint8(LinkPhase::Request)) {
        (void)m_tcp.write(makeAckMsg(variant(), m_ctx.gCurMsgId).toByteArray());
        setProgress(kProgressMax);
        const LanReplyData reply = unpackLanReply(buffer, m_ctx.gCurMsgId, variant());
        // Without its last block the data is incomplete: nothing is stored.
        if (!reply.last)
            m_ctx.gLinkState = LinkState::Failed;
        else if (storeReplyData(m_ctx.gCurMsgId, reply.data))
            m_ctx.gLinkState = LinkState::Ok;
        else
            m_ctx.gLinkState = LinkState::NotStored;
    } else {
        m_ctx.gLinkState = LinkState::Ok;
    }
    m_replyDone = true;
}

// --- both -------------------------------------------------------------------------

void TelephoneLink::applyLoginReply(const LinkMsg& reply)
{
    const LoginReply login = RxLoginReply(reply, variant());
    if (login.released) {
        if (m_state.gOnLine) {
            m_state.gOnLine = false;
            GoOffLine();
            m_ui.messages().inform(text(2279), text(2280), UserMessages::Icon::Information);
            m_failureReported = true;
            m_ctx.gLinkState = LinkState::Released;
        } else if (m_ctx.gCurMsgId == kMsgLinkControl) {
            // A login answered with a release is not accepted.
            m_ctx.gLinkState = LinkState::Refused;
        }
        return;
    }
    if (login.state)
        m_ctx.gLinkState = *login.state;
    if (login.systemKind)
        m_state.gSystemKind = *login.systemKind;
    if (!login.identity.isEmpty()) {
        setProgress(kProgressMax);
        if (!storeReplyData(kMsgLinkControl, login.identity))
            m_ctx.gLinkState = LinkState::NotStored;
    }
}

bool TelephoneLink::storeReplyData(quint8 msgId, const QByteArray& data)
{
    if (data.isEmpty())
        return true;
    m_ctx.gRxData = data;
    if (!m_decode)
        return true;
    auto stored = m_decode(msgId, data);
    if (!stored)
        m_ctx.storeFailure = errorInWords(stored.error());
    return stored.ok();
}

void TelephoneLink::reportNotStored()
{
    reportFailure(text(kNotStoredText) + kExchangeCrLf + m_ctx.storeFailure, text(kNotStoredTitle),
                  UserMessages::Icon::Critical);
}
