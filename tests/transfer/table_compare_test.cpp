// The comparison of a verified upload: the ordered query of a table, and a
// table of the user's file against what the telephone system returned.

#include <QtTest>

#include "support/test_main.h"

#include "codec_fixture.h"
#include "shell/app_state.h"
#include "support/shell_fixture.h"
#include "transfer/table_compare.h"

namespace table_compare_test {

namespace {

// A version range that leaves the current version out.
const QString kOldVersions = QStringLiteral("0000000001");

// Builds the CREATE TABLE for table 300 with BYTE fields f0, f1 and so on. init asks for 130, two
// more than the 128 fields the expected query of orderedQuery lists.
QString manyFields(int count)
{
    QStringList columns;
    for (int k = 0; k < count; ++k)
        columns << QStringLiteral("\"f%1\" BYTE").arg(k);
    return QStringLiteral("CREATE TABLE \"300\" (%1);\n").arg(columns.join(u", "));
}

// The working copy names the fields as the template does.
const char* const kWorkTables = R"(
CREATE TABLE "100" ("a" SHORT, "b" BYTE, "c" TEXT(8), "d" BYTE);
CREATE TABLE "500" ("x" BYTE, "y" BYTE);
CREATE TABLE "650" ("x" BYTE, "y" BYTE);
CREATE TABLE "724" ("port_no" SHORT, "device" BYTE, "tenant1_no" TEXT(4), "tenant2_no" TEXT(4));
)";

// The user's file names two fields of table 100 otherwise.
const char* const kUserTables = R"(
CREATE TABLE "100" ("a" SHORT, "a2" BYTE, "c" TEXT(8), "d""q" BYTE);
CREATE TABLE "724" ("port_no" SHORT, "device" BYTE, "tenant1_no" TEXT(4), "tenant2_no" TEXT(4));
)";

// Turns a list of tuples into one INSERT: table 100 with "(1, 1, 'x', 0)" gives INSERT INTO "100"
// VALUES (1, 1, 'x', 0);. The tuples follow the column order of the CREATE TABLE, as no column
// names are given.
QString inserts(const QString& table, const QString& tuples)
{
    // VALUES with nothing after it is not valid SQL. The empty result also lets a message without
    // an MMC, whose table name becomes "0", pass through without touching a table that does not
    // exist.
    if (tuples.isEmpty())
        return {};
    // Both arguments go in with one call, so a percent sign inside the tuples would not be taken
    // for a placeholder.
    return QStringLiteral("INSERT INTO \"%1\" VALUES %2;\n").arg(table, tuples);
}

} // namespace

// Each data row runs on its own set of files: init makes the sheet info and the working copy in a
// temporary directory, and the test function makes the user's file beside them where it needs one.
// QtTest calls the _data functions before init, so they must not use m_state or m_dir.
class TableCompareTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void mmcOfMessage_data();
    void mmcOfMessage();
    void orderedQuery_data();
    void orderedQuery();
    void compareTable_data();
    void compareTable();
    void tableHasData_data();
    void tableHasData();

private:
    // The user's file with `rows`, opened for reading alone as the
    // verification opens it.
    dao::Database openUserFile(const QString& rows);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir so that it is destroyed first, while the directory holding its
    // databases still exists.
    std::unique_ptr<AppState> m_state;
};

void TableCompareTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<AppState>();
    setIdentity(*m_state, 1, 1);
    // Each layout ties a message to an MMC and gives the kinds of its fields: 2 a word, 1 a byte,
    // 4 a text, 0 a field that is not sent. Several entries are odd on purpose: 610 and 630 apply
    // only to old versions, 640 has no table in the working copy, 500 describes one field of a
    // table of two, and 650 describes three fields where the table has two. Changing one of them
    // changes what the data rows below prove.
    const QString layouts = layout(1, 100, {2, 1, 4, 0}) + layout(118, 724, {2, 0, 4, 4}) +
                            layout(5, 500, {1}) + layout(9, 300, QList<int>(130, 1)) +
                            layout(20, 610, {1}, -1, kOldVersions) + layout(20, 620, {1}) +
                            layout(22, 630, {1}, -1, kOldVersions) + layout(23, 640, {1}) +
                            layout(24, 650, {1, 1, 1});
    m_state->gSheetInfoDb = makeFromSchema(m_dir->filePath(QStringLiteral("sheetinfo.db")),
                                           QStringLiteral("sheetinfo"), layouts);
    m_state->gWorkDb = makeWithScript(m_dir->filePath(QStringLiteral("work.db")),
                                      manyFields(130) + QString::fromLatin1(kWorkTables));
}

