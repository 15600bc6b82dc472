#include "sheets/common/shown_port_prints.h"

#include <QSet>

#include "platform/dao/recordset.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheets/common/port_sheet_frame.h"
#include "shell/app_state.h"

namespace shownportprints {

QVariant PrintedRow::value(int field) const
{
    return record && field < record->fieldCount() ? record->value(field) : QVariant();
}

Result<void> forEachPrintedRow(PrintFileContext& context, int mmc, const RowEntry& entry)
{
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    dao::Recordset& table = context.table;
    QSet<int> recorded;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(0);
        if (port.isNull())
            continue;
        recorded.insert(port.toInt());
        const QString number = plan->printedNumber(port.toInt());
        if (!number.isEmpty())
            entry({number, port.toInt(), &table}, *plan);
    }
    // The sheet shows these with its values for no record.
    for (const ListedPort& listed : listedPorts(context.state, context.info, mmc, 0)) {
        if (recorded.contains(listed.port))
            continue;
        const QString number = plan->printedNumber(listed.port);
        if (!number.isEmpty())
            entry({number, listed.port, nullptr}, *plan);
    }
    return {};
}

Result<void> printRowValues(PrintFileContext& context, int mmc, int width, int perLine,
                            const std::function<QString(const PrintedRow& row)>& value)
{
    printlines::EntryLines entries(perLine, context.writeLine);
    auto walked = forEachPrintedRow(context, mmc, [&](const PrintedRow& row, const PlanIndex&) {
        entries.add(portsheet::entryStart(row.number) + printlines::fillLeft(value(row), width));
    });
    entries.finish();
    context.printItemCount = entries.count();
    return walked;
}

} // namespace shownportprints
