#pragma once

#include <functional>

/// How the tables fetched right after a log-in came in.
enum class LogInDownloadOutcome
{
    Done,
    /// The user pressed Cancel in the wait window.
    Cancelled,
    /// An exchange failed; the link has said why.
    Failed,
    /// A table could not be stored in the working copy; the user has been
    /// told why. The link itself stands.
    NotStored
};

/// What the passcode dialog needs beyond the main window's entry points: the
/// link's side of the log-in, the card comparison before an upload, and the
/// end of the program. The program fills it as it wires itself up.
struct PasscodeServices
{
    /// Fetches the first tables of the connected system into the working copy.
    std::function<LogInDownloadOutcome()> downloadLogInTables;
    /// gLockOutLimit: the inactivity ticks after which the link drops.
    std::function<void(int limit)> setLockOutLimit;
    /// frmCompare, modeless: the cards of the system and of the file before an upload.
    std::function<void()> showCardCompare;
    /// Drops a pending whole transfer: the working copy is the working
    /// database again (the card comparison's Close).
    std::function<void()> backToWorkingCopy;
    /// Ends the program at once (after the third wrong passcode).
    std::function<void()> endProgram;
};
