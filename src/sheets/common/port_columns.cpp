/*
 * Shows and saves per-port sheets from a table of columns, each pairing a grid column with a
 * field, a converter and an empty text. The factories build converters and empty texts as lambdas
 * that hold their own settings and get the shared state through `Lookups` at each call. Display
 * and save each build one `Lookups`, set its port anew for every row and then go through the
 * columns. What a converter shows its store must be able to read back, since the save works from
 * the cell texts.
 */
#include "sheets/common/port_columns.h"

#include <optional>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/plan_index.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_records.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/stored_values.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace portcolumns {

namespace {

constexpr int kLastCode = 254; // a byte field's 255 is no value

bool anyUsesPlan(const QList<Column>& columns)
{
    for (const Column& column : columns)
        if (column.convert.usesPlan)
            return true;
    return false;
}

// The numbering plan when a column needs it; an empty plan otherwise, or
// when it cannot be read.
PlanIndex planFor(SheetContext& context, const QList<Column>& columns)
{
    if (!anyUsesPlan(columns))
        return PlanIndex();
    auto plan = PlanIndex::read(context.state.gWorkDb);
    return plan ? std::move(plan.value()) : PlanIndex();
}

// Returns a reference, to `none` when the context has no defaults, so `none` must outlive every
// use of the result; the callers keep it beside their `Lookups`.
dao::Recordset& defaultsOf(SheetContext& context, dao::Recordset& none)
{
    return context.defaults ? *context.defaults : none;
}

} // namespace

Converter word(int offset, int blankCode)
{
    Converter convert;
    convert.isEmpty = storedvalue::isEmptyByte;
    convert.show = [offset](Lookups& lookups, const QVariant& stored) {
        // The offset is added here and taken off again in the store: with offset 100, code 3 shows
        // the word of item 103, and that word stores 103 - 100 = 3.
        return GetItemTextById(lookups.state, lookups.items, stored.toInt() + offset);
    };
    convert.store = [offset, blankCode](Lookups& lookups, const saverefusal::Site& site,
                                        const QVariant&) -> Result<QVariant> {
        const QString cell = site.grid.TextMatrix(site.row, site.col).trimmed();
        // `blankCode` is stored as given, without the range check that a word's code goes through.
        if (cell.isEmpty())
            return QVariant(blankCode);
        const std::optional<int> id = storedvalue::itemIdOf(lookups.state, lookups.items, cell);
        // With offset 100, item 354 stores 254, while 355 and 99 are refused: 255 would read back
        // as no value, and -1 is no code. The test for a found id comes first because the other
        // two read it.
        if (!id || *id - offset < 0 || *id - offset > kLastCode)
            return saverefusal::refused(lookups.state, site, saverefusal::Reason::NotAWord);
        return QVariant(*id - offset);
    };
    return convert;
}

Converter shortText(int bytes)
{
    Converter convert;
    convert.isEmpty = [](const QVariant& stored) {
        return stored.isNull() || storedvalue::isBlank(stored.toString());
    };
    convert.show = [](Lookups&, const QVariant& stored) {
        return stored.toString();
    };
    // Has no refusal of its own: a text that is too long is shortened, and a blank cell takes the
    // same path as any other.
    convert.store = [bytes](Lookups& lookups, const saverefusal::Site& site,
                            const QVariant&) -> Result<QVariant> {
        return QVariant(storedvalue::textForField(lookups.state,
                                                  site.grid.TextMatrix(site.row, site.col), bytes));
    };
    return convert;
}

Converter eitherTenantStation()
{
    Converter convert;
    convert.isEmpty = storedvalue::isEmptyWord;
    convert.show = [](Lookups& lookups, const QVariant& stored) {
        return saverefusal::eitherTenantNumber(lookups.plan, stored.toInt());
    };
    convert.store = [](Lookups& lookups, const saverefusal::Site& site,
                       const QVariant& stored) -> Result<QVariant> {
        // Passes along the port the field holds now as well as the cell, and `EmptyWord` as the
        // value for a blank cell.
        auto port = saverefusal::eitherTenantReference(lookups.state, lookups.plan, site,
                                                       storedvalue::storedPort(stored), EmptyWord);
        if (!port)
            return port.error();
        return QVariant(*port);
    };
    // Without this flag `planFor` would hand over an empty plan, and both the show and the store
    // above would look ports up in it.
    convert.usesPlan = true;
    return convert;
}

Converter number(int low, int high, const EmptyText& blankShows)
{
    Converter convert;
    convert.isEmpty = storedvalue::isEmptyByte;
    convert.show = [](Lookups&, const QVariant& stored) {
        return QString::number(stored.toInt());
    };
    convert.store = [low, high, blankShows](Lookups& lookups, const saverefusal::Site& site,
                                            const QVariant& stored) -> Result<QVariant> {
        const QString cell = site.grid.TextMatrix(site.row, site.col);
        if (storedvalue::isBlank(cell)) {
            // The blank cell stands for the text the sheet shows there. With a range of 1 to 10, a
            // default text of "5" stores 5; a text without a number in the range returns `stored`
            // as it came, which is Null for a port without a record.
            const QString shown = blankShows(lookups, site.col);
            if (const auto value = storedvalue::startingNumberIn(shown, low, high))
                return QVariant(*value);
            return stored;
        }
        if (const auto value = storedvalue::startingNumberIn(cell, low, high))
            return QVariant(*value);
        return saverefusal::refused(lookups.state, site, saverefusal::Reason::OutOfRange, low,
                                    high);
    };
    return convert;
}

