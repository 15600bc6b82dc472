// The route table (712): the group selector is the route, each zone eight
// classes of a destination station and a value shown from 1; the save
// writes the changed classes of the shown route, a number the plan lacks
// refusing it; the print
// of every route of both tenants; the preview of the shown pairs.

#include <QtTest>

#include "support/test_main.h"

#include "mmc710_fixture.h"

namespace mmc710_route_table_test {

using mmc710test::Mmc710Sheet;
using mmc710test::pad;

namespace {

// Ports 1 and 2 numbered in both tenants, port 3 in tenant 1 only.
QString plan()
{
    return planRow(1, 0, "201", "2201") + planRow(2, 0, "202", "2202") + planRow(3, 0, "203");
}

QString routes(const QStringList& rows)
{
    return plan() + recordRows(712, rows);
}

struct RouteSheet : Mmc710Sheet
{
    using Mmc710Sheet::Mmc710Sheet;

    void showRoute(int tenant, int route)
    {
        int group = route;
        int mmc = 712;
        QVERIFY(DrawSheetForm(*context, mmc, tenant, group));
    }
    Result<void> saveRoute(int tenant, int route)
    {
        int mmc = 712;
        return SaveSheetForEachMMC(*context, mmc, tenant, route);
    }
    // The stored records of one tenant's route, without their keys.
    QStringList storedRoute(int tenant, int route)
    {
        QStringList rows;
        const QString prefix = QStringLiteral("%1|%2|").arg(tenant).arg(route);
        for (const QString& row : stored(712))
            if (row.startsWith(prefix))
                rows << row.mid(prefix.size());
        return rows;
    }
};

QString printedClass(int number, const QString& station, const QString& value)
{
    return QString::number(number) + u'(' + pad("DEST:" + station, 16) + pad("VAL:" + value, 13) +
           ")   ";
}

QString previewedPair(int number, const QString& station, const QString& value)
{
    return QString::number(number) + "(DEST: " + pad(station, 6) + "VAL: " + pad(value, 3) +
           ")      ";
}

} // namespace

class Mmc710RouteTableTest : public QObject
{
    Q_OBJECT

private slots:
    void routeOfTheTenantShown();
    void saveWritesTheChangedClasses();
    void clearedGridEmptiesTheStoredClasses();
    void recordsWithoutACell_data();
    void recordsWithoutACell();
    void destinationSaved_data();
    void destinationSaved();
    void refusedCellLeavesTheTable_data();
    void refusedCellLeavesTheTable();
    void everyRoutePrinted_data();
    void everyRoutePrinted();
    void routeWithRecordsPrinted();
    void shownPairsPreviewed_data();
    void shownPairsPreviewed();
};

// Route 2 of tenant 2: its own numbers; 32767 shows no station but the
// value; a port the plan lacks shows none.
void Mmc710RouteTableTest::routeOfTheTenantShown()
{
    RouteSheet sheet(routes({"1, 1, 0, 0, 1, 0", "1, 1, 0, 1, 32767, 4", "1, 1, 3, 7, 9, 255",
                             "1, 0, 0, 0, 2, 2", "0, 1, 0, 0, 2, 2"}));

    sheet.showRoute(1, 1);

    const QStringList shown = sheet.shown();
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(0), "1|2201|1||5|" + QStringList(12, QString()).join(u'|'));
    QCOMPARE(shown.at(1), "2|" + QStringList(16, QString()).join(u'|'));
    QCOMPARE(shown.at(3), "4|" + QStringList(16, QString()).join(u'|'));
}

// Tenant 2's route 2 saved: the changed class alone is written; other
// routes and tenant 1 kept.
void Mmc710RouteTableTest::saveWritesTheChangedClasses()
{
    RouteSheet sheet(routes({"1, 1, 0, 0, 1, 0", "1, 0, 0, 0, 2, 2", "0, 1, 0, 0, 2, 2"}));
    sheet.showRoute(1, 1);
    sheet.type(3, 3, "2202");
    sheet.type(3, 4, "3");

    QVERIFY_RESULT(sheet.saveRoute(1, 1));

    QCOMPARE(sheet.storedRoute(1, 1), (QStringList{"0|0|1|0", "0|1|2|2"}));
    QCOMPARE(sheet.storedRoute(1, 0), QStringList{"0|0|2|2"});
    QCOMPARE(sheet.storedRoute(0, 1), QStringList{"0|0|2|2"});
}

