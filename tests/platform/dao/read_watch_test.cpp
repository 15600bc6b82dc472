/*
 * Checks that a ReadWatch names the tables of a database file that are read while it lives, and
 * that watching does not change what a query returns. Statements run through rowsOf() or execute()
 * before, during and after a watch, and tables() is compared with an expected list. Much of the
 * care goes to statements the connection already has ready, since these must be noticed when they
 * run again under a new watch. Nested watches and rows kept from a read-only file are covered too.
 */
#include <QtTest>

#include "support/test_main.h"

#include "dao_fixture.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace read_watch_test {

using namespace dao;

namespace {

// The plan, a table of marked ports, a table of names and one nobody reads.
const QString kScript = kPlanScript + QStringLiteral(R"(
CREATE TABLE "221" ("port_no" SHORT, "mark" BYTE);
INSERT INTO "221" VALUES (10, 1);
INSERT INTO "221" VALUES (20, 0);
CREATE TABLE "names" ("port_no" SHORT, "name" TEXT(10));
INSERT INTO "names" VALUES (10, 'DESK');
CREATE TABLE "unread" ("n" SHORT);
)");

// The tables go by the aliases p and n here, but a watch is expected to report them as "724" and
// "names".
const QString kJoin = QStringLiteral("SELECT p.tenant1_no, n.name FROM \"724\" AS p LEFT JOIN "
                                     "names AS n ON n.port_no = p.port_no ORDER BY p.port_no");
const QString kCount = QStringLiteral("SELECT count(*) FROM \"221\"");
const QString kMarked = QStringLiteral("SELECT port_no FROM \"221\" WHERE mark = 1");

// Every row of a statement, its columns joined, so that a read under a
// watch is compared with the same read without one.
QStringList rowsOf(Database& db, const QString& sql)
{
    QStringList rows;
    auto read = db.openQuery(sql);
    // A query that fails gives its error message as the only row, so the message appears in the
    // comparison that fails.
    if (!read)
        return {read.error().message};
    for (; !read->isEOF(); read->moveNext()) {
        QStringList cells;
        for (int i = 0; i < read->fieldCount(); ++i)
            cells << read->value(i).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

class ReadWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void collectsTheTablesReadWhileItLives_data();
    void collectsTheTablesReadWhileItLives();
    void overlappingWatchesEachKeepTheirOwn();
    void aTableAReadOnlyFileKeepsCountsAsRead();
};

void ReadWatchTest::collectsTheTablesReadWhileItLives_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("during");
    // The expected list is compared as it stands, order included. Each table appears once, in name
    // order and not in the order read: the join followed by kMarked gives 221, 724, names.
    QTest::addColumn<QStringList>("read");
    QTest::newRow("a join reads both tables") << QStringList{} << QStringList{kJoin}
                                              << QStringList{"724", "names"};
    QTest::newRow("a count reads its table without a column")
        << QStringList{} << QStringList{kCount} << QStringList{"221"};
    // The connection keeps the statements it ran ready: one run before the
    // watch is read under it all the same.
    QTest::newRow("statements run before the watch, run again")
        << QStringList{kJoin, kCount, kMarked} << QStringList{kJoin, kMarked}
        << QStringList{"221", "724", "names"};
    QTest::newRow("what ran before the watch alone is not its")
        << QStringList{kJoin} << QStringList{kCount} << QStringList{"221"};
    QTest::newRow("the same statement twice under the watch")
        << QStringList{} << QStringList{kMarked, kMarked} << QStringList{"221"};
    // The update only writes "name", but its WHERE has to read port_no, and that makes the table
    // one that was read.
    QTest::newRow("a write reads the columns it looks records up by")
        << QStringList{} << QStringList{QStringLiteral("UPDATE names SET name = 'X' WHERE port_no = 10")}
        << QStringList{"names"};
    // The attached file has a "724" just as the watched one does, so the table name alone is not
    // enough to tell whose table was read.
    QTest::newRow("a temporary and an attached table are not the file's")
        << QStringList{}
        << QStringList{QStringLiteral("SELECT count(*) FROM temp.scratch"),
                       QStringLiteral("SELECT n FROM temp.scratch"),
                       QStringLiteral("SELECT tenant1_no FROM other.\"724\"")}
        << QStringList{};
    QTest::newRow("the schema and a table-valued pragma are no tables read")
        << QStringList{}
        << QStringList{QStringLiteral("SELECT count(*) FROM sqlite_master"),
                       QStringLiteral("SELECT name FROM pragma_table_info('724')")}
        << QStringList{};
}

void ReadWatchTest::collectsTheTablesReadWhileItLives()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, during);
    QFETCH(QStringList, read);
    DaoFixture fx;
    // Only the file is needed here; it is attached by its path below.
    fx.make(QStringLiteral("other.db"), kPlanScript);
    Database db = fx.make(QStringLiteral("watched.db"), kScript);
    QVERIFY_RESULT(db.execute(QStringLiteral("CREATE TEMP TABLE scratch (n SHORT)")));
    QVERIFY_RESULT(db.execute(QStringLiteral("ATTACH DATABASE ? AS other"),
                              {fx.path(QStringLiteral("other.db"))}));
    // The results without a watch, kept for comparison. This also means that every statement of
    // "during" has already run once before the watch starts, whatever "before" holds.
    QList<QStringList> unwatched;
    for (const QString& sql : during)
        unwatched << rowsOf(db, sql);
    for (const QString& sql : before)
        rowsOf(db, sql);

    QStringList seen;
    {
        // Queries must give the same rows as without the watch. Other statements return no rows to
        // compare, so they only have to succeed.
        ReadWatch watch(db);
        for (qsizetype i = 0; i < during.size(); ++i)
            if (during.at(i).startsWith(QStringLiteral("SELECT")))
                QCOMPARE(rowsOf(db, during.at(i)), unwatched.at(i));
            else
                QVERIFY_RESULT(db.execute(during.at(i)));
        // Taken inside the block, because the watch ends with it.
        seen = watch.tables();
    }
    QCOMPARE(seen, read);

    // Read again after the watch, nothing collects them; a later watch
    // sees the statements the first one had ready.
    for (const QString& sql : during)
        rowsOf(db, sql);
    ReadWatch later(db);
    for (const QString& sql : during)
        if (sql.startsWith(QStringLiteral("SELECT")))
            rowsOf(db, sql);
    for (const QString& sql : during)
        if (!sql.startsWith(QStringLiteral("SELECT")))
            QVERIFY_RESULT(db.execute(sql));
    // The queries ran first this time and the writes after them; the list must come out the same.
    QCOMPARE(later.tables(), read);
}

