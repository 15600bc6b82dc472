#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QByteArray>

class CommLog;
class WaitLife;
namespace comm {
class Transport;
}

/// The serial side of the link: each frame goes out after an ENQ/ACK
/// handshake and is answered by ACK or NAK; every wait ends after a
/// silence of the set length, measured from the last byte received.
class SioLink
{
public:
    /// Attempts of one frame, and ENQs of one attempt.
    static constexpr int kMaxAttempts = 10;

    /// `log` may be null; it is written only while it is open.
    SioLink(comm::Transport& port, CommLog* log, std::chrono::milliseconds silence);

    std::chrono::milliseconds silence() const { return m_silence; }
    void setSilence(std::chrono::milliseconds silence) { m_silence = silence; }
    /// What says that the user has stopped the exchange: every wait then
    /// ends at once and nothing more is sent.
    void setStopped(std::function<bool()> stopped) { m_stopped = std::move(stopped); }
    /// Where the waits say how they stand (the ENQ tried, the silence
    /// left); none by default.
    void setLife(WaitLife* life) { m_life = life; }

    /// Wraps the payload in a frame and delivers it; true when the other
    /// end acknowledged it. Gives up at once when no ENQ is answered.
    bool TxSioFrame(QByteArrayView payload);
    /// Whether the last TxSioFrame put its frame on the line, acknowledged
    /// or not: the other end may have taken it.
    bool frameWritten() const { return m_frameWritten; }
    /// Waits for the other end's ENQ and answers ACK.
    bool RxSioEnq();
    /// What a caller takes as a good payload beyond the frame's own checks.
    using PayloadCheck = std::function<bool(QByteArrayView payload)>;

    /// Receives one frame and answers ACK or NAK. A frame whose payload
    /// `accept` refuses is answered NAK like a corrupt one.
    bool RxSioFrame(QByteArray& payload, const PayloadCheck& accept = {});

private:
    bool TxSioEnq();
    bool TxSioData(const QByteArray& frame);
    /// The next byte, or none after the silence (or `within`, when shorter)
    /// or when the line is gone.
    std::optional<quint8> waitByte(std::optional<std::chrono::milliseconds> within = {});
    /// The same, logged: a byte received while a control byte is awaited.
    std::optional<quint8> waitControlByte(std::optional<std::chrono::milliseconds> within = {});
    bool send(QByteArrayView bytes);
    /// Clears the transmit buffer and sends one control byte.
    bool sendControl(quint8 byte);
    void log(bool sent, QByteArrayView bytes, bool frame = false);

    bool stopped() const { return m_stopped && m_stopped(); }

    comm::Transport& m_port;
    CommLog* m_log;
    std::chrono::milliseconds m_silence;
    std::function<bool()> m_stopped;
    WaitLife* m_life = nullptr;
    bool m_frameWritten = false;
};
