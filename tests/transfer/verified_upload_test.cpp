// The verified upload against the simulated system: what is sent, fetched
// back and compared, the results, the report and how Cancel and a lost line
// end it.

#include <QtTest>

#include "support/test_main.h"

#include "shell/app_state.h"
#include "transfer/verified_upload.h"
#include "transfer_rig.h"

namespace verified_upload_test {

using namespace Qt::StringLiterals;

namespace {

using Kind = TransferOutcome::Kind;
using Pass = VerifyProgress::Step;
using Results = QList<VerifyResult>;

// Message 144 heads every whole transfer; 402 is left empty in the user's
// file, the system returns 403 with a byte changed, and message 99 has no
// MMC.
const QString kHeadTable = QStringLiteral("CREATE TABLE \"404\" (\"no\" BYTE, \"value\" SHORT);\n");
const QString kHeadRows = QStringLiteral("INSERT INTO \"404\" VALUES (1, 100);\n"
                                         "INSERT INTO \"404\" VALUES (2, 200);\n"
                                         "DELETE FROM \"402\";\n");
const TransferEntries kVerifyEntries{{144, QStringLiteral("Head")},
                                     {11, QStringLiteral("401 Ports")},
                                     {12, QStringLiteral("402 Pairs")},
                                     {13, QStringLiteral("403 Names")},
                                     {99, QStringLiteral("Unknown")}};

// The transfer window of a verified upload, recorded; presses Cancel while
// entry `cancelAt` of pass `cancelIn` goes.
struct RecordedVerify : VerifyProgress
{
    AppState& state;
    Pass cancelIn = Pass::Upload;
    int cancelAt = -1;
    Pass pass = Pass::Upload;
    int current = -1;
    QMap<Pass, QString> status;
    QStringList captions;
    Results results;
    bool shown = false;
    bool ended = false;
    /// Runs as the read-back starts.
    std::function<void()> beforeReadBack;

    explicit RecordedVerify(AppState& s) : state(s) {}
    void entryStarted(int index, int, int) override { current = index; }
    void tableProgress(double) override { cancelIfDue(current); }
    void stepStatus(Step step, const QString& text) override
    {
        if (step == Pass::Download && pass == Pass::Upload && beforeReadBack)
            beforeReadBack();
        pass = step;
        status[step] = text;
    }
    void captionLine(const QString& text) override { captions << text; }
    void resultsShown() override { shown = true; }
    void verifying(int index, int) override { cancelIfDue(index); }
    void resultOf(int index, VerifyResult result, const QString&) override
    {
        results.resize(qMax(results.size(), index + 1));
        results[index] = result;
    }
    void verificationEnded() override { ended = true; }

    void cancelIfDue(int index)
    {
        if (pass == cancelIn && index == cancelAt)
            state.gUserCancel = true;
    }
};

struct VerifyRig : TransferRig
{
    RecordedVerify window{state};
    qint64 ticks = 0;

    explicit VerifyRig(int line = kLan)
        : TransferRig(line, kHeadTable, layout(144, 404, {1, 2}), kHeadRows)
    {
        system.faults().alteredMsgId = 13;
        // The second letter of the first name: T300 comes back T200.
        system.faults().alteredByte = 3;
        QFile::remove(VerifiedUpload::reportPath());
    }

    bool goOnLine(int kind)
    {
        if (!TransferRig::goOnLine())
            return false;
        setIdentity(state, 1, kind);
        useFile(userPath);
        return true;
    }

