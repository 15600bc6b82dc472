/*
 * Converts values between variants, declared column types and SQL text. A declared type is read by
 * parseDeclaredType into a type and size, and these decide how coerceToField checks a value on its
 * way in and how fromStorage types it on its way out. Column defaults travel apart from this, as
 * SQL text written by sqlLiteral and read by parseSqlLiteral. The functions share no changing
 * state, so they need no order of calls.
 */
#include "platform/dao/field.h"

#include <cmath>
#include <limits>

#include <QRegularExpression>

#include "platform/dao/dao_error.h"

namespace dao {
namespace {

// Both bounds are inclusive.
struct IntRange
{
    qint64 low;
    qint64 high;
};

// Any type other than Byte and Short gets the 32-bit range of Long, even a text, so callers must
// first make sure the type is an integer one.
IntRange rangeOf(FieldType type)
{
    switch (type) {
    case FieldType::Byte:
        return {0, 255};
    case FieldType::Short:
        return {-32768, 32767};
    default:
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    }
}

int storageSize(FieldType type)
{
    switch (type) {
    case FieldType::Byte:
    case FieldType::Boolean:
        return 1;
    case FieldType::Short:
        return 2;
    case FieldType::Long:
        return 4;
    case FieldType::Double:
        return 8;
    default:
        return 0;
    }
}

bool isIntegerType(FieldType type)
{
    return type == FieldType::Byte || type == FieldType::Short || type == FieldType::Long;
}

// The three texts go into one arg call, which fills all places in a single pass, so a "%1" inside
// a field name or value stays as it is.
Error fieldError(DaoErrc code, const FieldDef& field, const QVariant& value)
{
    return makeError(code,
                     QStringLiteral("%1: %2 (%3)")
                         .arg(field.name, QString::fromStdString(make_error_code(code).message()),
                              value.toString()));
}

} // namespace

bool holdsInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

bool holdsNumber(const QVariant& value)
{
    const int type = value.typeId();
    return holdsInteger(value) || type == QMetaType::Bool || type == QMetaType::Double ||
           type == QMetaType::Float;
}

// Text is read with a point as the decimal sign whatever the locale: " 1.5 " gives 1.5, while
// "1,5" and an empty text give nothing.
std::optional<double> numberFrom(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    bool ok = false;
    const double d =
        holdsNumber(value) ? value.toDouble(&ok) : value.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

FieldDef FieldDef::text(const QString& name, int size, QVariant defaultValue)
{
    FieldDef field;
    field.name = name;
    field.type = FieldType::Text;
    field.size = size;
    field.defaultValue = std::move(defaultValue);
    return field;
}

// The size follows from the type and is 0 for Text, with which coerceToField would refuse every
// non-empty text; Text columns are built with text() instead.
FieldDef FieldDef::of(const QString& name, FieldType type, QVariant defaultValue)
{
    FieldDef field;
    field.name = name;
    field.type = type;
    field.size = storageSize(type);
    field.defaultValue = std::move(defaultValue);
    return field;
}

// The pattern takes one word of letters with at most one number in brackets. "DECIMAL(10,2)" does
// not match and "INTEGER" is not a listed word, so both become Other. The original wording is not
// returned, so a caller that wants to write the column again must keep it in otherType.
void parseDeclaredType(const QString& declared, FieldType& type, int& size)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([A-Za-z]+)\s*(?:\(\s*(\d+)\s*\))?\s*$)"));
    const auto match = pattern.match(declared);
    const QString word = match.hasMatch() ? match.captured(1).toUpper() : QString();
    if (word == u"BYTE")
        type = FieldType::Byte;
    else if (word == u"SHORT")
        type = FieldType::Short;
    else if (word == u"LONG")
        type = FieldType::Long;
    else if (word == u"DOUBLE")
        type = FieldType::Double;
    else if (word == u"TEXT")
        type = FieldType::Text;
    else if (word == u"LONGTEXT")
        type = FieldType::Memo;
    else if (word == u"BOOLEAN")
        type = FieldType::Boolean;
    else
        type = FieldType::Other;

    if (type == FieldType::Text) {
        // A text without a size holds up to 255 characters, the engine's default.
        const QString digits = match.captured(2);
        size = digits.isEmpty() ? 255 : digits.toInt();
    } else {
        // A number in brackets counts for Text alone: "BYTE(4)" still has size 1.
        size = storageSize(type);
    }
}

QString declaredType(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Byte:
        return QStringLiteral("BYTE");
    case FieldType::Short:
        return QStringLiteral("SHORT");
    case FieldType::Long:
        return QStringLiteral("LONG");
    case FieldType::Double:
        return QStringLiteral("DOUBLE");
    case FieldType::Text:
        return QStringLiteral("TEXT(%1)").arg(field.size);
    case FieldType::Memo:
        return QStringLiteral("LONGTEXT");
    case FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldType::Other:
        break;
    }
    return field.otherType;
}

