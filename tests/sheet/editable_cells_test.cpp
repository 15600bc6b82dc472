/*
 * Checks which grid cells SetEditableOfCell opens or locks, and how it fills the port list for a
 * card slot. A case writes its table rows as SQL text, hands them to m_sheet, fills cells and
 * combo boxes where it needs them, and calls decide(), which sets a starting mode, runs the
 * decision and reads the mode back as kNo or kYes. The cells must be filled before decide(),
 * because it copies the cell's old text first. Where starting and expected mode differ, a decision
 * that does nothing fails the case.
 */
#include <QtTest>

#include "support/test_main.h"

#include "kept_sheet.h"
#include "sheet/editable_cells.h"
#include "sheet_fixture.h"

namespace editable_cells_test {

namespace {

constexpr int kNo = 0;
constexpr int kYes = 2;

GridEditable editableOf(int mode)
{
    return mode == kYes ? GridEditable::KbdMouse : GridEditable::None;
}

int modeOf(const Grid& grid)
{
    return grid.Editable() == GridEditable::KbdMouse ? kYes : kNo;
}

// Builds one row of the table of digits. kinds is indexed from 0 by column, or by row when byRow
// is 1. In the cases below '1', '2' and '9' open a cell, while '0', a letter or an index past the
// end locks it.
QString keyRow(int mmc, int byRow, const QString& kinds, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("KeyPressEdit"), {"mmc_no", "by_row", "kinds"},
                     {QString::number(mmc), QString::number(byRow), sqlText(kinds)}, systemMask);
}

QString itemWord(int mmc, int id, const QString& word)
{
    return insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(word)}, QString());
}

// The option words the sheet rules compare cells with: "w<id>" for each id.
QString itemWords()
{
    QString rows;
    // Five sheets times eight ids make 40 rows; a rule case that puts a w-word on another sheet
    // needs that sheet's number here.
    for (int mmc : {411, 506, 511, 607, 853})
        for (int id : {1, 2, 3, 4, 5, 6, 21, 22})
            rows += itemWord(mmc, id, QStringLiteral("w%1").arg(id));
    return rows;
}

// A sheet grid of 40 rows and 20 columns with one fixed row and column.
struct CellSheet : CaseInfoHarness
{
    void startOver(const QString& info, const QString& work = QString(), int kind = 1,
                   int country = 1)
    {
        CaseInfoHarness::startOver(info, work, kind, country);
        state.gLangTexts.insert(10000, 0, QStringLiteral("None"));
        Grid& grid = form.grdForm;
        grid.setCols(20);
        grid.setRows(40);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
    }

    // Cells given as "c=text" (the decided cell's row) or "r,c=text".
    void fill(int row, const QStringList& cells)
    {
        for (const QString& cell : cells) {
            const QString place = cell.section(u'=', 0, 0);
            // Takes all after the first '=', so a text may hold more of them; "8= " gives one
            // blank.
            const QString text = cell.section(u'=', 1);
            // "0,2=10" writes 10 into row 0, column 2, whatever row was passed; "5=3" writes 3
            // into column 5 of the passed row. A malformed number becomes 0 in toInt(), so a
            // typing slip lands in row or column 0.
            if (place.contains(u','))
                form.grdForm.setTextMatrix(place.section(u',', 0, 0).toInt(),
                                           place.section(u',', 1).toInt(), text);
            else
                form.grdForm.setTextMatrix(row, place.toInt(), text);
        }
    }

    void selectGroup(int index, const QString& text = QString())
    {
        // Each call adds four more entries, so call it once per sheet.
        for (int i = 0; i < 4; ++i)
            form.cboGroup.AddItem(QStringLiteral("g%1").arg(i));
        if (index >= 0)
            form.cboGroup.setListIndex(index);
        // Set after the index, so the box ends with this text and not the chosen entry's. Null
        // leaves the box alone.
        if (!text.isNull())
            form.cboGroup.setText(text);
    }

