// A verified upload of the round trip's configuration (see
// round_trip_test.cpp) whose plan gives a port a device that would not come
// back finds the plan, and only the plan, "Not Same".

#include <QtTest>

#include "support/test_main.h"

#include "round_trip_fixture.h"

namespace round_trip_verify_devices_test {

using namespace roundtrip;

class RoundTripVerifyDevicesTest : public QObject
{
    Q_OBJECT

private slots:
    void verifySeesDevicesThatDoNotComeBack();
};

// The music on hold made a paging port: no card table says so, and the
// system does not keep devices.
void RoundTripVerifyDevicesTest::verifySeesDevicesThatDoNotComeBack()
{
    verifyPlan(15, VerifyResult::NotSame);
}

VARNIK_TEST_MAIN(RoundTripVerifyDevicesTest)
} // namespace round_trip_verify_devices_test
#include "round_trip_verify_devices_test.moc"
