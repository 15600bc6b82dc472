/*
 * Checks how a configuration file's identity is read: which file_info row counts, what kind and
 * version it gives, and whether a file of that kind is accepted. The tests build small databases
 * from SQL scripts in a temporary folder and pass them to readFileInfo and CheckSystemId.
 * CheckSystemId takes its input from AppState: the file at gUserFilePath when off-line, the open
 * gWorkDb when on-line, so those fields have to be set before the call. Further tests cover the
 * extension given to a chosen name and the copying of the template over an existing file.
 */
#include <QtTest>

#include "support/test_main.h"

#include "files/config_files.h"
#include "files/file_info.h"
#include "shell/app_state.h"
#include "support/shell_fixture.h"

namespace file_info_test {

namespace {

// The INSERT statements below name no columns, so their values must follow this order: System_id
// is the ninth of eleven and use, which marks the row in force, is the last.
const QString kCurrentLayout = QStringLiteral(R"(
CREATE TABLE file_info (ver_prefix TEXT(10), ver_major TEXT(10), ver_minor TEXT(10), ver_date TEXT(20),
    country_id BYTE, country_name TEXT(50), country_mask TEXT(47), system_name TEXT(50), System_id BYTE,
    passcode TEXT(4), use BOOLEAN);
)");

// Here System_id comes first and there is no ver_prefix, so an id looked for at the current
// layout's position would be wrong. A file of this shape must come back with olderLayout set.
const QString kOlderLayout = QStringLiteral(R"(
CREATE TABLE file_info (System_id BYTE, ver_major TEXT(10), ver_minor TEXT(10), ver_date TEXT(20),
    country_id BYTE, "System" TEXT(16), passcode TEXT(4), use BOOLEAN, spare1 BYTE, spare2 BYTE);
)");

} // namespace

class FileInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void rowInForceIsRead_data();
    void rowInForceIsRead();
    void noRowInForce();
    void namesGetTheirExtension_data();
    void namesGetTheirExtension();
    void templateCopyRefusesAnOpenFile();
    void templateCopyReplacesALargerFile();
    void onLineCheckReadsTheSystemIdentity_data();
    void onLineCheckReadsTheSystemIdentity();
};

