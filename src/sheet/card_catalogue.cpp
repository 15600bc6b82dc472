/*
 * Finds cards and devices by id or by name in two catalogue tables. The card family comes from the
 * system kind at construction and narrows the card look-ups, while the device look-ups ignore it.
 * Cards go through firstCard, except that familyCardName asks the table itself to get round the
 * masks. A miss is an empty optional or an empty string, not an error.
 */
#include "sheet/card_catalogue.h"

#include "platform/dao/recordset.h"
#include "sheet/card_slot_cells.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"

namespace {

constexpr int kCardCatalogueNoCard = 255;

const QString kCardCatalogueCardDefine = QStringLiteral("card_define");
const QString kCardCatalogueDeviceDefine = QStringLiteral("device_define");
const QString kName = QStringLiteral("name");

} // namespace

CardCatalogue::CardCatalogue(SheetContext& context) : CardCatalogue(context.state, context.info) {}

// The family is worked out once: kind 34 gives 1, kind 21 gives 5. A catalogue kept while the
// system kind changes would go on reading the old family, so make a new one then.
CardCatalogue::CardCatalogue(const AppState& state, SheetInfoCache& info)
    : m_state(state), m_info(info), m_family(cardDefineFamily(state.gSystemKind))
{}

std::optional<CardType> CardCatalogue::firstCard(const QString& field, const QVariant& value) const
{
    if (m_family == 0)
        return std::nullopt;
    const auto row = firstApplicableRow(
        m_state, m_info, kCardCatalogueCardDefine,
        dao::Criteria().eq(QStringLiteral("syskind"), m_family).eq(field, value));
    if (!row)
        return std::nullopt;
    // A null column takes the value that means "none": 0 ports for port_count, 255 for
    // port_device. A plain toInt would turn a missing device into device code 0.
    auto number = [&row](const QString& column, int none) {
        const QVariant v = row->value(column);
        return v.isNull() ? none : v.toInt();
    };
    return CardType{row->value(QStringLiteral("card_id")).toInt(), row->value(kName).toString(),
                    number(QStringLiteral("port_count"), 0),
                    number(QStringLiteral("port_device"), 255)};
}

std::optional<CardType> CardCatalogue::card(int id) const
{
    // 255 stands for an empty slot, so it is answered without asking the table.
    if (id == kCardCatalogueNoCard)
        return std::nullopt;
    return firstCard(QStringLiteral("card_id"), id);
}

std::optional<CardType> CardCatalogue::cardNamed(const QString& name) const
{
    return firstCard(kName, name);
}

QString CardCatalogue::cardName(int id) const
{
    const auto found = card(id);
    return found ? found->name : QString();
}

QString CardCatalogue::familyCardName(int id) const
{
    // Repeats the guards of card() and firstCard(), which this look-up does not pass through.
    if (m_family == 0 || id == kCardCatalogueNoCard)
        return {};
    dao::Recordset rows = m_info.rows(
        kCardCatalogueCardDefine,
        dao::Criteria().eq(QStringLiteral("syskind"), m_family).eq(QStringLiteral("card_id"), id));
    rows.moveFirst();
    return rows.isEOF() ? QString() : rows.value(kName).toString();
}

// Unlike card(), this has no exception for 255: the port list asks for the name of device 255 for
// card 47 on kind 21.
QString CardCatalogue::deviceName(int id) const
{
    const auto row = firstApplicableRow(m_state, m_info, kCardCatalogueDeviceDefine,
                                        dao::Criteria().eq(QStringLiteral("device_id"), id));
    return row ? row->value(kName).toString() : QString();
}

// Needs no card family, so it also works for a system kind without cards.
std::optional<int> CardCatalogue::deviceNamed(const QString& name) const
{
    const auto row = firstApplicableRow(m_state, m_info, kCardCatalogueDeviceDefine,
                                        dao::Criteria().eq(kName, name));
    if (!row)
        return std::nullopt;
    return row->value(QStringLiteral("device_id")).toInt();
}
