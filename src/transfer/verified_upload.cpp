/*
 * Sends the chosen tables of the user's file to the telephone system, asks for them again, and
 * compares what came back with what was sent. The work is a chain of three passes, and m_pass
 * records which one is under way so that an early end knows which steps to mark as stopped. The
 * lists built along the way share the index of the entries, which lets the comparison tell a table
 * sent but not returned from one never sent. The user's file is read through a separate handle,
 * because gWorkDb changes from that file to the working copy between upload and download.
 */
#include "transfer/verified_upload.h"

#include <chrono>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include "link/telephone_link.h"
#include "platform/dao/database.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"
#include "transfer/table_compare.h"
#include "transfer/table_upload.h"

namespace {

// These four numbers are looked up through GetLangText. The cancelled and link-lost texts get
// three counts in this order: tables sent, tables to send, tables read back.
constexpr int kDownloadCaption = 342;
constexpr int kVerifyCancelledText = 2273;
constexpr int kVerifyLinkLostText = 9553;
constexpr int kLeftAsTheSystemHadText = 2297;
// The report is opened without text mode, so these two bytes reach the file unchanged on every
// platform.
const QString kCrLf = QStringLiteral("\r\n");
const QString kRunning = QStringLiteral("Running");
const QString kStopped = QStringLiteral("Stopped");

// The steady clock does not jump when the system time is changed, so the difference of two
// readings is a valid duration. A single reading means nothing as a time of day.
qint64 verifySteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Message 144 is uploaded but not read back on these kinds.
bool skipsFirstEntry(quint8 systemKind)
{
    // Both ends of the first range count: kinds 17 and 29 skip the entry, 30 to 37 read it back,
    // and 38 upwards skip it again. The caller skips by position, so message 144 has to be the
    // first entry.
    return (systemKind >= 17 && systemKind <= 29) || systemKind > 37;
}

// "[Msg ID : 018][MMC No : 0105] " and what follows.
QString entryLine(quint8 msgId, qint16 mmcNo, const QString& what)
{
    // The number goes in before the free text, because each arg() call replaces the lowest marker
    // left. With the text last, a percent sign in it is not taken for a marker. Message 18 gives
    // "018" and MMC 105 gives "0105".
    return QStringLiteral("[Msg ID : %1][MMC No : %2] %3")
        .arg(msgId, 3, 10, QLatin1Char('0'))
        .arg(mmcNo, 4, 10, QLatin1Char('0'))
        .arg(what);
}

// The verification report, written line by line in UTF-8, whatever the
// interface language, so that it reads the same under every language. The first failure sticks and
// later lines are dropped; the file is closed when the report goes out of scope, whatever ended the
// run.
class Report
{
public:
    explicit Report(const QString& path) : m_file(path)
    {
        // The result of mkpath is not needed: if the folder is lacking, the open below fails and
        // records the reason.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail();
    }

    void line(const QString& text = {})
    {
        if (m_failure)
            return;
        // Flushing after each line makes a full disk or lost drive show up at the line it hits,
        // and leaves the lines so far readable if the program ends abruptly. A short write counts
        // as a failure too.
        const QByteArray bytes = (text + kCrLf).toUtf8();
        if (m_file.write(bytes) != bytes.size() || !m_file.flush())
            fail();
    }

    const std::optional<QString>& failure() const { return m_failure; }

private:
    void fail()
    {
        // The error text is copied at once, while the file object still holds the error of the
        // operation that failed.
        m_failure = QStringLiteral("The report \"%1\" cannot be written: %2")
                        .arg(QDir::toNativeSeparators(m_file.fileName()), m_file.errorString());
    }

    QFile m_file;
    std::optional<QString> m_failure;
};

} // namespace

QString resultText(VerifyResult result)
{
    switch (result) {
    case VerifyResult::Same:
        return QStringLiteral("Same");
    case VerifyResult::NotSame:
        return QStringLiteral("Not Same");
    case VerifyResult::NoData:
        return QStringLiteral("No Data");
    case VerifyResult::NotChecked:
        return QStringLiteral("Not Checked");
    case VerifyResult::None:
        break;
    }
    return {};
}

QString elapsedText(qint64 elapsedMs)
{
    // Parts of a second are cut off and minutes are not split into hours: 3725900 ms is 3725 s and
    // reads "62 : 5".
    const qint64 seconds = elapsedMs / 1000;
    return QStringLiteral("%1 : %2").arg(seconds / 60).arg(seconds % 60);
}

