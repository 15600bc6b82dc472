/*
 * Checks how ticked items turn into the ordered list of entries to transfer, and how the selection
 * behind them is loaded, grouped, ticked and counted. Cases give their input as short tokens or as
 * a small SQL catalogue, place it in an AppState and compare the outcome flattened to "msgId line"
 * strings. The transferLists rows call buildTransferEntries directly; the other cases go through
 * TransferItemSelection, which works on the gTransferList of that same state, so a case can act
 * through one and look at the other. The state is replaced before each test row, while the
 * temporary directory and its file counter last for the whole run.
 */
#include <QtTest>

#include "support/test_main.h"

#include "codec_fixture.h"
#include "shell/app_state.h"
#include "support/shell_fixture.h"
#include "transfer/transfer_items.h"

namespace transfer_items_test {

namespace {

// Message ids of the items the cases tick; 650 is a hotel item.
// 606, 4251 and 723 are carried by the tables 105, 425 and 722 bring along.
const QHash<int, int> kMsgIds{{105, 5},  {217, 27},  {301, 31},  {310, 40},  {411, 51}, {416, 56},
                              {425, 65}, {601, 61},  {607, 67},  {650, 150}, {705, 75}, {722, 82},
                              {741, 91}, {750, 200}, {606, 111}, {4251, 71}, {723, 117}};

// Items in list order: "301" ticked, "-301" in the list but not ticked.
MmcList itemList(const QStringList& tokens)
{
    MmcList list;
    for (const QString& token : tokens) {
        const bool ticked = !token.startsWith(u'-');
        // Drops the minus before the conversion: "-301" gives 301 unticked, not the number -301.
        const int mmc = token.mid(ticked ? 0 : 1).toInt();
        MmcItem item;
        // Taken before the append, so it is the item's zero-based position in the list.
        item.list_index = quint8(list.size());
        // A number absent from kMsgIds gets id 0, so a new token needs its entry in that table
        // first. The ids must fit in 0 to 255.
        item.msg_id = quint8(kMsgIds.value(mmc));
        item.mmc_no = qint16(mmc);
        // 650 is put in group 7, which the hotel mode rows rely on; every other token gets group
        // 1.
        item.mmc_group = mmc == 650 ? 7 : 1;
        item.mmc_title = QStringLiteral("%1 item").arg(mmc);
        // A ticked item carries 255, not 1; the cases that read the field directly compare with
        // 255.
        item.selected = ticked ? 255 : 0;
        list.append(item);
    }
    return list;
}

// Flattens each entry to its message id, a space and its text, for instance "31 301 item", so that
// one comparison covers ids, texts, order and duplicates, and a failure prints something readable.
QStringList lines(const TransferEntries& entries)
{
    QStringList out;
    for (const TransferEntry& entry : entries)
        out << QStringLiteral("%1 %2").arg(entry.msgId).arg(entry.line);
    return out;
}

// The entries expected first in every upload, even with nothing ticked. The 18 entry that follows
// them is kept apart because its text changes with the country.
const QStringList kUploadHead{QStringLiteral("144 T4200"), QStringLiteral("145 T4205"),
                              QStringLiteral("118 T4128"), QStringLiteral("141 T4196")};
// Same as the upload head, with 130 added between 118 and 141.
const QStringList kDownloadHead{QStringLiteral("144 T4200"), QStringLiteral("145 T4205"),
                                QStringLiteral("118 T4128"), QStringLiteral("130 T4164"),
                                QStringLiteral("141 T4196")};
// The 18 entry as it reads in country 1, which init() sets. It is also the entry a download
// repeats after 301 or 310, whatever the country.
const QString kCountry1 = QStringLiteral("18 T4027");
// Its text is expected as a fixed string: unlike the T-numbered ones, it isn't among the texts
// init() inserts.
const QString kDect = QStringLiteral("241 899 : DECT Information");

// A catalogue for the list builds: (msg_id, mmc_no, mmc_name, group, flag,
// string_id); flag 4 upload, 8 download.
const QString kCatalogue = QStringLiteral(R"(
INSERT INTO "TREE_TEXT" (msg_id, mmc_no, mmc_name, mmc_group, flag, string_id, title_id) VALUES
    (1, 100, '100 Stations', 1, 15, 20100, 20100),
    (3, 1021, '1021 Sub-sheet', 1, 15, 21021, 21021),
    (20, 201, '201 Tenant', 2, 5, 20201, 20201),
    (90, 999, '999 Cards', 4, 15, 20999, 20999),
    (95, 940, '940 View', 8, 9, 20940, 20940),
    (9, 10, '10 Short', 3, 15, 20010, 20010);
)");

// Keeps the list order, so a comparison against it checks the sorting as well as the contents.
QList<int> mmcNumbers(const MmcList& list)
{
    QList<int> numbers;
    for (const MmcItem& item : list)
        numbers << item.mmc_no;
    return numbers;
}

} // namespace

// Qt Test runs the private slots as test functions and pairs each with the slot of the same name
// plus "_data". Renaming one of a pair alone leaves the test without its rows, and its QFETCH
// calls then fail.
class TransferItemsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function, and again before each data row.
    void init();
    void transferLists_data();
    void transferLists();
    void loadBuildsTheDirectionsListUnticked_data();
    void loadBuildsTheDirectionsListUnticked();
    void groupsShowItemsByTheirTitlesHundred_data();
    void groupsShowItemsByTheirTitlesHundred();
    void tickingReachesTheTransferList();
    void allSelectCoversEveryGroup();
    void allSelectFollowsTheTicks();
    void onlyItemsThatGoAreCounted_data();
    void onlyItemsThatGoAreCounted();
    void adminChoosesFromTheTreeList();
    void nothingToOfferTransfersOnlyTheHead();
    void itemsTheFileHasNoTableForAreNotOffered();

private:
    QTemporaryDir m_dir;
    // Numbers the database files. It isn't reset between rows, because m_dir is shared and a
    // repeated name would meet the file of an earlier row.
    int m_files = 0;
    AppState m_state;
};

