// The conversions from one cabinet to three: the numbering plan rebuilt by
// the port groups, the new cabinets, the cards moved and the ports of the
// card of slot 8 following it, on files made by the program's own New.

#include <QtTest>

#include "support/test_main.h"

#include "cards/card_layouts.h"
#include "cards/card_tables.h"
#include "files/config_file_checks.h"
#include "platform/dao/database.h"
#include "platform/text/code_page.h"
#include "sheet/sheet_harness.h"
#include "tools/conversion/check_list.h"
#include "tools/conversion/conversion_context.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/conversion_fixture.h"
#include "tools/conversion/conversion_routes.h"
#include "tools/conversion/cross_kind_engine.h"
#include "tools/conversion/port_rows_fixture.h"
#include "tools/conversion/target_database.h"

namespace engine_test {

namespace {

using Moves = std::array<CardMove, 4>;
using Rows = PortRows;

// 255 stands for none in each field: no card, no cabinet, no slot.
const CardMove kNoMove{255, 255, 255};

// A 500M file: cards in slots 8-10 (slot 11 empty), the ports of the card
// of slot 8 with a device and numbers, numbered ports in the first two
// groups (New makes no rows there), the
// clean-up's three cases, a special port the item rows do not know (id 20)
// and one they know that the source lacks (id 3).
QString kind4Rows()
{
    // Ports are deleted before they are inserted so that none gets two rows, which convert()
    // checks for in the target. The numbers lead to the new places: 176-191 are the ports of slot
    // 8, 216-263 go 456 up and 264-295 go 600 up. An item id is the port less 337: 357 is id 20,
    // and 340, deleted and not put back, is id 3.
    return completeCardTables(4) + QStringLiteral(R"(
UPDATE "999" SET card_id = 11 WHERE cabinet_no = 0 AND slot_no = 8;
UPDATE "999" SET card_id = 12 WHERE cabinet_no = 0 AND slot_no = 9;
UPDATE "999" SET card_id = 13 WHERE cabinet_no = 0 AND slot_no = 10;
UPDATE "9991" SET device_id = 3 WHERE port_no BETWEEN 176 AND 191;
UPDATE "9991" SET device_id = 7 WHERE port_no = 205;
DELETE FROM "724" WHERE port_no IN (176, 216, 264, 265, 266, 337, 340, 357);
INSERT INTO "724" VALUES (176, 3, 'N176', 'T176');
INSERT INTO "724" VALUES (216, 100, 'N216', 'T216');
INSERT INTO "724" VALUES (264, 101, '', '');
INSERT INTO "724" VALUES (265, 101, NULL, NULL);
INSERT INTO "724" VALUES (266, 101, '', 'X');
INSERT INTO "724" VALUES (337, 104, 'S337', NULL);
INSERT INTO "724" VALUES (357, 104, 'S357', NULL);
UPDATE "724" SET device = 3, tenant1_no = 'N' || port_no WHERE port_no BETWEEN 177 AND 191;
DELETE FROM "724" WHERE port_no BETWEEN 217 AND 263 OR port_no BETWEEN 267 AND 295;
WITH RECURSIVE p(n) AS (SELECT 217 UNION ALL SELECT n + 1 FROM p WHERE n < 263)
INSERT INTO "724" SELECT n, 100, 'N' || n, NULL FROM p;
WITH RECURSIVE p(n) AS (SELECT 267 UNION ALL SELECT n + 1 FROM p WHERE n < 295)
INSERT INTO "724" SELECT n, 101, 'B' || n, NULL FROM p;
)");
}

// Maps cabinet and slot to the card. A Null card becomes -1, so it is told apart from 255, an
// empty slot, and from the 0 that QMap::value() gives for a slot without a row.
QMap<std::pair<int, int>, int> cardsBySlot(dao::Database& db)
{
    QMap<std::pair<int, int>, int> cards;
    auto rows = db.openTable(QStringLiteral("999"));
    for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
        cards.insert({rows->value(0).toInt(), rows->value(1).toInt()},
                     rows->value(2).isNull() ? -1 : rows->value(2).toInt());
    return cards;
}

} // namespace

class EngineTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and anew for each data row, so no run sees the
    // files or the outcome of another.
    void init()
    {
        m_world = std::make_unique<ConversionWorld>();
        m_outcome = {};
    }
    void cleanup()
    {
        m_target.close();
        m_world.reset();
    }
    void newFirstPortIsTheFirstPortOfTheSlot_data();
    void newFirstPortIsTheFirstPortOfTheSlot();
    void from500MTo500L_data();
    void from500MTo500L();
    void cardsWithoutAPlaceAreNamed_data();
    void cardsWithoutAPlaceAreNamed();
    void missingRowsAreAddedBeforeTheyChange();
    void specialPortsFollowTheItemRows_data();
    void specialPortsFollowTheItemRows();
    void emptySourceTablesKeepTheTemplate();
    void hooksRunAtTheirPoints();
    void from500MPTo500LP();
    void convertedFileOpensWithItsCards();
    void specialPortItemsFitTheSmallestRange();

private:
    // The program's sheet information, copied so that `rows` (SQL) can be
    // added to it.
    void addSheetInfo(const QString& rows);
    // The engine run by `member` on the listed MMCs of `source` into a new
    // file "target.wtq" of `targetKind`, opened in m_target.
    void convert(const QString& source, int sourceKind, int targetKind, const Moves& moves,
                 const QList<int>& mmcs, const ConversionMember& member);

