/*
 * Decides whether a stored value meets a condition by reducing the two to a sign, negative, zero
 * or positive, which holdsOrdering tests against the operator. Null and prefix tests are settled
 * first, then the field type picks text, boolean or number comparison.
 */
#include "platform/dao/criteria.h"

#include "platform/dao/field.h"

namespace dao {
namespace {

bool holdsOrdering(Op op, int cmp)
{
    switch (op) {
    case Op::Eq:
        return cmp == 0;
    case Op::Ne:
        return cmp != 0;
    case Op::Gt:
        return cmp > 0;
    case Op::Ge:
        return cmp >= 0;
    case Op::Lt:
        return cmp < 0;
    case Op::Le:
        return cmp <= 0;
    case Op::StartsWith:
        break;
    }
    return false;
}

bool isTextField(const FieldDef& field)
{
    return field.type == FieldType::Text || field.type == FieldType::Memo;
}

} // namespace

int compareText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

bool conditionHolds(const FieldDef& field, const QVariant& stored, Op op, const QVariant& wanted)
{
    if (stored.isNull() || wanted.isNull())
        return false;

    if (op == Op::StartsWith)
        return stored.toString().startsWith(wanted.toString(), Qt::CaseInsensitive);

    // A column of no known type compares as text unless its stored value is a number.
    const bool textSide =
        isTextField(field) || (field.type == FieldType::Other && !holdsNumber(stored));
    if (textSide)
        return holdsOrdering(op, compareText(stored.toString(), wanted.toString()));

    if (field.type == FieldType::Boolean) {
        const auto w = numberFrom(wanted);
        if (!w)
            return false;
        // Stored true against 5 gives 1 - 1 = 0, so Eq holds; stored false gives -1, so Lt holds.
        const int cmp = int(stored.toBool()) - int(*w != 0.0);
        return holdsOrdering(op, cmp);
    }

    const auto s = numberFrom(stored);
    const auto w = numberFrom(wanted);
    if (!s || !w)
        return false; // a text that is no number never equals a number
    const int cmp = *s < *w ? -1 : (*s > *w ? 1 : 0);
    return holdsOrdering(op, cmp);
}

} // namespace dao