    int decide(int mmc, int row, int col, int before)
    {
        // Shows through in the result when neither the table nor a rule decides.
        form.grdForm.setEditable(editableOf(before));
        // Read from the grid at this moment, so the cell has to be filled beforehand. A cell of
        // blanks counts as empty.
        form.edit.gOldCellText = form.grdForm.TextMatrix(row, col).trimmed();
        SetEditableOfCell(*context, mmc, row, col);
        return modeOf(form.grdForm);
    }
};

} // namespace

class EditableCellsTest : public QObject
{
    Q_OBJECT

    KeptSheet<CellSheet> m_sheet;

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // rename both together.
    void kindFromTheTable_data();
    void kindFromTheTable();
    void fixedArea_data();
    void fixedArea();
    void rulesOfSheets_data();
    void rulesOfSheets();
    void lockedCellsSayWhy_data();
    void lockedCellsSayWhy();
    void stationNumberDevice_data();
    void stationNumberDevice();
    void keyFeatureOption_data();
    void keyFeatureOption();
    void cardSlotPorts_data();
    void cardSlotPorts();
    void cardSlotEditableByKind_data();
    void cardSlotEditableByKind();
};

void EditableCellsTest::kindFromTheTable_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("expected");

    // Columns 2 and 5 read '2' and '1' and open; column 1 reads '0', column 4 reads 'a', column 6
    // is past the six characters, and these lock. Each case starts from the opposite mode, so the
    // table must have acted.
    const QString kinds = keyRow(300, 0, "0024a1");
    QTest::newRow("digit 2") << kinds << 1 << 2 << kNo << kYes;
    QTest::newRow("digit 1") << kinds << 1 << 5 << kNo << kYes;
    QTest::newRow("digit 0") << kinds << 1 << 1 << kYes << kNo;
    QTest::newRow("letter") << kinds << 1 << 4 << kYes << kNo;
    QTest::newRow("past the string") << kinds << 1 << 6 << kYes << kNo;
    // Row 3 picks the '9' at index 3; column 1 would have picked a '0'.
    QTest::newRow("by rows") << keyRow(300, 1, "0009") << 3 << 1 << kNo << kYes;
    QTest::newRow("no row keeps 2") << keyRow(301, 0, "2222") << 1 << 2 << kYes << kYes;
    QTest::newRow("no row keeps 0") << QString() << 1 << 2 << kNo << kNo;
    // The first applicable row decides whatever its digit.
    QTest::newRow("applicable 0 decides")
        << keyRow(300, 0, "000") + keyRow(300, 0, "222") << 1 << 2 << kYes << kNo;
    // The first row carries another system's mask. Skipping it leaves "222", whose column 2 opens
    // the cell; taking it would lock the cell.
    QTest::newRow("row of another system skipped")
        << keyRow(300, 0, "000", mask(37, {2})) + keyRow(300, 0, "222") << 1 << 2 << kNo << kYes;
    // 255 characters have indexes 0 to 254, so row 255 is the first past the end.
    QTest::newRow("row beyond 255 has no digit")
        << keyRow(300, 1, QString(255, u'2')) << 255 << 1 << kYes << kNo;
}

void EditableCellsTest::kindFromTheTable()
{
    QFETCH(QString, rows);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, before);
    QFETCH(int, expected);
    CellSheet& sheet = m_sheet(rows);
    sheet.form.grdForm.setRows(300);
    QCOMPARE(sheet.decide(300, row, col, before), expected);
}

void EditableCellsTest::fixedArea_data()
{
    QTest::addColumn<int>("fixedRows");
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("expected");
    // Every cell's kind is 2, so only the fixed-area step can lock a cell.
    QTest::newRow("no fixed rows, header of a fixed column") << 0 << 2 << 0 << 1 << kNo;
    // Column 0 is fixed, yet stays open: without fixed rows it is a cell of row 0 that gets
    // locked.
    QTest::newRow("no fixed rows, data row") << 0 << 2 << 1 << 0 << kYes;
    QTest::newRow("no fixed cols, fixed row") << 1 << 0 << 0 << 0 << kNo;
    QTest::newRow("no fixed cols, column 1 of a fixed row") << 1 << 0 << 0 << 1 << kYes;
    QTest::newRow("both fixed: never caught here") << 1 << 1 << 0 << 0 << kYes;
}

