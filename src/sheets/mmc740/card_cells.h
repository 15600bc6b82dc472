#pragma once

// What the card sheets of the family (751, 752, 753, 7531) share: a card's
// cabinet or slot shown from 1.

#include <QString>
#include <QVariant>

#include "platform/result.h"
#include "sheets/common/keyed_records.h"

struct SheetContext;

namespace mmc740 {

/// A cabinet or slot stored from 0 as shown from 1; blank for none.
QString shownFromOne(const QVariant& stored);

/// The stored value of a cabinet or slot cell: 255 for a blank cell, else
/// the number from 1 less one; a refusal naming the cell for another text.
Result<int> cardNumberOfCell(SheetContext& context, int mmc, int row, int col);

/// The cabinet and slot of a row (columns 0 and 1) as fields 0 and 1 of its
/// record, by cardNumberOfCell.
Result<keyedrecords::Positioned> cardOfRow(SheetContext& context, int mmc, int row);

} // namespace mmc740
