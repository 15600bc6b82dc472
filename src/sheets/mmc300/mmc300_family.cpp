#include "sheets/mmc300/mmc300_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/mmc300/mmc300_cases.h"

using namespace mmc300;

void registerMmc300Family(SheetFamilyRegistry& registry)
{
    FamilyTable sheets300;
    // The port sheets print every port they list, a port without a record
    // with what its row shows.
    sheets300.add({300, 301, 302},
                  {displayPortOptions, savePortOptions, printPortOptions, previewPortOptions});
    sheets300.add({303}, {displayPortGroups, savePortGroups, printPortGroups, previewPortGroups});
    sheets300.add({305}, {displayPortWords, savePortWords, printPortWords, previewPortWords});
    sheets300.add({306}, {displayPortReferences, savePortReferences, printPortReferences,
                          previewPortReferences});
    sheets300.add({308, 309}, {displayPortReferences, savePortReferences, printPortReferences,
                               previewValueBlock});
    // Printed and previewed by the sheets of 400 to 409.
    sheets300.add({408}, {displayPortReferences, savePortReferences, {}, {}});
    sheets300.add({304, 314, 433}, {displayPortMasks, savePortMasks, {}, previewPortMasks});
    // Not printed to file: the print sends 3041 to the sheets of no range.
    sheets300.add({3041}, {displayFlagLists, saveFlagLists, {}, previewFlagLists});
    sheets300.registerWith(registry, SheetFamilyId::Mmc300);

    FamilyTable sheets310;
    sheets310.add({310, 320},
                  {displayPortNumbers, savePortNumbers, printPortNumbers, previewValueBlock});
    sheets310.add({321},
                  {displayPortNumbers, savePortNumbers, printPortNumbers, previewPortNumbers});
    sheets310.add({312}, {displayPortWords, savePortWords, printPortWords, previewPortWords});
    sheets310.add({317, 318, 319},
                  {displayPortWords, savePortWords, printPortWords, previewValueBlock});
    sheets310.add({316}, {displayPortReferences, savePortReferences, printPortReferences,
                          previewPortReferences});
    // Neither printed to file nor previewed.
    sheets310.add({3141}, {displayFlagLists, saveFlagLists, {}, {}});
    sheets310.add({324}, {displayCabinetSlots, saveCabinetSlots, {}, previewCabinetSlots});
    sheets310.registerWith(registry, SheetFamilyId::Mmc310);
}
