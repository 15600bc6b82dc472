// Uploading a program file into the simulated system's program store over
// TCP and the serial line: the start, the logoff, the data, the final
// answer and the writing followed.

#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/database.h"
#include "platform/settings/program_paths.h"
#include "program_files_fixture.h"
#include "transfer/program_upload.h"

namespace program_files_upload_test {

namespace {

using namespace program_files;
using End = ProgramUpload::End;
using peer::StoreReply;

// The wait window, where Cancel is pressed when its first line first
// reads `cancelAt`.
class CancellingWait : public LinkWait
{
public:
    // The state must be the one the upload under test uses, since Cancel is pressed by setting its
    // gUserCancel flag.
    explicit CancellingWait(AppState& state) : m_state(state) {}
    // While empty, Cancel is not pressed. The text is matched against the start of a line.
    QString cancelAt;
    /// Runs on every first line shown.
    std::function<void(const QString& line)> onLine;
    void ShowWaitMessage(const QString& line1, const QString& line2) override
    {
        // The base class goes first, so that its record of shown lines already holds this line
        // when a hook runs or Cancel is pressed.
        LinkWait::ShowWaitMessage(line1, line2);
        press(line1);
    }
    void setFirstLine(const QString& line) override { press(line); }

private:
    void press(const QString& line)
    {
        // The hook runs before Cancel is looked at, so it sees the state as it was when the line
        // appeared.
        if (onLine)
            onLine(line);
        if (!cancelAt.isEmpty() && line.startsWith(cancelAt)) {
            m_state.gUserCancel = true;
            // One press only: the upload takes the flag back when it ends, and a later line with
            // the same beginning must not set it again.
            cancelAt.clear();
        }
    }
    AppState& m_state;
};

class CancellingUi : public FakeUi
{
public:
    explicit CancellingUi(AppState& state) : cancelling(state) {}
    CancellingWait cancelling;
    // Hands the upload the cancelling window in place of the one in FakeUi, so the tests read the
    // shown lines from there as well.
    WaitIndicator& waitIndicator() override { return cancelling; }
};

// The base class is complete before the members are built, so state, link and files exist when the
// upload takes its references to them.
struct UploadRig : ProgramStoreRig
{
    QString path;
    // Has to stand before the upload: members are built in the order of their declaration, and the
    // upload is given this object.
    CancellingUi uploadUi{state};
    ProgramUpload upload;

    explicit UploadRig(LinkKind kind)
        : ProgramStoreRig(kind),
          upload(state, uploadUi, link.get(), *files, system.programStore().port())
    {
        // Each text is its own number, so the tests can compare boxes and lines by text number,
        // whatever the language texts say.
        for (const int number : {341,  343,  2155, 2156, 2159, 2160, 2168, 2261, 9198, 9172, 9174,
                                 9175, 9176, 9177, 9178, 9179, 9180, 9181, 9182, 9184, 9559})
            state.gLangTexts.insert(number, 0, QString::number(number));
        state.gFileStoreAvailable = true;
        // Only a path at this point; the file appears with the first call of write().
        path = dir.filePath(QStringLiteral("KVD.pgm"));
    }

    bool write(const QByteArray& bytes) { return writeFile(path, bytes); }

    // On-line on every line, the store connected on LAN.
    bool connectAll()
    {
        // The main link goes on-line first on each line kind, because the upload logs it off
        // later. The store's own connection exists on LAN only.
        if (!goOnLine())
            return false;
        return state.gLinkKind != LinkKind::Lan || connect();
    }

    End run(UploadMode mode = UploadMode::UploadOnly)
    {
        // Read directly before the upload, so the header agrees with the file on disk.
        // fileChangedAfterOpen() needs an older header and calls the upload itself.
        const Result<ProgramFileHeader> header = readProgramFileHeader(path);
        if (!header)
            qFatal("the program file cannot be read");
        return upload.run(path, QStringLiteral("KVD.pgm"), header.value(), ProgramFileKind::Kvd,
                          mode);
    }

