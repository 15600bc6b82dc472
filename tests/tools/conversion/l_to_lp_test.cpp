// A 500L file converted to the 500LP: the cabinets are there already, the
// numbering plan loses the trunk-group and BRI S0 ports the 500LP lacks and
// says so in the check list, and references to those ports are cleared.

#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/database.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/conversion_fixture.h"
#include "tools/conversion/port_rows_fixture.h"

namespace l_to_lp_test {

namespace {

// The numbering plan with rows at the edges of the groups, in the lost
// ports of both devices and of other devices, without port 0; the 500L's
// slot ports with the 500L's device; references to kept and lost ports.
QString kind5Rows()
{
    return completeCardTables(5) + QStringLiteral(R"(
UPDATE "999" SET card_id = 46 WHERE cabinet_no = 1 AND slot_no = 4;
DELETE FROM "724" WHERE port_no = 0 OR port_no >= 600;
INSERT INTO "724" VALUES (600, 106, 'N600', NULL), (672, 100, 'N672', NULL);
INSERT INTO "724" VALUES (864, 101, 'B864', NULL), (911, 101, 'B911', NULL);
INSERT INTO "724" VALUES (912, 5, 'X912', NULL), (915, 101, 'B915', NULL);
INSERT INTO "724" VALUES (927, 101, 'B927', NULL), (928, 102, 'C928', NULL);
INSERT INTO "724" VALUES (978, 103, 'T978', NULL), (1007, 103, 'T07', NULL);
INSERT INTO "724" VALUES (1008, 103, 'T08', NULL), (1010, 5, 'X10', NULL);
INSERT INTO "724" VALUES (1027, 103, 'T27', NULL), (1028, 104, 'S28', NULL);
INSERT INTO "724" VALUES (1168, 105, 'E68', NULL), (1263, 105, 'E63', NULL);
INSERT INTO "722" VALUES (5, 1, 17, 1010), (6, 1, 17, 978), (7, 1, 17, 915), (8, 1, 17, 1030);
INSERT INTO "722" VALUES (1010, 1, 17, 5), (180, 1, 17, 672);
)");
}

} // namespace

class LToLpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void numberingPlan_data();
    void numberingPlan();
    void cardPortList_data();
    void cardPortList();
    void referencesFollowTheirPorts();
    void cardsStayInPlace();
    void checkList();
    void planEntryWhateverTheDeletionsFind();

private:
    std::unique_ptr<ConversionWorld> m_world;
    dao::Database m_source;
    dao::Database m_target;
    // The check list as the conversion left it; later runs replace the file.
    QString m_checkList;
};

void LToLpTest::initTestCase()
{
    m_world = std::make_unique<ConversionWorld>();
    ConversionWorld& world = *m_world;
    world.makeSource(QStringLiteral("l.wtq"), 5, QStringLiteral("1234"), kind5Rows());
    ConversionRequest request =
        world.request(QStringLiteral("l.wtq"), 5, QStringLiteral("lp.wtq"), 37);
    // A card-move table the 500L conversion does not read.
    request.CardMoves = {CardMove{11, 1, 0}, CardMove{12, 2, 3}, CardMove{255, 255, 255},
                         CardMove{255, 255, 255}};
    QVERIFY_RESULT(ConvertDatabase(request, world.state));
    m_source = openFile(request.SourcePath);
    m_target = openFile(request.TargetPath);
    QFile checkList(checkListPath());
    QVERIFY(checkList.open(QIODevice::ReadOnly));
    m_checkList = QString::fromLatin1(checkList.readAll());
    QCOMPARE(portsWithTwoRows(m_target, 724), QStringList());
    QCOMPARE(portsWithTwoRows(m_target, 9991), QStringList());
}

void LToLpTest::cleanupTestCase()
{
    m_source.close();
    m_target.close();
    m_world.reset();
}

void LToLpTest::numberingPlan_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("row");
    const QString none;
    QTest::newRow("978 to 1592") << 1592 << "103|T978|<null>";
    QTest::newRow("1007 to 1621") << 1621 << "103|T07|<null>";
    QTest::newRow("864 to 1200") << 1200 << "101|B864|<null>";
    QTest::newRow("911 to 1247") << 1247 << "101|B911|<null>";
    QTest::newRow("1168 to 1784") << 1784 << "105|E68|<null>";
    QTest::newRow("1263 to 1879") << 1879 << "105|E63|<null>";
    QTest::newRow("1028 to 1622") << 1622 << "104|S28|<null>";
    QTest::newRow("928 to 1512") << 1512 << "102|C928|<null>";
    QTest::newRow("672 to 1008") << 1008 << "100|N672|<null>";
    QTest::newRow("1009 added with 100") << 1009 << "100|<null>|<null>";
    QTest::newRow("1010: the other device's row gone") << 1010 << "100|<null>|<null>";
    QTest::newRow("1027 added with 100") << 1027 << "100|<null>|<null>";
    // The BRI S0 ports 912-927 lose device 101 alone: no group lands there.
    QTest::newRow("another device at 912 stays") << 912 << "5|X912|<null>";
    // In the 500LP they are ports of slot 11, with a new file's rows.
    QTest::newRow("BRI S0 at 915 gives way to a new file's row") << 915 << "255||";
    QTest::newRow("BRI S0 at 927 gives way to a new file's row") << 927 << "255||";
    QTest::newRow("106 at 600 becomes 5") << 600 << "5|N600|<null>";
    QTest::newRow("missing 601 gets 108") << 601 << "108|<null>|<null>";
    QTest::newRow("missing 602 gets 5") << 602 << "5|<null>|<null>";
    QTest::newRow("missing 671 gets 5") << 671 << "5|<null>|<null>";
    QTest::newRow("672 added with 106") << 672 << "106|<null>|<null>";
    QTest::newRow("719 added with 106") << 719 << "106|<null>|<null>";
    QTest::newRow("1562 added with 102") << 1562 << "102|<null>|<null>";
    QTest::newRow("1591 added with 102") << 1591 << "102|<null>|<null>";
    QTest::newRow("720 as a new file has it") << 720 << "255||";
    QTest::newRow("959 as a new file has it") << 959 << "255||";
    // The unused groups stand for no port: none is added at port 0.
    QTest::newRow("no port 0") << 0 << none;
}

