#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/result.h"
#include "sheets/common/port_sheet_frame.h"
#include "sheets/common/save_refusal.h"

struct AppState;
struct SheetContext;
class PlanIndex;
namespace dao {
class Recordset;
}

/// A per-port sheet as a table of columns on the frame of
/// port_sheet_frame.h. Each column shows one field of its port's record
/// through a converter; a port without a record, or a field with no value,
/// shows the column's empty text; a hide rule may hide the column (width 0)
/// on some systems. The display fills the port rows from the table and the
/// save writes every shown port's record back, refusing the whole save at
/// the first cell it cannot store. A sheet builds its table when it is
/// shown or saved, so a column span may follow the laid-out grid:
///
///     const QList<portcolumns::Column> columns = portcolumns::span(
///         2, grid.Cols() - 1, portcolumns::word(), portcolumns::wordOf(0));
///     portcolumns::display(context, mmc, tenant, columns);
namespace portcolumns {

/// What converters and empty texts read besides the cell: the shared state,
/// the MMC's item words and default texts the dispatcher opened, and the
/// numbering plan (read only when a column of the table uses it).
struct Lookups
{
    const AppState& state;
    dao::Recordset& items;
    dao::Recordset& defaults;
    const PlanIndex& plan;
    /// The port of the row being shown or saved.
    int port = -1;
};

/// How a column turns a stored value into its cell, and the cell back.
struct Converter
{
    /// Whether a stored value is no value, shown as the empty text.
    std::function<bool(const QVariant& stored)> isEmpty;
    /// The cell of a value that is not empty.
    std::function<QString(Lookups& lookups, const QVariant& stored)> show;
    /// The value to store for the cell at `site`, given what the field
    /// holds now (Null for a port without a record); a refusal naming the
    /// cell when it cannot be stored.
    std::function<Result<QVariant>(Lookups& lookups, const saverefusal::Site& site,
                                   const QVariant& stored)>
        store;
    /// Whether the converter looks ports up in the numbering plan.
    bool usesPlan = false;
};

/// An option code shown as the item word of code + `offset`. A cell stores
/// the id of its word less `offset`; a blank cell stores `blankCode`; a
/// cell that is no item word, or whose code would fall outside 0 to 254, is
/// refused. Null and 255 are no value.
Converter word(int offset = 0, int blankCode = 0);

/// A text field: shown as stored, no value when Null or blank; a cell
/// stores its text trimmed and cut to what `bytes` bytes hold in the
/// language's code page.
Converter shortText(int bytes);

/// A port reference shown as the port's station number in either tenant
/// (saverefusal::eitherTenantNumber) and stored by
/// saverefusal::eitherTenantReference; Null and 32767 are no value, and a
/// blank cell stores 32767.
Converter eitherTenantStation();

/// The text of a column with no value, by its grid column (and the row's
/// port in `lookups`).
using EmptyText = std::function<QString(Lookups& lookups, int col)>;

/// A number from `low` to `high`, shown as stored; Null and 255 are no
/// value. A blank cell stores the number `blankShows` shows in it (the
/// column's default), or keeps the field when that shows no number; a cell
/// that is no number or lies outside the range is refused.
Converter number(int low, int high, const EmptyText& blankShows);

/// The item word of a fixed code.
EmptyText wordOf(int code);
/// The column's default text: the default row whose field index is the
/// grid column (other index 1, no option).
EmptyText columnDefault();
/// An empty cell.
EmptyText blank();
/// A fixed text.
EmptyText fixedText(const QString& text);

/// Whether a column is hidden on the system kind, country and version in
/// force; an empty rule never hides.
using HideRule = std::function<bool(const AppState& state)>;

struct Column
{
    int col = 0;
    int field = 0;
    Converter convert;
    EmptyText empty;
    HideRule hidden;
};

/// The columns `first` to `last`, column c showing field c - 1, all alike.
QList<Column> span(int first, int last, const Converter& convert, const EmptyText& empty);

/// Sets the hide rule of column `col` of the table.
void hide(QList<Column>& columns, int col, const HideRule& rule);

/// Lays out the port rows and fills every column of the table the grid has
/// from the port's record; then hides the columns whose rule says so (also
/// when the sheet has no rows).
void display(SheetContext& context, int mmc, int tenant, const QList<Column>& columns,
             const portsheet::PortRowLayout& layout = {});

/// Writes every shown port's record: each column of the table the grid has
/// stores its cell in its field (a hidden column too, from what the display
/// put in it). A cell that cannot be stored refuses the save and nothing is
/// written.
Result<void> save(SheetContext& context, int mmc, const QList<Column>& columns);

} // namespace portcolumns
