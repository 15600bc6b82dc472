#pragma once

#include <QFile>
#include <QRegularExpression>

#include "case_lines.h"
#include "family_sheet.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc300/mmc300_family.h"

// The port sheets over their own sheet information (data/sheetinfo/
// mmc300.sql, its kinds() and versions() calls written out as the data
// build writes them) and a numbering plan of lines and stations.

// The masks of kinds('..') and versions('..'), as the program database has them.
inline QString writtenOut(QString sql)
{
    static const QRegularExpression kinds(QStringLiteral("kinds\\('([^']*)'\\)"));
    static const QRegularExpression versions(QStringLiteral("versions\\('(\\d*)-(\\d*)'\\)"));
    for (auto match = kinds.match(sql); match.hasMatch(); match = kinds.match(sql)) {
        QString text(37, u'0');
        for (const QString& part : match.captured(1).split(u',')) {
            const QStringList ends = part.split(u'-');
            for (int k = ends.first().toInt(); k <= ends.last().toInt(); ++k)
                text[k - 1] = u'1';
        }
        sql.replace(match.capturedStart(), match.capturedLength(), u'\'' + text + u'\'');
    }
    for (auto match = versions.match(sql); match.hasMatch(); match = versions.match(sql)) {
        const int low = match.captured(1).isEmpty() ? 0 : match.captured(1).toInt();
        const int high = match.captured(2).isEmpty() ? 99999 : match.captured(2).toInt();
        sql.replace(
            match.capturedStart(), match.capturedLength(),
            QStringLiteral("'%1%2'").arg(low, 5, 10, QChar(u'0')).arg(high, 5, 10, QChar(u'0')));
    }
    return sql;
}

inline QString portSheetInfo()
{
    QFile file(QStringLiteral(VARNIK_DATA_SOURCE_DIR "/sheetinfo/mmc300.sql"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no mmc300.sql");
    return writtenOut(QString::fromUtf8(file.readAll()));
}

// Lines 701 (port 3, 2701 in tenant 2), 702 (port 5, a BRI line) and 703
// (port 13, "7'3" in tenant 2); port 9 a line with a tenant-2 number only;
// stations 201 (port 11) and 202 (port 12, none in tenant 2).
inline QString portPlan()
{
    return planRow(3, 7, "701", "2701") + planRow(5, 24, "702") + planRow(9, 7, "", "2709") +
           planRow(11, 1, "201", "2201") + planRow(12, 1, "202") +
           planRow(13, 7, "703", "7''3"); // 7'3 in SQL
}

inline LangTable portTexts()
{
    LangTable texts;
    texts.insert(10000, 0, QStringLiteral("None"));
    texts.insert(10001, 0, QStringLiteral("All"));
    texts.insert(9222, 0, QStringLiteral("DAY"));
    texts.insert(8342, 0, QStringLiteral("NIGHT"));
    texts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    texts.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    texts.insert(9424, 0, QStringLiteral("is not a number this field can hold (%1 to %2)."));
    texts.insert(9426, 0, QStringLiteral("is no station number of this tenant."));
    return texts;
}

// A record of `mmc`: the values after the port.
inline QString portRecordOf(int mmc, int port, const QString& fields)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3);\n").arg(mmc).arg(port).arg(fields);
}

struct PortSheet : FamilySheet
{
    explicit PortSheet(const QString& workRows = QString(), int kind = 1, int country = 0)
        : FamilySheet(portSheetInfo(), portPlan() + workRows, kind, country)
    {
        state.gLangTexts = portTexts();
        registerMmc300Family(registry);
    }

    void type(const QString& station, int col, const QString& typed)
    {
        grid().setTextMatrix(rowOf(station), col, typed);
    }
    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }
    // The record of one port, its fields joined by "|".
    QString storedOf(int mmc, int port)
    {
        for (const QString& row : stored(mmc))
            if (row.section(u'|', 0, 0) == QString::number(port))
                return row;
        return QString();
    }
};
