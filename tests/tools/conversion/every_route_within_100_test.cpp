// The routes within the Kelt100 families the conversion dialog offers,
// from a full source file: the converted file is whole and opens.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_within_100_test {

class EveryRouteWithin100Test : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
};

void EveryRouteWithin100Test::wholeAndOpen_data()
{
    everyroute::addRouteColumns();
    QTest::newRow("MEM3 Standard to MEM3 Enhanced") << 9 << 10 << everyroute::MovePlan();
    QTest::newRow("MEM3 Standard to MEM4 Standard") << 9 << 13 << everyroute::MovePlan();
    QTest::newRow("MEM4 Standard to MEM4 All") << 13 << 16 << everyroute::MovePlan();
}

void EveryRouteWithin100Test::wholeAndOpen()
{
    everyroute::checkRouteRow();
}

VARNIK_TEST_MAIN(EveryRouteWithin100Test)
} // namespace every_route_within_100_test
#include "every_route_within_100_test.moc"