void EditableCellsTest::fixedArea()
{
    QFETCH(int, fixedRows);
    QFETCH(int, fixedCols);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, expected);
    CellSheet& sheet = m_sheet(keyRow(300, 0, "2222"));
    // Replace the single fixed row and column from startOver, so they follow the fetch of the
    // sheet.
    sheet.form.grdForm.setFixedRows(fixedRows);
    sheet.form.grdForm.setFixedCols(fixedCols);
    QCOMPARE(sheet.decide(300, row, col, kYes), expected);
}

void EditableCellsTest::rulesOfSheets_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("group"); // -1: nothing selected
    QTest::addColumn<QString>("groupText");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("expected");

    // Every cell of every sheet below has the table's kind 2 unless the
    // row says "locked table" (kind 0), so a rule that leaves a cell
    // unchanged shows as editable.
    auto row = [](const char* name, int mmc, int r, int c, const QStringList& cells, int expected,
                  int group = -1, const QString& groupText = QString(), int kind = 1,
                  int country = 1) {
        // The values follow the order of the addColumn calls, where expected comes last. The
        // parameters differ, because those with defaults must stand at the end.
        QTest::newRow(name) << mmc << r << c << cells << group << groupText << kind << country
                            << expected;
    };
    // The table has '0' at column 3 and the starting mode is kNo, so only a rule can open this
    // cell.
    row("716 every cell, even locked by the table", 716, 3, 3, {}, kYes);
    row("7531 cell reading the none word", 7531, 2, 2, {"2=None"}, kNo);
    row("7531 any other cell", 7531, 2, 2, {"2=Yes"}, kYes);
    row("7531 the none word in lower case", 7531, 2, 2, {"2=none"}, kYes);
    row("102 name beside a blank number", 102, 1, 9, {"8= "}, kNo);
    row("102 name beside a number", 102, 1, 9, {"8=201"}, kYes);
    row("108 read only", 108, 1, 2, {}, kNo);
    row("1081 read only", 1081, 1, 2, {}, kNo);
    row("115 column 5 after a blank", 115, 1, 5, {}, kNo);
    row("115 column 6 after a value", 115, 1, 6, {"5=3"}, kYes);
    row("115 column 7 not a date column", 115, 1, 7, {}, kYes);
    // What the word in column 2 does depends on the country: w3 opens column 3 in country 1, w2
    // opens it in country 2, and w4 locks it in both.
    row("411 country 1: word 3 opens", 411, 1, 3, {"2=w3"}, kYes);
    row("411 country 1: word 4 locks", 411, 1, 3, {"2=w4"}, kNo);
    row("411 country 2: word 4 locks", 411, 1, 3, {"2=w4"}, kNo, -1, QString(), 1, 2);
    row("411 country 2: word 2 opens", 411, 1, 3, {"2=w2"}, kYes, -1, QString(), 1, 2);
    row("416 trunk ring", 416, 1, 3, {"2=Follow Trunk Ring"}, kYes);
    row("416 other word", 416, 1, 3, {"2=follow trunk ring"}, kNo);
    row("426 even columns never", 426, 1, 8, {"3=1"}, kNo);
    row("426 with 32: column 5 only", 426, 1, 5, {"3=32"}, kYes);
    row("426 with 32: column 3 locked", 426, 1, 3, {"3=32"}, kNo);
    row("426 without 32", 426, 1, 7, {"3=31"}, kYes);
    row("506 word 1 locks column 3", 506, 1, 3, {"2=w1"}, kNo);
    row("511 word 1 in column 0", 511, 1, 4, {"0=w1"}, kNo);
    row("512 column 2 needs column 1", 512, 1, 2, {}, kNo);
    row("512 column 2 with column 1", 512, 1, 2, {"1=5"}, kYes);
    row("607 column 7 beside no kind", 607, 1, 7, {}, kNo);
    row("607 column 7 beside its kind", 607, 1, 7, {"6=w1"}, kYes);
    row("607 column 15 after another word", 607, 1, 15, {"14=w22"}, kNo);
    // With column 15 blank, the word in column 14 decides about column 16: w22 opens it, w21 does
    // not.
    row("607 column 16, blank left, word 22", 607, 1, 16, {"14=w22"}, kYes);
    row("607 column 16, blank left, other", 607, 1, 16, {"14=w21"}, kNo);
    row("711 column 5 after a blank", 711, 1, 5, {}, kNo);
    row("714 column 4 of a filled row", 714, 1, 4, {"1=3"}, kNo);
    row("714 column 5 of a filled row", 714, 1, 5, {"1=3"}, kYes);
    row("714 column 5 of an empty row", 714, 1, 5, {}, kNo);
    row("724 column 5", 724, 1, 5, {"1=30"}, kYes);
    row("724 column 5 of device 31", 724, 1, 5, {"1=31"}, kNo);
    row("724 any other column", 724, 1, 2, {}, kNo);
    // The value stands in row 0 of column 2: 10 opens row 11 and 11 locks it. System kind 21 and
    // sheet 8071 open it under 11 too.
    row("807 row 11 under 10", 807, 11, 2, {"0,2=10"}, kYes);
    row("807 row 11 under 11", 807, 11, 2, {"0,2=11"}, kNo);
    row("807 row 11 under 11 on kind 21", 807, 11, 2, {"0,2=11"}, kYes, -1, QString(), 21);
    row("8071 row 11 under 11", 8071, 11, 2, {"0,2=11"}, kYes);
    // The filled cell is column 2, left of the decided column 3.
    row("810 group 2, column 3 filled", 810, 1, 3, {"2=x"}, kYes, 2);
    row("810 group 2, column 3 blank", 810, 1, 3, {}, kNo, 2);
    row("810 group 2, column 1", 810, 1, 1, {}, kNo, 2);
    row("810 no group, column 1", 810, 1, 1, {}, kYes);
    row("816 group 1", 816, 1, 1, {}, kNo, 1);
    row("816 no group", 816, 1, 1, {}, kYes);
    row("824 last column needs column 1", 824, 1, 19, {}, kNo);
    row("849 column 2 under 0", 849, 1, 2, {"0=0"}, kYes);
    row("849 column 3 under 0", 849, 1, 3, {"0=0"}, kNo);
    row("849 column 3 under 4", 849, 1, 3, {"0=4"}, kYes);
    // Entry 0 is chosen first and its text then replaced by the w-word that the rule compares.
    // Under w4 row 5 is open and row 6 locked; under w5 row 9 is open and row 5 locked.
    row("853 word 4: row 5", 853, 5, 1, {}, kYes, 0, "w4");
    row("853 word 4: row 6", 853, 6, 1, {}, kNo, 0, "w4");
    row("853 word 5: row 9", 853, 9, 1, {}, kYes, 0, "w5");
    row("853 word 5: row 5", 853, 5, 1, {}, kNo, 0, "w5");
    row("853 other word", 853, 6, 1, {}, kYes, 0, "w1");
    row("1151 column 3 above 15", 1151, 1, 3, {"2=16"}, kYes);
    row("1151 column 3 at 15", 1151, 1, 3, {"2=15"}, kNo);
    row("1151 column 5 after blank", 1151, 1, 5, {}, kNo);
}