    // A working copy whose identity record holds the system passcode.
    static bool workingCopyWithPasscode()
    {
        // The folder is made first, so that the database file has a place to be created in.
        QDir().mkpath(QFileInfo(ProgramPaths::workDbPath()).path());
        auto db = dao::Database::create(ProgramPaths::workDbPath());
        return db && db->execute(QStringLiteral("CREATE TABLE \"20000\" (a, b, c, d, passcode)")) &&
               db->execute(QStringLiteral("INSERT INTO \"20000\" VALUES (1, 2, 3, 4, '4321')"));
    }
    static QVariant storedPasscode()
    {
        // A failure gives the text unreadable, which is not null. A test that expects a cleared
        // passcode therefore cannot pass because the database did not open.
        auto db = dao::Database::open(ProgramPaths::workDbPath());
        if (!db)
            return QStringLiteral("unreadable");
        auto value = db->scalar(QStringLiteral("SELECT passcode FROM \"20000\""));
        return value ? *value : QStringLiteral("unreadable");
    }

    QStringList messages() const { return uploadUi.messageLog.shown; }
    const LinkWait& wait() const { return uploadUi.cancelling; }
    // The size is compared before the id, which keeps msg[1] within the message. It is needed
    // besides: serial data blocks begin with the same FA13 as the start.
    int starts()
    {
        int n = 0;
        for (const QByteArray& msg : programStore().received)
            n += msg.size() == kFileUploadStartSize && quint8(msg[1]) == kFileMsgUpload;
        return n;
    }
};

// Box texts are logged with their two parts joined by a slash; the numbers come from the texts set
// in UploadRig.
const QString kDone = QStringLiteral("2159 / 2160");
// The same box serves for a refused or silent start and for a final answer or progress that does
// not come.
const QString kFailed = QStringLiteral("2155 / 2156");

} // namespace

// The tests follow one order of events: start, logoff, data, final answer, writing. A failure at
// the start leaves the PC on-line and returns StartFailed; whatever goes wrong after that returns
// Ended with the PC off-line, and only the box tells success from failure.
class ProgramFilesUploadTest : public QObject
{
    Q_OBJECT

private slots:
    void arrivesWhole_data();
    void arrivesWhole();
    void startFails_data();
    void startFails();
    void writing_data();
    void writing();
    void withoutStore_data();
    void withoutStore();
    void elapsedTime();
    void elapsedTimesLeaveTheBoxesOut();
    void droppedConnectionIsNamed();
    void cancel_data();
    void cancel();
    void lockOutRestsDuringTheUpload();
    void fileChangedAfterOpen_data();
    void fileChangedAfterOpen();
    void names_data();
    void names();
    void headerOfAShortFile();
};

// The sizes sit on block borders. 480 is two full serial blocks with none marked last, 481 leaves
// a block of one byte, 1024 is the first TCP block to the byte, 2000 divides evenly on neither
// line, and 0 has no data at all.
void ProgramFilesUploadTest::arrivesWhole_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("size");
    for (const LinkKind kind : {LinkKind::Lan, LinkKind::DirectSerial})
        for (const int size : {0, 480, 481, 1024, 2000})
            QTest::addRow("%s, %d bytes", kind == LinkKind::Lan ? "TCP" : "serial", size)
                << int(kind) << size;
}

