/*
 * Exercises the recordset on small databases that each test builds through its own DaoFixture:
 * cursor moves, finds, adds, edits, deletes and read-only results. Most tests start from
 * kPlanScript, whose table 724 holds ports 30, 10 and 20 in that order. A write goes through
 * addNew or edit, then setValue, then update. Several tests then open the table again, one of them
 * on a second connection, to compare the rows the recordset holds with those in the file.
 */
#include <QtTest>

#include "support/test_main.h"

#include "dao_fixture.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace recordset_test {

using namespace dao;

// Qt Test runs the private slots as tests, and a slot ending in _data only supplies the rows for
// the slot it is named after. The class has no fields: fixture and database are locals, so no test
// depends on what another one left.
class RecordsetTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsComeInTableOrderUnlessOrdered();
    void movesAndEndTests();
    void emptyRecordsetIsBothEndsAtOnce();
    void fieldsByPositionAndByName();
    void findSeesARowAddedThroughTheSameRecordset();
    void addNewLeavesThePositionAndFillsDefaults();
    void writtenRowsHoldWhatTheFileHolds_data();
    void writtenRowsHoldWhatTheFileHolds();
    void editAndDeleteWriteThrough();
    void writesInARowEachReachTheFile();
    void findComparesTextWithoutCase_data();
    void findComparesTextWithoutCase();
    void findCriteriaInMemoryAndInSqlAgree_data();
    void findCriteriaInMemoryAndInSqlAgree();
    void failedFindKeepsThePosition();
    void readOnlyQueryHasTypedFields();
    void filteredCopyKeepsOrderAndIsReadOnly();
};

// The table order 30, 10, 20 is sorted neither up nor down, so an unintended sort fails the first
// comparison.
void RecordsetTest::rowsComeInTableOrderUnlessOrdered()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("o.db"), kPlanScript);
    auto plain = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(plain);
    QCOMPARE(column(plain.value(), QStringLiteral("port_no")), (QList<QVariant>{30, 10, 20}));

    // The second argument is the filter, empty here. The bool beside the column name asks for
    // descending order when true.
    auto ordered = db.openTable(QStringLiteral("724"), {}, {{QStringLiteral("port_no"), false}});
    QVERIFY_RESULT(ordered);
    QCOMPARE(column(ordered.value(), QStringLiteral("port_no")), (QList<QVariant>{10, 20, 30}));

    // Ties keep table order.
    auto byDevice = db.openTable(QStringLiteral("724"), {}, {{QStringLiteral("device"), true}});
    QVERIFY_RESULT(byDevice);
    // Port 20 is on device 2, ports 30 and 10 on device 1. Descending order puts 20 first, and the
    // tie leaves 30 before 10.
    QCOMPARE(column(byDevice.value(), QStringLiteral("port_no")), (QList<QVariant>{20, 30, 10}));
}

// Besides its rows the cursor has a place before the first and one past the last. Stepping off an
// end lands there, and one step back returns to the nearest row.
void RecordsetTest::movesAndEndTests()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("m.db"), kPlanScript);
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->recordCount(), 3);
    // A recordset opened with rows already stands on the first of them, so neither end test holds
    // before a move.
    QVERIFY(!rs->isBOF());
    QVERIFY(!rs->isEOF());
    rs->moveLast();
    QCOMPARE(rs->value(0).toInt(), 20);
    rs->moveNext();
    QVERIFY(rs->isEOF());
    // Past the end there is no current row, and a field reads as null, not as the last row's
    // value.
    QVERIFY(rs->value(0).isNull());
    rs->moveNext(); // stays past the end
    QVERIFY(rs->isEOF());
    // One step back is enough although moveNext was called twice past the last row, because the
    // second call did not move the position.
    rs->movePrevious();
    QCOMPARE(rs->value(0).toInt(), 20);
    rs->moveFirst();
    rs->movePrevious();
    QVERIFY(rs->isBOF());
    // From before the first row, moveNext reaches port 30, the first row, and skips nothing.
    rs->moveNext();
    QCOMPARE(rs->value(0).toInt(), 30);
}

