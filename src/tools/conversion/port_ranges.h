#pragma once

#include <array>
#include <span>

/// One group of ports that a conversion moves: port `source_first` + k of
/// the source kind becomes port `target_first` + k of the target kind.
/// `source_last` + 1 and `target_last` + 1 are the group's port counts in
/// the two kinds; `device` is the numbering plan's device code of its ports.
///
/// Every table below lists its groups by descending `source_first`, their
/// source ranges do not overlap, and each `target_first` either equals its
/// `source_first` or lies above the whole source range, so that ports moved
/// by one group never meet a later group's source range. An entry whose
/// `source_last` is 0 is unused.
struct PortRange
{
    int source_last = 0;
    int target_last = 0;
    int source_first = 0;
    int target_first = 0;
    int device = 0;
};

using PortRanges = std::span<const PortRange>;

// clang-format off
inline constexpr std::array<PortRange, 7> kPortRanges500MTo500L{{
    {7, 95, 472, 1168, 105},
    {134, 139, 337, 1028, 104},
    {10, 49, 326, 978, 103},
    {29, 49, 296, 928, 102},
    {31, 63, 264, 864, 101},
    {47, 191, 216, 672, 100},
    {15, 71, 200, 600, 106},
}};

inline constexpr std::array<PortRange, 13> kPortRanges500MPTo500LP{{
    {95, 95, 904, 1784, 105},
    {161, 161, 742, 1622, 104},
    {29, 29, 712, 1592, 103},
    {39, 79, 672, 1512, 102},
    {39, 79, 608, 1408, 114},
    {39, 79, 568, 1328, 113},
    {39, 79, 528, 1248, 112},
    {47, 47, 480, 1200, 101},
    {47, 191, 432, 1008, 100},
    {47, 47, 384, 960, 111},
    {119, 239, 264, 720, 110},
    {39, 79, 224, 640, 109},
    {23, 39, 200, 600, 106},
}};

inline constexpr std::array<PortRange, 7> kPortRanges500MTo500LP{{
    {7, 95, 472, 1784, 105},
    {134, 161, 337, 1622, 104},
    {10, 29, 326, 1592, 103},
    {29, 79, 296, 1512, 102},
    {31, 47, 264, 1200, 101},
    {47, 191, 216, 1008, 100},
    {15, 39, 200, 600, 106},
}};

inline constexpr std::array<PortRange, 7> kPortRanges500MTo500MP{{
    {7, 95, 472, 904, 105},
    {134, 161, 337, 742, 104},
    {10, 29, 326, 712, 103},
    {29, 39, 296, 672, 102},
    {31, 47, 264, 480, 101},
    {47, 47, 216, 432, 100},
    {15, 23, 200, 200, 106},
}};

// Slots 7-12 unused. The trunk groups (103) and BRI S0 ports (101) shrink:
// their source offsets beyond `target_last` have no port in the target.
inline constexpr std::array<PortRange, 13> kPortRanges500LTo500LP{{
    {95, 95, 1168, 1784, 105},
    {139, 161, 1028, 1622, 104},
    {49, 29, 978, 1592, 103},
    {49, 79, 928, 1512, 102},
    {63, 47, 864, 1200, 101},
    {191, 191, 672, 1008, 100},
    {71, 119, 600, 600, 106},
    {}, {}, {}, {}, {}, {},
}};
// clang-format on
