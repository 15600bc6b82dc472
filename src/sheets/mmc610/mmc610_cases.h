#pragma once

// The sheets of 610 to 699, one file per sheet or pair of sheets of one
// shape, holding their display, save, print to file and preview side by
// side; mmc610_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc610 {

// 610 tenant entry list (entry_list.cpp)
Result<void> displayEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryList(PrintFileContext& context, int mmc);
Result<void> previewEntryList(PreviewContext& context, int mmc);

// 611 and 612 assigned stations (assigned_stations.cpp)
Result<void> displayAssignedStations(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveAssignedStations(SheetContext& context, int mmc, int tenant, int group);
Result<void> printAssignedStations(PrintFileContext& context, int mmc);
Result<void> previewAssignedStations(PreviewContext& context, int mmc);

// 614 port numbers of two port lists (port_lists.cpp)
Result<void> displayPortLists(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortLists(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortLists(PrintFileContext& context, int mmc);
Result<void> previewPortLists(PreviewContext& context, int mmc);

// 615 five station groups (station_groups.cpp)
Result<void> displayStationGroups(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationGroups(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationGroups(PrintFileContext& context, int mmc);
Result<void> previewStationGroups(PreviewContext& context, int mmc);

// 616 station reference (station_reference.cpp)
Result<void> displayStationReference(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationReference(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationReference(PrintFileContext& context, int mmc);
Result<void> previewStationReference(PreviewContext& context, int mmc);

} // namespace mmc610
