// The building blocks of the version-up on their own: the database version of a
// connected system, re-creating one table, marking a file with the
// template's version, and the header of the conversion log.

#include <QtTest>

#include "support/test_main.h"

#include "files/config_files.h"
#include "files/conversion_log.h"
#include "files/file_info_refresh.h"
#include "files/recreate_table.h"
#include "files/version_up.h"
#include "shell/program_databases.h"
#include "version_up_fixture.h"

namespace version_up_parts_test {

using namespace vup;

namespace {

// Table 860 of `width` of the template's columns, with two rows.
void makeOld860(dao::Database& file, dao::Database& templateDb, int width)
{
    auto layout = templateDb.fields(QStringLiteral("860"));
    QVERIFY_RESULT(layout);
    // The template's columns from 0 up to `width` - 1. A width beyond the template's table would
    // leave `old` shorter than the loop over `width` below expects.
    const QList<dao::FieldDef> old = layout->mid(0, width);
    QVERIFY_RESULT(file.createTable(QStringLiteral("860"), old));
    // The cells come from cellFor, so a test can work out the expected value again from row and
    // column. A byte in row 1, column 3 is 1 * 120 + 3 + 1 = 124; a field neither byte nor text
    // holds 1000 * 2 + 3 = 2003 there.
    for (int row = 0; row < 2; ++row) {
        dao::FieldValues values;
        for (int k = 0; k < width; ++k)
            values.append({old.at(k).name, cellFor(old.at(k), row, k)});
        QVERIFY_RESULT(file.insertRow(QStringLiteral("860"), values));
    }
}

} // namespace

// Runs the building blocks directly on a small file, without the VersionUp class. The program
// databases are shared by the whole class, while the state, the data folder and the file under
// test are made anew for each data row, so no row sees what another left.
class VersionUpPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void databaseVersionOfAConnectedSystem_data();
    void databaseVersionOfAConnectedSystem();
    void recreateKeepsTheOldColumnsInRange_data();
    void recreateKeepsTheOldColumnsInRange();
    void recreateMakesAMissingTableFromTheTemplate_data();
    void recreateMakesAMissingTableFromTheTemplate();
    void aFailedRecreationLeavesTheTableAsItWas_data();
    void aFailedRecreationLeavesTheTableAsItWas();
    void refreshWithoutATemplateRowChangesNothing();
    void refreshOfATableOfNeitherLayout();
    void logHeaderLabels_data();
    void logHeaderLabels();

private:
    // Lives from initTestCase to cleanupTestCase; the template and the other program databases lie
    // in it.
    std::unique_ptr<QTemporaryDir> m_resources;
    // Holds the data folder and site.wtq of one data row, and is removed with them in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
    // Opened read-only, so a building block that tried to write to the template would fail instead
    // of changing it for the tests that follow.
    dao::Database m_template;
    dao::Database m_file;
};

void VersionUpPartsTest::initTestCase()
{
    m_resources = std::make_unique<QTemporaryDir>();
    useOwnProgramDatabases(m_resources->path());
}

// The variable is unset together with the folder's removal, or it would go on naming a folder that
// no longer exists.
void VersionUpPartsTest::cleanupTestCase()
{
    m_resources.reset();
    qunsetenv("VARNIK_RESOURCE_DIR");
}

// Qt Test calls this before each data row. The data folder is named before the program databases
// are opened, and the file under test starts without tables, so each test makes the tables it
// needs.
void VersionUpPartsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    useOwnDataFolder(m_dir->path());
    m_state = std::make_unique<AppState>();
    QVERIFY_RESULT(openProgramDatabases(*m_state));
    auto templateDb = dao::Database::open(ProgramPaths::templateDbPath(), dao::OpenMode::ReadOnly);
    QVERIFY_RESULT(templateDb);
    m_template = std::move(templateDb.value());
    auto file = dao::Database::create(m_dir->filePath(QStringLiteral("site.wtq")));
    QVERIFY_RESULT(file);
    m_file = std::move(file.value());
}

