#include "sheets/mmc730/card_records.h"

#include <QSet>

#include "cards/card_table_names.h"
#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "sheets/common/port_sheet_frame.h"
#include "shell/lookups.h"

namespace mmc730 {

Result<Card> cardOfRow(SheetContext& context, int mmc, int row)
{
    auto cabinet = portsheet::numberFromOne(context, mmc, row, 0, EmptyByte);
    if (!cabinet)
        return cabinet.error();
    auto slot = portsheet::numberFromOne(context, mmc, row, 1, EmptyByte);
    if (!slot)
        return slot.error();
    return Card{*cabinet, *slot};
}

Result<void> rewriteCards(dao::Database& work, const QString& table, const QList<Card>& shown,
                          const QList<dao::FieldValues>& rows)
{
    for (const Card& card : QSet<Card>(shown.cbegin(), shown.cend()))
        if (auto deleted = work.deleteRows(table, dao::Criteria()
                                                      .eq(cardtables::kCabinetNo, card.first)
                                                      .eq(cardtables::kSlotNo, card.second));
            !deleted)
            return deleted.error();
    return work.insertRows(table, rows);
}

} // namespace mmc730