void RecordsetTest::emptyRecordsetIsBothEndsAtOnce()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("e.db"), kPlanScript);
    // The highest port is 30, so the filter leaves no row.
    auto rs = db.openTable(QStringLiteral("724"), Criteria().gt(QStringLiteral("port_no"), 100));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->recordCount(), 0);
    QVERIFY(rs->isBOF());
    QVERIFY(rs->isEOF());
    rs->moveFirst();
    QVERIFY(rs->isEOF());
    // With no row under the cursor, edit and remove answer with an error in their result, and
    // remove names it NoCurrentRecord.
    QVERIFY(!rs->edit().ok());
    QVERIFY(rs->remove().error().code == DaoErrc::NoCurrentRecord);
}

// Positions count from 0, and names are matched without regard to case.
void RecordsetTest::fieldsByPositionAndByName()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("f.db"), kPlanScript);
    auto rs = db.openTable(QStringLiteral("724"), Criteria().eq(QStringLiteral("port_no"), 10));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->fieldCount(), 4);
    QCOMPARE(rs->fields().at(2).name, QStringLiteral("tenant1_no"));
    QCOMPARE(rs->value(2), QVariant(QStringLiteral("202")));
    QCOMPARE(rs->value(QStringLiteral("TENANT2_NO")), QVariant(QStringLiteral("302")));
    // Asked twice, as lookups ask for every row.
    for (int ask = 0; ask < 2; ++ask) {
        // The second round must give the same answers as the first, for the miss too: an unknown
        // name stays -1 and never becomes a column's index.
        QCOMPARE(rs->fieldIndex(QStringLiteral("Device")), 1);
        QCOMPARE(rs->fieldIndex(QStringLiteral("nothing")), -1);
    }
    // The type is checked itself, since toInt() would also turn the text "1" into a number and
    // hide a wrong type.
    QCOMPARE(rs->value(1).typeId(), int(QMetaType::Int));

    rs->moveFirst();
    QVERIFY(rs->findFirst(Criteria().eq(QStringLiteral("port_no"), 10)));
    auto other = db.openTable(QStringLiteral("724"), Criteria().eq(QStringLiteral("port_no"), 30));
    QVERIFY_RESULT(other);
    QVERIFY(other->value(3).isNull());
    // A database Null must come back as an invalid QVariant. isNull() alone would also accept a
    // variant that holds a null QString.
    QVERIFY(!other->value(3).isValid());
}

void RecordsetTest::findSeesARowAddedThroughTheSameRecordset()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("a.db"), kPlanScript);
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    // Adds ports 40 to 44 with tenants 240 to 244, so the find for 243 below has to land on port
    // 43.
    for (int port = 40; port < 45; ++port) {
        QVERIFY_RESULT(rs->addNew());
        QVERIFY_RESULT(rs->setValue(QStringLiteral("port_no"), port));
        QVERIFY_RESULT(rs->setValue(QStringLiteral("tenant1_no"), QString::number(port + 200)));
        QVERIFY_RESULT(rs->update());
    }
    QCOMPARE(rs->recordCount(), 8);
    QVERIFY(rs->findFirst(Criteria().eq(QStringLiteral("tenant1_no"), QStringLiteral("243"))));
    QCOMPARE(rs->value(QStringLiteral("port_no")).toInt(), 43);
    // findFirst searches from the first row, wherever the cursor stands: it goes back from 43 to
    // 40. findNext searches after the current row, so the same criteria then give 41 and not 40
    // again.
    QVERIFY(rs->findFirst(Criteria().ge(QStringLiteral("port_no"), 40)));
    QCOMPARE(rs->value(QStringLiteral("port_no")).toInt(), 40);
    QVERIFY(rs->findNext(Criteria().ge(QStringLiteral("port_no"), 40)));
    QCOMPARE(rs->value(QStringLiteral("port_no")).toInt(), 41);

    // And the rows are in the file, after the old ones.
    auto again = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(again);
    QCOMPARE(column(again.value(), QStringLiteral("port_no")),
             (QList<QVariant>{30, 10, 20, 40, 41, 42, 43, 44}));
}

