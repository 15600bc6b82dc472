/*
 * Tests how the card layout of a file is read into memory and how the completion writes the
 * missing records back. LoadCardTables fills gCardOfSlot and gCardPortType from tables 999 and
 * 9991, with defaults that depend on the system kind, and leaves the tables as they are. The
 * completion then adds the records that are absent and must follow a load for the file's own kind.
 * Most tests therefore build a CardFile, load it, check the memory, complete it and check the
 * tables.
 */
#include <QtTest>

#include "support/test_main.h"

#include "card_fixture.h"
#include "files/initial_numbering_plan.h"

namespace preparation_test {

using Cards = QList<int>;

class PreparationTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyFile_data();
    void emptyFile();
    void nullCardTakesTheSlotsDefault_data();
    void nullCardTakesTheSlotsDefault();
    void cabinetZeroIsHeldInItsOwnOrder();
    void storedPortsAndNullDevices();
    void kinds19And20HoldNothing();
    void aReloadDropsWhatTheLastFileLeft();
    void eachMemberServesItsOwnKinds();
    void aNewFileStartsWithTheSameLayout_data();
    void aNewFileStartsWithTheSameLayout();
};

namespace {

// Twelve slots without a card; 255 is the code for none.
const Cards kEmptyCabinet(12, 255);

// Pads a list of cards with 255 to the twelve slots held for a cabinet, so {0} becomes 0 followed
// by eleven times 255.
Cards withFirst(const Cards& first)
{
    Cards cards = first;
    while (cards.size() < 12)
        cards << 255;
    return cards;
}

} // namespace

void PreparationTest::emptyFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Cards>("cabinet0");
    // Devices in memory of ports 0, 16, 17, 37, 199 and 200.
    QTest::addColumn<Cards>("devices");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("ports");
    // Records after the completion, as "port=device|cabinet|slot|place".
    QTest::addColumn<QStringList>("records");

    // The records show where a slot's ports begin: port 100 at place 4 of slot 3 means that the
    // slot starts at port 96. Ports 195 and 200, at places 3 and 8 of slot 10, both put its start
    // at 192.
    QTest::newRow("kind 1") << 1 << kEmptyCabinet << Cards{255, 255, 255, 255, 255, 255} << 12
                            << 216
                            << QStringList{"0=255|0|0|0",   "100=255|0|3|4", "195=255|0|10|3",
                                           "200=15|0|10|8", "201=34|0|10|9", "215=19|0|12|13"};
    QTest::newRow("kind 30: door phones, virtual and IP ports")
        << 30 << kEmptyCabinet << Cards{255, 255, 255, 255, 255, 255} << 12 << 384
        << QStringList{"223=5|0|12|21", "224=58|0|12|22", "300=65|0|11|4", "383=65|0|11|23"};
    // Three cabinets of twelve slots give the 36 slot records. The last ports go back to cabinet
    // 0: port 599 is in cabinet 2, but port 600 is at place 8 of slot 10 in cabinet 0.
    QTest::newRow("kind 5: three cabinets")
        << 5 << kEmptyCabinet << Cards{255, 255, 255, 255, 255, 255} << 36 << 672
        << QStringList{"450=255|2|1|18", "599=255|2|10|7", "600=15|0|10|8", "671=19|0|12|69"};
    QTest::newRow("kind 34") << 34 << kEmptyCabinet << Cards{255, 255, 255, 255, 255, 255} << 36
                             << 960
                             << QStringList{"639=5|0|12|37", "640=58|0|12|38", "720=65|0|11|0",
                                            "959=65|0|11|15"};
    QTest::newRow("kind 9: the base board")
        << 9 << withFirst({0}) << Cards{0, 15, 12, 255, 255, 255} << 12 << 134
        << QStringList{"17=12|0|0|17", "88=255|0|9|0", "118=255|0|9|30", "119=34|0|9|31",
                       "133=19|0|10|13"};
    // A dash stands for Null: these records have no place, and their cabinet is 255. The slot
    // follows from the port number, four ports to a slot, so port 12 is in slot 3.
    QTest::newRow("kind 17") << 17 << withFirst({0, 1, 2, 3}) << Cards{7, 255, 255, 255, 255, 255}
                             << 4 << 16
                             << QStringList{"0=7|255|0|-", "12=15|255|3|-", "15=255|255|3|-"};
    QTest::newRow("kind 18: BRI lines as at file creation")
        << 18 << withFirst({0, 1, 2, 3}) << Cards{24, 255, 255, 255, 255, 255} << 4 << 16
        << QStringList{"3=24|255|0|-", "4=26|255|1|-"};
    QTest::newRow("kind 21") << 21 << withFirst({0, 32, 33, 47, 255, 255})
                             << Cards{39, 255, 255, 255, 255, 255} << 6 << 38
                             << QStringList{"11=39|0|1|3", "18=15|0|3|2", "20=12|0|3|4",
                                            "35=255|1|15|31"};
    QTest::newRow("kind 19: no card tables")
        << 19 << kEmptyCabinet << Cards{255, 255, 255, 255, 255, 255} << 0 << 0 << QStringList{};
}