    VerifyOutcome verify()
    {
        // Each pass takes 75 seconds.
        VerifiedUpload run(state, *link, ui, window, [this] { return ticks += 75000; });
        return run.run(kVerifyEntries);
    }
};

QString reportText()
{
    QFile file(VerifiedUpload::reportPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

} // namespace

class VerifiedUploadTest : public QObject
{
    Q_OBJECT

private slots:
    void elapsedTimeIsMinutesAndSeconds_data();
    void elapsedTimeIsMinutesAndSeconds();
    void verifiedUploadFindsWhatChanged_data();
    void verifiedUploadFindsWhatChanged();
    void unfinishedRunWritesNoReport_data();
    void unfinishedRunWritesNoReport();
    void tablesThatCannotBeSentAreNamedInTheSummary();
};

void VerifiedUploadTest::elapsedTimeIsMinutesAndSeconds_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("under a minute") << qint64(9999) << "0 : 9";
    QTest::newRow("minutes") << qint64(75000) << "1 : 15";
    QTest::newRow("an hour") << qint64(3600000) << "60 : 0";
}

void VerifiedUploadTest::elapsedTimeIsMinutesAndSeconds()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(elapsedText(ms), text);
}

void VerifiedUploadTest::verifiedUploadFindsWhatChanged_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("forgotten"); // the system gives 401 nothing back
    QTest::addColumn<Results>("results");
    QTest::addColumn<QString>("counts");

    using R = VerifyResult;
    // A message without an MMC cannot be compared: it is no difference.
    QTest::newRow("kind 1") << 1 << false
                            << Results{R::Same, R::Same, R::NoData, R::NotSame, R::NotChecked}
                            << "( Same : 2, Not Same : 1, No Data : 1, Not Checked : 1 )";
    // Message 144 goes up but is neither fetched nor verified.
    QTest::newRow("kind 17") << 17 << false
                             << Results{R::None, R::Same, R::NoData, R::NotSame, R::NotChecked}
                             << "( Same : 1, Not Same : 1, No Data : 1, Not Checked : 1 )";
    // The working copy holds what was sent, which is no proof the system
    // kept it.
    QTest::newRow("kind 1, 401 not given back")
        << 1 << true << Results{R::Same, R::NotSame, R::NoData, R::NotSame, R::NotChecked}
        << "( Same : 1, Not Same : 2, No Data : 1, Not Checked : 1 )";
}

void VerifiedUploadTest::verifiedUploadFindsWhatChanged()
{
    QFETCH(int, kind);
    QFETCH(bool, forgotten);
    QFETCH(Results, results);
    QFETCH(QString, counts);
    VerifyRig rig;
    QVERIFY(rig.goOnLine(kind));
    const QByteArray userFileBefore = fileBytes(rig.userPath);
    if (forgotten)
        rig.window.beforeReadBack = [&rig] {
            rig.system.config().tables.remove(11);
        };

    const VerifyOutcome outcome = rig.verify();

    QCOMPARE(int(outcome.kind), int(Kind::Done));
    QCOMPARE(outcome.results, results);
    QCOMPARE(rig.window.results.mid(kind == 1 ? 0 : 1), results.mid(kind == 1 ? 0 : 1));
    const QString summary = QStringLiteral("Verifying the database was completed.\r\n") + counts;
    QCOMPARE(outcome.summary, summary);
    QCOMPARE(rig.ui.messageLog.shown.last(), summary + QStringLiteral(" / "));

    // The first and last tables sent carry the first and last phases; the
    // empty table and the message without an MMC are not sent.
    const auto first = quint8(LinkPhase::UploadFirst);
    QCOMPARE(rig.system.engine().uploadPhases, (Phases{{144, first},
                                                       {11, quint8(LinkPhase::UploadNext)},
                                                       {13, quint8(LinkPhase::UploadLast)}}));
    // The working copy holds what the system returned, and what was sent
    // where it returned nothing (kind 17 does not return the head table).
    const QString work = ProgramPaths::workDbPath();
    QCOMPARE(rig.rowsOf(work, QStringLiteral("404")),
             rig.rowsOf(rig.userPath, QStringLiteral("404")));
    QCOMPARE(rig.rowsOf(work, QStringLiteral("401")),
             rig.rowsOf(rig.userPath, QStringLiteral("401")));
    QCOMPARE(rig.rowsOf(work, QStringLiteral("403")).first(), QStringLiteral("300|T200"));

    QStringList lines = reportText().split(QStringLiteral("\r\n"));
    QVERIFY(QRegularExpression(QStringLiteral("^\\[.+\\] Verifying the database is started\\.$"))
                .match(lines.first())
                .hasMatch());
    QVERIFY(QRegularExpression(QStringLiteral("^\\[.+\\] Verifying the database is finished\\.$"))
                .match(lines.at(lines.size() - 5))
                .hasMatch());
    lines.first() = QStringLiteral("started");
    lines[lines.size() - 5] = QStringLiteral("finished");
    QStringList golden{QStringLiteral("started"), QString(),
                       QStringLiteral("Database File ( Upload   ): ") + rig.userPath,
                       QStringLiteral("Database File ( Download ): ") + ProgramPaths::workDbPath(),
                       QString()};
    if (kind == 1)
        golden << QStringLiteral("[Msg ID : 144][MMC No : 0404] Verifying result is same.");
    golden << (forgotten
                   ? QStringLiteral("[Msg ID : 011][MMC No : 0401] Verifying result is not "
                                    "same; the system gave nothing back.")
                   : QStringLiteral("[Msg ID : 011][MMC No : 0401] Verifying result is same."))
           << QStringLiteral("[Msg ID : 012][MMC No : 0402] Don't have Data.")
           << QStringLiteral("[Msg ID : 013][MMC No : 0403] Verifying result is not same.")
           << QStringLiteral("[Msg ID : 099] Can't find the MMC No.") << QString()
           << QStringLiteral("finished") << QString() << QString() << QString() << QString();
    QCOMPARE(lines, golden);

    // The user's file is only read; the run ends on-line on the working copy.
    QCOMPARE(fileBytes(rig.userPath), userFileBefore);
    QCOMPARE(rig.state.gWorkDb.path(), ProgramPaths::workDbPath());
    QCOMPARE(rig.state.gTransferMode, quint8(0));
    QVERIFY(rig.state.gOnLine);
    QCOMPARE(rig.ui.states.last(), UiState::OnLine);
    QCOMPARE(rig.window.status, (QMap<Pass, QString>{{Pass::Upload, QStringLiteral("1 : 15")},
                                                     {Pass::Download, QStringLiteral("1 : 15")},
                                                     {Pass::Verify, QStringLiteral("1 : 15")}}));
    QCOMPARE(rig.window.captions.last(), QStringLiteral("Verifying the database was completed..."));
    QVERIFY(rig.window.shown && rig.window.ended);
}

