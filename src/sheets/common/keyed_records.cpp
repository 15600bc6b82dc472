#include "sheets/common/keyed_records.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace keyedrecords {

QHash<int, Values> firstRecordsBy(dao::Recordset& table, const QString& keyField)
{
    QHash<int, Values> records;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant key = table.value(keyField);
        if (key.isNull() || records.contains(key.toInt()))
            continue;
        Values values;
        for (int field = 0; field < table.fieldCount(); ++field)
            values.append(table.value(field));
        records.insert(key.toInt(), values);
    }
    return records;
}

Result<QHash<int, Values>> firstRecordsBy(dao::Database& work, int mmc, const QString& keyField,
                                          const dao::Criteria& where)
{
    auto table = work.openTable(QString::number(mmc), where);
    if (!table)
        return table.error();
    return firstRecordsBy(*table, keyField);
}

} // namespace keyedrecords
