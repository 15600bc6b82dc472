#include "sheets/mmc850/mmc850_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc850/mmc850_cases.h"

using namespace mmc850;

void registerMmc850Family(SheetFamilyRegistry& registry)
{
    // 850 to 899 and 8511: a number without a case (855, 857, 858, 861 to
    // 899) shows what its layout drew and saves and prints nothing. 8511
    // prints nothing of its own.
    FamilyTable statusSheets;
    // The status sheets the system fills are shown only: no save.
    statusSheets.add({850}, {displayCardStatus, {}, printCardStatus, previewCardStatus});
    statusSheets.add({851}, {displayEntryList, {}, printEntryList, previewEntryList});
    // 852, 859, 860 and 902 print what their sheets show without a record too
    // (852 shows its layout's blank row, which the print leaves out as it
    // leaves out a record without an entry).
    constexpr EmptyTablePrint byProcedure = EmptyTablePrint::ByProcedure;
    statusSheets.add(
        {852}, {displayAlarmList, saveAlarmList, printAlarmList, previewAlarmList, byProcedure});
    statusSheets.add({853}, {displayStateList, saveStateList, printStateList, previewStateList});
    statusSheets.add({854}, {displayTimeList, saveTimeList, printTimeList, previewTimeList});
    statusSheets.add({856}, {displayPortStamps, {}, printPortStamps, previewPortStamps});
    statusSheets.add(
        {859}, {displayCardVersions, {}, printCardVersions, previewCardVersions, byProcedure});
    statusSheets.add({860}, {displaySystemOptions, saveSystemOptions, printSystemOptions,
                             previewSystemOptions, byProcedure});
    statusSheets.add({8511}, {displayChoices, saveChoices, {}, {}});
    statusSheets.registerWith(registry, SheetFamilyId::Mmc850);

    // Every number no other family takes. 990 is shown only: no save, no
    // print to file.
    FamilyTable otherSheets;
    otherSheets.add({902}, {displayTimeSettings, saveTimeSettings, printTimeSettings,
                            previewTimeSettings, byProcedure});
    otherSheets.add({990}, {displayMemoryDump, {}, {}, previewMemoryDump});
    otherSheets.add({997}, {displayEventLog, saveEventLog, printEventLog, previewEventLog});
    otherSheets.add({999}, {displayCardLayout, saveCardLayout, printCardLayout, previewCardLayout});
    otherSheets.registerWith(registry, SheetFamilyId::Mmc900);
}
