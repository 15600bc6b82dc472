// After an upload the on-line working copy holds what reached the system:
// a system without cards takes a file with cards and a numbering plan, and
// the sheets that go by the card tables read at log-in see the new cards
// without a new log-in.

#include <QtTest>

#include "support/test_main.h"

#include "round_trip_fixture.h"

namespace upload_work_copy_test {

using namespace roundtrip;

namespace {

using Kind = TransferOutcome::Kind;

const QString kTenantPasscodes = QStringLiteral("201");

// The working copy as the log-in on a system without cards left it: an
// empty slot, no card ports, a plan of its own, and the tenant passcodes,
// which no case ticks.
const char* const kLoggedIn = R"(
INSERT INTO "999" VALUES (1, 1, 255, 0);
INSERT INTO "724" VALUES (0, 255, '201', NULL);
INSERT INTO "724" VALUES (1, 255, '202', NULL);
INSERT INTO "201" VALUES (0, '9999');
INSERT INTO "201" VALUES (1, NULL);
)";

// The transfer window: presses Cancel while entry `cancelAt` goes up, and
// makes the system forget the tables of `forget` before they are read back,
// as a system that does not give them back.
struct UploadWindow : QuietWindow
{
    AppState& state;
    peer::SimulatedSystem& system;
    int cancelAt = -1;
    QList<quint8> forget;
    int current = -1;
    bool uploading = true;

    UploadWindow(AppState& s, peer::SimulatedSystem& peer) : state(s), system(peer) {}
    void entryStarted(int index, int, int) override { current = index; }
    void tableProgress(double) override
    {
        if (uploading && current == cancelAt)
            state.gUserCancel = true;
    }
    void stepStatus(Step step, const QString&) override
    {
        if (step != Step::Download || !uploading)
            return;
        uploading = false;
        for (const quint8 msgId : std::as_const(forget))
            system.config().tables.remove(msgId);
    }
};

QStringList rowsAt(const QString& path, const QString& table)
{
    auto db = dao::Database::open(path, dao::OpenMode::ReadOnly);
    return db ? tableRows(db.value(), table) : QStringList{db.error().message};
}

} // namespace

class UploadWorkCopyTest : public QObject
{
    Q_OBJECT

private slots:
    void workCopyHoldsWhatWasSent_data();
    void workCopyHoldsWhatWasSent();
};

void UploadWorkCopyTest::workCopyHoldsWhatWasSent_data()
{
    QTest::addColumn<bool>("verified");
    QTest::addColumn<int>("cancelAt");     // the entry Cancel is pressed in; -1 none
    QTest::addColumn<QString>("missing");  // a table the working copy lacks
    QTest::addColumn<int>("kind");         // how the run ends
    QTest::addColumn<QStringList>("sent"); // the tables that hold the file's rows after
    QTest::addColumn<bool>("told");        // the user hears the working copy is behind

    const int done = int(Kind::Done);
    const int cancelled = int(Kind::Cancelled);
    const QStringList all{kCards, kCardPorts, kPlan};
    const QStringList cards{kCards, kCardPorts};
    QTest::newRow("upload") << false << -1 << QString() << done << all << false;
    // Pressed while the plan goes: the cards had reached the system, and a
    // table cut short counts as not sent.
    QTest::newRow("upload cancelled") << false << 2 << QString() << cancelled << cards << false;
    // The system gives none of them back: what was sent stays.
    QTest::newRow("verified upload") << true << -1 << QString() << done << all << false;
    QTest::newRow("verified upload cancelled")
        << true << 2 << QString() << cancelled << cards << false;
    // The other tables still take what was sent, and the upload stands.
    QTest::newRow("working copy without card ports")
        << false << -1 << kCardPorts << done << QStringList{kCards, kPlan} << true;
}

void UploadWorkCopyTest::workCopyHoldsWhatWasSent()
{
    QFETCH(bool, verified);
    QFETCH(int, cancelAt);
    QFETCH(QString, missing);
    QFETCH(int, kind);
    QFETCH(QStringList, sent);
    QFETCH(bool, told);
    RoundTripRig rig(1);
    QVERIFY(rig.goOnLine());
    const QString user = rig.userFile();
    const QString work = ProgramPaths::workDbPath();
    {
        auto db = dao::Database::open(work);
        QVERIFY_RESULT(db);
        auto tx = db->transaction();
        QVERIFY_RESULT(tx);
        for (const QString& statement : QString::fromLatin1(kLoggedIn).trimmed().split(u'\n'))
            QVERIFY_RESULT(db->execute(statement));
        if (!missing.isEmpty())
            QVERIFY_RESULT(db->execute(QStringLiteral("DROP TABLE \"%1\"").arg(missing)));
        QVERIFY_RESULT(tx->commit());
    }
    // The cards and the plan ticked, in the order they go.
    TransferEntries entries;
    QList<quint8> msgIds;
    for (const TransferEntry& entry : std::as_const(rig.uploads)) {
        const QString table = QString::number(GetMmcNoOfMsgId(rig.state, entry.msgId));
        if (table == kCards || table == kCardPorts || table == kPlan) {
            entries << entry;
            msgIds << entry.msgId;
        }
    }
    QCOMPARE(entries.size(), 3);
    QCOMPARE(GetMmcNoOfMsgId(rig.state, entries.at(2).msgId), qint16(724));
    QStringList tables{kCards, kCardPorts, kPlan, kTenantPasscodes};
    tables.removeAll(missing);
    QMap<QString, QStringList> loggedIn;
    for (const QString& table : std::as_const(tables)) {
        loggedIn.insert(table, rowsAt(work, table));
        QVERIFY2(loggedIn.value(table) != rowsAt(user, table), qPrintable(table));
    }
    UploadWindow window(rig.state, rig.system);
    window.cancelAt = cancelAt;
    window.forget = msgIds;
    rig.useFile(user);

    const Kind ended = verified
                           ? VerifiedUpload(rig.state, *rig.link, rig.ui, window).run(entries).kind
                           : TransferRun(rig.state, *rig.link, rig.ui, window)
                                 .run(TransferDirection::Upload, entries)
                                 .kind;

    QCOMPARE(int(ended), kind);
    QVERIFY(rig.state.gOnLine);
    QCOMPARE(rig.state.gWorkDb.path(), work);
    for (const QString& table : std::as_const(tables))
        QCOMPARE(rowsAt(work, table), sent.contains(table) ? rowsAt(user, table) : loggedIn[table]);
    const QStringList behind =
        rig.ui.messageLog.shown.filter(QStringLiteral("may show the system as it was"));
    QCOMPARE(behind.size(), told ? 1 : 0);
    if (told)
        QVERIFY2(behind.first().contains(QStringLiteral("\r\n%1: ").arg(missing)),
                 qPrintable(behind.first()));
}

VARNIK_TEST_MAIN(UploadWorkCopyTest)
} // namespace upload_work_copy_test
#include "upload_work_copy_test.moc"
