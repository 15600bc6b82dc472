#pragma once

#include <optional>

#include <QAbstractScrollArea>

#include "platform/grid/grid.h"
#include "platform/grid/grid_input.h"

class QComboBox;
class QFocusEvent;
class QKeyEvent;
class QLineEdit;

/// The grid's key code (a Windows virtual-key number, see GridKey) of a Qt
/// key event; 0 for a key the grid has no code for.
int gridKeyCode(const QKeyEvent& event);
/// The GridShift bits of Qt keyboard modifiers.
int gridShift(Qt::KeyboardModifiers modifiers);

struct GridCellPos
{
    int row = -1;
    int col = -1;
    bool operator==(const GridCellPos&) const = default;
};

/// Draws a Grid and turns mouse and keys into its events through GridInput.
/// Fixed rows and columns stay in place while the rest scrolls by whole rows
/// and columns, following TopRow and LeftCol. While the grid's editor is open
/// a line edit or combo box over the cell edits it; every typed character
/// passes the grid's KeyPressEdit first. Under an edit mask the model places
/// each character and the line edit shows its text and caret.
///
/// The view is the grid's observer; the grid must outlive it.
class GridView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit GridView(Grid& grid, QWidget* parent = nullptr);
    ~GridView() override;

    GridInput& input() { return m_input; }

    /// Where the cell, or the merged block it belongs to, shows in viewport
    /// pixels; empty when it is hidden or scrolled out of view.
    QRect cellRect(int row, int col) const;
    /// The cell under a point of the viewport.
    std::optional<GridCellPos> cellAt(const QPoint& pos) const;
    /// The widget over the cell while the grid's editor is open, else null.
    QWidget* editorWidget() const;

    QSize sizeHint() const override;

    /// When set, the view leaves the mouse wheel to the window it sits in,
    /// as a grid that does not scroll with the wheel by itself.
    void setWheelPassesOn(bool passesOn) { m_wheelPassesOn = passesOn; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void modelChanged();
    void refresh();
    void updateScrollBars();
    void paintCell(QPainter& painter, const QRect& rect, const GridRange& block) const;

    static bool typesText(const QKeyEvent& event);

    void setUpEditors();
    void syncEditor();
    void openEditor();
    void closeEditor();
    void placeEditor();
    bool editorKeyPress(QKeyEvent* event);
    void typeIntoEditor(int keyAscii);
    bool isMaskedEditor() const;
    void takeMaskCaret();
    void placeMaskCaret();
    void editorFocusLost(QFocusEvent* event);
    bool holdsWidget(const QWidget* widget) const;

    Grid& m_grid;
    GridInput m_input;

    QLineEdit* m_textEditor = nullptr;
    QComboBox* m_dropDown = nullptr;
    QComboBox* m_editableList = nullptr;
    QWidget* m_activeEditor = nullptr;
    GridCellPos m_editorCell;
    // Counts editor openings, so a handler that closes or reopens the editor
    // while a key is being handled is noticed.
    quint64 m_editorGeneration = 0;
    bool m_syncingEditor = false;

    bool m_refreshPending = false;
    bool m_updatingBars = false;
    // Input that arrives while a handler runs an event loop is dropped.
    bool m_handlingInput = false;
    bool m_wheelPassesOn = false;

    std::optional<GridCellPos> m_dragCell;
    std::optional<GridCellPos> m_clickedCell; // where the last click ended
    bool m_swallowRelease = false;
};
