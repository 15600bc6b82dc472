/*
 * Builds one table that gives each sheet number with a case its display, save, print and preview
 * functions, in that order, then registers the whole table under the family's id.
 */
#include "sheets/mmc610/mmc610_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc610/mmc610_cases.h"

using namespace mmc610;

void registerMmc610Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets;
    sheets.add({610}, {displayEntryList, saveEntryList, printEntryList, previewEntryList});
    // Both numbers share these four functions, which get the number as their mmc argument.
    sheets.add({611, 612}, {displayAssignedStations, saveAssignedStations, printAssignedStations,
                            previewAssignedStations});
    sheets.add({614}, {displayPortLists, savePortLists, printPortLists, previewPortLists});
    sheets.add({615},
               {displayStationGroups, saveStationGroups, printStationGroups, previewStationGroups});
    sheets.add({616}, {displayStationReference, saveStationReference, printStationReference,
                       previewStationReference});
    sheets.registerWith(registry, SheetFamilyId::Mmc610);
}
