/*
 * Checks the database layer on real SQLite files: opening, writing, noticing changes, keeping rows
 * and columns between reads, copying, repairing and loading scripts. Each test works in a
 * DaoFixture folder of its own, mostly on kPlanScript, whose rows were inserted as ports 30, 10,
 * 20; expected lists follow that order. Where a change must come from outside, a second connection
 * is opened on the same file. The two longest tests take a change by name from their _data rows,
 * carry it out in one branch of a chain and compare the outcome at a shared end.
 */
#include <QFile>
#include <QtTest>

#include "support/test_main.h"

#include "dao_fixture.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/transaction.h"

namespace database_test {

using namespace dao;

class DatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void openGivesItsOwnErrorForWhatIsNoDatabase_data();
    void openGivesItsOwnErrorForWhatIsNoDatabase();
    void createRefusesAnExistingFile();
    void numericTableNamesAreQuoted();
    void insertRowsKeepOrderAndStopAtARefusedValue();
    void tableNamesKeepTheirCaseAndMatchWithoutIt();
    void readOnlyOpenRefusesWrites();
    void keptRowsAreReadOnceOnlyWhereNothingWrites_data();
    void keptRowsAreReadOnceOnlyWhereNothingWrites();
    void keptLookupsEachKeepTheirOwnRows();
    void contentMarkMovesWithEveryChange_data();
    void contentMarkMovesWithEveryChange();
    void fieldsFollowEveryChangeOfTheSchema_data();
    void fieldsFollowEveryChangeOfTheSchema();
    void aReadStoppedEarlyLeavesTheFileFreeToWrite();
    void closingEndsItsRecordsets();
    void valuesAreBoundNeverPasted();
    void copyFileMakesAnIndependentCopy();
    void copyFileLeavesNoPartialFileOnFailure();
    void repairAndIntegrityCheck();
    void scriptErrorsNameTheLine();
};

void DatabaseTest::openGivesItsOwnErrorForWhatIsNoDatabase_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("expected");
    QTest::newRow("text file") << QByteArray("this is a text file, not a database, long enough to "
                                             "fill the header the engine checks at the start\n")
                               << int(DaoErrc::NotADatabase);
    QTest::newRow("random bytes") << QByteArray(4096, '\x5a') << int(DaoErrc::NotADatabase);
    QTest::newRow("missing file") << QByteArray() << int(DaoErrc::FileNotFound);
}

void DatabaseTest::openGivesItsOwnErrorForWhatIsNoDatabase()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, expected);
    DaoFixture fx;
    const QString path = fx.path(QStringLiteral("file.wtq"));
    // The missing-file row writes nothing, so open meets a path where no file is. For the other
    // rows the QFile is flushed and closed at the end of this block, before the database layer
    // opens the path.
    if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    auto db = Database::open(path);
    QVERIFY(!db.ok());
    QCOMPARE(db.error().code.value(), expected);
    // Repair must fail on the same inputs as open, so that it does not turn a foreign or missing
    // file into a database.
    QCOMPARE(Database::repair(path).ok(), false);
}

void DatabaseTest::createRefusesAnExistingFile()
{
    DaoFixture fx;
    // Stays open during the second create, and is then used to show that its three rows are still
    // there.
    Database first = fx.make(QStringLiteral("a.db"), kPlanScript);
    auto second = Database::create(fx.path(QStringLiteral("a.db")));
    QVERIFY(!second.ok());
    QVERIFY(second.error().code == DaoErrc::DatabaseExists);
    // The existing file is untouched.
    auto rs = first.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->recordCount(), 3);
}

void DatabaseTest::numericTableNamesAreQuoted()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("n.db"), QString());
    // The table name is all digits, and "index" and "end" are SQL keywords, so a statement that
    // left any of them unquoted would not parse. The calls below take the names through creating,
    // inserting, updating, selecting with a sort, deleting and dropping.
    QVERIFY_RESULT(db.createTable(QStringLiteral("20000"),
                                  {FieldDef::of(QStringLiteral("index"), FieldType::Short),
                                   FieldDef::text(QStringLiteral("end"), 8)}));
    QVERIFY(db.hasTable(QStringLiteral("20000")));
    auto id = db.insertRow(QStringLiteral("20000"), {{QStringLiteral("index"), 7},
                                                     {QStringLiteral("end"), QStringLiteral("x")}});
    QVERIFY_RESULT(id);
    auto changed =
        db.updateRows(QStringLiteral("20000"), {{QStringLiteral("end"), QStringLiteral("y")}},
                      Criteria().eq(QStringLiteral("index"), 7));
    QVERIFY_RESULT(changed);
    QCOMPARE(changed.value(), 1);
    auto rs = db.openTable(QStringLiteral("20000"), Criteria().ge(QStringLiteral("index"), 1),
                           {{QStringLiteral("end"), false}});
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->value(QStringLiteral("end")).toString(), QStringLiteral("y"));
    // Without criteria the whole table is emptied; the count returned is that of the rows removed,
    // here the single row inserted above.
    auto deleted = db.deleteRows(QStringLiteral("20000"));
    QVERIFY_RESULT(deleted);
    QCOMPARE(deleted.value(), 1);
    QVERIFY_RESULT(db.dropTable(QStringLiteral("20000")));
    QVERIFY(!db.hasTable(QStringLiteral("20000")));
}

