/*
 * Decides what else changes on a sheet when one of its cells has been blanked.
 * applyBlankCellRules() goes by the sheet number: where no blank is allowed it puts the old text
 * back and stops; otherwise it tries the restored cells, then the dependent cells, then the
 * sheet's own effect. The tables pair sheet numbers with small functions that read the row, the
 * column and neighbouring cells from the AfterEditCheck. The first two tables change only the
 * edited row, while the sheet effects reach another row, the port list in memory or a card slot.
 */
#include "sheet/validation/blank_cells.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include <QSet>

#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/card_slot_cells.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/validation/after_edit_check.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

using CellTest = std::function<bool(const AfterEditCheck& check)>;
using Effect = std::function<void(AfterEditCheck& check)>;

// Sheets none of whose cells may be left blank.
const QSet<int> kNeverBlank = {
    100, 103, 109, 110, 119, 120, 121, 122, 206, 207, 208, 210, 218,  221,  223,  300,
    304, 312, 314, 317, 318, 324, 400, 401, 402, 403, 407, 410, 411,  412,  413,  414,
    415, 417, 418, 419, 422, 424, 427, 429, 431, 433, 434, 436, 505,  611,  612,  701,
    704, 731, 737, 740, 741, 744, 746, 749, 751, 752, 753, 756, 757,  802,  805,  807,
    808, 809, 810, 811, 812, 816, 821, 822, 826, 830, 852, 853, 1031, 3141, 8071, 8511};

CellTest columns(std::initializer_list<int> list)
{
    // The set is copied into the closure because the array behind an initializer_list doesn't
    // outlive the call.
    return [set = QSet<int>(list)](const AfterEditCheck& check) {
        return set.contains(check.col);
    };
}

CellTest columnsFrom(int first, int last)
{
    // Both ends count: columnsFrom(3, 6) takes columns 3, 4, 5 and 6.
    return [first, last](const AfterEditCheck& check) {
        return check.col >= first && check.col <= last;
    };
}

CellTest rows(std::initializer_list<int> list)
{
    return [set = QSet<int>(list)](const AfterEditCheck& check) {
        return set.contains(check.row);
    };
}

CellTest rowsIn(std::initializer_list<std::pair<int, int>> spans)
{
    return [spans = std::vector<std::pair<int, int>>(spans)](const AfterEditCheck& check) {
        // Spans include both ends, so {10, 10} is row 10 alone. The numbers are grid rows, with
        // header rows counted.
        for (const auto& [first, last] : spans)
            if (check.row >= first && check.row <= last)
                return true;
        return false;
    };
}

CellTest columnWhileFilled(int col, int filled)
{
    return [col, filled](const AfterEditCheck& check) {
        // The neighbour is read at the moment of the check. On sheet 513, a blanked column 2 gets
        // its text back while column 1 holds something; with column 1 empty it stays blank.
        return check.col == col && !check.cell(check.row, filled).isEmpty();
    };
}

// Cells whose old text comes back when they are blanked.
struct Restored
{
    QSet<int> mmcs;
    CellTest cells;
};

