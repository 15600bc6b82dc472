/*
 * Moves a list of tables between the tool's database and the system over the telephone link, in
 * one run per direction. An upload first asks about texts that cannot go as stored, then builds a
 * plan by trial encoding, and only then sends what the plan marks. A download points gWorkDb at a
 * temporary copy of the user's file and lets ReplyStore write the replies there; the copy replaces
 * the file after the last entry. Both directions judge the link after an entry through
 * stepAfterEntry and share one tally, from which captions and boxes are worded. The ending methods
 * also put the shared state back, so gWorkDb, the link's decoder and its timers must be switched
 * in the order shown.
 */
#include "transfer/transfer_run.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include <QFile>
#include <QStringList>

#include "link/telephone_link.h"
#include "link/telephone_link_upload.h"
#include "platform/dao/database.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/ui_state.h"
#include "shell/user_messages.h"
#include "transfer/record_codec.h"
#include "transfer/table_compare.h"
#include "transfer/table_upload.h"

namespace {

// Numbers handed to GetLangText. The callers fill the placeholders of these texts by position, so
// a changed text must keep the order of values that its caller passes to arg.
constexpr int kUploadDoneText = 2260;
constexpr int kTransferTitle = 2261;
constexpr int kDownloadDoneText = 2262;
constexpr int kFileKeptText = 2263;
constexpr int kTablesSentText = 2265;
constexpr int kTablesReadText = 2266;
constexpr int kWithoutRecordsText = 2267;
constexpr int kNotGivenText = 2268;
constexpr int kNoLayoutText = 2269;
constexpr int kUnsendableText = 2270;
constexpr int kUploadCancelledText = 2271;
constexpr int kDownloadCancelledText = 2272;
constexpr int kElapsedText = 2310;
constexpr int kUploadLinkLostText = 9551;
constexpr int kUploadRefusedText = 9712;
constexpr int kDownloadLinkLostText = 9552;
constexpr int kNoFileMadeText = 9554;
constexpr int kNewFileCancelledText = 9555;
constexpr int kNewFileLinkLostText = 9556;
constexpr int kWorkCopyBehindText = 9570;
constexpr int kUnsentTablesText = 9964;
constexpr int kMoreTablesText = 9965;
constexpr int kLackingTextsText = 9927;
constexpr int kLackingTextLine = 9928;
constexpr int kMoreTextsText = 9929;
constexpr int kSendLackingText = 9930;
constexpr int kLackingSecretLine = 9960;
constexpr int kOverlongTextsText = 9961;
constexpr int kOverlongTextLine = 9962;
constexpr int kSendOverlongText = 9963;
// The texts or tables a box names one by one; the rest are counted.
constexpr int kTextsListed = 12;

// A steady clock never jumps when the system time is set, so the difference of two readings stays
// a true duration.
qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

// Works in two passes: the first encodes each table just to classify it, and the second gives out
// the phases, which need the whole classification. The three lists stay parallel to `entries`, one
// element per entry, because the upload indexes them with the same position.
UploadPlan planUpload(AppState& state, const TransferEntries& entries, const QList<bool>& withData,
                      LackingLetters lacking)
{
    using Entry = UploadPlan::Entry;
    UploadPlan plan;
    plan.lacking = lacking;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const quint8 msgId = entries.at(i).msgId;
        // An empty `withData` means no restriction. In a shorter list the missing positions read
        // as false, so those entries are not sent. The layout is still looked up here, so that
        // such an entry is counted under the right reason.
        if (!withData.isEmpty() && !withData.value(i)) {
            plan.entries << (chooseDbInfoRow(state, msgId) ? Entry::Empty : Entry::NoLayout);
            plan.refusals << QString();
            continue;
        }
        // The encoded bytes serve only to sort the entry and are dropped afterwards. `lacking`
        // matters already here: under Refuse a table may be unsendable that can go with
        // substitutes.
        const auto encoded = encodeTableForUpload(state, msgId, 1, lacking);
        plan.refusals << (encoded ? QString() : encoded.error().message);
        if (!encoded)
            plan.entries << Entry::Unsendable;
        else if (encoded->mmcNo == 0)
            plan.entries << Entry::NoLayout;
        else
            plan.entries << (encoded->data.isEmpty() ? Entry::Empty : Entry::Send);
    }
    // By the tables that actually go, so that the system sees a first and a
    // last whatever tables are empty.
    const qsizetype first = plan.entries.indexOf(Entry::Send);
    // With the entries Empty, Send, NoLayout, Send, Send, first is 1 and last is 4, so the phases
    // are Next, First, Next, Next, Last. If nothing is to be sent both are -1, no entry matches,
    // and each gets UploadNext, which uploadPass does not use for entries it skips.
    const qsizetype last = plan.entries.lastIndexOf(Entry::Send);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i == first && i == last)
            plan.phases << LinkPhase::UploadOne;
        else if (i == first)
            plan.phases << LinkPhase::UploadFirst;
        else if (i == last)
            plan.phases << LinkPhase::UploadLast;
        else
            plan.phases << LinkPhase::UploadNext;
    }
    return plan;
}

