// Where the card-move grid lets a card go: never where another card goes
// (compared by cabinet and slot, whatever the texts), and the card of slot 8,
// whose sixteen ports follow it, never where fewer ports are.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/card_grid_fixture.h"

namespace card_places_test {

class CardPlacesTest : public QObject
{
    Q_OBJECT

private slots:
    void slot8CardNeedsItsPorts_data();
    void slot8CardNeedsItsPorts();
    void onePlaceByTwoTexts_data();
    void onePlaceByTwoTexts();
};

void CardPlacesTest::slot8CardNeedsItsPorts_data()
{
    QTest::addColumn<int>("card"); // in slot 8
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("room"); // the place's ports when refused; -1 taken
    QTest::addColumn<QString>("move");

    // The GXR slots of cabinet 0: slot 10 keeps the control board's eight
    // ports 192-199, slots 9 and 11 none.
    QTest::newRow("MISC to the 2nd GXR slot, 8 ports")
        << 42 << "2nd slot of GXR Card" << 8 << "42,1,8";
    QTest::newRow("XOB to the 1st GXR slot, none") << 43 << "1st slot of GXR" << 0 << "43,1,8";
    QTest::newRow("CID to the 3rd GXR slot, none") << 38 << "3rd slot of GXR Card" << 0 << "38,1,8";
    QTest::newRow("MISC to the KVD slot, its own 16")
        << 42 << "3rd slot of KVD Card" << -1 << "42,0,8";
    QTest::newRow("an ordinary card to a slot of 32") << 27 << "Cabinet2-Slot1" << -1 << "27,1,0";
    QTest::newRow("an ordinary card to an empty slot of 16")
        << 27 << "Cabinet1-Slot8" << -1 << "27,0,7";
    QTest::newRow("an ordinary card to slot 8 of cabinet 2, 16 ports")
        << 27 << "Cabinet3-Slot9" << -1 << "27,2,8";
}

void CardPlacesTest::slot8CardNeedsItsPorts()
{
    QFETCH(int, card);
    QFETCH(QString, entry);
    QFETCH(int, room);
    QFETCH(QString, move);
    GridRig rig(1, {{0, 23}, {1, 23}, {2, 23}, {3, 28}, {4, 28}, {5, 28}, {6, 28}, {8, card}});
    const QString before = rig.grid().text(2, 3);
    const bool placed = rig.choose(2, entry);
    QCOMPARE(placed, room < 0);
    QCOMPARE(rig.move(0), move);
    if (placed) {
        QCOMPARE(rig.messages(), QStringList());
        QCOMPARE(rig.grid().text(2, 3), entry);
        return;
    }
    QCOMPARE(rig.messages(), QStringList{rig.text(9130).arg(16).arg(room)});
    QCOMPARE(rig.grid().text(2, 3), before);
    // The refused move never reaches the conversion.
    rig.dialog->start(QStringLiteral("new"));
    QCOMPARE(rig.converted.size(), 1);
    QCOMPARE(rig.converted.first().CardMoves[0].target_slot, 8);
}

void CardPlacesTest::onePlaceByTwoTexts_data()
{
    QTest::addColumn<Cards>("cards");
    QTest::addColumn<int>("row");       // the grid row edited
    QTest::addColumn<QString>("entry"); // names the place another row holds
    QTest::addColumn<QString>("held");  // that row's text

    // Slot 8's proposal is cabinet 1, slot 8, shown in its own words.
    QTest::newRow("Cabinet2-Slot9 is the proposal CAB2-SLOT9")
        << Cards{{8, 27}, {9, 28}} << 3 << "Cabinet2-Slot9"
        << "CAB2-SLOT9";
    // The XOB list names slot 9 without "Card".
    QTest::newRow("1st slot of GXR is 1st slot of GXR Card")
        << Cards{{9, 37}, {11, 43}} << 5 << "1st slot of GXR"
        << "1st slot of GXR Card";
}

void CardPlacesTest::onePlaceByTwoTexts()
{
    QFETCH(Cards, cards);
    QFETCH(int, row);
    QFETCH(QString, entry);
    QFETCH(QString, held);
    GridRig rig(1, cards);
    const QList<CardMove> before{rig.grid().moves().begin(), rig.grid().moves().end()};
    const QString shown = rig.grid().text(row, 3);
    QVERIFY(!rig.choose(row, entry));
    QCOMPARE(rig.messages(), QStringList{rig.text(9158)});
    QCOMPARE(rig.grid().text(row, 3), shown);
    QCOMPARE((QList<CardMove>{rig.grid().moves().begin(), rig.grid().moves().end()}), before);
    // The other row still holds the place in its own words.
    bool found = false;
    for (int other = 2; other < 6; ++other)
        found = found || (other != row && rig.grid().text(other, 3) == held);
    QVERIFY(found);
}

VARNIK_TEST_MAIN(CardPlacesTest)
} // namespace card_places_test
#include "card_places_test.moc"
