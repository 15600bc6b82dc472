#pragma once

#include <optional>

#include <QString>

#include "platform/result.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

/// Columns of the two layouts of file_info; the older one has no version
/// prefix and starts with the system id.
constexpr int kCurrentFileInfoColumns = 11;
constexpr int kOlderFileInfoColumns = 10;

/// The file information row in force of a configuration file: the first
/// row of `file_info` with `use` true. Two layouts exist: the current one
/// of 11 columns and an older one of 10 whose first column is the system id.
struct FileInfo
{
    bool olderLayout = false;
    std::optional<int> systemId;  // none when Null or 255
    std::optional<int> countryId; // none when Null or 255
    QString verMajor;
    QString verMinor;
    QString passcode;

    /// Major x 100 + minor, each read by the leading-number rule ("3", "03" -> 303).
    int version() const;
};

/// The row of file_info a version is read from and written to: the row in
/// force in both layouts, the first row of a table of neither, as every
/// reader of the version takes it. NoCurrentRecord when there is none.
Result<dao::Recordset> fileInfoRowInForce(dao::Database& file);

/// A version x 100 from its major and minor parts as texts, each read by the
/// leading-number rule ("3", "03" -> 303).
int versionFromParts(const QString& major, const QString& minor);

/// Reads the row in force. A table of another column count gives the system
/// id of its first row. NoCurrentRecord when no row is in force.
Result<FileInfo> readFileInfo(dao::Database& db);

/// True when a system id is one the program can work with on-line (kinds 1
/// to 8).
bool isSupportedSystemId(const std::optional<int>& systemId);