void ProgramFilesUploadTest::arrivesWhole()
{
    QFETCH(int, kind);
    QFETCH(int, size);
    UploadRig rig{LinkKind(kind)};
    // A single finished record naming the whole size ends the writing at once.
    rig.programStore().config().progress = {{0xEF, quint32(size)}};
    const QByteArray bytes = programFile(size);
    QVERIFY(rig.write(bytes));
    QVERIFY(rig.connectAll());
    QVERIFY(UploadRig::workingCopyWithPasscode());
    const int logoffsBefore = rig.system.engine().logoffs;

    QCOMPARE(rig.run(), End::Ended);
    QCOMPARE(rig.programStore().uploaded, bytes);
    // A finished upload clears the passcode in the working copy: 4321 was put in above, and null
    // must be read back.
    QVERIFY(UploadRig::storedPasscode().isNull());
    QCOMPARE(rig.starts(), 1);
    // The simulated system may take in the logoff a little after the upload has returned, so the
    // count is waited for.
    QTRY_COMPARE(rig.system.engine().logoffs, logoffsBefore + 1);
    QVERIFY(!rig.state.gOnLine);
    QVERIFY2(rig.messages().size() == 2, qPrintable(rig.messages().join(u',')));
    QCOMPARE(rig.messages().at(0), kDone);
    // The elapsed times depend on the machine, so only the second part of that box is compared.
    QVERIFY(rig.messages().at(1).endsWith(QStringLiteral(" / 2261")));
}

void ProgramFilesUploadTest::startFails_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("reply");
    for (const LinkKind kind : {LinkKind::Lan, LinkKind::DirectSerial}) {
        const char* line = kind == LinkKind::Lan ? "TCP" : "serial";
        QTest::addRow("%s, refused", line) << int(kind) << int(StoreReply::Refuse);
        QTest::addRow("%s, silent", line) << int(kind) << int(StoreReply::Silent);
    }
}

// A refused start and one without an answer must look alike from outside: one box, no logoff, no
// data sent, and the main link as usable as before.
void ProgramFilesUploadTest::startFails()
{
    QFETCH(int, kind);
    QFETCH(int, reply);
    UploadRig rig{LinkKind(kind)};
    rig.programStore().faults().start = StoreReply(reply);
    QVERIFY(rig.write(programFile(1000)));
    QVERIFY(rig.connectAll());
    const int logoffsBefore = rig.system.engine().logoffs;

    QCOMPARE(rig.run(), End::StartFailed);
    QCOMPARE(rig.messages(), QStringList{kFailed});
    QVERIFY(rig.state.gOnLine);
    // The logoff belongs after an accepted start. Sent earlier, it would leave the PC off-line
    // although nothing was uploaded.
    QCOMPARE(rig.system.engine().logoffs, logoffsBefore);
    QVERIFY(rig.programStore().uploaded.isEmpty());
    // The serial link's lock-out runs again, and the main link answers:
    // still logged in.
    if (LinkKind(kind) != LinkKind::Lan)
        QTRY_VERIFY(rig.link->context().gLockOutCount > 0);
    QVERIFY(rig.link->LoginToSystem());
}

// Each record is a state byte and the bytes written so far: 0xFF goes on, 0xEF is finished, 3 is
// an error. The shown lines always begin with 0, before the first record is in.
void ProgramFilesUploadTest::writing_data()
{
    using Records = QList<std::pair<quint8, quint32>>;
    QTest::addColumn<Records>("progress");
    QTest::addColumn<int>("end");
    QTest::addColumn<QStringList>("shownLines");
    QTest::addColumn<QString>("box");
    const QString writing = QStringLiteral("9172     [%1/2000]|343");
    // Lines are expected for 0 and 1000 only; the record with all 2000 bytes brings no line of its
    // own.
    QTest::newRow("1000 and 2000 written, then finished")
        << Records{{0xFF, 1000}, {0xFF, 2000}, {0xEF, 2000}} << int(StoreReply::Accept)
        << QStringList{writing.arg(0), writing.arg(1000)} << kDone;
    // The error code picks the text of the box: code 3 gives 9177 in place of the general 2155.
    QTest::newRow("write error 3")
        << Records{{0xFF, 500}, {3, 500}} << int(StoreReply::Accept)
        << QStringList{writing.arg(0), writing.arg(500)} << QStringLiteral("9177 / 2156");
    // With no records the wait for progress runs out, 600 ms with the fixture's timings, and the
    // upload counts as failed.
    QTest::newRow("no progress in time")
        << Records{} << int(StoreReply::Accept) << QStringList{writing.arg(0)} << kFailed;
    // A finished record is on offer, but without an accepted final answer the writing is not
    // followed, so not even the line with 0 appears.
    QTest::newRow("final answer refused")
        << Records{{0xEF, 2000}} << int(StoreReply::Refuse) << QStringList{} << kFailed;
    QTest::newRow("no final answer")
        << Records{{0xEF, 2000}} << int(StoreReply::Silent) << QStringList{} << kFailed;
}

