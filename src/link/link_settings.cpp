#include "link/link_settings.h"

#include "shell/settings.h"

namespace LinkSettings {

quint16 tcpPort(const RegistryStore& store)
{
    bool ok = false;
    const uint port =
        Settings::read(store, Settings::kCommSetup, Settings::kTcpPort).trimmed().toUInt(&ok);
    return ok && port >= 1 && port <= 65535 ? quint16(port) : Settings::kDefaultTcpPort;
}

QString serialDevice(const RegistryStore& store, int comPort)
{
    if (comPort < 1)
        return {};
    const QString device =
        Settings::read(store, Settings::kCommSetup, kComDevice + QString::number(comPort))
            .trimmed();
    return device.isEmpty() ? QStringLiteral("/dev/ttyS") + QString::number(comPort - 1) : device;
}

} // namespace LinkSettings
