#pragma once

#include <QComboBox>

#include "platform/grid/selector.h"

/// An editable combo box bound to a Selector. The model's changes refresh
/// the box without raising its click; the user's pick, typing and keys go to
/// the model (userPick, userType, keyDown). The list index may be -1 while
/// the box shows the model's text over a non-empty list.
///
/// Leaving the box is no pick, though the box reports the entry that matches
/// its text as chosen when its edit ends.
///
/// The view is the selector's observer; the selector must outlive it.
class SelectorView : public QComboBox
{
    Q_OBJECT

public:
    explicit SelectorView(Selector& selector, QWidget* parent = nullptr);
    ~SelectorView() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refresh();

    Selector& m_selector;
    bool m_hiddenByModel = false;
    bool m_leaving = false;
};
