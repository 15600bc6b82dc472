#pragma once

// What the station sheets share: one row per station of the tenant with
// its record, the save of every row as one update-or-add by port, the
// stations of the print file, and the lookups on the dispatcher's words.

#include <functional>
#include <optional>

#include <QString>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/result.h"
#include "sheets/common/port_records.h"
#include "sheets/common/save_refusal.h"
#include "sheets/common/shown_port_prints.h"

#include "sheets/common/stored_values.h"

struct AppState;
struct SheetContext;
struct PrintFileContext;
struct PreviewContext;

namespace mmc110 {

constexpr int kStationCol = 1;
constexpr int kFirstValueCol = 2;

using storedvalue::itemsOf;
/// The default text of a grid column (mmc_field_other 1, no option).
QString defaultText(SheetContext& context, int col);
/// The same from the MMC's default rows, for a print.
QString defaultText(const AppState& state, dao::Recordset& defaults, int col);

/// Lays out the station rows of the tenant and hands each row its port's
/// record (null when it has none). A table that cannot be read fills every
/// row as having no record, and its error is returned after.
Result<void> fillStationRows(SheetContext& context, int mmc, int tenant,
                             const std::function<void(int row, const QVariantList* record)>& fill);

/// The name of a field of the sheet's table by position; "" past its end.
using FieldName = std::function<QString(int position)>;
/// Adds one row's fields to `values` (see addField).
using RowReader =
    std::function<Result<void>(int row, const FieldName& field, storedvalue::RowValues& values)>;

/// Saves every station row: `readRow` gives each row's fields, all rows
/// before anything is written, so a refused cell writes nothing. A row
/// whose cells are all left as shown is not written, so its record (or the
/// lack of one) stays as it was; a changed row's port gets a record when it
/// had none; no record is deleted.
Result<void> saveStationRows(SheetContext& context, int mmc, const RowReader& readRow);

/// Adds field `position` from cell `col` (see storedvalue::RowValues::add),
/// left out when the table lacks the field.
template <class Read>
Result<void> addField(storedvalue::RowValues& values, const FieldName& field, int position, int col,
                      Read fromText)
{
    const QString name = field(position);
    if (name.isEmpty())
        return {};
    return values.add(name, col, fromText);
}

/// The error of a cell whose value cannot be stored.
Error refusedCell(SheetContext& context, int mmc, int row, int col, saverefusal::Reason reason,
                  int low = 0, int high = 0);

/// The number a cell begins with, Val-like: 0 for a text without one.
qint64 leadingNumber(const QString& cell);

using portsheet::PrintedPort;

using StationPrint = std::function<void(const QString& number, const PrintedPort& record)>;

/// Every station the sheet of `mmc` shows, by its tenant-1 number as
/// stored (see portsheet::forEachShownPort); a port without a number
/// is not printed.
Result<void> forEachShownStation(PrintFileContext& context, int mmc, const StationPrint& print);

/// A caption (mmc_text literal) or an item word, by id.
QString textOf(PrintFileContext& context, dao::Recordset& rows, int id);

/// The captions of the sheet the preview shows.
dao::Recordset previewCaptions(PreviewContext& context, int mmc);

} // namespace mmc110
