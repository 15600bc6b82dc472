#pragma once

#include <QList>
#include <QMap>
#include <QVariant>

#include "platform/dao/field.h"
#include "platform/result.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

/// The tables of one record (system options, time settings, a choice): the
/// sheets read the first record in table order and write their changes over
/// that one record.
namespace singlerecord {

/// The table's fields, and the first record's values by position when the
/// table holds one.
struct Record
{
    QList<dao::FieldDef> fields;
    QList<QVariant> values;

    bool exists() const { return !values.isEmpty(); }
    /// Null for no record or a field the table lacks.
    QVariant value(int field) const { return values.value(field); }
};

/// The first record of table `mmc`.
Result<Record> read(dao::Database& work, int mmc);
/// The same for a display: a table that cannot be read shows as empty (its
/// defaults).
Record readOrEmpty(dao::Database& work, int mmc);
/// The same from a table already open (the print's recordset).
Record first(dao::Recordset& table);

/// Whether writing `values`, by field position, over `stored` would change
/// what the table stands for: a value that differs, as the field stores it,
/// from the record's, or from the field's default where the table has no
/// record. Positions the table lacks count for nothing.
bool changes(const Record& stored, const QMap<int, QVariant>& values);

/// Writes `changed`, by field position, over the first record of table
/// `mmc`, where it differs: the fields a sheet does not write, and every
/// later record, keep theirs; a table without a record gets the changed
/// fields and its defaults. Positions the table lacks are left out. Nothing
/// is written when nothing changed.
Result<void> write(dao::Database& work, int mmc, const Record& stored,
                   const QMap<int, QVariant>& changed);

} // namespace singlerecord
