/*
 * Decides whether the text just typed into a sheet cell may stand. CheckCellWithMmc217 applies the
 * rules of the sheet, then copies an accepted cell to its paired row. The verdict travels in
 * gEditValid rather than in a return value: a refusal puts gOldCellText back into the grid and
 * clears the flag, and the copy step reads it. Nothing here sets the flag again, so one left
 * cleared by an earlier edit would stop the copy.
 */
#include "sheet/cell_checks.h"

#include <algorithm>
#include <limits>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/text/conversions.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kCellChecksErrorTitle = 2024;
constexpr int kRangeFrom = 2025;
constexpr int kRangeTo = 2026;
constexpr int kRangeEnd = 2027;
constexpr int kRangeTitle = 2028;
constexpr int kNeedsBothNumbers = 2035;
constexpr int kSameAsOwnNumber = 2036;
constexpr int kCutQuestion = 2392;
constexpr int kCutCharacters = 2393;
constexpr int kCutConfirm = 2394;

// The item word of sheet 102's column 2 that needs both numbers of its row.
constexpr int kBothNumbersItem = 4;

const QString kPairTable = QStringLiteral("217");
const QString kCellChecksPortNo = QStringLiteral("port_no");

// The question whether to cut a text, with `count` between its two texts.
bool askToCut(SheetContext& context, const QString& count)
{
    // The texts are joined without spaces, so `count` has to bring its own: check102 passes " 20
    // ", askToCutText " (20) ".
    const AppState& state = context.state;
    const QString text = GetLangText(state, kCutQuestion) + count +
                         GetLangText(state, kCutCharacters) + QStringLiteral("\r\n") +
                         GetLangText(state, kCutConfirm);
    return context.ui.messages().show(text, QString(), UserMessages::Icon::Question,
                                      UserMessages::Buttons::YesNo) == UserMessages::Answer::Yes;
}

// The number check is an optional service; where it is not installed the text passes unchanged.
void checkNumberOfKind(SheetContext& context, const SheetServices& services, int kind,
                       QString& text)
{
    if (services.CheckNumberOfKind)
        services.CheckNumberOfKind(context, kind, text);
}

// Restores the grid and clears the flag together; doing one alone would leave a refused text on
// show or an old one marked accepted. The caller's `text` is not restored.
void refuseCell(SheetContext& context, int row, int col)
{
    context.form.grdForm.setTextMatrix(row, col, context.form.edit.gOldCellText);
    context.form.edit.gEditValid = false;
}

// For refusals that need a reason shown. The empty text of sheet 100 and a declined cut go
// straight to refuseCell, without a message.
void refuseWithError(SheetContext& context, int row, int col, int textNumber)
{
    const AppState& state = context.state;
    context.ui.messages().inform(GetLangText(state, textNumber),
                                 GetLangText(state, kCellChecksErrorTitle),
                                 UserMessages::Icon::Critical);
    refuseCell(context, row, col);
}

// Sheet 102: a forward needs both numbers of its row, a number may not be
// the row's own, and the names are held to the cell's limit.
void check102(SheetContext& context, const SheetServices& services, QString& text, int row, int col,
              const QString& limit, int itemId)
{
    Grid& grid = context.form.grdForm;
    // Blanks count as empty: with column 4 filled and column 5 holding two spaces, item 4 is
    // refused.
    if (col == 2 && itemId == kBothNumbersItem &&
        (grid.TextMatrix(row, 4).trimmed().isEmpty() ||
         grid.TextMatrix(row, 5).trimmed().isEmpty()))
        return refuseWithError(context, row, col, kNeedsBothNumbers);
    if (col >= 3 && col <= 7 && text == grid.TextMatrix(row, 1).trimmed())
        return refuseWithError(context, row, col, kSameAsOwnNumber);

    // Columns 3 to 7 are checked as kind 10, the even ones from 8 to 14 as kind 1020. The last
    // branch therefore gets just the odd ones from 9 to 15: column 10 is a number, column 11 a
    // name.
    if (col >= 3 && col <= 7) {
        checkNumberOfKind(context, services, 10, text);
    } else if (col >= 8 && col <= 15 && col % 2 == 0) {
        checkNumberOfKind(context, services, 1020, text);
    } else if (col >= 9 && col <= 15) {
        // A limit text without a leading number counts as 0, so a cell that is not blank then
        // brings up the question. The length is taken from the trimmed grid cell, not from `text`.
        const int maximum = wholeNumberOf(limit);
        const QString cell = grid.TextMatrix(row, col).trimmed();
        if (cell.size() <= maximum)
            return;
        if (askToCut(context, u' ' + limit + u' ')) {
            // With limit 20, a name of 23 characters keeps its first 20. QString::left gives the
            // whole string for a negative count, hence the floor of 0. Grid and `text` are both
            // set, so the caller goes on with what the cell shows.
            text = cell.left(std::max(maximum, 0));
            grid.setTextMatrix(row, col, text);
        } else {
            refuseCell(context, row, col);
        }
    }
}

