#pragma once

// The sheets of the family, one file per sheet or group of sheets of one
// shape holding their display, save, print to file and preview side by
// side; mmc700_family.cpp is the table from MMC number to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc700 {

// 701 class-of-service features (class_of_service.cpp)
Result<void> displayClassOfService(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveClassOfService(SheetContext& context, int mmc, int tenant, int group);
Result<void> printClassOfService(PrintFileContext& context, int mmc);
Result<void> previewClassOfService(PreviewContext& context, int mmc);

// 702, 703 entry lists with two option groups (option_lists.cpp)
Result<void> displayOptionList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveOptionList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printOptionList(PrintFileContext& context, int mmc);
Result<void> previewOptionList(PreviewContext& context, int mmc);

// 704 item words per dial key (dial_key_words.cpp)
Result<void> displayDialKeys(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveDialKeys(SheetContext& context, int mmc, int tenant, int group);
Result<void> printDialKeys(PrintFileContext& context, int mmc);
Result<void> previewDialKeys(PreviewContext& context, int mmc);

// 705 system speed dial (system_speed_dial.cpp)
Result<void> displaySpeedDial(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveSpeedDial(SheetContext& context, int mmc, int tenant, int group);
Result<void> printSpeedDial(PrintFileContext& context, int mmc);
Result<void> previewSpeedDial(PreviewContext& context, int mmc);

// 707 authorisation codes (authorisation_codes.cpp); previewed as a list
Result<void> displayAuthorisationCodes(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveAuthorisationCodes(SheetContext& context, int mmc, int tenant, int group);
Result<void> printAuthorisationCodes(PrintFileContext& context, int mmc);

// 708 account codes (account_codes.cpp)
Result<void> displayAccountCodes(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveAccountCodes(SheetContext& context, int mmc, int tenant, int group);
Result<void> printAccountCodes(PrintFileContext& context, int mmc);
Result<void> previewAccountCodes(PreviewContext& context, int mmc);

// 709, 7091, 7092 per-tenant text lists, and the list preview that 707
// shares (text_lists.cpp)
Result<void> displayTextList(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveTextList(SheetContext& context, int mmc, int tenant, int group);
Result<void> printTextList(PrintFileContext& context, int mmc);
Result<void> previewList(PreviewContext& context, int mmc);

} // namespace mmc700