QString reportDateTime(const QDateTime& when)
{
    const QLocale locale;
    // A report line carries the clock time alone, as the other dates of the
    // program do: no zone name.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // The pattern takes the zone letters together with the blanks before them, so "HH:mm:ss t"
    // becomes "HH:mm:ss". A format that begins with the zone would keep a leading blank, which
    // trimmed() removes below.
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(when.time(), timeFormat.trimmed());
}

// An empty clock function falls back to the real one, so a caller can pass its own to get fixed
// times. The four references are kept, not copied, and have to outlive this object.
VerifiedUpload::VerifiedUpload(AppState& state, TelephoneLink& link, ShellUi& ui,
                               VerifyProgress& progress, TickClock ticks, Clock now)
    : m_state(state), m_link(link), m_ui(ui), m_progress(progress),
      m_ticks(ticks ? std::move(ticks) : TickClock(verifySteadyMs)),
      m_now(now ? std::move(now) : Clock(&QDateTime::currentDateTime))
{}

QString VerifiedUpload::reportPath()
{
    return QDir(ProgramPaths::dataDir()).filePath(QStringLiteral("Verify.txt"));
}

VerifyOutcome VerifiedUpload::run(const TransferEntries& entries)
{
    m_state.gTransferMode = quint8(TransferDirection::Upload);
    // Clears a Cancel left from earlier, which would otherwise end the download pass at its first
    // entry.
    m_state.gUserCancel = false;
    m_link.EnableLinkTimers(false);
    // Both callbacks hold a pointer to this object, so every way out of the run has to clear them;
    // ended() and linkFailed() do.
    m_link.setTransferWindow([this](double value) { m_progress.tableProgress(value); },
                             [this](const QString& life) { m_progress.waitLife(life); });
    VerifyOutcome outcome;
    // Entries the verification skips keep None, which the result grid shows as an empty cell.
    outcome.results.fill(VerifyResult::None, entries.size());

    // The user's file is read through a handle of its own, never written.
    auto uploadDb = dao::Database::open(m_state.gUserFilePath, dao::OpenMode::ReadOnly);
    if (!uploadDb)
        return failed(uploadDb.error().message);
    m_uploadDb = std::move(uploadDb.value());

    // Every table is looked at before anything is sent, so an unreadable file ends the run with
    // the system untouched. The list has one value per entry, and all later passes index it by
    // entry.
    QList<bool> hasData;
    for (const TransferEntry& entry : entries) {
        auto has = TableHasData(m_state, m_uploadDb, entry.msgId);
        if (!has)
            return failed(QStringLiteral("\"%1\" cannot be read from %2:\r\n%3")
                              .arg(entry.line, QDir::toNativeSeparators(m_state.gUserFilePath),
                                   has.error().message));
        hasData << has.value();
    }

    // An empty optional means the user chose to stop; otherwise the value goes into the upload
    // plan below.
    const std::optional<LackingLetters> lacking = askBeforeSendingTexts(m_state, m_ui, entries);
    if (!lacking) {
        // Stopped before anything went.
        m_uploaded = planUpload(m_state, entries, hasData).tally();
        return endedEarly(PassStep::Cancelled);
    }
    qint64 started = m_ticks();
    m_pass = VerifyProgress::Step::Upload;
    m_progress.stepStatus(m_pass, kRunning);
    const UploadPlan plan = planUpload(m_state, entries, hasData, *lacking);
    m_uploaded = plan.tally();
    int stoppedAt = 0;
    const PassStep uploaded = uploadPass(m_state, m_link, m_ui, m_progress, entries, plan,
                                         m_uploaded, m_reached, stoppedAt);
    // The tables passed over are named once, in the summary or where the run
    // stopped.
    m_unsent =
        unsentTablesText(m_state, entries, plan, uploaded == PassStep::Next ? -1 : stoppedAt);
    if (uploaded != PassStep::Next)
        return endedEarly(uploaded);
    m_progress.stepStatus(VerifyProgress::Step::Upload, elapsedText(m_ticks() - started));
    m_pass = VerifyProgress::Step::Download;

    // From here on the tables go into the on-line working copy.
    m_state.gWorkDb.close();
    // The count starts again, so opening the working copy and filling it with the sent tables is
    // part of the download time.
    started = m_ticks();
    auto workCopy = dao::Database::open(ProgramPaths::workDbPath());
    if (!workCopy)
        return failed(workCopy.error().message);
    m_state.gWorkDb = std::move(workCopy.value());
    // What went up first, so that a table the system does not give back
    // still holds what it was sent; the read-back replaces the others.
    keepSentInWorkCopy(m_state, m_ui, m_reached);
    m_progress.captionLine(GetLangText(m_state, kDownloadCaption));
    m_state.gTransferMode = quint8(TransferDirection::Download);
    m_progress.stepStatus(m_pass, kRunning);

    const int first = skipsFirstEntry(m_state.gSystemKind) ? 1 : 0;
    QString storeFailure;
    // The step is tested before the store failure: Cancel and a lost link have endings of their
    // own, while a reply that could not be stored comes back as Next with its reason in
    // storeFailure.
    if (const PassStep step = download(entries, hasData, first, storeFailure);
        step != PassStep::Next)
        return endedEarly(step);
    if (!storeFailure.isEmpty())
        return failed(storeFailure);
    m_progress.stepStatus(VerifyProgress::Step::Download, elapsedText(m_ticks() - started));
    m_pass = VerifyProgress::Step::Verify;

    if (const auto failure = verify(entries, hasData, first, outcome))
        return failed(*failure);
    // Added after verify(), which assigns the summary afresh and would wipe out anything put there
    // earlier.
    if (!m_unsent.isEmpty())
        outcome.summary += kCrLf + m_unsent;
    m_ui.messages().inform(outcome.summary, QString(),
                           m_unsent.isEmpty() ? UserMessages::Icon::None
                                              : UserMessages::Icon::Exclamation);
    return ended(std::move(outcome));
}

