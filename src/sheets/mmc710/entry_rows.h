#pragma once

// What the entry lists of the family (710, 713, 7131) share: grid row r
// shows the tenant's entry r - 1, field c + 1 in column c; a number cell
// stored as a byte whose 255 means no value; the entry label of the
// previews.

#include <functional>
#include <optional>

#include <QMap>
#include <QString>
#include <QVariant>

#include "platform/dao/database.h"
#include "platform/result.h"
#include "sheets/common/save_refusal.h"

struct AppState;
struct SheetContext;
class ChangedFields;
class Grid;
class PlanIndex;

namespace mmc710 {

inline const QString kEntryNo = QStringLiteral("entry_no");

/// Writes every data row: its number from 1 in column 0, and in each data
/// column the cell `shown` makes of field c + 1 of the tenant's entry
/// r - 1 (Null for a row without a record or a field the table lacks).
Result<void> displayEntryRows(SheetContext& context, int mmc, int tenant,
                              const std::function<QString(int col, const QVariant& stored)>& shown);

/// A number cell as its byte stores it: 255 for a blank cell, else the
/// number the cell begins with less `offset`, which must lie in `low` to
/// `high` (the typed range); the save is refused otherwise.
Result<QVariant> storedByte(const AppState& state, const saverefusal::Site& site, int low, int high,
                            int offset = 0);

/// A stored byte as its cell shows it: "" for Null or 255, else the value
/// plus `offset`.
QString shownByte(const QVariant& stored, int offset = 0);

/// A stored port as its station number in a tenant index: "" for Null,
/// 32767 or a port the plan gives no number there.
QString stationOf(const PlanIndex& plan, const QVariant& stored, int tenant);

/// What an update or add writes for one record whose cells went through
/// `changed`: the changed fields by name (`names`, by position). None when
/// no cell was changed, or when a record that is not there would get
/// nothing but what a missing record stands for (`empty`, by position): it
/// stays without one.
std::optional<dao::FieldValues> writtenFields(const ChangedFields& changed, bool hasRecord,
                                              const QMap<int, QString>& names,
                                              const QMap<int, QVariant>& empty);

/// "(" and the trimmed column 0 right-aligned in 4, then ") ".
QString previewLabel(const Grid& grid, int row);

} // namespace mmc710
