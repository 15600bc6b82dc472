/*
 * Fills a local table that ties each sheet number to its four functions, in the order display,
 * save, print and preview, and hands it to the registry in one call at the end; numbers listed in
 * one entry share all four.
 */
#include "sheets/mmc700/mmc700_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc700/mmc700_cases.h"

using namespace mmc700;

void registerMmc700Family(SheetFamilyRegistry& registry)
{
    // 700 and 706 have no case: they show, save, print and preview nothing.
    FamilyTable sheets;
    sheets.add({701}, {displayClassOfService, saveClassOfService, printClassOfService,
                       previewClassOfService});
    sheets.add({702, 703}, {displayOptionList, saveOptionList, printOptionList, previewOptionList});
    sheets.add({704}, {displayDialKeys, saveDialKeys, printDialKeys, previewDialKeys});
    // 705 prints every entry its sheet shows, blank ones too.
    sheets.add({705}, {displaySpeedDial, saveSpeedDial, printSpeedDial, previewSpeedDial});
    // 707 has its own display, save and print but takes previewList, which the text lists use too.
    sheets.add({707}, {displayAuthorisationCodes, saveAuthorisationCodes, printAuthorisationCodes,
                       previewList});
    sheets.add({708},
               {displayAccountCodes, saveAccountCodes, printAccountCodes, previewAccountCodes});
    sheets.add({709, 7091, 7092}, {displayTextList, saveTextList, printTextList, previewList});
    sheets.registerWith(registry, SheetFamilyId::Mmc700);
}
