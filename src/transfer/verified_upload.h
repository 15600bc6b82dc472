#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "platform/dao/database.h"
#include "transfer/transfer_items.h"
#include "transfer/transfer_run.h"

struct AppState;
class ShellUi;
class TelephoneLink;

/// What the verification found for one entry of a verified upload.
enum class VerifyResult
{
    None,      ///< not verified (message 144 on the kinds that do not return it)
    Same,      ///< the system returned what was sent
    NotSame,   ///< it returned something else
    NoData,    ///< the user's file has no record of it: nothing was sent
    NotChecked ///< it could not be compared (no MMC for the message, no query)
};

/// The words of the result grid: "Same", "Not Same", "No Data", "Not
/// Checked" or nothing.
QString resultText(VerifyResult result);

/// What the transfer window shows of a verified upload besides the entries.
class VerifyProgress : public TransferProgress
{
public:
    enum class Step
    {
        Upload = 1,
        Download = 2,
        Verify = 3
    };

    /// The status cell of a step: "Running", then the time it took, or
    /// "Stopped" when the run ended before the step did.
    virtual void stepStatus(Step step, const QString& text) = 0;
    /// The verification starts: the result grid takes the list's place.
    virtual void resultsShown() = 0;
    /// Entry `index` (from 0) of `count` is being verified.
    virtual void verifying(int index, int count) = 0;
    /// The result of entry `index` and its line of the report, which says
    /// why a table was not checked.
    virtual void resultOf(int index, VerifyResult result, const QString& reportLine) = 0;
    /// Every entry is verified: the grid back at its top.
    virtual void verificationEnded() = 0;
};

/// How a verified upload ended and what it found.
struct VerifyOutcome
{
    TransferOutcome::Kind kind = TransferOutcome::Kind::Done;
    /// Why it failed.
    QString why;
    /// The line was lost: the tool is off-line, and the window says how far
    /// the run got.
    bool linkFailed = false;
    /// One per entry.
    QList<VerifyResult> results;
    int same = 0;
    int notSame = 0;
    int noData = 0;
    int notChecked = 0;
    /// The summary box's text; only a finished run has one.
    QString summary;
    /// Tables that went up, and that were read back.
    TransferTally uploaded;
    TransferTally readBack;
};

/// "minutes : seconds" of a pass that took `elapsedMs`, without leading
/// zeros: 75 s gives "1 : 15".
QString elapsedText(qint64 elapsedMs);

/// A date and time as the report writes them: the locale's short date, a
/// blank, its long time without the time zone.
QString reportDateTime(const QDateTime& when);

/// An upload checked by reading it back: the entries' tables of the user's
/// file are sent (those with records only), fetched back into the on-line
/// working copy and compared table by table, as the link carries them. The
/// results go to the window, to "Verify.txt" in the data folder and to a
/// summary box.
///
/// gWorkDb is the user's file (gUserFilePath) when the run starts; the
/// comparison reads that file through a read-only handle of its own, so the
/// file stays as it was. The tables that reached the system go into the
/// working copy as they were sent before they are read back, and a table
/// sent but not given back is a difference. A table the file has no
/// records for is not sent but read back all the same: where the system
/// holds records of its own it is a difference ("Not Same"), and the
/// summary says how many tables were left as the system had them. Cancel
/// is taken after the current table of the upload and download passes,
/// whose caption line then says how many tables had gone up and come back,
/// and whose unfinished steps read "Stopped"; the verification runs to its
/// end. A table that cannot be compared is counted apart from the
/// differences. The tables that could not be sent are named once, in the
/// summary box or where the run stopped, never one box each during the run.
/// A link failure says as much of how far the run got, and takes the tool
/// off-line without a log-off and without a report; every other end reopens
/// the on-line working copy and returns the main window to its on-line
/// state.
class VerifiedUpload
{
public:
    using Clock = std::function<QDateTime()>;

    VerifiedUpload(AppState& state, TelephoneLink& link, ShellUi& ui, VerifyProgress& progress,
                   TickClock ticks = {}, Clock now = {});

    VerifyOutcome run(const TransferEntries& entries);

    /// Where the report goes.
    static QString reportPath();

private:
    PassStep download(const TransferEntries& entries, const QList<bool>& hasData, int first,
                      QString& storeFailure);
    /// The steps from `from` on that did not end read "Stopped".
    void stopSteps(VerifyProgress::Step from);
    /// Stops the steps left and says in the caption how far the run got,
    /// after Cancel or a lost link.
    void sayHowFar(bool linkLost);
    /// The verification pass with its report; why it could not be written.
    std::optional<QString> verify(const TransferEntries& entries, const QList<bool>& hasData,
                                  int first, VerifyOutcome& outcome);
    VerifyResult verifyEntry(quint8 msgId, bool hasData, bool systemKept, bool givenBack,
                             QString& reportLine);
    VerifyOutcome ended(VerifyOutcome outcome);
    /// After Cancel or a lost line in the upload or download pass.
    VerifyOutcome endedEarly(PassStep step);
    VerifyOutcome failed(const QString& why);
    VerifyOutcome linkFailed();

    AppState& m_state;
    TelephoneLink& m_link;
    ShellUi& m_ui;
    VerifyProgress& m_progress;
    TickClock m_ticks;
    Clock m_now;
    /// The second handle on the user's file, for reading alone.
    dao::Database m_uploadDb;
    /// The pass under way.
    VerifyProgress::Step m_pass = VerifyProgress::Step::Upload;
    TransferTally m_uploaded;
    TransferTally m_readBack;
    /// The message ids of the tables that reached the system.
    QList<quint8> m_reached;
    /// Per entry: the file had no records for it, and the system still
    /// holds its own.
    QList<bool> m_systemKept;
    /// Per entry: the file had records for it, and the system returned it.
    QList<bool> m_givenBack;
    /// The tables the upload pass could not send, named for the summary.
    QString m_unsent;
};