void ProgramFilesUploadTest::writing()
{
    using Records = QList<std::pair<quint8, quint32>>;
    QFETCH(Records, progress);
    QFETCH(int, end);
    QFETCH(QStringList, shownLines);
    QFETCH(QString, box);
    UploadRig rig{LinkKind::Lan};
    rig.programStore().config().progress = progress;
    rig.programStore().faults().end = StoreReply(end);
    QVERIFY(rig.write(programFile(2000)));
    QVERIFY(rig.connectAll());

    // Even the failing rows end with Ended, since the start was accepted and the data went out.
    QCOMPARE(rig.run(), End::Ended);
    QStringList writingLines;
    // The window also records the lines of the earlier steps; those of the writing begin with
    // 9172.
    for (const QString& line : rig.wait().lines)
        if (line.startsWith(QStringLiteral("9172")))
            writingLines << line;
    QCOMPARE(writingLines, shownLines);
    // value(0) gives an empty text if no box was shown, so the comparison fails plainly where
    // at(0) would abort.
    QCOMPARE(rig.messages().value(0), box);
    // The elapsed times follow a finished writing alone.
    QCOMPARE(rig.messages().size(), box == kDone ? 2 : 1);
    QVERIFY(!rig.state.gOnLine);
}

void ProgramFilesUploadTest::withoutStore_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("progress");
    for (const LinkKind kind : {LinkKind::Lan, LinkKind::DirectSerial}) {
        const char* line = kind == LinkKind::Lan ? "TCP" : "serial";
        QTest::addRow("%s, progress sent", line) << int(kind) << true;
        QTest::addRow("%s, no progress", line) << int(kind) << false;
    }
}

// Only the main link is connected, on LAN as well, so the file has to travel over it. The upload
// counts as done with or without progress records.
void ProgramFilesUploadTest::withoutStore()
{
    QFETCH(int, kind);
    QFETCH(bool, progress);
    UploadRig rig{LinkKind(kind)};
    // Turns round what the rig's constructor has set, and must come before the upload runs.
    rig.state.gFileStoreAvailable = false;
    if (progress)
        rig.programStore().config().progress = {{0xEF, 2000}};
    const QByteArray bytes = programFile(2000);
    QVERIFY(rig.write(bytes));
    QVERIFY(rig.goOnLine());

    QCOMPARE(rig.run(), End::Ended);
    QCOMPARE(rig.programStore().uploaded, bytes);
    // Without a store no elapsed times are shown, whatever came.
    QCOMPARE(rig.messages(), QStringList{kDone});
    // The writing line appears exactly when the system sends progress, so a system that sends none
    // does not leave the user before a count standing at 0.
    QCOMPARE(rig.wait().lines.contains(QStringLiteral("9172     [0/2000]|343")), progress);
    QVERIFY(!rig.state.gOnLine);
}

void ProgramFilesUploadTest::elapsedTime()
{
    // 125000 ms are 125 seconds, shown as 2 : 5 without a leading zero. 7999 ms become 7 seconds:
    // parts of a second are cut off, not rounded.
    const QString text = ProgramUpload::elapsedText(125'000, 7'999);
    QCOMPARE(text, QStringLiteral("Elapsed time for file transmission  [ 2 : 5 ]\r\n"
                                  "Elapsed time for file writting [ 0 : 7 ]"));
}

