#pragma once

// The sheets of the family, one file per sheet or group of sheets of one
// shape holding their display, save, print to file and preview side by
// side; mmc710_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc710 {

// 710 entry list (entry_list.cpp)
Result<void> displayEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveEntryList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printEntryList(PrintFileContext& context, int mmc);
Result<void> previewEntryList(PreviewContext& context, int mmc);

// 711 weekly time table, saved in place (time_table.cpp)
Result<void> displayTimeTable(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTimeTable(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTimeTable(PrintFileContext& context, int mmc);
Result<void> previewTimeTable(PreviewContext& context, int mmc);

// 712 route table, the group selector the route (route_table.cpp)
Result<void> displayRouteTable(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveRouteTable(SheetContext& context, int mmc, int tenant, int group);
Result<void> printRouteTable(PrintFileContext& context, int mmc);
Result<void> previewRouteTable(PreviewContext& context, int mmc);

// 713, 7131 number and text lists, each on its own table
// (number_text_lists.cpp)
Result<void> displayNumberTexts(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveNumberTexts(SheetContext& context, int mmc, int tenant, int group);
Result<void> printNumberTexts(PrintFileContext& context, int mmc);
Result<void> previewNumberTexts(PreviewContext& context, int mmc);

// 714 DID translation table and 7141 DID translation list
// (did_translation.cpp)
Result<void> displayDidTable(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDidTable(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDidTable(PrintFileContext& context, int mmc);
Result<void> previewDidTable(PreviewContext& context, int mmc);
Result<void> displayDidList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDidList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDidList(PrintFileContext& context, int mmc);
Result<void> previewDidList(PreviewContext& context, int mmc);

// 715 message list and 719 system text list, and the preview they share
// (message_lists.cpp)
Result<void> displayMessages(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveMessages(SheetContext& context, int mmc, int tenant, int group);
Result<void> printMessages(PrintFileContext& context, int mmc);
Result<void> displayTextList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTextList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTextList(PrintFileContext& context, int mmc);
Result<void> previewMessageList(PreviewContext& context, int mmc);

// 716 codes and PINs, the group selector the page (code_pages.cpp)
Result<void> displayCodePages(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveCodePages(SheetContext& context, int mmc, int tenant, int group);
Result<void> printCodePages(PrintFileContext& context, int mmc);
Result<void> previewCodePages(PreviewContext& context, int mmc);

// 717 system texts, one record shown as rows (system_texts.cpp)
Result<void> displaySystemTexts(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSystemTexts(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSystemTexts(PrintFileContext& context, int mmc);
Result<void> previewSystemTexts(PreviewContext& context, int mmc);

// 718 station entry list (station_list.cpp)
Result<void> displayStationList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveStationList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printStationList(PrintFileContext& context, int mmc);
Result<void> previewStationList(PreviewContext& context, int mmc);

} // namespace mmc710
