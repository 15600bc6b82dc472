#pragma once

#include <functional>

#include <QString>
#include <QStringList>

/// A selector combo box as a model, with the behaviour the sheet code relies
/// on rather than QComboBox's: the list index may be -1 while the list has
/// entries; the text can be set on its own, without an event; choosing an
/// entry by index, from code or by the user, raises the click handler at
/// once, also while the lists are being set up. A sorted selector keeps its
/// entries in text order ("201" before "21"), as a sorted list box does.
class Selector
{
public:
    explicit Selector(bool sorted = false) : m_sorted(sorted) {}

    /// Raised when an entry is chosen by index (code or user).
    std::function<void()> onClick;
    /// Raised for a key pressed in the selector; may clear the key code.
    std::function<void(int& keyCode, int shift)> onKeyDown;
    /// Called after every change that the screen should show.
    std::function<void()> observer;

    bool isSorted() const { return m_sorted; }

    /// Empties the list and the text; the index becomes -1.
    void Clear();
    /// Adds an entry (in text order when sorted) and gives its index.
    int AddItem(const QString& text);
    int ListCount() const { return int(m_items.size()); }
    /// Entry `index`, or "" outside the list.
    QString List(int index) const;
    QStringList items() const { return m_items; }

    int ListIndex() const { return m_listIndex; }
    /// Chooses an entry: the text becomes the entry and the click handler
    /// runs. -1 chooses nothing and raises nothing.
    void setListIndex(int index);

    QString Text() const { return m_text; }
    /// Sets the text alone: the list index stays, nothing is raised.
    void setText(const QString& text);

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);

    // --- user input -------------------------------------------------------
    /// The user picks entry `index` from the list.
    void userPick(int index) { setListIndex(index); }
    /// The user types into the box: the text changes and no entry is chosen.
    void userType(const QString& text);
    void keyDown(int keyCode, int shift = 0);

private:
    void notify();

    bool m_sorted = false;
    QStringList m_items;
    int m_listIndex = -1;
    QString m_text;
    bool m_enabled = true;
    bool m_visible = true;
};
