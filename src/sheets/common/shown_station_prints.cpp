/*
 * Prints stations in two passes: each table row with a port, then the ports the sheet shows that
 * no row covered. The second list is built only after the rows are printed, so an error from it
 * reaches the caller when those rows are already out. The record handed to the callback follows
 * the table's cursor and is good only during the call.
 */
#include "sheets/common/shown_station_prints.h"

#include <QSet>

#include "sheet/port_rows.h"
#include "sheet/print_context.h"
#include "shell/app_state.h"

namespace shownstations {

Result<void> forEachShownPort(PrintFileContext& context, int mmc, const PortPrint& print)
{
    dao::Recordset& table = context.table;
    QSet<int> printed;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant port = table.value(0);
        if (port.isNull())
            continue;
        printed.insert(port.toInt());
        print(port.toInt(), PrintedRecord(&table));
    }

    auto shown = shownStationPorts(context, mmc);
    if (!shown)
        return shown.error();
    for (const int port : *shown) {
        if (printed.contains(port))
            continue;
        printed.insert(port);
        print(port, PrintedRecord(nullptr));
    }
    return {};
}

Result<QList<int>> shownStationPorts(PrintFileContext& context, int mmc)
{
    AppState& state = context.state;
    constexpr int kFirstTenant = 0;
    QList<int> shown;
    // Without a device list the loop has nothing to do and the result is an empty list, whereas a
    // failure to read one device's ports ends the whole call with its error.
    for (const int code : lineTypeDevices(state, context.info, mmc).value_or(QList<int>())) {
        const std::optional<int> device = listedDevice(state.gSystemKind, code);
        if (!device)
            continue;
        auto ports = numberedPorts(state, *device, kFirstTenant);
        if (!ports)
            return ports.error();
        for (ports->moveFirst(); !ports->isEOF(); ports->moveNext())
            shown.append(ports->value(QStringLiteral("port_no")).toInt());
    }
    return shown;
}

} // namespace shownstations
