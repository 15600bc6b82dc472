#pragma once

// The settings of the device-port sheets 425, 4251 and 430 as a table of
// columns: option words in runs of item codes, numbers, a number shown one
// higher than stored, and a byte of two 4-bit codes shown as two words
// whose first and seventh words are fixed. The display, the save, the
// print file and the preview of the three sheets read the same table.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/result.h"
#include "sheet/plan_index.h"
#include "sheets/common/port_records.h"

struct AppState;
struct SheetContext;
class Grid;
namespace dao {
class Recordset;
}
namespace storedvalue {
class ItemWords;
}
namespace portsheet {
class TableFields;
}

namespace mmc420 {

enum class Setting
{
    Word,    // item word of code + offset, one of the run offset to last
    Number,  // shown as stored; 255 no value
    Raw,     // shown and printed as stored, 255 too
    FromOne, // stored from 0, shown from 1
    Low,     // the low four bits of the code byte
    High     // its high four bits
};

struct DeviceColumn
{
    int col = 0;
    int field = 0;
    Setting kind = Setting::Number;
    int offset = 0;
    int last = 0;      // the run's last item code (words)
    int emptyCode = 0; // the print's word of no value (words, codes)
    QString emptyText; // the print's text of no value (numbers)
};

struct DeviceSheet
{
    int mmc = 0;
    int device = 0;
    int captionOffset = 0; // second caption of column c: caption c + this
    QString fixedWord;     // code 6 of the code byte; "UNKNOWN" is code 0
    QList<DeviceColumn> columns;
};

/// The table of 425, 4251 or 430.
const DeviceSheet& deviceSheet(int mmc);

/// What a column shows for a port without a record: its default (a
/// default "255" shown blank).
QString unsetSetting(const AppState& state, dao::Recordset& defaults, int col);

/// Fills a row from a port's record, or with the column defaults when it
/// has none; each cell stands for its stored field.
void fillDeviceRow(const AppState& state, const DeviceSheet& sheet, Grid& grid, int row,
                   storedvalue::ItemWords& words, dao::Recordset& defaults,
                   const QVariantList* record);

/// Whether every cell of the table's columns in a row is left as shown.
bool deviceRowKept(const DeviceSheet& sheet, const Grid& grid, int row);

/// The fields of a grid row to store: those of the cells changed, and
/// those of the cells left as shown with the value they were shown from
/// (what a record added for the row holds beside the changed ones).
struct DeviceRowValues
{
    dao::FieldValues changed;
    dao::FieldValues kept;
};

/// The fields of a grid row to store; a refusal naming the cell for a word
/// that is no word of its column's run or a number its field cannot hold.
Result<DeviceRowValues> deviceRowValues(SheetContext& context, const DeviceSheet& sheet,
                                         const portsheet::TableFields& fields,
                                         storedvalue::ItemWords& words, int row);

/// The print text of a column of a record: the column's empty text for
/// Null and 255.
QString printedSetting(const DeviceColumn& column, storedvalue::ItemWords& words,
                       const QVariantList& record);

/// Hides the columns of 425, 4251 or 430 the country, system kind and
/// version do not use.
void hideDeviceColumns(const AppState& state, int mmc, Grid& grid);

/// What a device-port sheet's display reads first, once the item words are
/// there and the rows are cleared: the numbering plan and the sheet's
/// records (none when the table cannot be read, so every row shows what a
/// port without record shows).
struct DeviceDisplay
{
    PlanIndex plan;
    PortRecords stored;
};
Result<DeviceDisplay> startDeviceDisplay(SheetContext& context, int mmc);

/// Saves each row of 425, 4251 or 430 with a changed cell: the record of
/// the row's port, and of the next port too when `pairs`, updated in the
/// fields of the changed cells, or added holding what the row shows;
/// nothing is written when a cell is refused.
Result<void> saveDeviceRows(SheetContext& context, int mmc, bool pairs);

/// What a device-port sheet's print file reads: the numbering plan and the
/// records of its table in port order, by position.
struct DevicePrint
{
    PlanIndex plan;
    QList<QVariantList> records;
};
Result<DevicePrint> readDevicePrint(dao::Database& work, int mmc);

} // namespace mmc420
