#include "sheets/mmc810/mmc810_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc810/mmc810_cases.h"

using namespace mmc810;

void registerMmc810Family(SheetFamilyRegistry& registry)
{
    // A number without a case (813 to 815, 817 to 819, 827, 828) shows what
    // its layout drew and saves and prints nothing. 811, 812 and 816 print
    // with the 800 procedure, as every preview of this range does.
    FamilyTable sheets;
    sheets.add({810}, {displayHaltStatus, saveHaltStatus, {}, {}});
    sheets.add({811}, {displayOneShot, saveOneShot, {}, {}});
    sheets.add({812}, {displayCountry, saveCountry, {}, {}});
    sheets.add({816}, {displayOptionList, saveOptionList, {}, {}});
    sheets.add({821}, {displayCardList, saveCardList, printCardList, {}});
    sheets.add({822}, {displayStationType, saveStationType, {}, {}});
    sheets.add({823}, {displayClassItems, saveClassItems, printClassItems, {}});
    sheets.add({824}, {displayPortEntries, savePortEntries, printPortEntries, {}});
    sheets.add({825}, {displayStationRecord, saveStationRecord, printStationRecord, {}});
    sheets.add({826}, {displayEntryPairs, saveEntryPairs, printEntryPairs, {}});
    sheets.add({820, 8201, 8202}, {displayEntryList, saveEntryList, printEntryList, {}});
    sheets.add({829}, {displayPrinterPort, savePrinterPort, printPrinterPort, {}});
    sheets.registerWith(registry, SheetFamilyId::Mmc810);
}