void DatabaseTest::insertRowsKeepOrderAndStopAtARefusedValue()
{
    DaoFixture fx;
    Database db =
        fx.make(QStringLiteral("rows.db"),
                QStringLiteral("CREATE TABLE \"604\" (\"tenant_no\" BYTE, \"zone_no\" BYTE, "
                               "\"field_02\" SHORT DEFAULT 32767);"));
    const QString table = QStringLiteral("604");
    // An empty list of rows is a success that writes nothing, not an error.
    QVERIFY_RESULT(db.insertRows(table, {}));
    // Names as the table spells them, or in another case; a field left out
    // takes its default.
    QVERIFY_RESULT(
        db.insertRows(table, {{{QStringLiteral("tenant_no"), 1}, {QStringLiteral("zone_no"), 4}},
                              // The statement of the row before, run again.
                              {{QStringLiteral("tenant_no"), 2}, {QStringLiteral("zone_no"), 9}},
                              {{QStringLiteral("TENANT_NO"), 0},
                               {QStringLiteral("Zone_No"), 2},
                               {QStringLiteral("field_02"), 7}}}));
    // A byte cannot hold 300: the rows before it stand, none after it.
    const auto refused =
        db.insertRows(table, {{{QStringLiteral("tenant_no"), 1}, {QStringLiteral("zone_no"), 3}},
                              {{QStringLiteral("tenant_no"), 1}, {QStringLiteral("zone_no"), 300}},
                              {{QStringLiteral("tenant_no"), 1}, {QStringLiteral("zone_no"), 5}}});
    // The call fails as a whole although its first row was stored. A caller that wants all rows or
    // none has to put a transaction around it.
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.contains(QStringLiteral("zone_no")),
             qPrintable(refused.error().message));
    auto rows = db.openTable(table);
    QVERIFY_RESULT(rows);
    QStringList stored;
    // Reads by position, in the order the table declares its columns: tenant_no, zone_no,
    // field_02.
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        stored << QStringLiteral("%1|%2|%3")
                      .arg(rows->value(0).toInt())
                      .arg(rows->value(1).toInt())
                      .arg(rows->value(2).toInt());
    // Three rows come from the first call and one from the refused call. Only 0|2|7 named
    // field_02, the others show its default of 32767. 1|3 stood before the row with 300 and is
    // kept; 1|5 came after it and is missing.
    QCOMPARE(stored, (QStringList{"1|4|32767", "2|9|32767", "0|2|7", "1|3|32767"}));
}

void DatabaseTest::tableNamesKeepTheirCaseAndMatchWithoutIt()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("c.db"),
                          QStringLiteral("CREATE TABLE \"TREE_TEXT\" (\"mmc_no\" SHORT);"
                                         "CREATE TABLE \"file_info\" (\"use\" BOOLEAN);"));
    auto names = db.tableNames();
    QVERIFY_RESULT(names);
    // The names come back as they were created and in that order; a sort that ignored case would
    // put file_info first.
    QCOMPARE(names.value(),
             (QStringList{QStringLiteral("TREE_TEXT"), QStringLiteral("file_info")}));
    QVERIFY(db.hasTable(QStringLiteral("tree_text")));
    QVERIFY(db.openTable(QStringLiteral("Tree_Text")).ok());
    auto missing = db.openTable(QStringLiteral("no_such"));
    QVERIFY(!missing.ok());
    // A name that matches in no case gives TableNotFound, which callers can tell from other
    // failures.
    QVERIFY(missing.error().code == DaoErrc::TableNotFound);
}

