// Every place of cabinet 1 the card-move grid offers the card of slot 8 on
// the route from
// the 500MP to the 500LP, from a lean source (the card and numbering tables and a
// table of each kind of port field): the card's ports follow it, and the
// converted file is whole.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_places_mp_to_lp_cab2_test {

class EveryRoutePlacesMpToLpCab2Test : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
};

void EveryRoutePlacesMpToLpCab2Test::wholeAndOpen_data()
{
    everyroute::addPlaceRows(30, 34, QStringLiteral("Cabinet2"));
}

void EveryRoutePlacesMpToLpCab2Test::wholeAndOpen()
{
    everyroute::checkRouteRow(true);
}

VARNIK_TEST_MAIN(EveryRoutePlacesMpToLpCab2Test)
} // namespace every_route_places_mp_to_lp_cab2_test
#include "every_route_places_mp_to_lp_cab2_test.moc"
