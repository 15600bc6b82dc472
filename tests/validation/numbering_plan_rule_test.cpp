/*
 * Types numbers into the numbering plan sheet and checks the cell, the plan behind it and the list
 * of colliding ports. Each data row builds a fresh PlanSheet from short "port|tenant 1|tenant 2"
 * lines, edits one cell through type(), then compares sheet and plan. Two numbers of the same
 * tenant collide when one begins with the other, so the checks cover equal, shorter and longer
 * numbers, on ranges shown and not shown. A ScriptedLister stands in for the duplicate window and
 * answers it, except in the close-box case, which opens the real window.
 */
#include <QtTest>

#include "support/test_main.h"

#include <QApplication>
#include <QTimer>

#include "after_edit_sheet.h"
#include "sheet/duplicate_list_view.h"
#include "sheet/selector_lists.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_fixture.h"
#include "sheets/mmc720/mmc720_family.h"

namespace numbering_plan_rule_test {

namespace {

constexpr int kPlan = 724;
// Columns of the sheet that hold the two numbers of a port; type() and shown() use them as grid
// columns.
constexpr int kTenant1 = 5;
constexpr int kTenant2 = 6;

// Only the name goes through sqlText; the other values are passed as plain digits.
QString portRange(int cabinet, int type, int start, int end, const QString& name)
{
    return insertRow(QStringLiteral("port_info"),
                     {"syskind", "cabinet", "slot", "type", "start", "end", "system"},
                     {"1", QString::number(cabinet), "255", QString::number(type),
                      QString::number(start), QString::number(end), sqlText(name)},
                     QString());
}

// Kind 1 with three ranges: ports 0-7, 8-15 and 16-19.
const QString kRanges = portRange(200, 200, 0, 7, QStringLiteral("CABINET-1")) +
                        portRange(201, 200, 8, 15, QStringLiteral("CABINET-2")) +
                        portRange(202, 150, 16, 19, QStringLiteral("LIST"));
// The values serve as list indexes into cboGroup, so their order must follow the order of the rows
// in kRanges.
enum Group
{
    Cabinet1,
    Cabinet2,
    List
};
// One more than the last port in kRanges; planRows writes a plan row for each port from 0 to 19.
constexpr int kPorts = 20;

// Answers the duplicate list for the user and records what it listed.
class ScriptedLister : public DuplicateLister
{
public:
    // False presses Cancel, so a test that expects the number to be stored despite a collision
    // must set this first.
    bool overWrite = false;
    int shown = 0;
    QString header;
    QStringList listed; // "port|number"

    // Reads the whole list before pressing a button, so the record holds what the user would see
    // when answering. Column 0 gives the port and column 2 the number; the heading of column 2
    // names the tenant. Rows are appended, so a second showing would add to the first.
    void show(DuplicateList& list) override
    {
        ++shown;
        header = list.grdData.TextMatrix(0, 2);
        for (int r = list.grdData.FixedRows(); r < list.grdData.Rows(); ++r)
            listed << list.grdData.TextMatrix(r, 0) + u'|' + list.grdData.TextMatrix(r, 2);
        overWrite ? list.cmdSave_Click() : list.cmdCancel_Click();
    }
};

// The numbering plan sheet as it is shown: ports 0 to 19 with device 1 and
// the numbers given as "port|tenant 1|tenant 2" (and "|device" for another
// device), one range on the sheet.
struct PlanSheet : AfterEditSheet
{
    ScriptedLister lister;

    // The order matters: the texts, the sheet family and the lister are in place before the sheet
    // is built, and the selector list is filled before a group is picked from it. The sheet is
    // then filled for that same group.
    explicit PlanSheet(const QStringList& numbers, Group group = Cabinet1)
        : AfterEditSheet(kRanges, 1, 7, planRows(numbers))
    {
        for (int number : {144, 230, 231, 232, 233, 8000, 8382, 9001})
            state.gLangTexts.insert(number, 0, text(number));
        registerMmc720Family(registry);
        services.duplicateLister = &lister;
        int first = 0;
        SetSelectorListForEachMMC(*context, kPlan, 0, first);
        form.cboGroup.setListIndex(group);
        SetSheetForEachMMC(*context, kPlan, 0, group);
    }

