#pragma once

#include <optional>

#include <QString>

#include "platform/result.h"

struct AppState;
class Grid;
class PlanIndex;

/// The one rule every sheet's save follows: a cell whose value cannot be
/// stored refuses the whole save with a message naming the sheet, row and
/// column. The save computes every record before it writes, so nothing is
/// written, and the sheet keeps its unsaved edits.
namespace saverefusal {

enum class Reason
{
    NotAWord,    // no item word of its column
    OutOfRange,  // a number its field cannot hold
    TooLong,     // a text its field cannot take
    NotAStation, // no station number of the sheet's tenant
    Incomplete,  // empty while the rest of its time, pair or entry is filled
    NoValueCode, // the number its field keeps for no value
};

/// Where the refused value stands.
struct Site
{
    int mmc = 0;
    const Grid& grid;
    int row = 0;
    int col = 0;
};

/// The error of a refused cell: "MMC 722, row 3, column FUNCTION: "X" ..."
/// with the reason; `low` and `high` name the range of OutOfRange.
Error refused(const AppState& state, const Site& site, Reason reason, int low = 0, int high = 0);
/// The same with a reason a sheet words itself: `why` follows the cell.
Error refused(const AppState& state, const Site& site, const QString& why);

/// The refusal of a save whose sheet is of one station (the group
/// selector's entry) that the numbering plan no longer gives the sheet's
/// tenant, changed in another window since the selector was filled.
Error stationGone(const AppState& state, const QString& station);

/// The stored port of a station reference cell, by the rule of every
/// sheet: a cell still showing what the display wrote for its stored port
/// (its number in the tenant, or blank for a port without one) keeps that
/// port; otherwise a blank cell or the no-value word stores `emptyValue`, and
/// any other text is looked up in the plan in the sheet's tenant and refused
/// when no port has it.
Result<int> stationReference(const AppState& state, const PlanIndex& plan, const Site& site,
                             int tenant, std::optional<int> storedPort, const QString& noValueWord,
                             int emptyValue);

/// What a reference cell that takes a station of either tenant shows for a
/// port, whatever the sheet's tenant: its tenant-1 number, its tenant-2
/// number when it has none, "" when it has neither (or no record).
QString eitherTenantNumber(const PlanIndex& plan, int port);

/// The stored port of such a cell, by the rule of stationReference: a cell
/// still showing eitherTenantNumber of its stored port keeps that port
/// (also when that is blank); otherwise a blank cell stores `emptyValue`,
/// and any other text is looked up among the tenant-1 numbers, then among
/// the tenant-2 numbers, and refused when no port has it in either.
Result<int> eitherTenantReference(const AppState& state, const PlanIndex& plan, const Site& site,
                                  std::optional<int> storedPort, int emptyValue);

} // namespace saverefusal
