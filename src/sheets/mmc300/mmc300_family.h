#pragma once

class SheetFamilyRegistry;

/// Registers the port sheets: the families of 300 (300 to 309 with 408) and
/// of 310 (310 to 399) for display and save, and their print-to-file and
/// preview cases. 307, 311 and 3121 open bare and save and print nothing;
/// 408 prints and previews with the sheets of 400 to 409.
void registerMmc300Family(SheetFamilyRegistry& registry);
