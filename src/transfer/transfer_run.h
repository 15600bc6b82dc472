#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QtGlobal>

#include "link/link_msg.h"
#include "transfer/record_codec.h"
#include "transfer/transfer_items.h"

struct AppState;
class ShellUi;
class TelephoneLink;

/// What the transfer window shows of a run.
class TransferProgress
{
public:
    virtual ~TransferProgress() = default;
    /// Entry `index` (from 0) starts: its line is selected and the table's
    /// bar starts again. The overall bar and the count show `table` of the
    /// `tables` that go, the count the run's captions give: an entry that
    /// does not go leaves them where they were (0 before the first table).
    virtual void entryStarted(int index, int table, int tables) = 0;
    /// The current table's bar, 0 to 100.
    virtual void tableProgress(double value) = 0;
    /// What the link's waits say of themselves, as the wait window shows it
    /// for a sheet (the attempt, the seconds left); empty once none runs.
    virtual void waitLife(const QString& life) { (void)life; }
    /// The caption line: what the run is doing, or how it ended early.
    virtual void captionLine(const QString& text) = 0;
};

/// What became of the tables of a whole transfer.
struct TransferTally
{
    /// Tables that go: an upload's tables with records and a layout, a
    /// download's tables with a layout.
    int toMove = 0;
    /// Sent to the system, or come from it.
    int moved = 0;
    /// Without records (upload), or not given by the system (download).
    int empty = 0;
    /// Without a layout for this system: left out.
    int noLayout = 0;
    /// Holding a value that cannot be sent; the user has been told.
    int unsendable = 0;
    /// Every entry of the run.
    int entries = 0;
    /// The system refused the table the run stopped at: it holds none of it.
    bool refused = false;

    bool operator==(const TransferTally&) const = default;
};

/// The completion box's line of counts: how many of the entries were sent
/// or came from the system, and why the others did not.
QString tallyText(const AppState& state, TransferDirection direction, const TransferTally& tally);

/// The caption line of a run ended by Cancel: how many of the tables that
/// go had reached the system, or had come from it. `newFile`: the download
/// went into a file made for it, which is not kept.
QString cancelledText(const AppState& state, TransferDirection direction,
                      const TransferTally& tally, bool newFile = false);

/// The caption line of a run the link failed under: how many of the tables
/// that go had reached the system, which then holds part of the file, or had
/// come from it.
QString linkLostText(const AppState& state, TransferDirection direction, const TransferTally& tally,
                     bool newFile = false);

/// How a whole transfer ended.
struct TransferOutcome
{
    enum class Kind
    {
        Done,
        Cancelled,
        Failed
    };

    Kind kind = Kind::Done;
    /// Why it failed.
    QString why;
    /// The completion box's text; only a finished run has one.
    QString completionBox;
    TransferTally tally;
    /// The link failed: the tool is off-line.
    bool linkFailed = false;
};

/// A millisecond tick count; only differences matter.
using TickClock = std::function<qint64()>;

/// What an upload does with each of its entries, worked out before anything
/// is sent, and the phase each carries: the first table that actually goes
/// carries the first phase and the last one the last phase, a lone table
/// goes as one.
struct UploadPlan
{
    enum class Entry
    {
        Send,
        /// No records (or `withData` false): nothing to send.
        Empty,
        /// No layout applies on this system: left out, without a message.
        NoLayout,
        /// A value cannot be sent: nothing of the table goes, and the run
        /// names it once, at its end or where it stopped.
        Unsendable
    };

    QList<Entry> entries;
    QList<LinkPhase> phases;
    /// Per entry: why it cannot be sent; empty for the others.
    QStringList refusals;
    /// What the tables do with texts the code page lacks: the technician
    /// chose (see askBeforeSendingTexts).
    LackingLetters lacking = LackingLetters::Refuse;

    /// The tally before anything is sent.
    TransferTally tally() const;
};

/// The plan of an upload of `entries`; an entry whose `withData` is false
/// (when given) is not sent.
UploadPlan planUpload(AppState& state, const TransferEntries& entries,
                      const QList<bool>& withData = {},
                      LackingLetters lacking = LackingLetters::Refuse);

/// Before anything is sent: the stored texts of the tables of `entries` that
/// the upload cannot send as they are are named, table, record and field.
/// First those the code page of the interface language cannot write (a file
/// made under another language): the technician chooses to send them with
/// the code page's substitute in place of the letters, or to stop. Then
/// those longer than their field on the link (a file written by another
/// program): to send them cut to what the link carries, or to stop. A
/// passcode is never shown. Nothing when the technician stops; Refuse when
/// no text lacks a letter.
std::optional<LackingLetters> askBeforeSendingTexts(AppState& state, ShellUi& ui,
                                                    const TransferEntries& entries);

/// How a pass over the entries of a whole transfer goes on after an entry.
enum class PassStep
{
    Next,
    Cancelled,
    LinkFailed
};

/// The tables of the first `count` entries (all when -1) that `plan` could
/// not send, named with why under a header, for the summary of the run;
/// empty when there are none.
QString unsentTablesText(const AppState& state, const TransferEntries& entries,
                         const UploadPlan& plan, int count = -1);

