#pragma once

class SheetFamilyRegistry;

/// Registers the sheets of 500 to 509 (family Mmc500) and of 510 to 599
/// (family Mmc510) with their print-to-file and preview cases.
void registerMmc500Family(SheetFamilyRegistry& registry);
