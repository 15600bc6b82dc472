// The device groups 603 and 6031: a column per device-103 port numbered in
// the tenant (603 from the kind's base, 6031 from port 48), the option word
// and the members; the save writes the cells changed, the members packed,
// keeping what the sheet does not show.

#include <tuple>

#include <QtTest>

#include "support/test_main.h"

#include "group_fixture.h"

namespace mmc600_device_groups_test {

using namespace mmc600test;

namespace {

constexpr int kBase1 = 326;

// Row 1 of every data column, joined by ",".
QString stations(GroupSheet& sheet)
{
    QStringList cells;
    for (int col = sheet.grid().FixedCols(); col < sheet.grid().Cols(); ++col)
        cells << sheet.grid().TextMatrix(1, col);
    return cells.join(u',');
}

} // namespace

class DeviceGroupsTest : public QObject
{
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void membersPackedInRowOrder();
    void storedValuesKept();
    void unknownOptionRefused();
    void smallSheetWithUnnumberedPort();
    void saveWritesTheChangeAlone_data();
    void saveWritesTheChangeAlone();
    void groupWithoutAColumnKeepsItsRecord_data();
    void groupWithoutAColumnKeepsItsRecord();
    void membersCloseUpKeepingNulls_data();
    void membersCloseUpKeepingNulls();
};

void DeviceGroupsTest::columns_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("stations");
    QTest::addColumn<bool>("groupRowShown");

    QTest::newRow("603 kind 1") << 603 << 1 << kBase1 << 0 << "0,1,3"
                                << "600,601,603" << true;
    QTest::newRow("603 kind 1, tenant 2") << 603 << 1 << kBase1 << 1 << "0,2"
                                          << "2600,2602" << true;
    QTest::newRow("603 kind 34") << 603 << 34 << 1592 << 0 << "0,1,3"
                                 << "600,601,603" << true;
    QTest::newRow("603 kind 17") << 603 << 17 << 48 << 0 << "0,1,3"
                                 << "600,601,603" << true;
    // Port 50 has no number in tenant 1: its column stays empty at the end.
    QTest::newRow("6031 kind 5") << 6031 << 5 << 48 << 0 << "0,1,3,"
                                 << "600,601,603," << false;
}

void DeviceGroupsTest::columns()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(int, tenant);
    QFETCH(QString, groups);
    QFETCH(QString, stations);
    QFETCH(bool, groupRowShown);

    GroupSheet sheet(kind, stationPlan() + devicePlan(base));
    sheet.show(mmc, tenant);
    QCOMPARE(sheet.groups(), groups);
    QCOMPARE(mmc600_device_groups_test::stations(sheet), stations);
    QCOMPARE(sheet.grid().RowHeight(0) != 0, groupRowShown);
    QCOMPARE(sheet.grid().TextMatrix(3, 0), QStringLiteral("MEMBER1"));
}

void DeviceGroupsTest::membersPackedInRowOrder()
{
    GroupSheet sheet(1, stationPlan() + devicePlan(kBase1) + groupRecord(603, 1, 0, {{2, "1"}}));
    sheet.show(603);
    sheet.type(QStringLiteral("601"), 3, QStringLiteral("201"));
    sheet.type(QStringLiteral("601"), 5, QStringLiteral("202"));
    sheet.type(QStringLiteral("601"), 9, QStringLiteral("2005"));
    sheet.type(QStringLiteral("601"), 2, QStringLiteral("RING ALL"));
    QVERIFY(sheet.save(603));

    const QStringList fields = sheet.stored(603, 0, 1).split(u'|');
    QCOMPARE(fields.size(), 103);
    QCOMPARE(fields.mid(2, 4), (QStringList{"1", "2", "5", "32767"}));
    QCOMPARE(fields.at(100), QStringLiteral("32767"));
    QCOMPARE(fields.at(101), QStringLiteral("2"));
    // The columns left as shown get no record; the other tenant's is left
    // alone.
    QVERIFY(sheet.stored(603, 0, 3).isEmpty());
    QVERIFY(sheet.stored(603, 0, 0).isEmpty());
    QCOMPARE(sheet.storedField(603, 1, 0, 2), QStringLiteral("1"));
}