void LToLpTest::numberingPlan()
{
    QFETCH(int, port);
    QFETCH(QString, row);
    const PortRows plan = rowsByPort(m_target, 724);
    QCOMPARE(plan.contains(port), !row.isEmpty());
    QCOMPARE(plan.value(port), row);
}

void LToLpTest::cardPortList_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("row");
    QTest::newRow("602 to 5") << 602 << "5|0|12|0";
    QTest::newRow("639 to 5") << 639 << "5|0|12|37";
    QTest::newRow("640 to 58") << 640 << "58|0|12|38";
    QTest::newRow("671 to 58") << 671 << "58|0|12|69";
    QTest::newRow("672 added with 58") << 672 << "58|0|12|70";
    QTest::newRow("719 added with 58") << 719 << "58|0|12|117";
    QTest::newRow("720 added with 65") << 720 << "65|0|11|0";
    QTest::newRow("959 added with 65") << 959 << "65|0|11|15";
    QTest::newRow("601 as the source has it") << 601 << "34|0|10|9";
}

void LToLpTest::cardPortList()
{
    QFETCH(int, port);
    QFETCH(QString, row);
    const PortRows ports = rowsByPort(m_target, 9991);
    QCOMPARE(ports.keys(), portRange(0, 959));
    QCOMPARE(ports.value(port), row);
}

void LToLpTest::referencesFollowTheirPorts()
{
    // A lost port has no place in the 500LP: a reference to it is cleared
    // and its own row goes; 1030 is a special port and moves.
    QCOMPARE(tableRows(m_target, QStringLiteral("722")),
             (QStringList{"5|1|17|<null>", "6|1|17|1592", "7|1|17|<null>", "8|1|17|1624",
                          "180|1|17|1008"}));
}

void LToLpTest::cardsStayInPlace()
{
    QStringList cards = tableRows(m_source, QStringLiteral("999"));
    cards.replaceInStrings(QRegularExpression(QStringLiteral("^1\\|4\\|46\\|")),
                           QStringLiteral("1|4|57|"));
    QCOMPARE(tableRows(m_target, QStringLiteral("999")), cards);
}

void LToLpTest::checkList()
{
    // The numbering plan's entry among those of every P-system conversion.
    const QString newTable =
        QStringLiteral("\r\n      - Added a new table on Quillon 500 system.\r\n"
                       "        So you must check about the value of each "
                       "field\r\n        before upload to system.\r\n");
    QCOMPARE(m_checkList,
             kCheckListHeader500LTo500LP + "\r\n\r\n615 Five Station Groups" + newTable +
                 "724 Numbering Plan\r\n"
                 "      - Changed [Trunk Group] count from 50 to 30. So some [Trunk Group] are "
                 "deleted.\r\n"
                 "      - Changed [BRI S0] count from 64 to 48. So some [BRI S0] are deleted.\r\n"
                 "838 IP Address Entries" +
                 newTable +
                 "999 Card Layout\r\n      - Changed card type from [UVK3] to [TVX3].\r\n"
                 "724 Numbering Plan\r\n"
                 "      - Added the ports a card gives that had no row (239):\r\n"
                 "        720-911, 913-959\r\n");
}

void LToLpTest::planEntryWhateverTheDeletionsFind()
{
    ConversionWorld world;
    world.makeSource(QStringLiteral("l.wtq"), 5, QStringLiteral("1234"),
                     QStringLiteral("DELETE FROM \"724\" WHERE port_no BETWEEN 1008 AND 1027 "
                                    "OR port_no BETWEEN 912 AND 927;"));
    QVERIFY_RESULT(ConvertDatabase(
        world.request(QStringLiteral("l.wtq"), 5, QStringLiteral("lp.wtq"), 37), world.state));
    QFile file(checkListPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    QCOMPARE(text.count(QStringLiteral("So some [Trunk Group] are deleted.")), 1);
    QCOMPARE(text.count(QStringLiteral("So some [BRI S0] are deleted.")), 1);
}

VARNIK_TEST_MAIN(LToLpTest)
} // namespace l_to_lp_test
#include "l_to_lp_test.moc"
