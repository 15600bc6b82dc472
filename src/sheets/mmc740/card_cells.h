#pragma once

// What the card sheets of the family (751, 752, 753, 7531) share: a card's
// cabinet or slot shown from 1, and the records their rows show.

#include <optional>

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/dao/recordset.h"
#include "platform/result.h"
#include "sheets/common/keyed_records.h"

struct SheetContext;
namespace dao {
class Database;
} // namespace dao

namespace mmc740 {

/// A cabinet or slot stored from 0 as shown from 1; blank for none.
QString shownFromOne(const QVariant& stored);

/// The stored value of a cabinet or slot cell: 255 for a blank cell, else
/// the number from 1 less one; a refusal naming the cell for another text.
Result<int> cardNumberOfCell(SheetContext& context, int mmc, int row, int col);

/// The cabinet and slot of a row (columns 0 and 1) as fields 0 and 1 of its
/// record, by cardNumberOfCell.
Result<keyedrecords::Positioned> cardOfRow(SheetContext& context, int mmc, int row);

/// The records of table `mmc` ordered by the fields at `positions` (table
/// order for none), as a card list shows them.
Result<dao::Recordset> recordsBy(dao::Database& work, int mmc, const QList<int>& positions);

/// Writes the rows of a card list whose row n showed record n of
/// recordsBy(`order`), by tablewrites::writeShownRows: each row's fields
/// over its record where they differ, a row given as nullopt deleting its
/// record. A record no row showed stays as it is.
Result<void> writeShownRecords(dao::Database& work, int mmc, const QList<int>& order,
                               const QList<std::optional<keyedrecords::Positioned>>& rows);

} // namespace mmc740
