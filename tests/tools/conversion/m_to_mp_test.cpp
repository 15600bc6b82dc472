// A 500M file converted to the 500MP on one cabinet: the cards stay where
// they are whatever moves the request holds, the numbering plan's groups
// move up from 200, the card port list gains the 500MP's slot ports, and
// the check list says what to look at.

#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/database.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/conversion_fixture.h"
#include "tools/conversion/port_rows_fixture.h"

namespace m_to_mp_test {

namespace {

// Cards in slots 8-10 (a UVK3, a retired card 41 and another), a VoIP trunk
// port, the ports of the card of slot 8 with numbers, rows in the groups
// and at their edges, the clean-up's cases on both sides of port 200, slot
// ports of the 500MP the source already has, and port fields of 606 and 722.
QString kind1Rows()
{
    return completeCardTables(1) + QStringLiteral(R"(
UPDATE "999" SET card_id = 31 WHERE cabinet_no = 0 AND slot_no = 8;
UPDATE "999" SET card_id = 41 WHERE cabinet_no = 0 AND slot_no = 9;
UPDATE "999" SET card_id = 13 WHERE cabinet_no = 0 AND slot_no = 10;
UPDATE "9991" SET device_id = 43 WHERE port_no = 100;
UPDATE "9991" SET device_id = 3 WHERE port_no BETWEEN 176 AND 191;
UPDATE "9991" SET device_id = 19 WHERE port_no = 210;
DELETE FROM "9991" WHERE port_no = 205;
INSERT INTO "9991" VALUES (230, 9, 0, 12, 28), (300, 7, 0, 11, 4);
DELETE FROM "724" WHERE port_no IN (100, 199) OR port_no BETWEEN 176 AND 479;
WITH RECURSIVE p(n) AS (SELECT 176 UNION ALL SELECT n + 1 FROM p WHERE n < 191)
INSERT INTO "724" SELECT n, 3, 'N' || n, NULL FROM p;
INSERT INTO "724" VALUES (100, 43, 'N100', NULL), (199, 0, '', '');
INSERT INTO "724" VALUES (200, 106, 'N200', NULL), (202, 106, 'N202', NULL);
INSERT INTO "724" VALUES (205, 107, 'N205', NULL), (206, 108, 'N206', NULL);
INSERT INTO "724" VALUES (207, 106, '', ''), (215, 106, NULL, NULL);
INSERT INTO "724" VALUES (216, 100, 'N216', NULL), (217, 100, '', ''), (263, 100, 'N263', NULL);
INSERT INTO "724" VALUES (264, 101, 'B264', NULL), (296, 102, 'C296', NULL);
INSERT INTO "724" VALUES (326, 103, 'T326', NULL), (336, 103, 'T336', NULL);
INSERT INTO "724" VALUES (472, 105, 'E472', NULL), (479, 105, 'E479', NULL);
INSERT INTO "606" VALUES (999, 1), (216, 2), (180, 3), (999, 4);
INSERT INTO "722" VALUES (180, 1, 17, 216), (5, 1, 17, 472);
)");
}

} // namespace

class MToMpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cardsStayInPlace();
    void numberingPlan_data();
    void numberingPlan();
    void specialPortsFollowTheItemRows_data();
    void specialPortsFollowTheItemRows();
    void cardPortList_data();
    void cardPortList();
    void stationTypesFrom202();
    void portFieldsMoveWithoutTheCard();
    void checkList();

private:
    std::unique_ptr<ConversionWorld> m_world;
    dao::Database m_source;
    dao::Database m_target;
    // The check list as the conversion left it; later runs replace the file.
    QString m_checkList;
    QStringList m_shown;
};

void MToMpTest::initTestCase()
{
    m_world = std::make_unique<ConversionWorld>();
    ConversionWorld& world = *m_world;
    world.makeSource(QStringLiteral("m.wtq"), 1, QStringLiteral("1234"), kind1Rows());
    ConversionRequest request =
        world.request(QStringLiteral("m.wtq"), 1, QStringLiteral("mp.wtq"), 33);
    // Moves the dialog would not offer for the 500MP; they play no part.
    request.CardMoves = {CardMove{31, 1, 0}, CardMove{41, 0, 11}, CardMove{13, 2, 3},
                         CardMove{255, 255, 255}};
    ConversionHooks hooks;
    hooks.showResult = [this](const QString& path) {
        m_shown << path;
    };
    QVERIFY_RESULT(ConvertDatabase(request, world.state, hooks));
    m_source = openFile(request.SourcePath);
    m_target = openFile(request.TargetPath);
    // The preview shows the check list once, after the conversion.
    QCOMPARE(m_shown, QStringList{checkListPath()});
    QFile checkList(checkListPath());
    QVERIFY(checkList.open(QIODevice::ReadOnly));
    m_checkList = QString::fromLatin1(checkList.readAll());
    QCOMPARE(portsWithTwoRows(m_target, 724), QStringList());
    QCOMPARE(portsWithTwoRows(m_target, 9991), QStringList());
}

void MToMpTest::cleanupTestCase()
{
    m_source.close();
    m_target.close();
    m_world.reset();
}