namespace {

// A warning before anything is sent: the header, one line for each of the
// first texts and the count of the others, then the question. Whether the
// technician chose to go on.
bool askToSendTexts(const AppState& state, ShellUi& ui, int header, const QStringList& found,
                    int question)
{
    QStringList lines{GetLangText(state, header)};
    lines << found.mid(0, kTextsListed);
    // With 15 findings, 12 are listed and the extra line gives the count 3.
    if (found.size() > kTextsListed)
        lines << GetLangText(state, kMoreTextsText).arg(found.size() - kTextsListed);
    lines << QString() << GetLangText(state, question);
    // No is the default button, so only a deliberate Yes lets the upload go on.
    return ui.messages().show(lines.join(QStringLiteral("\r\n")),
                              GetLangText(state, kTransferTitle), UserMessages::Icon::Exclamation,
                              UserMessages::Buttons::YesNoDefaultNo) == UserMessages::Answer::Yes;
}

// A passcode is named, never shown: not even its length.
bool isSecretField(const QString& field)
{
    // Matches "pass" anywhere in the field name and in any case. A harmless field caught by this
    // only loses its text in the warning, which is the better side to err on.
    return field.contains(u"pass", Qt::CaseInsensitive);
}

} // namespace

// Gathers the findings of the whole run first, so the technician meets at most two questions
// however many tables are affected. Only the first answer changes the returned value; the second
// merely decides between going on and stopping.
std::optional<LackingLetters> askBeforeSendingTexts(AppState& state, ShellUi& ui,
                                                    const TransferEntries& entries)
{
    TextsNotSentWhole found;
    for (const TransferEntry& entry : entries)
        if (auto texts = textsNotSentWholeOf(state, entry.msgId); texts) {
            found.lacking << texts->lacking;
            found.overlong << texts->overlong;
        }
    // Stays Refuse unless the technician has agreed to substitutes, so a table is never altered
    // without that consent.
    LackingLetters lacking = LackingLetters::Refuse;
    if (!found.lacking.isEmpty()) {
        QStringList lines;
        // The line for a secret field takes only the table, the record and the field name. In the
        // other line the last three values go into one arg call, which replaces them together: a
        // stored text that happens to contain "%1" is not taken for a placeholder.
        for (const LackingText& text : found.lacking)
            lines << (isSecretField(text.field) ? GetLangText(state, kLackingSecretLine)
                                                      .arg(text.mmcNo)
                                                      .arg(text.record)
                                                      .arg(text.field)
                                                : GetLangText(state, kLackingTextLine)
                                                      .arg(text.mmcNo)
                                                      .arg(text.record)
                                                      .arg(text.field, text.text, text.letter));
        if (!askToSendTexts(state, ui, kLackingTextsText, lines, kSendLackingText))
            return std::nullopt;
        lacking = LackingLetters::Substitute;
    }
    if (!found.overlong.isEmpty()) {
        QStringList lines;
        for (const OverlongText& text : found.overlong)
            lines << GetLangText(state, kOverlongTextLine)
                         .arg(text.mmcNo)
                         .arg(text.record)
                         .arg(text.field)
                         .arg(text.held)
                         .arg(text.carried);
        if (!askToSendTexts(state, ui, kOverlongTextsText, lines, kSendOverlongText))
            return std::nullopt;
    }
    return lacking;
}

