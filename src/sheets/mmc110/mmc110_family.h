#pragma once

class SheetFamilyRegistry;

/// Registers the station sheets MMC 110 to 199 with 1101 and 1151: display,
/// save, print to file and preview. A number without a case opens bare,
/// saves nothing and prints its title only.
void registerMmc110Family(SheetFamilyRegistry& registry);
