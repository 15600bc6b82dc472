#pragma once

#include <functional>

#include <QByteArray>

#include "peer_engine.h"
#include "reply_cursor.h"

namespace peer {

/// The telephone system's end of a serial line: every message travels in a
/// frame after an ENQ/ACK handshake, and each frame is answered ACK or NAK.
class SerialPeer
{
public:
    using Writer = std::function<void(const QByteArray&)>;
    /// Answers the frames of the program store's messages (marker 0xFA).
    using FileHandler = std::function<QList<QByteArray>(const QByteArray&)>;

    SerialPeer(PeerEngine& engine, PeerFaults& faults, Writer write);

    void setFileHandler(FileHandler handler) { m_fileHandler = std::move(handler); }
    /// What the program store held back for after the PC's next frame.
    void setFileFollowUp(std::function<QList<QByteArray>()> followUp)
    {
        m_fileFollowUp = std::move(followUp);
    }

    /// Bytes from the PC.
    void receive(const QByteArray& bytes);
    /// Sends a message of the system's own accord (a release).
    void sendUnsolicited(const QByteArray& block);
    /// The line goes dead: nothing more is answered or sent.
    void drop() { m_state = State::Dead; }
    bool isDead() const { return m_state == State::Dead; }

    /// Frames of the system's that the PC answered NAK.
    int naksReceived = 0;
    /// Replies the PC cut off with an ENQ of its own before taking them.
    int repliesCutOff = 0;

private:
    enum class State
    {
        Idle,
        ReceivingFrame,
        AwaitingEnqAck,
        AwaitingFrameAck,
        Dead
    };

    void onByte(char byte);
    void onFrame();
    void answerEnq();
    void sendEnq();
    void sendFrame();

    PeerEngine& m_engine;
    PeerFaults& m_faults;
    Writer m_write;
    FileHandler m_fileHandler;
    std::function<QList<QByteArray>()> m_fileFollowUp;
    ReplyCursor m_reply;
    State m_state = State::Idle;
    QByteArray m_frame;
};

} // namespace peer
