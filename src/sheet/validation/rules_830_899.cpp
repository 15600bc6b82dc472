#include "sheet/validation/rules_830_899.h"

#include <limits>

#include "platform/grid/grid.h"
#include "platform/grid/selector.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/text_letters.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/cell_entry.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kRules830899RangeFrom = 2025;
constexpr int kRules830899RangeTo = 2026;
constexpr int kRules830899RangeEnd = 2027;
constexpr int kRules830899RangeTitle = 2028;

// The ports of the SIP and H.323 settings.
constexpr int kLowestPort = 1024;
constexpr int kHighestPort = 65535;

// Sheet 8301: the one row that holds no address (the address choice).
constexpr int kChoiceRow8301 = 4;

// Sheet 834.
constexpr int kNumberKind834 = 745;

// Sheet 853: the item words of the record types whose entries go in blocks.
constexpr int kBlockOfFourItem = 4;
constexpr int kBlockOfEightItem = 5;
constexpr int kOtherBlockOfFourItem = 6;
constexpr int kEntryNumberCol853 = 1;

// Column 2 of the address lists and of 840 and 854.
constexpr int kValueCol = 2;
// 854's hour, and the reason its save refuses a minute without one.
constexpr int kHourCol854 = 1;
constexpr int kIncompleteText = 9427;

void checkPort(AfterEditCheck& check)
{
    check.refuseOutsideRange(kLowestPort, kHighestPort);
}

void checkAddress830(AfterEditCheck& check, bool lenient = false)
{
    CheckIpAddressOfCell(check.context, check.row, check.col, lenient);
}

void cutTo830(AfterEditCheck& check, int limit)
{
    CheckLengthOfCell(check.context, check.row, check.col, limit);
}

// 834's own range check: the number is taken as typed, fractions and all,
// and the message names the lowest value as its row shows it.
void checkRange834(AfterEditCheck& check, int minimum, const QString& shownMinimum, int maximum)
{
    const double value = TextConv::leadingNumber(check.text);
    if (minimum <= value && value <= maximum)
        return;
    const QString message = check.langText(kRules830899RangeFrom) + shownMinimum +
                            check.langText(kRules830899RangeTo) + u' ' + QString::number(maximum) +
                            u' ' + check.langText(kRules830899RangeEnd);
    check.context.ui.messages().inform(message, check.langText(kRules830899RangeTitle),
                                       UserMessages::Icon::Critical);
    check.refuse();
}

void rule8301(AfterEditCheck& check)
{
    if (check.row != kChoiceRow8301)
        checkAddress830(check);
}

void rule8311(AfterEditCheck& check)
{
    switch (check.col) {
    case 2:
    case 3:
    case 4:
    case 9:
        checkAddress830(check);
        break;
    case 5:
        check.refuseOutsideRange(0, 60);
        break;
    default:
        break;
    }
}

void rule834(AfterEditCheck& check)
{
    const int row = check.row;
    if (row == 3) {
        cutTo830(check, 4);
    } else if (row == 10) {
        cutTo830(check, 16);
    } else if (row == 11) {
        checkAddress830(check);
    } else if (row >= 12 && row <= 15) {
        checkRange834(check, 0, QStringLiteral(" 0 "), 32766);
    } else if (row == 18) {
        checkRange834(check, 1, QStringLiteral(" (1) "), 250);
    } else if (row == 22) {
        if (check.services.CheckNumberOfKind)
            check.services.CheckNumberOfKind(check.context, kNumberKind834, check.text);
    }
}

void rule836(AfterEditCheck& check)
{
    const int row = check.row;
    if (row == 4 || row == 9)
        checkAddress830(check);
    else if (row >= 5 && row <= 7)
        cutTo830(check, 16);
    else if (row == 8)
        cutTo830(check, 3);
}

void rule838(AfterEditCheck& check)
{
    if (check.col == 1)
        checkAddress830(check);
}

void addressInValueCol(AfterEditCheck& check)
{
    if (check.col == kValueCol)
        checkAddress830(check);
}

