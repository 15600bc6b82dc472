#include "sheets/common/table_writes.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QHash>

#include "platform/dao/recordset.h"

namespace tablewrites {

namespace {

// A value of a whole-number type, whose text is its number's.
bool isWholeNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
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
        if (index < 0 || !sameStoredValue(row.value(index), value))
            return false;
    }
    return true;
}

// Writes the fields of `values` that differ over the current row; a row
// that holds them all is not written.
Result<void> writeOver(dao::Recordset& row, const FieldPositions& positions,
                       const dao::FieldValues& values)
{
    if (holds(row, positions, values))
        return {};
    if (auto editing = row.edit(); !editing)
        return editing.error();
    for (const auto& [field, value] : values) {
        const int index = positions.of(field);
        if (index >= 0 && sameStoredValue(row.value(index), value))
            continue;
        if (auto set = index >= 0 ? row.setValue(index, value) : row.setValue(field, value); !set)
            return set.error();
    }
    return row.update();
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

// The records of a save by their keys: the last record of a key is the one
// its key names, and a row takes a key once. Keys compare as the texts of
// their values; a key of one whole number is looked up as its number, the
// common case, without making a text for every row.
class RecordKeys
{
public:
    explicit RecordKeys(const QList<MultiKeyedRecord>& records)
        : m_named(records.size()), m_taken(records.size(), false)
    {
        m_byNumber = std::all_of(records.cbegin(), records.cend(), [](const auto& record) {
            return record.key.size() == 1 && isWholeNumber(record.key.constFirst());
        });
        // From the last record back: the first met of a key is the one it names.
        for (int i = int(records.size()) - 1; i >= 0; --i) {
            const QVariantList& key = records.at(i).key;
            m_named[i] = m_byNumber ? name(m_numbers, key.constFirst().toLongLong(), i)
                                    : name(m_texts, keyText(key), i);
        }
        m_left = int(m_byNumber ? m_numbers.size() : m_texts.size());
    }

    bool allTaken() const { return m_left == 0; }

    // The record a row's key names, unless a row took it before.
    std::optional<int> take(const QVariantList& key)
    {
        std::optional<int> found;
        if (!m_byNumber) {
            found = lookUp(m_texts, keyText(key));
        } else if (key.size() == 1) {
            if (const auto number = numberOf(key.constFirst()))
                found = lookUp(m_numbers, *number);
        }
        if (!found || m_taken[*found])
            return std::nullopt;
        m_taken[*found] = true;
        --m_left;
        return found;
    }

    // Whether a row took the key of record `i`.
    bool taken(int i) const { return m_taken[m_named[i]]; }
    // Whether record `i` is the one its key names.
    bool named(int i) const { return m_named[i] == i; }

private:
    // The number whose text a stored value's text is, if any.
    static std::optional<qint64> numberOf(const QVariant& stored)
    {
        if (isWholeNumber(stored))
            return stored.toLongLong();
        const QString text = stored.toString();
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (!ok || QString::number(number) != text)
            return std::nullopt;
        return number;
    }
    // The record `key` names: `record`, unless a later one named it first.
    template <typename Key> static int name(QHash<Key, int>& keys, const Key& key, int record)
    {
        if (const auto named = keys.constFind(key); named != keys.cend())
            return *named;
        keys.insert(key, record);
        return record;
    }
    template <typename Key>
    static std::optional<int> lookUp(const QHash<Key, int>& keys, const Key& key)
    {
        const auto found = keys.constFind(key);
        return found != keys.cend() ? std::optional<int>(*found) : std::nullopt;
    }

    bool m_byNumber = false;
    QHash<qint64, int> m_numbers;
    QHash<QString, int> m_texts;
    std::vector<int> m_named;
    std::vector<bool> m_taken;
    int m_left = 0;
};

// One pass over the table: the first row of each key takes its record (the
// last record of a key wins). Tells which keys a row took.
Result<RecordKeys> updateFirstRows(dao::Database& db, const QString& table,
                                   const QStringList& keyFields,
                                   const QList<MultiKeyedRecord>& records)
{
    RecordKeys keys(records);
    // Nothing to write: the table need not be read.
    if (keys.allTaken())
        return keys;

    auto rows = db.openTable(table);
    if (!rows)
        return rows.error();
    const FieldPositions positions(*rows);
    QList<int> keyPositions;
    for (const QString& field : keyFields)
        keyPositions.append(positions.of(field));
    QVariantList key;
    for (rows->moveFirst(); !rows->isEOF() && !keys.allTaken(); rows->moveNext()) {
        key.clear();
        for (int k = 0; k < keyFields.size(); ++k)
            key.append(keyPositions.at(k) >= 0 ? rows->value(keyPositions.at(k))
                                               : rows->value(keyFields.at(k)));
        if (std::any_of(key.cbegin(), key.cend(), [](const QVariant& v) { return v.isNull(); }))
            continue;
        const std::optional<int> found = keys.take(key);
        if (!found)
            continue;
        if (auto written = writeOver(*rows, positions, records.at(*found).values); !written)
            return written.error();
    }
    return keys;
}

QList<MultiKeyedRecord> withOneKey(const QList<KeyedRecord>& records)
{
    QList<MultiKeyedRecord> keyed;
    keyed.reserve(records.size());
    for (const KeyedRecord& record : records)
        keyed.append({{record.key}, record.values, record.whenAdded});
    return keyed;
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
    auto keys = updateFirstRows(db, table, {keyField}, withOneKey(records));
    if (!keys)
        return keys.error();
    QVariantList found;
    for (int i = 0; i < records.size(); ++i)
        if (keys->taken(i))
            found.append(records.at(i).key);
    return found;
}

Result<void> updateOrAdd(dao::Database& db, const QString& table, const QStringList& keyFields,
                         const QList<MultiKeyedRecord>& records)
{
    auto keys = updateFirstRows(db, table, keyFields, records);
    if (!keys)
        return keys.error();
    QList<dao::FieldValues> added;
    for (int i = 0; i < records.size(); ++i) {
        const MultiKeyedRecord& record = records.at(i);
        if (keys->taken(i) || !keys->named(i))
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

namespace {

// The changed fields over the record `rows` stands on, or a record added
// when it stands past the last.
// The changed fields over the record `rows` stands on, or a record added
// with `whenAdded` where it stands past the last.
Result<void> writeOrAdd(dao::Database& db, const QString& table, dao::Recordset& rows,
                        const dao::FieldValues& changed, const dao::FieldValues& whenAdded)
{
    if (rows.isEOF()) {
        dao::FieldValues added = whenAdded;
        added << changed;
        return db.insertRows(table, {added});
    }
    return writeOver(rows, FieldPositions(rows), changed);
}

} // namespace

Result<void> writeFirstRecord(dao::Database& db, const QString& table, const dao::Criteria& where,
                              const dao::FieldValues& changed, const dao::FieldValues& whenAdded)
{
    if (changed.isEmpty())
        return {};
    auto rows = db.openTable(table, where);
    if (!rows)
        return rows.error();
    rows->moveFirst();
    return writeOrAdd(db, table, *rows, changed, whenAdded);
}

Result<void> writeFirstMeeting(dao::Database& db, const QString& table,
                               const std::function<bool(const dao::Recordset&)>& meets,
                               const dao::FieldValues& changed, const dao::FieldValues& whenAdded)
{
    if (changed.isEmpty())
        return {};
    auto rows = db.openTable(table);
    if (!rows)
        return rows.error();
    for (rows->moveFirst(); !rows->isEOF() && !meets(*rows); rows->moveNext()) {
    }
    return writeOrAdd(db, table, *rows, changed, whenAdded);
}

Result<void> deleteFirstRecord(dao::Database& db, const QString& table, const dao::Criteria& where)
{
    auto rows = db.openTable(table, where);
    if (!rows)
        return rows.error();
    rows->moveFirst();
    if (rows->isEOF())
        return {};
    return rows->remove();
}

Result<void> writeShownRows(dao::Database& db, const QString& table, dao::Recordset& shown,
                            const QList<std::optional<dao::FieldValues>>& rows)
{
    const FieldPositions positions(shown);
    QList<dao::FieldValues> added;
    shown.moveFirst();
    for (const auto& row : rows) {
        if (shown.isEOF()) {
            if (row && !row->isEmpty())
                added.append(*row);
            continue;
        }
        if (!row) {
            if (auto removed = shown.remove(); !removed)
                return removed;
        } else if (auto written = writeOver(shown, positions, *row); !written) {
            return written;
        }
        shown.moveNext();
    }
    return db.insertRows(table, added);
}

Result<void> writeInPlace(dao::Database& db, const QString& table,
                          const QList<dao::FieldValues>& rows)
{
    auto stored = db.openTable(table);
    if (!stored)
        return stored.error();
    return writeShownRows(db, table, *stored,
                          QList<std::optional<dao::FieldValues>>(rows.cbegin(), rows.cend()));
}

bool sameStoredValue(const QVariant& stored, const QVariant& value)
{
    if (stored.isNull() || value.isNull())
        return stored.isNull() == value.isNull();
    // Two numbers compare as their texts would, without making them.
    if (isWholeNumber(stored) && isWholeNumber(value))
        return stored.toLongLong() == value.toLongLong();
    return stored.toString() == value.toString();
}

} // namespace tablewrites
