#include "sheets/mmc100/mmc100_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc100/mmc100_cases.h"

using namespace mmc100;

void registerMmc100Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets;
    sheets.add({100, 103, 104, 109, 1031},
               {displayStationSheet, saveStationSheet, printStationSheet, previewStationSheet});
    // Station passcodes are never put on paper: the section holds no line
    // of them, with records or without.
    sheets.add({101},
               {displayStationSheet, saveStationSheet, printStationSheet, previewStationSheet});
    sheets.add({102, 1021, 1022},
               {displayReferences, saveReferences, printReferences, previewReferences});
    sheets.add({105}, {[](SheetContext& c, int, int tenant, int group) {
                           return displaySpeedDial(c, tenant, group);
                       },
                       [](SheetContext& c, int, int tenant, int group) {
                           return saveSpeedDial(c, tenant, group);
                       },
                       [](PrintFileContext& c, int) { return printSpeedDial(c); },
                       [](PreviewContext& c, int) {
                           return previewSpeedDial(c);
                       }});
    // The overview and the two views of its window are shown only; their
    // Print is the workbook export.
    sheets.add({108, 1081, 1082}, {displayOverview, {}, {}, {}});
    sheets.registerWith(registry, SheetFamilyId::Mmc100);
}
