#pragma once

#include <optional>

#include <QList>

#include "files/initial_numbering_plan.h"

/// What the card tables 999 and 9991 of a system kind hold when nothing is
/// missing: the slots of each cabinet with the card a missing slot or a
/// Null card stands for, and the default record of every port. The ports
/// below `basePorts` are the ones the card layout keeps in memory
/// (gCardPortType); the others only get their records.
struct KindCardLayout
{
    int cabinets = 1;
    /// Per slot of a cabinet, the card it holds by default.
    QList<int> slotCards;
    /// Cabinet 0 keeps its option slots in another order in memory than in
    /// table 999 (kinds 5-8 and 34-37).
    bool cabinet0Remapped = false;
    int basePorts = 0;
    QList<CardPortRun> ports;
};

/// The card layout of a system kind; none for kinds 19 and 20 and for kinds
/// without cards.
std::optional<KindCardLayout> kindCardLayout(int systemKind);

/// The slot of gCardOfSlot that holds a slot of table 999, and back.
int arraySlotOfStored(const KindCardLayout& layout, int cabinet, int storedSlot);
int storedSlotOfArray(const KindCardLayout& layout, int cabinet, int arraySlot);

/// The place on its card of a port of a run; none when the run leaves it
/// empty.
std::optional<int> placeOf(const CardPortRun& run, int port);