void RecordsetTest::addNewLeavesThePositionAndFillsDefaults()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("d.db"), kPlanScript);
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    rs->moveNext(); // on port 10
    QVERIFY_RESULT(rs->addNew());
    // Between addNew and update, value() reads the row being built, not port 10 under the cursor.
    QCOMPARE(rs->value(QStringLiteral("device")).toInt(), 255); // the column's default
    QVERIFY_RESULT(rs->setValue(QStringLiteral("port_no"), 99));
    QVERIFY_RESULT(rs->update());
    // update ends the add with the cursor back on port 10. The new row is the last one and takes a
    // move to reach.
    QCOMPARE(rs->value(QStringLiteral("port_no")).toInt(), 10);
    rs->moveLast();
    QCOMPARE(rs->value(QStringLiteral("port_no")).toInt(), 99);
    QCOMPARE(rs->value(QStringLiteral("device")).toInt(), 255);

    // Adding to an empty recordset leaves it past the end until a move.
    auto none = db.openTable(QStringLiteral("724"), Criteria().eq(QStringLiteral("port_no"), -1));
    QVERIFY_RESULT(none);
    QVERIFY_RESULT(none->addNew());
    QVERIFY_RESULT(none->setValue(0, -1));
    QVERIFY_RESULT(none->update());
    // The count is already 1 and yet isEOF() holds, since update adds the row without making it
    // current.
    QVERIFY(none->isEOF());
    QCOMPARE(none->recordCount(), 1);
    none->moveFirst();
    QCOMPARE(none->value(0).toInt(), -1);
}

// `edited` picks the way of writing, `script` creates table t, `values` go into each row, and
// `later` is SQL run between the first and second write. Six cases for each way of writing make
// twelve in all.
void RecordsetTest::writtenRowsHoldWhatTheFileHolds_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("script");
    QTest::addColumn<FieldValues>("values");
    QTest::addColumn<QString>("later");

    // Covers a range of column types, and three columns with defaults. CURRENT_TIMESTAMP is worked
    // out by the database at the insert, so the recordset cannot know the value from the table's
    // definition alone.
    const QString table = QStringLiteral(
        "CREATE TABLE t (\"s\" SHORT, \"b\" BYTE, \"l\" LONG, \"f\" BOOLEAN, \"x\" TEXT(8), "
        "\"m\" LONGTEXT, \"d\" DOUBLE, \"bd\" BYTE DEFAULT 255, \"xd\" TEXT(4) DEFAULT 'ab', "
        "\"now\" TEXT(30) DEFAULT CURRENT_TIMESTAMP);\n");
    // Rows added with the values, or added bare and then edited to them.
    for (const bool edited : {false, true}) {
        const char* const write = edited ? "edited" : "added";
        // The trigger has to fire on the statement under test. With UPDATE, the bare inserts that
        // prepare the edited rows leave it alone.
        const QString event = QLatin1String(edited ? "UPDATE" : "INSERT");
        // Some values differ in type from their column, such as the text "200" for a BYTE and
        // 70000.4 for a LONG. After the write the recordset must hold the converted value, as the
        // file does.
        QTest::addRow("%s: every type given a value", write)
            << edited << table
            << FieldValues{{"s", -7},      {"b", "200"},    {"l", 70000.4},
                           {"f", true},    {"x", " 0123 "}, {"m", "내선 \U0001F600"},
                           {"d", 2.5},     {"bd", 1},       {"xd", "zz"},
                           {"now", "then"}}
            << QString();
        // Three sorts of nothing: an invalid QVariant, an empty text and a null QString. Columns
        // not listed keep what the file gives them.
        QTest::addRow("%s: defaults and Null left to the file", write)
            << edited << table << FieldValues{{"s", QVariant()}, {"x", ""}, {"m", QString()}}
            << QString();
        // The character 0xD800 is the first half of a surrogate pair, and followed by a plain 'a'
        // it has no valid UTF-8 form. The text read back may therefore differ from the text that
        // was set.
        QTest::addRow("%s: a Double that is no fraction, a text cut short of its letter", write)
            << edited << table << FieldValues{{"d", -0.0}, {"x", QString(QChar(0xD800)) + u'a'}}
            << QString();
        // In SQLite an INTEGER PRIMARY KEY column is another name for the rowid. The id gets its
        // value at the insert though no value is set for it, and the recordset has to show it.
        QTest::addRow("%s: a column that stands for the rowid", write)
            << edited
            << QStringLiteral("CREATE TABLE t (\"id\" INTEGER PRIMARY KEY, \"x\" TEXT(8));\n")
            << FieldValues{{"x", "a"}} << QString();
        // The trigger sets s to 9, a column the values do not name, so the row changes beyond what
        // the recordset itself wrote.
        const QString trigger = QStringLiteral("CREATE TRIGGER up AFTER %1 ON t BEGIN UPDATE t SET "
                                               "s = 9 WHERE rowid = new.rowid; END")
                                    .arg(event);
        QTest::addRow("%s: a trigger that changes the row written", write)
            << edited
            << QStringLiteral("CREATE TABLE t (\"x\" TEXT(8), \"s\" SHORT);\n") + trigger +
                   QStringLiteral(";\n")
            << FieldValues{{"x", "a"}} << QString();
        // The first row is written without the trigger and the second with it. What was true of
        // the table at the first write no longer holds at the second.
        QTest::addRow("%s: a trigger made between two writes", write)
            << edited << QStringLiteral("CREATE TABLE t (\"x\" TEXT(8), \"s\" SHORT);\n")
            << FieldValues{{"x", "a"}} << trigger;
    }
}