PassStep VerifiedUpload::download(const TransferEntries& entries, const QList<bool>& hasData,
                                  int first, QString& storeFailure)
{
    // The store lives for the whole pass and is asked for its first failure after each reply.
    const ReplyStore store(m_state, m_link);
    m_readBack = {};
    m_readBack.entries = int(entries.size()) - first;
    // Only tables with records count as expected back. With records in entries 0, 2 and 3 of four
    // and the first skipped, this is 2, although up to three tables are asked for.
    m_readBack.toMove = int(hasData.mid(first).count(true));
    // Sized for all entries, including a skipped first one, so that the index i fits here as it
    // does in hasData.
    m_systemKept.fill(false, entries.size());
    m_givenBack.fill(false, entries.size());
    // The count is of the tables that were sent, which the captions count.
    int table = 0;
    for (int i = first; i < entries.size(); ++i) {
        // A table without records leaves the number as it was: flags yes, no, yes give 1, 1, 2 in
        // the captions, out of 2.
        table += hasData.at(i) ? 1 : 0;
        m_progress.entryStarted(i, table, m_readBack.toMove);
        // A Cancel pressed between two tables: the next exchange would clear it.
        if (m_state.gUserCancel)
            return PassStep::Cancelled;
        // A table the file has no records for was not sent: it is asked for
        // all the same, for the system may still hold its own.
        if (!hasData.at(i) && GetMmcNoOfMsgId(m_state, entries.at(i).msgId) == 0)
            continue;
        m_link.RequestMsgAndWait(entries.at(i).msgId);
        if (const PassStep step = stepAfterEntry(m_state, m_link); step != PassStep::Next)
            return step;
        // The pass can go on although this table was not returned, so the link state decides
        // whether it counts as given back.
        const bool given = m_link.context().gLinkState == LinkState::Ok;
        if (!hasData.at(i)) {
            if (given && store.firstFailure().isEmpty()) {
                // Looks at what the reply left in the working copy. If the table cannot be read it
                // counts as not kept, and verifyEntry() then reports it as having no data.
                const auto held = TableHasData(m_state, m_state.gWorkDb, entries.at(i).msgId);
                m_systemKept[i] = held && held.value();
            }
        } else if (given) {
            ++m_readBack.moved;
            m_givenBack[i] = true;
        }
        // Ends the pass at the first reply that could not be stored, since comparing an incomplete
        // working copy would show false differences. Next is returned because neither Cancel nor
        // the link is the cause.
        if (!store.firstFailure().isEmpty()) {
            storeFailure = store.firstFailure();
            return PassStep::Next;
        }
    }
    return PassStep::Next;
}

