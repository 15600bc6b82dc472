// A 500M file converted to the 500LP, made by the program's own New: the
// check list byte for byte, the numbering plan, card tables, common record
// and station types of the new file, and the result shown after the run.

#include <QtTest>

#include "support/test_main.h"

#include "cards/card_tables.h"
#include "files/conversion_log_window.h"
#include "sheet/sheet_data.h"
#include "shell/lookups.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/conversion_fixture.h"
#include "tools/conversion/result_window.h"

namespace m_to_lp_test {

namespace {

// A 500M site: ports of device 106 and 107 in the device-106 group and two
// of it missing, VoIP trunks, cards the 500LP replaces (the one of slot 8
// moving to cabinet 1, slot 0), the common record twice, the restructured
// tables, a station type the new file also derives, and parents of
// sub-sheet tables.
const QString kSiteRows = QStringLiteral(R"(
UPDATE "724" SET device = 106, tenant1_no = '3200' WHERE port_no = 200;
UPDATE "724" SET device = 107, tenant1_no = '3205' WHERE port_no = 205;
UPDATE "724" SET device = 106, tenant1_no = '3212' WHERE port_no = 212;
DELETE FROM "724" WHERE port_no IN (201, 210);
UPDATE "724" SET device = 43 WHERE port_no IN (20, 21);
UPDATE "999" SET card_id = 41 WHERE cabinet_no = 0 AND slot_no = 3;
UPDATE "999" SET card_id = 46 WHERE cabinet_no = 0 AND slot_no = 4;
UPDATE "999" SET card_id = 31 WHERE cabinet_no = 0 AND slot_no = 8;
UPDATE "9991" SET device_id = 43 WHERE port_no = 30;
INSERT INTO "606" (port_no, spd_blocks) VALUES (999, 1), (999, 2), (5, 3);
INSERT INTO "304" (port_no, mask_1) VALUES (200, 1), (10, 2);
INSERT INTO "314" (port_no, mask_1) VALUES (216, 1);
INSERT INTO "433" (port_no, mask_1) VALUES (11, 1);
INSERT INTO "822" VALUES (210, 3, 0);
INSERT INTO "102" DEFAULT VALUES;
INSERT INTO "831" DEFAULT VALUES;
INSERT INTO "834" DEFAULT VALUES;
INSERT INTO "835" DEFAULT VALUES;
)");

// A plain new file whose card tables say nothing to convert, with one port
// of device 106 that becomes a station.
const QString kPlainRows = QStringLiteral(R"(
DELETE FROM "999";
DELETE FROM "9991";
UPDATE "724" SET device = 106, tenant1_no = '3212' WHERE port_no = 212;
)");

const QByteArray kHeader = "[ Check Lists ==> Conversion From (Kelt500 M) To (Kelt500 LP) ]\r\n"
                           "\r\n";
const QByteArray kRestructured = "      - Changed the database structure.\r\n"
                                 "       So this MMC doesn't conversion..\r\n";
const QByteArray kCheckEachField = "        So you must check about the value of each field\r\n"
                                   "        before upload to system.\r\n";
const QByteArray kNewTable =
    "      - Added a new table on Quillon 500 system.\r\n" + kCheckEachField;

// New's special and feature-access ports have no numbers and no card gives
// them: the plan's clean-up takes them once the card tables are in. The
// ports of the 500LP's slots 11 and 12 that no group brings get the rows a
// new file has.
const QByteArray kSettledPlan =
    "724 Numbering Plan\r\n"
    "      - Removed the ports without station numbers that no card gives (16):\r\n"
    "        1622-1629, 1784-1791\r\n"
    "      - Added the ports a card gives that had no row (320):\r\n"
    "        640-959\r\n";

const QByteArray kSiteList = kHeader + "304 Port Bit Mask\r\n" + kRestructured +
                             "314 Port Bit Mask\r\n" + kRestructured + "433 Port Bit Mask\r\n" +
                             kRestructured + "615 Five Station Groups\r\n" + kNewTable +
                             "838 IP Address Entries\r\n" + kNewTable +
                             "999 Card Layout\r\n"
                             "      - Changed card type from [UVK3] to [TVX3].\r\n"
                             "1021 Station Reference\r\n"
                             "      - Changed the database structure.\r\n"
                             "        So [External Forward] doesn't conversion and deleted.\r\n"
                             "8311 Media Gateway Card Settings\r\n"
                             "      - Changed the database structure.\r\n"
                             "        So [FAX Count],[CLIP Table],[VOIP Mode] items are deleted "
                             "and \r\n"
                             "        you must input value of the [Reset],[Public IP] fields \r\n"
                             "        before upload to system.\r\n"
                             "8341 H.323 Option List\r\n"
                             "      - Changed the database structure.\r\n" +
                             kCheckEachField +
                             "8351 Media Gateway Codec\r\n"
                             "      - Changed the database structure.\r\n" +
                             kCheckEachField +
                             "9991 Card Port List\r\n"
                             "      - Changed device type from [VOIP Trunk] to [TVX].\r\n" +
                             kSettledPlan;

const QByteArray kPlainList = kHeader + "615 Five Station Groups\r\n" + kNewTable +
                              "838 IP Address Entries\r\n" + kNewTable + kSettledPlan;

// The rows of `table` whose first cell is one of `keys`, by key.
QMap<int, QString> rowsOf(dao::Database& db, const QString& table, const QList<int>& keys)
{
    QMap<int, QString> rows;
    for (const QString& row : tableRows(db, table)) {
        const int key = row.section(u'|', 0, 0).toInt();
        if (keys.contains(key))
            rows.insert(key, row);
    }
    return rows;
}

QList<int> keysOf(dao::Database& db, const QString& table)
{
    QList<int> keys;
    for (const QString& row : tableRows(db, table))
        keys << row.section(u'|', 0, 0).toInt();
    return keys;
}

} // namespace

// One file converted to kind 37 with the card of slot 8 moved to cabinet 1,
// slot 0, and what the run showed and wrote.
struct Converted
{
    std::unique_ptr<ConversionWorld> world = std::make_unique<ConversionWorld>();
    QByteArray list;
    QByteArray listWhenShown;
    QStringList shown;
    QStringList calls;

