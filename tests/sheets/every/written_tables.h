#pragma once

// Which tables of the working file a step wrote, and whether what they hold
// still equals the stored full file: triggers note every insert, update and
// delete, so only those tables are compared.

#include <algorithm>

#include <QSet>
#include <QtTest>

#include "platform/dao/database.h"
#include "support/shell_fixture.h"

namespace everysheet {

// The table of a file of records no sheet shows that says it notes only the
// tables the working file held records of (the new file, whose tables are
// mostly empty): a table it does not note holds none to keep.
inline const QString kHiddenOfHeldTablesOnly = QStringLiteral("held_tables_only");

// Tables whose records no key names: record p belongs to row p of the
// sheet (854's times). What a step changed in them is told place by place.
inline bool recordsByPlace(const QString& table)
{
    return table == QLatin1String("854");
}

inline QString recordText(const QVariantList& record)
{
    QStringList cells;
    for (const QVariant& value : record)
        cells << (value.isNull() ? QStringLiteral("<null>") : value.toString());
    return cells.join(u'|');
}

class WrittenTables
{
public:
    // Watches the working file `db`, whose records `storedPath` holds. A
    // connection watched before, whose file took a stored file's records
    // since (working_copy.h), keeps its triggers: what they noted and the
    // records kept as before are forgotten.
    WrittenTables(dao::Database& db, const QString& storedPath) : m_db(db)
    {
        auto attached = db.scalar(
            QStringLiteral("SELECT count(*) FROM pragma_database_list WHERE name = 'stored'"));
        QVERIFY_RESULT(attached);
        if (attached->toInt() > 0)
            QVERIFY_RESULT(db.execute(QStringLiteral("DETACH DATABASE stored")));
        QVERIFY_RESULT(db.execute(QStringLiteral("ATTACH DATABASE ? AS stored"), {storedPath}));
        attachHidden(storedPath + QStringLiteral(".hidden"));
        auto tables = db.tableNames();
        QVERIFY_RESULT(tables);
        m_tables = *tables;
        // The records kept as before by the last watch.
        for (const QString& kept : tempNames(QStringLiteral("table"), QStringLiteral("before_*")))
            QVERIFY_RESULT(
                db.execute(QStringLiteral("DROP TABLE temp.%1").arg(dao::quoteIdentifier(kept))));
        const QStringList triggers =
            tempNames(QStringLiteral("trigger"), QStringLiteral("written_*"));
        if (triggers.size() == 3 * m_tables.size()) {
            QVERIFY_RESULT(db.execute(QStringLiteral("DELETE FROM temp.written")));
            return;
        }
        // A table dropped since takes its triggers with it: the watch is
        // made again.
        for (const QString& trigger : triggers)
            QVERIFY_RESULT(db.execute(
                QStringLiteral("DROP TRIGGER temp.%1").arg(dao::quoteIdentifier(trigger))));
        // Made in one transaction: alone, each trigger would commit the
        // connection's schema on its own.
        auto transaction = db.transaction();
        QVERIFY_RESULT(transaction);
        QVERIFY_RESULT(db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.written")));
        QVERIFY_RESULT(db.execute(
            QStringLiteral("CREATE TEMP TABLE written (name TEXT PRIMARY KEY) WITHOUT ROWID")));
        for (const QString& table : std::as_const(m_tables)) {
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
        QVERIFY_RESULT(transaction->commit());
    }

    // The tables written since the last call. Each of them that holds
    // records no sheet shows is compared with them: what is lost of them is
    // told by takeHidden().
    QStringList take()
    {
        const QStringList names = takeNames();
        for (const QString& name : names)
            noteHidden(name);
        return names;
    }

    // What the writes taken since the last call did to the records no sheet
    // shows (the stored file's own, noted beside it).
    struct Hidden
    {
        // Whether the stored file has its records no sheet shows noted.
        bool noted = false;
        // The tables written, each with how many such records it holds.
        QMap<QString, int> written;
        // The tables that lost one, each with those lost.
        QMap<QString, QString> lost;
    };
    Hidden takeHidden()
    {
        Hidden hidden{m_hiddenNoted, {}, {}};
        std::swap(hidden.written, m_hiddenWritten);
        std::swap(hidden.lost, m_hiddenLost);
        return hidden;
    }

private:
    QStringList takeNames()
    {
        QStringList names;
        auto rows = m_db.openQuery(QStringLiteral("SELECT name FROM temp.written"));
        for (; rows && !rows->isEOF(); rows->moveNext())
            names << rows->value(0).toString();
        if (!names.isEmpty() && !m_db.execute(QStringLiteral("DELETE FROM temp.written")))
            qFatal("the record of written tables cannot be emptied");
        for (const QString& name : std::as_const(names))
            m_dirty.insert(name);
        return names;
    }

    // Notes the stored file's records no sheet shows from the file
    // `hiddenPath`, where there is one, as the database `hidden`.
    void attachHidden(const QString& hiddenPath)
    {
        auto attached = m_db.scalar(
            QStringLiteral("SELECT count(*) FROM pragma_database_list WHERE name = 'hidden'"));
        QVERIFY_RESULT(attached);
        if (attached->toInt() > 0)
            QVERIFY_RESULT(m_db.execute(QStringLiteral("DETACH DATABASE hidden")));
        m_hiddenNoted = QFile::exists(hiddenPath);
        m_hiddenOfHeldOnly = false;
        if (!m_hiddenNoted)
            return;
        QVERIFY_RESULT(m_db.execute(QStringLiteral("ATTACH DATABASE ? AS hidden"), {hiddenPath}));
        auto tables = m_db.openQuery(
            QStringLiteral("SELECT name FROM hidden.sqlite_master WHERE type = 'table'"));
        QVERIFY_RESULT(tables);
        for (; !tables->isEOF(); tables->moveNext()) {
            const QString table = tables->value(0).toString();
            if (table == kHiddenOfHeldTablesOnly) {
                m_hiddenOfHeldOnly = true;
                continue;
            }
            auto count = m_db.scalar(
                QStringLiteral("SELECT count(*) FROM hidden.%1").arg(dao::quoteIdentifier(table)));
            QVERIFY_RESULT(count);
            m_hiddenCount.insert(table, count->toInt());
        }
    }

    // Notes a table written, and those of its records no sheet shows that
    // it no longer holds as it held them (value and type alike), as many
    // times as it held them.
    void noteHidden(const QString& table)
    {
        if (!m_hiddenNoted || (m_hiddenOfHeldOnly && !m_hiddenCount.contains(table)))
            return;
        const int count = m_hiddenCount.value(table);
        m_hiddenWritten[table] = std::max(m_hiddenWritten.value(table), count);
        if (count == 0 || m_hiddenLost.contains(table))
            return;
        QString& lostQuery = m_hiddenQuery[table];
        if (lostQuery.isEmpty()) {
            auto fields = m_db.fields(table);
            QVERIFY_RESULT(fields);
            QStringList columns;
            QStringList alike;
            QStringList sameType;
            for (const dao::FieldDef& field : *fields) {
                const QString column = dao::quoteIdentifier(field.name);
                columns << column;
                alike << QStringLiteral("m.%1 IS h.%1").arg(column);
                sameType << QStringLiteral("quote(m.%1) = quote(h.%1)").arg(column);
            }
            lostQuery = QStringLiteral("SELECT %2 FROM (SELECT *, row_number() OVER (PARTITION BY "
                                       "%2) AS hidden_n FROM hidden.%1) AS h WHERE hidden_n > "
                                       "(SELECT count(*) FROM main.%1 AS m WHERE %3)")
                            .arg(dao::quoteIdentifier(table), columns.join(u','),
                                 (alike + sameType).join(QStringLiteral(" AND ")));
        }
        auto lost = m_db.openQuery(lostQuery);
        if (!lost)
            qFatal("%s: %s", qPrintable(table), qPrintable(lost.error().message));
        QStringList said;
        for (; !lost->isEOF(); lost->moveNext()) {
            QVariantList record;
            for (int i = 0; i < lost->fieldCount(); ++i)
                record << lost->value(i);
            said << recordText(record);
        }
        if (!said.isEmpty())
            m_hiddenLost.insert(table, said.join(QStringLiteral("; ")));
    }

public:
    // Whether a table holds just the records it held before: those of the
    // stored file, or those kept by keepAsBefore.
    bool unchanged(const QString& table)
    {
        const QString quoted = dao::quoteIdentifier(table);
        const QString before = beforeOf(table);
        auto differing = m_db.scalar(
            QStringLiteral("SELECT (SELECT count(*) FROM main.%1) != (SELECT count(*) FROM "
                           "%2) OR EXISTS (SELECT * FROM main.%1 EXCEPT SELECT * FROM "
                           "%2) OR EXISTS (SELECT * FROM %2 EXCEPT SELECT * FROM "
                           "main.%1)")
                .arg(quoted, before));
        return differing && differing->toInt() == 0;
    }

    // The first record of the table that differs from the one before.
    QString difference(const QString& table)
    {
        const QString quoted = dao::quoteIdentifier(table);
        const QString before = beforeOf(table);
        auto now = m_db.openQuery(
            QStringLiteral("SELECT * FROM main.%1 EXCEPT SELECT * FROM %2").arg(quoted, before));
        auto was = m_db.openQuery(
            QStringLiteral("SELECT * FROM %2 EXCEPT SELECT * FROM main.%1").arg(quoted, before));
        return QStringLiteral("%1 -> %2").arg(firstRecord(was), firstRecord(now));
    }

    // The records of a table that a step took away and those it brought,
    // against the records before, with the table's field names.
    struct Records
    {
        QStringList fields;
        QList<QVariantList> gone;
        QList<QVariantList> come;
        // Where the records of a table by place stood (recordsByPlace()),
        // as gone and come hold them; empty for the other tables.
        QList<qint64> gonePlaces;
        QList<qint64> comePlaces;
    };
    Records records(const QString& table)
    {
        const QString quoted = dao::quoteIdentifier(table);
        const QString before = beforeOf(table);
        Records records;
        auto read = [&](const QString& sql, QList<QVariantList>& into) {
            auto rows = m_db.openQuery(sql);
            if (!rows)
                qFatal("%s: %s", qPrintable(table), qPrintable(rows.error().message));
            if (records.fields.isEmpty())
                for (const dao::FieldDef& field : rows->fields())
                    records.fields << field.name;
            for (; !rows->isEOF(); rows->moveNext()) {
                QVariantList record;
                for (int i = 0; i < rows->fieldCount(); ++i)
                    record << rows->value(i);
                into << record;
            }
        };
        // A record of a table by place is the same where it stands at the
        // same place; of the others, records that stand twice count twice.
        const bool byPlace = recordsByPlace(table);
        const QString numbering = byPlace ? QStringLiteral("ORDER BY rowid")
                                          : QStringLiteral("PARTITION BY ") + allColumns(table);
        const auto numbered = [&numbering](const QString& from) {
            return QStringLiteral("SELECT *, row_number() OVER (%1) FROM %2").arg(numbering, from);
        };
        const QString now = QStringLiteral("main.") + quoted;
        const QString inPlaceOrder =
            byPlace ? QStringLiteral(" ORDER BY %1").arg(allColumns(table).count(u',') + 2)
                    : QString();
        read(QStringLiteral("SELECT * FROM (%1 EXCEPT %2)").arg(numbered(before), numbered(now)) +
                 inPlaceOrder,
             records.gone);
        read(QStringLiteral("SELECT * FROM (%1 EXCEPT %2)").arg(numbered(now), numbered(before)) +
                 inPlaceOrder,
             records.come);
        if (byPlace)
            for (const auto& [list, places] : {std::pair{&records.gone, &records.gonePlaces},
                                               std::pair{&records.come, &records.comePlaces}})
                for (const QVariantList& record : *list)
                    places->append(record.last().toLongLong());
        // The numbering column goes again.
        if (!records.fields.isEmpty())
            records.fields.removeLast();
        for (QList<QVariantList>* list : {&records.gone, &records.come})
            for (QVariantList& record : *list)
                record.removeLast();
        // A record no sheet shows that went, or came back changed, is told
        // by takeHidden(), not as a change of the step's own: the record
        // come that differs least from it goes with it, where more came
        // than went.
        for (const QString& hidden : hiddenRecords(table))
            for (qsizetype i = 0; i < records.gone.size(); ++i) {
                if (recordText(records.gone.at(i)) != hidden)
                    continue;
                const QVariantList went = records.gone.takeAt(i);
                if (!records.gonePlaces.isEmpty())
                    records.gonePlaces.removeAt(i);
                if (records.come.size() > records.gone.size()) {
                    qsizetype closest = -1;
                    qsizetype fewest = went.size() + 1;
                    for (qsizetype c = 0; c < records.come.size(); ++c) {
                        qsizetype differ = 0;
                        for (qsizetype f = 0; f < went.size(); ++f)
                            differ += recordText({went.at(f)}) !=
                                      recordText({records.come.at(c).value(f)});
                        if (differ < fewest) {
                            fewest = differ;
                            closest = c;
                        }
                    }
                    records.come.removeAt(closest);
                    if (!records.comePlaces.isEmpty())
                        records.comePlaces.removeAt(closest);
                }
                break;
            }
        return records;
    }

    // Takes what the working file's table holds now as the records before
    // the next step, in place of the stored ones.
    void keepAsBefore(const QString& table)
    {
        const QString kept = keptName(table);
        QVERIFY_RESULT(m_db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(kept)));
        QVERIFY_RESULT(m_db.execute(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT * FROM main.%2")
                                        .arg(kept, dao::quoteIdentifier(table))));
        m_kept.insert(table);
    }

    // Puts the stored records back, and forgets the ones kept as before.
    void restore(const QString& table)
    {
        const QString quoted = dao::quoteIdentifier(table);
        QVERIFY_RESULT(m_db.execute(QStringLiteral("DELETE FROM main.%1").arg(quoted)));
        QVERIFY_RESULT(m_db.execute(
            QStringLiteral("INSERT INTO main.%1 SELECT * FROM stored.%1").arg(quoted)));
        if (m_kept.remove(table))
            QVERIFY_RESULT(m_db.execute(QStringLiteral("DROP TABLE temp.%1").arg(keptName(table))));
        // The records put back are the stored ones.
        takeNames();
        m_dirty.remove(table);
    }

    // Puts back every table written since the stored file was last whole.
    void restoreAll()
    {
        take();
        const QSet<QString> tables = m_dirty + m_kept;
        for (const QString& table : tables)
            restore(table);
    }

private:
    // The names of the connection's own objects of a type that match a
    // pattern.
    QStringList tempNames(const QString& type, const QString& pattern)
    {
        QStringList names;
        auto rows = m_db.openQuery(
            QStringLiteral("SELECT name FROM temp.sqlite_master WHERE type = ? AND name GLOB ?"),
            {type, pattern});
        if (!rows)
            qFatal("%s", qPrintable(rows.error().message));
        for (; !rows->isEOF(); rows->moveNext())
            names << rows->value(0).toString();
        return names;
    }

    static QString keptName(const QString& table)
    {
        return dao::quoteIdentifier(QStringLiteral("before_") + table);
    }
    QString beforeOf(const QString& table) const
    {
        return m_kept.contains(table) ? QStringLiteral("temp.") + keptName(table)
                                      : QStringLiteral("stored.") + dao::quoteIdentifier(table);
    }
    QString allColumns(const QString& table)
    {
        auto fields = m_db.fields(table);
        QStringList names;
        if (fields)
            for (const dao::FieldDef& field : *fields)
                names << dao::quoteIdentifier(field.name);
        return names.join(u',');
    }

    // The records of a table no sheet shows, each as recordText() says it.
    const QStringList& hiddenRecords(const QString& table)
    {
        const auto kept = m_hiddenRecords.constFind(table);
        if (kept != m_hiddenRecords.cend())
            return *kept;
        QStringList& records = m_hiddenRecords[table];
        if (m_hiddenCount.value(table) == 0)
            return records;
        auto rows = m_db.openQuery(
            QStringLiteral("SELECT * FROM hidden.%1").arg(dao::quoteIdentifier(table)));
        if (!rows)
            qFatal("%s: %s", qPrintable(table), qPrintable(rows.error().message));
        for (; !rows->isEOF(); rows->moveNext()) {
            QVariantList record;
            for (int i = 0; i < rows->fieldCount(); ++i)
                record << rows->value(i);
            records << recordText(record);
        }
        return records;
    }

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
    // The records no sheet shows, by table: how many, the query that finds
    // those lost, and what the writes since the last takeHidden() did.
    bool m_hiddenNoted = false;
    // Whether only the tables the file held records of are noted.
    bool m_hiddenOfHeldOnly = false;
    QHash<QString, int> m_hiddenCount;
    QHash<QString, QString> m_hiddenQuery;
    QHash<QString, QStringList> m_hiddenRecords;
    QMap<QString, int> m_hiddenWritten;
    QMap<QString, QString> m_hiddenLost;
    QStringList m_tables;
    QSet<QString> m_kept;
    QSet<QString> m_dirty;
};

// What a step changed in one table: each record it brought paired with the
// record it took away that differs least from it; the fields in which the
// pairs differ, and the records brought or taken away whole.
struct TableChange
{
    QString table;
    QSet<QString> fields;
    int changedRecords = 0;
    int wholeRecords = 0;
    // Of the records come or gone whole, those brought and those taken away.
    int recordsCome = 0;
    int recordsGone = 0;
    QString first;
    // The records come whole.
    QList<QVariantList> cameWhole;
    // Fields that held Null in a changed record and now hold 0.
    QSet<QString> nullsMadeZero;
    // Each changed field's values in the records it changed in, as they
    // were and as they are.
    QHash<QString, QList<QPair<QVariant, QVariant>>> values;

