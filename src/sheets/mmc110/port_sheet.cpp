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
    return GetDefaultValue(context.state, *context.defaults, col, 1, 1, false);
}

Result<void> fillStationRows(SheetContext& context, int mmc, int tenant,
                             const std::function<void(int row, const QVariantList* record)>& fill)
{
    auto records = PortRecords::read(context.state.gWorkDb, mmc);
    const PortRecords none;
    const PortRecords& stored = records ? *records : none;

    SetPortRowsOfLineType(context, mmc, tenant);
    const Grid& grid = context.form.grdForm;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        fill(row, port ? stored.of(*port) : nullptr);
    }
    if (!records)
        return records.error();
    return {};
}

Result<void> saveStationRows(SheetContext& context, int mmc, const RowValues& valuesOf)
{
    dao::Database& work = context.state.gWorkDb;
    const QString table = QString::number(mmc);
    const auto fields = work.fields(table);
    if (!fields)
        return fields.error();
    const FieldName fieldName = [&fields](int position) {
        return position >= 0 && position < fields->size() ? fields->at(position).name : QString();
    };

    const Grid& grid = context.form.grdForm;
    QList<tablewrites::KeyedRecord> records;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        auto values = valuesOf(row, fieldName);
        if (!values)
            return values.error();
        records.append({*port, *values, {}});
    }
    return tablewrites::updateOrAdd(work, table, fieldName(0), records);
}

void setField(dao::FieldValues& values, const FieldName& field, int position, const QVariant& value)
{
    const QString name = field(position);
    if (!name.isEmpty())
        values.append({name, value});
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

Result<void> forEachPrintedStation(PrintFileContext& context,
                                   const std::function<void(const QString& number)>& print)
{
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    dao::Recordset& table = context.table;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(0);
        const QString number = port.isNull() ? QString() : plan->printedNumber(port.toInt());
        if (!number.isEmpty())
            print(number);
    }
    return {};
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
