#pragma once

#include <optional>
#include <utility>

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/result.h"
#include "sheets/common/keyed_records.h"
#include "sheets/mmc830/card_list.h"

struct AppState;
namespace dao {
class Database;
class Recordset;
} // namespace dao

/// What the card sheets 831, 8311 and 836 share: one record per card,
/// found by its cabinet and slot; the cards their prints walk and the card
/// block heading;
/// the version byte shown as "V<high nibble>.<low nibble>"; and the
/// write of the cards a sheet changed, which keeps what it does not show.
namespace mmc830 {

/// A card's cabinet and slot as stored (from 0).
using CardPlace = std::pair<int, int>;

/// The place of a card of the list; none when the cabinet or slot is Null.
std::optional<CardPlace> placeOf(const CardSlot& card);
/// The place a sheet shows counted from 1, read back from its two cells.
CardPlace placeOfCells(const QString& cabinet, const QString& slot);

/// The first record of each place of table `mmc`; a record without a
/// cabinet or slot is passed over. No record when the table cannot be read.
QHash<CardPlace, keyedrecords::Values> recordsByPlace(dao::Database& work, int mmc);
/// The card id of each place of the card layout (its first record there).
QHash<CardPlace, int> cardIdsByPlace(dao::Database& work);
/// Whether the kind's card list comes from the card layout; on the other
/// kinds the sheet's own records stand in for it.
bool listsCardLayout(int systemKind);

/// "(" + text 227 + cabinet + 1 + " - " + text 228 + slot + 1 + ")"; none
/// for a record whose cabinet or slot is Null or 255, which prints nothing.
std::optional<QString> cardHeading(const AppState& state, const QVariant& cabinet,
                                   const QVariant& slot);

/// "V", the high nibble, ".", the low nibble: 0x1A shows "V1.10"; "" for
/// Null or 255 (no version).
QString nibbleVersion(const QVariant& stored);
/// The byte of a version cell, the inverse of nibbleVersion: "V<h>.<l>"
/// with h and l from 0 to 15, 16h + l below 255; none for any other text.
std::optional<int> nibbleVersionValue(const QString& cell);

/// The address of fields `first` to `first` + 3 of a record as one cell
/// shows it (addresstexts::dotted), a missing field as a Null one.
QString dottedAt(const keyedrecords::Values& record, int first);

/// One card block of a card sheet's print: a stored record, or the cabinet
/// and slot alone of a card the sheet lists without one.
struct PrintedCard
{
    keyedrecords::Values values;
    bool stored = false;
};

/// The card blocks of the print of table `mmc`: every stored record, and
/// each card the kind's list shows without a record, as its sheet shows a
/// row or column for it; in cabinet and slot order, records of one place
/// in table order. A table that cannot be read is an error.
Result<QList<PrintedCard>> printedCards(dao::Database& work, int mmc, int systemKind);

/// Writes `records`, each a card's cabinet and slot (fields 0 and 1) and
/// the fields a sheet changed, over the first record of their card, or adds
/// it for a card without one; other cards' records and the fields a record
/// does not name stay. Positions the table lacks (an older file's table) are
/// left out.
Result<void> writeCards(dao::Database& work, int mmc,
                        const QList<keyedrecords::Positioned>& records);

} // namespace mmc830
