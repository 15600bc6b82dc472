// An upload of the round trip's configuration (see round_trip_test.cpp)
// with tables the file has no records for: the system keeps what it had,
// the completion box says so, and a verified upload calls a table the
// system holds records of "Not Same" while one neither holds stays
// "No Data".

#include <QtTest>

#include "support/test_main.h"

#include "round_trip_fixture.h"

namespace round_trip_verify_empty_test {

using namespace roundtrip;

class RoundTripVerifyEmptyTest : public QObject
{
    Q_OBJECT

private slots:
    void verifySeesWhatTheSystemKeptOfAnEmptyTable();
};

void RoundTripVerifyEmptyTest::verifySeesWhatTheSystemKeptOfAnEmptyTable()
{
    RoundTripRig rig(1);
    QVERIFY(rig.goOnLine());
    const QString user = rig.userFile();
    // The system holds names the file has none of.
    const int names = entryOf(rig.state, rig.uploads, 104);
    QVERIFY(names >= 0);
    rig.system.config().tables.insert(rig.uploads.at(names).msgId,
                                      QByteArray(2, 0) + QByteArray("OLD NAME   "));
    // And a table of records the file has none of, nor the system.
    const auto neither =
        std::find_if(rig.uploads.cbegin(), rig.uploads.cend(), [&rig](const TransferEntry& entry) {
            const QString mmc = QString::number(GetMmcNoOfMsgId(rig.state, entry.msgId));
            return mmc != QStringLiteral("104") && rig.uploaded.contains(mmc) &&
                   !QStringList{kPlan, kCards, kCardPorts}.contains(mmc);
        });
    QVERIFY(neither != rig.uploads.cend());
    const QString neitherTable = QString::number(GetMmcNoOfMsgId(rig.state, neither->msgId));
    {
        auto db = dao::Database::open(user);
        QVERIFY_RESULT(db);
        QVERIFY_RESULT(db->deleteRows(QStringLiteral("104")));
        QVERIFY_RESULT(db->deleteRows(neitherTable));
    }
    // A plain upload leaves it so, and says so.
    const TransferOutcome sent = rig.run(TransferDirection::Upload, user);
    QVERIFY2(sent.completionBox.contains(QStringLiteral("the system keeps what it had for them")),
             qPrintable(sent.completionBox));
    rig.useFile(user);
    QuietWindow window;

    const VerifyOutcome outcome =
        VerifiedUpload(rig.state, *rig.link, rig.ui, window).run(rig.uploads);

    QCOMPARE(int(outcome.kind), int(TransferOutcome::Kind::Done));
    QCOMPARE(outcome.results.at(names), VerifyResult::NotSame);
    QCOMPARE(outcome.notSame, 1);
    QVERIFY2(outcome.summary.contains(QStringLiteral("left as the system had them")),
             qPrintable(outcome.summary));
    QCOMPARE(outcome.results.at(int(neither - rig.uploads.cbegin())), VerifyResult::NoData);
}

VARNIK_TEST_MAIN(RoundTripVerifyEmptyTest)
} // namespace round_trip_verify_empty_test
#include "round_trip_verify_empty_test.moc"
