/*
 * Ties each MMC number from 740 to 765, with 7511 and 7531, to the functions that serve its sheet.
 * Two tables are filled and handed to the registry, each under its own family id. An entry names
 * its functions by position: display, save, print to file, preview, with {} where the sheet has
 * none.
 */
#include "sheets/mmc740/mmc740_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc740/mmc740_cases.h"

using namespace mmc740;

void registerMmc740Family(SheetFamilyRegistry& registry)
{
    // Numbers without a case show, save and print nothing.
    FamilyTable sheets740;
    // Display and save have the same signature, so the compiler cannot notice the two swapped.
    sheets740.add({740}, {displayChoice, saveChoice, {}, {}});
    sheets740.add({741},
                  {displayTenantList, saveTenantList, printTenantList, previewStationValues});
    sheets740.add({743, 749},
                  {displayStationList, saveStationList, printStationList, previewStationList});
    sheets740.add({744}, {displayOptions, saveOptions, printOptions, previewOptions});
    sheets740.add({745}, {displayStation, saveStation, printStation, previewSingleValue});
    sheets740.add({746}, {displayOption, saveOption, {}, {}});
    sheets740.add({747}, {displayNumber, saveNumber, printNumber, previewSingleValue});
    sheets740.add({748},
                  {displayStationList, saveStationList, printStationList, previewStationValues});
    sheets740.registerWith(registry, SheetFamilyId::Mmc740);

    // A number added here is registered under Mmc750, not Mmc740.
    FamilyTable sheets750;
    sheets750.add({750},
                  {displaySystemRecord, saveSystemRecord, printSystemRecord, previewSystemRecord});
    sheets750.add({756},
                  {displayOptionRecord, saveOptionRecord, printOptionRecord, previewSingleValue});
    // Differs from 756 in the preview alone, so a change to the shared three reaches both sheets.
    sheets750.add({757},
                  {displayOptionRecord, saveOptionRecord, printOptionRecord, previewOptionList});
    sheets750.add({751}, {displayCardOptions, saveCardOptions, {}, {}});
    sheets750.add({7511}, {displayStationOptions, saveStationOptions, {}, {}});
    // One pair serves both lists: the mmc passed in picks the table read and written.
    sheets750.add({752, 753}, {displayCardList, saveCardList, {}, {}});
    sheets750.add({7531}, {displaySlotFlags, saveSlotFlags, {}, {}});
    sheets750.add({754}, {displayCodeList, {}, {}, {}});
    sheets750.add({755}, {displayFlagGrid, {}, printFlagGrid, previewFlagGrid});
    sheets750.add({760}, {displayEntryNames, saveEntryNames, printEntryNames, previewEntryNames});
    sheets750.add({761},
                  {displayEntryValues, saveEntryValues, printEntryValues, previewEntryValues});
    sheets750.add({762}, {displayValueList, saveValueList, printValueList, previewValueList});
    // The {} holds the print place, keeping previewTextList fourth.
    sheets750.add({765}, {displayTextList, saveTextList, {}, previewTextList});
    sheets750.registerWith(registry, SheetFamilyId::Mmc750);
}
