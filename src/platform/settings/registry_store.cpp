/*
 * Reads and writes single text values in INI files addressed by registry-style key paths. Both
 * directions pass through locate(), which picks the file and section, then storedName(), which
 * finds the spelling the file already uses. QSettings is opened anew in each call, so the object
 * holds no state but its folder.
 */
#include "platform/settings/registry_store.h"

#include <QDir>
#include <QSettings>

namespace {

// The stored name of a value in a group, matched without regard to case.
QString storedName(const QSettings& settings, const QString& valueName)
{
    const QStringList names = settings.childKeys();
    for (const QString& name : names)
        if (name.compare(valueName, Qt::CaseInsensitive) == 0)
            return name;
    return QString();
}

} // namespace

RegistryStore::RegistryStore(QString directory) : m_directory(std::move(directory)) {}

std::optional<RegistryStore::Location> RegistryStore::locate(const QString& keyPath) const
{
    const QDir dir(m_directory);
    if (keyPath.compare(kCountryKey, Qt::CaseInsensitive) == 0)
        return Location{dir.filePath(QStringLiteral("country.ini")), QString()};
    if (keyPath.startsWith(kSettingsKey, Qt::CaseInsensitive)) {
        // What follows the key is the section, in upper case so that "Option" and "OPTION" share
        // one. An empty rest, or one with a further backslash, falls through to no location.
        const QString section = keyPath.mid(kSettingsKey.size()).toUpper();
        if (!section.isEmpty() && !section.contains(u'\\'))
            return Location{dir.filePath(QStringLiteral("varnik.ini")), section};
    }
    return std::nullopt;
}

std::optional<QString> RegistryStore::GetRegistryValue(const QString& keyPath,
                                                       const QString& valueName) const
{
    const auto where = locate(keyPath);
    if (!where)
        return std::nullopt;
    QSettings settings(where->file, QSettings::IniFormat);
    if (!where->group.isEmpty())
        settings.beginGroup(where->group);
    const QString name = storedName(settings, valueName);
    if (name.isEmpty())
        return std::nullopt;
    const QVariant value = settings.value(name);
    // QSettings parses an INI value with unquoted commas into a string list, which therefore reads
    // as no value here.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QString RegistryStore::text(const QString& keyPath, const QString& valueName) const
{
    return GetRegistryValue(keyPath, valueName).value_or(QString());
}

void RegistryStore::SetRegistryValue(const QString& keyPath, const QString& valueName,
                                     const QString& text)
{
    const auto where = locate(keyPath);
    if (!where)
        return;
    QDir().mkpath(m_directory);
    QSettings settings(where->file, QSettings::IniFormat);
    if (!where->group.isEmpty())
        settings.beginGroup(where->group);
    const QString existing = storedName(settings, valueName);
    // Keeps the spelling on file: writing "baud" where "Baud" is stored replaces that entry
    // instead of adding a second one that differs only in case.
    settings.setValue(existing.isEmpty() ? valueName : existing, text);
    settings.endGroup();
    settings.sync();
}
