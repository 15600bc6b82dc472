#pragma once

#include <QString>

#include "files/file_info.h"
#include "platform/dao/database.h"
#include "platform/result.h"

struct AppState;

/// How long the checks wait for another program to release a file's write
/// lock before they call the file in use.
constexpr int kLockWaitMs = 300;

/// Whether the file at `path` (existing or to be made) and its folder can be
/// written: FolderMissing, ReadOnlyFolder or ReadOnlyFile when not.
Result<void> checkWriteAccess(const QString& path);

/// A failure to open or read the file at `path` as the user hears of it:
/// InUse when another program's exclusive lock kept it from being read, as
/// when another program holds its write lock; any other failure as it is.
Error inUseWhenLocked(const Error& error, const QString& path);

/// Takes the write lock of a configuration file open as `db`, so that no
/// other program changes it while the lock lives: InUse when another
/// program holds it now.
Result<dao::WriteLock> lockAgainstOthers(dao::Database& db, const QString& path);

/// Whether another program holds the write lock of the database at `path`,
/// or an exclusive lock that keeps it from being read: InUse when it does.
/// A file that does not exist or is no database is held by nobody.
Result<void> checkNotHeldElsewhere(const QString& path);

/// Opens a configuration file for reading and writing; ReadOnlyFile when the
/// engine could open it for reading alone, InUse when another program's
/// exclusive lock keeps it from being read.
Result<dao::Database> openForWriting(const QString& path);

/// The version (x 100) of a file information row: VersionUnreadable when its
/// major or minor text is no whole number, VersionNewer when it is above the
/// program's own.
Result<int> checkedVersion(const FileInfo& info, const QString& path);

/// Judges a configuration file chosen to be opened, before anything else
/// happens to it: it and its folder can be written, no other program holds
/// it, it is a database with a file information row in force and a version
/// the program knows. A damaged file is repaired first and refused as
/// Damaged when it cannot be; nothing else is written. Gives the row in force.
Result<FileInfo> checkConfigFile(const QString& path);

/// The message of a file problem whose cause is meant for the log: the file,
/// after the cause has been written to the log.
QString withLoggedCause(const QString& path, const Error& cause);

/// What the user is told of a failure: for the file problems the language
/// text of the cause, with the file named; otherwise the failure in words.
QString fileProblemText(const AppState& state, const Error& error);
