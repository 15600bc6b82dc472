#include "sheets/mmc200/mmc200_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc200/mmc200_cases.h"

using namespace mmc200;

void registerMmc200Family(SheetFamilyRegistry& registry)
{
    // 200 fills and saves nothing; 200 and 201 print nothing of their own.
    FamilyTable tenantSheets;
    tenantSheets.add({201}, {displayTenantSheet, saveTenantSheet, {}, {}});
    // Their prints show the defaults of tenants and ports without a record.
    tenantSheets.add({202, 2021, 203, 206},
                     {displayTenantSheet, saveTenantSheet, printTenantSheet, previewTenantSheet});
    tenantSheets.add({204, 205, 207, 208, 209},
                     {displayPortSheet, savePortSheet, printPortSheet, previewPortSheet});
    tenantSheets.registerWith(registry, SheetFamilyId::Mmc200);

    // 210 to 299 and 2101: the sheets without a case here (213, 215, 216,
    // 220, 225 to 299) fill and save nothing.
    FamilyTable systemSheets;
    // Their prints show the defaults of tenants, items and ports without a
    // record.
    systemSheets.add({211, 212}, {displayReferenceSheet, saveReferenceSheet, printReferenceSheet,
                                  previewReferenceSheet});
    systemSheets.add({218},
                     {displaySpecialPorts, saveSpecialPorts, printSpecialPorts, previewPortValues});
    systemSheets.add({217, 221, 222, 223}, {displayPortValueSheet, savePortValueSheet,
                                            printPortValueSheet, previewPortValues});
    systemSheets.add({210, 2101}, {displaySystemOptions, saveSystemOptions, printSystemOptions,
                                   previewSystemOptions});
    systemSheets.add({219},
                     {displaySplitCodes, saveSplitCodes, printSplitCodes, previewSplitCodes});
    systemSheets.add({214, 224}, {displayTenantStations, saveTenantStations, printTenantStations,
                                  previewTenantStations});
    systemSheets.registerWith(registry, SheetFamilyId::Mmc210);
}