// Types without a range are turned away here because rangeOf would answer for them with the range
// of Long.
std::optional<std::pair<qint64, qint64>> integerRange(FieldType type)
{
    switch (type) {
    case FieldType::Byte:
    case FieldType::Short:
    case FieldType::Long: {
        const IntRange range = rangeOf(type);
        return std::pair{range.low, range.high};
    }
    default:
        return std::nullopt;
    }
}

Result<QVariant> coerceToField(const FieldDef& field, const QVariant& value)
{
    if (value.isNull())
        return QVariant();

    if (isIntegerType(field.type) || field.type == FieldType::Double) {
        const auto number = numberFrom(value);
        // Texts such as "nan" and "inf" parse as numbers. NaN would also slip through the range
        // test below, as both comparisons are false for it, and converting it to int is undefined.
        if (!number || !std::isfinite(*number))
            return fieldError(DaoErrc::TypeMismatch, field, value);
        if (field.type == FieldType::Double)
            return QVariant(*number);
        // Fractions round to the nearest integer, halves to even, as the
        // engine's numeric conversion did.
        const double rounded = std::nearbyint(*number);
        // The range is tested after rounding: for a Byte 255.4 becomes 255 and is stored, 255.5
        // becomes 256 and overflows. Halves go to even, so 2.5 gives 2 and 3.5 gives 4. The test
        // also keeps the conversion to int below within bounds.
        const IntRange range = rangeOf(field.type);
        if (rounded < double(range.low) || rounded > double(range.high))
            return fieldError(DaoErrc::NumericOverflow, field, value);
        return QVariant(int(rounded));
    }

    switch (field.type) {
    case FieldType::Text:
    case FieldType::Memo: {
        const QString text = value.toString();
        // The length counts UTF-16 units, so a character outside the basic plane, such as an
        // emoji, takes two.
        if (field.type == FieldType::Text && text.size() > field.size)
            return fieldError(DaoErrc::TextTooLong, field, value);
        return QVariant(text);
    }
    case FieldType::Boolean: {
        // Words are tried first; other texts must be numbers, so "2" gives true, "0" false and
        // "maybe" TypeMismatch.
        if (value.typeId() == QMetaType::QString) {
            const QString word = value.toString().trimmed().toLower();
            if (word == u"true" || word == u"yes" || word == u"on")
                return QVariant(true);
            if (word == u"false" || word == u"no" || word == u"off")
                return QVariant(false);
        }
        const auto number = numberFrom(value);
        if (!number)
            return fieldError(DaoErrc::TypeMismatch, field, value);
        return QVariant(*number != 0.0);
    }
    default:
        return value;
    }
}

QVariant fromStorage(const FieldDef& field, const QVariant& stored)
{
    if (stored.isNull())
        return QVariant();
    switch (field.type) {
    case FieldType::Byte:
    case FieldType::Short:
    case FieldType::Long: {
        bool ok = false;
        const qlonglong n = stored.toLongLong(&ok);
        // A stored value that does not convert, such as the text "abc", is handed back unchanged
        // rather than turned into 0.
        return ok ? QVariant(int(n)) : stored;
    }
    case FieldType::Double:
        return QVariant(stored.toDouble());
    case FieldType::Boolean:
        return QVariant(stored.toLongLong() != 0);
    case FieldType::Text:
    case FieldType::Memo:
        return QVariant(stored.toString());
    case FieldType::Other:
        break;
    }
    return stored;
}

QString sqlLiteral(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (holdsInteger(value))
        return QString::number(value.toLongLong());
    // Seventeen significant digits bring back the same double when read again; 0.1 is written as
    // 0.10000000000000001. A whole value such as 2.0 is written "2", which parseSqlLiteral reads
    // as an int.
    if (holdsNumber(value))
        return QString::number(value.toDouble(), 'g', 17);
    QString text = value.toString();
    text.replace(u'\'', QStringLiteral("''"));
    return u'\'' + text + u'\'';
}

QVariant parseSqlLiteral(const QString& literal)
{
    const QString text = literal.trimmed();
    if (text.isEmpty() || text.compare(u"NULL", Qt::CaseInsensitive) == 0)
        return QVariant();
    if (text.compare(u"TRUE", Qt::CaseInsensitive) == 0)
        return QVariant(1);
    if (text.compare(u"FALSE", Qt::CaseInsensitive) == 0)
        return QVariant(0);
    // Quoted text is recognised before numbers are tried, so '007' stays the text 007. The length
    // test keeps a lone quote, which both starts and ends with one, from counting as a quoted
    // text.
    if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\'')) {
        QString inner = text.mid(1, text.size() - 2);
        inner.replace(QStringLiteral("''"), QStringLiteral("'"));
        return QVariant(inner);
    }
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    // Integers beyond int stay 64-bit: 12 gives an int, 3000000000 a qlonglong.
    if (ok)
        return QVariant(n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()
                            ? QVariant(int(n))
                            : QVariant(n));
    const double d = text.toDouble(&ok);
    if (ok)
        return QVariant(d);
    // Whatever is neither quoted nor a number, such as CURRENT_TIMESTAMP, comes back as its
    // trimmed text.
    return QVariant(text);
}

} // namespace dao
