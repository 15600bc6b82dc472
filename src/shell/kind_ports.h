#pragma once

#include <optional>

/// The port numbers a system kind's sheets and numbering plan count from. A
/// kind without hardware has family 0 and no special ports (-1).
struct KindPorts
{
    /// The port_info family (syskind) of the kind's number ranges.
    int family = 0;
    /// The port of station group 0.
    int groupBase = 0;
    /// The port key function 203 counts its value from.
    int keyGroupBase = 0;
    /// The first special port (item 0 of MMC 724).
    int specialBase = -1;
    /// The ports below this one are the base ports the card layout keeps
    /// and writes into the numbering plan; the card port list's records of
    /// the ports above them are the card layout's alone. 0: none.
    int cardPorts = 0;
};

KindPorts kindPorts(int systemKind);

/// Whether a system kind lies in low..high, both ends included.
constexpr bool inKinds(int kind, int low, int high)
{
    return kind >= low && kind <= high;
}

/// The entries a list holds on the system kind, by its families: kinds 1-4
/// and 30-33, 5-8 and 34-37, 9-16, 17-21; nothing (no limit) on others.
std::optional<int> kindListLimit(int kind, int first, int second, int third, int fourth);

/// The entries of the CLIP translation list (728) on the system kind: what
/// its sheet shows and an import numbers.
std::optional<int> clipListEntries(int kind);
