#pragma once

#include <optional>

#include <QString>

/// The program's settings store in the manner of the registry it replaces:
/// string values under key paths, value names without regard to case, a
/// missing key or value reading as no value, keys created on first write.
///
/// Two key paths are known. The settings key
/// "SOFTWARE\Halvoris Electronics\Tesk_500\" followed by a section name
/// (FORMDEF, COMMSETUP, OPTION) maps to the sections of "varnik.ini"; the
/// country key "SOFTWARE\\Tolvex" (two backslashes, as it has always been
/// spelled) maps to "country.ini". Both files live in one folder. Any other
/// key path reads as no value and is not written.
class RegistryStore
{
public:
    /// The settings key path, to which a section name is appended.
    static inline const QString kSettingsKey =
        QStringLiteral("SOFTWARE\\Halvoris Electronics\\Tesk_500\\");
    /// The country key path and its one value.
    static inline const QString kCountryKey = QStringLiteral("SOFTWARE\\\\Tolvex");
    static inline const QString kCountryValue = QStringLiteral("Country ID");

    explicit RegistryStore(QString directory);

    QString directory() const { return m_directory; }

    /// The text of a value, or nothing when the key or value is missing or
    /// does not hold text. A text holding a NUL reads up to the NUL.
    std::optional<QString> GetRegistryValue(const QString& keyPath, const QString& valueName) const;
    /// The text of a value, "" when there is none.
    QString text(const QString& keyPath, const QString& valueName) const;
    /// Writes a value, replacing one of the same name in any letter case.
    void SetRegistryValue(const QString& keyPath, const QString& valueName, const QString& text);

private:
    struct Location
    {
        QString file;
        QString group;
    };
    std::optional<Location> locate(const QString& keyPath) const;

    QString m_directory;
};