// The size of the blocks whose entries share a value, by the record type
// the group selector shows; 0 when the type's entries stand alone.
int blockSize853(AfterEditCheck& check)
{
    const QString type = check.context.form.cboGroup.Text().trimmed();
    // A type without its word in the item list matches no word.
    if (type.isEmpty())
        return 0;
    auto word = [&](int id) {
        return GetItemTextById(check.context.state, check.items(), id);
    };
    if (type == word(kBlockOfFourItem) || type == word(kOtherBlockOfFourItem))
        return 4;
    if (type == word(kBlockOfEightItem))
        return 8;
    return 0;
}

// A value typed in one entry goes to every entry of its block: the entry
// numbers kB + 1 to kB + B.
void rule853(AfterEditCheck& check)
{
    const int size = blockSize853(check);
    if (size == 0)
        return;
    const Grid& grid = check.grid();
    auto entryNumber = [&](int r) {
        return qint64(wholeNumberOf(grid.TextMatrix(r, kEntryNumberCol853)));
    };
    const qint64 zeroBased = entryNumber(check.row) - 1;
    // Floor division, so 0 falls in the block that ends with it.
    const qint64 block = zeroBased >= 0 ? zeroBased / size : -((-zeroBased + size - 1) / size);
    const qint64 first = block * size + 1;
    const qint64 last = first + size - 1;
    const QString value = grid.TextMatrix(check.row, check.col);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        const qint64 number = entryNumber(r);
        if (r != check.row && first <= number && number <= last)
            check.setCell(r, check.col, value);
    }
}

void rule837(AfterEditCheck& check)
{
    switch (check.row) {
    case 7:
    case 8:
    case 17:
    case 18:
        checkPort(check);
        break;
    case 23:
    case 24:
        checkAddress830(check);
        break;
    default:
        break;
    }
}

void rule8341(AfterEditCheck& check)
{
    if (check.row == 15 || check.row == 16)
        checkPort(check);
}

void rule8361(AfterEditCheck& check)
{
    if (check.row == 5 || check.row == 7)
        checkAddress830(check, true);
}

void rule8370(AfterEditCheck& check)
{
    switch (check.row) {
    case 7:
    case 8:
    case 17:
    case 18:
        checkPort(check);
        break;
    default:
        break;
    }
}

// Column 2 holds a number that means something only for the value in
// column 1, so a new value there starts it again. Without that value the
// number would be stored as nothing: the cell refuses it for the reason
// the save would give.
void rule854(AfterEditCheck& check)
{
    if (check.col == kHourCol854) {
        check.setCell(check.row, kValueCol, QStringLiteral("0"));
        return;
    }
    if (check.col != kValueCol || check.blank() || !check.cell(check.row, kHourCol854).isEmpty())
        return;
    const Grid& grid = check.grid();
    check.refuseWith(textletters::cellPlace(check.context.state, grid, check.mmc, check.row,
                                            kHourCol854, grid.TextMatrix(check.row, kHourCol854)) +
                     u' ' + check.langText(kIncompleteText));
}

} // namespace

void addRulesOfMmc830To899(AfterEditRules& rules)
{
    using enum AfterEditPhase;
    rules.setRule(BeforeTable, 8301, rule8301);
    rules.setRule(BeforeTable, 8311, rule8311);
    rules.setRule(BeforeTable, 834, rule834);
    rules.setRule(BeforeTable, 836, rule836);
    rules.setRule(BeforeTable, 838, rule838);
    for (const int mmc : {848, 8480})
        rules.setRule(BeforeTable, mmc, addressInValueCol);
    rules.setRule(BeforeTable, 853, rule853);
    rules.setRule(AfterTable, 837, rule837);
    rules.setRule(AfterTable, 8341, rule8341);
    rules.setRule(AfterTable, 8361, rule8361);
    rules.setRule(AfterTable, 8370, rule8370);
    rules.setRule(AfterTable, 840, addressInValueCol);
    rules.setRule(AfterTable, 854, rule854);
}
