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

// The position of each field a save names, looked up once per table rather
// than once per field and row.
class FieldPositions
{
public:
    explicit FieldPositions(const dao::Recordset& rows) : m_rows(rows)
    {
        const QList<dao::FieldDef>& fields = rows.fields();
        for (int i = 0; i < fields.size(); ++i)
            m_byName.insert(fields.at(i).name, i);
    }

    int of(const QString& name) const
    {
        const auto found = m_byName.constFind(name);
        return found != m_byName.cend() ? *found : m_rows.fieldIndex(name);
    }

private:
    const dao::Recordset& m_rows;
    QHash<QString, int> m_byName;
};

bool holds(const dao::Recordset& row, const FieldPositions& positions,
           const dao::FieldValues& values)
{
    for (const auto& [field, value] : values) {
        const int index = positions.of(field);
        if (index < 0 || !sameValue(row.value(index), value))
            return false;
    }
    return true;
}

// The key's values as one text, unit-separated.
QString keyText(const QVariantList& key)
{
    // Most tables have a key of one field: its text alone, without a list.
    if (key.size() == 1)
        return key.constFirst().toString();
    QStringList parts;
    for (const QVariant& value : key)
        parts.append(value.toString());
    return parts.join(QChar(0x1f));
}

// One pass over the table: the first row of each key takes its record (the
// last record of a key wins). Gives the keys of the records no row took.
Result<QHash<QString, int>> updateFirstRows(dao::Database& db, const QString& table,
                                            const QStringList& keyFields,
                                            const QList<MultiKeyedRecord>& records)
{
    QHash<QString, int> pending; // key -> record
    for (int i = 0; i < records.size(); ++i)
        pending.insert(keyText(records.at(i).key), i);
    // Nothing to write: the table need not be read.
    if (pending.isEmpty())
        return pending;

    auto rows = db.openTable(table);
    if (!rows)
        return rows.error();
    const FieldPositions positions(*rows);
    for (rows->moveFirst(); !rows->isEOF() && !pending.isEmpty(); rows->moveNext()) {
        QVariantList key;
        for (const QString& field : keyFields)
            key.append(rows->value(field));
        if (std::any_of(key.cbegin(), key.cend(), [](const QVariant& v) { return v.isNull(); }))
            continue;
        const auto found = pending.constFind(keyText(key));
        if (found == pending.cend())
            continue;
        const MultiKeyedRecord& record = records.at(*found);
        pending.erase(found);
        if (holds(*rows, positions, record.values))
            continue;
        if (auto editing = rows->edit(); !editing)
            return editing.error();
        for (const auto& [field, value] : record.values) {
            const int index = positions.of(field);
            if (auto set = index >= 0 ? rows->setValue(index, value) : rows->setValue(field, value);
                !set)
                return set.error();
        }
        if (auto updated = rows->update(); !updated)
            return updated.error();
    }
    return pending;
}

QList<MultiKeyedRecord> withOneKey(const QList<KeyedRecord>& records)
{
    QList<MultiKeyedRecord> keyed;
    keyed.reserve(records.size());
    for (const KeyedRecord& record : records)
        keyed.append({{record.key}, record.values, record.whenAdded});
    return keyed;
}

// Whether the rows are already just `rows`, in their order: each field a
// row names holds its value, and every other field its default, as an
// insert would leave it.
bool holdsJust(dao::Recordset& row, const QList<dao::FieldValues>& rows)
{
    if (row.recordCount() != rows.size())
        return false;
    const FieldPositions positions(row);
    const QList<dao::FieldDef>& fields = row.fields();
    row.moveFirst();
    for (const dao::FieldValues& values : rows) {
        QList<QVariant> expected;
        for (const dao::FieldDef& field : fields)
            expected.append(field.defaultValue);
        for (const auto& [field, value] : values) {
            const int index = positions.of(field);
            if (index < 0)
                return false;
            expected[index] = value;
        }
        for (int i = 0; i < fields.size(); ++i)
            if (!sameValue(row.value(i), expected.at(i)))
                return false;
        row.moveNext();
    }
    return true;
}

} // namespace

