/*
 * Checks how a card name typed or pasted into column 1 of sheet 999 changes the card layout in
 * memory, and when that reaches the numbering plan. CardSheet sets up a catalogue of slots and
 * cards and fills the layout with marker values; after an edit, changedSlots and changedPorts turn
 * the differences into short strings to compare. Ports that drop out of the layout collect in
 * portsLosingNumbers. Their numbers stay in the work database until completeCardTables runs inside
 * the save's transaction, and in gPortArray until cardTablesSaved runs after the commit.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"
#include "cards/card_fixture.h"
#include "sheet/sheet_fixture.h"
#include "sheet/sheet_window.h"
#include "sheet/validation/validation_frame.h"
#include "sheet/window_harness.h"

namespace card_layout_rule_test {

namespace {

// What the layout in memory holds before each edit: a card in every slot,
// a device on every port, so that each change shows.
constexpr int kCardBefore = 9;
// No card in the catalogue has id 9 or device 77, so a value written by an edit cannot pass for an
// untouched one. 9 would not do for the ports, because it is the device of MODEM.
constexpr int kDeviceBefore = 77;

// family follows the numbering of port_info, which is not the one cardType uses. start and end are
// both inclusive: 0 to 15 makes 16 ports.
QString slotRow(int family, int cabinet, int slot, int start, int end)
{
    return insertRow(QStringLiteral("port_info"), {"syskind", "cabinet", "slot", "start", "end"},
                     {QString::number(family), QString::number(cabinet), QString::number(slot),
                      QString::number(start), QString::number(end)},
                     QString());
}

// device is what the card's ports get unless the rule for its id fixes them. ports may be 0; such
// a card fits no port of its slot.
QString cardType(int family, int id, const QString& name, int ports, int device)
{
    return insertRow(QStringLiteral("card_define"),
                     {"card_id", "name", "port_count", "port_device", "syskind"},
                     {QString::number(id), sqlText(name), QString::number(ports),
                      QString::number(device), QString::number(family)},
                     QString());
}

// Slots and cards of the hardware families the tests use. The control
// board's option slots share ports 192-199 of their cabinet.
QString catalogue()
{
    // Slots and cards number their families separately. Kinds 1 and 5 both read cards of family 1,
    // but slots of families 1 and 2. Kind 9 reads slots of family 3 and cards of family 2, kind 21
    // slots of family 6 and cards of family 5. A row added under the wrong number makes the check
    // refuse the card instead of fitting it.
    QString rows;
    // Kinds 1-4: slot 0 has 16 ports, slot 1 eight; slot 2 has no row;
    // slot 5 runs past the ports the layout holds.
    rows += slotRow(1, 0, 0, 0, 15) + slotRow(1, 0, 1, 16, 23) + slotRow(1, 0, 3, 32, 47) +
            slotRow(1, 0, 5, 664, 700);
    for (int slot : {9, 10, 11})
        rows += slotRow(1, 0, slot, 192, 199);
    // Kinds 5-8: in cabinet 0 slot 8 is an option slot too.
    for (int slot : {8, 9, 10, 11})
        rows += slotRow(2, 0, slot, 192, 199);
    // Cabinet 1 gives slot 8 ports of its own, 360 to 375, and the cases below expect it to be an
    // ordinary slot there.
    rows += slotRow(2, 1, 8, 360, 375);
    for (int slot : {9, 10, 11})
        rows += slotRow(2, 1, slot, 392, 399);
    // Kinds 9-16 and kind 21.
    rows += slotRow(3, 0, 0, 0, 17) + slotRow(3, 0, 8, 72, 87);
    rows += slotRow(6, 0, 4, 22, 29);

    // STATION16 fills the 16 ports of slot 0 and STATION8 half of them. XOB and DWJ have no ports
    // and exclude each other in the option rows. MISC decides whether fitting an option card
    // empties the shared ports.
    rows += cardType(1, 1, "STATION16", 16, 7) + cardType(1, 2, "STATION8", 8, 7) +
            cardType(1, 26, "KEYCARD", 8, 26) + cardType(1, 40, "CARD40", 8, 3) +
            cardType(1, 50, "XOB", 0, 0) + cardType(1, 51, "DWJ", 0, 0) +
            cardType(1, 52, "MISC", 8, 5) + cardType(1, 53, "MODEM", 2, 9);
    rows += cardType(2, 3, "BASE", 18, 1) + cardType(2, 13, "C13", 8, 1) +
            cardType(2, 14, "C14", 8, 1) + cardType(2, 15, "C15", 8, 1) +
            cardType(2, 20, "UNI8", 8, 7);
    // Id 3 again, but in family 5 and with 2 ports. Ids repeat across families, so a lookup by id
    // alone could find BASE instead.
    rows += cardType(5, 3, "K21C3", 2, 5);
    return rows;
}

// "first-last:device" runs, or "first-last" for a set of ports.
QList<QPair<int, int>> runsOf(const QString& runs, QList<int>* devices = nullptr)
{
    // "0-7:7 8-15:255" gives the ranges (0, 7) and (8, 15) and, if devices is passed, 7 and 255 in
    // the same order. A lone "500" becomes (500, 500), and an empty text gives no range.
    QList<QPair<int, int>> ranges;
    for (const QString& run : runs.split(u' ', Qt::SkipEmptyParts)) {
        const QString span = run.section(u':', 0, 0);
        const int first = span.section(u'-', 0, 0).toInt();
        const int last = span.contains(u'-') ? span.section(u'-', 1, 1).toInt() : first;
        ranges << qMakePair(first, last);
        if (devices)
            *devices << run.section(u':', 1, 1).toInt();
    }
    return ranges;
}

// Both ends count: "8-15" gives eight ports. An empty text gives an empty set, which the cases
// that lose no numbers rely on.
std::set<int> portSet(const QString& runs)
{
    std::set<int> ports;
    for (const auto& [first, last] : runsOf(runs))
        for (int port = first; port <= last; ++port)
            ports.insert(port);
    return ports;
}

// The ports whose device differs from before, as "port:device" runs of
// equal devices.
QString changedPorts(const SheetData& data)
{
    QStringList runs;
    // Start of the run still open, or -1 when none is.
    int first = -1;
    // The loop goes one step past the last port so that a run reaching the end is still written.
    // There is no port to read at that step, so it takes kDeviceBefore as its device.
    for (int port = 0; port <= int(data.gCardPortType.size()); ++port) {
        const bool end = port == int(data.gCardPortType.size());
        const int device = end ? kDeviceBefore : data.gCardPortType[size_t(port)];
        // An open run is closed before the check further down may open a new one at the same port.
        // With devices 26 on ports 0 to 6 and 15 on port 7, port 7 writes "0-6:26", resets first
        // to -1 and then starts the next run itself.
        if (first >= 0 && (end || device != data.gCardPortType[size_t(first)])) {
            const QString span = first == port - 1
                                     ? QString::number(first)
                                     : QStringLiteral("%1-%2").arg(first).arg(port - 1);
            runs << span + u':' + QString::number(data.gCardPortType[size_t(first)]);
            first = -1;
        }
        if (!end && device != kDeviceBefore && first < 0)
            first = port;
    }
    return runs.join(u' ');
}

// The slots whose card differs from before, as "index:card".
QString changedSlots(const SheetData& data)
{
    // The index is slot * 3 + cabinet: slot 10 of cabinet 0 gives 30, slot 8 of cabinet 1 gives
    // 25.
    QStringList slotCards;
    for (size_t i = 0; i < data.gCardOfSlot.size(); ++i)
        if (data.gCardOfSlot[i] != kCardBefore)
            slotCards << QStringLiteral("%1:%2").arg(i).arg(data.gCardOfSlot[i]);
    return slotCards.join(u' ');
}

// The card layout sheet of a kind: 12 slot rows, the cabinet selector at
// `cabinet`, the layout in memory all kCardBefore and kDeviceBefore.
struct CardSheet : AfterEditSheet
{
    // Slot n stands in row n + 1, so 13 rows hold row 0 and slots 0 to 11. workRows is for tests
    // that need records already saved in the work database.
    explicit CardSheet(int kind, int cabinet = 0, const QString& workRows = QString())
        : AfterEditSheet(catalogue(), 13, 3, workRows, kind)
    {
        for (const char* name : {"1", "2", "3"})
            form.cboGroup.AddItem(QString::fromLatin1(name));
        form.cboGroup.setListIndex(cabinet);
        // Column 1 starts empty so that only cards given to showCards can clash with the typed
        // one.
        for (int row = 1; row <= 12; ++row)
            form.grdForm.setTextMatrix(row, 1, QString());
        data.gCardOfSlot.fill(kCardBefore);
        data.gCardPortType.fill(kDeviceBefore);
    }

    // Cells of column 1 given as "row=card".
    void showCards(const QStringList& cards)
    {
        // The cells are written directly, not through edit(), so the layout in memory keeps its
        // marker values for these rows and shows only what the tested edit does.
        for (const QString& card : cards)
            form.grdForm.setTextMatrix(card.section(u'=', 0, 0).toInt(), 1, card.section(u'=', 1));
    }
};

// The save's transaction, up to its completion step.
Result<void> completeInSaveTransaction(AppState& state, const SheetData& data)
{
    auto tx = state.gWorkDb.transaction();
    if (!tx)
        return tx.error();
    // A failure here returns before commit(), so the changes made up to then are not committed.
    if (auto completed = completeCardTables(state, data); !completed)
        return completed;
    return tx->commit();
}

// Expected for a name outside the kind's card family and for a slot without a port_info row.
// kUsedElsewhere is for a clash among the option rows. Both come under the title text(2024).
const QString kRefusedCard = text(2023);
const QString kUsedElsewhere = text(2038);

} // namespace

// cardTyped covers single edits. The other tests cover what one edit cannot show: several edits in
// a row, the save, and a paste over several rows.
class CardLayoutRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void cardTyped_data();
    void cardTyped();
    void portsBackOnTheCardKeepTheirNumbers();
    void numbersLeaveThePlanWithTheSave();
    void pastedCardsReachTheLayout();
};

void CardLayoutRuleTest::cardTyped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cabinet");
    QTest::addColumn<QStringList>("shown"); // other cells of column 1, "row=card"
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("cell");      // after the check
    QTest::addColumn<QString>("message");   // "" none
    QTest::addColumn<QString>("slotCards"); // changedSlots
    QTest::addColumn<QString>("ports");     // changedPorts
    // Kept apart from ports because a port may be set to 255 and still keep its number, as in the
    // option rows and on kind 9.
    QTest::addColumn<QString>("losing");    // ports losing their numbers

    const QStringList none;
    // Kind 1: the card's ports take its device, the rest of the slot none.
    QTest::newRow("a card shorter than its slot") << 1 << 0 << none << 1 << "STATION8"
                                                  << "STATION16"
                                                  << "STATION8"
                                                  << ""
                                                  << "0:2"
                                                  << "0-7:7 8-15:255"
                                                  << "8-15";
    // The name is trimmed and matched without regard to case, and the cell then shows the
    // catalogue's spelling.
    QTest::newRow("a card as long as its slot, typed in other letters")
        << 1 << 0 << none << 1 << " station16"
        << "STATION8"
        << "STATION16"
        << ""
        << "0:1"
        << "0-15:7"
        << "";
    // Seven of the eight ports take the catalogue's device 26; the eighth, port 7, takes 15
    // instead.
    QTest::newRow("card 26 keeps its last port apart") << 1 << 0 << none << 1 << "KEYCARD"
                                                       << ""
                                                       << "KEYCARD"
                                                       << ""
                                                       << "0:26"
                                                       << "0-6:26 7:15 8-15:255"
                                                       << "8-15";
    // The device 3 from the catalogue is not used. Port 7 is set to 255 without losing its number,
    // and ports 8 to 15 are not touched, where another card of this length would empty them.
    QTest::newRow("card 40 has fixed devices and leaves the rest")
        << 1 << 0 << none << 1 << "CARD40"
        << "STATION16"
        << "CARD40"
        << ""
        << "0:40"
        << "0-1:15 2:12 3:14 4:13 5-6:12 7:255"
        << "";
    // Slot 1 ends at port 23, so only 8 of the card's 16 ports are fitted and port 24 keeps its
    // device.
    QTest::newRow("a card longer than its slot stays in it") << 1 << 0 << none << 2 << "STATION16"
                                                             << ""
                                                             << "STATION16"
                                                             << ""
                                                             << "3:1"
                                                             << "16-23:7"
                                                             << "";
    // Sixteen ports from 664 would run to 679 and the slot's row allows it, but the array ends
    // after 671. The fit has to stop at whichever limit comes first.
    QTest::newRow("ports past the layout are left alone") << 1 << 0 << none << 6 << "STATION16"
                                                          << ""
                                                          << "STATION16"
                                                          << ""
                                                          << "15:1"
                                                          << "664-671:7"
                                                          << "";
    // Duplicates are refused in the option rows only, as the MODEM cases below show.
    QTest::newRow("the same card in two slots below the options")
        << 1 << 0 << QStringList{"2=STATION8"} << 1 << "STATION8"
        << ""
        << "STATION8"
        << ""
        << "0:2"
        << "0-7:7 8-15:255"
        << "8-15";
    // Ignoring case, the card is the old one, so only the spelling in the cell changes. Had the
    // card been fitted again, "0:2" would appear among the slots.
    QTest::newRow("unchanged but for the letters") << 1 << 0 << none << 1 << "station8"
                                                   << "STATION8"
                                                   << "STATION8"
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << "";

    // Kind 1, the option rows 10-12.
    QTest::newRow("DWJ beside XOB") << 1 << 0 << QStringList{"10=XOB"} << 11 << "DWJ"
                                    << "MODEM"
                                    << "MODEM" << kUsedElsewhere << ""
                                    << ""
                                    << "";
    // The pair is refused from either side, also when typed in small letters. The cell returns to
    // its old text: empty here, MODEM in the case above.
    QTest::newRow("xob beside DWJ") << 1 << 0 << QStringList{"12=DWJ"} << 10 << "xob"
                                    << ""
                                    << "" << kUsedElsewhere << ""
                                    << ""
                                    << "";
    QTest::newRow("the same card twice in the options")
        << 1 << 0 << QStringList{"10=MODEM"} << 12 << "MODEM"
        << ""
        << "" << kUsedElsewhere << ""
        << ""
        << "";
    // The device of MODEM is not written to the shared ports. Without MISC all eight go to 255 but
    // keep their numbers, and only the slot, index 30 for slot 10, records the card.
    QTest::newRow("an option card without MISC beside it")
        << 1 << 0 << QStringList{"10=XOB"} << 11 << "MODEM"
        << "MISC"
        << "MODEM"
        << ""
        << "30:53"
        << "192-199:255"
        << "";
    // A MISC in another option row keeps the shared ports as they are, so the slot's card is the
    // only change.
    QTest::newRow("an option card with MISC beside it")
        << 1 << 0 << QStringList{"12=MISC"} << 10 << "MODEM"
        << ""
        << "MODEM"
        << ""
        << "27:53"
        << ""
        << "";
    // The fixed devices apply here too, counted from port 192, although no MISC is shown.
    QTest::newRow("card 40 in an option row")
        << 1 << 0 << none << 10 << "CARD40"
        << ""
        << "CARD40"
        << ""
        << "27:40"
        << "192-193:15 194:12 195:14 196:13 197-198:12 199:255"
        << "";

    // Kind 5: row 9 is an option row of cabinet 0 only.
    QTest::newRow("kind 5 cabinet 0: row 9 beside XOB")
        << 5 << 0 << QStringList{"12=XOB"} << 9 << "DWJ"
        << ""
        << "" << kUsedElsewhere << ""
        << ""
        << "";
    // Slot 8 takes part in the clash check but not in the rule for shared ports: MODEM puts device
    // 9 on its 2 ports, and the other six are emptied and lose their numbers.
    QTest::newRow("kind 5 cabinet 0: a card in row 9 is fitted as below the options")
        << 5 << 0 << none << 9 << "MODEM"
        << ""
        << "MODEM"
        << ""
        << "24:53"
        << "192-193:9 194-199:255"
        << "194-199";
    // DWJ has no ports, so all 16 ports of the slot are emptied and lose their numbers. The XOB in
    // row 12 does not count against an ordinary slot.
    QTest::newRow("kind 5 cabinet 1: row 9 is no option row")
        << 5 << 1 << QStringList{"12=XOB"} << 9 << "DWJ"
        << ""
        << "DWJ"
        << ""
        << "25:51"
        << "360-375:255"
        << "360-375";
    QTest::newRow("kind 5 cabinet 1: row 10 beside XOB")
        << 5 << 1 << QStringList{"12=XOB"} << 10 << "DWJ"
        << ""
        << "" << kUsedElsewhere << ""
        << ""
        << "";

    // Kinds 9-16: cards 3, 13, 14 and 15 have fixed devices; the numbering
    // plan keeps its numbers.
    QTest::newRow("kind 9: card 3") << 9 << 0 << none << 1 << "BASE"
                                    << ""
                                    << "BASE"
                                    << ""
                                    << "0:3"
                                    << "0-3:18 4:15 5:12 6-8:255 9:16"
                                    << "";
    // Cards 13 to 15 write the first six ports only. Ports 78 and 79 are passed over and keep
    // their old device, while 80 to 87, beyond the card's 8 ports, are emptied.
    QTest::newRow("kind 9: card 13") << 9 << 0 << none << 9 << "C13"
                                     << ""
                                     << "C13"
                                     << ""
                                     << "24:13"
                                     << "72-73:7 74-77:0 80-87:255"
                                     << "";
    QTest::newRow("kind 9: card 14") << 9 << 0 << none << 9 << "C14"
                                     << ""
                                     << "C14"
                                     << ""
                                     << "24:14"
                                     << "72-73:7 74-77:19 80-87:255"
                                     << "";
    QTest::newRow("kind 9: card 15") << 9 << 0 << none << 9 << "C15"
                                     << ""
                                     << "C15"
                                     << ""
                                     << "24:15"
                                     << "72-73:9 74-77:0 80-87:255"
                                     << "";
    // Without fixed devices all 8 ports take device 7, including 78 and 79. The emptied rest keeps
    // its numbers, unlike the same fit on kind 1.
    QTest::newRow("kind 9: another card") << 9 << 0 << none << 9 << "UNI8"
                                          << ""
                                          << "UNI8"
                                          << ""
                                          << "24:20"
                                          << "72-79:7 80-87:255"
                                          << "";
    // Fixed devices depend on the kind as well as the id. Here card 3 puts its catalogue device 5
    // on 2 ports, and the emptied ones keep their numbers.
    QTest::newRow("kind 21: card 3 is like any other") << 21 << 0 << none << 5 << "K21C3"
                                                       << ""
                                                       << "K21C3"
                                                       << ""
                                                       << "12:3"
                                                       << "22-23:5 24-29:255"
                                                       << "";

    // Refused: nothing changes.
    QTest::newRow("a name no card has") << 1 << 0 << none << 1 << "NOSUCH"
                                        << "STATION16"
                                        << "STATION16" << kRefusedCard << ""
                                        << ""
                                        << "";
    // C13 exists in family 2 only, and kind 1 looks in family 1.
    QTest::newRow("a card of another family") << 1 << 0 << none << 1 << "C13"
                                              << "STATION16"
                                              << "STATION16" << kRefusedCard << ""
                                              << ""
                                              << "";
    // The card itself is known; row 3 is slot 2, which has no port_info row and so no ports to fit
    // it to.
    QTest::newRow("a slot without its row") << 1 << 0 << none << 3 << "STATION8"
                                            << ""
                                            << "" << kRefusedCard << ""
                                            << ""
                                            << "";
    QTest::newRow("kind 9: a name no card has") << 9 << 0 << none << 9 << "STATION8"
                                                << "UNI8"
                                                << "UNI8" << kRefusedCard << ""
                                                << ""
                                                << "";
}

void CardLayoutRuleTest::cardTyped()
{
    QFETCH(int, kind);
    QFETCH(int, cabinet);
    QFETCH(QStringList, shown);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, old);
    QFETCH(QString, cell);
    QFETCH(QString, message);
    QFETCH(QString, slotCards);
    QFETCH(QString, ports);
    QFETCH(QString, losing);
    CardSheet sheet(kind, cabinet);
    sheet.showCards(shown);
    // A port that lost its number earlier keeps losing it.
    sheet.data.portsLosingNumbers = {500};

    sheet.edit(999, row, 1, typed, old);

    QCOMPARE(sheet.cell(row, 1), cell);
    QCOMPARE(sheet.valid(), message.isEmpty());
    QCOMPARE(sheet.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(sheet.ui.scripted.titles, QStringList{text(2024)});
    // Refused cases compare these as well, with empty strings: a rejected card must leave the
    // layout as it found it.
    QCOMPARE(changedSlots(sheet.data), slotCards);
    QCOMPARE(changedPorts(sheet.data), ports);
    std::set<int> expected = portSet(losing);
    expected.insert(500);
    QCOMPARE(sheet.data.portsLosingNumbers, expected);
}

void CardLayoutRuleTest::portsBackOnTheCardKeepTheirNumbers()
{
    CardSheet sheet(1);
    sheet.edit(999, 1, 1, "STATION8", "STATION16");
    sheet.edit(999, 2, 1, "DWJ", "STATION8");
    // STATION8 gives up 8 to 15, and DWJ, having no ports, gives up 16 to 23. The two edits add up
    // to one set.
    QCOMPARE(sheet.data.portsLosingNumbers, portSet("8-23"));
    // The long card back in slot 0: its ports are in the layout again.
    sheet.edit(999, 1, 1, "STATION16", "STATION8");
    // Fitting a port again takes it off the list. 16 to 23 stay on it because slot 1 still holds
    // DWJ.
    QCOMPARE(sheet.data.portsLosingNumbers, portSet("16-23"));
    QCOMPARE(changedPorts(sheet.data), QStringLiteral("0-15:7 16-23:255"));
}

void CardLayoutRuleTest::numbersLeaveThePlanWithTheSave()
{
    // Slot 0 holds the 16-port card; ports 3 and 9 to 11 have numbers.
    const QString plan = planRow(3, 7, "203", "303") + planRow(9, 7, "209") +
                         planRow(10, 7, QString(), "310") + planRow(11, 7, "211", "311");
    CardSheet sheet(1, 0, slotRecord(0, 0, 1) + plan);
    LoadCardTables(*sheet.context);
    sheet.data.gPortArray.resize(16);
    // The numbers in memory differ from those in the table, 29 against 209 for port 9, so each
    // check shows which of the two was changed.
    for (int port : {3, 9, 10, 11})
        sheet.data.gPortArray[port] =
            PortEntry{7, QStringLiteral("2%1").arg(port), QStringLiteral("3%1").arg(port), true};
    const QStringList planBefore = tableRows(sheet.state.gWorkDb, QStringLiteral("724"));

    sheet.edit(999, 1, 1, "STATION8", "STATION16");
    QVERIFY(sheet.valid());
    // Nothing is written until the layout is saved.
    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("724")), planBefore);
    // The edit has only marked port 9; its number in memory stays until the save is through.
    QCOMPARE(sheet.data.gPortArray.at(9).tenant1_no, QStringLiteral("29"));

    QVERIFY_RESULT(completeInSaveTransaction(sheet.state, sheet.data));
    // The rows remain and both numbers become null, also where only one was set. Port 3 lies on
    // the 8-port card and keeps its numbers.
    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("724")),
             (QStringList{"3|7|203|303", "9|7|<null>|<null>", "10|7|<null>|<null>",
                          "11|7|<null>|<null>"}));
    // Runs once the commit has succeeded. Until then the list is still needed, since it names the
    // ports whose numbers the save clears.
    cardTablesSaved(sheet.data);
    QCOMPARE(sheet.data.gPortArray.at(3).tenant1_no, QStringLiteral("23"));
    for (int port : {9, 10, 11}) {
        QCOMPARE(sheet.data.gPortArray.at(port).tenant1_no, QString());
        QCOMPARE(sheet.data.gPortArray.at(port).tenant2_no, QString());
    }
    QVERIFY(sheet.data.portsLosingNumbers.empty());
}

void CardLayoutRuleTest::pastedCardsReachTheLayout()
{
    // Goes through the window's Paste command instead of edit(), with the validation installed in
    // the services the window is opened with.
    WindowHarness h(layoutRow(999, 13, 3) + catalogue());
    installAfterEditValidation(h.services);
    h.setList({mmcItem(999)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    h.messages();
    SheetData& data = h.workspace->data();
    data.gCardOfSlot.fill(kCardBefore);
    data.gCardPortType.fill(kDeviceBefore);
    Grid& grid = window->form().grdForm;
    // KEEP shows whether the refused row gets its old text back. Row 4 is slot 3, which has ports
    // and would accept the card, so its staying empty proves that the paste stopped.
    grid.setTextMatrix(3, 1, QStringLiteral("KEEP"));
    grid.setTextMatrix(4, 1, QString());

    // Slots 0 and 1 take the card; slot 2 has no ports and ends the paste.
    h.services.clipboard->setText(QStringLiteral("station8"));
    // One copied text serves all four selected rows, and each row reached is checked as an edit of
    // its own.
    grid.Select(1, 1, 4, 1);
    window->ExcutetbrChildFunction(SheetWindow::Command::Paste);

    QCOMPARE(changedSlots(data), QStringLiteral("0:2 3:2"));
    // The card leaves eight of slot 0's 16 ports over but fits slot 1 exactly, so only 8 to 15
    // lose their numbers.
    QCOMPARE(changedPorts(data), QStringLiteral("0-7:7 8-15:255 16-23:7"));
    QCOMPARE(data.portsLosingNumbers, portSet("8-15"));
    QCOMPARE((QStringList{grid.TextMatrix(1, 1), grid.TextMatrix(2, 1), grid.TextMatrix(3, 1),
                          grid.TextMatrix(4, 1)}),
             (QStringList{"STATION8", "STATION8", "KEEP", ""}));
    QCOMPARE(h.messages(), QStringList{kRefusedCard});
    // The refusal in row 3 leaves the edit invalid, although the cards in rows 1 and 2 were
    // accepted and stay.
    QVERIFY(!window->edit().gEditValid);
}

VARNIK_TEST_GUILESS_MAIN(CardLayoutRuleTest)
} // namespace card_layout_rule_test
#include "card_layout_rule_test.moc"
