#pragma once

#include <optional>

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "platform/dao/field.h"
#include "platform/result.h"
#include "sheet/plan_index.h"

class Grid;
namespace dao {
class Criteria;
class Database;
} // namespace dao

/// The records of a per-port table read once, by position: the port is
/// field 0 whatever the column is called (older tables name it field_00),
/// and the first record of a port is its record.
class PortRecords
{
public:
    static Result<PortRecords> read(dao::Database& work, int mmc);
    /// Only the record of one port: a sheet showing a port at a time need
    /// not read every port's record for each port chosen.
    static Result<PortRecords> readPort(dao::Database& work, int mmc, int port);

    /// The port's record, or null when it has none.
    const QVariantList* of(int port) const;

private:
    static Result<PortRecords> readWhere(dao::Database& work, int mmc, const dao::Criteria& where);

    QHash<int, QVariantList> m_byPort;
};

/// A field of a record; Null for no record or a field the table lacks.
QVariant recordField(const QVariantList* record, int field);

/// The port a port row holds in column 0; none for a cell without one.
std::optional<int> portOfRow(const Grid& grid, int row);

/// What the save of a per-port sheet reads before it writes anything: the
/// table's records by port, its field names by position and the numbering
/// plan.
struct PortTableSave
{
    PortRecords stored;
    QList<dao::FieldDef> fields;
    PlanIndex plan;

    static Result<PortTableSave> read(dao::Database& work, int mmc);
    /// The name of the field at `position`; empty past the last field.
    QString fieldName(int position) const;
};
