#include "files/version_up.h"

#include <algorithm>

#include <QFileInfo>

#include "files/conversion_log.h"
#include "files/file_info.h"
#include "files/file_info_refresh.h"
#include "platform/dao/database.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/user_messages.h"
#include "shell/wait_indicator.h"

namespace {

/// The version the first stage leaves in a file: past the first part of
/// V2.01, before its second.
constexpr int kFirstStageVersion = 200;
const QString kCrLf = QStringLiteral("\r\n");

struct VersionMap
{
    int upTo; // software version, inclusive
    int dbVersion;
};

// The working database, closed while the version-up works on the same file,
// so that nothing holds the file while it may be put back from its copy.
class WorkDbPause
{
public:
    WorkDbPause(AppState& state, UserMessages& messages, const QString& path)
        : m_state(state), m_messages(messages)
    {
        const QFileInfo file(path);
        m_paused = state.gWorkDb.isOpen() &&
                   QFileInfo(state.gWorkDb.path()).canonicalFilePath() == file.canonicalFilePath();
        if (m_paused) {
            m_path = state.gWorkDb.path();
            state.gWorkDb.close();
        }
    }
    ~WorkDbPause()
    {
        if (!m_paused)
            return;
        auto reopened = dao::Database::open(m_path);
        if (reopened)
            m_state.gWorkDb = std::move(reopened.value());
        else
            m_messages.inform(QStringLiteral("%1 cannot be opened again: %2")
                                  .arg(m_path, reopened.error().message),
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

int databaseVersionFor(int softwareVersion)
{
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
    return path + QStringLiteral(".v%1.bak").arg(version);
}

void VersionUp::run(VersionUpStage stage, int version)
{
    const bool firstStage = stage == VersionUpStage::ToV201;
    const QString path = m_state.gUserFilePath;
    std::optional<Run> begun = std::exchange(m_firstStage, std::nullopt);
    if (firstStage || (begun && begun->path != path))
        begun.reset();
    // A first stage that failed has said so and put the file back.
    if (begun && !begun->firstStageDone)
        return;
    Run run = begun.value_or(
        Run{path, false, QString(), false, m_state.gDbVersion, m_state.gSoftwareVersion});
    // VersionUpToFinal learns from this that the first stage did not finish.
    auto failFirstStage = [&] {
        if (firstStage)
            m_firstStage = Run{path, false, QString(), false, run.dbVersion, run.softwareVersion};
    };

    WorkDbPause pause(m_state, m_messages, path);
    auto file = dao::Database::open(path);
    auto info = file ? readFileInfo(file.value()) : Result<FileInfo>(file.error());
    if (!info) {
        refuse(
            path,
            QStringLiteral("its database version cannot be read (%1)").arg(info.error().message));
        failFirstStage();
        return;
    }
    const int fileVersion = info->version();
    if (fileVersion >= kCurrentDbVersion || (firstStage && fileVersion >= kFirstStageVersion))
        return;
    // The later steps need the earlier ones done.
    if (!firstStage && fileVersion < kFirstStageVersion && !begun)
        return;

    m_wait.ShowWaitMessage(QStringLiteral("Doing database conversion to final version..."),
                           QStringLiteral("Wait a minute ..."));
    auto templateDb = dao::Database::open(ProgramPaths::templateDbPath(), dao::OpenMode::ReadOnly);
    if (!templateDb) {
        m_wait.HideWaitMessage();
        refuse(path, QStringLiteral("the template database cannot be opened (%1)")
                         .arg(templateDb.error().message));
        failFirstStage();
        return;
    }
    if (run.backup.isEmpty()) {
        const QString backup = backupPath(path, fileVersion);
        if (auto copied = dao::Database::copyFile(path, backup); !copied) {
            m_wait.HideWaitMessage();
            refuse(
                path,
                QStringLiteral("no copy of the file can be made (%1)").arg(copied.error().message));
            failFirstStage();
            return;
        }
        run.backup = backup;
    }

    // The log is the record, not the work: without it the conversion goes on.
    ConversionLog log(CodePage::forLanguage(m_state.gUseLang));
    QString logProblem;
    beginLog(log, run, file.value(), logProblem);
    const auto stop = convert(versionUpSteps(stage, std::min(version, fileVersion)), firstStage,
                              file.value(), templateDb.value(), log, logProblem);
    file->close();
    templateDb->close();
    m_wait.HideWaitMessage();

    if (stop) {
        const bool putBackWhole = putBack(run, *stop);
        if (log.isOpen())
            noteLogProblem(logProblem,
                           log.write(kCrLf + QStringLiteral("  The conversion stopped at ") +
                                     stop->where + QStringLiteral(": ") + stop->why + kCrLf +
                                     QStringLiteral("       ==> ") +
                                     (putBackWhole ? QStringLiteral("Nothing of it was kept: the "
                                                                    "file is as it was before "
                                                                    "the conversion.")
                                                   : QStringLiteral("The file could not be put "
                                                                    "back; its copy from before "
                                                                    "the conversion is ") +
                                                         run.backup) +
                                     kCrLf));
        failFirstStage();
    } else if (firstStage) {
        run.firstStageDone = true;
        m_firstStage = run;
    }
    log.close();
    if (!logProblem.isEmpty())
        m_messages.inform(
            QStringLiteral("The conversion log could not be written: %1").arg(logProblem));
}

void VersionUp::beginLog(ConversionLog& log, Run& run, dao::Database& file, QString& problem)
{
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
        auto records = runVersionUpStep(*step, file, templateDb, m_state);
        if (!records)
            return Stop{QStringLiteral("V") + versionText(*step), records.error().message};
        if (log.isOpen())
            noteLogProblem(logProblem, log.write(records.value()));
    }
    // On-line with no transfer the file is not marked, as it never was.
    if (m_state.gOnLine && m_state.gTransferMode == 0)
        return std::nullopt;
    auto marked = firstStage ? markFileVersion(file, QStringLiteral("2"), QStringLiteral("00"))
                             : RefreshFileInfo(m_state, file, templateDb);
    if (!marked)
        return Stop{QStringLiteral("the file information"), marked.error().message};
    // The later steps have always seen the current version here.
    if (firstStage && !m_state.gOnLine)
        m_state.gDbVersion = kCurrentDbVersion;
    return std::nullopt;
}

void VersionUp::noteLogProblem(QString& problem, const Result<void>& written)
{
    if (!written && problem.isEmpty())
        problem = written.error().message;
}

void VersionUp::refuse(const QString& path, const QString& why)
{
    m_messages.inform(QStringLiteral("The database conversion of\n%1\ncannot start: %2.\n\n"
                                     "The file is not converted.")
                          .arg(path, why),
                      QString(), UserMessages::Icon::Critical);
}

bool VersionUp::putBack(const Run& run, const Stop& stop)
{
    m_state.gDbVersion = run.dbVersion;
    m_state.gSoftwareVersion = run.softwareVersion;
    const auto restored = dao::Database::copyFile(run.backup, run.path);
    const QString outcome =
        restored ? QStringLiteral("The file is left as it was before the conversion. A copy of "
                                  "it is kept as\n%1")
                       .arg(run.backup)
                 : QStringLiteral("The file could not be put back as it was (%1). Its copy from "
                                  "before the conversion is\n%2")
                       .arg(restored.error().message, run.backup);
    m_messages.inform(QStringLiteral("The database conversion of\n%1\nstopped at %2: %3\n\n%4")
                          .arg(run.path, stop.where, stop.why, outcome),
                      QString(), UserMessages::Icon::Critical);
    return restored.ok();
}