EmptyText wordOf(int code)
{
    return [code](Lookups& lookups, int) {
        return GetItemTextById(lookups.state, lookups.items, code);
    };
}

EmptyText columnDefault()
{
    return [](Lookups& lookups, int col) {
        return GetDefaultValue(lookups.state, lookups.defaults, col, 1, 0, false);
    };
}

EmptyText blank()
{
    return [](Lookups&, int) {
        return QString();
    };
}

EmptyText fixedText(const QString& text)
{
    return [text](Lookups&, int) {
        return text;
    };
}

QList<Column> span(int first, int last, const Converter& convert, const EmptyText& empty)
{
    QList<Column> columns;
    // Field numbers run one behind grid columns: `span(2, 4, ...)` gives columns 2, 3 and 4 on
    // fields 1, 2 and 3. The hide rule starts out empty, and a `last` below `first` gives no
    // columns at all.
    for (int col = first; col <= last; ++col)
        columns.append({col, col - 1, convert, empty, {}});
    return columns;
}

void hide(QList<Column>& columns, int col, const HideRule& rule)
{
    // Replaces a rule set earlier; a `col` that is not in the table changes nothing.
    for (Column& column : columns)
        if (column.col == col)
            column.hidden = rule;
}

void display(SheetContext& context, int mmc, int tenant, const QList<Column>& columns,
             const portsheet::PortRowLayout& layout)
{
    // `lookups` holds references to this recordset and to the plan, so both are locals that live
    // until the display is done.
    dao::Recordset noDefaults;
    const PlanIndex plan = planFor(context, columns);
    Lookups lookups{context.state, storedvalue::itemsOf(context), defaultsOf(context, noDefaults),
                    plan};
    portsheet::displayPortRows(
        context, mmc, tenant, [&](Grid& grid, int row, const QVariantList* record) {
            // Set before the columns are filled, because a converter or an empty text may read the
            // port; -1 stands for a row without one.
            lookups.port = portOfRow(grid, row).value_or(-1);
            for (const Column& column : columns) {
                // A table may name more columns than the grid was laid out with; those are passed
                // over here, in the hiding below and in the save.
                if (column.col >= grid.Cols())
                    continue;
                const QVariant stored = recordField(record, column.field);
                // Without a record the converter is not asked at all. The value the text came from
                // goes to the grid along with it, so that a later save can tell a cell left as
                // shown from a changed one.
                grid.setShownValue(row, column.col,
                                   !record || column.convert.isEmpty(stored)
                                       ? column.empty(lookups, column.col)
                                       : column.convert.show(lookups, stored),
                                   storedvalue::shownFrom(record, column.field));
            }
        },
        layout);
    Grid& grid = context.form.grdForm;
    // Tests the rule itself first, since calling an empty `std::function` throws. Only the width
    // changes, so the cell texts stay for the save to read.
    for (const Column& column : columns)
        if (column.hidden && column.col < grid.Cols() && column.hidden(context.state))
            grid.setColWidth(column.col, 0);
}

Result<void> save(SheetContext& context, int mmc, const QList<Column>& columns)
{
    dao::Recordset noDefaults;
    const PlanIndex plan = planFor(context, columns);
    Lookups lookups{context.state, storedvalue::itemsOf(context), defaultsOf(context, noDefaults),
                    plan};
    const Grid& grid = context.form.grdForm;
    return portsheet::savePortRows(
        context, mmc,
        [&](const portsheet::TableFields& fields, int row, const QVariantList* record,
            dao::FieldValues& values) -> Result<void> {
            lookups.port = portOfRow(grid, row).value_or(-1);
            // A cell left as shown keeps its stored value, one the column
            // cannot show included; a port without a record left as shown
            // gets none.
            storedvalue::RowValues rowValues(grid, row);
            for (const Column& column : columns) {
                if (column.col >= grid.Cols())
                    continue;
                // The converter runs inside this callback and gets the field's present value,
                // which `number` needs to keep a field whose blank cell yields no number. An error
                // leaves the row at once.
                if (auto added = fields.add(rowValues, column.field, column.col,
                                            [&]() {
                                                return column.convert.store(
                                                    lookups, {mmc, grid, row, column.col},
                                                    recordField(record, column.field));
                                            });
                    !added)
                    return added;
            }
            // Comes after the last column, so a row with a refused cell has put nothing into
            // `values`.
            portsheet::putRow(record, rowValues, values);
            return {};
        });
}

} // namespace portcolumns
