#pragma once

#include <functional>
#include <optional>

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

/// Key codes of the grid's key events: the Windows virtual-key numbers the
/// sheet code tests (13 Enter, 38 Up, 112 F1 ...). Letters and digits are
/// their upper-case character codes.
namespace GridKey {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
constexpr int F1 = 112;
constexpr int F10 = 121;
} // namespace GridKey

/// Shift state bits of key and mouse events.
namespace GridShift {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
} // namespace GridShift

/// Cell alignment codes, as the sheets set them (1 left, 4 centred ...).
enum class GridAlign
{
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9, // text left, numbers right
};

/// Merging of adjacent cells with equal text: never, wherever the row and
/// column flags allow, or only among fixed cells (where the flags allow).
enum class GridMerge
{
    Never = 0,
    Free = 1,
    FixedOnly = 5
};

/// Editable: 0 no editing, 2 editing by keyboard and mouse.
enum class GridEditable
{
    None = 0,
    KbdMouse = 2
};

/// How the editor of a cell looks, decided by ComboList when it opens.
enum class GridEditor
{
    Text,
    DropDown,
    EditableList
};

enum class GridColSort
{
    None = 0,
    GenericAscending = 1
};

struct GridRange
{
    int row1 = 0;
    int col1 = 0;
    int row2 = 0;
    int col2 = 0;
    bool contains(int r, int c) const { return r >= row1 && r <= row2 && c >= col1 && c <= col2; }
    bool operator==(const GridRange&) const = default;
};

/// Handlers the owner of a grid sets, called in the order the original grid
/// control raised them. Arguments by reference may be changed by the handler.
/// A cell's check box: none, or its state.
enum class GridCheck
{
    None,
    Unchecked,
    Checked
};

struct GridEvents
{
    std::function<void()> enterCell;
    std::function<void()> click;
    std::function<void()> dblClick;
    std::function<void(int button, int shift)> mouseDown;
    std::function<void(int& keyCode, int shift)> keyDown;
    std::function<void(int row, int col, bool& cancel)> beforeEdit;
    std::function<void(int row, int col, int& keyAscii)> keyPressEdit;
    std::function<void(int row, int col)> afterEdit;
    /// One wheel notch (delta +120 away from the user, -120 towards); when
    /// unset, the grid moves its current row (moveRowForWheel).
    std::function<void(int delta)> mouseWheel;
};

/// The editable grid as a model: the grid control's properties, methods and
/// events, without a screen. GridView draws it; GridInput turns user input
/// into its events; sheet code sets and reads it exactly as it would the
/// control. Fixed rows and columns are ordinary cells with text.
///
/// Sizes are in twips (1/1440 inch). A width or height of 0 hides the column
/// or row; RowHeightMin and ColWidthMin are floors applied to every row and
/// column, so hiding needs them at 0 too.
///
/// Copying a grid copies its content and layout, not its event handlers,
/// its open editor or its observer.
class Grid
{
public:
    static constexpr int kDefaultColWidth = 960;
    static constexpr int kDefaultRowHeight = 255;

    Grid();
    Grid(const Grid& other) : d(other.d) {}
    Grid& operator=(const Grid& other);

    GridEvents& events() { return m_events; }
    /// Called after every change that the screen should show.
    void setObserver(std::function<void()> observer) { m_observer = std::move(observer); }

    // --- dimensions -------------------------------------------------------
    int Rows() const { return d.rows; }
    int Cols() const { return d.cols; }
    int FixedRows() const { return d.fixedRows; }
    int FixedCols() const { return d.fixedCols; }
    /// Fewer rows cut the grid; new rows are empty.
    void setRows(int rows);
    void setCols(int cols);
    void setFixedRows(int fixedRows);
    void setFixedCols(int fixedCols);

