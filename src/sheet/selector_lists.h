#pragma once

struct SheetContext;

/// Fills the group selector of the sheet for an MMC and prepares what some
/// sheets need before their display: the entries of the MMC's applicable
/// excep_info row (number range, stations of its line types, item rows into
/// the grid, item words), then the MMC's own rule (fixed entries, the
/// numbering plan in memory, the key lists, the membership bits, the card
/// layout, the second grid). The group index may be changed (MMC 324).
/// Nothing is written to the working database here.
void SetSelectorListForEachMMC(SheetContext& context, int mmc, int tenant, int& group);
