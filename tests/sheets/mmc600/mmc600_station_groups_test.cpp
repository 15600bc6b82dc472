// The station groups 601: a column per group port numbered in the tenant,
// the rows a kind and version have no field for hidden, the defaults of a
// group without a record, and the save that updates or adds the tenant's
// records with the members packed and refuses what it cannot store.

#include <QtTest>

#include "support/test_main.h"

#include "group_fixture.h"
#include "window_harness.h"

namespace mmc600_station_groups_test {

using namespace mmc600test;

namespace {

// Cells by row, or fields by position.
using GroupCells = QMap<int, QString>;

// Kind 5 counts its groups from port 928, kind 1 from 296.
constexpr int kBase5 = 928;

// The hidden rows among 2 to 79 as ranges: "9-31,64-79".
QString hiddenRanges(const Grid& grid)
{
    QStringList ranges;
    int first = -1;
    // Runs one row past the last, so that a hidden range reaching the end of the grid is still
    // closed: with rows 64 to 79 hidden in a grid of 80, the pass for row 80 writes 64-79.
    for (int row = 2; row <= grid.Rows(); ++row) {
        const bool hidden = row < grid.Rows() && grid.RowHeight(row) == 0;
        if (hidden && first < 0)
            first = row;
        if (!hidden && first >= 0) {
            // A range of one row is written as the bare number, so row 8 hidden alone gives 8 and
            // not 8-8.
            ranges << (first == row - 1 ? QString::number(first)
                                        : QStringLiteral("%1-%2").arg(first).arg(row - 1));
            first = -1;
        }
    }
    return ranges.join(u',');
}

} // namespace

// A column holds one group: rows 0 and 1 its number and station, rows 2 to 11 its name, type,
// option, numbers and codes, rows 32 to 79 its members. Record fields are ordered differently: 0
// and 1 are tenant and group, 2 is the type of row 3, 7 to 54 are the members (the row less 25),
// and 55 is the name. Typing goes by row and stored checks go by field, so the two numbers must
// not be mixed up.
class StationGroupsTest : public QObject
{
    Q_OBJECT

    KeptSheet<GroupSheet> m_sheet;

    // A kind-5 sheet of tenant `tenant` over the plan of kind 5 and `records`.
    GroupSheet& sheet601(const QString& records = QString(), int tenant = 0)
    {
        // Tenants count from 0 in calls and records, so 0 is tenant 1 and 1 is tenant 2. The sheet
        // stays with m_sheet and is returned already shown, ready for typing.
        GroupSheet& sheet = m_sheet(5, groupPlan(kBase5) + records);
        sheet.show(601, tenant);
        return sheet;
    }

private slots:
    void hiddenRows_data();
    void hiddenRows();
    void columns_data();
    void columns();
    void groupWithoutValues_data();
    void groupWithoutValues();
    void recordShown_data();
    void recordShown();
    void typedCellsStored_data();
    void typedCellsStored();
    void groupWithoutRecordAdded_data();
    void groupWithoutRecordAdded();
    void editWritesItsFieldAlone_data();
    void editWritesItsFieldAlone();
    void membersPackedUnnumberedKept();
    void nameCutToBytes_data();
    void nameCutToBytes();
    void tenant2LeavesTenant1();
    void groupZeroNeverWrittenOnKinds17To29();
    void refusedCellLeavesTableAndSheetChanged_data();
    void refusedCellLeavesTableAndSheetChanged();
};

void StationGroupsTest::hiddenRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("hidden");