void TransferItemsTest::init()
{
    // Starts from a fresh state, so lists, ticks, hotel mode and user mode set by one row can't
    // leak into the next.
    m_state = AppState();
    setIdentity(m_state, 1, 1);
    // Each text is its own number behind a T, so an expected line such as "111 T4105" shows which
    // text id was looked up.
    for (int text :
         {4027, 4061, 4075, 4101, 4105, 4127, 4128, 4164, 4196, 4200, 4205, 4300, 4364, 4500, 4512})
        m_state.gLangTexts.insert(text, 0, QStringLiteral("T%1").arg(text));
    // The catalogue's string ids are 20000 plus the item number: 21021 becomes "1021 title". These
    // differ from the mmc_name values, so the expected lines show which of the two was used.
    for (int text : {20100, 21021, 20201, 20999, 20940, 20010})
        m_state.gLangTexts.insert(text, 0, QStringLiteral("%1 title").arg(text - 20000));
}

// Each row gives the ticks and the full expected list. Order matters throughout: some companion
// entries go before the item that brings them, others after it.
void TransferItemsTest::transferLists_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("hotelMode");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("expected");

    constexpr int up = int(TransferDirection::Upload);
    constexpr int down = int(TransferDirection::Download);
    const QStringList none;
    const QString i105 = QStringLiteral("5 105 item");
    const QString i217 = QStringLiteral("27 217 item");
    const QString i301 = QStringLiteral("31 301 item");
    const QString i310 = QStringLiteral("40 310 item");
    const QString i411 = QStringLiteral("51 411 item");
    const QString i416 = QStringLiteral("56 416 item");
    const QString i601 = QStringLiteral("61 601 item");
    const QString i607 = QStringLiteral("67 607 item");
    const QString i705 = QStringLiteral("75 705 item");
    const QString i741 = QStringLiteral("91 741 item");
    const QString i750 = QStringLiteral("200 750 item");
    // Goes before 105 or 705 in an upload. Item 606 has the same message id, 111, which is why it
    // can stand in for this entry or be dropped as a duplicate.
    const QString t111 = QStringLiteral("111 T4105");
    // Goes after 607 or 741 in a download, unless it has already been sent or, for 741, 601 was
    // ticked earlier.
    const QString t163 = QStringLiteral("163 T4101");

    QTest::newRow("upload, nothing ticked")
        << up << 1 << 303 << false << QStringList{"-105", "-705"}
        << kUploadHead + QStringList{kCountry1};
    QTest::newRow("download, nothing ticked")
        << down << 1 << 303 << false << none << kDownloadHead + QStringList{kCountry1};
    // The next rows sit on both sides of each change in the 18 text: 0 and 2 give 4300, 1 gives
    // 4027, 3 and 20 give 4500, and 21 is back to 4300.
    QTest::newRow("country 0 heads with 4300")
        << up << 0 << 303 << false << none << kUploadHead + QStringList{"18 T4300"};
    QTest::newRow("country 2 heads with 4300")
        << down << 2 << 303 << false << none << kDownloadHead + QStringList{"18 T4300"};
    QTest::newRow("country 3 heads with 4500")
        << up << 3 << 303 << false << none << kUploadHead + QStringList{"18 T4500"};
    QTest::newRow("country 20 heads with 4500")
        << up << 20 << 303 << false << none << kUploadHead + QStringList{"18 T4500"};
    QTest::newRow("country 21 heads with 4300")
        << up << 21 << 303 << false << none << kUploadHead + QStringList{"18 T4300"};

    QTest::newRow("upload 105 with 705: 111 once, before 105")
        << up << 1 << 303 << false << QStringList{"105", "705"}
        << kUploadHead + QStringList{kCountry1, t111, i105, i705};
    QTest::newRow("upload 705 alone: 111 before 705")
        << up << 1 << 303 << false << QStringList{"705"}
        << kUploadHead + QStringList{kCountry1, t111, i705};
    // A table goes once, where it first comes.
    QTest::newRow("upload 705 before 105: 111 once, before 705")
        << up << 1 << 303 << false << QStringList{"705", "105"}
        << kUploadHead + QStringList{kCountry1, t111, i705, i105};
    // 105 has already brought 111, so 606, whose own id is 111, adds no further line.
    QTest::newRow("upload 105 and 606: 111 once, before 105")
        << up << 1 << 303 << false << QStringList{"105", "606"}
        << kUploadHead + QStringList{kCountry1, t111, i105};
    QTest::newRow("upload 425, 4251, 722 and 723: their tables once")
        << up << 1 << 303 << false << QStringList{"425", "4251", "722", "723"}
        << kUploadHead +
               QStringList{kCountry1, "71 T4075", "65 425 item", "117 T4127", "82 722 item"};
    // With no 105 or 705 to bring 111 along, the id goes out for the item itself and carries the
    // item's title instead of T4105.
    QTest::newRow("upload 606 alone goes under its own title")
        << up << 1 << 303 << false << QStringList{"606"}
        << kUploadHead + QStringList{kCountry1, "111 606 item"};
    QTest::newRow("upload 705 after an unticked 105")
        << up << 1 << 303 << false << QStringList{"-105", "705"}
        << kUploadHead + QStringList{kCountry1, t111, i705};
    QTest::newRow("upload 425 and 722 bring their tables")
        << up << 1 << 303 << false << QStringList{"425", "722"}
        << kUploadHead +
               QStringList{kCountry1, "71 T4075", "65 425 item", "117 T4127", "82 722 item"};
    QTest::newRow("upload has no download companions")
        << up << 1 << 303 << false << QStringList{"301", "416", "607"}
        << kUploadHead + QStringList{kCountry1, i301, i416, i607};

    // The 18 in the head doesn't count as already sent here: the entry is expected a second time
    // after 301. Only a ticked 217 earlier in the list, or an earlier repeat, prevents it.
    QTest::newRow("download 301 without 217: 18 again after 301")
        << down << 1 << 303 << false << QStringList{"301"}
        << kDownloadHead + QStringList{kCountry1, i301, kCountry1};
    QTest::newRow("download 301 after 217")
        << down << 1 << 303 << false << QStringList{"217", "301"}
        << kDownloadHead + QStringList{kCountry1, i217, i301};
    QTest::newRow("download 301 after an unticked 217")
        << down << 1 << 303 << false << QStringList{"-217", "301"}
        << kDownloadHead + QStringList{kCountry1, i301, kCountry1};
    // 310 brings the repeated 18 first, so it stands between the two items and 301 adds none.
    QTest::newRow("download 310 and 301: 18 once")
        << down << 1 << 303 << false << QStringList{"310", "301"}
        << kDownloadHead + QStringList{kCountry1, i310, kCountry1, i301};
    // The head follows the country and reads T4500, while the repeat after 301 still reads T4027.
    QTest::newRow("download 301 keeps 4027 in country 3")
        << down << 3 << 303 << false << QStringList{"301"}
        << kDownloadHead + QStringList{"18 T4500", i301, kCountry1};
    // The 57 entry goes after 416, and its text depends on the country: 4364 for 0, 4061 for 1 and
    // 4512 for 2.
    QTest::newRow("download 416 without 411, country 0")
        << down << 0 << 303 << false << QStringList{"416"}
        << kDownloadHead + QStringList{"18 T4300", i416, "57 T4364"};
    QTest::newRow("download 416 without 411, country 1")
        << down << 1 << 303 << false << QStringList{"416"}
        << kDownloadHead + QStringList{kCountry1, i416, "57 T4061"};
    QTest::newRow("download 416 without 411, country 2")
        << down << 2 << 303 << false << QStringList{"416"}
        << kDownloadHead + QStringList{"18 T4300", i416, "57 T4512"};
    QTest::newRow("download 416 after 411")
        << down << 1 << 303 << false << QStringList{"411", "416"}
        << kDownloadHead + QStringList{kCountry1, i411, i416};
    // Only what comes earlier in the list counts. When 416 is reached, 411 hasn't gone yet, so 57
    // is still sent.
    QTest::newRow("download 411 after 416 keeps the companion")
        << down << 1 << 303 << false << QStringList{"416", "411"}
        << kDownloadHead + QStringList{kCountry1, i416, "57 T4061", i411};
    // 607 brings 163 right after itself, so 741 finds it already sent.
    QTest::newRow("download 607 and 741: 163 once")
        << down << 1 << 303 << false << QStringList{"607", "741"}
        << kDownloadHead + QStringList{kCountry1, i607, t163, i741};
    QTest::newRow("download 741 after 601")
        << down << 1 << 303 << false << QStringList{"601", "741"}
        << kDownloadHead + QStringList{kCountry1, i601, i741};
    QTest::newRow("download has no upload companions")
        << down << 1 << 303 << false << QStringList{"105", "705"}
        << kDownloadHead + QStringList{kCountry1, i105, i705};

    QTest::newRow("upload 750 at 201") << up << 1 << 201 << false << QStringList{"750"}
                                       << kUploadHead + QStringList{kCountry1, i750};
    // From 201 to 202 the DECT entry appears, and it goes before 750. The download rows below
    // expect the same limit.
    QTest::newRow("upload 750 at 202") << up << 1 << 202 << false << QStringList{"750"}
                                       << kUploadHead + QStringList{kCountry1, kDect, i750};
    QTest::newRow("download 750 at 201") << down << 1 << 201 << false << QStringList{"750"}
                                         << kDownloadHead + QStringList{kCountry1, i750};
    QTest::newRow("download 750 at 202") << down << 1 << 202 << false << QStringList{"750"}
                                         << kDownloadHead + QStringList{kCountry1, kDect, i750};

    // The hotel item is ticked but left out, and the item after it still goes with its companion.
    QTest::newRow("hotel item, hotel mode off")
        << up << 1 << 303 << false << QStringList{"650", "705"}
        << kUploadHead + QStringList{kCountry1, t111, i705};
    QTest::newRow("hotel item, hotel mode on")
        << down << 1 << 303 << true << QStringList{"650", "705"}
        << kDownloadHead + QStringList{kCountry1, "150 650 item", i705};
}

