#pragma once

#include <chrono>
#include <functional>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>

#include "platform/comm/tcp_transport.h"
#include "transfer/file_reply_assembler.h"

struct AppState;
class TelephoneLink;

/// How long the program store is waited for; tests shorten them.
struct ProgramFileTimings
{
    using ms = std::chrono::milliseconds;
    ms connectWait{3000};
    /// The list request to the last list block.
    ms listWait{60000};
    /// The upload start to its answer.
    ms startWait{5000};
    /// The last data to the final answer.
    ms finalWait{30000};
    /// Each group of write-progress records.
    ms progressWait{60000};
    /// The first write-progress record of a system without a store.
    ms checkWait{40000};
    ms deleteWait{60000};
    /// After each data block.
    ms pace{40};
};

/// The program store's messages on their two roads: a TCP connection of
/// their own on LAN links, frames of the main serial link otherwise. One
/// exchange at a time; every wait keeps the event loop running.
class ProgramFileLink : public QObject
{
    Q_OBJECT

public:
    enum class Outcome
    {
        Ok,
        /// Not sent: no connection, or the frame was not acknowledged.
        NotSent,
        /// No complete reply in time.
        TimedOut,
        /// The system answered, refusing.
        Refused
    };

    /// `link` carries the serial frames; it may be null on LAN links.
    ProgramFileLink(AppState& state, TelephoneLink* link, ProgramFileTimings timings = {},
                    QObject* parent = nullptr);

    const ProgramFileTimings& timings() const { return m_timings; }

    // LAN: the connection (sckFile).
    /// Connects to `host`; true once connected within the connect wait.
    bool connectLan(const QString& host, quint16 port);
    bool isLanConnected() const { return m_sckFile.isOpen(); }
    /// The connection the messages go on (the store's own on LAN links, the
    /// main serial line otherwise) was lost under them.
    bool lineLost() const;
    void closeLan() { m_sckFile.close(); }

    /// Asks for the file list; on Ok listData() holds its blocks.
    Outcome requestList();
    const QByteArray& listData() const { return m_rxData; }

    /// Sends one message and waits for its reply; the receive buffer starts
    /// empty. On Ok or Refused lastReply() holds the reply.
    Outcome exchange(const QByteArray& request, std::chrono::milliseconds wait);
    /// Waits for the next reply without sending: what came behind the last
    /// reply counts first.
    Outcome awaitReply(std::chrono::milliseconds wait);
    const QByteArray& lastReply() const { return m_rxData; }
    /// Sends one piece of an upload's data, awaiting nothing: raw bytes on
    /// LAN, a frame on serial lines.
    bool sendData(const QByteArray& bytes);

    /// What says the user has stopped the exchange: every wait then ends
    /// at once, as a time-out.
    void setStopped(std::function<bool()> stopped) { m_stopped = std::move(stopped); }

    /// While an upload holds the main link's timers, an exchange on the
    /// serial line leaves them stopped after it.
    void holdLinkTimers(bool held) { m_timersHeld = held; }

    /// Write progress arrived from a system without a program store.
    bool progressSeen() const { return m_progressSeen; }
    void clearProgressSeen() { m_progressSeen = false; }

private:
    bool onLan() const;
    bool stopped() const { return m_stopped && m_stopped(); }
    bool sendLan(const QByteArray& msg);
    Outcome waitLan(std::chrono::milliseconds wait);
    void sckFile_DataArrival();
    /// Takes replies off what has arrived until one ends the wait.
    void takeArrived();
    Outcome requestListSerial();
    Outcome exchangeSerial(const QByteArray& request, std::chrono::milliseconds wait);

    AppState& m_state;
    TelephoneLink* m_link;
    ProgramFileTimings m_timings;
    comm::TcpTransport m_sckFile;
    FileReplyAssembler m_assembler;

    QByteArray m_rxData;
    QDeadlineTimer m_deadline;
    std::chrono::milliseconds m_interval{0};
    bool m_waiting = false;
    bool m_replyDone = false;
    bool m_replyOk = false;
    bool m_progressSeen = false;
    std::function<bool()> m_stopped;
    bool m_timersHeld = false;
};
