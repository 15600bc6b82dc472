/*
 * Converts a configuration file in two stages on a copy that replaces the file only at the end.
 * run() is the common path: begin() checks, locks and copies the file, convert() runs the steps on
 * the copy, and replaceFile() swaps it in after the second stage. A Run carries the copy, the lock
 * and the saved globals from the first stage to the second through m_pending, so both stages must
 * be called on the same VersionUp object, the first stage first. Failures up to the making of the
 * copy end in refuse(), later ones in giveUp(); m_failedFirstStage keeps the second stage from
 * reporting the same failure again.
 */
#include "files/version_up.h"

#include <algorithm>

#include <QFile>
#include <QFileInfo>

#include "files/config_file_checks.h"
#include "files/config_files.h"
#include "files/conversion_log.h"
#include "files/file_info.h"
#include "files/file_info_refresh.h"
#include "files/file_swap.h"
#include "platform/dao/database.h"
#include "platform/dao/transaction.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"

namespace {

/// The version the first stage leaves in a file: past the first part of
/// V2.01, before its second.
constexpr int kFirstStageVersion = 200;
const QString kVersionUpCrLf = QStringLiteral("\r\n");

// Texts of the messages.
constexpr int kStoppedAt = 9412;
constexpr int kNothingKept = 9413;
// Heads the refusals from begin(); kStoppedAt and kNothingKept frame the message of giveUp().
constexpr int kCannotStart = 9414;
constexpr int kLogNotWritten = 9415;
constexpr int kCannotReopen = 9416;

// One row of databaseVersionFor's table: it covers the software versions above the previous row's
// `upTo`, up to its own.
struct VersionMap
{
    int upTo; // software version, inclusive
    int dbVersion;
};

// The working database, closed while the version-up works on the same file,
// and opened again after, on the file that is then in its place.
class WorkDbPause
{
public:
    // `path` is the file under conversion. A working database open on another file is left open,
    // and the destructor then does nothing.
    WorkDbPause(AppState& state, UserMessages& messages, const QString& path)
        : m_state(state), m_messages(messages)
    {
        m_paused = state.gWorkDb.isOpen() && isSameFile(state.gWorkDb.path(), path);
        if (m_paused) {
            // Kept before close(), because the destructor needs the path once the database is
            // closed.
            m_path = state.gWorkDb.path();
            state.gWorkDb.close();
        }
    }
    // Runs on each way out of run() once the pause is made, early returns included, so the working
    // database comes back after success, refusal and failure alike. If it cannot be reopened, the
    // user is told and gWorkDb stays closed.
    ~WorkDbPause()
    {
        if (!m_paused)
            return;
        auto reopened = openForWriting(m_path);
        if (reopened)
            m_state.gWorkDb = std::move(reopened.value());
        else
            m_messages.inform(GetLangText(m_state, kCannotReopen) + QStringLiteral("\n\n") +
                                  fileProblemText(m_state, reopened.error()),
                              QString(), UserMessages::Icon::Critical);
    }
    WorkDbPause(const WorkDbPause&) = delete;
    WorkDbPause& operator=(const WorkDbPause&) = delete;

private:
    AppState& m_state;
    UserMessages& m_messages;
    QString m_path;
    bool m_paused = false;
};

} // namespace

/// One version-up of a file: the file held against other writers, the copy
/// the steps run on, and the version globals to put back on failure.
struct VersionUp::Run
{
    QString path;
    // Empty when there is no copy to remove: before it is made, and after it has become the file.
    QString workCopy;
    // The version before the first stage. It stays the same through both stages, so the backup is
    // named after what the user's file really was.
    int fromVersion = 0;
    // Tells the second stage to resume the first stage's log instead of beginning a new one.
    bool logBegun = false;
    // gDbVersion, and below it gSoftwareVersion, as they were when the run began, for giveUp() to
    // put back.
    int dbVersion = 0;
    int softwareVersion = 0;
    dao::Database original;
    // Declared after `original`, on which the lock is taken: members are destroyed in reverse
    // order, so the lock goes before its database.
    std::optional<dao::WriteLock> lock;

