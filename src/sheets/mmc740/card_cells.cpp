/*
 * Converts cabinet and slot cells between their shown and stored numbers, and writes a card list's
 * rows back over the records they showed. Cells count from 1 and records from 0, with 255 stored
 * for none. Rows and records are matched by position alone, so a save must pass the same order its
 * display gave to recordsBy.
 */
#include "sheets/mmc740/card_cells.h"

#include "platform/dao/database.h"
#include "platform/grid/grid.h"
#include "sheet/sheet_context.h"
#include "sheet/sheet_form.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/stored_values.h"
#include "sheets/common/table_writes.h"
#include "shell/app_state.h"
#include "shell/lookups.h"

namespace mmc740 {

namespace {

constexpr int kHighestCardNumber = 254; // 255 is none

} // namespace

QString shownFromOne(const QVariant& stored)
{
    // A stored 0 shows as 1, a stored 7 as 8.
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
        // Reached for a changed cell, and for a row shown without a record, which has no stored
        // number to keep.
        auto number = cardNumberOfCell(context, mmc, row, col);
        if (!number)
            return number.error();
        record.append({col, *number});
    }
    return record;
}

Result<dao::Recordset> recordsBy(dao::Database& work, int mmc, const QList<int>& positions)
{
    auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    // A position past the table's last field is left out of the order.
    QList<dao::OrderBy> order;
    for (const int position : positions)
        if (position < fields->size())
            order.append({fields->at(position).name});
    return work.openTable(QString::number(mmc), {}, order);
}

Result<void> writeShownRecords(dao::Database& work, int mmc, const QList<int>& order,
                               const QList<std::optional<keyedrecords::Positioned>>& rows)
{
    // Read again in the display's order, so that row n meets record n.
    auto records = recordsBy(work, mmc, order);
    if (!records)
        return records.error();
    const QList<dao::FieldDef>& fields = records->fields();
    QList<std::optional<dao::FieldValues>> named;
    for (const auto& row : rows) {
        if (!row) {
            // The empty entry holds the deleted row's place; without it, later rows would land on
            // the wrong records.
            named.append(std::nullopt);
            continue;
        }
        dao::FieldValues values;
        for (const auto& [position, value] : *row)
            if (position >= 0 && position < fields.size())
                values.append({fields.at(position).name, value});
        named.append(values);
    }
    return tablewrites::writeShownRows(work, QString::number(mmc), *records, named);
}

} // namespace mmc740