void EditableCellsTest::rulesOfSheets()
{
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QStringList, cells);
    QFETCH(int, group);
    QFETCH(QString, groupText);
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(int, expected);
    // 716 is the one sheet the table could lock; every other sheet's cells
    // are editable by the table.
    const QString table = mmc == 716 ? keyRow(716, 0, "0000") : keyRow(mmc, 0, QString(20, u'2'));
    CellSheet& sheet = m_sheet(table + itemWords(), QString(), kind, country);
    sheet.fill(row, cells);
    if (group >= 0 || !groupText.isNull())
        sheet.selectGroup(group, groupText);
    QCOMPARE(sheet.decide(mmc, row, col, kNo), expected);
}

void EditableCellsTest::lockedCellsSayWhy_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("hint");
    QTest::newRow("416 trunk locked by the ring type") << 416 << 3 << "Normal" << kNo << true;
    QTest::newRow("416 trunk open") << 416 << 3 << "Follow Trunk Ring" << kYes << false;
    QTest::newRow("416 ring type itself") << 416 << 2 << "Normal" << kYes << false;
    // w1 in column 2 locks column 3 here, but sheet 506 has no explanation to give, so the hint
    // must be empty.
    QTest::newRow("another sheet's locked cell") << 506 << 3 << "w1" << kNo << false;
}

