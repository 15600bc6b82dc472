#pragma once

#include <QFile>
#include <QStringList>

#include "family_sheet.h"
#include "kept_sheet.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc110/mmc110_family.h"
#include "support/shell_fixture.h"

namespace mmc110test {

// The station sheets over the program's own rows of data/sheetinfo/mmc110.sql,
// 110 listing the stations of devices 1 and 25 as the line types do.

// Read once a run.
inline const QString& stationSheetInfo()
{
    static const QString rows = [] {
        QFile file(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/sheetinfo/mmc110.sql"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no mmc110.sql");
        return QString::fromUtf8(file.readAll()) + lineTypeRow(110, {1, 25});
    }();
    return rows;
}

// Stations 203 (port 3, 2203 in tenant 2), 21 (port 5) and 1002 (port 11)
// in tenant 1; port 9 has a number in tenant 2 only.
inline QString stationPlan()
{
    return planRow(3, 1, "203", "2203") + planRow(5, 25, "21") + planRow(9, 1, "", "2209") +
           planRow(11, 25, "1002");
}

// A record of `port` with the given fields after the port; the fields the
// table has besides stay Null.
inline QString recordOf(int mmc, int port, const QString& fields)
{
    if (fields.isNull())
        return QString();
    static const QHash<int, int> fieldCount = {{110, 20}, {1101, 12}, {111, 2}, {114, 7},
                                               {119, 5},  {120, 7},   {121, 2}, {122, 2}};
    QStringList values{QString::number(port)};
    if (!fields.isEmpty())
        values += fields.split(u',');
    while (values.size() < fieldCount.value(mmc))
        values << QStringLiteral("NULL");
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n").arg(mmc).arg(values.join(u','));
}

struct StationSheet : FamilySheet
{
    explicit StationSheet(const QString& workRows = QString(), int kind = 1, int country = 0,
                          int version = kCurrentDbVersion)
        : FamilySheet(stationSheetInfo(), stationPlan() + workRows, kind, country)
    {
        state.gDbVersion = version;
        registerMmc110Family(registry);
    }
    // The same over the files already made (see KeptSheet).
    void startOver(const QString& workRows = QString(), int kind = 1, int country = 0,
                   int version = kCurrentDbVersion)
    {
        ::startOver(*this, stationPlan() + workRows, kind, country);
        state.gDbVersion = version;
    }

    // The first `count` value cells of a station's row, from column 2.
    QStringList cells(const QString& station, int count)
    {
        QStringList shown;
        const int row = rowOf(station);
        for (int col = 2; col < 2 + count; ++col)
            shown << grid().TextMatrix(row, col);
        return shown;
    }
    void type(const QString& station, const QStringList& typed)
    {
        const int row = rowOf(station);
        for (int i = 0; i < typed.size(); ++i)
            grid().setTextMatrix(row, 2 + i, typed.at(i));
    }
    QStringList stored(int mmc, int fields = -1)
    {
        return tableRows(state.gWorkDb, QString::number(mmc), u'|', fields);
    }
    // The stored record of a port, its first `fields` fields.
    QString storedOf(int mmc, int port, int fields)
    {
        for (const QString& row : stored(mmc, fields))
            if (row.section(u'|', 0, 0) == QString::number(port))
                return row;
        return QStringLiteral("<none>");
    }
};

} // namespace mmc110test
