#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace workbook {

/// The XML of a worksheet that holds texts, built as its cells are set: the
/// cells of the current row wait, their texts escaped, until a later row
/// starts, then the row goes to one growing buffer as inline texts. The
/// head, which names the sheet's extent, fills the room kept for it at the
/// buffer's start once all rows are in, so the part is whole without a copy.
class SheetXml
{
public:
    SheetXml();
    /// Sets the cell of 1-based `row` and `column`; the caller keeps rows
    /// in order (never below lastRow()). A later text for the same cell
    /// replaces the earlier one; an empty text leaves the cell empty.
    void setCell(int row, int column, const QString& text);
    /// The row of the last cell set; 0 before the first.
    int lastRow() const { return m_row; }
    /// The whole part, head, rows and tail. No cell may be set after.
    QByteArray finish();

private:
    // A cell of the current row: its text escaped, bytes begin to end of
    // m_texts (none for an empty text).
    struct Cell
    {
        int column;
        qsizetype begin;
        qsizetype end;
        bool preserve; // leading or trailing blanks, kept by a mark
    };
    void writeRow();
    const QByteArray& letters(int column);
    /// Where `bytes` more bytes of rows go; advance() then marks how far
    /// they were written.
    char* room(qsizetype bytes);
    void advance(const char* end) { m_used = end - m_rows.constData(); }

    int m_row = 0;
    QList<Cell> m_cells;
    // The escaped texts of the current row's cells: its first m_textsUsed
    // bytes.
    QByteArray m_texts;
    qsizetype m_textsUsed = 0;
    // The head's room, then the rows written so far: its first m_used bytes.
    QByteArray m_rows;
    qsizetype m_used = 0;
    QList<QByteArray> m_letters;
    // The extent of the filled cells, 0 while there is none.
    int m_top = 0;
    int m_bottom = 0;
    int m_left = 0;
    int m_right = 0;
};

} // namespace workbook