void EditableCellsTest::lockedCellsSayWhy()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, ring);
    QFETCH(int, expected);
    QFETCH(bool, hint);
    CellSheet& sheet = m_sheet(keyRow(mmc, 0, QString(20, u'2')) + itemWords());
    sheet.state.gLangTexts.insert(9591, 0, QStringLiteral("why"));
    sheet.fill(1, {QStringLiteral("2=") + ring});
    QCOMPARE(sheet.decide(mmc, 1, col, kNo), expected);
    // Asked only of a locked cell; a cell that says nothing leaves the bar.
    if (expected == kNo)
        QCOMPARE(lockedCellHint(*sheet.context, mmc, 1, col), hint ? "why" : QString());
}

void EditableCellsTest::stationNumberDevice_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("expected");
    QTest::newRow("special port") << "201" << 0 << kYes;
    QTest::newRow("station of another device") << "202" << 0 << kNo;
    QTest::newRow("number not in the plan") << "209" << 0 << kNo;
    QTest::newRow("port without a device") << "203" << 0 << kNo;
    QTest::newRow("second tenant's number") << "301" << 1 << kYes;
    QTest::newRow("first tenant's number in the second tenant") << "201" << 1 << kNo;
    QTest::newRow("number holding an apostrophe") << "20'1" << 0 << kNo;
    // Set bare between quotes in a query, this text would make the condition hold for every row.
    // The locked cell shows it is taken as a number that is not in the plan.
    QTest::newRow("number that reads as SQL") << "1' OR '1'='1" << 0 << kNo;
}

void EditableCellsTest::stationNumberDevice()
{
    QFETCH(QString, typed);
    QFETCH(int, tenant);
    QFETCH(int, expected);
    // Device 104 opens the cell, devices 1 and -1 lock it. The last two arguments are the numbers
    // for the first and second tenant, so 201 at index 0 and 301 at index 1 both find row 10.
    const QString plan = planRow(10, 104, "201", "301") + planRow(11, 1, "202", "302") +
                         planRow(12, -1, "203", "303");
    CellSheet& sheet = m_sheet(keyRow(306, 0, "2222"), plan);
    sheet.form.cboTenant.AddItem(QStringLiteral("1"));
    sheet.form.cboTenant.AddItem(QStringLiteral("2"));
    sheet.form.cboTenant.setListIndex(tenant);
    // Column 2 holds the number and column 3 is decided. The table has '2' there, so a lock must
    // come from the rule.
    sheet.form.grdForm.setTextMatrix(1, 2, typed);
    QCOMPARE(sheet.decide(306, 1, 3, kYes), expected);
    // The table of the numbering plan is untouched whatever was typed.
    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("724")).size(), 3);
}

