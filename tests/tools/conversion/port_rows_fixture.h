#pragma once

// The port-keyed tables of converted files as text, and complete card
// tables for a source, for the topics of the cross-kind conversions.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "cards/card_layouts.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "support/file_fixture.h"

using PortRows = QMap<int, QString>;

// Tables 999 and 9991 as complete as the card layout of the kind has them.
inline QString completeCardTables(int kind)
{
    const KindCardLayout layout = *kindCardLayout(kind);
    QString sql;
    for (int cabinet = 0; cabinet < layout.cabinets; ++cabinet)
        for (int slot = 0; slot < layout.slotCards.size(); ++slot)
            sql += QStringLiteral("INSERT INTO \"999\" (cabinet_no, slot_no, card_id) "
                                  "VALUES (%1, %2, %3);\n")
                       .arg(cabinet)
                       .arg(slot)
                       .arg(layout.slotCards.at(slot));
    for (const CardPortRun& run : layout.ports)
        for (int port = run.first; port <= run.last; ++port)
            sql += QStringLiteral("INSERT INTO \"9991\" VALUES (%1, %2, %3, %4, %5);\n")
                       .arg(port)
                       .arg(run.device)
                       .arg(run.cabinet)
                       .arg(run.slot)
                       .arg(*placeOf(run, port));
    return sql;
}

// Port -> "device|numbers..." of a table keyed by its first field.
inline PortRows rowsByPort(dao::Database& db, int mmc)
{
    PortRows rows;
    for (const QString& row : tableRows(db, QString::number(mmc))) {
        const qsizetype bar = row.indexOf(u'|');
        rows.insert(row.left(bar).toInt(), row.mid(bar + 1));
    }
    return rows;
}

inline QStringList portsWithTwoRows(dao::Database& db, int mmc)
{
    QStringList twice;
    auto ports = db.openQuery(QStringLiteral("SELECT port_no FROM \"%1\" GROUP BY port_no "
                                             "HAVING COUNT(*) > 1")
                                  .arg(mmc));
    if (!ports)
        return {ports.error().message};
    for (ports->moveFirst(); !ports->isEOF(); ports->moveNext())
        twice << ports->value(0).toString();
    return twice;
}

inline QList<int> portRange(int first, int last)
{
    QList<int> ports;
    for (int port = first; port <= last; ++port)
        ports << port;
    return ports;
}
