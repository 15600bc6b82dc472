#include "sheet/validation/card_layout_rule.h"

#include <algorithm>
#include <optional>

#include <QList>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/card_catalogue.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/validation/after_edit_check.h"
#include "sheet/validation/after_edit_rules.h"
#include "shell/app_state.h"

namespace {

constexpr int kCardMmc = 999;
constexpr int kCabinets = 3;
constexpr int kSlotsPerCabinet = 12;
constexpr int kLastSlotRow = 12;
// The control board's option slots begin at this row; in cabinet 0 of the
// three-cabinet kinds one row earlier. They share the MISC card's ports.
constexpr int kFirstOptionRow = 10;
constexpr int kSharedOptionPorts = 8;
constexpr int kNoDevice = 255;
// "No valid value is available for this cell."
constexpr int kNoSuchCard = 2023;

// Card families of card_define that the rule tells apart.
constexpr int kFamilyOfKinds9To16 = 2;
constexpr int kFamilyOfKind21 = 5;

// The control board's option modules that cannot be fitted together.
const QString kOptionXob = QStringLiteral("XOB");
const QString kOptionDwj = QStringLiteral("DWJ");
// The card that carries the eight ports the option slots share.
const QString kMiscCard = QStringLiteral("MISC");

// Cards whose ports get devices of their own instead of the card's one
// device; `fill` empties the slot's ports after the card's last one.
struct FixedPorts
{
    int card;
    QList<int> devices;
    bool fill;
};

const FixedPorts kFixedOnKinds9To16[] = {
    {3, {18, 18, 18, 18, 15, 12, 255, 255, 255, 16}, false},
    {13, {7, 7, 0, 0, 0, 0}, true},
    {14, {7, 7, 19, 19, 19, 19}, true},
    {15, {9, 9, 0, 0, 0, 0}, true},
};
const FixedPorts kFixedOnOtherKinds = {40, {15, 15, 12, 14, 13, 12, 12, 255}, false};
// The last port of this card takes a device of its own.
constexpr int kCardWithOwnLastPort = 26;
constexpr int kDeviceOfOwnLastPort = 15;

bool threeCabinets(int kind)
{
    return (kind >= 5 && kind <= 8) || (kind >= 34 && kind <= 37);
}

bool sameName(const QString& a, const QString& b)
{
    return dao::compareText(a, b) == 0;
}

struct SlotPorts
{
    int first = 0;
    int last = -1;
};

// The port range of a cabinet's slot among the port rows of the family.
std::optional<SlotPorts> portsOfSlot(AfterEditCheck& check, int cabinet, int slot)
{
    const QString cabinetField = QStringLiteral("cabinet");
    const QString slotField = QStringLiteral("slot");
    dao::Recordset& rows = check.ports();
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        const QVariant rowCabinet = rows.value(cabinetField);
        const QVariant rowSlot = rows.value(slotField);
        if (rowCabinet.isNull() || rowSlot.isNull() || rowCabinet.toInt() != cabinet ||
            rowSlot.toInt() != slot)
            continue;
        return SlotPorts{rows.value(QStringLiteral("start")).toInt(),
                         rows.value(QStringLiteral("end")).toInt()};
    }
    return std::nullopt;
}

// The devices of one slot's ports. A write never leaves the slot's own
// ports, nor the ports the layout holds, so a card longer than its slot
// cannot change its neighbour's ports.
class SlotDevices
{
public:
    SlotDevices(SheetData& data, const SlotPorts& ports) : m_data(data), m_ports(ports) {}

    int first() const { return m_ports.first; }
    int last() const { return m_ports.last; }

    bool holds(int port) const
    {
        return port >= m_ports.first && port <= m_ports.last && port >= 0 &&
               size_t(port) < m_data.gCardPortType.size();
    }

    void set(int port, int device)
    {
        if (holds(port))
            m_data.gCardPortType[size_t(port)] = quint8(device);
    }

    void setRun(int from, int to, int device)
    {
        for (int port = std::max(from, m_ports.first); port <= std::min(to, m_ports.last); ++port)
            set(port, device);
    }

    // The card's own device on each of its ports.
    void giveCardPorts(const CardType& card)
    {
        setRun(m_ports.first, m_ports.first + card.portCount - 1, card.portDevice);
    }

    // The ports of the slot after the card's last one have no device.
    void fillAfter(const CardType& card)
    {
        setRun(m_ports.first + card.portCount, m_ports.last, kNoDevice);
    }

    void giveFixedPorts(const FixedPorts& fixed)
    {
        int port = m_ports.first;
        for (const int device : fixed.devices)
            set(port++, device);
    }

private:
    SheetData& m_data;
    SlotPorts m_ports;
};

const FixedPorts* fixedOnKinds9To16(int card)
{
    for (const FixedPorts& fixed : kFixedOnKinds9To16)
        if (fixed.card == card)
            return &fixed;
    return nullptr;
}

