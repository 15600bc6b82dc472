// The card list (731): a row per listed card, by cabinet and slot, with a
// marker. A listed card shows the word of code 1 and stays listed; the
// technician drops it by choosing the word of code 0. The save removes a
// record of the card of each dropped row and nothing else: a list left as
// shown writes nothing, and a record the sheet could not show (no cabinet
// or slot) is kept.

#include "cards/card_table_names.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "sheets/mmc730/card_records.h"
#include "sheets/mmc730/mmc730_cases.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc730 {

namespace {

using cardtables::kCabinetNo;
using cardtables::kSlotNo;

constexpr int kCardTextCol = 2;
constexpr int kMarkerCol = 3;
constexpr int kDroppedCode = 0;
constexpr int kListedCode = 1;

QString listTable()
{
    return QStringLiteral("731");
}

} // namespace

Result<void> displayCardList(SheetContext& context, int, int, int)
{
    Grid& grid = context.form.grdForm;
    grid.clearScrollable();
    grid.setRows(grid.FixedRows());
    auto list = context.state.gWorkDb.openTable(listTable(), {}, {{kCabinetNo}, {kSlotNo}});
    if (!list)
        return list.error();
    const QString listed =
        GetItemTextById(context.state, storedvalue::itemsOf(context), kListedCode);
    for (; !list->isEOF(); list->moveNext()) {
        const QVariant cabinet = list->value(kCabinetNo);
        const QVariant slot = list->value(kSlotNo);
        if (storedvalue::isEmptyByte(cabinet) || storedvalue::isEmptyByte(slot))
            continue;
        const int row = grid.Rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(cabinet.toInt() + 1));
        grid.setTextMatrix(row, 1, QString::number(slot.toInt() + 1));
        grid.setTextMatrix(row, kCardTextCol, QStringLiteral("AA"));
        grid.setTextMatrix(row, kMarkerCol, listed);
    }
    return {};
}

Result<void> saveCardList(SheetContext& context, int mmc, int, int)
{
    AppState& state = context.state;
    dao::Recordset& items = storedvalue::itemsOf(context);
    const QString listed = GetItemTextById(state, items, kListedCode).trimmed();
    const QString dropped = GetItemTextById(state, items, kDroppedCode).trimmed();
    const Grid& grid = context.form.grdForm;

    QList<QVariantList> shown;
    QList<QVariantList> kept;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        auto card = cardOfRow(context, mmc, row);
        if (!card)
            return card.error();
        shown.append({card->first, card->second});
        const QString marker = grid.TextMatrix(row, kMarkerCol).trimmed();
        if (marker == listed)
            kept.append(shown.last());
        else if (marker != dropped)
            return saverefusal::refused(state, portsheet::siteOf(context, mmc, row, kMarkerCol),
                                        saverefusal::Reason::NotAWord);
    }
    return tablewrites::keepListed(state.gWorkDb, listTable(), {kCabinetNo, kSlotNo}, shown, kept);
}

} // namespace mmc730
