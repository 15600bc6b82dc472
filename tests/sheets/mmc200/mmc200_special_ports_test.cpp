// The special port sheet: the fixed ports of the system kind with their
// station numbers in tenant 1 and their devices. Its save writes what was
// changed: a word into its own table and, as the port's device, into the
// numbering plan and the card layout's port list; a number into the plan,
// on file and in memory. Cells left as shown, defaults included, write
// nothing, and records of ports not listed stay.

#include <QtTest>

#include "support/test_main.h"

#include "mmc200_fixture.h"

namespace mmc200_special_ports_test {

using namespace mmc200test;

namespace {

// Number of the sheet under test. The same number names its table in the work database, which
// files() reads back as "218".
constexpr int kMmc = 218;

// The items are the words of the DEVICE column, and a record stores the item's index: the record
// "13, 2" shows MOH, and a changed cell reading AA is saved as 1. Reordering the items would
// change the meaning of the codes throughout the data rows below.
QString specialPortInfo()
{
    return layout(kMmc, 1, 3, 1, {"PORT", "STATION", "DEVICE"}) + item(kMmc, 0, "MUSIC SOURCE") +
           item(kMmc, 1, "AA") + item(kMmc, 2, "MOH") + item(kMmc, 3, "NONE");
}

// One row of table 9991, the card layout's port list. A save that changes a port's word has to
// update the device here as well as in the plan.
QString cardPort(int port, int device)
{
    return QStringLiteral("INSERT INTO \"9991\" (port_no, device_id) VALUES (%1, %2);\n")
        .arg(port)
        .arg(device);
}

// Station 205 on port 5, and the special ports of every kind in the plan
// and the card layout's port list as single lines (device 0), numbered in
// tenant 1 as `numbers` says.
QString specialPorts(const QMap<int, QString>& numbers = {})
{
    // Port 5 is not listed by the sheet on the kinds tested. It is there to show that a save
    // leaves foreign rows alone, and that its number 205 still counts as taken when a duplicate is
    // looked for.
    QString sql = planRow(5, 0, "205") + cardPort(5, 0);
    // A port missing from `numbers` gets a null QString, which ends up as Null in the plan;
    // filesWith() therefore expects "<null>" for it, not an empty text.
    for (const int port : {13, 20, 28, 29, 30})
        sql += planRow(port, 0, numbers.value(port)) + cardPort(port, 0);
    return sql;
}

// With this card kinds 3, 10, 13 and 30 list ports 28 to 30; without it kinds 3, 10 and 30 list
// nothing. Kind 17 lists port 13 alone either way.
const QString kServiceCard = cardRow(0, 4, "3");

// What SpecialSheet::files reads of a file made from specialPorts(): the
// records of table 218, then each port's device and tenant-1 number in the
// plan and its device in the card ports, as `plan` ("device|number") and
// `devices` give them for the ports they name, as made for the others.
QStringList filesWith(const QStringList& own, const QMap<int, QString>& plan = {},
                      const QMap<int, QString>& devices = {})
{
    // The order must match SpecialSheet::files(): records of 218 first, then the plan, then the
    // card ports, with the ports ascending inside the last two. The comparison is list against
    // list, so a right row in the wrong place fails too.
    QStringList files = own;
    const QList<int> ports{5, 13, 20, 28, 29, 30};
    // The given text follows the port number: {{30, "13|<null>"}} gives "30|13|<null>", while port
    // 28, not named, gives "28|0|<null>" as specialPorts() made it.
    for (const int port : ports)
        files << QStringLiteral("%1|%2").arg(port).arg(
            plan.value(port, port == 5 ? QStringLiteral("0|205") : QStringLiteral("0|<null>")));
    // The card ports hold no station number, so a line is just port and device: {{30, "13"}} gives
    // "30|13".
    for (const int port : ports)
        files << QStringLiteral("%1|%2").arg(port).arg(devices.value(port, QStringLiteral("0")));
    return files;
}

// A sheet over its own work database, built from `workRows` for one system kind. A test calls
// show() to fill the grid, type() to edit it, save() to write it and files() to compare all three
// tables. Tests that also look at the plan in memory call openPlan() before they save.
struct SpecialSheet : FamilySheet
{
    SpecialSheet(int kind, const QString& workRows)
        : FamilySheet(specialPortInfo(), workRows, kind, 2)
    {
        // The refusal tests compare whole messages, so the text for a duplicate number must be in
        // place before a save. Its %1 takes the port that already has the number.
        state.gLangTexts = texts();
        state.gLangTexts.insert(9496, 0,
                                QStringLiteral("is already the station number of port %1 in "
                                               "tenant 1."));
        // Registers the display and save handlers under test. failedCommitLeavesThePlan() later
        // takes the registered entry from this registry and wraps it.
        registerMmc200Family(registry);
    }

