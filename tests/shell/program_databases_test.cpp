/*
 * Checks how the program's databases are opened, created and migrated, working on real files in
 * temporary directories. The openLinkInfo tests prepare a comm_info table, either in the sheet
 * information database or in an existing LinkInfo.db, and then compare the resulting rows and
 * columns. The others cover the table names chosen per language and openProgramDatabases as a
 * whole, including its failure. Those whole-start tests redirect directories through environment
 * variables, which must be set before the call and put back after it.
 */
#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/recordset.h"
#include "platform/settings/program_paths.h"
#include "shell/app_state.h"
#include "shell/program_databases.h"
#include "support/shell_fixture.h"

namespace program_databases_test {

namespace {

// Gives the rows of comm_info in the text form the expectations use: columns joined by a bar, a
// Null written as <null>.
QStringList sites(dao::Database& db)
{
    return tableRows(db, QStringLiteral("comm_info"));
}

} // namespace

class ProgramDatabasesTest : public QObject
{
    Q_OBJECT

private slots:
    void missingLinkDatabaseIsCreated_data();
    void missingLinkDatabaseIsCreated();
    void olderSiteTableIsMigrated();
    void currentSiteTableIsLeftAlone();
    void itemTablesByLanguage_data();
    void itemTablesByLanguage();
    void startOpensTheBuiltDatabases();
    void missingSheetInformationIsAClearError();
};

void ProgramDatabasesTest::missingLinkDatabaseIsCreated_data()
{
    QTest::addColumn<QString>("sheetInfoSites");
    QTest::addColumn<QStringList>("rows");
    // With nothing to seed from, the table is still created, only without rows.
    QTest::newRow("no site table to seed from") << "" << QStringList{};
    // The source has three columns. A text of blanks becomes Null, a Null kind becomes 255, and
    // the added fourth column starts as false.
    QTest::newRow("seeded, trimmed, blanks and Nulls made Null")
        << "CREATE TABLE comm_info (address TEXT(255), port TEXT(21), kind BYTE);"
           "INSERT INTO comm_info VALUES (' Head office ', '10.1.1.1 ', 1);"
           "INSERT INTO comm_info VALUES ('   ', NULL, NULL);"
        << QStringList{QStringLiteral("Head office|10.1.1.1|1|false"),
                       QStringLiteral("<null>|<null>|255|false")};
}

void ProgramDatabasesTest::missingLinkDatabaseIsCreated()
{
    QFETCH(QString, sheetInfoSites);
    QFETCH(QStringList, rows);
    QTemporaryDir dir;
    AppState state;
    state.gSheetInfoDb = makeFromSchema(dir.filePath(QStringLiteral("SheetInfo.db")),
                                        QStringLiteral("sheetinfo"), sheetInfoSites);
    // The test never makes the DB_500 folder, so openLinkInfo has to create it along with the
    // file.
    const QString path = dir.filePath(QStringLiteral("DB_500/LinkInfo.db"));
    QVERIFY_RESULT(openLinkInfo(state, path));
    QVERIFY(state.gLinkInfoDb.isOpen());
    QCOMPARE(sites(state.gLinkInfoDb), rows);
    auto fields = state.gLinkInfoDb.fields(QStringLiteral("comm_info"));
    QVERIFY_RESULT(fields);
    QCOMPARE(fields->size(), 4);
    QCOMPARE(fields->at(1).size, 21);
    QCOMPARE(fields->at(3).type, dao::FieldType::Boolean);
}

void ProgramDatabasesTest::olderSiteTableIsMigrated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LinkInfo.db"));
    // The prepared database is closed at once, so openLinkInfo meets it as a plain file left by an
    // earlier run.
    makeWithScript(
        path,
        QStringLiteral("CREATE TABLE comm_info (address TEXT(50), port TEXT(15), kind TEXT(5));"
                       "INSERT INTO comm_info VALUES (' Site B ', ' 0123 ', ' 2 ');"
                       "INSERT INTO comm_info VALUES ('Site A', '10.0.0.9', 'x');"))
        .close();
    AppState state;
    QVERIFY_RESULT(openLinkInfo(state, path));
    // Migration trims the texts and turns the kind into a number: ' 2 ' gives 2, while 'x' gives
    // 0. The added last column is true here, unlike the false of freshly seeded rows, and the row
    // order is kept.
    QCOMPARE(sites(state.gLinkInfoDb), (QStringList{QStringLiteral("Site B|0123|2|true"),
                                                    QStringLiteral("Site A|10.0.0.9|0|true")}));
    auto fields = state.gLinkInfoDb.fields(QStringLiteral("comm_info"));
    QVERIFY_RESULT(fields);
    // The address grows from 50 to 255 characters and the kind changes from text to a byte.
    QCOMPARE(fields->at(0).size, 255);
    QCOMPARE(fields->at(2).type, dao::FieldType::Byte);
}