    ~Run()
    {
        // A copy that never took the file's place is only in the way.
        if (!workCopy.isEmpty())
            QFile::remove(workCopy);
    }
};

int databaseVersionFor(int softwareVersion)
{
    // The rows must rise in `upTo`, since the first one that reaches the version wins: 115 passes
    // the rows up to 112 and stops at 119, which gives 108.
    static const VersionMap map[] = {{106, 103}, {110, 104}, {111, 105}, {112, 106}, {119, 108},
                                     {120, 120}, {121, 121}, {122, 122}, {123, 130}, {131, 132},
                                     {132, 205}, {133, 209}, {134, 211}, {136, 213}, {137, 300},
                                     {138, 301}, {139, 302}, {140, 303}};
    for (const VersionMap& entry : map)
        if (softwareVersion <= entry.upTo)
            return entry.dbVersion;
    return kCurrentDbVersion + 1;
}

void MapSystemVersion(AppState& state)
{
    state.gDbVersion = databaseVersionFor(state.gSoftwareVersion);
}

VersionUp::VersionUp(AppState& state, WaitIndicator& wait, UserMessages& messages)
    : m_state(state), m_wait(wait), m_messages(messages)
{}

// Defined here because deleting a Run through unique_ptr needs the complete type. A first stage
// that no second stage followed is dropped here, and its copy with it.
VersionUp::~VersionUp() = default;

// `version` is only read: run() takes it by value, so the caller's number is the same after the
// call.
void VersionUp::VersionUpToV201(int& version)
{
    run(VersionUpStage::ToV201, version);
}

void VersionUp::VersionUpToFinal(int& version)
{
    run(VersionUpStage::ToFinal, version);
}

QString VersionUp::backupPath(const QString& path, int version)
{
    // replaceFile() builds its first candidate from the same parts, so the two must change
    // together.
    return path + QStringLiteral(".v%1.bak").arg(version);
}

QString VersionUp::text(int number) const
{
    return GetLangText(m_state, number);
}

void VersionUp::run(VersionUpStage stage, int version)
{
    const bool firstStage = stage == VersionUpStage::ToV201;
    const QString path = m_state.gUserFilePath;
    // Taking m_pending empties it, so a begun conversion is continued at most once. One for
    // another path, or one left when a first stage starts anew, is reset and its copy removed.
    std::unique_ptr<Run> run = std::move(m_pending);
    if (run && (firstStage || run->path != path))
        run.reset();
    // A recorded failure holds back a single second stage: std::exchange clears it while
    // comparing, so a later call for the same file tries again.
    if (firstStage) {
        m_failedFirstStage.clear();
    } else if (std::exchange(m_failedFirstStage, QString()) == path) {
        return; // the first stage has said why it could not go on
    }

    // Must come before begin(), which opens and locks the same file.
    WorkDbPause pause(m_state, m_messages, path);
    if (!run) {
        bool refused = false;
        run = begin(firstStage, refused);
        // No run and no refusal means there is nothing to do in this stage. Only a refusal is
        // recorded, so that a file already at 2.00 still gets its second stage.
        if (refused && firstStage)
            m_failedFirstStage = path;
        if (!run)
            return;
    }

    m_wait.ShowWaitMessage(QStringLiteral("Doing database conversion to final version..."),
                           QStringLiteral("Wait a minute ..."));
    auto templateDb = dao::Database::open(ProgramPaths::templateDbPath(), dao::OpenMode::ReadOnly);
    // Each result takes over the error of the one before, so the one test of `info` covers the
    // template, the copy and its file information.
    auto file =
        templateDb ? openForWriting(run->workCopy) : Result<dao::Database>(templateDb.error());
    auto info = file ? readFileInfo(file.value()) : Result<FileInfo>(file.error());
    if (!info) {
        m_wait.HideWaitMessage();
        giveUp(*run, Stop{QStringLiteral("the start"), info.error().message});
        if (firstStage)
            m_failedFirstStage = path;
        return;
    }

    // The log is the record, not the work: without it the conversion goes on.
    ConversionLog log;
    QString logProblem;
    beginLog(log, *run, file.value(), logProblem);
    // The lower version counts, so that a caller's number above the file's own cannot skip steps:
    // 132 given for a file at 120 starts from 120.
    auto stop = convert(versionUpSteps(stage, std::min(version, info->version())), firstStage,
                        file.value(), templateDb.value(), log, logProblem);
    // Both databases are closed before replaceFile() renames the copy.
    file->close();
    templateDb->close();
    // A failed replacement becomes a Stop like that of a failed step, and takes the same way
    // through the log and giveUp().
    if (!stop && !firstStage)
        stop = replaceFile(*run);
    m_wait.HideWaitMessage();

    if (stop) {
        if (log.isOpen())
            noteLogProblem(logProblem,
                           log.write(kVersionUpCrLf +
                                     QStringLiteral("  The conversion stopped at ") + stop->where +
                                     QStringLiteral(": ") + stop->why + kVersionUpCrLf +
                                     QStringLiteral("       ==> Nothing of it was kept: the "
                                                    "file is as it was before the conversion.") +
                                     kVersionUpCrLf));
        giveUp(*run, *stop);
        if (firstStage)
            m_failedFirstStage = path;
    } else if (firstStage) {
        // Hands on the copy together with the open original and its lock, so the file stays locked
        // between the stages.
        m_pending = std::move(run);
    }
    log.close();
    if (!logProblem.isEmpty())
        m_messages.inform(text(kLogNotWritten) + QStringLiteral("\n") + logProblem);
}

