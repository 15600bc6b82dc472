// The card-move grid: the cards of cabinet 0, slots 8 to 11, read from an
// accepted 500M or 500MP source with their proposed places, the places each
// card's list offers, and what an edit makes of the move.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/card_grid_fixture.h"

namespace card_moves_test {

// The cards of a 500M or 500MP board with every proposal.
const Cards kProposed{{8, 27}, {9, 37}, {10, 41}, {11, 40}};

// Three numberings meet in these tests. Source slots 8 to 11 are grid rows 2 to 5 and entries 0 to
// 3 of the moves, so row = slot - 6 and move = slot - 8. Targets are 0-based in a move but 1-based
// in the texts: "Cabinet2-Slot9" is cabinet 1, slot 8.
class CardMovesTest : public QObject
{
    Q_OBJECT

private slots:
    void fill_data();
    void fill();
    void namedPlaces_data();
    void namedPlaces();
    void ordinaryPlaces_data();
    void ordinaryPlaces();
    void placeTaken();
    void whatCanBeEdited();
};

void CardMovesTest::fill_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Cards>("cards");
    QTest::addColumn<QStringList>("cells"); // columns 1 to 3 of each card row
    // Each move reads "card,cabinet,slot" in the form GridRig::move() gives it; a slot of 255
    // means the card goes nowhere.
    QTest::addColumn<QStringList>("moves");

    // The proposals cross over: the card of slot 10 goes to slot 8 and that of slot 11 to slot 10,
    // while the card of slot 8 leaves for cabinet 1.
    QTest::newRow("500M with every proposal")
        << 1 << kProposed
        << QStringList{"3rd slot of KVD Card", "KEY 16",      "CAB2-SLOT9",
                       "1st slot of GXR Card", "R2",          "1st slot of GXR Card",
                       "2nd slot of GXR Card", "PROG MODULE", "3rd slot of KVD Card",
                       "3rd slot of GXR Card", "SVC 8",       "2nd slot of GXR Card"}
        << QStringList{"27,1,8", "37,0,9", "41,0,8", "40,0,10"};
    // The board changes the texts alone. The moves are the same as for the 500M.
    QTest::newRow("500MP: the places of the second board")
        << 31 << kProposed
        << QStringList{"3rd slot of KVD Card",  "KEY 16",      "CAB2-SLOT9",
                       "1st slot of GXR2 Card", "R2",          "1st slot of GXR2 Card",
                       "2nd slot of GXR2 Card", "PROG MODULE", "3rd slot of KVD2 Card",
                       "3rd slot of GXR2 Card", "SVC 8",       "2nd slot of GXR2 Card"}
        << QStringList{"27,1,8", "37,0,9", "41,0,8", "40,0,10"};
    // An empty slot and a Null card both give card 255. The unknown card 200 shows as "None" but
    // keeps its number in the move, and LAN has a name but no proposed place.
    QTest::newRow("no cards, an unknown card, Null, an unproposed one")
        << 2 << Cards{{9, 200}, {10, -1}, {11, 39}}
        << QStringList{"3rd slot of KVD Card", "None", "None",
                       "1st slot of GXR Card", "None", "None",
                       "2nd slot of GXR Card", "None", "None",
                       "3rd slot of GXR Card", "LAN",  "None"}
        << QStringList{"255,0,255", "200,0,255", "255,0,255", "39,0,255"};
}

void CardMovesTest::fill()
{
    QFETCH(int, kind);
    QFETCH(Cards, cards);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, moves);
    GridRig rig(kind, cards);
    QStringList shownCells;
    QStringList shownMoves;
    // The card rows start at 2, and column 0 counts them from 1.
    for (int row = 2; row < 6; ++row) {
        QCOMPARE(rig.grid().text(row, 0), QString::number(row - 1));
        for (int column = 1; column < 4; ++column)
            shownCells << rig.grid().text(row, column);
        // move() takes the position in the moves, not the grid row, hence the 2 taken off.
        shownMoves << rig.move(row - 2);
    }
    QCOMPARE(shownCells, cells);
    QCOMPARE(shownMoves, moves);
    const bool p = kind >= 30;
    QCOMPARE(rig.grid().text(0, 1), (p ? "Kelt500MP " : "Kelt500M ") + rig.text(352));
    QCOMPARE(rig.grid().text(0, 3), (p ? "Kelt500LP " : "Kelt500L ") + rig.text(352));
    // Start hands the moves on.
    rig.dialog->start(QStringLiteral("new"));
    QCOMPARE(rig.converted.size(), 1);
    // Compares the whole array, so the conversion must receive what the grid held when Start was
    // pressed.
    QCOMPARE(rig.converted.first().CardMoves, rig.grid().moves());
}

