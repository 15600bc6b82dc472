#pragma once

class SheetFamilyRegistry;

/// Registers the sheets of 420 to 429 (family Mmc420) and of 430 to 499
/// (family Mmc430) with their print-to-file and preview cases.
void registerMmc420Family(SheetFamilyRegistry& registry);
