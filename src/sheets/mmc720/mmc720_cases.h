#pragma once

// The sheets of the family, one file per sheet or group of sheets of one
// shape holding their display, save, print to file and preview side by
// side; mmc720_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc720 {

// 724 numbering plan (numbering_plan.cpp)
Result<void> displayNumberingPlan(SheetContext& context, int group);
Result<void> saveNumberingPlan(SheetContext& context);
Result<void> printNumberingPlan(PrintFileContext& context);
Result<void> previewNumberingPlan(PreviewContext& context);

// 722 keys of a station, 723 keys of a key set (key_programming.cpp)
Result<void> displayKeys(SheetContext& context, int mmc, int group);
Result<void> saveKeys(SheetContext& context, int mmc, int group);
Result<void> printKeys(PrintFileContext& context, int mmc);
Result<void> previewKeys(PreviewContext& context, int mmc);

// 725 tenant options, 726 and 7261 tenant option fields (tenant_options.cpp)
Result<void> displayTenantOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTenantOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTenantOptions(PrintFileContext& context, int mmc);
Result<void> previewTenantOptions(PreviewContext& context, int mmc);

// 727 software versions, shown only (versions.cpp)
Result<void> displayVersions(SheetContext& context, int tenant, int group);
Result<void> printVersions(PrintFileContext& context);
Result<void> previewVersions(PreviewContext& context);

// 728 entry list, 729 rate table (entry_lists.cpp)
Result<void> displayEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryList(PrintFileContext& context, int mmc);
Result<void> previewEntryList(PreviewContext& context, int mmc);

// 730-737: the previews of the list and card/port setting sheets, whose
// display and save are another family's (list_previews.cpp)
Result<void> previewListSheet(PreviewContext& context, int mmc);

} // namespace mmc720
