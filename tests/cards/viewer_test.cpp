// The card configuration viewer's model: the cabinets, slot buttons and
// control boards of each kind, and the port list of a clicked slot.

#include <QtTest>

#include "support/test_main.h"

#include "card_windows_fixture.h"
#include "cards/card_viewer.h"

namespace viewer_test {

namespace {

// A slot button as "caption/on|off/slot|board|face".
QString described(const CardViewer::SlotButton& button)
{
    // A button without a valid colour of its own counts as "face". A valid colour that is neither
    // the slot nor the board colour is given by its name, so that a failed comparison shows which
    // one it was.
    QString colour = QStringLiteral("face");
    if (button.color == CardViewer::kSlotColor)
        colour = QStringLiteral("slot");
    else if (button.color == CardViewer::kBoardColor)
        colour = QStringLiteral("board");
    else if (button.color.isValid())
        colour = button.color.name();
    return QStringList{button.caption,
                       button.enabled ? QStringLiteral("on") : QStringLiteral("off"), colour}
        .join(u'/');
}

// The port lines up to the last one that shows something, "|"-joined.
QString shownLines(const QStringList& lines)
{
    // Empty lines between shown ones are kept, since their position tells which port is blank: a
    // third port without a device gives "SLT|SLT||KEYSET".
    QStringList shown = lines;
    while (!shown.isEmpty() && shown.last().isEmpty())
        shown.removeLast();
    return shown.join(u'|');
}

// Port lines given by their numbers, as shownLines gives them.
QString linesAt(std::initializer_list<std::pair<int, QString>> shown)
{
    // Starts from a full list of empty lines, so a text can be placed at any number below
    // kPortLines. The empty tail is cut by shownLines, as it is for the viewer's own list.
    QStringList lines(CardViewer::kPortLines);
    for (const auto& [line, text] : shown)
        lines[line] = text;
    return shownLines(lines);
}

using Buttons = QMap<int, QString>;

} // namespace

// Two data-driven tests of CardViewer: kinds checks what the viewer shows right after load, and
// slotClicks what the port list and the chosen cabinet become after one click. Buttons are
// numbered through the cabinets, ten to each, so button 25 is slot 5 of cabinet 2.
class ViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void slotClicks_data();
    void slotClicks();
};

void ViewerTest::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("cabinets");
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<QString>("lines"); // of slot 0, as the window opens

    // A Null card or a slot without its record stands for the slot's
    // default card, which is none on kinds 1 to 8.
    QTest::newRow("kind 1") << 1
                            << slotRecord(0, 0, 10) + slotRecord(0, 1, -1) + slotRecord(0, 3, 255) +
                                   slotRecord(0, 9, 30) + placedPortRow(0, 7, 0, 0, 0) +
                                   placedPortRow(1, 7, 0, 0, 1) + placedPortRow(2, -1, 0, 0, 2) +
                                   placedPortRow(3, 40, 0, 0, 3)
                            << 1
                            << Buttons{{0, "SLI8/on/slot"}, {1, "/off/face"}, {2, "/off/face"},
                                       {3, "/off/face"},    {8, "/off/face"}, {9, "KVD/on/board"},
                                       {10, "/off/face"},   {19, "/off/face"}}
                            << "SLT|SLT||KEYSET";
    // Cards stored for slot 0 of cabinet 1 and slot 5 of cabinet 2 must appear on buttons 10 and
    // 25. Button 19 shows the board name although cabinet 1 has card 10 stored in its slot 9,
    // since the control board buttons are not captioned by the card.
    QTest::newRow("kind 5: three cabinets")
        << 5
        << slotRecord(0, 0, 11) + slotRecord(1, 0, 10) + slotRecord(2, 5, 20) +
               slotRecord(1, 9, 10) + placedPortRow(0, 26, 0, 0, 0)
        << 3 << Buttons{{0, "TRK4/on/slot"},  {8, "GXR/on/board"},  {9, "KVD/on/board"},
                        {10, "SLI8/on/slot"}, {19, "NWZ/on/board"}, {25, "MISC/on/slot"},
                        {29, "NWZ/on/board"}, {28, "/off/face"}}
        << "TRK";
    // Slot 0 holds the base board by default, with its stations, paging and
    // music on hold.
    QTest::newRow("kind 9: the base board by default")
        << 9 << slotRecord(0, 1, 12) + slotRecord(0, 9, 12) << 1
        << Buttons{{0, "BASE/on/slot"}, {1, "SLI9/on/slot"}, {2, "/off/face"}, {9, "SLI9/on/slot"}}
        << "STN|STN|STN|STN|STN|STN|STN|STN|STN|STN|STN|STN|STN|STN|STN|STN|PAGE|MOH";
    // The records a new file of kind 17 starts with carry no cabinet or place.
    QTest::newRow("kind 17") << 17 << QString() << 1
                             << Buttons{{0, "C17A/on/slot"},
                                        {3, "C17D/on/slot"},
                                        {4, "/off/face"},
                                        {9, "/off/face"}}
                             << "SLT|SLT|SLT|SLT";
    // Just slot 4 has a record here; the captions of slots 0, 1 and 3 come from the default cards
    // of the kind.
    QTest::newRow("kind 21: rows 7 to 10 take no card")
        << 21 << slotRecord(0, 4, 33) << 1
        << Buttons{{0, "MB21/on/slot"},     {1, "L32/on/slot"}, {3, "L47/on/slot"},
                   {4, "L33/on/slot"},      {5, "/off/face"},   {6, "Not Used/off/face"},
                   {9, "Not Used/off/face"}}
        << "DLI|DLI|DLI|DLI|DLI|DLI|DLI|DLI";
    // Slot 0 is empty on this kind, so the window opens with a blank port list. The board captions
    // differ from those of kind 5 for the same buttons.
    QTest::newRow("kind 34") << 34 << slotRecord(2, 9, 30) << 3
                             << Buttons{{8, "GXR2/on/board"},
                                        {9, "KVD2/on/board"},
                                        {19, "NWZ2/on/board"},
                                        {29, "NWZ2/on/board"},
                                        {0, "/off/face"}}
                             << "";
}

