/*
 * Waits for a file dialog to load a folder, then fits its columns and widens it by what is
 * missing.
 */
#include "shell/file_dialog_columns.h"

#include <algorithm>

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

void fitFileDialogColumns(QFileDialog& dialog)
{
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    // Without both of these children there is nothing to fit, and the dialog stays untouched.
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!tree || !model)
        return;
    const auto fit = [&dialog, tree] {
        QHeaderView* header = tree->header();
        for (int col = 0; col < header->count(); ++col)
            tree->resizeColumnToContents(col);
        // A header of 700 pixels in a viewport of 500 lacks 200, so the dialog grows by 200, up to
        // the screen's available width.
        const int missing = header->length() - tree->viewport()->width();
        if (missing <= 0)
            return;
        int width = dialog.width() + missing;
        if (const QScreen* screen = dialog.screen())
            width = std::min(width, screen->availableGeometry().width());
        dialog.resize(width, dialog.height());
    };
    // The model reads the folder in the background.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, fit);
}
