#include "sheets/common/grid_print.h"

#include "platform/grid/grid.h"
#include "sheet/print_context.h"

namespace gridprint {

QString cell(const Grid& grid, int row, int col)
{
    return grid.TextMatrix(row, col).trimmed();
}

QString header(const Grid& grid, int col, int row)
{
    return cell(grid, row, col);
}

QList<int> shownRows(const Grid& grid)
{
    QList<int> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.RowHeight(row) != 0)
            rows.append(row);
    return rows;
}

QList<int> shownColumns(const Grid& grid, int first)
{
    QList<int> cols;
    for (int col = first; col < grid.Cols(); ++col)
        if (grid.ColWidth(col) != 0)
            cols.append(col);
    return cols;
}

QString groupLine(const PreviewSheet& sheet)
{
    return QStringLiteral("( ") + sheet.groupLabel + QStringLiteral(" : ") +
           sheet.groupText.trimmed() + QStringLiteral(" )");
}

} // namespace gridprint
