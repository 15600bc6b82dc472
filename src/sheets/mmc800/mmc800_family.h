#pragma once

class SheetFamilyRegistry;

/// Registers the sheets MMC 800 to 809 (the family Mmc800): their display,
/// save, print to file and preview, and the print and preview of 812 and
/// the preview of 821, whose sheets another family shows and saves.
void registerMmc800Family(SheetFamilyRegistry& registry);
