#pragma once

// The records of a working table as the sheets of this range read them:
// all of them, in table order, by field position.

#include <QList>
#include <QString>

#include "platform/result.h"
#include "sheets/common/keyed_records.h"

namespace dao {
class Database;
}

namespace mmc810 {

/// Every record of `table` in table order.
Result<QList<keyedrecords::Values>> recordsOf(dao::Database& work, const QString& table);

/// A field of a record; Null past its last field.
QVariant fieldOf(const keyedrecords::Values& record, int field);

} // namespace mmc810
