// The assigned stations 611 and 612: a word a station, a save that updates
// or adds a record a listed port, the print of three tenant-1 stations a
// line and the preview of three a line. Word 1 is what the station lists
// of 117 and 118 offer.

#include <QtTest>

#include "support/test_main.h"

#include "mmc610_fixture.h"

namespace mmc610_assigned_stations_test {

using namespace mmc610test;

namespace {

// Port 1 assigned, port 2 without a word, port 4 (a tenant-2 number only)
// assigned; the other ports have no record.
QString marks(int mmc)
{
    return recordRows(mmc, {"1, 1", "2, 255", "4, 1"});
}

QString filled(const QString& text, int width)
{
    return text.leftJustified(width, u' ');
}

} // namespace

class AssignedStationsTest : public QObject
{
    Q_OBJECT

private slots:
    void wordsByPort_data();
    void wordsByPort();
    void saveUpdatesOrAdds_data();
    void saveUpdatesOrAdds();
    void wordOfNoItemRefused();
    void assignedStationsListedOn117();
    void printsTenantOneStations();
    void previewThreeALine();
};

void AssignedStationsTest::wordsByPort_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("shown");

    const QStringList tenant1{"1|201|ASSIGNED",     "2|202|NOT ASSIGNED", "3|203|NOT ASSIGNED",
                              "5|205|NOT ASSIGNED", "6|206|NOT ASSIGNED", "7|207|NOT ASSIGNED",
                              "8|208|NOT ASSIGNED", "9|209|NOT ASSIGNED"};
    QTest::newRow("611") << 611 << 0 << tenant1;
    QTest::newRow("612") << 612 << 0 << tenant1;
    QTest::newRow("611 tenant 2") << 611 << 1
                                  << QStringList{"1|2201|ASSIGNED", "2|2202|NOT ASSIGNED",
                                                 "4|2204|ASSIGNED"};
}

void AssignedStationsTest::wordsByPort()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QStringList, shown);

    Sheet sheet(marks(mmc));
    sheet.show(mmc, tenant);
    QCOMPARE(dataRows(sheet.grid()), shown);
}

void AssignedStationsTest::saveUpdatesOrAdds_data()
{
    QTest::addColumn<int>("mmc");
    QTest::newRow("611") << 611;
    QTest::newRow("612") << 612;
}

void AssignedStationsTest::saveUpdatesOrAdds()
{
    QFETCH(int, mmc);

    Sheet sheet(marks(mmc));
    sheet.show(mmc);
    sheet.type(QStringLiteral("203"), 2, QStringLiteral("ASSIGNED"));
    sheet.type(QStringLiteral("201"), 2, QString());
    QVERIFY_RESULT(sheet.save(mmc));
    // The ports typed in have their records; port 2's 255, left as shown,
    // stays; listed ports without a record left as shown get none; port 4,
    // not listed, keeps its own.
    QCOMPARE(sheet.stored(mmc), (QStringList{"1|0", "2|255", "4|1", "3|1"}));
    // The other table is not touched.
    QCOMPARE(sheet.stored(mmc == 611 ? 612 : 611), QStringList());
    sheet.show(mmc);
    QCOMPARE(sheet.column(2).section(u'|', 0, 2),
             QStringLiteral("NOT ASSIGNED|NOT ASSIGNED|ASSIGNED"));
}

void AssignedStationsTest::wordOfNoItemRefused()
{
    Sheet sheet(marks(611));
    sheet.show(611);
    const QStringList before = sheet.stored(611);
    sheet.type(QStringLiteral("205"), 2, QStringLiteral("ASSIGNED"));
    sheet.type(QStringLiteral("206"), 2, QStringLiteral("YES"));
    const QString said = refusal(sheet.save(611));
    QVERIFY2(said.contains(QStringLiteral("\"YES\"")), qPrintable(said));
    QCOMPARE(sheet.stored(611), before);
}

void AssignedStationsTest::assignedStationsListedOn117()
{
    Sheet sheet(marks(611), 1, sheetInfoSource(QStringLiteral("mmc110.sql")));
    sheet.show(611);
    sheet.type(QStringLiteral("201"), 2, QString());
    sheet.type(QStringLiteral("205"), 2, QStringLiteral("ASSIGNED"));
    QVERIFY_RESULT(sheet.save(611));
    // A record of another word than 1 does not assign.
    QVERIFY_RESULT(
        sheet.state.gWorkDb.execute(QStringLiteral("UPDATE \"611\" SET assigned = 2 WHERE "
                                                   "port_no = 6")));
    sheet.show(117);
    QStringList listed;
    for (int i = 0; i < sheet.form.cboGroup.ListCount(); ++i)
        listed << sheet.form.cboGroup.List(i);
    QCOMPARE(listed, QStringList{"205"});
}

void AssignedStationsTest::printsTenantOneStations()
{
    // Seven stations with a tenant-1 number; port 4 has none and is left out.
    // 209 has no record and prints the word the sheet shows for it.
    Sheet sheet(
        recordRows(611, {"1, 1", "4, 1", "2, 0", "3, 255", "5, 1", "6, 0", "7, 0", "8, 1"}));
    QCOMPARE(
        printedSection(sheet, 611),
        (QStringList{"[ TITLE ]",
                     "( 201) " + filled("ASSIGNED", 18) + "( 202) " + filled("NOT ASSIGNED", 18) +
                         "( 203) " + filled("NOT ASSIGNED", 18),
                     "( 205) " + filled("ASSIGNED", 18) + "( 206) " + filled("NOT ASSIGNED", 18) +
                         "( 207) " + filled("NOT ASSIGNED", 18),
                     "( 208) " + filled("ASSIGNED", 18) + "( 209) " + filled("NOT ASSIGNED", 18),
                     "", ""}));
}

void AssignedStationsTest::previewThreeALine()
{
    Sheet sheet(marks(612));
    sheet.show(612);
    sheet.grid().setRowHeight(2, 0);
    QCOMPARE(previewedLines(sheet, 612),
             (QStringList{"( 201) " + filled("ASSIGNED", 20) + "( 203) " +
                              filled("NOT ASSIGNED", 20) + "( 205) " + filled("NOT ASSIGNED", 20),
                          "( 206) " + filled("NOT ASSIGNED", 20) + "( 207) " +
                              filled("NOT ASSIGNED", 20) + "( 208) " + filled("NOT ASSIGNED", 20),
                          "( 209) " + filled("NOT ASSIGNED", 20)}));
}

VARNIK_TEST_MAIN(AssignedStationsTest)

} // namespace mmc610_assigned_stations_test

#include "mmc610_assigned_stations_test.moc"