void FileInfoTest::rowInForceIsRead_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("older");
    QTest::addColumn<int>("systemId"); // -1 none
    // The version is major * 100 + minor, with both texts taken as numbers: '2' and '13' give 213,
    // and '1' and '04' give 104.
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("supported"); // on-line: kinds 1 to 8
    QTest::addColumn<bool>("opens");     // off-line: the template's kinds
    QTest::newRow("current layout, kind 5")
        << kCurrentLayout + "INSERT INTO file_info VALUES ('V', '3', '03', 'd', 1, 'USA', '11', "
                            "'x', 5, 'abcd', 1);"
        << false << 5 << 303 << true << true;
    // The first row has use 0 and differs in both kind and version, so reading it by mistake would
    // show as 9 and 209 instead of 2 and 213.
    QTest::newRow("the second row is in force")
        << kCurrentLayout + "INSERT INTO file_info VALUES ('V', '2', '09', 'd', 1, 'USA', '11', "
                            "'x', 9, 'abcd', 0);"
                            "INSERT INTO file_info VALUES ('V', '2', '13', 'd', 1, 'USA', '11', "
                            "'x', 2, 'abcd', 1);"
        << false << 2 << 213 << true << true;
    // The minor version has no leading zero here and still gives 303, the same as '03'.
    QTest::newRow("kind 9: opens, not on-line")
        << kCurrentLayout +
               "INSERT INTO file_info VALUES ('V', '3', '3', 'd', 1, 'USA', '11', 'x', 9, 'p', 1);"
        << false << 9 << 303 << false << true;
    // An id of 255 comes back as an empty optional, while the version of the same row is still
    // read. Without a kind the file is refused both on-line and off-line.
    QTest::newRow("255 is none") << kCurrentLayout + "INSERT INTO file_info VALUES ('V', '3', "
                                                     "'03', 'd', 1, 'USA', '11', 'x', 255, 'p', 1);"
                                 << false << -1 << 303 << false << false;
    QTest::newRow("Null is none") << kCurrentLayout +
                                         "INSERT INTO file_info VALUES ('V', '3', '03', 'd', 1, "
                                         "'USA', '11', 'x', NULL, 'p', 1);"
                                  << false << -1 << 303 << false << false;
    QTest::newRow("older layout, id in the first column")
        << kOlderLayout +
               "INSERT INTO file_info VALUES (2, '1', '04', 'd', 0, 'Kelt', 'pass', 1, 0, 0);"
        << true << 2 << 104 << true << true;
    // Unlike 255 and Null, 0 is kept as a real value and not turned into none, yet both checks
    // refuse it.
    QTest::newRow("older layout, id 0")
        << kOlderLayout +
               "INSERT INTO file_info VALUES (0, '1', '50', 'd', 0, 'Kelt', 'pass', 1, 0, 0);"
        << true << 0 << 150 << false << false;
    // This table has no use column, so no row can be marked and the first one counts. System_id
    // stands fourth, which shows that the columns are found by name: the result is kind 7 and 2 *
    // 100 + 1 = 201, not the second row's 3 and 303.
    QTest::newRow("another layout: the first row, by name")
        << "CREATE TABLE file_info (a TEXT(1), ver_major TEXT(2), ver_minor TEXT(2), System_id "
           "BYTE);"
           "INSERT INTO file_info VALUES ('x', '2', '1', 7);"
           "INSERT INTO file_info VALUES ('y', '3', '3', 3);"
        << false << 7 << 201 << true << true;
    // Off-line acceptance has no upper limit at 8: what counts is a template row for the kind, so
    // 34 opens while 17 in the next case does not.
    QTest::newRow("kind 34, a P system: opens, not on-line")
        << kCurrentLayout + "INSERT INTO file_info VALUES ('V', '3', '03', 'd', 1, 'USA', '11', "
                            "'x', 34, 'p', 1);"
        << false << 34 << 303 << false << true;
    QTest::newRow("kind 17: the template has no row for it")
        << kCurrentLayout + "INSERT INTO file_info VALUES ('V', '3', '03', 'd', 1, 'USA', '11', "
                            "'x', 17, 'p', 1);"
        << false << 17 << 303 << false << false;
}

void FileInfoTest::rowInForceIsRead()
{
    QFETCH(QString, script);
    QFETCH(bool, older);
    QFETCH(int, systemId);
    QFETCH(int, version);
    QFETCH(bool, supported);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    dao::Database db = makeWithScript(dir.filePath(QStringLiteral("f.wtq")), script);
    auto info = readFileInfo(db);
    QVERIFY_RESULT(info);
    QCOMPARE(info->olderLayout, older);
    // The test's -1 stands for the empty optional; a BYTE column holds 0 to 255, so it cannot be
    // mistaken for a stored id.
    QCOMPARE(info->systemId.value_or(-1), systemId);
    QCOMPARE(info->version(), version);
    QCOMPARE(isSupportedSystemId(info->systemId), supported);

    // Off-line a file opens when the template has a row of its kind, so
    // the files the conversion makes open too; the file does not become the
    // working database for the check.
    db.close();
    AppState state;
    state.gUserFilePath = dir.filePath(QStringLiteral("f.wtq"));
    QCOMPARE(CheckSystemId(state), opens);
    QVERIFY(!state.gWorkDb.isOpen());
}

