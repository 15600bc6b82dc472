#pragma once

#include <optional>

#include <QString>

struct AppState;
class SheetInfoCache;
struct SheetContext;

/// A card type of the file's card family.
struct CardType
{
    int id = 255;
    QString name;
    /// Ports of the card, from the first port of its slot on.
    int portCount = 0;
    /// The device each port gets when the card goes into a slot.
    int portDevice = 255;
};

/// The hardware catalogue of the sheet-information database as the card
/// layout reads it: the cards of the file's card family (card_define of
/// the family's syskind) and the port devices (device_define). Every
/// look-up takes the first row whose masks admit the file, and names
/// compare without regard to case, so a name typed, pasted or picked finds
/// the same code as the name shown for it.
class CardCatalogue
{
public:
    explicit CardCatalogue(SheetContext& context);
    /// The same outside a sheet window (a print to file).
    CardCatalogue(const AppState& state, SheetInfoCache& info);

    /// The card family of the system kind; 0 for a kind without cards.
    int family() const { return m_family; }

    /// The card of an id; none for no card (255) and an id without a row.
    std::optional<CardType> card(int id) const;
    /// The card of a name; none when no row of the family has it.
    std::optional<CardType> cardNamed(const QString& name) const;
    /// The name of a card; "" for no card and an id without a row.
    QString cardName(int id) const;
    /// The name of a card by its family alone: the first row of the id in
    /// table order, whatever its masks say (the card version sheet's names);
    /// "" for no card and an id without a row.
    QString familyCardName(int id) const;

    /// The name of a device code; "" for a code without a row.
    QString deviceName(int id) const;
    /// The device code of a name; none when no row has it.
    std::optional<int> deviceNamed(const QString& name) const;

private:
    std::optional<CardType> firstCard(const QString& field, const QVariant& value) const;

    const AppState& m_state;
    SheetInfoCache& m_info;
    int m_family;
};