    // What the save writes: table 218, each port's device and tenant-1
    // number in the plan, and its device in the card ports.
    QStringList files()
    {
        // The last argument limits the columns read. Three columns of the plan are port, device
        // and tenant-1 number, so a change to a tenant-2 number would not show up here;
        // planEntry() covers that one in memory.
        return tableRows(state.gWorkDb, QStringLiteral("218")) +
               tableRows(state.gWorkDb, QStringLiteral("724"), u'|', 3) +
               tableRows(state.gWorkDb, QStringLiteral("9991"), u'|', 2);
    }

    // Edits given as "row|col|text".
    void type(const QStringList& edits)
    {
        // Rows count from the grid's top, so row 1 is the first port below the heading; column 1
        // is STATION and column 2 DEVICE. "3|2|AA" on kind 30 sets the word of port 30.
        for (const QString& edit : edits) {
            // split() keeps empty parts, so "1|1|" still has a third part and clears the cell. An
            // edit needs both bars, or at(2) is out of range.
            const QStringList parts = edit.split(u'|');
            grid().setTextMatrix(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2));
        }
    }

    // A plan in memory as the numbering plan sheet holds it while open.
    void openPlan()
    {
        // The array is indexed by port number, and 31 entries reach the highest special port, 30.
        // Each entry gets a tenant-2 number of its own, so a save that touched the wrong entry or
        // the wrong tenant would be noticed.
        data.gPortArray.resize(31);
        for (int port = 0; port < data.gPortArray.size(); ++port)
            data.gPortArray[port] =
                PortEntry{0, QString(), QStringLiteral("T2-%1").arg(port), true};
        // These two numbers agree with the files of the tests that call openPlan(), where port 5
        // has 205 and port 13 has 361. The other entries keep an empty tenant-1 number.
        data.gPortArray[5].tenant1_no = QStringLiteral("205");
        data.gPortArray[13].tenant1_no = QStringLiteral("361");
    }

    // An entry as "device|tenant-1 number|tenant-2 number". The two texts go into one arg() call,
    // which fills %2 and %3 in a single pass, so a percent sign inside a number is not taken for a
    // placeholder.
    QString planEntry(int port)
    {
        const PortEntry& entry = data.gPortArray.at(port);
        return QStringLiteral("%1|%2|%3").arg(entry.device).arg(entry.tenant1_no, entry.tenant2_no);
    }
};

} // namespace

// Qt Test runs a slot once for each row of its _data companion and gives it a fresh SpecialSheet
// by the slot's own local variable, so no row sees what another one saved. Q_OBJECT in a .cpp file
// is what makes the moc include at the end necessary.
class Mmc200SpecialPortsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void noPortsWithoutServiceCard_data();
    void noPortsWithoutServiceCard();
    void roundTrip_data();
    void roundTrip();
    void refusals_data();
    void refusals();
    void openPlanFollowsTheSave();
    void failedCommitLeavesThePlan();
    void printFile_data();
    void printFile();
    void printShowsTheSheet_data();
    void printShowsTheSheet();
    void changedWordLeavesTheDefaultNumber();
    void preview_data();
    void preview();
};

