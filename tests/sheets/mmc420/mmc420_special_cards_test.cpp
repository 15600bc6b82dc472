// The special-card port sheets: 436 lists its ports only when the card
// layout holds an expansion card (card 38) and keeps seven option words a
// port; 437 lists the lines, the ports of the kind's card slots and the DID
// and E&M lines once each and keeps a code of 4 bytes a port. Both keep the
// records of ports the sheet does not list, and print them with the ports
// the sheet shows without a record; 436 without its card says there is no
// data, as its sheet does.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"

namespace mmc420_special_cards_test {

using namespace mmc420test;

namespace {

QString line411(int port, int line)
{
    return portRecord(411, port, QStringLiteral("%1, 0").arg(line));
}

} // namespace

class Mmc420SpecialCardsTest : public QObject
{
    Q_OBJECT

private slots:
    void cardOptions_data();
    void cardOptions();
    void cardOptionsPrint_data();
    void cardOptionsPrint();
    void codeRows();
    void codes();
    void codesPrint();
};

void Mmc420SpecialCardsTest::cardOptions_data()
{
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("no card 38: no rows, nothing saved") << cardRow(0, 3, "22") << QStringList{};
    QTest::newRow("a card 38 anywhere: the hybrid phones of the tenant")
        << cardRow(0, 3, "22") + cardRow(1, 5, "38") << QStringList{"30|301", "31|302"};
}

void Mmc420SpecialCardsTest::cardOptions()
{
    QFETCH(QString, cards);
    QFETCH(QStringList, rows);

    // Port 9 is on no row: its record stays whatever the sheet holds.
    Sheet420 sheet(cards + portRecord(436, 31, "1, NULL, 255, 0, 1, 0, 1") +
                   portRecord(436, 9, "1, 1, 1, 1, 1, 1, 1"));
    const QStringList before = sheet.stored(436);
    sheet.show(436);
    QCOMPARE(sheet.portRows(), rows);
    if (rows.isEmpty()) {
        QVERIFY_RESULT(sheet.save(436));
        QCOMPARE(sheet.stored(436), before);
        return;
    }
    QCOMPARE(sheet.cells("301").join(u'|'), QStringLiteral("OFF|OFF|OFF|OFF|OFF|OFF|OFF"));
    QCOMPARE(sheet.cells("302").join(u'|'), QStringLiteral("ON|OFF|OFF|OFF|ON|OFF|ON"));
    sheet.type("301", 8, QStringLiteral("ON"));
    sheet.type("302", 2, QString());
    QVERIFY_RESULT(sheet.save(436));
    // Null and 255 left as shown stay; port 30 had no record and was typed.
    QCOMPARE(sheet.stored(436),
             (QStringList{"31|0|<null>|255|0|1|0|1", "9|1|1|1|1|1|1|1", "30|0|0|0|0|0|0|1"}));
    // Saving again edits the same records.
    sheet.show(436);
    QVERIFY_RESULT(sheet.save(436));
    QCOMPARE(sheet.stored(436).size(), 3);

    // A word that is no option word refuses the save.
    sheet.type("301", 4, QStringLiteral("MAYBE"));
    verifyRefused(sheet, 436, 0, sheet.stored(436), QStringLiteral("is not one of the words"));
}

void Mmc420SpecialCardsTest::cardOptionsPrint_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<QStringList>("lines"); // after the title line

