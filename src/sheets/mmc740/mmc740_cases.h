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

// 751 card options and 7511 station options (card_options.cpp); neither
// prints
Result<void> displayCardOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> displayStationOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationOptions(SheetContext& context, int mmc, int tenant, int group);

// 752 and 753 card lists and 7531 slot flags (card_lists.cpp); none prints
Result<void> displayCardList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCardList(SheetContext& context, int mmc, int tenant, int group);
Result<void> displaySlotFlags(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSlotFlags(SheetContext& context, int mmc, int tenant, int group);

// 754 code list and 755 flag grid, read only (flag_grid.cpp); 754 prints
// nothing
Result<void> displayCodeList(SheetContext& context, int mmc, int tenant, int group);
Result<void> displayFlagGrid(SheetContext& context, int mmc, int tenant, int group);
Result<void> printFlagGrid(PrintFileContext& context, int mmc);
Result<void> previewFlagGrid(PreviewContext& context, int mmc);

// 760 entry names and 761 entry values of a tenant (tenant_entries.cpp)
Result<void> displayEntryNames(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEntryNames(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryNames(PrintFileContext& context, int mmc);
Result<void> previewEntryNames(PreviewContext& context, int mmc);
Result<void> displayEntryValues(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEntryValues(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryValues(PrintFileContext& context, int mmc);
Result<void> previewEntryValues(PreviewContext& context, int mmc);

// 762 value list and 765 text list (value_lists.cpp); 765 prints nothing
Result<void> displayValueList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveValueList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printValueList(PrintFileContext& context, int mmc);
Result<void> previewValueList(PreviewContext& context, int mmc);
Result<void> displayTextList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTextList(SheetContext& context, int mmc, int tenant, int group);
Result<void> previewTextList(PreviewContext& context, int mmc);

/// The one line of a one-value sheet (745, 747): "caption : value".
Result<void> previewSingleValue(PreviewContext& context, int mmc);

} // namespace mmc740
