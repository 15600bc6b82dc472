/*
 * Runs SetPortRowsOfLineType against a grid that still holds rows of an earlier view and compares
 * the rows it leaves. A test joins a line type row and numbering plan rows into the data of a
 * SheetHarness, fills the harness grid with stale text, makes the call through the harness context
 * and reads the grid back as strings. The grid must be filled before the call, or leftovers could
 * not show up. The general rules are tested from a table of cases; line types 741 and 735, which
 * also depend on group records, have tests of their own.
 */
#include <QtTest>

#include "support/test_main.h"

#include "sheet/port_rows.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"

namespace port_rows_test {

namespace {

// Ports of devices 1, 2, 39 and 53 with numbers in one tenant, the other,
// both or neither (empty or Null).
const QString kPlan = planRow(10, 1, QStringLiteral("201"), QStringLiteral("")) +
                      planRow(11, 1, QStringLiteral("21"), QStringLiteral("2021")) +
                      planRow(12, 1, QStringLiteral(""), QStringLiteral("2012")) +
                      planRow(13, 1, QString(), QStringLiteral("2013")) +
                      planRow(14, 2, QStringLiteral("31")) + planRow(15, 39, QStringLiteral("41")) +
                      planRow(16, 53, QStringLiteral("51"));

// A port sheet as laid out: a header row, a port column, and rows left
// over from the view shown before.
void layOutPortSheet(Grid& grid)
{
    // One header row and five data rows, more than the three that the longest expected list holds,
    // so the call has to drop rows as well as overwrite them.
    grid.setCols(4);
    grid.setRows(6);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setTextMatrix(0, 0, QStringLiteral("PORT"));
    for (int r = 1; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setTextMatrix(r, c, QStringLiteral("old"));
}

// The data rows, each as its first three cells joined by "|".
QStringList dataRows(const Grid& grid)
{
    // Column 3 is not part of the strings, so stale text there goes unnoticed unless a test checks
    // it separately. A grid with only its header gives an empty list.
    QStringList rows;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        rows << QStringList{grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2)}
                    .join(u'|');
    return rows;
}

} // namespace

// Qt Test finds the tests through the private slots and pairs each one with the slot of the same
// name plus "_data", so the two names must change together. groupPortsOf735 has no such partner
// and runs once.
class PortRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void portRows_data();
    void portRows();
    void pilotPortsOf741_data();
    void pilotPortsOf741();
    void groupPortsOf735();
};

// Tenants count from 0 here, so "tenant 1" in a case name is the value 0. An expected string is
// "port|number|third cell"; the last part is empty except for 606.
void PortRowsTest::portRows_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QList<int>>("devices");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<QStringList>("expected");

    // Device 2 is named first, so port 14 precedes 10 and 11. Ports 12 and 13 are missing because
    // their first number is empty or Null.
    QTest::newRow("tenant 1: device order, then table order")
        << 100 << 1 << 0 << QList<int>{2, 1} << true << QStringList{"14|31|", "10|201|", "11|21|"};
    QTest::newRow("tenant 2 lists its own numbers")
        << 100 << 1 << 1 << QList<int>{1} << true
        << QStringList{"11|2021|", "12|2012|", "13|2013|"};
    QTest::newRow("a device named twice lists its ports twice")
        << 100 << 1 << 0 << QList<int>{2, 2} << true << QStringList{"14|31|", "14|31|"};
    QTest::newRow("no device codes") << 100 << 1 << 0 << QList<int>{} << true << QStringList{};
    QTest::newRow("no applicable line type")
        << 100 << 1 << 0 << QList<int>{1} << false << QStringList{};
    // Port 15 belongs to device 39 but comes from the code 53; port 16, which is on device 53
    // itself, does not appear.
    QTest::newRow("kind 21: 53 lists device 39, 39 nothing")
        << 100 << 21 << 0 << QList<int>{39, 53, 2} << true << QStringList{"15|41|", "14|31|"};
    QTest::newRow("other kinds take 39 and 53 as they are")
        << 100 << 1 << 0 << QList<int>{39, 53} << true << QStringList{"15|41|", "16|51|"};
    QTest::newRow("849 starts with its card row")
        << 849 << 1 << 0 << QList<int>{2} << true << QStringList{"0|QRN|", "14|31|"};
    QTest::newRow("849 without devices has its card row alone")
        << 849 << 1 << 0 << QList<int>{} << true << QStringList{"0|QRN|"};
    QTest::newRow("606 shows the device")
        << 606 << 1 << 0 << QList<int>{2, 39} << true << QStringList{"14|31|2", "15|41|39"};
    QTest::newRow("303 keeps the rows with both cells empty")
        << 303 << 1 << 0 << QList<int>{1} << true << QStringList{"||", "||"};
}

