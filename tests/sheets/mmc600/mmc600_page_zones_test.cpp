// The page zones 604 and 605: a zone a column (604 numbers them in row 1 by
// kind, 605 takes them from row 1), a member a row, and the save that
// updates or adds a record a zone with its members packed.

#include <QtTest>

#include "support/test_main.h"

#include "group_fixture.h"

namespace mmc600_page_zones_test {

using namespace mmc600test;

namespace {

// Row `row` of the columns from 1, joined by ",".
QString rowCells(const Grid& grid, int row)
{
    QStringList cells;
    for (int col = 1; col < grid.Cols(); ++col)
        cells << grid.TextMatrix(row, col);
    return cells.join(u',');
}

// Column `col` of the member rows from 2 to `last`, joined by "|".
QString columnCells(const Grid& grid, int col, int last)
{
    QStringList cells;
    for (int row = 2; row <= last; ++row)
        cells << grid.TextMatrix(row, col);
    return cells.join(u'|');
}

} // namespace

class PageZonesTest : public QObject
{
    Q_OBJECT

private slots:
    void zoneRow_data();
    void zoneRow();
    void membersShownWithGaps();
    void membersPacked_data();
    void membersPacked();
    void externalZoneFromRow1();
    void narrowExternalGrid();
    void unknownMemberRefused();
    void membersCloseUpKeepingNulls_data();
    void membersCloseUpKeepingNulls();
};

void PageZonesTest::zoneRow_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("zones");
    QTest::addColumn<bool>("captionsShown");

    QTest::newRow("604 kind 5") << 604 << 5 << "0,1,2,3,4" << true;
    QTest::newRow("604 kind 20") << 604 << 20 << "1,2,3,4,*" << true;
    QTest::newRow("605 kind 5") << 605 << 5 << "5,6,7,8" << true;
    QTest::newRow("605 kind 20") << 605 << 20 << "5,6,7,8" << false;
}

void PageZonesTest::zoneRow()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, zones);
    QFETCH(bool, captionsShown);

    GroupSheet sheet(kind, stationPlan());
    sheet.show(mmc);
    QCOMPARE(rowCells(sheet.grid(), 1), zones);
    QCOMPARE(sheet.grid().RowHeight(0) != 0, captionsShown);
    QCOMPARE(sheet.grid().TextMatrix(2, 0), QStringLiteral("1"));
    QCOMPARE(sheet.grid().TextMatrix(sheet.grid().Rows() - 1, 0),
             QString::number(sheet.grid().Rows() - 2));
}

void PageZonesTest::membersShownWithGaps()
{
    // Zone 1: 201, none, port 4 (no number in tenant 1), 2005.
    GroupSheet sheet(5, stationPlan() + groupRecord(604, 0, 1, {{2, "1"}, {4, "4"}, {5, "5"}}) +
                            groupRecord(604, 1, 0, {{2, "2"}}));
    sheet.show(604);
    QCOMPARE(columnCells(sheet.grid(), 2, 6), QStringLiteral("201|||2005|"));
    QCOMPARE(columnCells(sheet.grid(), 1, 3), QStringLiteral("|"));
    sheet.show(604, 1);
    QCOMPARE(columnCells(sheet.grid(), 1, 3), QStringLiteral("2202|"));
}

void PageZonesTest::membersPacked_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("lastField");

    QTest::newRow("604") << 604 << 100;
    QTest::newRow("605") << 605 << 9;
}

void PageZonesTest::membersPacked()
{
    QFETCH(int, mmc);
    QFETCH(int, lastField);

    // Zone of column 2 (604: zone 1, 605: zone 6) already has member port 4,
    // without a number in tenant 1, in row 3.
    const int zone = mmc == 604 ? 1 : 6;
    GroupSheet sheet(5, stationPlan() + groupRecord(mmc, 0, zone, {{3, "4"}}));
    sheet.show(mmc);
    sheet.grid().setTextMatrix(2, 2, QStringLiteral("201"));
    sheet.grid().setTextMatrix(5, 2, QStringLiteral("2005"));
    QVERIFY(sheet.save(mmc));

    const QStringList fields = sheet.stored(mmc, 0, zone).split(u'|');
    QCOMPARE(fields.size(), lastField + 1);
    QCOMPARE(fields.mid(2, 4), (QStringList{"1", "4", "5", "32767"}));
    QCOMPARE(fields.last(), QStringLiteral("32767"));
    // The zone columns left as shown get no records.
    QCOMPARE(sheet.stored(mmc).size(), 1);

    sheet.show(mmc);
    QCOMPARE(columnCells(sheet.grid(), 2, 5), QStringLiteral("201||2005|"));
}

