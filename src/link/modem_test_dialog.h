#pragma once

#include <QDialog>

#include "link/modem_test.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class RegistryStore;
class ShellUi;
class TelephoneLink;
struct AppState;
struct ShellServices;

/// The modem test dialog (frmModem) on screen: the remote modem's number,
/// the result list and Start, Stop, Clear and Exit. Its captions are fixed
/// English words. Escape and the window's close button act as Exit, which
/// also ends a wait for the local modem at once.
class ModemTestDialog : public QDialog
{
    Q_OBJECT

public:
    ModemTestDialog(AppState& state, ShellUi& ui, const RegistryStore& store, TelephoneLink& link,
                    ModemTestForm::Timings timings = {}, QWidget* parent = nullptr);
    ~ModemTestDialog() override;

    ModemTestForm& model() { return m_model; }
    QLineEdit* numberEdit() const { return m_txtRemote; }
    QListWidget* resultList() const { return m_lstResult; }
    QPushButton* startButton() const { return m_cmdStart; }
    QPushButton* stopButton() const { return m_cmdStop; }
    QPushButton* clearButton() const { return m_cmdClear; }
    QPushButton* exitButton() const { return m_cmdExit; }

    /// Shows the dialog modal and returns when it has closed. Unlike exec(),
    /// the dialog may step aside during a test without ending.
    void run();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    ModemTestForm m_model;
    QLineEdit* m_txtRemote = nullptr;
    QListWidget* m_lstResult = nullptr;
    QPushButton* m_cmdStart = nullptr;
    QPushButton* m_cmdStop = nullptr;
    QPushButton* m_cmdClear = nullptr;
    QPushButton* m_cmdExit = nullptr;
};

/// Makes the modem test the main window's MODEM Test entry point. The
/// state, store and link must outlive the services.
void installModemTest(ShellServices& services, AppState& state, ShellUi& ui,
                      const RegistryStore& store, TelephoneLink& link, QWidget* parent);