void EditableCellsTest::keyFeatureOption_data()
{
    QTest::addColumn<QString>("feature");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("expected");
    QTest::newRow("option feature") << "SPEED" << 1 << kNo << kYes;
    QTest::newRow("option feature of other systems on kind 17") << "SPEED" << 17 << kYes << kNo;
    QTest::newRow("kind-17 feature") << "ZONE" << 17 << kNo << kYes;
    QTest::newRow("kind-17 feature elsewhere") << "ZONE" << 1 << kYes << kNo;
    QTest::newRow("group key on any system") << "GROUP" << 5 << kNo << kYes;
    QTest::newRow("feature without option") << "HOLD" << 1 << kYes << kNo;
    QTest::newRow("name holding an apostrophe") << "CALL'BACK" << 1 << kNo << kYes;
    // From here on the rule stays silent and expected equals the starting mode.
    QTest::newRow("unknown name keeps the table's verdict") << "NOTHING" << 1 << kYes << kYes;
    QTest::newRow("row of another system skipped") << "PAGE" << 1 << kYes << kYes;
    QTest::newRow("ids from 320 on are no features") << "BIG" << 1 << kYes << kYes;
    QTest::newRow("blank name keeps the verdict") << "" << 1 << kNo << kNo;
}

void EditableCellsTest::keyFeatureOption()
{
    QFETCH(QString, feature);
    QFETCH(int, kind);
    QFETCH(int, before);
    QFETCH(int, expected);
    // The rule finds the name from column 1 in list 7223 and goes by its id. CALL''BACK doubles
    // its apostrophe because the text lands inside an SQL literal. PAGE shares id 5 with HOLD, so
    // taking its row from another system would lock the cell.
    const QString features =
        itemRow(7223, 73, "SPEED") + itemRow(7223, 70, "ZONE") + itemRow(7223, 201, "GROUP") +
        itemRow(7223, 5, "HOLD") + itemRow(7223, 16, "CALL''BACK") +
        itemRow(7223, 5, "PAGE", QString(), mask(37, {2})) + itemRow(7223, 320, "BIG");
    // The table leaves the cell as it was, so the rule's silence shows.
    CellSheet& sheet = m_sheet(features, QString(), kind);
    sheet.form.grdForm.setTextMatrix(1, 1, feature);
    QCOMPARE(sheet.decide(722, 1, 2, before), expected);
}

namespace {

QString slotRow(int family, int cabinet, int slot, int firstPort)
{
    return insertRow(QStringLiteral("port_info"), {"syskind", "cabinet", "slot", "start"},
                     {QString::number(family), QString::number(cabinet), QString::number(slot),
                      QString::number(firstPort)},
                     QString());
}

QString cardRow(int family, int card, int ports)
{
    return insertRow(QStringLiteral("card_define"), {"card_id", "name", "port_count", "syskind"},
                     {QString::number(card), sqlText(QStringLiteral("C%1").arg(card)),
                      QString::number(ports), QString::number(family)},
                     QString());
}

QString deviceName(int device, const QString& name, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("device_define"), {"device_id", "name"},
                     {QString::number(device), sqlText(name)}, systemMask);
}

// The port list as "port/place/name" per row below the header.
QStringList portList(const Grid& grid)
{
    QStringList rows;
    for (int r = 1; r < grid.Rows(); ++r)
        rows << QStringLiteral("%1/%2/%3")
                    .arg(grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2));
    return rows;
}

} // namespace

void EditableCellsTest::cardSlotPorts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cabinet");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("ports");

    // Row 2 is slot 1, which starts at port 16. Card 8 has eight ports, so 16 to 23 are listed
    // below the header, 9 rows in all. Only port 16 is given a device type, hence the single name.
    QTest::newRow("8-port card from port 16")
        << 1 << 0 << 2 << 8 << 9
        << QStringList{"16/1/STN", "17/2/", "18/3/", "19/4/", "20/5/", "21/6/", "22/7/", "23/8/"};
    QTest::newRow("empty slot shows the header only") << 1 << 0 << 2 << 255 << 1 << QStringList{};
    QTest::newRow("cabinet 1 has its own slots")
        << 1 << 1 << 1 << 2 << 3 << QStringList{"100/1/", "101/2/"};
    QTest::newRow("kind 21, card 47: no device is named")
        << 21 << 0 << 1 << 47 << 3 << QStringList{"40/1/NONE", "41/2/NONE"};
    QTest::newRow("kind 21, another card: no name")
        << 21 << 0 << 1 << 2 << 3 << QStringList{"40/1/", "41/2/"};
    QTest::newRow("card the family lacks has no ports") << 1 << 0 << 2 << 77 << 1 << QStringList{};
}