    // Rows 12 to 31 are hidden in all of these cases. On kind 1 newer versions open the code rows
    // above them one by one: row 9 at 1.06, row 10 at 1.22 and row 11 at 2.06.
    QTest::newRow("kind 1, 1.05: no codes, 32 members") << 1 << 105 << "9-31,64-79";
    QTest::newRow("kind 1, 1.06: group busy") << 1 << 106 << "10-31,64-79";
    QTest::newRow("kind 1, 1.22: group camp") << 1 << 122 << "11-31,64-79";
    QTest::newRow("kind 1, 2.06: auto answer") << 1 << 206 << "12-31,64-79";
    QTest::newRow("kind 5, 2.06: 48 members") << 5 << 206 << "12-31";
    QTest::newRow("kind 5, 1.22") << 5 << 122 << "11-31";
    QTest::newRow("kind 12, 2.06") << 12 << 206 << "12-31,64-79";
    QTest::newRow("kind 12, 2.10: row 8 too") << 12 << 210 << "8,12-31,64-79";
    QTest::newRow("kind 17, 1.05: 16 members") << 17 << 105 << "9-31,48-79";
    // A newer version opens row 9 alone on kind 17: rows 10 and 11 stay hidden at 2.10, though
    // kind 1 shows both at 2.06.
    QTest::newRow("kind 17, 2.10: busy only") << 17 << 210 << "10-31,48-79";
    QTest::newRow("kind 31, 1.22: no camp below 2.06") << 31 << 122 << "10-31,64-79";
    // Kind 31 skips row 10 and shows camp in row 11, so the hidden rows split into 10 and 12-31.
    QTest::newRow("kind 31, 2.06: camp in row 11") << 31 << 206 << "10,12-31,64-79";
    QTest::newRow("kind 31, 2.10") << 31 << 210 << "10,12-31,64-79";
    QTest::newRow("kind 35, 1.05") << 35 << 105 << "9-31";
    QTest::newRow("kind 35, 2.06: 48 members") << 35 << 206 << "10,12-31";
}

void StationGroupsTest::hiddenRows()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QString, hidden);

    // One plan serves all the kinds, though kind 5 counts its groups from 928 and this plan starts
    // at 296: the hidden rows depend on kind and version, not on which ports are groups.
    GroupSheet& sheet = m_sheet(kind, groupPlan(296), version);
    sheet.show(601);
    QCOMPARE(hiddenRanges(sheet.grid()), hidden);
}

void StationGroupsTest::columns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("stations");
    QTest::addColumn<QString>("hiddenColumns");

    // Ports below the base or more than 255 above it name no group.
    QTest::newRow("tenant 1: the ports numbered there") << 5 << kBase5 << 0 << "0,1,2,9,19,29,49"
                                                        << "500,501,502,509,519,529,549"
                                                        << "";
    QTest::newRow("tenant 2: its own numbers") << 5 << kBase5 << 1 << "0,1,3"
                                               << "2500,2501,2503"
                                               << "";
    // Group 0 still has a column on kind 19, with its number and station filled in, but at width
    // 0. That is why 0 and 500 stay in the first two lists and 0 is named as hidden too.
    QTest::newRow("kind 19: group 0 not offered") << 19 << 39 << 0 << "0,1,2,9,19,29,49"
                                                  << "500,501,502,509,519,529,549"
                                                  << "0";
    QTest::newRow("kind 25: no group base, no column") << 25 << 39 << 0 << ""
                                                       << ""
                                                       << "";
}

void StationGroupsTest::columns()
{
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(int, tenant);
    QFETCH(QString, groups);
    QFETCH(QString, stations);
    QFETCH(QString, hiddenColumns);

    // Adds the ports just outside the range of groups. With base 928 the groups 0 to 255 are ports
    // 928 to 1183, so 927 (498) and 1184 (756) must get no column.
    GroupSheet& sheet = m_sheet(kind, groupPlan(base) + planRow(base - 1, 102, "498") +
                                          planRow(base + 256, 102, "756"));
    sheet.show(601, tenant);
    QCOMPARE(sheet.groups(), groups);
    QStringList shown;
    QStringList hidden;
    for (int col = sheet.grid().FixedCols(); col < sheet.grid().Cols(); ++col) {
        shown << sheet.grid().TextMatrix(1, col);
        if (sheet.grid().ColWidth(col) == 0)
            hidden << sheet.grid().TextMatrix(0, col);
    }
    QCOMPARE(shown.join(u','), stations);
    QCOMPARE(hidden.join(u','), hiddenColumns);
}

