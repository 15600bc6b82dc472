#include "shell/shell_services.h"

#include "shell/user_messages.h"

QString ShellServices::notAvailable(const char* function)
{
    return QStringLiteral("%1 is not available in this version of Varnik.")
        .arg(QString::fromLatin1(function));
}

void ShellServices::fillMissing(UserMessages& messages)
{
    // Without sheet windows there is nothing to save.
    if (!offerToSaveSheets)
        offerToSaveSheets = [] {
            // True lets the calling command go on; false would stop it as if a save had failed.
            return true;
        };
    auto say = [&messages](const char* function) {
        messages.inform(notAvailable(function), QString(), UserMessages::Icon::Information);
    };
    // The stored lambda takes copies of say and function, since the helpers' own locals are gone
    // by the time the entry is called.
    auto command = [&](std::function<void()>& entry, const char* function) {
        if (!entry)
            entry = [say, function] {
                say(function);
            };
    };
    auto query = [&](std::function<bool()>& entry, const char* function) {
        if (!entry)
            entry = [say, function] {
                say(function);
                return false;
            };
    };

    if (!SelectUserFile)
        SelectUserFile = [say](int) {
            say("Opening and creating configuration files");
        };
    if (!CopyTemplateDatabase)
        CopyTemplateDatabase = [say](const QString&) {
            say("Copying the template database");
            return false;
        };
    query(CheckSystemId, "Checking the system identity");
    command(showPasscodeDialog, "The passcode dialog");
    // Without the version-up a file keeps its version; the state goes on.
    if (!VersionUpToV201)
        VersionUpToV201 = [](int&) {
        };
    if (!VersionUpToFinal)
        VersionUpToFinal = [](int&) {
        };
    if (!MapSystemVersion)
        MapSystemVersion = [] {
        };
    command(showConversionLog, "The conversion log");

    // Silent, as are CloseLink and EnableLinkTimers below: a message box at each of these calls
    // would tell the user nothing about the command they chose.
    if (!OpenCommLog)
        OpenCommLog = [] {
        };
    if (!DialModem)
        DialModem = [say](bool) {
            say("Modem dialling");
            return false;
        };
    query(LoginToSystem, "Going on-line");
    command(GoOffLine, "Going off-line");
    if (!CloseLink)
        CloseLink = [] {
        };
    if (!EnableLinkTimers)
        EnableLinkTimers = [](bool) {
        };
    command(showLinkSetup, "The link settings");
    command(showModemTest, "The modem test");

    command(OpenMmcSheet, "Opening a sheet");
    command(showDownloadItems, "Downloading from the system");
    query(RequestFileUploadConnect, "Program file upload");
    command(showFileUpload, "Program file upload");
    if (!closeFileUpload)
        closeFileUpload = [] {
        };
    command(showCardViewer, "The card configuration viewer");

    command(showPrintFile, "Print to file");
    if (!ReportForEachMMC)
        ReportForEachMMC = [say](int, int, int) {
            say("Reports");
        };
    command(showImport, "Workbook import");
    command(showConversion, "Database conversion");
    command(showDisplayOptions, "The display options");
    command(showAbout, "The about box");
    command(showHistory, "The version history");
}