void DeviceGroupsTest::storedValuesKept()
{
    // Member 1 is port 4, without a number in tenant 1; member 2 is 201.
    GroupSheet sheet(1, stationPlan() + devicePlan(kBase1) +
                            groupRecord(603, 0, 0, {{2, "4"}, {3, "1"}, {101, "1"}, {102, "9"}}) +
                            groupRecord(603, 0, 3, {{101, "255"}}));
    sheet.show(603);
    QCOMPARE(sheet.column(QStringLiteral("600"), 2, 5), QStringLiteral("DISTRIBUTE||201|"));
    QCOMPARE(sheet.column(QStringLiteral("603"), 2, 2), QStringLiteral("SEQUENTIAL"));
    sheet.type(QStringLiteral("600"), 6, QStringLiteral("202"));
    QVERIFY(sheet.save(603));

    const QStringList fields = sheet.stored(603, 0, 0).split(u'|');
    QCOMPARE(fields.mid(2, 4), (QStringList{"4", "1", "2", "32767"}));
    QCOMPARE(fields.mid(101), (QStringList{"1", "9"}));
}

void DeviceGroupsTest::unknownOptionRefused()
{
    GroupSheet sheet(1, stationPlan() + devicePlan(kBase1) + groupRecord(603, 0, 0, {{2, "1"}}));
    sheet.show(603);
    const QStringList before = sheet.stored(603);
    sheet.type(QStringLiteral("601"), 2, QStringLiteral("SOMETIMES"));
    QVERIFY(!sheet.save(603));
    sheet.type(QStringLiteral("601"), 2, QString());
    sheet.type(QStringLiteral("601"), 4, QStringLiteral("777"));
    QVERIFY(!sheet.save(603));
    QCOMPARE(sheet.stored(603), before);
}

void DeviceGroupsTest::smallSheetWithUnnumberedPort()
{
    GroupSheet sheet(5, stationPlan() + devicePlan(48) + groupRecord(6031, 0, 2, {{2, "1"}}) +
                            groupRecord(6031, 0, 3, {{2, "3"}, {6, "1"}}));
    sheet.show(6031);
    QCOMPARE(sheet.column(QStringLiteral("603"), 2, 6), QStringLiteral("DISTRIBUTE|203|||"));
    sheet.type(QStringLiteral("603"), 4, QStringLiteral("201"));
    sheet.type(QStringLiteral("603"), 6, QStringLiteral("202"));
    sheet.type(QStringLiteral("603"), 3, QString());
    QVERIFY(sheet.save(6031));

    // Group 3 alone: groups 0 and 1, left as shown, get no record, the
    // empty column writes nothing, and group 2 (a port without a number in
    // tenant 1) keeps its record.
    QCOMPARE(sheet.stored(6031).size(), 2);
    QCOMPARE(sheet.stored(6031, 0, 2).section(u'|', 0, 2), QStringLiteral("0|2|1"));
    QCOMPARE(sheet.stored(6031, 0, 3), QStringLiteral("0|3|1|2|32767|32767|1"));
}

void DeviceGroupsTest::saveWritesTheChangeAlone_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("typed"); // "station:row=text"
    QTest::addColumn<QString>("changes");

    for (const auto& [mmc, kind, base, option] :
         {std::tuple{603, 1, kBase1, 101}, std::tuple{6031, 5, 48, 6}}) {
        const QString name = QString::number(mmc);
        QTest::addRow("%d untouched", mmc) << mmc << kind << base << QStringList() << "";
        QTest::addRow("%d option", mmc)
            << mmc << kind << base << QStringList{"600:2=DISTRIBUTE"}
            << QStringLiteral("record 1 field %1: <null> -> 1").arg(option);
        // Typed below the last member, it stays there: one field changes.
        QTest::addRow("%d a member after the last", mmc)
            << mmc << kind << base << QStringList{"600:5=202"} << "record 1 field 4: 32767 -> 2";
    }
    // A record for the edited column alone, holding what it showed.
    QTest::newRow("6031 no record, one cell")
        << 6031 << 5 << 48 << QStringList{"601:3=202"} << "added: 0|1|2|32767|32767|32767|0";
}

