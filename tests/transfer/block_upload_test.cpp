// Uploading a table in blocks: how the records are cut, and their delivery
// to the simulated system over a serial line and TCP.

#include <QtTest>

#include "support/test_main.h"

#include "link/link_fixture.h"
#include "link/telephone_link_upload.h"

namespace block_upload_test {

namespace {

// 0x29 is 41 in decimal, so slowTableGetsTheLongerWait(), which passes 41, uploads this same
// message. In the expected headers it is the second byte, as in 0129FFF1.
constexpr quint8 kMsg = 0x29;
// The link kinds are held as ints because the data tables carry the line in an int column;
// UploadRig turns it back into a LinkKind.
constexpr int kSerial = int(LinkKind::DirectSerial);
constexpr int kLan = int(LinkKind::Lan);

// `count` records of `size` bytes, no byte of them 0xFF.
QByteArray records(int size, int count)
{
    // 251 is prime, so the pattern runs through 251 different values before it repeats and doesn't
    // fall into step with 72-byte blocks. Blocks that were swapped, lost or doubled therefore show
    // up when the bytes are compared. Having no 0xFF keeps the records distinct from the fill
    // behind them.
    QByteArray bytes;
    for (int i = 0; i < size * count; ++i)
        bytes.append(char(i * 7 % 251));
    return bytes;
}

QByteArray headerOf(const LinkMsg& msg)
{
    return msg.toByteArray().left(kLinkHeaderSize);
}

// Headers are compared as upper-case hex so that a failing comparison shows readable text, and so
// that the expected strings can be written out in the tables. Those strings have to be in upper
// case as well.
QStringList hexHeaders(const QList<QByteArray>& headers)
{
    QStringList out;
    for (const QByteArray& header : headers)
        out << QString::fromLatin1(header.toHex().toUpper());
    return out;
}

// The headers of the blocks the records make.
QList<QByteArray> cutHeaders(int recordSize, const QByteArray& data, bool nibble,
                             quint8 msgId = kMsg)
{
    // The expected headers come from cutUploadBlocks() itself. cutting() holds that function to
    // literal headers, so the delivery tests that use this helper check what is sent, how often
    // and in which order. The phase is UploadOne, the same as in UploadRig::upload(); the two have
    // to agree or no header would match.
    QList<QByteArray> headers;
    const auto blocks = cutUploadBlocks(msgId, LinkPhase::UploadOne, recordSize, data,
                                        nibble ? ProtocolVariant::Nibble : ProtocolVariant::ECode);
    // The result is not checked for an error here, so callers must pass whole records of a size
    // that can be cut.
    for (const UploadBlock& block : blocks.value())
        headers << headerOf(block.msg);
    return headers;
}

// A link on-line with the simulated system, with the upload's texts.
struct UploadRig : LinkRig
{
    UploadRig(int line, bool nibble) : LinkRig(LinkKind(line), nibble)
    {
        // Each text is its own number, so a message shown to the user tells which texts it was
        // built from: "2300 / 2301" for a plain failure, "2300\r\n9706 / 2301" for a refusal.
        for (const int number : {2300, 2301, 9706})
            state.gLangTexts.insert(number, 0, QString::number(number));
    }

    // On-line with a system of `kind` (2, 5, 17 or 18). The record codec,
    // which the rig leaves out, would take an E-code kind from the login.
    bool goOnLine(int kind = 0)
    {
        // Kind 0 leaves the simulated system as the rig configured it. Kinds 2 and 5 share the
        // last branch, system code 0x11 and family 2. The configuration is changed before going
        // on-line so that the login already meets a system of that kind.
        if (kind) {
            system.config().systemCode = kind == 17 ? 0x50 : kind == 18 ? 0x60 : 0x11;
            system.config().family = kind == 17 ? 4 : kind == 18 ? 3 : 2;
        }
        if (!LinkRig::goOnLine())
            return false;
        // Set by hand, and only after the login has succeeded, because nothing in this rig derives
        // the kind from it. The kind decides which blocks wait for an answer on a serial line.
        if (kind)
            state.gSystemKind = quint8(kind);
        return true;
    }

