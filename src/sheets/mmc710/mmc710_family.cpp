#include "sheets/mmc710/mmc710_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc710/mmc710_cases.h"

using namespace mmc710;

void registerMmc710Family(SheetFamilyRegistry& registry)
{
    // One line per sheet or group of sheets of one shape; a number without
    // a line shows, saves, prints and previews nothing. The sheets show their
    // rows over an empty table, and their prints print them.
    constexpr EmptyTablePrint kRows = EmptyTablePrint::ByProcedure;
    FamilyTable sheets;
    sheets.add({710}, {displayEntryList, saveEntryList, printEntryList, previewEntryList, kRows});
    sheets.add({711}, {displayTimeTable, saveTimeTable, printTimeTable, previewTimeTable, kRows});
    sheets.add({712},
               {displayRouteTable, saveRouteTable, printRouteTable, previewRouteTable, kRows});
    sheets.add({713, 7131},
               {displayNumberTexts, saveNumberTexts, printNumberTexts, previewNumberTexts, kRows});
    sheets.add({714}, {displayDidTable, saveDidTable, printDidTable, previewDidTable, kRows});
    sheets.add({7141}, {displayDidList, saveDidList, printDidList, previewDidList});
    sheets.add({715}, {displayMessages, saveMessages, printMessages, previewMessageList, kRows});
    sheets.add({716}, {displayCodePages, saveCodePages, printCodePages, previewCodePages, kRows});
    sheets.add({717},
               {displaySystemTexts, saveSystemTexts, printSystemTexts, previewSystemTexts, kRows});
    sheets.add({718},
               {displayStationList, saveStationList, printStationList, previewStationList, kRows});
    sheets.add({719}, {displayTextList, saveTextList, printTextList, previewMessageList, kRows});
    sheets.registerWith(registry, SheetFamilyId::Mmc710);
}