// An entry has exactly one of four kinds, so toMove, empty, noLayout and unsendable add up to
// entries. `moved` and `refused` keep their defaults, which makes this tally also right for a run
// stopped before sending.
TransferTally UploadPlan::tally() const
{
    TransferTally tally;
    tally.entries = int(entries.size());
    tally.toMove = int(entries.count(Entry::Send));
    tally.empty = int(entries.count(Entry::Empty));
    tally.noLayout = int(entries.count(Entry::NoLayout));
    tally.unsendable = int(entries.count(Entry::Unsendable));
    return tally;
}

QString tallyText(const AppState& state, TransferDirection direction, const TransferTally& tally)
{
    const bool upload = direction == TransferDirection::Upload;
    QStringList parts{GetLangText(state, upload ? kTablesSentText : kTablesReadText)
                          .arg(tally.moved)
                          .arg(tally.entries)};
    // A reason with a count of 0 is left out. An upload with 5 of 8 moved, 2 empty and 1 without
    // layout gives three parts: the 5 and 8, then the 2, then the 1.
    auto add = [&](int count, int text) {
        if (count > 0)
            parts << GetLangText(state, text).arg(count);
    };
    add(tally.empty, upload ? kWithoutRecordsText : kNotGivenText);
    add(tally.noLayout, kNoLayoutText);
    add(tally.unsendable, kUnsendableText);
    return parts.join(u' ');
}

QString cancelledText(const AppState& state, TransferDirection direction,
                      const TransferTally& tally, bool newFile)
{
    // The upload is tested first, so `newFile` has an effect only on a download.
    const int text = direction == TransferDirection::Upload ? kUploadCancelledText
                     : newFile                              ? kNewFileCancelledText
                                                            : kDownloadCancelledText;
    // Counts against the tables that were to go, not against the entries: with 8 entries of which
    // 5 go, a stop after 2 shows 2 and 5.
    return GetLangText(state, text).arg(tally.moved).arg(tally.toMove);
}

QString linkLostText(const AppState& state, TransferDirection direction, const TransferTally& tally,
                     bool newFile)
{
    const bool upload = direction == TransferDirection::Upload;
    // A refusal is told apart only for an upload; `refused` is not looked at for a download.
    const int text = upload && tally.refused ? kUploadRefusedText
                     : upload                ? kUploadLinkLostText
                     : newFile               ? kNewFileLinkLostText
                                             : kDownloadLinkLostText;
    return GetLangText(state, text).arg(tally.moved).arg(tally.toMove);
}

// The previous decoder is fetched in the initializer list, before the body replaces it; the other
// way round it would be lost and could not be put back.
ReplyStore::ReplyStore(AppState& state, TelephoneLink& link)
    : m_link(link), m_previous(link.tableDecoder())
{
    // The decoder captures `this` and `state`, so this object must stay at its address and `state`
    // must outlive it. It goes through `state` at each reply, so the replies land in whatever
    // database gWorkDb is at that moment.
    m_link.setTableDecoder([this, &state](quint8 msgId, const QByteArray& data) {
        auto stored = DecodeMsgToTable(state, msgId, data);
        // Later failures do not overwrite the first one. The result still goes back to the link,
        // which sees the failure as well.
        if (!stored && m_failure.isEmpty())
            m_failure = stored.error().message;
        return stored;
    });
}

ReplyStore::~ReplyStore()
{
    // Needed before the object goes: the link would otherwise keep a function that points into a
    // destroyed ReplyStore.
    m_link.setTableDecoder(m_previous);
}

void goOffLineAfterLinkFailure(AppState& state, TelephoneLink& link)
{
    state.gOnLine = false;
    link.GoOffLine();
    state.gTransferMode = 0;
}

