#include "sheets/mmc110/mmc110_family.h"

#include "sheets/common/family_table.h"
#include "sheets/mmc110/mmc110_cases.h"

using namespace mmc110;

void registerMmc110Family(SheetFamilyRegistry& registry)
{
    // A sheet that shows its stations without records prints them from an
    // empty table too.
    FamilyTable sheets;
    sheets.add({110, 1101}, {displayStationOptions, saveStationOptions, printStationOptions,
                             previewStationOptions, EmptyTablePrint::ByProcedure});
    sheets.add({111, 114}, {displayNumberOptions, saveNumberOptions, printNumberOptions,
                            previewNumberOptions, EmptyTablePrint::ByProcedure});
    sheets.add({119, 120}, {displayOptionList, saveOptionList, printOptionList, previewOptionList,
                            EmptyTablePrint::ByProcedure});
    sheets.add({121, 122}, {displaySingleValue, saveSingleValue, printSingleValue,
                            previewSingleValue, EmptyTablePrint::ByProcedure});
    sheets.add({112}, {displayAlarms, saveAlarms, printAlarms, previewAlarms,
                       EmptyTablePrint::ByProcedure});
    sheets.add({125}, {displayTrunkOptions, saveTrunkOptions, printTrunkOptions,
                       previewTrunkOptions, EmptyTablePrint::ByProcedure});
    sheets.add({117, 118},
               {displayStationList, saveStationList, printStationList, previewStationList});
    sheets.add({115, 1151}, {displayMessages, saveMessages, printMessages, previewMessages,
                             EmptyTablePrint::ByProcedure});
    sheets.registerWith(registry, SheetFamilyId::Mmc110);
}