void ProgramFilesUploadTest::elapsedTimesLeaveTheBoxesOut()
{
    UploadRig rig{LinkKind::Lan};
    rig.programStore().config().progress = {{0xFF, 1000}, {0xEF, 2000}};
    QVERIFY(rig.write(programFile(2000)));
    QVERIFY(rig.connectAll());
    // Each reading of the clock a second on; a box stands open ten minutes.
    qint64 now = 0;
    // With every reading one second later than the last, a time taken between two neighbouring
    // readings is exactly 1000 ms. One more reading in between would make it 2000 and fail the
    // test.
    rig.upload.setClock([&now] { return now += 1000; });
    rig.uploadUi.messageLog.whileShown = [&now] {
        now += 600'000;
    };

    QCOMPARE(rig.run(), End::Ended);
    // Both times must be 1000 ms. Had the ten minutes of an open box been counted, one of them
    // would show 10 minutes more.
    QCOMPARE(rig.messages(), (QStringList{kDone, ProgramUpload::elapsedText(1000, 1000) +
                                                     QStringLiteral(" / 2261")}));
}

void ProgramFilesUploadTest::droppedConnectionIsNamed()
{
    UploadRig rig{LinkKind::Lan};
    QVERIFY(rig.write(programFile(5000)));
    QVERIFY(rig.connectAll());
    // The system closes the store's connection half-way through the data.
    rig.uploadUi.cancelling.onLine = [&rig](const QString& line) {
        // The line with 2048 of 5000 bytes comes up while data are still to be sent, so the upload
        // meets the closed connection in the middle of its work.
        if (line.startsWith(QStringLiteral("9184")) && line.contains(QStringLiteral("[2048/")))
            rig.programStore().drop();
    };

    QCOMPARE(rig.run(), End::Ended);
    // The lost connection adds text 9559 as a second line to the usual 2155, in the same box.
    QCOMPARE(rig.messages(), QStringList{QStringLiteral("2155\r\n9559 / 2156")});
    // How much arrived before the drop depends on timing, so only an incomplete file is asked for.
    QVERIFY(rig.programStore().uploaded.size() < 5000);
    QVERIFY(!rig.state.gOnLine);
}

// A data line already counts the block about to go. At 1024 on TCP that block still arrives; at
// 480 on serial only the 240 bytes before it do. Cancel during the writing finds all 2000 bytes
// delivered and shows 9198 instead of 2168.
void ProgramFilesUploadTest::cancel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("pressedAt");
    QTest::addColumn<int>("arrived");
    QTest::addColumn<QString>("box");
    const QString notWhole = QStringLiteral("2168 / 2156");
    const QString writing = QStringLiteral("9198 / 2156");
    // TCP: the block under way still goes. Serial: Cancel stops the link's
    // exchange at once, so the block it meets is not sent.
    QTest::newRow("TCP, during the first block")
        << int(LinkKind::Lan) << "9184    [1024/" << 1024 << notWhole;
    QTest::newRow("serial, during the second block")
        << int(LinkKind::DirectSerial) << "9184    [480/" << 240 << notWhole;
    QTest::newRow("TCP, during the writing") << int(LinkKind::Lan) << "9172" << 2000 << writing;
    QTest::newRow("serial, during the writing")
        << int(LinkKind::DirectSerial) << "9172" << 2000 << writing;
}