    Result<void> upload(int recordSize, const QByteArray& data, quint8 msgId = kMsg)
    {
        return link->TxUploadBlocks(msgId, LinkPhase::UploadOne, recordSize, data);
    }
};

// Ways the simulated system can spoil its answer to an uploaded block. The values travel through
// the data tables as ints and are cast back before setFault().
enum Fault
{
    WrongSubcode,
    NoData,
    Refused,
    Busy,
    NoAnswer
};

// Spoils the answers to the next `times` blocks. Tests call it after goOnLine(): with 2 the third
// attempt succeeds, while 1000 is far beyond the ten attempts an upload makes, so the fault lasts
// to the end.
void setFault(peer::PeerFaults& faults, Fault fault, int times)
{
    switch (fault) {
    case WrongSubcode:
        faults.wrongSubcodeUploads = times;
        break;
    case NoAnswer:
        faults.unansweredUploads = times;
        break;
    // The three status faults share one counter and differ only in the code answered: 0 for no
    // data, 2 for a refusal, 3 for busy. Code 1 is missing because it is the acknowledgement.
    default:
        faults.statusUploads = times;
        faults.uploadStatusCode = fault == NoData ? 0 : fault == Refused ? 2 : 3;
        break;
    }
}

const char* lineName(int line)
{
    return line == kLan ? "TCP" : "serial";
}

const char* variantName(bool nibble)
{
    return nibble ? "nibble" : "e-code";
}

} // namespace

// Qt Test runs each slot once for every row of the slot with the same name plus _data. The rules
// for cutting and for serial answers are checked directly on the functions that hold them; the
// delivery tests then run a whole upload against a simulated system. Each of those builds its own
// UploadRig on the stack, so counters, faults and shown messages don't carry over from one row to
// the next.
class BlockUploadTest : public QObject
{
    Q_OBJECT

private slots:
    void cutting_data();
    void cutting();
    void mostBlocksOneMessageHolds();
    void unsendableRecords_data();
    void unsendableRecords();
    void whichBlocksWaitForAnAnswer_data();
    void whichBlocksWaitForAnAnswer();
    void serialAnswerCheck_data();
    void serialAnswerCheck();

