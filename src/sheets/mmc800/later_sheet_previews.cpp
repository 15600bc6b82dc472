// The previews of sheets 810 to 829, 8201 and 8202, which another family
// shows and saves: each reads only the grid copy and the group selector, in
// one of four shapes described by a table (a line per row of captioned
// cells, a labelled line per row, a list of keyed entries, or a row's
// captioned cells wrapped after a key).

#include <algorithm>

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheets/common/grid_print.h"
#include "sheets/mmc800/mmc800_cases.h"

namespace mmc800 {

namespace {

using printlines::EndRule;
using printlines::EntryLines;
using printlines::fillLeft;
using printlines::fillRight;

enum class GroupLine
{
    None,
    Plain,     // label and entry as the window shows them
    Bracketed, // "( label : entry )"
};

enum class Shape
{
    CaptionedRow, // a line per row: caption and cell of every column
    LabelledRow,  // a line per row: label, then value
    EntryList,    // an entry per row: key, then value, so many a line
    WrappedRow,   // a key per row, then its captioned cells, so many a line
};

// How a cell is written in a shape: padded (or right-aligned) to a width.
struct Width
{
    int width = 0;
    bool right = false;

    QString of(const QString& text) const
    {
        return right ? fillRight(text, width) : fillLeft(text, width);
    }
};

struct PreviewShape
{
    QList<int> mmcs;
    GroupLine group;
    Shape shape;
    int keyCol;          // the label or key
    int valueCol;        // the value (lists and labelled rows)
    Width key;           // the key or label
    Width cell;          // the value or cell
    Width caption;       // a cell's caption (wrapped rows)
    QString separator;   // between a caption and its cell
    QString after;       // after each cell of a captioned row
    int perLine;         // entries a line
    QString indent;      // continuation lines of wrapped rows
    bool countPerRow;    // the entry count starts again with every row
    bool closingLineEnd; // the last line of a list carries a line end
};

const QList<PreviewShape>& shapes()
{
    const QString six(6, u' ');
    const QString nine(9, u' ');
    // clang-format off
    static const QList<PreviewShape> table = {
        // mmcs        group line            shape                key val  key        cell  caption separator after         per indent count  line end
        {{816},        GroupLine::Plain,     Shape::CaptionedRow, 0, 0,  {},        {},   {},   ": ",  QStringLiteral("     "), 0, {},  false, false},
        {{826},        GroupLine::None,      Shape::CaptionedRow, 0, 0,  {},        {6},  {},   " : ", {},                     0, {},  false, false},
        {{823},        GroupLine::Bracketed, Shape::LabelledRow,  1, 2,  {34},      {},   {},   ": ",  {},                     0, {},  false, false},
        {{825},        GroupLine::None,      Shape::LabelledRow,  0, 1,  {23},      {},   {},   ": ",  {},                     0, {},  false, false},
        {{829},        GroupLine::Bracketed, Shape::LabelledRow,  0, 1,  {23},      {},   {},   ": ",  {},                     0, {},  false, false},
        {{820},        GroupLine::None,      Shape::EntryList,    0, 1,  {6},       {17}, {},   {},    {},                     3, {},  false, false},
        {{822},        GroupLine::None,      Shape::EntryList,    2, 3,  {4, true}, {8},  {},   {},    {},                     6, {},  false, true},
        {{824},        GroupLine::None,      Shape::WrappedRow,   0, 1,  {3, true}, {15}, {11}, ": ",  {},                     3, six, false, false},
        {{8201, 8202}, GroupLine::None,      Shape::WrappedRow,   0, -1, {6},       {23}, {11}, ": ",  {},                     2, nine, true, false},
    };
    // clang-format on
    return table;
}

void captionedRows(PreviewContext& context, const PreviewShape& shape)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString line;
        // Every column, hidden ones too.
        for (int col = 0; col < grid.Cols(); ++col)
            line += gridprint::header(grid, col) + shape.separator +
                    shape.cell.of(gridprint::cell(grid, row, col)) + shape.after;
        context.doc.addParagraph(line);
    }
}

