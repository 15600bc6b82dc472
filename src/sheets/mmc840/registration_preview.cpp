// The preview of 840 and 846: per shown row its station key, then each
// shown data column's caption and cell, two a line; a line holding nothing
// but its indent is not written.

#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheets/common/grid_print.h"
#include "sheets/mmc840/mmc840_cases.h"

namespace mmc840 {

namespace {

constexpr int kRegistrationPreviewKeyWidth = 4;
constexpr int kCaptionWidth = 11;
constexpr int kCellWidth = 25;
constexpr int kRegistrationPreviewPerLine = 2;
constexpr int kRegistrationPreviewIndent = 7;
constexpr int kStationCol = 1;

} // namespace

Result<void> previewRegistration(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    auto write = [&context](const QString& line) {
        context.doc.addParagraph(line);
    };
    const QList<int> cols = gridprint::shownColumns(grid, grid.FixedCols());
    for (const int row : gridprint::shownRows(grid)) {
        printlines::EntryLines lines(kRegistrationPreviewPerLine, write,
                                     QString(kRegistrationPreviewIndent, u' '),
                                     printlines::EndRule::longerThan(kRegistrationPreviewIndent));
        lines.startLine(
            gridprint::key(gridprint::cell(grid, row, kStationCol), kRegistrationPreviewKeyWidth));
        for (const int col : cols)
            lines.add(printlines::fillLeft(gridprint::header(grid, col), kCaptionWidth) +
                      QStringLiteral(": ") +
                      printlines::fillLeft(gridprint::cell(grid, row, col), kCellWidth));
        lines.finish();
    }
    return {};
}

} // namespace mmc840
