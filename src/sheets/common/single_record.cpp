#include "sheets/common/single_record.h"

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "sheets/common/table_writes.h"

namespace singlerecord {

Record first(dao::Recordset& table)
{
    Record record{table.fields(), {}};
    table.moveFirst();
    if (!table.isEOF())
        for (int i = 0; i < table.fieldCount(); ++i)
            record.values.append(table.value(i));
    return record;
}

Result<Record> read(dao::Database& work, int mmc)
{
    auto rows = work.openTable(QString::number(mmc));
    if (!rows)
        return rows.error();
    return first(*rows);
}

Record readOrEmpty(dao::Database& work, int mmc)
{
    auto record = read(work, mmc);
    return record ? *record : Record{};
}

bool changes(const Record& stored, const QMap<int, QVariant>& values)
{
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        const int position = value.key();
        if (position < 0 || position >= stored.fields.size())
            continue;
        const dao::FieldDef& field = stored.fields.at(position);
        const QVariant was = stored.exists() ? stored.value(position) : field.defaultValue;
        if (was == value.value())
            continue;
        // A value the field cannot take is a change: its write says why.
        const auto converted = dao::coerceToField(field, value.value());
        if (!converted || dao::fromStorage(field, *converted) != was)
            return true;
    }
    return false;
}

Result<void> write(dao::Database& work, int mmc, const Record& stored,
                   const QMap<int, QVariant>& changed)
{
    // The first record takes the changed fields in place: the fields the
    // sheet does not write, and every later record, keep what they hold.
    dao::FieldValues values;
    for (auto value = changed.cbegin(); value != changed.cend(); ++value)
        if (value.key() >= 0 && value.key() < stored.fields.size())
            values.append({stored.fields.at(value.key()).name, value.value()});
    return tablewrites::writeFirstRecord(work, QString::number(mmc), dao::Criteria(), values);
}

} // namespace singlerecord