    std::unique_ptr<ConversionWorld> m_world;
    dao::Database m_target;
    ConversionOutcome m_outcome;
};

// The rows go into a copy, so the program's own file keeps its content; the state then points at
// the copy. Call it before convert(), which hands the state to the conversion.
void EngineTest::addSheetInfo(const QString& rows)
{
    ConversionWorld& world = *m_world;
    const QString sheetInfo = world.path(QStringLiteral("SheetInfo.db"));
    QVERIFY_RESULT(dao::Database::copyFile(world.state.gSheetInfoDb.path(), sheetInfo));
    world.state.gSheetInfoDb = openFile(sheetInfo);
    QVERIFY_RESULT(world.state.gSheetInfoDb.executeScript(rows, QStringLiteral("rows")));
}

// Calls one conversion member directly, without the driver, so only the MMCs listed are converted.
// makeSource must have written the source first. A failed check returns from here only, so a test
// needs currentTestFailed() to stop before it reads m_target.
void EngineTest::convert(const QString& source, int sourceKind, int targetKind, const Moves& moves,
                         const QList<int>& mmcs, const ConversionMember& member)
{
    ConversionWorld& world = *m_world;
    ConversionRequest request =
        world.request(source, sourceKind, QStringLiteral("target.wtq"), targetKind);
    request.CardMoves = moves;
    QVERIFY_RESULT(CreateTargetDatabase(request, request.TargetPath));
    dao::Database sourceDb = openFile(request.SourcePath);
    m_target = openFile(request.TargetPath);
    CheckList checkList;
    QVERIFY_RESULT(checkList.begin(world.path(QStringLiteral("ResultConv.log"))));
    QList<ConvMmcEntry> list;
    for (int mmc : mmcs)
        list.append({qint16(mmc), 0});
    QList<int> progress;
    ConversionContext context{
        world.state, request,   list,      sourceDb,
        m_target,    checkList, m_outcome, [&progress](int value, int) { progress << value; },
        {}};
    QVERIFY_RESULT(member(context));
    // Progress has to run from 0 to the number of tables without a gap or a repeat: six MMCs give
    // 0 to 6, seven calls in all.
    QCOMPARE(progress, portRange(0, int(mmcs.size())));
    // Moved and added rows are written to the same table, so a port could end with two; a map by
    // port, as the tests use, would hide it.
    QCOMPARE(portsWithTwoRows(m_target, 724), QStringList());
    QCOMPARE(portsWithTwoRows(m_target, 9991), QStringList());
}

// Slots of the new cabinets do not all have the same number of ports, so the first port has to
// come from the layout and cannot be multiplied out: in cabinet 1 slot 0 starts at 200 and slot 5
// at 328, 128 later, which 5 does not divide.
void EngineTest::newFirstPortIsTheFirstPortOfTheSlot_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("cabinet");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("firstPort");
    QTest::newRow("cabinet 1, slot 0") << 11 << 1 << 0 << 200;
    QTest::newRow("cabinet 1, slot 5") << 11 << 1 << 5 << 328;
    QTest::newRow("cabinet 2, slot 8") << 11 << 2 << 8 << 576;
    QTest::newRow("cabinet 2, slot 2") << 11 << 2 << 2 << 464;
    QTest::newRow("a free slot of cabinet 0") << 11 << 0 << 6 << 144;
    QTest::newRow("its own slot") << 11 << 0 << 8 << 176;
    // One field at 255 is enough for the card to count as not carried over; so is a slot that
    // exists but has no ports.
    QTest::newRow("no slot") << 11 << 1 << 255 << kCardNotCarried;
    QTest::newRow("no cabinet") << 11 << 255 << 3 << kCardNotCarried;
    QTest::newRow("no card") << 255 << 1 << 3 << kCardNotCarried;
    QTest::newRow("a slot without ports") << 11 << 1 << 11 << kCardNotCarried;
}

void EngineTest::newFirstPortIsTheFirstPortOfTheSlot()
{
    QFETCH(int, card);
    QFETCH(int, cabinet);
    QFETCH(int, slot);
    QFETCH(int, firstPort);
    QCOMPARE(newFirstPortOf(CardMove{card, cabinet, slot}, *kindCardLayout(8)), firstPort);
}

