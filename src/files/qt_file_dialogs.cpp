#include "files/qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>

#include "files/new_file_dialog.h"

QtFileDialogs::QtFileDialogs(AppState& state, ShellUi& ui, QWidget* parent)
    : m_state(state), m_ui(ui), m_parent(parent)
{}

QString QtFileDialogs::chooseFile(bool save, const QString& title, const QString& filter,
                                  const QString& folder)
{
    QDir().mkpath(folder);
    // Replacing an existing file is asked by the program itself.
    return save ? QFileDialog::getSaveFileName(m_parent, title, folder, filter, nullptr,
                                               QFileDialog::DontConfirmOverwrite)
                : QFileDialog::getOpenFileName(m_parent, title, folder, filter);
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
