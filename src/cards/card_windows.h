#pragma once

class QWidget;
class SheetInfoCache;
class ShellUi;
struct AppState;
struct PasscodeServices;
struct ShellServices;

/// Fills the entry points of the card windows: the viewer of the card
/// configuration menu (frmCard) and the comparison before an upload
/// (frmCompare), which looks at the working copy.
void installCardWindows(ShellServices& services, PasscodeServices& passcode, AppState& state,
                        ShellUi& ui, SheetInfoCache& info, QWidget* parent);
