// The station groups 6011 of kinds 17 and 18: the columns of the group
// ports from port 32, an empty column at the right end for each port
// without a number in the tenant, which the save passes over, and the
// members kept where they are typed.

#include <QtTest>

#include "support/test_main.h"

#include "group_fixture.h"

namespace mmc600_groups_6011_test {

using namespace mmc600test;

namespace {

constexpr int kBase6011 = 32;

struct Sheet6011 : GroupSheet
{
    explicit Sheet6011(const QString& records = QString(), int tenant = 0, int kind = 17)
        : GroupSheet(kind, groupPlan(kBase6011) + records)
    {
        show(6011, tenant);
    }
};

} // namespace

class Groups6011Test : public QObject
{
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void recordShown_data();
    void recordShown();
    void savedAndShownAgain();
    void editWritesItsGroupAlone_data();
    void editWritesItsGroupAlone();
    void emptyColumnLeavesGroupZero();
    void refusedWordWritesNothing();
};

void Groups6011Test::columns_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("groups");

    // Eight group ports: one empty column per port without a number.
    QTest::newRow("tenant 1: group 3 has no number there") << 17 << 0 << "0,1,2,9,19,29,49,";
    QTest::newRow("tenant 2: four ports without a number") << 17 << 1 << "0,1,3,,,,,";
    QTest::newRow("port 32 on any kind") << 5 << 1 << "0,1,3,,,,,";
}

void Groups6011Test::columns()
{
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(QString, groups);

    Sheet6011 sheet(QString(), tenant, kind);
    QCOMPARE(sheet.groups(), groups);
    QCOMPARE(sheet.grid().RowHeight(0), 0);
    QCOMPARE(sheet.grid().TextMatrix(8, 0), QStringLiteral("MEMBER1"));
    QCOMPARE(sheet.grid().TextMatrix(15, 0), QStringLiteral("MEMBER8"));
}

void Groups6011Test::recordShown_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("shown"); // rows 2 to 15

    QTest::newRow("no record") << "" << 0 << "501"
                               << "|SEQUENTIAL|NO|0|35|||||||||";
    QTest::newRow("no record of group 3") << "" << 1 << "2503"
                                          << "|VM/AA|NO|0|35|||||||||";
    QTest::newRow("empty values of group 3")
        << groupRecord(6011, 1, 3, {{2, "255"}, {4, "255"}}) << 1 << "2503"
        << "|VM/AA|NO|0|35|||||||||";
    // Members 201, none, port 4 (no number in tenant 1), 203.
    QTest::newRow("a record") << groupRecord(6011, 0, 1,
                                             {{2, "1"},
                                              {3, "2"},
                                              {4, "5"},
                                              {6, "2"},
                                              {7, "1"},
                                              {9, "4"},
                                              {10, "3"},
                                              {15, "' Desk '"}})
                              << 0 << "501"
                              << "Desk|DISTRIBUTE|OVERFLOW|5|35|202|201|||203||||";
}

void Groups6011Test::recordShown()
{
    QFETCH(QString, records);
    QFETCH(int, tenant);
    QFETCH(QString, station);
    QFETCH(QString, shown);

    Sheet6011 sheet(records, tenant);
    QCOMPARE(sheet.column(station, 2, 15), shown);
}

void Groups6011Test::savedAndShownAgain()
{
    // Members 201 and port 4, which has no number in tenant 1.
    Sheet6011 sheet(groupRecord(6011, 0, 1, {{2, "1"}, {7, "1"}, {8, "4"}}));
    sheet.type("501", 2, QStringLiteral("Front desk 1"));
    sheet.type("501", 4, QStringLiteral("next"));
    sheet.type("501", 6, QString());
    sheet.type("501", 7, QStringLiteral("2005"));
    sheet.type("501", 8, QString());
    sheet.type("501", 11, QStringLiteral("203"));
    QVERIFY_RESULT(sheet.save(6011));

    // The cells left as shown keep their fields: field 4 stays Null.
    QCOMPARE(
        sheet.stored(6011, 0, 1),
        QStringLiteral("0|1|1|1|<null>|35|5|32767|4|32767|3|32767|32767|32767|32767|Front desk "));
    // A group without a record left as shown gets none.
    QCOMPARE(sheet.stored(6011, 0, 2), QString());
    sheet.show(6011);
    QCOMPARE(sheet.column("501", 2, 15),
             QStringLiteral("Front desk|DISTRIBUTE|NEXT|0|35|2005||||203||||"));
}

