#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QString>

#include "files/version_up_steps.h"
#include "platform/result.h"

namespace dao {
class Database;
}
struct AppState;
class ConversionLog;
class UserMessages;
class WaitIndicator;

/// The database version (x 100) whose rows apply to a connected system of
/// software version `softwareVersion` (x 100): 103 up to 106 … 303 for 140,
/// and 304, one above the current version, for any newer system.
int databaseVersionFor(int softwareVersion);

/// On-line: gDbVersion from the connected system's gSoftwareVersion.
void MapSystemVersion(AppState& state);

/// The version-up of the configuration file at gUserFilePath to the current
/// database version. The callers run VersionUpToV201 and then
/// VersionUpToFinal for a file below 2.00, VersionUpToFinal alone for one
/// from 2.00; each runs the steps above the version it is given (or above
/// the file's own, when that is lower), shows the wait window and writes
/// conversion.log. A file at 3.03 or above is left alone.
///
/// Before its first step the file is copied beside itself (see backupPath),
/// and the copy is kept. Every step is one transaction, and the file is
/// marked with the new version only when all steps succeeded; otherwise it
/// is put back as the copy has it, the log says where it stopped, and the
/// user is told. When VersionUpToV201 has run, VersionUpToFinal goes on
/// from it: one copy, one log, and a failure puts back the file as it was
/// before either. The working database is closed while it works on that
/// file, and opened again after.
class VersionUp
{
public:
    VersionUp(AppState& state, WaitIndicator& wait, UserMessages& messages);

    void VersionUpToV201(int& version);
    void VersionUpToFinal(int& version);

    /// Where the copy of a file of `version` (x 100) is kept: beside it,
    /// named after it and its version ("site.wtq.v132.bak").
    static QString backupPath(const QString& path, int version);

    /// The clock of the log's header.
    std::function<QDateTime()> now = [] {
        return QDateTime::currentDateTime();
    };

private:
    /// One version-up of a file: what VersionUpToFinal takes over from
    /// VersionUpToV201, and the version globals to put back on failure.
    struct Run
    {
        QString path;
        bool firstStageDone = false;
        QString backup;
        bool logBegun = false;
        int dbVersion = 0;
        int softwareVersion = 0;
    };

    /// Where and why a conversion stopped.
    struct Stop
    {
        QString where;
        QString why;
    };

    void run(VersionUpStage stage, int version);
    /// Starts the log of the run, or goes on with the first stage's.
    void beginLog(ConversionLog& log, Run& run, dao::Database& file, QString& problem);
    /// The steps, each in its own transaction, then the file marked.
    std::optional<Stop> convert(const QList<const VersionUpStep*>& steps, bool firstStage,
                                dao::Database& file, dao::Database& templateDb, ConversionLog& log,
                                QString& logProblem);
    /// Keeps the first problem of writing the log, to tell once.
    static void noteLogProblem(QString& problem, const Result<void>& written);
    /// Tells the user that the file is not converted at all.
    void refuse(const QString& path, const QString& why);
    /// Puts the file back from its copy and the version globals as they
    /// were, and tells the user; false when the file could not be put back.
    bool putBack(const Run& run, const Stop& stop);

    AppState& m_state;
    WaitIndicator& m_wait;
    UserMessages& m_messages;
    std::optional<Run> m_firstStage;
};
