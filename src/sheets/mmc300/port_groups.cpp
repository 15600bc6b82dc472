// The port group list 303: one group a row, its first port in column 0 and
// up to four further ports, each shown by its station number; row n shows
// record n, and the save writes each row's changes over its record, so
// that what it leaves as shown stays as stored. A row of further ports
// without a first is refused, not dropped.

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "platform/preview/preview_doc.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc300/mmc300_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc300 {

namespace {

using printlines::fillLeft;
using storedvalue::isBlank;
using storedvalue::isEmptyWord;

constexpr int kGroupMmc = 303;
constexpr int kMembers = 5; // the first port and four more

// A port's station number as the sheet shows it: tenant 1, else tenant 2.
QString shownNumber(const PlanIndex& plan, const QVariant& stored)
{
    return isEmptyWord(stored) ? QString() : saverefusal::eitherTenantNumber(plan, stored.toInt());
}

} // namespace

Result<void> displayPortGroups(SheetContext& context, int mmc, int tenant, int)
{
    SetPortRowsOfLineType(context, mmc, tenant);
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    auto table = state.gWorkDb.openTable(QString::number(kGroupMmc));
    if (!table)
        return table.error();
    Grid& grid = context.form.grdForm;
    int row = grid.FixedRows();
    for (table->moveFirst(); !table->isEOF(); table->moveNext(), ++row) {
        // A table longer than the rows the layout offers is shown whole, so
        // that the next save does not drop the groups beyond.
        if (row >= grid.Rows())
            grid.setRows(row + 1);
        for (int col = 0; col < kMembers && col < grid.Cols(); ++col)
            grid.setShownValue(row, col, shownNumber(*plan, table->value(col)), table->value(col));
    }
    return {};
}

Result<void> savePortGroups(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    const QString table = QString::number(mmc);
    auto fields = tableFields(work, mmc);
    if (!fields)
        return fields.error();
    auto plan = PlanIndex::read(work);
    if (!plan)
        return plan.error();

    // Every row is computed before the table is touched. Row n showed
    // record n: a group left as shown keeps it, a group changed writes its
    // ports over it where they differ, a row emptied deletes it, and a group
    // typed into a row past the records adds one; the groups after a
    // deleted one close up, as the grid shows them.
    const Grid& grid = context.form.grdForm;
    QList<std::optional<dao::FieldValues>> rows;
    bool anyGroup = false;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        // A group needs a first port: a typed one, or a stored one left as
        // shown (a number the plan cannot show included). A group left
        // wholly as shown stays as stored, an empty one too.
        storedvalue::RowValues values(grid, row);
        for (int col = 0; col < kMembers && col < grid.Cols(); ++col)
            if (const QString field = fields->name(col); !field.isEmpty())
                // A typed number of either tenant; one no station has is
                // refused.
                if (auto added = values.add(field, col,
                                            [&]() {
                                                return saverefusal::eitherTenantReference(
                                                    state, *plan, {mmc, grid, row, col},
                                                    std::nullopt, EmptyWord);
                                            });
                    !added)
                    return added;
        const std::optional<QVariant> first = grid.storedValue(row, 0);
        if (first && values.allKept()) {
            rows.append(dao::FieldValues());
            anyGroup = true;
            continue;
        }
        if ((!first || isEmptyWord(*first)) && isBlank(grid.TextMatrix(row, 0))) {
            // Further ports typed without a first would be dropped unseen.
            for (int col = 1; col < kMembers && col < grid.Cols(); ++col)
                if (!isBlank(grid.TextMatrix(row, col)))
                    return saverefusal::refused(state, {mmc, grid, row, 0},
                                                saverefusal::Reason::Incomplete);
            rows.append(std::nullopt);
            continue;
        }
        dao::FieldValues record = values.fields();
        for (int col = grid.Cols(); col < kMembers; ++col)
            fields->put(record, col, EmptyWord);
        rows.append(record);
        anyGroup = true;
    }
    auto stored = work.openTable(table);
    if (!stored)
        return stored.error();
    // A save never empties the table: the groups it held give way to one
    // of no ports, the first record's. A table that holds none stays so.
    if (!anyGroup && !rows.isEmpty()) {
        dao::FieldValues none;
        for (int col = 0; col < kMembers; ++col)
            fields->put(none, col, EmptyWord);
        rows.first() = none;
        stored->moveFirst();
        if (stored->isEOF())
            return {};
    }
    return tablewrites::writeShownRows(work, table, *stored, rows);
}

Result<void> printPortGroups(PrintFileContext& context, int)
{
    AppState& state = context.state;
    auto plan = PlanIndex::read(state.gWorkDb);
    if (!plan)
        return plan.error();
    const int perLine = state.gSystemKind == 17 || state.gSystemKind == 18 ? 2 : 4;
    const QString caption = GetItemTextById(state, context.captions, 1).trimmed();
    const QString noValue = GetLangText(state, kNoValueText);
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        // Each group as its row shows it, by the numbers of either tenant;
        // a group the sheet shows no number of (the all-empty record) is
        // left out.
        QStringList shown;
        for (int col = 0; col < kMembers; ++col)
            shown << shownNumber(*plan, table.value(col));
        if (shown.join(QString()).isEmpty())
            continue;
        QString line = entryStart(shown.at(0)) + caption + QStringLiteral(" : ");
        for (int j = 1; j <= perLine; ++j)
            line += fillLeft(u'(' + QString::number(j) + QStringLiteral(") ") +
                                 (shown.at(j).isEmpty() ? noValue : shown.at(j)),
                             12);
        context.writeLine(line);
    }
    return {};
}

Result<void> previewPortGroups(PreviewContext& context, int)
{
    const Grid& grid = context.grdPrint;
    // Rows left out by the print range are not printed.
    for (const int row : gridprint::shownRows(grid)) {
        const QString first = gridprint::cell(grid, row, 0);
        if (first.isEmpty())
            continue;
        QString line = gridprint::header(grid, 0) + QStringLiteral(": ") + fillLeft(first, 6);
        for (int col = 1; col < kMembers && col < grid.Cols(); ++col) {
            if (grid.ColWidth(col) == 0)
                continue;
            line += gridprint::header(grid, col) + QString::number(col) + QStringLiteral(": ") +
                    fillLeft(gridprint::cell(grid, row, col), 6);
        }
        context.doc.addParagraph(line);
    }
    return {};
}

} // namespace mmc300
