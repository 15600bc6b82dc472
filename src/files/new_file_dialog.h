#pragma once

#include <functional>

#include <QDialog>

class QComboBox;
class QLineEdit;
class ShellUi;
struct AppState;

/// The new-file dialog: country, system kind and the four-character file
/// passcode typed twice. OK makes the configuration file at gUserFilePath.
class NewFileDialog : public QDialog
{
    Q_OBJECT

public:
    /// `afterOnLineCreate` runs after a file was made for the connected
    /// system (the choice of what to download into it).
    NewFileDialog(AppState& state, ShellUi& ui, std::function<void()> afterOnLineCreate,
                  QWidget* parent = nullptr);
    ~NewFileDialog() override;

    QComboBox* countryBox() const { return m_cboCountry; }
    QComboBox* systemBox() const { return m_cboSystem; }
    QLineEdit* passcodeBox() const { return m_txtPassword; }
    QLineEdit* confirmationBox() const { return m_txtConfirm; }

public slots:
    void ok();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillSystems(int countryCode);

    AppState& m_state;
    ShellUi& m_ui;
    std::function<void()> m_afterOnLineCreate;
    QComboBox* m_cboCountry = nullptr;
    QComboBox* m_cboSystem = nullptr;
    QLineEdit* m_txtPassword = nullptr;
    QLineEdit* m_txtConfirm = nullptr;
    bool m_loading = true;
};
