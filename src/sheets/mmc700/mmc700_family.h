#pragma once

class SheetFamilyRegistry;

/// Registers the class of service, entry list and speed dial family (MMC 700
/// to 709, 7091 and 7092): its display, save, print to file and preview.
void registerMmc700Family(SheetFamilyRegistry& registry);