QString completionBoxText(const AppState& state, TransferDirection direction,
                          const TransferTally& tally, qint64 elapsedMs)
{
    // Whole seconds, with the rest cut off and no leading zeros: 125999 ms becomes 125 seconds and
    // shows as "[ 2 : 5 ]".
    const qint64 seconds = elapsedMs / 1000;
    const int done = direction == TransferDirection::Upload ? kUploadDoneText : kDownloadDoneText;
    return GetLangText(state, done) + QStringLiteral("\r\n") + tallyText(state, direction, tally) +
           QStringLiteral("\r\n") + GetLangText(state, kElapsedText) +
           QStringLiteral(" [ %1 : %2 ]").arg(seconds / 60).arg(seconds % 60);
}

// An empty `clock` is replaced by steadyMs, so m_clock can be called without a check.
TransferRun::TransferRun(AppState& state, TelephoneLink& link, ShellUi& ui,
                         TransferProgress& progress, TickClock clock)
    : m_state(state), m_link(link), m_ui(ui), m_progress(progress),
      m_clock(clock ? std::move(clock) : TickClock(steadyMs))
{}

TransferOutcome TransferRun::run(TransferDirection direction, const TransferEntries& entries)
{
    m_state.gTransferMode = quint8(direction);
    // The timers come back on in restoreAfterTransfer, and there only while on-line; this method
    // does not turn them on again itself.
    m_link.EnableLinkTimers(false);
    m_link.setTransferWindow([this](double value) { m_progress.tableProgress(value); },
                             [this](const QString& life) { m_progress.waitLife(life); });
    TransferOutcome outcome =
        direction == TransferDirection::Upload ? upload(entries) : download(entries);
    // The two callbacks hold `this` and use m_progress, so they are taken off the link before the
    // run returns and its caller may let either go.
    m_link.setTransferWindow({}, {});
    m_state.gTransferMode = 0;
    return outcome;
}

TransferOutcome TransferRun::upload(const TransferEntries& entries)
{
    // Asked before planning, because the answer decides how the tables are encoded and so which of
    // them count as unsendable.
    const std::optional<LackingLetters> lacking = askBeforeSendingTexts(m_state, m_ui, entries);
    if (!lacking) {
        // Stopped before anything went.
        m_tally = planUpload(m_state, entries).tally();
        return cancelled(TransferDirection::Upload);
    }
    const UploadPlan plan = planUpload(m_state, entries, {}, *lacking);
    m_tally = plan.tally();
    // Read after the questions and the planning, so the time the technician spends on the warnings
    // is not part of the elapsed time.
    const qint64 started = m_clock();
    QList<quint8> reached;
    int stoppedAt = 0;
    TransferOutcome outcome;
    // Where the run stopped, the tables it had passed over are named in one
    // box after the caption says how far it got.
    auto tellUnsent = [&] {
        // `stoppedAt` is passed as a count, so it takes in the entries before the stop and not the
        // one stopped at: a stop at index 4 looks at entries 0 to 3.
        if (const QString unsent = unsentTablesText(m_state, entries, plan, stoppedAt);
            !unsent.isEmpty())
            m_ui.messages().inform(unsent, text(kTransferTitle), UserMessages::Icon::Exclamation);
    };
    switch (
        uploadPass(m_state, m_link, m_ui, m_progress, entries, plan, m_tally, reached, stoppedAt)) {
    case PassStep::Cancelled:
        outcome = cancelled(TransferDirection::Upload);
        tellUnsent();
        break;
    case PassStep::LinkFailed:
        // Off-line: there is no working copy to keep.
        outcome = linkFailed(TransferDirection::Upload, stoppedAt, entries);
        tellUnsent();
        return outcome;
    case PassStep::Next:
        // Like cancelled, finish has put the working copy back into gWorkDb by the time it
        // returns. The update after this switch relies on that: it writes into gWorkDb, which
        // until then is the user's file.
        outcome =
            finish(TransferDirection::Upload, started, unsentTablesText(m_state, entries, plan));
        break;
    }
    // Without the working copy the run went off-line.
    if (m_state.gOnLine)
        keepSentInWorkCopy(m_state, m_ui, reached);
    return outcome;
}

