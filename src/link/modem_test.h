#pragma once

#include <chrono>

#include <QObject>
#include <QStringList>

#include "platform/comm/serial_transport.h"

struct AppState;
class RegistryStore;
class TelephoneLink;
class UserMessages;

/// How long the modem test waits; tests shorten it.
struct ModemTestTimings
{
    using ms = std::chrono::milliseconds;
    /// How long the local modem has to answer (tmrMsgWait).
    ms replyWait{3000};
    /// After the local modem's reset, before the dialler opens the port.
    ms resetPause{2000};
};

/// The modem test (frmModem) apart from its window: the PC talks to its
/// local modem on a port of its own, the local modem dials the remote one,
/// and the system behind it takes a login, which is logged off at once.
/// The outcome of each step is a line of the result list.
///
/// The test borrows the link only while it runs and leaves the program as
/// it found it: it does not start while on-line, its login stores nothing
/// (the open file, if any, stays as it is), and it does not take the main
/// window off-line; the link kind, the system kind and the protocol variant
/// are put back.
class ModemTestForm : public QObject
{
    Q_OBJECT

public:
    using Timings = ModemTestTimings;

    inline static const QString kStep1Heading =
        QStringLiteral("[1] Testing between PC and local MODEM ....");
    inline static const QString kStep2Heading =
        QStringLiteral("[2] Testing between local MODEM and remote MODEM ....");
    inline static const QString kStep3Heading =
        QStringLiteral("[3] Testing between local MODEM and System KVD ....");
    inline static const QString kSucceeded = QStringLiteral("     Result : Succeeded !!!");
    inline static const QString kFailed = QStringLiteral("     Result : Failed !!!");
    inline static const QString kBusyLine = QStringLiteral("     BUSY....");

    ModemTestForm(AppState& state, TelephoneLink& link, UserMessages& messages,
                  const RegistryStore& store, Timings timings = {}, QObject* parent = nullptr);
    ~ModemTestForm() override;

    /// lstResult: one line per step heading and result, in order.
    const QStringList& lines() const { return m_lines; }
    /// A test runs; Start is disabled meanwhile.
    bool isRunning() const { return m_running; }
    /// The dialog's own port (sioModem), open during step 1 only.
    const comm::SerialTransport& port() const { return m_sioModem; }

    /// Runs the test with the number typed (trimmed, never stored).
    void Start(const QString& number);
    /// Ends a running wait at once; otherwise resets the local modem and
    /// frees both ports.
    void Stop();
    /// As Stop, without enabling Start again: the window is closing.
    void Exit();
    void Clear();

    /// Waits for the local modem's answer: true on "OK" or "CONNECT", false
    /// on "BUSY", after `interval` without either, or when stopped.
    bool WaitModemReply(std::chrono::milliseconds interval);

signals:
    void lineAdded(const QString& line);
    void cleared();
    void runningChanged(bool running);
    /// The window steps aside while the dialler and the login show their
    /// own wait windows, and comes back when they are done.
    void windowWanted(bool shown);

private:
    /// Step 1; `cause` says why the port could not be used.
    bool testLocalModem(QString& cause);
    /// Steps 2 and 3 over the link, which they borrow.
    void testRemoteSystem(const QString& number);
    void sioModem_OnComm();
    void checkReply();
    void endWait(bool result);
    void resetLocalModem();
    /// Stop's work; Start is enabled again unless the window is closing.
    void halt();
    void addLine(const QString& line);
    void setRunning(bool running);

    AppState& m_state;
    TelephoneLink& m_link;
    UserMessages& m_messages;
    const RegistryStore& m_store;
    Timings m_timings;
    comm::SerialTransport m_sioModem;

    QStringList m_lines;
    /// mRxText: the local modem's answer gathered since Start.
    QString m_rxText;
    bool m_running = false;
    bool m_waiting = false;
    bool m_waitDone = false;
    bool m_waitResult = false;
    bool m_exiting = false;
};
