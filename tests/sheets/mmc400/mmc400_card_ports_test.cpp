// The card port sheet 416: the ports of its line types, then the ports of
// the kind's card slots and the lines 2 and 3 of table 411, each port with
// a number in the tenant and listed once; an option word and a number per
// port, saved and shown again, printed a line per port and previewed a
// line per row.

#include <QtTest>

#include "support/test_main.h"

#include "mmc400_fixture.h"

namespace mmc400_card_ports_test {

using namespace mmc400test;

namespace {

QString cardSlot(int cabinet, int slot, int card)
{
    return QStringLiteral("INSERT INTO \"999\" VALUES (%1, %2, %3, NULL);\n")
        .arg(cabinet)
        .arg(slot)
        .arg(card);
}

QString line411(int port, int line)
{
    return lineRecord(411, port, QStringLiteral("%1, 0").arg(line));
}

} // namespace

class Mmc400CardPortsTest : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void roundTrip();
    void refused_data();
    void refused();
    void printAndPreview();
};

void Mmc400CardPortsTest::rows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("rows");

    // Kind 5 stores the KVD option card in slot 8 of cabinet 0 and its
    // port_info row is slot 11 (ports 176-191). Port 177 has no number,
    // port 176 is a line too, port 4 a DID line: each listed once.
    const QString kind5 = cardSlot(0, 8, 22) + cardSlot(1, 3, 22) + cardSlot(1, 4, 27) +
                          planRow(176, 7, "3176") + planRow(177, 0, "") +
                          planRow(178, 0, "", "4178") + planRow(296, 0, "3296") +
                          planRow(312, 0, "3312") + line411(4, 2) + line411(8, 3) + line411(5, 1);
    QTest::newRow("kind 5: card 22 slots, cabinet 0 mapped, lines 2 and 3")
        << 5 << 0 << kind5
        << QStringList{"8|201", "3|701", "4|702", "5|703", "176|3176", "296|3296"};
    QTest::newRow("kind 5, tenant 2: the numbers of tenant 2")
        << 5 << 1 << kind5 << QStringList{"6|702", "8|2201", "3|2701", "5|2703", "178|4178"};
    QTest::newRow("kind 12: card 26, not card 22")
        << 12 << 0
        << cardSlot(0, 1, 26) + cardSlot(0, 2, 22) + planRow(18, 0, "318") + planRow(21, 0, "321") +
               planRow(22, 0, "322") + line411(8, 3)
        << QStringList{"8|201", "18|318", "21|321", "3|701", "4|702", "5|703"};
    QTest::newRow("kind 17: every slot of cabinet 20, whatever its card")
        << 17 << 0
        << cardSlot(20, 0, 2) + cardSlot(0, 0, 22) + planRow(0, 0, "300") + planRow(32, 5, "332") +
               planRow(35, 5, "335")
        << QStringList{"32|332", "35|335", "3|701", "4|702", "5|703"};
    QTest::newRow("kind 24: no card source") << 24 << 0 << cardSlot(0, 0, 22) + line411(8, 2)
                                             << QStringList{"8|201", "3|701", "4|702", "5|703"};
}

void Mmc400CardPortsTest::rows()
{
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(QString, work);
    QFETCH(QStringList, rows);

    HardwareSheet sheet(work, kind);
    sheet.show(416, tenant);
    QCOMPARE(sheet.portRows(), rows);
}

void Mmc400CardPortsTest::roundTrip()
{
    // Port 176 is a line and a card port: one row, one record.
    HardwareSheet sheet(cardSlot(0, 8, 22) + planRow(176, 7, "3176") + planRow(180, 0, "3180") +
                            lineRecord(416, 3, "2, 255") + lineRecord(416, 176, "NULL, 5"),
                        5);
    sheet.show(416);
    QCOMPARE(sheet.cells("701"), (QStringList{"No Ring", "0"}));
    QCOMPARE(sheet.cells("3176"), (QStringList{"Normal Ring", "5"}));
    QCOMPARE(sheet.cells("3180"), (QStringList{"Normal Ring", "0"}));
    sheet.type("701", 2, QString());
    sheet.type("3176", 2, QStringLiteral("Follow Trunk Ring"));
    sheet.type("3176", 3, QStringLiteral("12"));
    sheet.type("3180", 3, QStringLiteral(" "));
    QVERIFY_RESULT(sheet.save(416));
    QCOMPARE(sheet.storedOf(416, 3), QStringLiteral("3|0|255")); // 255 left as shown
    QCOMPARE(sheet.storedOf(416, 176), QStringLiteral("176|1|12"));
    QCOMPARE(sheet.storedOf(416, 180), QStringLiteral("180|0|0"));
    // 701, 3176, 3180: 702 and 703 have no record and are left as shown.
    QCOMPARE(sheet.stored(416).size(), 3);

    sheet.show(416);
    QCOMPARE(sheet.cells("701"), (QStringList{"Normal Ring", "0"}));
    QCOMPARE(sheet.cells("3176"), (QStringList{"Follow Trunk Ring", "12"}));
}

void Mmc400CardPortsTest::refused_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");

    QTest::newRow("no word of the sheet")
        << 2 << "Ring" << QStringLiteral("is not one of the words");
    QTest::newRow("a number the byte cannot hold")
        << 3 << "255" << QStringLiteral("is not a number this field can hold (0 to 254)");
    QTest::newRow("no number") << 3 << "x" << QStringLiteral("is not a number");
}

void Mmc400CardPortsTest::refused()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, said);

    HardwareSheet sheet(lineRecord(416, 4, "1, 1"));
    const QStringList before = sheet.stored(416);
    sheet.show(416);
    sheet.type("701", 2, QStringLiteral("No Ring"));
    sheet.type("702", col, typed);
    verifyRefused(sheet, 416, before, said);
}

void Mmc400CardPortsTest::printAndPreview()
{
    // Port 6 is numbered in tenant 2 alone: it prints nothing. 703 has no
    // record: it prints what the sheet shows for it, though the preview
    // below hides its row.
    HardwareSheet sheet(lineRecord(416, 3, "1, 7") + lineRecord(416, 6, "2, 2") +
                        lineRecord(416, 4, "255, NULL"));
    QCOMPARE(
        printedLines(sheet, 416),
        (QStringList{"( 701) RING TYPE : Follow Trunk Ring" + QString(13, u' ') + "TRUNK NO : 7",
                     "( 702) RING TYPE : Normal Ring                   TRUNK NO : 0",
                     "( 703) RING TYPE : Normal Ring                   TRUNK NO : 0"}));
    sheet.show(416);
    sheet.grid().setRowHeight(sheet.rowOf("703"), 0);
    QCOMPARE(previewedLines(sheet, 416),
             (QStringList{"( 701) RING TYPE: Follow Trunk Ring             TRUNK NO: 7",
                          "( 702) RING TYPE: Normal Ring                   TRUNK NO: 0"}));
}

VARNIK_TEST_MAIN(Mmc400CardPortsTest)
} // namespace mmc400_card_ports_test
#include "mmc400_card_ports_test.moc"