    // --- cells ------------------------------------------------------------
    /// Text of a cell; "" outside the grid. A text may hold CR LF or LF CR
    /// as a line break.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    /// Alignment of one cell: its own, else its column's.
    GridAlign cellAlignmentAt(int row, int col) const;
    /// Background of one cell: its own, else invalid (the grid's colours apply).
    QColor cellBackColorAt(int row, int col) const;
    /// Text colour of one cell: its own, else invalid (the grid's colours apply).
    QColor cellForeColorAt(int row, int col) const;
    /// The check box of a cell, drawn centred in place of its text; a click
    /// on it or Space toggles it while the grid is editable, and AfterEdit
    /// follows as after any edit.
    GridCheck cellCheck(int row, int col) const;
    void setCellCheck(int row, int col, GridCheck check);
    /// A cell that holds a secret: views show a star for each of its
    /// characters, its editor hides what is typed, and Clip copies the stars.
    bool cellSecret(int row, int col) const;
    void setCellSecret(int row, int col, bool secret);
    /// What a view shows of a cell: its text, or stars for a secret.
    QString shownText(int row, int col) const;
    /// Sets a cell's text and remembers the stored value it was made from,
    /// and the text it was shown with: a save writes the value back while the
    /// cell is left as shown, so a value the text cannot say (out of a list,
    /// no record) survives an untouched save.
    void setShownValue(int row, int col, const QString& text, const QVariant& stored);
    /// The stored value of a cell whose text is the one it was shown with.
    /// Any write (an edit, a paste, an AfterEdit, the program) that leaves
    /// the cell another text leaves it without one, so a value never outlives
    /// the text it stood behind; a write that gives the cell back the text it
    /// was shown with (blanks aside) gives back its stored value, so a cell
    /// typed over and put back counts as left as shown. A ticked or cleared
    /// box is no longer as shown, whatever its text. Rows carry both when
    /// they sort.
    std::optional<QVariant> storedValue(int row, int col) const;
    /// Forgets every cell's stored value and the text it was shown with: the
    /// grid is about to show other data.
    void forgetStoredValues();
    /// Forgets one cell's stored value and the text it was shown with: what
    /// the cell shows from now on is what a save reads, even the text it was
    /// shown with.
    void forgetStoredValue(int row, int col);

    /// Cell properties of the current cell, or of the whole selection when
    /// FillStyle is 1.
    int FillStyle() const { return d.fillStyle; }
    void setFillStyle(int fillStyle) { d.fillStyle = fillStyle; }
    GridAlign CellAlignment() const { return cellAlignmentAt(d.row, d.col); }
    void setCellAlignment(GridAlign alignment);
    QColor CellBackColor() const { return cellBackColorAt(d.row, d.col); }
    void setCellBackColor(const QColor& color);
    QColor CellForeColor() const { return cellForeColorAt(d.row, d.col); }
    void setCellForeColor(const QColor& color);

    /// Empties the text and cell formatting of every cell outside the fixed
    /// rows and columns (the control's Clear with 1).
    void clearScrollable();

    // --- columns and rows -------------------------------------------------
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int ColWidthMin() const { return d.colWidthMin; }
    void setColWidthMin(int twips);
    /// The width the column is drawn with: its width, at least ColWidthMin.
    int effectiveColWidth(int col) const;
    GridAlign ColAlignment(int col) const;
    void setColAlignment(int col, GridAlign alignment);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int RowHeightMin() const { return d.rowHeightMin; }
    void setRowHeightMin(int twips);
    int effectiveRowHeight(int row) const;
    GridColSort ColSort(int col) const;
    void setColSort(int col, GridColSort order);

    // --- merging ----------------------------------------------------------
    /// The merge mode as the layouts store it (0 never, 1 by flags, 5 fixed
    /// cells only); other values merge nothing.
    int MergeCells() const { return d.mergeCells; }
    void setMergeCells(int mode);
    bool MergeCol(int col) const;
    void setMergeCol(int col, bool merge);
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    /// The block of cells drawn as one with (row, col); the cell alone when
    /// nothing merges. Empty texts never merge.
    GridRange mergedRange(int row, int col) const;

    // --- colours ----------------------------------------------------------
    QColor BackColor() const { return d.backColor; }
    void setBackColor(const QColor& c);
    QColor BackColorFixed() const { return d.backColorFixed; }
    void setBackColorFixed(const QColor& c);
    /// Background of every other data row; invalid for none.
    QColor BackColorAlternate() const { return d.backColorAlternate; }
    void setBackColorAlternate(const QColor& c);
    QColor ForeColor() const { return d.foreColor; }
    void setForeColor(const QColor& c);
    QColor ForeColorFixed() const { return d.foreColorFixed; }
    void setForeColorFixed(const QColor& c);

    // --- cursor, selection and scrolling ----------------------------------
    int Row() const { return d.row; }
    int Col() const { return d.col; }
    int RowSel() const { return d.rowSel; }
    int ColSel() const { return d.colSel; }
    /// Setting the current row or column ends an open edit first (AfterEdit),
    /// collapses the selection and raises EnterCell when the cell changed.
    void setRow(int row);
    void setCol(int col);
    void setRowSel(int row);
    void setColSel(int col);
    /// Makes (row, col) current with the selection on it alone, or from
    /// (row1, col1) to (row2, col2); an open edit is committed first.
    void Select(int row, int col);
    void Select(int row1, int col1, int row2, int col2);
    /// The selection with its corners in order.
    GridRange GetSelection() const;

