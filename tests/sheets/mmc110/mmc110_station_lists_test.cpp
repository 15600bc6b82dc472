// The per-station lists 117 (text messages) and 118 (conference groups):
// the group selector names the station, its list is rewritten row by row,
// and the print file and preview show it.

#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "mmc110_fixture.h"
#include "sheet_fixture.h"
#include "window_harness.h"

namespace mmc110_station_lists_test {

using namespace mmc110test;

namespace {

// 611 and 612 mark stations 203 (port 3), 21 (port 5) and tenant 2's 2209
// (port 9); 1002 (port 11) is marked for neither, so the tenant-1 lists
// are "203", "21" and the tenant-2 lists "2203", "2209".
QString assignedStations()
{
    QString rows = kOtherSheetTables;
    for (const int port : {3, 5, 9})
        rows += QStringLiteral("INSERT INTO \"611\" VALUES (%1, 1);\n"
                               "INSERT INTO \"612\" VALUES (%1, 1);\n")
                    .arg(port);
    return rows;
}

QString messageOf(int port, int entry, const QString& text)
{
    return QStringLiteral("INSERT INTO \"117\" VALUES (%1, %2, 0, %3);\n")
        .arg(port)
        .arg(entry)
        .arg(sqlText(text));
}

// A group of four members, each "port,'text'" or "NULL,NULL".
QString groupOf(int port, int entry, const QString& name, const QStringList& members)
{
    return QStringLiteral("INSERT INTO \"118\" VALUES (%1, %2, 0, %3, %4);\n")
        .arg(port)
        .arg(entry)
        .arg(sqlText(name), members.join(u','));
}

QStringList repeated(const QString& cell, int count)
{
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells << cell;
    return cells;
}

void addTexts(AppState& state)
{
    state.gLangTexts.insert(8004, 0, QStringLiteral("MEMBER"));
    state.gLangTexts.insert(8257, 0, QStringLiteral("NAME"));
    state.gLangTexts.insert(8258, 0, QStringLiteral("GROUP"));
    state.gLangTexts.insert(9433, 0, QStringLiteral("Station %1 is gone."));
    state.gLangTexts.insert(10000, 0, QStringLiteral("NONE"));
    state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    state.gLangTexts.insert(9426, 0, QStringLiteral("is no station."));
}

struct ListSheet : StationSheet
{
    explicit ListSheet(const QString& records = QString())
        : StationSheet(assignedStations() + records)
    {
        addTexts(state);
    }

    // Lays the sheet out for the tenant and shows the station at `group`.
    void open(int mmc, int tenant, int group)
    {
        show(mmc, tenant);
        shown(mmc, tenant, group);
    }
    void shown(int mmc, int tenant, int group)
    {
        form.lblIndex2 = QString::number(group);
        SetSheetForEachMMC(*context, mmc, tenant, group);
    }
    Result<void> saveList(int mmc, int tenant, int group)
    {
        return SaveSheetForEachMMC(*context, mmc, tenant, group);
    }
    // Column `col` of every data row.
    QStringList column(int col)
    {
        QStringList cells;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            cells << grid().TextMatrix(row, col);
        return cells;
    }
    QStringList sortedRows(int mmc)
    {
        QStringList rows = stored(mmc);
        rows.sort();
        return rows;
    }
};

} // namespace

class StationListsTest : public QObject
{
    Q_OBJECT

private slots:
    void messagesRoundTrip_data();
    void messagesRoundTrip();
    void groupsRoundTrip_data();
    void groupsRoundTrip();
    void unknownMemberRefusesTheSave();
    void noStationAssigned_data();
    void noStationAssigned();
    void stationGoneFromThePlan_data();
    void stationGoneFromThePlan();
    void tenantChangeListsTheTenantsStations();
    void printMessages();
    void printGroups();
    void printWithoutRecords_data();
    void printWithoutRecords();
    void previewMessages();
    void previewGroups();
};

void StationListsTest::messagesRoundTrip_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("shown");    // column 1 of the ten rows
    QTest::addColumn<QStringList>("typed");    // rows 1 and 2 typed over, when given
    QTest::addColumn<QStringList>("expected"); // table 117 after the save, sorted

