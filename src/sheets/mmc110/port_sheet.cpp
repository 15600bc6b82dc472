/*
 * Moves station sheets between the grid, the table named after the sheet number, and the print.
 * Filling reads the table, lays out one row per station and hands each row its record to a
 * callback of the sheet. Saving runs the other way: a row reader of the sheet collects the fields
 * of each row that has a port, and the changed rows go to the table in one call at the end. Both
 * directions match rows to records by port, and the sheets supply just the meaning of their
 * columns.
 */
#include "sheets/mmc110/port_sheet.h"

#include "platform/dao/criteria.h"
#include "platform/grid/grid.h"
#include "platform/text/conversions.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc110 {

QString defaultText(SheetContext& context, int col)
{
    if (!context.defaults)
        return QString();
    return defaultText(context.state, *context.defaults, col);
}

QString defaultText(const AppState& state, dao::Recordset& defaults, int col)
{
    return GetDefaultValue(state, defaults, col, 1, 1, false);
}

Result<void> fillStationRows(SheetContext& context, int mmc, int tenant,
                             const std::function<void(int row, const QVariantList* record)>& fill)
{
    auto records = PortRecords::read(context.state.gWorkDb, mmc);
    const PortRecords none;
    // Bound to the records read or to the empty set, so the loop below needs no second path after
    // a failed read. Both are locals that outlive the loop, as the record pointers handed to
    // `fill` require.
    const PortRecords& stored = records ? *records : none;

    // Has to come before the loop, which takes its row count and the port of each row from this
    // layout.
    SetPortRowsOfLineType(context, mmc, tenant);
    const Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        fill(row, port ? stored.of(*port) : nullptr);
    }
    // Reported after the rows are filled, so the sheet is complete even when the read failed.
    if (!records)
        return records.error();
    return {};
}

namespace {

bool leftAsShown(const Grid& grid, int row)
{
    // One cell without a stored value is enough to make the row count as edited.
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
        if (!grid.storedValue(row, col))
            return false;
    return true;
}

} // namespace

Result<void> saveStationRows(SheetContext& context, int mmc, const RowReader& readRow)
{
    dao::Database& work = context.state.gWorkDb;
    const QString table = QString::number(mmc);
    const auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    // Yields an empty name outside the table, on which addField skips the field. It refers to the
    // local `fields` and must not be kept beyond this call.
    const FieldName fieldName = [&fields](int position) {
        return position >= 0 && position < fields->size() ? fields->at(position).name : QString();
    };

    const Grid& grid = context.form.grdForm;
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        storedvalue::RowValues values(grid, row);
        if (auto read = readRow(row, fieldName, values); !read) {
            // A row left as shown is not written, so what its cells say
            // (the blank defaults of a station without a record) refuses nothing.
            if (leftAsShown(grid, row))
                continue;
            // Leaves before updateOrAdd, so rows already collected are dropped with the refused
            // one.
            return read.error();
        }
        if (!values.allKept())
            records.append({*port, values.fields(), {}});
    }
    // Field 0 is the key column, matched against the port put into each record above.
    return tablewrites::updateOrAdd(work, table, fieldName(0), records);
}

Error refusedCell(SheetContext& context, int mmc, int row, int col, saverefusal::Reason reason,
                  int low, int high)
{
    return saverefusal::refused(context.state, {mmc, context.form.grdForm, row, col}, reason, low,
                                high);
}

qint64 leadingNumber(const QString& cell)
{
    return TextConv::leadingInteger(cell);
}

Result<void> forEachShownStation(PrintFileContext& context, int mmc, const StationPrint& print)
{
    // The plan index the shared walk offers is dropped, since these sheets print no reference to
    // another station.
    return portsheet::forEachShownPort(context, portsheet::lineTypePorts(context, mmc),
                                       [&](const QString& number, const PlanIndex&,
                                           const PrintedPort& record) { print(number, record); });
}

QString textOf(PrintFileContext& context, dao::Recordset& rows, int id)
{
    return GetItemTextById(context.state, rows, id);
}

dao::Recordset previewCaptions(PreviewContext& context, int mmc)
{
    return context.info.rows(QStringLiteral("mmc_text"),
                             dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
}

} // namespace mmc110
