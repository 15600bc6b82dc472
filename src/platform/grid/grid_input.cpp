#include "platform/grid/grid_input.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int kNotch = 120;
constexpr int kImeKey = 229;

// The entry a search text picks: one equal to it when `exactFirst`, else
// the first that begins with it, looking from `from` round the list.
std::optional<qsizetype> findEntry(const QStringList& items, const QString& search, qsizetype from,
                                   bool exactFirst)
{
    for (qsizetype i = 0; exactFirst && i < items.size(); ++i)
        if (items.at(i).compare(search, Qt::CaseInsensitive) == 0)
            return i;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const qsizetype at = (from + i) % items.size();
        if (items.at(at).startsWith(search, Qt::CaseInsensitive))
            return at;
    }
    return std::nullopt;
}

} // namespace

GridInput::GridInput(Grid& grid) : m_grid(grid) {}

// --- mouse ------------------------------------------------------------------

void GridInput::mouseDown(int row, int col, int button, int shift)
{
    Grid& g = m_grid;
    m_pressRow = button == 1 ? row : -1;
    m_pressCol = button == 1 ? col : -1;
    if (g.m_events.mouseDown)
        g.m_events.mouseDown(button, shift);
    if (!g.inGrid(row, col))
        return;
    if (g.m_editor.open && (row != g.m_editor.row || col != g.m_editor.col))
        g.commitEdit();
    if (g.isFixedCell(row, col))
        return;
    g.moveCursor(row, col, (shift & GridShift::Shift) != 0);
}

void GridInput::mouseDrag(int row, int col)
{
    Grid& g = m_grid;
    if (g.inGrid(row, col) && !g.isFixedCell(row, col) && !g.m_editor.open)
        g.moveCursor(row, col, true);
}

void GridInput::mouseUp()
{
    if (m_grid.m_events.click)
        m_grid.m_events.click();
    // After Click, whose handler may have made the grid editable.
    if (m_grid.isCurrentCell(m_pressRow, m_pressCol))
        m_grid.toggleCheck(m_pressRow, m_pressCol);
    m_pressRow = m_pressCol = -1;
}

void GridInput::click(int row, int col, int shift)
{
    mouseDown(row, col, 1, shift);
    mouseUp();
}

void GridInput::doubleClick(int row, int col)
{
    click(row, col);
    if (m_grid.m_events.dblClick)
        m_grid.m_events.dblClick();
    // The grid opens its editor on a double click by itself when editable;
    // a handler that already opened it leaves nothing to do.
    if (m_grid.isCurrentCell(row, col))
        m_grid.EditCell();
}

void GridInput::wheel(int angleDelta)
{
    m_wheelRemainder += angleDelta;
    while (std::abs(m_wheelRemainder) >= kNotch) {
        const int notch = m_wheelRemainder > 0 ? kNotch : -kNotch;
        m_wheelRemainder -= notch;
        if (m_grid.m_events.mouseWheel)
            m_grid.m_events.mouseWheel(notch);
        else
            m_grid.moveRowForWheel(notch);
    }
}

// --- keys -------------------------------------------------------------------

void GridInput::keyDown(int keyCode, int shift)
{
    int code = keyCode;
    if (m_grid.m_events.keyDown)
        m_grid.m_events.keyDown(code, shift);
    if (code != 0)
        handleKey(code, shift);
}

int GridInput::pageRows() const
{
    int rows = 0;
    int room = m_grid.d.clientHeight;
    for (int r = 0; r < m_grid.d.fixedRows; ++r)
        room -= m_grid.effectiveRowHeight(r);
    for (int r = m_grid.d.topRow; r < m_grid.d.rows && room > 0; ++r) {
        room -= m_grid.effectiveRowHeight(r);
        ++rows;
    }
    return std::max(rows, 1);
}

void GridInput::moveBy(int rows, int cols, bool extend)
{
    Grid& g = m_grid;
    const int fromRow = extend ? g.d.rowSel : g.d.row;
    const int fromCol = extend ? g.d.colSel : g.d.col;
    const int row = std::clamp(fromRow + rows, g.d.fixedRows, g.d.rows - 1);
    const int col = std::clamp(fromCol + cols, g.d.fixedCols, g.d.cols - 1);
    if (g.d.rows <= g.d.fixedRows || g.d.cols <= g.d.fixedCols)
        return;
    g.moveCursor(row, col, extend);
    g.ShowCell(extend ? g.d.rowSel : g.d.row, extend ? g.d.colSel : g.d.col);
}

