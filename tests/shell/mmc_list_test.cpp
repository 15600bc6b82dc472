/*
 * Checks how the sheet list and its navigation tree are built from a small catalogue database.
 * Before each test or data row, init() makes a fresh state with that catalogue and the matching
 * title texts. A test then adjusts identity, user mode or tree switches, calls MakeMmcList and
 * compares the resulting order and fields. The tree tests go one step further: the list has to be
 * in m_state.gMmcList first, because buildMmcTree takes nothing but the state and its keys hold
 * positions in that list.
 */
#include <QtTest>

#include "support/test_main.h"

#include "shell/app_state.h"
#include "shell/mmc_list.h"
#include "support/shell_fixture.h"

namespace mmc_list_test {

namespace {

// A small catalogue: (msg_id, mmc_no, mmc_name, group, flag, string_id).
const QString kCatalogue = QStringLiteral(R"(
INSERT INTO "TREE_TEXT" (msg_id, mmc_no, mmc_name, mmc_group, flag, string_id, title_id) VALUES
    (20, 201, '201 Tenant', 2, 15, 20201, 20201),
    (10, 100, '100 Passcode', 1, 3, 20100, 20100),
    (11, 1021, '1021 Sub-sheet', 1, 1, 21021, 21021),
    (12, 102, '102 Options', 1, 31, 20102, 20102),
    (40, 433, '433 Bits', 4, 7, 20433, 20433),
    (50, 997, '997 Event log', 6, 1, 20997, 20997),
    (60, 650, '650 Rooms', 7, 1, 20650, 20650);
INSERT INTO "TREE_TEXT" (msg_id, mmc_no, mmc_name, mmc_group, flag, string_id, title_id, "System") VALUES
    (30, 300, '300 Kind two only', 3, 15, 20300, 20300, '01' || substr('00000000000000000000000000000000000', 1, 35));
)");

QList<int> mmcNumbers(const MmcList& list)
{
    QList<int> numbers;
    for (const MmcItem& item : list)
        numbers << item.mmc_no;
    return numbers;
}

// Flattens a tree into one string per group, such as "st(st0 st1 st2)", so that a single compare
// covers group order, child order and keys.
QStringList keys(const QList<MmcTreeNode>& nodes)
{
    QStringList out;
    for (const MmcTreeNode& group : nodes) {
        QStringList children;
        for (const MmcTreeNode& child : group.children)
            children << child.key;
        out << group.key + u'(' + children.join(u' ') + u')';
    }
    return out;
}

} // namespace

// Q_OBJECT is used in a .cpp here, so the generated moc code has to be included after the class,
// at the end of the file.
class MmcListTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void superListsFollowTheFlagBits_data();
    void superListsFollowTheFlagBits();
    void entriesCarryTheirFields();
    void noQualifyingRowGivesOneBlankEntry();
    void adminListsFollowTheAccessTable();
    void treeGroupsAndKeys_data();
    void treeGroupsAndKeys();
    void keysCarryListPositions_data();
    void keysCarryListPositions();

private:
    QTemporaryDir m_dir;
    // Counts up across tests and is shared by both kinds of database, so no file name in m_dir is
    // used twice.
    int m_files = 0;
    AppState m_state;
};

void MmcListTest::init()
{
    // Assigning a new state drops the mode, lists and databases that the previous test left
    // behind.
    m_state = AppState();
    setIdentity(m_state, 0, 1);
    m_state.gSheetInfoDb = makeFromSchema(m_dir.filePath(QStringLiteral("s%1.db").arg(++m_files)),
                                          QStringLiteral("sheetinfo"), kCatalogue);
    // Titles are keyed by the catalogue's string_id: 20201 gives "201 title" and 21021 gives "1021
    // title".
    for (int number : {20201, 20100, 21021, 20102, 20433, 20997, 20650, 20300}) {
        m_state.gLangTexts.insert(number, 0, QStringLiteral("%1 title").arg(number - 20000));
    }
    // Group names start one above 6001, so group 1 is text 6002 and group 8 is 6009.
    for (int group = 1; group <= 8; ++group)
        m_state.gLangTexts.insert(6001 + group, 0, QStringLiteral("Group %1").arg(group));
}

