/*
 * Builds the table that leads from an MMC number to the functions that display, save, print and
 * preview its sheet, then hands it to the registry under this family's id. Lambdas adapt functions
 * that take fewer arguments than the table passes.
 */
#include "sheets/mmc720/mmc720_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc720/mmc720_cases.h"

using namespace mmc720;

void registerMmc720Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets;
    // Neither key function takes a tenant, so the lambdas drop the third argument; the number
    // passed on lets one case serve both 722 and 723.
    SheetCase keys{
        [](SheetContext& c, int mmc, int, int group) { return displayKeys(c, mmc, group); },
        [](SheetContext& c, int mmc, int, int group) { return saveKeys(c, mmc, group); }, printKeys,
        previewKeys};
    sheets.add({722, 723}, keys);
    // The save drops the group as well, because it writes the changed numbers of every group from
    // gPortArray.
    sheets.add({724},
               {[](SheetContext& c, int, int, int group) { return displayNumberingPlan(c, group); },
                [](SheetContext& c, int, int, int) { return saveNumberingPlan(c); },
                [](PrintFileContext& c, int) { return printNumberingPlan(c); },
                [](PreviewContext& c, int) {
                    return previewNumberingPlan(c);
                }});
    sheets.add({725, 726, 7261},
               {displayTenantOptions, saveTenantOptions, printTenantOptions, previewTenantOptions});
    // Shown only: no save. A row per stored card, none without.
    sheets.add({727}, {[](SheetContext& c, int, int tenant, int group) {
                           return displayVersions(c, tenant, group);
                       },
                       {},
                       [](PrintFileContext& c, int) { return printVersions(c); },
                       [](PreviewContext& c, int) { return previewVersions(c); },
                       EmptyTablePrint::NoDataText});
    sheets.add({728, 729}, {displayEntryList, saveEntryList, printEntryList, previewEntryList});
    // The list and card/port setting sheets are another family's; their
    // preview is this one's (731 has none).
    sheets.add({730, 732, 733, 734, 735, 736, 737}, {{}, {}, {}, previewListSheet});
    // The table is local, so its entries must reach the registry before this function returns.
    sheets.registerWith(registry, SheetFamilyId::Mmc720);
}
