#pragma once

class SheetFamilyRegistry;

/// Registers the list and card/port setting family (MMC 730 to 739): its
/// display, save and print to file; their previews are the 720 family's.
void registerMmc730Family(SheetFamilyRegistry& registry);
