#pragma once

#include <functional>

#include <QString>

#include "platform/dao/database.h"
#include "shell/user_messages.h"

struct AppState;
struct PasscodeServices;
struct ShellServices;
class ShellUi;

/// The system-kind family a file must share with the connected system before
/// a whole transfer (1 to 9); 0 for a kind that belongs to none.
int transferFamily(int systemKind);

/// A whole transfer that will not go on: none pending, and the working copy
/// is the working database again. Without the working copy nothing can go on
/// on-line: the user is told why and the link goes off-line.
void backToWorkingCopy(AppState& state, ShellUi& ui, ShellServices& services);

/// What the passcode dialog (frmPW) does, apart from its window. It asks for
/// a passcode before a configuration file or a telephone system may be worked
/// on, in three uses chosen when it loads: opening a file off-line, checking
/// a file on-line before a whole upload or download, and the log-in to the
/// system right after the link came up. In the file uses the file becomes
/// the working database only once its passcode is accepted; until then, and
/// when it is refused or the dialog cancelled, the working database is the
/// one in force before. Three wrong entries end the program.
class PasscodeForm
{
public:
    enum class Use
    {
        FileOpen,
        TransferCheck,
        SystemLogIn
    };
    /// What OK did with an entry.
    enum class OkResult
    {
        /// Nothing typed: asked for an entry; the try does not count.
        EmptyEntry,
        /// Wrong, and tries are left: the entry is to be cleared.
        WrongEntry,
        /// The dialog has done its work and closed.
        Finished
    };

    /// The dialog's entry in the table of open dialogs.
    static constexpr int kDialogIndex = 13;
    /// The entry takes at most this many characters.
    static constexpr int kMaxEntryLength = 4;

    PasscodeForm(AppState& state, ShellUi& ui, ShellServices& services, PasscodeServices& passcode);

    /// The window hides at once when an entry is right, and closes for good
    /// where the dialog's work ends; the window sets these.
    std::function<void()> hideDialog;
    std::function<void()> closeDialog;

    /// The load handler: chooses the use and reads what the entry is checked
    /// against, with the identity of the file or system. In the file uses it
    /// opens the file at gUserFilePath beside the working database.
    void load();

    Use use() const { return m_use; }
    /// The caption's text number: the system's passcode for the log-in, the
    /// file's in the file uses.
    int captionText() const;
    /// Wrong entries so far.
    int tries() const { return m_tries; }
    bool isFinished() const { return m_finished; }

    /// OK, or Enter in the entry.
    OkResult ok(const QString& entry);
    /// Cancel: asks first; true when the dialog closed.
    bool cancel();

private:
    void readSystemNibble();
    void readSystemECode();
    bool readFile();
    void readHotelFlags();
    QString readTenantPasscode();

    void acceptFile();
    void acceptTransfer();
    void acceptLogIn();
    void commonEnd();
    void thirdWrongEntry();
    /// Brings the accepted file to the current version; false when it is not there.
    bool upgradeForTransfer();
    /// A refused or cancelled transfer: back to the working copy.
    void backToWorkingCopy();
    /// The file of a file use, now that its passcode is right, as the
    /// working database; false (the user told) when it cannot be written.
    bool takeFile();

    void close();
    void inform(const QString& text, int title, UserMessages::Icon icon);
    QString text(int number) const;

    AppState& m_state;
    ShellUi& m_ui;
    ShellServices& m_services;
    PasscodeServices& m_passcode;

    Use m_use = Use::FileOpen;
    /// The file of a file use, until its passcode is accepted.
    dao::Database m_file;
    QString m_stored;
    int m_fileCountry = 1;
    int m_fileKind = 1;
    int m_fileVersion = 0;
    int m_tries = 0;
    bool m_savedHotelMode = false;
    bool m_finished = false;
};
