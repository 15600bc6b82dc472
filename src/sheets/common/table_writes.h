#pragma once

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/result.h"

/// How the sheets' saves write their records, inside the save dispatcher's
/// transaction (an error undoes the whole save). A save computes all its
/// records first, refusing what cannot be stored, and then writes them.
///
/// What a save may touch: by the record's key, the fields that changed of
/// the records its sheet showed; a new record only for a shown row that had
/// none and one of whose cells changed; a deletion only of a record whose
/// row the technician emptied or cut. No save replaces a table, a tenant's
/// part or a page wholesale: every record its sheet did not show (a later
/// record of a key, an entry past the grid, another tenant's) stays as it
/// is stored. The helpers, each keeping all it does not name:
/// - writeFirstRecord: the one record a sheet shows of a table or of a
///   tenant (singlerecord::write, tenant sheets), writeFirstMeeting where
///   criteria cannot find it; deleteFirstRecord, that record of a row
///   emptied or of a record the sheet's save takes away;
/// - updateOrAdd / updateExisting: records by key, first record of a key;
/// - keyedrecords::writeByKey: the same by field position;
/// - keyedrecords::closeUpRecords: a list that closes up, renumbering the
///   rows it showed and keeping every entry past them;
/// - keepListed: lists whose rows are records (a card or port each);
/// - writeShownRows: lists whose row n shows record n in table order;
///   writeInPlace, the same for a list without a key, its records by place;
/// - storedvalue packing helpers: a packed field keeps the bits of the part
///   left as shown.
namespace tablewrites {

/// One record of an update-or-add: the key's value (a list of values, one
/// per key field, where the key has several fields), the fields to set, and
/// the fields a new record gets besides.
struct KeyedRecord
{
    QVariant key;
    dao::FieldValues values;
    dao::FieldValues whenAdded;
};

/// Writes each record over the first row whose `keyField` holds its key (a
/// row that already holds the values is left alone), or adds a row with the
/// key, `whenAdded` and the values when no row has the key. Rows of other
/// keys, and later rows of the same key, are not touched.
Result<void> updateOrAdd(dao::Database& db, const QString& table, const QString& keyField,
                         const QList<KeyedRecord>& records);
/// The same for a key of several fields (tenant and group ...): a row takes
/// the record whose key lists the row's values of `keyFields`, in order.
Result<void> updateOrAdd(dao::Database& db, const QString& table, const QStringList& keyFields,
                         const QList<KeyedRecord>& records);

/// One record of an update-or-add by a key of several fields: the key's
/// values in the order of the key fields.
struct MultiKeyedRecord
{
    QVariantList key;
    dao::FieldValues values;
    dao::FieldValues whenAdded;
};

/// The same by a key of several fields (class and feature, tenant and
/// group): a row with Null in a key field holds no key.
Result<void> updateOrAdd(dao::Database& db, const QString& table, const QStringList& keyFields,
                         const QList<MultiKeyedRecord>& records);

/// Writes each record over the first row whose `keyField` holds its key, as
/// updateOrAdd does, but adds nothing: a key without a row is skipped. Gives
/// the keys that had a row.
Result<QVariantList> updateExisting(dao::Database& db, const QString& table,
                                    const QString& keyField, const QList<KeyedRecord>& records);

/// The save of a list whose rows are records (a port or a card each, a key
/// listed more than once once per record): makes the table hold, for each
/// key `shown` names (its values of `keyFields`, in order), as many records
/// as `kept` names it. A key with more loses its last records, one with
/// fewer gets records of just the key; the records of other keys, and those
/// of a key that stay, are not touched, so a list left as shown writes
/// nothing.
Result<void> keepListed(dao::Database& db, const QString& table, const QStringList& keyFields,
                        const QList<QVariantList>& shown, const QList<QVariantList>& kept);

/// Writes the fields of `changed` that differ over the first record (in
/// table order) that meets `where`, or adds a record holding `whenAdded`
/// and `changed` when none meets it. Every other record, and every field
/// `changed` does not name, stays as stored; nothing is written when the
/// record already holds the values.
Result<void> writeFirstRecord(dao::Database& db, const QString& table, const dao::Criteria& where,
                              const dao::FieldValues& changed,
                              const dao::FieldValues& whenAdded = {});

/// The same over the first record `meets` accepts, for a match criteria
/// cannot say (a key whose Null stands for a value).
Result<void> writeFirstMeeting(dao::Database& db, const QString& table,
                               const std::function<bool(const dao::Recordset&)>& meets,
                               const dao::FieldValues& changed,
                               const dao::FieldValues& whenAdded = {});

/// Deletes the first record (in table order) that meets `where`, the one a
/// sheet showed for a row the technician emptied; every later record that
/// meets it stays. Nothing is written when none meets it.
Result<void> deleteFirstRecord(dao::Database& db, const QString& table, const dao::Criteria& where);

/// The save of a list whose row n showed record n of `shown`, the table
/// opened in the order its display read it: each row's values over its
/// record where they differ (none: the record stays), a row given as
/// nullopt deleting its record, a row past the records with values adding
/// one. Records past the rows stay as they are.
Result<void> writeShownRows(dao::Database& db, const QString& table, dao::Recordset& shown,
                            const QList<std::optional<dao::FieldValues>>& rows);

/// Writes a list kept by place, without a key: the fields of row n that
/// differ over the n-th record in table order, and a record added for each
/// row past the last. Every record past the rows, and every field a row
/// does not name, stays as stored.
Result<void> writeInPlace(dao::Database& db, const QString& table,
                          const QList<dao::FieldValues>& rows);

/// Whether a stored value already holds `value` as these writes compare
/// them: both Null, or the same text (two whole numbers, the same number).
bool sameStoredValue(const QVariant& stored, const QVariant& value);

} // namespace tablewrites
