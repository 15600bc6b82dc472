#include "transfer/transfer_run.h"

#include <chrono>
#include <optional>
#include <utility>

#include <QFile>

#include "link/telephone_link.h"
#include "platform/dao/database.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/ui_state.h"
#include "shell/user_messages.h"
#include "transfer/record_codec.h"
#include "transfer/table_upload.h"

namespace {

constexpr int kUploadDoneText = 2260;
constexpr int kTransferTitle = 2261;
constexpr int kDownloadDoneText = 2262;
constexpr int kFileKeptText = 2263;
constexpr int kElapsedText = 2310;

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

QList<LinkPhase> uploadPhases(AppState& state, const TransferEntries& entries,
                              const QList<bool>& withData)
{
    // By the tables that actually go, so that the system sees a first and a
    // last whatever tables are empty.
    QList<bool> sends;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!withData.isEmpty() && !withData.value(i)) {
            sends << false;
            continue;
        }
        const auto encoded = encodeTableForUpload(state, entries.at(i).msgId);
        sends << (encoded && encoded->mmcNo != 0 && !encoded->data.isEmpty());
    }
    const qsizetype first = sends.indexOf(true);
    const qsizetype last = sends.lastIndexOf(true);
    QList<LinkPhase> phases;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i == first && i == last)
            phases << LinkPhase::UploadOne;
        else if (i == first)
            phases << LinkPhase::UploadFirst;
        else if (i == last)
            phases << LinkPhase::UploadLast;
        else
            phases << LinkPhase::UploadNext;
    }
    return phases;
}

ReplyStore::ReplyStore(AppState& state, TelephoneLink& link)
    : m_link(link), m_previous(link.tableDecoder())
{
    m_link.setTableDecoder([this, &state](quint8 msgId, const QByteArray& data) {
        if (auto stored = DecodeMsgToTable(state, msgId, data); !stored && m_failure.isEmpty())
            m_failure = stored.error().message;
    });
}

ReplyStore::~ReplyStore()
{
    m_link.setTableDecoder(m_previous);
}

void goOffLineAfterLinkFailure(AppState& state, TelephoneLink& link)
{
    state.gOnLine = false;
    link.GoOffLine();
    state.gTransferMode = 0;
}

QString completionBoxText(const AppState& state, TransferDirection direction, qint64 elapsedMs)
{
    const qint64 seconds = elapsedMs / 1000;
    const int done = direction == TransferDirection::Upload ? kUploadDoneText : kDownloadDoneText;
    return GetLangText(state, done) + QStringLiteral("\r\n") + GetLangText(state, kElapsedText) +
           QStringLiteral(" [ %1 : %2 ]").arg(seconds / 60).arg(seconds % 60);
}

TransferRun::TransferRun(AppState& state, TelephoneLink& link, ShellUi& ui,
                         TransferProgress& progress, TickClock clock)
    : m_state(state), m_link(link), m_ui(ui), m_progress(progress),
      m_clock(clock ? std::move(clock) : TickClock(steadyMs))
{}

TransferOutcome TransferRun::run(TransferDirection direction, const TransferEntries& entries)
{
    m_state.gTransferMode = quint8(direction);
    m_link.EnableLinkTimers(false);
    m_link.setTransferProgressBar([this](double value) { m_progress.tableProgress(value); });
    TransferOutcome outcome =
        direction == TransferDirection::Upload ? upload(entries) : download(entries);
    m_link.setTransferProgressBar({});
    m_state.gTransferMode = 0;
    return outcome;
}

TransferOutcome TransferRun::upload(const TransferEntries& entries)
{
    const QList<LinkPhase> phases = uploadPhases(m_state, entries);
    const qint64 started = m_clock();
    for (int i = 0; i < entries.size(); ++i) {
        m_progress.entryStarted(i, int(entries.size()));
        // A table that cannot be sent has been reported; the run goes on as
        // the link is still up.
        (void)UploadTableToSystem(m_state, m_link, m_ui, entries.at(i).msgId, phases.at(i));
        switch (afterEntry()) {
        case Step::Cancelled:
            return cancelled();
        case Step::LinkFailed:
            return linkFailed(i, entries);
        case Step::Next:
            break;
        }
    }
    return finish(TransferDirection::Upload, started);
}

