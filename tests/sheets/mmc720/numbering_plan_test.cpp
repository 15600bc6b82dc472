#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "platform/preview/preview_doc.h"
#include "sheet/print_context.h"
#include "sheet/selector_lists.h"
#include "sheet/sheet_dispatch.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc200/mmc200_family.h"
#include "sheets/mmc720/mmc720_family.h"
#include "window_harness.h"

namespace numbering_plan_test {

namespace {

// A port_info row; slot 255 for a group row.
QString portInfo(int cabinet, int slot, int type, int start, int end, const QString& name)
{
    return insertRow(QStringLiteral("port_info"),
                     {"syskind", "cabinet", "slot", "type", "start", "end", "system"},
                     {"1", QString::number(cabinet), QString::number(slot), QString::number(type),
                      QString::number(start), QString::number(end), sqlText(name)},
                     QString());
}

QString device(int id, const QString& name, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("device_define"), {"device_id", "name"},
                     {QString::number(id), sqlText(name)}, systemMask);
}

// Kind 1: special ports count from 337. Groups in cabinet order: CAB (slots
// of 4 ports, ports 8 and 9 in no slot), LIST (type 150), DOOR (type 5),
// PAIR (type 106), SPECIAL (type 104).
QString sheetInfo()
{
    const QString noKind = mask(37, {});
    return portInfo(204, 255, 104, 337, 341, QStringLiteral("SPECIAL")) +
           portInfo(200, 255, 200, 0, 9, QStringLiteral("CAB")) +
           portInfo(201, 255, 150, 10, 12, QStringLiteral("LIST")) +
           portInfo(202, 255, 5, 20, 21, QStringLiteral("DOOR")) +
           portInfo(203, 255, 106, 13, 14, QStringLiteral("PAIR")) +
           portInfo(1, 0, 1, 0, 3, QString()) + portInfo(1, 1, 1, 4, 7, QString()) +
           device(1, QStringLiteral("KEYSET A")) + device(2, QStringLiteral("NOT HERE"), noKind) +
           device(2, QStringLiteral(" SLT ")) + itemRow(724, 0, QStringLiteral("ZETA")) +
           itemRow(724, 1, QStringLiteral("FIRST")) + itemRow(724, 1, QStringLiteral("SECOND")) +
           itemRow(724, 1, QStringLiteral("NEVER"), QString(), noKind) +
           itemRow(724, 2, QStringLiteral("ALPHA")) + itemRow(724, 3, QStringLiteral("  ")) +
           itemRow(724, 4, QStringLiteral("NOT HERE"), QString(), noKind);
}

QString planRows()
{
    return planRow(0, 1, QStringLiteral("201"), QStringLiteral("301")) +
           planRow(1, 2, QStringLiteral("202")) + planRow(4, 1, QStringLiteral("  205 ")) +
           planRow(5, 255, QStringLiteral("206")) + planRow(8, 1, QStringLiteral("208")) +
           planRow(9, 120, QStringLiteral("209")) + planRow(10, 150, QStringLiteral("210")) +
           planRow(12, 150, QString()) + planRow(341, 104, QString());
}

// The sheet of 724 as its layout draws it: one header row, seven columns.
struct PlanSheet : SheetHarness
{
    explicit PlanSheet(const QString& info = sheetInfo(), const QString& work = planRows())
        : SheetHarness(info, work)
    {
        state.gLangTexts = numberedTexts();
        registerMmc720Family(registry);
        Grid& grid = form.grdForm;
        grid.setCols(7);
        grid.setRows(1);
        grid.setFixedRows(1);
        grid.setFixedCols(0);
        const QStringList headers{"PORT", "DEV", "SLOT", "NO", "NAME", "TEN1", "TEN2"};
        for (int col = 0; col < headers.size(); ++col) {
            grid.setTextMatrix(0, col, headers.at(col));
            grid.setColWidth(col, 900);
        }
        int group = 0;
        SetSelectorListForEachMMC(*context, 724, 0, group);
    }

