#include "sheets/common/table_writes.h"

#include <algorithm>

#include <QHash>

#include "platform/dao/recordset.h"

namespace tablewrites {

namespace {

bool sameValue(const QVariant& stored, const QVariant& value)
{
    if (stored.isNull() || value.isNull())
        return stored.isNull() == value.isNull();
    return stored.toString() == value.toString();
}

bool holds(const dao::Recordset& row, const dao::FieldValues& values)
{
    for (const auto& [field, value] : values)
        if (!sameValue(row.value(field), value))
            return false;
    return true;
}

// The values of a key as one text; a key of one field is its value.
QString keyText(const QVariant& key)
{
    if (key.typeId() != QMetaType::QVariantList)
        return key.toString();
    QStringList parts;
    for (const QVariant& value : key.toList())
        parts << value.toString();
    return parts.join(QChar(0x1f));
}

QVariantList keyValues(const QVariant& key)
{
    return key.typeId() == QMetaType::QVariantList ? key.toList() : QVariantList{key};
}

} // namespace

Result<void> updateOrAdd(dao::Database& db, const QString& table, const QString& keyField,
                         const QList<KeyedRecord>& records)
{
    return updateOrAdd(db, table, QStringList{keyField}, records);
}

Result<void> updateOrAdd(dao::Database& db, const QString& table, const QStringList& keyFields,
                         const QList<KeyedRecord>& records)
{
    QHash<QString, int> pending; // key -> record, the last record of a key wins
    for (int i = 0; i < records.size(); ++i)
        pending.insert(keyText(records.at(i).key), i);

    // One pass over the table: each key's first row takes its record.
    auto rows = db.openTable(table);
    if (!rows)
        return rows.error();
    for (rows->moveFirst(); !rows->isEOF() && !pending.isEmpty(); rows->moveNext()) {
        QVariantList key;
        for (const QString& field : keyFields)
            key << rows->value(field);
        if (std::any_of(key.cbegin(), key.cend(), [](const QVariant& v) { return v.isNull(); }))
            continue;
        const auto found = pending.constFind(keyText(key));
        if (found == pending.cend())
            continue;
        const KeyedRecord& record = records.at(*found);
        pending.erase(found);
        if (holds(*rows, record.values))
            continue;
        if (auto editing = rows->edit(); !editing)
            return editing;
        for (const auto& [field, value] : record.values)
            if (auto set = rows->setValue(field, value); !set)
                return set;
        if (auto updated = rows->update(); !updated)
            return updated;
    }

    for (int i = 0; i < records.size(); ++i) {
        const KeyedRecord& record = records.at(i);
        const auto left = pending.constFind(keyText(record.key));
        if (left == pending.cend() || *left != i)
            continue;
        dao::FieldValues added;
        const QVariantList key = keyValues(record.key);
        for (int k = 0; k < keyFields.size() && k < key.size(); ++k)
            added.append({keyFields.at(k), key.at(k)});
        added << record.whenAdded << record.values;
        if (auto inserted = db.insertRow(table, added); !inserted)
            return inserted.error();
    }
    return {};
}

Result<void> replaceRows(dao::Database& db, const QString& table, const dao::Criteria& key,
                         const QList<dao::FieldValues>& rows)
{
    if (auto removed = db.deleteRows(table, key); !removed)
        return removed.error();
    for (const dao::FieldValues& row : rows)
        if (auto inserted = db.insertRow(table, row); !inserted)
            return inserted.error();
    return {};
}

} // namespace tablewrites