// Runs in three stages: copy the file and make the copy gWorkDb, request the tables one by one,
// then put the copy in the file's place. Each early end first undoes what was set up so far, since
// the ending methods expect gWorkDb to be the user's file again.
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
    // The copy is thrown away unless every table comes, and then copied over
    // the file whole: a sync to the disk after each table, while the line
    // waits, protects nothing.
    if (auto unsynced = copy->execute(QStringLiteral("PRAGMA synchronous = OFF")); !unsynced) {
        copy->close();
        QFile::remove(copyPath);
        return failed(unsynced.error().message);
    }
    // Keeps the open connection to the user's file in `original` while gWorkDb is the copy. The
    // swap must come before the first request, or replies would be written straight into the
    // user's file.
    dao::Database original = std::exchange(m_state.gWorkDb, std::move(copy.value()));

    // Held in an optional so that the decoder can be taken off at a chosen point, before the
    // database under it is closed, rather than at the end of the method.
    auto store = std::make_optional<ReplyStore>(m_state, m_link);
    // The order matters: first the decoder, so that no reply meets a closed database, then the
    // copy is closed, and only then is its file removed, which Windows refuses while it is open.
    auto backToTheFile = [&] {
        store.reset();
        m_state.gWorkDb.close();
        m_state.gWorkDb = std::move(original);
        QFile::remove(copyPath);
    };

    // A table without a layout here could not be stored: it is not asked for.
    QList<bool> layouts;
    m_tally = {};
    m_tally.entries = int(entries.size());
    for (const TransferEntry& entry : entries)
        layouts << chooseDbInfoRow(m_state, entry.msgId).has_value();
    // With 10 entries of which 2 have no layout, noLayout is 2 and toMove is 8.
    m_tally.noLayout = int(layouts.count(false));
    m_tally.toMove = m_tally.entries - m_tally.noLayout;

    const qint64 started = m_clock();
    int table = 0;
    for (int i = 0; i < entries.size(); ++i) {
        // Advances only for entries that are requested: layouts of true, false, true give the
        // table numbers 1, 1, 2.
        table += layouts.at(i) ? 1 : 0;
        m_progress.entryStarted(i, table, m_tally.toMove);
        if (layouts.at(i) && !m_state.gUserCancel) {
            m_link.RequestMsgAndWait(entries.at(i).msgId);
            // Whatever is not Ok counts as empty here, even a failed exchange. The caption of a
            // run that stops is not affected, as it shows only moved and toMove.
            if (m_link.context().gLinkState == LinkState::Ok)
                ++m_tally.moved;
            else
                ++m_tally.empty;
        }
        const PassStep step = stepAfterEntry(m_state, m_link);
        // Checked apart from the link's state: a reply can arrive well and still fail to be
        // stored, and then the copy is incomplete and must not replace the file. Cancel and a link
        // failure take precedence over it below.
        const QString storeFailure = store->firstFailure();
        if (step == PassStep::Next && storeFailure.isEmpty())
            continue;
        backToTheFile();
        if (step == PassStep::Cancelled) {
            tellFileKept();
            return cancelled(TransferDirection::Download);
        }
        if (step == PassStep::LinkFailed) {
            tellFileKept();
            return linkFailed(TransferDirection::Download, i, entries);
        }
        return failed(storeFailure);
    }

    // Success path: the decoder is taken off and both connections are closed before the files are
    // touched, so nothing holds the user's file open while it is replaced.
    store.reset();
    m_state.gWorkDb.close();
    original.close();
    // The copy is written beside the file and renamed over it: the file is
    // either the old one or the new one.
    auto replaced = dao::Database::copyFile(copyPath, userPath);
    QFile::remove(copyPath);
    // Done before the result of the copying is looked at, so that after a failed replacement, too,
    // gWorkDb is opened on the user's file again.
    if (auto reopened = dao::Database::open(userPath))
        m_state.gWorkDb = std::move(reopened.value());
    if (!replaced)
        return failed(replaced.error().message);
    return finish(TransferDirection::Download, started);
}

