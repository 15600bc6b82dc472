// The round trip of a whole configuration (see round_trip_test.cpp) on
// the largest kind, 34, over loopback TCP: three cabinets, virtual and IP
// ports, the internal ports 600 and 601 and the special ports from 1622.

#include <QtTest>

#include "support/test_main.h"

#include "round_trip_fixture.h"

namespace round_trip_large_test {

using namespace roundtrip;

class RoundTripLargeTest : public QObject
{
    Q_OBJECT

private slots:
    void kind34OverTcp();
};

void RoundTripLargeTest::kind34OverTcp()
{
    upAndBack(34, LinkKind::Lan);
}

VARNIK_TEST_MAIN(RoundTripLargeTest)
} // namespace round_trip_large_test
#include "round_trip_large_test.moc"
