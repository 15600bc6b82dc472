#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "platform/dao/criteria.h"
#include "platform/dao/recordset.h"
#include "platform/result.h"
#include "sheet/sheet_info_cache.h"
#include "shell/kind_ports.h"

struct AppState;
struct SheetContext;
namespace dao {
class Database;
}

/// GroupPortBase: the port of station group 0 for a system kind.
int GroupPortBase(int systemKind);
/// The ports of a tenant's station groups of type 3, in table order: the
/// rows 735 lists after its stations.
QList<int> portGroupPorts(AppState& state, int tenant);

/// TrunkGroupBase: the port of device group 0 (the groups of device 103)
/// for a system kind; 0 on a kind without one.
int TrunkGroupBase(int systemKind);

/// The name of a table's field at a position, for the working tables that
/// are read by position; "" when the table has no such field.
QString columnAt(dao::Database& db, const QString& table, int position);

/// The column of table 724 holding the station numbers of a tenant index
/// (0 tenant1_no, 1 tenant2_no).
QString stationColumn(int tenant);

/// The device whose ports a line type's code stands for: on system kind 21
/// code 53 lists the ports of device 39, and code 39 lists nothing.
std::optional<int> listedDevice(int systemKind, int code);

struct ListedPort;
/// The numbering-plan records of a device that have a station number in the
/// tenant (neither Null nor empty), in table order: each its port, its
/// number in the tenant and its device. Kept while table 724 holds what it
/// held: every display of a sheet that lists ports asks, and every check of
/// a typed station number.
Result<QList<ListedPort>> numberedPorts(AppState& state, int device, int tenant);

/// The sheets whose data rows are the ports of their LineType row: their
/// display builds them with SetPortRowsOfLineType under their own number
/// (614 under its number followed by the group index, 6140 …). Their
/// headers are the fixed rows alone, and each has its LineType row.
const QList<int>& sheetsWithPortRows();

enum class LineTypeRow
{
    FirstApplicable,
    First // the membership lists take the first row as it stands
};

/// The device codes of a LineType number, in the row's order; none when the
/// number has no such row. A code left Null is passed over.
std::optional<QList<int>> lineTypeDevices(SheetContext& context, int number,
                                          LineTypeRow which = LineTypeRow::FirstApplicable);
/// The same outside a sheet window (a print to file).
std::optional<QList<int>> lineTypeDevices(const AppState& state, SheetInfoCache& info, int number,
                                          LineTypeRow which = LineTypeRow::FirstApplicable);

/// A port a sheet lists as a row: its port, its station number in the
/// tenant and its device, as table 724 holds them.
struct ListedPort
{
    int port = 0;
    QString station;
    QString device;
};

/// The ports whose rows SetPortRowsOfLineType builds from the MMC's LineType
/// row, in row order, without the rows a sheet adds or clears itself (849,
/// 735, 303): what a print lists as the sheet's rows.
QList<ListedPort> listedPorts(AppState& state, SheetInfoCache& info, int mmc, int tenant);

/// Builds the port rows of a sheet in its main grid: one row per port of
/// the device codes of the MMC's first applicable LineType row (in the row's
/// order) that has a station number in the tenant; column 0 the port,
/// column 1 the station number (606 also the device in column 2). 849 starts
/// with its interface-card row, 741 leaves out the pilot ports of type-4
/// groups, 735 adds its type-3 group ports, and 303 gets the rows with both
/// cells empty.
void SetPortRowsOfLineType(SheetContext& context, int mmc, int tenant);
