#pragma once

#include <functional>

#include <QString>

class UserMessages;

/// The entry points of other parts of the program that the main window's
/// commands and states call. The program fills them as it wires itself up;
/// an entry point whose part is not there says so when it is used.
struct ShellServices
{
    // Configuration files.
    std::function<void(int dialogIndex)> SelectUserFile; // 0 new, 1 open, 3 save as
    std::function<bool(const QString& path)> CopyTemplateDatabase;
    std::function<bool()> CheckSystemId;
    std::function<void()> showPasscodeDialog; // frmPW
    std::function<void(int& version)> VersionUpToV201;
    std::function<void(int& version)> VersionUpToFinal;
    std::function<void()> MapSystemVersion;
    std::function<void()> showConversionLog; // frmLogPrint

    // Link to the telephone system.
    std::function<void()> OpenCommLog;
    std::function<bool(bool test)> DialModem;
    std::function<bool()> LoginToSystem;
    std::function<void()> GoOffLine;
    std::function<void()> CloseLink;
    std::function<void(bool enabled)> EnableLinkTimers;
    std::function<void()> showLinkSetup; // frmLink
    std::function<void()> showModemTest; // frmModem

    // Sheets, transfers and program files.
    std::function<void()> OpenMmcSheet;
    /// Offers the open sheets' unsaved edits for saving before a command
    /// closes them all; false when a save failed and the command should stop.
    std::function<bool()> offerToSaveSheets;
    /// Closes every sheet window, their commands being free to run to their
    /// end: a window is deleted once the event loop runs again.
    std::function<void()> closeSheetWindows;
    std::function<void()> showDownloadItems; // frmSelectItem
    /// The same, for a download into a file just made for it.
    std::function<void()> showDownloadIntoNewFile;
    std::function<bool()> RequestFileUploadConnect;
    std::function<void()> showFileUpload; // frmFileUpload
    std::function<void()> closeFileUpload;
    std::function<void()> showCardViewer; // frmCard

    // Print, reports, tools, options.
    std::function<void()> showPrintFile; // frmPrintFile
    std::function<void(int mmc, int group, int item)> ReportForEachMMC;
    std::function<void()> showImport;         // frmImport
    std::function<void()> showConversion;     // frmConvDb
    std::function<void()> showDisplayOptions; // frmDisplay
    std::function<void()> showAbout;          // frmAbout
    std::function<void()> showHistory;        // frmDetails

    /// Gives every entry point that is still empty a stand-in: commands say
    /// that the function is not available; queries answer "no".
    void fillMissing(UserMessages& messages);
    /// The words of such a stand-in.
    static QString notAvailable(const char* function);
};
