#pragma once

// The sheets of the family, one file per sheet or pair of sheets of one
// shape holding their display, save, print to file and preview side by
// side; mmc800_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc800 {

// 801 system passcode (system_passcode.cpp); never printed
Result<void> displayPasscode(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePasscode(SheetContext& context, int mmc, int tenant, int group);

// 802 access of each MMC per tenant (mmc_access.cpp)
Result<void> displayAccess(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveAccess(SheetContext& context, int mmc, int tenant, int group);
Result<void> printAccess(PrintFileContext& context, int mmc);
Result<void> previewAccess(PreviewContext& context, int mmc);

// 803 tenant of each port of a card (card_port_tenants.cpp)
Result<void> displayPortTenants(SheetContext& context, int mmc, int cabinet, int slot);
Result<void> savePortTenants(SheetContext& context, int mmc, int cabinet, int slot);
Result<void> printPortTenants(PrintFileContext& context, int mmc);
Result<void> previewPortTenants(PreviewContext& context, int mmc);

// 804 input/output ports (io_ports.cpp)
Result<void> displayIoPorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveIoPorts(SheetContext& context, int mmc, int tenant, int group);
Result<void> printIoPorts(PrintFileContext& context, int mmc);
Result<void> previewIoPorts(PreviewContext& context, int mmc);

// 805 settings record of 76 bytes (settings_record.cpp)
Result<void> displaySettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSettings(PrintFileContext& context, int mmc);
Result<void> previewSettings(PreviewContext& context, int mmc);

// 807 and 8071 type records and FX record of one table (type_tables.cpp)
Result<void> displayTypes(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTypes(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTypes(PrintFileContext& context, int mmc);
Result<void> previewTypes(PreviewContext& context, int mmc);

// 808 two options of each card of one type (card_options.cpp); 821's
// card list previews as 808
Result<void> displayCardOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCardOptions(PrintFileContext& context, int mmc);
Result<void> previewCardList(PreviewContext& context, int mmc);

// 809 one option word (single_option.cpp); 812 prints and previews as 809
Result<void> displayOption(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveOption(SheetContext& context, int mmc, int tenant, int group);
Result<void> printOption(PrintFileContext& context, int mmc);
Result<void> previewOption(PreviewContext& context, int mmc);

// The previews of 810 to 829, 8201 and 8202, shown and saved by another
// family (later_sheet_previews.cpp)
Result<void> previewLaterSheet(PreviewContext& context, int mmc);

} // namespace mmc800