std::optional<QString> VerifiedUpload::verify(const TransferEntries& entries,
                                              const QList<bool>& hasData, int first,
                                              VerifyOutcome& outcome)
{
    const qint64 started = m_ticks();
    Report report(reportPath());
    // Tested before the grid is shown, so a report that cannot be opened ends the run without any
    // comparison.
    if (report.failure())
        return *report.failure();
    const QString opened = u'[' + reportDateTime(m_now()) + u']';
    report.line(opened + QStringLiteral(" Verifying the database is started."));
    report.line();
    report.line(QStringLiteral("Database File ( Upload   ): ") + m_state.gUserFilePath);
    report.line(QStringLiteral("Database File ( Download ): ") + ProgramPaths::workDbPath());
    report.line();

    m_progress.resultsShown();
    m_progress.captionLine(QStringLiteral("Verifying the database..."));
    m_progress.stepStatus(m_pass, kRunning);
    const int count = int(entries.size());
    for (int i = first; i < count; ++i) {
        m_progress.verifying(i, count);
        QString line;
        const VerifyResult result = verifyEntry(entries.at(i).msgId, hasData.at(i),
                                                m_systemKept.value(i), m_givenBack.value(i), line);
        outcome.results[i] = result;
        // A comparison adds 1 or 0, so exactly one of the four counters grows for each entry, as
        // verifyEntry() never returns None.
        outcome.same += result == VerifyResult::Same;
        outcome.notSame += result == VerifyResult::NotSame;
        outcome.noData += result == VerifyResult::NoData;
        outcome.notChecked += result == VerifyResult::NotChecked;
        m_progress.resultOf(i, result, line);
        report.line(line);
        // The result grid takes double-clicks while later tables are compared.
        QCoreApplication::processEvents();
    }
    m_progress.verificationEnded();
    m_progress.captionLine(QStringLiteral("Verifying the database was completed..."));
    m_progress.stepStatus(VerifyProgress::Step::Verify, elapsedText(m_ticks() - started));

    report.line();
    report.line(u'[' + reportDateTime(m_now()) +
                QStringLiteral("] Verifying the database is finished."));
    for (int k = 0; k < 3; ++k)
        report.line();
    // A write failure inside the loop is noticed only here: the grid has been filled by then, but
    // the run still ends as failed and no summary is made.
    if (report.failure())
        return *report.failure();
    outcome.summary = QStringLiteral("Verifying the database was completed.") + kCrLf +
                      QStringLiteral("( Same : %1, Not Same : %2, No Data : %3, Not Checked : %4 )")
                          .arg(outcome.same)
                          .arg(outcome.notSame)
                          .arg(outcome.noData)
                          .arg(outcome.notChecked);
    // These tables are also in the Not Same count; this line tells how many of those differences
    // come from records the file never had.
    if (const int kept = int(m_systemKept.count(true)); kept > 0)
        outcome.summary += kCrLf + GetLangText(m_state, kLeftAsTheSystemHadText).arg(kept);
    return std::nullopt;
}

// The order of the tests matters: each one rules out a case the later ones would misjudge. Only a
// table that was sent, came back and can be queried on both sides reaches the comparison. The
// report line is set on every path.
VerifyResult VerifiedUpload::verifyEntry(quint8 msgId, bool hasData, bool systemKept,
                                         bool givenBack, QString& reportLine)
{
    const qint16 mmcNo = GetMmcNoOfMsgId(m_state, msgId);
    if (mmcNo == 0) {
        reportLine = QStringLiteral("[Msg ID : %1] Can't find the MMC No.")
                         .arg(msgId, 3, 10, QLatin1Char('0'));
        return VerifyResult::NotChecked;
    }
    if (!hasData && systemKept) {
        // Nothing was sent: the system goes on with records the file lacks.
        reportLine =
            entryLine(msgId, mmcNo, QStringLiteral("Don't have Data; the system keeps its own."));
        return VerifyResult::NotSame;
    }
    if (!hasData) {
        reportLine = entryLine(msgId, mmcNo, QStringLiteral("Don't have Data."));
        return VerifyResult::NoData;
    }
    if (!givenBack) {
        // The working copy holds what was sent, not what the system has.
        reportLine = entryLine(
            msgId, mmcNo,
            QStringLiteral("Verifying result is not same; the system gave nothing back."));
        return VerifyResult::NotSame;
    }
    // The answer of the comparison is used only as yes or no, so a table without a query on either
    // side is sorted out first, to be counted as not checked rather than as a difference.
    if (MakeSQL(m_state, m_uploadDb, mmcNo).isEmpty() ||
        MakeSQL(m_state, m_state.gWorkDb, mmcNo).isEmpty()) {
        reportLine = entryLine(msgId, mmcNo, QStringLiteral("Can't make the SQL."));
        return VerifyResult::NotChecked;
    }
    const auto tableBar = [this](int percent) {
        m_progress.tableProgress(percent);
    };
    if (CompareTable(m_state, m_uploadDb, msgId, tableBar)) {
        reportLine = entryLine(msgId, mmcNo, QStringLiteral("Verifying result is same."));
        return VerifyResult::Same;
    }
    reportLine = entryLine(msgId, mmcNo, QStringLiteral("Verifying result is not same."));
    return VerifyResult::NotSame;
}

