// The system timers 501: a row per timer of the file's country, kind and
// version, each timer's own default where it has no value, the save per
// tenant and the link's inactivity limit it sets from timer 51, the print
// of both tenants two timers a line and the preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc500_fixture.h"

namespace mmc500_timers_test {

using namespace mmc500test;

namespace {

// Three timers, 51 among them, in place of the program's catalogue.
QStringList threeTimers()
{
    return {QStringLiteral("DELETE FROM item_info WHERE mmc_no = 501"),
            itemRow(501, 5, "CALL PARK RECALL", "60"), itemRow(501, 51, "PC LOCK OUT TIME", "5"),
            itemRow(501, 8, "CO RING TIMEOUT", "45")};
}

struct TimerSheet : Mmc500Sheet
{
    explicit TimerSheet(const QString& workRows = QString())
        : Mmc500Sheet(recordRows(501, {"0, 5, 30, 255", "1, 51, 20, NULL", "1, 8, NULL, NULL"}) +
                      workRows)
    {
        for (const QString& statement : threeTimers())
            QVERIFY_RESULT(state.gSheetInfoDb.execute(statement));
        reread();
    }

    // The row of a timer by its number.
    int rowOfTimer(int timer)
    {
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            if (grid().TextMatrix(row, 0) == QString::number(timer))
                return row;
        qFatal("no row of timer %d", timer);
    }
};

} // namespace

class Mmc500TimersTest : public QObject
{
    Q_OBJECT

private slots:
    void eachTimerTakesItsOwnDefault();
    void lockOutLimitFromTimer51_data();
    void lockOutLimitFromTimer51();
    void lockOutTimerRefusesNoTicks_data();
    void lockOutTimerRefusesNoTicks();
    void sheetWithoutTimer51LeavesTheLimit();
    void oneEditWritesItsTimerAlone_data();
    void oneEditWritesItsTimerAlone();
    void printRunsTheCountOnIntoTheSecondTenant();
    void printLeavesOutTimersOfOtherVersions();
    void previewEndsWithALoneTimer();
};

void Mmc500TimersTest::eachTimerTakesItsOwnDefault()
{
    TimerSheet sheet;
    sheet.show(501, 1);
    // Sorted by name; timer 51 has its value, the others their own defaults.
    QCOMPARE(dataRows(sheet.grid()), (QStringList{"5|CALL PARK RECALL|60", "8|CO RING TIMEOUT|45",
                                                  "51|PC LOCK OUT TIME|20"}));
}

void Mmc500TimersTest::lockOutLimitFromTimer51_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("tenantRows");
    // Tenant 1 has a record of timer 5 only: timer 8, left as shown, gets
    // none. Tenant 2's timer 8 keeps its Null, which it showed as 45.
    QTest::newRow("tenant 1") << 0 << QStringList{"0|5|1|255", "0|51|10|<null>"};
    QTest::newRow("tenant 2") << 1
                              << QStringList{"1|51|10|<null>", "1|8|<null>|<null>", "1|5|1|<null>"};
}

void Mmc500TimersTest::lockOutLimitFromTimer51()
{
    QFETCH(int, tenant);
    QFETCH(QStringList, tenantRows);
    TimerSheet sheet;
    sheet.show(501, tenant);
    sheet.grid().setTextMatrix(sheet.rowOfTimer(51), 2, QStringLiteral("10"));
    sheet.grid().setTextMatrix(sheet.rowOfTimer(5), 2, QStringLiteral(" "));
    QVERIFY_RESULT(sheet.save(501, tenant));
    QCOMPARE(sheet.lockOutLimit, 10);
    // The changed timers in their records or new ones, a blank timer 1; the
    // version-up's mark stays with its timer; the other tenant's stay.
    QStringList stored;
    for (const QString& row : sheet.stored(501))
        if (row.startsWith(QString::number(tenant) + u'|'))
            stored << row;
    QCOMPARE(stored, tenantRows);
    QCOMPARE(sheet.stored(501).size(), 4);
}

void Mmc500TimersTest::lockOutTimerRefusesNoTicks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("blank") << "";
    QTest::newRow("0") << "0";
    QTest::newRow("more than a byte") << "256";
}