// Expected rows read "port|station|word". A port without a number in the plan shows a default: 361
// for port 13, 362 for port 20, 363 to 365 for ports 28 to 30.
void Mmc200SpecialPortsTest::display_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("17: port 13, its default number and word 0")
        << 17 << 0 << specialPorts() << QStringList{"13|361|MUSIC SOURCE"};
    // Both 255 and Null stand for NONE, although neither is an item index. Falling back to index 0
    // would show MUSIC SOURCE for a port that has no device.
    QTest::newRow("18: a stored 255 shows word 3, not word 0")
        << 18 << 0 << specialPorts() + records(kMmc, {"13, 255"}) << QStringList{"13|361|NONE"};
    QTest::newRow("18: a stored Null shows word 3")
        << 18 << 0 << specialPorts() + records(kMmc, {"13, NULL"}) << QStringList{"13|361|NONE"};
    // Port 20 has a number and a record here but belongs to kinds such as 25 and 29, so on kind 17
    // neither may appear.
    QTest::newRow("17: records of other kinds' ports are not shown")
        << 17 << 0 << specialPorts({{20, "520"}}) + records(kMmc, {"20, 1", "13, 2"})
        << QStringList{"13|361|MOH"};
    QTest::newRow("17 with a card of type 3: still port 13 alone")
        << 17 << 0 << specialPorts() + kServiceCard << QStringList{"13|361|MUSIC SOURCE"};
    // The blanks around the stored number are dropped for display only when the cell is filled: "
    // 52 " shows as 52.
    QTest::newRow("25: port 20 with its number, trimmed")
        << 25 << 0 << specialPorts({{20, " 52 "}}) + records(kMmc, {"20, 2"})
        << QStringList{"20|52|MOH"};
    QTest::newRow("29: port 20 with its default number")
        << 29 << 0 << specialPorts() << QStringList{"20|362|MUSIC SOURCE"};
    // The word for a missing record depends on the port: ports 28 to 30 show NONE, whereas ports
    // 13 and 20 show MUSIC SOURCE in the rows above.
    QTest::newRow("30 with a card of type 3: ports 28 to 30, word 3 without a record")
        << 30 << 0 << specialPorts() + kServiceCard + records(kMmc, {"29, 1"})
        << QStringList{"28|363|NONE", "29|364|AA", "30|365|NONE"};
    // Default numbers take part in the sorting as stored ones do: 300 on port 29 comes before the
    // default 363 on port 28.
    QTest::newRow("3 with the card: in station-number order")
        << 3 << 0 << specialPorts({{29, "300"}}) + kServiceCard
        << QStringList{"29|300|NONE", "28|363|NONE", "30|365|NONE"};
    // The tenant argument counts from 0, so 1 chooses tenant 2. The plan row holds 1300 for tenant
    // 1 and 2300 for tenant 2, and 1300 must still be the one shown.
    QTest::newRow("tenant 2 chosen: still the tenant-1 numbers")
        << 17 << 1 << planRow(13, 0, "1300", "2300") << QStringList{"13|1300|MUSIC SOURCE"};
}

void Mmc200SpecialPortsTest::display()
{
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(QString, work);
    QFETCH(QStringList, rows);

    // The Save button is checked along with the rows because it depends on them: with ports listed
    // it is enabled, and noPortsWithoutServiceCard() checks that it is not when the list is empty.
    SpecialSheet sheet(kind, work);
    sheet.show(kMmc, tenant);
    QCOMPARE(dataRows(sheet.grid()), rows);
    QVERIFY(sheet.form.buttonEnabled(SheetForm::kSaveButton));
}

void Mmc200SpecialPortsTest::noPortsWithoutServiceCard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cards");

    QTest::newRow("3, no card") << 3 << QString();
    // Neither a card of another type nor a slot whose card is Null may count as the card of type
    // 3.
    QTest::newRow("3, other cards only") << 3 << cardRow(0, 4, "23") + cardRow(0, 5, "NULL");
    QTest::newRow("30, no card") << 30 << QString();
    QTest::newRow("10, no card") << 10 << QString();
}

void Mmc200SpecialPortsTest::noPortsWithoutServiceCard()
{
    QFETCH(int, kind);
    QFETCH(QString, cards);

    // Port 28 has a record on purpose: the rows must depend on the card alone, not on what table
    // 218 holds.
    SpecialSheet sheet(kind, specialPorts() + cards + records(kMmc, {"28, 1"}));
    sheet.show(kMmc);
    QCOMPARE(dataRows(sheet.grid()), QStringList());
    QCOMPARE(sheet.ui.scripted.shown, QStringList{"There is no data for this selection."});
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));

    // A sheet showing no port keeps what the file holds.
    const QStringList before = sheet.files();
    // The save is called directly although the button is disabled. It must succeed and write
    // nothing, not treat the empty grid as a wish to clear the table.
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.files(), before);
}

