#pragma once

// The station group sheets, one file per sheet or group of sheets of one
// shape, holding their display, save, print to file and preview side by
// side; mmc600_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc600 {

// 601 station groups of every kind but 17 and 18 (station_groups.cpp)
Result<void> displayStationGroups(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationGroups(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationGroups(PrintFileContext& context, int mmc);

// 6011 station groups of kinds 17 and 18 (station_groups_6011.cpp)
Result<void> displayStationGroups6011(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationGroups6011(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationGroups6011(PrintFileContext& context, int mmc);

// The preview of the sheets of a group a column (group_sheet.cpp)
Result<void> previewGroupColumns(PreviewContext& context, int mmc);

} // namespace mmc600
