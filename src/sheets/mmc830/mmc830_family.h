#pragma once

class SheetFamilyRegistry;

/// Registers the network sheets (830 to 839 and their sub-sheets) and their
/// cases of the preview method of 830 to 849.
void registerMmc830Family(SheetFamilyRegistry& registry);
