#pragma once

#include <functional>
#include <memory>

#include <QElapsedTimer>
#include <QQueue>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "link/telephone_link.h"
#include "platform/comm/event_wait.h"
#include "platform/settings/registry_store.h"
#include "shell/app_state.h"
#include "shell/dialog_table.h"
#include "shell/settings.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"
#include "simulated_system.h"

using namespace std::chrono_literals;

// The wait window, recorded.
class LinkWait : public WaitIndicator
{
public:
    QStringList lines;
    bool shown = false;
    bool cancelVisible = false;
    double progress = 0;
    double highest = 0;

    void ShowWaitMessage(const QString& line1, const QString& line2) override
    {
        shown = true;
        lines << line1 + u'|' + line2;
    }
    void HideWaitMessage() override { shown = false; }
    bool isShown() const override { return shown; }
    void setProgressMax(double) override {}
    void setProgress(double value) override
    {
        progress = value;
        highest = std::max(highest, value);
    }
    void setFirstLine(const QString&) override {}
    void setCancelVisible(bool visible) override { cancelVisible = visible; }
    /// What the waits said of themselves while the window was up, each
    /// change once.
    QStringList lives;
    void setLife(const QString& life) override
    {
        if (shown && !life.isEmpty() && (lives.isEmpty() || lives.constLast() != life))
            lives << life;
    }
};

// Message boxes, recorded as "text / title" and answered OK.
class RecordingMessages : public UserMessages
{
public:
    QStringList shown;
    /// Runs while a box stands open.
    std::function<void()> whileShown;
    /// The answers to the boxes that ask, in turn; Ok once they run out.
    QList<Answer> answers;
    Answer show(const QString& text, const QString& title, Icon, Buttons) override
    {
        shown << text + QStringLiteral(" / ") + title;
        if (whileShown)
            whileShown();
        return answers.isEmpty() ? Answer::Ok : answers.takeFirst();
    }
};

class FakeUi : public ShellUi
{
public:
    LinkWait wait;
    RecordingMessages messageLog;
    DialogTable dialogTable;
    QList<UiState> states;

    void SetUiState(UiState state) override { states << state; }
    void CloseAllSheets() override {}
    void ShowMmcTree() override {}
    WaitIndicator& waitIndicator() override { return wait; }
    UserMessages& messages() override { return messageLog; }
    DialogTable& dialogs() override { return dialogTable; }
};

// Timers short enough for tests, long enough for a sanitized build.
inline LinkTimings fastTimings()
{
    LinkTimings t;
    t.sioSilence = 250ms;
    t.replyWait = 800ms;
    t.dialWait = 500ms;
    t.keepAlive = 100ms;
    t.lockOutTick = 60ms;
    t.modemCommandPause = 0ms;
    t.connectedPause = 0ms;
    t.connectPause = 0ms;
    t.busyRetry = 10ms;
    return t;
}

// The language texts the link shows, each as its own number.
inline void addTextNumbers(AppState& state)
{
    for (const int number : {2024, 2144, 2150, 2227, 2228, 2279, 2280, 2302, 2303, 2308,
                             2309, 6020, 6021, 6026, 6027, 6044, 6045, 9191, 9207, 9640})
        state.gLangTexts.insert(number, 0, QString::number(number));
    state.gLangTexts.insert(9564, 0, QStringLiteral("9564 %1 %2"));
    state.gLangTexts.insert(9589, 0, QStringLiteral("9589 %1"));
    state.gLangTexts.insert(9620, 0, QStringLiteral("9620 %1 %2"));
    state.gLangTexts.insert(9621, 0, QStringLiteral("9621 %1"));
}

// A link and a simulated system on one line kind, with the shared state and
// settings in a temporary folder.
struct LinkRig
{
    QTemporaryDir dir;
    AppState state;
    FakeUi ui;
    RegistryStore store{dir.path()};
    peer::SimulatedSystem system;
    std::unique_ptr<TelephoneLink> link;
    QList<std::pair<int, QByteArray>> decoded;
    /// The message id whose data the decoder does not store (as a working
    /// copy that refuses the write), with this reason; -1 none.
    int notStoredId = -1;
    QString notStoredWhy = QStringLiteral("disk I/O error");

    explicit LinkRig(LinkKind kind, bool nibble = false, LinkTimings timings = fastTimings())
    {
        qputenv("VARNIK_DATA_DIR", dir.path().toLocal8Bit());
        addTextNumbers(state);
        state.gLinkKind = kind;
        state.gComPort = 1;
        system.config().nibble = nibble;
        system.config().family = 2;
        if (kind == LinkKind::Lan) {
            if (!system.listenTcp())
                qFatal("no TCP port for the simulated system");
            state.gIpAddr = QStringLiteral("127.0.0.1");
            Settings::write(store, Settings::kCommSetup, Settings::kTcpPort,
                            QString::number(system.tcpPort()));
        } else {
            if (!system.openSerial(kind == LinkKind::Modem))
                qFatal("no pseudo-terminal for the simulated system");
            Settings::write(store, Settings::kCommSetup, LinkSettings::kComDevice + u'1',
                            system.serialPath());
        }
        link = std::make_unique<TelephoneLink>(state, ui, store, timings);
        link->setTableDecoder([this](quint8 id, const QByteArray& data) -> Result<void> {
            if (id == notStoredId)
                return Error{std::make_error_code(std::errc::io_error), notStoredWhy};
            decoded.append({id, data});
            return {};
        });
    }

    LinkState linkState() const { return link->context().gLinkState; }

    // Logged in and on-line, as the On-Line command leaves it.
    bool goOnLine()
    {
        if (!link->LoginToSystem())
            return false;
        state.gOnLine = true;
        return true;
    }

    // The requests (not acknowledgements) for `msgId` the system read.
    int requestsFor(int msgId)
    {
        int count = 0;
        for (const QByteArray& msg : system.engine().received)
            count += quint8(msg[1]) == msgId && (quint8(msg[7]) == 0xFF || quint8(msg[7]) == 0xEF);
        return count;
    }

    // The messages of the PC the system read, by message id.
    QList<int> receivedIds()
    {
        QList<int> ids;
        for (const QByteArray& msg : system.engine().received)
            ids << quint8(msg[1]);
        return ids;
    }
};

// Table data of `blocks` full blocks and a few bytes more.
inline QByteArray tableData(int blocks)
{
    QByteArray data;
    for (int i = 0; i < blocks * 72 + 5; ++i)
        data.append(char(i * 7 + 3));
    return data;
}