Result<void> updateOrAdd(dao::Database& db, const QString& table, const QString& keyField,
                         const QList<KeyedRecord>& records)
{
    return updateOrAdd(db, table, QStringList{keyField}, withOneKey(records));
}

Result<QVariantList> updateExisting(dao::Database& db, const QString& table,
                                    const QString& keyField, const QList<KeyedRecord>& records)
{
    auto pending = updateFirstRows(db, table, {keyField}, withOneKey(records));
    if (!pending)
        return pending.error();
    QVariantList found;
    for (const KeyedRecord& record : records)
        if (!pending->contains(keyText({record.key})))
            found.append(record.key);
    return found;
}

Result<void> updateOrAdd(dao::Database& db, const QString& table, const QStringList& keyFields,
                         const QList<MultiKeyedRecord>& records)
{
    auto pending = updateFirstRows(db, table, keyFields, records);
    if (!pending)
        return pending.error();
    QList<dao::FieldValues> added;
    for (int i = 0; i < records.size(); ++i) {
        const MultiKeyedRecord& record = records.at(i);
        const auto left = pending->constFind(keyText(record.key));
        if (left == pending->cend() || *left != i)
            continue;
        dao::FieldValues row;
        for (int k = 0; k < keyFields.size(); ++k)
            row.append({keyFields.at(k), record.key.value(k)});
        row << record.whenAdded << record.values;
        added.append(row);
    }
    return db.insertRows(table, added);
}

Result<void> keepListed(dao::Database& db, const QString& table, const QStringList& keyFields,
                        const QList<QVariantList>& shown, const QList<QVariantList>& kept)
{
    QHash<QString, int> wanted;
    for (const QVariantList& key : shown)
        wanted.insert(keyText(key), 0);
    for (const QVariantList& key : kept)
        ++wanted[keyText(key)];
    if (wanted.isEmpty())
        return {};

    auto rows = db.openTable(table);
    if (!rows)
        return rows.error();
    // The key of the row the table stands on; empty for a key with a Null.
    auto rowKey = [&rows, &keyFields]() {
        QVariantList key;
        for (const QString& field : keyFields) {
            const QVariant value = rows->value(field);
            if (value.isNull())
                return QString();
            key.append(value);
        }
        return keyText(key);
    };
    QHash<QString, int> held;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        if (const QString key = rowKey(); wanted.contains(key))
            ++held[key];
    // The last records of a key go first: the first, which the other
    // readers of the table take, stays while the key is listed.
    for (rows->moveLast(); !rows->isBOF(); rows->movePrevious()) {
        const QString key = rowKey();
        if (!wanted.contains(key) || held.value(key) <= wanted.value(key))
            continue;
        if (auto removed = rows->remove(); !removed)
            return removed;
        --held[key];
    }
    QList<dao::FieldValues> added;
    for (const QVariantList& key : kept) {
        int& count = held[keyText(key)];
        if (count >= wanted.value(keyText(key)))
            continue;
        ++count;
        dao::FieldValues row;
        for (int k = 0; k < keyFields.size(); ++k)
            row.append({keyFields.at(k), key.value(k)});
        added.append(row);
    }
    return db.insertRows(table, added);
}

Result<void> replaceRows(dao::Database& db, const QString& table, const dao::Criteria& key,
                         const QList<dao::FieldValues>& rows)
{
    // Rows that already hold just these stay untouched: the file is not
    // written at all.
    auto stored = db.openTable(table, key);
    if (!stored)
        return stored.error();
    if (holdsJust(*stored, rows))
        return {};
    if (auto removed = db.deleteRows(table, key); !removed)
        return removed.error();
    return db.insertRows(table, rows);
}

} // namespace tablewrites
