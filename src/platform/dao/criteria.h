#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace dao {

struct FieldDef;

/// Comparison of one field with one value. StartsWith is the engine's
/// `like 'abc*'`: a prefix match.
enum class Op
{
    Eq,
    Ne,
    Gt,
    Ge,
    Lt,
    Le,
    StartsWith
};

struct Condition
{
    QString field;
    Op op = Op::Eq;
    QVariant value;
};

/// Conditions joined by "and", with typed values. The same criteria select
/// rows in SQL (every value bound) and find rows in a recordset in memory,
/// with the same meaning: texts compare without regard to case (Unicode
/// case folding), numbers as numbers, and Null matches nothing.
class Criteria
{
public:
    Criteria() = default;

    Criteria& eq(const QString& field, const QVariant& value) { return add(field, Op::Eq, value); }
    Criteria& ne(const QString& field, const QVariant& value) { return add(field, Op::Ne, value); }
    Criteria& gt(const QString& field, const QVariant& value) { return add(field, Op::Gt, value); }
    Criteria& ge(const QString& field, const QVariant& value) { return add(field, Op::Ge, value); }
    Criteria& lt(const QString& field, const QVariant& value) { return add(field, Op::Lt, value); }
    Criteria& le(const QString& field, const QVariant& value) { return add(field, Op::Le, value); }
    Criteria& startsWith(const QString& field, const QString& prefix)
    {
        return add(field, Op::StartsWith, prefix);
    }
    Criteria& add(const QString& field, Op op, const QVariant& value)
    {
        m_conditions.append(Condition{field, op, value});
        return *this;
    }

    bool isEmpty() const { return m_conditions.isEmpty(); }
    const QList<Condition>& conditions() const { return m_conditions; }

private:
    QList<Condition> m_conditions;
};

/// Sort key of a recordset opened on a table.
struct OrderBy
{
    QString field;
    bool descending = false;
};

/// Whether a stored value meets one condition, with the criteria's rules.
/// `field` gives the column's type; a text column compares as text.
bool conditionHolds(const FieldDef& field, const QVariant& stored, Op op, const QVariant& wanted);

/// Compares two texts as the criteria do: case-insensitive, Unicode-aware.
int compareText(const QString& a, const QString& b);

} // namespace dao
