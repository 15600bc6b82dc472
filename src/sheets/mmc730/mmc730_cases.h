#pragma once

// The sheets of the family, one file per sheet or pair of sheets of one
// shape holding their display, save and print to file side by side;
// mmc730_family.cpp is the table from MMC number to them. Their previews
// are the 720 family's.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;

namespace mmc730 {

// 730 entry list of a tenant (entry_list.cpp)
Result<void> displayEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryList(PrintFileContext& context, int mmc);

// 731 card list (card_list.cpp); it prints nothing of its own
Result<void> displayCardList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardList(SheetContext& context, int mmc, int tenant, int group);

// 732 entry tables of a tenant (entry_tables.cpp)
Result<void> displayEntryTable(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEntryTable(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryTables(PrintFileContext& context, int mmc);

// 733 plans of a tenant (tenant_plans.cpp)
Result<void> displayPlans(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePlans(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPlans(PrintFileContext& context, int mmc);

// 734 table list of a tenant (table_list.cpp)
Result<void> displayTableList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTableList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTableList(PrintFileContext& context, int mmc);

// 735 station settings of a tenant (station_settings.cpp)
Result<void> displayStationSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationSettings(PrintFileContext& context, int mmc);

// 736 and 737 settings of the cards of one type (card_settings.cpp)
Result<void> displayCardSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardSettings(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCardSettings(PrintFileContext& context, int mmc);

} // namespace mmc730
