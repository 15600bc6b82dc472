#pragma once

// The program's sheet windows on-line with the simulated system over TCP or
// a pseudo-terminal, for the topics of the sheets on-line.

#include <QtTest>

#include "codec_fixture.h"
#include "link/link_fixture.h"
#include "link/telephone_link.h"
#include "platform/settings/registry_store.h"
#include "sheet/window_harness.h"
#include "shell/settings.h"
#include "simulated_system.h"
#include "transfer/online_sheets.h"
#include "transfer/record_codec.h"

namespace onlinerig {

constexpr int kLan = int(LinkKind::Lan);
constexpr int kSerial = int(LinkKind::DirectSerial);

// A tree row whose title text is 9000 and the MMC's last three digits.
inline QString titledTreeRow(int mmc, int msgId)
{
    return ::treeRow(mmc, msgId, 9000 + mmc % 1000);
}

// A request of the PC, not an acknowledgement or a block of an upload.
inline bool isRequest(const QByteArray& msg)
{
    const quint8 status = quint8(msg[7]);
    return quint8(msg[3]) == quint8(LinkPhase::Request) && (status == 0xFF || status == 0xEF);
}

// The simulated system answering on `line`, and the settings that take the
// program's link to it; the program's data in the harness's folder.
inline void answerOn(int line, peer::SimulatedSystem& system, WindowHarness& h,
                     RegistryStore& store)
{
    qputenv("VARNIK_DATA_DIR", h.dir.path().toLocal8Bit());
    h.state.gLinkKind = LinkKind(line);
    h.state.gComPort = 1;
    system.config().family = 2;
    if (line == kLan) {
        if (!system.listenTcp())
            qFatal("no TCP port for the simulated system");
        h.state.gIpAddr = QStringLiteral("127.0.0.1");
        Settings::write(store, Settings::kCommSetup, Settings::kTcpPort,
                        QString::number(system.tcpPort()));
    } else {
        if (!system.openSerial())
            qFatal("no pseudo-terminal for the simulated system");
        Settings::write(store, Settings::kCommSetup, LinkSettings::kComDevice + u'1',
                        system.serialPath());
    }
}

// The program's sheet windows on-line with the simulated system: the
// harness's fakes, save the link's part of the sheet services.
struct OnlineRig
{
    WindowHarness h;
    RegistryStore store{h.dir.path()};
    peer::SimulatedSystem system;
    std::unique_ptr<TelephoneLink> link;
    qsizetype loginMessages = 0;

    OnlineRig(int line, const QString& sheetInfoRows, const QList<MmcItem>& items,
              LinkTimings timings = fastTimings())
        : h(sheetInfoRows)
    {
        answerOn(line, system, h, store);
        link = std::make_unique<TelephoneLink>(h.state, h.ui, store, timings);
        installOnlineSheets(h.services, h.shell.services, *link, h.state, h.ui);
        h.setList(items);
    }

    bool goOnLine()
    {
        if (!link->LoginToSystem())
            return false;
        h.state.gOnLine = true;
        loginMessages = system.engine().received.size();
        h.ui.wait.shown.clear();
        // From here on replies are stored; the login's identity is not ours.
        installRecordCodec(*link, h.state);
        h.take();
        return true;
    }

    // Registers a family for the MMC's range whose save runs `save`.
    void registerFamily(int mmc, std::function<Result<void>(AppState&)> save = {})
    {
        h.registerFamily(SheetFamilyRegistry::familyOf(mmc, SheetFamilyRegistry::Side::Display));
        SheetFamily family;
        family.save = [save](SheetContext& context, int&, int&, int&) -> Result<void> {
            return save ? save(context.state) : Result<void>();
        };
        h.workspace->registry().registerFamily(
            SheetFamilyRegistry::familyOf(mmc, SheetFamilyRegistry::Side::Save), family);
    }

    // The message ids the PC asked the system for, in order.
    QList<int> requests()
    {
        QList<int> ids;
        const auto& received = system.engine().received;
        for (qsizetype i = loginMessages; i < received.size(); ++i)
            if (isRequest(received[i]))
                ids << quint8(received[i][1]);
        return ids;
    }
    const QByteArray* lastRequest(int msgId)
    {
        const auto& received = system.engine().received;
        for (auto it = received.crbegin(); it != received.crend(); ++it)
            if (quint8(it->at(1)) == msgId && isRequest(*it))
                return &*it;
        return nullptr;
    }
};

// Presses Cancel in the wait window (what its button does) once its first
// line has shown `shown`, and starts `sincePress` then; the next wait that
// offers Cancel is left alone.
inline void pressCancelWhenShown(OnlineRig& rig, const QString& shown, QElapsedTimer& sincePress)
{
    rig.h.ui.wait.onCancelOffered = [&rig, shown, &sincePress, once = true]() mutable {
        if (!std::exchange(once, false))
            return;
        auto* poll = new QTimer(&rig.system);
        QObject::connect(poll, &QTimer::timeout, poll, [&rig, shown, &sincePress, poll] {
            if (!rig.h.ui.wait.firstLines.join(u'|').contains(shown))
                return;
            rig.h.state.gUserCancel = true;
            sincePress.start();
            poll->deleteLater();
        });
        poll->start(5);
    };
}

inline Result<void> run(AppState& state, const QString& sql, const QVariantList& values = {})
{
    auto done = state.gWorkDb.execute(sql, values);
    if (!done)
        return done.error();
    return {};
}

inline const char* lineName(int line)
{
    return line == kLan ? "TCP" : "serial";
}

} // namespace onlinerig