// Whatever the columns, their defaults and the triggers on the table, the
// rows a recordset adds or edits hold in it what reading the file again
// gives.
void RecordsetTest::writtenRowsHoldWhatTheFileHolds()
{
    QFETCH(bool, edited);
    QFETCH(QString, script);
    QFETCH(FieldValues, values);
    QFETCH(QString, later);

    DaoFixture fx;
    Database db = fx.make(QStringLiteral("written.db"), script);
    auto rs = db.openTable(QStringLiteral("t"));
    QVERIFY_RESULT(rs);
    // Fills the row opened by addNew or edit. The caller opens it before and calls update after.
    auto setValues = [&] {
        for (const auto& [name, value] : values)
            QVERIFY_RESULT(rs->setValue(name, value));
    };
    // Both ways add two rows. For the edited cases update stores them bare, and the values follow
    // in the loop below.
    for (int add = 0; add < 2; ++add) {
        QVERIFY_RESULT(rs->addNew());
        if (!edited)
            setValues();
        QVERIFY_RESULT(rs->update());
        // `later` belongs after the first write of the kind under test, so the edited cases skip
        // it here and run it after their first edit.
        if (add == 0 && !later.isEmpty() && !edited)
            QVERIFY_RESULT(db.execute(later));
    }
    if (edited) {
        int row = 0;
        for (rs->moveFirst(); !rs->isEOF(); rs->moveNext(), ++row) {
            QVERIFY_RESULT(rs->edit());
            setValues();
            QVERIFY_RESULT(rs->update());
            if (row == 0 && !later.isEmpty())
                QVERIFY_RESULT(db.execute(later));
        }
    }

    // Read afresh from the table, while rs still holds its rows as its own writes left them.
    auto file = db.openTable(QStringLiteral("t"));
    QVERIFY_RESULT(file);
    QCOMPARE(rs->recordCount(), file->recordCount());
    // Both recordsets move in step. Testing only the file's end is enough because the counts were
    // compared before.
    for (rs->moveFirst(), file->moveFirst(); !file->isEOF(); rs->moveNext(), file->moveNext()) {
        QCOMPARE(rs->rowId(), file->rowId());
        for (int field = 0; field < file->fieldCount(); ++field) {
            const QVariant written = rs->value(field);
            const QVariant read = file->value(field);
            // Names the column and row in a failure message, as one case compares up to ten
            // columns in two rows.
            const QByteArray where = file->fields().at(field).name.toUtf8() + " of row " +
                                     QByteArray::number(rs->rowId());
            // Types are compared separately because QVariant takes numbers of different types as
            // equal, such as int 1 and double 1.0.
            QVERIFY2(written.typeId() == read.typeId(), where.constData());
            QVERIFY2(written == read, where.constData());
            // A null QString equals an empty one, so the comparison above cannot tell them apart.
            QVERIFY2(written.toString().isNull() == read.toString().isNull(), where.constData());
        }
    }
}

