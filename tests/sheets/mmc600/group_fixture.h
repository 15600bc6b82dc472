#pragma once

#include <algorithm>

#include <QFile>
#include <QMap>
#include <QStringList>

#include "case_lines.h"
#include "family_sheet.h"
#include "kept_sheet.h"
#include "mmc300/port_fixture.h"
#include "sheet_fixture.h"
#include "sheet_sources.h"
#include "sheets/mmc600/mmc600_family.h"

// The station group sheets (600 to 605, 6000, 6011, 6031) over the program's own rows of
// data/sheetinfo/mmc600.sql and a numbering plan of stations and group
// ports.
namespace mmc600test {

// Read once a run.
inline const QString& groupSheetInfo()
{
    static const QString rows = sheetInfoSource(QStringLiteral("mmc600.sql"));
    return rows;
}

// Table 6011 as the template makes it (among the tables of the log-in).
inline QString table6011()
{
    QFile file(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/template/login_tables.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no login_tables.sql");
    const QString sql = QString::fromUtf8(file.readAll());
    const qsizetype start = sql.indexOf(QStringLiteral("CREATE TABLE \"6011\""));
    const qsizetype end = sql.indexOf(QStringLiteral(");"), start);
    if (start < 0 || end < 0)
        qFatal("no table 6011 in login_tables.sql");
    return sql.mid(start, end + 2 - start) + u'\n';
}

inline LangTable groupTexts()
{
    LangTable texts;
    texts.insert(2247, 0, QStringLiteral("No data"));
    texts.insert(8000, 0, QStringLiteral("TENANT"));
    texts.insert(8004, 0, QStringLiteral("MEMBER"));
    texts.insert(10000, 0, QStringLiteral("None"));
    texts.insert(9222, 0, QStringLiteral("DAY"));
    texts.insert(8342, 0, QStringLiteral("NIGHT"));
    texts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    texts.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    texts.insert(9424, 0, QStringLiteral("is not a number this field can hold (%1 to %2)."));
    texts.insert(9426, 0, QStringLiteral("is no station number of this tenant."));
    return texts;
}

// Stations 201 (port 1, 2201 in tenant 2), 202 (port 2, 2202), 203 (port
// 3, tenant 1 only), port 4 (2204, tenant 2 only) and 2005 (port 5). The
// group ports from `base`: groups 0 (500, 2500), 1 (501, 2501), 2 (502),
// 3 (2503 in tenant 2 only), 9 (509), 19 (519), 29 (529) and 49 (549), in
// that order in the table.
inline QString stationPlan()
{
    return planRow(1, 1, "201", "2201") + planRow(2, 1, "202", "2202") + planRow(3, 1, "203") +
           planRow(4, 1, "", "2204") + planRow(5, 1, "2005");
}

inline QString groupPlan(int base)
{
    QString rows = stationPlan();
    rows += planRow(base, 102, "500", "2500") + planRow(base + 1, 102, "501", "2501") +
            planRow(base + 2, 102, "502") + planRow(base + 3, 102, "", "2503");
    for (const int group : {9, 19, 29, 49})
        rows += planRow(base + group, 102, QString::number(500 + group));
    return rows;
}

// The shape of a group table's record: its field count and its port fields.
struct RecordShape
{
    int fields;
    int firstPort;
    int lastPort;
};

inline RecordShape recordShape(int mmc)
{
    switch (mmc) {
    case 601:
        return {61, 6, 54};
    case 6011:
        return {16, 6, 14};
    case 6000:
        return {59, 6, 54};
    case 603:
        return {103, 2, 100};
    case 6031:
        return {7, 2, 5};
    case 604:
        return {101, 2, 100};
    case 605:
        return {10, 2, 9};
    }
    qFatal("no record shape of MMC %d", mmc);
}

// A record of a group table (601, 6011, 6000, 603, 6031, 604, 605): the
// tenant, the group (or zone) and the given fields by position; the port
// fields hold 32767 and the others Null where not given.
inline QString groupRecord(int mmc, int tenant, int group, const QMap<int, QString>& fields)
{
    const RecordShape shape = recordShape(mmc);
    QStringList values{QString::number(tenant), QString::number(group)};
    for (int field = 2; field < shape.fields; ++field)
        values << fields.value(field, field >= shape.firstPort && field <= shape.lastPort
                                          ? QStringLiteral("32767")
                                          : QStringLiteral("NULL"));
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n").arg(mmc).arg(values.join(u", "));
}

// A record of a group table with port fields from the first on (603,
// 6031, 604, 605: its members): `members`, then Null in the further ones,
// as a file from the system may hold them; its other fields Null.
inline QString nullPaddedRecord(int mmc, int tenant, int group, const QStringList& members)
{
    const RecordShape shape = recordShape(mmc);
    QMap<int, QString> fields;
    for (int field = shape.firstPort; field <= shape.lastPort; ++field)
        fields.insert(field, members.value(field - shape.firstPort, QStringLiteral("NULL")));
    return groupRecord(mmc, tenant, group, fields);
}

// The device-103 ports from `base`: groups 0 (600, 2600), 1 (601), 2 (2602
// in tenant 2 only) and 3 (603), in that order in the table.
inline QString devicePlan(int base)
{
    return planRow(base, 103, "600", "2600") + planRow(base + 1, 103, "601") +
           planRow(base + 2, 103, "", "2602") + planRow(base + 3, 103, "603");
}

// A text followed by blanks up to `width`, as the print fills its columns.
inline QString filled(const QString& text, int width)
{
    return text.leftJustified(width, u' ');
}

// What a save changed in a table, its records compared in table order:
// "record i field f: was -> now" for each field changed, "added: ..." with
// the first `shownFields` fields of each record come, "gone: ..." for each
// record gone; joined by "; ", "" for no change.
inline QString tableChanges(const QStringList& before, const QStringList& after, int shownFields)
{
    QStringList said;
    const int common = int(std::min(before.size(), after.size()));
    for (int i = 0; i < common; ++i) {
        const QStringList was = before.at(i).split(u'|');
        const QStringList now = after.at(i).split(u'|');
        for (int field = 0; field < std::max(was.size(), now.size()); ++field)
            if (was.value(field) != now.value(field))
                said << QStringLiteral("record %1 field %2: %3 -> %4")
                            .arg(i)
                            .arg(field)
                            .arg(was.value(field), now.value(field));
    }
    for (int i = common; i < after.size(); ++i)
        said << QStringLiteral("added: ") + after.at(i).split(u'|').mid(0, shownFields).join(u'|');
    for (int i = common; i < before.size(); ++i)
        said << QStringLiteral("gone: ") + before.at(i);
    return said.join(QStringLiteral("; "));
}

struct GroupSheet : FamilySheet
{
    explicit GroupSheet(int kind = 1, const QString& workRows = QString(),
                        int version = kCurrentDbVersion)
        : FamilySheet(groupSheetInfo(), table6011() + workRows, kind)
    {
        startState(version);
        registerMmc600Family(registry);
    }
    // The same over the files already made (see KeptSheet).
    void startOver(int kind, const QString& workRows = QString(), int version = kCurrentDbVersion)
    {
        ::startOver(*this, workRows, kind);
        startState(version);
    }

    // The column whose row 1 shows `station`.
    int colOf(const QString& station)
    {
        for (int col = grid().FixedCols(); col < grid().Cols(); ++col)
            if (grid().TextMatrix(1, col) == station)
                return col;
        qFatal("no column of station %s", qPrintable(station));
    }
    // The cells of a group's column from `first` to `last`, joined by "|".
    QString column(const QString& station, int first, int last)
    {
        QStringList cells;
        const int col = colOf(station);
        for (int row = first; row <= last; ++row)
            cells << grid().TextMatrix(row, col);
        return cells.join(u'|');
    }
    void type(const QString& station, int row, const QString& text)
    {
        grid().setTextMatrix(row, colOf(station), text);
    }
    // Row 0 of every data column, joined by ",".
    QString groups()
    {
        QStringList cells;
        for (int col = grid().FixedCols(); col < grid().Cols(); ++col)
            cells << grid().TextMatrix(0, col);
        return cells.join(u',');
    }
    // Every record of a table, its fields joined by "|".
    using FamilySheet::stored;
    // The record of a tenant's group, its fields joined by "|"; "" for none.
    QString stored(int mmc, int tenant, int group)
    {
        const QString key = QStringLiteral("%1|%2|").arg(tenant).arg(group);
        for (const QString& row : tableRows(state.gWorkDb, QString::number(mmc)))
            if (row.startsWith(key))
                return row;
        return QString();
    }
    // Fields of that record by position.
    QString storedField(int mmc, int tenant, int group, int field)
    {
        return stored(mmc, tenant, group).section(u'|', field, field);
    }

private:
    void startState(int version)
    {
        state.gDbVersion = version;
        state.gLangTexts = groupTexts();
    }
};

} // namespace mmc600test
