/*
 * Ties the station sheet numbers to the functions that handle them and registers the whole table
 * under one family id. A pair of numbers shares one set of functions, which tell the two apart by
 * the number passed in.
 */
#include "sheets/mmc110/mmc110_family.h"

#include "sheets/common/family_table.h"
#include "sheets/mmc110/mmc110_cases.h"

using namespace mmc110;

void registerMmc110Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets;
    // The order inside the braces counts: display, save, print, preview. Display and save have the
    // same signature, so swapping them would still compile.
    sheets.add({110, 1101}, {displayStationOptions, saveStationOptions, printStationOptions,
                             previewStationOptions});
    sheets.add({111, 114},
               {displayNumberOptions, saveNumberOptions, printNumberOptions, previewNumberOptions});
    sheets.add({119, 120}, {displayOptionList, saveOptionList, printOptionList, previewOptionList});
    sheets.add({121, 122},
               {displaySingleValue, saveSingleValue, printSingleValue, previewSingleValue});
    sheets.add({112}, {displayAlarms, saveAlarms, printAlarms, previewAlarms});
    sheets.add({125},
               {displayTrunkOptions, saveTrunkOptions, printTrunkOptions, previewTrunkOptions});
    sheets.add({117, 118},
               {displayStationList, saveStationList, printStationList, previewStationList});
    sheets.add({115, 1151}, {displayMessages, saveMessages, printMessages, previewMessages});
    sheets.registerWith(registry, SheetFamilyId::Mmc110);
}