void RecordsetTest::editAndDeleteWriteThrough()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("w.db"), kPlanScript);
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    QVERIFY(rs->findFirst(Criteria().eq(QStringLiteral("port_no"), 10)));
    QVERIFY_RESULT(rs->edit());
    // An invalid QVariant stores Null in place of the 302 that was there, as the reopened table
    // shows at the end.
    QVERIFY_RESULT(rs->setValue(QStringLiteral("tenant2_no"), QVariant()));
    QVERIFY_RESULT(rs->setValue(QStringLiteral("device"), QStringLiteral("7")));
    QVERIFY_RESULT(rs->update());
    // Set as the text "7" but read back as the number 7: the row takes the column's type, not the
    // type of the value given.
    QCOMPARE(rs->value(QStringLiteral("device")), QVariant(7));

    // A move while editing drops the edit.
    QVERIFY(rs->findFirst(Criteria().eq(QStringLiteral("port_no"), 20)));
    QVERIFY_RESULT(rs->edit());
    QVERIFY_RESULT(rs->setValue(QStringLiteral("device"), 9));
    rs->moveFirst();
    QVERIFY(!rs->isEditing());

    QVERIFY(rs->findFirst(Criteria().eq(QStringLiteral("port_no"), 30)));
    QVERIFY_RESULT(rs->remove());
    QCOMPARE(rs->recordCount(), 2);
    // The deleted row leaves the count at once, but the cursor stays in its place with nothing to
    // read. The next move then reaches port 10, the row that followed 30, without skipping it.
    QVERIFY(rs->value(0).isNull()); // on the deleted row until the next move
    rs->moveNext();
    QCOMPARE(rs->value(0).toInt(), 10);

    auto again = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(again);
    QCOMPARE(column(again.value(), QStringLiteral("port_no")), (QList<QVariant>{10, 20}));
    QVERIFY(again->findFirst(Criteria().eq(QStringLiteral("port_no"), 10)));
    QCOMPARE(again->value(QStringLiteral("device")), QVariant(7));
    QVERIFY(again->value(QStringLiteral("tenant2_no")).isNull());
    QVERIFY(again->findFirst(Criteria().eq(QStringLiteral("port_no"), 20)));
    // Still 2: the 9 set before the move never reached the file.
    QCOMPARE(again->value(QStringLiteral("device")), QVariant(2));
}

// An edit loop runs its statements again from row to row: each row gets its
// own values, and the file is left free for another connection's writes.
void RecordsetTest::writesInARowEachReachTheFile()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("rows.db"), kPlanScript);
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    // Pairs of port and new device. The devices all differ, so a value left over from the row
    // before would show.
    const QList<std::pair<int, int>> devices{{10, 4}, {20, 5}, {30, 6}};
    for (const auto& [port, device] : devices) {
        QVERIFY(rs->findFirst(Criteria().eq(QStringLiteral("port_no"), port)));
        QVERIFY_RESULT(rs->edit());
        QVERIFY_RESULT(rs->setValue(QStringLiteral("device"), device));
        QVERIFY_RESULT(rs->update());
        QCOMPARE(rs->value(QStringLiteral("device")), QVariant(device));
    }
    // Now another field is written, so the statement used for device no longer fits. The 5 stored
    // on this row before must survive, as "20|5|203|303" shows below.
    QVERIFY(rs->findFirst(Criteria().eq(QStringLiteral("port_no"), 20)));
    QVERIFY_RESULT(rs->edit());
    QVERIFY_RESULT(rs->setValue(QStringLiteral("tenant2_no"), QStringLiteral("303")));
    QVERIFY_RESULT(rs->update());
    QVERIFY_RESULT(rs->addNew());
    QVERIFY_RESULT(rs->setValue(QStringLiteral("port_no"), 40));
    QVERIFY_RESULT(rs->update());
    // An edit of the same field as the add before it changes the row added
    // and adds none.
    QVERIFY(rs->findFirst(Criteria().eq(QStringLiteral("port_no"), 40)));
    QVERIFY_RESULT(rs->edit());
    QVERIFY_RESULT(rs->setValue(QStringLiteral("port_no"), 50));
    QVERIFY_RESULT(rs->update());

    // The first connection and its recordset are still open here, so a lock left behind by their
    // writes could make this UPDATE fail.
    auto other = Database::open(fx.path(QStringLiteral("rows.db")));
    QVERIFY_RESULT(other);
    QVERIFY_RESULT(other->execute(QStringLiteral("UPDATE \"724\" SET tenant1_no = '209' "
                                                 "WHERE port_no = 30")));
    auto again = other->openTable(QStringLiteral("724"));
    QVERIFY_RESULT(again);
    QStringList rows;
    for (again->moveFirst(); !again->isEOF(); again->moveNext())
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(again->value(0).toString(), again->value(1).toString(),
                         again->value(2).toString(), again->value(3).toString());
    // Port 30 has device 6 from the first connection and tenant 209 from the second. The last row
    // was added as 40 and edited to 50. Its device is the default 255, and its Null tenants turn
    // into empty text.
    QCOMPARE(rows, (QStringList{"30|6|209|", "10|4|202|302", "20|5|203|303", "50|255||"}));
}

