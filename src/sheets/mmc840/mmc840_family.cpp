#include "sheets/mmc840/mmc840_family.h"

#include "sheet/sheet_context.h"
#include "sheets/common/family_table.h"
#include "sheets/mmc840/mmc840_cases.h"

using namespace mmc840;

void registerMmc840Family(SheetFamilyRegistry& registry)
{
    // 842 to 844 show, save and print nothing; 847 and 849 print and preview
    // nothing of their own. The other sheets of the range come with their
    // cases.
    FamilyTable sheets;
    sheets.add({840}, {displayPhonePorts, savePhonePorts, printPhonePorts, previewRegistration});
    sheets.add({841}, {displayIpPhoneOptions, saveIpPhoneOptions, printIpPhoneOptions,
                       previewIpPhoneOptions});
    // 845 is shown and saved as its pages 8450 and 8451, printed and
    // previewed as 845.
    sheets.add({845}, {{}, {}, printWirelessLan, previewWirelessLan});
    sheets.add({8450, 8451}, {displayWirelessLan, saveWirelessLan, {}, {}});
    sheets.add({846}, {displayIpMacPorts, saveIpMacPorts, printIpMacPorts, previewRegistration});
    sheets.add({847}, {displayColouredItems, saveColouredItems, {}, {}});
    sheets.add({848, 8480},
               {displayAddressList, saveAddressList, printAddressList, previewAddressList});
    sheets.add({849}, {displayPortFlags, savePortFlags, {}, {}});
    sheets.registerWith(registry, SheetFamilyId::Mmc840);
}
