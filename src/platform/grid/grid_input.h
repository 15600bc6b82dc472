#pragma once

#include <QChar>
#include <QString>

#include "platform/grid/grid.h"

/// User input to a grid, as mouse and keyboard would give it, turned into the
/// grid's events in the control's order. GridView feeds it from Qt events;
/// tests script it directly.
///
/// - A click on another cell: MouseDown, (AfterEdit of an open editor),
///   EnterCell, Click. A click on the current cell: MouseDown, Click.
///   A click on a fixed cell moves nothing. A double click is a click, then
///   DblClick, then the editor opens when Editable allows it.
/// - A key: KeyDown first (the handler may set the code to 0 to stop the
///   grid's own handling), then the grid's handling: moves, or in an open
///   editor Enter, Escape, Backspace and list moves.
/// - A typed character: KeyDown for its key, then the character: into the
///   open editor through KeyPressEdit, or, when no editor is open, opening
///   one first if Editable allows it at that moment.
/// - Escape closes the editor without AfterEdit; the cell keeps its text.
/// - Characters typed into a drop-down list build one search text from the
///   edit's start, whatever the pace of the keys (KeyPressEdit sees only
///   Enter and Backspace there, which takes back the last key): an entry
///   equal to the text is chosen, else the first that begins with it; a
///   first character that the entry shown begins with steps on to the next
///   entry that does. A text no entry begins with stands as typed, for the
///   sheet to refuse: a pause never starts another search, which would
///   choose another entry than the one typed.
class GridInput
{
public:
    explicit GridInput(Grid& grid);

    void mouseDown(int row, int col, int button = 1, int shift = 0);
    /// Mouse moved with the button held: extends the selection.
    void mouseDrag(int row, int col);
    void mouseUp();
    void click(int row, int col, int shift = 0);
    void doubleClick(int row, int col);

    void keyDown(int keyCode, int shift = 0);
    void typeText(const QString& text);
    void typeChar(QChar ch);
    void enter() { keyDown(GridKey::Enter); }
    void escape() { keyDown(GridKey::Escape); }

    /// Passes one character of the open editor through KeyPressEdit and
    /// gives the character to insert (0 when it was dropped). Enter commits
    /// the edit. For views whose editor widget inserts the text itself.
    int filterEditorKey(int keyAscii);

    /// Puts a character (or Backspace) that KeyPressEdit has passed into the
    /// open editor, following its mask when it has one. For views whose
    /// editor widget shows the model's text rather than editing it.
    void insertIntoEditor(int keyAscii);

    /// Chooses entry `index` of the open list editor and closes it.
    void pickItem(int index);

    /// A wheel turn in eighths of a degree (120 per notch); notches are
    /// counted whole, the remainder kept for the next turn.
    void wheel(int angleDelta);

    /// The key code and shift state a character is typed with on the
    /// standard layout (letters and digits by their codes, shifted symbols
    /// by their digit keys; characters of an input method 229).
    static void keyOfChar(QChar ch, int& keyCode, int& shift);

private:
    void handleKey(int keyCode, int shift);
    void moveBy(int rows, int cols, bool extend);
    void applyChar(int keyAscii);
    void typeIntoMask(int keyAscii);
    void searchList(const QString& typed);
    void deleteInMask();
    int pageRows() const;

    Grid& m_grid;
    int m_wheelRemainder = 0;
    /// The cell the mouse went down on, whose check box the release toggles.
    int m_pressRow = -1;
    int m_pressCol = -1;
};