void FileInfoTest::noRowInForce()
{
    QTemporaryDir dir;
    dao::Database db =
        makeWithScript(dir.filePath(QStringLiteral("f.wtq")),
                       kCurrentLayout + "INSERT INTO file_info VALUES ('V', '3', '03', 'd', 1, "
                                        "'USA', '11', 'x', 5, 'abcd', 0);");
    // The single row has use 0. Where the use column exists there is no fallback to the first row,
    // so reading fails instead of returning kind 5.
    QVERIFY(!readFileInfo(db).ok());

    // Neither a missing file nor a file that is no database passes.
    AppState state;
    state.gUserFilePath = dir.filePath(QStringLiteral("missing.wtq"));
    QVERIFY(!CheckSystemId(state));
    QFile text(dir.filePath(QStringLiteral("text.wtq")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // The file exists and is not empty, so the refusal has to come from its content and not from a
    // missing file.
    text.write(QByteArray(2048, 'x'));
    // Closing writes out QFile's buffer, so the check that opens the file by name sees the full
    // 2048 bytes.
    text.close();
    state.gUserFilePath = text.fileName();
    QVERIFY(!CheckSystemId(state));
}

void FileInfoTest::namesGetTheirExtension_data()
{
    // The extension is added when the chosen path has no dot. A dot in a folder name or at the
    // very end is enough to leave the path as it is, and an extension already there keeps its
    // upper case.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("path");
    QTest::newRow("no dot") << "/data/site1"
                            << "/data/site1.wtq";
    QTest::newRow("a dot in a folder") << "/my.files/site1"
                                       << "/my.files/site1";
    QTest::newRow("ends in a dot") << "/data/site1."
                                   << "/data/site1.";
    QTest::newRow("own extension") << "/data/site1.WTQ"
                                   << "/data/site1.WTQ";
}

void FileInfoTest::namesGetTheirExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, path);
    QCOMPARE(userFilePathFor(chosen), path);
}

void FileInfoTest::templateCopyRefusesAnOpenFile()
{
    QTemporaryDir dir;
    AppState state;
    const QString path = dir.filePath(QStringLiteral("open.wtq"));
    // Assigning to gWorkDb keeps the file open as the working database, which is the condition
    // that makes CopyTemplateDatabase refuse the same path.
    state.gWorkDb = makeWithScript(
        path, QStringLiteral("CREATE TABLE mine (a SHORT); INSERT INTO mine VALUES (1);"));
    auto copied = CopyTemplateDatabase(state, path);
    QVERIFY(!copied.ok());
    // The code tells this refusal apart from a copy that was tried and failed.
    QVERIFY(copied.error().code == FilesErrc::TargetIsOpen);
    // The open file is untouched and still the working database.
    QVERIFY(state.gWorkDb.hasTable(QStringLiteral("mine")));
    QCOMPARE(state.gWorkDb.path(), path);
}

void FileInfoTest::templateCopyReplacesALargerFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.wtq"));
    {
        // The inner block closes the file before the copy starts, so the 8 MiB are on disk and no
        // handle is left open on the target.
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(QByteArray(8 * 1024 * 1024, 'z'));
    }
    AppState state;
    QVERIFY_RESULT(CopyTemplateDatabase(state, path));
    QVERIFY(state.gWorkDb.isOpen());
    QVERIFY(state.gWorkDb.hasTable(QStringLiteral("file_info")));
    // The template is smaller than the old content. Writing over the file without truncating it
    // would leave the tail of 'z' bytes and the size at 8 MiB.
    QVERIFY(QFileInfo(path).size() < 8 * 1024 * 1024);
    // The copy must be a sound database as a whole, not merely one in which a table can be found.
    QVERIFY_RESULT(state.gWorkDb.integrityCheck());
}

void FileInfoTest::onLineCheckReadsTheSystemIdentity_data()
{
    QTest::addColumn<QString>("identity");
    QTest::addColumn<bool>("supported");
    // On-line the kind comes from system_kind in table 20000, not from file_info, and the limit is
    // kinds 1 to 8: 9 is refused here although an off-line file of kind 9 opens.
    QTest::newRow("kind 5") << "INSERT INTO \"20000\" (system_kind) VALUES (5);" << true;
    QTest::newRow("kind 9") << "INSERT INTO \"20000\" (system_kind) VALUES (9);" << false;
    QTest::newRow("255") << "INSERT INTO \"20000\" (system_kind) VALUES (255);" << false;
    QTest::newRow("no record") << "" << false;
}

void FileInfoTest::onLineCheckReadsTheSystemIdentity()
{
    QFETCH(QString, identity);
    QFETCH(bool, supported);
    QTemporaryDir dir;
    AppState state;
    state.gOnLine = true;
    // The working database is opened before the check because on-line CheckSystemId reads it
    // directly; gUserFilePath is left unset.
    state.gWorkDb = makeFromSchema(dir.filePath(QStringLiteral("workdb.db")),
                                   QStringLiteral("template"), identity);
    QCOMPARE(CheckSystemId(state), supported);
}

VARNIK_TEST_GUILESS_MAIN(FileInfoTest)
} // namespace file_info_test
#include "file_info_test.moc"
