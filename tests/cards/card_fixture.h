#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "cards/card_tables.h"
#include "platform/dao/transaction.h"
#include "sheet/sheet_harness.h"

// A working file of a system kind with the test's own card tables, and the
// card layout read from it.

// A record of table 999; a card below 0 stays Null.
inline QString slotRecord(int cabinet, int slot, int card)
{
    return QStringLiteral(
               "INSERT INTO \"999\" (cabinet_no, slot_no, card_id) VALUES (%1, %2, %3);\n")
        .arg(cabinet)
        .arg(slot)
        .arg(card < 0 ? QStringLiteral("NULL") : QString::number(card));
}

// A record of table 9991; a device below 0 stays Null.
inline QString portRecord(int port, int device, int cabinet = 0, int slot = 0, int place = 0)
{
    return QStringLiteral("INSERT INTO \"9991\" VALUES (%1, %2, %3, %4, %5);\n")
        .arg(port)
        .arg(device < 0 ? QStringLiteral("NULL") : QString::number(device))
        .arg(cabinet)
        .arg(slot)
        .arg(place);
}

struct CardFile : SheetHarness
{
    CardFile(int kind, const QString& workRows = QString(), const QString& infoRows = QString())
        : SheetHarness(infoRows, workRows, kind)
    {}

    // The cards of a cabinet's 12 slots as held in memory.
    QList<int> cabinetCards(int cabinet = 0) const
    {
        QList<int> cards;
        for (int slot = 0; slot < 12; ++slot)
            cards << data.gCardOfSlot[size_t(slot * 3 + cabinet)];
        return cards;
    }

    QList<int> devices(const QList<int>& ports) const
    {
        QList<int> found;
        for (int port : ports)
            found << data.gCardPortType[size_t(port)];
        return found;
    }

    // The records of both card tables.
    QStringList cardTables()
    {
        return tableRows(state.gWorkDb, QStringLiteral("999")) +
               tableRows(state.gWorkDb, QStringLiteral("9991"));
    }

    // The completion as the save runs it: in its transaction.
    Result<void> complete()
    {
        auto tx = state.gWorkDb.transaction();
        if (!tx)
            return tx.error();
        if (auto completed = completeCardTables(state, data); !completed)
            return completed;
        return tx->commit();
    }

    // The record of a port, as "device|cabinet|slot|place".
    QString portRow(int port)
    {
        auto rows = state.gWorkDb.openTable(QStringLiteral("9991"),
                                            dao::Criteria().eq(QStringLiteral("port_no"), port));
        if (!rows || rows->recordCount() != 1)
            return QStringLiteral("none or many");
        QStringList cells;
        for (int i = 1; i < 5; ++i)
            cells << (rows->value(i).isNull() ? QStringLiteral("-") : rows->value(i).toString());
        return cells.join(u'|');
    }

    QString slotRow(int cabinet, int slot)
    {
        auto rows = state.gWorkDb.openTable(QStringLiteral("999"),
                                            dao::Criteria()
                                                .eq(QStringLiteral("cabinet_no"), cabinet)
                                                .eq(QStringLiteral("slot_no"), slot));
        if (!rows || rows->recordCount() != 1)
            return QStringLiteral("none or many");
        return rows->value(2).isNull() ? QStringLiteral("-") : rows->value(2).toString();
    }

    int count(const QString& table) { return int(tableRows(state.gWorkDb, table).size()); }
};
