#pragma once

#include <map>

#include "platform/result.h"

class ImportRun;

/// One MMC's import: reads the run's rows and writes the MMC's tables.
using ImportCase = Result<void> (*)(ImportRun& run);

/// The import cases by MMC number.
const std::map<int, ImportCase>& importCases();
