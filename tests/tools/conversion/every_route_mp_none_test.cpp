// The route from the 500MP to the 500LP with no card of slots 8 to 11
// carried, from a full source file: the converted file is whole and opens.

#include <QtTest>

#include "support/test_main.h"

#include "tools/conversion/every_route_fixture.h"

namespace every_route_mp_none_test {

class EveryRouteMpNoneTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeAndOpen_data();
    void wholeAndOpen();
};

void EveryRouteMpNoneTest::wholeAndOpen_data()
{
    everyroute::addRouteColumns();
    const everyroute::MovePlan none{QStringLiteral("None"), QStringLiteral("None"),
                                    QStringLiteral("None"), QStringLiteral("None")};
    QTest::newRow("500MP to 500LP, nothing carried") << 31 << 35 << none;
}

void EveryRouteMpNoneTest::wholeAndOpen()
{
    everyroute::checkRouteRow();
}

VARNIK_TEST_MAIN(EveryRouteMpNoneTest)
} // namespace every_route_mp_none_test
#include "every_route_mp_none_test.moc"