    void uploadArrivesByteForByte_data();
    void uploadArrivesByteForByte();
    void failedAttemptIsRetried_data();
    void failedAttemptIsRetried();
    void tenFailuresGiveUp_data();
    void tenFailuresGiveUp();
    void refusedBlockEndsTheUpload_data();
    void refusedBlockEndsTheUpload();
    void lineDroppedMidUpload_data();
    void lineDroppedMidUpload();
    void slowTableGetsTheLongerWait();
    void cancelStopsTheUpload();
};

void BlockUploadTest::cutting_data()
{
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<double>>("progress");
    const int one = int(LinkPhase::UploadOne);
    // msg 29, sub-code, phase, seq_no, data_len, status.
    QTest::newRow("60 bytes, nibble")
        << 30 << 2 << true << one << QStringList{"0129FFF100003CFF"} << QList<double>{100};
    // The variants mark the last block differently. Nibble gives it seq_no 0 and leaves the status
    // at FF; e-code keeps counting and sets the status to EF. Here 2 records of 30 bytes make one
    // block of 60 bytes, 3C in hex.
    QTest::newRow("60 bytes, e-code")
        << 30 << 2 << false << one << QStringList{"0129FFF100013CEF"} << QList<double>{100};
    // Three records of 24 bytes fill a block exactly, 72 bytes or 48 in hex, so 144 bytes make two
    // full blocks. Sub-code FF stands on blocks that hold whole records.
    QTest::newRow("6 x 24, nibble")
        << 24 << 6 << true << one << QStringList{"0129FFF1000148FF", "0129FFF1000048FF"}
        << QList<double>{0, 100};
    QTest::newRow("6 x 24, e-code")
        << 24 << 6 << false << one << QStringList{"0129FFF1000148FF", "0129FFF1000248EF"}
        << QList<double>{0, 100};
    // Seven whole records a block, never a split one; the phase of a
    // whole-configuration upload goes along unchanged.
    QTest::newRow("15 x 10, e-code, next table")
        << 10 << 15 << false << int(LinkPhase::UploadNext)
        << QStringList{"0129FFF3000146FF", "0129FFF3000246FF", "0129FFF300030AEF"}
        << QList<double>{0, 100.0 / 3, 100};
    // Three blocks, yet the second one shows 25 and not 33: with an exact fit the progress is
    // reckoned in quarters, one step more than there are blocks. The last block shows 100 whatever
    // the steps before it were.
    QTest::newRow("3 x 72, nibble")
        << 72 << 3 << true << one
        << QStringList{"0129FFF1000148FF", "0129FFF1000248FF", "0129FFF1000048FF"}
        << QList<double>{0, 25, 100};
    // A record above 72 bytes is split, and its parts never share a block with the next record:
    // 100 bytes go as 72 and 28, 48 and 1C in hex. The sub-code counts the parts still to come, 01
    // and then 00, and starts again with each record, while seq_no runs on over all of them.
    QTest::newRow("2 x 100, nibble") << 100 << 2 << true << one
                                     << QStringList{"012901F1000148FF", "012900F100021CFF",
                                                    "012901F1000348FF", "012900F100001CFF"}
                                     << QList<double>{0, 25, 50, 100};
    QTest::newRow("2 x 100, e-code") << 100 << 2 << false << one
                                     << QStringList{"012901F1000148FF", "012900F100021CFF",
                                                    "012901F1000348FF", "012900F100041CEF"}
                                     << QList<double>{0, 25, 50, 100};
    // An exact multiple of 72 has a part fewer than its sub-code suggests.
    QTest::newRow("2 x 144, e-code") << 144 << 2 << false << one
                                     << QStringList{"012902F1000148FF", "012900F1000248FF",
                                                    "012902F1000348FF", "012900F1000448EF"}
                                     << QList<double>{0, 100.0 / 6, 200.0 / 6, 100};
    // One byte over two full parts: 72, 72 and 1, with sub-codes 02, 01 and 00. Here the sub-code
    // does match the number of parts, so the progress moves in thirds.
    QTest::newRow("145, nibble") << 145 << 1 << true << one
                                 << QStringList{"012902F1000148FF", "012901F1000248FF",
                                                "012900F1000001FF"}
                                 << QList<double>{0, 100.0 / 3, 100};
}

void BlockUploadTest::cutting()
{
    QFETCH(int, recordSize);
    QFETCH(int, count);
    QFETCH(bool, nibble);
    QFETCH(int, phase);
    QFETCH(QStringList, headers);
    QFETCH(QList<double>, progress);
    const QByteArray data = records(recordSize, count);
    const auto blocks = cutUploadBlocks(kMsg, LinkPhase(phase), recordSize, data,
                                        nibble ? ProtocolVariant::Nibble : ProtocolVariant::ECode);
    QVERIFY(blocks.ok());
    QList<QByteArray> cut;
    QList<double> shown;
    QByteArray joined;
    for (const UploadBlock& block : *blocks) {
        cut << headerOf(block.msg);
        shown << block.progress;
        joined += block.msg.data();
        // The data area behind the records is filled with 0xFF.
        const QByteArray bytes = block.msg.toByteArray();
        // The comparison runs to the end of the message, so it also fixes the length: a short
        // block still takes up the header and the full data area.
        QCOMPARE(bytes.mid(kLinkHeaderSize + block.msg.dataLen()),
                 QByteArray(kLinkDataSize - block.msg.dataLen(), char(0xFF)));
    }
    QCOMPARE(hexHeaders(cut), headers);
    // The data of all blocks joined in order must give back the input, which rules out records
    // lost, repeated or reordered by the cut.
    QCOMPARE(joined, data);
    // The sizes are compared first so that the loop can index both lists. The values are compared
    // one by one because QCOMPARE allows doubles a small rounding difference, which thirds and
    // sixths need.
    QCOMPARE(shown.size(), progress.size());
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown[i], progress[i]);
}

void BlockUploadTest::mostBlocksOneMessageHolds()
{
    // Records of 72 bytes fill one block each, so the number of records is the number of blocks.
    // The last one carries seq_no 7FFF, the highest number a block may have, and
    // unsendableRecords() covers one block more.
    const auto blocks =
        cutUploadBlocks(kMsg, LinkPhase::UploadOne, 72, QByteArray(72 * kMaxUploadBlocks, 'x'),
                        ProtocolVariant::ECode);
    QVERIFY(blocks.ok());
    QCOMPARE(blocks->size(), kMaxUploadBlocks);
    QCOMPARE(hexHeaders({headerOf(blocks->last().msg)}), QStringList{"0129FFF17FFF48EF"});
}

