/*
 * Checks what is left in the sheet, and in the data behind it, once a cell is blanked or given the
 * no-value word. Each test builds a fresh AfterEditSheet, prepares its grid or its port and card
 * arrays, runs one edit through edit() and compares the outcome with a table row from the matching
 * _data slot. sheetCells looks at the whole grid, numberingPlan at the tenant numbers in
 * gPortArray, cardLayout at gCardOfSlot and gCardPortType. The state has to be prepared before
 * edit(), because the expected result is given as a change from it.
 */
#include <QtTest>

#include "support/test_main.h"

#include "after_edit_sheet.h"

namespace blank_cells_test {

namespace {

// The two words the 102 cases need: blanking column 5 turns Both in column 2 into None.
const QString kItems102 = QStringLiteral(
    "INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") VALUES (102, 0, 'None');\n"
    "INSERT INTO \"item_english\" (\"mmc_no\", \"text_id\", \"text\") VALUES (102, 4, 'Both');\n");

// Slot 2 of cabinet 0 holds ports 16 to 23 in the hardware family of
// system kind 1; a number range follows.
const QString kSlots = QStringLiteral(
    "INSERT INTO \"port_info\" (\"syskind\", \"cabinet\", \"slot\", \"type\", \"start\", \"end\") "
    "VALUES (1, 0, 2, 0, 16, 23);\n"
    "INSERT INTO \"port_info\" (\"syskind\", \"cabinet\", \"slot\", \"type\", \"start\", \"end\") "
    "VALUES (1, 200, 255, 0, 0, 199);\n");

// "row,col=text" into the grid.
void put(Grid& grid, const QStringList& cells)
{
    // Only the first '=' splits place from text, so "2,1= " puts a single blank and "2,2=" empties
    // the cell.
    for (const QString& cell : cells) {
        const QString place = cell.section(u'=', 0, 0);
        grid.setTextMatrix(place.section(u',', 0, 0).toInt(), place.section(u',', 1, 1).toInt(),
                           cell.section(u'=', 1));
    }
}

} // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data, so a
// new case needs only a new row there.
class BlankCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void sheetCells_data();
    void sheetCells();
    void numberingPlan_data();
    void numberingPlan();
    void cardLayout_data();
    void cardLayout();
};

