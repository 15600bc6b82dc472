// The program store's exchanges against the simulated system: its own TCP
// connection on LAN links, frames of the main link on serial and modem
// lines.

#include <QtTest>

#include "support/test_main.h"

#include "platform/text/code_page.h"
#include "program_files_fixture.h"
#include "transfer/program_file_msg.h"

namespace program_files_link_test {

namespace {

using namespace program_files;
using Outcome = ProgramFileLink::Outcome;

// Reads the raw blocks with the same parser the program uses and keeps the names alone, so sizes
// and dates are not compared by its caller.
QStringList names(const QByteArray& blocks)
{
    QStringList list;
    for (const FileListEntry& e : FileListBlock(blocks, CodePage::western()).entries)
        list << e.name;
    return list;
}

// Has to give the same names in the same order as nineFiles() in the fixture, or list() fails.
QStringList nineNames()
{
    QStringList list;
    for (int i = 1; i <= 9; ++i)
        list << QStringLiteral("F%1.PGM").arg(i);
    return list;
}

} // namespace

// Each test builds its own rig, so faults set on the simulated system in one test do not reach the
// next.
class ProgramFilesLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void list_data();
    void list();
    void listTimesOut_data();
    void listTimesOut();
    void noConnection();
    void answerAndProgressInOneRead();
    void droppedConnection();
    void serialRequestNotAcknowledged();
    void noKeepAliveInsideAModemList();
};

// An empty store and one of nine files give the shortest and a many-block list. A block of 172
// bytes has 28 bytes of head and room for four entries of 36, so nine files take 4 + 4 + 1 entries
// in three blocks.
void ProgramFilesLinkTest::list_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<bool>("split");
    for (const LinkKind kind : {LinkKind::Lan, LinkKind::DirectSerial}) {
        const char* line = kind == LinkKind::Lan ? "TCP" : "serial";
        QTest::addRow("%s, no files", line) << int(kind) << 0 << false;
        QTest::addRow("%s, nine files", line) << int(kind) << 9 << false;
    }
    // Reads can fall anywhere in a TCP stream, so the split is tried on the LAN line alone.
    QTest::newRow("TCP, nine files, each block in two reads") << int(LinkKind::Lan) << 9 << true;
}

void ProgramFilesLinkTest::list()
{
    QFETCH(int, kind);
    QFETCH(int, fileCount);
    QFETCH(bool, split);
    ProgramStoreRig rig{LinkKind(kind)};
    if (fileCount > 0)
        rig.programStore().config().files = nineFiles();
    rig.programStore().faults().splitBlocks = split;
    QVERIFY(rig.connect());

    QCOMPARE(rig.files->requestList(), Outcome::Ok);
    // An empty store still answers with one full block of 172 bytes. Three blocks make 516 bytes,
    // kept one after another as they came.
    QCOMPARE(rig.files->listData().size(), qsizetype(fileCount == 0 ? 172 : 3 * 172));
    QCOMPARE(names(rig.files->listData()), fileCount == 0 ? QStringList{} : nineNames());
    // The same eight request bytes are expected on both lines, and once only: a request repeated
    // by the link would make the list longer.
    QCOMPARE(rig.programStore().received, QList<QByteArray>{bytes("FA12FFFF0001FFEF")});
    // Asked again on the same connection, the list is whole again.
    QCOMPARE(rig.files->requestList(), Outcome::Ok);
    QCOMPARE(rig.files->listData().size(), qsizetype(fileCount == 0 ? 172 : 3 * 172));
    // On LAN both requests share one connection. On serial the frames use the main link, so the
    // store's TCP port stays untouched.
    QCOMPARE(rig.programStore().connections(), kind == int(LinkKind::Lan) ? 1 : 0);
}

void ProgramFilesLinkTest::listTimesOut_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("unknownId");
    QTest::newRow("TCP, no answer") << int(LinkKind::Lan) << false;
    QTest::newRow("TCP, an unknown message id") << int(LinkKind::Lan) << true;
    QTest::newRow("serial, no answer") << int(LinkKind::DirectSerial) << false;
    QTest::newRow("serial, a frame of another id") << int(LinkKind::DirectSerial) << true;
}

// The request does go out here, so the outcome is TimedOut and not NotSent. Each row sets exactly
// one of two faults: no answer at all, or an answer whose id must not be taken for the list.
void ProgramFilesLinkTest::listTimesOut()
{
    QFETCH(int, kind);
    QFETCH(bool, unknownId);
    ProgramStoreRig rig{LinkKind(kind)};
    rig.programStore().faults().silentList = !unknownId;
    rig.programStore().faults().unknownMsgId = unknownId;
    QVERIFY(rig.connect());
    QCOMPARE(rig.files->requestList(), Outcome::TimedOut);
    // A failed request leaves no list data behind that a caller could mistake for a list.
    QVERIFY(rig.files->listData().isEmpty());
    // The store is still there for the next request.
    rig.programStore().faults() = {};
    QCOMPARE(rig.files->requestList(), Outcome::Ok);
}

