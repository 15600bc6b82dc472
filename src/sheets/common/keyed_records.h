#pragma once

#include <QHash>
#include <QString>
#include <QVariantList>

#include "platform/dao/criteria.h"
#include "platform/result.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

/// The records of the list tables by their key (entry, table, port ...):
/// the first record of a key is its record.
namespace keyedrecords {

/// A record's values by field position.
using Values = QVariantList;

/// The first record of each key (the value of `keyField`) of an open table;
/// a record without a key is passed over.
QHash<int, Values> firstRecordsBy(dao::Recordset& table, const QString& keyField);
/// The same among the records of table `mmc` that meet `where`.
Result<QHash<int, Values>> firstRecordsBy(dao::Database& work, int mmc, const QString& keyField,
                                          const dao::Criteria& where = {});

} // namespace keyedrecords