void MToMpTest::cardsStayInPlace()
{
    // Every card keeps its cabinet and slot; only the P systems' codes change.
    QStringList cards = tableRows(m_source, QStringLiteral("999"));
    cards.replaceInStrings(QRegularExpression(QStringLiteral("^0\\|8\\|31\\|")),
                           QStringLiteral("0|8|56|"));
    cards.replaceInStrings(QRegularExpression(QStringLiteral("^0\\|9\\|41\\|")),
                           QStringLiteral("0|9|255|"));
    QCOMPARE(tableRows(m_target, QStringLiteral("999")), cards);

    const PortRows sourcePlan = rowsByPort(m_source, 724);
    const PortRows plan = rowsByPort(m_target, 724);
    const PortRows sourcePorts = rowsByPort(m_source, 9991);
    const PortRows ports = rowsByPort(m_target, 9991);
    for (int port : portRange(176, 191)) {
        QCOMPARE(plan.value(port), sourcePlan.value(port));
        QCOMPARE(ports.value(port), sourcePorts.value(port));
    }
    QCOMPARE(plan.value(176), QStringLiteral("3|N176|<null>"));
}

void MToMpTest::numberingPlan_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("row");
    const QString none;
    // The device-106 group keeps its ports 200-215 and grows to 223.
    QTest::newRow("106 at 200 becomes 5") << 200 << "5|N200|<null>";
    QTest::newRow("missing 201 gets 108") << 201 << "108|<null>|<null>";
    QTest::newRow("106 at 202 becomes 5") << 202 << "5|N202|<null>";
    QTest::newRow("missing 203 gets 5") << 203 << "5|<null>|<null>";
    QTest::newRow("107 is kept") << 205 << "107|N205|<null>";
    QTest::newRow("108 is kept") << 206 << "108|N206|<null>";
    QTest::newRow("106 at 215 without numbers") << 215 << "5|<null>|<null>";
    QTest::newRow("216 added with 106") << 216 << "106|<null>|<null>";
    QTest::newRow("223 added with 106") << 223 << "106|<null>|<null>";
    // The clean-up takes both numbers empty from 200 up, never below, and
    // never a port a card gives (207: the layout's virtual station).
    QTest::newRow("empty numbers at 207 stay") << 207 << "5||";
    QTest::newRow("empty numbers at 433 go") << 433 << none;
    QTest::newRow("empty numbers at 199 stay") << 199 << "0||";
    // The other groups move up.
    QTest::newRow("216 to 432") << 432 << "100|N216|<null>";
    QTest::newRow("263 to 479") << 479 << "100|N263|<null>";
    QTest::newRow("264 to 480") << 480 << "101|B264|<null>";
    QTest::newRow("296 to 672") << 672 << "102|C296|<null>";
    QTest::newRow("326 to 712") << 712 << "103|T326|<null>";
    QTest::newRow("336 to 722") << 722 << "103|T336|<null>";
    QTest::newRow("472 to 904") << 904 << "105|E472|<null>";
    QTest::newRow("479 to 911") << 911 << "105|E479|<null>";
    QTest::newRow("912 added with 105") << 912 << "105|<null>|<null>";
    QTest::newRow("741 added with 103") << 741 << "103|<null>|<null>";
    // No target group there.
    // The 500MP's slot ports no group brings get a new file's rows.
    QTest::newRow("224 as a new file has it") << 224 << "255||";
    QTest::newRow("383 as a new file has it") << 383 << "255||";
    QTest::newRow("nothing at 431") << 431 << none;
    QTest::newRow("nothing at 528") << 528 << none;
    QTest::newRow("nothing at 671") << 671 << none;
    QTest::newRow("VoIP trunk 43 becomes 72") << 100 << "72|N100|<null>";
}

void MToMpTest::numberingPlan()
{
    QFETCH(int, port);
    QFETCH(QString, row);
    const PortRows plan = rowsByPort(m_target, 724);
    QCOMPARE(plan.contains(port), !row.isEmpty());
    QCOMPARE(plan.value(port), row);
}

void MToMpTest::specialPortsFollowTheItemRows_data()
{
    QTest::addColumn<bool>("wanted");
    QTest::newRow("item rows 0 and 140 for kind 33") << true;
    QTest::newRow("no item rows 0 and 140") << false;
}