void CardMovesTest::namedPlaces_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("list");
    // The position in the list, which is what afterEdit takes: 0 is "None" and -1 stands for no
    // choice.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("move");

    // The KVD place is slot 8 of cabinet 0, so a card without a proposal goes from slot 255 to 8.
    QTest::newRow("LAN in slot 10 to the KVD place")
        << 1 << 39 << 10 << QStringList{"None", "3rd slot of KVD Card"} << 1 << "39,0,8";
    QTest::newRow("LAN on 500MP") << 31 << 39 << 10 << QStringList{"None", "3rd slot of KVD2 Card"}
                                  << 1 << "39,0,8";
    QTest::newRow("LAN to none") << 1 << 39 << 10 << QStringList{"None", "3rd slot of KVD Card"}
                                 << 0 << "39,0,255";
    // Slot 8 proposes cabinet 1; a named place is on cabinet 0.
    QTest::newRow("MISC in slot 8 to the KVD place")
        << 1 << 42 << 8 << QStringList{"None", "3rd slot of KVD Card", "2nd slot of GXR Card"} << 1
        << "42,0,8";
    QTest::newRow("XOB") << 1 << 43 << 11 << QStringList{"None", "1st slot of GXR"} << 1
                         << "43,0,9";
    // The three GXR places are slots 9, 10 and 11, so entry 3 gives slot 11.
    QTest::newRow("CID to the third GXR slot")
        << 1 << 38 << 9
        << QStringList{"None", "1st slot of GXR Card", "2nd slot of GXR Card",
                       "3rd slot of GXR Card"}
        << 3 << "38,0,11";
    QTest::newRow("no entry chosen leaves the proposal")
        << 1 << 37 << 9
        << QStringList{"None", "1st slot of GXR Card", "2nd slot of GXR Card",
                       "3rd slot of GXR Card"}
        << -1 << "37,0,9";
}

void CardMovesTest::namedPlaces()
{
    QFETCH(int, kind);
    QFETCH(int, card);
    QFETCH(int, slot);
    QFETCH(QStringList, list);
    QFETCH(int, entry);
    QFETCH(QString, move);
    GridRig rig(kind, {{slot, card}});
    // Slot 8 is grid row 2, so a card in slot 10 is edited in row 4 and read back as move 2.
    const int row = slot - 6;
    QCOMPARE(rig.grid().pickList(row, 3), list);
    // The result is not checked here, because the rows include one where no entry is chosen; the
    // move below tells what happened.
    rig.grid().afterEdit(row, 3, entry, rig.world.ui.scripted);
    QCOMPARE(rig.move(row - 2), move);
    QCOMPARE(rig.messages(), QStringList());
}

void CardMovesTest::ordinaryPlaces_data()
{
    QTest::addColumn<Cards>("cards");
    // A slot is offered when it holds no card. These are the places that differ between the rows;
    // those of the other two cabinets are added by the test.
    QTest::addColumn<QStringList>("cabinet0"); // entries before cabinets 2 and 3
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("move");

    // Card values 255 and -1 both count as empty, so slots 3 and 5 are offered as Slot4 and Slot6.
    // Slot 0 is occupied, so Slot1 is missing.
    QTest::newRow("to cabinet 3, slot 1")
        << Cards{{0, 23}, {8, 27}, {3, 255}, {5, -1}}
        << QStringList{"Cabinet1-Slot2", "Cabinet1-Slot3", "Cabinet1-Slot4", "Cabinet1-Slot5",
                       "Cabinet1-Slot6", "Cabinet1-Slot7", "Cabinet1-Slot8"}
        << "Cabinet3-Slot1"
        << "27,2,0";
    QTest::newRow("to an empty slot of cabinet 0")
        << Cards{{0, 23}, {1, 23}, {2, 23}, {3, 28}, {4, 28}, {5, 28}, {6, 28}, {8, 27}}
        << QStringList{"Cabinet1-Slot8"} << "Cabinet1-Slot8"
        << "27,0,7";
    QTest::newRow("a full cabinet 0")
        << Cards{{0, 23}, {1, 23}, {2, 23}, {3, 28}, {4, 28}, {5, 28}, {6, 28}, {7, 28}, {8, 27}}
        << QStringList() << "Cabinet2-Slot9"
        << "27,1,8";
    // "None" sets the slot to 255 but leaves cabinet 1 from the proposal, unlike a card that never
    // had one, which shows cabinet 0.
    QTest::newRow("none keeps the cabinet")
        << Cards{{0, 23}, {1, 23}, {2, 23}, {3, 28}, {4, 28}, {5, 28}, {6, 28}, {7, 28}, {8, 27}}
        << QStringList() << "None"
        << "27,1,255";
}

