#include "sheets/common/shown_port_prints.h"

#include <QSet>

#include "platform/dao/recordset.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheets/common/port_sheet_frame.h"

namespace portsheet {

Result<void> forEachShownPort(PrintFileContext& context, int mmc, const ShownPortEntry& entry)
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
        if (number.isEmpty())
            continue;
        QVariantList record;
        for (int field = 0; field < table.fieldCount(); ++field)
            record.append(table.value(field));
        entry(number, *plan, &record);
    }
    for (const ListedPort& listed : listedPorts(context.state, context.info, mmc, 0)) {
        if (recorded.contains(listed.port))
            continue;
        const QString number = plan->printedNumber(listed.port);
        if (!number.isEmpty())
            entry(number, *plan, nullptr);
    }
    return {};
}

Result<void> printShownValueEntries(
    PrintFileContext& context, int mmc, int width, int perLine,
    const std::function<QString(const PlanIndex& plan, const QVariantList* record)>& value)
{
    printlines::EntryLines entries(perLine, context.writeLine);
    auto walked = forEachShownPort(
        context, mmc,
        [&](const QString& number, const PlanIndex& plan, const QVariantList* record) {
            entries.add(entryStart(number) + printlines::fillLeft(value(plan, record), width));
        });
    entries.finish();
    context.printItemCount = entries.count();
    return walked;
}

} // namespace portsheet