    // An untouched save writes nothing; a typed row gets its record.
    QTest::newRow("no records: none written")
        << QString() << 0 << 0 << repeated(QString(), 10) << QStringList() << QStringList();

    // Entry 12 has no row; port 5's list is another station's.
    const QString kept = messageOf(3, 1, " CALL ME  ") + messageOf(3, 12, "BEYOND") +
                         messageOf(5, 0, "OTHER") + messageOf(3, 1, "SECOND RECORD");
    QStringList shownKept = repeated(QString(), 10);
    shownKept[1] = QStringLiteral("CALL ME");
    QStringList savedKept{"3|1|0| CALL ME  ", "3|1|0|SECOND RECORD", "3|12|0|BEYOND",
                          "5|0|0|OTHER"};
    savedKept.sort();
    QTest::newRow("other stations and entries beyond the rows kept")
        << kept << 0 << 0 << shownKept << QStringList() << savedKept;

    // An edited entry takes its first record; its second record stays.
    QStringList savedEdited{"3|0|0|NEW", "3|1|0|EDITED", "3|1|0|SECOND RECORD", "3|12|0|BEYOND",
                            "5|0|0|OTHER"};
    savedEdited.sort();
    QTest::newRow("an edited entry's second record kept")
        << kept << 0 << 0 << shownKept << QStringList{"NEW", "EDITED"} << savedEdited;

    const QStringList savedTyped{"3|0|0|ABCDEFGHIJKLMNOP", "3|1|0|"};
    QTest::newRow("typed text cut to 16 bytes, a cleared one stored empty")
        << messageOf(3, 1, "CALL ME") << 0 << 0 << shownKept
        << QStringList{"ABCDEFGHIJKLMNOPQ", "  "} << savedTyped;

    QTest::newRow("tenant 2: its second station is port 9")
        << QString() << 1 << 1 << repeated(QString(), 10) << QStringList{"TENANT TWO"}
        << QStringList{"9|0|0|TENANT TWO"};
}

