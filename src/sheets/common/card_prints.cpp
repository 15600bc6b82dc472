/*
 * Merges the stored records with the cards a sheet shows into one sorted print list. Records go in
 * first and mark their places, then shown cards fill only the places still free.
 */
#include "sheets/common/card_prints.h"

#include <algorithm>

#include <QSet>

#include "sheets/common/stored_values.h"
#include "shell/lookups.h"

namespace cardprints {

namespace {

constexpr int kCabinetField = 0;
constexpr int kSlotField = 1;

} // namespace

std::optional<CardPlace> printedPlaceOf(const QVariantList& record)
{
    const QVariant cabinet = record.value(kCabinetField);
    const QVariant slot = record.value(kSlotField);
    if (storedvalue::isEmptyByte(cabinet) || storedvalue::isEmptyByte(slot))
        return std::nullopt;
    return CardPlace{cabinet.toInt(), slot.toInt()};
}

QList<PrintedCard> printedCards(const QList<QVariantList>& records, const QList<CardPlace>& shown)
{
    QList<PrintedCard> cards;
    QSet<std::pair<int, int>> stored;
    // Records are not checked against the set, so two records of one place both print.
    for (const QVariantList& record : records)
        if (const std::optional<CardPlace> place = printedPlaceOf(record)) {
            cards.append({*place, record});
            stored.insert({place->cabinet, place->slot});
        }
    for (const CardPlace& place : shown)
        if (place.cabinet != EmptyByte && place.slot != EmptyByte &&
            !stored.contains({place.cabinet, place.slot})) {
            cards.append({place, {}});
            // Marking the place here too keeps a card listed twice in `shown` from printing twice.
            stored.insert({place.cabinet, place.slot});
        }
    // The sort must be stable so that records of one place stay in table order; places compare by
    // cabinet, then slot.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const PrintedCard& a, const PrintedCard& b) { return a.place < b.place; });
    return cards;
}

} // namespace cardprints
