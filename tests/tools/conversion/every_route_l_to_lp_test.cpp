// The route from the 500L to the 500LP, which moves no card, from a full
// source file: the converted file is whole and opens.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_l_to_lp_test {

class EveryRouteLToLpTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
};

void EveryRouteLToLpTest::wholeAndOpen_data()
{
    everyroute::addRouteColumns();
    QTest::newRow("500L to 500LP") << 6 << 37 << everyroute::MovePlan();
}

void EveryRouteLToLpTest::wholeAndOpen()
{
    everyroute::checkRouteRow();
}

VARNIK_TEST_MAIN(EveryRouteLToLpTest)
} // namespace every_route_l_to_lp_test
#include "every_route_l_to_lp_test.moc"
