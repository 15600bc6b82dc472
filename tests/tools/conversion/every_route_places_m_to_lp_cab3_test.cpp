// Every place of cabinet 2 the card-move grid offers the card of slot 8 on
// the route from
// the 500M to the 500LP, from a lean source (the card and numbering tables and a
// table of each kind of port field): the card's ports follow it, and the
// converted file is whole.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_places_m_to_lp_cab3_test {

class EveryRoutePlacesMToLpCab3Test : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
};

void EveryRoutePlacesMToLpCab3Test::wholeAndOpen_data()
{
    everyroute::addPlaceRows(1, 37, QStringLiteral("Cabinet3"));
}

void EveryRoutePlacesMToLpCab3Test::wholeAndOpen()
{
    everyroute::checkRouteRow(true);
}

VARNIK_TEST_MAIN(EveryRoutePlacesMToLpCab3Test)
} // namespace every_route_places_m_to_lp_cab3_test
#include "every_route_places_m_to_lp_cab3_test.moc"