void EngineTest::from500MTo500L_data()
{
    QTest::addColumn<int>("cabinet");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("firstPort");
    QTest::newRow("cabinet 1, slot 0") << 1 << 0 << 200;
    QTest::newRow("cabinet 1, slot 5") << 1 << 5 << 328;
    QTest::newRow("cabinet 2, slot 8") << 2 << 8 << 576;
    QTest::newRow("cabinet 0, slot 6") << 0 << 6 << 144;
    QTest::newRow("not carried over") << 255 << 255 << kCardNotCarried;
    QTest::newRow("left in its slot") << 0 << 8 << 176;
}

void EngineTest::from500MTo500L()
{
    QFETCH(int, cabinet);
    QFETCH(int, slot);
    QFETCH(int, firstPort);
    const CardMove slot8{11, cabinet, slot};
    // A per-port table, a key table and a group table with port fields.
    addSheetInfo(QStringLiteral("INSERT INTO conv_db VALUES (100, 0, 0, '1'), (722, 0, 3, '1001'),"
                                " (601, 0, 2, '111');"));
    // Port 180 is the fifth port of slot 8, 216 moves up to 672 and 5 keeps its number, so each
    // table has a port that follows the card, one that is renumbered by its group and one that
    // stays. The 17 in 722 is not a port field and must come out unchanged.
    m_world->makeSource(QStringLiteral("m.wtq"), 4, QStringLiteral("1234"),
                        kind4Rows() + QStringLiteral(R"(
INSERT INTO "100" VALUES (180, 1, 0), (216, 2, 0), (5, 3, 0);
INSERT INTO "722" VALUES (180, 1, 17, 216), (5, 1, 17, 180);
INSERT INTO "601" (tenant_no, grp_no, type, field_06, field_07, field_08) VALUES (0, 1, 1, 180, 216, 5);
)"));
    // The source is read before the conversion as the measure for the moved rows, and closed again
    // because convert() opens the same file itself.
    dao::Database source = openFile(m_world->path(QStringLiteral("m.wtq")));
    const Rows sourcePlan = rowsByPort(source, 724);
    const Rows sourcePorts = rowsByPort(source, 9991);
    source.close();
    // Slot 9's card goes to slot 10, whose own card leaves it afterwards;
    // slot 11 is empty, whatever its row says.
    const Moves moves{slot8, CardMove{12, 0, 10}, CardMove{13, 1, 3}, CardMove{14, 2, 1}};
    // The index in moves is the source slot less 8, so moves[3] belongs to slot 11 and its card 14
    // is not there to be moved. Slot 9 goes into slot 10 while slot 10 goes on to cabinet 1: a
    // card written before the other was read would overwrite it.
    convert(QStringLiteral("m.wtq"), 4, 8, moves, {100, 601, 722, 724, 999, 9991},
            Convert500MTo500L);
    if (QTest::currentTestFailed())
        return;

    // Port 180 follows the card, or leaves: its own rows go, references
    // to it are cleared.
    const bool carried = firstPort != kCardNotCarried;
    const QString port180 = carried ? QString::number(firstPort + 4) : QStringLiteral("<null>");
    // The rows are compared in the order the source was given them, hence the prepend for port
    // 180. With a new place it becomes the first port plus 4, as 204 for slot 0 of cabinet 1;
    // without one its row disappears. Port 216 becomes 216 + 456 = 672 either way.
    QStringList perPort{"672|2|0", "5|3|0"};
    QStringList keys{"5|1|17|" + port180};
    // In 722 a row is lost only if its key port is: the row of port 180 goes, but the row of port
    // 5 stays with its reference to 180 set to Null.
    if (carried) {
        perPort.prepend(port180 + "|1|0");
        keys.prepend(port180 + "|1|17|672");
    }
    QCOMPARE(tableRows(m_target, QStringLiteral("100")), perPort);
    QCOMPARE(tableRows(m_target, QStringLiteral("722")), keys);
    // The group table keeps its row in both cases: only the field that named port 180 is cleared.
    // section() counts from 0, so 6 to 8 are field_06 to field_08.
    QCOMPARE(tableRows(m_target, QStringLiteral("601")).value(0).section(u'|', 6, 8),
             QStringList({port180, "672", "5"}).join(u'|'));

    const Rows plan = rowsByPort(m_target, 724);
    // Group 100 moves by 456 (216 to 672, 244 to 700) and group 101 by 600 (295 to 895). The
    // target's group 101 is longer than the source's 32 ports, so 896 to 927 are added with the
    // group's device and no numbers.
    QCOMPARE(plan.value(672), QStringLiteral("100|N216|T216"));
    QCOMPARE(plan.value(700), QStringLiteral("100|N244|<null>"));
    QCOMPARE(plan.value(895), QStringLiteral("101|B295|<null>"));
    for (int port : portRange(896, 927))
        QCOMPARE(plan.value(port), QStringLiteral("101|<null>|<null>"));
    // The clean-up: both numbers empty text go, both Null stay.
    QVERIFY(!plan.contains(864));
    QCOMPARE(plan.value(865), QStringLiteral("101|<null>|<null>"));
    QCOMPARE(plan.value(866), QStringLiteral("101||X"));
    // Special ports only where item rows are (ids 0-7, every country and
    // kind): the source's numbers kept, a missing one added (and kept by
    // the clean-up: its numbers are Null), id 20 gone. New's rows of the
    // others have empty numbers, which the clean-up removes.
    for (auto row = plan.lowerBound(1028); row != plan.end() && row.key() <= 1167; ++row)
        QVERIFY2(row.key() <= 1035, qPrintable(QString::number(row.key())));
    // The source does have id 20, at 357, so its absence from 1028 + 20 = 1048 is the work of the
    // item rows and not of a gap in the source.
    QCOMPARE(sourcePlan.value(357), QStringLiteral("104|S357|<null>"));
    QCOMPARE(plan.value(1028), QStringLiteral("104|S337|<null>"));
    QCOMPARE(plan.value(1031), QStringLiteral("104|<null>|<null>"));
    // The groups' other target ports are added with their devices.
    QCOMPARE(plan.value(1263), QStringLiteral("105|<null>|<null>"));
    QCOMPARE(plan.value(1027), QStringLiteral("103|<null>|<null>"));
    QCOMPARE(plan.value(671), QStringLiteral("106|<null>|<null>"));

    // The card of slot 8 takes its ports' devices and numbers along.
    const QString emptied = QStringLiteral("255|<null>|<null>");
    // A card left in its slot keeps its ports as they are.
    const bool stays = firstPort == 176;
    // Unless the card stays, its 16 old ports are emptied; if it has a new place, they are
    // compared one by one with the source. With the card left at 176 both ports are the same, and
    // emptying after copying would lose them.
    for (int j = 0; j < 16; ++j) {
        if (!stays)
            QCOMPARE(plan.value(176 + j), emptied);
        if (firstPort != kCardNotCarried)
            QCOMPARE(plan.value(firstPort + j), sourcePlan.value(176 + j));
    }
    // Proves that the source had something to carry, so the loop above did not compare empty rows.
    QCOMPARE(sourcePlan.value(176), QStringLiteral("3|N176|T176"));
    for (int port : {200, 399, 599})
        if (port < firstPort || port >= firstPort + 16)
            QCOMPARE(plan.value(port), emptied);

    const Rows ports = rowsByPort(m_target, 9991);
    QCOMPARE(ports.keys(), portRange(0, 671));
    // The whole row goes over, place included. The places of the added ports run on without a
    // break: port less 602 gives 3 for 605 and 14 for 616.
    for (int port : portRange(200, 215))
        QCOMPARE(ports.value(port + 400), sourcePorts.value(port));
    QCOMPARE(ports.value(605), QStringLiteral("7|0|12|3"));
    for (int port : portRange(616, 671))
        QCOMPARE(ports.value(port), QStringLiteral("19|0|12|%1").arg(port - 602));
    QCOMPARE(ports.value(296), QStringLiteral("255|1|3|0"));
    QCOMPARE(ports.value(263), QStringLiteral("255|1|1|31"));
    QCOMPARE(ports.value(399), QStringLiteral("255|1|10|7"));
    // A row here is device, cabinet, slot and place in the slot. The emptied ports keep their own
    // place, 0|8|j, and lose only the device; the moved ones take the place of the port they move
    // to, not the one they came from.
    for (int j = 0; j < 16; ++j) {
        if (!stays)
            QCOMPARE(ports.value(176 + j), QStringLiteral("255|0|8|%1").arg(j));
        if (firstPort != kCardNotCarried)
            QCOMPARE(ports.value(firstPort + j), QStringLiteral("3|%1|%2|%3")
                                                     .arg(slot8.target_cabinet)
                                                     .arg(slot8.target_slot)
                                                     .arg(j));
    }

    const auto cards = cardsBySlot(m_target);
    QCOMPARE(cards.size(), 36);
    if (!stays)
        QCOMPARE(cards.value({0, 8}), 255);
    if (firstPort != kCardNotCarried)
        QCOMPARE(cards.value({slot8.target_cabinet, slot8.target_slot}), 11);
    // Slot 10 ends with the card of slot 9 and not empty, though its own card has left it; card 14
    // of the empty slot 11 must not turn up at cabinet 2, slot 1.
    QCOMPARE(cards.value({0, 10}), 12);
    QCOMPARE(cards.value({0, 9}), 255);
    QCOMPARE(cards.value({1, 3}), 13);
    QCOMPARE(cards.value({2, 1}), 255);
    QCOMPARE(cards.value({0, 11}), 255);
}

// Slots 8-10 hold cards 11 (not in the card list), 12 and 13 (VOICE MAIL);
// a card the moves give no place is named in the check list, under 999.
void EngineTest::cardsWithoutAPlaceAreNamed_data()
{
    // The remarks count cabinets and slots from 1, the table from 0: cabinet 0, slot 8 reads as
    // cabinet 1, slot 9. A card that is not in the card list is named by its number.
    QTest::addColumn<Moves>("moves");
    QTest::addColumn<QStringList>("remarks");

    const QString remark = QStringLiteral("      - The card [%1] of cabinet 1, slot %2 does not "
                                          "come over: no place was chosen for it.");
    // kNoMove has no card number either, so the card named in the remark must come from the
    // source's rows. The empty slot 11 gets the same move and no remark.
    QTest::newRow("slots 8 and 10 at None")
        << Moves{kNoMove, CardMove{12, 1, 3}, CardMove{13, 255, 255}, kNoMove}
        << QStringList{remark.arg(QStringLiteral("card 11")).arg(9),
                       remark.arg(QStringLiteral("VOICE MAIL")).arg(11)};
    QTest::newRow("a cabinet without a slot places nothing")
        << Moves{CardMove{11, 1, 0}, CardMove{12, 2, 255}, CardMove{13, 2, 3}, kNoMove}
        << QStringList{remark.arg(QStringLiteral("card 12")).arg(10)};
    QTest::newRow("every card placed, the empty slot left alone")
        << Moves{CardMove{11, 1, 0}, CardMove{12, 1, 3}, CardMove{13, 2, 3}, kNoMove}
        << QStringList();
}

void EngineTest::cardsWithoutAPlaceAreNamed()
{
    QFETCH(Moves, moves);
    QFETCH(QStringList, remarks);
    m_world->makeSource(QStringLiteral("m.wtq"), 4, QStringLiteral("1234"), kind4Rows());
    convert(QStringLiteral("m.wtq"), 4, 8, moves, {999}, Convert500MTo500L);
    QStringList lines =
        QString::fromLatin1(bytesOf(m_world->path(QStringLiteral("ResultConv.log"))))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst(); // the title
    QCOMPARE(lines, remarks);
}

void EngineTest::missingRowsAreAddedBeforeTheyChange()
{
    // The card goes to slot 6 of cabinet 0, which has no row; port 180 of
    // the card and port 200 have no rows either.
    m_world->makeSource(QStringLiteral("m.wtq"), 4, QStringLiteral("1234"),
                        kind4Rows() + QStringLiteral(R"(
DELETE FROM "999" WHERE cabinet_no = 0 AND slot_no = 6;
DELETE FROM "724" WHERE port_no = 180;
DELETE FROM "9991" WHERE port_no IN (180, 200);
)"));
    // The card's first port goes from 176 to 144, so port 180 maps to 148 and 181 to 149; source
    // port 200 maps to 600.
    convert(QStringLiteral("m.wtq"), 4, 8, {CardMove{11, 0, 6}, kNoMove, kNoMove, kNoMove},
            {724, 999, 9991}, Convert500MTo500L);
    if (QTest::currentTestFailed())
        return;
    const Rows plan = rowsByPort(m_target, 724);
    // Source port 180 has no row to copy, so its new port 148 ends up empty instead of keeping an
    // earlier device, and 180 itself gets a row; the neighbour 181 is carried to 149 as usual.
    QCOMPARE(plan.value(148), QStringLiteral("255|<null>|<null>"));
    QCOMPARE(plan.value(180), QStringLiteral("255|<null>|<null>"));
    QCOMPARE(plan.value(149), QStringLiteral("3|N181|"));
    const Rows ports = rowsByPort(m_target, 9991);
    QCOMPARE(ports.value(148), QStringLiteral("255|0|6|4"));
    QCOMPARE(ports.value(180), QStringLiteral("255|0|8|4"));
    QCOMPARE(ports.value(600), QStringLiteral("15|0|10|8"));
    QCOMPARE(cardsBySlot(m_target).value({0, 6}), 11);
}

void EngineTest::specialPortsFollowTheItemRows_data()
{
    // Source country 1 (position 2 of the country mask), target kind 8.
    QTest::addColumn<QStringList>("masks");
    QTest::addColumn<bool>("sourceHasPort");
    QTest::addColumn<bool>("wanted");
    // A mask has one character for each country or kind. Countries count from 0, so country 1 is
    // at index 1; kinds count from 1, so kind 8 is at index 7.
    const QString allCountries(47, u'1');
    const QString allKinds(37, u'1');
    QString country1Only(47, u'0');
    country1Only[1] = u'1';
    QString kind8Only(37, u'0');
    kind8Only[7] = u'1';
    QString notCountry1 = allCountries;
    notCountry1[1] = u'0';
    QString notKind8 = allKinds;
    notKind8[7] = u'0';
    QTest::newRow("no row, source has it") << QStringList() << true << false;
    QTest::newRow("country 1 and kind 8, source lacks it")
        << QStringList{country1Only, kind8Only} << false << true;
    QTest::newRow("country 1 and kind 8, source has it")
        << QStringList{country1Only, kind8Only} << true << true;
    QTest::newRow("another country") << QStringList{notCountry1, allKinds} << true << false;
    QTest::newRow("another kind") << QStringList{allCountries, notKind8} << true << false;
    // The list holds pairs of a country and a kind mask. A row applies only if both of its masks
    // do: the first fails on the country, the second passes, and one passing row is enough.
    QTest::newRow("one of two rows applies")
        << QStringList{notCountry1, allKinds, allCountries, kind8Only} << false << true;
}

void EngineTest::specialPortsFollowTheItemRows()
{
    QFETCH(QStringList, masks);
    QFETCH(bool, sourceHasPort);
    QFETCH(bool, wanted);
    ConversionWorld& world = *m_world;
    QString items;
    // Two masks make one item row, so an empty list adds none. Item id 50 is source port 337 + 50
    // = 387 and target port 1028 + 50 = 1078.
    for (qsizetype i = 0; i + 1 < masks.size(); i += 2)
        items += QStringLiteral("INSERT INTO item_info (mmc_no, id, country, \"System\") "
                                "VALUES (724, 50, '%1', '%2');")
                     .arg(masks.at(i), masks.at(i + 1));
    addSheetInfo(items);
    world.makeSource(QStringLiteral("m.wtq"), 4, QStringLiteral("1234"),
                     QStringLiteral("DELETE FROM \"724\" WHERE port_no = 387;") +
                         (sourceHasPort ? QStringLiteral("INSERT INTO \"724\" VALUES "
                                                         "(387, 104, 'S387', NULL);")
                                        : QString()));
    convert(QStringLiteral("m.wtq"), 4, 8, {kNoMove, kNoMove, kNoMove, kNoMove}, {724},
            Convert500MTo500L);
    if (QTest::currentTestFailed())
        return;
    const Rows plan = rowsByPort(m_target, 724);
    QCOMPARE(plan.contains(1078), wanted);
    if (wanted)
        QCOMPARE(plan.value(1078), sourceHasPort ? QStringLiteral("104|S387|<null>")
                                                 : QStringLiteral("104|<null>|<null>"));
}

void EngineTest::emptySourceTablesKeepTheTemplate()
{
    ConversionWorld& world = *m_world;
    world.makeSource(QStringLiteral("m.wtq"), 4, QStringLiteral("1234"),
                     QStringLiteral("DELETE FROM \"724\";"));
    // The template's rows, as a new file of the target kind has them.
    ConversionRequest request =
        world.request(QStringLiteral("m.wtq"), 4, QStringLiteral("template.wtq"), 8);
    QVERIFY_RESULT(CreateTargetDatabase(request, request.TargetPath));
    dao::Database templateDb = openFile(request.TargetPath);
    QMap<int, QStringList> expected;
    for (int mmc : {724, 999, 9991})
        expected.insert(mmc, tableRows(templateDb, QString::number(mmc)));
    templateDb.close();

    // A move is given for the card of slot 8, yet the tables must equal the template row for row:
    // a table left at the template takes no card or port moves.
    convert(QStringLiteral("m.wtq"), 4, 8, {CardMove{11, 1, 0}, kNoMove, kNoMove, kNoMove},
            {724, 999, 9991}, Convert500MTo500L);
    if (QTest::currentTestFailed())
        return;
    for (int mmc : {724, 999, 9991})
        QCOMPARE(tableRows(m_target, QString::number(mmc)), expected.value(mmc));
}

void EngineTest::hooksRunAtTheirPoints()
{
    // Port 201 has no row and 200 has one with device 106, so the group from 200 gives one moved
    // port, 600, and one added port, 601. The table 9999 is not in a new file of the target kind.
    m_world->makeSource(QStringLiteral("m.wtq"), 4, QStringLiteral("1234"),
                        completeCardTables(4) + QStringLiteral(R"(
DELETE FROM "724" WHERE port_no IN (200, 201);
INSERT INTO "724" VALUES (200, 106, 'N200', NULL);
INSERT INTO "722" VALUES (5, 1, 7, 200);
CREATE TABLE "9999" (port_no SHORT);
INSERT INTO "9999" VALUES (200);
)"));
    QStringList calls;
    // Set by each step hook before it looks up port 200; the pointer stays null until then, so
    // port200 may be called only from there.
    dao::Database* target = nullptr;
    // Where port 200 is, and with which device, when a hook runs.
    const auto port200 = [&target](const QString& table) {
        auto where = target->scalar(
            QStringLiteral("SELECT group_concat(port_no) FROM (SELECT port_no FROM \"%1\" "
                           "WHERE port_no IN (200, 600) ORDER BY port_no)")
                .arg(table));
        return where ? where->toString() : where.error().message;
    };
    const auto step = [&](const QString& name) {
        return [&calls, &target, name, port200](CrossKindRun& run, const ConvMmcEntry& entry) {
            target = &run.context.ConvTargetDb;
            calls << QStringLiteral("%1 %2: %3").arg(name).arg(entry.mmc_no).arg(port200("724"));
            return Result<void>();
        };
    };
    CrossKindMember member;
    member.portRanges = kPortRanges500MTo500L;
    // True tells the engine that the hook has dealt with the table, so it leaves 722 alone and
    // does not call afterTable for it.
    member.replacesTable = [&calls](CrossKindRun&, const ConvMmcEntry& entry) {
        calls << QStringLiteral("replaces %1").arg(entry.mmc_no);
        return Result<bool>(entry.mmc_no == 722);
    };
    member.beforePortMoves = step(QStringLiteral("before moves"));
    member.afterPortMoves = step(QStringLiteral("after moves"));
    member.afterCardMoves = step(QStringLiteral("after cards"));
    member.afterCardPorts = step(QStringLiteral("after card ports"));
    member.afterTable = step(QStringLiteral("after"));
    // Asked for ports the engine adds: 601 gets 108 instead of the group's 106. movedPortDevice in
    // contrast is asked for rows that come from the source, and turns the 106 of port 200 into 5
    // at 600.
    member.addedPortDevice = [](const PortRange& group, int port) {
        return group.device == 106 && port == 601 ? 108 : group.device;
    };
    member.movedPortDevice = [](const PortRange&, int device) {
        return device == 106 ? 5 : device;
    };
    convert(QStringLiteral("m.wtq"), 4, 8, {kNoMove, kNoMove, kNoMove, kNoMove},
            {100, 722, 724, 999, 9991, 9999},
            [&member](ConversionContext& context) { return runCrossKindEngine(context, member); });
    if (QTest::currentTestFailed())
        return;
    // 100 has no rows in the source, 722 is taken over, the new file has no
    // 9999; the numbering plan still has the source's numbers before the
    // moves.
    QCOMPARE(calls,
             (QStringList{"replaces 100", "after 100: ", "replaces 722", "replaces 724",
                          "before moves 724: 200", "after moves 724: 200,600", "after 724: 200,600",
                          "replaces 999", "after cards 999: 200,600", "after 999: 200,600",
                          "replaces 9991", "after card ports 9991: 200,600", "after 9991: 200,600",
                          "replaces 9999", "after 9999: 200,600"}));
    // The table the new file lacks is in the outcome.
    QCOMPARE(m_outcome.notCarried.size(), 1);
    QCOMPARE(m_outcome.notCarried.at(0).mmc, 9999);
    QVERIFY(m_outcome.notCarried.at(0).cause == NotCarriedCause::NoSuchTable);
    QCOMPARE(tableRows(m_target, QStringLiteral("722")), QStringList());
    const Rows plan = rowsByPort(m_target, 724);
    QCOMPARE(plan.value(600), QStringLiteral("5|N200|<null>"));
    QCOMPARE(plan.value(601), QStringLiteral("108|<null>|<null>"));
    QCOMPARE(plan.value(616), QStringLiteral("106|<null>|<null>"));
}

void EngineTest::from500MPTo500LP()
{
    ConversionWorld& world = *m_world;
    world.makeSource(QStringLiteral("mp.wtq"), 30, QStringLiteral("1234"),
                     completeCardTables(30) + QStringLiteral(R"(
UPDATE "9991" SET device_id = 9 WHERE port_no IN (210, 230);
DELETE FROM "724" WHERE port_no IN (200, 232, 234, 255, 568, 648, 650, 671);
INSERT INTO "724" VALUES (200, 106, 'M200', NULL), (568, 113, 'M568', NULL);
INSERT INTO "724" VALUES (648, 114, 'M648', NULL), (671, 114, NULL, 'M671');
INSERT INTO "724" VALUES (234, 109, 'M234', NULL), (650, 114, 'M650', NULL);
)"));
    dao::Database source = openFile(world.path(QStringLiteral("mp.wtq")));
    const Rows sourcePorts = rowsByPort(source, 9991);
    source.close();
    auto outcome = ConvertDatabase(
        world.request(QStringLiteral("mp.wtq"), 30, QStringLiteral("lp.wtq"), 34), world.state, {});
    QVERIFY_RESULT(outcome);
    dao::Database target = openFile(world.path(QStringLiteral("lp.wtq")));
    QCOMPARE(portsWithTwoRows(target, 724), QStringList());
    QCOMPARE(portsWithTwoRows(target, 9991), QStringList());

    const Rows plan = rowsByPort(target, 724);
    QCOMPARE(plan.value(1328), QStringLiteral("113|M568|<null>"));
    QCOMPARE(plan.value(600), QStringLiteral("106|M200|<null>"));
    // Ports 648-671 lie in no source range and keep their rows where no
    // source port comes onto them (232 and 255 would).
    QCOMPARE(plan.value(648), QStringLiteral("114|M648|<null>"));
    QCOMPARE(plan.value(671), QStringLiteral("114|<null>|M671"));
    // Port 650 is also where source port 234 goes: the moved port takes it.
    QCOMPARE(plan.value(650), QStringLiteral("109|M234|<null>"));

    const Rows ports = rowsByPort(target, 9991);
    QCOMPARE(ports.keys(), portRange(0, 959));
    QCOMPARE(ports.value(600), sourcePorts.value(200));
    QCOMPARE(ports.value(601), sourcePorts.value(201));
    // Ports 602-639 carry device 5 whatever the source had; the others
    // keep theirs and take the place of their new port.
    QCOMPARE(ports.value(610), QStringLiteral("5|0|12|8"));
    QCOMPARE(ports.value(623), QStringLiteral("5|0|12|21"));
    QCOMPARE(ports.value(624), QStringLiteral("5|0|12|22"));
    QCOMPARE(ports.value(640), QStringLiteral("58|0|12|38"));
    QCOMPARE(ports.value(646), QStringLiteral("9|0|12|44"));
    QCOMPARE(ports.value(680), QStringLiteral("58|0|12|78"));
    // In slot 11 the place starts again after 32 ports: 839 is 119 ports after 720, 3 * 32 + 23,
    // and 900 is 180 after it, 5 * 32 + 20.
    QCOMPARE(ports.value(720), QStringLiteral("65|0|11|0"));
    QCOMPARE(ports.value(839), QStringLiteral("65|0|11|23"));
    QCOMPARE(ports.value(900), QStringLiteral("65|0|11|20"));
    // The source's slot-11 port 383 is now a port of cabinet 1.
    QCOMPARE(ports.value(383), QStringLiteral("255|1|8|7"));
}

void EngineTest::convertedFileOpensWithItsCards()
{
    ConversionWorld& world = *m_world;
    world.makeSource(QStringLiteral("m.wtq"), 4, QStringLiteral("1234"), kind4Rows());
    ConversionRequest request =
        world.request(QStringLiteral("m.wtq"), 4, QStringLiteral("l.wtq"), 8);
    request.CardMoves = {CardMove{11, 2, 8}, CardMove{12, 0, 10}, CardMove{13, 1, 3}, kNoMove};
    auto outcome = ConvertDatabase(request, world.state, {});
    QVERIFY_RESULT(outcome);
    QVERIFY_RESULT(checkConfigFile(request.TargetPath));

    SheetHarness sheet(QString(), QString(), 8);
    sheet.state.gWorkDb = openFile(request.TargetPath);
    LoadCardTables(*sheet.context);
    const KindCardLayout layout = *kindCardLayout(8);
    // The array keeps three cabinets side by side for each slot, so the index is the array slot
    // times 3 plus the cabinet: array slot 4 in cabinet 2 is 14. The slot number of the table is
    // not the array's and goes through arraySlotOfStored() first.
    const auto cardAt = [&](int cabinet, int storedSlot) {
        return int(
            sheet.data
                .gCardOfSlot[size_t(arraySlotOfStored(layout, cabinet, storedSlot) * 3 + cabinet)]);
    };
    QCOMPARE(cardAt(2, 8), 11);
    QCOMPARE(cardAt(0, 10), 12);
    QCOMPARE(cardAt(1, 3), 13);
    QCOMPARE(cardAt(0, 8), 255);
    QCOMPARE(int(sheet.data.gCardPortType[size_t(576)]), 3);
    QCOMPARE(int(sheet.data.gCardPortType[size_t(176)]), 255);
}

void EngineTest::specialPortItemsFitTheSmallestRange()
{
    // The special-port range of the 500M has 135 ports (337-471), the
    // smallest of the kinds the conversions read.
    auto ids = m_world->state.gSheetInfoDb.scalar(
        QStringLiteral("SELECT MAX(id) FROM item_info WHERE mmc_no = 724 AND id < 200"));
    // 471 - 337 + 1 = 135 ports give ids 0 to 134; id 135 would land on port 472, past the range.
    // Ids from 200 on are not looked at.
    QVERIFY_RESULT(ids);
    QVERIFY2(ids->toInt() < 135, qPrintable(ids->toString()));
}

VARNIK_TEST_MAIN(EngineTest)
} // namespace engine_test
#include "engine_test.moc"
