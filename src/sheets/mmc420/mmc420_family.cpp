#include "sheets/mmc420/mmc420_family.h"

#include "sheet/print_context.h"
#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc420/mmc420_cases.h"

namespace mmc420 {

Result<void> previewHeadedRows(PreviewContext& context, int mmc)
{
    previewHeadedLines(context, 1, mmc == 422 ? 7 : 8, HeadedColumns::Shown);
    return {};
}

namespace {

// 420 to 429, 4251 and 4261. 423 has no case: its save and print do
// nothing.
FamilyTable sheets420()
{
    FamilyTable sheets;
    sheets.add({420}, {displayTenantSettings, saveTenantSettings, printTenantSettings,
                       previewTenantSettings});
    sheets.add({421}, {displayPortNumbers, savePortNumbers, printPortNumbers, previewHeadedRows});
    sheets.add({422}, {displayPortOptions, savePortOptions, printPortOptions, previewHeadedRows});
    // 424 prints nothing and previews nothing.
    sheets.add({424}, {displayCardSheet, saveCardSheet, {}, {}});
    sheets.add({425, 4251},
               {displayDevicePorts, saveDevicePorts, printDevicePorts, previewDevicePorts});
    sheets.add({426, 4261}, {displayEntryList, saveEntryList, printEntryList, previewEntryList});
    sheets.add({427}, {displayDevicePairs, saveDevicePairs, printDevicePairs, previewDevicePairs});
    sheets.add({428}, {displayTenantDestinations, saveTenantDestinations, printTenantDestinations,
                       previewValueRows});
    sheets.add({429}, {displayCardSheet, saveCardSheet, printCardCodes, previewCardCodes});
    return sheets;
}

// 430 to 432, 434 to 499 and 4331. 433 is the port sheets' of 300; its print
// comes to the 420 procedure and finds no case. 438 to 499 have none.
FamilyTable sheets430()
{
    FamilyTable sheets;
    sheets.add({430}, {displayDeviceSettings, saveDeviceSettings, printDeviceSettings,
                       previewDeviceSettings});
    // 431 prints nothing and previews nothing.
    sheets.add({431}, {displayCardSheet, saveCardSheet, {}, {}});
    sheets.add({432}, {displayOverviewRows, {}, {}, previewOverviewRows});
    sheets.add({434}, {displayPortNumbers, savePortNumbers, printPortNumbers, previewValueRows});
    sheets.add({435}, {displayPortOptions, savePortOptions, printPortOptions, previewValueRows});
    sheets.add({436},
               {displaySpecialCards, saveSpecialCards, printSpecialCards, previewCardOptions});
    sheets.add({437}, {displaySpecialCards, saveSpecialCards, printSpecialCards, previewValueRows});
    // 4331 prints nothing: its print goes to the 900 procedure.
    sheets.add({4331}, {displayFlagMatrix, saveFlagMatrix, {}, {}});
    return sheets;
}

} // namespace

} // namespace mmc420

void registerMmc420Family(SheetFamilyRegistry& registry)
{
    mmc420::sheets420().registerWith(registry, SheetFamilyId::Mmc420);
    mmc420::sheets430().registerWith(registry, SheetFamilyId::Mmc430);
}
