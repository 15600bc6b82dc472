#pragma once

#include "platform/result.h"

class ImportRun;

/// The import of MMC 714, the chosen tenant's DID translation list: field
/// row 1 the incoming digits, rows 2 to 7 six destinations typed as station
/// numbers, then the name, the option, the extra destination, the value and
/// the call count. The list is replaced or merged, then numbered in the
/// text order of its digits.
[[nodiscard]] Result<void> importDidTranslation(ImportRun& run);
