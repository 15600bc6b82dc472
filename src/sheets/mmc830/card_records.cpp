/*
 * Joins card records, the card layout and the listed cards by one key, the pair of cabinet and
 * slot counted from 0. Lookups, print blocks and heading all start from fields 0 and 1 of a
 * record. Printing merges the stored records with the list from cardList, and writing first drops
 * the positions the table lacks, then writes by that key. The version helpers turn one byte into
 * text and back.
 */
#include "sheets/mmc830/card_records.h"

#include <algorithm>

#include <QRegularExpression>
#include <QSet>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "sheets/common/address_texts.h"
#include "sheets/common/stored_values.h"
#include "shell/lookups.h"

namespace mmc830 {

namespace {

constexpr int kCabinetText = 227;
constexpr int kSlotText = 228;
// Marks a byte without a version, so the highest version that can be typed is V15.14, which is
// 254.
constexpr int kNoVersion = 255;
constexpr int kNibble = 16;

} // namespace

std::optional<CardPlace> placeOf(const CardSlot& card)
{
    // toInt turns a Null into 0, so without this test such a card would pass for cabinet 0 or slot
    // 0.
    if (card.cabinet.isNull() || card.slot.isNull())
        return std::nullopt;
    return CardPlace{card.cabinet.toInt(), card.slot.toInt()};
}

CardPlace placeOfCells(const QString& cabinet, const QString& slot)
{
    // Cells "1" and "3" give the place (0, 2). Blank or non-numeric text converts to 0 and so
    // gives -1.
    return {cabinet.trimmed().toInt() - 1, slot.trimmed().toInt() - 1};
}

QHash<CardPlace, keyedrecords::Values> recordsByPlace(dao::Database& work, int mmc)
{
    QHash<CardPlace, keyedrecords::Values> records;
    auto table = work.openTable(QString::number(mmc));
    if (!table)
        return records;
    for (; !table->isEOF(); table->moveNext()) {
        const auto place = placeOf({table->value(0), table->value(1)});
        // QHash::insert replaces an existing value, so the contains test is what keeps the first
        // record of a place.
        if (place && !records.contains(*place))
            records.insert(*place, keyedrecords::valuesOf(*table));
    }
    return records;
}

QHash<CardPlace, int> cardIdsByPlace(dao::Database& work)
{
    QHash<CardPlace, int> ids;
    auto table = work.openTable(QStringLiteral("999"));
    if (!table)
        return ids;
    const int cardId = table->fieldIndex(QStringLiteral("card_id"));
    for (; !table->isEOF(); table->moveNext()) {
        const auto place = placeOf({table->value(0), table->value(1)});
        const QVariant card = table->value(cardId);
        // A record with a Null id does not claim its place, so a later record of the same place
        // can still supply the id.
        if (place && !card.isNull() && !ids.contains(*place))
            ids.insert(*place, card.toInt());
    }
    return ids;
}

bool listsCardLayout(int systemKind)
{
    // These are the kinds on which choiceOf picks the card table for sheets other than 830 and
    // 8301; the two must change together.
    return (systemKind >= 1 && systemKind <= 16) || (systemKind >= 30 && systemKind <= 37);
}

std::optional<QString> cardHeading(const AppState& state, const QVariant& cabinet,
                                   const QVariant& slot)
{
    if (storedvalue::isEmptyByte(cabinet) || storedvalue::isEmptyByte(slot))
        return std::nullopt;
    return u'(' + GetLangText(state, kCabinetText) + QString::number(cabinet.toInt() + 1) +
           QStringLiteral(" - ") + GetLangText(state, kSlotText) +
           QString::number(slot.toInt() + 1) + u')';
}

QString nibbleVersion(const QVariant& stored)
{
    if (storedvalue::isEmptyByte(stored))
        return QString();
    const int value = stored.toInt();
    // The second remainder keeps the first number below 16 even for a stored value above 255.
    return QStringLiteral("V%1.%2").arg(value / kNibble % kNibble).arg(value % kNibble);
}

std::optional<int> nibbleVersionValue(const QString& cell)
{
    // Two digits allow up to 99 here, so the range is tested after the match. A small v and a
    // leading zero are accepted: "v1.05" gives 21, shown again as V1.5.
    static const QRegularExpression form(QStringLiteral("^[Vv]([0-9]{1,2})\\.([0-9]{1,2})$"));
    const auto match = form.match(cell.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int high = match.captured(1).toInt();
    const int low = match.captured(2).toInt();
    // Each half needs its own limit: V1.16 would otherwise add up to 32, which is V2.0. V15.15 is
    // refused because its 255 means no version.
    if (high >= kNibble || low >= kNibble || kNibble * high + low >= kNoVersion)
        return std::nullopt;
    return kNibble * high + low;
}

QString dottedAt(const keyedrecords::Values& record, int first)
{
    return addresstexts::dotted(record.mid(first, addresstexts::kOctets));
}

Result<QList<PrintedCard>> printedCards(dao::Database& work, int mmc, int systemKind)
{
    auto table = work.openTable(QString::number(mmc));
    if (!table)
        return table.error();
    QList<PrintedCard> cards;
    QSet<CardPlace> stored;
    for (; !table->isEOF(); table->moveNext()) {
        // Every stored record gets a block, even a second one of the same place; the set only
        // tells the next loop which places are taken.
        cards.append({keyedrecords::valuesOf(*table), true});
        if (const auto place =
                placeOf({cards.last().values.value(0), cards.last().values.value(1)}))
            stored.insert(*place);
    }
    // Where cardList reads the sheet's own table, its places are already in the set and nothing is
    // added.
    for (const CardSlot& card : cardList(work, mmc, systemKind))
        if (const auto place = placeOf(card); place && !stored.contains(*place)) {
            cards.append({{card.cabinet, card.slot}, false});
            // Keeps a place that the list names twice from getting two blocks without a record.
            stored.insert(*place);
        }
    // The sort has to be stable so that records of one place stay in table order. A Null cabinet
    // or slot sorts as 0.
    std::stable_sort(cards.begin(), cards.end(), [](const PrintedCard& a, const PrintedCard& b) {
        return std::pair(a.values.value(0).toInt(), a.values.value(1).toInt()) <
               std::pair(b.values.value(0).toInt(), b.values.value(1).toInt());
    });
    return cards;
}

namespace {

// The records with the positions the table has.
Result<QList<keyedrecords::Positioned>> presentIn(dao::Database& work, int mmc,
                                                  const QList<keyedrecords::Positioned>& records)
{
    auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    QList<keyedrecords::Positioned> present;
    for (const keyedrecords::Positioned& record : records) {
        keyedrecords::Positioned kept;
        for (const auto& field : record)
            if (field.first < fields->size())
                kept.append(field);
        present.append(kept);
    }
    return present;
}

} // namespace

Result<void> writeCards(dao::Database& work, int mmc,
                        const QList<keyedrecords::Positioned>& records)
{
    // With nothing changed the write succeeds without looking at the table, so an unreadable one
    // raises no error here.
    if (records.isEmpty())
        return {};
    auto present = presentIn(work, mmc, records);
    if (!present)
        return present.error();
    // Fields 0 and 1 are the key, so each record passed in must carry both.
    return keyedrecords::writeByKey(work, mmc, {0, 1}, *present);
}

} // namespace mmc830
