/*
 * Carries requests to the program file store and brings back its replies, either over a TCP socket
 * or as frames on the main serial link. Each public call picks the way through onLan(). On the
 * LAN, waitLan() and the arrival slot share the deadline, the assembler and the reply flags; on
 * the serial line the methods poll for frames themselves with the link timers off. Either way the
 * reply ends up in m_rxData and an Outcome tells how the wait ended. connectLan() must have
 * succeeded before a LAN exchange, which otherwise returns NotSent.
 */
#include "transfer/program_file_link.h"

#include <algorithm>

#include "link/telephone_link.h"
#include "platform/comm/event_wait.h"
#include "shell/app_state.h"
#include "transfer/program_file_msg.h"

namespace {

using std::chrono::milliseconds;

// A keep-alive or a lock-out inside a wait would put the main link's own
// frames between the store's: the timers rest while the store is asked.
class LinkTimersHeld
{
public:
    LinkTimersHeld(TelephoneLink& link, const AppState& state, bool restore)
        : m_link(link), m_state(state), m_restore(restore)
    {
        m_link.EnableLinkTimers(false);
    }
    ~LinkTimersHeld()
    {
        // Timers come back on only while the program is on-line, and not when the guard was made
        // with restore false, as happens when m_timersHeld says they are already being held.
        if (m_restore && m_state.gOnLine)
            m_link.EnableLinkTimers(true);
    }
    // A copy would turn the timers on again when it ended, while the first guard still needs them
    // off.
    LinkTimersHeld(const LinkTimersHeld&) = delete;
    LinkTimersHeld& operator=(const LinkTimersHeld&) = delete;

private:
    TelephoneLink& m_link;
    const AppState& m_state;
    bool m_restore;
};

ProgramFileLink::Outcome answerOutcome(const QByteArray& reply)
{
    return FileAnswer(reply) ? ProgramFileLink::Outcome::Ok : ProgramFileLink::Outcome::Refused;
}

} // namespace

ProgramFileLink::ProgramFileLink(AppState& state, TelephoneLink* link, ProgramFileTimings timings,
                                 QObject* parent)
    : QObject(parent), m_state(state), m_link(link), m_timings(timings)
{
    connect(&m_sckFile, &comm::Transport::readyRead, this, &ProgramFileLink::sckFile_DataArrival);
}

bool ProgramFileLink::onLan() const
{
    // Having no serial link counts as LAN, so code past a false onLan() may use m_link without a
    // null check.
    return m_state.gLinkKind == LinkKind::Lan || !m_link;
}

bool ProgramFileLink::lineLost() const
{
    return onLan() ? m_sckFile.isLineLost() : m_link->serial().isLineLost();
}

bool ProgramFileLink::connectLan(const QString& host, quint16 port)
{
    m_sckFile.connectToHost(host, port);
    using State = comm::TcpTransport::State;
    // Ends as soon as the socket leaves Connecting, whether it succeeded or failed, and at the
    // latest after connectWait.
    comm::waitUntil([this] { return m_sckFile.state() != State::Connecting; },
                    m_timings.connectWait);
    if (m_sckFile.state() == State::Connected)
        return true;
    // Drops an attempt that is still under way, so that it cannot complete after failure was
    // reported.
    m_sckFile.close();
    return false;
}

ProgramFileLink::Outcome ProgramFileLink::requestList()
{
    if (!onLan())
        return requestListSerial();
    const Outcome outcome = exchange(FileListRequest(), m_timings.listWait);
    // Only an upload or delete answer can set Refused, so here it means that something other than
    // the list came. Callers therefore never get Refused from a list request.
    return outcome == Outcome::Refused ? Outcome::TimedOut : outcome;
}

ProgramFileLink::Outcome ProgramFileLink::exchange(const QByteArray& request, milliseconds wait)
{
    if (!onLan())
        return exchangeSerial(request, wait);
    // A reply left half-way by an earlier exchange must not be read as
    // this one's.
    m_assembler.clear();
    // Empties the socket too, as the assembler holds only bytes already read from it.
    m_sckFile.clearInput();
    if (!sendLan(request))
        return Outcome::NotSent;
    return waitLan(wait);
}

// Waits without sending or clearing, so a reply that came in after sendData() still counts. On the
// serial way the empty request means just listen.
ProgramFileLink::Outcome ProgramFileLink::awaitReply(milliseconds wait)
{
    if (!onLan())
        return exchangeSerial({}, wait);
    return waitLan(wait);
}

bool ProgramFileLink::sendData(const QByteArray& bytes)
{
    return onLan() ? sendLan(bytes) : m_link->sio().TxSioFrame(bytes);
}

