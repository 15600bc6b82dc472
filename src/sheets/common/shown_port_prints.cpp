/*
 * Walks the ports of a sheet in two passes, first the rows of the print table, then the listed
 * ports that had no row, and hands each port that has a printed number to a callback. The entry
 * printer builds on this walk, turning each port into a number and a padded value and leaving the
 * entry count in the context. Both passes share one set of ports already seen. The walk moves the
 * cursor of the context's table and a PrintedPort reads through that cursor, so a callback must
 * take its values before it returns.
 */
#include "sheets/common/shown_port_prints.h"

#include <QSet>

#include "platform/dao/recordset.h"
#include "print/print_lines.h"
#include "sheet/plan_index.h"
#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "sheets/common/port_sheet_frame.h"
#include "shell/lookups.h"

namespace portsheet {

namespace {

constexpr int kShownPortPrintsNoDataText = 2247;

} // namespace

QVariant PrintedPort::value(int position) const
{
    return m_table && position < m_table->fieldCount() ? m_table->value(position) : QVariant();
}

QList<int> lineTypePorts(PrintFileContext& context, int mmc)
{
    QList<int> ports;
    for (const ListedPort& listed : listedPorts(context.state, context.info, mmc, 0))
        ports.append(listed.port);
    return ports;
}

Result<void> forEachShownPort(PrintFileContext& context, const QList<int>& shown,
                              const ShownPortEntry& entry)
{
    auto plan = PlanIndex::read(context.state.gWorkDb);
    if (!plan)
        return plan.error();
    dao::Recordset& table = context.table;
    QSet<int> printed;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(0);
        if (port.isNull())
            continue;
        // The set only holds back the second pass: a port found in two table rows is handed over
        // twice, once for each row.
        printed.insert(port.toInt());
        const QString number = plan->printedNumber(port.toInt());
        if (!number.isEmpty())
            entry(number, *plan, PrintedPort(port.toInt(), &table));
    }
    for (const int port : shown) {
        if (printed.contains(port))
            continue;
        // Marking the port here makes a number repeated in `shown` count once: 5, 7, 5 gives 5, 7.
        printed.insert(port);
        const QString number = plan->printedNumber(port);
        if (!number.isEmpty())
            entry(number, *plan, PrintedPort(port, nullptr));
    }
    return {};
}

void printNoRows(PrintFileContext& context)
{
    const QString noData = GetLangText(context.state, kShownPortPrintsNoDataText);
    if (context.writeText)
        context.writeText(noData);
    else
        context.writeLine(noData);
}

Result<void> printShownValueEntries(
    PrintFileContext& context, const QList<int>& shown, int width, int perLine,
    const std::function<QString(const PlanIndex& plan, const PrintedPort& port)>& value)
{
    printlines::EntryLines entries(perLine, context.writeLine);
    auto walked = forEachShownPort(
        context, shown, [&](const QString& number, const PlanIndex& plan, const PrintedPort& port) {
            entries.add(entryStart(number) + printlines::fillLeft(value(plan, port), width));
        });
    // The last line may still be partly filled, so it is finished before the count is taken. A
    // failed walk has handed over no entry, because the plan is read before the first row.
    entries.finish();
    context.printItemCount = entries.count();
    return walked;
}

} // namespace portsheet
