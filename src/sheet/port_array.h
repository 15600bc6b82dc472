#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "platform/result.h"
#include "sheet/sheet_data.h"

struct AppState;
struct SheetContext;
class SheetInfoCache;

/// A number range of the numbering plan (a port_info row with cabinet 200
/// or above).
struct PortRange
{
    int cabinet = 0;
    std::optional<int> type;
    std::optional<int> start;
    std::optional<int> end;
    QString country;
    QString name;
};

/// The number ranges of the system kind's hardware family, by cabinet.
QList<PortRange> numberPlanRanges(SheetContext& context);
QList<PortRange> numberPlanRanges(const AppState& state, SheetInfoCache& info);

/// The plan the number ranges give before table 724: ports 0 to the end of
/// the last range, each port of a range of type 120 or lower with its
/// range's device and in the plan. Empty for a kind without ranges. Ports
/// a range names outside that span go into `outside`.
QList<PortEntry> rangePlan(const AppState& state, SheetInfoCache& info,
                           QList<int>* outside = nullptr);

/// Builds the numbering plan in memory (gPortArray) for the system kind:
/// ports 0 to the end of the last range, the devices of the ranges of type
/// 120 or lower, then the records of table 724 over them. Ports outside
/// that span are left out and named in the error; every other port is
/// built. Without ranges nothing is built and the plan stays as it was.
Result<void> BuildPortArray(SheetContext& context);

/// The key-programming entry of a listed station: its port and device from
/// the numbering plan, and the key count of its device (255 when no
/// device_define row applies).
Result<KeyStationEntry> keyStationEntryOf(SheetContext& context, const QString& number, int tenant);

/// A key set from its item row: id - 320, and item_data holding the key
/// count in characters 1-3 and the device in 4-6.
KeySetEntry keySetEntryOf(int id, const QString& itemData);

/// One class-of-service record of table 701 (its first column is 0).
struct CosFeatureRow
{
    int cos_no = 0;
    int feat_no = 0;
    int value = 0;
};

/// The class-of-service records a file stands for while table 701 has none:
/// for every class up to the kind's last one, each applicable feature of
/// MMC 701 on (1), except the special feature (240, 248 on kinds 30-37),
/// which is 7 in the last class and 0 in the others. Nothing is written;
/// the class-of-service sheet shows these rows and its save stores them.
QList<CosFeatureRow> defaultRowsOf701(SheetContext& context);
/// The same outside a sheet window (a print to file).
QList<CosFeatureRow> defaultRowsOf701(const AppState& state, SheetInfoCache& info);
