#pragma once

class SheetFamilyRegistry;

/// Registers the entry list, message list and system text family (MMC 710
/// to 719, 7131 and 7141): its display, save, print to file and preview.
void registerMmc710Family(SheetFamilyRegistry& registry);
