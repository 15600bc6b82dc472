#pragma once

#include <initializer_list>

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
