#pragma once

#include "platform/result.h"

class ImportRun;

/// The name import of MMC 104 (station names), 404 and 405 (trunk port
/// names): field row 1 a station or trunk number of the chosen tenant, field
/// row 2 its name, written for the number's port when the port's device is
/// one of the MMC's LineType devices.
[[nodiscard]] Result<void> importNames(ImportRun& run);