void BlankCellsTest::sheetCells_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QStringList>("before"); // other cells as the edit finds them
    QTest::addColumn<QStringList>("after");  // every cell that then differs from the sheet

    const QString none = text(10000);
    // old is the text the cell had before the edit; where after names it, the blanking was refused
    // and the text put back. The values are streamed in the order of the addColumn calls above,
    // which is not the order of the arguments.
    auto row = [](int mmc, int r, int c, const QString& typed, const QStringList& after,
                  const QStringList& before = {}, const QString& old = "old") {
        QTest::addRow("%d (%d,%d) %s%s", mmc, r, c, typed.isEmpty() ? "empty" : "no-value word",
                      before.isEmpty() ? "" : qPrintable(u' ' + before.join(u' ')))
            << mmc << r << c << typed << old << before << after;
    };
    // Sheets none of whose cells may be blanked, and cells that may not be.
    row(100, 2, 2, "", {"2,2=old"});
    row(8511, 7, 5, none, {"7,5=old"});
    // The row decides here: row 3 gets its old text back, while row 5 of the same column may be
    // emptied.
    row(601, 3, 2, "", {"3,2=old"});
    row(601, 5, 2, "", {"5,2="});
    // In 224 and 305 an empty text is refused but the no-value word stays as typed.
    row(224, 2, 2, "", {"2,2=old"});
    row(224, 2, 2, none, {"2,2=" + none});
    row(305, 2, 4, "", {"2,4=old"});
    row(305, 2, 4, none, {"2,4=" + none});
    row(834, 17, 1, "", {"17,1=old"});
    row(834, 10, 1, "", {"10,1="});
    row(504, 2, 1, "", {"2,1=old"});
    row(504, 2, 2, "", {"2,2="});
    row(513, 2, 2, "", {"2,2=old"});
    // Column 2 may be emptied once column 1 shows nothing, and a single blank counts as nothing.
    // 711 ties column 5 to column 4 in the same way.
    row(513, 2, 2, "", {"2,2="}, {"2,1= "});
    row(711, 2, 5, "", {"2,5=old"});
    row(711, 2, 5, "", {"2,5="}, {"2,4="});
    row(702, 2, 3, "", {"2,3=old"});
    row(426, 2, 18, "", {"2,18=old"});
    row(104, 2, 2, "", {"2,2="});

    // Cells of the row that depend on the blanked one.
    row(115, 2, 4, "", {"2,4=", "2,5=", "2,6="});
    // Column 5 alone gets its text back, yet it is emptied together with column 4.
    row(115, 2, 5, "", {"2,5=old"});
    row(115, 2, 2, "", {"2,2=", "2,3="});
    // Both falls back to None when column 5 goes; a None already in column 2 stays when column 4
    // goes.
    row(102, 2, 5, "", {"2,5=", "2,2=None"}, {"2,2=Both"});
    row(102, 2, 4, "", {"2,4="}, {"2,2=None"});
    row(102, 2, 2, "", {"2,2=old"});
    row(513, 2, 1, "", {"2,1=", "2,2="});
    row(426, 2, 9, "", {"2,9=", "2,8="});
    // 607 ties columns 15 and 16 in both directions, so blanking either one clears both.
    row(607, 2, 16, "", {"2,16=", "2,15="});
    row(607, 2, 15, "", {"2,15=", "2,16="});
    row(607, 2, 6, "", {"2,6=", "2,7="});
    // Blanking column 1 of 702 clears columns 1 to 27.
    QStringList wholeRow{"2,1="};
    for (int c = 2; c < 28; ++c)
        wholeRow << QStringLiteral("2,%1=").arg(c);
    row(702, 2, 1, "", wholeRow);
    row(711, 2, 4, "", {"2,4=", "2,5="});
    row(714, 2, 5, "", {"2,5=", "2,4="});
    row(732, 2, 1, "", {"2,1=", "2,2=", "2,3="});
    row(733, 2, 10, none, {"2,10=", "2,11="});
    row(760, 2, 1, "", {"2,1=", "2,2=", "2,3=", "2,4=", "2,5=", "2,6=", "2,7=", "2,8=", "2,9="});

    // 217: the row whose own number was the partner loses its partner.
    row(217, 2, 2, "", {"2,2=", "5,2="}, {}, "r5c1");
    // An empty old text names no partner, so row 5 keeps its cell.
    row(217, 2, 2, "", {"2,2="}, {}, "");
}

void BlankCellsTest::sheetCells()
{
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, old);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    AfterEditSheet sheet(kItems102);
    Grid& grid = sheet.form.grdForm;
    put(grid, before);
    // Taken after the cells in before are set and ahead of the edit, so a cell that after does not
    // name must keep its text.
    Grid expected = grid;
    put(expected, after);
    sheet.edit(mmc, row, col, typed, old);
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            QCOMPARE(grid.TextMatrix(r, c), expected.TextMatrix(r, c));
    // Refusals in these cases are silent: the edit stays valid and no message appears, even where
    // the old text came back.
    QVERIFY(sheet.valid());
    QVERIFY(sheet.messages().isEmpty());
}

void BlankCellsTest::numberingPlan_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("plan"); // tenant numbers of ports 6 and 7

    // Column 5 clears the tenant 1 number and column 6 the tenant 2 number. Port 6 is the
    // neighbour that must keep both.
    QTest::newRow("tenant 1") << "7" << 5 << QStringList{"206", "1206", "", "1207"};
    QTest::newRow("tenant 2") << "7" << 6 << QStringList{"206", "1206", "207", ""};
    QTest::newRow("another column") << "7" << 4 << QStringList{"206", "1206", "207", "1207"};
    QTest::newRow("a port past the plan") << "99" << 5 << QStringList{"206", "1206", "207", "1207"};
}

