#include "sheet/card_slot_cells.h"

#include <algorithm>

#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/card_catalogue.h"
#include "sheet/cell_rule_rows.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_data.h"
#include "sheet/sheet_form.h"
#include "sheet/sheet_info_cache.h"
#include "shell/app_state.h"
#include "shell/kind_ports.h"
#include "shell/lookups.h"

namespace {

constexpr int kCabinets = 3;
constexpr int kCardSlotCellsSlots = 12;
constexpr int kCardSlotCellsNoCard = 255;
constexpr int kCardSlotCellsNoDevice = 255;
// On kind 21 the ports of this card without a device show the name of the
// device "none" (device 255).
constexpr int kNamedEmptyCard = 47;

// The port_info row of a cabinet's slot in the kind's hardware family;
// none (EOF) for a slot the family does not have.
dao::Recordset slotRowOf(SheetContext& context, int cabinet, int slot)
{
    const int portFamily = kindPorts(context.state.gSystemKind).family;
    if (portFamily == 0)
        return dao::Recordset();
    return context.info.rows(QStringLiteral("port_info"),
                             dao::Criteria()
                                 .eq(QStringLiteral("syskind"), portFamily)
                                 .eq(QStringLiteral("cabinet"), cabinet)
                                 .eq(QStringLiteral("slot"), slot));
}

// Lists the ports of the card in a slot in the second grid; a slot the
// hardware family does not have leaves the list as it was.
void listPortsOfSlot(SheetContext& context, int cabinet, int slot)
{
    const int kind = context.state.gSystemKind;
    if (cardDefineFamily(kind) == 0)
        return;
    const dao::Recordset slotRow = slotRowOf(context, cabinet, slot);
    if (slotRow.isEOF())
        return;

    Grid& ports = context.form.grdToll;
    const CardCatalogue catalogue(context);
    const int card = cardInSlot(context.data, cabinet, slot);
    const std::optional<CardType> type = catalogue.card(card);
    // An empty slot, or a card the family does not define, has no ports.
    if (!type) {
        ports.setRows(1);
        return;
    }
    const int count = std::max(type->portCount, 0);
    const int first = slotRow.value(4).toInt();
    ports.setRows(count + 1);
    for (int place = 1; place <= count; ++place) {
        const int port = first + place - 1;
        ports.setTextMatrix(place, 0, QString::number(port));
        ports.setTextMatrix(place, 1, QString::number(place));
        const int device = deviceOfPort(context.data, port);
        QString name;
        if (device != kCardSlotCellsNoDevice || (card == kNamedEmptyCard && kind == 21))
            name = catalogue.deviceName(device);
        ports.setTextMatrix(place, 2, name);
    }
}

} // namespace

int deviceOfPort(const SheetData& data, int port)
{
    return port >= 0 && size_t(port) < data.gCardPortType.size() ? data.gCardPortType[size_t(port)]
                                                                 : kCardSlotCellsNoDevice;
}

int cardInSlot(const SheetData& data, int cabinet, int slot)
{
    if (cabinet < 0 || cabinet >= kCabinets || slot < 0)
        return kCardSlotCellsNoCard;
    const size_t index = size_t(slot * kCabinets + cabinet);
    return index < data.gCardOfSlot.size() ? data.gCardOfSlot[index] : kCardSlotCellsNoCard;
}

bool emptyCardSlot(SheetContext& context, int cabinet, int slot)
{
    const int kind = context.state.gSystemKind;
    if (cabinet < 0 || cabinet >= kCabinets || slot < 0 || cardDefineFamily(kind) == 0)
        return false;
    SheetData& data = context.data;
    const size_t index = size_t(slot * kCabinets + cabinet);
    const dao::Recordset slotRow = slotRowOf(context, cabinet, slot);
    if (slotRow.isEOF()) {
        // A slot of the layout the hardware family gives no ports (a card
        // a file holds there, shown in its row) still loses its card, or
        // the save would write it back; no port changes.
        const int cabinets = inKinds(kind, 5, 8) || inKinds(kind, 34, 37) ? kCabinets : 1;
        if (cabinet >= cabinets || slot >= kCardSlotCellsSlots || index >= data.gCardOfSlot.size())
            return false;
        data.gCardOfSlot[index] = kCardSlotCellsNoCard;
        return true;
    }
    if (index < data.gCardOfSlot.size())
        data.gCardOfSlot[index] = kCardSlotCellsNoCard;
    const int last = slotRow.value(5).toInt();
    for (int port = std::max(slotRow.value(4).toInt(), 0);
         port <= last && size_t(port) < data.gCardPortType.size(); ++port)
        emptyPortDevice(data, port);
    return true;
}

void emptyPortDevice(SheetData& data, int port)
{
    if (port >= 0 && size_t(port) < data.gCardPortType.size())
        data.gCardPortType[size_t(port)] = kCardSlotCellsNoDevice;
}

int cardDefineFamily(int systemKind)
{
    if ((systemKind >= 1 && systemKind <= 8) || (systemKind >= 30 && systemKind <= 37))
        return 1;
    if (systemKind >= 9 && systemKind <= 16)
        return 2;
    if (systemKind == 17 || systemKind == 18)
        return 3;
    if (systemKind == 19 || systemKind == 20)
        return 4;
    if (systemKind == 21)
        return 5;
    return 0;
}

void listCardSlotPorts(SheetContext& context, int row)
{
    listPortsOfSlot(context, selectorIndexOrZero(context.form.cboGroup), row - 1);
}

bool SetCardSlotCell(SheetContext& context, int row, int /*col*/)
{
    listCardSlotPorts(context, row);
    // Slots that hold the system's own boards cannot be changed.
    switch (context.state.gSystemKind) {
    case 17:
    case 18:
        return false;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        return row != 1;
    case 21:
        return row < 1 || row > 4;
    default:
        return true;
    }
}