void VersionUpPartsTest::cleanup()
{
    // Both databases and the state's own are let go before m_dir deletes the folder: on Windows a
    // file that is still open cannot be removed.
    m_file.close();
    m_template.close();
    m_state.reset();
    m_dir.reset();
    qunsetenv("VARNIK_DATA_DIR");
}

void VersionUpPartsTest::databaseVersionOfAConnectedSystem_data()
{
    QTest::addColumn<int>("software");
    QTest::addColumn<int>("database");
    // Pairs of software version and expected database version. Where several software versions
    // share one, both ends of the range are listed, as 113 and 119 for 108 or 124 and 131 for 132.
    // Values below the first step (-5, 0) give 103, and values past the last (250) give 304.
    const QList<std::pair<int, int>> cases = {
        {-5, 103},  {0, 103},   {106, 103}, {107, 104}, {110, 104}, {111, 105}, {112, 106},
        {113, 108}, {119, 108}, {120, 120}, {121, 121}, {122, 122}, {123, 130}, {124, 132},
        {131, 132}, {132, 205}, {133, 209}, {134, 211}, {135, 213}, {136, 213}, {137, 300},
        {138, 301}, {139, 302}, {140, 303}, {141, 304}, {250, 304}};
    for (const auto& [software, database] : cases)
        QTest::addRow("%d", software) << software << database;
}

void VersionUpPartsTest::databaseVersionOfAConnectedSystem()
{
    QFETCH(int, software);
    QFETCH(int, database);
    m_state->gSoftwareVersion = software;
    // MapSystemVersion takes its input from the state and leaves its result there, so both the
    // setting and the check go through m_state.
    MapSystemVersion(*m_state);
    QCOMPARE(m_state->gDbVersion, database);
}

void VersionUpPartsTest::recreateKeepsTheOldColumnsInRange_data()
{
    QTest::addColumn<int>("oldWidth");
    QTest::addColumn<int>("last");
    // The last column whose old values survive: the smaller of oldWidth - 1 and last. A table of 8
    // columns with last 5 loses the values of columns 6 and 7; one of 4 columns with last 7 has
    // nothing beyond column 3 to keep.
    QTest::addColumn<int>("kept");
    QTest::newRow("the range is the old table") << 6 << 5 << 5;
    QTest::newRow("the range is shorter than the old table") << 8 << 5 << 5;
    QTest::newRow("the range is longer than the old table") << 4 << 7 << 3;
}

void VersionUpPartsTest::recreateKeepsTheOldColumnsInRange()
{
    QFETCH(int, oldWidth);
    QFETCH(int, last);
    QFETCH(int, kept);
    makeOld860(m_file, m_template, oldWidth);

    // The range runs from column 0 to `last`, both included.
    QVERIFY_RESULT(RecreateTable(m_file, m_template, 860, 0, last));

    // The template's layout and defaults; its own record is not added to a
    // table that has records.
    auto layout = m_template.fields(QStringLiteral("860"));
    auto fields = m_file.fields(QStringLiteral("860"));
    QVERIFY_RESULT(fields);
    QCOMPARE(fields->size(), layout->size());
    // The whole template layout is expected whatever the old width was, including the columns that
    // the old table never had.
    for (int k = 0; k < layout->size(); ++k) {
        QCOMPARE(fields->at(k).name, layout->at(k).name);
        QCOMPARE(fields->at(k).defaultValue, layout->at(k).defaultValue);
    }
    const QStringList rows = tableRows(m_file, QStringLiteral("860"));
    QCOMPARE(rows.size(), 2);
    // Columns up to `kept` must show the old cells and the others the template's default. In the
    // case of 4 old columns, columns 0 to 3 are compared with cellFor and those from 4 on with the
    // default.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < layout->size(); ++k)
            QCOMPARE(
                rows.at(row).section(u'|', k, k),
                shown(k <= kept ? cellFor(layout->at(k), row, k) : layout->at(k).defaultValue));
    // No helper table may remain in the file after the re-creation.
    QCOMPARE(m_file.tableNames().valueOr({}), QStringList{QStringLiteral("860")});
}