void StationGroupsTest::groupWithoutValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("shown"); // rows 2 to 11

    // Rows 2 to 11 joined by a bar: the leading bar follows the blank name, then come type,
    // option, 0, 35, no station, 0 and the three codes.
    const QString plain = QStringLiteral("|SEQUENTIAL|NO|0|35||0|OFF|OFF|OFF");
    const QString mail = QStringLiteral("|VM/AA|NO|0|35||0|OFF|OFF|OFF");
    // Kinds 30 to 37 keep no field for row 10: it stays blank.
    const QString plainFrom30 = QStringLiteral("|SEQUENTIAL|NO|0|35||0|OFF||OFF");
    const QString mailFrom30 = QStringLiteral("|VM/AA|NO|0|35||0|OFF||OFF");
    // Which groups start as voice mail groups depends on the kind: 29 on kind 1, 49 on kinds 5 and
    // 35, 19 on kind 12, and both 9 and 29 on kind 31. Group 9 of kind 1 and group 29 of kind 35
    // start as SEQUENTIAL instead.
    QTest::newRow("kind 1: group 29 a voice mail group") << 1 << 296 << ""
                                                         << "529" << mail;
    QTest::newRow("kind 1: group 9 not") << 1 << 296 << ""
                                         << "509" << plain;
    QTest::newRow("kind 5: group 49") << 5 << kBase5 << ""
                                      << "549" << mail;
    QTest::newRow("kind 12: group 19") << 12 << 182 << ""
                                       << "519" << mail;
    QTest::newRow("kind 31: group 9") << 31 << 672 << ""
                                      << "509" << mailFrom30;
    QTest::newRow("kind 31: group 29") << 31 << 672 << ""
                                       << "529" << mailFrom30;
    QTest::newRow("kind 35: group 49") << 35 << 1512 << ""
                                       << "549" << mailFrom30;
    QTest::newRow("kind 35: group 29 not") << 35 << 1512 << ""
                                           << "529" << plainFrom30;
    QTest::newRow("group 0: the overflow option") << 5 << kBase5 << ""
                                                  << "500"
                                                  << "|SEQUENTIAL|OVERFLOW|0|35||0|OFF|OFF|OFF";
    // A record with no type or option shows its row's default, as the print
    // words it, whatever a group without a record shows.
    QTest::newRow("record of group 49 without a type")
        << 5 << kBase5 << groupRecord(601, 0, 49, {{2, "255"}, {3, "NULL"}, {56, "4"}}) << "549"
        << "|SEQUENTIAL|NO|0|35||4|OFF|OFF|OFF";
    // With a record the missing option shows as NO, not as the OVERFLOW that group 0 shows without
    // one.
    QTest::newRow("record of group 0 without an option")
        << 5 << kBase5 << groupRecord(601, 0, 0, {{2, "1"}, {3, "255"}}) << "500"
        << "|DISTRIBUTE|NO|0|35||0|OFF|OFF|OFF";
}

void StationGroupsTest::groupWithoutValues()
{
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(QString, records);
    QFETCH(QString, station);
    QFETCH(QString, shown);

    GroupSheet& sheet = m_sheet(kind, groupPlan(base) + records);
    sheet.show(601);
    QCOMPARE(sheet.column(station, 2, 11), shown);
    QCOMPARE(sheet.column(station, 32, 33), QStringLiteral("|"));
}

void StationGroupsTest::recordShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("shown"); // rows 2 to 11

    // From the record below, type 2 shows as UCD, option 1 as NEXT and port 2 as station 202; the
    // codes 1, 0, 1 give ON, OFF, ON.
    QTest::newRow("kind 5: busy, camp and auto answer")
        << 5 << kBase5 << 303 << "Front|UCD|NEXT|3|40|202|7|ON|OFF|ON";
    // Kind 31 reads field 58 into row 11, where kind 5 reads field 59. The record has 0 in 58 and
    // 1 in 59, so the OFF tells which field was used.
    QTest::newRow("kind 31: camp in row 11")
        << 31 << 672 << 303 << "Front|UCD|NEXT|3|40|202|7|ON||OFF";
    // The record holds the codes all the same; at version 1.05 rows 9 to 11 stay blank instead of
    // showing them.
    QTest::newRow("1.05: no codes") << 5 << kBase5 << 105 << "Front|UCD|NEXT|3|40|202|7|||";
}

void StationGroupsTest::recordShown()
{
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(int, version);
    QFETCH(QString, shown);

    // Members: 201, none, port 4 (no number in tenant 1), 203.
    GroupSheet& sheet = m_sheet(kind,
                                groupPlan(base) + groupRecord(601, 0, 1,
                                                              {{2, "2"},
                                                               {3, "1"},
                                                               {4, "3"},
                                                               {5, "40"},
                                                               {6, "2"},
                                                               {7, "1"},
                                                               {9, "4"},
                                                               {10, "3"},
                                                               {55, "' Front '"},
                                                               {56, "7"},
                                                               {57, "1"},
                                                               {58, "0"},
                                                               {59, "1"}}),
                                version);
    sheet.show(601);
    QCOMPARE(sheet.column("501", 2, 11), shown);
    // Gaps keep their rows on screen: field 8 has no member and field 9 holds port 4, so 203 from
    // field 10 appears in row 35 and does not move up.
    QCOMPARE(sheet.column("501", 32, 35), QStringLiteral("201|||203"));
    QCOMPARE(sheet.grid().TextMatrix(32, 0), QStringLiteral("MEMBER1"));
    QCOMPARE(sheet.grid().TextMatrix(79, 0), QStringLiteral("MEMBER48"));
}