// `files` is what the tables hold after the save, and `after` is what a second display makes of
// them. The words map to devices as follows: MUSIC SOURCE 12, AA 13, MOH 14 and NONE 255.
void Mmc200SpecialPortsTest::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("edits"); // "row|col|text"
    QTest::addColumn<QStringList>("files"); // 218, then 724, then 9991
    QTest::addColumn<QStringList>("after");

    // Port 13 has neither a number nor a record: nothing is written for
    // the default number and word it shows.
    QTest::newRow("17: untouched, the default number and word shown: nothing written")
        << 17 << specialPorts() << QStringList() << filesWith({})
        << QStringList{"13|361|MUSIC SOURCE"};
    // Port 29 shows NONE for its Null, and an untouched save must leave that Null instead of
    // storing the 3 that the cell stands for. Port 99 is on no list and stays as well.
    QTest::newRow("30 with the card, untouched: a Null and another port's record kept")
        << 30 << specialPorts() + kServiceCard + records(kMmc, {"29, NULL", "99, 1"})
        << QStringList() << filesWith({"29|<null>", "99|1"})
        << QStringList{"28|363|NONE", "29|364|NONE", "30|365|NONE"};
    // Row 3 is port 30. Its word AA adds the record 30|1 and sets device 13 in both the plan and
    // the card ports, while its number stays Null although the cell shows 365.
    QTest::newRow("30: one word changed: its port's record added, its device, nothing else")
        << 30 << specialPorts() + kServiceCard + records(kMmc, {"29, NULL", "99, 1"})
        << QStringList{"3|2|AA"}
        << filesWith({"29|<null>", "99|1", "30|1"}, {{30, "13|<null>"}}, {{30, "13"}})
        << QStringList{"28|363|NONE", "29|364|NONE", "30|365|AA"};
    // Port 20 already has a record, so its code is changed from 0 to 1 in place and no second
    // record appears.
    QTest::newRow("20: AA is device 13")
        << 20 << specialPorts({{20, "520"}}) + records(kMmc, {"20, 0"}) << QStringList{"1|2|AA"}
        << (QStringList{"20|1"} << "5|0|205"
                                << "13|0|<null>"
                                << "20|13|520"
                                << "28|0|<null>"
                                << "29|0|<null>"
                                << "30|0|<null>"
                                << "5|0"
                                << "13|0"
                                << "20|13"
                                << "28|0"
                                << "29|0"
                                << "30|0")
        << QStringList{"20|520|AA"};
    // The number is trimmed before it is stored, so " 2500 " becomes 2500, and words are matched
    // regardless of case: "moh" is code 2, device 14, and shows as MOH again.
    QTest::newRow("25: a typed number, a word in other letters")
        << 25 << specialPorts({{20, "520"}}) << QStringList{"1|1| 2500 ", "1|2|moh"}
        << (QStringList{"20|2"} << "5|0|205"
                                << "13|0|<null>"
                                << "20|14|2500"
                                << "28|0|<null>"
                                << "29|0|<null>"
                                << "30|0|<null>"
                                << "5|0"
                                << "13|0"
                                << "20|14"
                                << "28|0"
                                << "29|0"
                                << "30|0")
        << QStringList{"20|2500|MOH"};
    // Row 2 is port 29, which goes from code 2 to 3 and gets device 255; row 3 is port 30, which
    // gets code 0 and device 12. Port 28 also shows NONE but was not changed, so its device stays
    // 0 and it gets no record.
    QTest::newRow("3: word 3 is no device; untouched rows and another kind's port keep theirs")
        << 3 << specialPorts({{28, "280"}}) + kServiceCard + records(kMmc, {"13, 1", "29, 2"})
        << QStringList{"2|2|NONE", "3|2|MUSIC SOURCE"}
        << filesWith({"13|1", "29|3", "30|0"},
                     {{28, "0|280"}, {29, "255|<null>"}, {30, "12|<null>"}},
                     {{29, "255"}, {30, "12"}})
        << QStringList{"28|280|NONE", "29|364|NONE", "30|365|MUSIC SOURCE"};
    // Halfway through the swap both ports would have the same number. The duplicate check
    // therefore has to look at the numbers as they will be after all edits, not at each row
    // against the stored plan.
    QTest::newRow("3: two ports swap their numbers, their devices kept")
        << 3 << specialPorts({{28, "280"}, {29, "290"}}) + kServiceCard
        << QStringList{"1|1|290", "2|1|280"} << filesWith({}, {{28, "0|290"}, {29, "0|280"}})
        << QStringList{"29|280|NONE", "28|290|NONE", "30|365|NONE"};
    // Kinds 9 to 16 list ports 28 to 30 wherever their card of type 3 sits,
    // and save them as the other kinds do.
    QTest::newRow("10: a word changed gives its port a record and its device")
        << 10 << specialPorts({{28, "128"}}) + kServiceCard << QStringList{"1|2|MUSIC SOURCE"}
        << filesWith({"28|0"}, {{28, "12|128"}}, {{28, "12"}})
        << QStringList{"28|128|MUSIC SOURCE", "29|364|NONE", "30|365|NONE"};
    // A number cut from one port and pasted on another: each stored on its
    // port, and the rows show in number order again, the emptied port
    // with its default.
    QTest::newRow("13: a number moved to another port; the rows in number order")
        << 13 << specialPorts({{28, "128"}, {29, "129"}}) + kServiceCard
        << QStringList{"1|1|", "2|1|128"} << filesWith({}, {{28, "0|"}, {29, "0|128"}})
        << QStringList{"29|128|NONE", "28|363|NONE", "30|365|NONE"};
    // A cleared number is stored as an empty text, "0|", not as the Null of a port that never had
    // one. Both display as the default, here 361.
    QTest::newRow("17: a blank number stores none; the default shows again")
        << 17 << specialPorts({{13, "1300"}}) << QStringList{"1|1| "} << filesWith({}, {{13, "0|"}})
        << QStringList{"13|361|MUSIC SOURCE"};
    // The plan and the card ports have no row for port 13. The save updates existing rows there
    // but adds none, so the new record in 218 is the one change.
    QTest::newRow("18: a port the plan and card ports lack still gets its record")
        << 18 << planRow(5, 0, "205") + cardPort(5, 0) << QStringList{"1|2|MOH"}
        << QStringList{"13|2", "5|0|205", "5|0"} << QStringList{"13|361|MOH"};
}

