#pragma once

#include <compare>
#include <optional>

#include <QList>
#include <QVariant>
#include <QVariantList>

/// The prints of the sheets with a row per card of the card layout (its
/// cabinet and slot in fields 0 and 1 of their records): every stored
/// record, and each card the sheet lists without one as the sheet shows
/// it, so that a table without records still prints the sheet's rows.
namespace cardprints {

/// A card's cabinet and slot, both from 0.
struct CardPlace
{
    int cabinet = 0;
    int slot = 0;
    auto operator<=>(const CardPlace&) const = default;
};

/// One printed card: its place and its record, none (empty) for a card the
/// sheet lists without one.
struct PrintedCard
{
    CardPlace place;
    QVariantList record;
};

/// The card a record is of: none when its cabinet or slot is Null or 255,
/// which prints nothing.
std::optional<CardPlace> printedPlaceOf(const QVariantList& record);

/// `records` (the table's) and the cards of `shown` that no record is of,
/// ordered by cabinet and slot; records of one place keep their order. A
/// place of cabinet or slot 255 prints nothing.
QList<PrintedCard> printedCards(const QList<QVariantList>& records, const QList<CardPlace>& shown);

} // namespace cardprints
