// A verified upload of the whole configuration of the round trip (see
// round_trip_test.cpp) finds no difference: the numbering plan's devices
// come back as the file has them.

#include <QtTest>

#include "support/test_main.h"

#include "round_trip_fixture.h"

namespace round_trip_verify_test {

using namespace roundtrip;

class RoundTripVerifyTest : public QObject
{
    Q_OBJECT

private slots:
    void theFileAsMadeIsTheSame();
};

void RoundTripVerifyTest::theFileAsMadeIsTheSame()
{
    verifyPlan(0, VerifyResult::Same);
}

VARNIK_TEST_MAIN(RoundTripVerifyTest)
} // namespace round_trip_verify_test
#include "round_trip_verify_test.moc"