void PreparationTest::emptyFile()
{
    QFETCH(int, kind);
    QFETCH(Cards, cabinet0);
    QFETCH(Cards, devices);
    QFETCH(int, slotCount);
    QFETCH(int, ports);
    QFETCH(QStringList, records);
    CardFile file(kind);

    LoadCardTables(*file.context);

    QCOMPARE(file.cabinetCards(0), cabinet0);
    QCOMPARE(file.cabinetCards(1), kEmptyCabinet);
    QCOMPARE(file.devices({0, 16, 17, 37, 199, 200}), devices);
    // Opening the sheet writes nothing.
    QCOMPARE(file.cardTables(), QStringList{});

    QVERIFY_RESULT(file.complete());
    QCOMPARE(file.count(QStringLiteral("999")), slotCount);
    QCOMPARE(file.count(QStringLiteral("9991")), ports);
    for (const QString& record : records) {
        const QStringList parts = record.split(u'=');
        QCOMPARE(file.portRow(parts.at(0).toInt()), parts.at(1));
    }
    // The completed file reads the same layout again.
    const auto before = file.data.gCardOfSlot;
    // Both arrays are kept so that a load from the completed tables can be compared with the load
    // that worked from defaults.
    const auto portsBefore = file.data.gCardPortType;
    LoadCardTables(*file.context);
    QVERIFY(file.data.gCardOfSlot == before);
    QVERIFY(file.data.gCardPortType == portsBefore);
}

void PreparationTest::nullCardTakesTheSlotsDefault_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("card");
    QTest::newRow("kind 1: no card") << 1 << 4 << 255;
    QTest::newRow("kind 9: slot 0 the base board") << 9 << 0 << 0;
    QTest::newRow("kind 9: another slot") << 9 << 1 << 255;
    QTest::newRow("kind 17: the slot's number") << 17 << 2 << 2;
    QTest::newRow("kind 21: slot 1") << 21 << 1 << 32;
    QTest::newRow("kind 21: slot 3") << 21 << 3 << 47;
}

void PreparationTest::nullCardTakesTheSlotsDefault()
{
    QFETCH(int, kind);
    QFETCH(int, slot);
    QFETCH(int, card);
    // The card -1 is written as Null. The next slot gets card 40, to show that a stored card is
    // kept beside one that takes its default.
    CardFile file(kind, slotRecord(0, slot, -1) + slotRecord(0, slot + 1, 40));
    const QStringList stored = file.cardTables();

    LoadCardTables(*file.context);
    QCOMPARE(file.cabinetCards().at(slot), card);
    QCOMPARE(file.cabinetCards().at(slot + 1), 40);
    QCOMPARE(file.cardTables(), stored);

    QVERIFY_RESULT(file.complete());
    // In contrast to a Null device of a port, which stays Null, a Null card is replaced in the
    // table by the default of its slot.
    QCOMPARE(file.slotRow(0, slot), QString::number(card));
    QCOMPARE(file.slotRow(0, slot + 1), QStringLiteral("40"));
}

void PreparationTest::cabinetZeroIsHeldInItsOwnOrder()
{
    // Stored slot 8 holds card 41 and slot 9 card 40; slot 11 has no record.
    CardFile file(5, slotRecord(0, 8, 41) + slotRecord(0, 9, 40) + slotRecord(0, 10, 13) +
                         slotRecord(1, 8, 26) + slotRecord(1, 9, 3));
    LoadCardTables(*file.context);
    // Stored slot 8 is held at index 11, and slots 9, 10 and 11 each move down by one. So 41 goes
    // to index 11, 40 to index 8 and 13 to index 9, while index 10 is 255 for the missing record.
    // The completion has to turn this order back, or the cards would change slots at every save.
    QCOMPARE(file.cabinetCards(0),
             (Cards{255, 255, 255, 255, 255, 255, 255, 255, 40, 13, 255, 41}));
    // The other cabinets are held as stored.
    QCOMPARE(file.cabinetCards(1).mid(8, 2), (Cards{26, 3}));

    QVERIFY_RESULT(file.complete());
    QCOMPARE(file.slotRow(0, 8), QStringLiteral("41"));
    QCOMPARE(file.slotRow(0, 9), QStringLiteral("40"));
    QCOMPARE(file.slotRow(0, 11), QStringLiteral("255"));
    QCOMPARE(file.count(QStringLiteral("999")), 36);
}

