#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

#include "platform/result.h"

namespace dao {
class Database;
}
struct AppState;

/// "conversion.log" in the data folder: the record of the last version-up.
QString conversionLogPath();

/// The columns of the file information row in force that the log's header
/// shows (positions 7, 5, 0, 1, 2 and 3; the older layout has no prefix).
struct LogHeaderRow
{
    QString systemName;
    QString countryName;
    QString verPrefix;
    QString verMajor;
    QString verMinor;
    QString verDate;
};
Result<LogHeaderRow> readLogHeaderRow(dao::Database& file);

/// The header of a file about a configuration file: a rule of `ruleWidth`
/// "-", the system, country, version and date lines ("1, " + label padded
/// to `labelWidth` + "[" + value + "]"; a longer label is written whole), a
/// rule and an empty line; lines end in CR LF.
QString fileInfoHeader(const AppState& state, const LogHeaderRow& row, const QString& dateLabel,
                       const QDateTime& when, int labelWidth, int ruleWidth);

/// The header of a log: rules of 89 "-", labels padded to 16 characters,
/// "Conversion Date".
QString conversionLogHeader(const AppState& state, const LogHeaderRow& row, const QDateTime& when);

/// The log file while a version-up writes it: text in UTF-8 whatever the
/// interface language (it is read under another one later), without any
/// framing, only ever appended to.
class ConversionLog
{
public:
    /// Starts a new log at `path` (one there is replaced) with `header`.
    Result<void> begin(const QString& path, const QString& header);
    /// Goes on with the log at `path`, after what it holds.
    Result<void> resume(const QString& path);
    Result<void> write(const QString& text);
    bool isOpen() const { return m_file.isOpen(); }
    void close() { m_file.close(); }

private:
    QFile m_file;
};