// The common ending for a finished, cancelled or failed run. The handle and the callbacks are
// released before the main window's state is restored. Kind and summary pass through as the caller
// set them.
VerifyOutcome VerifiedUpload::ended(VerifyOutcome outcome)
{
    outcome.uploaded = m_uploaded;
    outcome.readBack = m_readBack;
    m_uploadDb.close();
    m_link.setTransferWindow({}, {});
    restoreAfterTransfer(m_state, m_link, m_ui);
    return outcome;
}

VerifyOutcome VerifiedUpload::endedEarly(PassStep step)
{
    if (step == PassStep::LinkFailed)
        return linkFailed();
    // Cancel leaves the list as it was, without a report, and says how far
    // the run had come.
    sayHowFar(false);
    VerifyOutcome outcome;
    outcome.kind = TransferOutcome::Kind::Cancelled;
    outcome = ended(std::move(outcome));
    // Stopped while uploading: the tables that went are not read back. Later
    // on, they are in the working copy already.
    if (m_pass == VerifyProgress::Step::Upload && m_state.gOnLine)
        keepSentInWorkCopy(m_state, m_ui, m_reached);
    return outcome;
}

void VerifiedUpload::sayHowFar(bool linkLost)
{
    // During the upload only its own tally matters. From the download on, the text also tells how
    // many tables came back, so a run stopped there can read as 5 of 5 sent and 2 returned.
    stopSteps(m_pass);
    if (m_pass == VerifyProgress::Step::Upload)
        m_progress.captionLine(linkLost
                                   ? linkLostText(m_state, TransferDirection::Upload, m_uploaded)
                                   : cancelledText(m_state, TransferDirection::Upload, m_uploaded));
    else
        m_progress.captionLine(
            GetLangText(m_state, linkLost ? kVerifyLinkLostText : kVerifyCancelledText)
                .arg(m_uploaded.moved)
                .arg(m_uploaded.toMove)
                .arg(m_readBack.moved));
    if (!m_unsent.isEmpty())
        m_ui.messages().inform(m_unsent, QString(), UserMessages::Icon::Exclamation);
}

void VerifiedUpload::stopSteps(VerifyProgress::Step from)
{
    // Relies on the steps being numbered without gaps. From Download (2), steps 2 and 3 read
    // "Stopped" while Upload keeps the time it took.
    for (int step = int(from); step <= int(VerifyProgress::Step::Verify); ++step)
        m_progress.stepStatus(VerifyProgress::Step(step), kStopped);
}

VerifyOutcome VerifiedUpload::failed(const QString& why)
{
    stopSteps(m_pass);
    m_ui.messages().inform(why, QString(), UserMessages::Icon::Critical);
    // Starts from an empty outcome, so counts and results gathered before the failure are not
    // returned; the two tallies are, because ended() fills them in.
    VerifyOutcome outcome = ended({});
    outcome.kind = TransferOutcome::Kind::Failed;
    outcome.why = why;
    return outcome;
}

// Does the clean-up itself instead of calling ended(), because that would restore the on-line
// state while the tool has to go off-line here. The tallies are therefore copied by hand.
VerifyOutcome VerifiedUpload::linkFailed()
{
    // The link has told the user why; the window says how far the run got.
    sayHowFar(true);
    m_uploadDb.close();
    m_link.setTransferWindow({}, {});
    goOffLineAfterLinkFailure(m_state, m_link);
    VerifyOutcome outcome;
    outcome.kind = TransferOutcome::Kind::Failed;
    outcome.why = QStringLiteral("The link failed.");
    outcome.linkFailed = true;
    outcome.uploaded = m_uploaded;
    outcome.readBack = m_readBack;
    return outcome;
}
