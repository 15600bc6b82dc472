/*
 * Walks the ports that a per-port print lists in two passes, first the records of the open table,
 * then the listed ports that had none, and hands the callback each port's tenant-1 number with a
 * reader for its fields. The set filled in the first pass keeps the second from repeating a port.
 */
#include "sheets/mmc200/printed_ports.h"

#include <QSet>

#include "platform/dao/recordset.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"

namespace mmc200 {

Result<void> forEachPrintedPort(
    PrintFileContext& context, int mmc, UnrecordedPorts unrecorded,
    const std::function<void(const QString& number, const PlanIndex& plan, const PortField& field)>&
        entry)
{
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    dao::Recordset& table = context.table;
    // Reads the record the table stands on at the moment of the call, so the callback must use it
    // before returning and must not move the table.
    const PortField recorded = [&table](int field) {
        return table.value(field);
    };
    QSet<int> withRecord;
    // An empty table is at its end: none of its fields is read.
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(0);
        if (port.isNull())
            continue;
        withRecord.insert(port.toInt());
        const QString number = plan->number(port.toInt(), 0);
        if (!number.isEmpty())
            entry(number, *plan, recorded);
    }
    if (unrecorded == UnrecordedPorts::None)
        return {};
    const PortField none = [](int) {
        return QVariant();
    };
    for (const ListedPort& listed : listedPorts(context.state, context.info, mmc, 0)) {
        if (withRecord.contains(listed.port))
            continue;
        // Noting the port here too makes one that is listed twice print once.
        withRecord.insert(listed.port);
        const QString number = plan->number(listed.port, 0);
        if (!number.isEmpty())
            entry(number, *plan, none);
    }
    return {};
}

} // namespace mmc200
