#pragma once

class SheetFamilyRegistry;

/// Registers the station group family (600 to 609, 6000, 6011, 6031) for
/// display and save, and its print-to-file and preview cases. 602 and the
/// numbers without a case fill, save and print nothing.
void registerMmc600Family(SheetFamilyRegistry& registry);
