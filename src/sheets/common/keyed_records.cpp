#include "sheets/common/keyed_records.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "sheets/common/table_writes.h"

namespace keyedrecords {

Values valuesOf(const dao::Recordset& table)
{
    Values values;
    for (int field = 0; field < table.fieldCount(); ++field)
        values.append(table.value(field));
    return values;
}

QHash<int, Values> firstRecordsBy(dao::Recordset& table, const QString& keyField)
{
    QHash<int, Values> records;
    for (table.moveFirst(); !table.isEOF(); table.moveNext()) {
        const QVariant key = table.value(keyField);
        if (key.isNull() || records.contains(key.toInt()))
            continue;
        records.insert(key.toInt(), valuesOf(table));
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

Result<void> rewriteRecords(dao::Database& work, int mmc, const dao::Criteria& key,
                            const QList<Positioned>& records)
{
    auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    QList<dao::FieldValues> named;
    named.reserve(records.size());
    for (const Positioned& record : records) {
        dao::FieldValues values;
        for (const auto& [position, value] : record) {
            if (position < 0 || position >= fields->size())
                return Error{std::make_error_code(std::errc::invalid_argument),
                             QStringLiteral("MMC %1 has no field %2").arg(mmc).arg(position)};
            values.append({fields->at(position).name, value});
        }
        named.append(values);
    }
    return tablewrites::replaceRows(work, QString::number(mmc), key, named);
}

} // namespace keyedrecords
