// The port groups a conversion moves and the numbering plan the sheets
// build agree: every port a group names lies in the plan of its kind, and
// the three routes to the 500LP put the same ports of device 105 where the
// 724 sheet shows them.

#include <QtTest>

#include "support/test_main.h"

#include "shell/kind_ports.h"
#include "tools/conversion/conversion_driver.h"
#include "tools/conversion/conversion_fixture.h"
#include "tools/conversion/port_ranges.h"

namespace plan_ranges_test {

namespace {

constexpr int kFeatureAccess = 105;

// The last port of the plan the sheets build for `kind`: the end of the
// last number range of its family.
int lastPlanPort(ConversionWorld& world, int kind)
{
    auto last = world.state.gSheetInfoDb.scalar(
        QStringLiteral("SELECT \"end\" FROM port_info WHERE syskind = ? AND cabinet >= 200 "
                       "ORDER BY cabinet DESC LIMIT 1"),
        {kindPorts(kind).family});
    return last ? last->toInt() : -1;
}

// The feature-access group of a route.
const PortRange& featureAccess(PortRanges ranges)
{
    for (const PortRange& group : ranges)
        if (group.device == kFeatureAccess)
            return group;
    qFatal("no feature-access group");
}

} // namespace

class PlanRangesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_world = std::make_unique<ConversionWorld>(); }
    void cleanupTestCase() { m_world.reset(); }
    void groupsLieInThePlan_data();
    void groupsLieInThePlan();
    void everyRouteTo500LPShowsTheSamePorts();

private:
    std::unique_ptr<ConversionWorld> m_world;
};

void PlanRangesTest::groupsLieInThePlan_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<PortRanges>("ranges");
    QTest::newRow("500M to 500L") << 1 << 5 << PortRanges(kPortRanges500MTo500L);
    QTest::newRow("500MP to 500LP") << 33 << 37 << PortRanges(kPortRanges500MPTo500LP);
    QTest::newRow("500M to 500LP") << 1 << 37 << PortRanges(kPortRanges500MTo500LP);
    QTest::newRow("500M to 500MP") << 1 << 33 << PortRanges(kPortRanges500MTo500MP);
    QTest::newRow("500L to 500LP") << 5 << 37 << PortRanges(kPortRanges500LTo500LP);
}

void PlanRangesTest::groupsLieInThePlan()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(PortRanges, ranges);
    const int sourceLast = lastPlanPort(*m_world, source);
    const int targetLast = lastPlanPort(*m_world, target);
    QVERIFY(sourceLast > 0 && targetLast > 0);
    for (const PortRange& group : ranges) {
        if (group.source_last == 0 && group.target_last == 0)
            continue;
        const QString name = QStringLiteral("device %1").arg(group.device);
        QVERIFY2(group.source_first + group.source_last <= sourceLast, qPrintable(name));
        QVERIFY2(group.target_first + group.target_last <= targetLast, qPrintable(name));
    }
}

void PlanRangesTest::everyRouteTo500LPShowsTheSamePorts()
{
    ConversionWorld& world = *m_world;
    const int lpLast = lastPlanPort(world, 37);
    QMap<int, QStringList> featurePorts;
    for (const int source : {1, 5, 33}) {
        const PortRanges ranges = source == 1   ? PortRanges(kPortRanges500MTo500LP)
                                  : source == 5 ? PortRanges(kPortRanges500LTo500LP)
                                                : PortRanges(kPortRanges500MPTo500LP);
        const PortRange& group = featureAccess(ranges);
        // The source's feature-access ports, numbered.
        const QString name = QStringLiteral("source%1.wtq").arg(source);
        world.makeSource(name, source, QStringLiteral("1234"),
                         QStringLiteral("DELETE FROM \"724\" WHERE port_no BETWEEN %1 AND %2;"
                                        "WITH RECURSIVE p(n) AS (SELECT %1 UNION ALL SELECT n + "
                                        "1 FROM p WHERE n < %2) INSERT INTO \"724\" SELECT n, "
                                        "105, 'F' || (n - %1), NULL FROM p;")
                             .arg(group.source_first)
                             .arg(group.source_first + group.source_last));
        const QString target = QStringLiteral("lp%1.wtq").arg(source);
        QVERIFY_RESULT(ConvertDatabase(world.request(name, source, target, 37), world.state));

        dao::Database lp = openFile(world.path(target));
        auto past =
            lp.scalar(QStringLiteral("SELECT COUNT(*) FROM \"724\" WHERE port_no > ?"), {lpLast});
        QVERIFY_RESULT(past);
        QCOMPARE(past->toInt(), 0);
        auto rows = lp.openQuery(QStringLiteral("SELECT port_no, device, tenant1_no FROM \"724\" "
                                                "WHERE device = 105 ORDER BY port_no"));
        QVERIFY_RESULT(rows);
        for (rows->moveFirst(); !rows->isEOF(); rows->moveNext())
            featurePorts[source] << QStringLiteral("%1|%2").arg(
                rows->value(0).toString(),
                rows->value(2).isNull() ? QString() : rows->value(2).toString());
    }
    // The 500M has 8 such ports, the others 96: the first 8 carry the same
    // numbers on every route, and every route gives the 500LP all 96 ports.
    QCOMPARE(featurePorts.value(1).size(), 96);
    QCOMPARE(featurePorts.value(5), featurePorts.value(33));
    QCOMPARE(featurePorts.value(1).mid(0, 8), featurePorts.value(5).mid(0, 8));
    QCOMPARE(featurePorts.value(5).first(), QStringLiteral("1784|F0"));
    QCOMPARE(featurePorts.value(5).last(), QStringLiteral("1879|F95"));
}

VARNIK_TEST_GUILESS_MAIN(PlanRangesTest)
} // namespace plan_ranges_test
#include "plan_ranges_test.moc"