void TransferItemsTest::transferLists()
{
    QFETCH(int, direction);
    QFETCH(int, country);
    QFETCH(int, version);
    QFETCH(bool, hotelMode);
    QFETCH(QStringList, items);
    QFETCH(QStringList, expected);
    // Overrides the country 1 set by init() and adds the version, which the 750 rows depend on.
    setIdentity(m_state, country, 1, version);
    m_state.gHotelMode = hotelMode;
    QCOMPARE(lines(buildTransferEntries(m_state, TransferDirection(direction), itemList(items))),
             expected);
}

// 201 has flag 5 (4 + 1), so it is in the upload list only; 940 has flag 9 (8 + 1), so it is in
// the download list only. The numbers are expected in text order, which puts 1021 before 201 and
// 999.
void TransferItemsTest::loadBuildsTheDirectionsListUnticked_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QList<int>>("mmcs");
    QTest::newRow("upload") << int(TransferDirection::Upload)
                            << QList<int>{10, 100, 1021, 201, 999};
    QTest::newRow("download") << int(TransferDirection::Download)
                              << QList<int>{10, 100, 1021, 940, 999};
}

void TransferItemsTest::loadBuildsTheDirectionsListUnticked()
{
    QFETCH(int, direction);
    QFETCH(QList<int>, mmcs);
    m_state.gSheetInfoDb = makeFromSchema(m_dir.filePath(QStringLiteral("s%1.db").arg(++m_files)),
                                          QStringLiteral("sheetinfo"), kCatalogue);
    // A choice left from an earlier opening of the dialog does not survive.
    m_state.gTransferList = itemList({QStringLiteral("105")});
    TransferItemSelection selection(m_state, TransferDirection(direction));
    QVERIFY_RESULT(selection.load());
    QCOMPARE(mmcNumbers(m_state.gTransferList), mmcs);
    for (const MmcItem& item : m_state.gTransferList)
        QCOMPARE(int(item.selected), 0);
    // After loading, the first hundred is the one shown, without a call to setGroup().
    QCOMPARE(selection.group(), 100);
    // Hundreds without items, such as 300, are listed too, up to the hundred of the highest item
    // shown. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    QCOMPARE(selection.groups(), (QList<int>{100, 200, 300, 400, 500, 600, 700, 800, 900}));
}

