#pragma once

#include <optional>

#include <QList>
#include <QVariant>

#include "platform/result.h"

namespace dao {
class Database;
}

/// The cards of the card layout (table 999) a network sheet goes by, chosen
/// by the system kind: the LAN IP sheets only ask whether there is one, the
/// card sheets show one row or column per card.
namespace mmc830 {

/// One card of the list: its cabinet and slot as stored (from 0).
struct CardSlot
{
    QVariant cabinet;
    QVariant slot;
};

/// Whether the sheet has a card list on this system kind: the LAN IP
/// sheets have none on kinds 9 to 12.
bool hasCardList(int mmc, int systemKind);

/// The card ids of the card layout the sheet goes by on this kind: empty
/// for any card of the layout; none where the card layout plays no part.
std::optional<QList<int>> cardIdsOf(int mmc, int systemKind);

/// The sheet's cards in table order. On a kind the card table does not
/// serve, the sheet's own records stand in for it (their fields 0 and 1 as
/// cabinet and slot). A table that cannot be read lists no card.
QList<CardSlot> cardList(dao::Database& work, int mmc, int systemKind);

} // namespace mmc830
