#include "platform/grid/grid_view.h"

#include <initializer_list>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

// The grid's editor as a widget over its cell: a line edit for text, a combo
// box for the lists. The model decides when it opens and closes; the widget
// follows and hands the user's keys to the model.

void GridView::setUpEditors()
{
    m_textEditor = new QLineEdit(viewport());
    m_textEditor->setFrame(false);
    m_dropDown = new QComboBox(viewport());
    m_editableList = new QComboBox(viewport());
    m_editableList->setEditable(true);
    m_editableList->setInsertPolicy(QComboBox::NoInsert);
    m_editableList->setCompleter(nullptr); // completion would change the text behind the grid
    for (QWidget* editor :
         std::initializer_list<QWidget*>{m_textEditor, m_dropDown, m_editableList}) {
        editor->hide();
        editor->installEventFilter(this);
    }
    m_editableList->lineEdit()->installEventFilter(this);

    const auto followText = [this](const QString& text) {
        if (m_activeEditor && !m_syncingEditor)
            m_grid.setEditText(text);
    };
    connect(m_textEditor, &QLineEdit::textChanged, this, followText);
    connect(m_editableList, &QComboBox::editTextChanged, this, followText);
    const auto pick = [this](int index) {
        if (m_activeEditor && !m_syncingEditor && !m_handlingInput)
            m_input.pickItem(index);
    };
    connect(m_dropDown, &QComboBox::activated, this, pick);
    connect(m_editableList, &QComboBox::activated, this, pick);
}

// --- the editor -------------------------------------------------------------

QWidget* GridView::editorWidget() const
{
    return m_activeEditor;
}

void GridView::syncEditor()
{
    if (!m_grid.isEditing()) {
        if (m_activeEditor)
            closeEditor();
        return;
    }
    QWidget* wanted = m_editableList;
    if (m_grid.editorKind() == GridEditor::Text)
        wanted = m_textEditor;
    else if (m_grid.editorKind() == GridEditor::DropDown)
        wanted = m_dropDown;
    const GridCellPos cell{m_grid.editRow(), m_grid.editCol()};
    if (m_activeEditor != wanted || m_editorCell != cell) {
        if (m_activeEditor)
            closeEditor();
        m_activeEditor = wanted;
        m_editorCell = cell;
        openEditor();
        return;
    }
    // The same editor: show the text the model now holds.
    const QScopedValueRollback guard(m_syncingEditor, true);
    const QString text = m_grid.EditText();
    const int index = int(m_grid.editorItems().indexOf(text));
    if (m_activeEditor == m_textEditor && m_textEditor->text() != text) {
        m_textEditor->setText(text);
    } else if (m_activeEditor == m_dropDown) {
        m_dropDown->setCurrentIndex(index);
    } else if (m_activeEditor == m_editableList && m_editableList->currentText() != text) {
        m_editableList->setCurrentIndex(index);
        m_editableList->setEditText(text);
    }
}

void GridView::openEditor()
{
    ++m_editorGeneration;
    {
        const QScopedValueRollback guard(m_syncingEditor, true);
        const QString text = m_grid.EditText();
        if (m_activeEditor == m_textEditor) {
            m_textEditor->setEchoMode(m_grid.editorSecret() ? QLineEdit::Password
                                                            : QLineEdit::Normal);
            m_textEditor->setText(text);
            m_textEditor->selectAll();
        } else {
            auto* combo = static_cast<QComboBox*>(m_activeEditor);
            combo->clear();
            combo->addItems(m_grid.editorItems());
            combo->setCurrentIndex(int(m_grid.editorItems().indexOf(text)));
            if (combo->isEditable()) {
                combo->setEditText(text);
                combo->lineEdit()->selectAll();
            }
        }
    }
    placeEditor();
    m_activeEditor->raise();
    // The editor takes the keys unless the user is busy in another widget.
    QWidget* focused = window()->focusWidget();
    if (!focused || focused == this || isAncestorOf(focused))
        m_activeEditor->setFocus();
}

void GridView::closeEditor()
{
    QWidget* editor = std::exchange(m_activeEditor, nullptr);
    m_editorCell = {};
    QWidget* focused = window()->focusWidget();
    if (focused == editor || editor->isAncestorOf(focused))
        setFocus();
    editor->hide();
}

void GridView::placeEditor()
{
    if (!m_activeEditor)
        return;
    const QRect rect = cellRect(m_editorCell.row, m_editorCell.col);
    if (!rect.isEmpty())
        m_activeEditor->setGeometry(rect.adjusted(0, 0, -1, -1)); // leave the grid lines
    m_activeEditor->setVisible(!rect.isEmpty());
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    const bool isEditor = watched == m_textEditor || watched == m_dropDown ||
                          watched == m_editableList || watched == m_editableList->lineEdit();
    if (isEditor && event->type() == QEvent::KeyPress)
        return editorKeyPress(static_cast<QKeyEvent*>(event));
    if (isEditor && event->type() == QEvent::FocusOut)
        editorFocusLost(static_cast<QFocusEvent*>(event));
    return QAbstractScrollArea::eventFilter(watched, event);
}

