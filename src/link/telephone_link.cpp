#include "link/telephone_link.h"

#include <QDebug>

#include "link/log_in.h"
#include "platform/comm/event_wait.h"
#include "platform/settings/program_paths.h"
#include "platform/text/code_page.h"
#include "shell/app_state.h"
#include "shell/dialog_table.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/wait_indicator.h"

namespace {

const QString kTelephoneLinkCrLf = QStringLiteral("\r\n");
// "Tried IP address %1, TCP port %2.": where a failed connection went.
constexpr int kTriedAddressText = 9540;
// "Serial device %1, %2 bit/s.": the line that did not answer.
constexpr int kTriedDeviceText = 9564;
constexpr int kSerialDeviceGoneText = 9589;
// What a wait says of itself: "attempt %1 of %2", "%1 s left".
constexpr int kAttemptText = 9620;
constexpr int kSecondsLeftText = 9621;

// Requests that follow an accepted login, by user mode and variant.
QList<quint8> postLoginRequests(UserMode mode, ProtocolVariant variant)
{
    if (mode != UserMode::Super)
        return {135, 96, 103, 121};
    if (variant == ProtocolVariant::Nibble)
        return {135, 129, 103, 121};
    return {141};
}

} // namespace

TelephoneLink::TelephoneLink(AppState& state, ShellUi& ui, const RegistryStore& store,
                             LinkTimings timings, QObject* parent)
    : QObject(parent), m_state(state), m_ui(ui), m_store(store), m_timings(timings),
      m_sio(m_serial, &m_log, timings.sioSilence)
{
    // Cancel in the wait window (or the transfer window) stops a serial
    // exchange at once.
    m_sio.setStopped([this] { return m_state.gUserCancel; });
    m_sio.setLife(&m_life);
    m_life.setShow([this] { showLife(); });
    connect(&m_tcp, &comm::Transport::readyRead, this, &TelephoneLink::cltSocket_DataArrival);
    // Queued: the socket or port is not closed from inside its own signals.
    connect(&m_tcp, &comm::Transport::lineLost, this, &TelephoneLink::superviseLine,
            Qt::QueuedConnection);
    connect(&m_serial, &comm::Transport::lineLost, this, &TelephoneLink::superviseLine,
            Qt::QueuedConnection);
    m_tmrAlive.setInterval(m_timings.keepAlive);
    m_tmrLockOut.setInterval(m_timings.lockOutTick);
    connect(&m_tmrAlive, &QTimer::timeout, this, &TelephoneLink::tmrAlive_Timer);
    connect(&m_tmrLockOut, &QTimer::timeout, this, &TelephoneLink::tmrLockOut_Timer);
}

TelephoneLink::~TelephoneLink()
{
    m_tmrAlive.stop();
    m_tmrLockOut.stop();
    m_tcp.disconnect(this);
    CloseLink();
    CloseCommLog();
}

QString TelephoneLink::text(int number) const
{
    return GetLangText(m_state, number);
}

ProtocolVariant TelephoneLink::variant() const
{
    return m_state.gNibbleVariant ? ProtocolVariant::Nibble : ProtocolVariant::ECode;
}

VariantChoice TelephoneLink::variantChoice() const
{
    return {variant(), m_state.gDetectVariant};
}

void TelephoneLink::keepVariant(const VariantChoice& choice)
{
    m_state.gNibbleVariant = choice.variant == ProtocolVariant::Nibble;
    m_state.gDetectVariant = choice.detect;
}

void TelephoneLink::setProgress(double value)
{
    m_progress = std::clamp(value, 0.0, kProgressMax);
    if (m_state.gTransferMode != 0 && m_transferBar)
        m_transferBar(m_progress);
    else
        m_ui.waitIndicator().setProgress(m_progress);
}