void PortRowsTest::portRows()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, tenant);
    QFETCH(QList<int>, devices);
    QFETCH(bool, applies);
    QFETCH(QStringList, expected);

    // An empty string leaves the line type applicable; the other case passes a mask built from
    // kind + 1, which is 2 for kind 1.
    const QString systems = applies ? QString() : mask(37, {kind + 1});
    SheetHarness sheet(lineTypeRow(mmc, devices, systems), kPlan, kind);
    Grid& grid = sheet.form.grdForm;
    layOutPortSheet(grid);

    SetPortRowsOfLineType(*sheet.context, mmc, tenant);

    QCOMPARE(dataRows(grid), expected);
    QCOMPARE(grid.Rows(), grid.FixedRows() + expected.size());
    QCOMPARE(grid.TextMatrix(0, 0), QStringLiteral("PORT"));
    // Column 3 was filled with "old" and is not covered by dataRows, so it is checked here.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        QCOMPARE(grid.TextMatrix(r, 3), QString()); // nothing of the former view
}

// The group number is the port minus the first group port: 300 - 296 = 4 for kind 1 and 36 - 32 =
// 4 for kind 17. That is why the inserted record is always for group 4.
void PortRowsTest::pilotPortsOf741_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("groupTable");
    QTest::addColumn<int>("groupTenant");
    QTest::addColumn<int>("groupType");
    QTest::addColumn<bool>("listed");

    // Kind 1 counts groups from port 296, kind 17 from port 32.
    QTest::newRow("pilot of a type-4 group is left out") << 1 << 300 << "601" << 0 << 4 << false;
    QTest::newRow("pilot of a group of another type") << 1 << 300 << "601" << 0 << 2 << true;
    QTest::newRow("group of the other tenant") << 1 << 300 << "601" << 1 << 4 << true;
    QTest::newRow("no group record") << 1 << 300 << "" << 0 << 4 << true;
    // Port 40 lies below 296 and so is no group port, although group 4 has a type-4 record.
    QTest::newRow("port below the group ports") << 1 << 40 << "601" << 0 << 4 << true;
    QTest::newRow("kind 17 reads table 6011") << 17 << 36 << "6011" << 0 << 4 << false;
    QTest::newRow("kind 17 does not read table 601") << 17 << 36 << "601" << 0 << 4 << true;
}

void PortRowsTest::pilotPortsOf741()
{
    QFETCH(int, kind);
    QFETCH(int, port);
    QFETCH(QString, groupTable);
    QFETCH(int, groupTenant);
    QFETCH(int, groupType);
    QFETCH(bool, listed);

    // Port 7 is below the first group port of both kinds, so it is expected in every case and
    // shows that only the pilot port was dropped, not the whole list.
    QString work = kOtherSheetTables + planRow(7, 1, QStringLiteral("207")) +
                   planRow(port, 1, QStringLiteral("5000"));
    // The values are tenant, group and type; the first case yields (0, 4, 4). An empty table name
    // means that no record is inserted.
    if (!groupTable.isEmpty())
        work += QStringLiteral("INSERT INTO \"%1\" VALUES (%2, 4, %3);")
                    .arg(groupTable)
                    .arg(groupTenant)
                    .arg(groupType);
    SheetHarness sheet(lineTypeRow(741, {1}), work, kind);
    layOutPortSheet(sheet.form.grdForm);

    SetPortRowsOfLineType(*sheet.context, 741, 0);

    QStringList expected{"7|207|"};
    if (listed)
        expected << QStringLiteral("%1|5000|").arg(port);
    QCOMPARE(dataRows(sheet.form.grdForm), expected);
}

// The port of device 1 comes first, then the group ports: 296 + 2 = 298 and 296 + 5 = 301. Port
// 298 is on device 30, which the line type does not name, so it is listed through its group. Group
// 6 is left out for its type, group 7 for its tenant.
void PortRowsTest::groupPortsOf735()
{
    // Groups 2 and 5 of tenant 1 are of type 3; group 5's port (301) has no
    // record in the numbering plan.
    const QString work = kOtherSheetTables + planRow(10, 1, QStringLiteral("201")) +
                         planRow(298, 30, QStringLiteral("5002")) + R"(
INSERT INTO "601" VALUES (0, 2, 3);
INSERT INTO "601" VALUES (0, 6, 4);
INSERT INTO "601" VALUES (1, 7, 3);
INSERT INTO "601" VALUES (0, 5, 3);
)";
    SheetHarness sheet(lineTypeRow(735, {1}), work);
    layOutPortSheet(sheet.form.grdForm);

    SetPortRowsOfLineType(*sheet.context, 735, 0);

    // The parentheses around the list are needed because the preprocessor would otherwise split
    // the macro argument at the commas inside the braces.
    QCOMPARE(dataRows(sheet.form.grdForm), (QStringList{"10|201|", "298|5002|", "301||"}));
}

VARNIK_TEST_GUILESS_MAIN(PortRowsTest)
} // namespace port_rows_test
#include "port_rows_test.moc"
