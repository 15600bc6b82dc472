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
    // A sheet that shows no row without a record says so at its line. 852
    // shows its layout's blank row, which its print leaves out as it leaves
    // out a record without an entry.
    FamilyTable statusSheets;
    // The status sheets the system fills are shown only: no save.
    // The sheet shows the system's record or no row at all.
    statusSheets.add(
        {850},
        {displayCardStatus, {}, printCardStatus, previewCardStatus, EmptyTablePrint::NoDataText});
    // A row per stored entry, none without.
    statusSheets.add(
        {851},
        {displayEntryList, {}, printEntryList, previewEntryList, EmptyTablePrint::NoDataText});
    statusSheets.add({852}, {displayAlarmList, saveAlarmList, printAlarmList, previewAlarmList});
    // No type shows a row without a record.
    statusSheets.add({853}, {displayStateList, saveStateList, printStateList, previewStateList,
                             EmptyTablePrint::NoDataText});
    // A row without its record shows its caption and no time: nothing to
    // print but that there is no data.
    statusSheets.add({854}, {displayTimeList, saveTimeList, printTimeList, previewTimeList,
                             EmptyTablePrint::NoDataText});
    // A row per stored stamp, none without.
    statusSheets.add(
        {856},
        {displayPortStamps, {}, printPortStamps, previewPortStamps, EmptyTablePrint::NoDataText});
    statusSheets.add({859}, {displayCardVersions, {}, printCardVersions, previewCardVersions});
    statusSheets.add(
        {860}, {displaySystemOptions, saveSystemOptions, printSystemOptions, previewSystemOptions});
    statusSheets.add({8511}, {displayChoices, saveChoices, {}, {}});
    statusSheets.registerWith(registry, SheetFamilyId::Mmc850);

    // Every number no other family takes. 990 is shown only: no save, no
    // print to file.
    FamilyTable otherSheets;
    otherSheets.add(
        {902}, {displayTimeSettings, saveTimeSettings, printTimeSettings, previewTimeSettings});
    otherSheets.add({990}, {displayMemoryDump, {}, {}, previewMemoryDump});
    // Neither log shows a row without an entry.
    otherSheets.add({997}, {displayEventLog, saveEventLog, printEventLog, previewEventLog,
                            EmptyTablePrint::NoDataText});
    otherSheets.add({999}, {displayCardLayout, saveCardLayout, printCardLayout, previewCardLayout});
    otherSheets.registerWith(registry, SheetFamilyId::Mmc900);
}
