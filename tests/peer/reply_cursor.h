#pragma once

#include <functional>

#include <QTimer>

#include "peer_engine.h"

namespace peer {

/// Walks the blocks of the reply being sent: where it stands, whether it
/// waits for the PC's acknowledgement, and the faults that cut it off.
class ReplyCursor
{
public:
    explicit ReplyCursor(PeerFaults& faults);

    /// Starts a reply, after the configured delay; `go` sends its blocks.
    void start(PeerReply reply, std::function<void()> go);
    void clear();

    bool active() const { return m_next < m_reply.blocks.size(); }
    bool waitingForAck() const { return m_waitingForAck; }
    /// The PC acknowledged: true when the reply goes on.
    bool acknowledge();

    const QByteArray& current() const { return m_reply.blocks.at(m_next); }
    /// The current block went through; true when the PC's acknowledgement
    /// is awaited before the next.
    bool advance();

    /// The line goes dead before the current block.
    bool dropNow() const;
    /// How many bytes of `bytes` go out before the reply stops short; -1
    /// for all of them. Counts the bytes of the reply sent so far.
    qsizetype cutAt(qsizetype size);

private:
    PeerFaults& m_faults;
    PeerReply m_reply;
    int m_next = 0;
    int m_sent = 0;
    qsizetype m_bytes = 0;
    bool m_waitingForAck = false;
    QTimer m_delay;
};

} // namespace peer
