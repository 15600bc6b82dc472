#pragma once

#include <functional>

#include "files/select_user_file.h"

class QWidget;
class ShellUi;
struct AppState;

/// The configuration-file windows on screen: the platform's file dialog, the
/// new-file dialog, and the passcode dialog the program provides.
class QtFileDialogs : public FileDialogs
{
public:
    QtFileDialogs(AppState& state, ShellUi& ui, QWidget* parent);

    QString chooseFile(bool save, const QString& title, const QString& filter,
                       const QString& folder) override;
    void showNewFileDialog() override;
    void showPasscodeDialog() override;

    /// What follows a new file made on-line, and the passcode dialog.
    std::function<void()> afterOnLineCreate;
    std::function<void()> passcodeDialog;

private:
    AppState& m_state;
    ShellUi& m_ui;
    QWidget* m_parent;
};