void ProgramDatabasesTest::currentSiteTableIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LinkInfo.db"));
    makeWithScript(path, QStringLiteral("CREATE TABLE comm_info (address TEXT(255), port TEXT(21), "
                                        "kind BYTE, upgrade BOOLEAN);"
                                        "INSERT INTO comm_info VALUES (' untouched ', 'p', 1, 0);"))
        .close();
    AppState state;
    QVERIFY_RESULT(openLinkInfo(state, path));
    // The blanks around the address survive, which shows that no trimming pass ran over a table
    // that already has the four columns.
    QCOMPARE(sites(state.gLinkInfoDb), QStringList{QStringLiteral(" untouched |p|1|false")});
}

void ProgramDatabasesTest::itemTablesByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("defaults");
    QTest::newRow("English") << 0 << "item_english"
                             << "default_english";
    QTest::newRow("Korean") << 1 << "item_korea"
                            << "default_korea";
    // A language without tables of its own falls back to the English pair, just like the number 12
    // below, which is no known language.
    QTest::newRow("Portuguese has none of its own") << 3 << "item_english"
                                                    << "default_english";
    QTest::newRow("Italian") << 7 << "item_italy"
                             << "default_italy";
    QTest::newRow("Swedish") << 9 << "item_swedish"
                             << "default_swedish";
    QTest::newRow("unknown") << 12 << "item_english"
                             << "default_english";
}

void ProgramDatabasesTest::itemTablesByLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, items);
    QFETCH(QString, defaults);
    AppState state;
    state.gUseLang = quint8(language);
    chooseItemTables(state);
    QCOMPARE(state.gItemTable, items);
    QCOMPARE(state.gDefaultTable, defaults);
}

void ProgramDatabasesTest::startOpensTheBuiltDatabases()
{
    QTemporaryDir data;
    // Has to be set before the databases are opened, so that LinkInfo.db is created in the
    // temporary directory.
    qputenv("VARNIK_DATA_DIR", data.path().toUtf8());
    AppState state;
    state.gUseLang = 1;
    QVERIFY_RESULT(openProgramDatabases(state));
    QVERIFY(state.gSheetInfoDb.isReadOnly());
    QVERIFY(state.gLangDb.isReadOnly());
    // Only the link database is opened for writing; the sheet information and the language texts
    // stay read-only.
    QVERIFY(!state.gLinkInfoDb.isReadOnly());
    // The path is asked for while VARNIK_DATA_DIR is still set; after qunsetenv it could point
    // elsewhere.
    QVERIFY(QFile::exists(ProgramPaths::linkInfoDbPath()));
    QCOMPARE(state.gItemTable, QStringLiteral("item_korea"));
    QCOMPARE(state.gMmc822Codes[3], quint8(25));
    QCOMPARE(state.gMmc822Codes[11], quint8(54));
    qunsetenv("VARNIK_DATA_DIR");
}

void ProgramDatabasesTest::missingSheetInformationIsAClearError()
{
    QTemporaryDir empty;
    const QByteArray resources = qgetenv("VARNIK_RESOURCE_DIR");
    qputenv("VARNIK_RESOURCE_DIR", empty.path().toUtf8());
    AppState state;
    auto opened = openProgramDatabases(state);
    // Restored ahead of the checks, because a failing QVERIFY returns from the function at once
    // and would leave later tests with the empty resource directory.
    qputenv("VARNIK_RESOURCE_DIR", resources);
    QVERIFY(!opened.ok());
    QVERIFY(opened.error().code == StartErrc::SheetInfoMissing);
    // The message has to name the missing file, not just report that the start failed.
    QVERIFY(opened.error().message.contains(QStringLiteral("SheetInfo.db")));
}

VARNIK_TEST_GUILESS_MAIN(ProgramDatabasesTest)
} // namespace program_databases_test
#include "program_databases_test.moc"
