#pragma once

// The sheets of the family, one file per sheet or group of sheets of one
// shape holding their display, save, print to file and preview side by
// side; mmc740_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc740 {

// 740 choice and 745 station (single_values.cpp); 740 prints nothing
Result<void> displayChoice(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveChoice(SheetContext& context, int mmc, int tenant, int group);
Result<void> displayStation(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStation(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStation(PrintFileContext& context, int mmc);
// 741 options of a tenant's stations, 743 references and option, 748
// number and 749 option of each station (station_lists.cpp); 748 previews
// as 741
Result<void> displayTenantList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTenantList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTenantList(PrintFileContext& context, int mmc);
Result<void> previewStationValues(PreviewContext& context, int mmc);
Result<void> displayStationList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationList(PrintFileContext& context, int mmc);
Result<void> previewStationList(PreviewContext& context, int mmc);

// 744 options, 746 option and 747 number of a tenant (tenant_settings.cpp);
// 746 prints nothing, 747 previews as 745
Result<void> displayOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printOptions(PrintFileContext& context, int mmc);
Result<void> previewOptions(PreviewContext& context, int mmc);
Result<void> displayOption(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveOption(SheetContext& context, int mmc, int tenant, int group);
Result<void> displayNumber(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveNumber(SheetContext& context, int mmc, int tenant, int group);
Result<void> printNumber(PrintFileContext& context, int mmc);

// 750 system settings record (system_record.cpp)
Result<void> displaySystemRecord(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSystemRecord(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSystemRecord(PrintFileContext& context, int mmc);
Result<void> previewSystemRecord(PreviewContext& context, int mmc);

// 756 option and 757 option list (option_records.cpp); 756 previews as 745
Result<void> displayOptionRecord(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveOptionRecord(SheetContext& context, int mmc, int tenant, int group);
Result<void> printOptionRecord(PrintFileContext& context, int mmc);
Result<void> previewOptionList(PreviewContext& context, int mmc);

/// The one line of a one-value sheet (745, 747): "caption : value".
Result<void> previewSingleValue(PreviewContext& context, int mmc);

} // namespace mmc740
