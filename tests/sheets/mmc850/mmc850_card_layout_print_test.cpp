// The card layout 999 printed to the file from tables 999 and 9991, each
// line after its line end, and previewed from the sheet's slot rows with
// the ports of each card that have a device.

#include <QtTest>

#include "support/test_main.h"

#include "card_layout_fixture.h"
#include "print/print_lines.h"

namespace mmc850_card_layout_print_test {

namespace cl = cardlayouttest;
using printlines::fillLeft;

namespace {

// A print entry: "(01) " + device, filled to 22.
QByteArray entry(int number, const QString& device)
{
    return fillLeft(QStringLiteral("(%1) ").arg(number, 2, 10, QChar(u'0')) + device, 22)
        .toLatin1();
}

// A preview entry: "(" + the place filled to 2 + ") " + device filled to 18.
QString shown(int place, const QString& device)
{
    return u'(' + fillLeft(QString::number(place), 2) + QStringLiteral(") ") + fillLeft(device, 18);
}

const QByteArray kTitle = "[ TITLE ]\r\n";
const QByteArray kEnd = "\r\n\r\n";
const QByteArray kNext = "\r\n       ";

// Ports of a card: places 0 on at `cabinet`, `slot`, numbered from `first`.
QString cardPorts(int first, int cabinet, int slot, const QList<int>& devices)
{
    QString sql;
    for (int i = 0; i < devices.size(); ++i)
        sql += portRecord(first + i, devices.at(i), cabinet, slot, i);
    return sql;
}

// The names of a cabinet's slot rows: "SLOT01" on for the first `numbered`,
// then the names the rows show in place of their numbers.
QStringList rowNames(int numbered, const QStringList& named)
{
    QStringList names;
    for (int slot = 1; slot <= numbered; ++slot)
        names << QStringLiteral("SLOT%1").arg(slot, 2, 10, QChar(u'0'));
    return names + named;
}

// The slot lines of cabinet `cabinet` (from 1), a line a row named as in
// `names`, in their order: `cards` gives what follows " : " on the line of
// a slot holding a card, by its row's name; every other row is empty.
QByteArray cabinetLines(int cabinet, const QStringList& names,
                        const QMap<QString, QByteArray>& cards = {})
{
    QByteArray bytes;
    for (const QString& name : names)
        bytes += QStringLiteral("\r\n( CAB%1-%2 : ").arg(cabinet).arg(name).toLatin1() +
                 cards.value(name, "None )");
    return bytes;
}

const QStringList kKind1Rows = rowNames(9, {"KVD-OP1", "KVD-OP2", "KVD-OP3"});
const QStringList kKind5FirstRows = rowNames(8, {"GXR-OP1", "GXR-OP2", "GXR-OP3", "KVD-OP3"});
const QStringList kKind5Rows = rowNames(9, {"NWZ-OP1", "NWZ-OP2", "NWZ-OP3"});

} // namespace

class Mmc850CardLayoutPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printFile_data();
    void printFile();
    void printOfSlotsWithoutRecords();
    void preview();
    void previewOfSmallKind();
};

