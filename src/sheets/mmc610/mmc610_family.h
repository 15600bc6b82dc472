#pragma once

class SheetFamilyRegistry;

/// Registers the family of 610 to 699 for display and save, and its
/// print-to-file and preview cases. 613 and 617 to 699 have no case: they
/// fill, save, print and preview nothing.
void registerMmc610Family(SheetFamilyRegistry& registry);
