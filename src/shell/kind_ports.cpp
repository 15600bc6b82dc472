/*
 * Maps a system kind to its port numbers through a table of kind ranges, and to list limits
 * through the same families of kinds.
 */
#include "shell/kind_ports.h"

#include <array>

namespace {

struct KindBand
{
    // Both ends are included. The ranges do not overlap, so their order does not matter.
    int low;
    int high;
    KindPorts ports;
};

// family, station group base, key function 203 base, first special port,
// base ports of the card layout
constexpr std::array<KindBand, 8> kBands = {{
    {1, 4, {1, 296, 326, 337, 200}},
    {5, 8, {2, 928, 978, 1028, 600}},
    {9, 16, {3, 182, 202, 221, 118}},
    {17, 18, {4, 32, 48, 64, 16}},
    {19, 20, {5, 39, 49, 53, 0}},
    {21, 21, {6, 39, 49, 53, 38}},
    {30, 33, {7, 672, 712, 742, 200}},
    {34, 37, {8, 1512, 1592, 1622, 600}},
}};

} // namespace

KindPorts kindPorts(int systemKind)
{
    for (const KindBand& band : kBands)
        if (systemKind >= band.low && systemKind <= band.high)
            return band.ports;
    // Kinds in no range, such as 0 or 25, get the defaults: family 0 and special base -1.
    return {};
}

std::optional<int> kindListLimit(int kind, int first, int second, int third, int fourth)
{
    if (inKinds(kind, 1, 4) || inKinds(kind, 30, 33))
        return first;
    if (inKinds(kind, 5, 8) || inKinds(kind, 34, 37))
        return second;
    if (inKinds(kind, 9, 16))
        return third;
    if (inKinds(kind, 17, 21))
        return fourth;
    return std::nullopt;
}

std::optional<int> clipListEntries(int kind)
{
    // Kind 31 gives 400, kind 20 gives 200 and kind 25 no limit.
    return kindListLimit(kind, 400, 1500, 350, 200);
}
