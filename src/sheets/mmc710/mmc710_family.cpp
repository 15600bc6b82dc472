/*
 * Ties each MMC number of the family to the four functions that display, save, print and preview
 * its sheet, and hands the filled table to the registry under one family id.
 */
#include "sheets/mmc710/mmc710_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc710/mmc710_cases.h"

using namespace mmc710;

void registerMmc710Family(SheetFamilyRegistry& registry)
{
    // One line per sheet or group of sheets of one shape; a number without
    // a line shows, saves, prints and previews nothing.
    FamilyTable sheets;
    // The order in the braces matters: display and save have the same signature, so swapping them
    // would still compile.
    sheets.add({710}, {displayEntryList, saveEntryList, printEntryList, previewEntryList});
    sheets.add({711}, {displayTimeTable, saveTimeTable, printTimeTable, previewTimeTable});
    sheets.add({712}, {displayRouteTable, saveRouteTable, printRouteTable, previewRouteTable});
    // Both numbers run the same code, which picks its table by the mmc passed in.
    sheets.add({713, 7131},
               {displayNumberTexts, saveNumberTexts, printNumberTexts, previewNumberTexts});
    sheets.add({714}, {displayDidTable, saveDidTable, printDidTable, previewDidTable});
    sheets.add({7141}, {displayDidList, saveDidList, printDidList, previewDidList});
    sheets.add({715}, {displayMessages, saveMessages, printMessages, previewMessageList});
    sheets.add({716}, {displayCodePages, saveCodePages, printCodePages, previewCodePages});
    sheets.add({717}, {displaySystemTexts, saveSystemTexts, printSystemTexts, previewSystemTexts});
    sheets.add({718}, {displayStationList, saveStationList, printStationList, previewStationList});
    // The preview of 715 fits here because it reads only the print grid, not the number or a
    // table.
    sheets.add({719}, {displayTextList, saveTextList, printTextList, previewMessageList});
    sheets.registerWith(registry, SheetFamilyId::Mmc710);
}
