/*
 * Ties the MMC numbers of the station group sheets to their functions, in the order display, save,
 * print to file and preview, then registers them as one family.
 */
#include "sheets/mmc600/mmc600_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc600/mmc600_cases.h"

using namespace mmc600;

void registerMmc600Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets;
    sheets.add({600}, {displayStationList, saveStationList, printStationList, previewStationList});
    sheets.add({6000}, {displayGroupZero, saveGroupZero, printGroupZero, previewGroupZero});
    sheets.add({601},
               {displayStationGroups, saveStationGroups, printStationGroups, previewGroupColumns});
    sheets.add({6011}, {displayStationGroups6011, saveStationGroups6011, printStationGroups6011,
                        previewGroupColumns});
    sheets.add({603, 6031},
               {displayDeviceGroups, saveDeviceGroups, printDeviceGroups, previewGroupColumns});
    // Both numbers share these functions, which pick table and zones by the MMC number passed in.
    sheets.add({604, 605}, {displayPageZones, savePageZones, printPageZones, previewPageZones});
    // 606 needs its own save, which also carries changed sizes, times ten, into 105 and 705.
    sheets.add({606}, {displayPortValues, saveSpeedAllocation, printPortValues, previewPortValues});
    sheets.add({608}, {displayPortValues, savePortValues, printPortValues, previewPortValues});
    // Only the display differs from 608: it leaves no port rows when the card check fails.
    sheets.add({609}, {displayCardPortValues, savePortValues, printPortValues, previewPortValues});
    sheets.add({607}, {displayUcdGroups, saveUcdGroups, printUcdGroups, previewUcdGroups});
    sheets.registerWith(registry, SheetFamilyId::Mmc600);
}