void Mmc850CardLayoutPrintTest::printFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QByteArray>("bytes");

    // Every slot row the sheet shows prints, an empty one as such.
    QTest::newRow("five ports, lines of three and two")
        << 5 << slotRecord(1, 0, 26) + cardPorts(200, 1, 0, {0, 25, 7, 5, 15})
        << kTitle + cabinetLines(1, kKind5FirstRows) +
               cabinetLines(2, kKind5Rows,
                            {{"SLOT01", "STN 16 )\r\n PORTS: " + entry(1, "SINGLE LINE") +
                                            entry(2, "KEY PHONE 8") + entry(3, "CO LINE") + kNext +
                                            entry(4, "DOOR PHONE") + entry(5, "PAGING")}}) +
               cabinetLines(3, kKind5Rows) + kEnd;
    // The first cabinet keeps its option slots in another order than its
    // rows: each prints under the row that shows it, in the rows' order.
    QTest::newRow("option slots under their rows")
        << 5
        << slotRecord(0, 8, 28) + slotRecord(0, 9, 26) + slotRecord(0, 11, 23) +
               cardPorts(160, 0, 8, {7})
        << kTitle +
               cabinetLines(1, kKind5FirstRows,
                            {{"GXR-OP1", "STN 16 )"},
                             {"GXR-OP3", "STN 32 )"},
                             {"KVD-OP3", "TRK 8 )\r\n PORTS: " + entry(1, "CO LINE")}}) +
               cabinetLines(2, kKind5Rows) + cabinetLines(3, kKind5Rows) + kEnd;
    QTest::newRow("exactly three ports")
        << 1 << slotRecord(0, 2, 28) + cardPorts(64, 0, 2, {7, 7, 7})
        << kTitle +
               cabinetLines(1, kKind1Rows,
                            {{"SLOT03", "TRK 8 )\r\n PORTS: " + entry(1, "CO LINE") +
                                            entry(2, "CO LINE") + entry(3, "CO LINE")}}) +
               kEnd;
    QTest::newRow("ports without a device, and a device without a row")
        << 1 << slotRecord(0, 1, 26) + cardPorts(32, 0, 1, {-1, 255, 99})
        << kTitle +
               cabinetLines(1, kKind1Rows,
                            {{"SLOT02", "STN 16 )\r\n PORTS: " + entry(1, "None") +
                                            entry(2, "None") + entry(3, "None")}}) +
               kEnd;
    QTest::newRow("empty slots, and a card without a row with its ports")
        << 1
        << slotRecord(0, 0, 255) + slotRecord(0, 1, -1) + slotRecord(0, 8, 99) +
               cardPorts(0, 0, 0, {0}) + cardPorts(176, 0, 8, {25})
        << kTitle +
               cabinetLines(1, kKind1Rows,
                            {{"SLOT09", "None )\r\n PORTS: " + entry(1, "KEY PHONE 8")}}) +
               kEnd;
    QTest::newRow("MISC in slot 12 lists slot 10's ports, another card in 11 none")
        << 1
        << slotRecord(0, 10, 28) + slotRecord(0, 11, 42) + cardPorts(180, 0, 9, {12, 5}) +
               cardPorts(192, 0, 10, {15})
        << kTitle +
               cabinetLines(1, kKind1Rows,
                            {{"KVD-OP2", "TRK 8 )"},
                             {"KVD-OP3",
                              "MISC )\r\n PORTS: " + entry(1, "MUSIC") + entry(2, "DOOR PHONE")}}) +
               kEnd;
    // A record of a cabinet the kind lacks prints after the shown ones.
    QTest::newRow("a cabinet the sheet does not show")
        << 1 << slotRecord(1, 3, 28)
        << kTitle + cabinetLines(1, kKind1Rows) + "\r\n( CAB2-SLOT04 : TRK 8 )" + kEnd;
    const QString small = slotRecord(0, 0, 0) + slotRecord(0, 1, 1) + slotRecord(0, 2, 2) +
                          slotRecord(0, 3, 255) + portRecord(0, 7) + portRecord(1, 7) +
                          portRecord(4, 26) + portRecord(8, 5) + portRecord(9, 5) +
                          portRecord(10, 5) + portRecord(11, 5);
    const QByteArray smallBytes =
        kTitle + "\r\n( CAB1-SLOT1 : SMALL 0 )\r\n PORTS: " + entry(1, "CO LINE") +
        entry(2, "CO LINE") + "\r\n( CAB1-SLOT2 : SMALL 1 )\r\n PORTS: " + entry(5, "COMPACT 12") +
        "\r\n( CAB1-SLOT3 : SMALL 2 )\r\n PORTS: " + entry(9, "DOOR PHONE") +
        entry(10, "DOOR PHONE") + entry(11, "DOOR PHONE") + kNext + entry(12, "DOOR PHONE") +
        "\r\n( CAB1-SLOT4 : None )" + kEnd;
    QTest::newRow("kind 17, four ports a slot by number") << 17 << small << smallBytes;
    QTest::newRow("kind 18") << 18 << small << smallBytes;
}

void Mmc850CardLayoutPrintTest::printFile()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QByteArray, bytes);

    cl::Sheet sheet(rows, kind);
    QCOMPARE(printedSectionBytes(sheet, 999), bytes);
}

