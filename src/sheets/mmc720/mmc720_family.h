#pragma once

class SheetFamilyRegistry;

/// Registers the key programming and numbering plan family (MMC 720 to 729
/// and 7261): its display, save, print to file and preview.
void registerMmc720Family(SheetFamilyRegistry& registry);
