// The preview of the port sheets that show one value a row, several rows
// to a line.

#include <QHash>

#include "sheets/mmc300/mmc300_cases.h"

namespace mmc300 {

Result<void> previewValueBlock(PreviewContext& context, int mmc)
{
    static const QHash<int, ValueLayout> layouts = {{308, {8, 6}}, {309, {8, 6}},  {310, {4, 8}},
                                                    {317, {8, 6}}, {318, {15, 4}}, {319, {15, 4}},
                                                    {320, {4, 8}}};
    const auto layout = layouts.constFind(mmc);
    if (layout != layouts.cend())
        previewValueColumn(context, *layout);
    return {};
}

} // namespace mmc300
