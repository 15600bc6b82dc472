// The port name sheets 404 and 405: one name a port, of at most 11 bytes
// in the language's code page.

#include "platform/dao/recordset.h"
#include "print/print_lines.h"
#include "sheet/print_context.h"
#include "sheets/common/port_columns.h"
#include "sheets/common/shown_port_prints.h"
#include "sheets/common/stored_values.h"
#include "sheets/mmc400/mmc400_cases.h"
#include "shell/app_state.h"

namespace mmc400 {

namespace {

constexpr int kNameBytes = 11;

// Display and save both build their column here, so they agree on its place and on the length
// limit. A port without a name shows blank.
QList<portcolumns::Column> nameColumn()
{
    return portcolumns::span(kValueCol, kValueCol, portcolumns::shortText(kNameBytes),
                             portcolumns::blank());
}

} // namespace

Result<void> displayPortNames(SheetContext& context, int mmc, int tenant, int)
{
    portcolumns::display(context, mmc, tenant, nameColumn());
    return {};
}

Result<void> savePortNames(SheetContext& context, int mmc, int, int)
{
    return portcolumns::save(context, mmc, nameColumn());
}

Result<void> printPortNames(PrintFileContext& context, int mmc)
{
    context.printItemCount = 1;
    // Entries are 16 wide, three to a line, so seven ports with entries take three lines: 3, 3 and
    // 1.
    return printShownValueEntries(context, lineTypePorts(context, mmc), 16, 3,
                                  [](const PlanIndex&, const PrintedPort& port) {
                                      // Field 1 holds the name itself, so it prints as trimmed
                                      // text, with no word lookup as on the option sheets.
                                      return storedvalue::trimmedText(port.value(1));
                                  });
}

} // namespace mmc400
