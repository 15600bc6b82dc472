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

/// The records of a per-port table read once, by position: the port is
/// field 0 whatever the column is called (older tables name it field_00),
/// and the first record of a port is its record.
class PortRecords
{
public:
    static Result<PortRecords> read(dao::Database& work, int mmc);

    /// The port's record, or null when it has none.
    const QVariantList* of(int port) const;

private:
    QHash<int, QVariantList> m_byPort;
};

/// A field of a record; Null for no record or a field the table lacks.
QVariant recordField(const QVariantList* record, int field);

/// The port a port row holds in column 0; none for a cell without one.
std::optional<int> portOfRow(const Grid& grid, int row);
