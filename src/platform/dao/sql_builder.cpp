/*
 * Turns field definitions, criteria and assignments into SQL text for the database layer. Names in
 * criteria, sort keys and assignments are matched to the table's fields and fail with
 * FieldNotFound when absent. whereClause() puts one placeholder in the text for each value it
 * appends to the bound list, in the same order, so the text and the list have to be used together.
 * The insert and update texts likewise expect their values in the order of the columns given.
 */
#include "platform/dao/sql_builder.h"

#include <cmath>

#include <QStringList>

namespace dao::detail {
namespace {

QString operatorText(Op op)
{
    switch (op) {
    case Op::Eq:
        return QStringLiteral("=");
    case Op::Ne:
        return QStringLiteral("<>");
    case Op::Gt:
        return QStringLiteral(">");
    case Op::Ge:
        return QStringLiteral(">=");
    case Op::Lt:
        return QStringLiteral("<");
    case Op::Le:
        return QStringLiteral("<=");
    case Op::StartsWith:
        break;
    }
    // StartsWith has no operator; whereClause() handles it before asking here.
    return QString();
}

bool comparesAsText(const FieldDef& field, const QVariant& value)
{
    // A column of another type goes by the value: the text "5" compares as text, the number 5 as a
    // number.
    return field.type == FieldType::Text || field.type == FieldType::Memo ||
           (field.type == FieldType::Other && value.typeId() == QMetaType::QString);
}

// A criterion value for a numeric or Boolean column, as the number it stands for.
Result<QVariant> numericCriterion(const FieldDef& field, const QVariant& value)
{
    // A comparison with Null is never true in SQL, so no row meets such a condition, not even with
    // <>.
    if (value.isNull())
        return QVariant();
    const auto parsed = numberFrom(value);
    if (!parsed)
        return makeError(DaoErrc::TypeMismatch,
                         QStringLiteral("%1: %2 is no number").arg(field.name, value.toString()));
    const double number = *parsed;
    // Boolean columns are compared with 0 or 1, so -1 and 2 both become 1.
    if (field.type == FieldType::Boolean)
        return QVariant(number != 0.0 ? 1 : 0);
    // A whole double is bound as an integer: 3.0 gives 3, while 2.5 stays as it is. The limit lies
    // just below 2 to the power 53, about 9.007e15, up to which a double holds whole numbers
    // exactly.
    if (number == std::floor(number) && std::abs(number) < 9.0e15)
        return QVariant(qlonglong(number));
    return QVariant(number);
}

} // namespace

int indexOfField(const QList<FieldDef>& fields, const QString& name)
{
    // Callers nearly always spell a name as the table does: an exact match
    // is cheap to find, and no two columns differ only in case.
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).name == name)
            return i;
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Result<QString> whereClause(const QList<FieldDef>& fields, const Criteria& criteria,
                            QVariantList& bound)
{
    if (criteria.isEmpty())
        return QString();
    QStringList terms;
    for (const Condition& condition : criteria.conditions()) {
        const int index = indexOfField(fields, condition.field);
        if (index < 0)
            return makeError(DaoErrc::FieldNotFound, condition.field);
        const FieldDef& field = fields.at(index);
        const QString column = quoteIdentifier(field.name);
        if (condition.op == Op::StartsWith) {
            // The function is registered by openConnection() and gives Null when either side is
            // Null, which leaves the row out.
            terms.append(QStringLiteral("starts_with_nocase(%1, ?)").arg(column));
            bound.append(condition.value.isNull() ? QVariant()
                                                  : QVariant(condition.value.toString()));
        } else if (comparesAsText(field, condition.value)) {
            terms.append(QStringLiteral("%1 %2 ? COLLATE UNICODE_NOCASE")
                             .arg(column, operatorText(condition.op)));
            bound.append(condition.value.isNull() ? QVariant()
                                                  : QVariant(condition.value.toString()));
        } else {
            auto number = numericCriterion(field, condition.value);
            // Values of earlier conditions are already in the list by now, so the caller has to
            // drop the list on an error.
            if (!number)
                return number.error();
            terms.append(QStringLiteral("%1 %2 ?").arg(column, operatorText(condition.op)));
            bound.append(number.value());
        }
    }
    return QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

Result<QString> orderClause(const QList<FieldDef>& fields, const QList<OrderBy>& order)
{
    QStringList keys;
    for (const OrderBy& key : order) {
        const int index = indexOfField(fields, key.field);
        if (index < 0)
            return makeError(DaoErrc::FieldNotFound, key.field);
        const FieldDef& field = fields.at(index);
        QString term = quoteIdentifier(field.name);
        if (field.type == FieldType::Text || field.type == FieldType::Memo)
            term += QStringLiteral(" COLLATE UNICODE_NOCASE");
        if (key.descending)
            term += QStringLiteral(" DESC");
        keys.append(term);
    }
    // With no keys this gives table order; with keys it makes the order of equal rows definite.
    keys.append(QStringLiteral("rowid"));
    return QStringLiteral(" ORDER BY ") + keys.join(u", ");
}

Result<FieldValues> checkedAssignments(const QList<FieldDef>& fields, const FieldValues& values)
{
    FieldValues checked;
    checked.reserve(values.size());
    // Values mostly come in the table's order: the field after the last one
    // found is tried first (names are unique within a table).
    int next = 0;
    for (const auto& [name, value] : values) {
        const int index = next < fields.size() && fields.at(next).name == name
                              ? next
                              : indexOfField(fields, name);
        // For fields A, B, C and values for A and C, B is tried after A, then the search finds C
        // and next becomes 3, which the bounds test above catches.
        next = index + 1;
        if (index < 0)
            return makeError(DaoErrc::FieldNotFound, name);
        auto converted = coerceToField(fields.at(index), value);
        if (!converted)
            return converted.error();
        checked.append({fields.at(index).name, converted.value()});
    }
    return checked;
}

QString insertSql(const QString& table, const QStringList& columns)
{
    // SQLite has no INSERT with an empty column list.
    if (columns.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table));
    QStringList names;
    for (const QString& column : columns)
        names.append(quoteIdentifier(column));
    // The three texts go in with one call, so a name containing %2 is not taken for a placeholder.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoteIdentifier(table), names.join(u", "),
             QStringList(columns.size(), QStringLiteral("?")).join(u", "));
}

QString updateSql(const QString& table, const QStringList& columns)
{
    // The caller must give at least one column and append a WHERE, or the statement changes every
    // row.
    QStringList sets;
    for (const QString& column : columns)
        sets.append(quoteIdentifier(column) + QStringLiteral(" = ?"));
    return QStringLiteral("UPDATE %1 SET %2").arg(quoteIdentifier(table), sets.join(u", "));
}

QString columnSql(const FieldDef& field)
{
    QString sql = quoteIdentifier(field.name);
    const QString type = declaredType(field);
    if (!type.isEmpty())
        sql += u' ' + type;
    if (field.required)
        sql += QStringLiteral(" NOT NULL");
    // A DEFAULT cannot take a bound value, so the value is written into the text as a literal.
    if (!field.defaultValue.isNull())
        sql += QStringLiteral(" DEFAULT ") + sqlLiteral(field.defaultValue);
    return sql;
}

QString createTableSql(const QString& table, const QList<FieldDef>& fields)
{
    QStringList columns;
    for (const FieldDef& field : fields)
        columns.append(columnSql(field));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table), columns.join(u", "));
}

} // namespace dao::detail
