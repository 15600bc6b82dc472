#pragma once

#include <QString>

#include "platform/result.h"

namespace dao {
class Database;
}

/// Gives MMC table `table` of a configuration file the template's current
/// layout, with the template's column defaults.
///
/// A table the file has keeps its rows, in their order: columns `first` to
/// `last` of each old row are carried over by position (as far as the old
/// row has them), later columns take their defaults, and the template's rows
/// are not added. A table the file lacks is made with the template's rows.
///
/// It runs in a transaction of its own (nested in the caller's, if any), so
/// a failure leaves the table as it was. Fails when the template lacks the
/// table or has fewer than `last` + 1 columns.
Result<void> RecreateTable(dao::Database& file, dao::Database& templateDb, int table, int first,
                           int last);
/// The same for a table named otherwise than by its MMC number.
Result<void> RecreateTable(dao::Database& file, dao::Database& templateDb, const QString& table,
                           int first, int last);
