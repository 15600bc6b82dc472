#include "sheet/validation/rules_800_829.h"

#include <initializer_list>
#include <limits>

#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/sheet_context.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/cell_entry.h"
#include "shell/lookups.h"

namespace {

constexpr int kRules800829LengthText = 2033;
constexpr int kRules800829LengthCharacters = 2034;
constexpr int kFunctionUsed = 2040;
constexpr int kRules800829NoValueWord = 10000;

// The word of the value 0 in a sheet's item list.
constexpr int kZeroItem = 0;

// Sheet 801: the passcode cell and its length.
constexpr int kPasscodeRow = 1;
constexpr int kPasscodeLength = 4;

// Sheet 804: the port's function and its two numbers; the function whose
// timer counts to 999 rather than 3599.
constexpr int kFunctionCol = 1;
constexpr int kCountCol804 = 6;
constexpr int kTimerCol804 = 8;
const QString kShortTimerFunction = QStringLiteral("Varnik");

// Sheet 805: the rows below this one hold a digit, but for two rows.
constexpr int kLastFreeRow805 = 64;
constexpr int kFreeRows805[] = {74, 75};

// Sheets 8201 and 8202: the entry name and its length.
constexpr int kNameCol820 = 1;
constexpr int kNameLength820 = 12;

// Sheet 824: the station number, the name, its item words and its two
// lengths.
constexpr int kStationCol824 = 1;
constexpr int kNameCol824 = 2;
constexpr int kNameLength824 = 8;
constexpr int kFirstItemCol824 = 3;
constexpr int kSecondItemCol824 = 6;
constexpr int kDigitsCol824 = 4;
constexpr int kShownLengthCol824 = 5;

// Sheet 826: the word that marks the system itself.
const QString kSelf = QStringLiteral("SELF");

// Sheet 829: the printer's IP address.
constexpr int kAddressRow829 = 4;

// Sheets 807 and 8071: the rows whose fields move together.
constexpr int kSharedRow807 = 2;
constexpr int kSharedRow8071 = 11;

QString zeroWord(AfterEditCheck& check)
{
    return GetItemTextById(check.context.state, check.items(), kZeroItem);
}

void checkAddress(AfterEditCheck& check)
{
    CheckIpAddressOfCell(check.context, check.row, check.col, false);
}

void rule801(AfterEditCheck& check)
{
    if (check.row != kPasscodeRow)
        return;
    // The passcode is sent as typed, so blanks count as characters.
    const qsizetype length = check.grid().TextMatrix(check.row, check.col).size();
    if (length > kPasscodeLength)
        CheckLengthOfCell(check.context, check.row, check.col, kPasscodeLength);
    else if (length < kPasscodeLength)
        check.refuseWith(check.langText(kRules800829LengthText) + QStringLiteral(" (4) ") +
                         check.langText(kRules800829LengthCharacters));
}

// No two ports share a function, but for the word of the value 0. The last
// row takes any function, yet counts against the others.
void function804(AfterEditCheck& check)
{
    const Grid& grid = check.grid();
    if (check.row >= grid.Rows() - 1 || check.text == zeroWord(check))
        return;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (r != check.row && check.cell(r, kFunctionCol) == check.text) {
            check.refuseWith(check.langText(kFunctionUsed));
            return;
        }
    }
}

void rule804(AfterEditCheck& check)
{
    if (check.col == kFunctionCol)
        function804(check);
    else if (check.col == kCountCol804)
        check.refuseOutsideRange(1, 99);
    else if (check.col == kTimerCol804)
        check.refuseOutsideRange(
            0, check.cell(check.row, kFunctionCol) == kShortTimerFunction ? 999 : 3599);
}

void rule805(AfterEditCheck& check)
{
    const int lastRow = check.grid().Rows() - 1;
    if (check.row == lastRow) {
        check.refuseOutsideRange(0, 7);
        return;
    }
    if (check.row <= kLastFreeRow805)
        return;
    for (const int free : kFreeRows805)
        if (check.row == free)
            return;
    check.refuseOutsideRange(0, 9);
}

