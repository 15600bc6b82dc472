#pragma once

// What the port sheets share: one row per port of the sheet's line types,
// filled from the port's record; a save that computes every record before
// it writes; print entries of the ports with a tenant-1 number; preview
// entries of the shown rows.

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "platform/dao/database.h"
#include "platform/result.h"
#include "sheets/common/save_refusal.h"

#include "sheets/common/stored_values.h"

struct AppState;
struct SheetContext;
struct PrintFileContext;
struct PreviewContext;
class Grid;
class PlanIndex;
namespace dao {
class Recordset;
}

namespace mmc300 {

constexpr int kStationCol = 1;
constexpr int kValueCol = 2;

// The word of an empty value and of the common port reference 2000.
constexpr int kNoValueText = 10000;
constexpr int kCommonPortText = 10001;
constexpr int kCommonPort = 2000;

using storedvalue::itemsOf;

/// Lays out the port rows and fills each from its port's record (null for
/// a port without one). A table that cannot be read gives every row the
/// sheet's defaults.
void displayPortRows(
    SheetContext& context, int mmc, int tenant,
    const std::function<void(Grid& grid, int row, const QVariantList* record)>& fill);

/// The names of a table's fields by position; "" past the last, so that a
/// field an older file lacks is not written.
class TableFields
{
public:
    explicit TableFields(QStringList names) : m_names(std::move(names)) {}
    QString name(int position) const { return m_names.value(position); }
    int count() const { return int(m_names.size()); }
    /// Adds the value of the field at `position` when the table has it.
    void put(dao::FieldValues& values, int position, const QVariant& value) const;

private:
    QStringList m_names;
};

Result<TableFields> tableFields(dao::Database& work, int mmc);

/// The save of a port sheet: each row's values are computed (a row that
/// cannot be stored refuses the whole save), then every port's record is
/// updated or added; records of ports the grid does not show stay.
Result<void> savePortRows(
    SheetContext& context, int mmc,
    const std::function<Result<void>(const TableFields& fields, int row, const QVariantList* record,
                                     dao::FieldValues& values)>& values);

/// Where a cell of the save stands, for its refusal.
saverefusal::Site siteOf(SheetContext& context, int mmc, int row, int col);

/// A number cell counting from 1 stored counting from 0: the typed number
/// from 1 to `highest` (a byte field holds up to 254, its 255 being no
/// value), or a refusal naming the cell.
Result<int> numberFromOne(SheetContext& context, int mmc, int row, int col, int highest);

/// "( 201) ": the station number right-aligned in 4.
QString entryStart(const QString& number);

/// Walks the MMC's table for the print file, in table order, and hands
/// each record whose port has a tenant-1 number to `entry` with that
/// number.
Result<void>
forEachPrinted(PrintFileContext& context,
               const std::function<void(const QString& number, const PlanIndex& plan)>& entry);

/// Print entries of one value each, so many to a line, the last line
/// shorter; gPrintItemCount runs on as the entries are counted.
Result<void> printValueEntries(PrintFileContext& context, int width, int perLine,
                               const std::function<QString(const PlanIndex& plan)>& value);

/// Preview entries of the shown rows: the entry start of column 1 and the
/// row's value padded to `width`, so many to a line.
void previewValueEntries(PreviewContext& context, int width, int perLine,
                         const std::function<QString(const Grid& grid, int row)>& value);

/// The preview block of 308 to 310 and 317 to 320: column 2 of each shown
/// row, at the width and so many to a line as the sheet's layout says.
Result<void> previewValueBlock(PreviewContext& context, int mmc);

/// The text of a port's station number in the print (tenant 1) or "" when
/// it has none.
QString tenant1Number(const PlanIndex& plan, const QVariant& port);

} // namespace mmc300