void PreparationTest::storedPortsAndNullDevices()
{
    // Port 3 has a device, port 5 a Null one; extra port 200 a device that
    // is not its default.
    CardFile file(1, portRecord(3, 26, 0, 0, 3) + portRecord(5, -1, 0, 0, 5) +
                         portRecord(200, 99, 7, 7, 7) + portRecord(3, 7, 0, 0, 3));
    LoadCardTables(*file.context);
    // The first record of a port counts.
    QCOMPARE(file.devices({3, 4, 5, 200}), (Cards{26, 255, 255, 255}));

    QVERIFY_RESULT(file.complete());
    // A record that exists is not rewritten: port 5 keeps its Null device, and port 200 keeps
    // device 99 and its odd position, although both read as 255 in memory.
    QCOMPARE(file.portRow(5), QStringLiteral("-|0|0|5"));
    QCOMPARE(file.portRow(200), QStringLiteral("99|7|7|7"));
    QCOMPARE(file.portRow(4), QStringLiteral("255|0|0|4"));
    // Kind 1 has 216 ports. The file starts with four records for three different ports, so 213
    // are added, and the second record of port 3 stays: 4 + 213 = 217.
    QCOMPARE(file.count(QStringLiteral("9991")), 217);
}

void PreparationTest::kinds19And20HoldNothing()
{
    for (int kind : {19, 20}) {
        CardFile file(kind, slotRecord(0, 0, 5) + portRecord(0, 7));
        // What another file's layout left in memory.
        file.data.gCardOfSlot.fill(9);
        // The arrays are filled with 9 so that a load which simply returned for these kinds would
        // be noticed; it has to reset them to 255.
        file.data.gCardPortType.fill(9);
        const QStringList stored = file.cardTables();

        LoadCardTables(*file.context);
        QCOMPARE(file.cabinetCards(0), kEmptyCabinet);
        QCOMPARE(file.devices({0, 671}), (Cards{255, 255}));

        QVERIFY_RESULT(file.complete());
        QCOMPARE(file.cardTables(), stored);
    }
}

void PreparationTest::aReloadDropsWhatTheLastFileLeft()
{
    CardFile file(17);
    file.data.gCardOfSlot.fill(9);
    file.data.gCardPortType.fill(9);
    // Pending ports belong to the file that was open before. Were they to survive the load, the
    // next save would clear numbers in the wrong file.
    file.data.portsLosingNumbers = {3, 4};
    LoadCardTables(*file.context);
    // Only the four slots and sixteen ports of the kind hold anything.
    QCOMPARE(file.cabinetCards(0), withFirst({0, 1, 2, 3}));
    QCOMPARE(file.cabinetCards(2), kEmptyCabinet);
    QCOMPARE(file.devices({15, 16, 671}), (Cards{255, 255, 255}));
    QVERIFY(file.data.portsLosingNumbers.empty());
}

void PreparationTest::eachMemberServesItsOwnKinds()
{
    // The selector step chooses the member; one called for another kind
    // loads nothing.
    CardFile file(5, slotRecord(0, 0, 40));
    LoadCardTableOfKind_1(*file.context);
    QCOMPARE(file.cabinetCards(0), kEmptyCabinet);
    // A call for the wrong kind does not count as a read, so the completion still refuses the file
    // until the member for kind 5 has run.
    QVERIFY(!file.complete());
    LoadCardTableOfKind_5(*file.context);
    QCOMPARE(file.cabinetCards(0).first(), 40);
}

void PreparationTest::aNewFileStartsWithTheSameLayout_data()
{
    QTest::addColumn<int>("kind");
    // Kind 21 gets all of its 38 port records from the completion, the same number that an empty
    // file of that kind ends up with.
    QTest::addColumn<int>("portsAdded"); // by the completion
    QTest::newRow("kind 17") << 17 << 0;
    QTest::newRow("kind 18") << 18 << 0;
    // A new kind-21 file has its slots but no port records.
    QTest::newRow("kind 21") << 21 << 38;
}

void PreparationTest::aNewFileStartsWithTheSameLayout()
{
    QFETCH(int, kind);
    QFETCH(int, portsAdded);
    CardFile file(kind);
    // Writes the tables of a new file. What it wrote is the reference below: the completion may
    // add to these records but must not alter them.
    QVERIFY_RESULT(InitialDialNumberPlan(file.state));
    const QStringList slotRows = tableRows(file.state.gWorkDb, QStringLiteral("999"));
    const QStringList ports = tableRows(file.state.gWorkDb, QStringLiteral("9991"));
    QVERIFY(!slotRows.isEmpty());

    LoadCardTables(*file.context);
    QVERIFY_RESULT(file.complete());
    QCOMPARE(tableRows(file.state.gWorkDb, QStringLiteral("999")), slotRows);
    const QStringList completed = tableRows(file.state.gWorkDb, QStringLiteral("9991"));
    // The records of the new file must come first and unchanged, with the added ones after them.
    QCOMPARE(completed.mid(0, ports.size()), ports);
    QCOMPARE(completed.size() - ports.size(), portsAdded);
}

VARNIK_TEST_GUILESS_MAIN(PreparationTest)
} // namespace preparation_test
#include "preparation_test.moc"
