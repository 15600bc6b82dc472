// The list sheet 407: a row per listed port that has a number (tenant 1,
// else tenant 2), in table order, with a marker. A listed port shows the
// word of code 1 and stays listed; the technician drops it by choosing the
// word of code 0. The save removes a record of the port of each dropped
// row and nothing else: a list left as shown writes nothing, and a record
// the sheet could not show (no number, no plan record) is kept. The sheet
// has no print or preview lines.

#include <QList>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/plan_index.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc400/mmc400_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc400 {

namespace {

constexpr int kMarkerCol = 2;
constexpr int kDroppedCode = 0;
constexpr int kListedCode = 1;

QString listTable()
{
    return QStringLiteral("407");
}

// A listed port's number: tenant 1's, else tenant 2's; "" for none.
QString listedNumber(const PlanIndex& plan, int port)
{
    const QString first = plan.number(port, 0);
    return first.isEmpty() ? plan.number(port, 1) : first;
}

} // namespace

Result<void> displayPortList(SheetContext& context, int, int, int)
{
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
    auto plan = PlanIndex::read(context.state.gWorkDb);
    auto list = context.state.gWorkDb.openTable(listTable());
    if (!plan || !list)
        return {};
    const QString listed = GetItemTextById(context.state, itemsOf(context), kListedCode);
    for (; !list->isEOF(); list->moveNext()) {
        const QVariant port = list->value(0);
        if (port.isNull())
            continue;
        const QString number = listedNumber(*plan, port.toInt());
        if (number.isEmpty())
            continue;
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, port.toString());
        grid.setTextMatrix(row, kStationCol, number);
        grid.setTextMatrix(row, kMarkerCol, listed);
    }
    return {};
}

Result<void> savePortList(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    dao::Database& work = state.gWorkDb;
    dao::Recordset& items = itemsOf(context);
    const QString listed = GetItemTextById(state, items, kListedCode).trimmed();
    const QString dropped = GetItemTextById(state, items, kDroppedCode).trimmed();
    const Grid& grid = context.form.grdForm;

    QList<QVariantList> shown;
    QList<QVariantList> kept;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const std::optional<int> port = portOfRow(grid, row);
        if (!port)
            continue;
        shown.append(QVariantList{*port});
        const QString marker = grid.TextMatrix(row, kMarkerCol).trimmed();
        if (marker == listed)
            kept.append(QVariantList{*port});
        else if (marker != dropped)
            return saverefusal::refused(state, siteOf(context, mmc, row, kMarkerCol),
                                        saverefusal::Reason::NotAWord);
    }
    if (shown.isEmpty())
        return {};
    auto fields = tableFields(work, mmc);
    if (!fields)
        return fields.error();
    return tablewrites::keepListed(work, listTable(), {fields->name(0)}, shown, kept);
}

} // namespace mmc400
