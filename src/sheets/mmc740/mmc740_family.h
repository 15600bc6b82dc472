#pragma once

class SheetFamilyRegistry;

/// Registers the sheets MMC 740 to 799 (the families Mmc740 and Mmc750):
/// their display, save, print to file and preview.
void registerMmc740Family(SheetFamilyRegistry& registry);
