#pragma once

#include <QDialog>

#include "files/passcode_form.h"

class QLineEdit;
class QPushButton;
class QWidget;

/// The passcode dialog (frmPW) on screen: one entry of four characters
/// shown as "*", OK and Cancel. It loads its form when it is made; OK, Enter
/// in the entry and Cancel go to the form. It closes only by its own
/// buttons' paths, or when going off-line closes the open dialogs: Escape and
/// the window's close button do not let a file or system past it.
class PasscodeDialog : public QDialog
{
    Q_OBJECT

public:
    PasscodeDialog(AppState& state, ShellUi& ui, ShellServices& services,
                   PasscodeServices& passcode, QWidget* parent = nullptr);
    ~PasscodeDialog() override;

    PasscodeForm& form() { return m_form; }
    QLineEdit* entry() const { return m_txtPassword; }
    QPushButton* okButton() const { return m_cmdOk; }
    QPushButton* cancelButton() const { return m_cmdCancel; }

public slots:
    void ok();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ShellUi& m_ui;
    PasscodeForm m_form;
    QLineEdit* m_txtPassword = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    bool m_mayClose = false;
};

/// Makes the passcode dialog the main window's passcode entry point. An
/// empty endProgram of `passcode` ends the application's event loop.
void installPasscodeDialog(ShellServices& services, PasscodeServices& passcode, AppState& state,
                           ShellUi& ui, QWidget* parent);
