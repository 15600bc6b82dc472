#pragma once

class SheetFamilyRegistry;

/// Registers the tenant and system sheets, both of their families: 200 to
/// 209 and 2021 (display, save, print to file and preview) and 210 to 299
/// and 2101 (the preview of the port sheets that share one block).
void registerMmc200Family(SheetFamilyRegistry& registry);
