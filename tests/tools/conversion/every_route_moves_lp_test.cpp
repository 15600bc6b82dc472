// The route from the 500M to the 500LP, which moves the cards of slots 8
// to 11, from a full source file, with the moves as proposed and with no card
// carried: the converted file is whole and opens.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_moves_lp_test {

class EveryRouteMovesLpTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
};

void EveryRouteMovesLpTest::wholeAndOpen_data()
{
    everyroute::addRouteColumns();
    const everyroute::MovePlan none{QStringLiteral("None"), QStringLiteral("None"),
                                    QStringLiteral("None"), QStringLiteral("None")};
    QTest::newRow("500M to 500LP, as proposed") << 1 << 37 << everyroute::MovePlan();
    QTest::newRow("500M to 500LP, nothing carried") << 1 << 37 << none;
}

void EveryRouteMovesLpTest::wholeAndOpen()
{
    everyroute::checkRouteRow();
}

VARNIK_TEST_MAIN(EveryRouteMovesLpTest)
} // namespace every_route_moves_lp_test
#include "every_route_moves_lp_test.moc"
