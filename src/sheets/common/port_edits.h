#pragma once

#include <utility>

#include <QHash>
#include <QSet>

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/result.h"

namespace dao {
class Database;
}

/// How a save that hands ports their device writes the port's record in a
/// table it does not own (the numbering plan, the card layout's port list).
namespace portedits {

/// Sets fields (by position) of the first record of `port` in `table`;
/// false when the table has no record of the port, which is left alone.
Result<bool> editFirstOfPort(dao::Database& work, const QString& table, int port,
                             const QList<std::pair<int, QVariant>>& values);

/// Field values a save sets in one port's record.
using FieldEdits = QList<std::pair<int, QVariant>>;

/// editFirstOfPort for many ports with the table read once, for saves that
/// hand every port of a plan its device: gives the ports that had a record.
Result<QSet<int>> editFirstOfPorts(dao::Database& work, const QString& table,
                                   const QHash<int, FieldEdits>& editsByPort);

} // namespace portedits