void VerifiedUploadTest::unfinishedRunWritesNoReport_data()
{
    QTest::addColumn<QString>("fault"); // Cancel, a dropped line or a table missing from the file
    QTest::addColumn<int>("pass");      // the pass Cancel is pressed in
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<QString>("caption");   // the last caption line
    QTest::addColumn<QStringList>("steps"); // the status of the three steps

    const int upload = int(Pass::Upload);
    const QString stopped = QStringLiteral("Stopped");
    const QString time = QStringLiteral("1 : 15");
    // Pressed while the second table goes up: only the first had reached
    // the system of the three with records.
    QTest::newRow("cancel while uploading")
        << "cancel" << upload << int(Kind::Cancelled) << false << true << "Up cancelled: 1/3."
        << QStringList{stopped, stopped, stopped};
    QTest::newRow("cancel while downloading")
        << "cancel" << int(Pass::Download) << int(Kind::Cancelled) << false << true
        << "Verify cancelled: 3/3, 1 back." << QStringList{time, stopped, stopped};
    // The verification runs to its end whatever is pressed.
    QTest::newRow("cancel while verifying")
        << "cancel" << int(Pass::Verify) << int(Kind::Done) << true << true
        << "Verifying the database was completed..." << QStringList{time, time, time};
    // The window says how far the run got: the system holds part of the
    // file, or all of it when the line went while it was read back.
    QTest::newRow("line dropped while uploading")
        << "drop" << upload << int(Kind::Failed) << false << false << "Up lost: 1/3."
        << QStringList{stopped, stopped, stopped};
    QTest::newRow("line dropped while reading back")
        << "drop" << int(Pass::Download) << int(Kind::Failed) << false << false
        << "Verify lost: 3/3, 2 back." << QStringList{time, stopped, stopped};
    // Nothing is sent when a table of the file cannot be read.
    QTest::newRow("table missing") << "missing" << upload << int(Kind::Failed) << false << true
                                   << "" << QStringList{stopped, stopped, stopped};
}