void DatabaseTest::readOnlyOpenRefusesWrites()
{
    DaoFixture fx;
    // The writable connection is closed at once, so the read-only one is alone on the file.
    fx.make(QStringLiteral("ro.db"), kPlanScript).close();
    auto db = Database::open(fx.path(QStringLiteral("ro.db")), OpenMode::ReadOnly);
    QVERIFY_RESULT(db);
    QVERIFY(db->isReadOnly());
    auto written = db->deleteRows(QStringLiteral("724"));
    QVERIFY(!written.ok());
    QVERIFY(written.error().code == DaoErrc::ReadOnly);
    auto rs = db->openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    QVERIFY(!rs->isUpdatable());
    // The recordset refuses at edit already, before any value is set, and not only when the row
    // would be written.
    QVERIFY(!rs->edit().ok());
}

void DatabaseTest::contentMarkMovesWithEveryChange_data()
{
    QTest::addColumn<QString>("change");
    // Whether the file's mark moves, and table 724's.
    QTest::addColumn<bool>("moves");
    QTest::addColumn<bool>("planMoves");
    QTest::newRow("a read") << "read" << false << false;
    QTest::newRow("a row added") << "insert" << true << true;
    // The two flags differ only where this connection writes to the other table alone: the file
    // has changed, the plan has not, and data kept from the plan stays good.
    QTest::newRow("a row added to another table") << "insert other" << true << false;
    QTest::newRow("a row changed") << "update" << true << true;
    QTest::newRow("the table emptied at once") << "delete all" << true << true;
    QTest::newRow("another table emptied") << "delete all other" << true << false;
    QTest::newRow("a row replaced on its key") << "replace" << true << true;
    QTest::newRow("a row a trigger writes") << "trigger" << true << true;
    QTest::newRow("a row of a temporary table of the name") << "temp" << true << true;
    // The content ends as it began, yet the mark is expected to move. That costs at most a
    // needless read, where a mark that stayed could vouch for rows that were undone.
    QTest::newRow("a write rolled back") << "rollback" << true << true;
    QTest::newRow("a read inside a write rolled back") << "read rolled back" << true << true;
    QTest::newRow("a read inside a table's making rolled back")
        << "schema rolled back" << true << true;
    QTest::newRow("a savepoint undone that wrote nothing") << "empty savepoint" << false << false;
    QTest::newRow("a read inside a savepoint undone") << "savepoint undone" << true << true;
    // The other connection touches only the table other, yet the plan's mark must move as well: a
    // commit from outside counts against the plan whichever table it wrote to.
    QTest::newRow("a commit of another connection") << "other" << true << true;
    QTest::newRow("a table created") << "schema" << true << true;
    QTest::newRow("a temporary table hiding the plan") << "temp schema" << true << true;
    // Nothing in the file changes here; a mark carries the connection it was taken on, so one from
    // before the reopening no longer matches.
    QTest::newRow("the file opened again") << "reopen" << true << true;
}

