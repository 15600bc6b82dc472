#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/grid/grid.h"
#include "transfer/record_codec.h"
#include "transfer/table_compare.h"

struct AppState;

/// The model of the comparison viewer: one MMC table of a verification run
/// side by side, the user's file on the left (side 0) and the working copy
/// on the right (side 1). Records are paired by the table's key fields,
/// columns by their header names; cells are marked by how they stand
/// against the other side, and the arrows of each side step through the
/// marked cells.
class TableViewer
{
public:
    static constexpr int kUserSide = 0;
    static constexpr int kWorkSide = 1;

    /// How a data cell stands against the other side.
    enum CellMark : quint8
    {
        Added = 0,   ///< no partner record, or a column the other side lacks
        Same = 1,    ///< equal to its partner
        Modified = 2 ///< differs from its partner
    };

    enum class Arrow
    {
        Right, ///< the next marked cell after the current one
        Left,  ///< the marked cell before the current one
        Down,  ///< the first marked cell from the next row on
        Up     ///< the last marked cell up to the previous row
    };

    /// What an arrow did; the window shows the message of the last two.
    enum class ArrowOutcome
    {
        Nothing,        ///< a side has no data rows
        Moved,          ///< the found cell is current and in view
        NoSearchOption, ///< neither box of the side is checked
        NotFound        ///< no marked cell in that direction
    };

    static const QColor kAddedColor;    // 255, 170, 170
    static const QColor kModifiedColor; // 187, 187, 255
    static const QColor kSameColor;     // white

    /// The viewer of MMC `mmcNo`; `layout` (the message's db_info row)
    /// decides how each field travels over the link. Without it, cells are
    /// compared by their texts.
    explicit TableViewer(qint16 mmcNo, std::optional<DbInfoRow> layout = std::nullopt);

    /// The viewer of the table of message `msgId`; mmcNo() is 0 when no
    /// db_info row applies.
    static TableViewer forMessage(AppState& state, quint8 msgId);

    qint16 mmcNo() const { return m_mmcNo; }
    /// "Table : " and the MMC number.
    QString caption() const;

    /// Loads both sides (an empty grid for a table missing from its file),
    /// marks the cells and checks all four boxes.
    void load(AppState& state, const QString& userFile, const QString& workFile);

    /// Fills the grid of `side` with the MMC's table of `file`, read on a
    /// connection of its own: the field names in row 0, the record number
    /// in column 0. Returns 0, or the engine's number of the failure that
    /// stopped the loading (3078 for a missing table); what was filled
    /// before it stays.
    int DispTableIntoGrid(AppState& state, int side, const QString& file);

    /// Pairs the records and columns of both grids, paints and marks them.
    /// Nothing happens unless both grids have data rows.
    void MarkDifferentCells();

    /// Whether `name` is a key field of this viewer's MMC, ignoring case.
    bool IsKeyField(const QString& name) const;
    /// The first data column of `side` whose header is `name` ignoring case;
    /// 0 when none is.
    int FindColumnByName(const QString& name, int side) const;

    const Grid& grid(int side) const { return m_sides.at(side).grid; }
    Grid& grid(int side) { return m_sides.at(side).grid; }
    /// The marks of `side`, row by row over the data cells; empty before
    /// marking.
    const QList<quint8>& cellMarks(int side) const { return m_sides.at(side).marks; }
    /// The mark of the data cell (row, col), both from 1; Added outside.
    CellMark markAt(int side, int row, int col) const;

    bool addedChecked(int side) const { return m_sides.at(side).added; }
    void setAddedChecked(int side, bool checked) { m_sides.at(side).added = checked; }
    bool modifiedChecked(int side) const { return m_sides.at(side).modified; }
    void setModifiedChecked(int side, bool checked) { m_sides.at(side).modified = checked; }

    /// One arrow of `side`, searching from its grid's current cell by the
    /// side's check boxes; it does not wrap around.
    ArrowOutcome arrow(int side, Arrow direction);
    /// The message an outcome shows; empty when it shows none.
    static QString messageOf(ArrowOutcome outcome);

private:
    struct Side
    {
        Grid grid;
        /// The stored values of the data cells: values[row - 1][col - 1].
        QList<QVariantList> values;
        QList<quint8> marks;
        bool added = false;
        bool modified = false;
    };

    struct FieldColumn
    {
        QString name;
        int col = 0;
        int otherCol = 0;
    };

    void resetGrid(int side);
    void markPass(int from, int to, const QList<FieldColumn>& keys,
                  const QList<FieldColumn>& others);
    void setMark(int side, int row, int col, CellMark mark);
    bool sameCell(int from, int row, int col, int to, int otherRow, int otherCol) const;
    QVariant valueAt(int side, int row, int col) const;
    bool hasDataRows() const;

    qint16 m_mmcNo = 0;
    std::optional<DbInfoRow> m_layout;
    /// How each field of the working copy's table travels, by position.
    QList<WireKind> m_kinds;
    std::array<Side, 2> m_sides;
};