void labelledRows(PreviewContext& context, const PreviewShape& shape)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid))
        context.doc.addParagraph(shape.key.of(gridprint::cell(grid, row, shape.keyCol)) +
                                 shape.separator + gridprint::cell(grid, row, shape.valueCol));
}

void entryList(PreviewContext& context, const PreviewShape& shape)
{
    const Grid& grid = context.grdPrint;
    auto write = [&](const QString& line) {
        context.doc.addParagraph(line);
    };
    EntryLines lines(shape.perLine, write);
    for (const int row : gridprint::shownRows(grid))
        lines.add(u'(' + shape.key.of(gridprint::cell(grid, row, shape.keyCol)) +
                  QStringLiteral(") ") + shape.cell.of(gridprint::cell(grid, row, shape.valueCol)));
    if (!shape.closingLineEnd) {
        lines.finish();
        return;
    }
    if (!lines.line().trimmed().isEmpty())
        write(lines.line() + QStringLiteral("\r\n"));
}

void wrappedRows(PreviewContext& context, const PreviewShape& shape)
{
    const Grid& grid = context.grdPrint;
    EntryLines lines(
        shape.perLine, [&](const QString& line) { context.doc.addParagraph(line); }, shape.indent,
        EndRule::longerThan(int(shape.indent.size())));
    const int first = shape.valueCol < 0 ? grid.FixedCols() : shape.valueCol;
    for (const int row : gridprint::shownRows(grid)) {
        lines.startLine(u'(' + shape.key.of(gridprint::cell(grid, row, shape.keyCol)) +
                        QStringLiteral(") "));
        if (shape.countPerRow)
            lines.restartCount();
        // Every column, hidden ones too.
        for (int col = first; col < grid.Cols(); ++col)
            lines.add(shape.caption.of(gridprint::header(grid, col)) + shape.separator +
                      shape.cell.of(gridprint::cell(grid, row, col)));
        lines.finish();
    }
}

// 810's card status: a captioned line per row when the grid has more than
// two columns, two captioned cells per row when it has rows, else its one
// caption line.
void cardStatus(PreviewContext& context)
{
    const Grid& grid = context.grdPrint;
    if (grid.Cols() > 2) {
        for (const int row : gridprint::shownRows(grid)) {
            QString line;
            for (int col = 0; col < grid.Cols(); ++col)
                line += gridprint::header(grid, col) + QStringLiteral(": ") +
                        fillLeft(gridprint::cell(grid, row, col), col <= 1 ? 6 : 15);
            context.doc.addParagraph(line);
        }
        return;
    }
    if (grid.Rows() >= 2) {
        for (const int row : gridprint::shownRows(grid))
            context.doc.addParagraph(gridprint::header(grid, 0) + QStringLiteral(": ") +
                                     fillLeft(gridprint::cell(grid, row, 0), 6) +
                                     gridprint::header(grid, 1) + QStringLiteral(": ") +
                                     gridprint::cell(grid, row, 1));
        return;
    }
    context.doc.addParagraph(gridprint::cell(grid, 0, 0) + QStringLiteral(" : ") +
                             gridprint::cell(grid, 0, 1));
}

} // namespace

Result<void> previewLaterSheet(PreviewContext& context, int mmc)
{
    if (mmc == 810) {
        cardStatus(context);
        return {};
    }
    const auto found = std::ranges::find_if(
        shapes(), [mmc](const PreviewShape& shape) { return shape.mmcs.contains(mmc); });
    if (found == shapes().end())
        return {};
    const PreviewShape& shape = *found;
    if (shape.group == GroupLine::Plain)
        context.doc.addParagraph(context.sheet.groupLabel + QStringLiteral(" : ") +
                                 context.sheet.groupText);
    else if (shape.group == GroupLine::Bracketed)
        context.doc.addParagraph(gridprint::groupLine(context.sheet));
    switch (shape.shape) {
    case Shape::CaptionedRow:
        captionedRows(context, shape);
        break;
    case Shape::LabelledRow:
        labelledRows(context, shape);
        break;
    case Shape::EntryList:
        entryList(context, shape);
        break;
    case Shape::WrappedRow:
        wrappedRows(context, shape);
        break;
    }
    return {};
}

} // namespace mmc800