// Data kept from a file (the numbering plan) is good only while the mark
// stays: every way the file's content can change moves it, and every way
// a table's can moves the table's.
void DatabaseTest::contentMarkMovesWithEveryChange()
{
    QFETCH(QString, change);
    QFETCH(bool, moves);
    QFETCH(bool, planMoves);
    DaoFixture fx;
    fx.make(QStringLiteral("mark.db"), kPlanScript +
                                           QStringLiteral("CREATE TABLE other (port_no INTEGER "
                                                          "PRIMARY KEY, tag TEXT);"
                                                          "INSERT INTO other VALUES (1, 'a');"))
        .close();
    const QString path = fx.path(QStringLiteral("mark.db"));
    auto db = Database::open(path);
    QVERIFY_RESULT(db);
    const QString plan = QStringLiteral("724");
    const auto run = [&db](const char* sql) { QVERIFY_RESULT(db->execute(QLatin1String(sql))); };
    Database::ContentMark before;
    Database::ContentMark planBefore;
    // The marks a change is compared with: taken here, or where a case
    // takes them again after setting its table up.
    const auto takeMarks = [&] {
        before = db->contentMark();
        planBefore = db->tableMark(plan);
    };
    // These marks serve the cases that need no preparation. A case that first makes an index,
    // trigger or table takes them again, so that its own setup is not mistaken for the change
    // under test.
    takeMarks();
    QVERIFY(before.known() && planBefore.known());
    if (change == QLatin1String("read")) {
        QVERIFY_RESULT(db->openTable(plan));
    } else if (change == QLatin1String("insert")) {
        run("INSERT INTO \"724\" (port_no) VALUES (77)");
    } else if (change == QLatin1String("insert other")) {
        run("INSERT INTO other VALUES (2, 'b')");
    } else if (change == QLatin1String("update")) {
        run("UPDATE \"724\" SET device = 3 WHERE port_no = 20");
    } else if (change == QLatin1String("delete all")) {
        // Without a WHERE, SQLite may clear the table in one step and does not report the single
        // rows to its update hook, so this case stands apart from deleting chosen rows.
        run("DELETE FROM \"724\"");
    } else if (change == QLatin1String("delete all other")) {
        run("DELETE FROM other");
    } else if (change == QLatin1String("replace")) {
        // REPLACE needs a unique key to conflict on. With this index the new row for port 30
        // pushes out the old one; without it the statement would just add a fourth row.
        run("CREATE UNIQUE INDEX plan_port ON \"724\" (port_no)");
        takeMarks();
        run("INSERT OR REPLACE INTO \"724\" VALUES (30, 4, '201', NULL)");
    } else if (change == QLatin1String("trigger")) {
        run("CREATE TRIGGER other_plan AFTER UPDATE ON other BEGIN "
            "UPDATE \"724\" SET device = 5 WHERE port_no = new.port_no; END");
        // The trigger looks for a plan row with the port of the changed row. The only row of other
        // has port 1 and the plan has none, so one is added; otherwise the trigger would fire and
        // write nothing.
        run("INSERT INTO \"724\" (port_no) VALUES (1)");
        takeMarks();
        // Names only the table other; the write to the plan comes from the trigger.
        run("UPDATE other SET tag = 'c'");
    } else if (change == QLatin1String("temp")) {
        // SQLite looks among the temporary tables first, so from here on a plain "724" means this
        // table and no longer the file's.
        run("CREATE TEMP TABLE \"724\" (port_no INTEGER)");
        takeMarks();
        run("INSERT INTO temp.\"724\" VALUES (1)");
    } else if (change == QLatin1String("rollback")) {
        // The marks compared are those from before BEGIN, so the deletion and its undoing both lie
        // between them and the check.
        run("BEGIN");
        run("DELETE FROM \"724\"");
        run("ROLLBACK");
    } else if (change == QLatin1String("read rolled back")) {
        // Data read inside a write is not kept once the write is undone.
        run("BEGIN");
        run("DELETE FROM \"724\"");
        // Taken while the plan is empty. After ROLLBACK its three rows are back, so the empty plan
        // read here must not pass for the current one.
        takeMarks();
        run("ROLLBACK");
    } else if (change == QLatin1String("schema rolled back")) {
        // The schema's version goes back with the rollback, and a row
        // written since takes the count of rows one up: summed, the two
        // would give the mark read inside again.
        run("BEGIN");
        run("CREATE TABLE more (a INTEGER)");
        takeMarks();
        run("ROLLBACK");
        // With a schema version of 5 and a row count of 0, the sum inside the write would be 6 +
        // 0, and after the rollback and this insert 5 + 1: both 6, though the content differs.
        run("INSERT INTO other VALUES (2, 'b')");
    } else if (change == QLatin1String("empty savepoint")) {
        // A save that looked and wrote nothing says it found nothing to
        // change.
        auto transaction = db->transaction();
        QVERIFY_RESULT(transaction);
        {
            // A transaction begun inside another works as a savepoint: rolling it back undoes only
            // its own part and leaves the outer one open, to be committed below.
            auto inner = db->transaction();
            QVERIFY_RESULT(inner);
            QVERIFY_RESULT(db->openTable(plan));
            inner->rollback();
        }
        QVERIFY_RESULT(transaction->commit());
    } else if (change == QLatin1String("savepoint undone")) {
        auto transaction = db->transaction();
        QVERIFY_RESULT(transaction);
        {
            auto inner = db->transaction();
            QVERIFY_RESULT(inner);
            // Unlike the case before, something is written inside the savepoint, and the marks are
            // taken while port 10 is gone.
            run("DELETE FROM \"724\" WHERE port_no = 10");
            takeMarks();
            inner->rollback();
        }
        // Port 10 is back, so the count is 3 again while the outer transaction is still open.
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM \"724\"")).value().toInt(), 3);
        // Compared here and not at the shared end, because the rollback of the outer transaction
        // could move the marks by itself and hide that undoing the savepoint did not. Hence the
        // return below.
        QCOMPARE(db->contentMark() != before, moves);
        QCOMPARE(db->tableMark(plan) != planBefore, planMoves);
        transaction->rollback();
        return;
    } else if (change == QLatin1String("other")) {
        auto other = Database::open(path);
        QVERIFY_RESULT(other);
        // Runs outside any transaction and is therefore committed at once, so the first connection
        // can see it.
        QVERIFY_RESULT(other->execute(QStringLiteral("DELETE FROM other WHERE port_no = 1")));
    } else if (change == QLatin1String("schema")) {
        run("CREATE TABLE more (a INTEGER)");
    } else if (change == QLatin1String("temp schema")) {
        run("CREATE TEMP TABLE \"724\" (port_no INTEGER)");
    } else if (change == QLatin1String("reopen")) {
        db->close();
        db = Database::open(path);
        QVERIFY_RESULT(db);
    }
    QCOMPARE(db->contentMark() != before, moves);
    QCOMPARE(db->tableMark(plan) != planBefore, planMoves);
    // The plan's mark stays while the plan is only read.
    const Database::ContentMark planNow = db->tableMark(plan);
    QVERIFY_RESULT(db->openTable(plan));
    QVERIFY(db->tableMark(plan) == planNow);
    db->close();
    // A closed database still answers, with connection number 0, instead of failing.
    QCOMPARE(db->contentMark().connection, quint64(0));
    QCOMPARE(db->tableMark(plan).connection, quint64(0));
}