// Cleared cells empty the classes that have records; a class without one
// stays without one.
void Mmc710RouteTableTest::clearedGridEmptiesTheStoredClasses()
{
    RouteSheet sheet(routes({"0, 0, 0, 0, 1, 0", "0, 0, 2, 5, 2, 7"}));
    sheet.showRoute(0, 0);
    sheet.clearAll();

    QVERIFY_RESULT(sheet.saveRoute(0, 0));

    QCOMPARE(sheet.storedRoute(0, 0), (QStringList{"0|0|32767|255", "2|5|32767|255"}));
}

void Mmc710RouteTableTest::recordsWithoutACell_data()
{
    QTest::addColumn<QString>("record");

    QTest::newRow("class 9 of zone 0 (zone 1, class 1 by zone * 8 + class)") << "1, 0, 0, 9, 2, 4";
    QTest::newRow("class -7 of zone 1 (zone 0, class 1)") << "1, 0, 1, -7, 2, 4";
    QTest::newRow("zone 7, past the rows") << "1, 0, 7, 1, 2, 4";
    QTest::newRow("a Null class") << "1, 0, 1, NULL, 2, 4";
}

// A record the sheet has no cell for is neither shown in another slot nor
// written there, and a save after an edit elsewhere leaves it as stored.
void Mmc710RouteTableTest::recordsWithoutACell()
{
    QFETCH(QString, record);
    RouteSheet sheet(routes({record}));
    sheet.showRoute(1, 0);
    for (const QString& row : sheet.shown())
        QCOMPARE(row.section(u'|', 1), QStringList(16, QString()).join(u'|'));
    sheet.type(5, 1, "2201"); // zone 2, class 0

    QVERIFY_RESULT(sheet.saveRoute(1, 0));

    QCOMPARE(
        sheet.stored(712),
        (QStringList{QString(record).remove(u' ').replace(u',', u'|').replace("NULL", "<null>"),
                     "1|0|2|0|1|255"}));
}

void Mmc710RouteTableTest::destinationSaved_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("port");

    QTest::newRow("a tenant-2 number") << 32767 << "2202" << 2;
    QTest::newRow("a port without a tenant-2 number kept") << 3 << "" << 3;
    QTest::newRow("a numbered port cleared") << 1 << "" << 32767;
}

// On tenant 2's sheet, class 0 of zone 0.
void Mmc710RouteTableTest::destinationSaved()
{
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(int, port);
    RouteSheet sheet(routes({QString("1, 0, 0, 0, %1, 0").arg(stored)}));
    sheet.showRoute(1, 0);
    sheet.type(3, 1, typed);

    QVERIFY_RESULT(sheet.saveRoute(1, 0));

    QCOMPARE(sheet.storedRoute(1, 0).at(0), QString("0|0|%1|0").arg(port));
}

void Mmc710RouteTableTest::refusedCellLeavesTheTable_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("a tenant-1 number on tenant 2's sheet")
        << 3 << "203"
        << "MMC 712, row 2, column DEST: \"203\" is no station number of this tenant.";
    QTest::newRow("a value over a byte")
        << 4 << "256"
        << "MMC 712, row 2, column VAL: \"256\" is not a number this field can hold (1 to 255).";
}

void Mmc710RouteTableTest::refusedCellLeavesTheTable()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    RouteSheet sheet(routes({"1, 0, 0, 0, 1, 0"}));
    sheet.showRoute(1, 0);
    sheet.type(4, col, typed);

    const Result<void> saved = sheet.saveRoute(1, 0);

    QVERIFY(!saved);
    QCOMPARE(saved.error().message, message);
    QCOMPARE(sheet.stored(712), QStringList{"1|0|0|0|1|0"});
}

void Mmc710RouteTableTest::everyRoutePrinted_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("routes");
    QTest::addColumn<int>("linesPerZone");

    QTest::newRow("kind 6: 32 routes") << 6 << 32 << 4;
    QTest::newRow("kind 12: 16 routes") << 12 << 16 << 4;
    QTest::newRow("kind 17: 16 routes of 4 classes") << 17 << 16 << 2;
}

