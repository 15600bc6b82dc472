#include "sheets/mmc730/mmc730_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc730/mmc730_cases.h"

using namespace mmc730;

void registerMmc730Family(SheetFamilyRegistry& registry)
{
    // 738 and 739 have no case: they show, save and print nothing.
    // The sheets that show their rows over an empty table print them too.
    constexpr EmptyTablePrint kRows = EmptyTablePrint::ByProcedure;
    FamilyTable sheets;
    sheets.add({730}, {displayEntryList, saveEntryList, printEntryList, {}, kRows});
    sheets.add({731}, {displayCardList, saveCardList, {}, {}});
    sheets.add({732}, {displayEntryTable, saveEntryTable, printEntryTables, {}, kRows});
    sheets.add({733}, {displayPlans, savePlans, printPlans, {}, kRows});
    sheets.add({734}, {displayTableList, saveTableList, printTableList, {}, kRows});
    sheets.add({735},
               {displayStationSettings, saveStationSettings, printStationSettings, {}, kRows});
    sheets.add({736, 737}, {displayCardSettings, saveCardSettings, printCardSettings, {}, kRows});
    sheets.registerWith(registry, SheetFamilyId::Mmc730);
}
