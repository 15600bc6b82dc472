#include "sheet/validation/rules_500_699.h"
#include "sheet/validation/special_rules.h"

#include <algorithm>
#include <limits>

#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "shell/app_state.h"
#include "shell/lookups.h"
#include "shell/shell_ui.h"
#include "shell/user_messages.h"

namespace {

constexpr int kNotTens = 2039;

// Sheet 601: the rows of a group's column.
constexpr int kRules500699GroupTypeRow = 3;
constexpr int kRules500699FirstMemberRow = 32;
constexpr int kRangedGroupType = 2;

// Sheet 603: its duplicates are looked for from this row down.
constexpr int kFirst603Row = 3;

// Sheet 615: rows 0 and 1 take anything; the list starts at row 2.
constexpr int kFirst615Row = 2;

// Sheets 606 and 608/609: the columns holding the counts.
constexpr int kSpeedBlockCol = 3;
constexpr int kSpeedTenCol = 2;

// Sheets 611 and 612: the assigned mark is item 1 in column 2, and this
// many rows may carry it.
constexpr int kAssignedItem = 1;
constexpr int kAssignedCol = 2;
constexpr int kMostAssigned = 100;

// Sheet 614's ranges changed with database version 1.33.
constexpr int kSplit614Version = 133;

bool sameWord500(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The first row of `first` .. `last` other than the edited one whose
// column holds what the edited cell holds now (a number chosen from the
// pick-list included); -1 when none.
int duplicateRow(const AfterEditCheck& check, int first, int last)
{
    const QString value = check.cell(check.row, check.col);
    if (value.isEmpty())
        return -1;
    for (int r = std::max(first, 0); r <= last; ++r)
        if (r != check.row && check.cell(r, check.col) == value)
            return r;
    return -1;
}

int lastRow(const AfterEditCheck& check)
{
    return check.grid().Rows() - 1;
}

// The sum of a column's numbers over the data rows other than the edited one.
qint64 othersTotal(const AfterEditCheck& check, int col)
{
    qint64 total = 0;
    for (int r = check.grid().FixedRows(); r <= lastRow(check); ++r)
        if (r != check.row)
            total += wholeNumberOf(check.cell(r, col));
    return total;
}

// The limit check of a count: at most what the limit leaves after the
// other rows, but a count that does not grow is always kept, so a sheet
// already over its limit can still be brought down.
void checkAgainstLimit(AfterEditCheck& check, int limit, qint64 othersUsed)
{
    const qint64 before = wholeNumberOf(check.context.form.edit.gOldCellText);
    const qint64 highest = std::max<qint64>(limit - othersUsed, before);
    check.refuseOutsideRange(0, int(std::clamp<qint64>(highest, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max())));
}

void before601(AfterEditCheck& check)
{
    if (check.row == kRules500699GroupTypeRow)
        fillRowAfterGroupType(check);
    else
        checkGroupMember(check, kRules500699FirstMemberRow);
}

// 601 row 6, after the table: groups of type 2 hold 11 to 250 there.
void after601(AfterEditCheck& check)
{
    if (!check.valid())
        return;
    if (sameWord500(check.cell(kRules500699GroupTypeRow, check.col),
                    check.itemWord(kRangedGroupType)))
        check.refuseOutsideRange(11, 250);
}

void rule603(AfterEditCheck& check)
{
    // The first data row is not checked here.
    if (check.row <= check.grid().FixedRows())
        return;
    check.checkNumberOfKind(603);
    // A refused number is back to its old text, already told about.
    if (!check.valid())
        return;
    if (duplicateRow(check, kFirst603Row, lastRow(check)) >= 0)
        check.refuseAsDuplicate();
}

int speedBlockLimit(int systemKind)
{
    if ((systemKind >= 1 && systemKind <= 4) || (systemKind >= 9 && systemKind <= 16) ||
        (systemKind >= 30 && systemKind <= 33))
        return 150;
    if ((systemKind >= 5 && systemKind <= 8) || (systemKind >= 34 && systemKind <= 37))
        return 250;
    if (systemKind == 17 || systemKind == 18)
        return 30;
    return 50;
}

// 606: each station has up to 5 speed-dial blocks; the system's blocks are
// shared by the stations and the group selector's own count.
void rule606(AfterEditCheck& check)
{
    if (!check.refuseOutsideRange(0, 5))
        return;
    const qint64 used =
        othersTotal(check, kSpeedBlockCol) + wholeNumberOf(check.context.form.cboGroup.Text());
    checkAgainstLimit(check, speedBlockLimit(check.context.state.gSystemKind), used);
}

int speedTenLimit(int systemKind)
{
    if ((systemKind >= 1 && systemKind <= 4) || (systemKind >= 9 && systemKind <= 16))
        return 1000;
    if (systemKind >= 5 && systemKind <= 8)
        return 1500;
    if (systemKind >= 30 && systemKind <= 37)
        return 2000;
    if (systemKind == 17 || systemKind == 18)
        return 100;
    return 300;
}

// 608, 609: entries are given in tens, up to 50 a row, within the system's
// limit.
void rule608(AfterEditCheck& check)
{
    if (!check.refuseOutsideRange(0, 50))
        return;
    if (wholeNumberOf(check.text) % 10 != 0) {
        check.refuseWith(check.langText(kNotTens));
        return;
    }
    checkAgainstLimit(check, speedTenLimit(check.context.state.gSystemKind),
                      othersTotal(check, kSpeedTenCol));
}

// 611, 612: at most 100 rows assigned. Only an edit that assigns is held to
// it; taking an assignment away is always possible.
void rule611(AfterEditCheck& check)
{
    const QString assigned = check.itemWord(kAssignedItem);
    if (assigned.isEmpty() || check.col != kAssignedCol || !sameWord500(check.text, assigned))
        return;
    int count = 0;
    for (int r = check.grid().FixedRows(); r <= lastRow(check); ++r)
        if (r != check.row && sameWord500(check.cell(r, kAssignedCol), assigned))
            ++count;
    if (count < kMostAssigned)
        return;
    check.context.ui.messages().inform(QStringLiteral("You can assign max 100 about the [ ") +
                                           assigned + QStringLiteral(" ]"),
                                       QString(), UserMessages::Icon::None);
    check.refuse();
}

void rule614(AfterEditCheck& check)
{
    if (check.context.state.gDbVersion < kSplit614Version)
        check.refuseOutsideRange(1, 400);
    else if (check.group == 0)
        check.refuseOutsideRange(1, 300);
    else
        check.refuseOutsideRange(301, 500);
}

// 615: an entry list without duplicates whose new entries close the first
// gap above them.
void rule615(AfterEditCheck& check)
{
    if (check.row < kFirst615Row)
        return;
    check.checkNumberOfKind(check.col == 7 || check.col == 8 ? 6150 : 615);
    if (!check.valid())
        return;
    if (duplicateRow(check, kFirst615Row, lastRow(check)) >= 0) {
        check.refuseAsDuplicate();
        return;
    }
    for (int r = kFirst615Row; r < check.row; ++r) {
        if (check.cell(r, check.col).isEmpty()) {
            check.setCell(r, check.col, check.cell(check.row, check.col));
            check.setCell(check.row, check.col, QString());
            return;
        }
    }
}

// 512: a pair of columns 1 and 2 stands once on the sheet.
void rule512(AfterEditCheck& check)
{
    if (!check.valid())
        return;
    const QString first = check.cell(check.row, 1);
    const QString second = check.cell(check.row, 2);
    for (int r = check.grid().FixedRows(); r <= lastRow(check); ++r) {
        if (r == check.row)
            continue;
        const QString otherFirst = check.cell(r, 1);
        const QString otherSecond = check.cell(r, 2);
        if (!otherFirst.isEmpty() && !otherSecond.isEmpty() && otherFirst == first &&
            otherSecond == second) {
            check.refuseAsDuplicateOf(r);
            return;
        }
    }
}

// 604, 605: a value stands once in its column. A value the table refused is
// back to its old text and has had its message; it is not checked again.
void rule604(AfterEditCheck& check)
{
    if (!check.valid())
        return;
    if (duplicateRow(check, check.grid().FixedRows(), lastRow(check)) >= 0)
        check.refuseAsDuplicate();
}

} // namespace

void addRulesOfMmc500To699(AfterEditRules& rules)
{
    using enum AfterEditPhase;
    rules.setRule(BeforeTable, 601, before601);
    rules.setRule(AfterTable, 601, after601);
    rules.setRule(BeforeTable, 603, rule603);
    rules.setRule(BeforeTable, 606, rule606);
    for (const int mmc : {608, 609})
        rules.setRule(BeforeTable, mmc, rule608);
    for (const int mmc : {611, 612})
        rules.setRule(BeforeTable, mmc, rule611);
    rules.setRule(BeforeTable, 614, rule614);
    rules.setRule(BeforeTable, 615, rule615);
    rules.setRule(AfterTable, 512, rule512);
    for (const int mmc : {604, 605})
        rules.setRule(AfterTable, mmc, rule604);
}