// Returning null before the end destroys the Run, which gives up the lock and closes the file. The
// file itself is not written here.
std::unique_ptr<VersionUp::Run> VersionUp::begin(bool firstStage, bool& refused)
{
    auto run = std::make_unique<Run>();
    run->path = m_state.gUserFilePath;
    run->dbVersion = m_state.gDbVersion;
    run->softwareVersion = m_state.gSoftwareVersion;
    auto refuseWith = [this, &refused](const Error& why) {
        refuse(why);
        refused = true;
        return nullptr;
    };

    auto original = dao::Database::open(run->path);
    // A file that is no database is reported as not being a configuration file; other errors go
    // through inUseWhenLocked().
    if (!original)
        return refuseWith(original.error().code == dao::DaoErrc::NotADatabase
                              ? makeError(FilesErrc::NotConfigFile, run->path)
                              : inUseWhenLocked(original.error(), run->path));
    run->original = std::move(original.value());
    auto info = readFileInfo(run->original);
    if (!info)
        return refuseWith(
            makeError(FilesErrc::VersionUnreadable, withLoggedCause(run->path, info.error())));
    auto version = checkedVersion(info.value(), run->path);
    if (!version)
        return refuseWith(version.error());
    run->fromVersion = version.value();
    // Nothing to do: current already, past the first stage, or (for the
    // second stage alone) not yet through the first.
    if (run->fromVersion >= kCurrentDbVersion ||
        (firstStage && run->fromVersion >= kFirstStageVersion) ||
        (!firstStage && run->fromVersion < kFirstStageVersion))
        return nullptr;

    // The file is to be replaced: it must be the program's to replace, and
    // nobody else may change it until it is.
    if (auto writable = checkWriteAccess(run->path); !writable)
        return refuseWith(writable.error());
    // The disk may allow writing and the database still have been opened read-only, so both are
    // checked.
    if (run->original.isReadOnly())
        return refuseWith(makeError(FilesErrc::ReadOnlyFile, run->path));
    // The lock must precede the copy: a change another program made after the copying would be
    // lost when the copy replaces the file.
    auto lock = lockAgainstOthers(run->original, run->path);
    if (!lock)
        return refuseWith(lock.error());
    run->lock.emplace(std::move(lock.value()));

    const QString workCopy = firstFreeName(run->path, QStringLiteral(".converting"));
    if (auto copied = dao::Database::copyFile(run->path, workCopy); !copied)
        return refuseWith(copied.error());
    // Set once the copying has succeeded; from here on ~Run removes the copy.
    run->workCopy = workCopy;
    return run;
}

