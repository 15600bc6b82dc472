/*
 * Tracks open dialogs by index and the windows tied to the open file in a list, so that both can
 * be closed together. QPointer entries turn null when their object is destroyed. Closing can call
 * back into the table, so marks and lists are cleared or copied before any window is touched.
 */
#include "shell/dialog_table.h"

#include <utility>

#include <QMetaObject>

void DialogTable::markOpen(int index, QObject* dialog)
{
    if (index >= 0 && index < kSize)
        m_dialogs[index] = dialog;
}

void DialogTable::markClosed(int index)
{
    if (index >= 0 && index < kSize)
        m_dialogs[index] = nullptr;
}

bool DialogTable::isOpen(int index) const
{
    return index >= 0 && index < kSize && !m_dialogs[index].isNull();
}

void DialogTable::closeOpenDialogs()
{
    for (auto& dialog : m_dialogs) {
        if (QObject* open = dialog.data()) {
            dialog = nullptr;
            // Every dialog of the table is a widget; closing it ends a modal loop.
            QMetaObject::invokeMethod(open, "close");
        }
    }
    closeFileWindows();
}

void DialogTable::markOnFile(QObject* window, FileWindow& file)
{
    if (!isOnFile(window))
        m_onFile.append({window, &file});
}

void DialogTable::markOffFile(QObject* window)
{
    // Entries whose window is already destroyed are swept out as well.
    m_onFile.removeIf([window](const OnFile& on) { return on.window == window || !on.window; });
}

bool DialogTable::isOnFile(const QObject* window) const
{
    for (const OnFile& on : m_onFile)
        if (on.window == window)
            return true;
    return false;
}

bool DialogTable::offerFileWindowEdits()
{
    // A copy: an answer may close a window, which takes itself off the list.
    const QList<OnFile> open = m_onFile;
    // An earlier answer may have destroyed a later window, so the pointer is tested before `file`
    // is used.
    for (const OnFile& on : open)
        if (on.window && !on.file->offerEditsForItsFile())
            return false;
    return true;
}

void DialogTable::closeFileWindows()
{
    // Emptying the list first keeps markOffFile() calls during closing away from the loop.
    const QList<OnFile> open = std::exchange(m_onFile, {});
    for (const OnFile& on : open)
        if (QObject* window = on.window.data())
            QMetaObject::invokeMethod(window, "close");
}
