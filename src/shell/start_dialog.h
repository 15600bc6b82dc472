#pragma once

#include <QDialog>

#include "shell/command_line.h"

class QComboBox;
class QLabel;
class QTimer;
class RegistryStore;
struct AppState;

/// The first window: the splash with the model and version captions and the
/// user mode. It confirms itself one second after it shows unless the user
/// answers first. OK sets up the program databases and the language and
/// stores the language and user mode; Cancel ends the program with nothing
/// stored. Not translated: the language database is not open yet.
class StartDialog : public QDialog
{
    Q_OBJECT

public:
    StartDialog(AppState& state, RegistryStore& store, const CommandLine& commandLine,
                QWidget* parent = nullptr);

    /// The wait before the dialog confirms itself (1000 ms; shorter in tests).
    void setConfirmDelay(int milliseconds);
    QComboBox* userModeBox() const { return m_cboUser; }
    QString modelCaption() const;
    /// The message of a start-up failure, empty after a good start.
    QString failure() const { return m_failure; }

public slots:
    /// What OK does: on success the dialog is accepted; when the program
    /// databases cannot be opened it is rejected with failure() set.
    void confirm();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppState& m_state;
    RegistryStore& m_store;
    QComboBox* m_cboUser = nullptr;
    QLabel* m_modelCaption = nullptr;
    QTimer* m_tmrWait = nullptr;
    QString m_failure;
    bool m_done = false;
};