    // Static because its result is an argument of the base class constructor, before PlanSheet
    // itself exists. Each line needs both separators, even with an empty number: "9|25|" splits
    // into "9", "25" and "", while "9|25" would leave no field for tenant 2.
    static QString planRows(const QStringList& numbers)
    {
        QString rows;
        for (int port = 0; port < kPorts; ++port) {
            QStringList fields{QString(), QString(), QString()};
            // There is no break, so the last line given for a port wins; a port without a line
            // keeps three empty fields.
            for (const QString& line : numbers)
                if (line.section(u'|', 0, 0).toInt() == port)
                    fields = line.split(u'|');
            // The optional fourth field is the device: "9|25||255" gives port 9 the number 25, an
            // empty tenant 2 and device 255. Without it the device is 1.
            rows += planRow(port, fields.value(3, QStringLiteral("1")).toInt(), fields.at(1),
                            fields.at(2));
        }
        return rows;
    }

    // Searches by port number because the sheet holds just one range: port 9 is not at row 10 when
    // the range starts at 8. Gives -1 for a port that is not on the sheet.
    int rowOf(int port) const
    {
        const Grid& grid = form.grdForm;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, 0) == QString::number(port))
                return r;
        return -1;
    }

    // The user types `typed` into the port's cell of the column.
    void type(int port, int col, const QString& typed)
    {
        const int row = rowOf(port);
        // A failed QVERIFY returns from type() alone; the calling test is marked as failed but
        // goes on to its own comparisons.
        QVERIFY(row > 0);
        // The cell's present text goes along as the old text, which the tests expect to see again
        // after a refused edit.
        edit(kPlan, row, col, typed, form.grdForm.TextMatrix(row, col));
    }

    // Both numbers of a port, in the plan and on the sheet.
    QString planned(int port) const
    {
        const PortEntry& entry = data.gPortArray.at(port);
        return entry.tenant1_no + u'|' + entry.tenant2_no;
    }
    // The port must be on the sheet, as the row is used without a check; planned() also works for
    // ports of other ranges.
    QString shown(int port) const
    {
        const int row = rowOf(port);
        return cell(row, kTenant1) + u'|' + cell(row, kTenant2);
    }
};

// The limit stands in brackets here, with blanks around them, and a CR LF parts the two lines of
// the question.
const QString kCutQuestion =
    text(2392) + QStringLiteral(" (4) ") + text(2393) + QStringLiteral("\r\n") + text(2394);

} // namespace

class NumberingPlanRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void collisions_data();
    void collisions();
    void answers_data();
    void answers();
    void cut_data();
    void cut();
    void singleTenantViews_data();
    void singleTenantViews();
};

void NumberingPlanRuleTest::collisions_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");

    // Port 0 is typed into; the others lie in ranges not on the sheet.
    const QStringList has25{"9|25|"};
    // The typed number is the shorter one here; two rows further on, 258 against 25 is the same
    // collision the other way round.
    QTest::newRow("2 against 25") << has25 << kTenant1 << "2" << QStringList{"9|25"};
    QTest::newRow("25 against 25") << has25 << kTenant1 << "25" << QStringList{"9|25"};
    QTest::newRow("258 against 25") << has25 << kTenant1 << "258" << QStringList{"9|25"};
    QTest::newRow("the other tenant never collides") << has25 << kTenant2 << "2" << QStringList();
    QTest::newRow("tenant 2 against tenant 2")
        << QStringList{"9|3|25", "17|25|"} << kTenant2 << "258" << QStringList{"9|25"};
    // 2, 25 and 258 each begin 2581, and port 17 holds the number itself. 2582 differs in its last
    // digit and 3 in its first, so ports 13 and 18 stay off the list.
    QTest::newRow("2581 against 2, 25, 258, 2581")
        << QStringList{"8|2|", "9|25|", "12|258|", "13|2582|", "17|2581|", "18|3|"} << kTenant1
        << "2581" << QStringList{"8|2", "9|25", "12|258", "17|2581"};
    QTest::newRow("25 against 2, 25, 250, 2599, not 3 or 52")
        << QStringList{"8|2|", "9|25|", "10|3|", "11|52|", "16|250|", "19|2599|"} << kTenant1
        << "25" << QStringList{"8|2", "9|25", "16|250", "19|2599"};
    // The port typed into is left out of the search; otherwise confirming an unchanged number
    // would list the port against itself.
    QTest::newRow("the port's own number again")
        << QStringList{"0|25|"} << kTenant1 << "25" << QStringList();
    QTest::newRow("a longer number of the file that begins with it")
        << QStringList{"9|25810|"} << kTenant1 << "2581" << QStringList{"9|25810"};
    // Device 255 on port 9 does not take its number out of the plan, so it is listed just like
    // port 10, which has the default device.
    QTest::newRow("a number kept on a port no card has")
        << QStringList{"9|25||255", "10|2|"} << kTenant1 << "258" << QStringList{"9|25", "10|2"};
    QTest::newRow("blanks around the typed number")
        << has25 << kTenant1 << " 258 " << QStringList{"9|25"};
}