QString unsentTablesText(const AppState& state, const TransferEntries& entries,
                         const UploadPlan& plan, int count)
{
    QStringList tables;
    // A negative count takes the whole list, and a count beyond the end is cut to its size.
    const qsizetype end = count < 0 ? entries.size() : std::min<qsizetype>(count, entries.size());
    for (qsizetype i = 0; i < end; ++i)
        if (plan.entries.value(i) == UploadPlan::Entry::Unsendable)
            tables << QStringLiteral("%1: %2").arg(entries.at(i).line, plan.refusals.value(i));
    if (tables.isEmpty())
        return {};
    QStringList lines{GetLangText(state, kUnsentTablesText)};
    lines << tables.mid(0, kTextsListed);
    // With 14 such tables, 12 are named and the last line counts 2.
    if (tables.size() > kTextsListed)
        lines << GetLangText(state, kMoreTablesText).arg(tables.size() - kTextsListed);
    return lines.join(QStringLiteral("\r\n"));
}

// The order decides how the run ends when both apply: Cancel leads to restoreAfterTransfer, which
// keeps an on-line tool on-line, while a link failure takes it off-line.
PassStep stepAfterEntry(const AppState& state, TelephoneLink& link)
{
    if (state.gUserCancel)
        return PassStep::Cancelled;
    if (link.context().gLinkState == LinkState::Failed)
        return PassStep::LinkFailed;
    return PassStep::Next;
}

PassStep uploadPass(AppState& state, TelephoneLink& link, ShellUi& ui, TransferProgress& progress,
                    const TransferEntries& entries, const UploadPlan& plan, TransferTally& tally,
                    QList<quint8>& reached, int& stoppedAt)
{
    using Entry = UploadPlan::Entry;
    const int tables = int(plan.entries.count(Entry::Send));
    int table = 0;
    for (int i = 0; i < entries.size(); ++i) {
        // Set before anything can return, so the caller gets the right index on each early exit.
        // After a full pass it is merely the last index and means nothing.
        stoppedAt = i;
        table += plan.entries.at(i) == Entry::Send ? 1 : 0;
        progress.entryStarted(i, table, tables);
        // A Cancel pressed between two tables: the next exchange would clear it.
        if (state.gUserCancel)
            return PassStep::Cancelled;
        // Nothing to send, no message for a table this system has no layout
        // for, and none for a table that cannot be sent: the caller names
        // those once the run is over.
        if (plan.entries.at(i) != Entry::Send)
            continue;
        // The plan's `lacking` must go along: with another choice the table could be refused here
        // although the plan found it sendable. The phase comes from the plan as well, since only
        // there are the first and last table known.
        const auto upload =
            UploadTableToSystem(state, link, ui, entries.at(i).msgId, plan.phases.at(i), 1,
                                UploadReport::ByLink, plan.lacking);
        const bool sent = upload.ok();
        // Written anew for each table tried, so it speaks of the latest one; a refusal does not
        // linger once a later table goes through.
        tally.refused = !sent && upload.error().code == UploadErrc::Refused;
        if (const PassStep step = stepAfterEntry(state, link); step != PassStep::Next)
            return step;
        if (sent) {
            ++tally.moved;
            reached << entries.at(i).msgId;
        }
    }
    return PassStep::Next;
}

void keepSentInWorkCopy(AppState& state, ShellUi& ui, const QList<quint8>& sent)
{
    // Each table on its own: one that fails leaves the others right.
    QStringList tables;
    // The database knows its tables by their MMC number written as text, hence the way from
    // message id to number to string.
    for (const quint8 msgId : sent)
        tables << QString::number(GetMmcNoOfMsgId(state, msgId));
    QStringList failures;
    // Failure comes at two levels: the call as a whole, for which there is one message and no
    // table name, or single tables, which are listed with their own reasons.
    if (auto replaced = state.gWorkDb.replaceRowsFrom(state.gUserFilePath, tables); !replaced) {
        failures << replaced.error().message;
    } else {
        for (const auto& [table, error] : *replaced)
            failures << QStringLiteral("%1: %2").arg(table, error.message);
    }
    if (failures.isEmpty())
        return;
    ui.messages().inform(GetLangText(state, kWorkCopyBehindText) + QStringLiteral("\r\n") +
                             failures.join(QStringLiteral("\r\n")),
                         GetLangText(state, kTransferTitle), UserMessages::Icon::Exclamation);
}