    void show(int group) { SetSheetForEachMMC(*context, 724, 0, group); }

    QStringList shownRows() const { return dataRows(form.grdForm); }
    QStringList printLines() { return printedLines(*this, 724); }
    QStringList previewLines()
    {
        PreviewSheet shown;
        shown.groupLabel = QStringLiteral("GROUP");
        shown.groupText = form.cboGroup.Text() + u' ';
        return previewedLines(*this, 724, shown);
    }
};

} // namespace

class NumberingPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsInCabinetOrder();
    void display_data();
    void display();
    void saveWritesTheChangedNumbers();
    void untouchedSaveWritesNothing();
    void specialPortsSavedMeanwhileStand();
    void kindWithoutGroupsSavesNothing();
    void declinedGroupChangeDropsTheEdits();
    void printFile();
    void printFileOfAGroupWithoutRecords();
    void printFileOfAnEmptyTable();
    void preview_data();
    void preview();
};

void NumberingPlanTest::groupsInCabinetOrder()
{
    PlanSheet sheet;
    QCOMPARE(sheet.form.cboGroup.ListCount(), 5);
    QStringList groups;
    for (int i = 0; i < sheet.form.cboGroup.ListCount(); ++i)
        groups << sheet.form.cboGroup.List(i);
    QCOMPARE(groups, (QStringList{"CAB", "LIST", "DOOR", "PAIR", "SPECIAL"}));
}

void NumberingPlanTest::display_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("header3");
    QTest::addColumn<QList<int>>("widths23");

    // Ports 2, 3, 7 have no record and port 6 device 255 without a number:
    // no rows. Port 5 has device 255 and keeps the number of the card taken
    // from it, which shows to be cleared. Ports 8 and 9 lie in no slot; 9
    // has a special code and shows the group's name.
    QTest::newRow("slot group") << 0
                                << QStringList{"0|1|1|1|KEYSET A|201|301", "1|2|1|2|SLT|202|",
                                               "4|1|2|1|KEYSET A|205|",    "5|255|2|2|#9014|206|",
                                               "8|1|||KEYSET A|208|",      "9|120|||CAB|209|"}
                                << "#9226" << QList<int>{1100, 1300};
    QTest::newRow("list of type 150: records only, numbered")
        << 1 << QStringList{"10|150||1|LIST|210|", "12|150||2|LIST||"} << "#8277"
        << QList<int>{0, 600};
    QTest::newRow("type 5: every port in the plan, no device name")
        << 2 << QStringList{"20|5||1|||", "21|5||2|||"} << "#8277" << QList<int>{0, 600};
    QTest::newRow("type 106: the two internal ports")
        << 3 << QStringList{"13|107||1|Internal MOH||", "14|108||2|Internal MODEM||"} << "#8277"
        << QList<int>{0, 600};
    // 338: the later of two applicable names; 340: a blank name; 341: no
    // applicable item, shown for its record; sorted by name.
    QTest::newRow("special ports by name")
        << 4
        << QStringList{"339|104||1|ALPHA||", "340|104||2|Reserved||", "341|104||3|Reserved||",
                       "338|104||4|SECOND||", "337|104||5|ZETA||"}
        << "#8277" << QList<int>{0, 0};
}

void NumberingPlanTest::display()
{
    QFETCH(int, group);
    QFETCH(QStringList, rows);
    QFETCH(QString, header3);
    QFETCH(QList<int>, widths23);

    PlanSheet sheet(sheetInfo(), planRows() + planRow(6, 255, QString(), QString()));
    sheet.show(group);

    QCOMPARE(sheet.shownRows(), rows);
    const Grid& grid = sheet.form.grdForm;
    QCOMPARE(grid.TextMatrix(0, 3), header3);
    QCOMPARE((QList<int>{grid.ColWidth(2), grid.ColWidth(3)}), widths23);
}

