#pragma once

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

/// What the per-port sheets share (300 to 399, 400 to 499 and the port
/// sheets of other ranges): one row per port of the sheet's line types,
/// column 0 the port and column 1 its station number in the tenant, filled
/// from the port's record of the MMC's table; a save that computes every
/// record before it writes; print entries of the ports with a tenant-1
/// number; preview lines of the shown rows.
namespace portsheet {

constexpr int kStationCol = 1;
constexpr int kValueCol = 2;

/// The word of an empty port reference (and of a port without a number in
/// the print), and the common port 2000 with its word.
constexpr int kNoValueText = 10000;
constexpr int kCommonPortText = 10001;
constexpr int kCommonPort = 2000;

using storedvalue::itemsOf;

/// How a sheet lays out its port rows: SetPortRowsOfLineType unless it
/// lists more ports.
using PortRowLayout = std::function<void(SheetContext& context, int mmc, int tenant)>;

/// Lays out the port rows and fills each from its port's record (null for
/// a port without one). A table that cannot be read gives every row the
/// sheet's defaults.
void displayPortRows(
    SheetContext& context, int mmc, int tenant,
    const std::function<void(Grid& grid, int row, const QVariantList* record)>& fill,
    const PortRowLayout& layout = {});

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
/// updated or added; records of ports the grid does not show stay, and a
/// port without a record whose row gives no values gets none.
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

/// The text of a port's station number in the print (tenant 1) or "" when
/// it has none.
QString tenant1Number(const PlanIndex& plan, const QVariant& port);

/// The print text of a port reference field: the referenced port's
/// tenant-1 number, text 10001 for the common port 2000, and text 10000 for
/// none (Null, 32767) or a port without a tenant-1 number.
QString printedReference(const AppState& state, const PlanIndex& plan, const QVariant& stored);

/// Walks the MMC's table for the print file, in table order, and hands
/// each record whose port has a tenant-1 number to `entry` with that
/// number as stored (the print keys keep its blanks); the other records
/// print nothing and are not counted.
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

/// How a preview writes one value a row: the value's width and how many
/// rows go on a line.
struct ValueLayout
{
    int width;
    int perLine;
};

/// The preview of column 2 of each shown row in `layout`.
void previewValueColumn(PreviewContext& context, ValueLayout layout);

/// The layout of the sheets of 400 to 499 that preview one value a row
/// (401, 402, 404, 405, 408, 412, 414, 415, 428, 434, 435, 437); none for
/// the others.
std::optional<ValueLayout> valueLayout400(int mmc);

/// The preview of those sheets: column 2 of each shown row in its layout;
/// nothing for another MMC.
Result<void> previewValueRows(PreviewContext& context, int mmc);

/// Which columns a headed preview line takes.
enum class HeadedColumns
{
    Shown, // the columns of width 0 are left out
    All    // hidden columns are written like the others
};

/// One preview line per shown row: the entry start of column 1, then for
/// each column from FixedCols its head (the text of fixed row `headRow`),
/// ": " and the cell padded to `width`.
void previewHeadedLines(PreviewContext& context, int headRow, int width, HeadedColumns columns);

} // namespace portsheet
