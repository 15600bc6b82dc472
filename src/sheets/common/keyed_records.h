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
/// the first record of a key is its record; and their writes by field
/// position, key by key or, for a list that closes up, over the rows shown.
namespace keyedrecords {

/// A record's values by field position.
using Values = QVariantList;

/// The values of the record a table stands on, by field position.
Values valuesOf(const dao::Recordset& table);

/// Every record of `table` in table order.
Result<QList<Values>> recordsOf(dao::Database& work, const QString& table);

/// The first record of each key (the value of `keyField`) of an open table;
/// a record without a key is passed over.
QHash<int, Values> firstRecordsBy(dao::Recordset& table, const QString& keyField);
/// The same among the records of table `mmc` that meet `where`.
Result<QHash<int, Values>> firstRecordsBy(dao::Database& work, int mmc, const QString& keyField,
                                          const dao::Criteria& where = {});

/// A record to write, its values by field position.
using Positioned = QList<std::pair<int, QVariant>>;

/// `record` with the fields of `own`, its entry's stored record, that it
/// does not name: in a list that closes up an entry takes the fields its
/// sheet never writes along to the row it moves to. An entry without a
/// record (`own` empty) gets none.
Positioned withOwnFields(Positioned record, const Values& own);

/// A list whose save closes it up: where its records hold their entry
/// number, and how many entries its sheet shows (entries 0 to
/// `shownEntries` - 1, one a row).
struct ClosedList
{
    int entryPosition = 0;
    int shownEntries = 0;
};

/// The save of a list that closes up: `records`, numbered from 0 at the
/// list's entry position, take the place of the entries its sheet showed,
/// the first record of each shown entry among the records of table `mmc`
/// that meet `part`. A record writes over the row of its own entry number,
/// else over a shown row no record takes (in table order); the fields it
/// does not name go back to their defaults, so a list names every field it
/// keeps. Shown rows no record takes go; records no row takes are added.
/// Every other record (an entry past the shown ones, a later record of an
/// entry, one without an entry number) stays as stored: a save never
/// deletes what its sheet did not show. Only the rows that differ are
/// written.
Result<void> closeUpRecords(dao::Database& work, int mmc, const dao::Criteria& part,
                            const ClosedList& list, const QList<Positioned>& records);
/// The same for `rows`, the records of `part` the caller has already opened.
Result<void> closeUpRecords(dao::Database& work, dao::Recordset& rows, int mmc,
                            const ClosedList& list, const QList<Positioned>& records);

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
