#pragma once

#include <functional>
#include <memory>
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
/// conversion.log. A file at 3.03 is left alone.
///
/// The user's file is never written until the conversion has succeeded: the
/// steps run on a copy made beside it, each in its own transaction, while
/// the file's write lock keeps other programs from changing it. Only when
/// every step has run and the copy is marked with the new version does the
/// copy take the file's place, in one rename; the file itself is kept, as it
/// was, under the first free backup name ("site.wtq.v132.bak"). A file that
/// is read-only, in a read-only folder, held by another program, or whose
/// version cannot be read or is newer than the program's is refused before
/// anything is done. On any failure the copy is removed, the file is left
/// byte for byte as it was, the version globals are put back, the log says
/// where it stopped, and the user is told. When VersionUpToV201 has run,
/// VersionUpToFinal goes on with its copy and its log. The working database
/// is closed while it works on that file, and opened again after.
class VersionUp
{
public:
    VersionUp(AppState& state, WaitIndicator& wait, UserMessages& messages);
    ~VersionUp();

    void VersionUpToV201(int& version);
    void VersionUpToFinal(int& version);

    /// The first name the file of `version` (x 100) at `path` is kept under
    /// once converted: "site.wtq.v132.bak"; a later conversion of a file of
    /// the same version takes the next free one ("site.wtq.v132.1.bak").
    static QString backupPath(const QString& path, int version);

    /// The clock of the log's header.
    std::function<QDateTime()> now = [] {
        return QDateTime::currentDateTime();
    };

private:
    struct Run;
    /// Where and why a conversion stopped.
    struct Stop
    {
        QString where;
        QString why;
    };

    void run(VersionUpStage stage, int version);
    /// Checks the file and makes the copy the steps run on; none when there
    /// is nothing to do, or when the file is refused (`refused`, and the user
    /// has been told why).
    std::unique_ptr<Run> begin(bool firstStage, bool& refused);
    /// Starts the log of the run, or goes on with the first stage's.
    void beginLog(ConversionLog& log, Run& run, dao::Database& file, QString& problem);
    /// The steps, each in its own transaction, then the copy marked.
    std::optional<Stop> convert(const QList<const VersionUpStep*>& steps, bool firstStage,
                                dao::Database& file, dao::Database& templateDb, ConversionLog& log,
                                QString& logProblem);
    /// The converted copy in the file's place; a Stop when it could not be.
    std::optional<Stop> replaceFile(Run& run);
    /// Keeps the first problem of writing the log, to tell once.
    static void noteLogProblem(QString& problem, const Result<void>& written);
    /// Tells the user that the file is not converted at all.
    void refuse(const Error& why);
    /// Drops the copy, puts the version globals back, and tells the user.
    void giveUp(Run& run, const Stop& stop);
    QString text(int number) const;

    AppState& m_state;
    WaitIndicator& m_wait;
    UserMessages& m_messages;
    /// The conversion the first stage has begun, for the second to finish.
    std::unique_ptr<Run> m_pending;
    /// The file whose first stage failed: its second stage does nothing.
    QString m_failedFirstStage;
};