// SQLite's built-in NOCASE folds only ASCII letters, so the Danish and German words need case
// folding beyond it.
void RecordsetTest::findComparesTextWithoutCase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("match");
    QTest::newRow("ascii") << QStringLiteral("Trunk") << QStringLiteral("TRUNK") << true;
    QTest::newRow("danish") << QStringLiteral("Æblegård") << QStringLiteral("æBLEGÅRD") << true;
    QTest::newRow("german") << QStringLiteral("Größe") << QStringLiteral("GRÖßE") << true;
    QTest::newRow("korean") << QStringLiteral("내선") << QStringLiteral("내선") << true;
    QTest::newRow("korean differs") << QStringLiteral("내선") << QStringLiteral("국선") << false;
    QTest::newRow("accent is not case")
        << QStringLiteral("Resume") << QStringLiteral("résumé") << false;
}

// Each pair is compared both by a find in an open recordset and by a filter given to openTable,
// and the two must agree.
void RecordsetTest::findComparesTextWithoutCase()
{
    QFETCH(QString, stored);
    QFETCH(QString, wanted);
    QFETCH(bool, match);
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("t.db"),
                          QStringLiteral("CREATE TABLE words (id SHORT, word TEXT(20));"));
    // This row leaves word Null. A find that took Null for a match would return true in the cases
    // that expect false.
    QVERIFY_RESULT(db.insertRow(QStringLiteral("words"), {{QStringLiteral("id"), 1}}));
    QVERIFY_RESULT(db.insertRow(QStringLiteral("words"),
                                {{QStringLiteral("id"), 2}, {QStringLiteral("word"), stored}}));

    auto rs = db.openTable(QStringLiteral("words"));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->findFirst(Criteria().eq(QStringLiteral("word"), wanted)), match);
    QCOMPARE(rs->noMatch(), !match);

    auto selected =
        db.openTable(QStringLiteral("words"), Criteria().eq(QStringLiteral("word"), wanted));
    QVERIFY_RESULT(selected);
    QCOMPARE(selected->recordCount(), match ? 1 : 0);
    // The prefix is the first two characters, which for the Korean words is the whole word. No
    // result is fixed here: the find only has to agree with the filter.
    auto prefixed = db.openTable(QStringLiteral("words"),
                                 Criteria().startsWith(QStringLiteral("word"), wanted.left(2)));
    QVERIFY_RESULT(prefixed);
    QCOMPARE(rs->findFirst(Criteria().startsWith(QStringLiteral("word"), wanted.left(2))),
             prefixed->recordCount() == 1);
}

// The ports stand in table order, as neither way of searching asks for another.
void RecordsetTest::findCriteriaInMemoryAndInSqlAgree_data()
{
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<QList<QVariant>>("ports");
    QTest::newRow("equal number") << Criteria().eq(QStringLiteral("port_no"), 20)
                                  << QList<QVariant>{20};
    // The text " 20" must be compared as a number in a numeric column, leading space included.
    QTest::newRow("number given as text")
        << Criteria().eq(QStringLiteral("port_no"), QStringLiteral(" 20")) << QList<QVariant>{20};
    QTest::newRow("not equal") << Criteria().ne(QStringLiteral("device"), 1) << QList<QVariant>{20};
    // Chained conditions must all hold: port 30 passes the first but is not below 30, which leaves
    // 10 and 20.
    QTest::newRow("range joined by and")
        << Criteria().ge(QStringLiteral("port_no"), 10).lt(QStringLiteral("port_no"), 30)
        << QList<QVariant>{10, 20};
    // Only port 10 has a tenant2_no, 302. For the other two the comparison with Null is not true,
    // as in SQL.
    QTest::newRow("null matches nothing, not even not-equal")
        << Criteria().ne(QStringLiteral("tenant2_no"), QStringLiteral("999"))
        << QList<QVariant>{10};
    // Tenants 202 and 203 sort after 201. Port 30's number also begins with 20, as the prefix case
    // shows, but does not sort after it.
    QTest::newRow("text order") << Criteria().gt(QStringLiteral("tenant1_no"),
                                                 QStringLiteral("201"))
                                << QList<QVariant>{10, 20};
    QTest::newRow("prefix") << Criteria().startsWith(QStringLiteral("tenant1_no"),
                                                     QStringLiteral("20"))
                            << QList<QVariant>{30, 10, 20};
}