const std::vector<Restored>& restoredCells()
{
    static const std::vector<Restored> list = {
        {{102, 1021}, columns({2})},
        {{115, 1151},
         [](const AfterEditCheck& check) {
             // Takes columns 3, 5, 6, 8, 9 and so on. Columns 4 and 7 start a group of three and
             // column 2 stands apart; dependentCells() deals with those.
             return check.col != 2 && (check.col % 3 == 0 || check.col % 3 == 2);
         }},
        {{125, 416, 506}, columns({2})},
        {{209, 316, 824, 8202}, columns({3})},
        {{219, 511}, columns({0})},
        // The no-value word is a choice here; only an emptied cell goes back.
        {{224},
         [](const AfterEditCheck& check) {
             return check.col == 2 && check.text.isEmpty();
         }},
        {{305, 319, 435, 823},
         [](const AfterEditCheck& check) {
             // Covers each column, but only when the cell is really empty: the no-value word
             // stays.
             return check.text.isEmpty();
         }},
        {{425}, columnsFrom(3, 6)},
        {{426}, columns({18, 19})},
        {{430}, columns({2, 3, 4, 5, 24, 25, 26})},
        // The old text of the name column goes back where it was blanked
        // (not into the column beside it).
        {{504}, columns({1})},
        {{513, 854}, columnWhileFilled(2, 1)},
        {{601}, rows({3, 4, 9, 10, 11})},
        {{603}, rows({2})},
        {{607}, columns({11, 12, 14, 17})},
        {{615, 6000}, rows({1})},
        {{702, 703},
         [](const AfterEditCheck& check) {
             return check.col != 1;
         }},
        {{707}, columnWhileFilled(2, 1)},
        {{710}, columnWhileFilled(3, 1)},
        {{711},
         [](const AfterEditCheck& check) {
             // Columns 2, 5, 8 and so on go back while the cell to their left is filled: column 5
             // looks at column 4.
             return check.col % 3 == 2 && !check.cell(check.row, check.col - 1).isEmpty();
         }},
        {{726}, rowsIn({{1, 5}})},
        {{733}, columns({22})},
        {{743}, columns({4})},
        {{760}, columnsFrom(2, 9)},
        {{761, 997, 2101}, columns({1})},
        {{804},
         [](const AfterEditCheck& check) {
             return check.col != 6 && check.col != 8;
         }},
        {{831}, columns({17})},
        {{834}, rowsIn({{1, 2}, {4, 9}, {16, 20}})},
        {{835}, rowsIn({{1, 5}, {10, 10}})},
        {{836}, rowsIn({{2, 3}, {10, 13}})},
        {{839}, columns({4, 5})},
        {{840}, columns({6, 7})},
        {{841}, rows({12, 18, 19, 20, 36, 37, 39})},
        {{4251}, columnsFrom(3, 5)},
        {{6011}, rows({3, 4})},
        {{7141}, columns({5})},
        {{8301}, rows({4})},
        {{8311}, columns({7, 8})},
        {{8321}, columns({1, 9})},
        {{8341}, rowsIn({{2, 7}, {9, 9}, {11, 14}})},
        {{8351}, rowsIn({{1, 5}, {9, 9}, {16, 17}, {19, 19}})},
        {{8361}, rowsIn({{1, 4}, {11, 14}, {16, 16}})},
    };
    return list;
}

void clearColumns(AfterEditCheck& check, int first, int last)
{
    // Both ends are included, and equal ends clear one cell. The edited cell may lie in the span,
    // which also wipes a no-value word left in it.
    for (int c = first; c <= last; ++c)
        check.setCell(check.row, c, QString());
}

// Item 4 of sheet 102's column 2 forwards to both numbers of its row.
constexpr int kBothNumbersItem = 4;

// Cells of the row that lose their meaning when a cell is blanked.
struct Dependent
{
    QSet<int> mmcs;
    Effect effect;
};

const std::vector<Dependent>& dependentCells()
{
    static const std::vector<Dependent> list = {
        {{102, 1021},
         [](AfterEditCheck& check) {
             // With item 4 chosen in column 2, losing a number in column 4 or 5 turns the choice
             // back to item 0. Ids are compared because the cell holds the word in the user's
             // language.
             if ((check.col == 4 || check.col == 5) &&
                 GetItemIdByText(check.context.state, check.items(), check.cell(check.row, 2)) ==
                     kBothNumbersItem)
                 check.setCell(check.row, 2,
                               GetItemTextById(check.context.state, check.items(), 0));
         }},
        {{115, 1151},
         [](AfterEditCheck& check) {
             // Column 2 is tested first and clears only column 3. Otherwise column 4 clears 4 to
             // 6, and column 7 clears 7 to 9.
             if (check.col == 2)
                 clearColumns(check, 3, 3);
             else if (check.col % 3 == 1)
                 clearColumns(check, check.col, check.col + 2);
         }},
        {{306},
         [](AfterEditCheck& check) {
             if (check.col == 2)
                 clearColumns(check, 3, 3);
         }},
        {{426},
         [](AfterEditCheck& check) {
             // Here the partner stands to the left: column 7 clears 6, column 17 clears 16.
             if (check.col >= 7 && check.col <= 17 && check.col % 2 == 1)
                 clearColumns(check, check.col - 1, check.col - 1);
         }},
        {{513, 854, 707, 722, 723, 728, 730},
         [](AfterEditCheck& check) {
             if (check.col == 1)
                 clearColumns(check, 2, 2);
         }},
        {{607},
         [](AfterEditCheck& check) {
             // Columns 15 and 16 clear each other, as do 18 and 19; column 6 clears 7, but not the
             // reverse.
             if (check.col == 6)
                 clearColumns(check, 7, 7);
             else if (check.col == 15 || check.col == 18)
                 clearColumns(check, check.col + 1, check.col + 1);
             else if (check.col == 16 || check.col == 19)
                 clearColumns(check, check.col - 1, check.col - 1);
         }},
        {{702, 703},
         [](AfterEditCheck& check) {
             if (check.col == 1)
                 clearColumns(check, 2, check.grid().Cols() - 1);
         }},
        {{710},
         [](AfterEditCheck& check) {
             if (check.col == 1)
                 clearColumns(check, 2, 3);
         }},
        {{711},
         [](AfterEditCheck& check) {
             if (check.col % 3 == 1)
                 clearColumns(check, check.col + 1, check.col + 1);
         }},
        {{714},
         [](AfterEditCheck& check) {
             if (check.col >= 3 && check.col <= 13 && check.col % 2 == 1)
                 clearColumns(check, check.col - 1, check.col - 1);
         }},
        {{732},
         [](AfterEditCheck& check) {
             // Either column empties both 2 and 3; column 1 itself is not written.
             if (check.col == 1 || check.col == 2)
                 clearColumns(check, 2, 3);
         }},
        {{733},
         [](AfterEditCheck& check) {
             // The span begins at the edited column: 10 clears 10 and 11.
             if (check.col == 10 || check.col == 13 || check.col == 16 || check.col == 19)
                 clearColumns(check, check.col, check.col + 1);
         }},
        {{760},
         [](AfterEditCheck& check) {
             if (check.col == 1)
                 clearColumns(check, 2, 9);
         }},
    };
    return list;
}