void StationGroupsTest::typedCellsStored_data()
{
    QTest::addColumn<GroupCells>("typed");  // by row
    QTest::addColumn<GroupCells>("stored"); // by field

    // Blanks are stored as the row's default, not as Null: 35 in field 5, and 0 for the words, the
    // other numbers and the codes. The emptied station of row 7 becomes 32767, the mark for none.
    QTest::newRow("blank rows: 0, 0, 0, 35, 0 and codes 0")
        << GroupCells{{3, " "}, {4, ""}, {5, ""},  {6, ""}, {7, ""},
                      {8, ""},  {9, ""}, {10, ""}, {11, ""}}
        << GroupCells{{2, "0"},  {3, "0"},  {4, "0"},  {5, "35"}, {6, "32767"},
                      {56, "0"}, {57, "0"}, {58, "0"}, {59, "0"}};
    // Row 10 is left as shown: field 58 keeps its Null.
    QTest::newRow("words of any case, numbers, a station")
        << GroupCells{{3, "ucd"},  {4, "Next"}, {5, "12"}, {6, "250"},
                      {7, "2005"}, {8, "255"},  {9, "ON"}, {11, "on"}}
        << GroupCells{{2, "2"},    {3, "1"},  {4, "12"},      {5, "250"}, {6, "5"},
                      {56, "255"}, {57, "1"}, {58, "<null>"}, {59, "1"}};
}

void StationGroupsTest::typedCellsStored()
{
    QFETCH(GroupCells, typed);
    QFETCH(GroupCells, stored);

    GroupSheet& sheet = sheet601(groupRecord(601, 0, 1, {{2, "3"}, {6, "1"}}));
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        sheet.type("501", it.key(), it.value());
    QVERIFY_RESULT(sheet.save(601));
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        QCOMPARE(sheet.storedField(601, 0, 1, it.key()), it.value());
}

void StationGroupsTest::groupWithoutRecordAdded_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");

    QTest::newRow("kind 5: every code row") << 5 << kBase5;
    // The code rows a kind keeps no field for are hidden, and blank with a
    // record or without one: once a record is added they show as before.
    QTest::newRow("kind 31: no field for row 10") << 31 << 672;
    QTest::newRow("kind 19: no field for rows 10 and 11") << 19 << 39;
}

void StationGroupsTest::groupWithoutRecordAdded()
{
    QFETCH(int, kind);
    QFETCH(int, base);

    GroupSheet& sheet = m_sheet(kind, groupPlan(base));
    sheet.show(601);
    // The name in row 2 is still blank, so this text begins with the bar that follows it. Putting
    // Sales in front gives the column expected after the save.
    const QString before = sheet.column("502", 2, 11);
    sheet.type("502", 2, QStringLiteral("Sales"));
    QVERIFY_RESULT(sheet.save(601));

    QStringList fields = sheet.stored(601, 0, 2).split(u'|');
    // Typing a name alone creates a full record: the type, option and numbers shown as defaults
    // are written with it, and 32767 stands for no station.
    QCOMPARE(fields.mid(0, 7), (QStringList{"0", "2", "0", "0", "0", "35", "32767"}));
    // Fields 7 to 54 are the 48 members, filled with 32767 even on kind 31, which shows 32 member
    // rows.
    QCOMPARE(fields.mid(7, 48), QStringList(48, QStringLiteral("32767")));
    // The comparison stops at field 57 because the later ones differ by kind: 58 is row 10 on kind
    // 5, row 11 on kind 31, and has no row on kind 19.
    QCOMPARE(fields.mid(55, 3), (QStringList{"Sales", "0", "0"}));
    // The other groups shown without a record, left as shown, get none.
    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("601")).size(), 1);

    sheet.show(601);
    QCOMPARE(sheet.column("502", 2, 11), QStringLiteral("Sales") + before);
}