void BlockUploadTest::unsendableRecords_data()
{
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("bytes");
    QTest::newRow("record size 0") << 0 << 10;
    // The 256 bytes are exactly one record, so it is the record size itself that is turned down
    // and not a remainder.
    QTest::newRow("record size 256") << 256 << 256;
    // 25 bytes are two records of 10 and half a third one.
    QTest::newRow("part of a record") << 10 << 25;
    QTest::newRow("no records") << 10 << 0;
    QTest::newRow("a block more than seq_no counts") << 72 << 72 * (kMaxUploadBlocks + 1);
}

void BlockUploadTest::unsendableRecords()
{
    QFETCH(int, recordSize);
    QFETCH(int, bytes);
    UploadRig rig(kLan, false);
    QVERIFY(rig.goOnLine());
    // The login has already put messages into this list, so its length is taken now; an unchanged
    // length afterwards proves that nothing of the upload was sent.
    const int received = int(rig.system.engine().received.size());
    // The wait message is put up first so that the last check means something: the failing upload
    // has to take it down.
    rig.ui.wait.ShowWaitMessage(QStringLiteral("table"), QStringLiteral("6025"));

    const Result<void> result = rig.upload(recordSize, QByteArray(bytes, 'x'));
    QVERIFY(!result);
    QVERIFY(result.error().code == UploadErrc::Unsendable);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QCOMPARE(rig.system.engine().received.size(), received);
    QCOMPARE(rig.ui.messageLog.shown.size(), 1);
    // Only the first and last lines of the message are fixed. What stands between them depends on
    // why the records can't be sent.
    QVERIFY(rig.ui.messageLog.shown[0].startsWith(QStringLiteral("2300\r\n")));
    QVERIFY(rig.ui.messageLog.shown[0].endsWith(QStringLiteral(" / 2301")));
    QVERIFY(!rig.ui.wait.shown);
}

void BlockUploadTest::whichBlocksWaitForAnAnswer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<QList<int>>("waiting");
    QList<int> all;
    // Positions count from 1, as the blocks do, so for kinds that wait at every block the expected
    // list is simply 1 to 30.
    for (int i = 1; i <= 30; ++i)
        all << i;
    // Thirty blocks; the last is numbered 0 in the nibble variant.
    QTest::newRow("kind 17, nibble") << 17 << true << QList<int>{24, 30};
    QTest::newRow("kind 17, e-code") << 17 << false << QList<int>{24};
    QTest::newRow("kind 18, e-code") << 18 << false << QList<int>{24};
    QTest::newRow("kind 16") << 16 << false << all;
    QTest::newRow("kind 19, nibble") << 19 << true << all;
}

void BlockUploadTest::whichBlocksWaitForAnAnswer()
{
    QFETCH(int, kind);
    QFETCH(bool, nibble);
    QFETCH(QList<int>, waiting);
    const auto blocks = cutUploadBlocks(kMsg, LinkPhase::UploadOne, 72, records(72, 30),
                                        nibble ? ProtocolVariant::Nibble : ProtocolVariant::ECode);
    QList<int> waited;
    for (int i = 0; i < blocks->size(); ++i)
        if (awaitsSerialUploadAnswer(blocks->at(i).msg, quint8(kind)))
            waited << i + 1;
    QCOMPARE(waited, waiting);
}

void BlockUploadTest::serialAnswerCheck_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");
    // Answers to block 1 of message 29 with sub-code 1.
    QTest::newRow("e-code acknowledgement") << QByteArray("012901F1000100E1") << true;
    QTest::newRow("nibble acknowledgement") << QByteArray("012901F100000001") << true;
    QTest::newRow("seq_no and phase are not compared") << QByteArray("012901FF00070001") << true;
    // The block was sent with sub-code 01, so an acknowledgement naming FF belongs to some other
    // block and must not be taken for this one.
    QTest::newRow("another sub-code") << QByteArray("0129FFF1000100E1") << false;
    QTest::newRow("another message") << QByteArray("012A01F1000100E1") << false;
    QTest::newRow("no data") << QByteArray("012901F1000100E0") << false;
    QTest::newRow("nibble no data") << QByteArray("012901F100000000") << false;
    // The nibble status has to be compared as a whole byte. Looking at its low half alone would
    // take 0x21 for an acknowledgement, since that also ends in 1.
    QTest::newRow("nibble busy") << QByteArray("012901F100000003") << false;
    // Only the exact codes: a nibble status naming a family is no answer.
    QTest::newRow("0x21") << QByteArray("012901F100000021") << false;
}

