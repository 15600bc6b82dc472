#pragma once

// What the card sheets (731, 736, 737) share: a row's card by its cabinet
// and slot from 1.

#include <QPair>

#include "platform/result.h"

struct SheetContext;

namespace mmc730 {

/// A card's cabinet and slot, from 0.
using Card = QPair<int, int>;

/// The card of a row: columns 0 and 1 hold its cabinet and slot from 1; a
/// refusal naming the cell that holds no such number.
Result<Card> cardOfRow(SheetContext& context, int mmc, int row);

} // namespace mmc730
