#include "sheets/common/keyed_records.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include <QVarLengthArray>

#include "platform/dao/field.h"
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

namespace {

Error noField(int mmc, int position)
{
    return Error{std::make_error_code(std::errc::invalid_argument),
                 QStringLiteral("MMC %1 has no field %2").arg(mmc).arg(position)};
}

// What the row the table stands on must take to hold `record`: the values
// of the fields that differ, in the form the field stores; the fields the
// record does not name go back to their defaults, as an insert of the
// record would leave them.
Result<QList<std::pair<int, QVariant>>> changesFor(const dao::Recordset& rows, int mmc,
                                                   const Positioned& record)
{
    const QList<dao::FieldDef>& fields = rows.fields();
    QVarLengthArray<bool, 64> named(fields.size(), false);
    QList<std::pair<int, QVariant>> changes;
    for (const auto& [position, value] : record) {
        if (position < 0 || position >= fields.size())
            return noField(mmc, position);
        named[position] = true;
        const QVariant stored = rows.value(position);
        if (stored == value)
            continue;
        auto converted = dao::coerceToField(fields.at(position), value);
        if (!converted)
            return converted.error();
        if (dao::fromStorage(fields.at(position), *converted) != stored)
            changes.append({position, *converted});
    }
    for (int field = 0; field < fields.size(); ++field)
        if (!named[field] && rows.value(field) != fields.at(field).defaultValue)
            changes.append({field, fields.at(field).defaultValue});
    return changes;
}

} // namespace

Result<void> rewriteRecords(dao::Database& work, int mmc, const dao::Criteria& key,
                            const QList<Positioned>& records)
{
    auto rows = work.openTable(QString::number(mmc), key);
    if (!rows)
        return rows.error();
    return rewriteRecords(work, *rows, mmc, records);
}

// The rows stay where they are and only those that differ are written, so
// that a save of what the file holds writes nothing and a save of one
// changed entry writes one row.
Result<void> rewriteRecords(dao::Database& work, dao::Recordset& rows, int mmc,
                            const QList<Positioned>& records)
{
    int next = 0;
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext(), ++next) {
        if (next >= records.size()) {
            if (auto removed = rows.remove(); !removed)
                return removed;
            continue;
        }
        auto changes = changesFor(rows, mmc, records.at(next));
        if (!changes)
            return changes.error();
        if (changes->isEmpty())
            continue;
        if (auto edit = rows.edit(); !edit)
            return edit;
        for (const auto& [field, value] : *changes)
            if (auto set = rows.setValue(field, value); !set)
                return set;
        if (auto updated = rows.update(); !updated)
            return updated;
    }
    const QList<dao::FieldDef>& fields = rows.fields();
    QList<dao::FieldValues> added;
    for (int record = next; record < records.size(); ++record) {
        dao::FieldValues values;
        for (const auto& [position, value] : records.at(record)) {
            if (position < 0 || position >= fields.size())
                return noField(mmc, position);
            values.append({fields.at(position).name, value});
        }
        added.append(values);
    }
    return work.insertRows(QString::number(mmc), added);
}

Result<void> writeByKey(dao::Database& work, int mmc, const QList<int>& keyPositions,
                        const QList<Positioned>& records)
{
    if (records.isEmpty())
        return {};
    auto fields = work.fields(QString::number(mmc));
    if (!fields)
        return fields.error();
    auto nameAt = [&](int position) -> Result<QString> {
        if (position < 0 || position >= fields->size())
            return noField(mmc, position);
        return fields->at(position).name;
    };
    QStringList keyNames;
    for (const int position : keyPositions) {
        auto name = nameAt(position);
        if (!name)
            return name.error();
        keyNames << *name;
    }
    QList<tablewrites::MultiKeyedRecord> keyed;
    for (const Positioned& record : records) {
        tablewrites::MultiKeyedRecord written;
        written.key = QVariantList(keyPositions.size());
        for (const auto& [position, value] : record) {
            if (const qsizetype k = keyPositions.indexOf(position); k >= 0) {
                written.key[k] = value;
                continue;
            }
            auto name = nameAt(position);
            if (!name)
                return name.error();
            written.values.append({*name, value});
        }
        keyed << written;
    }
    return tablewrites::updateOrAdd(work, QString::number(mmc), keyNames, keyed);
}

} // namespace keyedrecords
