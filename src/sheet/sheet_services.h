#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "sheet/cell_selection.h"
#include "sheet/duplicate_list.h"

struct AppState;
struct MmcItem;
class UserMessages;
struct SheetContext;
class SheetWindow;

/// The system clipboard as the sheet commands use it: plain text only.
class SheetClipboard
{
public:
    virtual ~SheetClipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual void clear() = 0;
};

/// How a request to the telephone system ended. Only Done stored what the
/// system sent; after any other the working copy holds what it held before.
enum class RequestOutcome
{
    Done,
    Failed, // the link has reported the failure itself
    NoData,
    /// The system refused the request: the caller tells the user.
    Refused,
    /// The system released the link meanwhile: the link has said so and
    /// gone off-line.
    Released
};

/// How the sending of one table of a saved sheet ended.
struct TableSent
{
    enum class Outcome
    {
        Sent,
        /// It cannot go as it stands (a value it cannot carry, no layout for
        /// this system); the user has been told why, and nothing went.
        Refused,
        /// Nothing of it reached the line: the system does not hold it.
        NotSent,
        /// It went on the line, but the system did not confirm it: it may
        /// hold it or not.
        Unconfirmed,
        /// The system answered it with a refusal: it does not hold it.
        SystemRefused,
    };
    Outcome outcome = Outcome::Sent;
    /// The user stopped the sending.
    bool cancelled = false;
    /// The link went away meanwhile: the program is going off-line.
    bool linkClosed = false;
};

/// What reading a table back from the system found, against what the
/// working copy holds.
enum class ReadBack
{
    Same,
    NotSame,
    /// It could not be read (the link has said why).
    Failed,
};

/// The line that names `leftOut`, the changes of a save kept off the
/// system that its print does not hold, and says they must be entered
/// again; "" for none.
QString unkeptChangesText(const AppState& state, const QStringList& leftOut);

/// What the sheet windows call of other parts of the program: the link and
/// the transfers, the cell rules and validation, printing, and the desktop.
/// The program fills them as it wires itself up; `fillMissing` gives every
/// empty one its stand-in.
struct SheetServices
{
    // Link and transfers.
    /// Fetches the tables of an MMC from the system before its sheet opens;
    /// false when nothing should open (the user has been told).
    std::function<bool(const MmcItem& item)> fetchMmcTables;
    /// Asks the system for one table and stores the reply.
    std::function<RequestOutcome(int msgId)> RequestMsgAndWait;
    /// Sends one table of the working database under the wait window, which
    /// offers Cancel. A failure of the link is left to the caller to tell.
    /// `eventLogItem` is the log item whose marked entries go when the table
    /// is the event log (997).
    std::function<TableSent(int msgId, int phase, int eventLogItem)> UploadTableToSystem;
    /// What sending a table now would send; nothing when that cannot be
    /// told, which counts as a change.
    std::function<std::optional<QByteArray>(int msgId, int eventLogItem)> tableToSend;
    /// Reads a table sent to the system back and compares it with the
    /// working copy's; the working copy keeps its own unless they are the
    /// same.
    std::function<ReadBack(int msgId)> readBackTable;
    /// Keeps what a save wrote into the tables of MMC `mmc`, titled `title`,
    /// where the technician finds it once the working copy is gone, naming
    /// after it `leftOut`, the changes the sheet's print does not hold: the
    /// path of the file, or "" when it could not be kept.
    std::function<QString(int mmc, const QString& title, const QStringList& leftOut)>
        keepUnsentSheet;
    std::function<void()> ResetLinkState;

    // Cell rules.
    std::function<void(SheetContext& context, int mmc, int row, int col)> SetEditableOfCell;
    std::function<void(SheetContext& context, int row, int col, bool& cancel)> BeforeEdit;
    /// A character typed into the sheet grid's editor, whose text before it
    /// is `editText`; setting `keyAscii` to 0 drops it.
    std::function<void(SheetContext& context, int row, int col, const QString& editText,
                       int& keyAscii)>
        KeyPressEdit;
    std::function<void(SheetContext& context, int mmc, int row, int col)> CheckAfterEditForEachMMC;
    /// Checks that `text` names a number of `kind` in the working file; may
    /// put a candidate the user chose into the current cell (and `text`). A
    /// refusal puts gOldCellText back into the current cell and clears
    /// gEditValid.
    std::function<void(SheetContext& context, int kind, QString& text)> CheckNumberOfKind;
    /// Shows the pick-list pop-up (frmCellSelection) of the cell checks and
    /// gives the user's choice.
    CellPicker* cellPicker = nullptr;
    /// Shows the ports whose numbers clash with a number typed into the
    /// numbering plan (frmDuplicate) and lets the user overwrite or cancel.
    DuplicateLister* duplicateLister = nullptr;

    // Printing.
    std::function<void(SheetWindow& window)> showPrintPreview; // frmPrint
    std::function<void(SheetWindow& window)> showKeyPrint;     // frmKeyPrint
    std::function<void(SheetWindow& window)> ExportSheetToExcel;

    // Dialogs and the desktop.
    std::function<void(SheetWindow& window)> showFind; // frmFind
    /// An input box; nothing on Cancel.
    std::function<std::optional<QString>(const QString& prompt, const QString& title)> inputBox;
    /// Opens the help page of a context number in a language's help; false
    /// when none is installed.
    std::function<bool(int language, int contextNumber)> showHelpTopic;
    std::function<void(bool busy)> setBusyPointer;
    SheetClipboard* clipboard = nullptr;

    /// Gives every entry that is still empty its stand-in: the cell rules
    /// let every data cell be edited and accept every entry, the link and
    /// printing say that they are not available, the clipboard is the
    /// program's own, and the pick-list is closed without a choice.
    void fillMissing(UserMessages& messages);

private:
    std::unique_ptr<SheetClipboard> m_ownClipboard;
    std::unique_ptr<DuplicateLister> m_ownDuplicateLister;
    std::unique_ptr<CellPicker> m_ownCellPicker;
};
