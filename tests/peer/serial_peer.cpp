/*
 * Plays the system's half of the line protocol as a state machine fed one byte at a time. A frame
 * from the PC is gathered, checked and acknowledged, then goes to the file handler or the engine.
 * Each block of the reply takes an ENQ, the PC's ACK, the frame and a second ACK. Starting a
 * reply, resuming it and repeating a block all pass through sendEnq(), which does nothing on a
 * dead line.
 */
#include "serial_peer.h"

namespace peer {

SerialPeer::SerialPeer(PeerEngine& engine, PeerFaults& faults, Writer write)
    : m_engine(engine), m_faults(faults), m_write(std::move(write)), m_reply(faults)
{}

void SerialPeer::receive(const QByteArray& bytes)
{
    for (const char byte : bytes)
        onByte(byte);
}

void SerialPeer::sendUnsolicited(const QByteArray& block)
{
    m_reply.start({{block}, {}}, [this] { sendEnq(); });
}

void SerialPeer::onByte(char byte)
{
    if (m_state == State::Dead || m_faults.silent)
        return;
    // An ENQ outside a frame starts an exchange of the PC's, whatever was
    // under way (the PC gave up waiting and asks again).
    if (byte == kEnq && (m_state != State::ReceivingFrame || m_frame.isEmpty())) {
        if (m_state == State::AwaitingEnqAck || m_state == State::AwaitingFrameAck) {
            m_reply.clear();
            ++repliesCutOff;
        }
        answerEnq();
        return;
    }
    switch (m_state) {
    case State::ReceivingFrame:
        if (m_frame.isEmpty() && byte != kStx)
            return;
        // Once the STX is in, every byte value counts as data, ENQ included, until the length is
        // met.
        m_frame.append(byte);
        // Five bytes surround the payload: STX, two of length with the high one first, check and
        // ETX. Length bytes 00 0A mean 10, so the frame is complete at 15.
        if (m_frame.size() >= 3 &&
            m_frame.size() == (quint8(m_frame[1]) << 8 | quint8(m_frame[2])) + 5)
            onFrame();
        return;
    case State::AwaitingEnqAck:
        if (byte == kAck)
            sendFrame();
        return;
    case State::AwaitingFrameAck:
        if (byte == kNak) {
            ++naksReceived;
            // The cursor has not moved, so the same block goes out again after a new handshake.
            sendEnq();
        } else if (byte == kAck) {
            m_state = State::Idle;
            // When advance() returns true the line stays idle, and onFrame() resumes the reply
            // once the PC's acknowledging message arrives.
            if (!m_reply.advance() && m_reply.active())
                sendEnq();
        }
        return;
    default:
        return;
    }
}

void SerialPeer::answerEnq()
{
    if (m_faults.ignoreEnqs > 0) {
        --m_faults.ignoreEnqs;
        return;
    }
    m_write(QByteArray(1, kAck));
    m_frame.clear();
    m_state = State::ReceivingFrame;
}

void SerialPeer::onFrame()
{
    // Set before the message is handled: a reply without delay sends its ENQ from inside this call
    // and needs the state it sets to last.
    m_state = State::Idle;
    const QByteArray received = m_frame;
    m_frame.clear();
    char check = 0;
    // The XOR covers the length and the payload, which is indexes 1 to 12 of a 15-byte frame.
    for (qsizetype i = 1; i < received.size() - 2; ++i)
        check = char(check ^ received[i]);
    const bool good = received.back() == kEtx && received[received.size() - 2] == check;
    if (!good || m_faults.nakFrames > 0) {
        if (good)
            --m_faults.nakFrames;
        m_write(QByteArray(1, kNak));
        return;
    }
    m_write(QByteArray(1, kAck));
    const QByteArray payload = received.mid(3, received.size() - 5);
    if (m_fileHandler && byteAt(payload, 0) == 0xFA) {
        if (const QList<QByteArray> blocks = m_fileHandler(payload); !blocks.isEmpty())
            m_reply.start({blocks, {}}, [this] { sendEnq(); });
        return;
    }
    const PeerEngine::Answer answer = m_engine.handle(payload, PeerEngine::Line::Serial);
    if (answer.kind == PeerEngine::Kind::DropLine)
        drop();
    else if (answer.kind == PeerEngine::Kind::Continue && m_reply.acknowledge())
        sendEnq();
    else if (answer.kind == PeerEngine::Kind::Reply)
        m_reply.start(answer.reply, [this] { sendEnq(); });
    // Asked only when no reply is under way, since start() would discard that one; what is held
    // stays with the store until a later frame.
    if (m_fileFollowUp && !m_reply.active())
        if (const QList<QByteArray> blocks = m_fileFollowUp(); !blocks.isEmpty())
            m_reply.start({blocks, {}}, [this] { sendEnq(); });
}

void SerialPeer::sendEnq()
{
    if (m_state == State::Dead || !m_reply.active())
        return;
    if (m_reply.dropNow()) {
        drop();
        return;
    }
    m_write(QByteArray(1, kEnq));
    m_state = State::AwaitingEnqAck;
}

void SerialPeer::sendFrame()
{
    QByteArray block = m_reply.current();
    // An accepted login whose identity record stays behind its header.
    if (m_faults.shortLoginFrames > 0 && byteAt(block, 1) == 254 && byteAt(block, 2) == 1 &&
        byteAt(block, 6) > 0) {
        --m_faults.shortLoginFrames;
        block.truncate(kHeader);
    }
    QByteArray bytes = frame(block);
    if (m_faults.garbleFrames > 0) {
        --m_faults.garbleFrames;
        // XOR with a nonzero value always changes the byte, so the check cannot match.
        bytes[bytes.size() - 2] = char(bytes[bytes.size() - 2] ^ 0x5A);
    }
    if (const qsizetype cut = m_reply.cutAt(bytes.size()); cut >= 0)
        bytes.truncate(cut);
    m_write(bytes);
    m_state = State::AwaitingFrameAck;
}

} // namespace peer
