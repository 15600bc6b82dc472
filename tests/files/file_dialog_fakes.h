#pragma once

#include <functional>

#include <QStringList>

#include "files/select_user_file.h"

// File dialogs that give a prepared name and record what followed; the
// passcode dialog does what the test tells it.
class ScriptedFileDialogs : public FileDialogs
{
public:
    QString name;
    QStringList shown;
    std::function<void()> passcodeDialog;

    QString chooseFile(bool save, const QString&, const QString&, const QString&) override
    {
        shown << (save ? QStringLiteral("save") : QStringLiteral("open"));
        return name;
    }
    void showNewFileDialog() override { shown << QStringLiteral("frmNewPW"); }
    void showPasscodeDialog() override
    {
        shown << QStringLiteral("frmPW");
        if (passcodeDialog)
            passcodeDialog();
    }
};
