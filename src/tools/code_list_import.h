#pragma once

#include "platform/result.h"

class ImportRun;

/// The import of MMC 707 (authorisation codes, field row 2 the code's
/// class) and MMC 708 (account codes) into the chosen tenant's list: the
/// list is replaced or merged, then numbered in the text order of its codes.
[[nodiscard]] Result<void> importCodeList(ImportRun& run);