void StationGroupsTest::editWritesItsFieldAlone_data()
{
    QTest::addColumn<GroupCells>("typed");   // by row, into group 1
    QTest::addColumn<GroupCells>("changed"); // group 1's fields after, by field

    QTest::newRow("untouched") << GroupCells{} << GroupCells{};
    // The sheet shows the stored 255 of field 5 as 35; typing 40 over it is what replaces the 255.
    QTest::newRow("one number") << GroupCells{{6, "40"}} << GroupCells{{5, "40"}};
    QTest::newRow("one code") << GroupCells{{9, "ON"}} << GroupCells{{57, "1"}};
    // The members are written together, closed up.
    QTest::newRow("one member") << GroupCells{{33, "202"}}
                                << GroupCells{{7, "1"}, {8, "2"}, {9, "3"}};
}

// A save writes the changed cell's field of its own group alone: the
// blanks the sheet shows as 0, 35 and the first words stay Null or 255, a
// gap among the members stays while no member is changed, and the groups
// shown without a record get none.
void StationGroupsTest::editWritesItsFieldAlone()
{
    QFETCH(GroupCells, typed);
    QFETCH(GroupCells, changed);

    // Group 1 mixes a type and a number stored as 255, fields left Null, and a gap in field 8
    // between ports 1 and 3. Group 9 is a second record that no case touches.
    GroupSheet& sheet =
        sheet601(groupRecord(601, 0, 1, {{2, "255"}, {5, "255"}, {7, "1"}, {9, "3"}}) +
                 groupRecord(601, 0, 9, {{2, "1"}, {4, "3"}}));
    // The rows before the save become the expected table. Group 1 is inserted first and so is the
    // first row, into which the changed fields are patched below; the comparison then also catches
    // added records.
    QStringList expected = tableRows(sheet.state.gWorkDb, QStringLiteral("601"));
    QCOMPARE(sheet.column("501", 32, 34), QStringLiteral("201||203"));
    for (auto it = typed.cbegin(); it != typed.cend(); ++it)
        sheet.type("501", it.key(), it.value());
    QVERIFY_RESULT(sheet.save(601));

    QStringList group1 = expected.first().split(u'|');
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        group1[it.key()] = it.value();
    expected.first() = group1.join(u'|');
    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("601")), expected);
}

void StationGroupsTest::membersPackedUnnumberedKept()
{
    // Members 201, port 4 (only 2204 in tenant 2) and 203.
    GroupSheet& sheet = sheet601(groupRecord(601, 0, 1, {{7, "1"}, {8, "4"}, {9, "3"}}));
    // Port 4 shows blank in row 33 just as an empty cell would, so the text of the cell alone
    // cannot tell the save whether a member is there.
    QCOMPARE(sheet.column("501", 32, 36), QStringLiteral("201||203||"));
    // Clearing row 32 takes 201 out of the group, while the untouched blank in row 33 must keep
    // port 4.
    sheet.type("501", 32, QString());
    sheet.type("501", 36, QStringLiteral(" 202 "));
    QVERIFY_RESULT(sheet.save(601));

    const QStringList fields = sheet.stored(601, 0, 1).split(u'|');
    // Ports 4, 3 and 2 close up in row order, with the 202 from row 36 last; the blanks typed
    // around it do not matter.
    QCOMPARE(fields.mid(7, 4), (QStringList{"4", "3", "2", "32767"}));
    sheet.show(601);
    QCOMPARE(sheet.column("501", 32, 36), QStringLiteral("|203|202||"));
}

void StationGroupsTest::nameCutToBytes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("12 single-byte characters") << 0 << "ABCDEFGHIJKL"
                                               << "ABCDEFGHIJK";
    // In language 1 a Korean character counts two bytes, so ABCDEF and two of them make 10. The
    // third would take bytes 11 and 12 and is dropped whole. In the next row 5 + 6 = 11 bytes just
    // fit.
    QTest::newRow("the 11th byte would split a character")
        << 1 << QStringLiteral("ABCDEF가나다") << QStringLiteral("ABCDEF가나");
    QTest::newRow("exactly 11 bytes")
        << 1 << QStringLiteral("ABCDE가나다") << QStringLiteral("ABCDE가나다");
}

void StationGroupsTest::nameCutToBytes()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    GroupSheet& sheet = sheet601();
    sheet.state.gUseLang = quint8(language);
    sheet.type("501", 2, typed);
    QVERIFY_RESULT(sheet.save(601));
    QCOMPARE(sheet.storedField(601, 0, 1, 55), stored);
}