void Mmc200SpecialPortsTest::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, work);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, files);
    QFETCH(QStringList, after);

    SpecialSheet sheet(kind, work);
    sheet.show(kMmc);
    sheet.type(edits);
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.files(), files);

    // The second display reads the tables afresh, so the rows compared come from what was stored
    // and not from the text typed into the grid.
    sheet.show(kMmc);
    QCOMPARE(dataRows(sheet.grid()), after);
}

// Most rows pair a refused edit with one that would be accepted alone. The accepted one must not
// be stored either: a save is carried out whole or not at all.
void Mmc200SpecialPortsTest::refusals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("refusal");

    const QString kind17 = specialPorts({{13, "361"}});
    QTest::newRow("a word of no device")
        << 17 << kind17 << QStringList{"1|1|3610", "1|2|TRUMPET"}
        << "MMC 218, row 1, column DEVICE: \"TRUMPET\" is not one of the words this column takes.";
    QTest::newRow("a blank word")
        << 17 << kind17 << QStringList{"1|2|"}
        << "MMC 218, row 1, column DEVICE: \"\" is not one of the words this column takes.";
    // Port 5 is not on the sheet, so the check has to search the whole plan and not just the rows
    // shown.
    QTest::newRow("the number of a port the sheet does not list")
        << 17 << kind17 << QStringList{"1|2|AA", "1|1|205"}
        << "MMC 218, row 1, column STATION: \"205\" is already the station number of port 5 in "
           "tenant 1.";
    // Port 28 has no stored number and merely shows the default 363. Typing 363 for port 29 in row
    // 2 is refused all the same, so a default that is shown counts as taken.
    QTest::newRow("one number on two rows")
        << 3 << specialPorts() + kServiceCard << QStringList{"1|2|AA", "2|1|363"}
        << "MMC 218, row 2, column STATION: \"363\" is already the station number of port 28 in "
           "tenant 1.";
    // Five characters are refused; four, such as 3613 in openPlanFollowsTheSave(), are accepted.
    QTest::newRow("a number longer than the plan holds")
        << 17 << kind17 << QStringList{"1|1|36100"}
        << "MMC 218, row 1, column STATION: \"36100\" is longer than the field takes.";
}

