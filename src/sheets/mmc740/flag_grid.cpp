// The read-only sheets: 754 lists the records of two codes as item words,
// and 755 shows the flag text of its one record ("1" set, anything else or
// nothing clear) as flags 1 to 24, eight a row; on kinds 9 to 16 only the
// first eight are used. Neither saves; 755 prints and previews its flags.

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc740/mmc740_cases.h"
#include "sheets/mmc740/small_kinds.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

constexpr int kFlagsPerRow = 8;
constexpr int kBlocks = 3;
constexpr int kSetText = 294;
constexpr int kClearText = 10000;
// The print: the flag's number, "(" and its word fill 6, the entry 10;
// flags 5 to 8 stand under 12 blanks.
constexpr int kFlagWordWidth = 6;
constexpr int kFlagEntryWidth = 10;
constexpr int kSecondLineIndent = 12;
constexpr int kFlagGridPreviewWidth = 7;

// The word of flag `number` (from 1) of the trimmed flag text.
QString flagWord(const AppState& state, const QString& flags, int number)
{
    return GetLangText(state,
                       flags.mid(number - 1, 1) == QStringLiteral("1") ? kSetText : kClearText);
}

} // namespace

Result<void> displayCodeList(SheetContext& context, int mmc, int, int)
{
    if (!context.items)
        return storedvalue::noLookups(mmc);
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
    auto codes = context.state.gWorkDb.openTable(QString::number(mmc));
    if (!codes)
        return codes.error();
    for (; !codes->isEOF(); codes->moveNext()) {
        const int row = grid.Rows();
        grid.setRows(row + 1);
        for (const int col : {0, 1})
            grid.setTextMatrix(
                row, col,
                storedvalue::optionWord(context.state, *context.items, codes->value(col), 0,
                                        GetItemTextById(context.state, *context.items, 0)));
    }
    return {};
}

Result<void> displayFlagGrid(SheetContext& context, int mmc, int, int)
{
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    auto record = context.state.gWorkDb.openTable(QString::number(mmc));
    if (!record)
        return record.error();
    const QString flags = record->isEOF() ? QString() : storedvalue::trimmedText(record->value(0));
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const int index = row - grid.FixedRows();
        grid.setTextMatrix(row, 0, QString::number(index + 1));
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            grid.setTextMatrix(row, col,
                               flagWord(context.state, flags, index * kFlagsPerRow + col));
    }
    hideRowsOfSmallKind(grid, context.state.gSystemKind);
    return {};
}

Result<void> printFlagGrid(PrintFileContext& context, int)
{
    const AppState& state = context.state;
    // An empty table's flags are all clear, as its sheet shows them.
    dao::Recordset& table = context.table;
    table.moveFirst();
    const QString flags = table.isEOF() ? QString() : storedvalue::trimmedText(table.value(0));
    const QString block = GetItemTextById(state, context.captions, 0);
    const QString label = GetItemTextById(state, context.captions, 1);
    const int blocks = smallKind(state.gSystemKind) ? 1 : kBlocks;
    for (int k = 1; k <= blocks; ++k) {
        context.writeLine(u'(' + block + u' ' + QString::number(k) + QStringLiteral(" )"));
        QString line = label + QStringLiteral(": ");
        for (int flag = 1; flag <= kFlagsPerRow; ++flag) {
            const QString word = flagWord(state, flags, kFlagsPerRow * (k - 1) + flag);
            line += printlines::fillLeft(
                printlines::fillLeft(QString::number(flag) + u'(' + word, kFlagWordWidth) + u')',
                kFlagEntryWidth);
            // The blank start of the line after flag 8 is never written.
            if (flag % 4 == 0) {
                context.writeLine(line);
                line = QString(kSecondLineIndent, u' ');
            }
        }
    }
    return {};
}

Result<void> previewFlagGrid(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        context.doc.addParagraph(QStringLiteral("( ") + gridprint::cell(grid, 0, 0) +
                                 QStringLiteral(" : ") + gridprint::cell(grid, row, 0) +
                                 QStringLiteral(" )"));
        QString line = QStringLiteral("  ");
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
            line += gridprint::cell(grid, 1, col) + QStringLiteral(": ") +
                    printlines::fillLeft(gridprint::cell(grid, row, col), kFlagGridPreviewWidth);
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc740