void TransferItemsTest::groupsShowItemsByTheirTitlesHundred_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("rows");
    // position|number|title|ticked; "10 Short" never shows.
    QTest::newRow("100 holds the sub-sheet under its first three digits")
        << 100 << QStringList{"1|100|100 title|0", "2|102|1021 title|0"};
    QTest::newRow("200") << 200 << QStringList{"3|201|201 title|0"};
    QTest::newRow("empty group") << 500 << QStringList{};
    QTest::newRow("900") << 900 << QStringList{"4|999|999 title|0"};
}

void TransferItemsTest::groupsShowItemsByTheirTitlesHundred()
{
    QFETCH(int, group);
    QFETCH(QStringList, rows);
    m_state.gSheetInfoDb = makeFromSchema(m_dir.filePath(QStringLiteral("s%1.db").arg(++m_files)),
                                          QStringLiteral("sheetinfo"), kCatalogue);
    TransferItemSelection selection(m_state, TransferDirection::Upload);
    QVERIFY_RESULT(selection.load());
    selection.setGroup(group);
    QStringList shown;
    for (const TransferItemRow& row : selection.rows())
        shown << QStringLiteral("%1|%2|%3|%4")
                     .arg(row.position)
                     .arg(row.mmcNo)
                     .arg(row.title)
                     .arg(int(row.ticked));
    QCOMPARE(shown, rows);
}

