#pragma once

// The sheets of the station family, one file per group of sheets of one
// shape holding their display, save, print to file and preview side by
// side; mmc100_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc100 {

// 100, 103, 109, 1031 station options; 101 passcodes, 104 station texts
// (station_sheets.cpp)
Result<void> displayStationSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationSheet(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationSheet(PrintFileContext& context, int mmc);
Result<void> previewStationSheet(PreviewContext& context, int mmc);

// 102, 1021, 1022 station references (station_references.cpp)
Result<void> displayReferences(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveReferences(SheetContext& context, int mmc, int tenant, int group);
Result<void> printReferences(PrintFileContext& context, int mmc);
Result<void> previewReferences(PreviewContext& context, int mmc);

// 105 speed dial of the station chosen in the group selector (speed_dial.cpp)
Result<void> displaySpeedDial(SheetContext& context, int tenant, int group);
Result<void> saveSpeedDial(SheetContext& context, int tenant, int group);
Result<void> printSpeedDial(PrintFileContext& context);
Result<void> previewSpeedDial(PreviewContext& context);

// 108 station overview and the two views of its window, 1081 stations and
// 1082 station groups; shown only (overview.cpp)
Result<void> displayOverview(SheetContext& context, int mmc, int tenant, int group);

} // namespace mmc100
