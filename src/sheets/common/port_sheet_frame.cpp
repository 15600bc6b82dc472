/*
 * Carries a per-port table into the grid, back into the table, and out to print and preview, with
 * what differs between sheets passed in as callbacks. Display and save both look records up
 * through PortRecords and walk the grid from FixedRows, taking the port from column 0, so the rows
 * must be laid out before either walk. Print walks the context's recordset and looks the numbers
 * up in the plan, while preview works from the shown grid rows. Both kinds of value entry are
 * collected in EntryLines, which needs finish after the last add.
 */
#include "sheets/common/port_sheet_frame.h"

#include <QHash>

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
#include "sheets/common/port_records.h"
#include "sheets/common/station_lines.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace portsheet {

void displayPortRows(
    SheetContext& context, int mmc, int tenant,
    const std::function<void(Grid& grid, int row, const QVariantList* record)>& fill,
    const PortRowLayout& layout)
{
    auto records = PortRecords::read(context.state.gWorkDb, mmc);
    // A named empty object gives the reference below something that lives through the loop when
    // the read fails; of then returns null for each port.
    const PortRecords none;
    const PortRecords& stored = records ? *records : none;
    if (layout)
        layout(context, mmc, tenant);
    else
        SetPortRowsOfLineType(context, mmc, tenant);
    Grid& grid = context.form.grdForm;
    // Rows is read after the layout has run, because the layout decides how many port rows there
    // are.
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        // A row without a port is filled too, with a null record, just like a port that has none.
        fill(grid, row, port ? stored.of(*port) : nullptr);
    }
}

void TableFields::put(dao::FieldValues& values, int position, const QVariant& value) const
{
    // With 4 fields in the table, position 3 is appended and position 4 has an empty name, so its
    // value is dropped without an error.
    const QString field = name(position);
    if (!field.isEmpty())
        values.append({field, value});
}

Result<TableFields> tableFields(dao::Database& work, int mmc)
{
    const auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    QStringList names;
    for (const auto& field : *fields)
        names << field.name;
    return TableFields(names);
}

Result<void> savePortRows(
    SheetContext& context, int mmc,
    const std::function<Result<void>(const TableFields& fields, int row, const QVariantList* record,
                                     dao::FieldValues& values)>& values)
{
    dao::Database& work = context.state.gWorkDb;
    auto fields = tableFields(work, mmc);
    if (!fields)
        return fields.error();
    auto stored = PortRecords::read(work, mmc);
    if (!stored)
        return stored.error();
    // Nothing is written inside this loop. Records only collect in the list, so a refusal from a
    // late row leaves the table as it was.
    const Grid& grid = context.form.grdForm;
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        dao::FieldValues rowValues;
        if (auto computed = values(*fields, row, stored->of(*port), rowValues); !computed)
            return computed;
        // Both conditions are needed: a row without values is dropped only when its port has no
        // record either, while a port that has one is still passed on.
        if (rowValues.isEmpty() && !stored->of(*port))
            continue;
        records.append({*port, rowValues, {}});
    }
    // The key column is named by position 0, since its name differs between tables.
    return tablewrites::updateOrAdd(work, QString::number(mmc), fields->name(0), records);
}

saverefusal::Site siteOf(SheetContext& context, int mmc, int row, int col)
{
    return {mmc, context.form.grdForm, row, col};
}

Result<int> numberFromOne(SheetContext& context, int mmc, int row, int col, int highest)
{
    const QString cell = context.form.grdForm.TextMatrix(row, col);
    // With highest 8, a typed 1 gives 0 and 8 gives 7, while 9 is refused and the message gets 1
    // and 8 as its range.
    if (const std::optional<int> number = storedvalue::numberIn(cell, 1, highest))
        return *number - 1;
    return saverefusal::refused(context.state, siteOf(context, mmc, row, col),
                                saverefusal::Reason::OutOfRange, 1, highest);
}

QString entryStart(const QString& number)
{
    return stationlines::stationTag(number);
}

QString tenant1Number(const PlanIndex& plan, const QVariant& port)
{
    // The plan counts tenants from 0, so 0 asks for tenant 1. Null is caught first because toInt
    // would make it port 0.
    return port.isNull() ? QString() : plan.number(port.toInt(), 0);
}