// Kind 9 gives slot 1 its main card by default: the sheet shows it with
// no record, and the print too, among the slots the table holds, an empty
// table included; each slot under the name its row shows.
void Mmc850CardLayoutPrintTest::printOfSlotsWithoutRecords()
{
    const QStringList rows{"BASE",      "O.SLI",     "MISC",      "Uni-Slot1",
                           "Uni-Slot2", "Uni-Slot3", "Uni-Slot4", "Uni-Slot5",
                           "Uni-Slot6", "Uni-Slot7", "SLOT11",    "SLOT12"};
    for (const QString& records : {QString(), slotRecord(0, 3, 0)}) {
        cl::Sheet sheet(records, 9);
        sheet.open();
        QCOMPARE(sheet.grid().TextMatrix(1, 1), QStringLiteral("MAIN CPU"));
        QMap<QString, QByteArray> cards{{"BASE", "MAIN CPU )"}};
        if (!records.isEmpty())
            cards.insert("Uni-Slot1", "MAIN CPU )");
        QCOMPARE(printedSectionBytes(sheet, 999), kTitle + cabinetLines(1, rows, cards) + kEnd);
    }
}

void Mmc850CardLayoutPrintTest::preview()
{
    cl::Sheet sheet(slotRecord(1, 0, 26) + slotRecord(1, 3, 23) + slotRecord(1, 5, 28) +
                        cardPorts(200, 1, 0, {0, -1, 25, 255, 7, 5, 15}) +
                        portRecord(250, 12, 1, 3, 12) + portRecord(270, 7, 1, 5, 0),
                    5);
    sheet.open(1);
    Grid copy(sheet.grid());
    // Left out by the range selection.
    copy.setRowHeight(6, 0);
    PreviewSheet on;
    on.groupLabel = QStringLiteral("CABINET");
    on.groupText = QStringLiteral(" 2 ");
    on.groupIndex = 1;

    QStringList expected{"( CABINET : 2 )",
                         "SLOT : 1             CARD : STN 16",
                         u' ' + shown(0, "SINGLE LINE") + shown(2, "KEY PHONE 8") +
                             shown(4, "CO LINE"),
                         u' ' + shown(5, "DOOR PHONE") + shown(6, "PAGING"),
                         "SLOT : 2             CARD : ",
                         "SLOT : 3             CARD : ",
                         "SLOT : 4             CARD : STN 32",
                         u' ' + shown(12, "MUSIC"),
                         "SLOT : 5             CARD : "};
    for (int slot = 7; slot <= 9; ++slot)
        expected << QStringLiteral("SLOT : %1             CARD : ").arg(slot);
    for (int n = 1; n <= 3; ++n)
        expected << QStringLiteral("SLOT : NWZ-OP%1       CARD : ").arg(n);
    QCOMPARE(::previewedLines(sheet, 999, on, &copy), expected);
}

void Mmc850CardLayoutPrintTest::previewOfSmallKind()
{
    // Row 1 left out still counts: row 2 lists ports 4 to 7.
    cl::Sheet sheet(portRecord(0, 7) + portRecord(4, 26) + portRecord(7, 5), 17);
    sheet.open();
    Grid copy(sheet.grid());
    copy.setRowHeight(1, 0);
    for (int row = 5; row < copy.Rows(); ++row)
        copy.setRowHeight(row, 0);
    PreviewSheet on;
    on.groupLabel = QStringLiteral("CABINET");
    on.groupText = QStringLiteral("1");
    on.groupIndex = 0;

    QCOMPARE(::previewedLines(sheet, 999, on, &copy),
             (QStringList{"( CABINET : 1 )", "SLOT : 2             CARD : SMALL 1",
                          u' ' + shown(4, "COMPACT 12") + shown(7, "DOOR PHONE"),
                          "SLOT : 3             CARD : SMALL 2",
                          "SLOT : 4             CARD : SMALL 3"}));
}

VARNIK_TEST_MAIN(Mmc850CardLayoutPrintTest)
} // namespace mmc850_card_layout_print_test
#include "mmc850_card_layout_print_test.moc"
