// The round trip of a whole configuration (see round_trip_test.cpp) on
// kind 1 over the serial pseudo-terminal.

#include <QtTest>

#include "support/test_main.h"

#include "round_trip_fixture.h"

namespace round_trip_serial_test {

using namespace roundtrip;

class RoundTripSerialTest : public QObject
{
    Q_OBJECT

private slots:
    void kindOneOverSerial();
};

void RoundTripSerialTest::kindOneOverSerial()
{
    upAndBack(1, LinkKind::DirectSerial);
}

VARNIK_TEST_MAIN(RoundTripSerialTest)
} // namespace round_trip_serial_test
#include "round_trip_serial_test.moc"