void MmcListTest::superListsFollowTheFlagBits_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("mmcs");
    // The order is that of the names as text, not of the numbers: "102 Options" precedes "1021
    // Sub-sheet" because a space sorts before "1", and both precede "201 Tenant".
    QTest::newRow("tree, in name order")
        << 1 << 1 << QList<int>{100, 102, 1021, 201, 433, 650, 997};
    QTest::newRow("print to file") << 2 << 1 << QList<int>{100, 102, 201, 433};
    QTest::newRow("upload") << 4 << 1 << QList<int>{102, 201, 433};
    // A row needs all requested bits, not just one. Sheet 100 has flag 3, and 3 & 6 is 2, so it
    // drops out; 433 has flag 7 and stays.
    QTest::newRow("every bit asked for") << 6 << 1 << QList<int>{102, 201, 433};
    QTest::newRow("download") << 8 << 1 << QList<int>{102, 201};
    QTest::newRow("kind 2 adds its own row") << 8 << 2 << QList<int>{102, 201, 300};
}

void MmcListTest::superListsFollowTheFlagBits()
{
    QFETCH(int, flags);
    QFETCH(int, kind);
    QFETCH(QList<int>, mmcs);
    setIdentity(m_state, 0, kind);
    MmcList list;
    QVERIFY_RESULT(MakeMmcList(m_state, quint8(flags), list));
    QCOMPARE(mmcNumbers(list), mmcs);
    // list_index has to equal the entry's position in the finished list, whatever rows were
    // filtered out.
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(int(list.at(i).list_index), i);
}

void MmcListTest::entriesCarryTheirFields()
{
    QVERIFY_RESULT(MakeMmcList(m_state, MmcListFlag::Tree, m_state.gMmcList));
    // Position 1 is sheet 102 in name order. Its flag 31 contains bit 16, which shows up as flag16
    // = 1; sheet 100 at position 0 has flag 3 and gets 0.
    const MmcItem& options = m_state.gMmcList.at(1);
    QCOMPARE(options.mmc_no, qint16(102));
    QCOMPARE(options.msg_id, quint8(12));
    QCOMPARE(options.mmc_group, quint8(1));
    QCOMPARE(options.mmc_title, QStringLiteral("102 title"));
    QCOMPARE(options.flag16, quint8(1));
    QCOMPARE(options.selected, quint8(255));
    QCOMPARE(options.string_id, qint16(20102));
    QCOMPARE(m_state.gMmcList.at(0).flag16, quint8(0));
}

void MmcListTest::noQualifyingRowGivesOneBlankEntry()
{
    setIdentity(m_state, 0, 0); // no row applies to kind 0
    // The list starts with an old entry to prove that the call replaces the contents instead of
    // appending. The result is one default item, not an empty list.
    MmcList list{MmcItem{1, 2, 3, 4, QStringLiteral("old"), 0, 0, 0}};
    QVERIFY_RESULT(MakeMmcList(m_state, MmcListFlag::Tree, list));
    QCOMPARE(list, MmcList{MmcItem{}});
}