TransferOutcome TransferRun::finish(TransferDirection direction, qint64 startedMs,
                                    const QString& unsent)
{
    TransferOutcome outcome;
    outcome.tally = m_tally;
    // The clock is read before the box opens, so the time the box stays on screen is not counted.
    // For a download the replacing of the file is included.
    outcome.completionBox = completionBoxText(m_state, direction, m_tally, m_clock() - startedMs);
    if (!unsent.isEmpty())
        outcome.completionBox += QStringLiteral("\r\n") + unsent;
    m_ui.messages().inform(outcome.completionBox, text(kTransferTitle),
                           unsent.isEmpty() ? UserMessages::Icon::Information
                                            : UserMessages::Icon::Exclamation);
    restoreAfterTransfer(m_state, m_link, m_ui);
    return outcome;
}

TransferOutcome TransferRun::cancelled(TransferDirection direction)
{
    m_progress.captionLine(cancelledText(m_state, direction, m_tally, m_newFile));
    restoreAfterTransfer(m_state, m_link, m_ui);
    // The reason and the completion box stay empty, and linkFailed keeps its default of false.
    return {TransferOutcome::Kind::Cancelled, {}, {}, m_tally};
}

// `entry` must be a valid index into `entries`, as its line and message id go into the reason.
// Unlike the other endings this one does not call restoreAfterTransfer: the working copy is not
// reopened here and the timers are not turned back on.
TransferOutcome TransferRun::linkFailed(TransferDirection direction, int entry,
                                        const TransferEntries& entries)
{
    // The link has told the user why; the window says how far the run got.
    m_progress.captionLine(linkLostText(m_state, direction, m_tally, m_newFile));
    goOffLineAfterLinkFailure(m_state, m_link);
    TransferOutcome outcome{TransferOutcome::Kind::Failed,
                            QStringLiteral("The link failed at \"%1\" (message %2).")
                                .arg(entries.at(entry).line)
                                .arg(entries.at(entry).msgId),
                            {},
                            m_tally};
    outcome.linkFailed = true;
    return outcome;
}

// Ends a download that broke on this side rather than on the line: copying, opening, preparing,
// storing or replacing the file. The reason is both shown to the user and returned in the outcome.
TransferOutcome TransferRun::failed(const QString& why)
{
    tellFileKept(why);
    restoreAfterTransfer(m_state, m_link, m_ui);
    return {TransferOutcome::Kind::Failed, why, {}, m_tally};
}

void restoreAfterTransfer(AppState& state, TelephoneLink& link, ShellUi& ui)
{
    state.gTransferMode = 0;
    // Off-line there is no working copy to return to, so gWorkDb is left as it is.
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
    // The working copy is in place before the main window turns on-line, and the timers start
    // last, after the link state is reset, so that a tick does not meet what the run left behind.
    state.gWorkDb = std::move(workCopy.value());
    ui.SetUiState(UiState::OnLine);
    link.ResetLinkState();
    link.EnableLinkTimers(true);
}

// Cancel and a link failure pass no reason, because the user has caused the one and been told of
// the other by the link; the box then has just the first line.
void TransferRun::tellFileKept(const QString& why)
{
    QString message = text(m_newFile ? kNoFileMadeText : kFileKeptText);
    if (!why.isEmpty())
        message += QStringLiteral("\r\n") + why;
    m_ui.messages().inform(message, text(kTransferTitle), UserMessages::Icon::Exclamation);
}

QString TransferRun::text(int number) const
{
    return GetLangText(m_state, number);
}
