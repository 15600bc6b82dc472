#pragma once

#include <functional>

#include <QString>
#include <QtGlobal>

#include "link/link_msg.h"
#include "transfer/transfer_items.h"

struct AppState;
class ShellUi;
class TelephoneLink;

/// What the transfer window shows of a run.
class TransferProgress
{
public:
    virtual ~TransferProgress() = default;
    /// Entry `index` (from 0) of `count` starts: its line is selected, the
    /// overall bar and the count move on, the table's bar starts again.
    virtual void entryStarted(int index, int count) = 0;
    /// The current table's bar, 0 to 100.
    virtual void tableProgress(double value) = 0;
};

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
};

/// A millisecond tick count; only differences matter.
using TickClock = std::function<qint64()>;

/// The phase of each entry of an upload: the first table that actually goes
/// carries the first phase and the last one the last phase, a lone table
/// goes as one. An entry whose `withData` is false (when given) is not sent.
QList<LinkPhase> uploadPhases(AppState& state, const TransferEntries& entries,
                              const QList<bool>& withData = {});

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
    std::function<void(quint8, const QByteArray&)> m_previous;
    QString m_failure;
};

/// After a dropped line: the link has told the user. With gOnLine cleared
/// first, going off-line sends no log-off over a line that is gone.
void goOffLineAfterLinkFailure(AppState& state, TelephoneLink& link);

/// The completion box of a run that took `elapsedMs`: the direction's text,
/// then the elapsed time as "[ minutes : seconds ]".
QString completionBoxText(const AppState& state, TransferDirection direction, qint64 elapsedMs);

/// The end of a whole transfer: the transfer mode back to 0 and, on-line,
/// the working copy open again, the on-line state, the link reset and its
/// timers on. Without the working copy nothing can go on: the user is told
/// and the link goes off-line.
void restoreAfterTransfer(AppState& state, TelephoneLink& link, ShellUi& ui);

/// Runs a whole upload or download over the link, one entry after another,
/// with the link timers off. gWorkDb is the user's file (gUserFilePath) when
/// the run starts.
///
/// An upload sends each entry's table; the first table that actually goes
/// carries the first phase and the last one the last phase. A download
/// fills a copy of the user's file beside it and puts the copy in the file's
/// place only when every entry came through: a dropped line, a failed
/// exchange or Cancel leave the file as it was. A table the system has no
/// data for keeps its rows.
///
/// Cancel (gUserCancel) is taken after the current table. A link failure
/// takes the tool off-line without a log-off; every other end reopens the
/// on-line working copy and returns the main window to its on-line state.
/// Every end leaves gTransferMode 0.
class TransferRun
{
public:
    TransferRun(AppState& state, TelephoneLink& link, ShellUi& ui, TransferProgress& progress,
                TickClock clock = {});

    TransferOutcome run(TransferDirection direction, const TransferEntries& entries);

private:
    enum class Step
    {
        Next,
        Cancelled,
        LinkFailed
    };

    TransferOutcome upload(const TransferEntries& entries);
    TransferOutcome download(const TransferEntries& entries);
    /// After an entry: Cancel first, then the link's state.
    Step afterEntry() const;
    TransferOutcome finish(TransferDirection direction, qint64 startedMs);
    TransferOutcome cancelled();
    TransferOutcome linkFailed(int entry, const TransferEntries& entries);
    TransferOutcome failed(const QString& why);
    void tellFileKept(const QString& why = {});
    QString text(int number) const;

    AppState& m_state;
    TelephoneLink& m_link;
    ShellUi& m_ui;
    TransferProgress& m_progress;
    TickClock m_clock;
};
