/*
 * Answers, for one grid cell at a time, whether a sheet's print is expected to carry it. Two
 * tables hold the exceptions: one by fixed position, the other by what a row holds at the moment.
 * The last function goes through both, the fixed one first, and a single match in either is enough
 * to excuse the cell. A cell that matches nothing is expected in the print, so a sheet needs
 * entries here only for its exceptions.
 */
#pragma once

// Cells a sheet shows that its print to file leaves out by design, each
// with the reason: the checks that compare a sheet with its print pass
// over them and nothing else.

#include <QList>
#include <QString>

#include "platform/grid/grid.h"

namespace everysheet {

// Every row or column of a sheet.
constexpr int kEvery = -1;

// One rectangle of grid cells on one sheet; a cell is excused only when both its row and its
// column fall inside. Cells that do print, but in another form than the sheet shows, are listed
// the same way, such as the slot of 727.
struct CellsNotPrinted
{
    // Compared for equality, so related numbers need entries of their own: one for 834 would not
    // cover 8341.
    int mmc;
    // Bounds are grid positions, not field numbers, and the offset between them differs by sheet:
    // field 18 of 835 is row 19, while field 21 of 8341 is row 20.
    int firstRow;
    // Inclusive, and ignored when firstRow is kEvery.
    int lastRow;
    int firstCol;
    int lastCol;
    // For the reader of the table; the lookup below doesn't use it.
    const char* reason;
};

inline const QList<CellsNotPrinted>& cellsNotPrinted()
{
    // Entries for the same sheet add up, and their order doesn't change the answer. For 846 they
    // excuse columns 4, 5, 6, 12 and 14, so columns 7 to 11 and 13 are still expected in the
    // print.
    static const QList<CellsNotPrinted> cells = {
        {100, kEvery, kEvery, 3, 3, "an entry prints the first option (field 1) alone, not DND"},
        {101, kEvery, kEvery, kEvery, kEvery,
         "station passcodes have no lines in the print: its section stays empty"},
        {417, kEvery, kEvery, kEvery, kEvery, "the print has no lines of this sheet's own"},
        {429, kEvery, kEvery, 2, 2,
         "a card prints by its cabinet, slot and mode: its card name (column 2) is not printed"},
        {607, kEvery, kEvery, 6, 6,
         "the destination prints by itself (a station, a group's station or a P code): its "
         "kind's word has no place in the print"},
        {702, kEvery, kEvery, 8, 13, "the second option group (fields 8 to 13) is not printed"},
        {725, 24, 25, kEvery, kEvery,
         "the print has fields 1 to 23 (1 to 15 on kinds 17 and 18): rows 24 and 25 are not "
         "printed"},
        {727, kEvery, kEvery, 0, 0, "the slot prints in a format of its own (\"CAB1-SLOT12\")"},
        {727, kEvery, kEvery, 2, 3,
         "date and version print in formats of their own (\"2005-11-29\", \"A01.05\")"},
        {724, kEvery, kEvery, 1, 3,
         "a port prints by its number and its device's name: the device code, slot and port in "
         "the slot (or running number) are not printed"},
        {703, kEvery, kEvery, 8, 13, "the second option group (fields 8 to 13) is not printed"},
        {830, 4, 4, kEvery, kEvery,
         "three addresses are printed: the fourth (row 4, fields 12 to 15) is not"},
        {840, kEvery, kEvery, 9, 14,
         "the fields of 2.06 on (16 to 24: two choices, the flags, the numbers and the version) "
         "are not printed at any version"},
        {846, kEvery, kEvery, 4, 5,
         "the two small numbers print as stored, one less than the sheet shows them"},
        {846, kEvery, kEvery, 6, 6, "choice C (field 5) is not printed"},
        {846, kEvery, kEvery, 12, 12, "the third text (field 19) is not printed"},
        {846, kEvery, kEvery, 14, 14,
         "the state prints the word of the stored value, none for a value other than 0 and 1, "
         "where the sheet shows the no-value text"},
        {835, 19, 20, kEvery, kEvery,
         "the TOS bits and retry rows (fields 18, 19) are not printed"},
        {837, 28, 28, kEvery, kEvery, "the session refresher row (field 64) has no print line"},
        {856, kEvery, kEvery, 2, 9,
         "a stamp part prints as two digits, as \"??\" out of its range, and a part of 255 ends "
         "the stamp with the empty-stamp text"},
        {859, 6, 6, kEvery, kEvery, "row 6 is not printed on any kind"},
        {859, kEvery, kEvery, 0, 0,
         "a row prints by its caption and card: its slot (column 0) is not printed"},
        {853, kEvery, kEvery, 0, 0,
         "an entry prints by its number (column 1): its port (column 0) is not printed"},
        {762, kEvery, kEvery, 0, 0,
         "an entry prints by its day's name (column 1): its number (column 0) is not printed"},
        {860, 9, 27, kEvery, kEvery, "only fields 0 to 7 are printed"},
        {997, kEvery, kEvery, 1, 1,
         "the clear column is an order to the system (the keep word on every entry), not a "
         "stored value"},
        {997, kEvery, kEvery, 5, 21,
         "the print writes the entry's field 11 plus one and the data bytes spaced (\"03 0A\" for "
         "\"030A\")"},
        {8341, 20, 20, kEvery, kEvery, "field 21 (row 20) is not printed"},
        {4261, kEvery, kEvery, 4, 4, "the second text (field 3) is not printed"},
    };
    return cells;
}

// Rows a print leaves out while one of their cells is blank.
struct RowsNotPrintedWhileBlank
{
    int mmc;
    // The column whose text decides for the whole row: when it is blank, every cell of that row is
    // excused, filled ones too.
    int col;
    const char* reason;
};

inline const QList<RowsNotPrintedWhileBlank>& rowsNotPrintedWhileBlank()
{
    // Two entries for one sheet mean that either blank is enough: a row of 854 with an hour but no
    // minute passes the first entry and is excused by the second.
    static const QList<RowsNotPrintedWhileBlank> rows = {
        {702, 1, "an entry without a text is not printed: the save drops it"},
        {703, 1, "an entry without a text is not printed: the save drops it"},
        {722, 1, "a key without a function is not printed"},
        {723, 1, "a key without a function is not printed"},
        {426, 1,
         "a pair is printed under its station numbers: one whose first port has none is not "
         "printed"},
        {4261, 1,
         "a pair is printed under its station numbers: one whose first port has none is not "
         "printed"},
        {854, 1, "a time without its hour prints as five blanks"},
        {854, 2, "a time without its minute prints as five blanks"},
    };
    return rows;
}

// Both ends count: for rows 9 to 27, 9 and 27 match while 8 and 28 don't. kEvery has to stand in
// `first`; as `last` alone, after a real first position, it would match no row or column.
inline bool within(int value, int first, int last)
{
    return first == kEvery || (value >= first && value <= last);
}

// Whether the print of `mmc` is meant to show cell (row, col) of its sheet.
inline bool printedByItsSheet(const Grid& grid, int mmc, int row, int col)
{
    // Needs only the position, so a cell excused here is settled without reading the grid.
    for (const CellsNotPrinted& cells : cellsNotPrinted())
        if (cells.mmc == mmc && within(row, cells.firstRow, cells.lastRow) &&
            within(col, cells.firstCol, cells.lastCol))
            return false;
    // Reads the grid as it stands now, so `grid` must be showing the sheet `mmc` with the row in
    // question. Text of spaces alone counts as blank because it is trimmed first.
    for (const RowsNotPrintedWhileBlank& rows : rowsNotPrintedWhileBlank())
        if (rows.mmc == mmc && grid.TextMatrix(row, rows.col).trimmed().isEmpty())
            return false;
    return true;
}

} // namespace everysheet