void Mmc200SpecialPortsTest::refusals()
{
    QFETCH(int, kind);
    QFETCH(QString, work);
    QFETCH(QStringList, edits);
    QFETCH(QString, refusal);

    // The additional records give ports 13 and 28 codes that a partly written save would alter, so
    // the comparison of the tables has something to detect.
    SpecialSheet sheet(kind, work + records(kMmc, {"13, 1", "28, 2"}));
    sheet.openPlan();
    sheet.show(kMmc);
    const QStringList before = sheet.files();
    // A copy of the plan as it is before the edits. Later changes to gPortArray do not reach it.
    const QList<PortEntry> plan = sheet.data.gPortArray;
    sheet.type(edits);

    const Result<void> saved = sheet.save(kMmc);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message, refusal);
    QCOMPARE(sheet.files(), before);
    // All 31 entries are compared, not just the edited port, since a refused save may not leave
    // traces anywhere in the memory.
    for (int port = 0; port < plan.size(); ++port)
        QCOMPARE(sheet.planEntry(port),
                 QStringLiteral("%1|%2|%3")
                     .arg(plan.at(port).device)
                     .arg(plan.at(port).tenant1_no, plan.at(port).tenant2_no));
}

void Mmc200SpecialPortsTest::openPlanFollowsTheSave()
{
    // The numbering plan sheet writes its memory back on its next save: the
    // memory must hold what this sheet stored.
    SpecialSheet sheet(17, specialPorts({{13, "361"}}));
    sheet.openPlan();
    sheet.show(kMmc);
    sheet.type({"1|1|3613", "1|2|AA"});
    QVERIFY_RESULT(sheet.save(kMmc));
    // The word AA is device 13 and the typed number is 3613; the tenant-2 number stays. The two
    // checks that follow make sure that ports 5 and 20 were not touched.
    QCOMPARE(sheet.planEntry(13), QStringLiteral("13|3613|T2-13"));
    QCOMPARE(sheet.planEntry(5), QStringLiteral("0|205|T2-5"));
    QCOMPARE(sheet.planEntry(20), QStringLiteral("0||T2-20"));
}

void Mmc200SpecialPortsTest::failedCommitLeavesThePlan()
{
    // Everything is written, then the commit fails: the plan in memory must
    // not hold what the file does not.
    SpecialSheet sheet(17, specialPorts({{13, "361"}}));
    // The entry is copied before the registration below replaces it. The lambda refers to this
    // copy, which therefore has to live until the last save of the test.
    const SheetFamily saved = *sheet.registry.family(SheetFamilyId::Mmc210);
    sheet.registry.registerFamily(
        SheetFamilyId::Mmc210,
        {saved.display, [&](SheetContext& context, int& mmc, int& tenant, int& group) {
             // The real save runs first and its result is passed on, so the caller sees success
             // and goes on to commit. Closing the database in between is what makes that commit
             // fail; closing it earlier would test a failed write instead.
             auto written = saved.save(context, mmc, tenant, group);
             context.state.gWorkDb.close();
             return written;
         }});
    sheet.openPlan();
    sheet.show(kMmc);
    sheet.type({"1|1|3613", "1|2|AA"});
    QVERIFY(!sheet.save(kMmc));
    // The entry is still what openPlan() made, so the memory may be updated after the commit has
    // succeeded, not while the rows are being written.
    QCOMPARE(sheet.planEntry(13), QStringLiteral("0|361|T2-13"));
}

void Mmc200SpecialPortsTest::printFile_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("lines");

    // The number is right-aligned to four characters inside the brackets, so 361 prints as "(
    // 361)".
    QTest::newRow("a port with its number and word")
        << specialPorts({{13, "361"}}) + records(kMmc, {"13, 0"})
        << QStringList{"( 361) DEVICE : MUSIC SOURCE"};
    // Lines follow the order of the records: 30, then 28. Port 29 and 13 have no number, port 20
    // has a blank one and 99 is not in the plan, so these four print nothing. Without the card,
    // kind 3 lists no port, and so no default number stands in for port 29.
    QTest::newRow("table order; 255 and Null print word 3; no number, no line")
        << specialPorts({{28, "2800"}, {30, "30"}, {20, " "}}) +
               records(kMmc, {"30, 255", "29, 1", "28, NULL", "20, 2", "99, 0", "13, 2"})
        << QStringList{"(  30) DEVICE : NONE", "(2800) DEVICE : NONE"};
}

void Mmc200SpecialPortsTest::printFile()
{
    QFETCH(QString, work);
    QFETCH(QStringList, lines);

    // There is no show() before the print: the lines come from the tables, not from a filled grid.
    SpecialSheet sheet(3, work);
    QCOMPARE(printedLines(sheet, kMmc), lines);
}