void DatabaseTest::fieldsFollowEveryChangeOfTheSchema_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("names");
    const QStringList plan{"port_no", "device", "tenant1_no", "tenant2_no"};
    QTest::newRow("nothing") << "none" << plan;
    QTest::newRow("a column added") << "add" << plan + QStringList{"extra"};
    QTest::newRow("a column added by another connection") << "other" << plan + QStringList{"extra"};
    QTest::newRow("a column added and rolled back") << "rollback" << plan;
    // Both this row and the next pass through a schema that ends in "extra" and finish with one
    // that ends in "other". The number of columns is five each time, so only the names show
    // whether the old list was handed out.
    QTest::newRow("a column rolled back, then another added")
        << "rollback then another" << plan + QStringList{"other"};
    QTest::newRow("a column rolled back to a savepoint, then another added")
        << "savepoint then another" << plan + QStringList{"other"};
    QTest::newRow("the table made again") << "remade" << QStringList{"port_no", "kind"};
    QTest::newRow("a temporary table of the name") << "temp" << QStringList{"hidden"};
    QTest::newRow("a table of an attached file, then another") << "attached"
                                                                << QStringList{"second"};
}

// The columns of a table are kept between reads, and a statement asked for
// again is kept prepared: each way the schema can change gives the columns
// it has now, to both.
void DatabaseTest::fieldsFollowEveryChangeOfTheSchema()
{
    QFETCH(QString, change);
    QFETCH(QStringList, names);
    DaoFixture fx;
    fx.make(QStringLiteral("schema.db"), kPlanScript).close();
    const QString path = fx.path(QStringLiteral("schema.db"));
    auto db = Database::open(path);
    QVERIFY_RESULT(db);
    // The first file attached holds "elsewhere" with one column, the second
    // with another.
    fx.make(QStringLiteral("first.db"), QStringLiteral("CREATE TABLE elsewhere (first SHORT);"))
        .close();
    fx.make(QStringLiteral("second.db"), QStringLiteral("CREATE TABLE elsewhere (second SHORT);"))
        .close();
    QString table = QStringLiteral("724");
    // Gives the same text for the same table, so a repeated call can meet the statement kept for
    // it. The table name is captured by reference, which lets the attached case point it at
    // another table.
    auto everyColumn = [&db, &table] {
        return db->openQuery(QStringLiteral("SELECT * FROM %1").arg(quoteIdentifier(table)));
    };
    QVERIFY_RESULT(db->fields(table)); // kept from here on
    // The two reads fill what is kept, the column list and the prepared statement. Without them
    // there would be nothing out of date for the change to uncover.
    QVERIFY_RESULT(everyColumn());
    const QString addColumn = QStringLiteral("ALTER TABLE \"724\" ADD COLUMN extra SHORT");
    if (change == QLatin1String("add")) {
        QVERIFY_RESULT(db->execute(addColumn));
    } else if (change == QLatin1String("other")) {
        auto other = Database::open(path);
        QVERIFY_RESULT(other);
        // No statement on the first connection tells it of this column; it has to notice the
        // change from the file.
        QVERIFY_RESULT(other->execute(addColumn));
    } else if (change == QLatin1String("rollback")) {
        QVERIFY_RESULT(db->execute(QStringLiteral("BEGIN")));
        QVERIFY_RESULT(db->execute(addColumn));
        // Reading inside the transaction makes both keeps learn the column "extra", which the
        // rollback then takes away again.
        QVERIFY_RESULT(db->fields(table));
        QVERIFY_RESULT(everyColumn());
        QVERIFY_RESULT(db->execute(QStringLiteral("ROLLBACK")));
    } else if (change == QLatin1String("rollback then another")) {
        // The second change gives the schema the version the first had.
        QVERIFY_RESULT(db->execute(QStringLiteral("BEGIN")));
        QVERIFY_RESULT(db->execute(addColumn));
        QVERIFY_RESULT(db->fields(table));
        QVERIFY_RESULT(everyColumn());
        QVERIFY_RESULT(db->execute(QStringLiteral("ROLLBACK")));
        // The table has five columns once more and the schema the same version as inside the
        // undone transaction, so neither the count nor the version gives the swap away.
        QVERIFY_RESULT(db->execute(QStringLiteral("ALTER TABLE \"724\" ADD COLUMN other SHORT")));
    } else if (change == QLatin1String("savepoint then another")) {
        auto outer = db->transaction();
        QVERIFY_RESULT(outer);
        {
            // Never committed, so the end of the block undoes the added column while the outer
            // transaction goes on. The next ALTER runs in that same outer transaction.
            auto inner = db->transaction();
            QVERIFY_RESULT(inner);
            QVERIFY_RESULT(db->execute(addColumn));
            QVERIFY_RESULT(db->fields(table));
            QVERIFY_RESULT(everyColumn());
        } // rolled back
        QVERIFY_RESULT(db->execute(QStringLiteral("ALTER TABLE \"724\" ADD COLUMN other SHORT")));
        QVERIFY_RESULT(outer->commit());
    } else if (change == QLatin1String("remade")) {
        QVERIFY_RESULT(db->execute(QStringLiteral("DROP TABLE \"724\"")));
        // Dropped and made again under the same name with two columns instead of four; the name
        // alone does not show that the kept list is out of date.
        QVERIFY_RESULT(db->execute(QStringLiteral("CREATE TABLE \"724\" (port_no SHORT, kind BYTE)")));
    } else if (change == QLatin1String("temp")) {
        QVERIFY_RESULT(db->execute(QStringLiteral("CREATE TEMP TABLE \"724\" (hidden SHORT)")));
    } else if (change == QLatin1String("attached")) {
        // Both files are attached under one alias and hold a table of one name, so the query text
        // is the same each time and only the file behind it differs.
        table = QStringLiteral("elsewhere");
        QVERIFY_RESULT(db->execute(QStringLiteral("ATTACH DATABASE ? AS other"),
                                   {fx.path(QStringLiteral("first.db"))}));
        QVERIFY_RESULT(db->fields(table));
        QVERIFY_RESULT(everyColumn());
        // SQLite refuses to detach a file that is still being read, so the statement kept for the
        // query above must no longer be in the middle of its rows.
        QVERIFY_RESULT(db->execute(QStringLiteral("DETACH DATABASE other")));
        QVERIFY_RESULT(db->execute(QStringLiteral("ATTACH DATABASE ? AS other"),
                                   {fx.path(QStringLiteral("second.db"))}));
    }
    auto fields = db->fields(table);
    QVERIFY_RESULT(fields);
    auto rows = everyColumn();
    QVERIFY_RESULT(rows);
    // The column list and the columns of a fresh query are kept separately, so each is compared
    // with the expected names.
    for (const QList<FieldDef>& columns : {*fields, rows->fields()}) {
        QStringList now;
        for (const dao::FieldDef& field : columns)
            now << field.name;
        QCOMPARE(now, names);
    }
}

