/*
 * Exercises changes to table definitions and the moving of tables between database files. Each
 * test builds its own files through a local DaoFixture, runs one operation or a few related ones
 * on a Database, and reads the outcome back through fields(), hasTable(), openTable() or the
 * returned error code. All but one start from the same small script, whose rows go in as items 3,
 * 1, 2, so a lost row and a changed row order both show. Where an operation is refused, several
 * tests read the table again to see that its old contents are still there.
 */
#include <QDir>
#include <QtTest>

#include "support/test_main.h"

#include "dao_fixture.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace definitions_test {

using namespace dao;

namespace {

// Two details carry the tests below. The items are out of sequence, so a rebuild that sorted them
// would be noticed. The row of item 2 holds an explicit NULL in "flag" although the column
// defaults to 255, so a copy that mistook NULL for "not given" would turn it into 255.
const QString kTableScript = QStringLiteral(R"(
CREATE TABLE "210" ("item" SHORT, "name" TEXT(10) DEFAULT 'none', "flag" BYTE DEFAULT 255);
INSERT INTO "210" VALUES (3, 'c', 1);
INSERT INTO "210" VALUES (1, 'a', 2);
INSERT INTO "210" VALUES (2, 'b', NULL);
)");

// Gives the names in the order fields() reports them. A failed read gives an empty list, which
// then fails the caller's comparison with the expected names.
QStringList fieldNames(const Database& db, const QString& table)
{
    QStringList names;
    const auto fields = db.fields(table);
    if (fields.ok())
        for (const FieldDef& f : fields.value())
            names.append(f.name);
    return names;
}

} // namespace

// Qt Test runs every private slot as a test of its own, so a helper must not be declared among
// them. The class has no data members: nothing passes from one test to the next. Q_OBJECT in a
// .cpp file is also why the .moc file is included at the end.
class DefinitionsTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldsReportDefaults();
    void renameKeepsRows();
    void createTableFromFieldList();
    void addFieldKeepsRows();
    void dropFieldKeepsRowsAndOrder();
    void setDefaultKeepsRowsAndOrder();
    void setDefaultRefusesAValueTheFieldCannotHold();
    void copyTableIntoAFileWhosePathHoldsAQuote();
    void copyTableRefusesToOverwrite();
    void replaceRowsTakesTheSourcesRowsByName();
    void replaceRowsWithoutTheSourceTableKeepsTheRows();
    void replaceRowsOfSeveralTablesEachOnItsOwn();
};

void DefinitionsTest::fieldsReportDefaults()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("d.db"), kTableScript);
    auto fields = db.fields(QStringLiteral("210"));
    QVERIFY_RESULT(fields);
    QCOMPARE(fields->size(), 3);
    // "item" declares no DEFAULT, which is reported as a null variant. The other two come back as
    // plain values: the text without its SQL quotes, and 255 as a number.
    QVERIFY(fields->at(0).defaultValue.isNull());
    QCOMPARE(fields->at(1).defaultValue, QVariant(QStringLiteral("none")));
    QCOMPARE(fields->at(2).defaultValue, QVariant(255));
    // An unknown table is an error, not an empty field list.
    auto missing = db.fields(QStringLiteral("211"));
    QVERIFY(missing.error().code == DaoErrc::TableNotFound);
}

void DefinitionsTest::renameKeepsRows()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("r.db"), kTableScript);
    QVERIFY_RESULT(db.renameTable(QStringLiteral("210"), QStringLiteral("210_old")));
    // The old name must be gone, which tells a rename from a copy.
    QVERIFY(!db.hasTable(QStringLiteral("210")));
    auto rs = db.openTable(QStringLiteral("210_old"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("item")), (QList<QVariant>{3, 1, 2}));
    QVERIFY(db.renameTable(QStringLiteral("nothing"), QStringLiteral("x")).error().code ==
            DaoErrc::TableNotFound);
}