void NumberingPlanRuleTest::collisions()
{
    QFETCH(QStringList, numbers);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);

    PlanSheet sheet(numbers);
    const QString before = sheet.planned(0);
    sheet.type(0, col, typed);

    // Comparing the whole list also fixes its order, which is by rising port number in the rows
    // above.
    QCOMPARE(sheet.lister.listed, listed);
    QCOMPARE(sheet.lister.shown, listed.isEmpty() ? 0 : 1);
    if (!listed.isEmpty())
        QCOMPARE(sheet.lister.header, text(8000) + (col == kTenant1 ? u'1' : u'2'));
    QVERIFY(sheet.messages().isEmpty());
    // The list is cancelled: the number is stored only where nothing collides.
    QCOMPARE(sheet.valid(), listed.isEmpty());
    const PortEntry& entry = sheet.data.gPortArray.at(0);
    const QString stored = col == kTenant1 ? entry.tenant1_no : entry.tenant2_no;
    // Most rows give port 0 no number, so the old text is empty there; the own-number row starts
    // with 25.
    const QString old = col == kTenant1 ? before.section(u'|', 0, 0) : before.section(u'|', 1, 1);
    QCOMPARE(stored, listed.isEmpty() ? typed.trimmed() : old);
    // Row 1 is port 0, the first of CABINET-1. An accepted cell keeps the blanks as typed, while
    // the plan gets the trimmed number: " 258 " would show as typed but be stored as "258".
    QCOMPARE(sheet.cell(1, col), listed.isEmpty() ? typed : old);
}

void NumberingPlanRuleTest::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("planned"); // ports 0, 1, 3, 4, 9, 17
    QTest::addColumn<QStringList>("shown");   // ports 0, 1, 3, 4

    const QStringList untouched{"2|25", "30|", "25|", "26|", "258|", "2581|"};
    // Only the colliding tenant is cleared: port 0 loses its 2 but keeps 25 in tenant 2. Ports 9
    // and 17 are emptied in the plan although no row on the sheet shows them.
    QTest::newRow("OverWrite clears every listed port, shown or not")
        << "overwrite" << true << QStringList{"|25", "25|", "|", "26|", "|", "|"}
        << QStringList{"|25", "25|", "|", "26|"};
    QTest::newRow("Cancel") << "cancel" << false << untouched
                            << QStringList{"2|25", "30|", "25|", "26|"};
    QTest::newRow("the window's close box")
        << "close" << false << untouched << QStringList{"2|25", "30|", "25|", "26|"};
}

void NumberingPlanRuleTest::answers()
{
    QFETCH(QString, answer);
    QFETCH(bool, valid);
    QFETCH(QStringList, planned);
    QFETCH(QStringList, shown);

    // 25 typed for port 1 collides with ports 0 and 3 on the sheet and 9 and
    // 17 of other ranges; 26 and the tenant-2 number do not.
    PlanSheet sheet({"0|2|25", "1|30|", "3|25|", "4|26|", "9|258|", "17|2581|"});
    // The program's window, closed by its close box as soon as it is up.
    QtDuplicateLister window(sheet.state, nullptr);
    QTimer closer;
    // The window is modal, so type() does not return until it closes. The timer must therefore run
    // before the edit, and it repeats because a tick may come before the window is up.
    connect(&closer, &QTimer::timeout, &closer, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    if (answer == "close") {
        sheet.services.duplicateLister = &window;
        closer.start(10);
    } else {
        sheet.lister.overWrite = answer == "overwrite";
    }

    sheet.type(1, kTenant1, QStringLiteral("25"));

    // With the real window in place the scripted lister is never called, so there is no record to
    // compare.
    if (answer != "close")
        QCOMPARE(sheet.lister.listed, (QStringList{"0|2", "3|25", "9|258", "17|2581"}));
    QCOMPARE(sheet.valid(), valid);
    QStringList plannedNow;
    for (int port : {0, 1, 3, 4, 9, 17})
        plannedNow << sheet.planned(port);
    QCOMPARE(plannedNow, planned);
    QStringList shownNow;
    for (int port : {0, 1, 3, 4})
        shownNow << sheet.shown(port);
    QCOMPARE(shownNow, shown);
    QVERIFY(sheet.messages().isEmpty());
}

void NumberingPlanRuleTest::cut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("planned");
    QTest::addColumn<bool>("valid");

    // Port 9 has 258 in tenant 1; port 0, typed into, has 1.
    const QStringList asked{kCutQuestion};
    // 25816 is cut to 2581, which begins with port 9's 258. The collision check thus works on the
    // cut number, after the question is answered.
    QTest::newRow("Yes: the cut number is checked and stored")
        << "25816" << true << asked << QStringList{"9|258"} << "2581"
        << "2581" << true;
    QTest::newRow("No: refused") << "25816" << false << asked << QStringList() << "1"
                                 << "1" << false;
    // Six characters typed, but four once trimmed, so the limit applies to the trimmed text.
    QTest::newRow("four characters with blanks: no question")
        << " 3581 " << true << QStringList() << QStringList() << " 3581 "
        << "3581" << true;
    // Trimming comes before cutting: the first four of "3581699" are 3581, whereas cutting the raw
    // text would leave two blanks and 35.
    QTest::newRow("blanks before a long number: its own first four")
        << "  3581699" << true << asked << QStringList() << "3581"
        << "3581" << true;
    // The first four characters are "358 " and the blank at their end is dropped too, leaving 358.
    QTest::newRow("a blank within the first four")
        << "358 16" << true << asked << QStringList() << "358"
        << "358" << true;
}

