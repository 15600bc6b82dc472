/*
 * Turns a grid row's cabinet and slot cells back into the record key the saves use.
 */
#include "sheets/mmc730/card_records.h"

#include "cards/card_table_names.h"
#include "sheets/common/port_sheet_frame.h"
#include "shell/lookups.h"

namespace mmc730 {

Result<Card> cardOfRow(SheetContext& context, int mmc, int row)
{
    auto cabinet = portsheet::numberFromOne(context, mmc, row, 0, EmptyByte);
    if (!cabinet)
        return cabinet.error();
    // A row wrong in both cells is refused for its cabinet alone.
    auto slot = portsheet::numberFromOne(context, mmc, row, 1, EmptyByte);
    if (!slot)
        return slot.error();
    return Card{*cabinet, *slot};
}

} // namespace mmc730
