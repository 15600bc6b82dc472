/*
 * Reads the first `sheet_draw` row that applies to an MMC and takes the number of data rows from
 * it.
 */
#include "sheets/common/layout_rows.h"

#include <algorithm>

#include "platform/dao/criteria.h"
#include "sheet/sheet_info_cache.h"

namespace layoutrows {

int dataRows(const AppState& state, SheetInfoCache& info, int mmc)
{
    const auto layout = firstApplicableRow(state, info, QStringLiteral("sheet_draw"),
                                           dao::Criteria().eq(QStringLiteral("mmc_no"), mmc));
    if (!layout)
        return 0;
    const int rows = layout->value(QStringLiteral("row_count")).toInt();
    const int fixed = layout->value(QStringLiteral("fixed_rows")).toInt();
    // Held at 0: a layout of 2 rows with 3 fixed ones gives 0 instead of -1.
    return std::max(0, rows - fixed);
}

} // namespace layoutrows
