// The card layout 999 as shown: the slot labels by kind and cabinet, the
// cards of the layout in memory by name, the ports of the slot-0 card, and
// the flag column that shows on-line only.

#include <QtTest>

#include "support/test_main.h"

#include "card_layout_fixture.h"

namespace mmc850_card_layout_test {

namespace cl = cardlayouttest;

namespace {

// Both ends count, so numbers(1, 9) gives nine labels "1" to "9"; a last below first gives an
// empty list.
QStringList numbers(int first, int last)
{
    QStringList shown;
    for (int n = first; n <= last; ++n)
        shown << QString::number(n);
    return shown;
}

// Uses the fill constructor of QStringList, so an empty text still makes count entries. Expected
// columns need this, because blank rows are compared too.
QStringList repeated(const QString& text, int count)
{
    return QStringList(count, text);
}

// The port grid rows of ports first to last on places 1 on, with their
// devices by name ("" for none).
QStringList portRows(int first, int last, const QHash<int, QString>& devices = {})
{
    // Place is port - first + 1, so portRows(400, 431) runs from "400|1|" to "431|32|". A port
    // missing from the hash gets the default empty string and its row ends in a bare bar.
    QStringList rows;
    for (int port = first; port <= last; ++port)
        rows << QStringLiteral("%1|%2|%3").arg(port).arg(port - first + 1).arg(devices.value(port));
    return rows;
}

} // namespace

// Qt Test pairs each slot with the _data function of the same name and runs it once per row. Every
// run builds its own sheet from the row's values, so no case depends on another or on their order.
class Mmc850CardLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void slotLabels_data();
    void slotLabels();
    void cardsAndPorts_data();
    void cardsAndPorts();
    void flagColumn_data();
    void flagColumn();
};

void Mmc850CardLayoutTest::slotLabels_data()
{
    // Names and types here must match the QFETCH calls in slotLabels(), and each row streams its
    // values in this order.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cabinet");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("cabinets");

    const QStringList kvd{"KVD-OP1", "KVD-OP2", "KVD-OP3"};
    QTest::newRow("kind 1") << 1 << 0 << numbers(1, 9) + kvd << false;
    QTest::newRow("kind 30") << 30 << 0
                             << numbers(1, 9) + QStringList{"KVD2-OP1", "KVD2-OP2", "KVD2-OP3"}
                             << false;
    // Only eight plain numbers here: the option slots take rows 9 to 12, three GXR labels and then
    // KVD-OP3. Cabinets 1 and 2 go back to nine numbers and three NWZ labels, so every list still
    // has twelve entries.
    QTest::newRow("kind 5 cabinet 0")
        << 5 << 0 << numbers(1, 8) + QStringList{"GXR-OP1", "GXR-OP2", "GXR-OP3", "KVD-OP3"}
        << true;
    QTest::newRow("kind 5 cabinet 2")
        << 5 << 2 << numbers(1, 9) + QStringList{"NWZ-OP1", "NWZ-OP2", "NWZ-OP3"} << true;
    QTest::newRow("kind 34 cabinet 0")
        << 34 << 0 << numbers(1, 8) + QStringList{"GXR2-OP1", "GXR2-OP2", "GXR2-OP3", "KVD2-OP3"}
        << true;
    QTest::newRow("kind 34 cabinet 1")
        << 34 << 1 << numbers(1, 9) + QStringList{"NWZ2-OP1", "NWZ2-OP2", "NWZ2-OP3"} << true;
    // Named slots end at the tenth row; the last two fall back to their plain numbers.
    QTest::newRow("kind 9") << 9 << 0
                            << QStringList{"BASE",      "O.SLI",     "MISC",      "Uni-Slot1",
                                           "Uni-Slot2", "Uni-Slot3", "Uni-Slot4", "Uni-Slot5",
                                           "Uni-Slot6", "Uni-Slot7", "11",        "12"}
                            << false;
    QTest::newRow("kind 17") << 17 << 0 << numbers(1, 12) << false;
    QTest::newRow("kind 19") << 19 << 0 << numbers(1, 12) << false;
    QTest::newRow("kind 21") << 21 << 0
                             << QStringList{"BASE 0", "BASE 1",    "BASE 2",
                                            "MISC",   "Exp. Slot", "Opt. Slot"} +
                                    numbers(7, 12)
                             << false;
}

