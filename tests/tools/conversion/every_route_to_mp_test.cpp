// The route from the 500M to the 500MP, which moves no card, from a full
// source file: the converted file is whole and opens.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_to_mp_test {

class EveryRouteToMpTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
};

void EveryRouteToMpTest::wholeAndOpen_data()
{
    everyroute::addRouteColumns();
    QTest::newRow("500M to 500MP") << 1 << 33 << everyroute::MovePlan();
}

void EveryRouteToMpTest::wholeAndOpen()
{
    everyroute::checkRouteRow();
}

VARNIK_TEST_MAIN(EveryRouteToMpTest)
} // namespace every_route_to_mp_test
#include "every_route_to_mp_test.moc"