void NumberingPlanTest::saveWritesTheChangedNumbers()
{
    PlanSheet sheet;
    sheet.show(0);
    // As the after-edit rule stores typed numbers, in the cell and the plan:
    // one with blanks, one cleared, one in a group no longer shown.
    QList<PortEntry>& plan = sheet.data.gPortArray;
    Grid& grid = sheet.form.grdForm;
    plan[1].tenant2_no = QStringLiteral(" 302 ");
    grid.setTextMatrix(2, 6, plan[1].tenant2_no);
    plan[0].tenant1_no = QString();
    grid.setTextMatrix(1, 5, QString());
    plan[21].tenant1_no = QStringLiteral("221");

    int mmc = 724;
    QVERIFY(SaveSheetForEachMMC(*sheet.context, mmc, 0, 0));

    // The three changed numbers and nothing else: a port without a record
    // that was given no number (port 20 of DOOR, port 100 without a device)
    // stays without one.
    const QStringList rows = tableRows(sheet.state.gWorkDb, QStringLiteral("724"));
    QCOMPARE(rows,
             (QStringList{"0|1|<null>|301", "1|2|202|302", "4|1|  205 |<null>", "5|255|206|<null>",
                          "8|1|208|<null>", "9|120|209|<null>", "10|150|210|<null>",
                          "12|150|<null>|<null>", "341|104|<null>|<null>",
                          "21|5|221|<null>"})); // added with the plan's device

    // What was saved shows again when the sheet is opened again.
    int group = 0;
    SetSelectorListForEachMMC(*sheet.context, 724, 0, group);
    sheet.show(0);
    QCOMPARE(sheet.shownRows().mid(0, 2),
             (QStringList{"0|1|1|1|KEYSET A||301", "1|2|1|2|SLT|202|302"}));
}

// Ports without a record (DOOR's, the ports of no group) are shown from
// the plan in memory but get none: an untouched save writes nothing.
void NumberingPlanTest::untouchedSaveWritesNothing()
{
    PlanSheet sheet;
    sheet.show(2);
    QCOMPARE(sheet.shownRows().size(), 2);
    const QStringList before = tableRows(sheet.state.gWorkDb, QStringLiteral("724"));

    int mmc = 724;
    QVERIFY_RESULT(SaveSheetForEachMMC(*sheet.context, mmc, 0, 2));

    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("724")), before);
}

void NumberingPlanTest::specialPortsSavedMeanwhileStand()
{
    // The plan sheet shows ports 28 to 30 when the special port sheet, in a
    // window of its own, gives two of them new numbers; the plan sheet's
    // save afterwards must not write the numbers it still shows back.
    const QString specialPortSheet =
        portInfo(205, 255, 150, 28, 30, QStringLiteral("SERVICE")) +
        insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                  {"218", "1", "'AA'"}, QString());
    const QString ports = planRow(28, 150, QStringLiteral("280")) +
                          planRow(29, 150, QStringLiteral("290")) +
                          planRow(30, 150, QStringLiteral("300")) + cardRow(0, 4, "3");
    PlanSheet sheet(sheetInfo() + specialPortSheet, planRows() + ports);
    registerMmc200Family(sheet.registry);
    sheet.show(5);
    QCOMPARE(sheet.shownRows(), (QStringList{"28|150||1|SERVICE|280|", "29|150||2|SERVICE|290|",
                                             "30|150||3|SERVICE|300|"}));

    SheetForm specialForm;
    SheetContext special{sheet.state, sheet.ui,       specialForm, sheet.data,
                         *sheet.info, sheet.registry, sheet.hooks};
    Grid& grid = specialForm.grdForm;
    grid.setCols(3);
    grid.setRows(4);
    grid.setFixedRows(1);
    const QStringList rows{"28|2800|AA", "29|290|AA", "30|3000|AA"};
    for (int row = 1; row <= rows.size(); ++row)
        for (int col = 0; col < 3; ++col)
            grid.setTextMatrix(row, col, rows.at(row - 1).split(u'|').at(col));
    int mmc = 218;
    QVERIFY_RESULT(SaveSheetForEachMMC(special, mmc, 0, 0));

    mmc = 724;
    QVERIFY_RESULT(SaveSheetForEachMMC(*sheet.context, mmc, 0, 5));
    const QStringList saved = tableRows(sheet.state.gWorkDb, QStringLiteral("724"));
    QCOMPARE(saved.filter(QRegularExpression(QStringLiteral("^(28|29|30)\\|"))),
             (QStringList{"28|13|2800|<null>", "29|13|290|<null>", "30|13|3000|<null>"}));
}