void TelephoneLink::showLife()
{
    QStringList said;
    if (const auto attempt = m_life.attempt())
        said << text(kAttemptText).arg(attempt->number).arg(attempt->of);
    // Rounded up: a wait shows "0 s" only once it is over.
    if (const auto left = m_life.msLeft())
        said << text(kSecondsLeftText).arg((*left + 999) / 1000);
    const QString life = said.join(QStringLiteral(", "));
    if (m_state.gTransferMode != 0 && m_transferLife)
        m_transferLife(life);
    else
        m_ui.waitIndicator().setLife(life);
}

void TelephoneLink::reportFailure(const QString& message, const QString& title,
                                  UserMessages::Icon icon)
{
    m_ui.waitIndicator().HideWaitMessage();
    m_ui.messages().inform(message, title, icon);
    m_failureReported = true;
}

void TelephoneLink::reportExchangeFailure()
{
    reportFailure(text(2309), text(2308), UserMessages::Icon::Critical);
}

void TelephoneLink::reportNoSerialAnswer()
{
    reportFailure(text(2309) + kTelephoneLinkCrLf +
                      text(kTriedDeviceText).arg(m_serial.device()).arg(m_state.gBaudRate),
                  text(2308), UserMessages::Icon::Critical);
}

void TelephoneLink::reportNoConnection(const QString& cause)
{
    if (m_tcp.isLineLost()) {
        reportLineClosed();
        return;
    }
    QString message = text(2227) + kTelephoneLinkCrLf + text(9191);
    if (!cause.isEmpty())
        message += kTelephoneLinkCrLf + cause;
    reportFailure(message, text(2228), UserMessages::Icon::Exclamation);
}

QString TelephoneLink::lineClosedText() const
{
    if (m_state.gLinkKind == LinkKind::Lan || !m_serial.isLineLost())
        return text(2279);
    // A serial line closes when its device goes away: say which one.
    return text(2279) + kTelephoneLinkCrLf + text(kSerialDeviceGoneText).arg(m_serial.device());
}

void TelephoneLink::reportLineClosed()
{
    reportFailure(lineClosedText(), text(2280), UserMessages::Icon::Information);
    m_lineClosedTold = true;
}

// --- communication log ----------------------------------------------------

void TelephoneLink::OpenCommLog()
{
    m_log.close();
    QString line;
    switch (m_state.gLinkKind) {
    case LinkKind::Lan:
        return;
    case LinkKind::Modem:
        line = text(6045) + QStringLiteral(" : ") + m_state.gRemoteTelNo;
        break;
    default:
        line = text(6044) + QStringLiteral(" : COM ") + QString::number(m_state.gComPort) +
               QStringLiteral(" - ") + QString::number(m_state.gBaudRate) +
               QStringLiteral(".8.None.1");
        break;
    }
    const QString path = ProgramPaths::dataDir() + QStringLiteral("/CommLog.log");
    if (auto opened = m_log.open(path, CodePage::forLanguage(m_state.gUseLang).encode(line));
        !opened)
        qWarning().noquote() << "communication log:" << opened.error().message;
}

void TelephoneLink::CloseCommLog()
{
    m_log.close();
}

// --- opening and closing ----------------------------------------------------