void Mmc850CardLayoutTest::slotLabels()
{
    QFETCH(int, kind);
    QFETCH(int, cabinet);
    QFETCH(QStringList, labels);
    QFETCH(bool, cabinets);

    // No stored rows are given, so the labels must come from kind and cabinet alone.
    cl::Sheet sheet(QString(), kind);
    sheet.open(cabinet);
    QCOMPARE(sheet.column(0), labels);
    // The cabinet choice is enabled only for the rows of kinds 5 and 34, yet its list holds three
    // entries for every kind.
    QCOMPARE(sheet.form.cboGroup.Enabled(), cabinets);
    QCOMPARE(sheet.form.cboGroup.ListCount(), 3);
}

void Mmc850CardLayoutTest::cardsAndPorts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cabinet");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<QStringList>("ports");

    // Twelve blanks rather than an empty list, since the card column has a row for each slot even
    // when no card is named.
    const QStringList none = repeated(QString(), 12);
    // Card 26 in slot 0 gives ports 0 to 15. Port 2, whose device is given as -1, keeps its row
    // with a blank name, just like the ports that have no record.
    QTest::newRow("kind 1, the ports cut to the card's 16")
        << 1 << 0
        << slotRecord(0, 0, 26) + slotRecord(0, 3, 28) + portRecord(0, 0) + portRecord(1, 25) +
               portRecord(2, -1)
        << QStringList{"STN 16", "", "", "TRK 8"} + repeated(QString(), 8)
        << portRows(0, 15, {{0, "SINGLE LINE"}, {1, "KEY PHONE 8"}});
    QTest::newRow("kind 5 cabinet 2 lists ports 400-431")
        << 5 << 2 << slotRecord(2, 0, 23) + portRecord(400, 7, 2) + portRecord(431, 25, 2, 0, 31)
        << QStringList{"STN 32"} + repeated(QString(), 11)
        << portRows(400, 431, {{400, "CO LINE"}, {431, "KEY PHONE 8"}});
    // Stored slot 8 is shown last, and stored slots 9 to 11 move up one row: card 42 from slot 9
    // stands in row 9, the empty slot 10 in row 10, card 26 from slot 11 in row 11 and card 28
    // from slot 8 in row 12. Slot 0 is empty, so no ports are listed.
    QTest::newRow("kind 5 cabinet 0 keeps its option slots apart")
        << 5 << 0 << slotRecord(0, 8, 28) + slotRecord(0, 9, 42) + slotRecord(0, 11, 26)
        << repeated(QString(), 8) + QStringList{"MISC", "", "STN 16", "TRK 8"} << QStringList{};
    QTest::newRow("an empty slot 0 leaves the header")
        << 34 << 0 << QString() << none << QStringList{};
    // The name stays blank but the card still yields its eight ports. Card 99 in the next case
    // yields neither name nor ports.
    QTest::newRow("a card of other countries only")
        << 1 << 0 << slotRecord(0, 0, 77) + portRecord(0, 25) << none
        << portRows(0, 7, {{0, "KEY PHONE 8"}});
    QTest::newRow("a card without a row")
        << 1 << 0 << slotRecord(0, 0, 99) << none << QStringList{};
    // Card 23 and device 25 are named under other kinds, so the blanks here show that the stored
    // records are passed over for this kind.
    QTest::newRow("kind 19 keeps no cards")
        << 19 << 0 << slotRecord(0, 0, 23) + portRecord(0, 25) << none << QStringList{};
    // Nothing is stored, yet a card and 18 ports with devices appear: for this kind the layout
    // does not depend on records in the file.
    QTest::newRow("kind 9, the base board")
        << 9 << 0 << QString() << QStringList{"MAIN CPU"} + repeated(QString(), 11)
        << portRows(0, 17, [] {
               // Ports 16 and 17 differ from the sixteen before them, so the hash is seeded with
               // those two and the loop fills in 0 to 15.
               QHash<int, QString> devices{{16, "PAGING"}, {17, "MUSIC"}};
               for (int port = 0; port < 16; ++port)
                   devices.insert(port, "SINGLE LINE");
               return devices;
           }());
    QTest::newRow("kind 21") << 21 << 0 << QString()
                             << QStringList{"BASE0", "BASE1", "BASE2", "MISC"} +
                                    repeated(QString(), 8)
                             << portRows(0, 7, [] {
                                    QHash<int, QString> devices;
                                    for (int port = 0; port < 8; ++port)
                                        devices.insert(port, "HYBRID 8");
                                    return devices;
                                }());
    QTest::newRow("kind 17")
        << 17 << 0 << QString()
        << QStringList{"SMALL 0", "SMALL 1", "SMALL 2", "SMALL 3"} + repeated(QString(), 8)
        << portRows(0, 3, {{0, "CO LINE"}, {1, "CO LINE"}, {2, "CO LINE"}, {3, "CO LINE"}});
}