void DefinitionsTest::createTableFromFieldList()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("c.db"), QString());
    // The third field has an apostrophe in both its name and its default, so both must be quoted
    // correctly when they are turned into SQL.
    QVERIFY_RESULT(db.createTable(QStringLiteral("999"),
                                  {FieldDef::of(QStringLiteral("cabinet_no"), FieldType::Short),
                                   FieldDef::of(QStringLiteral("card_id"), FieldType::Byte, 255),
                                   FieldDef::text(QStringLiteral("it's"), 6, QStringLiteral("o'k")),
                                   FieldDef::of(QStringLiteral("use"), FieldType::Boolean, true)}));
    // Only cabinet_no is given, so the values read below at positions 1 to 3 can come from nowhere
    // but the defaults. The positions follow the order of the field list above.
    QVERIFY_RESULT(db.insertRow(QStringLiteral("999"), {{QStringLiteral("cabinet_no"), 1}}));
    auto rs = db.openTable(QStringLiteral("999"));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->value(1), QVariant(255));
    QCOMPARE(rs->value(2), QVariant(QStringLiteral("o'k")));
    QCOMPARE(rs->value(3), QVariant(true));
    QCOMPARE(rs->fields().at(2).size, 6);
    // A name already in use is refused even though this field list differs from the existing
    // table's.
    QVERIFY(
        db.createTable(QStringLiteral("999"), {FieldDef::of(QStringLiteral("a"), FieldType::Byte)})
            .error()
            .code == DaoErrc::TableExists);
}

void DefinitionsTest::addFieldKeepsRows()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("a.db"), kTableScript);
    QVERIFY_RESULT(db.addField(QStringLiteral("210"),
                               FieldDef::of(QStringLiteral("extra"), FieldType::Byte, 0)));
    // The new field goes after the existing ones.
    QCOMPARE(fieldNames(db, QStringLiteral("210")),
             (QStringList{QStringLiteral("item"), QStringLiteral("name"), QStringLiteral("flag"),
                          QStringLiteral("extra")}));
    auto rs = db.openTable(QStringLiteral("210"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("item")), (QList<QVariant>{3, 1, 2}));
    // Rows that were there before the field take its default, 0, and not NULL.
    QCOMPARE(column(rs.value(), QStringLiteral("extra")), (QList<QVariant>{0, 0, 0}));
}

void DefinitionsTest::dropFieldKeepsRowsAndOrder()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("x.db"), kTableScript);
    // Field names match without regard to case: "NAME" drops the field declared as "name".
    QVERIFY_RESULT(db.dropField(QStringLiteral("210"), QStringLiteral("NAME")));
    QCOMPARE(fieldNames(db, QStringLiteral("210")),
             (QStringList{QStringLiteral("item"), QStringLiteral("flag")}));
    auto rs = db.openTable(QStringLiteral("210"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("item")), (QList<QVariant>{3, 1, 2}));
    // The NULL of item 2 stays NULL; the column default of 255 must not fill it in.
    QCOMPARE(column(rs.value(), QStringLiteral("flag")), (QList<QVariant>{1, 2, QVariant()}));
    QVERIFY(db.dropField(QStringLiteral("210"), QStringLiteral("name")).error().code ==
            DaoErrc::FieldNotFound);
}

void DefinitionsTest::setDefaultKeepsRowsAndOrder()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("s.db"), kTableScript);
    QVERIFY_RESULT(db.setFieldDefault(QStringLiteral("210"), QStringLiteral("flag"), 7));
    // A null variant removes the default, so 'none' is gone when the fields are read back below.
    QVERIFY_RESULT(db.setFieldDefault(QStringLiteral("210"), QStringLiteral("name"), QVariant()));
    auto fields = db.fields(QStringLiteral("210"));
    QVERIFY_RESULT(fields);
    QCOMPARE(fields->at(2).defaultValue, QVariant(7));
    QVERIFY(fields->at(1).defaultValue.isNull());
    // Changing a default must leave the rest of the definition alone, here TEXT with its size of
    // 10.
    QCOMPARE(fields->at(1).type, FieldType::Text);
    QCOMPARE(fields->at(1).size, 10);

    // "flag" is left out, so the new row takes the new default, 7. The older rows keep 1, 2 and
    // NULL, since a default acts only on later inserts.
    QVERIFY_RESULT(db.insertRow(QStringLiteral("210"), {{QStringLiteral("item"), 4}}));
    auto rs = db.openTable(QStringLiteral("210"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("item")), (QList<QVariant>{3, 1, 2, 4}));
    QCOMPARE(column(rs.value(), QStringLiteral("flag")), (QList<QVariant>{1, 2, QVariant(), 7}));
    // No table of this name may be left in the file once the defaults are changed.
    QVERIFY(!db.hasTable(QStringLiteral("varnik_rebuild_210")));
}

void DefinitionsTest::setDefaultRefusesAValueTheFieldCannotHold()
{
    DaoFixture fx;
    Database db = fx.make(QStringLiteral("bad.db"), kTableScript);
    // A Byte ends at 255, so 256 is one too many. The default is checked against the field's type
    // when it is set, not when a row first uses it.
    QVERIFY(db.setFieldDefault(QStringLiteral("210"), QStringLiteral("flag"), 256).error().code ==
            DaoErrc::NumericOverflow);
    auto fields = db.fields(QStringLiteral("210"));
    QVERIFY_RESULT(fields);
    QCOMPARE(fields->at(2).defaultValue, QVariant(255));
}

