// The route from the 500MP to the 500LP with the cards of slots 8 to 11
// moved as proposed, from a full source file: the converted file is whole
// and opens.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_mp_proposed_test {

class EveryRouteMpProposedTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
};

void EveryRouteMpProposedTest::wholeAndOpen_data()
{
    everyroute::addRouteColumns();
    QTest::newRow("500MP to 500LP, as proposed") << 30 << 34 << everyroute::MovePlan();
}

void EveryRouteMpProposedTest::wholeAndOpen()
{
    everyroute::checkRouteRow();
}

VARNIK_TEST_MAIN(EveryRouteMpProposedTest)
} // namespace every_route_mp_proposed_test
#include "every_route_mp_proposed_test.moc"