void BlockUploadTest::serialAnswerCheck()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);
    // Only the eight header bytes are given, for the block and for the answer alike, as the check
    // looks at nothing behind the header.
    const LinkMsg block = LinkMsg::fromBytes(QByteArray::fromHex("012901F1000148FF"));
    QCOMPARE(acceptsUploadBlock(block, LinkMsg::fromBytes(QByteArray::fromHex(answer))), accepted);
}

void BlockUploadTest::uploadArrivesByteForByte_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("count");
    for (const int line : {kSerial, kLan})
        for (const bool nibble : {false, true}) {
            // Records of 100 bytes are split in two, so 30 of them make 60 blocks. The 150 records
            // of 10 bytes go seven to a block: 21 full blocks and one with the last three records.
            QTest::addRow("%s %s, 100-byte records", lineName(line), variantName(nibble))
                << line << nibble << (nibble ? 5 : 2) << 100 << 30;
            QTest::addRow("%s %s, 10-byte records", lineName(line), variantName(nibble))
                << line << nibble << (nibble ? 5 : 2) << 10 << 150;
        }
    // Thirty blocks, of which a serial line waits only at the 24th (and at
    // the last when it is numbered 0).
    QTest::newRow("serial e-code, kind 17") << kSerial << false << 17 << 72 << 30;
    QTest::newRow("serial nibble, kind 17") << kSerial << true << 17 << 72 << 30;
    QTest::newRow("serial e-code, kind 18") << kSerial << false << 18 << 72 << 30;
    QTest::newRow("TCP e-code, kind 18") << kLan << false << 18 << 72 << 30;
}

void BlockUploadTest::uploadArrivesByteForByte()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    QFETCH(int, kind);
    QFETCH(int, recordSize);
    QFETCH(int, count);
    UploadRig rig(line, nibble);
    QVERIFY(rig.goOnLine(kind));
    const QByteArray data = records(recordSize, count);

    QVERIFY(rig.upload(recordSize, data).ok());
    QCOMPARE(rig.linkState(), LinkState::Ok);
    QVERIFY(rig.ui.messageLog.shown.isEmpty());
    // Every block once, in order, none sent again.
    QCOMPARE(hexHeaders(rig.system.engine().uploadHeaders),
             hexHeaders(cutHeaders(recordSize, data, nibble)));
    // The headers alone would not show damaged data, so the bytes the system put together are
    // compared too.
    QCOMPARE(rig.system.engine().uploads.value(kMsg), data);
    // Each answer the system sent was taken.
    if (line == kSerial)
        QCOMPARE(rig.system.serial().repliesCutOff, 0);
    // The last block carries progress 100, so a finished upload leaves the bar at its maximum.
    QCOMPARE(rig.ui.wait.progress, TelephoneLink::kProgressMax);

    // The system answers a later request with what it was sent.
    rig.link->RequestMsgAndWait(kMsg);
    QCOMPARE(rig.linkState(), LinkState::Ok);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    QCOMPARE(rig.decoded.last(), (std::pair<int, QByteArray>(kMsg, data)));
}

void BlockUploadTest::failedAttemptIsRetried_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<int>("fault");
    QTest::newRow("serial e-code, another sub-code") << kSerial << false << int(WrongSubcode);
    QTest::newRow("serial nibble, another sub-code") << kSerial << true << int(WrongSubcode);
    QTest::newRow("serial nibble, no data") << kSerial << true << int(NoData);
    // A refusal over serial is a wrong answer like any other: asked again.
    QTest::newRow("serial e-code, refused") << kSerial << false << int(Refused);
    QTest::newRow("serial e-code, no answer") << kSerial << false << int(NoAnswer);
    // Over TCP a status answer other than an acknowledgement is no delivery.
    QTest::newRow("TCP e-code, no data") << kLan << false << int(NoData);
    QTest::newRow("TCP nibble, no data") << kLan << true << int(NoData);
    QTest::newRow("TCP e-code, busy") << kLan << false << int(Busy);
    QTest::newRow("TCP nibble, no answer") << kLan << true << int(NoAnswer);
}