void StationListsTest::messagesRoundTrip()
{
    QFETCH(QString, records);
    QFETCH(int, tenant);
    QFETCH(int, group);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, expected);

    ListSheet sheet(records);
    sheet.open(117, tenant, group);
    QCOMPARE(sheet.column(0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(sheet.column(1), shown);
    for (int i = 0; i < typed.size(); ++i)
        sheet.grid().setTextMatrix(1 + i, 1, typed.at(i));

    QVERIFY(sheet.saveList(117, tenant, group));
    QCOMPARE(sheet.sortedRows(117), expected);

    // Shown again: the station's saved texts, trimmed, the first record of
    // an entry counting.
    const QString port = tenant == 0 ? QStringLiteral("3") : QStringLiteral("9");
    QStringList again;
    for (int entry = 0; entry < 10; ++entry) {
        QString text;
        for (const QString& record : expected)
            if (record.section(u'|', 0, 1) == port + u'|' + QString::number(entry)) {
                text = record.section(u'|', 3).trimmed();
                break;
            }
        again << text;
    }
    sheet.shown(117, tenant, group);
    QCOMPARE(sheet.column(1), again);
}

void StationListsTest::groupsRoundTrip_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("typed");    // row 2 (group 0) from column 1, when given
    QTest::addColumn<QStringList>("shown");    // row 2 from column 1 after the first display
    QTest::addColumn<QStringList>("expected"); // port 3's group 0 and the other records, sorted
    QTest::addColumn<QStringList>("again");    // row 2 after the save

    const QStringList blankRow = repeated(QString(), 9);

    // Groups left as shown stay as they are; a typed group gets its record.
    QTest::newRow("no record: blank row, none written")
        << QString() << 0 << QStringList() << blankRow << QStringList() << blankRow;

    // Member 1 is station 21, member 2 text only, member 3 port 9 (only a
    // tenant-2 number), member 4 empty; group 7 has no row, port 5's
    // groups are another station's.
    const QString members =
        groupOf(3, 0, " SALES ",
                {"5", "'BOSS'", "32767", "'FRONT DESK'", "9", "NULL", "NULL", "NULL"}) +
        groupOf(3, 7, "BEYOND", {"5", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}) +
        groupOf(5, 0, "OTHER", {"3", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL"});
    const QStringList others{"3|7|0|BEYOND|5|<null>|<null>|<null>|<null>|<null>|<null>|<null>",
                             "5|0|0|OTHER|3|<null>|<null>|<null>|<null>|<null>|<null>|<null>"};
    const QStringList shownMembers{"SALES", "21", "BOSS", "", "FRONT DESK", "", "", "", ""};
    QTest::newRow("tenant 1: a tenant-2 member shows blank and is kept")
        << members << 0 << QStringList() << shownMembers
        << QStringList{"3|0|0| SALES |5|BOSS|32767|FRONT DESK|9|<null>|<null>|<null>"} + others
        << shownMembers;

    const QStringList shownTenant2{"SALES", "", "BOSS", "", "FRONT DESK", "2209", "", "", ""};
    QTest::newRow("tenant 2: its numbers shown, a typed one stored as its port")
        << members << 1
        << QStringList{"SALES", "", "BOSS", "", "FRONT DESK", "2209", "", " 2203 ", "AT HOME"}
        << shownTenant2
        << QStringList{"3|0|0| SALES |5|BOSS|32767|FRONT DESK|9|<null>|3|AT HOME"} + others
        << QStringList{"SALES", "", "BOSS", "", "FRONT DESK", "2209", "", "2203", "AT HOME"};

    QTest::newRow("typed numbers and texts; cut to 16 and 18 bytes; a cleared member emptied")
        << members << 0 << QStringList{"NAME OF SEVENTEEN",
                                       "",
                                       "TEXT OF NINETEEN XX",
                                       "1002",
                                       "",
                                       "203",
                                       "",
                                       "",
                                       ""}
        << shownMembers
        << QStringList{"3|0|0|NAME OF SEVENTEE|32767|TEXT OF NINETEEN "
                       "X|11||3|<null>|<null>|<null>"} +
               others
        << QStringList{"NAME OF SEVENTEE", "", "TEXT OF NINETEEN X", "1002", "", "203", "", "", ""};
}

void StationListsTest::groupsRoundTrip()
{
    QFETCH(QString, records);
    QFETCH(int, tenant);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, again);

    ListSheet sheet(records);
    sheet.open(118, tenant, 0);
    Grid& grid = sheet.grid();
    QCOMPARE(grid.FixedRows(), 2);
    QCOMPARE(grid.Cols(), 10);
    QCOMPARE(sheet.column(0), QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(dataRows(grid).first().section(u'|', 1), shown.join(u'|'));
    for (int i = 0; i < typed.size(); ++i)
        grid.setTextMatrix(2, 1 + i, typed.at(i));

    QVERIFY(sheet.saveList(118, tenant, 0));
    QStringList sorted = expected;
    sorted.sort();
    QCOMPARE(sheet.sortedRows(118), sorted);

    sheet.shown(118, tenant, 0);
    QCOMPARE(dataRows(grid).first().section(u'|', 1), again.join(u'|'));
}

void StationListsTest::unknownMemberRefusesTheSave()
{
    const QString records = groupOf(3, 0, "SALES", repeated("NULL", 8));
    ListSheet sheet(records);
    sheet.open(118, 0, 0);
    sheet.grid().setTextMatrix(3, 1, QStringLiteral("SECOND"));
    sheet.grid().setTextMatrix(2, 4, QStringLiteral("999"));

    const Result<void> saved = sheet.saveList(118, 0, 0);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message, QStringLiteral("MMC 118, row 1, column STATION: \"999\" "
                                                   "is no station."));
    QCOMPARE(sheet.stored(118),
             QStringList{"3|0|0|SALES|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>"});
    QCOMPARE(sheet.grid().TextMatrix(2, 4), QStringLiteral("999"));
}

void StationListsTest::noStationAssigned_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("hint");
    QTest::newRow("117") << 117 << " If you want to set text message, You must assigned the MMC611";
    QTest::newRow("118") << 118
                         << " If you want to set conference group, You must assigned the MMC612";
}

