#pragma once

// Which tables of the working file a step wrote, and whether what they hold
// still equals the stored full file: triggers note every insert, update and
// delete, so only those tables are compared.

#include <QSet>
#include <QtTest>

#include "platform/dao/database.h"
#include "support/shell_fixture.h"

namespace everysheet {

class WrittenTables
{
public:
    // Watches the working file `db`, whose records `storedPath` holds.
    WrittenTables(dao::Database& db, const QString& storedPath) : m_db(db)
    {
        QVERIFY_RESULT(db.execute(QStringLiteral("ATTACH DATABASE ? AS stored"), {storedPath}));
        QVERIFY_RESULT(db.execute(
            QStringLiteral("CREATE TEMP TABLE written (name TEXT PRIMARY KEY) WITHOUT ROWID")));
        auto tables = db.tableNames();
        QVERIFY_RESULT(tables);
        m_tables = *tables;
        for (const QString& table : m_tables) {
            const QString quoted = dao::quoteIdentifier(table);
            const QString name = table;
            for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
                const QString trigger = dao::quoteIdentifier(
                    QStringLiteral("written_%1_%2").arg(table, QLatin1String(event)));
                QVERIFY_RESULT(
                    db.execute(QStringLiteral("CREATE TEMP TRIGGER %1 AFTER %2 ON main.%3 BEGIN "
                                              "INSERT OR IGNORE INTO written VALUES (%4); END")
                                   .arg(trigger, QLatin1String(event), quoted,
                                        dao::quoteIdentifier(name).replace(u'"', u'\''))));
            }
        }
    }

    // The tables written since the last call.
    QStringList take()
    {
        QStringList names;
        auto rows = m_db.openQuery(QStringLiteral("SELECT name FROM temp.written"));
        for (; rows && !rows->isEOF(); rows->moveNext())
            names << rows->value(0).toString();
        if (!names.isEmpty() && !m_db.execute(QStringLiteral("DELETE FROM temp.written")))
            qFatal("the record of written tables cannot be emptied");
        return names;
    }

    // Whether a table holds just the records of the stored file.
    bool unchanged(const QString& table)
    {
        const QString quoted = dao::quoteIdentifier(table);
        auto differing = m_db.scalar(
            QStringLiteral("SELECT (SELECT count(*) FROM main.%1) != (SELECT count(*) FROM "
                           "stored.%1) OR EXISTS (SELECT * FROM main.%1 EXCEPT SELECT * FROM "
                           "stored.%1) OR EXISTS (SELECT * FROM stored.%1 EXCEPT SELECT * FROM "
                           "main.%1)")
                .arg(quoted));
        return differing && differing->toInt() == 0;
    }

    // The first record of the table that differs from the stored one.
    QString difference(const QString& table)
    {
        const QString quoted = dao::quoteIdentifier(table);
        auto now = m_db.openQuery(
            QStringLiteral("SELECT * FROM main.%1 EXCEPT SELECT * FROM stored.%1").arg(quoted));
        auto was = m_db.openQuery(
            QStringLiteral("SELECT * FROM stored.%1 EXCEPT SELECT * FROM main.%1").arg(quoted));
        return QStringLiteral("%1 -> %2").arg(firstRecord(was), firstRecord(now));
    }

    // Puts the stored records back.
    void restore(const QString& table)
    {
        const QString quoted = dao::quoteIdentifier(table);
        QVERIFY_RESULT(m_db.execute(QStringLiteral("DELETE FROM main.%1").arg(quoted)));
        QVERIFY_RESULT(m_db.execute(
            QStringLiteral("INSERT INTO main.%1 SELECT * FROM stored.%1").arg(quoted)));
        take();
    }

private:
    static QString firstRecord(Result<dao::Recordset>& rows)
    {
        if (!rows)
            return rows.error().message;
        if (rows->isEOF())
            return QStringLiteral("(none)");
        QStringList cells;
        for (int i = 0; i < rows->fieldCount(); ++i)
            cells << (rows->value(i).isNull() ? QStringLiteral("<null>")
                                              : rows->value(i).toString());
        return cells.join(u'|');
    }

    dao::Database& m_db;
    QStringList m_tables;
};

} // namespace everysheet
