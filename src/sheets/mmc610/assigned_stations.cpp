// The assigned stations 611 (text messages) and 612 (conference groups):
// one word a station, id 1 marking it assigned, which is what the station
// lists of 117 and 118 offer. The two differ only in their table.

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheets/common/grid_print.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc610/mmc610_cases.h"

namespace mmc610 {

namespace {

constexpr int kWordField = 1;
constexpr int kPrintWord = 18;
constexpr int kAssignedStationsPrintPerLine = 3;
constexpr int kPreviewWord = 20;
constexpr int kAssignedStationsPreviewPerLine = 3;

// Column 2 the word of field 1: word 0 for none, and a blank cell stores 0.
QList<portcolumns::Column> columns()
{
    return portcolumns::span(portsheet::kValueCol, portsheet::kValueCol, portcolumns::word(0, 0),
                             portcolumns::wordOf(0));
}

} // namespace

Result<void> displayAssignedStations(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, columns());
    return {};
}

Result<void> saveAssignedStations(SheetContext& context, int mmc, int, int)
{
    return portcolumns::save(context, mmc, columns());
}

// A port without a record prints word 0, as the sheet shows it.
Result<void> printAssignedStations(PrintFileContext& context, int mmc)
{
    storedvalue::ItemWords words(context.state, context.items);
    return portsheet::printShownValueEntries(
        context, portsheet::lineTypePorts(context, mmc), kPrintWord, kAssignedStationsPrintPerLine,
        [&](const PlanIndex&, const portsheet::PrintedPort& port) {
            const QVariant code = port.value(kWordField);
            return words.text(storedvalue::isEmptyByte(code) ? 0 : code.toInt());
        });
}

Result<void> previewAssignedStations(PreviewContext& context, int)
{
    portsheet::previewValueColumn(context, {kPreviewWord, kAssignedStationsPreviewPerLine});
    return {};
}

} // namespace mmc610
