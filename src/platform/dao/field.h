#pragma once

#include <optional>
#include <utility>

#include <QString>
#include <QVariant>

#include "platform/result.h"

namespace dao {

/// Column types as declared in the schemas: BYTE, SHORT, LONG, DOUBLE,
/// TEXT(n), LONGTEXT (a memo) and BOOLEAN. Anything else is Other and passes
/// unchecked. Memo is declared LONGTEXT, not MEMO: the engine would give a
/// column declared MEMO numeric affinity and turn a text like "007" into 7.
enum class FieldType
{
    Byte,
    Short,
    Long,
    Double,
    Text,
    Memo,
    Boolean,
    Other
};

/// One column of a table. `size` is the maximum length in characters for
/// Text and the storage size in bytes for the numeric types (0 for Memo).
/// `defaultValue` is Null (an invalid QVariant) when the column has none.
struct FieldDef
{
    QString name;
    FieldType type = FieldType::Other;
    int size = 0;
    QVariant defaultValue;
    bool required = false;
    /// The declared type as written, for Other columns, so a rebuild keeps it.
    QString otherType;

    static FieldDef text(const QString& name, int size, QVariant defaultValue = {});
    static FieldDef of(const QString& name, FieldType type, QVariant defaultValue = {});
};

/// Reads a declared column type ("TEXT(20)", "byte", "SHORT") into type and size.
void parseDeclaredType(const QString& declared, FieldType& type, int& size);

/// The declared type written for a field: the inverse of parseDeclaredType.
QString declaredType(const FieldDef& field);

/// Converts `value` to what `field` stores, or refuses it: NumericOverflow
/// for a number outside the type's range, TextTooLong for a text over its
/// size, TypeMismatch for a value that is no number where one is needed.
/// Null passes as Null. Booleans are returned as bool and stored as 1 or 0.
Result<QVariant> coerceToField(const FieldDef& field, const QVariant& value);

/// The numbers an integer type holds (Byte, Short, Long), lowest and
/// highest; none for the other types.
std::optional<std::pair<qint64, qint64>> integerRange(FieldType type);

/// A value as read back from storage, typed by its field: int for the
/// integer types, bool for Boolean, QString for texts, double for Double.
QVariant fromStorage(const FieldDef& field, const QVariant& stored);

/// Whether a variant holds a number type (Booleans included), not a text.
bool holdsNumber(const QVariant& value);
/// Whether a variant holds an integer type (Booleans excluded).
bool holdsInteger(const QVariant& value);
/// The number a variant stands for: numbers as they are, Booleans as 1 or 0,
/// texts when the whole trimmed text is a number; nothing otherwise.
std::optional<double> numberFrom(const QVariant& value);

/// A constant as SQL text, for the few places SQL has no bound values
/// (column defaults in table definitions). Texts are quoted and escaped.
QString sqlLiteral(const QVariant& value);

/// Parses a default as the engine reports it ('text', 12, NULL, TRUE).
QVariant parseSqlLiteral(const QString& literal);

} // namespace dao
