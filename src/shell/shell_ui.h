#pragma once

#include <QString>

#include "shell/ui_state.h"

class DialogTable;
class UserMessages;
class WaitIndicator;

/// What the other parts of the program use of the main window: its states,
/// its sheet windows, the tree, the wait window, message boxes and the
/// table of open dialogs. The main window provides it; tests fake it.
class ShellUi
{
public:
    virtual ~ShellUi() = default;

    virtual void SetUiState(UiState state) = 0;
    /// Closes every sheet window without asking about unsaved changes.
    virtual void CloseAllSheets() = 0;
    /// Shows the tree of the main MMC list in the current grouping.
    virtual void ShowMmcTree() = 0;
    virtual WaitIndicator& waitIndicator() = 0;
    virtual UserMessages& messages() = 0;
    virtual DialogTable& dialogs() = 0;
    /// A short word in the status bar about what was just done.
    virtual void showStatus(const QString& text) { (void)text; }
};
