#pragma once

class SheetFamilyRegistry;

/// Registers the sheets of 400 to 409 (family Mmc400) and of 410 to 419
/// (family Mmc410) with their print-to-file and preview cases.
void registerMmc400Family(SheetFamilyRegistry& registry);
