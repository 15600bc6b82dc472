#include "files/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>

#include "files/new_file_dialog.h"
#include "shell/file_dialog_columns.h"

QtFileDialogs::QtFileDialogs(AppState& state, ShellUi& ui, QWidget* parent)
    : m_state(state), m_ui(ui), m_parent(parent)
{}

QString QtFileDialogs::chooseFile(bool save, const QString& title, const QString& filter,
                                  const QString& folder)
{
    QDir().mkpath(folder);
    QFileDialog dialog(m_parent, title, folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist yet is taken too: New creates it, and Open
    // asks whether to create it. Replacing an existing file is asked by the
    // program itself.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    fitFileDialogColumns(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void QtFileDialogs::showNewFileDialog()
{
    NewFileDialog dialog(m_state, m_ui, afterOnLineCreate, m_parent);
    dialog.exec();
}

void QtFileDialogs::showPasscodeDialog()
{
    if (passcodeDialog)
        passcodeDialog();
}