void BlankCellsTest::numberingPlan()
{
    QFETCH(QString, port);
    QFETCH(int, col);
    QFETCH(QStringList, plan);
    AfterEditSheet sheet;
    // Port 7 gets 207 and 1207. The list ends there, so port 99 has no entry to clear.
    for (int p = 0; p < 8; ++p)
        sheet.data.gPortArray << PortEntry{1, QString::number(200 + p), QString::number(1200 + p),
                                           true};
    sheet.form.grdForm.setTextMatrix(2, 0, port);
    sheet.edit(724, 2, col, QString());
    const QList<PortEntry>& ports = sheet.data.gPortArray;
    QCOMPARE((QStringList{ports[6].tenant1_no, ports[6].tenant2_no, ports[7].tenant1_no,
                          ports[7].tenant2_no}),
             plan);
    // The cell stays blank in each case, also when no port was changed.
    QCOMPARE(sheet.cell(2, col), QString());
}

void BlankCellsTest::cardLayout_data()
{
    QTest::addColumn<int>("cabinet");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("emptiedCard");   // the gCardOfSlot index emptied, -1 none
    QTest::addColumn<bool>("portsEmptied"); // ports 16-23 of slot 2 of cabinet 0

    // Cards lie at slot * 3 + cabinet, and the slot is the row less one, so row 3 in cabinet 0
    // gives index 6.
    QTest::newRow("a known slot") << 0 << 3 << 1 << "" << 2 * 3 << true;
    QTest::newRow("a known slot set to the no-value word")
        << 0 << 3 << 1 << text(10000) << 2 * 3 << true;
    // Its card would come back with the next save: it goes, and no port
    // changes.
    QTest::newRow("a slot the family gives no ports") << 0 << 5 << 1 << "" << 4 * 3 << false;
    QTest::newRow("a slot the family gives no ports, the no-value word")
        << 0 << 12 << 1 << text(10000) << 11 * 3 << false;
    QTest::newRow("a row past the twelve slots") << 0 << 14 << 1 << "" << -1 << false;
    // Slot 2 of cabinet 1 would be index 7; that card has to stay as well.
    QTest::newRow("a cabinet a one-cabinet kind does not have") << 1 << 3 << 1 << "" << -1 << false;
    QTest::newRow("the flag cell of a known slot keeps its card")
        << 0 << 3 << 2 << "" << -1 << false;
}

void BlankCellsTest::cardLayout()
{
    QFETCH(int, cabinet);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(int, emptiedCard);
    QFETCH(bool, portsEmptied);
    AfterEditSheet sheet(kSlots);
    for (const char* name : {"1", "2", "3"})
        sheet.form.cboGroup.AddItem(QString::fromLatin1(name));
    sheet.form.cboGroup.setListIndex(cabinet);
    // 9 and 7 differ from 255, the value of an emptied slot or port, so an unwanted clearing shows
    // anywhere in the arrays.
    sheet.data.gCardOfSlot.fill(9);
    sheet.data.gCardPortType.fill(7);
    sheet.edit(999, row, col, typed);

    // Where a card goes, the cell ends up empty even if the no-value word was typed; elsewhere the
    // typed text stays.
    QCOMPARE(sheet.cell(row, col), emptiedCard >= 0 ? QString() : typed);
    const auto& cards = sheet.data.gCardOfSlot;
    const auto& ports = sheet.data.gCardPortType;
    for (size_t i = 0; i < cards.size(); ++i)
        QCOMPARE(int(cards[i]), int(i) == emptiedCard ? 255 : 9);
    for (size_t p = 0; p < ports.size(); ++p)
        QCOMPARE(int(ports[p]), portsEmptied && p >= 16 && p <= 23 ? 255 : 7);
    QVERIFY(sheet.valid());
}

VARNIK_TEST_GUILESS_MAIN(BlankCellsTest)
} // namespace blank_cells_test
#include "blank_cells_test.moc"