// A statement that stopped at its first row and is kept for its text holds
// no lock: another connection writes at once.
void DatabaseTest::aReadStoppedEarlyLeavesTheFileFreeToWrite()
{
    DaoFixture fx;
    fx.make(QStringLiteral("lock.db"), kPlanScript).close();
    auto db = Database::open(fx.path(QStringLiteral("lock.db")));
    QVERIFY_RESULT(db);
    auto other = Database::open(fx.path(QStringLiteral("lock.db")));
    QVERIFY_RESULT(other);
    const QString firstPort = QStringLiteral("SELECT port_no FROM \"724\"");
    // Takes one value although the query has three rows to give, so the statement stops early and
    // must be reset for its read lock to go.
    auto first = db->scalar(firstPort);
    QVERIFY_RESULT(first);
    QCOMPARE(first->toInt(), 30);
    // Would meet a locked file if the first connection still held its read open.
    QVERIFY_RESULT(other->execute(QStringLiteral("DELETE FROM \"724\" WHERE port_no = 30")));
    // The same text runs again from the start. Port 30 is gone, so 10 is now the first row; an
    // answer of 30 would mean that the old result was kept along with the statement.
    first = db->scalar(firstPort);
    QVERIFY_RESULT(first);
    QCOMPARE(first->toInt(), 10);
}

