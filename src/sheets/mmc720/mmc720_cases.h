#pragma once

// The sheets of the family, one file each; mmc720_family.cpp routes the
// family's MMC numbers to them.

#include "platform/result.h"

struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc720 {

// 724 numbering plan (numbering_plan.cpp)
Result<void> displayNumberingPlan(SheetContext& context, int group);
Result<void> saveNumberingPlan(SheetContext& context);
Result<void> printNumberingPlan(PrintFileContext& context);
Result<void> previewNumberingPlan(PreviewContext& context);

// 722 keys of a station, 723 keys of a key set (key_programming.cpp,
// key_programming_print.cpp)
Result<void> displayKeys(SheetContext& context, int mmc, int group);
Result<void> saveKeys(SheetContext& context, int mmc, int group);
Result<void> printKeys(PrintFileContext& context, int mmc);
Result<void> previewKeys(PreviewContext& context, int mmc);

} // namespace mmc720