void ProgramFilesLinkTest::noConnection()
{
    ProgramStoreRig rig{LinkKind::Lan};
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    // The port is read while the server still listens, since a closed QTcpServer reports 0. After
    // the close nothing accepts on that port, so the connection attempt fails.
    const quint16 port = closed.serverPort();
    closed.close();
    QVERIFY(!rig.files->connectLan(rig.state.gIpAddr, port));
    QVERIFY(!rig.files->isLanConnected());
    QCOMPARE(rig.files->requestList(), Outcome::NotSent);
}

void ProgramFilesLinkTest::answerAndProgressInOneRead()
{
    ProgramStoreRig rig{LinkKind::Lan};
    rig.programStore().faults().answerWithProgress = true;
    QVERIFY(rig.connect());
    // The header is all blanks because only the reply matters here. The size of 5000 is what the
    // progress record reports as written further down.
    const QByteArray start =
        FileUploadStart(ProgramFileKind::Kvd, UploadMode::UploadOnly, QByteArray(512, ' '),
                        QStringLiteral("K.PGM"), 5000, CodePage::western());

    // The exchange must hand out the eight-byte answer alone and keep the progress record behind
    // it for the next wait.
    QCOMPARE(rig.files->exchange(start, rig.files->timings().startWait), Outcome::Ok);
    QCOMPARE(rig.files->lastReply(), bytes("FA13FFFF0001FFE1"));
    // The record that came in the same read ends the next wait at once.
    QCOMPARE(rig.files->awaitReply(rig.files->timings().progressWait), Outcome::Ok);
    const FileWriteProgress progress = FileWriteProgress::read(rig.files->lastReply());
    QCOMPARE(progress.state(), FileWriteProgress::State::Finished);
    QCOMPARE(progress.written, 5000u);
}

void ProgramFilesLinkTest::droppedConnection()
{
    ProgramStoreRig rig{LinkKind::Lan};
    QVERIFY(rig.connect());
    QCOMPARE(rig.files->requestList(), Outcome::Ok);
    rig.programStore().faults().dropOnList = true;
    // Which failure is reported is left open; what counts is that a dropped connection never
    // passes for a list.
    QVERIFY(rig.files->requestList() != Outcome::Ok);
    // Nothing connects again of its own accord.
    QCOMPARE(rig.files->requestList(), Outcome::NotSent);
    // The count still being 1 shows that neither failed request opened a second connection.
    QCOMPARE(rig.programStore().connections(), 1);
}

void ProgramFilesLinkTest::serialRequestNotAcknowledged()
{
    ProgramStoreRig rig{LinkKind::DirectSerial};
    QVERIFY(rig.connect());
    // One NAK is taken in its stride: the frame goes again.
    rig.system.faults().nakFrames = 1;
    QCOMPARE(rig.files->requestList(), Outcome::Ok);
    // As many NAKs as the link makes attempts leave no attempt to succeed, so the request counts
    // as not sent.
    rig.system.faults().nakFrames = SioLink::kMaxAttempts;
    QCOMPARE(rig.files->requestList(), Outcome::NotSent);
    // The one request is the one that succeeded above: frames answered with NAK are not passed on
    // to the store.
    QCOMPARE(rig.programStore().received.size(), 1);
}

void ProgramFilesLinkTest::noKeepAliveInsideAModemList()
{
    ProgramStoreRig rig{LinkKind::Modem};
    QVERIFY(rig.connect());
    rig.link->context().gLockOutLimit = 0;
    rig.link->EnableLinkTimers(true);
    // The list comes later than several keep-alives would.
    rig.system.faults().delayMs = 400;
    // Taken after the timers start, so only keep-alives during the list request can change the
    // count compared below.
    const int before = rig.system.engine().keepAlives;
    QCOMPARE(rig.files->requestList(), Outcome::Ok);
    QCOMPARE(rig.system.engine().keepAlives, before);
    QCOMPARE(rig.system.serial().repliesCutOff, 0);
    // Afterwards the main link is kept alive again.
    rig.system.faults().delayMs = 0;
    // Waits for a real keep-alive, up to three seconds, which shows that the timers were only held
    // back for the list and not left stopped.
    QVERIFY(comm::waitUntil([&] { return rig.system.engine().keepAlives > before; }, 3000ms));
}

VARNIK_TEST_MAIN(ProgramFilesLinkTest)
} // namespace program_files_link_test
#include "program_files_link_test.moc"
