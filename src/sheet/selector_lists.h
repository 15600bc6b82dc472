#pragma once

#include <QList>
#include <QString>

#include "platform/result.h"

struct AppState;
struct SheetContext;

/// Fills the group selector of the sheet for an MMC and prepares what some
/// sheets need before their display: the entries of the MMC's applicable
/// excep_info row (number range, stations of its line types, item rows into
/// the grid, item words), then the MMC's own rule (fixed entries, the
/// numbering plan in memory, the key lists, the membership bits, the card
/// layout, the second grid). The group index may be changed (MMC 324).
/// Nothing is written to the working database here.
void SetSelectorListForEachMMC(SheetContext& context, int mmc, int tenant, int& group);

/// The language text of the group selector's last entry on the sheets that
/// can show every station or port at once (304, 314, 433, 3041, 3141 ...).
inline constexpr int kAllEntryText = 8612;
/// Whether a group selector entry is that all entry.
bool isAllEntry(const AppState& state, const QString& entry);

/// The slots of a cabinet that hold a station card, as the 1-based numbers
/// the group selector of MMC 324 lists, in slot order.
Result<QList<int>> stationCardSlots(AppState& state, int cabinet);

/// The equipped slots of a cabinet (a card neither Null nor 255) from slot 0
/// to `lastSlot`, as the 1-based numbers the group selector of MMC 803 lists.
Result<QList<int>> equippedSlots(AppState& state, int cabinet, int lastSlot);
/// The last slot tried for that list: on the two-cabinet kinds the first
/// cabinet has one slot less.
int lastSlotTried(int systemKind, int cabinet);
