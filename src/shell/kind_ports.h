#pragma once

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
