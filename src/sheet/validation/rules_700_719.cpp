#include "sheet/validation/rules_700_719.h"

#include <limits>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/cell_checks.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/cell_entry.h"
#include "sheet/validation/special_rules.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace {

// Column 1 of the entry lists holds the entry's key.
constexpr int kKeyCol = 1;

// The item word that 702 and 703 reset a row to.
constexpr int kRules700719ResetItem = 0;

// Sheet 714.
constexpr int kDestinationKind = 714;
constexpr int kNameCol714 = 14;
constexpr int kDigitsCol714 = 17;
constexpr int kFirstDestinationCol = 3;
constexpr int kLastDestinationCol = 13;

// Sheet 715: messages up to this row hold 16 characters, later ones 9.
constexpr int kLastLongMessageRow = 25;

constexpr int kStationKind718 = 74;

// The cut question for the edited cell; false when the user refused the
// cut. The rule goes on with the cell's text, cut or not.
bool cutTo(AfterEditCheck& check, int limit)
{
    CheckLengthOfCell(check.context, check.row, check.col, limit);
    if (!check.valid())
        return false;
    check.text = check.cell(check.row, check.col);
    return true;
}

// The first other data row whose key is the edited row's key; -1 when none.
int rowWithSameKey(const AfterEditCheck& check)
{
    const QString key = check.cell(check.row, kKeyCol);
    if (key.isEmpty())
        return -1;
    for (int r = check.grid().FixedRows(); r < check.grid().Rows(); ++r)
        if (r != check.row && check.cell(r, kKeyCol) == key)
            return r;
    return -1;
}

// Refuses a key another row has, naming that row; true when it did.
bool refuseKeyOfAnotherRow(AfterEditCheck& check)
{
    const int other = rowWithSameKey(check);
    if (other < 0)
        return false;
    check.refuseAsDuplicateOf(other);
    return true;
}

// A key that stands once and fits its field. A key cut to fit is looked
// at again: the cut one may be another row's.
bool acceptKey(AfterEditCheck& check, int limit)
{
    if (refuseKeyOfAnotherRow(check))
        return false;
    const QString typed = check.cell(check.row, check.col);
    if (!cutTo(check, limit))
        return false;
    return check.cell(check.row, check.col) == typed || !refuseKeyOfAnotherRow(check);
}

// 702, 703: a new key starts its row afresh.
void rule702(AfterEditCheck& check)
{
    if (check.col != kKeyCol || !acceptKey(check, 12))
        return;
    const QString reset = check.itemWord(kRules700719ResetItem);
    for (int c = kKeyCol + 1; c < check.grid().Cols(); ++c)
        check.setCell(check.row, c, reset);
}

void rule708(AfterEditCheck& check)
{
    if (check.col != kKeyCol || !cutTo(check, 12))
        return;
    if (rowWithSameKey(check) >= 0)
        check.refuseAsDuplicate();
}

void rule709(AfterEditCheck& check)
{
    if (check.col == kKeyCol)
        acceptKey(check, 4);
}

void rule7092(AfterEditCheck& check)
{
    if (check.col == kKeyCol)
        acceptKey(check, 14);
}

// 714 column 1: the digits stand once and close the first gap above them.
void digits714(AfterEditCheck& check)
{
    if (!cutTo(check, 16) || refuseKeyOfAnotherRow(check))
        return;
    for (int r = check.grid().FixedRows(); r < check.row; ++r) {
        if (check.cell(r, kKeyCol).isEmpty()) {
            check.setCell(r, kKeyCol, check.cell(check.row, kKeyCol));
            check.setCell(check.row, kKeyCol, QString());
            return;
        }
    }
}

// The type word of a numbering-plan device on sheet 714.
int typeItemOfDevice(const QVariant& device)
{
    switch (device.isNull() ? -1 : device.toInt()) {
    case 100:
        return 10;
    case 101:
        return 9;
    case 102:
        return 2;
    case 103:
        return 3;
    case 104:
    case 105:
        return 5;
    default:
        return 1;
    }
}