void StationListsTest::noStationAssigned()
{
    QFETCH(int, mmc);
    QFETCH(QString, hint);

    // Stations without a mark: the selector lists none.
    StationSheet sheet(kOtherSheetTables + messageOf(3, 0, "KEEP"));
    sheet.show(mmc);
    QCOMPARE(sheet.form.cboGroup.ListCount(), 0);
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());
    QCOMPARE(sheet.form.lblInfo.caption, hint);
    QVERIFY(sheet.form.lblInfo.visible);
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));
}

void StationListsTest::stationGoneFromThePlan_data()
{
    QTest::addColumn<int>("mmc");
    QTest::newRow("117") << 117;
    QTest::newRow("118") << 118;
}

void StationListsTest::stationGoneFromThePlan()
{
    QFETCH(int, mmc);

    const QString records =
        mmc == 117 ? messageOf(3, 0, "KEEP") : groupOf(3, 0, "KEEP", repeated("NULL", 8));
    ListSheet sheet(records);
    sheet.open(mmc, 0, 0);
    const int rows = sheet.grid().Rows();
    const QStringList before = sheet.stored(mmc);
    sheet.grid().setTextMatrix(sheet.grid().FixedRows(), 1, QStringLiteral("EDITED"));
    sheet.ui.scripted.shown.clear();

    // Another window takes station 203 out of the plan.
    QVERIFY(sheet.state.gWorkDb.execute(QStringLiteral("DELETE FROM \"724\" WHERE port_no = 3")));

    const Result<void> saved = sheet.saveList(mmc, 0, 0);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message, QStringLiteral("Station 203 is gone."));
    QCOMPARE(sheet.stored(mmc), before);
    QCOMPARE(sheet.grid().TextMatrix(sheet.grid().FixedRows(), 1), QStringLiteral("EDITED"));

    sheet.shown(mmc, 0, 0);
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());
    QCOMPARE(sheet.ui.scripted.shown.value(0), QStringLiteral("Station 203 is gone."));
    QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));

    // The next station has its rows again.
    sheet.shown(mmc, 0, 1);
    QCOMPARE(sheet.grid().Rows(), rows);
    QVERIFY(sheet.form.buttonEnabled(SheetForm::kSaveButton));
}