void TransferItemsTest::tickingReachesTheTransferList()
{
    m_state.gSheetInfoDb = makeFromSchema(m_dir.filePath(QStringLiteral("s%1.db").arg(++m_files)),
                                          QStringLiteral("sheetinfo"), kCatalogue);
    TransferItemSelection selection(m_state, TransferDirection::Upload);
    QVERIFY_RESULT(selection.load());
    selection.setGroup(200);
    // Ticks go by the row's position in the whole list, here 3, not by its index 0 within the
    // group.
    selection.setTicked(selection.rows().at(0).position, true);
    QVERIFY(selection.rows().at(0).ticked);
    QCOMPARE(lines(selection.entries()),
             (kUploadHead + QStringList{kCountry1, QStringLiteral("20 201 title")}));

    // Position 3 is 201 again. The two calls after it lie just outside the list, at -1 and at its
    // size, and must change nothing: only the head is left.
    selection.setTicked(3, false);
    selection.setTicked(-1, true);
    selection.setTicked(int(m_state.gTransferList.size()), true);
    QCOMPARE(lines(selection.entries()), (kUploadHead + QStringList{kCountry1}));
}

void TransferItemsTest::allSelectCoversEveryGroup()
{
    m_state.gSheetInfoDb = makeFromSchema(m_dir.filePath(QStringLiteral("s%1.db").arg(++m_files)),
                                          QStringLiteral("sheetinfo"), kCatalogue);
    TransferItemSelection selection(m_state, TransferDirection::Download);
    QVERIFY_RESULT(selection.load());
    // Narrows the view to 100 first, to show that ticking all reaches past the visible group, even
    // to item 10, which no group shows.
    selection.setGroup(100);
    selection.setAllTicked(false);
    selection.setAllTicked(true);
    for (const MmcItem& item : m_state.gTransferList)
        QCOMPARE(int(item.selected), 255);
    // Entries follow the list, not the message ids: 95 for 940 comes before 90 for 999.
    QCOMPARE(lines(selection.entries()),
             (kDownloadHead + QStringList{kCountry1, "9 10 title", "1 100 title", "3 1021 title",
                                          "95 940 title", "90 999 title"}));
    selection.setAllTicked(false);
    QCOMPARE(lines(selection.entries()), (kDownloadHead + QStringList{kCountry1}));
}