/// After an entry: Cancel first, then the link's state.
PassStep stepAfterEntry(const AppState& state, TelephoneLink& link);

/// The upload pass of a whole transfer: each table of `entries` that `plan`
/// sends goes, the progress told of every entry, `tally` counts those that
/// reached the system and `reached` lists their message ids. A table that
/// cannot be sent is passed over without a box, which would keep Cancel out
/// of reach: the caller names them all at the end. It stops at Cancel, even
/// one pressed between two tables, or at a lost line; `stoppedAt` is then
/// the entry it stopped at.
PassStep uploadPass(AppState& state, TelephoneLink& link, ShellUi& ui, TransferProgress& progress,
                    const TransferEntries& entries, const UploadPlan& plan, TransferTally& tally,
                    QList<quint8>& reached, int& stoppedAt);

/// After an upload, gWorkDb being the on-line working copy: the table of
/// each message id of `sent` takes the rows of the user's file
/// (gUserFilePath), as they went to the system. Some tables, the cards
/// among them, are read only at log-in, and the on-line sheets go by them.
/// A table that cannot be updated is named to the user, with the warning
/// that the on-line sheets may show the system as it was before the upload
/// until the next log-in; the upload itself stands.
void keepSentInWorkCopy(AppState& state, ShellUi& ui, const QList<quint8>& sent);

/// The link stores each table reply in gWorkDb while this lives, and keeps
/// the first failure: a reply that cannot be stored must not pass for
/// fetched. The link's own decoder is back afterwards.
class ReplyStore
{
public:
    ReplyStore(AppState& state, TelephoneLink& link);
    ~ReplyStore();
    ReplyStore(const ReplyStore&) = delete;
    ReplyStore& operator=(const ReplyStore&) = delete;

    /// Why the first reply that could not be stored failed; empty when all were.
    const QString& firstFailure() const { return m_failure; }

private:
    TelephoneLink& m_link;
    std::function<Result<void>(quint8, const QByteArray&)> m_previous;
    QString m_failure;
};

/// After a dropped line: the link has told the user. With gOnLine cleared
/// first, going off-line sends no log-off over a line that is gone.
void goOffLineAfterLinkFailure(AppState& state, TelephoneLink& link);

/// The completion box of a run that took `elapsedMs`: the direction's text,
/// the counts of `tally`, then the elapsed time as "[ minutes : seconds ]".
QString completionBoxText(const AppState& state, TransferDirection direction,
                          const TransferTally& tally, qint64 elapsedMs);

/// The end of a whole transfer: the transfer mode back to 0 and, on-line,
/// the working copy open again, the on-line state, the link reset and its
/// timers on. Without the working copy nothing can go on: the user is told
/// and the link goes off-line.
void restoreAfterTransfer(AppState& state, TelephoneLink& link, ShellUi& ui);

/// Runs a whole upload or download over the link, one entry after another,
/// with the link timers off. gWorkDb is the user's file (gUserFilePath) when
/// the run starts. An entry without a layout for this system is left out
/// and counted so.
///
/// An upload sends each entry's table; the first table that actually goes
/// carries the first phase and the last one the last phase. The tables that
/// cannot be sent are named once: in the completion box, or in one box
/// after the caption line of a run that stopped. A download
/// fills a copy of the user's file beside it and puts the copy in the file's
/// place only when every entry came through: a dropped line, a failed
/// exchange or Cancel leave the file as it was. A table the system has no
/// data for keeps its rows.
///
/// Cancel (gUserCancel) is taken after the current table; the caption line
/// then says how many tables had gone, as it does after a link failure,
/// which takes the tool off-line without a log-off; every other end reopens
/// the on-line working copy and returns the main window to its on-line
/// state, and after an upload the tables that reached the system are in
/// the working copy as they were sent. Every end leaves gTransferMode 0.
class TransferRun
{
public:
    TransferRun(AppState& state, TelephoneLink& link, ShellUi& ui, TransferProgress& progress,
                TickClock clock = {});

    TransferOutcome run(TransferDirection direction, const TransferEntries& entries);

    /// The download goes into a file made for it, which the caller removes
    /// unless the run finishes: the messages say that no file was made.
    void setNewFile(bool newFile) { m_newFile = newFile; }

private:
    TransferOutcome upload(const TransferEntries& entries);
    TransferOutcome download(const TransferEntries& entries);
    /// `unsent`: the tables that could not be sent, named after the counts.
    TransferOutcome finish(TransferDirection direction, qint64 startedMs,
                           const QString& unsent = {});
    TransferOutcome cancelled(TransferDirection direction);
    TransferOutcome linkFailed(TransferDirection direction, int entry,
                               const TransferEntries& entries);
    TransferOutcome failed(const QString& why);
    void tellFileKept(const QString& why = {});
    QString text(int number) const;

    AppState& m_state;
    TelephoneLink& m_link;
    ShellUi& m_ui;
    TransferProgress& m_progress;
    TickClock m_clock;
    TransferTally m_tally;
    bool m_newFile = false;
};
