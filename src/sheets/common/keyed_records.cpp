#include "sheets/common/keyed_records.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include <QStringList>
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

Result<QList<Values>> recordsOf(dao::Database& work, const QString& table)
{
    auto rows = work.openTable(table);
    if (!rows)
        return rows.error();
    QList<Values> records;
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        records.append(valuesOf(*rows));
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

Positioned withOwnFields(Positioned record, const Values& own)
{
    QVarLengthArray<bool, 64> named(own.size(), false);
    for (const auto& [position, value] : record)
        if (position >= 0 && position < own.size())
            named[position] = true;
    for (int field = 0; field < own.size(); ++field)
        if (!named[field])
            record.append({field, own.at(field)});
    return record;
}

namespace {

Error noField(int mmc, int position)
{
    return Error{std::make_error_code(std::errc::invalid_argument),
                 QStringLiteral("MMC %1 has no field %2").arg(mmc).arg(position)};
}

// What the row the table stands on must take to hold `record`: the values
// of the fields the record names that differ, in the form the field
// stores. A field the record does not name goes back to its default, as an
// insert of the record would leave it: a list that closes up names every
// field it keeps.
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

// A row that a save leaves as it stands, whatever the records hold.
constexpr int kLeftAlone = -2;

// The entry a record of a list names at `entryPosition`; -1 for none.
int entryOf(const Positioned& record, int entryPosition)
{
    for (const auto& [position, value] : record)
        if (position == entryPosition)
            return value.isNull() ? -1 : value.toInt();
    return -1;
}

// Which record takes each row of a list that closes up, by the row's place
// among them. The rows the sheet showed are the first of each entry below
// `shownEntries`: each is taken by the record of its own entry number, or
// else by a record whose number had no row, in table order; one left over
// goes (-1). Every other row is left alone: the sheet never showed it.
Result<QList<int>> pairShownRows(dao::Recordset& rows, int mmc, const QList<Positioned>& records,
                                 int entryPosition, int shownEntries)
{
    if (entryPosition < 0 || entryPosition >= rows.fields().size())
        return noField(mmc, entryPosition);
    QList<int> recordOfRow;
    QList<int> shownRows;
    QHash<int, int> rowOfEntry;
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext()) {
        const int row = int(recordOfRow.size());
        recordOfRow.append(kLeftAlone);
        const QVariant entry = rows.value(entryPosition);
        if (entry.isNull())
            continue;
        const int number = entry.toInt();
        if (number < 0 || number >= shownEntries || rowOfEntry.contains(number))
            continue;
        rowOfEntry.insert(number, row);
        recordOfRow[row] = -1;
        shownRows.append(row);
    }
    QList<int> withoutRow;
    for (int record = 0; record < records.size(); ++record) {
        const auto own = rowOfEntry.constFind(entryOf(records.at(record), entryPosition));
        if (own == rowOfEntry.cend())
            withoutRow.append(record);
        else
            recordOfRow[*own] = record;
    }
    auto next = withoutRow.cbegin();
    for (const int row : shownRows)
        if (next != withoutRow.cend() && recordOfRow.at(row) == -1)
            recordOfRow[row] = *next++;
    return recordOfRow;
}

// Writes `records` over the rows `pairing` gives them (see pairShownRows);
// the rows stay where they are and only those that differ are written, so
// that a save of what the file holds writes nothing and a save of one
// changed entry writes one row.
Result<void> writePaired(dao::Database& work, dao::Recordset& rows, int mmc,
                         const QList<Positioned>& records, const QList<int>& pairing)
{
    QList<bool> taken(records.size(), false);
    int row = 0;
    for (rows.moveFirst(); !rows.isEOF(); rows.moveNext(), ++row) {
        const int record = pairing.at(row);
        if (record == kLeftAlone)
            continue;
        if (record < 0) {
            if (auto removed = rows.remove(); !removed)
                return removed;
            continue;
        }
        taken[record] = true;
        auto changes = changesFor(rows, mmc, records.at(record));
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
    for (int record = 0; record < records.size(); ++record) {
        if (taken.at(record))
            continue;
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

} // namespace

Result<void> closeUpRecords(dao::Database& work, int mmc, const dao::Criteria& part,
                            const ClosedList& list, const QList<Positioned>& records)
{
    auto rows = work.openTable(QString::number(mmc), part);
    if (!rows)
        return rows.error();
    return closeUpRecords(work, *rows, mmc, list, records);
}

Result<void> closeUpRecords(dao::Database& work, dao::Recordset& rows, int mmc,
                            const ClosedList& list, const QList<Positioned>& records)
{
    auto pairing = pairShownRows(rows, mmc, records, list.entryPosition, list.shownEntries);
    if (!pairing)
        return pairing.error();
    return writePaired(work, rows, mmc, records, *pairing);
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