void MmcListTest::adminListsFollowTheAccessTable()
{
    // In this mode the rows come from table "802" in the work database. Sheet 100 is entered there
    // with 0 and therefore stays out.
    m_state.gUserMode = UserMode::Admin;
    m_state.gWorkDb = makeFromSchema(m_dir.filePath(QStringLiteral("w%1.wtq").arg(++m_files)),
                                     QStringLiteral("template"), QStringLiteral(R"(
CREATE TABLE "802" ("mmc_no" TEXT(4), "tenant1" BYTE);
INSERT INTO "802" VALUES ('201', 1);
INSERT INTO "802" VALUES ('102', 1);
INSERT INTO "802" VALUES ('100', 0);
)"));
    QVERIFY_RESULT(MakeMmcList(m_state, MmcListFlag::Tree, m_state.gMmcList));
    // The access table's order ("102" before "201"); a prefix takes the
    // catalogue rows it begins, sub-sheets too, in the catalogue's table order.
    QCOMPARE(mmcNumbers(m_state.gMmcList), (QList<int>{1021, 102, 201}));

    MmcList upload;
    QVERIFY_RESULT(MakeMmcList(m_state, MmcListFlag::Upload, upload));
    QCOMPARE(upload, m_state.gMmcList); // 1021 although its flag lacks upload

    // The same list asked for in place stays as it is.
    QVERIFY_RESULT(MakeMmcList(m_state, MmcListFlag::Upload, m_state.gMmcList));
    QCOMPARE(mmcNumbers(m_state.gMmcList), (QList<int>{1021, 102, 201}));

    // Changing the mode must cause a rebuild: the three admin entries give way to the seven
    // catalogue rows that apply to kind 1.
    m_state.gUserMode = UserMode::Super;
    QVERIFY_RESULT(MakeMmcList(m_state, MmcListFlag::Tree, m_state.gMmcList));
    QCOMPARE(m_state.gMmcList.size(), 7);
}

void MmcListTest::treeGroupsAndKeys_data()
{
    QTest::addColumn<bool>("functional");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QStringList>("tree");
    // The digits in a child key are the list position: 100, 102, 1021, 201, 433, 650 and 997 take
    // 0 to 6. Groups without entries get no node. Off-line, 997 is still in the list at position 6
    // but does not appear in the tree.
    QTest::newRow("functional") << true << false
                                << QStringList{QStringLiteral("st(st0 st1 st2)"),
                                               QStringLiteral("tr(tr3)"), QStringLiteral("sy(sy4)"),
                                               QStringLiteral("ht(ht5)")};
    QTest::newRow("functional on-line: on-line group last")
        << true << true
        << QStringList{QStringLiteral("st(st0 st1 st2)"), QStringLiteral("tr(tr3)"),
                       QStringLiteral("sy(sy4)"), QStringLiteral("ht(ht5)"),
                       QStringLiteral("on(on6)")};
    // Sheet 1021 belongs under MMC100, next to 102, rather than under a thousand. Only the group
    // keys change in this mode; children keep the same keys as in the functional tree.
    QTest::newRow("numeric: sub-sheets under their hundred")
        << false << false
        << QStringList{QStringLiteral("MMC100(st0 st1 st2)"), QStringLiteral("MMC200(tr3)"),
                       QStringLiteral("MMC400(sy4)"), QStringLiteral("MMC600(ht5)")};
    // Sheet 997 goes to the on-line group here too, not to a hundred of its own.
    QTest::newRow("numeric on-line")
        << false << true
        << QStringList{QStringLiteral("MMC100(st0 st1 st2)"), QStringLiteral("MMC200(tr3)"),
                       QStringLiteral("MMC400(sy4)"), QStringLiteral("MMC600(ht5)"),
                       QStringLiteral("on(on6)")};
}

void MmcListTest::treeGroupsAndKeys()
{
    QFETCH(bool, functional);
    QFETCH(bool, online);
    QFETCH(QStringList, tree);
    // The list is built before the tree because child keys and titles are taken from it.
    QVERIFY_RESULT(MakeMmcList(m_state, MmcListFlag::Tree, m_state.gMmcList));
    m_state.gFunctionalTree = functional;
    m_state.gOnLine = online;
    const QList<MmcTreeNode> nodes = buildMmcTree(m_state);
    QCOMPARE(keys(nodes), tree);
    QCOMPARE(nodes.first().text, functional ? QStringLiteral("Group 1") : QStringLiteral("100..."));
    QCOMPARE(nodes.first().children.at(2).text, QStringLiteral("1021 title"));
}

void MmcListTest::keysCarryListPositions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("position");
    QTest::newRow("item") << "st0" << 0;
    QTest::newRow("two digits") << "tr12" << 12;
    QTest::newRow("three digits") << "da123" << 123;
    // Group keys have no position and give -1. "MMC100" shows that trailing digits alone do not
    // make an item key.
    QTest::newRow("group") << "st" << -1;
    QTest::newRow("hundred") << "MMC100" << -1;
}

void MmcListTest::keysCarryListPositions()
{
    QFETCH(QString, key);
    QFETCH(int, position);
    QCOMPARE(listPositionOfKey(key), position);
}

VARNIK_TEST_GUILESS_MAIN(MmcListTest)
} // namespace mmc_list_test
#include "mmc_list_test.moc"
