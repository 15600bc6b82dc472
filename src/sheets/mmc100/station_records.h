#pragma once

#include <optional>

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/result.h"

class Grid;
namespace dao {
class Database;
}

namespace mmc100 {

/// The key of the port-based station tables, and the grid column that
/// holds a row's port.
inline const QString kPortNo = QStringLiteral("port_no");
constexpr int kPortCol = 0;

/// The records of a station table read once: the first record of each
/// port, its fields by position.
class StationRecords
{
public:
    static Result<StationRecords> read(dao::Database& work, int mmc);

    /// The port's record, or null when it has none.
    const QVariantList* of(int port) const;

private:
    QHash<int, QVariantList> m_byPort;
};

/// A field of a record; Null for no record or a field the table lacks.
QVariant fieldOf(const QVariantList* record, int field);

/// The port a station row holds in its port column.
std::optional<int> portOfRow(const Grid& grid, int row);

} // namespace mmc100
