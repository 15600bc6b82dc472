#pragma once

#include <QMap>
#include <QStringList>

#include "group_fixture.h"
#include "sheet/port_rows.h"

// The UCD group sheet 607 over the station group fixture: groups of type 2
// in 601 (6011 on kinds 17 and 18), their records in 607.
namespace mmc600test {

// Stations 201 to 2005 of the group fixture; the group ports from `base`:
// group 1 (501, 2501 in tenant 2), group 3 (531), group 5 (2505 in tenant
// 2 only) and group 9 (509).
inline QString ucdPlan(int base)
{
    return stationPlan() + planRow(base + 1, 102, "501", "2501") + planRow(base + 3, 102, "531") +
           planRow(base + 5, 102, "", "2505") + planRow(base + 9, 102, "509");
}

// A station group of the tenant in 601 (6011 on kinds 17 and 18), of `type`.
inline QString ucdGroup(int kind, int tenant, int group, int type = 2)
{
    return groupRecord(kind == 17 || kind == 18 ? 6011 : 601, tenant, group,
                       {{2, QString::number(type)}});
}

// A record of 607: tenant, group and fields 2 to 22 as given, Null where not.
inline QString ucdRecord(int tenant, int group, const QMap<int, QString>& fields)
{
    QStringList values{QString::number(tenant), QString::number(group)};
    for (int field = 2; field <= 22; ++field)
        values << fields.value(field, QStringLiteral("NULL"));
    return QStringLiteral("INSERT INTO \"607\" VALUES (%1);\n").arg(values.join(u", "));
}

// "2=0,7=6,6=8" as fields by position.
inline QMap<int, QString> ucdFields(const QString& text)
{
    QMap<int, QString> fields;
    for (const QString& pair : text.split(u',', Qt::SkipEmptyParts))
        fields.insert(pair.section(u'=', 0, 0).toInt(), pair.section(u'=', 1));
    return fields;
}

struct UcdSheet : GroupSheet
{
    void startOver(int kind, const QString& workRows, int version = kCurrentDbVersion,
                   int country = 0)
    {
        GroupSheet::startOver(kind, workRows, version);
        state.gCountryCode = country;
        state.gLangTexts.insert(10001, 0, QStringLiteral("All"));
    }

    // The row of a group.
    int groupRow(int group)
    {
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            if (grid().TextMatrix(row, 0) == QString::number(group))
                return row;
        qFatal("no row of group %d", group);
    }
    QString cell(int group, int col) { return grid().TextMatrix(groupRow(group), col); }
    void typeIn(int group, int col, const QString& text)
    {
        grid().setTextMatrix(groupRow(group), col, text);
    }
};

} // namespace mmc600test
