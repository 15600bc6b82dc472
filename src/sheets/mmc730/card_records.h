#pragma once

// What the card sheets (731, 736, 737) share: a row's card by its cabinet
// and slot from 1, and the rewrite of the records of the cards a sheet
// showed.

#include <QList>
#include <QPair>
#include <QString>

#include "platform/dao/database.h"
#include "platform/result.h"

struct SheetContext;
namespace dao {
class Database;
}

namespace mmc730 {

/// A card's cabinet and slot, from 0.
using Card = QPair<int, int>;

/// The card of a row: columns 0 and 1 hold its cabinet and slot from 1; a
/// refusal naming the cell that holds no such number.
Result<Card> cardOfRow(SheetContext& context, int mmc, int row);

/// Deletes the records of the `shown` cards from `table` and adds `rows`,
/// so records of cards the sheet did not show stay.
Result<void> rewriteCards(dao::Database& work, const QString& table, const QList<Card>& shown,
                          const QList<dao::FieldValues>& rows);

} // namespace mmc730
