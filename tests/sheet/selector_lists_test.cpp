/*
 * Fills in-memory databases with rows made for the purpose, asks SetSelectorListForEachMMC for the
 * list of one sheet number and checks what it leaves in the form and in the sheet data. Lists come
 * from an excep_info row (number ranges, stations, item rows, item words), from a rule tied to the
 * sheet number, or from the port ranges that also build the numbering plan. ListSheet carries the
 * database, the form and the context through each test, and its list() makes the call and returns
 * the group selector's entries. Several tests plant old values first, to tell a list that was
 * cleared from one that was kept on purpose.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet/port_array.h"
#include "sheet/selector_lists.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"

namespace selector_lists_test {

namespace {

// The language texts the lists show, with their numbers for words.
void addTexts(AppState& state)
{
    // The expected entries and grid headers, such as "Station", "FIELD" and "ALL", are these
    // words, so a change here has to be followed in the tables below.
    const std::pair<int, const char*> texts[] = {
        {8612, "ALL"},   {9000, "Station"}, {8516, "Trunk"}, {295, "OFF"},     {294, "ON"},
        {8289, "FIELD"}, {8546, "VALUE"},   {8382, "PORT"},  {8180, "DEVICE"},
    };
    for (const auto& [number, text] : texts)
        state.gLangTexts.insert(number, 0, QString::fromLatin1(text));
}

// Both ends are included and the factor is applied to each value: numbers(1, 10, 100) gives "100",
// "200" and so on up to "1000".
QStringList numbers(int first, int last, int factor = 1)
{
    QStringList list;
    for (int value = first; value <= last; ++value)
        list << QString::number(value * factor);
    return list;
}

// Without a country mask the row gets 47 times "1" and so applies to any country; a given mask is
// written as it is.
QString portInfoRow(int family, int cabinet, int type, int start, int end, const QString& name,
                    const QString& country = QString())
{
    return insertRow(
        QStringLiteral("port_info"),
        {"syskind", "cabinet", "type", "start", "end", "system", "country"},
        {QString::number(family), QString::number(cabinet), QString::number(type),
         QString::number(start), QString::number(end), sqlText(name),
         country.isNull() ? QStringLiteral("'%1'").arg(QString(47, u'1')) : sqlText(country)},
        QString());
}

// The port column takes the number of keys, which the test of 722 finds again as key_count.
QString deviceRow(int device, int keys, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("device_define"), {"device_id", "port"},
                     {QString::number(device), QString::number(keys)}, systemMask);
}

// A sheet with the language texts, its tenant selector as the layout
// leaves it ("1" to "3") and a port grid with a header row.
struct ListSheet : SheetHarness
{
    // info and work are insert statements for two different databases: work follows the tables of
    // the other sheets, info stands by itself.
    ListSheet(const QString& info, const QString& work = QString(), int kind = 1)
        : SheetHarness(info, kOtherSheetTables + work, kind)
    {
        addTexts(state);
        for (const char* cabinet : {"1", "2", "3"})
            form.cboTenant.AddItem(QString::fromLatin1(cabinet));
        form.cboTenant.setText(QStringLiteral("1"));
        // Column count first, then the header row alone; a test that needs old rows in the grid
        // adds them itself.
        form.grdForm.setCols(3);
        form.grdForm.setRows(1);
    }

    // group is a copy here, so what the call writes back into it is lost. A test that needs the
    // value afterwards calls SetSelectorListForEachMMC itself, as the one for 324 does.
    QStringList list(int mmc, int tenant = 0, int group = 0)
    {
        SetSelectorListForEachMMC(*context, mmc, tenant, group);
        return form.cboGroup.items();
    }
};

// Gives device, first number and plan mark as one text to compare; a port without a number leaves
// the middle part empty, as in "107||1".
QString portOf(const PortEntry& entry)
{
    return QStringLiteral("%1|%2|%3").arg(entry.device).arg(entry.tenant1_no).arg(entry.in_plan);
}

} // namespace

class SelectorListsTest : public QObject
{
    Q_OBJECT

private slots:
    // the excep_info row
    void numberRange_data();
    void numberRange();
    void firstApplicableRowAndRepeatedCalls();
    void stationsOfLineTypes_data();
    void stationsOfLineTypes();
    void assignedStationsOnly_data();
    void assignedStationsOnly();
    void itemRowsIntoTheGrid();
    void itemWords_data();
    void itemWords();

    // the rule of the MMC
    void fixedEntries_data();
    void fixedEntries();
    void membershipMarks_data();
    void membershipMarks();
    void cabinetChoiceOf324_data();
    void cabinetChoiceOf324();
    void cardSlotsOf803_data();
    void cardSlotsOf803();
    void secondGridOf807();
    void secondGridOf999_data();
    void secondGridOf999();
    void keySetsOf723_data();
    void keySetsOf723();
    void keyStationsOf722_data();
    void keyStationsOf722();
    void defaultRowsOf701_data();
    void defaultRowsOf701();

    // the numbering plan in memory
    void portRangeEntries_data();
    void portRangeEntries();
    void portArray_data();
    void portArray();
    void portsBeyondThePlanAreReported();
    void noRangesKeepThePlan();
};

void SelectorListsTest::numberRange_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("field25");
    QTest::addColumn<QStringList>("expected");

    // The text "001010" is read as two numbers of three digits, the first and the last value: 1 to
    // 10.
    QTest::newRow("range 001010") << 105 << 1 << 0 << 303 << false << numbers(1, 10);
    QTest::newRow("802 lists hundreds") << 802 << 1 << 0 << 303 << false << numbers(1, 10, 100);
    // For 606 a range of 0 to 95 takes the place of the one in the row when the system allows it.
    // On kind 5 the version decides: 206 has it, 205 does not.
    QTest::newRow("606, kind 5, 2.06") << 606 << 5 << 0 << 206 << false << numbers(0, 95);
    QTest::newRow("606, kind 5, 2.05") << 606 << 5 << 0 << 205 << false << numbers(1, 10);
    QTest::newRow("606, kind 5, country 1 at 2.06")
        << 606 << 5 << 1 << 206 << false << numbers(1, 10);
    // Country 1 gets the wide range later than country 0: 206 is not enough, 301 is.
    QTest::newRow("606, kind 5, country 1 at 3.01")
        << 606 << 5 << 1 << 301 << false << numbers(0, 95);
    // On kind 30 the field decides and not the version: 206 with the field has the wide range, 303
    // without it keeps 1 to 10.
    QTest::newRow("606, kind 30 with field 25") << 606 << 30 << 0 << 206 << true << numbers(0, 95);
    QTest::newRow("606, kind 30 without") << 606 << 30 << 0 << 303 << false << numbers(1, 10);
    // Kind 1 keeps the range of the row although both the version and the field would allow the
    // wide one.
    QTest::newRow("606, kind 1") << 606 << 1 << 0 << 303 << true << numbers(1, 10);
}

void SelectorListsTest::numberRange()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(int, version);
    QFETCH(bool, field25);
    QFETCH(QStringList, expected);

    // The second argument of excepRow chooses how the list is made: 0 from a number range, 1 from
    // stations by line type, 2 from item rows into the grid, 3 from item words.
    ListSheet sheet(excepRow(mmc, 0, QStringLiteral("001010")), QString(), kind);
    // Replaces the identity the sheet was built with, and must come before the list is asked for.
    setIdentity(sheet.state, country, kind, version);
    sheet.state.gMmc860Field25 = field25;

    QCOMPARE(sheet.list(mmc), expected);
    QCOMPARE(sheet.form.cboGroup.Text(), expected.first());
    QCOMPARE(sheet.form.cboGroup.ListIndex(), -1); // the text alone, no click
}

void SelectorListsTest::firstApplicableRowAndRepeatedCalls()
{
    // The sheet is of kind 1, so the first row of 105 is passed over and "005006" gives 5 and 6.
    // For 106 there is no other row to fall back on.
    ListSheet sheet(excepRow(105, 0, QStringLiteral("001003"), mask(37, {2})) +
                    excepRow(105, 0, QStringLiteral("005006")) +
                    excepRow(106, 0, QStringLiteral("001003"), mask(37, {2})));
    int clicks = 0;
    // Set before the first call, so that a click raised by either filling would be counted.
    sheet.form.cboGroup.onClick = [&clicks] {
        ++clicks;
    };

    QCOMPARE(sheet.list(105), (QStringList{"5", "6"}));
    // No applicable row and no rule: nothing of the previous list stays.
    QCOMPARE(sheet.list(106), QStringList());
    QCOMPARE(sheet.form.cboGroup.Text(), QString());
    QCOMPARE(clicks, 0);
}

void SelectorListsTest::stationsOfLineTypes_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QList<int>>("devices");
    QTest::addColumn<QStringList>("expected");

    // Numbers are sorted as text, so "201" comes before "21" and "3" before "31". The ports with
    // an empty or a Null number are left out.
    QTest::newRow("text order") << 105 << 1 << 0 << QList<int>{1, 2}
                                << QStringList{"201", "21", "3", "31"};
    // The tenant counts from 0: 1 takes the second number of each port, and the ports that have
    // none drop out.
    QTest::newRow("tenant 2") << 105 << 1 << 1 << QList<int>{1, 2} << QStringList{"22", "9"};
    // On kind 21 line type 53 stands for ports whose device is 39, here port 16 with number 41.
    // Line type 39 itself finds nothing there, although such a port exists.
    QTest::newRow("kind 21: 53 lists device 39")
        << 105 << 21 << 0 << QList<int>{53} << QStringList{"41"};
    QTest::newRow("kind 21: 39 lists nothing") << 105 << 21 << 0 << QList<int>{39} << QStringList{};
    // "ALL" is added after the sorted numbers and is not sorted in among them.
    QTest::newRow("304 ends with the all entry")
        << 304 << 1 << 0 << QList<int>{2} << QStringList{"31", "ALL"};
}

void SelectorListsTest::stationsOfLineTypes()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(QList<int>, devices);
    QFETCH(QStringList, expected);

    const QString work = planRow(10, 1, QStringLiteral("3"), QStringLiteral("9")) +
                         planRow(11, 1, QStringLiteral("21")) +
                         planRow(12, 1, QStringLiteral("201"), QStringLiteral("22")) +
                         planRow(13, 1, QStringLiteral("")) + planRow(14, 1, QString()) +
                         planRow(15, 2, QStringLiteral("31")) +
                         planRow(16, 39, QStringLiteral("41"));
    // The row of 400 serves the membership marks of 304. The list keeps to the line types of the
    // sheet's own row: 304 with device 2 shows "31" and no station of device 1.
    ListSheet sheet(excepRow(mmc, 1, QStringLiteral("100")) + lineTypeRow(mmc, devices) +
                        lineTypeRow(400, {1}),
                    work, kind);

    QCOMPARE(sheet.list(mmc, tenant), expected);
    // value(0) gives an empty text when the list is empty, where first() must not be called.
    QCOMPARE(sheet.form.cboGroup.Text(), expected.value(0));
}

void SelectorListsTest::assignedStationsOnly_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("expected");

    // 611 marks port 10 assigned, port 11 not, port 13 without a value;
    // 612 marks port 11 only; port 12 has no record in either.
    QTest::newRow("117 by table 611") << 117 << QStringList{"201"};
    QTest::newRow("118 by table 612") << 118 << QStringList{"21"};
}

void SelectorListsTest::assignedStationsOnly()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, expected);

    // The four ports have the same device, so tables 611 and 612 are all that tells them apart. A
    // 0, a Null and a missing record all count as not assigned.
    const QString work =
        planRow(10, 1, QStringLiteral("201")) + planRow(11, 1, QStringLiteral("21")) +
        planRow(12, 1, QStringLiteral("3")) + planRow(13, 1, QStringLiteral("44")) +
        R"(
INSERT INTO "611" VALUES (10, 1);
INSERT INTO "611" VALUES (11, 0);
INSERT INTO "611" VALUES (13, NULL);
INSERT INTO "612" VALUES (11, 1);
)";
    ListSheet sheet(excepRow(mmc, 1, QString()) + lineTypeRow(mmc, {1}), work);

    QCOMPARE(sheet.list(mmc), expected);
}

void SelectorListsTest::itemRowsIntoTheGrid()
{
    ListSheet sheet(excepRow(501, 2, QString()) + itemRow(501, 1, QStringLiteral("One")) +
                    itemRow(501, 2, QStringLiteral("Two"), QString(), mask(37, {2})) +
                    itemRow(501, 3, QStringLiteral("Three")) +
                    itemRow(502, 4, QStringLiteral("Four")));
    Grid& grid = sheet.form.grdForm;
    // The grid starts larger than the result and with a text in its last row, so rows left over
    // from a previous sheet would show.
    grid.setRows(6);
    grid.setTextMatrix(5, 1, QStringLiteral("stale"));

    // Items of this sort go into the grid; the group selector stays empty.
    QCOMPARE(sheet.list(501), QStringList());

    // The header and two items: item 2 applies to kind 2 systems and item 4 belongs to 502.
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("1"));
    QCOMPARE(grid.TextMatrix(1, 1), QStringLiteral("One"));
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("3"));
    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("Three"));
    QCOMPARE(grid.cellAlignmentAt(2, 1), GridAlign::LeftCenter);
}

void SelectorListsTest::itemWords_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("expected");

    // Item 3 holds a blank, which counts as empty, and items 1 and 5 lie outside "002004".
    QTest::newRow("kind 3, ids 2 to 4, empty words left out") << 426 << QStringList{"B", "D"};
    // Word 1 is empty and word 2 is out of reach, so one entry remains.
    QTest::newRow("847, words 0 and 1") << 847 << QStringList{"Zero"};
}

void SelectorListsTest::itemWords()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, expected);

    // Only 426 gets an excep_info row; 847 has to find its words by the rule of its number.
    QString words = excepRow(426, 3, QStringLiteral("002004"));
    const std::tuple<int, int, const char*> rows[] = {
        {426, 1, "A"}, {426, 2, "B"},    {426, 3, " "}, {426, 4, "D"},
        {426, 5, "E"}, {847, 0, "Zero"}, {847, 1, ""},  {847, 2, "Two"},
    };
    for (const auto& [number, id, text] : rows)
        words += QStringLiteral(
                     "INSERT INTO item_english (mmc_no, text_id, text) VALUES (%1, %2, '%3');\n")
                     .arg(number)
                     .arg(id)
                     .arg(QString::fromLatin1(text));
    ListSheet sheet(words);

    QCOMPARE(sheet.list(mmc), expected);
}

void SelectorListsTest::fixedEntries_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    // Long lists are given by their first entries, their length and their last entry.
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last");

    const QStringList pzk{"QRN", "PZK 1", "PZK 2"};
    QTest::newRow("614") << 614 << 1 << 303 << QStringList{"Station", "Trunk"} << 2 << "Trunk";
    QTest::newRow("701") << 701 << 1 << 303
                         << QStringList{"Features", "STN Group", "TRK Group", "TOXEL", "Toll Type"}
                         << 5 << "Toll Type";
    QTest::newRow("709, kind 1") << 709 << 1 << 303
                                 << QStringList{"PBX Access", "Special", "Emergency"} << 3
                                 << "Emergency";
    QTest::newRow("7092, kind 17")
        << 7092 << 17 << 303 << QStringList{"PBX Access", "Special"} << 2 << "Special";
    QTest::newRow("810, kind 1") << 810 << 1 << 303 << QStringList{"System Halt", "Card Halt"} << 2
                                 << "Card Halt";
    // Kind 34 gets "Rack Halt" between the two entries that kind 1 has.
    QTest::newRow("810, kind 34") << 810 << 34 << 303
                                  << QStringList{"System Halt", "Rack Halt", "Card Halt"} << 3
                                  << "Card Halt";
    QTest::newRow("816") << 816 << 1 << 303 << QStringList{"OFF", "ON"} << 2 << "ON";
    // The 31 entries include "ALL", which leaves 30 before it.
    QTest::newRow("823") << 823 << 1 << 303 << QStringList{"1", "2"} << 31 << "ALL";
    QTest::newRow("997") << 997 << 1 << 303 << QStringList{"Restart", "S/W Exception"} << 2
                         << "S/W Exception";
    QTest::newRow("1081") << 1081 << 1 << 303 << QStringList{"Station", "STN Group"} << 2
                          << "STN Group";
    // Up to 132 the list has 400 entries before "ALL", from 133 on 300. Sheet 3141 has the short
    // list even at 100, so the version counts for 3041 alone of the two.
    QTest::newRow("3041 at 1.32") << 3041 << 1 << 132 << QStringList{"1"} << 401 << "ALL";
    QTest::newRow("3041 at 1.33") << 3041 << 1 << 133 << QStringList{"1"} << 301 << "ALL";
    QTest::newRow("3141") << 3141 << 1 << 100 << QStringList{"1"} << 301 << "ALL";
    // 200 entries starting at 301, then "ALL".
    QTest::newRow("4331") << 4331 << 1 << 303 << QStringList{"301", "302"} << 201 << "ALL";
    QTest::newRow("8321") << 8321 << 1 << 303 << QStringList{"Out", "In"} << 2 << "In";
    // Below 203 this sheet has no entries at all.
    QTest::newRow("8351 at 2.02") << 8351 << 1 << 202 << QStringList{} << 0 << "";
    QTest::newRow("8351 at 2.03") << 8351 << 1 << 203 << QStringList{"TVX 3", "TVX 2", "TVX 1"} << 3
                                  << "TVX 1";
    QTest::newRow("8373") << 8373 << 1 << 303 << QStringList{"SIP Option", "SIP URI", "SVR Option"}
                          << 5 << "SVR URI 2";
    QTest::newRow("8450") << 8450 << 1 << 303 << pzk << 9 << "PZK 8";
    QTest::newRow("8451") << 8451 << 1 << 303 << pzk << 9 << "PZK 8";
    QTest::newRow("8480") << 8480 << 1 << 303 << QStringList{"IP Address", "Mac Address"} << 2
                          << "Mac Address";
}

void SelectorListsTest::fixedEntries()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QStringList, head);
    QFETCH(int, count);
    QFETCH(QString, last);

    // The database gets no excep_info row for these sheets, so the entries have to come from the
    // rule of the number.
    ListSheet sheet(QString(), QString(), kind);
    sheet.state.gDbVersion = version;

    const QStringList entries = sheet.list(mmc);
    QCOMPARE(entries.size(), count);
    QCOMPARE(entries.mid(0, head.size()), head);
    // For the empty list the index is -1; value() then gives an empty text, which matches the
    // expected one.
    QCOMPARE(entries.value(count - 1), last);
    QCOMPARE(sheet.form.cboGroup.Text(), entries.value(0));
}

void SelectorListsTest::membershipMarks_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QList<int>>("marked");

    // LineType 400 lists devices 1 and 2, 314 device 2. Port 12 has no
    // number, port 25 lies beyond the highest port 20.
    QTest::newRow("304 by the line types of 400") << 304 << false << QList<int>{10, 11};
    // The sheet's own line types are device 1 alone. A mark on port 11, a port of device 2,
    // therefore has to come from 400.
    QTest::newRow("433 by the line types of 400") << 433 << false << QList<int>{10, 11};
    QTest::newRow("314 by its own line types") << 314 << false << QList<int>{11};
    // The hook that would fill the marks does nothing here but note its call, so the marks must
    // end up cleared.
    QTest::newRow("on-line from the system's row") << 304 << true << QList<int>{};
}

void SelectorListsTest::membershipMarks()
{
    QFETCH(int, mmc);
    QFETCH(bool, online);
    QFETCH(QList<int>, marked);

    const QString work = planRow(10, 1, QStringLiteral("201")) +
                         planRow(11, 2, QStringLiteral("21")) + planRow(12, 1, QStringLiteral("")) +
                         planRow(25, 2, QStringLiteral("99"));
    // 400's row applies to no system: the marks take the first row as it is.
    // 314 lists and marks by the same row.
    ListSheet sheet(excepRow(mmc, 1, QStringLiteral("20")) +
                        (mmc == 314 ? QString() : lineTypeRow(mmc, {1})) +
                        lineTypeRow(400, {1, 2}, mask(37, {})) + lineTypeRow(314, {2}),
                    work);
    sheet.state.gOnLine = online;
    QStringList unpacked;
    // Stands in for the reading of the system's row and notes which table and port were asked for;
    // off-line it must not be called.
    sheet.hooks.UnpackBitmapRow = [&unpacked](SheetContext&, int table, int port) {
        unpacked << QStringLiteral("%1/%2").arg(table).arg(port);
        return Result<void>();
    };
    // Forty entries, all set: too many for the highest port 20, so both the new size and the
    // clearing can be checked.
    sheet.context->window.gBitArray.fill({1, 1, 1}, 40); // a previous sheet's marks
    // The message must be announced before the call that logs it. On-line the plan is not gone
    // through for marks, so no message is expected; an announced one that fails to come would fail
    // the test.
    if (!online)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Membership of MMC %1: ports 25 lie "
                                                       "beyond port 20")
                                            .arg(mmc)));

    const QStringList entries = sheet.list(mmc);

    QCOMPARE(entries.last(), QStringLiteral("ALL"));
    // On-line the row is asked for once, as port 2000 of the sheet's own table.
    QCOMPARE(unpacked, online ? QStringList{QStringLiteral("%1/2000").arg(mmc)} : QStringList());
    const auto& bits = sheet.context->window.gBitArray;
    // Ports 0 to 20 make 21 entries; port 25 is reported and gets none.
    QCOMPARE(bits.size(), 21);
    for (int port = 0; port < bits.size(); ++port) {
        QCOMPARE(bits[port][0], quint8(marked.contains(port) ? 1 : 0));
        QCOMPARE(bits[port][1], quint8(0));
    }
    QCOMPARE(sheet.form.cboGroup.Text(), entries.first());
}

void SelectorListsTest::cabinetChoiceOf324_data()
{
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");

    // Entries count slots from 1, in slot order: slots 3 and 5 give "4" and "6". The display gets
    // sheet, cabinet and slot counted from 0, so 324/2/3 is the first such slot of cabinet 2.
    // Cards 20 and 52 in the earlier cabinets do not count.
    QTest::newRow("cards 53 in cabinet 2 only")
        << cardRow(2, 5, QStringLiteral("53")) + cardRow(2, 3, QStringLiteral("53")) +
               cardRow(0, 1, QStringLiteral("20")) + cardRow(1, 0, QStringLiteral("52"))
        << QStringList{"4", "6"} << "324/2/3" << true;
    // Cabinet 1 is taken because it comes before cabinet 2; its slot 7 shows as "8".
    QTest::newRow("first cabinet with one")
        << cardRow(1, 7, QStringLiteral("53")) + cardRow(2, 3, QStringLiteral("53"))
        << QStringList{"8"} << "324/1/7" << true;
    // The search ends behind the last cabinet with 3, and the group stays at the 9 it had. The
    // sheet is still displayed once.
    QTest::newRow("no card 53") << cardRow(0, 1, QStringLiteral("20")) << QStringList{} << "324/3/9"
                                << false;
}

void SelectorListsTest::cabinetChoiceOf324()
{
    QFETCH(QString, cards);
    QFETCH(QStringList, expected);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);

    ListSheet sheet(QString(), cards, 7);
    QStringList displays;
    // The display of 324 is replaced by one that notes its arguments, because building this list
    // also shows the sheet.
    sheet.registry.registerFamily(
        SheetFamilyRegistry::familyOf(324, SheetFamilyRegistry::Side::Display),
        {[&displays](SheetContext&, int& mmc, int& tenant, int& group) -> Result<void> {
             displays << QStringLiteral("%1/%2/%3").arg(mmc).arg(tenant).arg(group);
             return {};
         },
         {}});
    // No card row of this test uses slot 9, so a group that was left alone can be told from one
    // that was set.
    int group = 9;

    // Called without list(), as the group written back has to be seen.
    SetSelectorListForEachMMC(*sheet.context, 324, 0, group);

    QCOMPARE(sheet.form.cboGroup.items(), expected);
    QCOMPARE(sheet.form.cboGroup.Enabled(), enabled);
    QCOMPARE(displays, QStringList{shown});
    QCOMPARE(group, shown.section(u'/', 2).toInt());
    if (enabled) {
        QCOMPARE(sheet.form.cboGroup.Text(), expected.first());
        QCOMPARE(sheet.form.lblIndex2, QString::number(group));
        // The tenant selector is set to the cabinet found, which counts from 0.
        QCOMPARE(sheet.form.cboTenant.ListIndex(), shown.section(u'/', 1, 1).toInt());
        QCOMPARE(sheet.form.lblIndex1, shown.section(u'/', 1, 1));
    }
}

void SelectorListsTest::cardSlotsOf803_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("enabled");

    // Slot 1 holds no card (255), slot 2 an unknown one (Null); cabinet 1
    // is not looked at.
    const QString equipped =
        cardRow(0, 0, QStringLiteral("10")) + cardRow(0, 1, QStringLiteral("255")) +
        cardRow(0, 2, QStringLiteral("NULL")) + cardRow(0, 8, QStringLiteral("5")) +
        cardRow(1, 3, QStringLiteral("7"));
    // Slots 0 and 8 hold cards 10 and 5 and are listed counting from 1.
    QTest::newRow("kind 1 tests slots 0 to 8") << 1 << equipped << QStringList{"1", "9"} << true;
    QTest::newRow("kind 5 leaves slot 8 out") << 5 << equipped << QStringList{"1"} << true;
    // With nothing equipped the list still gets the entry "1", so that the sheet can be shown, but
    // both selectors are disabled.
    QTest::newRow("no equipped slot")
        << 1 << cardRow(0, 1, QStringLiteral("255")) << QStringList{"1"} << false;
    QTest::newRow("empty table 999") << 1 << QString() << QStringList{"1"} << false;
}

void SelectorListsTest::cardSlotsOf803()
{
    QFETCH(int, kind);
    QFETCH(QString, cards);
    QFETCH(QStringList, expected);
    QFETCH(bool, enabled);

    ListSheet sheet(QString(), cards, kind);
    QStringList clicks;
    // Notes the index together with the text: here the first entry is chosen as if clicked, unlike
    // the number ranges, which set the text and leave the index at -1.
    sheet.form.cboGroup.onClick = [&] {
        clicks << QStringLiteral("%1:%2")
                      .arg(sheet.form.cboGroup.ListIndex())
                      .arg(sheet.form.cboGroup.Text());
    };

    QCOMPARE(sheet.list(803), expected);
    // The sheet is shown by the group selector's own handling.
    QCOMPARE(clicks, QStringList{QStringLiteral("0:") + expected.first()});
    QCOMPARE(sheet.form.cboGroup.Enabled(), enabled);
    QCOMPARE(sheet.form.cboTenant.Enabled(), enabled);
}

void SelectorListsTest::secondGridOf807()
{
    QString captions;
    // One caption more at each end than the grid takes. Row r shows text 39 + r, so row 1 has 40
    // and row 8 has 47. The blanks around the text must be trimmed, and arg() fills both places of
    // %1.
    for (int id = 39; id <= 48; ++id)
        captions += QStringLiteral(
                        "INSERT INTO mmc_text (mmc_no, text_id, text) VALUES (807, %1, ' f%1 ');\n")
                        .arg(id);
    ListSheet sheet(captions);

    QCOMPARE(sheet.list(807), (QStringList{"ALL", "FX"}));

    const Grid& grid = sheet.form.grdToll;
    QCOMPARE(grid.Rows(), 9);
    QCOMPARE(grid.Cols(), 2);
    QCOMPARE(grid.FixedRows(), 1);
    QCOMPARE(grid.FixedCols(), 1);
    QCOMPARE(grid.ColWidth(0), 1800);
    QCOMPARE(grid.ColWidth(1), 1100);
    QCOMPARE(grid.ColAlignment(1), GridAlign::CenterCenter);
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("FIELD"));
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("VALUE"));
    QCOMPARE(grid.TextMatrix(1, 0), QStringLiteral("f40"));
    QCOMPARE(grid.TextMatrix(8, 0), QStringLiteral("f47"));
    QVERIFY(!sheet.form.grdTollVisible); // the display chooses the grid
}

void SelectorListsTest::secondGridOf999_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("preparations");

    QTest::newRow("cabinet 1") << 1 << 0 << 1;
    // The numbers start at group times 200: group 1 runs from 200 to 231, group 2 from 400 to 431.
    QTest::newRow("cabinet 2 numbers 200 on") << 1 << 1 << 1;
    QTest::newRow("kind 21") << 21 << 2 << 1;
    // On this kind the card tables are not loaded, yet the list and the grid are laid out as on
    // the others.
    QTest::newRow("a kind without cards") << 25 << 0 << 0;
}

void SelectorListsTest::secondGridOf999()
{
    QFETCH(int, kind);
    QFETCH(int, group);
    QFETCH(int, preparations);

    ListSheet sheet(QString(), QString(), kind);
    int prepared = 0;
    // Counts how often the card tables are loaded, which may happen once per list.
    sheet.hooks.LoadCardTables = [&prepared](SheetContext&) {
        ++prepared;
    };
    const int passed = group;

    QCOMPARE(sheet.list(999, 0, group), (QStringList{"1", "2", "3"}));

    QCOMPARE(prepared, preparations);
    QCOMPARE(group, passed);
    const Grid& grid = sheet.form.grdToll;
    // The header and 32 ports.
    QCOMPARE(grid.Rows(), 33);
    QCOMPARE(grid.Cols(), 3);
    QCOMPARE(grid.FixedRows(), 1);
    QCOMPARE(grid.FixedCols(), 2);
    // Column 0 gets no width, so the user sees the port and the device.
    QCOMPARE(grid.ColWidth(0), 0);
    QCOMPARE(grid.ColWidth(1), 1100);
    QCOMPARE(grid.ColWidth(2), 2200);
    QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("PORT"));
    QCOMPARE(grid.TextMatrix(0, 2), QStringLiteral("DEVICE"));
    QCOMPARE(grid.TextMatrix(1, 1), QString::number(group * 200));
    QCOMPARE(grid.TextMatrix(32, 1), QString::number(group * 200 + 31));
    // Unlike 807, this sheet shows its second grid at once, without waiting for the display.
    QVERIFY(sheet.form.grdTollVisible);
}

void SelectorListsTest::keySetsOf723_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sets");

    // Each set reads keyset/device/key_count. The keyset is the item's id less 320, and the text
    // holds the key count before the device: item 320 with "012010" becomes 0/10/12. Items 10 and
    // 334 lie outside the ids taken, and item 325 applies to kind 30.
    QTest::newRow("by id, trimmed") << 1 << 303 << QStringList{"Set A", "Set B", "Set H", "Set J"}
                                    << QStringList{"0/10/12", "1/26/24", "7/37/36", "9/49/48"};
    // Here the sets stay in the order of the table, 329 before 327. Item 321 is left out although
    // it has no mask.
    QTest::newRow("kind 21 at 2.11, in table order")
        << 21 << 211 << QStringList{"Set J", "Set H"} << QStringList{"9/49/48", "7/37/36"};
    // With no set found, the planted entry 5/5/5 stays in the sheet data while the selector's list
    // is empty.
    QTest::newRow("kind 21 below 2.11: none keeps the list")
        << 21 << 210 << QStringList{} << QStringList{"5/5/5"};
}

void SelectorListsTest::keySetsOf723()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sets);

    QList<int> notKind21;
    for (int k = 1; k <= 37; ++k)
        if (k != 21)
            notKind21 << k;
    // Stored with the highest id first, so that sorting by id can be told from the order of the
    // table.
    const QString rows =
        itemRow(7223, 329, QStringLiteral("Set J"), QStringLiteral("048049")) +
        itemRow(7223, 327, QStringLiteral("Set H"), QStringLiteral("036037")) +
        itemRow(7223, 321, QStringLiteral("  Set B  "), QStringLiteral("024026")) +
        itemRow(7223, 320, QStringLiteral("Set A"), QStringLiteral("012010"),
                mask(37, {1, 2, 3, 4, 5, 17, 30})) +
        itemRow(7223, 334, QStringLiteral("Beyond"), QStringLiteral("001001")) +
        itemRow(7223, 325, QStringLiteral("Kind 30"), QStringLiteral("001001"), mask(37, {30})) +
        itemRow(7223, 10, QStringLiteral("A key function"));
    ListSheet sheet(rows, QString(), kind);
    sheet.state.gDbVersion = version;
    // An old entry that a built list must replace and an empty one must keep.
    sheet.data.gKeySetList = {KeySetEntry{5, 5, 5}};
    // Disabled beforehand, since the call has to enable the selector again, even when it finds no
    // set.
    sheet.form.cboGroup.setEnabled(false);

    QCOMPARE(sheet.list(723), names);

    QStringList built;
    for (const KeySetEntry& set : sheet.data.gKeySetList)
        built << QStringLiteral("%1/%2/%3").arg(set.keyset).arg(set.device).arg(set.key_count);
    QCOMPARE(built, sets);
    QVERIFY(sheet.form.cboGroup.Enabled());
}

void SelectorListsTest::keyStationsOf722_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("stations");

    // Entry i of the list is station i of the selector, in text order.
    // Device 2 has no applicable device_define row.
    QTest::newRow("tenant 1") << 0 << QStringList{"12/3/24", "11/2/255", "10/1/12"};
    // None of the ports has a second number, so there is no station and the planted entry stays.
    QTest::newRow("no station keeps the list") << 1 << QStringList{"1/1/1"};
}

void SelectorListsTest::keyStationsOf722()
{
    QFETCH(int, tenant);
    QFETCH(QStringList, stations);

    // Device 1 has two rows: the one with 99 keys applies to kind 2, so the 12 of the other
    // counts. Device 2 has a kind 2 row alone, and its key count becomes 255.
    const QString info = excepRow(722, 1, QString()) + lineTypeRow(722, {1, 2, 3}) +
                         deviceRow(1, 99, mask(37, {2})) + deviceRow(1, 12) + deviceRow(3, 24) +
                         deviceRow(2, 30, mask(37, {2}));
    // The numbers sort as "201", "21", "3", which turns the ports round to 12, 11, 10. The list of
    // stations must follow the same order, as the selector's index is used for both.
    const QString work = planRow(10, 1, QStringLiteral("3")) +
                         planRow(11, 2, QStringLiteral("21")) +
                         planRow(12, 3, QStringLiteral("201"));
    ListSheet sheet(info, work);
    sheet.data.gKeyStationList = {KeyStationEntry{1, 1, 1}};

    sheet.list(722, tenant);

    QStringList built;
    for (const KeyStationEntry& station : sheet.data.gKeyStationList)
        built << QStringLiteral("%1/%2/%3")
                     .arg(station.port_no)
                     .arg(station.device)
                     .arg(station.key_count);
    QCOMPARE(built, stations);
}

void SelectorListsTest::defaultRowsOf701_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lastClass");
    QTest::addColumn<int>("special");

    // Classes count from 0, so a last class of 3 means four classes and, with three features each,
    // 12 rows.
    QTest::newRow("kind 18") << 18 << 3 << 240;
    QTest::newRow("kind 25") << 25 << 9 << 240;
    QTest::newRow("kind 5") << 5 << 29 << 240;
    // On kind 30 feature 248 has the special values, and 240 is an ordinary feature with value 1.
    QTest::newRow("kind 30") << 30 << 29 << 248;
}

void SelectorListsTest::defaultRowsOf701()
{
    QFETCH(int, kind);
    QFETCH(int, lastClass);
    QFETCH(int, special);

    // Feature 7 applies to kind 2 only.
    const QString features = itemRow(701, 1, QStringLiteral("F1")) +
                             itemRow(701, 240, QStringLiteral("F240")) +
                             itemRow(701, 7, QStringLiteral("F7"), QString(), mask(37, {2})) +
                             itemRow(701, 248, QStringLiteral("F248"));
    ListSheet sheet(features, QString(), kind);

    sheet.list(701);
    // Showing the list must not write default rows into table 701; they are worked out by a call
    // of their own.
    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("701")), QStringList());

    // The leading :: is needed, because inside this class the plain name means the test itself.
    const QList<CosFeatureRow> rows = ::defaultRowsOf701(*sheet.context);
    QCOMPARE(rows.size(), (lastClass + 1) * 3);
    for (int i = 0; i < rows.size(); ++i) {
        const CosFeatureRow& row = rows.at(i);
        QCOMPARE(row.cos_no, i / 3);
        // The rows go class by class, with the features of a class in the order 1, 240, 248: row 4
        // is class 1, feature 240.
        QCOMPARE(row.feat_no, (QList<int>{1, 240, 248}).at(i % 3));
        // A feature is 1 unless it is the special one, which is 0 in each class but the last and 7
        // there. On kind 18 feature 240 is 0 in classes 0 to 2 and 7 in class 3.
        int value = 1;
        if (row.feat_no == special)
            value = row.cos_no == lastClass ? 7 : 0;
        QCOMPARE(row.value, value);
    }
}

void SelectorListsTest::portRangeEntries_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");

    // Kind 1 reads the ranges of family 1. Cabinet 199 is left out, and so is "Other", whose mask
    // sets the first place while country 1 looks at the second. A comes before B by cabinet,
    // although B was stored first.
    QTest::newRow("by cabinet, trimmed, of the country") << 1 << QStringList{"A", "B"};
    // Kinds 17 and 18 both read family 4 and differ in whether they show the range of type 101.
    QTest::newRow("kind 17 leaves type 101 out") << 17 << QStringList{"A4"};
    QTest::newRow("kind 18 keeps it") << 18 << QStringList{"A4", "VM"};
}

void SelectorListsTest::portRangeEntries()
{
    QFETCH(int, kind);
    QFETCH(QStringList, expected);

    // The harness's country is 1: the second character of the mask.
    const QString ranges = portInfoRow(1, 201, 5, 10, 11, QStringLiteral("  B ")) +
                           portInfoRow(1, 200, 1, 0, 9, QStringLiteral("A")) +
                           portInfoRow(1, 203, 2, 30, 31, QStringLiteral("Other"), mask(47, {1})) +
                           portInfoRow(1, 199, 2, 40, 41, QStringLiteral("Card")) +
                           portInfoRow(4, 200, 1, 0, 3, QStringLiteral("A4")) +
                           portInfoRow(4, 201, 101, 4, 5, QStringLiteral("VM"));
    ListSheet sheet(ranges, QString(), kind);

    QCOMPARE(sheet.list(724), expected);
    QCOMPARE(sheet.form.cboGroup.Text(), expected.first());
}

void SelectorListsTest::portArray_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("expected"); // device|tenant1|in plan

    // Without a record of its own, a port takes the type of its range as its device.
    QTest::newRow("port of a device range") << 0 << "1||1";
    // The record wins over the range: the missing device gives 255 and not the 1 of the range.
    QTest::newRow("record with Null device, number trimmed") << 2 << "255|201|1";
    // A range of type 106 gives its first port 107, its second 108 and the others 106.
    QTest::newRow("first of a pair range") << 4 << "107||1";
    QTest::newRow("second of a pair range") << 5 << "108||1";
    QTest::newRow("rest of a pair range") << 7 << "106||1";
    // Item n of 724 belongs to port 337 + n. Port 337 has item 0 and takes type 104; item 1
    // applies to kind 2, and port 340 would need an item 3, so both get 255. They stay in the plan
    // all the same.
    QTest::newRow("special port with an item") << 337 << "104||1";
    QTest::newRow("special port whose item does not apply") << 338 << "255||1";
    QTest::newRow("special port without an item") << 340 << "255||1";
    // The range of type 200 does not put its ports into the plan, but a record of its own does
    // that for port 343. Port 344 has none and stays out.
    QTest::newRow("record outside the ranges") << 343 << "9|55|1";
    QTest::newRow("neither range nor record") << 344 << "255||0";
}

void SelectorListsTest::portArray()
{
    QFETCH(int, port);
    QFETCH(QString, expected);

    // Kind 1: special ports count their items from port 337; type 200 and up
    // lie outside the plan.
    const QString info = portInfoRow(1, 200, 1, 0, 3, QStringLiteral("CAB")) +
                         portInfoRow(1, 201, 106, 4, 7, QStringLiteral("PAIR")) +
                         portInfoRow(1, 202, 104, 337, 340, QStringLiteral("SPECIAL")) +
                         portInfoRow(1, 203, 200, 341, 345, QStringLiteral("VIRTUAL")) +
                         itemRow(724, 0, QStringLiteral("OPERATOR")) +
                         itemRow(724, 1, QStringLiteral("ELSEWHERE"), QString(), mask(37, {2})) +
                         itemRow(724, 2, QStringLiteral("PAGE"));
    const QString work =
        planRow(343, 9, QStringLiteral("55")) + planRow(2, -1, QStringLiteral(" 201 "));
    ListSheet sheet(info, work);

    // The range of type 200 is listed like the others, although its ports are outside the plan.
    QCOMPARE(sheet.list(724), (QStringList{"CAB", "PAIR", "SPECIAL", "VIRTUAL"}));

    // The highest port of the ranges is 345, and the array starts at port 0.
    QCOMPARE(sheet.data.gPortArray.size(), 346);
    QCOMPARE(portOf(sheet.data.gPortArray.at(port)), expected);
}

void SelectorListsTest::portsBeyondThePlanAreReported()
{
    // The range gives ports 0 to 9, so the records for -1 and 12 have no place in the array.
    const QString info = portInfoRow(1, 200, 1, 0, 9, QStringLiteral("CAB"));
    const QString work = planRow(-1, 1, QStringLiteral("1")) +
                         planRow(3, 2, QStringLiteral("203")) +
                         planRow(12, 2, QStringLiteral("212"));
    ListSheet sheet(info, work);

    // Called directly first, because the error it returns is not seen through list().
    const Result<void> built = BuildPortArray(*sheet.context);

    QVERIFY(!built.ok());
    // The message ends with the ports that did not fit.
    QVERIFY2(built.error().message.endsWith(u"-1, 12"), qPrintable(built.error().message));
    // Every port inside the plan is built, also those after the bad ones.
    QCOMPARE(sheet.data.gPortArray.size(), 10);
    QCOMPARE(portOf(sheet.data.gPortArray.at(3)), QStringLiteral("2|203|1"));

    // The sheet's list goes on with the plan as built.
    sheet.data.gPortArray.clear();
    // Listing builds the plan again and logs the same error as a warning. The announcement must
    // come before the call.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Numbering plan: ") + built.error().message));
    QCOMPARE(sheet.list(724), QStringList{"CAB"});
    QCOMPARE(sheet.form.cboGroup.Text(), QStringLiteral("CAB"));
    // Built anew after the clearing above, so the plan does come from this second call.
    QCOMPARE(portOf(sheet.data.gPortArray.at(3)), QStringLiteral("2|203|1"));
}

void SelectorListsTest::noRangesKeepThePlan()
{
    // The range belongs to family 2 and the sheet is of kind 1, so no range applies.
    ListSheet sheet(portInfoRow(2, 200, 1, 0, 9, QStringLiteral("CAB")));
    // Five entries as an old plan: a failed build must leave them as they are.
    sheet.data.gPortArray = QList<PortEntry>(5);

    QVERIFY(!BuildPortArray(*sheet.context).ok());
    QCOMPARE(sheet.data.gPortArray.size(), 5);
    // Only the beginning of the warning is checked, so the wording of the error is free to change.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Numbering plan: ")));
    QCOMPARE(sheet.list(724), QStringList());
}

VARNIK_TEST_GUILESS_MAIN(SelectorListsTest)
} // namespace selector_lists_test
#include "selector_lists_test.moc"
