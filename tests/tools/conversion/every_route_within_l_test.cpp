// The route within the Kelt500L family, from a full source file: the
// converted file is whole and opens.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_within_l_test {

class EveryRouteWithinLTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
};

void EveryRouteWithinLTest::wholeAndOpen_data()
{
    everyroute::addRouteColumns();
    QTest::newRow("500L Enhanced to 500L Standard") << 6 << 5 << everyroute::MovePlan();
}

void EveryRouteWithinLTest::wholeAndOpen()
{
    everyroute::checkRouteRow();
}

VARNIK_TEST_MAIN(EveryRouteWithinLTest)
} // namespace every_route_within_l_test
#include "every_route_within_l_test.moc"
