/*
 * Keeps the entries, the chosen index and the text of a combo box in step. Every mutator ends its
 * state change with notify(), so the observer reads a finished state.
 */
#include "platform/grid/selector.h"

void Selector::notify()
{
    if (observer)
        observer();
}

void Selector::Clear()
{
    m_items.clear();
    m_listIndex = -1;
    m_text.clear();
    notify();
}

int Selector::AddItem(const QString& text)
{
    qsizetype at = m_items.size();
    if (m_sorted) {
        // After any equal entries, as a sorted list inserts them.
        at = 0;
        while (at < m_items.size() &&
               QString::compare(m_items.at(at), text, Qt::CaseInsensitive) <= 0)
            ++at;
    }
    m_items.insert(at, text);
    // An entry inserted at or before the chosen one pushes it down: with index 2 chosen, inserting
    // at 2 gives 3, while inserting at 3 leaves 2. An index of -1 is below every position and
    // stays.
    if (m_listIndex >= at)
        ++m_listIndex;
    notify();
    return int(at);
}

QString Selector::List(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : QString();
}

void Selector::setListIndex(int index)
{
    if (index < -1 || index >= m_items.size())
        return;
    m_listIndex = index;
    if (index >= 0)
        m_text = m_items.at(index);
    // The observer goes first and the click handler last, so the handler starts from the new index
    // and text.
    notify();
    if (index >= 0 && onClick)
        onClick();
}

void Selector::setText(const QString& text)
{
    m_text = text;
    notify();
}

void Selector::setEnabled(bool enabled)
{
    m_enabled = enabled;
    notify();
}

void Selector::setVisible(bool visible)
{
    m_visible = visible;
    notify();
}

void Selector::userType(const QString& text)
{
    m_text = text;
    m_listIndex = -1;
    notify();
}

void Selector::keyDown(int keyCode, int shift)
{
    int code = keyCode;
    if (onKeyDown)
        onKeyDown(code, shift);
}
