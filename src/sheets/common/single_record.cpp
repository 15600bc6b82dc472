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
    // Nothing changed: a table without a record keeps standing for its
    // defaults, and one with records keeps them as they are.
    if (changed.isEmpty())
        return {};
    dao::FieldValues values;
    for (int position = 0; position < stored.fields.size(); ++position) {
        if (!stored.exists() && !changed.contains(position))
            continue;
        values.append(
            {stored.fields.at(position).name, changed.value(position, stored.value(position))});
    }
    return tablewrites::replaceRows(work, QString::number(mmc), dao::Criteria(), {values});
}

} // namespace singlerecord
