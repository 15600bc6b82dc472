#include "platform/grid/selector_view.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "platform/grid/grid_view.h"

SelectorView::SelectorView(Selector& selector, QWidget* parent)
    : QComboBox(parent), m_selector(selector)
{
    setEditable(true);
    // Typed text never becomes an entry, and completion would change the
    // text behind the model's back.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);

    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!m_leaving)
            m_selector.userPick(index);
    });
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_selector.userType(text); });
    m_selector.observer = [this] {
        refresh();
    };
    refresh();
}

SelectorView::~SelectorView()
{
    m_selector.observer = nullptr;
}

void SelectorView::refresh()
{
    const QSignalBlocker blockBox(this);
    const QSignalBlocker blockLine(lineEdit());
    const int caret = lineEdit()->cursorPosition();
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown.append(itemText(i));
    if (shown != m_selector.items()) {
        clear();
        addItems(m_selector.items());
    }
    if (currentIndex() != m_selector.ListIndex())
        setCurrentIndex(m_selector.ListIndex());
    // The model may show a text that is no entry; keep the caret where the
    // user was typing.
    if (lineEdit()->text() != m_selector.Text()) {
        lineEdit()->setText(m_selector.Text());
        lineEdit()->setCursorPosition(caret);
    }
    setEnabled(m_selector.Enabled());
    // Only undo what the model hid: showing a box without a parent would
    // open a window.
    if (!m_selector.Visible() && !m_hiddenByModel) {
        m_hiddenByModel = true;
        hide();
    } else if (m_selector.Visible() && m_hiddenByModel) {
        m_hiddenByModel = false;
        show();
    }
}

void SelectorView::focusOutEvent(QFocusEvent* event)
{
    // Leaving the box ends the edit of its text; what the box reports of it
    // then is no pick. (A pick would reload a sheet as its window steps aside
    // for another.)
    const QScopedValueRollback leaving(m_leaving, true);
    QComboBox::focusOutEvent(event);
}

void SelectorView::keyPressEvent(QKeyEvent* event)
{
    const int code = gridKeyCode(*event);
    if (code != 0)
        m_selector.keyDown(code, gridShift(event->modifiers()));
    // Enter belongs to the sheet: the box would pick the entry matching the
    // text and raise a click of its own.
    if (code == GridKey::Enter) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}