void ProgramFilesUploadTest::cancel()
{
    QFETCH(int, kind);
    QFETCH(QString, pressedAt);
    QFETCH(int, arrived);
    QFETCH(QString, box);
    UploadRig rig{LinkKind(kind)};
    // The writing never finishes by itself: only Cancel ends it in time.
    rig.programStore().config().progress = {{0xFF, 1000}};
    const QByteArray bytes = programFile(2000);
    QVERIFY(rig.write(bytes));
    QVERIFY(rig.connectAll());
    // Set only after connecting, so that a line shown while going on-line cannot use up the single
    // press.
    rig.uploadUi.cancelling.cancelAt = pressedAt;

    QCOMPARE(rig.run(), End::Ended);
    QCOMPARE(rig.messages(), QStringList{box});
    QVERIFY(!rig.state.gOnLine);
    // The flag must be taken back, or the next action that looks at it would stop at once.
    QVERIFY(!rig.state.gUserCancel);
    QVERIFY(!rig.wait().shown);
    // Bytes already sent may still be on their way into the simulated store when the upload
    // returns. The comparison below then shows that they are the beginning of the file.
    QTRY_COMPARE(rig.programStore().uploaded.size(), arrived);
    QCOMPARE(rig.programStore().uploaded, bytes.left(arrived));
    if (kind == int(LinkKind::Lan))
        QVERIFY(!rig.files->isLanConnected());
}

// 2000 bytes are eight serial blocks of 240 and one of 80, so the 100 ms pauses between them add
// up to most of a second without the user touching the main link.
void ProgramFilesUploadTest::lockOutRestsDuringTheUpload()
{
    UploadRig rig{LinkKind::DirectSerial};
    rig.programStore().config().progress = {{0xEF, 2000}};
    const QByteArray bytes = programFile(2000);
    QVERIFY(rig.write(bytes));
    QVERIFY(rig.connectAll());
    // Two lock-out ticks would take the PC off-line; the pauses between the
    // blocks outlast them many times.
    rig.link->context().gLockOutLimit = 2;
    ProgramFileTimings slow = fastFileTimings();
    slow.pace = 100ms;
    // The rig's own objects were built with a pace of 0, so the slow timings need a second link
    // and upload. The link is declared first and so outlives the upload that refers to it.
    ProgramFileLink files(rig.state, rig.link.get(), slow);
    // The port is 0 because a serial upload makes no use of the store's TCP port.
    ProgramUpload upload(rig.state, rig.uploadUi, rig.link.get(), files, 0);
    const Result<ProgramFileHeader> header = readProgramFileHeader(rig.path);
    QVERIFY(header.ok());

    QCOMPARE(upload.run(rig.path, QStringLiteral("KVD.pgm"), header.value(), ProgramFileKind::Kvd,
                        UploadMode::UploadOnly),
             End::Ended);
    QCOMPARE(rig.programStore().uploaded, bytes);
    QCOMPARE(rig.messages().size(), 2);
    QCOMPARE(rig.messages().at(0), kDone);
}

// The changes cover a different length, equal length with another header, no file, and a path that
// exists but cannot be read as a file.
void ProgramFilesUploadTest::fileChangedAfterOpen_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("grown") << QStringLiteral("grow");
    QTest::newRow("header rewritten") << QStringLiteral("rewrite");
    QTest::newRow("removed") << QStringLiteral("remove");
    QTest::newRow("replaced by a folder") << QStringLiteral("folder");
}