void TableCompareTest::cleanup()
{
    // The state holds the open databases, so it goes before the directory that deletes their
    // files.
    m_state.reset();
    m_dir.reset();
}

dao::Database TableCompareTest::openUserFile(const QString& rows)
{
    const QString path = m_dir->filePath(QStringLiteral("user.wtq"));
    // The writable handle is closed before the file is opened again, so the records are written by
    // one connection and read by another that cannot change them.
    makeWithScript(path, QString::fromLatin1(kUserTables) + rows).close();
    auto db = dao::Database::open(path, dao::OpenMode::ReadOnly);
    // QVERIFY returns without a value and so cannot be used in a function that returns a database;
    // a failed open ends the test program instead.
    if (!db)
        qFatal("%s", qPrintable(db.error().message));
    return std::move(db.value());
}

void TableCompareTest::mmcOfMessage_data()
{
    QTest::addColumn<int>("msgId");
    QTest::addColumn<int>("mmc");

    QTest::newRow("one row") << 1 << 100;
    // Message 20 has two rows, 610 and 620. The version range of 610 leaves the current version
    // out, so the search must go on to 620 and not stop at the first match of the message.
    QTest::newRow("the first row refused, the second taken") << 20 << 620;
    QTest::newRow("no row applies") << 22 << 0;
    QTest::newRow("no row") << 99 << 0;
}

void TableCompareTest::mmcOfMessage()
{
    QFETCH(int, msgId);
    QFETCH(int, mmc);
    QCOMPARE(GetMmcNoOfMsgId(*m_state, quint8(msgId)), mmc);
}

void TableCompareTest::orderedQuery_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<bool>("userFile");
    QTest::addColumn<QString>("sql");

    // Table 500 has the fields x and y, but its layout describes one, so only x orders the query.
    QTest::newRow("one field") << 500 << false
                               << QStringLiteral(R"(SELECT * FROM "500" ORDER BY "x")");
    QStringList first128;
    for (int k = 0; k < 128; ++k)
        first128 << QStringLiteral("\"f%1\"").arg(k);
    // The expected list ends at f127; f128 and f129 take no part in the order.
    QTest::newRow("130 fields list the first 128")
        << 300 << false
        << QStringLiteral(R"(SELECT * FROM "300" ORDER BY )") + first128.join(QStringLiteral(", "));
    // The fourth field is of kind 0, not sent, and still stands in the ORDER BY.
    QTest::newRow("the working copy's names")
        << 100 << false << QStringLiteral(R"(SELECT * FROM "100" ORDER BY "a", "b", "c", "d")");
    // The names come from the database handed in: a2 stands where the working copy has b, and the
    // quote inside d"q is doubled to keep the identifier whole.
    QTest::newRow("the user's file's own names")
        << 100 << true << QStringLiteral(R"(SELECT * FROM "100" ORDER BY "a", "a2", "c", "d""q")");
    // From here on no query can be made, and the result is an empty string.
    QTest::newRow("no applicable row") << 630 << false << QString();
    QTest::newRow("no db_info row") << 999 << false << QString();
    QTest::newRow("no such table") << 640 << false << QString();
    QTest::newRow("fewer fields than fields_cnt") << 650 << false << QString();
}

void TableCompareTest::orderedQuery()
{
    QFETCH(int, mmc);
    QFETCH(bool, userFile);
    QFETCH(QString, sql);
    dao::Database user = openUserFile({});
    QCOMPARE(MakeSQL(*m_state, userFile ? user : m_state->gWorkDb, qint16(mmc)), sql);
}