void PageZonesTest::externalZoneFromRow1()
{
    GroupSheet sheet(5, stationPlan() + groupRecord(605, 0, 7, {{2, "2"}}));
    sheet.show(605);
    QCOMPARE(columnCells(sheet.grid(), 3, 2), QStringLiteral("202"));
    // Columns 1 and 3 swap their zones.
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("7"));
    sheet.grid().setTextMatrix(1, 3, QStringLiteral("5"));
    sheet.grid().setTextMatrix(2, 1, QStringLiteral("203"));
    QVERIFY(sheet.save(605));
    QCOMPARE(sheet.storedField(605, 0, 7, 2), QStringLiteral("3"));
    QCOMPARE(sheet.storedField(605, 0, 5, 2), QStringLiteral("2"));
}

void PageZonesTest::narrowExternalGrid()
{
    GroupSheet sheet(5, stationPlan() + groupRecord(605, 0, 8, {{2, "2"}}));
    sheet.show(605);
    sheet.grid().setCols(3);
    sheet.grid().setTextMatrix(2, 2, QStringLiteral("201"));
    QVERIFY(sheet.save(605));
    // Zone 5's column, left as shown, gets no record.
    QCOMPARE(sheet.stored(605), (QStringList{"0|8|2|32767|32767|32767|32767|32767|32767|32767",
                                             "0|6|1|32767|32767|32767|32767|32767|32767|32767"}));
}

void PageZonesTest::unknownMemberRefused()
{
    GroupSheet sheet(5, stationPlan() + groupRecord(604, 0, 0, {{2, "1"}}));
    sheet.show(604);
    const QStringList before = sheet.stored(604);
    sheet.grid().setTextMatrix(4, 3, QStringLiteral("2201"));
    const Result<void> saved = sheet.save(604);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(QStringLiteral("\"2201\"")),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(604), before);
}

void PageZonesTest::membersCloseUpKeepingNulls_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("rows");            // the grid's, 0 as laid out
    QTest::addColumn<QStringList>("members"); // column 1's zone, Null after them
    QTest::addColumn<QStringList>("typed");   // "row=text" in column 1
    QTest::addColumn<QString>("changes");

    const QStringList gaps{"1", "NULL", "2", "NULL", "NULL", "NULL", "32767", "32767"};
    for (const int mmc : {604, 605}) {
        QTest::addRow("%d a member changed", mmc)
            << mmc << 0 << QStringList{"1"} << QStringList{"2=202"} << "record 0 field 2: 1 -> 2";
        // The cut cell's field stores none, below the members; the Nulls
        // stay.
        QTest::addRow("%d a member cut and pasted a row below", mmc)
            << mmc << 0 << gaps << QStringList{"2=", "3=201"}
            << "record 0 field 3: <null> -> 2; record 0 field 4: 2 -> 32767";
        QTest::addRow("%d a gap closed", mmc)
            << mmc << 0 << QStringList{"1", "NULL", "2", "32767"} << QStringList{"2=203"}
            << "record 0 field 2: 1 -> 3; record 0 field 3: <null> -> 2; record 0 field 4: 2 -> "
               "<null>";
        // Rows 2 to 4 show fields 2 to 4: member 5 (field 6) and the fields
        // around it are not the save's.
        QTest::addRow("%d fields past the rows", mmc)
            << mmc << 5 << QStringList{"1", "NULL", "2", "NULL", "5"} << QStringList{"2=203"}
            << "record 0 field 2: 1 -> 3; record 0 field 3: <null> -> 2; record 0 field 4: 2 -> "
               "<null>";
    }
}

// Members are stored packed, and the save closes a gap up; but a member
// field the sheet showed blank over a Null is no member the save took away:
// it moves below the members and stays Null, and is not stored as 32767.
void PageZonesTest::membersCloseUpKeepingNulls()
{
    QFETCH(int, mmc);
    QFETCH(int, rows);
    QFETCH(QStringList, members);
    QFETCH(QStringList, typed);
    QFETCH(QString, changes);

    const int zone = mmc == 604 ? 0 : 5;
    GroupSheet sheet(5, stationPlan() + nullPaddedRecord(mmc, 0, zone, members));
    sheet.show(mmc);
    if (rows > 0)
        sheet.grid().setRows(rows);
    for (const QString& cell : std::as_const(typed))
        sheet.grid().setTextMatrix(cell.section(u'=', 0, 0).toInt(), 1, cell.section(u'=', 1));
    const QStringList before = sheet.stored(mmc);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(tableChanges(before, sheet.stored(mmc), 10), changes);
}

VARNIK_TEST_MAIN(PageZonesTest)

} // namespace mmc600_page_zones_test

#include "mmc600_page_zones_test.moc"
