/*
 * Decides whether a configuration file can be opened and written, and reports what prevents it as
 * an error code with the file's path as message. checkConfigFile() runs the whole chain: write
 * access, opening, the lock, integrity, the information row and the version, with a repair where
 * damage turns up while opening or checking. The first failure ends the chain. fileProblemText()
 * later joins the language text for the code to the message.
 */
#include "files/config_file_checks.h"

#include <QDebug>
#include <QFileInfo>

#include "files/config_files.h"
#include "platform/dao/transaction.h"
#include "shell/app_state.h"
#include "shell/error_words.h"
#include "shell/lookups.h"

namespace {

// The language texts of the file problems.
int problemText(FilesErrc code)
{
    switch (code) {
    case FilesErrc::TargetIsOpen:
        return 9409;
    case FilesErrc::TemplateMissing:
        return 9410;
    case FilesErrc::NoRowForKindAndCountry:
        return 9411;
    case FilesErrc::NotConfigFile:
        return 9400;
    case FilesErrc::Damaged:
        return 9401;
    case FilesErrc::InUse:
        return 9403;
    case FilesErrc::ReadOnlyFile:
        return 9404;
    case FilesErrc::ReadOnlyFolder:
        return 9405;
    case FilesErrc::FolderMissing:
        return 9406;
    case FilesErrc::UnsupportedKind:
        return 9334;
    case FilesErrc::VersionUnreadable:
        return 9407;
    case FilesErrc::VersionNewer:
        return 9408;
    }
    // Reached only by a value that matches none of the cases above.
    return 0;
}

bool isWholeNumber(const QString& text)
{
    const QString digits = text.trimmed();
    // The empty test is needed because all_of is true for an empty range. A sign or a decimal
    // point makes the text fail.
    return !digits.isEmpty() &&
           std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
}

// A file the engine found damaged, mended in place if it can be. The repair
// runs in one transaction of the engine's, so a failed one leaves the file
// as it was.
Result<void> repairOrRefuse(const QString& path)
{
    if (auto repaired = dao::Database::repair(path); !repaired)
        return makeError(FilesErrc::Damaged, withLoggedCause(path, repaired.error()));
    return {};
}

bool isDamage(const Error& error)
{
    return error.code == dao::DaoErrc::Corrupt;
}

} // namespace

Result<void> checkWriteAccess(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // Tested before writability, so that a missing folder is reported as missing and not as
    // read-only.
    if (!folder.isDir())
        return makeError(FilesErrc::FolderMissing, file.absoluteFilePath());
    // The engine writes its journal beside the file.
    if (!folder.isWritable())
        return makeError(FilesErrc::ReadOnlyFolder, file.absoluteFilePath());
    if (file.exists() && !file.isWritable())
        return makeError(FilesErrc::ReadOnlyFile, file.absoluteFilePath());
    return {};
}

Error inUseWhenLocked(const Error& error, const QString& path)
{
    // The engine says only that the file is locked.
    return error.code == dao::DaoErrc::Busy ? makeError(FilesErrc::InUse, path) : error;
}

Result<dao::WriteLock> lockAgainstOthers(dao::Database& db, const QString& path)
{
    auto lock = db.lockForWriting(kLockWaitMs);
    // Only Busy, meaning the wait of 300 ms ran out, becomes InUse; other failures go back
    // unchanged.
    if (!lock && lock.error().code == dao::DaoErrc::Busy)
        return makeError(FilesErrc::InUse, path);
    return lock;
}

Result<void> checkNotHeldElsewhere(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    auto db = dao::Database::open(path);
    if (!db) {
        // Locked against reading: held. Any other file that cannot be
        // opened (no database, damaged) is held by nobody.
        if (db.error().code == dao::DaoErrc::Busy)
            return inUseWhenLocked(db.error(), path);
        return {};
    }
    // The lock lives only as long as this if statement, so the answer holds for this moment and
    // the file is free again on return. A lock failure other than InUse does not count as held.
    if (auto lock = lockAgainstOthers(db.value(), path);
        !lock && lock.error().code == FilesErrc::InUse)
        return lock.error();
    return {};
}

Result<dao::Database> openForWriting(const QString& path)
{
    auto db = dao::Database::open(path);
    if (!db)
        return inUseWhenLocked(db.error(), path);
    if (db->isReadOnly())
        return makeError(FilesErrc::ReadOnlyFile, path);
    return db;
}

Result<int> checkedVersion(const FileInfo& info, const QString& path)
{
    const QString shown =
        path + QStringLiteral("\nV%1.%2").arg(info.verMajor.trimmed(), info.verMinor.trimmed());
    // Both texts must be proved whole numbers before version() is asked to make a number of them.
    if (!isWholeNumber(info.verMajor) || !isWholeNumber(info.verMinor))
        return makeError(FilesErrc::VersionUnreadable, shown);
    const int version = info.version();
    if (version > kCurrentDbVersion)
        return makeError(FilesErrc::VersionNewer, shown);
    return version;
}

Result<FileInfo> checkConfigFile(const QString& path)
{
    if (auto writable = checkWriteAccess(path); !writable)
        return writable.error();
    auto db = openForWriting(path);
    // Repair is tried once here; if the second opening fails too, its error is handled by the
    // tests below.
    if (!db && isDamage(db.error())) {
        if (auto repaired = repairOrRefuse(path); !repaired)
            return repaired.error();
        db = openForWriting(path);
    }
    if (!db) {
        if (db.error().code == dao::DaoErrc::NotADatabase)
            return makeError(FilesErrc::NotConfigFile, path);
        return db.error();
    }
    if (auto lock = lockAgainstOthers(db.value(), path); !lock)
        return lock.error();
    if (auto sound = db->integrityCheck(); !sound) {
        // The repair works on the file by its path, so this connection is closed first and a new
        // one opened afterwards.
        db->close();
        if (auto repaired = repairOrRefuse(path); !repaired)
            return repaired.error();
        db = openForWriting(path);
        if (!db)
            return db.error();
    }
    auto info = readFileInfo(db.value());
    if (!info) {
        // Damage met this late is refused without another repair. Any other failure to read the
        // row means that the database is not a configuration file.
        if (isDamage(info.error()))
            return makeError(FilesErrc::Damaged, withLoggedCause(path, info.error()));
        return makeError(FilesErrc::NotConfigFile, withLoggedCause(path, info.error()));
    }
    // Only a failure matters here; the version number itself is dropped and the whole row is
    // returned.
    if (auto version = checkedVersion(info.value(), path); !version)
        return version.error();
    return info;
}

QString withLoggedCause(const QString& path, const Error& cause)
{
    qWarning().noquote() << path + QStringLiteral(":") << cause.message;
    // Returning the path lets callers log the cause and fill the error message in one expression.
    return path;
}

QString fileProblemText(const AppState& state, const Error& error)
{
    // This must come before the cast below: codes of another category can have the same numbers as
    // FilesErrc values and would get the wrong text.
    if (error.code.category() != filesCategory())
        return errorInWords(error);
    const int text = problemText(static_cast<FilesErrc>(error.code.value()));
    return GetLangText(state, text) + QStringLiteral("\n\n") + error.message;
}
