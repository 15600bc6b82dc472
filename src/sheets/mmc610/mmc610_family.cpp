#include "sheets/mmc610/mmc610_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc610/mmc610_cases.h"

using namespace mmc610;

void registerMmc610Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets;
    // Every sheet shows its rows on a new file, so every print prints them
    // from an empty table too.
    constexpr EmptyTablePrint rows = EmptyTablePrint::ByProcedure;
    sheets.add({610}, {displayEntryList, saveEntryList, printEntryList, previewEntryList, rows});
    sheets.add({611, 612}, {displayAssignedStations, saveAssignedStations, printAssignedStations,
                            previewAssignedStations, rows});
    sheets.add({614}, {displayPortLists, savePortLists, printPortLists, previewPortLists, rows});
    sheets.add({615}, {displayStationGroups, saveStationGroups, printStationGroups,
                       previewStationGroups, rows});
    sheets.add({616}, {displayStationReference, saveStationReference, printStationReference,
                       previewStationReference, rows});
    sheets.registerWith(registry, SheetFamilyId::Mmc610);
}