void GridInput::handleKey(int keyCode, int shift)
{
    Grid& g = m_grid;
    const bool extend = (shift & GridShift::Shift) != 0;
    const bool ctrl = (shift & GridShift::Ctrl) != 0;

    // An editor that a key handler opened for this very key, with nothing
    // typed into it yet, does not keep the cursor from moving sideways.
    const bool sideways = keyCode == GridKey::Left || keyCode == GridKey::Right ||
                          keyCode == GridKey::Home || keyCode == GridKey::End;
    if (g.m_editor.open && sideways && g.m_editor.replaceOnType &&
        g.m_editor.kind == GridEditor::Text && g.m_editor.text == g.m_editor.before)
        g.cancelEdit();

    if (g.m_editor.open) {
        const bool list = g.m_editor.kind != GridEditor::Text;
        switch (keyCode) {
        case GridKey::Escape:
            g.cancelEdit();
            return;
        case GridKey::Enter:
        case GridKey::Back:
            applyChar(keyCode);
            return;
        case GridKey::Up:
        case GridKey::Down:
            if (list) {
                const int at = int(g.m_editor.items.indexOf(g.m_editor.text));
                const int next = std::clamp(at + (keyCode == GridKey::Up ? -1 : 1), 0,
                                            int(g.m_editor.items.size()) - 1);
                if (next >= 0)
                    g.setEditText(g.m_editor.items.at(next));
                return;
            }
            moveBy(keyCode == GridKey::Up ? -1 : 1, 0, false);
            return;
        case GridKey::PageUp:
        case GridKey::PageDown:
            moveBy(keyCode == GridKey::PageUp ? -pageRows() : pageRows(), 0, false);
            return;
        case GridKey::Tab:
            moveBy(0, extend ? -1 : 1, false);
            return;
        case GridKey::Delete:
            if (!g.m_editor.mask.isEmpty())
                deleteInMask();
            else if (g.m_editor.kind != GridEditor::DropDown && g.m_editor.replaceOnType &&
                     g.m_editor.text == g.m_editor.before)
                // The key that opened the editor clears the text it shows
                // whole, as it would have in the editor itself.
                g.setEditText(QString());
            return;
        default:
            return; // caret keys belong to the editor
        }
    }

    switch (keyCode) {
    case GridKey::Up:
        moveBy(-1, 0, extend);
        break;
    case GridKey::Down:
        moveBy(1, 0, extend);
        break;
    case GridKey::Left:
        moveBy(0, -1, extend);
        break;
    case GridKey::Right:
        moveBy(0, 1, extend);
        break;
    case GridKey::PageUp:
        moveBy(-pageRows(), 0, extend);
        break;
    case GridKey::PageDown:
        moveBy(pageRows(), 0, extend);
        break;
    case GridKey::Home:
        ctrl ? moveBy(-g.d.rows, -g.d.cols, extend) : moveBy(0, -g.d.cols, extend);
        break;
    case GridKey::End:
        ctrl ? moveBy(g.d.rows, g.d.cols, extend) : moveBy(0, g.d.cols, extend);
        break;
    case GridKey::Tab:
        moveBy(0, extend ? -1 : 1, false);
        break;
    default:
        break;
    }
}

// --- characters -------------------------------------------------------------

void GridInput::typeText(const QString& text)
{
    for (const QChar ch : text)
        typeChar(ch);
}

void GridInput::typeChar(QChar ch)
{
    int keyCode = 0;
    int shift = 0;
    keyOfChar(ch, keyCode, shift);
    if (m_grid.m_events.keyDown)
        m_grid.m_events.keyDown(keyCode, shift);
    // A character still arrives when KeyDown cleared its key code, as with
    // the control: only KeyPressEdit can drop a typed character.
    Grid& g = m_grid;
    // Space on a check box ticks or clears it instead of typing.
    if (!g.m_editor.open && ch == u' ' && g.toggleCheck(g.d.row, g.d.col))
        return;
    if (!g.m_editor.open) {
        if (g.d.editable != GridEditable::KbdMouse)
            return;
        g.EditCell();
        if (!g.m_editor.open)
            return;
    }
    applyChar(ch.unicode());
}

int GridInput::filterEditorKey(int keyAscii)
{
    Grid& g = m_grid;
    if (!g.m_editor.open)
        return 0;
    int key = keyAscii;
    if (g.m_events.keyPressEdit)
        g.m_events.keyPressEdit(g.m_editor.row, g.m_editor.col, key);
    // Enter ends the edit, unless KeyPressEdit already did (by moving).
    if (key == GridKey::Enter && g.m_editor.open)
        g.commitEdit();
    return key;
}

void GridInput::applyChar(int keyAscii)
{
    // KeyPressEdit rules the text typed into a cell, and a drop-down list
    // takes none: its characters only search the list.
    if (m_grid.m_editor.kind == GridEditor::DropDown && keyAscii != GridKey::Enter &&
        keyAscii != GridKey::Back) {
        searchList(QString(QChar(char16_t(keyAscii))));
        m_grid.m_editor.replaceOnType = false;
        m_grid.notify();
        return;
    }
    const int key = filterEditorKey(keyAscii);
    if (key == 0 || key == GridKey::Enter || !m_grid.m_editor.open)
        return;
    insertIntoEditor(key);
}

