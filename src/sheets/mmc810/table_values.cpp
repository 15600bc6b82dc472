#include "sheets/mmc810/table_values.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace mmc810 {

Result<QList<keyedrecords::Values>> recordsOf(dao::Database& work, const QString& table)
{
    auto rows = work.openTable(table);
    if (!rows)
        return rows.error();
    QList<keyedrecords::Values> records;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        records.append(keyedrecords::valuesOf(*rows));
    return records;
}

QVariant fieldOf(const keyedrecords::Values& record, int field)
{
    return field < record.size() ? record.at(field) : QVariant();
}

} // namespace mmc810
