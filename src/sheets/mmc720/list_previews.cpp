// The previews of the list and card/port setting sheets (730 to 737): each
// sheet's grid copy as lines of fixed-width entries. The sheets themselves
// are another family's; this reads only the grid copy and the captions.

#include "platform/dao/criteria.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/grid_print.h"
#include "sheets/mmc720/mmc720_cases.h"
#include "shell/lookups.h"

namespace mmc720 {

namespace {

using gridprint::cell;
using printlines::EndRule;
using printlines::EntryLines;
using printlines::fillLeft;
using printlines::fillRight;

constexpr int kPlanItemsText = 9227;
constexpr int kPlanItems = 6;
constexpr int kFirstOptionCol = 8;
constexpr int kSecondCaptionOffset = 26;

// 730 and 732: "(key) <header>: <value> <header>: <value>", two a line, of
// the rows whose first value is not blank.
void twoValueEntries(PreviewContext& context, int secondCol, int firstWidth)
{
    const Grid& grid = context.grdPrint;
    EntryLines lines(2, [&context](const QString& line) { context.doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid)) {
        if (cell(grid, row, 1).isEmpty())
            continue;
        lines.add(u'(' + fillRight(cell(grid, row, 0), 4) + QStringLiteral(") ") +
                  cell(grid, 0, 1) + QStringLiteral(": ") +
                  fillLeft(cell(grid, row, 1), firstWidth) + cell(grid, 0, secondCol) +
                  QStringLiteral(": ") + fillLeft(cell(grid, row, secondCol), 7));
    }
    lines.finish();
}

// 733: per plan its key line, its six items, then its options three a line;
// an option column hidden on the sheet is left out.
void planLines(PreviewContext& context, int mmc)
{
    const Grid& grid = context.grdPrint;
    dao::Recordset captions = context.info.rows(QStringLiteral("mmc_text"),
                                                dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    auto caption = [&](int id) {
        return GetItemTextById(context.state, captions, id);
    };
    auto write = [&context](const QString& line) {
        context.doc.addParagraph(line);
    };
    const QString itemsLabel = fillLeft(u' ' + GetLangText(context.state, kPlanItemsText), 18);

    for (const int row : gridprint::shownRows(grid)) {
        write(u'(' + cell(grid, 0, 0) + QStringLiteral(": ") + fillLeft(cell(grid, row, 0), 5) +
              caption(1) + u' ' + caption(27) + QStringLiteral(": ") + cell(grid, row, 1) + u')');
        QString items = itemsLabel + QStringLiteral(": ");
        for (int item = 1; item <= kPlanItems; ++item)
            items += QString::number(item) + u'(' + fillRight(cell(grid, row, item + 1), 2) +
                     QStringLiteral(")     ");
        write(items);

        EntryLines options(3, write, QStringLiteral(" "), EndRule::longerThan(1));
        for (const int col : gridprint::shownColumns(grid, kFirstOptionCol))
            options.add(fillLeft(caption(col) + u' ' + caption(col + kSecondCaptionOffset), 17) +
                        QStringLiteral(": ") + fillLeft(cell(grid, row, col), 10));
        options.finish();
    }
}

// 734: "(key) " and every value column under its header in row 1, two rows a
// line with two blanks between them; hidden columns print too.
void tableEntries(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    EntryLines lines(2, [&context](const QString& line) { context.doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid)) {
        QString entry = u'(' + fillRight(cell(grid, row, 0), 3) + QStringLiteral(") ");
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            entry += cell(grid, 1, col) + QStringLiteral(": ") + fillLeft(cell(grid, row, col), 4);
        if (lines.count() % 2 == 1)
            entry += QStringLiteral("  ");
        lines.add(entry);
    }
    lines.finish();
}

// 735: "(station)value", eight a line.
void stationValues(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    EntryLines lines(8, [&context](const QString& line) { context.doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        lines.add(u'(' + fillRight(cell(grid, row, 1), 4) + u')' + fillLeft(cell(grid, row, 2), 4));
    lines.finish();
}

// 736 and 737: a line per row of every column under its header.
void settingRows(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString line;
        for (int col = 0; col < grid.Cols(); ++col)
            line += cell(grid, 0, col) + QStringLiteral(": ") + fillLeft(cell(grid, row, col), 8);
        context.doc.addParagraph(line);
    }
}

} // namespace

Result<void> previewListSheet(PreviewContext& context, int mmc)
{
    switch (mmc) {
    case 730:
        twoValueEntries(context, 2, 13);
        break;
    case 732:
        context.doc.addParagraph(gridprint::groupLine(context.sheet));
        twoValueEntries(context, 3, 9);
        break;
    case 733:
        planLines(context, mmc);
        break;
    case 734:
        tableEntries(context);
        break;
    case 735:
        stationValues(context);
        break;
    case 736:
    case 737:
        settingRows(context);
        break;
    default: // 731 has no preview
        break;
    }
    return {};
}

} // namespace mmc720
