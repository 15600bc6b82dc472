/*
 * Ties the sheet numbers 730 to 737 to their display, save and print functions in one table, then
 * hands the whole table to the registry under a single family id.
 */
#include "sheets/mmc730/mmc730_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc730/mmc730_cases.h"

using namespace mmc730;

void registerMmc730Family(SheetFamilyRegistry& registry)
{
    // 738 and 739 have no case: they show, save and print nothing.
    FamilyTable sheets;
    sheets.add({730}, {displayEntryList, saveEntryList, printEntryList, {}});
    // The empty third slot leaves 731 without a print function.
    sheets.add({731}, {displayCardList, saveCardList, {}, {}});
    sheets.add({732}, {displayEntryTable, saveEntryTable, printEntryTables, {}});
    sheets.add({733}, {displayPlans, savePlans, printPlans, {}});
    sheets.add({734}, {displayTableList, saveTableList, printTableList, {}});
    sheets.add({735}, {displayStationSettings, saveStationSettings, printStationSettings, {}});
    // One entry serves both numbers with the same functions.
    sheets.add({736, 737}, {displayCardSettings, saveCardSettings, printCardSettings, {}});
    sheets.registerWith(registry, SheetFamilyId::Mmc730);
}
