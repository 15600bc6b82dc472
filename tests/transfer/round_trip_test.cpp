// A whole configuration of kind 1 goes up to the simulated system over
// loopback TCP and comes back down into another new file: every table the
// system does not fill itself comes back field for field in the form the
// download stores, blanks as blanks and the numbering plan's devices
// included. Compared with what came back, the file shows no difference,
// and one blank field changed after the upload makes exactly its table
// differ.

#include <QtTest>

#include "support/test_main.h"

#include "round_trip_fixture.h"

namespace round_trip_test {

using namespace roundtrip;

class RoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void kindOneOverTcp();
};

// One cabinet: the internal ports 200 and 201, the virtual ports 202 to
// 215 and the special ports from 337.
void RoundTripTest::kindOneOverTcp()
{
    RoundTripRig rig(1);
    QString user;
    QString fresh;
    upAndBack(rig, 1, user, fresh);
    if (QTest::currentTestFailed())
        return;

    // The working copy holds what came back: compared with the user's file,
    // every table is the same, and one blank field filled in after the
    // upload makes exactly its table differ.
    rig.state.gWorkDb.close();
    rig.state.gWorkDb = dao::Database::open(fresh).value();
    auto differing = [&rig](dao::Database& file) {
        QStringList notSame;
        for (const TransferEntry& entry : std::as_const(rig.uploads)) {
            const QString table = QString::number(GetMmcNoOfMsgId(rig.state, entry.msgId));
            if (rig.uploaded.contains(table) && !CompareTable(rig.state, file, entry.msgId))
                notSame << table;
        }
        return notSame;
    };
    {
        auto sentFile = dao::Database::open(user, dao::OpenMode::ReadOnly);
        QVERIFY_RESULT(sentFile);
        QCOMPARE(differing(*sentFile), QStringList());
    }
    {
        auto changed = dao::Database::open(user);
        QVERIFY_RESULT(changed);
        const QList<dao::FieldDef> fields = changed->fields(QStringLiteral("845")).value();
        QVERIFY_RESULT(changed->execute(QStringLiteral("UPDATE \"845\" SET %1 = 7 WHERE %1 IS NULL")
                                            .arg(dao::quoteIdentifier(fields.at(1).name))));
    }
    auto changedFile = dao::Database::open(user, dao::OpenMode::ReadOnly);
    QVERIFY_RESULT(changedFile);
    QCOMPARE(differing(*changedFile), QStringList{QStringLiteral("845")});
}

VARNIK_TEST_MAIN(RoundTripTest)
} // namespace round_trip_test
#include "round_trip_test.moc"