void VersionUp::beginLog(ConversionLog& log, Run& run, dao::Database& file, QString& problem)
{
    // If the first stage could not open its log, logBegun is still false and the second stage
    // begins one itself.
    if (run.logBegun) {
        noteLogProblem(problem, log.resume(conversionLogPath()));
        return;
    }
    auto row = readLogHeaderRow(file);
    noteLogProblem(problem, row ? log.begin(conversionLogPath(),
                                            conversionLogHeader(m_state, row.value(), now()))
                                : Result<void>(row.error()));
    run.logBegun = log.isOpen();
}

std::optional<VersionUp::Stop> VersionUp::convert(const QList<const VersionUpStep*>& steps,
                                                  bool firstStage, dao::Database& file,
                                                  dao::Database& templateDb, ConversionLog& log,
                                                  QString& logProblem)
{
    for (const VersionUpStep* step : steps) {
        // The first failing step ends the conversion. What earlier steps did remains in the copy,
        // which giveUp() discards.
        auto records = runVersionUpStep(*step, file, templateDb, m_state);
        if (!records)
            return Stop{QStringLiteral("V") + versionText(*step), records.error().message};
        if (log.isOpen())
            noteLogProblem(logProblem, log.write(records.value()));
    }
    // On-line with no transfer the file is not marked, as it never was.
    if (m_state.gOnLine && m_state.gTransferMode == 0)
        return std::nullopt;
    // "2" and "00" must agree with kFirstStageVersion, 200, by which begin() decides which stage a
    // file needs.
    auto marked = firstStage ? markFileVersion(file, QStringLiteral("2"), QStringLiteral("00"))
                             : RefreshFileInfo(m_state, file, templateDb);
    if (!marked)
        return Stop{QStringLiteral("the file information"), marked.error().message};
    // The later steps have always seen the current version here.
    if (firstStage && !m_state.gOnLine)
        m_state.gDbVersion = kCurrentDbVersion;
    return std::nullopt;
}

std::optional<VersionUp::Stop> VersionUp::replaceFile(Run& run)
{
    // Looking for a free name keeps the backup of an earlier conversion from being overwritten.
    const QString backup = firstFreeName(run.path + QStringLiteral(".v%1").arg(run.fromVersion),
                                         QStringLiteral(".bak"));
    if (auto replaced = replaceKeepingBackup(run.path, run.workCopy, backup); !replaced)
        return Stop{QStringLiteral("the replacement of the file"), replaced.error().message};
    run.workCopy.clear(); // it is the file now
    return std::nullopt;
}

void VersionUp::noteLogProblem(QString& problem, const Result<void>& written)
{
    if (!written && problem.isEmpty())
        problem = written.error().message;
}

void VersionUp::refuse(const Error& why)
{
    m_messages.inform(text(kCannotStart) + QStringLiteral("\n\n") + fileProblemText(m_state, why),
                      QString(), UserMessages::Icon::Critical);
}

void VersionUp::giveUp(Run& run, const Stop& stop)
{
    // Needed because convert() may have set gDbVersion after the first stage.
    m_state.gDbVersion = run.dbVersion;
    m_state.gSoftwareVersion = run.softwareVersion;
    // When the removal fails the name stays set, and ~Run tries once more.
    if (!run.workCopy.isEmpty() && QFile::remove(run.workCopy))
        run.workCopy.clear();
    m_messages.inform(text(kStoppedAt) + QStringLiteral(" ") + stop.where + QStringLiteral(":\n") +
                          stop.why + QStringLiteral("\n\n") + text(kNothingKept) +
                          QStringLiteral("\n\n") + run.path,
                      QString(), UserMessages::Icon::Critical);
}