void ViewerTest::kinds()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(int, cabinets);
    QFETCH(Buttons, buttons);
    QFETCH(QString, lines);

    CardWindowFile file(kind, rows);
    CardViewer viewer(*file.context);
    viewer.load();
    QCOMPARE(viewer.caption(), QStringLiteral("Card Configuration"));
    QCOMPARE(viewer.cabinetsShown(), cabinets);
    // The button number is put in front of both sides, so that a failure tells which button
    // differs.
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        QCOMPARE(QStringLiteral("%1: ").arg(it.key()) + described(viewer.slotButton(it.key())),
                 QStringLiteral("%1: ").arg(it.key()) + it.value());
    // The list keeps its full length whatever the slot holds; shownLines would hide a list that is
    // too short.
    QCOMPARE(viewer.portLines().size(), CardViewer::kPortLines);
    QCOMPARE(shownLines(viewer.portLines()), lines);
    QCOMPARE(viewer.chosenCabinet(), 0);
    // Reading changed nothing.
    QCOMPARE(file.cardTables(), CardFile(kind, rows).cardTables());
}

void ViewerTest::slotClicks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("cabinet");
    QTest::addColumn<QString>("lines");

    // Cards 30, 11 and 10 in slots 8, 9 and 10 of the first cabinet, shared by the next two rows
    // because the two board buttons show different parts of them.
    const QString kvdOption = slotRecord(0, 8, 30) + slotRecord(0, 9, 11) + slotRecord(0, 10, 10);
    // Button 9 lists the card of slot 8, followed by two fixed entries.
    QTest::newRow("KVD on kind 5: its option card, OHB and ZUK")
        << 5 << kvdOption << 9 << 0 << "OPT|OHB|ZUK";
    // Button 8 lists the cards of slots 9 and 10, in that order: 11 is TRK4 and 10 is SLI8.
    QTest::newRow("GXR on kind 5: the first cabinet's option slots")
        << 5 << kvdOption << 8 << 0 << "TRK4|SLI8";
    // A MISC card brings in the last eight ports of its cabinet.
    QTest::newRow("NWZ of the third cabinet with a MISC card")
        << 5
        << slotRecord(2, 9, 30) + slotRecord(2, 11, 20) + slotRecord(2, 0, 10) +
               placedPortRow(592, 15, 2, 10, 0) + placedPortRow(599, 34, 2, 10, 7)
        << 29 << 2 << linesAt({{0, "OPT"}, {2, "MISC"}, {16, "PAGE"}, {23, "MODEM"}});
    QTest::newRow("KVD on kind 1 with a MISC card")
        << 1 << slotRecord(0, 9, 20) + slotRecord(0, 10, 30) + placedPortRow(193, 12, 0, 10, 1) << 9
        << 0 << linesAt({{0, "MISC"}, {1, "OPT"}, {17, "MOH"}});
    // Button 12 is slot 2 of cabinet 1, so the chosen cabinet must change to 1 as well.
    QTest::newRow("a card of the second cabinet")
        << 5
        << slotRecord(1, 2, 10) + placedPortRow(264, 7, 1, 2, 0) + placedPortRow(265, 40, 1, 2, 1)
        << 12 << 1 << "SLT|KEYSET";
    // Kinds 17 and 18 list a slot's ports in port order, whatever their
    // cabinet and place.
    QTest::newRow("the ports of kind 17")
        << 17 << placedPortRow(5, 24, 255, 1, -1) + placedPortRow(7, -1, 255, 1, -1) << 1 << 0
        << "TRK|BRI|TRK";
    // The click on button 1 is ignored: the list still shows the ports of slot 0 from the opening,
    // and cabinet 0 stays chosen.
    QTest::newRow("an empty slot cannot be clicked")
        << 1 << slotRecord(0, 0, 10) + placedPortRow(0, 7, 0, 0, 0) << 1 << 0 << "SLT";
    QTest::newRow("kind 9 has no control boards")
        << 9 << slotRecord(0, 9, 12) + placedPortRow(88, 7, 0, 9, 0) << 9 << 0
        << linesAt({{0, "SLT"}, {31, "MODEM"}});
}

void ViewerTest::slotClicks()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(int, button);
    QFETCH(int, cabinet);
    QFETCH(QString, lines);

    CardWindowFile file(kind, rows);
    CardViewer viewer(*file.context);
    viewer.load();
    // The load before has already listed slot 0, so a click that does nothing leaves that list in
    // place rather than an empty one.
    viewer.slotClicked(button);
    QCOMPARE(shownLines(viewer.portLines()), lines);
    QCOMPARE(viewer.chosenCabinet(), cabinet);
}

VARNIK_TEST_MAIN(ViewerTest)
} // namespace viewer_test
#include "viewer_test.moc"