void DatabaseTest::keptRowsAreReadOnceOnlyWhereNothingWrites_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QVariantList>("portsAfterAnAdd");
    // A read-only database answers the second call from the rows it kept, so port 40, added by
    // another connection, stays unseen. The writable one reads the table again and finds it.
    QTest::newRow("read-only: kept as first read") << true << QVariantList{30, 10};
    QTest::newRow("writable: read afresh") << false << QVariantList{30, 10, 40};
}

void DatabaseTest::keptRowsAreReadOnceOnlyWhereNothingWrites()
{
    QFETCH(bool, readOnly);
    QFETCH(QVariantList, portsAfterAnAdd);
    DaoFixture fx;
    Database writer = fx.make(QStringLiteral("kept.db"), kPlanScript);
    auto db = Database::open(fx.path(QStringLiteral("kept.db")),
                             readOnly ? OpenMode::ReadOnly : OpenMode::ReadWrite);
    QVERIFY_RESULT(db);
    // Matches ports 30 and 10, as port 20 has device 2. The row added later has device 1 too, so a
    // fresh read must include it.
    const Criteria firstDevice = Criteria().eq(QStringLiteral("device"), 1);

    auto rows = db->keptRows(QStringLiteral("724"), firstDevice);
    QVERIFY_RESULT(rows);
    QCOMPARE(column(*rows, QStringLiteral("port_no")), (QVariantList{30, 10}));
    QVERIFY_RESULT(writer.insertRow(
        QStringLiteral("724"), {{QStringLiteral("port_no"), 40}, {QStringLiteral("device"), 1}}));
    rows = db->keptRows(QStringLiteral("724"), firstDevice);
    QVERIFY_RESULT(rows);
    QCOMPARE(column(*rows, QStringLiteral("port_no")), portsAfterAnAdd);

    // A missing table gives an error, not an empty set of rows.
    const auto missing = db->keptRows(QStringLiteral("725"));
    QVERIFY(!missing);
    QVERIFY(missing.error().code == DaoErrc::TableNotFound);
}

// A lookup of a kept table is searched once and then kept: every lookup
// keeps its own rows, however alike two of them look.
void DatabaseTest::keptLookupsEachKeepTheirOwnRows()
{
    DaoFixture fx;
    fx.make(QStringLiteral("lookups.db"), kPlanScript).close();
    auto db = Database::open(fx.path(QStringLiteral("lookups.db")), OpenMode::ReadOnly);
    QVERIFY_RESULT(db);
    const QString device = QStringLiteral("device");
    // The lookups are alike in ways a careless key would mix up: one field with two values, one
    // field and value with two operators, and one condition that is the start of a longer one. If
    // the operator were left out, the third would get 30, 10 from the first instead of 20.
    const QList<std::pair<Criteria, QVariantList>> lookups{
        {Criteria().eq(device, 1), {30, 10}},
        {Criteria().eq(device, 2), {20}},
        {Criteria().ne(device, 1), {20}},
        {Criteria().eq(QStringLiteral("port_no"), 10), {10}},
        {Criteria().eq(QStringLiteral("tenant1_no"), QStringLiteral("203")), {20}},
        {Criteria().eq(device, 1).eq(QStringLiteral("tenant2_no"), QStringLiteral("302")), {10}},
        {Criteria(), {30, 10, 20}}};
    // The first pass searches and fills the kept rows, the second is answered from them; both must
    // give the same ports.
    for (int pass = 1; pass <= 2; ++pass)
        for (const auto& [where, ports] : lookups) {
            auto rows = db->keptRows(QStringLiteral("724"), where);
            QVERIFY_RESULT(rows);
            QCOMPARE(column(*rows, QStringLiteral("port_no")), ports);
        }
}

void DatabaseTest::closingEndsItsRecordsets()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("close.db"), kPlanScript);
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    db.close();
    QVERIFY(!db.isOpen());
    // The snapshot can still be read, but nothing is written to a closed file.
    QCOMPARE(rs->value(QStringLiteral("port_no")).toInt(), 30);
    // Editing and setting a value touch only the recordset's own memory and still succeed. The
    // update is the step that needs the file, so that is where NotOpen appears.
    QVERIFY_RESULT(rs->edit());
    QVERIFY_RESULT(rs->setValue(QStringLiteral("device"), 3));
    auto updated = rs->update();
    QVERIFY(!updated.ok());
    QVERIFY(updated.error().code == DaoErrc::NotOpen);
    QVERIFY(db.execute(QStringLiteral("SELECT 1")).error().code == DaoErrc::NotOpen);
}