    QString said() const
    {
        QStringList names(fields.cbegin(), fields.cend());
        names.sort();
        return QStringLiteral("table %1: %2 records changed in %3, %4 come and %5 gone whole "
                              "(first %6)")
            .arg(table)
            .arg(changedRecords)
            .arg(names.isEmpty() ? QStringLiteral("no field") : names.join(u','))
            .arg(recordsCome)
            .arg(recordsGone)
            .arg(first);
    }
};

inline TableChange tableChange(const QString& table, const WrittenTables::Records& records)
{
    TableChange change{table, {}, 0, 0, 0, 0, {}, {}, {}, {}};
    auto differs = [](const QVariant& was, const QVariant& now) {
        // Whole numbers and texts, most of a file, compared as themselves.
        if (was.typeId() == now.typeId()) {
            if (was.typeId() == QMetaType::LongLong)
                return *static_cast<const qlonglong*>(was.constData()) !=
                       *static_cast<const qlonglong*>(now.constData());
            if (was.typeId() == QMetaType::QString) {
                const auto& a = *static_cast<const QString*>(was.constData());
                const auto& b = *static_cast<const QString*>(now.constData());
                return a != b || a.isNull() != b.isNull();
            }
        }
        return was != now || was.isNull() != now.isNull();
    };
    // The pairs of a save that rewrites a whole list (300 by 300 records)
    // are counted on a number per field: equal values give equal numbers.
    auto fingerprints = [](const QList<QVariantList>& records) {
        QList<QList<size_t>> prints;
        prints.reserve(records.size());
        for (const QVariantList& record : records) {
            QList<size_t> print;
            print.reserve(record.size());
            // Seeds far from any stored number: a number equal to its seed
            // hashes to 0, the number of a Null.
            for (const QVariant& value : record) {
                if (value.isNull())
                    print.append(0);
                else if (value.typeId() == QMetaType::LongLong)
                    print.append(qHash(*static_cast<const qlonglong*>(value.constData()),
                                       size_t(0x9e3779b97f4a7c15)));
                else if (value.typeId() == QMetaType::QString)
                    print.append(qHash(*static_cast<const QString*>(value.constData()),
                                       size_t(0xc2b2ae3d27d4eb4f)));
                else
                    print.append(qHash(value.toString(), size_t(0x165667b19e3779f9)));
            }
            prints.append(print);
        }
        return prints;
    };
    const QList<QList<size_t>> gonePrints = fingerprints(records.gone);
    const QList<QList<size_t>> comePrints = fingerprints(records.come);
    auto differingCount = [](const QList<size_t>& was, const QList<size_t>& now) {
        const qsizetype size = std::min(was.size(), now.size());
        qsizetype count = 0;
        for (qsizetype i = 0; i < size; ++i)
            count += was.at(i) != now.at(i) ? 1 : 0;
        return count;
    };
    // The fields in which a pair differs, said of the values themselves.
    auto differingFields = [&differs](const QVariantList& was, const QVariantList& now) {
        QList<int> fields;
        for (qsizetype i = 0; i < std::min(was.size(), now.size()); ++i)
            if (differs(was.at(i), now.at(i)))
                fields.append(int(i));
        return fields;
    };
    // Each record come is paired with a gone one, the pairs that differ in
    // the fewest fields first: a record added beside a changed one is not
    // taken for it.
    struct Candidate
    {
        qsizetype differ;
        qsizetype come;
        qsizetype gone;
    };
    QList<Candidate> candidates;
    candidates.reserve(records.come.size() * records.gone.size());
    for (qsizetype c = 0; c < records.come.size(); ++c)
        for (qsizetype g = 0; g < records.gone.size(); ++g)
            candidates.append({differingCount(gonePrints.at(g), comePrints.at(c)), c, g});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.differ < b.differ; });
    QList<qsizetype> pairOf(records.come.size(), -1);
    QList<bool> paired(records.gone.size(), false);
    // Records by place pair where they stand.
    const bool byPlace = !records.comePlaces.isEmpty() || !records.gonePlaces.isEmpty();
    if (byPlace) {
        candidates.clear();
        for (qsizetype c = 0; c < records.come.size(); ++c)
            if (const qsizetype g = records.gonePlaces.indexOf(records.comePlaces.at(c)); g >= 0) {
                pairOf[c] = g;
                paired[g] = true;
            }
    }
    for (const Candidate& candidate : std::as_const(candidates))
        if (pairOf.at(candidate.come) < 0 && !paired.at(candidate.gone)) {
            pairOf[candidate.come] = candidate.gone;
            paired[candidate.gone] = true;
        }
    for (qsizetype c = 0; c < records.come.size(); ++c) {
        const QVariantList& now = records.come.at(c);
        const qsizetype best = pairOf.at(c);
        if (best < 0) {
            ++change.wholeRecords;
            ++change.recordsCome;
            change.cameWhole << now;
            if (change.first.isEmpty())
                change.first = QStringLiteral("(none) -> ") + recordText(now);
            continue;
        }
        ++change.changedRecords;
        for (const int field : differingFields(records.gone.at(best), now)) {
            change.fields.insert(records.fields.value(field));
            change.values[records.fields.value(field)].append(
                {records.gone.at(best).at(field), now.at(field)});
            if (records.gone.at(best).at(field).isNull() &&
                now.at(field).toString() == QStringLiteral("0"))
                change.nullsMadeZero.insert(records.fields.value(field));
        }
        if (change.first.isEmpty())
            change.first =
                recordText(records.gone.at(best)) + QStringLiteral(" -> ") + recordText(now);
    }
    for (qsizetype i = 0; i < records.gone.size(); ++i)
        if (!paired.at(i)) {
            ++change.wholeRecords;
            ++change.recordsGone;
            if (change.first.isEmpty())
                change.first = recordText(records.gone.at(i)) + QStringLiteral(" -> (none)");
        }
    return change;
}

} // namespace everysheet
