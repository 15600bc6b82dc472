/*
 * Chooses which table lists a sheet's cards and reads the cabinet and slot pairs from it. choiceOf
 * turns the sheet number and system kind into a source table and an id filter. cardIdsOf passes
 * that choice on, while cardList opens the chosen table and applies the filter row by row.
 * hasCardList tests its kinds on its own, so a change to the kinds in choiceOf does not reach it.
 */
#include "sheets/mmc830/card_list.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace mmc830 {

namespace {

bool inKinds(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

// The card ids of the sheet on the kind; none for every card of the table.
struct Choice
{
    bool cardTable = false;
    QList<int> ids;
};

Choice choiceOf(int mmc, int kind)
{
    const bool small = inKinds(kind, 1, 8);
    const bool mid = inKinds(kind, 9, 16);
    const bool large = inKinds(kind, 30, 37);
    if (mmc == 830 || mmc == 8301) {
        if (small)
            return {true, {41}};
        // Kinds 9 to 12 fall through to the default Choice, which sends cardList to the sheet's
        // own table.
        if (inKinds(kind, 13, 16) || large)
            return {true, {}};
        return {};
    }
    if (mid)
        return {true, {31, 32}};
    if (small || large)
        return {true, mmc == 8311 ? QList<int>{53, 54, 56, 57} : QList<int>{31, 46}};
    return {};
}

} // namespace

std::optional<QList<int>> cardIdsOf(int mmc, int systemKind)
{
    const Choice choice = choiceOf(mmc, systemKind);
    if (!choice.cardTable)
        return std::nullopt;
    return choice.ids;
}

bool hasCardList(int mmc, int systemKind)
{
    return !((mmc == 830 || mmc == 8301) && inKinds(systemKind, 9, 12));
}

QList<CardSlot> cardList(dao::Database& work, int mmc, int systemKind)
{
    const Choice choice = choiceOf(mmc, systemKind);
    auto table = work.openTable(choice.cardTable ? QStringLiteral("999") : QString::number(mmc));
    QList<CardSlot> cards;
    if (!table)
        return cards;
    // No ids means no filter, so card_id is read only when there are some.
    const bool filtered = !choice.ids.isEmpty();
    const int cardId = table->fieldIndex(QStringLiteral("card_id"));
    for (; !table->isEOF(); table->moveNext()) {
        const QVariant card = filtered ? table->value(cardId) : QVariant();
        // A Null id never passes a filter: sheet 8311 on kind 5 keeps only ids 53, 54, 56 and 57.
        if (!filtered || (!card.isNull() && choice.ids.contains(card.toInt())))
            cards.append({table->value(0), table->value(1)});
    }
    return cards;
}

} // namespace mmc830