void rule8201(AfterEditCheck& check)
{
    if (check.col == kNameCol820)
        CheckLengthOfCell(check.context, check.row, check.col, kNameLength820);
    else if (check.col >= 2 && check.col <= 7)
        checkAddress(check);
}

void rule8202(AfterEditCheck& check)
{
    if (check.col == kNameCol820)
        CheckLengthOfCell(check.context, check.row, check.col, kNameLength820);
    else if (check.col == 2)
        checkAddress(check);
}

// A new name fills the row's empty cells with their defaults: the words of
// the value 0, the station number's digit count, and the name's length.
void name824(AfterEditCheck& check)
{
    CheckLengthOfCell(check.context, check.row, check.col, kNameLength824);
    if (!check.valid())
        return;
    const int row = check.row;
    for (const int c : {kFirstItemCol824, kSecondItemCol824})
        if (check.cell(row, c).isEmpty())
            check.setCell(row, c, zeroWord(check));
    const QString station = check.cell(row, kStationCol824);
    if (station != check.langText(kRules800829NoValueWord) &&
        check.cell(row, kDigitsCol824).isEmpty())
        check.setCell(row, kDigitsCol824, QString::number(station.size()));
    if (check.cell(row, kShownLengthCol824).isEmpty())
        check.setCell(row, kShownLengthCol824,
                      QString::number(check.grid().TextMatrix(row, kNameCol824).size()));
}

void rule824(AfterEditCheck& check)
{
    if (check.col == kNameCol824)
        name824(check);
    else if (check.col == kDigitsCol824)
        check.refuseOutsideRange(0, 8);
    else if (check.col == kShownLengthCol824)
        check.refuseOutsideRange(int(check.cell(check.row, kNameCol824).size()), 20);
}

// "SELF" stands in both cells of a pair or in neither.
void rule826(AfterEditCheck& check)
{
    const int partner = check.col == 1 ? 2 : check.col - 1;
    if (check.text == kSelf) {
        check.setCell(check.row, check.col, kSelf);
        check.setCell(check.row, partner, kSelf);
    } else if (check.cell(check.row, partner) == kSelf) {
        check.setCell(check.row, partner, QStringLiteral("1"));
    }
}

void rule829(AfterEditCheck& check)
{
    if (check.row == kAddressRow829)
        checkAddress(check);
}

void copyTo(AfterEditCheck& check, std::initializer_list<int> cols)
{
    for (const int c : cols)
        check.setCell(check.row, c, check.text);
}

// 807 and 8071 show one record type per column: some types share a field,
// so a value typed for one is copied to the others.
void rule807(AfterEditCheck& check)
{
    if (!check.valid())
        return;
    if (check.mmc == 8071 && check.row == kSharedRow8071) {
        copyTo(check, {11, 12, 13, 14});
        return;
    }
    if (check.row != kSharedRow807)
        return;
    switch (check.col) {
    case 1:
    case 2:
    case 3:
    case 11:
        copyTo(check, {4, 5});
        break;
    case 4:
        copyTo(check, {5});
        break;
    case 5:
        copyTo(check, {4});
        break;
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        copyTo(check, {6, 7, 8, 9, 10});
        break;
    default:
        break;
    }
}

} // namespace

void addRulesOfMmc800To829(AfterEditRules& rules)
{
    using enum AfterEditPhase;
    rules.setRule(BeforeTable, 801, rule801);
    rules.setRule(BeforeTable, 804, rule804);
    rules.setRule(BeforeTable, 805, rule805);
    rules.setRule(BeforeTable, 8201, rule8201);
    rules.setRule(BeforeTable, 8202, rule8202);
    rules.setRule(BeforeTable, 824, rule824);
    rules.setRule(BeforeTable, 826, rule826);
    rules.setRule(BeforeTable, 829, rule829);
    for (const int mmc : {807, 8071})
        rules.setRule(AfterTable, mmc, rule807);
}
