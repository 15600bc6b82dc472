#pragma once

#include <QString>

#include "platform/settings/registry_store.h"

struct AppState;

/// The program's stored settings: sections, value names, first-run
/// defaults, and the readers that load them into the shared state.
namespace Settings {

inline const QString kFormDef = QStringLiteral("FORMDEF");
inline const QString kCommSetup = QStringLiteral("COMMSETUP");
inline const QString kOption = QStringLiteral("OPTION");

/// The key path of a section of the settings key.
inline QString sectionKey(const QString& section)
{
    return RegistryStore::kSettingsKey + section;
}

inline const QString kDefaultModem = QStringLiteral("U.S. Robotics 56K Faxmodem");
/// COMMSETUP "TCP_PORT": the telephone system's TCP port.
inline const QString kTcpPort = QStringLiteral("TCP_PORT");
constexpr quint16 kDefaultTcpPort = 5000;
/// COMMSETUP "FILE_PORT": the port of the system's program store.
inline const QString kFilePort = QStringLiteral("FILE_PORT");
constexpr quint16 kDefaultFilePort = 5003;
/// The passcode a station gets when its passcode cell is cleared (OPTION
/// STNPASSCODE), unless the setting holds another.
inline const QString kDefaultStationPasscode = QStringLiteral("8062");
/// The passcode a tenant gets when its passcode cell is left empty (OPTION
/// TNTPASSCODE), unless the setting holds another.
inline const QString kDefaultTenantPasscode = QStringLiteral("8062");

/// True on the first start on a machine: FORMDEF APPRUN missing or empty.
bool isFirstRun(const RegistryStore& store);
/// Writes the first-run defaults, replacing what is stored under their names.
void WriteDefaultSettings(RegistryStore& store);
/// Tree grouping, the sheet colours and the default station passcode, into
/// the state.
void ReadDisplaySettings(const RegistryStore& store, AppState& state);
/// The link settings, into the state.
void ReadCommSettings(const RegistryStore& store, AppState& state);

/// One value of a section as text ("" when missing).
QString read(const RegistryStore& store, const QString& section, const QString& name);
void write(RegistryStore& store, const QString& section, const QString& name, const QString& text);

} // namespace Settings
