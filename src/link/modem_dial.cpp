// Dialling the telephone system's modem before the login.

#include "link/modem_answer.h"
#include "link/telephone_link.h"

#include "platform/comm/event_wait.h"
#include "platform/dao/recordset.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/wait_indicator.h"

namespace {

const QString kFailedText = QStringLiteral("Failed connection to remote MODEM.");
const QString kFailedTitle = QStringLiteral("Failed Link");
const QString kCanceledText = QStringLiteral("Canceled connection to remote MODEM.");
const QString kCanceledTitle = QStringLiteral("Canceled Link");

// Modem sites in the site directory are of kind 2.
constexpr int kModemSite = 2;

struct ModemSite
{
    QString name;
    QString number;
};

// A site is found when its port column equals the remote number; columns 0 and 1 of the first
// match become its name and number. A table that does not open gives the same empty result as no
// match.
std::optional<ModemSite> modemSite(AppState& state, const QString& number)
{
    auto sites = state.gLinkInfoDb.openTable(
        QStringLiteral("comm_info"),
        dao::Criteria().eq(QStringLiteral("kind"), kModemSite).eq(QStringLiteral("port"), number));
    if (!sites || sites->isEOF())
        return std::nullopt;
    return ModemSite{sites->value(0).toString().trimmed(), sites->value(1).toString().trimmed()};
}

// A number that would end the dial command and start another is refused.
bool isDialable(const QString& number)
{
    // Printable ASCII from space (0x20) to tilde (0x7E) passes. A carriage return (0x0D) inside
    // the number would end the ATDT line early, so it is refused, as is an empty number.
    return !number.isEmpty() && std::none_of(number.begin(), number.end(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() > 0x7E;
    });
}

} // namespace

// True means the port took the bytes, not that the modem obeyed; answers are read only after the
// dial command.
bool TelephoneLink::writeModemCommand(const QString& command)
{
    return m_serial.write(command.toLatin1() + QByteArrayLiteral("\r\n")).ok();
}

// Common way out for a failed dial, returning false so that callers can return its result
// directly. The wait window goes and the link is closed before the message is shown.
bool TelephoneLink::dialFailed(const QString& message, const QString& title)
{
    m_ctx.gLinkState = LinkState::Failed;
    m_ui.waitIndicator().HideWaitMessage();
    CloseLink();
    m_ui.messages().inform(message, title, UserMessages::Icon::Information);
    return false;
}

// Opens the port, sends the set-up commands, settles the number, dials and then waits for the
// result word. A test dials the number passed in and skips the site directory; otherwise the
// stored number must belong to a known site. Each failure leaves through dialFailed; only a
// connected call returns true with the port still open.
bool TelephoneLink::DialModem(bool test, const QString& testNumber)
{
    WaitIndicator& wait = m_ui.waitIndicator();
    wait.ShowWaitMessage(text(6021), text(6020));
    const comm::SerialSettings settings{LinkSettings::serialDevice(m_store, m_state.gComPort),
                                        m_state.gBaudRate, true};
    if (auto opened = m_serial.open(settings); !opened)
        return dialFailed(kFailedText + QStringLiteral("\r\n") + opened.error().message,
                          kFailedTitle);
    for (const char* command : {"ATZ0", "ATS6=0"}) {
        if (!writeModemCommand(QString::fromLatin1(command)))
            return dialFailed(kFailedText, kFailedTitle);
        comm::blockingPause(m_timings.modemCommandPause);
    }

    QString number;
    QString firstLine;
    if (test) {
        number = testNumber.trimmed();
        firstLine = number + QStringLiteral(" : Testing MODEM Link .....");
    } else {
        number = m_state.gRemoteTelNo;
        const auto site = number.isEmpty() ? std::nullopt : modemSite(m_state, number);
        if (!site)
            return dialFailed(text(2144), QString());
        firstLine = site->name + QStringLiteral(" : ") + site->number;
    }
    if (!isDialable(number))
        return dialFailed(text(2144), QString());

    wait.ShowWaitMessage(firstLine, text(9207) + QStringLiteral("...."));
    wait.setCancelVisible(true);
    // The answers to the set-up commands are not answers to the dial.
    m_serial.clearInput();
    if (!writeModemCommand(QStringLiteral("ATDT") + number))
        return dialFailed(kFailedText, kFailedTitle);
    // A cancel left over from an earlier dial would make interrupted() true at once, and the wait
    // would end before reading an answer.
    m_state.gUserCancel = false;
    m_ctx.gLinkState = LinkState::Ok;

    // Raised for the length of the wait; no return may come between this and the matching
    // decrement.
    ++m_exchangeDepth;
    QByteArray reply;
    ModemAnswer answer;
    // One deadline covers the whole dial. Each pass waits only for the time remaining, so a modem
    // that sends text piecemeal cannot stretch the wait.
    const QDeadlineTimer deadline(m_timings.dialWait);
    const auto interrupted = [this] {
        return m_state.gUserCancel || m_serial.isLineLost();
    };
    {
        const WaitLife::Wait dialling(&m_life, deadline);
        while (answer.kind == ModemAnswer::Pending && !interrupted() && !deadline.hasExpired()) {
            comm::waitUntil([&] { return m_serial.bytesAvailable() > 0 || interrupted(); },
                            std::chrono::milliseconds(deadline.remainingTime()));
            if (m_serial.bytesAvailable() > 0) {
                // The text is gathered and classified as a whole, since a word may arrive split,
                // such as "CONN" and then "ECT".
                reply += m_serial.read(m_serial.bytesAvailable());
                answer = classifyModemAnswer(reply);
            }
        }
    }
    --m_exchangeDepth;
    m_life.refresh();

    // The answer is looked at before the cancel flag, so a CONNECT read in the same pass as a
    // cancel still counts as connected.
    switch (answer.kind) {
    case ModemAnswer::Connected:
        wait.ShowWaitMessage(firstLine, QStringLiteral("Connected to remote MODEM !!!"));
        comm::blockingPause(m_timings.connectedPause);
        wait.HideWaitMessage();
        return true;
    case ModemAnswer::Busy:
        m_ui.messages().inform(QStringLiteral("Busy..."), QString(), UserMessages::Icon::None);
        return dialFailed(kFailedText, kFailedTitle);
    case ModemAnswer::NoConnection:
        return dialFailed(kFailedText + QStringLiteral("\r\n") + answer.word, kFailedTitle);
    case ModemAnswer::Pending:
        break;
    }
    // Still pending means cancelled, line lost or time run out; the last two share the failure
    // text.
    if (m_state.gUserCancel)
        return dialFailed(kCanceledText, kCanceledTitle);
    return dialFailed(kFailedText, kFailedTitle);
}
