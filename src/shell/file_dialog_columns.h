#pragma once

class QFileDialog;

/// Makes the columns of a file dialog of Qt's own (name, size, type, date)
/// as wide as their entries once the folder has been read, and widens the
/// dialog to show them, so that no entry is cut. A dialog of the desktop's
/// own is left as it is.
void fitFileDialogColumns(QFileDialog& dialog);
