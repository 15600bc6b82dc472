#pragma once

class QWidget;
class ShellUi;
struct AppState;
struct ShellServices;

/// Puts the version-up, the mapping of a connected system's version and the
/// conversion log window into the main window's services.
void installVersionUpServices(ShellServices& services, AppState& state, ShellUi& ui,
                              QWidget* parent);