TransferOutcome TransferRun::download(const TransferEntries& entries)
{
    const QString userPath = m_state.gUserFilePath;
    const QString copyPath = userPath + QStringLiteral(".download");
    if (auto copied = dao::Database::copyFile(userPath, copyPath); !copied)
        return failed(copied.error().message);
    auto copy = dao::Database::open(copyPath);
    if (!copy) {
        QFile::remove(copyPath);
        return failed(copy.error().message);
    }
    dao::Database original = std::exchange(m_state.gWorkDb, std::move(copy.value()));

    auto store = std::make_optional<ReplyStore>(m_state, m_link);
    auto backToTheFile = [&] {
        store.reset();
        m_state.gWorkDb.close();
        m_state.gWorkDb = std::move(original);
        QFile::remove(copyPath);
    };

    const qint64 started = m_clock();
    for (int i = 0; i < entries.size(); ++i) {
        m_progress.entryStarted(i, int(entries.size()));
        m_link.RequestMsgAndWait(entries.at(i).msgId);
        const Step step = afterEntry();
        const QString storeFailure = store->firstFailure();
        if (step == Step::Next && storeFailure.isEmpty())
            continue;
        backToTheFile();
        if (step == Step::Cancelled) {
            tellFileKept();
            return cancelled();
        }
        if (step == Step::LinkFailed) {
            tellFileKept();
            return linkFailed(i, entries);
        }
        return failed(storeFailure);
    }

    store.reset();
    m_state.gWorkDb.close();
    original.close();
    // The copy is written beside the file and renamed over it: the file is
    // either the old one or the new one.
    auto replaced = dao::Database::copyFile(copyPath, userPath);
    QFile::remove(copyPath);
    if (auto reopened = dao::Database::open(userPath))
        m_state.gWorkDb = std::move(reopened.value());
    if (!replaced)
        return failed(replaced.error().message);
    return finish(TransferDirection::Download, started);
}

TransferRun::Step TransferRun::afterEntry() const
{
    if (m_state.gUserCancel)
        return Step::Cancelled;
    if (m_link.context().gLinkState == LinkState::Failed)
        return Step::LinkFailed;
    return Step::Next;
}

TransferOutcome TransferRun::finish(TransferDirection direction, qint64 startedMs)
{
    TransferOutcome outcome;
    outcome.completionBox = completionBoxText(m_state, direction, m_clock() - startedMs);
    m_ui.messages().inform(outcome.completionBox, text(kTransferTitle),
                           UserMessages::Icon::Information);
    restoreAfterTransfer(m_state, m_link, m_ui);
    return outcome;
}

TransferOutcome TransferRun::cancelled()
{
    restoreAfterTransfer(m_state, m_link, m_ui);
    return {TransferOutcome::Kind::Cancelled, {}, {}};
}

TransferOutcome TransferRun::linkFailed(int entry, const TransferEntries& entries)
{
    goOffLineAfterLinkFailure(m_state, m_link);
    return {TransferOutcome::Kind::Failed,
            QStringLiteral("The link failed at \"%1\" (message %2).")
                .arg(entries.at(entry).line)
                .arg(entries.at(entry).msgId),
            {}};
}

TransferOutcome TransferRun::failed(const QString& why)
{
    tellFileKept(why);
    restoreAfterTransfer(m_state, m_link, m_ui);
    return {TransferOutcome::Kind::Failed, why, {}};
}

void restoreAfterTransfer(AppState& state, TelephoneLink& link, ShellUi& ui)
{
    state.gTransferMode = 0;
    if (!state.gOnLine)
        return;
    state.gWorkDb.close();
    auto workCopy = dao::Database::open(ProgramPaths::workDbPath());
    if (!workCopy) {
        // On-line without the working copy nothing can go on.
        ui.messages().inform(workCopy.error().message, QString(), UserMessages::Icon::Critical);
        link.GoOffLine();
        return;
    }
    state.gWorkDb = std::move(workCopy.value());
    ui.SetUiState(UiState::OnLine);
    link.ResetLinkState();
    link.EnableLinkTimers(true);
}

void TransferRun::tellFileKept(const QString& why)
{
    QString message = text(kFileKeptText);
    if (!why.isEmpty())
        message += QStringLiteral("\r\n") + why;
    m_ui.messages().inform(message, text(kTransferTitle), UserMessages::Icon::Exclamation);
}

QString TransferRun::text(int number) const
{
    return GetLangText(m_state, number);
}
