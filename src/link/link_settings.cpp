/*
 * Reads the TCP ports and serial device names from the COMMSETUP section, replacing an unusable
 * port or an empty device with its default.
 */
#include "link/link_settings.h"

#include "shell/settings.h"

namespace LinkSettings {

namespace {

// The range is checked before narrowing: 70000 would otherwise wrap to 4464. Empty text, letters
// and 0 give the fallback too.
quint16 portSetting(const RegistryStore& store, const QString& name, quint16 fallback)
{
    bool ok = false;
    const uint port = Settings::read(store, Settings::kCommSetup, name).trimmed().toUInt(&ok);
    return ok && port >= 1 && port <= 65535 ? quint16(port) : fallback;
}

} // namespace

quint16 tcpPort(const RegistryStore& store)
{
    return portSetting(store, Settings::kTcpPort, Settings::kDefaultTcpPort);
}

quint16 filePort(const RegistryStore& store)
{
    return portSetting(store, Settings::kFilePort, Settings::kDefaultFilePort);
}

QString serialDevice(const RegistryStore& store, int comPort)
{
    if (comPort < 1)
        return {};
    const QString device =
        Settings::read(store, Settings::kCommSetup, kComDevice + QString::number(comPort))
            .trimmed();
    return device.isEmpty() ? defaultSerialDevice(comPort) : device;
}

// COM numbers count from 1, ttyS from 0: COM1 is /dev/ttyS0.
QString defaultSerialDevice(int comPort)
{
    return QStringLiteral("/dev/ttyS") + QString::number(comPort - 1);
}

} // namespace LinkSettings
