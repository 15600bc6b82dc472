#pragma once

#include <initializer_list>

/// Whether `value` is one of `values`, as the sheet rules list rows,
/// columns, cards and devices.
inline bool oneOf(int value, std::initializer_list<int> values)
{
    for (const int listed : values)
        if (value == listed)
            return true;
    return false;
}

/// An inclusive range of MMC numbers, as the sheet rules list them.
struct MmcSpan
{
    int first;
    int last;
};

/// Whether `mmc` lies in one of `spans` (a single number is {n, n}).
inline bool mmcInSpans(int mmc, std::initializer_list<MmcSpan> spans)
{
    for (const MmcSpan& span : spans)
        if (mmc >= span.first && mmc <= span.last)
            return true;
    return false;
}