void TransferItemsTest::allSelectFollowsTheTicks()
{
    m_state.gSheetInfoDb = makeFromSchema(m_dir.filePath(QStringLiteral("s%1.db").arg(++m_files)),
                                          QStringLiteral("sheetinfo"), kCatalogue);
    TransferItemSelection selection(m_state, TransferDirection::Download);
    QVERIFY_RESULT(selection.load());
    const int items = int(m_state.gTransferList.size());
    QVERIFY(!selection.allTicked());
    QCOMPARE(selection.takenCount(), 0);

    selection.setAllTicked(true);
    QVERIFY(selection.allTicked());
    QCOMPARE(selection.takenCount(), items);
    // One item unticked clears "All  Select"; ticked again, it is back.
    selection.setTicked(2, false);
    QVERIFY(!selection.allTicked());
    QCOMPARE(selection.takenCount(), items - 1);
    selection.setTicked(2, true);
    QVERIFY(selection.allTicked());
}

void TransferItemsTest::onlyItemsThatGoAreCounted_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("hotelMode");
    QTest::addColumn<int>("taken");
    QTest::addColumn<bool>("allTicked");
    // An empty list doesn't count as all ticked.
    QTest::newRow("nothing to offer") << QStringList{} << false << 0 << false;
    QTest::newRow("one of two ticked") << QStringList{"105", "-705"} << false << 1 << false;
    // A ticked hotel item goes only in hotel mode.
    QTest::newRow("hotel item, hotel mode off") << QStringList{"650"} << false << 0 << true;
    QTest::newRow("hotel item, hotel mode on") << QStringList{"650"} << true << 1 << true;
}