void VersionUpPartsTest::recreateMakesAMissingTableFromTheTemplate_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("last");
    QTest::newRow("with the template's record") << 860 << 5;
    QTest::newRow("empty in the template") << 224 << 3;
}

void VersionUpPartsTest::recreateMakesAMissingTableFromTheTemplate()
{
    QFETCH(int, table);
    QFETCH(int, last);
    // The file has no tables at this point, so there are no old rows to keep and the range has
    // nothing to act on.
    QVERIFY_RESULT(RecreateTable(m_file, m_template, table, 0, last));
    const QString name = QString::number(table);
    QCOMPARE(m_file.fields(name)->size(), m_template.fields(name)->size());
    QCOMPARE(tableRows(m_file, name), tableRows(m_template, name));
    // Pins what the two cases stand for: table 860 has one record in the template and 224 has
    // none. Without this, two empty tables would also pass the comparison above.
    QCOMPARE(tableRows(m_file, name).size(), table == 860 ? 1 : 0);
}

void VersionUpPartsTest::aFailedRecreationLeavesTheTableAsItWas_data()
{
    // Three ways to fail: a value in the kept range that the new column cannot take, a table
    // present in the file but not in the template, and a range that ends past the template's last
    // column.
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("last");
    QTest::newRow("an old value that does not fit") << 860 << 7;
    QTest::newRow("a table the template lacks") << 9999 << 1;
    QTest::newRow("a range wider than the template's table") << 860 << 28;
}

void VersionUpPartsTest::aFailedRecreationLeavesTheTableAsItWas()
{
    QFETCH(int, table);
    QFETCH(int, last);
    // Eight columns, 0 to 7, so that the range of the first case (last 7) covers the whole table,
    // the altered column among them.
    makeOld860(m_file, m_template, 8);
    QVERIFY_RESULT(m_file.executeScript(
        QStringLiteral("CREATE TABLE \"9999\" (a SHORT); INSERT INTO \"9999\" VALUES (1);"),
        QStringLiteral("rows")));
    // The second row holds a text where the new layout has a number.
    QVERIFY_RESULT(
        m_file.execute(QStringLiteral("UPDATE \"860\" SET field_03 = 'abc' WHERE rowid = 2")));
    // The path is taken before closing, because dump opens the file by its path. Closing first
    // makes the comparison one of what is stored in the file.
    const QString path = m_file.path();
    m_file.close();
    const QStringList before = dump(path);
    auto reopened = dao::Database::open(path);
    QVERIFY_RESULT(reopened);
    m_file = std::move(reopened.value());

    auto recreated = RecreateTable(m_file, m_template, table, 0, last);
    QVERIFY(!recreated.ok());

    // Closed again so that dump reads the file afresh, and not through the connection on which the
    // re-creation failed.
    m_file.close();
    QCOMPARE(dump(path), before);
}

void VersionUpPartsTest::refreshWithoutATemplateRowChangesNothing()
{
    QVERIFY_RESULT(m_file.executeScript(
        QStringLiteral("CREATE TABLE file_info (ver_prefix TEXT(10), ver_major TEXT(10), "
                       "ver_minor TEXT(10), ver_date TEXT(20), country_id BYTE, country_name "
                       "TEXT(50), country_mask TEXT(47), system_name TEXT(50), System_id BYTE, "
                       "passcode TEXT(4), use BOOLEAN);"
                       "INSERT INTO file_info VALUES ('V', '2', '05', 'd', 0, 'c', NULL, 's', 20, "
                       "'1234', 1);"),
        QStringLiteral("file_info")));
    // Country 0 and kind 20, for which the template has no row.
    setIdentity(*m_state, 0, 20, 205);
    m_state->gSoftwareVersion = 205;
    const QStringList before = tableRows(m_file, QStringLiteral("file_info"));

    auto refreshed = RefreshFileInfo(*m_state, m_file, m_template);

    QVERIFY(!refreshed.ok());
    QCOMPARE(refreshed.error().code, make_error_code(FilesErrc::NoRowForKindAndCountry));
    QCOMPARE(tableRows(m_file, QStringLiteral("file_info")), before);
    // The versions in the state must stay as well: a state at 303 beside a file still marked 2.05
    // would disagree with it.
    QCOMPARE(m_state->gDbVersion, 205);
    QCOMPARE(m_state->gSoftwareVersion, 205);
}