// Group 0's record (a Null option, member 1 at port 4 without a number in
// tenant 1, member 2 201) after another tenant's: a save writes the changed
// cell's field alone, and a group shown without a record gets one only
// once a cell of its own was changed.
void DeviceGroupsTest::saveWritesTheChangeAlone()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(QStringList, typed);
    QFETCH(QString, changes);

    GroupSheet sheet(kind, stationPlan() + devicePlan(base) + groupRecord(mmc, 1, 0, {{2, "2"}}) +
                               groupRecord(mmc, 0, 0, {{2, "4"}, {3, "1"}}));
    sheet.show(mmc);
    QCOMPARE(sheet.column(QStringLiteral("600"), 2, 5), QStringLiteral("SEQUENTIAL||201|"));
    for (const QString& cell : std::as_const(typed))
        sheet.type(cell.section(u':', 0, 0), cell.section(u':', 1).section(u'=', 0, 0).toInt(),
                   cell.section(u'=', 1));
    const QStringList before = sheet.stored(mmc);
    QVERIFY(sheet.save(mmc));
    QCOMPARE(tableChanges(before, sheet.stored(mmc), 7), changes);
}

void DeviceGroupsTest::groupWithoutAColumnKeepsItsRecord_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::newRow("603") << 603 << 1 << kBase1;
    QTest::newRow("6031") << 6031 << 5 << 48;
}

// Group 2's port has no number in tenant 1, so it has no column: a save of
// the others leaves its record as it was.
void DeviceGroupsTest::groupWithoutAColumnKeepsItsRecord()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, base);
    GroupSheet sheet(kind, stationPlan() + devicePlan(base) + groupRecord(mmc, 0, 2, {{2, "1"}}) +
                               groupRecord(mmc, 0, 0, {{2, "3"}}));
    const QString group2 = sheet.stored(mmc, 0, 2);
    sheet.show(mmc);
    sheet.type(QStringLiteral("600"), 3, QStringLiteral("202"));

    QVERIFY(sheet.save(mmc));

    QCOMPARE(sheet.stored(mmc, 0, 2), group2);
    QCOMPARE(sheet.storedField(mmc, 0, 0, 2), QStringLiteral("2"));
}

void DeviceGroupsTest::membersCloseUpKeepingNulls_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("members"); // group 0's, Null after them
    QTest::addColumn<QStringList>("typed");   // "row=text" in group 0's column
    QTest::addColumn<QString>("changes");

    for (const auto& [mmc, kind, base] : {std::tuple{603, 1, kBase1}, std::tuple{6031, 5, 48}}) {
        QTest::addRow("%d a member changed", mmc)
            << mmc << kind << base << QStringList{"1"} << QStringList{"3=202"}
            << "record 0 field 2: 1 -> 2";
        QTest::addRow("%d a member on the first blank row", mmc)
            << mmc << kind << base << QStringList{"1"} << QStringList{"4=202"}
            << "record 0 field 3: <null> -> 2";
        // The members move up; the cleared cell's field stores none.
        QTest::addRow("%d a member cleared", mmc)
            << mmc << kind << base << QStringList{"1", "2", "NULL", "32767"} << QStringList{"3="}
            << "record 0 field 2: 1 -> 2; record 0 field 3: 2 -> 32767";
        // The Null of the gap moves below the members, and stays Null.
        QTest::addRow("%d a gap closed", mmc)
            << mmc << kind << base << QStringList{"1", "NULL", "2", "32767"} << QStringList{"3=203"}
            << "record 0 field 2: 1 -> 3; record 0 field 3: <null> -> 2; record 0 field 4: 2 -> "
               "<null>";
    }
}

// Members are stored packed, and the save closes a gap up; but a member
// field the sheet showed blank over a Null is no member the save took away:
// it moves below the members and stays Null, and is not stored as 32767.
void DeviceGroupsTest::membersCloseUpKeepingNulls()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, base);
    QFETCH(QStringList, members);
    QFETCH(QStringList, typed);
    QFETCH(QString, changes);

    GroupSheet sheet(kind, stationPlan() + devicePlan(base) + nullPaddedRecord(mmc, 0, 0, members));
    sheet.show(mmc);
    for (const QString& cell : std::as_const(typed))
        sheet.type(QStringLiteral("600"), cell.section(u'=', 0, 0).toInt(), cell.section(u'=', 1));
    const QStringList before = sheet.stored(mmc);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(tableChanges(before, sheet.stored(mmc), 7), changes);
}

VARNIK_TEST_MAIN(DeviceGroupsTest)

} // namespace mmc600_device_groups_test

#include "mmc600_device_groups_test.moc"