    void convert(const QString& rows);
    dao::Database target() { return openFile(world->path(QStringLiteral("lp.wtq"))); }
};

void Converted::convert(const QString& rows)
{
    world->makeSource(QStringLiteral("m.wtq"), 1);
    // Card tables as the card layout's save completes them, then the rows.
    AppState& state = world->state;
    state.gWorkDb = openFile(world->path(QStringLiteral("m.wtq")));
    setIdentity(state, 1, 1);
    SheetData cards;
    cards.cardTablesKind = 1;
    QVERIFY_RESULT(completeCardTables(state, cards));
    QVERIFY_RESULT(state.gWorkDb.executeScript(rows, QStringLiteral("rows")));
    state.gWorkDb.close();

    ConversionRequest request =
        world->request(QStringLiteral("m.wtq"), 1, QStringLiteral("lp.wtq"), 37);
    request.CardMoves[0] = {31, 1, 0};
    ConversionHooks hooks;
    hooks.progress = [this](int value, int maximum) {
        if (value == maximum)
            calls << QStringLiteral("done");
    };
    hooks.showResult = [this](const QString& path) {
        calls << QStringLiteral("show");
        auto window = makeResultWindow(world->state, world->ui, path);
        window->show();
        shown = window->document().lines();
        listWhenShown = bytesOf(path);
    };
    auto converted = ConvertDatabase(request, state, hooks);
    QVERIFY2(converted.ok(), converted.ok() ? "" : qPrintable(converted.error().message));
    list = bytesOf(checkListPath());
}

class MToLpTest : public QObject
{
    Q_OBJECT

private slots:
    // A conversion takes seconds: the site and the plain file are converted
    // once and every test reads the results.
    void initTestCase();
    void cleanupTestCase();
    void checkList_data();
    void checkList();
    void numberingPlan();
    void cardTables();
    void commonRecord();
    void stationTypes_data();
    void stationTypes();

private:
    Converted& converted(bool site) { return site ? m_site : m_plain; }

