#pragma once

class SheetFamilyRegistry;

/// Registers the station sheets (MMC 100 to 109, 1021, 1022, 1031 and the
/// station overview 108 with its window 1081/1082): display, save, print to
/// file and preview.
void registerMmc100Family(SheetFamilyRegistry& registry);
