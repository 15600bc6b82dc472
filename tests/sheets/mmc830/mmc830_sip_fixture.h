#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "sheet_fixture.h"

// Records of table 837 for the SIP sheets: every field by position, 66 in
// all, Null where a test gives none.
namespace mmc830test {

using SipFields = QMap<int, int>;

constexpr int kSipFields = 66;

inline QStringList sipValues(const SipFields& fields, const QString& null)
{
    QStringList values;
    for (int field = 0; field < kSipFields; ++field)
        values << (fields.contains(field) ? QString::number(fields.value(field)) : null);
    return values;
}

// The SQL that adds the record.
inline QString sipInsert(const SipFields& fields)
{
    return recordRows(837, {sipValues(fields, QStringLiteral("NULL")).join(QStringLiteral(", "))});
}

// The record as the table holds it, "|" between fields.
inline QString sipStored(const SipFields& fields)
{
    return sipValues(fields, QStringLiteral("<null>")).join(u'|');
}

// `text` as character codes from `first`, 32 after it up to `count` fields.
inline SipFields sipCodes(SipFields fields, int first, const QString& text, int count)
{
    for (int i = 0; i < count; ++i)
        fields.insert(first + i, i < text.size() ? text.at(i).unicode() : 32);
    return fields;
}

// The stored record of `item`; "" for none.
inline QString sipRecordOf(const QStringList& stored, int item)
{
    for (const QString& record : stored)
        if (record.section(u'|', 0, 0) == QString::number(item))
            return record;
    return QString();
}

} // namespace mmc830test
