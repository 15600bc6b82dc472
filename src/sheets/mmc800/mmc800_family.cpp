/*
 * Builds a local table from sheet numbers to handlers, in the order display, save, print, preview,
 * and registers it under one family id.
 */
#include "sheets/mmc800/mmc800_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc800/mmc800_cases.h"

using namespace mmc800;

void registerMmc800Family(SheetFamilyRegistry& registry)
{
    // Numbers without a case show, save, print and preview nothing.
    FamilyTable sheets;
    // The empty braces leave 801 without print and preview handlers.
    sheets.add({801}, {displayPasscode, savePasscode, {}, {}});
    sheets.add({802}, {displayAccess, saveAccess, printAccess, previewAccess});
    sheets.add({803}, {displayPortTenants, savePortTenants, printPortTenants, previewPortTenants});
    sheets.add({804}, {displayIoPorts, saveIoPorts, printIoPorts, previewIoPorts});
    sheets.add({805}, {displaySettings, saveSettings, printSettings, previewSettings});
    sheets.add({807, 8071}, {displayTypes, saveTypes, printTypes, previewTypes});
    sheets.add({808}, {displayCardOptions, saveCardOptions, printCardOptions, previewCardList});
    sheets.add({809}, {displayOption, saveOption, printOption, previewOption});
    // Another family shows and saves these; their print and preview are
    // this one's.
    sheets.add({812}, {{}, {}, printOption, previewOption});
    sheets.add({821}, {{}, {}, {}, previewCardList});
    // A number added here also needs a row in shapes(), as 810 alone is handled apart:
    // previewLaterSheet returns success without writing a paragraph for a number it can't find.
    sheets.add({810, 816, 820, 822, 823, 824, 825, 826, 829, 8201, 8202},
               {{}, {}, {}, previewLaterSheet});
    // Comes after every add, so the table is complete when handed over.
    sheets.registerWith(registry, SheetFamilyId::Mmc800);
}