void DatabaseTest::valuesAreBoundNeverPasted()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("bind.db"), kPlanScript);
    // Pasted between quotes, this value would end the text early and add OR '1'='1', which is true
    // for every row. Bound as a value it is compared whole and matches no tenant number.
    const QString hostile = QStringLiteral("2' OR '1'='1");
    auto rs =
        db.openTable(QStringLiteral("724"), Criteria().eq(QStringLiteral("tenant1_no"), hostile));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->recordCount(), 0);
    // The same value in a delete: pasted it would empty the table, bound it removes 0 rows.
    auto deleted =
        db.deleteRows(QStringLiteral("724"), Criteria().eq(QStringLiteral("tenant1_no"), hostile));
    QVERIFY_RESULT(deleted);
    QCOMPARE(deleted.value(), 0);
    // A number criterion that is no number is a type mismatch, not an empty match.
    auto mismatch =
        db.openTable(QStringLiteral("724"), Criteria().eq(QStringLiteral("port_no"), hostile));
    QVERIFY(!mismatch.ok());
    QVERIFY(mismatch.error().code == DaoErrc::TypeMismatch);
    // Only one statement runs per call, asked once or again.
    for (int asked = 1; asked <= 2; ++asked)
        QVERIFY(!db.execute(QStringLiteral("DELETE FROM \"724\"; DROP TABLE \"724\"")).ok());
    // The text is refused before any of it runs: the table is there, and its 3 rows show that the
    // leading DELETE did nothing either.
    QVERIFY(db.hasTable(QStringLiteral("724")));
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM \"724\""))->toInt(), 3);
}

void DatabaseTest::copyFileMakesAnIndependentCopy()
{
    DaoFixture fx;
    Database source = fx.make(QStringLiteral("template.db"), kPlanScript);
    const QString copyPath = fx.path(QStringLiteral("new file.wtq"));
    // The source is still open while it is copied, so a copy must not need it closed.
    QVERIFY_RESULT(Database::copyFile(source.path(), copyPath));
    QVERIFY(!QFile::exists(copyPath + QStringLiteral(".partial")));

    auto copy = Database::open(copyPath);
    QVERIFY_RESULT(copy);
    // Emptying the copy and then counting 3 rows in the source shows that the two share nothing.
    QVERIFY_RESULT(copy->deleteRows(QStringLiteral("724")));
    auto original = source.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(original);
    QCOMPARE(original->recordCount(), 3);
    QVERIFY_RESULT(copy->integrityCheck());
}

void DatabaseTest::copyFileLeavesNoPartialFileOnFailure()
{
    DaoFixture fx;
    const QString dest = fx.path(QStringLiteral("out.wtq"));
    auto copied = Database::copyFile(fx.path(QStringLiteral("missing.db")), dest);
    QVERIFY(!copied.ok());
    QVERIFY(copied.error().code == DaoErrc::FileNotFound);
    // Neither the finished name nor the .partial one may be left behind, so a later look at the
    // folder cannot take a failed copy for a file.
    QVERIFY(!QFile::exists(dest));
    QVERIFY(!QFile::exists(dest + QStringLiteral(".partial")));
}

void DatabaseTest::repairAndIntegrityCheck()
{
    DaoFixture fx;
    // Closed before the repair, which takes a path and not an open database.
    fx.make(QStringLiteral("r.db"), kPlanScript).close();
    QVERIFY_RESULT(Database::repair(fx.path(QStringLiteral("r.db"))));
    auto db = Database::open(fx.path(QStringLiteral("r.db")));
    QVERIFY_RESULT(db);
    QVERIFY_RESULT(db->integrityCheck());
    auto rs = db->openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    // The repaired file gives the rows in their first order, 30, 10, 20, and not sorted by port.
    QCOMPARE(column(rs.value(), QStringLiteral("port_no")), (QList<QVariant>{30, 10, 20}));
}

void DatabaseTest::scriptErrorsNameTheLine()
{
    DaoFixture fx;
    auto db = Database::create(fx.path(QStringLiteral("s.db")));
    QVERIFY_RESULT(db);
    const QString script =
        QStringLiteral("-- rows\nCREATE TABLE t (a SHORT);\n\n"
                       "INSERT INTO t VALUES (1);\nINSERT INTO nowhere VALUES (2);\n");
    // The name passed here is only the label put before the line number in the message; the script
    // itself comes from memory.
    auto loaded = db->executeScript(script, QStringLiteral("rows.sql"));
    QVERIFY(!loaded.ok());
    QVERIFY2(loaded.error().message.startsWith(QStringLiteral("rows.sql:5:")),
             qPrintable(loaded.error().message));
    // The code still tells the kind of failure, so a caller need not read it out of the message.
    QVERIFY(loaded.error().code == DaoErrc::TableNotFound);
}

VARNIK_TEST_GUILESS_MAIN(DatabaseTest)
} // namespace database_test
#include "database_test.moc"