void BlockUploadTest::failedAttemptIsRetried()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    QFETCH(int, fault);
    UploadRig rig(line, nibble);
    QVERIFY(rig.goOnLine());
    // Two records of 100 bytes make four blocks. With two spoiled answers the system must see six:
    // the first block three times, then the other three once each.
    const QByteArray data = records(100, 2);
    setFault(rig.system.faults(), Fault(fault), 2);

    QVERIFY(rig.upload(100, data).ok());
    QCOMPARE(rig.linkState(), LinkState::Ok);
    QVERIFY(rig.ui.messageLog.shown.isEmpty());
    // The first block twice more, then the others once.
    QList<QByteArray> headers = cutHeaders(100, data, nibble);
    headers.insert(0, 2, headers.first());
    QCOMPARE(hexHeaders(rig.system.engine().uploadHeaders), hexHeaders(headers));
    QCOMPARE(rig.system.engine().uploads.value(kMsg), data);
}

void BlockUploadTest::tenFailuresGiveUp_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<int>("fault");
    QTest::newRow("serial, another sub-code") << kSerial << false << int(WrongSubcode);
    QTest::newRow("TCP, no data") << kLan << true << int(NoData);
    QTest::newRow("TCP, busy") << kLan << false << int(Busy);
}

void BlockUploadTest::tenFailuresGiveUp()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    QFETCH(int, fault);
    UploadRig rig(line, nibble);
    QVERIFY(rig.goOnLine());
    // Two records of 30 bytes fit a block, so there are five blocks in all; the later four must
    // not appear in what the system received.
    const QByteArray data = records(30, 10);
    setFault(rig.system.faults(), Fault(fault), 1000);
    rig.ui.wait.ShowWaitMessage(QStringLiteral("table"), QStringLiteral("6025"));

    const Result<void> result = rig.upload(30, data);
    QVERIFY(!result);
    // Wrong and busy answers end in the same error as silence would: after ten attempts, the block
    // counts as not answered. Only a refusal is told apart, in refusedBlockEndsTheUpload().
    QVERIFY(result.error().code == UploadErrc::NoAnswer);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QCOMPARE(rig.ui.messageLog.shown, QStringList{"2300 / 2301"});
    QVERIFY(!rig.ui.wait.shown);
    // Ten copies of the first header fix both the number of attempts and that no later block is
    // tried after them.
    const QList<QByteArray> first(10, cutHeaders(30, data, nibble).first());
    QCOMPARE(hexHeaders(rig.system.engine().uploadHeaders), hexHeaders(first));
    QVERIFY(!rig.system.engine().uploads.contains(kMsg));
}

void BlockUploadTest::refusedBlockEndsTheUpload_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<int>("sent"); // times the refused block went
    // Over TCP the first refusal is final; over serial the block is asked
    // for again, and the last answer says what became of it.
    QTest::newRow("TCP e-code") << kLan << false << 1;
    QTest::newRow("TCP nibble") << kLan << true << 1;
    QTest::newRow("serial e-code") << kSerial << false << 10;
    QTest::newRow("serial nibble") << kSerial << true << 10;
}

// The system refuses the first block: the upload stops there, says that
// the system refused it and holds nothing of it, and sends no later block.
void BlockUploadTest::refusedBlockEndsTheUpload()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    QFETCH(int, sent);
    UploadRig rig(line, nibble);
    QVERIFY(rig.goOnLine());
    const QByteArray data = records(72, 3);
    rig.ui.wait.ShowWaitMessage(QStringLiteral("table"), QStringLiteral("6025"));
    setFault(rig.system.faults(), Refused, 1000);

    const Result<void> result = rig.upload(72, data);
    QVERIFY(!result);
    QVERIFY(result.error().code == UploadErrc::Refused);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    // The refusal adds its own line, text 9706, to the message that otherwise reads "2300 / 2301".
    QCOMPARE(rig.ui.messageLog.shown, QStringList{"2300\r\n9706 / 2301"});
    QVERIFY(!rig.ui.wait.shown);
    const QList<QByteArray> first(sent, cutHeaders(72, data, nibble).first());
    QCOMPARE(hexHeaders(rig.system.engine().uploadHeaders), hexHeaders(first));
    QVERIFY(!rig.system.engine().uploads.contains(kMsg));
}