// The sheet sorts its rows by number, and numerically, as 2800 comes after 365. The print goes by
// record first and then adds the listed ports that have none, in port order, so `shown` and
// `section` differ in order on purpose.
void Mmc200SpecialPortsTest::printShowsTheSheet_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("section");

    QTest::newRow("17 over an empty table: port 13 as the sheet shows it")
        << 17 << specialPorts() << QStringList{"13|361|MUSIC SOURCE"}
        << QStringList{"[ TITLE ]", "( 361) DEVICE : MUSIC SOURCE", "", ""};
    // A Null code shows word 3; a record of a port neither listed nor in
    // the plan prints nothing.
    QTest::newRow("30 with the card: the records, then the ports without one")
        << 30 << specialPorts({{28, "2800"}}) + kServiceCard + records(kMmc, {"29, NULL", "99, 1"})
        << QStringList{"29|364|NONE", "30|365|NONE", "28|2800|NONE"}
        << QStringList{"[ TITLE ]",
                       "( 364) DEVICE : NONE",
                       "(2800) DEVICE : NONE",
                       "( 365) DEVICE : NONE",
                       "",
                       ""};
    // With neither records nor listed ports the section is the title, the notice and one blank
    // line.
    QTest::newRow("3 without the card over an empty table: no data")
        << 3 << specialPorts() << QStringList{}
        << QStringList{"[ TITLE ]", "There is no data for this selection.", ""};
}

void Mmc200SpecialPortsTest::printShowsTheSheet()
{
    QFETCH(int, kind);
    QFETCH(QString, work);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, section);

    SpecialSheet sheet(kind, work);
    sheet.show(kMmc);
    QCOMPARE(dataRows(sheet.grid()), shown);
    QCOMPARE(printedSection(sheet, kMmc), section);
}

void Mmc200SpecialPortsTest::changedWordLeavesTheDefaultNumber()
{
    // The default number shown for a port without one is not stored when
    // the word alone changes; the print shows the port as the sheet does.
    SpecialSheet sheet(17, specialPorts());
    sheet.show(kMmc);
    sheet.type({"1|2|MOH"});
    QVERIFY_RESULT(sheet.save(kMmc));
    // The filter keeps the lines of port 13 from all three tables: code 2 in 218, device 14 with a
    // number that is still Null in the plan, and device 14 in the card ports.
    QCOMPARE(sheet.files().filter(QRegularExpression(QStringLiteral("^13\\|"))),
             (QStringList{"13|2", "13|14|<null>", "13|14"}));
    QCOMPARE(printedLines(sheet, kMmc), QStringList{"( 361) DEVICE : MOH"});
}

// `hiddenRow` is the grid row to hide before the preview, or -1 for none. An entry is the number
// as in the print, followed by the word padded to 18 characters, which keeps the three entries of
// a line in columns.
void Mmc200SpecialPortsTest::preview_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("hiddenRow");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("17: one entry")
        << 17 << specialPorts() << -1 << QStringList{"( 361) MUSIC SOURCE      "};
    QTest::newRow("3: three entries to a line")
        << 3 << specialPorts({{30, "30"}}) + kServiceCard + records(kMmc, {"29, 1"}) << -1
        << QStringList{
               "(  30) NONE              ( 363) NONE              ( 364) AA                "};
    // Row 2 is port 29. Its entry is dropped and the next one moves up, so no gap is left for it
    // in the line.
    QTest::newRow("3: a hidden row is left out")
        << 3 << specialPorts() + kServiceCard + records(kMmc, {"29, 2"}) << 2
        << QStringList{"( 363) NONE              ( 365) NONE              "};
}

void Mmc200SpecialPortsTest::preview()
{
    QFETCH(int, kind);
    QFETCH(QString, work);
    QFETCH(int, hiddenRow);
    QFETCH(QStringList, lines);

    SpecialSheet sheet(kind, work);
    sheet.show(kMmc);
    // A height of 0 is how a row of the grid is hidden; the row and its text are still there, and
    // it is the preview that has to skip it.
    if (hiddenRow >= 0)
        sheet.grid().setRowHeight(hiddenRow, 0);
    QCOMPARE(previewedLines(sheet, kMmc), lines);
}

VARNIK_TEST_MAIN(Mmc200SpecialPortsTest)
} // namespace mmc200_special_ports_test
#include "mmc200_special_ports_test.moc"
