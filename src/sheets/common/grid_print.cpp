/*
 * Reads the print copy of a grid into trimmed texts, lists of visible rows and columns, and
 * ready-made line parts for previews. Hidden rows and columns are recognised by a size of 0 alone.
 */
#include "sheets/common/grid_print.h"

#include <QStringList>

#include "platform/dao/criteria.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_info_cache.h"
#include "shell/lookups.h"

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
    // Fixed rows are skipped as headers; a grid with no data rows gives an empty list.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.RowHeight(row) != 0)
            rows.append(row);
    return rows;
}

QList<int> shownColumns(const Grid& grid, int first)
{
    // Fixed columns are not skipped here: the caller's `first` decides where the data begins.
    QList<int> cols;
    for (int col = first; col < grid.Cols(); ++col)
        if (grid.ColWidth(col) != 0)
            cols.append(col);
    return cols;
}

QString groupLine(const PreviewSheet& sheet)
{
    // The group text is trimmed but the label is used as it stands.
    return QStringLiteral("( ") + sheet.groupLabel + QStringLiteral(" : ") +
           sheet.groupText.trimmed() + QStringLiteral(" )");
}

QString key(const QString& text, int width)
{
    return u'(' + printlines::fillRight(text, width) + QStringLiteral(") ");
}

QString ip(const Grid& grid, int row, int first)
{
    constexpr int kOctets = 4;
    QStringList octets;
    for (int col = first; col < first + kOctets; ++col) {
        const QString octet = cell(grid, row, col);
        // One blank octet drops the address, so no partial one such as "10.0..1" prints. The texts
        // are not checked as numbers.
        if (octet.isEmpty())
            return QString();
        octets << octet;
    }
    return octets.join(u'.');
}

QString captionById(PreviewContext& context, int mmc, int id)
{
    // The rows are narrowed to this MMC first, because the lookup below is given only the
    // caption's id.
    dao::Recordset captions = context.info.rows(QStringLiteral("mmc_text"),
                                                dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    return GetItemTextById(context.state, captions, id);
}

} // namespace gridprint