void MToMpTest::specialPortsFollowTheItemRows()
{
    QFETCH(bool, wanted);
    ConversionWorld world;
    const QString sheetInfo = world.path(QStringLiteral("SheetInfo.db"));
    QVERIFY_RESULT(dao::Database::copyFile(world.state.gSheetInfoDb.path(), sheetInfo));
    world.state.gSheetInfoDb = openFile(sheetInfo);
    QString kind33Only(37, u'0');
    kind33Only[32] = u'1';
    QString items = QStringLiteral("DELETE FROM item_info WHERE mmc_no = 724 AND id IN (0, 140);");
    if (wanted)
        items += QStringLiteral("INSERT INTO item_info (mmc_no, id, country, \"System\") "
                                "VALUES (724, 0, '%1', '%2'), (724, 140, '%1', '%2');")
                     .arg(QString(47, u'1'), kind33Only);
    QVERIFY_RESULT(world.state.gSheetInfoDb.executeScript(items, QStringLiteral("items")));
    world.makeSource(QStringLiteral("m.wtq"), 1, QStringLiteral("1234"),
                     QStringLiteral("DELETE FROM \"724\" WHERE port_no IN (200, 337);"
                                    "INSERT INTO \"724\" VALUES (337, 104, 'S337', NULL);"));
    QVERIFY_RESULT(ConvertDatabase(
        world.request(QStringLiteral("m.wtq"), 1, QStringLiteral("mp.wtq"), 33), world.state));
    dao::Database target = openFile(world.path(QStringLiteral("mp.wtq")));
    const PortRows plan = rowsByPort(target, 724);
    QCOMPARE(plan.value(200), QStringLiteral("107|<null>|<null>"));
    QCOMPARE(plan.contains(742), wanted);
    QCOMPARE(plan.contains(882), wanted);
    if (wanted) {
        QCOMPARE(plan.value(742), QStringLiteral("104|S337|<null>"));
        QCOMPARE(plan.value(882), QStringLiteral("104|<null>|<null>"));
    }
    // No source port reaches 877-903: only an item row brings one there.
    for (int port : portRange(877, 903))
        QCOMPARE(plan.contains(port), wanted && port == 882);
}

void MToMpTest::cardPortList_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("row");
    QTest::newRow("202-223: 5 whatever it had") << 210 << "5|0|12|8";
    QTest::newRow("202-223: missing one added") << 205 << "5|0|12|3";
    QTest::newRow("223") << 223 << "5|0|12|21";
    QTest::newRow("224-263: present one stays") << 230 << "9|0|12|28";
    QTest::newRow("224-263: missing one added") << 240 << "58|0|12|38";
    QTest::newRow("263") << 263 << "58|0|12|61";
    QTest::newRow("264-383: missing one added") << 264 << "65|0|11|0";
    QTest::newRow("264-383: present one stays") << 300 << "7|0|11|4";
    QTest::newRow("383") << 383 << "65|0|11|23";
    QTest::newRow("201 as the source has it") << 201 << "34|0|10|9";
    QTest::newRow("VoIP trunk 43 becomes 72") << 100 << "72|0|3|4";
}

void MToMpTest::cardPortList()
{
    QFETCH(int, port);
    QFETCH(QString, row);
    const PortRows ports = rowsByPort(m_target, 9991);
    QCOMPARE(ports.keys(), portRange(0, 383));
    QCOMPARE(ports.value(port), row);
}

void MToMpTest::stationTypesFrom202()
{
    // One type-0 row for each numbering-plan port from 202 up with device
    // 5, in port order; port 200 has device 5 too but gets none.
    QStringList expected;
    for (const auto& [port, row] : rowsByPort(m_target, 724).asKeyValueRange())
        if (port >= 202 && row.section(u'|', 0, 0) == QStringLiteral("5"))
            expected << QStringLiteral("%1|0|<null>").arg(port);
    QCOMPARE(expected.mid(0, 3), (QStringList{"202|0|<null>", "203|0|<null>", "204|0|<null>"}));
    QStringList types = tableRows(m_source, QStringLiteral("822"));
    QCOMPARE(tableRows(m_target, QStringLiteral("822")), types + expected);
}

void MToMpTest::portFieldsMoveWithoutTheCard()
{
    // The common record's port 999 becomes 9999 and stays so; ports 176-191
    // keep their numbers, the groups' ports move.
    QCOMPARE(tableRows(m_target, QStringLiteral("606")),
             (QStringList{"9999|1", "432|2", "180|3", "999|4"}));
    QCOMPARE(tableRows(m_target, QStringLiteral("722")),
             (QStringList{"180|1|17|432", "5|1|17|904"}));
}

void MToMpTest::checkList()
{
    // 615 and 838 are new tables; 999 had a UVK3 and 9991 a VoIP trunk;
    // 304, 314 and 433 have no rows; the plan lost port 433 (217's empty
    // row), which no card gives, once the card tables were in, and gained
    // the rows of the slot ports no group brings.
    const QString newTable =
        QStringLiteral("\r\n      - Added a new table on Quillon 500 system.\r\n"
                       "        So you must check about the value of each "
                       "field\r\n        before upload to system.\r\n");
    QCOMPARE(m_checkList,
             kCheckListHeader500MTo500MP + "\r\n\r\n615 Five Station Groups" + newTable +
                 "838 IP Address Entries" + newTable +
                 "999 Card Layout\r\n      - Changed card type from [UVK3] to [TVX3].\r\n"
                 "9991 Card Port List\r\n      - Changed device type from [VOIP Trunk] to "
                 "[TVX].\r\n"
                 "724 Numbering Plan\r\n      - Removed the ports without station numbers that "
                 "no card gives (1):\r\n        433\r\n"
                 "      - Added the ports a card gives that had no row (160):\r\n"
                 "        224-383\r\n");
}

VARNIK_TEST_MAIN(MToMpTest)
} // namespace m_to_mp_test
#include "m_to_mp_test.moc"