bool TelephoneLink::OpenLink()
{
    m_ctx.gLinkState = LinkState::Ok;
    switch (m_state.gLinkKind) {
    case LinkKind::Lan: {
        m_tcp.close();
        if (m_state.gIpAddr.trimmed().isEmpty()) {
            reportFailure(text(2150), text(2024), UserMessages::Icon::Exclamation);
            return false;
        }
        m_lineClosedTold = false;
        comm::blockingPause(m_timings.connectPause);
        const QString host = m_state.gIpAddr.trimmed();
        const quint16 port = LinkSettings::tcpPort(m_store);
        m_tcp.connectToHost(host, port);
        // A refused connection ends the wait at once; only silence waits it out.
        {
            const QDeadlineTimer connectEnds(m_timings.replyWait);
            const WaitLife::Wait connecting(&m_life, connectEnds);
            comm::waitUntil(
                [this] {
                    return m_tcp.state() != comm::TcpTransport::State::Connecting ||
                           m_state.gUserCancel;
                },
                m_timings.replyWait);
        }
        m_life.refresh();
        if (m_tcp.isOpen())
            return true;
        if (m_state.gUserCancel) {
            m_tcp.close();
            m_ctx.gLinkState = LinkState::Failed;
            return false;
        }
        QString cause = text(kTriedAddressText).arg(host).arg(port);
        if (m_tcp.connectError())
            cause += kTelephoneLinkCrLf + m_tcp.connectError()->message;
        m_tcp.close();
        m_ctx.gLinkState = LinkState::Failed;
        reportNoConnection(cause);
        return false;
    }
    case LinkKind::Modem:
        // The dialler opened the port and leaves it to the login.
        return true;
    default: {
        m_lineClosedTold = false;
        const comm::SerialSettings settings{LinkSettings::serialDevice(m_store, m_state.gComPort),
                                            m_state.gBaudRate, false};
        if (auto opened = m_serial.open(settings); !opened) {
            m_ctx.gLinkState = LinkState::Failed;
            reportFailure(opened.error().message, text(2228), UserMessages::Icon::Exclamation);
            return false;
        }
        m_state.gSerialDevice = m_serial.device();
        return true;
    }
    }
}

void TelephoneLink::CloseLink()
{
    // Both, whatever the kind: a kind changed while on-line leaves nothing open.
    m_tcp.close();
    m_serial.close();
}

bool TelephoneLink::LoginToSystem()
{
    m_failureReported = false;
    m_state.gUserCancel = false;
    WaitIndicator& wait = m_ui.waitIndicator();
    wait.ShowWaitMessage(text(6027), text(6020));
    // A system that does not answer keeps a serial log-in waiting for a
    // long time: the user may stop it.
    wait.setCancelVisible(true);
    auto fail = [this, &wait] {
        // Every failed login is reported, also those no exchange reports;
        // one the user stopped is not.
        if (!m_failureReported && !m_state.gUserCancel)
            reportExchangeFailure();
        wait.setCancelVisible(false);
        wait.HideWaitMessage();
        CloseLink();
        return false;
    };
    // A Cancel pressed while the line opened stops before the first request,
    // which would forget it.
    if (!OpenLink() || m_state.gUserCancel)
        return fail();
    RequestMsgAndWait(kMsgLinkControl, kSubcodeLogin);
    switch (m_ctx.gLinkState) {
    case LinkState::Ok:
        break;
    case LinkState::Refused:
        reportFailure(text(2302), text(2303), UserMessages::Icon::Exclamation);
        CloseLink();
        return false;
    case LinkState::NotStored:
        reportNotStored();
        return fail();
    default:
        return fail();
    }
    for (const quint8 msgId : postLoginRequests(m_state.gUserMode, variant())) {
        RequestMsgAndWait(msgId);
        // The system's country, versions and options it sent must be the
        // ones the program goes by.
        if (m_ctx.gLinkState == LinkState::NotStored)
            reportNotStored();
        if (m_ctx.gLinkState != LinkState::Ok && m_ctx.gLinkState != LinkState::NoData)
            return fail();
    }
    wait.setCancelVisible(false);
    wait.HideWaitMessage();
    return true;
}

void TelephoneLink::sendLogoff()
{
    // A Cancel that stopped the last exchange does not stop the log-off.
    m_state.gUserCancel = false;
    const LinkMsg logoff = makeLogoffMsg(variant());
    if (m_state.gLinkKind == LinkKind::Lan) {
        if (m_tcp.isOpen() && m_tcp.write(logoff.toByteArray()).ok())
            comm::yieldOnce();
    } else if (m_serial.isOpen()) {
        ++m_exchangeDepth;
        (void)m_sio.TxSioFrame(logoff.toByteArray());
        --m_exchangeDepth;
    }
}