// Keys in the editor widget: characters pass KeyPressEdit and are inserted
// here; the keys that end or move the edit go to the grid; caret keys stay
// with the widget.
bool GridView::editorKeyPress(QKeyEvent* event)
{
    if (!m_activeEditor || !m_grid.isEditing())
        return false;
    if (m_handlingInput)
        return true;
    const QScopedValueRollback busy(m_handlingInput, true);
    const bool list = m_activeEditor != m_textEditor;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        typeIntoEditor(GridKey::Enter);
        return true;
    case Qt::Key_Backspace:
        typeIntoEditor(GridKey::Back);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (list && (event->modifiers() & Qt::AltModifier))
            return false; // drops the list down
        [[fallthrough]];
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_input.keyDown(gridKeyCode(*event), gridShift(event->modifiers()));
        return true;
    case Qt::Key_Delete:
        if (!isMaskedEditor())
            return false;
        takeMaskCaret();
        m_input.keyDown(GridKey::Delete, gridShift(event->modifiers()));
        placeMaskCaret();
        return true;
    default:
        break;
    }
    if (!typesText(*event))
        return false;
    for (const QChar ch : event->text()) {
        // A drop-down list takes no text; the grid picks an entry by letter.
        if (m_activeEditor == m_dropDown)
            m_input.typeChar(ch);
        else
            typeIntoEditor(ch.unicode());
    }
    return true;
}

void GridView::typeIntoEditor(int keyAscii)
{
    const quint64 generation = m_editorGeneration;
    const bool masked = isMaskedEditor();
    QLineEdit* line = m_activeEditor == m_textEditor ? m_textEditor : m_editableList->lineEdit();
    if (masked)
        takeMaskCaret();
    else if (m_activeEditor != m_dropDown)
        m_grid.setEditSelection(line->hasSelectedText() ? line->selectionStart()
                                                        : line->cursorPosition(),
                                int(line->selectedText().size()));
    const int key = m_input.filterEditorKey(keyAscii);
    // KeyPressEdit may have dropped the key, or closed or moved the editor.
    if (key == 0 || key == GridKey::Enter || !m_grid.isEditing() ||
        generation != m_editorGeneration)
        return;
    // A drop-down list takes Backspace back from its search.
    if (m_activeEditor == m_dropDown) {
        if (key == GridKey::Back)
            m_input.insertIntoEditor(key);
        return;
    }
    // A masked editor shows what the model's mask makes of the key.
    if (masked) {
        m_input.insertIntoEditor(key);
        placeMaskCaret();
        return;
    }
    if (key == GridKey::Back)
        line->backspace();
    else
        line->insert(QString(QChar(char16_t(key))));
}

bool GridView::isMaskedEditor() const
{
    return m_activeEditor && m_activeEditor == m_textEditor && !m_grid.editorMask().isEmpty();
}

// The model types into a mask where the user put the caret, unless the whole
// text is still selected, which the first key replaces.
void GridView::takeMaskCaret()
{
    const bool allSelected = m_textEditor->hasSelectedText() &&
                             m_textEditor->selectedText().size() == m_textEditor->text().size();
    if (!allSelected)
        m_grid.setEditCaret(m_textEditor->hasSelectedText() ? m_textEditor->selectionStart()
                                                            : m_textEditor->cursorPosition());
}

void GridView::placeMaskCaret()
{
    if (isMaskedEditor())
        m_textEditor->setCursorPosition(m_grid.editCaret());
}

// The view itself, a widget inside it, or one in a pop-up window that a
// widget of the view opened (a drop-down list is a window of its own).
bool GridView::holdsWidget(const QWidget* widget) const
{
    for (; widget; widget = widget->parentWidget())
        if (widget == this)
            return true;
    return false;
}

// Focus leaving the grid ends the edit, so a command elsewhere finds the text
// in its cell. The check waits until the focus has settled. Under a window
// manager a list that drops down takes the focus into its own window a
// second time, with no reason given: that is still the editor's.
void GridView::editorFocusLost(QFocusEvent* event)
{
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const auto commitIfLeft = [this, generation = m_editorGeneration] {
        if (!m_grid.isEditing() || generation != m_editorGeneration ||
            holdsWidget(QApplication::focusWidget()))
            return;
        m_grid.commitEdit();
    };
    QMetaObject::invokeMethod(this, commitIfLeft, Qt::QueuedConnection);
}