void DefinitionsTest::copyTableIntoAFileWhosePathHoldsAQuote()
{
    DaoFixture fx;
    Database source = fx.make(QStringLiteral("template.db"), kTableScript);
    // Both the directory and the file name hold apostrophes, so a path pasted unescaped into an
    // SQL string literal would end the literal early. The directory is made first because SQLite
    // creates a missing file but not a missing directory.
    QVERIFY(QDir(fx.dir.path()).mkdir(QStringLiteral("O'Neil's files")));
    const QString destPath = fx.path(QStringLiteral("O'Neil's files/site 'A'.wtq"));
    Database dest = fx.make(QStringLiteral("O'Neil's files/site 'A'.wtq"), QString());
    // The copy is addressed by path and checked through dest, so both must mean the same file.
    QCOMPARE(dest.path(), destPath);

    QVERIFY_RESULT(source.copyTableTo(destPath, QStringLiteral("210")));
    // dest was opened before the copy was made and must still see the new table. Types, sizes and
    // defaults are checked as well as rows, because a plain CREATE TABLE ... AS SELECT in SQLite
    // would lose the defaults.
    auto fields = dest.fields(QStringLiteral("210"));
    QVERIFY_RESULT(fields);
    QCOMPARE(fields->at(0).type, FieldType::Short);
    QCOMPARE(fields->at(1).type, FieldType::Text);
    QCOMPARE(fields->at(1).size, 10);
    QCOMPARE(fields->at(2).defaultValue, QVariant(255));
    auto rs = dest.openTable(QStringLiteral("210"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("item")), (QList<QVariant>{3, 1, 2}));
    QCOMPARE(column(rs.value(), QStringLiteral("name")),
             (QList<QVariant>{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));

    // The other direction: into this file from one whose path holds a quote.
    Database third = fx.make(QStringLiteral("third.db"), QString());
    QVERIFY_RESULT(third.copyTableFrom(destPath, QStringLiteral("210")));
    auto copied = third.openTable(QStringLiteral("210"));
    QVERIFY_RESULT(copied);
    QCOMPARE(copied->recordCount(), 3);
}

void DefinitionsTest::copyTableRefusesToOverwrite()
{
    DaoFixture fx;
    Database source = fx.make(QStringLiteral("src.db"), kTableScript);
    // The target's table has the same name but one column and one row, 9, so any overwriting would
    // show.
    Database dest =
        fx.make(QStringLiteral("dst.db"), QStringLiteral("CREATE TABLE \"210\" (\"item\" SHORT);"
                                                         "INSERT INTO \"210\" VALUES (9);"));
    QVERIFY(source.copyTableTo(dest.path(), QStringLiteral("210")).error().code ==
            DaoErrc::TableExists);
    // "211" is in neither file, so what is reported is the missing source table.
    QVERIFY(source.copyTableTo(dest.path(), QStringLiteral("211")).error().code ==
            DaoErrc::TableNotFound);
    auto rs = dest.openTable(QStringLiteral("210"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("item")), (QList<QVariant>{9}));
}

void DefinitionsTest::replaceRowsTakesTheSourcesRowsByName()
{
    DaoFixture fx;
    Database dest = fx.make(QStringLiteral("work.db"), kTableScript);
    // The same table of another version: its columns in another order, one
    // more, and "flag" missing.
    Database source = fx.make(
        QStringLiteral("file.db"),
        QStringLiteral("CREATE TABLE \"210\" (\"name\" TEXT(10), \"extra\" BYTE, \"ITEM\" SHORT);"
                       "INSERT INTO \"210\" VALUES ('y', 1, 9);"
                       "INSERT INTO \"210\" VALUES (NULL, 2, 7);"));

    // Columns are paired by name, ignoring case, not by position. The source row ('y', 1, 9) in
    // the order name, extra, ITEM arrives as item 9, name 'y', flag 255.
    QVERIFY_RESULT(dest.replaceRowsFrom(source.path(), QStringLiteral("210")));

    auto rs = dest.openTable(QStringLiteral("210"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("item")), (QList<QVariant>{9, 7}));
    // The source has a "name" column, so its NULL is taken over as NULL; the target's default
    // 'none' is not used.
    QCOMPARE(column(rs.value(), QStringLiteral("name")),
             (QList<QVariant>{QStringLiteral("y"), QVariant()}));
    // The source has no "flag" column at all, so here the target's default does apply.
    QCOMPARE(column(rs.value(), QStringLiteral("flag")), (QList<QVariant>{255, 255}));
    // The target keeps its own layout: "extra" is not added to it.
    QCOMPARE(fieldNames(dest, QStringLiteral("210")),
             (QStringList{QStringLiteral("item"), QStringLiteral("name"), QStringLiteral("flag")}));
}

void DefinitionsTest::replaceRowsWithoutTheSourceTableKeepsTheRows()
{
    DaoFixture fx;
    Database dest = fx.make(QStringLiteral("work.db"), kTableScript);
    Database source = fx.make(QStringLiteral("file.db"), QString());

    // The target has "210" and the source does not. The old rows must outlive the refusal, so they
    // may not be lost to a delete done before the source is known to have the table.
    QVERIFY(dest.replaceRowsFrom(source.path(), QStringLiteral("210")).error().code ==
            DaoErrc::TableNotFound);
    QVERIFY(dest.replaceRowsFrom(source.path(), QStringLiteral("211")).error().code ==
            DaoErrc::TableNotFound);
    auto rs = dest.openTable(QStringLiteral("210"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("item")), (QList<QVariant>{3, 1, 2}));
}

// Several tables from one source: a table either side lacks fails alone
// and leaves the others replaced; the source is detached again after.
void DefinitionsTest::replaceRowsOfSeveralTablesEachOnItsOwn()
{
    DaoFixture fx;
    // The target holds 210, 211 and 212, the source 210, 212 and 213. That leaves 211 without a
    // source and 213 without a target, while 212 is empty in the source.
    Database dest = fx.make(QStringLiteral("work.db"),
                            kTableScript + QStringLiteral(R"(
CREATE TABLE "211" ("item" SHORT);
INSERT INTO "211" VALUES (5);
CREATE TABLE "212" ("item" SHORT);
INSERT INTO "212" VALUES (6);
)"));
    Database source = fx.make(QStringLiteral("file.db"), QStringLiteral(R"(
CREATE TABLE "210" ("item" SHORT, "name" TEXT(10));
INSERT INTO "210" VALUES (9, 'z');
CREATE TABLE "212" ("item" SHORT);
CREATE TABLE "213" ("item" SHORT);
INSERT INTO "213" VALUES (8);
)"));

    // Counts the databases attached to the connection besides SQLite's own main and temp.
    const QString attachedFiles = QStringLiteral(
        "SELECT COUNT(*) FROM pragma_database_list WHERE name NOT IN ('main', 'temp')");
    auto failures = dest.replaceRowsFrom(
        source.path(), QStringList{QStringLiteral("210"), QStringLiteral("211"),
                                   QStringLiteral("212"), QStringLiteral("213")});
    // The call as a whole succeeds although two tables fail; the failures are its value, as pairs
    // of table and error.
    QVERIFY_RESULT(failures);
    QStringList failed;
    for (const auto& [table, error] : *failures) {
        QVERIFY(error.code == DaoErrc::TableNotFound);
        failed << table;
    }
    // The order is part of the check: 213, which the target lacks, comes before 211, which the
    // source lacks, although 211 was asked for first.
    QCOMPARE(failed, (QStringList{QStringLiteral("213"), QStringLiteral("211")}));
    auto rs = dest.openTable(QStringLiteral("210"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("item")), (QList<QVariant>{9}));
    QCOMPARE(column(rs.value(), QStringLiteral("flag")), (QList<QVariant>{255}));
    rs = dest.openTable(QStringLiteral("211"));
    QVERIFY_RESULT(rs);
    QCOMPARE(column(rs.value(), QStringLiteral("item")), (QList<QVariant>{5}));
    // An empty source table still counts as a source: the old row 6 is removed and nothing takes
    // its place.
    rs = dest.openTable(QStringLiteral("212"));
    QVERIFY_RESULT(rs);
    QCOMPARE(rs->recordCount(), 0);
    QCOMPARE(dest.scalar(attachedFiles).value().toInt(), 0);

    // A source that is not there is not made by the attempt.
    const QString missing = fx.path(QStringLiteral("missing.db"));
    auto none = dest.replaceRowsFrom(missing, QStringList{QStringLiteral("210")});
    // A missing file fails the whole call, unlike a missing table, which is listed among the
    // failures.
    QVERIFY(!none && none.error().code == DaoErrc::FileNotFound);
    QVERIFY(!QFileInfo::exists(missing));
}

VARNIK_TEST_GUILESS_MAIN(DefinitionsTest)
} // namespace definitions_test
#include "definitions_test.moc"
