#pragma once

class SheetFamilyRegistry;

/// Registers the sheets of MMC 850 and above, both of their families: 850
/// to 899 and 8511, and every number no other family takes (902, 990 ...).
/// The preview method of 850 serves both.
void registerMmc850Family(SheetFamilyRegistry& registry);