void EditableCellsTest::cardSlotPorts()
{
    QFETCH(int, kind);
    QFETCH(int, cabinet);
    QFETCH(int, row);
    QFETCH(int, card);
    QFETCH(int, rows);
    QFETCH(QStringList, ports);
    // Kind 21 takes slots from family 6 and cards from family 5: first port 40 and two ports give
    // 40 and 41. Kind 1 uses family 1 for both. OTHER is entered before STN, so a lookup that
    // ignored the mask could show the wrong name.
    const QString info = slotRow(1, 0, 1, 16) + slotRow(1, 1, 0, 100) + slotRow(6, 0, 0, 40) +
                         cardRow(1, 8, 8) + cardRow(1, 2, 2) + cardRow(5, 47, 2) +
                         cardRow(5, 2, 2) + deviceName(7, "OTHER", mask(37, {2})) +
                         deviceName(7, "STN") + deviceName(255, "NONE");
    CellSheet& sheet = m_sheet(info, QString(), kind);
    sheet.selectGroup(cabinet);
    // Three cabinets to a slot: row 2, cabinet 0 is index 3; row 1, cabinet 1 is index 1.
    sheet.data.gCardOfSlot[size_t((row - 1) * 3 + cabinet)] = quint8(card);
    sheet.data.gCardPortType[16] = 7;
    Grid& list = sheet.form.grdToll;
    list.setCols(3);
    // Five is none of the expected counts 9, 3 and 1, so the list must be resized in each case.
    list.setRows(5);
    list.setFixedRows(1);
    sheet.decide(999, row, 1, kNo);
    QCOMPARE(list.Rows(), rows);
    QCOMPARE(portList(list), ports);
}

void EditableCellsTest::cardSlotEditableByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("expected");
    // The row is the slot number plus one.
    QTest::newRow("kind 17 locks every slot") << 17 << 5 << kNo;
    QTest::newRow("kind 9 slot 0") << 9 << 1 << kNo;
    QTest::newRow("kind 9 slot 1") << 9 << 2 << kYes;
    QTest::newRow("kind 21 slot 3") << 21 << 4 << kNo;
    QTest::newRow("kind 21 slot 4") << 21 << 5 << kYes;
    QTest::newRow("kind 1 slot 0") << 1 << 1 << kYes;
    QTest::newRow("kind 36 slot 11") << 36 << 12 << kYes;
    QTest::newRow("kind without cards") << 25 << 3 << kYes;
}

void EditableCellsTest::cardSlotEditableByKind()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, expected);
    // No slot rows: the port list stays as it was, the verdict still comes.
    CellSheet& sheet = m_sheet(keyRow(999, 0, "0000"), QString(), kind);
    Grid& list = sheet.form.grdToll;
    list.setCols(3);
    list.setRows(4);
    list.setTextMatrix(1, 0, QStringLiteral("kept"));
    // Starts from the opposite mode, so a decision that leaves it alone fails. The table has '0'
    // in column 1, so an open cell must come from the slot rule.
    QCOMPARE(sheet.decide(999, row, 1, expected == kYes ? kNo : kYes), expected);
    QCOMPARE(list.Rows(), 4);
    QCOMPARE(list.TextMatrix(1, 0), QStringLiteral("kept"));
}

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
VARNIK_TEST_GUILESS_MAIN(EditableCellsTest)
} // namespace editable_cells_test
#include "editable_cells_test.moc"
