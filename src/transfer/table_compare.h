#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/result.h"
#include "transfer/record_codec.h"

struct AppState;

namespace dao {
class Database;
}

/// The comparison behind a verified upload: each table of the user's file
/// against its twin as the telephone system returned it into the working
/// copy. Values are compared as the link carries them, so a value the round
/// trip changes without loss (a Null byte sent as 0xFF and read back as 255,
/// a text read back trimmed) still counts as the same.

/// The kind of every field of `row`'s table, by position, for a table of
/// `fieldCount` fields: by the table's own layout where it has one (a field
/// must be both sent and read back), else by the db_info widths. Fields past
/// what the layout names are not sent. A field the download fills in itself
/// (the numbering plan's device) is compared as a byte.
QList<WireKind> wireKindsOf(const AppState& state, const DbInfoRow& row, int fieldCount);

/// Whether `uploaded` and `returned` are the same value of a field of `kind`.
/// Letter case counts; a number and a text are never the same.
bool sameOnWire(WireKind kind, const QVariant& uploaded, const QVariant& returned);

/// The MMC number of the applicable db_info row of `msgId`; 0 when none.
qint16 GetMmcNoOfMsgId(AppState& state, quint8 msgId);

/// The query reading MMC `mmcNo`'s table of `db` with every record in a
/// fixed order: ordered by the first fields_cnt fields (at most 128) of the
/// applicable db_info row of the MMC, named as `db` names them. Empty when
/// no row applies, the table is missing or has fewer fields.
QString MakeSQL(AppState& state, dao::Database& db, qint16 mmcNo);

/// Whether the table of `msgId` in `uploadDb` has a record; false when no
/// MMC belongs to the id. Fails when that table cannot be read.
[[nodiscard]] Result<bool> TableHasData(AppState& state, dao::Database& uploadDb, quint8 msgId);

/// Percent of the records of a table compared so far.
using CompareProgress = std::function<void(int percent)>;

/// Whether the table of `msgId` holds the same records in `uploadDb` and in
/// `state.gWorkDb`: each side read by its own MakeSQL query, the same count,
/// and record by record, field by field by position, the same on the wire
/// (sameOnWire). The records are paired in the order of their values after
/// the round trip, so a Null byte and the 255 it comes back as sort alike.
/// False when no db_info row applies or either side cannot be read.
bool CompareTable(AppState& state, dao::Database& uploadDb, quint8 msgId,
                  const CompareProgress& progress = {});