    // Lines end the section with two line ends; the no-data text has none
    // of its own.
    const QStringList ends{"", ""};
    const QString record30 = portRecord(436, 30, "1, NULL, 255, 0, 1, 0, 1");
    // Port 9 has no tenant-1 number.
    const QString record9 = portRecord(436, 9, "1, 1, 1, 1, 1, 1, 1");
    const QStringList port301{"( 301) RING         : ON   HOLD         : OFF  PAGE         : OFF  ",
                              "       DND          : OFF  FORWARD      : ON   PICKUP       : OFF  ",
                              "       MONITOR      : ON   "};
    auto unset = [](const QString& number) {
        return QStringList{"( " + number +
                               ") RING         : OFF  HOLD         : OFF  PAGE         : OFF  ",
                           "       DND          : OFF  FORWARD      : OFF  PICKUP       : OFF  ",
                           "       MONITOR      : OFF  "};
    };
    QTest::newRow("card 38: the records, then the port without one")
        << cardRow(1, 5, "38") + record9 + record30 << port301 + unset("302") + ends;
    QTest::newRow("card 38 over an empty table: every port the sheet shows")
        << cardRow(1, 5, "38") << unset("301") + unset("302") + ends;
    QTest::newRow("no card 38: no data, records or not")
        << cardRow(0, 3, "22") + record30 << QStringList{"No Data", ""};
    QTest::newRow("no card 38 over an empty table: no data")
        << QString() << QStringList{"No Data", ""};
}

// The print shows what the sheet shows, also from an empty table.
void Mmc420SpecialCardsTest::cardOptionsPrint()
{
    QFETCH(QString, work);
    QFETCH(QStringList, lines);

    Sheet420 sheet(work);
    QCOMPARE(printedSection(sheet, 436), (QStringList{"[ TITLE ]"} + lines));
}

void Mmc420SpecialCardsTest::codeRows()
{
    // Kind 5 keeps card 22 of cabinet 0 slot 8 on ports 176 to 191; port 176
    // is a line too and port 4 a DID line: each listed once.
    Sheet420 sheet(cardRow(0, 8, "22") + planRow(176, 7, "3176") + planRow(180, 0, "3180") +
                       line411(4, 2) + line411(20, 3) + line411(21, 1),
                   5);
    sheet.show(437);
    QCOMPARE(sheet.portRows(),
             (QStringList{"20|201", "3|701", "4|702", "5|703", "176|3176", "180|3180"}));
}

void Mmc420SpecialCardsTest::codes()
{
    // Port 21 is on no row of the sheet: its record stays.
    Sheet420 sheet(line411(20, 2) + portRecord(437, 3, "'  AB '") + portRecord(437, 21, "'KEEP'"));
    sheet.show(437);
    QCOMPARE(sheet.cells("701"), QStringList{"AB"});
    QCOMPARE(sheet.cells("201"), QStringList{""});
    sheet.type("702", 2, QStringLiteral("ABCDEF"));
    sheet.type("201", 2, QStringLiteral(" Z "));
    QVERIFY_RESULT(sheet.save(437));
    // 701 left as shown keeps its blanks; 703 had no record and gets none.
    QCOMPARE(sheet.stored(437), (QStringList{"3|  AB ", "21|KEEP", "20|Z", "4|ABCD"}));
    sheet.show(437);
    QCOMPARE(sheet.cells("702"), QStringList{"ABCD"});
}

void Mmc420SpecialCardsTest::codesPrint()
{
    // Twelve numbered ports, among them one off the sheet (202), and two
    // without a tenant-1 number that leave no gap; then the lines the sheet
    // lists without a record, blank as it shows them.
    QString work = portRecord(437, 9, "'NO'") + portRecord(437, 23, "'NO'");
    for (int i = 0; i < 10; ++i) {
        work += planRow(40 + i, 7, QString::number(801 + i));
        work += portRecord(437, 40 + i,
                           i == 3 ? QStringLiteral("NULL") : QStringLiteral("'C%1'").arg(i));
    }
    work += portRecord(437, 21, "' KEEP '") + portRecord(437, 3, "'  '");
    Sheet420 sheet(work);
    QCOMPARE(printedLines(sheet, 437),
             (QStringList{"( 801) C0     ( 802) C1     ( 803) C2     ( 804)        ( 805) C4     ",
                          "( 806) C5     ( 807) C6     ( 808) C7     ( 809) C8     ( 810) C9     ",
                          "( 202) KEEP   ( 701)        ( 702)        ( 703)        "}));
}

VARNIK_TEST_GUILESS_MAIN(Mmc420SpecialCardsTest)
} // namespace mmc420_special_cards_test
#include "mmc420_special_cards_test.moc"
