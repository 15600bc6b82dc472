#pragma once

// The port sheets, one file per group of sheets of one shape, holding
// their display, save, print to file and preview side by side;
// mmc300_family.cpp is the table from MMC number to them.

#include "platform/result.h"
#include "sheets/common/port_sheet_frame.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc300 {

// The sheets here are per-port sheets on the toolkit's frame.
using namespace portsheet;

// 300 option words, 301 six numbers, 302 one number (port_options.cpp)
Result<void> displayPortOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortOptions(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortOptions(PrintFileContext& context, int mmc);
Result<void> previewPortOptions(PreviewContext& context, int mmc);

// 306, 308, 309, 408 and 316 port references; 308 and 309 preview in the
// value block below (port_references.cpp)
Result<void> displayPortReferences(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortReferences(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortReferences(PrintFileContext& context, int mmc);
Result<void> previewPortReferences(PreviewContext& context, int mmc);

// 305, 312, 317, 318 and 319 option words (port_words.cpp)
Result<void> displayPortWords(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortWords(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortWords(PrintFileContext& context, int mmc);
Result<void> previewPortWords(PreviewContext& context, int mmc);

// 310 and 320 numbers, 321 texts by table number (port_numbers.cpp)
Result<void> displayPortNumbers(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortNumbers(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortNumbers(PrintFileContext& context, int mmc);
Result<void> previewPortNumbers(PreviewContext& context, int mmc);

// 303 port groups (port_groups.cpp)
Result<void> displayPortGroups(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortGroups(SheetContext& context, int mmc, int tenant, int group);
Result<void> printPortGroups(PrintFileContext& context, int mmc);
Result<void> previewPortGroups(PreviewContext& context, int mmc);

// 304, 314 and 433 bit masks per station; none prints to file (port_masks.cpp)
Result<void> displayPortMasks(SheetContext& context, int mmc, int tenant, int group);
Result<void> savePortMasks(SheetContext& context, int mmc, int tenant, int group);
Result<void> previewPortMasks(PreviewContext& context, int mmc);

// The preview block of 308 to 310 and 317 to 320: column 2 of each shown
// row, at the width and so many to a line as the sheet's layout says
// (value_blocks.cpp).
Result<void> previewValueBlock(PreviewContext& context, int mmc);

// 3041 and 3141 per-port flag lists; 3141 has no preview (flag_lists.cpp)
Result<void> displayFlagLists(SheetContext& context, int mmc, int tenant, int group);
Result<void> saveFlagLists(SheetContext& context, int mmc, int tenant, int group);
Result<void> previewFlagLists(PreviewContext& context, int mmc);

// 324 ports of a cabinet's slot: the tenant index is the cabinet, the
// group index the slot (cabinet_slots.cpp)
Result<void> displayCabinetSlots(SheetContext& context, int mmc, int cabinet, int slot);
Result<void> saveCabinetSlots(SheetContext& context, int mmc, int cabinet, int slot);
Result<void> previewCabinetSlots(PreviewContext& context, int mmc);

} // namespace mmc300