void NumberingPlanRuleTest::cut()
{
    QFETCH(QString, typed);
    QFETCH(bool, yes);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, listed);
    QFETCH(QString, cell);
    QFETCH(QString, planned);
    QFETCH(bool, valid);

    PlanSheet sheet({"0|1|", "9|258|"});
    // OverWrite lets the colliding row end in a stored number, so its result depends on the cut
    // alone.
    sheet.lister.overWrite = true;
    sheet.ui.scripted.answers.enqueue(yes ? UserMessages::Answer::Yes : UserMessages::Answer::No);
    sheet.type(0, kTenant1, typed);

    QCOMPARE(sheet.messages(), asked);
    QCOMPARE(sheet.lister.listed, listed);
    QCOMPARE(sheet.cell(1, kTenant1), cell);
    QCOMPARE(sheet.data.gPortArray.at(0).tenant1_no, planned);
    QCOMPARE(sheet.valid(), valid);
}

void NumberingPlanRuleTest::singleTenantViews_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("overWrite");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("planned");
    QTest::addColumn<QString>("port1"); // the port whose 201 collides with 20

    // The casts are needed because QTest checks that each value has the exact type of its column,
    // here int rather than Group.
    QTest::newRow("CABINET-2, tenant 2: tenant 1 goes")
        << int(Cabinet2) << 9 << kTenant2 << "309" << false << "|309"
        << "|309"
        << "101|201";
    QTest::newRow("CABINET-1, tenant 1: tenant 2 goes")
        << int(Cabinet1) << 3 << kTenant1 << "303" << false << "303|"
        << "303|"
        << "101|201";
    QTest::newRow("another view keeps both")
        << int(List) << 17 << kTenant2 << "317" << false << "117|317"
        << "117|317"
        << "101|201";
    // 20 also begins port 3's 203, which is not compared here; the 209 of port 9 is the number
    // being replaced.
    QTest::newRow("CABINET-2, OverWrite: tenant 1 goes")
        << int(Cabinet2) << 9 << kTenant2 << "20" << true << "|20"
        << "|20"
        << "101|";
    // A refused number must not clear the other tenant either, so 109 stays along with 209.
    QTest::newRow("CABINET-2, Cancel: both stay")
        << int(Cabinet2) << 9 << kTenant2 << "20" << false << "109|209"
        << "109|209"
        << "101|201";
}

void NumberingPlanRuleTest::singleTenantViews()
{
    QFETCH(int, group);
    QFETCH(int, port);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(bool, overWrite);
    QFETCH(QString, shown);
    QFETCH(QString, planned);
    QFETCH(QString, port1);

    PlanSheet sheet({"1|101|201", "3|103|203", "9|109|209", "17|117|217"}, Group(group));
    sheet.lister.overWrite = overWrite;
    sheet.type(port, col, typed);

    QCOMPARE(sheet.shown(port), shown);
    QCOMPARE(sheet.planned(port), planned);
    QCOMPARE(sheet.planned(1), port1);
}

// The close-box case opens a real widget, which needs a QApplication.
VARNIK_TEST_MAIN(NumberingPlanRuleTest)
} // namespace numbering_plan_rule_test
#include "numbering_plan_rule_test.moc"
