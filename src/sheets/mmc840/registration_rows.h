#pragma once

// What the port sheets 840 and 846 share: the display's frame, the address
// and hardware-address cells both ways, which cells of a row a save writes,
// and the print of the records and of the ports shown without one in port
// order, each port with a tenant-1 number as its heading and its labelled
// values two a line.

#include <functional>

#include <QString>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/result.h"

struct PrintFileContext;
struct AppState;
struct SheetContext;
class Grid;
namespace storedvalue {
class ItemWords;
}
namespace portsheet {
class TableFields;
}

namespace mmc840 {

/// Fields `first` to `first` + `count` - 1 of a record; Nulls for none.
QVariantList fieldsOf(const QVariantList* record, int first, int count);

/// The address cell of four octet fields from `first`.
QString addressOf(const QVariantList* record, int first);
/// The hardware-address cell of six byte fields from `first`; "" for a port
/// without a record.
QString hardwareOf(const QVariantList* record, int first);

/// Where a sheet keeps its address and hardware address: column and first
/// field of each.
struct AddressCells
{
    int addressCol;
    int addressField;
    int hardwareCol;
    int hardwareField;
};

/// Shows the sheet's port rows, each filled by `fill` from its port's
/// record (null for none) with the MMC's item words.
Result<void> displayRegistration(
    SheetContext& context, int mmc, int tenant,
    const std::function<void(const AppState& state, storedvalue::ItemWords& words, Grid& grid,
                             int row, const QVariantList* record)>& fill);

/// Which cells of a port row a save writes. A row with a record writes the
/// cells changed since the display, so a value a cell cannot say (a code
/// without a word, a Null) stays as stored; a row without a record gets one
/// only once a cell of it is changed, holding every cell as the sheet shows
/// it.
class RowWrites
{
public:
    RowWrites(const Grid& grid, int row, const QVariantList* record);
    bool wanted(int col) const;

private:
    const Grid& m_grid;
    int m_row;
    bool m_hasRecord;
    bool m_anyChanged = false;
};

/// The address and hardware-address cells of a row that `writes` wants
/// into their fields, each octet or byte typed as `record` (null for none)
/// showed it kept as stored; or the save's refusal naming the cell.
Result<void> putAddresses(SheetContext& context, int mmc, int row, const AddressCells& cells,
                          const QVariantList* record, const RowWrites& writes,
                          const portsheet::TableFields& fields, dao::FieldValues& values);

/// Writes, in port order, each record of the MMC's table and each port the
/// sheet lists without one (a null record: the values the sheet shows for
/// it), when the port has a tenant-1 number: the heading "( 201) ", then
/// the entries `entries` adds through `add` (caption id and value), two a
/// line after 7 blanks. An empty table with no such port prints the
/// no-data text.
Result<void> printPortEntries(
    PrintFileContext& context, int mmc, int labelWidth,
    const std::function<void(const QVariantList* record,
                             const std::function<void(int label, const QString& value)>& add)>&
        entries);

} // namespace mmc840
