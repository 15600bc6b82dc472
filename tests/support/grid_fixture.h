#pragma once

#include <QStringList>

#include "platform/grid/grid.h"

// A grid from rows of cells given as "a|b|c" lines, the first `fixedRows`
// rows and `fixedCols` columns fixed.
inline Grid gridOf(const QStringList& rows, int fixedRows = 1, int fixedCols = 0)
{
    Grid grid;
    grid.setRows(int(rows.size()));
    grid.setCols(int(rows.value(0).split(u'|').size()));
    grid.setFixedRows(fixedRows);
    grid.setFixedCols(fixedCols);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows.at(r).split(u'|');
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(r, c, cells.at(c));
    }
    return grid;
}

// Every row of a grid as an "a|b|c" line, as gridOf takes them.
inline QStringList linesOf(const Grid& grid)
{
    QStringList rows;
    for (int r = 0; r < grid.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            cells << grid.TextMatrix(r, c);
        rows << cells.join(u'|');
    }
    return rows;
}