void RecordsetTest::findCriteriaInMemoryAndInSqlAgree()
{
    QFETCH(Criteria, criteria);
    QFETCH(QList<QVariant>, ports);
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("agree.db"), kPlanScript);

    auto selected = db.openTable(QStringLiteral("724"), criteria);
    QVERIFY_RESULT(selected);
    QCOMPARE(column(selected.value(), QStringLiteral("port_no")), ports);

    auto all = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(all);
    QList<QVariant> found;
    // findNext goes on after the row just found, so each match is collected once, and the loop
    // ends at the first miss.
    for (bool hit = all->findFirst(criteria); hit; hit = all->findNext(criteria))
        found.append(all->value(QStringLiteral("port_no")));
    QCOMPARE(found, ports);
}

void RecordsetTest::failedFindKeepsThePosition()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("k.db"), kPlanScript);
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    rs->moveNext();
    QVERIFY(!rs->findFirst(Criteria().eq(QStringLiteral("port_no"), 77)));
    QVERIFY(rs->noMatch());
    // The failed find leaves the cursor on port 10, where moveNext had put it, and reports the
    // miss through noMatch() alone.
    QCOMPARE(rs->value(0).toInt(), 10);
    // A find also takes a function, which reads the row being tried from the recordset passed to
    // it. Field 1 is the device.
    QVERIFY(rs->findFirst([](const Recordset& r) { return r.value(1).toInt() == 2; }));
    QVERIFY(!rs->noMatch());
    QCOMPARE(rs->value(0).toInt(), 20);
    // Port 20 is the only row on device 2, so there is no further match and the cursor stays on
    // it.
    QVERIFY(!rs->findNext([](const Recordset& r) { return r.value(1).toInt() == 2; }));
    QCOMPARE(rs->value(0).toInt(), 20);
}

void RecordsetTest::readOnlyQueryHasTypedFields()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("q.db"), kPlanScript);
    // The 1 is bound to the question mark. Ports 10 and 30 are on device 1, which gives two groups
    // of one row each.
    auto rs = db.openQuery(QStringLiteral("SELECT port_no, tenant1_no, count(*) AS n FROM \"724\" "
                                          "WHERE device = ? GROUP BY port_no ORDER BY port_no"),
                           {1});
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->recordCount(), 2);
    // Columns that come straight from the table keep their field type and size in a query's
    // result.
    QCOMPARE(rs->fields().at(0).type, FieldType::Short);
    QCOMPARE(rs->fields().at(1).type, FieldType::Text);
    QCOMPARE(rs->fields().at(1).size, 4);
    QCOMPARE(rs->value(QStringLiteral("n")).toInt(), 1);
    QVERIFY(!rs->isUpdatable());
    QVERIFY(rs->addNew().error().code == DaoErrc::NotUpdatable);
}

void RecordsetTest::filteredCopyKeepsOrderAndIsReadOnly()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("copy.db"), kPlanScript);
    auto rs = db.openTable(QStringLiteral("724"));
    QVERIFY_RESULT(rs);
    QVERIFY(rs->findFirst(Criteria().eq(QStringLiteral("port_no"), 10)));
    QVERIFY_RESULT(rs->remove());

    // Ports 30 and 10 were on device 1, and 10 has just been removed through this recordset.
    Recordset ones = rs->filtered(Criteria().eq(QStringLiteral("device"), 1));
    QCOMPARE(column(ones, QStringLiteral("port_no")),
             (QList<QVariant>{30})); // the deleted row is gone
    // Criteria without a condition match each remaining row, so this is a full copy in the
    // source's order.
    Recordset all = rs->filtered(Criteria());
    QCOMPARE(column(all, QStringLiteral("port_no")), (QList<QVariant>{30, 20}));
    QVERIFY(!all.isUpdatable());
    // Read-only bars changes, not searching: finds and moves still work on the copy.
    QVERIFY(all.findFirst(Criteria().eq(QStringLiteral("tenant1_no"), QStringLiteral("203"))));
    QCOMPARE(all.value(0).toInt(), 20);
    // The copy does not follow later changes of its source.
    QVERIFY_RESULT(db.deleteRows(QStringLiteral("724")));
    QCOMPARE(all.recordCount(), 2);
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included after
// it to define its meta-object.
VARNIK_TEST_GUILESS_MAIN(RecordsetTest)
} // namespace recordset_test
#include "recordset_test.moc"
