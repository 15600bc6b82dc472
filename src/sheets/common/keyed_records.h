#pragma once

#include <utility>

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/dao/criteria.h"
#include "platform/result.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

/// The records of the list tables by their key (entry, table, port ...):
/// the first record of a key is its record; and their rewrite by field
/// position.
namespace keyedrecords {

/// A record's values by field position.
using Values = QVariantList;

/// The values of the record a table stands on, by field position.
Values valuesOf(const dao::Recordset& table);

/// The first record of each key (the value of `keyField`) of an open table;
/// a record without a key is passed over.
QHash<int, Values> firstRecordsBy(dao::Recordset& table, const QString& keyField);
/// The same among the records of table `mmc` that meet `where`.
Result<QHash<int, Values>> firstRecordsBy(dao::Database& work, int mmc, const QString& keyField,
                                          const dao::Criteria& where = {});

/// A record to write, its values by field position.
using Positioned = QList<std::pair<int, QVariant>>;

/// The records of table `mmc` that meet `key` replaced by `records`, in
/// their order: the table then holds what deleting those records and
/// inserting `records` would leave, but only rows that differ are written.
/// An error for a position the table has no field at or a value its field
/// cannot hold.
Result<void> rewriteRecords(dao::Database& work, int mmc, const dao::Criteria& key,
                            const QList<Positioned>& records);
/// The same for `rows`, the records of table `mmc` that the caller has
/// already opened (`openTable` with the key), so that a save that reads
/// them first reads them once.
Result<void> rewriteRecords(dao::Database& work, dao::Recordset& rows, int mmc,
                            const QList<Positioned>& records);

/// Writes `records` into table `mmc` by their key, the values they hold at
/// `keyPositions`: each over the first record with that key (the fields it
/// names, where they differ), or added when no record has it. Records of
/// other keys, later records of a key and the fields a record does not name
/// stay as they are, so a sheet that shows part of a table writes the rows
/// it changed and nothing else. An error for a position the table has no
/// field at.
Result<void> writeByKey(dao::Database& work, int mmc, const QList<int>& keyPositions,
                        const QList<Positioned>& records);

} // namespace keyedrecords
