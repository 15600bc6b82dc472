#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class FindDialog;
class UserMessages;
struct AppState;
struct SheetForm;

/// The search dialog's window over its model: the column list, the text box
/// and the Search button. Enter in the text box searches; Enter in the
/// column list does not. It centres itself on the screen and fills its
/// column list when it shows.
class FindDialogView : public QDialog
{
    Q_OBJECT

public:
    FindDialogView(FindDialog& model, const AppState& state, QWidget* parent = nullptr);

    QComboBox* columnBox() const { return m_cboFind; }
    QLineEdit* textBox() const { return m_txtFind; }
    QPushButton* findButton() const { return m_cmdFind; }

public slots:
    void cmdFind_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    FindDialog& m_model;
    QComboBox* m_cboFind = nullptr;
    QLineEdit* m_txtFind = nullptr;
    QPushButton* m_cmdFind = nullptr;
    bool m_activated = false;
};

/// The Find command of the sheet window: the dialog over `form`'s main grid,
/// modal until it closes.
void showFindDialog(SheetForm& form, const AppState& state, UserMessages& messages,
                    QWidget* parent);