void NumberingPlanTest::kindWithoutGroupsSavesNothing()
{
    // A plan left in memory by another file's sheet is not written into a
    // file whose kind has no port groups.
    PlanSheet sheet;
    sheet.state.gSystemKind = 25;
    int mmc = 724;
    QVERIFY(SaveSheetForEachMMC(*sheet.context, mmc, 0, 0));
    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("724")).size(), 9);
}

void NumberingPlanTest::declinedGroupChangeDropsTheEdits()
{
    WindowHarness h(layoutRow(724, 1, 7, QStringLiteral("01")) + sheetInfo(), planRows());
    registerMmc720Family(h.workspace->registry());
    h.setList({mmcItem(724)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    SheetForm& form = window->form();
    QCOMPARE(form.cboGroup.Text(), QStringLiteral("CAB"));

    // An edit as the after-edit rule stores it, then another group, and No.
    h.workspace->data().gPortArray[0].tenant1_no = QStringLiteral("999");
    form.grdForm.setTextMatrix(1, 5, QStringLiteral("999"));
    form.edit.gSheetChanged = true;
    h.ui.scripted.answers.enqueue(UserMessages::Answer::No);
    form.cboGroup.userPick(1);
    QCOMPARE(form.cboGroup.Text(), QStringLiteral("LIST"));

    // The next save writes the file's plan, not the declined number.
    form.edit.gSheetChanged = true;
    window->ExcutetbrChildFunction(SheetWindow::Save);
    const QStringList rows = tableRows(h.state.gWorkDb, QStringLiteral("724"));
    QVERIFY(rows.contains(QStringLiteral("0|1|201|301")));
}

void NumberingPlanTest::printFile()
{
    PlanSheet sheet;
    const QStringList lines = sheet.printLines();
    // A record of device 255 prints only while it keeps a number (port 5,
    // as the sheet shows it), and Null is left out; the print names
    // each port as the sheet does: a device by its first applicable row, a
    // group device by its group, and a special port by its last applicable
    // item, "Reserved" when none applies. Ports the ranges place without a
    // record (the door ports, the internal pair, the special ports) print
    // as the sheet shows them, without numbers.
    const QStringList expected{
        "(CAB)",
        " (0   )KEYSET A         #80001 : 201        #80002 : 301",
        " (1   )SLT              #80001 : 202        #80002 : #10000",
        " (4   )KEYSET A         #80001 : 205        #80002 : #10000",
        " (5   )#9014            #80001 : 206        #80002 : #10000",
        " (8   )KEYSET A         #80001 : 208        #80002 : #10000",
        " (9   )CAB              #80001 : 209        #80002 : #10000",
        "(LIST)",
        " (10  )LIST             #80001 : 210        #80002 : #10000",
        " (12  )LIST             #80001 : #10000     #80002 : #10000",
        "(DOOR)",
        " (20  )                 #80001 : #10000     #80002 : #10000",
        " (21  )                 #80001 : #10000     #80002 : #10000",
        "(PAIR)",
        " (13  )Internal MOH     #80001 : #10000     #80002 : #10000",
        " (14  )Internal MODEM   #80001 : #10000     #80002 : #10000",
        "(SPECIAL)",
        " (337 )ZETA             #80001 : #10000     #80002 : #10000",
        " (338 )SECOND           #80001 : #10000     #80002 : #10000",
        " (339 )ALPHA            #80001 : #10000     #80002 : #10000",
        " (340 )Reserved         #80001 : #10000     #80002 : #10000",
        " (341 )Reserved         #80001 : #10000     #80002 : #10000",
    };
    QCOMPARE(lines, expected);
}

void NumberingPlanTest::printFileOfAGroupWithoutRecords()
{
    PlanSheet sheet(sheetInfo(), planRow(0, 1, QStringLiteral("201")));
    const QStringList lines = sheet.printLines();
    // The list group's ports have no device but by a record: none shows,
    // and none prints. The internal pair shows without a record and prints.
    QCOMPARE(lines.at(2), QStringLiteral("(LIST)#2247"));
    QCOMPARE(lines.mid(6, 3),
             (QStringList{"(PAIR)", " (13  )Internal MOH     #80001 : #10000     #80002 : #10000",
                          " (14  )Internal MODEM   #80001 : #10000     #80002 : #10000"}));
    QCOMPARE(lines.size(), 14);
}

// The ports the ranges place show without a record, and the print frame
// prints them from an empty table too.
void NumberingPlanTest::printFileOfAnEmptyTable()
{
    PlanSheet sheet(sheetInfo(), QString());
    const QStringList lines = sheet.printLines();
    QVERIFY2(lines.contains(" (13  )Internal MOH     #80001 : #10000     #80002 : #10000"),
             qPrintable(lines.join(u'\n')));
    QCOMPARE(printedSection(sheet, 724), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

void NumberingPlanTest::preview_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("slot group: slot and port in 3, name in 14, others in 6")
        << 0
        << QStringList{
               "( GROUP : CAB )",
               "(   0) DEV:1     SLOT:1  #9226:1  NAME:KEYSET A      TEN1:201   TEN2:301   ",
               "(   1) DEV:2     SLOT:1  #9226:2  NAME:SLT           TEN1:202   TEN2:      ",
               "(   4) DEV:1     SLOT:2  #9226:1  NAME:KEYSET A      TEN1:205   TEN2:      ",
               "(   5) DEV:255   SLOT:2  #9226:2  NAME:#9014         TEN1:206   TEN2:      ",
               "(   8) DEV:1     SLOT:   #9226:   NAME:KEYSET A      TEN1:208   TEN2:      ",
               "(   9) DEV:120   SLOT:   #9226:   NAME:CAB           TEN1:209   TEN2:      "};
    QTest::newRow("list: the hidden slot column left out, name in 15")
        << 1
        << QStringList{
               "( GROUP : LIST )",
               "(  10) DEV:150    #8277:1      NAME:LIST           TEN1:210    TEN2:       ",
               "(  12) DEV:150    #8277:2      NAME:LIST           TEN1:       TEN2:       "};
    QTest::newRow("special ports: the name as a feature")
        << 4
        << QStringList{"( GROUP : SPECIAL )",
                       "( 339) DEV:104    Feature: ALPHA        TEN1:       TEN2:       ",
                       "( 340) DEV:104    Feature: Reserved     TEN1:       TEN2:       ",
                       "( 341) DEV:104    Feature: Reserved     TEN1:       TEN2:       ",
                       "( 338) DEV:104    Feature: SECOND       TEN1:       TEN2:       ",
                       "( 337) DEV:104    Feature: ZETA         TEN1:       TEN2:       "};
}

void NumberingPlanTest::preview()
{
    QFETCH(int, group);
    QFETCH(QStringList, lines);

    PlanSheet sheet;
    sheet.form.cboGroup.setListIndex(group);
    sheet.show(group);
    QCOMPARE(sheet.previewLines(), lines);
}

VARNIK_TEST_MAIN(NumberingPlanTest)
} // namespace numbering_plan_test
#include "numbering_plan_test.moc"
