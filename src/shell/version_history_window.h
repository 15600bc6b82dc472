#pragma once

#include <functional>

#include <QDialog>

#include "platform/result.h"

class QComboBox;
class QListWidget;
class QPushButton;
class ShellUi;
struct AppState;
struct ShellServices;

namespace preview {
class PreviewDoc;
}

/// The version history: the notes of the version chosen in the list, with
/// commands to print them and to close the window.
class VersionHistoryWindow : public QDialog
{
    Q_OBJECT

public:
    /// Its index in the table of open dialogs.
    static constexpr int kDialogIndex = 3;

    VersionHistoryWindow(AppState& state, ShellUi& ui, QWidget* parent = nullptr);
    ~VersionHistoryWindow() override;

    QComboBox* versionList() const { return m_cboList; }
    QListWidget* notes() const { return m_lstDetail; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* closeButton() const { return m_close; }

    /// Sends the recorded printout to a printer; by default to the default
    /// printer, without a dialog.
    std::function<Result<void>(const preview::PreviewDoc&)> printDocument;

public slots:
    /// Prints the notes shown; a failure is shown to the user.
    void print();
    void done(int result) override;

private:
    void ShowVersionDetails(int versionIndex);

    AppState& m_state;
    ShellUi& m_ui;
    QComboBox* m_cboList = nullptr;
    QListWidget* m_lstDetail = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_close = nullptr;
};

/// Fills the Help menu's entry points: the about box and the version
/// history, each shown modal over `parent`.
void installAboutAndHistory(ShellServices& services, AppState& state, ShellUi& ui, QWidget* parent);