void ReadWatchTest::overlappingWatchesEachKeepTheirOwn()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("watched.db"), kScript);
    ReadWatch outer(db);
    rowsOf(db, kCount);
    rowsOf(db, kJoin);
    {
        // The join is ready from the outer watch's time: the inner one
        // sees what it reads all the same.
        ReadWatch inner(db);
        rowsOf(db, kJoin);
        // 221 was read before the inner watch began, so it is missing here although the outer
        // watch has it.
        QCOMPARE(inner.tables(), (QStringList{"724", "names"}));
    }
    rowsOf(db, kMarked);
    // The outer watch also counts what was read while the inner one lived, and the second read of
    // 221 adds no second entry.
    QCOMPARE(outer.tables(), (QStringList{"221", "724", "names"}));
}

void ReadWatchTest::aTableAReadOnlyFileKeepsCountsAsRead()
{
    DaoFixture fx;
    fx.make(QStringLiteral("kept.db"), kScript);
    auto db = Database::open(fx.path(QStringLiteral("kept.db")), OpenMode::ReadOnly);
    QVERIFY_RESULT(db);
    // Called once before the watch, so that the call under the watch asks for rows the read-only
    // database may already hold. The table must be reported even then.
    QVERIFY_RESULT(db->keptRows(QStringLiteral("names")));
    ReadWatch watch(*db);
    auto kept = db->keptRows(QStringLiteral("names"));
    QVERIFY_RESULT(kept);
    QCOMPARE(kept->recordCount(), 1);
    QCOMPARE(watch.tables(), QStringList{"names"});
}

VARNIK_TEST_GUILESS_MAIN(ReadWatchTest)
} // namespace read_watch_test
#include "read_watch_test.moc"