void VerifiedUploadTest::unfinishedRunWritesNoReport()
{
    QFETCH(QString, fault);
    QFETCH(int, pass);
    QFETCH(int, kind);
    QFETCH(bool, report);
    QFETCH(bool, onLine);
    QFETCH(QString, caption);
    QFETCH(QStringList, steps);
    VerifyRig rig;
    if (fault == u"missing"_s) {
        auto db = dao::Database::open(rig.userPath);
        QVERIFY_RESULT(db);
        QVERIFY_RESULT(db->execute(QStringLiteral("DROP TABLE \"403\"")));
    }
    QVERIFY(rig.goOnLine(1));
    const QByteArray userFileBefore = fileBytes(rig.userPath);
    // The head table goes in one block, 401 in three, 403 in two, both ways:
    // two blocks see the head table up; ten see all three up, the head
    // table and 401 back.
    if (fault == u"drop"_s)
        rig.system.faults().runBlocksBeforeDrop = pass == int(Pass::Upload) ? 2 : 10;
    if (fault == u"cancel"_s) {
        rig.window.cancelIn = Pass(pass);
        rig.window.cancelAt = 1;
    }

    const VerifyOutcome outcome = rig.verify();

    QCOMPARE(int(outcome.kind), kind);
    QCOMPARE(outcome.linkFailed, fault == u"drop"_s);
    QCOMPARE(rig.window.captions.isEmpty() ? QString() : rig.window.captions.last(), caption);
    QCOMPARE(
        (QStringList{rig.window.status.value(Pass::Upload), rig.window.status.value(Pass::Download),
                     rig.window.status.value(Pass::Verify)}),
        steps);
    QCOMPARE(QFile::exists(VerifiedUpload::reportPath()), report);
    QCOMPARE(outcome.summary.isEmpty(), !report);
    QCOMPARE(rig.state.gOnLine, onLine);
    QCOMPARE(rig.state.gTransferMode, quint8(0));
    QCOMPARE(fileBytes(rig.userPath), userFileBefore);
    if (fault == u"missing"_s) {
        QVERIFY(rig.system.engine().uploadPhases.isEmpty());
        QVERIFY(rig.ui.messageLog.shown.last().startsWith(u"\"403 Names\" cannot be read from "_s));
    }
    if (onLine) {
        QCOMPARE(rig.state.gWorkDb.path(), ProgramPaths::workDbPath());
        QCOMPARE(rig.ui.states.last(), UiState::OnLine);
    }
}

// A value 401 cannot send: the run passes the table over without a box and
// the summary names it; what the system kept of it is a difference.
void VerifiedUploadTest::tablesThatCannotBeSentAreNamedInTheSummary()
{
    VerifyRig rig;
    {
        auto db = dao::Database::open(rig.userPath);
        QVERIFY_RESULT(db);
        QVERIFY_RESULT(
            db->execute(QStringLiteral("UPDATE \"401\" SET \"kind\" = 300 WHERE \"port_no\" = 4")));
    }
    rig.state.gLangTexts.insert(9964, 0, QStringLiteral("Not sent:"));
    QVERIFY(rig.goOnLine(1));

    const VerifyOutcome outcome = rig.verify();

    QCOMPARE(int(outcome.kind), int(Kind::Done));
    QCOMPARE(outcome.results.at(1), VerifyResult::NotSame);
    QVERIFY(!rig.system.engine().uploads.contains(11));
    const QString summary =
        QStringLiteral("Verifying the database was completed.\r\n"
                       "( Same : 1, Not Same : 2, No Data : 1, Not Checked : 1 )\r\n"
                       "Not sent:\r\n401 Ports: Table 401, record 4, field 1 (kind): \"300\" "
                       "cannot be sent as a byte (0 to 255)");
    QCOMPARE(outcome.summary, summary);
    // The summary is the one box of the run.
    QCOMPARE(rig.ui.messageLog.shown, QStringList{summary + QStringLiteral(" / ")});
    QCOMPARE(outcome.uploaded.unsendable, 1);
}

VARNIK_TEST_MAIN(VerifiedUploadTest)
} // namespace verified_upload_test
#include "verified_upload_test.moc"
