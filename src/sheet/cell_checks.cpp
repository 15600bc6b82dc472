#include "sheet/cell_checks.h"

#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kRangeFrom = 2025;
constexpr int kRangeTo = 2026;
constexpr int kRangeEnd = 2027;
constexpr int kRangeTitle = 2028;
constexpr int kCutQuestion = 2392;
constexpr int kCutCharacters = 2393;
constexpr int kCutConfirm = 2394;

} // namespace

void showRangeMessage(SheetContext& context, int minimum, int maximum)
{
    const AppState& state = context.state;
    const QString text = GetLangText(state, kRangeFrom) + u' ' + QString::number(minimum) + u' ' +
                         GetLangText(state, kRangeTo) + u' ' + QString::number(maximum) +
                         GetLangText(state, kRangeEnd);
    context.ui.messages().inform(text, GetLangText(state, kRangeTitle),
                                 UserMessages::Icon::Critical);
}

void CheckRangeOfCell(SheetContext& context, int minimum, int maximum, int value)
{
    if (minimum <= value && value <= maximum)
        return;
    showRangeMessage(context, minimum, maximum);
    Grid& grid = context.form.grdForm;
    grid.setTextMatrix(grid.Row(), grid.Col(), context.form.edit.gOldCellText);
    context.form.edit.gEditValid = false;
}

bool askToCutText(SheetContext& context, int limit)
{
    const AppState& state = context.state;
    const QString text = GetLangText(state, kCutQuestion) + QStringLiteral(" (%1) ").arg(limit) +
                         GetLangText(state, kCutCharacters) + QStringLiteral("\r\n") +
                         GetLangText(state, kCutConfirm);
    return context.ui.messages().show(text, QString(), UserMessages::Icon::Question,
                                      UserMessages::Buttons::YesNo) == UserMessages::Answer::Yes;
}
