#include "cards/card_layouts.h"

#include <algorithm>

#include "shell/kind_ports.h"

namespace {

constexpr int kCardLayoutsNoCard = 255;
constexpr int kCardLayoutsNoDevice = 255;
constexpr int kSlots = 12;
constexpr int kCardLayoutsCabinetPorts = 200;

bool isKind(int kind, int low, int high)
{
    return kind >= low && kind <= high;
}

// The base ports of a cabinet of 200: slots 0-2 of 32 ports, slots 3-8 of
// 16, and the eight control-board ports as slot 10.
void addCabinetPorts(QList<CardPortRun>& ports, int cabinet)
{
    const int base = cabinet * kCardLayoutsCabinetPorts;
    for (int slot = 0; slot <= 2; ++slot)
        ports.append(
            {base + slot * 32, base + slot * 32 + 31, kCardLayoutsNoDevice, cabinet, slot, 0});
    for (int slot = 3; slot <= 8; ++slot) {
        const int first = base + 96 + (slot - 3) * 16;
        ports.append({first, first + 15, kCardLayoutsNoDevice, cabinet, slot, 0});
    }
    ports.append({base + 192, base + 199, kCardLayoutsNoDevice, cabinet, 10, 0});
}

// One cabinet; paging and the modem on the control board (200, 201), the
// virtual ports as slot 12 and on kinds 30-33 the IP ports as slot 11.
KindCardLayout oneCabinet(int kind)
{
    KindCardLayout layout;
    layout.slotCards = QList<int>(kSlots, kCardLayoutsNoCard);
    layout.basePorts = kindPorts(kind).cardPorts;
    addCabinetPorts(layout.ports, 0);
    layout.ports.append({200, 200, 15, 0, 10, 8});
    layout.ports.append({201, 201, 34, 0, 10, 9});
    if (isKind(kind, 30, 33)) {
        layout.ports.append({202, 223, 5, 0, 12, 0});
        layout.ports.append({224, 263, 58, 0, 12, 22});
        layout.ports.append({264, 383, 65, 0, 11, 0, 32});
    } else {
        layout.ports.append({202, 215, 19, 0, 12, 0});
    }
    return layout;
}

// Three cabinets 200 ports apart, with the ports past them as on one cabinet.
KindCardLayout threeCabinetLayout(int kind)
{
    KindCardLayout layout;
    layout.cabinets = 3;
    layout.slotCards = QList<int>(kSlots, kCardLayoutsNoCard);
    layout.cabinet0Remapped = true;
    layout.basePorts = kindPorts(kind).cardPorts;
    for (int cabinet = 0; cabinet < 3; ++cabinet)
        addCabinetPorts(layout.ports, cabinet);
    layout.ports.append({600, 600, 15, 0, 10, 8});
    layout.ports.append({601, 601, 34, 0, 10, 9});
    if (isKind(kind, 34, 37)) {
        layout.ports.append({602, 639, 5, 0, 12, 0});
        layout.ports.append({640, 719, 58, 0, 12, 38});
        layout.ports.append({720, 959, 65, 0, 11, 0, 32});
    } else {
        layout.ports.append({602, 671, 19, 0, 12, 0});
    }
    return layout;
}

// Slot 0 is the base board with its stations, paging and music on hold.
KindCardLayout kind9To16(int kind)
{
    KindCardLayout layout;
    layout.slotCards = QList<int>(kSlots, kCardLayoutsNoCard);
    layout.slotCards[0] = 0;
    layout.basePorts = kindPorts(kind).cardPorts;
    layout.ports = {
        {0, 15, 0, 0, 0, 0},
        {16, 16, 15, 0, 0, 16},
        {17, 17, 12, 0, 0, 17},
        {18, 21, kCardLayoutsNoDevice, 0, 1, 0},
        {22, 31, kCardLayoutsNoDevice, 0, 2, 0},
        {32, 39, kCardLayoutsNoDevice, 0, 3, 0},
        {40, 47, kCardLayoutsNoDevice, 0, 4, 0},
        {48, 55, kCardLayoutsNoDevice, 0, 5, 0},
        {56, 63, kCardLayoutsNoDevice, 0, 6, 0},
        {64, 71, kCardLayoutsNoDevice, 0, 7, 0},
        {72, 87, kCardLayoutsNoDevice, 0, 8, 0},
        {88, 117, kCardLayoutsNoDevice, 0, 9, 0},
        {118, 118, kCardLayoutsNoDevice, 0, 9, 30},
        {119, 119, 34, 0, 9, 31},
        {120, 133, 19, 0, 10, 0},
    };
    return layout;
}

// Kinds 17, 18 and 21 start a new file with this layout already.
KindCardLayout startingLayout(int kind)
{
    const StartingCardLayout starting = startingCardLayout(kind);
    KindCardLayout layout;
    layout.slotCards = starting.slotCards;
    layout.ports = starting.ports;
    for (const CardPortRun& run : starting.ports)
        layout.basePorts = std::max(layout.basePorts, run.last + 1);
    return layout;
}

} // namespace

std::optional<KindCardLayout> kindCardLayout(int kind)
{
    if (isKind(kind, 1, 4) || isKind(kind, 30, 33))
        return oneCabinet(kind);
    if (isKind(kind, 5, 8) || isKind(kind, 34, 37))
        return threeCabinetLayout(kind);
    if (isKind(kind, 9, 16))
        return kind9To16(kind);
    if (kind == 17 || kind == 18 || kind == 21)
        return startingLayout(kind);
    return std::nullopt;
}

int arraySlotOfStored(const KindCardLayout& layout, int cabinet, int storedSlot)
{
    if (!layout.cabinet0Remapped || cabinet != 0 || storedSlot < 8 || storedSlot > 11)
        return storedSlot;
    // The option card of the KVD board is stored in slot 8 and held last.
    return storedSlot == 8 ? 11 : storedSlot - 1;
}

int storedSlotOfArray(const KindCardLayout& layout, int cabinet, int arraySlot)
{
    if (!layout.cabinet0Remapped || cabinet != 0 || arraySlot < 8 || arraySlot > 11)
        return arraySlot;
    return arraySlot == 11 ? 8 : arraySlot + 1;
}

std::optional<int> placeOf(const CardPortRun& run, int port)
{
    if (run.place < 0)
        return std::nullopt;
    const int place = run.place + port - run.first;
    return run.wrap > 0 ? place % run.wrap : place;
}