QString printedReference(const AppState& state, const PlanIndex& plan, const QVariant& stored)
{
    // The common port is tested before the plan is asked, so its fixed text is printed even if the
    // plan has a number for port 2000.
    if (!storedvalue::isEmptyWord(stored) && stored.toInt() == kCommonPort)
        return GetLangText(state, kCommonPortText);
    const QString number =
        storedvalue::isEmptyWord(stored) ? QString() : plan.number(stored.toInt(), 0);
    // An empty reference and a port without a tenant-1 number both arrive here with an empty
    // string and print the same text.
    return number.isEmpty() ? GetLangText(state, kNoValueText) : number;
}

Result<void>
forEachPrinted(PrintFileContext& context,
               const std::function<void(const QString& number, const PlanIndex& plan)>& entry)
{
    // The plan is read before the table is walked, so the one failure returned here comes before
    // entry has been called at all.
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(0);
        const QString number = port.isNull() ? QString() : plan->printedNumber(port.toInt());
        if (!number.isEmpty())
            entry(number, *plan);
    }
    return {};
}

Result<void> printValueEntries(PrintFileContext& context, int width, int perLine,
                               const std::function<QString(const PlanIndex& plan)>& value)
{
    printlines::EntryLines entries(perLine, context.writeLine);
    auto walked = forEachPrinted(context, [&](const QString& number, const PlanIndex& plan) {
        entries.add(entryStart(number) + printlines::fillLeft(value(plan), width));
    });
    // The last line may be short: 12 entries at 5 to a line make lines of 5, 5 and 2, and the
    // final 2 are still waiting when the walk ends.
    entries.finish();
    // The count is assigned after a failed walk as well, before the error is passed on.
    context.printItemCount = entries.count();
    return walked;
}

void previewValueEntries(PreviewContext& context, int width, int perLine,
                         const std::function<QString(const Grid& grid, int row)>& value)
{
    const Grid& grid = context.grdPrint;
    preview::PreviewDoc& doc = context.doc;
    // The lambda holds doc by reference and turns each completed line into one paragraph.
    printlines::EntryLines entries(perLine,
                                   [&doc](const QString& line) { doc.addParagraph(line); });
    for (const int row : gridprint::shownRows(grid))
        entries.add(entryStart(gridprint::cell(grid, row, kStationCol)) +
                    printlines::fillLeft(value(grid, row), width));
    entries.finish();
}

void previewValueColumn(PreviewContext& context, ValueLayout layout)
{
    previewValueEntries(context, layout.width, layout.perLine, [](const Grid& grid, int row) {
        return gridprint::cell(grid, row, kValueCol);
    });
}

std::optional<ValueLayout> valueLayout400(int mmc)
{
    // Width and count belong together. An entry start such as "( 201) " takes 7 characters, so
    // width 11 at 5 to a line gives 18 * 5 = 90, width 15 at 4 gives 88, width 8 at 6 gives 90 and
    // width 5 at 7 gives 84. A wider value needs fewer entries to keep the line within 90.
    static const QHash<int, ValueLayout> layouts = {{401, {11, 5}}, {402, {11, 5}}, {414, {11, 5}},
                                                    {404, {15, 4}}, {405, {15, 4}}, {412, {15, 4}},
                                                    {408, {8, 6}},  {415, {8, 6}},  {428, {8, 6}},
                                                    {435, {8, 6}},  {437, {8, 6}},  {434, {5, 7}}};
    const auto layout = layouts.constFind(mmc);
    if (layout == layouts.cend())
        return std::nullopt;
    return *layout;
}

Result<void> previewValueRows(PreviewContext& context, int mmc)
{
    // An MMC without a layout adds no paragraph and still returns success, so the result does not
    // tell a caller whether anything was previewed.
    if (const auto layout = valueLayout400(mmc))
        previewValueColumn(context, *layout);
    return {};
}

void previewHeadedLines(PreviewContext& context, int headRow, int width, HeadedColumns columns)
{
    const Grid& grid = context.grdPrint;
    for (const int row : gridprint::shownRows(grid)) {
        QString line = entryStart(gridprint::cell(grid, row, kStationCol));
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            // Width 0 is how the grid hides a column. Under HeadedColumns::All the test is skipped
            // and hidden cells are written too.
            if (columns == HeadedColumns::Shown && grid.ColWidth(col) == 0)
                continue;
            line += gridprint::header(grid, col, headRow) + QStringLiteral(": ") +
                    printlines::fillLeft(gridprint::cell(grid, row, col), width);
        }
        context.doc.addParagraph(line);
    }
}

} // namespace portsheet