void TableCompareTest::compareTable_data()
{
    QTest::addColumn<int>("msgId");
    QTest::addColumn<QString>("uploaded"); // records of the user's file
    QTest::addColumn<QString>("returned"); // records of the working copy
    QTest::addColumn<bool>("same");

    // Table 100: a word, a byte, a text and a field that is not sent.
    QTest::newRow("both empty") << 1 << ""
                                << "" << true;
    QTest::newRow("only the returned has records") << 1 << ""
                                                   << "(1, 1, 'x', 0)" << false;
    QTest::newRow("only the uploaded has records") << 1 << "(1, 1, 'x', 0)"
                                                   << "" << false;
    QTest::newRow("one record more returned") << 1 << "(1, 1, 'x', 0)"
                                              << "(1, 1, 'x', 0), (2, 1, 'y', 0)" << false;
    // Records are matched by their sorted order: the uploaded (2, 1, 'y', 0) is stored first but
    // has to meet its equal, which is stored second on the other side.
    QTest::newRow("the same records stored in another order")
        << 1 << "(2, 1, 'y', 0), (1, 1, 'x', 0)"
        << "(1, 1, 'x', 0), (2, 1, 'y', 0)" << true;
    QTest::newRow("a sent byte differs") << 1 << "(1, 1, 'x', 0)"
                                         << "(1, 2, 'x', 0)" << false;
    QTest::newRow("Null against an empty text") << 1 << "(1, 1, NULL, 0)"
                                                << "(1, 1, '', 0)" << true;
    // A blank byte counts as 255, as a row below shows, so 0 is a real value and differs from it.
    QTest::newRow("Null against 0") << 1 << "(1, NULL, 'x', 0)"
                                    << "(1, 0, 'x', 0)" << false;
    QTest::newRow("letter case") << 1 << "(1, 1, 'ab', 0)"
                                 << "(1, 1, 'AB', 0)" << false;
    QTest::newRow("Null byte against 255") << 1 << "(1, NULL, 'x', 0)"
                                           << "(1, 255, 'x', 0)" << true;
    QTest::newRow("Null word against 32767") << 1 << "(NULL, 1, 'x', 0)"
                                             << "(32767, 1, 'x', 0)" << true;
    QTest::newRow("blanks around a text") << 1 << "(1, 1, ' x  ', 0)"
                                          << "(1, 1, 'x', 0)" << true;
    QTest::newRow("a field that is not sent") << 1 << "(1, 1, 'x', 5)"
                                              << "(1, 1, 'x', NULL)" << true;
    // Stored, the Null sorts first and the 255 last.
    QTest::newRow("Null byte paired with its 255") << 1 << "(1, NULL, 'x', 0), (1, 3, 'x', 0)"
                                                   << "(1, 3, 'x', 0), (1, 255, 'x', 0)" << true;
    // The download fills the device of 724 in: it must come back.
    QTest::newRow("the device of 724 differs") << 118 << "(3, 1, '203', NULL)"
                                               << "(3, 2, '203', '')" << false;
    QTest::newRow("no device of 724 against 255") << 118 << "(3, NULL, '203', NULL)"
                                                  << "(3, 255, '203', '')" << true;
    QTest::newRow("a text of 724 differs") << 118 << "(3, 1, '203', NULL)"
                                           << "(3, 1, '204', NULL)" << false;
    // Nothing is stored on either side, as in the first row, yet the answer is false: without an
    // MMC there is no table to call the same.
    QTest::newRow("no applicable row") << 22 << ""
                                       << "" << false;
}

void TableCompareTest::compareTable()
{
    QFETCH(int, msgId);
    QFETCH(QString, uploaded);
    QFETCH(QString, returned);
    QFETCH(bool, same);
    // The table name comes from the same lookup the first test checks, so the records land in the
    // table the message stands for; message 22 gives "0" and has no records to insert.
    const QString table = QString::number(GetMmcNoOfMsgId(*m_state, quint8(msgId)));
    dao::Database user = openUserFile(inserts(table, uploaded));
    if (!returned.isEmpty())
        QVERIFY_RESULT(m_state->gWorkDb.execute(inserts(table, returned)));

    int lastPercent = 0;
    QCOMPARE(CompareTable(*m_state, user, quint8(msgId), [&](int p) { lastPercent = p; }), same);
    // The progress must end at 100 when records were compared through to the end. For empty tables
    // and for a difference the test leaves the last percentage open.
    if (same && !uploaded.isEmpty())
        QCOMPARE(lastPercent, 100);
}

void TableCompareTest::tableHasData_data()
{
    QTest::addColumn<int>("msgId");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("hasData");

    QTest::newRow("a record") << 1 << inserts("100", "(1, 1, 'x', 0)") << true << true;
    QTest::newRow("no records") << 1 << QString() << true << false;
    QTest::newRow("no MMC for the message") << 22 << QString() << true << false;
    // Message 5 stands for table 500, which the working copy has and the user's file does not.
    // That is an error, unlike a message without an MMC, which merely has no data.
    QTest::newRow("the table is missing from the file") << 5 << QString() << false << false;
}

void TableCompareTest::tableHasData()
{
    QFETCH(int, msgId);
    QFETCH(QString, rows);
    QFETCH(bool, ok);
    QFETCH(bool, hasData);
    dao::Database user = openUserFile(rows);
    const auto has = TableHasData(*m_state, user, quint8(msgId));
    QCOMPARE(has.ok(), ok);
    // Only a successful result holds a value to read.
    if (ok)
        QCOMPARE(*has, hasData);
}

VARNIK_TEST_GUILESS_MAIN(TableCompareTest)
} // namespace table_compare_test
#include "table_compare_test.moc"
