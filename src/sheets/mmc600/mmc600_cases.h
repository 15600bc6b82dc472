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

// 600 station list (station_list.cpp)
Result<void> displayStationList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationList(PrintFileContext& context, int mmc);
Result<void> previewStationList(PreviewContext& context, int mmc);

// 6000 settings of station group 0 (group_zero.cpp)
Result<void> displayGroupZero(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveGroupZero(SheetContext& context, int mmc, int tenant, int group);
Result<void> printGroupZero(PrintFileContext& context, int mmc);
Result<void> previewGroupZero(PreviewContext& context, int mmc);

// 603 and 6031 device groups (device_groups.cpp)
Result<void> displayDeviceGroups(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDeviceGroups(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDeviceGroups(PrintFileContext& context, int mmc);

// 604 and 605 page zones (page_zones.cpp)
Result<void> displayPageZones(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePageZones(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPageZones(PrintFileContext& context, int mmc);
Result<void> previewPageZones(PreviewContext& context, int mmc);

// 606, 608 and 609: a number a port (port_values.cpp). 606 and 608 show
// through one display, 609 only where its card is; 608 and 609 save alike.
Result<void> displayPortValues(SheetContext& context, int mmc, int tenant, int group);
Result<void> displayCardPortValues(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortValues(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSpeedAllocation(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortValues(PrintFileContext& context, int mmc);
Result<void> previewPortValues(PreviewContext& context, int mmc);

// 607 UCD groups (ucd_groups.cpp, ucd_groups_print.cpp)
Result<void> displayUcdGroups(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveUcdGroups(SheetContext& context, int mmc, int tenant, int group);
Result<void> printUcdGroups(PrintFileContext& context, int mmc);
Result<void> previewUcdGroups(PreviewContext& context, int mmc);

// The preview of the sheets of a group a column (group_sheet.cpp)
Result<void> previewGroupColumns(PreviewContext& context, int mmc);

} // namespace mmc600