void Groups6011Test::editWritesItsGroupAlone_data()
{
    QTest::addColumn<QString>("station"); // the group's column
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");   // "" with no row: nothing typed
    QTest::addColumn<QString>("written"); // the group's record after; "" for none

    // Group 1's record holds Null and 255 where the sheet shows 0, 35 and
    // the first words.
    const QString group1 =
        "0|1|255|<null>|<null>|255|32767|1|32767|32767|32767|32767|32767|32767|32767|<null>";
    QTest::newRow("untouched") << "501" << -1 << "" << group1;
    QTest::newRow("one number of a group with a record")
        << "501" << 6 << "40"
        << "0|1|255|<null>|<null>|40|32767|1|32767|32767|32767|32767|32767|32767|32767|<null>";
    QTest::newRow("one member of a group with a record")
        << "501" << 9 << "203"
        << "0|1|255|<null>|<null>|255|32767|1|3|32767|32767|32767|32767|32767|32767|<null>";
    QTest::newRow("a group without a record: what its column shows")
        << "502" << 5 << "7"
        << "0|2|0|0|7|35|32767|32767|32767|32767|32767|32767|32767|32767|32767|";
}

// A save writes the changed cell's field of its own group alone: no other
// field, no other group's record, no record for a group left as shown.
void Groups6011Test::editWritesItsGroupAlone()
{
    QFETCH(QString, station);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, written);

    Sheet6011 sheet(groupRecord(6011, 0, 1, {{2, "255"}, {5, "255"}, {7, "1"}}) +
                    groupRecord(6011, 0, 9, {{2, "1"}, {4, "3"}}));
    const QStringList before = tableRows(sheet.state.gWorkDb, QStringLiteral("6011"));
    // Eight groups shown, two of them with a record.
    QCOMPARE(sheet.groups(), QStringLiteral("0,1,2,9,19,29,49,"));
    if (row >= 0)
        sheet.type(station, row, typed);
    QVERIFY_RESULT(sheet.save(6011));

    // The table as it was, the group's record aside.
    const QString key =
        QStringLiteral("0|%1|").arg(sheet.grid().TextMatrix(0, sheet.colOf(station)));
    QStringList expected = before;
    const auto at = std::find_if(expected.begin(), expected.end(),
                                 [&key](const QString& row) { return row.startsWith(key); });
    if (at != expected.end())
        *at = written;
    else if (!written.isEmpty())
        expected.append(written);
    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("6011")), expected);
}

void Groups6011Test::emptyColumnLeavesGroupZero()
{
    // Group 0's port has a number in tenant 2 only: tenant 1's sheet has no
    // column for it, only an empty one at the right end.
    const QString plan =
        planRow(1, 1, "201") + planRow(32, 102, "", "2500") + planRow(33, 102, "501");
    const QString group0 = groupRecord(6011, 0, 0, {{2, "1"}, {3, "1"}, {15, "'Zero'"}});
    GroupSheet sheet(17, plan + group0);
    sheet.show(6011);
    QCOMPARE(sheet.groups(), QStringLiteral("1,"));
    const QString before = sheet.stored(6011, 0, 0);
    QVERIFY_RESULT(sheet.save(6011));
    QCOMPARE(sheet.stored(6011, 0, 0), before);
    // Group 1, shown without a record and left so, gets none.
    QCOMPARE(sheet.stored(6011, 0, 1), QString());
    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("6011")).size(), 1);
}

void Groups6011Test::refusedWordWritesNothing()
{
    Sheet6011 sheet(groupRecord(6011, 0, 1, {{2, "1"}}));
    const QStringList before = tableRows(sheet.state.gWorkDb, QStringLiteral("6011"));
    sheet.type("501", 5, QStringLiteral("7"));
    sheet.type("501", 4, QStringLiteral("SEQUENTIAL")); // a type, not an option
    const Result<void> saved = sheet.save(6011);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(u"SEQUENTIAL"), qPrintable(saved.error().message));
    QCOMPARE(tableRows(sheet.state.gWorkDb, QStringLiteral("6011")), before);
}

VARNIK_TEST_MAIN(Groups6011Test)
} // namespace mmc600_groups_6011_test
#include "mmc600_groups_6011_test.moc"