    Converted m_site;
    Converted m_plain;
};

void MToLpTest::initTestCase()
{
    m_site.convert(kSiteRows);
    QVERIFY(!QTest::currentTestFailed());
    m_plain.convert(kPlainRows);
}

void MToLpTest::cleanupTestCase()
{
    m_site.world.reset();
    m_plain.world.reset();
}

void MToLpTest::checkList_data()
{
    QTest::addColumn<bool>("site");
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("a site") << true << kSiteList;
    QTest::newRow("a plain new file") << false << kPlainList;
}

void MToLpTest::checkList()
{
    QFETCH(bool, site);
    QFETCH(QByteArray, list);
    const Converted& run = converted(site);
    const QByteArray& written = run.list;
    // Line by line first, so that a difference shows where it is.
    QCOMPARE(QString::fromLatin1(written).split(QStringLiteral("\r\n")),
             QString::fromLatin1(list).split(QStringLiteral("\r\n")));
    QCOMPARE(written, list);

    // The preview comes after the whole run, with the list complete.
    QCOMPARE(run.calls, (QStringList{"done", "show"}));
    QCOMPARE(run.listWhenShown, list);
    QVERIFY(!run.shown.isEmpty());
    QCOMPARE(run.shown.first(), kCheckListHeader500MTo500LP);
}

void MToLpTest::numberingPlan()
{
    dao::Database lp = m_site.target();
    const QString plan = QStringLiteral("724");
    const QMap<int, QString> rows = rowsOf(lp, plan, {20, 21, 600, 601, 605, 610, 612, 616, 639});
    const auto deviceOf = [&rows](int port) {
        return rows.value(port).section(u'|', 1, 1);
    };
    QCOMPARE(deviceOf(600), QStringLiteral("5"));   // 200 of device 106
    QCOMPARE(deviceOf(601), QStringLiteral("108")); // 201, missing
    QCOMPARE(deviceOf(605), QStringLiteral("107")); // 205 of device 107
    QCOMPARE(deviceOf(610), QStringLiteral("5"));   // 210, missing
    QCOMPARE(deviceOf(612), QStringLiteral("5"));   // 212 of device 106
    QCOMPARE(deviceOf(616), QStringLiteral("106")); // completed group
    QCOMPARE(deviceOf(639), QStringLiteral("106"));
    QCOMPARE(deviceOf(20), QStringLiteral("72"));
    QCOMPARE(deviceOf(21), QStringLiteral("72"));
    // The moved rows keep their station numbers.
    QCOMPARE(rows.value(600), QStringLiteral("600|5|3200|"));
    QCOMPARE(rows.value(605), QStringLiteral("605|107|3205|"));
    const QList<int> ports = keysOf(lp, plan);
    QCOMPARE(QSet<int>(ports.begin(), ports.end()).size(), ports.size());
}

void MToLpTest::cardTables()
{
    dao::Database lp = m_site.target();

    QStringList cards;
    for (const QString& row : tableRows(lp, QStringLiteral("999"), u'|', 3))
        if (row.startsWith(QStringLiteral("0|3|")) || row.startsWith(QStringLiteral("0|4|")) ||
            row.startsWith(QStringLiteral("0|8|")) || row.startsWith(QStringLiteral("1|0|")))
            cards << row;
    // Card 41 gone, 46 now 57, and the moved 31 a 56 in its new place.
    QCOMPARE(cards, (QStringList{"0|3|255", "0|4|57", "0|8|255", "1|0|56"}));

    const QMap<int, QString> ports = rowsOf(lp, QStringLiteral("9991"), {30, 610, 620, 650, 800});
    QCOMPARE(ports.value(30).section(u'|', 1, 1), QStringLiteral("72"));
    QCOMPARE(ports.value(610).section(u'|', 1, 1), QStringLiteral("5"));
    QCOMPARE(ports.value(620), QStringLiteral("620|5|0|12|18"));
    QCOMPARE(ports.value(650), QStringLiteral("650|58|0|12|48"));
    QCOMPARE(ports.value(800), QStringLiteral("800|65|0|11|16"));
}

void MToLpTest::commonRecord()
{
    dao::Database lp = m_site.target();
    QCOMPARE(tableRows(lp, QStringLiteral("606")), (QStringList{"9999|1", "999|2", "5|3"}));
}

void MToLpTest::stationTypes_data()
{
    QTest::addColumn<bool>("site");
    QTest::addColumn<QStringList>("types");
    // The source's type of 210 is the one of 610; 600 and 601 and the
    // device-106 ports get none.
    QTest::newRow("a site") << true << QStringList{"610|3|0", "612|0|<null>"};
    QTest::newRow("a plain new file: from the numbering plan alone")
        << false << QStringList{"612|0|<null>"};
}

void MToLpTest::stationTypes()
{
    QFETCH(bool, site);
    QFETCH(QStringList, types);
    dao::Database lp = converted(site).target();
    QCOMPARE(tableRows(lp, QStringLiteral("822")), types);
    // Every station from 602 on has its row.
    QList<int> stations;
    for (const QString& row : tableRows(lp, QStringLiteral("724"))) {
        const QStringList cells = row.split(u'|');
        if (cells.at(0).toInt() >= 602 && cells.at(1) == QStringLiteral("5"))
            stations << cells.at(0).toInt();
    }
    QCOMPARE(stations.size(), types.size());
}

VARNIK_TEST_MAIN(MToLpTest)
} // namespace m_to_lp_test
#include "m_to_lp_test.moc"
