#pragma once

class SheetFamilyRegistry;

/// Registers the sheets of MMC 810 to 829: their display and save, and the
/// print to file of the sheets the 820 procedure prints.
void registerMmc810Family(SheetFamilyRegistry& registry);
