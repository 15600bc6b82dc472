#pragma once

// The words the status sheets of the family share: flags, masks, cards
// missing and values missing.

#include <QString>
#include <QVariant>

struct AppState;
class CardCatalogue;

namespace mmc850::statustexts {

constexpr int kOn = 294;
constexpr int kOff = 295;
constexpr int kNone = 10000;
constexpr int kNotSet = 9183;
constexpr int kEmptyStamp = 9231;

/// Text 294 for a set flag, else 295.
QString onOff(const AppState& state, bool set);
/// A flag byte: set only when it holds 1, on the sheet and in the file.
QString flagText(const AppState& state, const QVariant& stored);
/// Eight "0" or "1", bit 0 first; Null gives "00000000".
QString maskText(const QVariant& stored);

/// Which card_define rows name a card: the first that admits the file, or
/// the first of the card family whatever its masks.
enum class CardNames
{
    Applicable,
    OfFamily,
};

/// What stands for a card id: its name, or text 10000 for no card (Null or
/// 255) and for an id the catalogue does not name.
QString cardText(const AppState& state, const CardCatalogue& catalogue, const QVariant& stored,
                 CardNames names = CardNames::Applicable);

} // namespace mmc850::statustexts