void TransferItemsTest::onlyItemsThatGoAreCounted()
{
    QFETCH(QStringList, items);
    QFETCH(bool, hotelMode);
    QFETCH(int, taken);
    QFETCH(bool, allTicked);
    TransferItemSelection selection(m_state, TransferDirection::Upload);
    // Filled in directly, without load(), after the selection was built. The expected values
    // therefore need the counts to be read from the state at the time of the call.
    m_state.gTransferList = itemList(items);
    m_state.gHotelMode = hotelMode;
    QCOMPARE(selection.takenCount(), taken);
    QCOMPARE(selection.allTicked(), allTicked);
}

// For the administrator the items come from gMmcList, so no catalogue database is set up here.
void TransferItemsTest::adminChoosesFromTheTreeList()
{
    m_state.gUserMode = UserMode::Admin;
    // The tree list as it was built for the administrator: every item chosen.
    m_state.gMmcList = itemList({QStringLiteral("105"), QStringLiteral("705")});
    TransferItemSelection selection(m_state, TransferDirection::Upload);
    QVERIFY_RESULT(selection.load());
    QCOMPARE(mmcNumbers(m_state.gTransferList), (QList<int>{105, 705}));
    // Everything in the tree list is chosen, yet the transfer list starts unticked, so only the
    // head goes. The next check makes sure that clearing the ticks left the tree list itself
    // alone.
    QCOMPARE(lines(selection.entries()), (kUploadHead + QStringList{kCountry1}));
    QCOMPARE(int(m_state.gMmcList.at(0).selected), 255);
    // The groups end at 700 here, because 705 is the highest item.
    QCOMPARE(selection.groups(), (QList<int>{100, 200, 300, 400, 500, 600, 700}));
}

void TransferItemsTest::nothingToOfferTransfersOnlyTheHead()
{
    // The empty script leaves the catalogue without items. Loading must still succeed, and ticking
    // all of an empty list must add nothing.
    m_state.gSheetInfoDb = makeFromSchema(m_dir.filePath(QStringLiteral("s%1.db").arg(++m_files)),
                                          QStringLiteral("sheetinfo"), QString());
    TransferItemSelection selection(m_state, TransferDirection::Upload);
    QVERIFY_RESULT(selection.load());
    QVERIFY(m_state.gTransferList.isEmpty());
    selection.setAllTicked(true);
    QCOMPARE(lines(selection.entries()), (kUploadHead + QStringList{kCountry1}));
}

void TransferItemsTest::itemsTheFileHasNoTableForAreNotOffered()
{
    // 1021 edits the table its message carries, 102.
    m_state.gSheetInfoDb =
        makeFromSchema(m_dir.filePath(QStringLiteral("s%1.db").arg(++m_files)),
                       QStringLiteral("sheetinfo"), kCatalogue + layout(3, 102, {1}));
    // Uses m_files without another increment, so both databases of the case share a number and
    // differ by the letter in front.
    m_state.gWorkDb =
        makeWithScript(m_dir.filePath(QStringLiteral("f%1.db").arg(m_files)),
                       QStringLiteral("CREATE TABLE \"100\" (a); CREATE TABLE \"102\" (a); "
                                      "CREATE TABLE \"999\" (a); CREATE TABLE \"940\" (a);"));
    TransferItemSelection selection(m_state, TransferDirection::Upload);
    QVERIFY_RESULT(selection.load());
    // 10 and 201 drop out for lack of a table. 940 has one, but it is a download item and stays
    // out of an upload. 1021 stays because of table 102.
    QCOMPARE(mmcNumbers(m_state.gTransferList), (QList<int>{100, 1021, 999}));
    // The list stays numbered by position.
    for (int i = 0; i < m_state.gTransferList.size(); ++i)
        QCOMPARE(int(m_state.gTransferList.at(i).list_index), i);
    selection.setAllTicked(true);
    QCOMPARE(selection.takenCount(), 3);
}

// Placed inside the namespace so that the plain class name resolves. The moc include after it is
// needed because a Q_OBJECT class is defined in a .cpp file, and it must stay outside the
// namespace, since the generated code already qualifies its names.
VARNIK_TEST_GUILESS_MAIN(TransferItemsTest)
} // namespace transfer_items_test
#include "transfer_items_test.moc"
