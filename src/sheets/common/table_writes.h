#pragma once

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

/// Whether a stored value already holds `value` as these writes compare
/// them: both Null, or the same text (two whole numbers, the same number).
bool sameStoredValue(const QVariant& stored, const QVariant& value);

/// Replaces the rows meeting `key` by `rows`, in their order.
Result<void> replaceRows(dao::Database& db, const QString& table, const dao::Criteria& key,
                         const QList<dao::FieldValues>& rows);

} // namespace tablewrites
