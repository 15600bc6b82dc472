// The route within the Kelt500M family, from a full source file: the
// converted file is whole and opens.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_within_m_test {

class EveryRouteWithinMTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
};

void EveryRouteWithinMTest::wholeAndOpen_data()
{
    everyroute::addRouteColumns();
    QTest::newRow("500M Enhanced to 500M Hotel") << 2 << 3 << everyroute::MovePlan();
}

void EveryRouteWithinMTest::wholeAndOpen()
{
    everyroute::checkRouteRow();
}

VARNIK_TEST_MAIN(EveryRouteWithinMTest)
} // namespace every_route_within_m_test
#include "every_route_within_m_test.moc"