    int TopRow() const { return d.topRow; }
    void setTopRow(int row);
    int LeftCol() const { return d.leftCol; }
    void setLeftCol(int col);
    /// The area the grid is shown in, which decides what is visible. A grid
    /// without a view counts as 20 default rows high and 10 columns wide.
    void setClientSize(int widthTwips, int heightTwips);
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;
    /// Scrolls so that the cell is visible.
    void ShowCell(int row, int col);

    // --- editing ----------------------------------------------------------
    GridEditable Editable() const { return d.editable; }
    void setEditable(GridEditable editable) { d.editable = editable; }
    /// The list of the next editor: "" a text editor, "|a|b" a list the user
    /// may also type into, "a|b" a drop-down list. Empty entries are allowed.
    QString ComboList() const { return d.comboList; }
    void setComboList(const QString& list) { d.comboList = list; }
    /// The mask of the next text editor, as the control's EditMask: "" for
    /// none; '#' holds a digit or a blank, every other character is fixed
    /// ("###.###.###.###"). A masked editor always holds the mask's whole
    /// shape ("   .   .   .   " when empty): a digit or blank typed fills the
    /// next '#' from the caret, a fixed character typed moves past the next
    /// place that holds it, Backspace blanks the '#' before the caret, Delete
    /// the one at it. An edit that leaves no digit writes "" into the cell.
    /// Like ComboList it is read when the editor opens; lists ignore it.
    QString EditMask() const { return d.editMask; }
    void setEditMask(const QString& mask) { d.editMask = mask; }
    /// The mask of the open editor ("" when none is open or it has none).
    QString editorMask() const { return m_editor.mask; }
    /// Where the next character goes in a masked editor.
    int editCaret() const { return m_editor.caret; }
    /// Puts the caret of a masked editor at `position`; typing then no
    /// longer replaces the whole text.
    void setEditCaret(int position);
    /// Opens the editor on the current cell when Editable allows it and the
    /// cell is not fixed; BeforeEdit may cancel it.
    void EditCell();
    bool isEditing() const { return m_editor.open; }
    int editRow() const { return m_editor.row; }
    int editCol() const { return m_editor.col; }
    /// The text in the open editor ("" when none is open).
    QString EditText() const { return m_editor.open ? m_editor.text : QString(); }
    void setEditText(const QString& text);
    /// What of the editor's text a typed character joins: nothing while the
    /// first key still replaces the whole text, the text without its
    /// selected part when a view has one; in a drop-down list what has been
    /// typed since the last pause. Key rules measure this text.
    QString editTextTypedInto() const;
    /// The part of the editor's text a view has selected, which the next
    /// typed character replaces (a text editor without a mask only).
    void setEditSelection(int start, int length);
    GridEditor editorKind() const { return m_editor.kind; }
    /// The open editor edits a secret cell.
    bool editorSecret() const { return m_editor.secret; }
    QStringList editorItems() const { return m_editor.items; }
    /// Closes the editor, writing its text into the cell, then AfterEdit.
    void commitEdit();
    /// Closes the editor and leaves the cell as it was; no AfterEdit.
    void cancelEdit();
    /// Writes `text` into a cell as an edit does, then runs `check` as its
    /// AfterEdit (a paste, a repeat): a check that puts back the text the
    /// cell had puts back its stored value too, and the same text keeps it.
    void enterText(int row, int col, const QString& text, const std::function<void()>& check);
    /// While an AfterEdit checks a cell edited with a drop-down list, the
    /// entries that list offered; empty for every other edit or paste.
    QStringList checkedListEntries() const
    {
        return m_checking ? m_checking->listEntries : QStringList();
    }

    // --- search, clipboard text and sort ---------------------------------
    /// First row from `startRow` down (FixedRows when negative) whose cell in
    /// `col` equals `text` (fullMatch) or begins with it; -1 when none.
    int FindRow(const QString& text, int startRow, int col, bool caseSensitive,
                bool fullMatch) const;
    /// The selection as text: cells separated by tab, rows by carriage return.
    QString Clip() const;
    /// Fills cells from the selection's first cell: within the selection when
    /// it is more than one cell, else as far as the text and the grid reach.
    void setClip(const QString& text);
    /// Sorts the rows of the selection by its columns: GenericAscending
    /// compares numbers as numbers before texts, texts without case.
    void sortSelection(GridColSort order);
    /// Sorts the rows of the selection by each selected column's ColSort.
    void sortSelectionByColSort();