void Mmc500TimersTest::lockOutTimerRefusesNoTicks()
{
    QFETCH(QString, typed);
    TimerSheet sheet;
    sheet.lockOutLimit = 7;
    const QStringList before = sheet.stored(501);
    sheet.show(501, 1);
    const int row = sheet.rowOfTimer(51);
    sheet.grid().setTextMatrix(row, 2, typed);
    const auto refused = sheet.save(501, 1);
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.contains(QStringLiteral("MMC 501, row %1").arg(row)),
             qPrintable(refused.error().message));
    QCOMPARE(sheet.stored(501), before);
    QCOMPARE(sheet.lockOutLimit, 7);
}

void Mmc500TimersTest::sheetWithoutTimer51LeavesTheLimit()
{
    TimerSheet sheet;
    (void)sheet.state.gSheetInfoDb.execute(
        QStringLiteral("DELETE FROM item_info WHERE mmc_no = 501 AND id = 51"));
    sheet.reread();
    sheet.lockOutLimit = 7;
    sheet.show(501);
    QCOMPARE(sheet.grid().Rows(), 3);
    QVERIFY_RESULT(sheet.save(501));
    QCOMPARE(sheet.lockOutLimit, 7);
}

void Mmc500TimersTest::oneEditWritesItsTimerAlone_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("stored");

    // Tenant 1 holds 5 (30, marked 255) from the fixture.
    QTest::newRow("a timer no row lists")
        << recordRows(501, {"0, 3, 12, 1"}) << QStringList{"0|5|40|255", "0|3|12|1"};
    QTest::newRow("a second record of the timer")
        << recordRows(501, {"0, 5, 99, NULL"}) << QStringList{"0|5|40|255", "0|5|99|<null>"};
    QTest::newRow("a record without a timer number")
        << recordRows(501, {"0, NULL, 7, 1"}) << QStringList{"0|5|40|255", "0|<null>|7|1"};
}

// One timer changed: its record alone changes; timers the kind's items have
// no row for (which the system holds), and records no row shows, stay.
void Mmc500TimersTest::oneEditWritesItsTimerAlone()
{
    QFETCH(QString, records);
    QFETCH(QStringList, stored);
    TimerSheet sheet(records);
    sheet.show(501, 0);
    sheet.grid().setTextMatrix(sheet.rowOfTimer(5), 2, QStringLiteral("40"));
    QVERIFY_RESULT(sheet.save(501, 0));
    QStringList tenantRows;
    for (const QString& row : sheet.stored(501))
        if (row.startsWith(QStringLiteral("0|")))
            tenantRows << row;
    QCOMPARE(tenantRows, stored);
    QCOMPARE(sheet.stored(501).size(), 3 + stored.size() - 1);
}

void Mmc500TimersTest::printRunsTheCountOnIntoTheSecondTenant()
{
    TimerSheet sheet;
    const QString park = QStringLiteral("CALL PARK RECALL            : ");
    const QString lockOut = QStringLiteral("PC LOCK OUT TIME            : ");
    const QString ring = QStringLiteral("CO RING TIMEOUT             : ");
    // A timer without a value prints its default, as the sheet shows it.
    QCOMPARE(printedLines(sheet, 501),
             (QStringList{"( TENANT1 ) ", " " + park + "30        " + lockOut + "5         ",
                          " " + ring + "45        ", "( TENANT2 ) ", " " + park + "60        ",
                          " " + lockOut + "20        " + ring + "45        "}));
}

void Mmc500TimersTest::printLeavesOutTimersOfOtherVersions()
{
    TimerSheet sheet;
    (void)sheet.state.gSheetInfoDb.execute(
        QStringLiteral("UPDATE item_info SET Version = '0000000100' WHERE id = 8"));
    sheet.reread();
    const QStringList lines = printedLines(sheet, 501);
    QCOMPARE(lines.size(), 4);
    QVERIFY(!lines.join(u'\n').contains(QStringLiteral("CO RING")));
}

void Mmc500TimersTest::previewEndsWithALoneTimer()
{
    TimerSheet sheet;
    sheet.show(501);
    const QString park = QStringLiteral("CALL PARK RECALL             : 30");
    const QString ring = QStringLiteral("CO RING TIMEOUT              : 45");
    const QString lockOut = QStringLiteral("PC LOCK OUT TIME             : 5");
    QCOMPARE(
        previewedLines(sheet, 501),
        (QStringList{park.leftJustified(44) + ring.leftJustified(44), lockOut.leftJustified(44)}));
}

VARNIK_TEST_MAIN(Mmc500TimersTest)
} // namespace mmc500_timers_test
#include "mmc500_timers_test.moc"