void BlockUploadTest::lineDroppedMidUpload_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("serial e-code")
        << kSerial << false << int(UploadErrc::NotAccepted) << QStringLiteral("2300 / 2301");
    QTest::newRow("serial nibble")
        << kSerial << true << int(UploadErrc::NotAccepted) << QStringLiteral("2300 / 2301");
    // Closed by the system: said as such, not as a connection never made.
    QTest::newRow("TCP e-code") << kLan << false << int(UploadErrc::NoConnection)
                                << QStringLiteral("2279 / 2280");
}

void BlockUploadTest::lineDroppedMidUpload()
{
    QFETCH(int, line);
    QFETCH(bool, nibble);
    QFETCH(int, error);
    QFETCH(QString, message);
    UploadRig rig(line, nibble);
    QVERIFY(rig.goOnLine());
    const QByteArray data = records(72, 5);
    // Set after the login. The system takes two of the five blocks and then drops the line, so the
    // third is the first to go unanswered.
    rig.system.faults().dropAfterUploadBlocks = 2;

    const Result<void> result = rig.upload(72, data);
    QVERIFY(!result);
    QVERIFY(result.error().code == UploadErrc(error));
    QCOMPARE(rig.linkState(), LinkState::Failed);
    QCOMPARE(rig.ui.messageLog.shown, QStringList{message});
    // The engine lists only the blocks it handled before the drop, while receivedIds() below also
    // counts the one that arrived at the dead line. Hence two here and three there.
    QCOMPARE(hexHeaders(rig.system.engine().uploadHeaders),
             hexHeaders(cutHeaders(72, data, nibble).mid(0, 2)));
    // The third block met the dead line; nothing went out after it.
    QCOMPARE(rig.receivedIds().count(kMsg), 3);
    QVERIFY(!rig.system.engine().uploads.contains(kMsg));
}

void BlockUploadTest::slowTableGetsTheLongerWait()
{
    // Message 41 of a kind 17 system answers later than a serial silence
    // lasts, within the reply interval.
    UploadRig rig(kSerial, false);
    QVERIFY(rig.goOnLine(17));
    // Five eighths of the reply interval: with an interval of 800 ms the answer would come after
    // 500 ms. The fraction follows the test timings, so it has to stay above the serial silence
    // and below the interval if those change.
    rig.system.faults().delayMs = int(fastTimings().replyWait.count() * 5 / 8);
    // Over serial, kind 17 with e-code waits only at the 24th block. 25 blocks thus give one slow
    // answer to wait for and one block that may go only after it. Giving up too early would send
    // the 24th again and break the header comparison.
    const QByteArray data = records(72, 25);

    QVERIFY(rig.upload(72, data, 41).ok());
    QCOMPARE(hexHeaders(rig.system.engine().uploadHeaders),
             hexHeaders(cutHeaders(72, data, false, 41)));
    QCOMPARE(rig.system.engine().uploads.value(41), data);
    // The longer wait holds for the upload only; afterwards the serial line must be back at its
    // usual silence.
    QCOMPARE(rig.link->sio().silence(), fastTimings().sioSilence);
}

void BlockUploadTest::cancelStopsTheUpload()
{
    UploadRig rig(kLan, false);
    QVERIFY(rig.goOnLine());
    rig.system.faults().unansweredUploads = 1000;
    // The timer fires in this same thread while upload() waits for the answer, so the cancel is
    // seen only because that wait keeps handling events. The 100 ms must fall within the first
    // wait: a second attempt would make the header count 2.
    QTimer::singleShot(100ms, [&rig] { rig.state.gUserCancel = true; });

    const Result<void> result = rig.upload(72, records(72, 3));
    QVERIFY(!result);
    QVERIFY(result.error().code == UploadErrc::Cancelled);
    QCOMPARE(rig.linkState(), LinkState::Failed);
    // A cancel is the user's own wish, so unlike the other failures it puts up no message,
    // although the link still ends as Failed.
    QVERIFY(rig.ui.messageLog.shown.isEmpty());
    QCOMPARE(rig.system.engine().uploadHeaders.size(), 1);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included at the end, after the full definition.
VARNIK_TEST_GUILESS_MAIN(BlockUploadTest)
} // namespace block_upload_test
#include "block_upload_test.moc"