// 714 destinations: the letters B and D stand for themselves in both the
// destination and its type cell; a number gets the type of its port.
void destination714(AfterEditCheck& check)
{
    const int typeCol = check.col - 1;
    auto letter = [&](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != u"B" && upper != u"D")
            return false;
        check.setCell(check.row, typeCol, upper);
        check.setCell(check.row, check.col, upper);
        return true;
    };
    if (letter(check.text))
        return;
    if (check.services.CheckNumberOfKind)
        check.services.CheckNumberOfKind(check.context, kDestinationKind, check.text);
    // A refused number is back to its old text; its type cell stays.
    if (!check.valid())
        return;
    const QString number = check.cell(check.row, check.col);
    if (number.isEmpty() || letter(number))
        return;
    auto plan = check.context.state.gWorkDb.openTable(
        QStringLiteral("724"), dao::Criteria().eq(stationColumn(check.tenant), number));
    // A number the plan does not hold leaves the type as it was.
    if (!plan || plan->isEOF())
        return;
    check.setCell(check.row, typeCol,
                  check.itemWord(typeItemOfDevice(plan->value(QStringLiteral("device")))));
}

void rule714(AfterEditCheck& check)
{
    const int col = check.col;
    if (col == kKeyCol)
        digits714(check);
    else if (col >= kFirstDestinationCol && col <= kLastDestinationCol && col % 2 == 1)
        destination714(check);
    else if (col == kNameCol714)
        cutTo(check, 11);
    else if (col == kDigitsCol714)
        check.refuseOutsideRange(0, int(check.cell(check.row, kKeyCol).size()));
    else if (col == kDigitsCol714 + 1)
        check.refuseOutsideRange(0, 99);
    else if (col == kDigitsCol714 + 2)
        check.refuseOutsideRange(1, 8);
}

void rule715(AfterEditCheck& check)
{
    cutTo(check, check.row > kLastLongMessageRow ? 9 : 16);
}

void rule718(AfterEditCheck& check)
{
    if (check.col == 1) {
        if (check.services.CheckNumberOfKind)
            check.services.CheckNumberOfKind(check.context, kStationKind718, check.text);
    } else if (check.col == 2) {
        cutTo(check, 4);
    }
}

// The rules after the table act on a value the table accepted; a refused
// one is back to its old text and has had its message.

void rule707(AfterEditCheck& check)
{
    if (check.col != kKeyCol || !check.valid() || refuseKeyOfAnotherRow(check))
        return;
    check.setCell(check.row, 2, QStringLiteral("1"));
}

// 710: column 2 counts the key's characters and may not go below them.
void rule710(AfterEditCheck& check)
{
    if (!check.valid())
        return;
    const QString key = check.cell(check.row, kKeyCol);
    if (check.col == kKeyCol) {
        if (refuseKeyOfAnotherRow(check))
            return;
        check.setCell(check.row, 2, QString::number(key.size()));
        check.setCell(check.row, 3, QStringLiteral("1"));
    } else if (check.col == 2) {
        check.refuseOutsideRange(int(key.size()), check.rangeMaximum);
    }
}

// 711: a new value in the first column of each group of three clears the
// count beside it.
void rule711(AfterEditCheck& check)
{
    if (check.valid() && check.col % 3 == 1 && check.col + 1 < check.grid().Cols())
        check.setCell(check.row, check.col + 1, QStringLiteral("0"));
}

void rule7141(AfterEditCheck& check)
{
    if (check.valid())
        CheckSpecialAfterEdit(check);
}

} // namespace

void addRulesOfMmc700To719(AfterEditRules& rules)
{
    using enum AfterEditPhase;
    for (const int mmc : {702, 703})
        rules.setRule(BeforeTable, mmc, rule702);
    rules.setRule(BeforeTable, 708, rule708);
    for (const int mmc : {709, 7091})
        rules.setRule(BeforeTable, mmc, rule709);
    rules.setRule(BeforeTable, 7092, rule7092);
    rules.setRule(BeforeTable, 714, rule714);
    rules.setRule(BeforeTable, 715, rule715);
    rules.setRule(BeforeTable, 718, rule718);
    rules.setRule(AfterTable, 707, rule707);
    rules.setRule(AfterTable, 710, rule710);
    rules.setRule(AfterTable, 711, rule711);
    rules.setRule(AfterTable, 7141, rule7141);
}
