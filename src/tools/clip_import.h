#pragma once

#include "platform/result.h"

class ImportRun;

/// The import of MMC 728, the system-wide CLIP translation list: field row
/// 1 a number, field row 2 its text; the list is replaced or merged, then
/// numbered in the text order of its numbers.
[[nodiscard]] Result<void> importClipTranslation(ImportRun& run);