void CardMovesTest::ordinaryPlaces()
{
    QFETCH(Cards, cards);
    QFETCH(QStringList, cabinet0);
    QFETCH(QString, entry);
    QFETCH(QString, move);
    GridRig rig(1, cards);
    // "None" comes first, then the free slots of cabinet 0, then all nine slots of each further
    // cabinet. In the first row "Cabinet3-Slot1" is therefore entry 1 + 7 + 9 = 17.
    QStringList expected = QStringList{"None"} + cabinet0;
    for (int cabinet = 2; cabinet <= 3; ++cabinet)
        for (int slot = 1; slot <= 9; ++slot)
            expected << QStringLiteral("Cabinet%1-Slot%2").arg(cabinet).arg(slot);
    const QStringList list = rig.grid().pickList(2, 3);
    QCOMPARE(list, expected);
    // The list was compared first, so indexOf finds the entry; a -1 would mean that nothing was
    // chosen.
    QVERIFY(rig.grid().afterEdit(2, 3, list.indexOf(entry), rig.world.ui.scripted));
    QCOMPARE(rig.move(0), move);
    QCOMPARE(rig.grid().text(2, 3), entry);
}

void CardMovesTest::placeTaken()
{
    // Two GXR cards: the second may not take the first one's proposed place.
    GridRig rig(1, {{9, 37}, {10, 38}, {11, 44}});
    CardMoveGrid& grid = rig.grid();
    const QString before = grid.text(4, 3);
    grid.click(4, 3);
    // Entry 1 is the first GXR slot, slot 9, which the card in row 3 holds by its proposal.
    QVERIFY(!grid.afterEdit(4, 3, 1, rig.world.ui.scripted));
    QCOMPARE(rig.messages(), QStringList{rig.text(9158)});
    QCOMPARE(grid.text(4, 3), before);
    // The refused edit must leave the move as well as the shown text untouched.
    QCOMPARE(rig.move(2), QStringLiteral("38,0,255"));
    // Two cards may both go nowhere.
    QVERIFY(grid.afterEdit(3, 3, 0, rig.world.ui.scripted));
    QVERIFY(grid.afterEdit(4, 3, 0, rig.world.ui.scripted));
    // Slot 255 is no place, so two cards sharing it raise no further message and the count stays
    // at the one from the refusal.
    QCOMPARE(rig.messages().size(), 1);
    // The first card's place is free again.
    QVERIFY(grid.afterEdit(4, 3, 1, rig.world.ui.scripted));
    // The same edit that was refused above now succeeds, because row 3 was set to "None" in
    // between. A place is held by the current moves, not by the proposals.
    QCOMPARE(rig.move(2), QStringLiteral("38,0,9"));
}

void CardMovesTest::whatCanBeEdited()
{
    GridRig rig(1, {{8, 27}});
    CardMoveGrid& grid = rig.grid();
    grid.click(2, 3);
    QVERIFY(grid.editable());
    // Column 3 can be edited in general, but a row without a card has nothing to move, so the
    // editor stays shut.
    grid.click(3, 3); // no card in slot 9
    QVERIFY(!grid.opensEditor());
    QVERIFY(grid.pickList(3, 3).isEmpty());
    // Even when called directly, without an open editor, an edit of an empty row must be turned
    // down.
    QVERIFY(!grid.afterEdit(3, 3, 0, rig.world.ui.scripted));
    // Column 2 shows the card itself, which is not a choice, so it has no list even in a row that
    // holds a card.
    grid.click(2, 2);
    QVERIFY(!grid.editable());
    QVERIFY(grid.pickList(2, 2).isEmpty());
    // Row 3 is move 1: the rejected edit has left it without a card and without a place.
    QCOMPARE(rig.move(1), QStringLiteral("255,0,255"));
}

VARNIK_TEST_MAIN(CardMovesTest)
} // namespace card_moves_test
#include "card_moves_test.moc"
