#pragma once

// Private to the database layer: SQL text built from names and criteria.
// Names pass through quoteIdentifier; values go into the bound list.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "platform/dao/criteria.h"
#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/result.h"

namespace dao::detail {

int indexOfField(const QList<FieldDef>& fields, const QString& name);

/// " WHERE ..." for the criteria (empty text when there are none), appending
/// the values to `bound`. Texts compare without regard to case.
Result<QString> whereClause(const QList<FieldDef>& fields, const Criteria& criteria,
                            QVariantList& bound);

/// " ORDER BY ..., rowid": the given keys, then table order for ties.
Result<QString> orderClause(const QList<FieldDef>& fields, const QList<OrderBy>& order);

/// The values with the table's own field names, each checked and converted
/// for its field; FieldNotFound for a name the table does not have.
Result<FieldValues> checkedAssignments(const QList<FieldDef>& fields, const FieldValues& values);

/// INSERT of the named columns with one placeholder each (DEFAULT VALUES for none).
QString insertSql(const QString& table, const QStringList& columns);
/// UPDATE ... SET of the named columns with one placeholder each, no WHERE.
QString updateSql(const QString& table, const QStringList& columns);

QString columnSql(const FieldDef& field);
QString createTableSql(const QString& table, const QList<FieldDef>& fields);

} // namespace dao::detail
