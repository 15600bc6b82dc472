#pragma once

struct AppState;
struct ShellServices;
class FileDialogs;
class ShellUi;

/// Puts the configuration-file entry points into the main window's services.
void installFileServices(ShellServices& services, AppState& state, ShellUi& ui,
                         FileDialogs& dialogs);
