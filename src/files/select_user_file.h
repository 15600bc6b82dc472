#pragma once

#include <QString>

struct AppState;
class ShellUi;

/// The windows that choosing a configuration file leads to. The program
/// shows them on screen; tests answer them.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    /// The file dialog: `save` for a file to be made (its button says so),
    /// else for one to be opened; "" when cancelled.
    virtual QString chooseFile(bool save, const QString& title, const QString& filter,
                               const QString& folder) = 0;
    /// The new-file dialog, modal, for gUserFilePath.
    virtual void showNewFileDialog() = 0;
    /// The passcode dialog, modal, for the file at gUserFilePath.
    virtual void showPasscodeDialog() = 0;
};

/// The File menu's New (0), Open (1) and Save As (3): the file dialog, then
/// the new-file dialog for a new name (after asking before replacing a file)
/// or the passcode dialog for an existing file of a kind the program knows.
void SelectUserFile(AppState& state, ShellUi& ui, FileDialogs& dialogs, int index);