    /// Moves the current row ten rows for one wheel notch: up when `delta` is
    /// positive, down otherwise, staying within the scrollable rows, and
    /// scrolls the new row into view.
    void moveRowForWheel(int delta);

private:
    friend class GridInput;

    struct Cell
    {
        QString text;
        int alignment = -1; // -1: the column's
        QColor back;        // invalid: the grid's
        QColor fore;        // invalid: the grid's
        GridCheck check = GridCheck::None;
        bool secret = false;
        std::optional<QVariant> stored; // see storedValue
        /// The text and stored value setShownValue gave the cell.
        struct Shown
        {
            QString text;
            QVariant stored;
        };
        std::optional<Shown> shown;
    };
    /// Writes `text` into a cell: it keeps a stored value only when the text
    /// is the one it was shown with.
    static void writeText(Cell& cell, const QString& text);
    /// Toggles the check box of (row, col), when it has one and the grid is
    /// editable, with AfterEdit; false when there is none to toggle.
    bool toggleCheck(int row, int col);
    struct Editor
    {
        bool open = false;
        int row = -1;
        int col = -1;
        QString text;
        QString before;
        GridEditor kind = GridEditor::Text;
        QStringList items;
        bool replaceOnType = false;
        QString mask;
        int caret = 0;
        int selectionStart = 0;
        int selectionLength = 0;
        /// What has been typed into a drop-down list since the edit began.
        QString search;
        bool secret = false;
    };
    /// The text a mask shows with nothing typed: blanks for its '#'.
    static QString maskTemplate(const QString& mask);
    /// `text` placed into the shape of `mask`, character by character.
    static QString conformToMask(const QString& text, const QString& mask);

    bool inGrid(int row, int col) const;
    bool isCurrentCell(int row, int col) const { return row == d.row && col == d.col; }
    bool isFixedCell(int row, int col) const;
    int mergeHorizontalEnd(int row, int col, int step) const;
    bool canMergeCells(int r1, int c1, int r2, int c2) const;
    void moveCursor(int row, int col, bool extendSelection);
    void applyToCellOrSelection(const std::function<void(Cell&)>& change);
    void clampCursor();
    void notify();

    // Everything a copy of the grid takes along.
    struct Data
    {
        int rows = 2;
        int cols = 2;
        int fixedRows = 1;
        int fixedCols = 1;
        QList<QList<Cell>> cells;
        QList<int> colWidths;
        QList<int> colAlignments;
        QList<bool> mergeColFlags;
        QList<GridColSort> colSorts;
        QList<int> rowHeights;
        QList<bool> mergeRowFlags;
        int colWidthMin = 0;
        int rowHeightMin = 0;
        int mergeCells = 0;
        int fillStyle = 0;

        QColor backColor = QColor(Qt::white);
        QColor backColorFixed = QColor(212, 208, 200);
        QColor backColorAlternate;
        QColor foreColor = QColor(Qt::black);
        QColor foreColorFixed = QColor(Qt::black);

        int row = 1;
        int col = 1;
        int rowSel = 1;
        int colSel = 1;
        int topRow = 1;
        int leftCol = 1;
        int clientWidth = 10 * kDefaultColWidth;
        int clientHeight = 20 * kDefaultRowHeight;

        GridEditable editable = GridEditable::None;
        QString comboList;
        QString editMask;
    };

    Data d;
    Editor m_editor;
    /// The cell an AfterEdit is checking, as it was before the edit.
    struct EditedCell
    {
        int row = -1;
        int col = -1;
        QStringList listEntries;
    };
    std::optional<EditedCell> m_checking;
    void enterText(EditedCell before, const QString& text, const std::function<void()>& check);

    GridEvents m_events;
    std::function<void()> m_observer;

public:
    /// The texts of every cell at one moment, held without a copy: they
    /// share the grid's cells until the grid changes one of them.
    class Texts
    {
    public:
        Texts() = default;
        /// A cell's text at that moment; "" outside the grid it had then.
        QString at(int row, int col) const;

    private:
        friend class Grid;
        explicit Texts(QList<QList<Cell>> cells) : m_cells(std::move(cells)) {}
        QList<QList<Cell>> m_cells;
    };
    /// Every cell's text as it stands now.
    Texts texts() const { return Texts(d.cells); }
};

/// A list whose one editable column is a check box: only that column opens
/// for editing, and a change of a box reports the number in `keyCol` of its
/// row with the new state (the ticks live in the list's model, so they
/// outlive a redisplay).
void bindTickColumn(Grid& grid, int tickCol, int keyCol,
                    std::function<void(int key, bool ticked)> ticked);