void StationGroupsTest::tenant2LeavesTenant1()
{
    const QString first = groupRecord(601, 0, 1, {{2, "1"}, {4, "3"}, {7, "1"}, {55, "'One'"}});
    // Both tenants have a record of group 1, so a save that matched records by group alone could
    // write into the wrong one.
    GroupSheet& sheet = sheet601(first + groupRecord(601, 1, 1, {{2, "1"}, {4, "3"}, {7, "2"}}), 1);
    const QString tenant1 = sheet.stored(601, 0, 1);
    QCOMPARE(sheet.column("2501", 32, 32), QStringLiteral("2202"));
    sheet.type("2501", 5, QStringLiteral("9"));
    // 2201 is tenant 2's number for port 1, which is 201 in tenant 1; field 8 therefore gets 1.
    sheet.type("2501", 33, QStringLiteral("2201"));
    QVERIFY_RESULT(sheet.save(601, 1));

    QCOMPARE(sheet.stored(601, 0, 1), tenant1);
    QCOMPARE(sheet.storedField(601, 1, 1, 4), QStringLiteral("9"));
    QCOMPARE(sheet.storedField(601, 1, 1, 8), QStringLiteral("1"));
    // Group 3, shown without a record and left so, gets none in either tenant.
    QVERIFY(sheet.stored(601, 1, 3).isEmpty());
    QVERIFY(sheet.stored(601, 0, 3).isEmpty());
}

void StationGroupsTest::groupZeroNeverWrittenOnKinds17To29()
{
    GroupSheet& sheet = m_sheet(19, groupPlan(39));
    sheet.show(601);
    // The column of group 0 is in the grid at width 0, so code can still put a text there. The
    // save passes over it without an error and stores group 1 as usual.
    sheet.type("500", 2, QStringLiteral("Zero"));
    sheet.type("501", 2, QStringLiteral("One"));
    QVERIFY_RESULT(sheet.save(601));
    QVERIFY(sheet.stored(601, 0, 0).isEmpty());
    QCOMPARE(sheet.storedField(601, 0, 1, 55), QStringLiteral("One"));
}

void StationGroupsTest::refusedCellLeavesTableAndSheetChanged_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");

    QTest::newRow("no item word") << 3 << "CIRCLE";
    // Words are looked up for the row they stand in: UCD is a type in row 3 but no option in row
    // 4.
    QTest::newRow("a type word as an option") << 4 << "UCD";
    QTest::newRow("an option word as a code") << 9 << "NEXT";
    QTest::newRow("a number a byte cannot hold") << 5 << "300";
    QTest::newRow("a station the plan lacks") << 7 << "999";
    // The plan does hold 2201, but for tenant 2. Members are looked up in the tenant on screen, so
    // tenant 1 refuses it.
    QTest::newRow("a member of the other tenant") << 40 << "2201";
}

void StationGroupsTest::refusedCellLeavesTableAndSheetChanged()
{
    QFETCH(int, row);
    QFETCH(QString, typed);

    const QString records = groupRecord(601, 0, 1, {{2, "1"}, {7, "1"}});
    // Goes through a window's Save command instead of the sheet's save, because the message shown
    // and the changed flag are checked here as well.
    WindowHarness h(groupSheetInfo(), groupPlan(kBase5) + records, 5);
    registerMmc600Family(h.workspace->registry());
    for (const int number : {9422, 9423, 9424, 9426})
        h.state.gLangTexts.insert(number, 0, groupTexts().text(number, 0));
    h.setList({mmcItem(601)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    SheetForm& form = window->form();
    const QStringList before = tableRows(h.state.gWorkDb, QStringLiteral("601"));
    // Finds group 1's column by its station in row 1. The search relies on groupPlan numbering 501
    // in tenant 1.
    int col = form.grdForm.FixedCols();
    while (form.grdForm.TextMatrix(1, col) != u"501")
        ++col;
    h.messages();

    form.grdForm.setTextMatrix(row, col, typed);
    // The flag is raised by hand before the save, so finding it still raised afterwards means that
    // the refused save did not clear it.
    form.edit.gSheetChanged = true;
    window->ExcutetbrChildFunction(SheetWindow::Save);

    const QStringList shown = h.messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(typed), qPrintable(shown.first()));
    QVERIFY(form.edit.gSheetChanged);
    // The refused text stays in its cell, where the user can correct it, while the table keeps the
    // rows it had.
    QCOMPARE(form.grdForm.TextMatrix(row, col), typed);
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("601")), before);
}

VARNIK_TEST_MAIN(StationGroupsTest)
} // namespace mmc600_station_groups_test
#include "mmc600_station_groups_test.moc"