// 217: the row paired by the old number loses its pairing.
void unpairOldNumber(AfterEditCheck& check)
{
    const QString old = check.context.form.edit.gOldCellText;
    // An empty old text would match the first row with nothing in column 1 and wipe that row's
    // column 2.
    if (old.isEmpty())
        return;
    Grid& grid = check.grid();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (check.cell(r, 1) == old) {
            check.setCell(r, 2, QString());
            // The search ends at the first match; a further row with the same number would keep
            // its column 2.
            return;
        }
    }
}

// 724: the port's number in the plan held in memory goes with the cell.
void clearPlanNumber(AfterEditCheck& check)
{
    if (check.col != 5 && check.col != 6)
        return;
    // Column 0 gives the index into gPortArray; a number outside the list leaves the plan alone.
    const qint64 port = TextConv::leadingInteger(check.grid().TextMatrix(check.row, 0));
    QList<PortEntry>& plan = check.context.data.gPortArray;
    if (port < 0 || port >= plan.size())
        return;
    (check.col == 5 ? plan[port].tenant1_no : plan[port].tenant2_no).clear();
}

// 999: the slot's card and the devices of its ports go with the card cell.
void emptySlot(AfterEditCheck& check)
{
    constexpr int kCardCol = 1;
    // The column test comes first so that emptyCardSlot() is called for the card column only. Grid
    // row 1 is passed as slot 0. When the function returns false, the cell isn't cleared here.
    if (check.col == kCardCol && emptyCardSlot(check.context, check.group, check.row - 1))
        check.setCell(check.row, check.col, QString());
}

// Sheets whose blanked cells empty other rows or a table held in memory.
const std::map<int, Effect>& sheetEffects()
{
    static const std::map<int, Effect> effects = {
        {217, unpairOldNumber},
        {724, clearPlanNumber},
        {999, emptySlot},
    };
    return effects;
}

} // namespace

void applyBlankCellRules(AfterEditCheck& check)
{
    if (kNeverBlank.contains(check.mmc)) {
        check.restoreSilently();
        return;
    }
    // A restored cell doesn't end the run: dependent effects follow even when the text came back.
    // The present entries keep the two apart, as on 702, where column 1 has the effect and the
    // other columns are restored. A new entry must do so too, or the old text would return while
    // its neighbours are cleared.
    for (const Restored& restored : restoredCells())
        if (restored.mmcs.contains(check.mmc) && restored.cells(check))
            check.restoreSilently();
    for (const Dependent& dependent : dependentCells())
        if (dependent.mmcs.contains(check.mmc))
            dependent.effect(check);
    const auto effect = sheetEffects().find(check.mmc);
    if (effect != sheetEffects().end())
        effect->second(check);
}
