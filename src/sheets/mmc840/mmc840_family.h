#pragma once

class SheetFamilyRegistry;

/// Registers the IP phone and wireless LAN sheets (840 to 849) and their
/// cases of the preview method of 830 to 849.
void registerMmc840Family(SheetFamilyRegistry& registry);
