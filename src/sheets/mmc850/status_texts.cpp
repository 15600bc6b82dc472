/*
 * Turns stored field values into display text: flags and nameless cards end in a language text
 * lookup, while masks are built digit by digit without one.
 */
#include "sheets/mmc850/status_texts.h"

#include "sheet/card_catalogue.h"
#include "sheets/common/stored_values.h"
#include "shell/lookups.h"

namespace mmc850::statustexts {

QString onOff(const AppState& state, bool set)
{
    return GetLangText(state, set ? kOn : kOff);
}

QString flagText(const AppState& state, const QVariant& stored)
{
    return onOff(state, !stored.isNull() && stored.toInt() == 1);
}

QString maskText(const QVariant& stored)
{
    const int bits = stored.isNull() ? 0 : stored.toInt();
    QString text;
    // A stored 5 gives "10100000"; bits above 7 are dropped.
    for (int bit = 0; bit < 8; ++bit)
        text += (bits >> bit & 1) != 0 ? u'1' : u'0';
    return text;
}

QString cardText(const AppState& state, const CardCatalogue& catalogue, const QVariant& stored,
                 CardNames names)
{
    const int id = stored.toInt();
    // A Null converts to id 0, so emptiness is tested on the stored value, not on the id, before
    // either catalogue lookup.
    const QString name = storedvalue::isEmptyByte(stored) ? QString()
                         : names == CardNames::OfFamily   ? catalogue.familyCardName(id)
                                                          : catalogue.cardName(id);
    return name.isEmpty() ? GetLangText(state, kNone) : name;
}

} // namespace mmc850::statustexts
