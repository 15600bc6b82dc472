#pragma once

// The station sheets 110 to 199, one file per group of sheets of one shape
// holding their display, save, print to file and preview side by side;
// mmc110_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc110 {

// 110 and 1101 station options, one item word per column
// (station_options.cpp)
Result<void> displayStationOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationOptions(PrintFileContext& context, int mmc);
Result<void> previewStationOptions(PreviewContext& context, int mmc);

// 111 and 114 numbers shown from 1 (number_options.cpp)
Result<void> displayNumberOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveNumberOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printNumberOptions(PrintFileContext& context, int mmc);
Result<void> previewNumberOptions(PreviewContext& context, int mmc);

// 119 one word list, 120 blocks of ten words and a number
// (option_lists.cpp)
Result<void> displayOptionList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveOptionList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printOptionList(PrintFileContext& context, int mmc);
Result<void> previewOptionList(PreviewContext& context, int mmc);

// 121 one word, 122 one number (single_values.cpp)
Result<void> displaySingleValue(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSingleValue(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSingleValue(PrintFileContext& context, int mmc);
Result<void> previewSingleValue(PreviewContext& context, int mmc);

// 112 three alarms a station (alarms.cpp)
Result<void> displayAlarms(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveAlarms(SheetContext& context, int mmc, int tenant, int group);
Result<void> printAlarms(PrintFileContext& context, int mmc);
Result<void> previewAlarms(PreviewContext& context, int mmc);

// 125 trunk port options, the ports of table 303 (trunk_options.cpp)
Result<void> displayTrunkOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTrunkOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTrunkOptions(PrintFileContext& context, int mmc);
Result<void> previewTrunkOptions(PreviewContext& context, int mmc);

// 117 text messages and 118 conference groups, the list of the station
// the group selector names (station_lists.cpp)
Result<void> displayStationList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationList(PrintFileContext& context, int mmc);
Result<void> previewStationList(PreviewContext& context, int mmc);

// 115 and 1151 programmed messages, five time or date entries a station
// (messages.cpp)
Result<void> displayMessages(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveMessages(SheetContext& context, int mmc, int tenant, int group);
Result<void> printMessages(PrintFileContext& context, int mmc);
Result<void> previewMessages(PreviewContext& context, int mmc);

} // namespace mmc110
