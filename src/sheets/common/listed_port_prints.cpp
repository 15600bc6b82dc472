/*
 * Prints the ports of a sheet in two passes: first the records of the print's table, then the
 * listed ports that have none. A set of ports, filled before the first pass and added to in the
 * second, decides what the second still has to print. The value print runs on this walk and turns
 * each port it is handed into one entry of fixed width.
 */
#include "sheets/common/listed_port_prints.h"

#include <QSet>

#include "platform/dao/recordset.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheets/common/port_sheet_frame.h"

namespace listedportprints {

Result<void>
forEachListedPort(PrintFileContext& context, const QList<int>& lineTypes,
                  const std::function<void(const PrintedPort& port, const PlanIndex& plan)>& entry)
{
    dao::Recordset& table = context.table;
    QSet<int> recorded;
    // Takes in every record with a port, also one whose port the walk below does not print, so
    // that the second pass cannot take that port for one without a record. A Null port is left out
    // because it would convert to 0 and keep port 0 from printing.
    for (table.moveFirst(); !table.isEOF(); table.moveNext())
        if (const QVariant port = table.value(0); !port.isNull())
            recorded.insert(port.toInt());
    auto walked =
        portsheet::forEachPrinted(context, [&](const QString& number, const PlanIndex& plan) {
            entry({number, table.value(0).toInt(), true}, plan);
        });
    if (!walked)
        return walked;
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    for (const int lineType : lineTypes)
        for (const ListedPort& listed : listedPorts(context.state, context.info, lineType, 0)) {
            if (recorded.contains(listed.port))
                continue;
            // A port two rows list prints once.
            recorded.insert(listed.port);
            const QString number = plan->printedNumber(listed.port);
            if (!number.isEmpty())
                entry({number, listed.port, false}, *plan);
        }
    return {};
}

Result<void> printListedValues(
    PrintFileContext& context, const QList<int>& lineTypes, int width, int perLine,
    const std::function<QString(const PrintedPort& port, const PlanIndex& plan)>& value)
{
    printlines::EntryLines entries(perLine, context.writeLine);
    auto walked =
        forEachListedPort(context, lineTypes, [&](const PrintedPort& port, const PlanIndex& plan) {
            entries.add(portsheet::entryStart(port.number) +
                        printlines::fillLeft(value(port, plan), width));
        });
    entries.finish();
    // Entries added before a failed walk are counted too; the error goes back after that.
    context.printItemCount = entries.count();
    return walked;
}

} // namespace listedportprints