// Route 10 of tenant 1 has records; every route prints its heading and its
// zones, a route without records with its classes empty, as its sheet shows
// them.
void Mmc710RouteTableTest::everyRoutePrinted()
{
    QFETCH(int, kind);
    QFETCH(int, routes);
    QFETCH(int, linesPerZone);
    Mmc710Sheet sheet(mmc710_route_table_test::routes({"0, 9, 0, 0, 1, 0"}), kind);

    const QStringList lines = printedLines(sheet, 712);

    const int routeLines = 1 + 4 * linesPerZone;
    QCOMPARE(lines.size(), 2 * routes * routeLines);
    QCOMPARE(lines.at(0), QString("(TENANT1) ROUTE : 01    "));
    QCOMPARE(lines.at(1), "#85581: " + printedClass(1, "NONE", "") + printedClass(2, "NONE", ""));
    QCOMPARE(lines.at(9 * routeLines), QString("(TENANT1) ROUTE : 10    "));
    QCOMPARE(lines.at(9 * routeLines + 1),
             "#85581: " + printedClass(1, "201", "1") + printedClass(2, "NONE", ""));
    QCOMPARE(lines.at(lines.size() - routeLines), QString("(TENANT2) ROUTE : %1    ").arg(routes));
    QVERIFY(!lines.join(u'|').contains(QStringLiteral("NO DATA")));
}

// Tenant-1 numbers on tenant 2's page; 32767, a port without a tenant-1
// number and a class without a record print text 10000 and keep their line.
void Mmc710RouteTableTest::routeWithRecordsPrinted()
{
    Mmc710Sheet sheet(routes({"1, 0, 1, 0, 2, 2", "1, 0, 1, 1, 32767, 4", "1, 0, 1, 3, 9, 255"}));

    const QStringList lines = printedLines(sheet, 712);

    const int routeLines = 1 + 4 * 4;
    const int first = 16 * routeLines + 1;
    QCOMPARE(lines.at(first - 1), QString("(TENANT2) ROUTE : 01    "));
    QCOMPARE(lines.at(first + 4),
             "#85582: " + printedClass(1, "202", "3") + printedClass(2, "NONE", "5"));
    QCOMPARE(lines.at(first + 5),
             "       " + printedClass(3, "NONE", "") + printedClass(4, "NONE", ""));
    QCOMPARE(lines.at(first + 7),
             "       " + printedClass(7, "NONE", "") + printedClass(8, "NONE", ""));
    QCOMPARE(lines.size(), 2 * 16 * routeLines);
}

void Mmc710RouteTableTest::shownPairsPreviewed_data()
{
    QTest::addColumn<bool>("hidePair");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("eight pairs")
        << false
        << QStringList{"( ROUTE : 3 )",
                       "( 1) " + previewedPair(1, "201", "1") + previewedPair(2, "", "5"),
                       "     " + previewedPair(3, "", "") + previewedPair(4, "", ""),
                       "     " + previewedPair(5, "", "") + previewedPair(6, "", ""),
                       "     " + previewedPair(7, "", "") + previewedPair(8, "", "")};
    QTest::newRow("the second pair hidden: seven")
        << true
        << QStringList{"( ROUTE : 3 )",
                       "( 1) " + previewedPair(1, "201", "1") + previewedPair(2, "", ""),
                       "     " + previewedPair(3, "", "") + previewedPair(4, "", ""),
                       "     " + previewedPair(5, "", "") + previewedPair(6, "", ""),
                       "     " + previewedPair(7, "", "")};
}

// Zone 1 alone shown; the heading is the route the preview was taken of.
void Mmc710RouteTableTest::shownPairsPreviewed()
{
    QFETCH(bool, hidePair);
    QFETCH(QStringList, lines);
    RouteSheet sheet(routes({"0, 2, 0, 0, 1, 0", "0, 2, 0, 1, 32767, 4"}));
    sheet.showRoute(0, 2);
    for (int row = 4; row < sheet.grid().Rows(); ++row)
        sheet.grid().setRowHeight(row, 0);
    if (hidePair)
        sheet.grid().setColWidth(3, 0);
    PreviewSheet shown;
    shown.groupLabel = "ROUTE";
    shown.groupText = " 3 ";
    shown.groupIndex = 2;

    QCOMPARE(previewedLines(sheet, 712, shown), lines);
}

VARNIK_TEST_MAIN(Mmc710RouteTableTest)

} // namespace mmc710_route_table_test

#include "mmc710_route_table_test.moc"
