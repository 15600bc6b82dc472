#include "sheet/validation/rule_table.h"

#include <algorithm>
#include <limits>

#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

const QString kAfterEdit = QStringLiteral("AfterEdit");

constexpr int kRuleTableLengthText = 2033;
constexpr int kRuleTableLengthCharacters = 2034;
constexpr int kCutQuestion = 2392;
constexpr int kCutCharacters = 2393;
constexpr int kCutConfirm = 2394;

// Sheet 430's columns that go to their rule after the table even without
// a row in it.
constexpr int kRuleWithoutRowMmc = 430;

enum Kind
{
    NumberKind = 1,
    Range = 2,
    ShortestLength = 3,
    LongestLength = 5,
    ExactLength = 6,
    PairedPort = 7
};

// The cell's length as the grid holds it: blanks count.
int gridLength(const AfterEditCheck& check)
{
    return int(check.grid().TextMatrix(check.row, check.col).size());
}

// Refuses a text shorter than the parameter; true when it was.
bool refuseShorter(AfterEditCheck& check, const QString& parameter)
{
    if (gridLength(check) >= wholeNumberOf(parameter))
        return false;
    check.refuseWith(check.langText(kRuleTableLengthText) + u' ' + parameter + u' ' +
                     check.langText(kRuleTableLengthCharacters));
    return true;
}

// Offers to cut a text longer than the parameter (the number joined with
// `gap` on each side); true when the cell was cut.
bool offerCut(AfterEditCheck& check, const QString& parameter, const QString& gap)
{
    const int limit = wholeNumberOf(parameter);
    if (gridLength(check) <= limit)
        return false;
    const QString question = check.langText(kCutQuestion) + gap + parameter + gap +
                             check.langText(kCutCharacters) + QStringLiteral("\r\n") +
                             check.langText(kCutConfirm);
    const auto answer = check.context.ui.messages().show(
        question, QString(), UserMessages::Icon::Question, UserMessages::Buttons::YesNo);
    if (answer != UserMessages::Answer::Yes) {
        check.refuse();
        return false;
    }
    check.setCell(check.row, check.col,
                  check.grid().TextMatrix(check.row, check.col).left(std::max(limit, 0)));
    return true;
}

// The edited cell itself goes back on a refusal, wherever the grid's
// current cell is.
void checkRange(AfterEditCheck& check, const QString& parameter)
{
    check.refuseOutsideRange(wholeNumberOf(parameter.left(4)), wholeNumberOf(parameter.mid(4, 4)));
}

void runKind(AfterEditCheck& check, int kind, const QString& parameter)
{
    switch (kind) {
    case NumberKind:
        if (check.services.CheckNumberOfKind)
            check.services.CheckNumberOfKind(check.context, wholeNumberOf(parameter), check.text);
        break;
    case Range:
        checkRange(check, parameter);
        break;
    case ShortestLength:
        refuseShorter(check, parameter);
        break;
    case LongestLength:
        if (offerCut(check, parameter, QStringLiteral(" ")))
            check.text = check.grid().TextMatrix(check.row, check.col);
        break;
    case ExactLength:
        if (!refuseShorter(check, parameter))
            offerCut(check, parameter, QString());
        break;
    case PairedPort:
        CheckCellWithMmc217(check.context, check.services, check.mmc, check.text, check.row,
                            check.col, parameter,
                            GetItemIdByText(check.context.state, check.items(), check.text));
        break;
    default:
        break; // a row that names the cell without a check of its own
    }
}

} // namespace

bool checkAfterEditTable(AfterEditCheck& check)
{
    const auto rule = ruleRowForCell(check.context, kAfterEdit, check.mmc, check.row, check.col);
    if (!rule)
        return check.mmc == kRuleWithoutRowMmc && (check.col == 25 || check.col == 26);
    const int position = rule->position(check.row, check.col);
    const QVariant parameter = rule->valueAt(position);
    // A cell the table names without a parameter has nothing to be held to.
    if (parameter.isNull() || parameter.toString().isEmpty())
        return true;
    runKind(check, rule->kindAt(position), parameter.toString());
    return true;
}