void TelephoneLink::GoOffLine()
{
    m_ui.dialogs().closeOpenDialogs();
    const bool transfer = m_state.gTransferMode == 1 || m_state.gTransferMode == 2;
    WaitIndicator& wait = m_ui.waitIndicator();
    if (!transfer) {
        wait.ShowWaitMessage(text(6026), text(6020));
        // A serial system that no longer answers keeps the log-off's ENQs
        // waiting: the user may stop them, the link closes all the same.
        wait.setCancelVisible(true);
    }
    // A Cancel that stopped the last exchange does not stop going off-line.
    m_state.gUserCancel = false;
    if (m_state.gOnLine)
        sendLogoff();
    CloseLink();
    EnableLinkTimers(false);
    if (!transfer) {
        wait.setCancelVisible(false);
        wait.HideWaitMessage();
    }
    m_state.gOnLine = false;
    m_ui.SetUiState(UiState::Closed);
    // The system passcode is needed only to log in.
    if (auto cleared = clearSystemPasscode(ProgramPaths::workDbPath()); !cleared)
        qWarning().noquote() << "the working copy keeps the system passcode:"
                             << cleared.error().message;
    m_state.gSelectedItem.clear();
    if (m_state.gCommLogOn)
        CloseCommLog();
}

// --- supervision ------------------------------------------------------------

void TelephoneLink::EnableLinkTimers(bool enabled)
{
    // A transfer's end is where a line lost during it is seen.
    if (enabled)
        superviseLineLater();
    if (m_state.gLinkKind == LinkKind::Lan)
        return;
    m_ctx.gLockOutCount = 0;
    m_timersEnabled = enabled;
    auto set = [enabled](QTimer& timer) {
        if (enabled)
            timer.start();
        else
            timer.stop();
    };
    set(m_tmrLockOut);
    if (m_state.gLinkKind == LinkKind::Modem)
        set(m_tmrAlive);
}

void TelephoneLink::tmrAlive_Timer()
{
    m_tmrAlive.stop();
    // A tick during an exchange waits for the next one rather than cut in.
    if (m_exchangeDepth == 0 && m_serial.isOpen()) {
        // The Cancel that stopped the last exchange is not the keep-alive's:
        // left set, it would stop every keep-alive until the next request.
        m_state.gUserCancel = false;
        ++m_exchangeDepth;
        if (m_sio.TxSioFrame(makeKeepAliveMsg(variant()).toByteArray()) && m_sio.RxSioEnq()) {
            QByteArray answer;
            (void)m_sio.RxSioFrame(answer);
        }
        --m_exchangeDepth;
    }
    if (m_timersEnabled)
        m_tmrAlive.start();
}

void TelephoneLink::tmrLockOut_Timer()
{
    if (m_exchangeDepth > 0)
        return;
    // Counted no further than a byte holds, so a limit of 0 never fires.
    m_ctx.gLockOutCount = std::min(m_ctx.gLockOutCount + 1, 255);
    if (m_ctx.gLockOutCount != m_ctx.gLockOutLimit)
        return;
    m_ctx.gLockOutCount = 0;
    m_tmrLockOut.stop();
    GoOffLine();
    m_ui.messages().inform(text(2279), text(2280), UserMessages::Icon::Information);
}

const comm::Transport& TelephoneLink::activeLine() const
{
    if (m_state.gLinkKind == LinkKind::Lan)
        return m_tcp;
    return m_serial;
}

void TelephoneLink::superviseLine()
{
    if (!activeLine().isLineLost() || !m_state.gOnLine)
        return;
    if (m_exchangeDepth > 0 || m_state.gTransferMode != 0)
        return; // looked at again when it has ended
    // Nobody is left to log off from.
    m_state.gOnLine = false;
    GoOffLine();
    if (!std::exchange(m_lineClosedTold, false))
        m_ui.messages().inform(lineClosedText(), text(2280), UserMessages::Icon::Information);
}

void TelephoneLink::superviseLineLater()
{
    if (activeLine().isLineLost())
        QMetaObject::invokeMethod(this, &TelephoneLink::superviseLine, Qt::QueuedConnection);
}