void StationListsTest::tenantChangeListsTheTenantsStations()
{
    WindowHarness h(stationSheetInfo(), stationPlan() + assignedStations());
    registerMmc110Family(h.workspace->registry());
    h.setList({mmcItem(117)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    SheetForm& form = window->form();
    QCOMPARE(form.cboGroup.items(), QStringList({"203", "21"}));
    form.cboGroup.userPick(1);
    QCOMPARE(form.lblIndex2, QStringLiteral("1"));
    h.messages();

    form.cboTenant.userPick(1);
    QCOMPARE(form.cboGroup.items(), QStringList({"2203", "2209"}));
    QCOMPARE(form.cboGroup.Text(), QStringLiteral("2203"));
    QCOMPARE(form.grdForm.Rows(), 11);

    // The second entry of tenant 2 is port 9, whatever tenant 1 had there.
    form.cboGroup.userPick(1);
    form.grdForm.setTextMatrix(1, 1, QStringLiteral("HELLO"));
    form.edit.gSheetChanged = true;
    window->ExcutetbrChildFunction(SheetWindow::Save);
    QCOMPARE(h.messages(), QStringList());
    const QStringList stored = tableRows(h.state.gWorkDb, QStringLiteral("117"));
    // Only the typed entry is written; those left as shown get no record.
    QCOMPARE(stored, QStringList{QStringLiteral("9|0|0|HELLO")});
}

void StationListsTest::printMessages()
{
    // Port 5 comes first in the table and prints after port 3; port 9 has
    // no tenant-1 number. Entry 255 is no entry and is not counted. A later
    // record of entry 0, which the sheet does not show, prints after the
    // one it shows. A station the sheet lists prints each of its ten rows,
    // those without a record as a blank text; 1002, which it does not
    // list, its record alone.
    const QString records = messageOf(5, 0, "ONLY ONE") + messageOf(3, 9, "LUNCH") +
                            messageOf(3, 0, "CALL ME") + messageOf(3, 255, "GONE") +
                            messageOf(3, 1, QString()) + messageOf(3, 8, "  ") +
                            messageOf(9, 0, "TENANT 2") + messageOf(11, 99, "SIXTEEN CHARS OK") +
                            messageOf(3, 0, "LATER");
    ListSheet sheet(records);

    auto line = [](const QStringList& entries) {
        QString text(7, u' ');
        for (const QString& entry : entries)
            text += entry.leftJustified(25);
        return text;
    };
    QCOMPARE(printedLines(sheet, 117),
             QStringList({"( 203) ", line({"01 : CALL ME", "01 : LATER", "02 : NONE"}),
                          line({"03 : NONE", "04 : NONE", "05 : NONE"}),
                          line({"06 : NONE", "07 : NONE", "08 : NONE"}),
                          line({"09 : NONE", "10 : LUNCH"}), "(  21) ",
                          line({"01 : ONLY ONE", "02 : NONE", "03 : NONE"}),
                          line({"04 : NONE", "05 : NONE", "06 : NONE"}),
                          line({"07 : NONE", "08 : NONE", "09 : NONE"}), line({"10 : NONE"}),
                          "(1002) ", line({"100 : SIXTEEN CHARS OK"})}));
}

void StationListsTest::printGroups()
{
    // Group 0: station and text, station only, text only, neither; group 3
    // without a name, its member 1 a port without a plan record. Group 6
    // is past the printed five. A group prints its first record alone. The
    // five groups the sheet shows print for each station it lists, those
    // without a record blank: 21 has none.
    const QString records =
        groupOf(3, 3, QString(),
                {"40", "'LOST'", "32767", "NULL", "NULL", "NULL", "NULL", "NULL"}) +
        groupOf(3, 0, "SALES",
                {"5", "'BOSS'", "11", "'  '", "32767", "'FRONT DESK'", "NULL", "NULL"}) +
        groupOf(3, 6, "LATE", repeated("NULL", 8)) +
        groupOf(9, 0, "TENANT 2", repeated("NULL", 8)) +
        groupOf(3, 0, "SECOND", repeated("NULL", 8));
    ListSheet sheet(records);

    const QString indent(7, u' ');
    auto pair = [&indent](const QString& left, const QString& right) {
        return indent + left.leftJustified(35) + right.leftJustified(35);
    };
    auto blankGroup = [&](int group) {
        return QStringList{indent + QStringLiteral("GROUP : %1   NAME : NONE").arg(group),
                           pair("MEMBER1 : NONE", "MEMBER2 : NONE"),
                           pair("MEMBER3 : NONE", "MEMBER4 : NONE")};
    };
    QCOMPARE(printedLines(sheet, 118),
             QStringList({"( 203) ", indent + "GROUP : 1   NAME : SALES",
                          pair("MEMBER1 : 21-BOSS", "MEMBER2 : 1002"),
                          pair("MEMBER3 : FRONT DESK", "MEMBER4 : NONE")}) +
                 blankGroup(2) + blankGroup(3) +
                 QStringList({indent + "GROUP : 4   NAME : NONE",
                              pair("MEMBER1 : -LOST", "MEMBER2 : NONE"),
                              pair("MEMBER3 : NONE", "MEMBER4 : NONE")}) +
                 blankGroup(5) + QStringList{"(  21) "} + blankGroup(1) + blankGroup(2) +
                 blankGroup(3) + blankGroup(4) + blankGroup(5));
}

void StationListsTest::printWithoutRecords_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<bool>("assigned");
    QTest::addColumn<QStringList>("section");

    const QString noData = QStringLiteral("There is no data for this selection.");
    QStringList messages;
    for (const QString& number : {QStringLiteral("( 203) "), QStringLiteral("(  21) ")}) {
        messages << number;
        QString line(7, u' ');
        for (int entry = 1; entry <= 10; ++entry) {
            line += (QStringLiteral("%1 : NONE").arg(entry, 2, 10, QChar(u'0'))).leftJustified(25);
            if (entry % 3 == 0 || entry == 10) {
                messages << line;
                line = QString(7, u' ');
            }
        }
    }
    QTest::newRow("117: the stations it lists, each row blank")
        << 117 << true << QStringList{"[ TITLE ]"} + messages + QStringList{"", ""};
    QTest::newRow("117: no station listed, the no-data text")
        << 117 << false << QStringList{"[ TITLE ]", noData, ""};
    QTest::newRow("118: no station listed, the no-data text")
        << 118 << false << QStringList{"[ TITLE ]", noData, ""};
}

// An empty table: a station the sheet lists shows its rows, and prints
// them; where it lists none, the sheet shows no row and the print says so.
void StationListsTest::printWithoutRecords()
{
    QFETCH(int, mmc);
    QFETCH(bool, assigned);
    QFETCH(QStringList, section);

    ListSheet sheet;
    sheet.state.gLangTexts.insert(2247, 0, QStringLiteral("There is no data for this selection."));
    if (!assigned)
        QVERIFY_RESULT(sheet.state.gWorkDb.execute(
            QStringLiteral("DELETE FROM \"%1\"").arg(mmc == 117 ? 611 : 612)));
    QCOMPARE(printedSection(sheet, mmc), section);
}

void StationListsTest::previewMessages()
{
    ListSheet sheet(messageOf(3, 0, "CALL ME") + messageOf(3, 1, "LUNCH") +
                    messageOf(3, 2, "HIDDEN") + messageOf(3, 3, "BACK AT 2") +
                    messageOf(3, 4, "LAST"));
    sheet.open(117, 0, 0);
    Grid& grid = sheet.grid();
    // The range selection prints rows 1, 2, 4 and 5 only.
    for (int row = 1; row < grid.Rows(); ++row)
        grid.setRowHeight(row, row == 3 || row > 5 ? 0 : 300);
    PreviewSheet shown;
    shown.groupText = QStringLiteral(" 203 ");

    auto entry = [](const QString& label, const QString& text) {
        return QStringLiteral("(%1) ").arg(label, 2) + text.leftJustified(20);
    };
    QCOMPARE(previewedLines(sheet, 117, shown),
             QStringList(
                 {"( 203) " + entry("1", "CALL ME") + entry("2", "LUNCH") + entry("4", "BACK AT 2"),
                  "       " + entry("5", "LAST")}));
}

void StationListsTest::previewGroups()
{
    ListSheet sheet(
        groupOf(3, 0, "SALES",
                {"5", "'BOSS'", "32767", "'FRONT DESK'", "11", "NULL", "NULL", "NULL"}) +
        groupOf(3, 1, "HIDDEN", repeated("NULL", 8)) +
        groupOf(3, 2, "SUPPORT", repeated("NULL", 8)));
    sheet.open(118, 0, 0);
    Grid& grid = sheet.grid();
    // Row 3 (group 2) left out by the range, the station of member 2 hidden.
    for (int row = 2; row < grid.Rows(); ++row)
        grid.setRowHeight(row, row == 2 || row == 4 ? 300 : 0);
    grid.setColWidth(4, 0);
    PreviewSheet shown;
    shown.groupText = QStringLiteral("203");

    auto entry = [](const QString& label, const QString& value) {
        return label + QStringLiteral(": ") + value.leftJustified(30);
    };
    const QString indent(6, u' ');
    QCOMPARE(previewedLines(sheet, 118, shown),
             QStringList({"( 203) ", " ( 1) NAME: SALES",
                          indent + entry("MEMBER1", "21-BOSS") + entry("MEMBER3", "1002"),
                          indent + entry("MEMBER4", ""), " ( 3) NAME: SUPPORT",
                          indent + entry("MEMBER1", "") + entry("MEMBER3", ""),
                          indent + entry("MEMBER4", "")}));
}

VARNIK_TEST_MAIN(StationListsTest)
} // namespace mmc110_station_lists_test
#include "mmc110_station_lists_test.moc"