// Kinds 9-16 and 21: the card's ports get their devices; the numbering
// plan keeps its numbers.
void fitCardWithoutPlan(SlotDevices& ports, const CardType& card, bool withFixedCards)
{
    const FixedPorts* fixed = withFixedCards ? fixedOnKinds9To16(card.id) : nullptr;
    if (fixed)
        ports.giveFixedPorts(*fixed);
    else
        ports.giveCardPorts(card);
    if (!fixed || fixed->fill)
        ports.fillAfter(card);
}

// Another option row already holds the card, or the module the card cannot
// be fitted with.
bool clashesWithOptionRows(const AfterEditCheck& check, int firstOptionRow)
{
    const QString& name = check.text;
    const int lastRow = std::min(kLastSlotRow, check.grid().Rows() - 1);
    for (int r = firstOptionRow; r <= lastRow; ++r) {
        if (r == check.row)
            continue;
        const QString other = check.cell(r, check.col);
        if (sameName(other, name) || (sameName(name, kOptionXob) && sameName(other, kOptionDwj)) ||
            (sameName(name, kOptionDwj) && sameName(other, kOptionXob)))
            return true;
    }
    return false;
}

bool otherOptionRowHoldsMisc(const AfterEditCheck& check)
{
    const int lastRow = std::min(kLastSlotRow, check.grid().Rows() - 1);
    for (int r = kFirstOptionRow; r <= lastRow; ++r)
        if (r != check.row && sameName(check.cell(r, check.col), kMiscCard))
            return true;
    return false;
}

// A card below the option rows on kinds with a numbering plan of their
// ports: the ports the card lacks lose their devices and, when the layout
// is saved, their station numbers; the ports it has keep theirs.
void fitCardBelowOptions(SheetData& data, SlotDevices& ports, const CardType& card)
{
    ports.giveCardPorts(card);
    for (int port = ports.first(); port <= ports.last(); ++port) {
        if (!ports.holds(port))
            continue;
        if (port < ports.first() + card.portCount)
            data.portsLosingNumbers.erase(port);
        else
            data.portsLosingNumbers.insert(port);
    }
    ports.fillAfter(card);
    if (card.id == kCardWithOwnLastPort && card.portCount > 0)
        ports.set(ports.first() + card.portCount - 1, kDeviceOfOwnLastPort);
}

void checkCardOfSlot(AfterEditCheck& check)
{
    SheetContext& context = check.context;
    const int kind = context.state.gSystemKind;
    const QString& old = context.form.edit.gOldCellText;
    // The card that was there already, perhaps in other letters.
    if (sameName(check.text, old)) {
        check.setCell(check.row, check.col, old);
        return;
    }

    const int cabinet = check.group;
    const int slot = check.row - 1;
    const std::optional<SlotPorts> slotPorts =
        cabinet >= 0 && cabinet < kCabinets && slot >= 0 && slot < kSlotsPerCabinet
            ? portsOfSlot(check, cabinet, slot)
            : std::nullopt;
    if (!slotPorts) {
        check.refuseWith(check.langText(kNoSuchCard));
        return;
    }

    const CardCatalogue catalogue(context);
    const int family = catalogue.family();
    if (family != kFamilyOfKinds9To16 && family != kFamilyOfKind21) {
        const int firstOptionRow =
            cabinet == 0 && threeCabinets(kind) ? kFirstOptionRow - 1 : kFirstOptionRow;
        if (check.row >= firstOptionRow && clashesWithOptionRows(check, firstOptionRow)) {
            check.refuseAsDuplicate();
            return;
        }
    }
    const std::optional<CardType> card = catalogue.cardNamed(check.text);
    if (!card) {
        check.refuseWith(check.langText(kNoSuchCard));
        return;
    }

    // The cell shows the card as the catalogue names it.
    check.text = card->name;
    check.setCell(check.row, check.col, card->name);
    SheetData& data = context.data;
    data.gCardOfSlot[size_t(slot * kCabinets + cabinet)] = quint8(card->id);
    SlotDevices ports(data, *slotPorts);

    if (family == kFamilyOfKinds9To16 || family == kFamilyOfKind21) {
        fitCardWithoutPlan(ports, *card, family == kFamilyOfKinds9To16);
        return;
    }
    if (card->id == kFixedOnOtherKinds.card) {
        ports.giveFixedPorts(kFixedOnOtherKinds);
        return;
    }
    if (check.row >= kFirstOptionRow) {
        // The option slots share the eight ports of the MISC card, which
        // keep their devices while another option slot holds it.
        if (!otherOptionRowHoldsMisc(check))
            ports.setRun(ports.first(), ports.first() + kSharedOptionPorts - 1, kNoDevice);
        return;
    }
    fitCardBelowOptions(data, ports, *card);
}

} // namespace

void addRulesOfCardLayout(AfterEditRules& rules)
{
    rules.setRule(AfterEditPhase::BeforeTable, kCardMmc, checkCardOfSlot);
}