void GridInput::insertIntoEditor(int key)
{
    Grid& g = m_grid;
    if (!g.m_editor.open || key == 0)
        return;
    Grid::Editor& editor = g.m_editor;
    if (!editor.mask.isEmpty()) {
        typeIntoMask(key);
        g.notify();
        return;
    }
    if (editor.kind == GridEditor::DropDown) {
        // A drop-down list takes no text: Backspace takes back a search key
        // and shows what the keys left pick, or, with none left, the entry
        // the edit began with.
        if (key == GridKey::Back) {
            editor.search.chop(1);
            const auto found = findEntry(editor.items, editor.search, 0, true);
            editor.text = editor.search.isEmpty() ? editor.before
                          : found                 ? editor.items.at(*found)
                                                  : editor.search;
        } else
            searchList(QString(QChar(char16_t(key))));
        editor.replaceOnType = false;
        g.notify();
        return;
    }
    if (key == GridKey::Back) {
        editor.text = editor.replaceOnType ? QString() : editor.text.left(editor.text.size() - 1);
        editor.replaceOnType = false;
        g.notify();
        return;
    }
    const QString typed{QChar(char16_t(key))};
    if (editor.replaceOnType) {
        editor.text = typed;
    } else {
        editor.text += typed;
    }
    editor.replaceOnType = false;
    g.notify();
}

void GridInput::searchList(const QString& typed)
{
    Grid::Editor& editor = m_grid.m_editor;
    editor.search += typed;
    const QStringList& items = editor.items;
    const qsizetype shown = items.indexOf(editor.text);
    // One key pressed again steps on through the entries that begin with it.
    const bool stepping = editor.search.size() == 1 && shown >= 0 &&
                          items.at(shown).startsWith(editor.search, Qt::CaseInsensitive);
    if (const auto found = findEntry(items, editor.search, stepping ? shown + 1 : 0, !stepping))
        editor.text = items.at(*found);
    else
        // What no entry begins with stands as typed, for the sheet to
        // refuse: another entry must never stand for it.
        editor.text = editor.search;
}

void GridInput::typeIntoMask(int key)
{
    Grid::Editor& editor = m_grid.m_editor;
    const QString& mask = editor.mask;
    const int length = int(mask.size());
    if (editor.replaceOnType) {
        editor.text = Grid::maskTemplate(mask);
        editor.caret = 0;
        editor.replaceOnType = false;
    }
    if (key == GridKey::Back) {
        for (int i = std::min(editor.caret, length) - 1; i >= 0; --i) {
            if (mask.at(i) == u'#') {
                editor.text[i] = u' ';
                editor.caret = i;
                break;
            }
        }
        return;
    }
    const QChar ch{char16_t(key)};
    const bool fills = (ch >= u'0' && ch <= u'9') || ch == u' ';
    for (int i = editor.caret; i < length; ++i) {
        if (fills && mask.at(i) == u'#') {
            editor.text[i] = ch;
            editor.caret = i + 1;
            return;
        }
        if (!fills && mask.at(i) != u'#' && mask.at(i) == ch) {
            editor.caret = i + 1;
            return;
        }
    }
}

// A mask keeps its shape: Delete blanks a place instead of closing the gap.
void GridInput::deleteInMask()
{
    Grid::Editor& editor = m_grid.m_editor;
    if (editor.replaceOnType) {
        editor.text = Grid::maskTemplate(editor.mask);
        editor.caret = 0;
        editor.replaceOnType = false;
    } else if (editor.caret < editor.mask.size() && editor.mask.at(editor.caret) == u'#') {
        editor.text[editor.caret] = u' ';
    }
    m_grid.notify();
}

void GridInput::pickItem(int index)
{
    Grid& g = m_grid;
    if (!g.m_editor.open || index < 0 || index >= g.m_editor.items.size())
        return;
    g.m_editor.text = g.m_editor.items.at(index);
    g.commitEdit();
}

void GridInput::keyOfChar(QChar ch, int& keyCode, int& shift)
{
    static const QString shiftedDigits = QStringLiteral(")!@#$%^&*(");
    static const struct
    {
        char plain;
        char shifted;
        int code;
    } punctuation[] = {{';', ':', 186},  {'=', '+', 187}, {',', '<', 188}, {'-', '_', 189},
                       {'.', '>', 190},  {'/', '?', 191}, {'`', '~', 192}, {'[', '{', 219},
                       {'\\', '|', 220}, {']', '}', 221}, {'\'', '"', 222}};
    shift = 0;
    const char16_t u = ch.unicode();
    if (u >= 'a' && u <= 'z') {
        keyCode = u - 'a' + 'A';
    } else if (u >= 'A' && u <= 'Z') {
        keyCode = u;
        shift = GridShift::Shift;
    } else if ((u >= '0' && u <= '9') || u == ' ') {
        keyCode = u;
    } else if (const qsizetype digit = shiftedDigits.indexOf(ch); digit >= 0) {
        keyCode = '0' + int(digit);
        shift = GridShift::Shift;
    } else {
        keyCode = kImeKey;
        for (const auto& p : punctuation) {
            if (u == char16_t(p.plain) || u == char16_t(p.shifted)) {
                keyCode = p.code;
                shift = u == char16_t(p.shifted) ? GridShift::Shift : 0;
                break;
            }
        }
    }
}
