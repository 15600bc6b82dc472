/*
 * Ties each network sheet number to the functions that show, save, print and preview it. A
 * FamilyTable gets one entry for each set of handlers, given in the order display, save, print,
 * preview, with nullptr where a sheet has no such step. Numbers listed together share all their
 * handlers. The filled table goes to the registry in one call at the end, under the Mmc830 id.
 */
#include "sheets/mmc830/mmc830_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc830/mmc830_cases.h"

using namespace mmc830;

void registerMmc830Family(SheetFamilyRegistry& registry)
{
    // 838 prints nothing of its own; 839 has no preview. The other sheets of the range come with
    // their cases.
    FamilyTable sheets;
    sheets.add({830, 8301}, {displayLanIp, saveLanIp, printLanIp, previewLanIp});
    sheets.add({834, 8341},
               {displayH323Options, saveH323Options, printH323Options, previewH323Options});
    sheets.add({835}, {displayFaxOptions, saveFaxOptions, printFaxOptions, previewFaxOptions});
    sheets.add({8361}, {displayGatekeeperOptions, saveGatekeeperOptions, printGatekeeperOptions,
                        previewGatekeeperOptions});
    sheets.add({8351},
               {displayGatewayCodec, saveGatewayCodec, printGatewayCodec, previewGatewayCodec});
    sheets.add({831}, {displayCardRows, saveCardRows, printCardRows, previewCardRows});
    // 8311 shows and saves as 831 does; its print and preview are its own.
    sheets.add({8311}, {displayCardRows, saveCardRows, printGatewayRows, previewGatewayRows});
    sheets.add({836}, {displayCardColumns, saveCardColumns, printCardColumns, previewCardColumns});
    sheets.add({832}, {displayVoipTables, saveVoipTables, printVoipTables, previewVoipTables});
    sheets.add({8321}, {displayDirectionTables, saveDirectionTables, printDirectionTables,
                        previewDirectionTables});
    sheets.add({833},
               {displayAddressTables, saveAddressTables, printAddressTables, previewAddressTables});
    sheets.add({838}, {displayAddressEntries, saveAddressEntries, nullptr, previewAddressEntries});
    sheets.add({839}, {displayTableList, saveTableList, printTableList, nullptr});
    sheets.add({837}, {displaySipSettings, saveSipSettings, printSipSettings, previewSipSettings});
    // One display and one save serve all six pages; they choose the record by their group
    // argument, not by the sheet number.
    sheets.add({8370, 8371, 8372, 8373, 8374, 8375},
               {displaySipPage, saveSipPage, nullptr, nullptr});
    sheets.registerWith(registry, SheetFamilyId::Mmc830);
}
