#include "sheets/mmc600/mmc600_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc600/mmc600_cases.h"

using namespace mmc600;

void registerMmc600Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets;
    sheets.add({601},
               {displayStationGroups, saveStationGroups, printStationGroups, previewGroupColumns});
    sheets.add({6011}, {displayStationGroups6011, saveStationGroups6011, printStationGroups6011,
                        previewGroupColumns});
    sheets.registerWith(registry, SheetFamilyId::Mmc600);
}
