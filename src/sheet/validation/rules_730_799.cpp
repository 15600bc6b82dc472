#include "sheet/validation/rules_730_799.h"

#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/cell_entry.h"
#include "shell/lookups.h"

namespace {

// Sheet 760: the entry name, and the cells a new name resets to the word
// of the value 0.
constexpr int kNameCol760 = 1;
constexpr int kNameLength760 = 10;
constexpr int kFirstResetCol760 = 2;
constexpr int kLastResetCol760 = 9;
constexpr int kRules730799ResetItem = 0;

// Sheet 761: the column typed as digits and shown with two decimals.
constexpr int kPriceCol761 = 2;

void rule760(AfterEditCheck& check)
{
    if (check.col != kNameCol760)
        return;
    CheckLengthOfCell(check.context, check.row, check.col, kNameLength760);
    if (!check.valid())
        return;
    const QString reset =
        GetItemTextById(check.context.state, check.items(), kRules730799ResetItem);
    for (int c = kFirstResetCol760; c <= kLastResetCol760; ++c)
        check.setCell(check.row, c, reset);
}

// The digits typed into 761's column 2 as the amount they stand for: the
// last two are the decimals, and digits past the fourth are dropped.
QString amountOfDigits(const QString& digits)
{
    switch (digits.size()) {
    case 0:
        return digits;
    case 1:
        return QStringLiteral("0.0") + digits;
    case 2:
        return QStringLiteral("0.") + digits;
    case 3:
        return digits.left(1) + u'.' + digits.mid(1, 2);
    default:
        return digits.left(2) + u'.' + digits.mid(2, 2);
    }
}

// Not listed for the country whose sheet keeps the digits as typed.
void rule761(AfterEditCheck& check)
{
    if (check.col != kPriceCol761)
        return;
    // An amount typed with its point is already in the shown form; read as
    // digits it would gain a second point.
    if (check.text.contains(u'.'))
        return;
    check.setCell(check.row, check.col, amountOfDigits(check.text));
}

} // namespace

void addRulesOfMmc730To799(AfterEditRules& rules)
{
    using enum AfterEditPhase;
    rules.setRule(BeforeTable, 760, rule760);
    rules.setRule(AfterTable, 761, rule761);
}
