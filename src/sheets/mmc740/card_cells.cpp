#include "sheets/mmc740/card_cells.h"

#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/stored_values.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

constexpr int kHighestCardNumber = 254; // 255 is none

} // namespace

QString shownFromOne(const QVariant& stored)
{
    return storedvalue::isEmptyByte(stored) ? QString() : QString::number(stored.toInt() + 1);
}

Result<int> cardNumberOfCell(SheetContext& context, int mmc, int row, int col)
{
    if (storedvalue::isBlank(context.form.grdForm.TextMatrix(row, col)))
        return EmptyByte;
    return portsheet::numberFromOne(context, mmc, row, col, kHighestCardNumber);
}

Result<keyedrecords::Positioned> cardOfRow(SheetContext& context, int mmc, int row)
{
    keyedrecords::Positioned record;
    const Grid& grid = context.form.grdForm;
    for (const int col : {0, 1}) {
        // A card cell left as shown keeps the number it was shown from.
        if (const auto kept = grid.storedValue(row, col); kept && !storedvalue::isNoRecord(*kept)) {
            record.append({col, *kept});
            continue;
        }
        auto number = cardNumberOfCell(context, mmc, row, col);
        if (!number)
            return number.error();
        record.append({col, *number});
    }
    return record;
}

} // namespace mmc740