void Mmc850CardLayoutTest::cardsAndPorts()
{
    QFETCH(int, kind);
    QFETCH(int, cabinet);
    QFETCH(QString, rows);
    QFETCH(QStringList, cards);
    QFETCH(QStringList, ports);

    cl::Sheet sheet(rows, kind);
    sheet.open(cabinet);
    QCOMPARE(sheet.column(1), cards);
    QCOMPARE(sheet.ports(), ports);
    // Checked for every case, so the three columns must also be there when no port is listed.
    QCOMPARE(sheet.form.grdToll.Cols(), 3);
}

void Mmc850CardLayoutTest::flagColumn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("hidden");

    // At 2.09 and later, kinds 1, 16 and 37 show the word, and the column is hidden only off-line.
    // At 2.08, and for kinds 17 and 21, the cells are blank but the column keeps its width.
    QTest::newRow("2.09 off-line") << 1 << 209 << false << "OFF" << true;
    QTest::newRow("2.09 on-line") << 1 << 209 << true << "OFF" << false;
    QTest::newRow("2.08 on-line") << 1 << 208 << true << "" << false;
    QTest::newRow("2.08 off-line") << 1 << 208 << false << "" << false;
    QTest::newRow("kind 16 on-line") << 16 << 210 << true << "OFF" << false;
    QTest::newRow("kind 37 off-line") << 37 << 210 << false << "OFF" << true;
    QTest::newRow("kind 17") << 17 << 210 << false << "" << false;
    QTest::newRow("kind 21") << 21 << 210 << true << "" << false;
}

void Mmc850CardLayoutTest::flagColumn()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(bool, online);
    QFETCH(QString, shown);
    QFETCH(bool, hidden);

    // A flag stored set still shows unset: the flags are orders, not states.
    cl::Sheet sheet(QStringLiteral("INSERT INTO \"999\" VALUES (0, 0, 255, 1);\n") +
                        slotRecord(0, 1, 23),
                    kind, version, online);
    sheet.open();
    // Only slots 0 and 1 have records, but all twelve rows must show the same word, including the
    // slots the file says nothing about.
    QCOMPARE(sheet.column(2), repeated(shown, 12));
    // A hidden column is one of width 0; its cells keep their text, which is why the off-line rows
    // still expect "OFF".
    QCOMPARE(sheet.grid().ColWidth(2) == 0, hidden);
}

VARNIK_TEST_MAIN(Mmc850CardLayoutTest)
} // namespace mmc850_card_layout_test
#include "mmc850_card_layout_test.moc"
