#pragma once

#include "platform/result.h"

class ImportRun;

/// The import of MMC 105, station speed dial: field rows station, entry,
/// short text, destination and long text. New entries are added within
/// the station's block; an existing one is overwritten when the user says
/// so.
[[nodiscard]] Result<void> importStationSpeedDial(ImportRun& run);

/// The import of MMC 705, system speed dial: field rows entry (from 500),
/// short text, destination and long text, within the system block.
[[nodiscard]] Result<void> importSystemSpeedDial(ImportRun& run);
