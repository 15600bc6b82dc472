#include "shell/dialog_table.h"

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
}
