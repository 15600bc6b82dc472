#include "link/modem_test.h"

#include "link/link_settings.h"
#include "link/telephone_link.h"
#include "platform/comm/event_wait.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/user_messages.h"

namespace {

constexpr int kModemTestNoNumberText = 2144;
constexpr int kOnLineText = 9208;

const QString kIndent = QStringLiteral("     ");
const QByteArray kWordResults = QByteArrayLiteral("ATQ0V1E0\r\n");
const QByteArray kReset = QByteArrayLiteral("ATZ0\r\n");

// What steps 2 and 3 change to log in over the call they dialled, put back
// when they end, however they end.
class BorrowedLink
{
public:
    BorrowedLink(AppState& state, TelephoneLink& link)
        : m_state(state), m_link(link), m_linkKind(state.gLinkKind),
          m_systemKind(state.gSystemKind), m_onLine(state.gOnLine), m_nibble(state.gNibbleVariant),
          m_detect(state.gDetectVariant), m_decode(link.tableDecoder())
    {
        // The login runs over the call, whatever link the settings name.
        m_state.gLinkKind = LinkKind::Modem;
        // Whatever system answers, its variant is learnt as going on-line
        // learns it.
        m_state.gDetectVariant = true;
        // The tables that follow the login are not stored: they would go
        // into whatever file is open.
        m_link.setTableDecoder([](quint8, const QByteArray&) -> Result<void> { return {}; });
    }
    ~BorrowedLink()
    {
        m_link.setTableDecoder(m_decode);
        m_state.gLinkKind = m_linkKind;
        m_state.gSystemKind = m_systemKind;
        m_state.gOnLine = m_onLine;
        m_state.gNibbleVariant = m_nibble;
        m_state.gDetectVariant = m_detect;
    }
    BorrowedLink(const BorrowedLink&) = delete;
    BorrowedLink& operator=(const BorrowedLink&) = delete;

private:
    AppState& m_state;
    TelephoneLink& m_link;
    LinkKind m_linkKind;
    quint8 m_systemKind;
    bool m_onLine;
    bool m_nibble;
    bool m_detect;
    TelephoneLink::TableDecoder m_decode;
};

} // namespace

ModemTestForm::ModemTestForm(AppState& state, TelephoneLink& link, UserMessages& messages,
                             const RegistryStore& store, Timings timings, QObject* parent)
    : QObject(parent), m_state(state), m_link(link), m_messages(messages), m_store(store),
      m_timings(timings)
{
    connect(&m_sioModem, &comm::Transport::readyRead, this, &ModemTestForm::sioModem_OnComm);
}

ModemTestForm::~ModemTestForm() = default;

void ModemTestForm::addLine(const QString& line)
{
    m_lines << line;
    emit lineAdded(line);
}

void ModemTestForm::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged(running);
}

void ModemTestForm::Clear()
{
    m_lines.clear();
    emit cleared();
}

void ModemTestForm::Start(const QString& number)
{
    if (m_running)
        return;
    const QString remote = number.trimmed();
    if (remote.isEmpty()) {
        m_messages.inform(GetLangText(m_state, kModemTestNoNumberText));
        return;
    }
    // The session's line is in use; the test would take it over.
    if (m_state.gOnLine) {
        m_messages.inform(GetLangText(m_state, kOnLineText));
        return;
    }
    m_exiting = false;
    setRunning(true);
    QString cause;
    if (!testLocalModem(cause)) {
        addLine(kFailed);
        if (!cause.isEmpty())
            addLine(kIndent + cause);
        halt();
        return;
    }
    addLine(kSucceeded);
    // The dialler opens the same port.
    resetLocalModem();
    comm::blockingPause(m_timings.resetPause);
    testRemoteSystem(remote);
}

bool ModemTestForm::testLocalModem(QString& cause)
{
    addLine(kStep1Heading);
    m_rxText.clear();
    const QString device = LinkSettings::serialDevice(m_store, m_state.gComPort);
    if (device.isEmpty()) {
        cause = QStringLiteral("COM %1: no such port").arg(m_state.gComPort);
        return false;
    }
    if (auto opened = m_sioModem.open({device, m_state.gBaudRate, true}); !opened) {
        cause = opened.error().message;
        return false;
    }
    if (auto written = m_sioModem.write(kWordResults); !written) {
        cause = written.error().message;
        return false;
    }
    return WaitModemReply(m_timings.replyWait);
}

void ModemTestForm::testRemoteSystem(const QString& number)
{
    emit windowWanted(false);
    bool passed = false;
    {
        BorrowedLink borrowed(m_state, m_link);
        addLine(kStep2Heading);
        if (m_link.DialModem(true, number)) {
            addLine(kSucceeded);
            addLine(kStep3Heading);
            passed = m_link.LoginToSystem();
        }
        addLine(passed ? kSucceeded : kFailed);
        if (passed) {
            // Logged off at once. Going off-line would also close the
            // main window's file, which the test never opened.
            m_link.sendLogoff();
            m_link.CloseLink();
        }
    }
    emit windowWanted(true);
    if (!passed) {
        halt();
        return;
    }
    m_rxText.clear();
    setRunning(false);
}

bool ModemTestForm::WaitModemReply(std::chrono::milliseconds interval)
{
    m_waiting = true;
    m_waitDone = false;
    m_waitResult = true;
    checkReply();
    if (!comm::waitUntil([this] { return m_waitDone; }, interval))
        m_waitResult = false;
    m_waiting = false;
    return m_waitResult;
}

void ModemTestForm::sioModem_OnComm()
{
    if (m_sioModem.bytesAvailable() <= 0)
        return;
    // The answer words are plain ASCII.
    m_rxText += QString::fromLatin1(m_sioModem.read(m_sioModem.bytesAvailable()));
    checkReply();
}

void ModemTestForm::checkReply()
{
    if (!m_waiting || m_waitDone)
        return;
    if (m_rxText.contains(QLatin1String("CONNECT")) || m_rxText.contains(QLatin1String("OK"))) {
        endWait(true);
    } else if (m_rxText.contains(QLatin1String("BUSY"))) {
        addLine(kBusyLine);
        endWait(false);
    }
}

void ModemTestForm::endWait(bool result)
{
    m_waitResult = result;
    m_waitDone = true;
}

void ModemTestForm::resetLocalModem()
{
    if (!m_sioModem.isOpen())
        return;
    (void)m_sioModem.write(kReset);
    m_sioModem.close();
}

void ModemTestForm::halt()
{
    m_rxText.clear();
    resetLocalModem();
    // Ends a call the dialler made; a session's line is not the test's.
    if (!m_state.gOnLine)
        m_link.serial().close();
    if (!m_exiting)
        setRunning(false);
}

void ModemTestForm::Stop()
{
    // The test in progress stops itself, through its own failure.
    if (m_waiting) {
        endWait(false);
        return;
    }
    halt();
}

void ModemTestForm::Exit()
{
    m_exiting = true;
    if (m_waiting) {
        endWait(false);
        return;
    }
    halt();
}