bool ProgramFileLink::sendLan(const QByteArray& msg)
{
    return m_sckFile.isOpen() && m_sckFile.write(msg).ok();
}

ProgramFileLink::Outcome ProgramFileLink::waitLan(milliseconds wait)
{
    m_interval = wait;
    m_deadline.setRemainingTime(wait);
    m_replyDone = false;
    m_replyOk = true;
    m_rxData.clear();
    m_waiting = true;
    // Bytes that came before m_waiting was set were left in the socket by the slot, and may bring
    // no further signal, so they are taken now.
    takeArrived();
    // A connection the system closed cannot bring the reply any more.
    const auto ended = [this] {
        return m_replyDone || m_deadline.hasExpired() || m_sckFile.isLineLost() || stopped();
    };
    // The deadline moves with each arrival, so the wait is taken in pieces.
    while (!ended())
        comm::waitUntil(ended, milliseconds(std::max<qint64>(m_deadline.remainingTime(), 1)));
    m_waiting = false;
    // A finished reply counts even if the line dropped just after it. Expiry, a lost line and a
    // stop all give TimedOut.
    if (!m_replyDone)
        return Outcome::TimedOut;
    return m_replyOk ? Outcome::Ok : Outcome::Refused;
}

void ProgramFileLink::sckFile_DataArrival()
{
    // Outside a wait the bytes stay in the socket for the next waitLan() to take or exchange() to
    // discard.
    if (!m_waiting)
        return;
    // Each arrival gives the reply its whole interval again.
    m_deadline.setRemainingTime(m_interval);
    takeArrived();
}

void ProgramFileLink::takeArrived()
{
    if (m_sckFile.bytesAvailable() > 0)
        m_assembler.append(m_sckFile.read(m_sckFile.bytesAvailable()));
    // Stops after one reply; what follows it stays in the assembler for the next awaitReply(). An
    // incomplete reply also stays there until more bytes arrive.
    while (!m_replyDone && !m_assembler.isEmpty()) {
        const FileReplyAssembler::Step step = m_assembler.next(m_state.gFileStoreAvailable);
        m_progressSeen = m_progressSeen || step.progressSeen;
        if (step.outcome == FileReplyAssembler::Outcome::Incomplete)
            return;
        if (step.outcome == FileReplyAssembler::Outcome::Dropped)
            continue;
        m_rxData = step.reply;
        const quint8 id = quint8(step.reply[1]);
        // Other replies, such as progress, carry no yes or no here and leave m_replyOk true.
        if (id == kFileMsgUpload || id == kFileMsgDelete)
            m_replyOk = FileAnswer(step.reply);
        m_replyDone = true;
    }
}

ProgramFileLink::Outcome ProgramFileLink::requestListSerial()
{
    SioLink& sio = m_link->sio();
    LinkTimersHeld held(*m_link, m_state, !m_timersHeld);
    if (!sio.TxSioFrame(FileListRequest()))
        return Outcome::NotSent;
    m_rxData.clear();
    // One deadline covers the whole list and is not renewed by each block, unlike on the LAN.
    const QDeadlineTimer deadline(m_timings.listWait);
    while (!deadline.hasExpired() && !lineLost()) {
        comm::yieldOnce();
        QByteArray payload;
        if (!sio.RxSioEnq() || !sio.RxSioFrame(payload))
            continue;
        if (payload.size() < kFileHeaderSize || quint8(payload[1]) != kFileMsgList)
            continue;
        // Every block is brought to the same size, so a reader can find block n at n *
        // kFileListBlockSize. It also makes the status byte below readable in a short payload.
        payload.resize(kFileListBlockSize, '\0');
        m_rxData.append(payload);
        if (quint8(payload[7]) == kFileStatusLast)
            return Outcome::Ok;
    }
    return Outcome::TimedOut;
}

ProgramFileLink::Outcome ProgramFileLink::exchangeSerial(const QByteArray& request,
                                                         milliseconds wait)
{
    SioLink& sio = m_link->sio();
    LinkTimersHeld held(*m_link, m_state, !m_timersHeld);
    if (!request.isEmpty() && !sio.TxSioFrame(request))
        return Outcome::NotSent;
    const QDeadlineTimer deadline(wait);
    while (!deadline.hasExpired() && !stopped() && !lineLost()) {
        comm::yieldOnce();
        QByteArray payload;
        if (!sio.RxSioEnq() || !sio.RxSioFrame(payload))
            continue;
        m_rxData = payload;
        // Progress is a sign of life, not an answer, so it returns Ok unjudged and the caller can
        // look at m_rxData and wait again.
        if (payload.size() > 1 && quint8(payload[1]) == kFileMsgProgress)
            return Outcome::Ok;
        return answerOutcome(payload);
    }
    return Outcome::TimedOut;
}
