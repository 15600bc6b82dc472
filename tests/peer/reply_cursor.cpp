/*
 * Keeps the place in the reply being sent, for the serial and the TCP peer alike. Before a block
 * they ask dropNow() and cutAt(), and after it advance(), which may hold the reply until
 * acknowledge().
 */
#include "reply_cursor.h"

namespace peer {

ReplyCursor::ReplyCursor(PeerFaults& faults) : m_faults(faults)
{
    m_delay.setSingleShot(true);
}

void ReplyCursor::start(PeerReply reply, std::function<void()> go)
{
    clear();
    m_reply = std::move(reply);
    // Without this, a timeout would also run the `go` of every delayed reply before it.
    m_delay.disconnect();
    if (m_faults.delayMs <= 0) {
        go();
        return;
    }
    QObject::connect(&m_delay, &QTimer::timeout, std::move(go));
    m_delay.start(m_faults.delayMs);
}

void ReplyCursor::clear()
{
    m_delay.stop();
    m_reply = {};
    m_next = 0;
    m_sent = 0;
    m_bytes = 0;
    m_waitingForAck = false;
}

bool ReplyCursor::acknowledge()
{
    if (!m_waitingForAck)
        return false;
    m_waitingForAck = false;
    return active();
}

bool ReplyCursor::advance()
{
    const bool pause = m_reply.pauseAfter.contains(m_next);
    ++m_next;
    ++m_sent;
    m_waitingForAck = pause && active();
    return m_waitingForAck;
}

bool ReplyCursor::dropNow() const
{
    return (m_faults.dropAfterBlocks >= 0 && m_sent >= m_faults.dropAfterBlocks) ||
           (m_reply.dropAfter >= 0 && m_next >= m_reply.dropAfter);
}

// With cutAfterBytes at 100 and two pieces of 64 bytes, the first passes whole and the second
// returns 36; the fault then switches itself off.
qsizetype ReplyCursor::cutAt(qsizetype size)
{
    if (m_faults.cutAfterBytes < 0) {
        m_bytes += size;
        return -1;
    }
    const qsizetype left = m_faults.cutAfterBytes - m_bytes;
    if (left >= size) {
        m_bytes += size;
        return -1;
    }
    m_faults.cutAfterBytes = -1;
    return std::max<qsizetype>(left, 0);
}

} // namespace peer