// Copies the edited cell to the first other row whose port table 217 pairs
// with the edited row's port. A row that shows the entry already keeps the
// value it was shown from (the grid gives it back with its text).
void copyToPairedRow(SheetContext& context, int row, int col)
{
    // Column 0 holds the port number of a row. If port 5 is paired with port 9, the edited column
    // is copied to the first other row whose column 0 begins with 9. A table that cannot be opened
    // counts as no pair.
    Grid& grid = context.form.grdForm;
    auto pairs = context.state.gWorkDb.openTable(
        kPairTable, dao::Criteria().eq(kCellChecksPortNo, wholeNumberOf(grid.TextMatrix(row, 0))));
    if (!pairs || pairs->isEOF())
        return; // no pair: nothing to copy
    const QVariant paired = pairs->value(1);
    if (paired.isNull() || paired.toInt() == EmptyWord)
        return;
    const int pairedPort = paired.toInt();
    // Starts below the fixed heading rows and leaves out the edited row, so a port paired with
    // itself does not end the search there.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (r != row && wholeNumberOf(grid.TextMatrix(r, 0)) == pairedPort) {
            grid.setTextMatrix(r, col, grid.TextMatrix(row, col));
            return;
        }
    }
}

} // namespace

// The clamp comes before the narrowing to int: 4294967301 would otherwise wrap to 5 and pass a
// check for 1 to 8, but now becomes 2147483647 and fails it.
int wholeNumberOf(const QString& text)
{
    return int(std::clamp<qint64>(TextConv::leadingInteger(text), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

void showRangeMessage(SheetContext& context, int minimum, int maximum)
{
    const AppState& state = context.state;
    const QString text = GetLangText(state, kRangeFrom) + u' ' + QString::number(minimum) + u' ' +
                         GetLangText(state, kRangeTo) + u' ' + QString::number(maximum) +
                         GetLangText(state, kRangeEnd);
    context.ui.messages().inform(text, GetLangText(state, kRangeTitle),
                                 UserMessages::Icon::Critical);
}

// Both ends belong to the range: for 1 to 30, 30 passes and 31 is refused. The cell restored is
// the grid's current one, so the edited cell must still be current at the call.
void CheckRangeOfCell(SheetContext& context, int minimum, int maximum, int value)
{
    if (minimum <= value && value <= maximum)
        return;
    showRangeMessage(context, minimum, maximum);
    Grid& grid = context.form.grdForm;
    grid.setTextMatrix(grid.Row(), grid.Col(), context.form.edit.gOldCellText);
    context.form.edit.gEditValid = false;
}

// Just asks; the caller does the cutting, or the refusing on No.
bool askToCutText(SheetContext& context, int limit)
{
    return askToCut(context, QStringLiteral(" (%1) ").arg(limit));
}

void CheckCellWithMmc217(SheetContext& context, const SheetServices& services, int mmc,
                         QString& text, int row, int col, const QString& limit, int itemId)
{
    switch (mmc) {
    case 100:
        if (text.isEmpty())
            refuseCell(context, row, col);
        break;
    case 102:
        check102(context, services, text, row, col, limit, itemId);
        break;
    // A text without a leading number counts as 0, below the minimum, so empty cells and words are
    // refused too, here and on sheet 310.
    case 301:
        CheckRangeOfCell(context, 1, 30, wholeNumberOf(text));
        break;
    case 310:
        CheckRangeOfCell(context, 1, 8, wholeNumberOf(text));
        break;
    case 743:
        if (col == 2)
            checkNumberOfKind(context, services, 7431, text);
        else if (col == 3)
            checkNumberOfKind(context, services, 7432, text);
        break;
    default:
        break;
    }
    // Read after the rules, as they may have cleared it. The copy takes its text from the grid, so
    // a name shortened on sheet 102 reaches the paired row in its short form.
    if (context.form.edit.gEditValid)
        copyToPairedRow(context, row, col);
}