void ProgramFilesUploadTest::fileChangedAfterOpen()
{
    QFETCH(QString, change);
    UploadRig rig{LinkKind::Lan};
    const QByteArray bytes = programFile(1000);
    QVERIFY(rig.write(bytes));
    QVERIFY(rig.connectAll());
    // Stands for the moment the user picked the file. The upload gets this header after the file
    // has changed.
    const Result<ProgramFileHeader> opened = readProgramFileHeader(rig.path);
    QVERIFY(opened.ok());

    if (change == u"grow") {
        QVERIFY(rig.write(bytes + "more"));
    } else if (change == u"rewrite") {
        QByteArray other = bytes;
        // Offset 20 lies within the 512-byte header and the length stays 1000, so only comparing
        // the header's content can find this change.
        other[20] = 'X';
        QVERIFY(rig.write(other));
    } else {
        // Both remaining rows take the file away; the folder row then puts a folder of the same
        // name in its place.
        QVERIFY(QFile::remove(rig.path));
        if (change == u"folder")
            QVERIFY(QDir(rig.dir.path()).mkdir(QStringLiteral("KVD.pgm")));
    }

    QCOMPARE(rig.upload.run(rig.path, QStringLiteral("KVD.pgm"), opened.value(),
                            ProgramFileKind::Kvd, UploadMode::UploadOnly),
             End::StartFailed);
    // The change is found before anything is sent, so the store has seen no start and the PC stays
    // on-line.
    QCOMPARE(rig.starts(), 0);
    // The first box says what is wrong and names the file; the second is the usual failure box.
    QCOMPARE(rig.messages().size(), 2);
    QVERIFY2(rig.messages().at(0).contains(QStringLiteral("KVD.pgm")),
             qPrintable(rig.messages().at(0)));
    QCOMPARE(rig.messages().at(1), kFailed);
    QVERIFY(rig.state.gOnLine);
}

// The refusal is the number of the text to show, 0 meaning the file may go. The size codes are
// those of systemSizeCodeOf: 1 for KELT500, 2 for KELT100, 3 for KELT500P.
void ProgramFilesUploadTest::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("refusal");
    QTest::newRow("any system's file on a KELT500") << "Kelt xxx-GXR" << 1 << 0;
    QTest::newRow("any system's file on a KELT100") << "Kelt xxx-GXR" << 2 << 0;
    // Each direction has its own text: 2169 for a KELT100 file on the larger system, 9171 for the
    // reverse.
    QTest::newRow("KELT100 file on a KELT500") << "Kelt 100-KVD" << 1 << 2169;
    QTest::newRow("KELT500 file on a KELT100") << "Kelt 500-KVD" << 2 << 9171;
    // Blanks around the name do not count.
    QTest::newRow("KELT500 file on a KELT500") << " Kelt 500-KVD " << 1 << 0;
    // With code 0 there is nothing to compare with, so even a name of another make passes.
    QTest::newRow("anything on an unknown system") << "Orbel PLUS" << 0 << 0;
    QTest::newRow("anything on a KELT500P") << "Kelt 100-KVD" << 3 << 0;
}

void ProgramFilesUploadTest::names()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, refusal);
    QCOMPARE(programNameRefusal(name, SystemSizeCode(size)), refusal);
}

void ProgramFilesUploadTest::headerOfAShortFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.pgm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 34 bytes end two bytes into the date field at offset 32, so the name and version are
    // complete and the date is cut.
    QByteArray bytes(34, '\0');
    // The length is given because the zero byte would otherwise end the text after Ke.
    bytes.replace(0, 6, QByteArray("Ke\0lt ", 6));
    bytes.replace(16, 4, "V1.2");
    bytes.replace(32, 2, "20");
    file.write(bytes);
    // Closing writes out what QFile still buffers; without it the reader could find an empty file.
    file.close();

    const Result<ProgramFileHeader> header = readProgramFileHeader(path);
    QVERIFY(header.ok());
    // The length is that of the file on disk, while the raw header is always filled to full size
    // with zeros, so fields can be read at fixed offsets.
    QCOMPARE(header.value().length, 34);
    QCOMPARE(header.value().raw.size(), kProgramHeaderSize);
    QCOMPARE(header.value().raw.mid(34), QByteArray(kProgramHeaderSize - 34, '\0'));
    // Zero bytes are dropped wherever they stand, which joins Ke and lt, but the trailing blank is
    // kept.
    QCOMPARE(header.value().name, QStringLiteral("Kelt "));
    QCOMPARE(header.value().version, QStringLiteral("V1.2"));
    QCOMPARE(header.value().date, QStringLiteral("20"));
}

VARNIK_TEST_MAIN(ProgramFilesUploadTest)
} // namespace program_files_upload_test

#include "program_files_upload_test.moc"