void VersionUpPartsTest::refreshOfATableOfNeitherLayout()
{
    // Nine columns: neither layout, so the first row is the one marked.
    QVERIFY_RESULT(m_file.executeScript(
        QStringLiteral("CREATE TABLE file_info (System_id BYTE, ver_major TEXT(10), ver_minor "
                       "TEXT(10), ver_date TEXT(20), country_id BYTE, country_name TEXT(50), "
                       "country_mask TEXT(47), System TEXT(16), use BOOLEAN);"
                       "INSERT INTO file_info VALUES (6, '2', '05', 'd', 0, 'c', NULL, 's', 0);"
                       "INSERT INTO file_info VALUES (6, '2', '05', 'd', 0, 'c', NULL, 's', 1);"),
        QStringLiteral("file_info")));
    setIdentity(*m_state, 0, 6, 205);

    QVERIFY_RESULT(RefreshFileInfo(*m_state, m_file, m_template));

    // The first row takes the template's version, date and system name, although its `use` is
    // false. The second row stays as it was, although it is the one with `use` true. The name
    // stands at 16 characters, the width of the System column.
    QCOMPARE(tableRows(m_file, QStringLiteral("file_info")),
             QStringList({"6|3|03|2005.11.29|0|c|<null>|Kelt500L Enhance|false",
                          "6|2|05|d|0|c|<null>|s|true"}));
    // Major 3 and minor 03 of the row give 3 * 100 + 3 = 303.
    QCOMPARE(m_state->gDbVersion, 303);
    QCOMPARE(m_state->gSoftwareVersion, 303);
}

void VersionUpPartsTest::logHeaderLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("line");
    // "System" has 6 characters and gets 10 blanks, so that the bracket stands at the same place
    // in the lines of the header. A label of 17 characters is not cut and pushes the bracket one
    // place to the right.
    QTest::newRow("padded to 16") << "System"
                                  << "1, System          [Kelt]\r\n";
    QTest::newRow("16 characters") << "Sixteen letters!"
                                   << "1, Sixteen letters![Kelt]\r\n";
    QTest::newRow("longer, written whole") << "Seventeen letters"
                                           << "1, Seventeen letters[Kelt]\r\n";
}

void VersionUpPartsTest::logHeaderLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, line);
    // Text 221 is the label of the first line. The other three labels are left alone and show what
    // the header uses for them here.
    m_state->gLangTexts.insert(221, 0, label);
    LogHeaderRow row;
    row.systemName = QStringLiteral("Kelt");
    row.verPrefix = QStringLiteral("V");
    row.verMajor = QStringLiteral("2");
    row.verMinor = QStringLiteral("05");
    row.verDate = QStringLiteral("2004.01.01");
    // The header is compared as one string, so the 89 dashes, the blanks between version and date
    // and the line ends all count.
    const QString rule = QString(89, u'-') + QStringLiteral("\r\n");
    // A column without a value shows nothing between the brackets.
    QCOMPARE(conversionLogHeader(*m_state, row, QDateTime(QDate(2024, 12, 1), QTime(9, 5, 0))),
             rule + line + QStringLiteral("2, Country         []\r\n") +
                 QStringLiteral("3, Version         [V2.05   2004.01.01]\r\n") +
                 QStringLiteral("4, Conversion Date [2024-12-01    09-05-00]\r\n") + rule +
                 QStringLiteral("\r\n"));
}

VARNIK_TEST_GUILESS_MAIN(VersionUpPartsTest)
} // namespace version_up_parts_test
#include "version_up_parts_test.moc"
