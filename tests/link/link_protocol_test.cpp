// The message, frame and reply rules on bytes alone: no port, no event loop.

#include <QtTest>

#include "support/test_main.h"

#include "link/link_msg.h"
#include "link/modem_answer.h"
#include "link/reply_readers.h"
#include "link/sio_frame.h"

namespace link_protocol_test {

namespace {

QByteArray hex(const char* text)
{
    // fromHex passes over characters that are not hex digits, so a mistyped digit shortens or
    // shifts the bytes instead of failing here; the comparison that uses them shows it.
    return QByteArray::fromHex(text);
}

QByteArray fill(int n)
{
    // Messages are 80 bytes, an 8-byte header and 72 data bytes, with unused data as 0xFF. A
    // header alone therefore takes fill(72), and one with 6 data bytes takes fill(66).
    return QByteArray(n, char(0xFF));
}

// A reply block of `id` with a header given in hex after the id.
QByteArray blockOf(const char* header, const QByteArray& data = {})
{
    // The length byte inside the header is taken as written and is not derived from the data, so a
    // row can claim a length that differs from what it carries. Header and data together must stay
    // within 80 bytes: 8 + 11 leaves 61 bytes of fill.
    QByteArray block = hex(header) + data;
    return block + fill(80 - int(block.size()));
}

// Builds a whole 80-byte block whose length byte is the true size of the data, so the data must
// fit in 72 bytes. The sequence number and status are free, which lets a test send blocks out of
// order, repeated, or marked as last in either variant.
QByteArray dataBlock(quint8 id, quint16 seq, quint8 status, const QByteArray& data)
{
    LinkMsg msg;
    MakeMsgHeader(msg.bytes.data(), id, 0xFF, 0xF0, seq, quint8(data.size()), status);
    // The data starts at byte 8, right behind the header; bytes past its end keep what a new
    // LinkMsg holds there.
    for (int i = 0; i < data.size(); ++i)
        msg.bytes[size_t(8 + i)] = quint8(data[i]);
    return msg.toByteArray();
}

// Feeds every byte to the receiver; the outcome of the last.
SioFrameReceiver::Outcome feedAll(SioFrameReceiver& receiver, QByteArrayView bytes)
{
    // Each byte overwrites the outcome of the one before, so a frame counts as Good here only if
    // its very last byte completes it. With no bytes at all the result is Incomplete.
    auto last = SioFrameReceiver::Outcome::Incomplete;
    for (const char b : bytes)
        last = receiver.feed(quint8(b));
    return last;
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and runs a slot once for each
// row of the slot with the same name plus _data. Each test makes its own readers and receivers, so
// no state passes from one row to the next. The checks climb from message bytes through serial
// frames to whole replies over serial and LAN, and end with login and modem answers.
class LinkProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    void requestsInBothVariants_data();
    void requestsInBothVariants();
    void headerIsBigEndian();
    void statusesAndLastBlocks_data();
    void statusesAndLastBlocks();
    void systemKinds_data();
    void systemKinds();
    void frames();
    void frameReceiver_data();
    void frameReceiver();
    void serialReplyBlocks();
    void serialReplyIgnoresStrangers();
    void serialReplyOutcomes_data();
    void serialReplyOutcomes();
    void serialFirstReplyDecidesTheVariant();
    void serialBlockShortOfItsData_data();
    void serialBlockShortOfItsData();
    void lanReplyInPieces();
    void lanReplyAcknowledgedEvery24thBlock();
    void lanReplyUnpacking();
    void loginReplies_data();
    void loginReplies();
    void modemAnswers_data();
    void modemAnswers();
};

void LinkProtocolTest::requestsInBothVariants_data()
{
    QTest::addColumn<QByteArray>("built");
    QTest::addColumn<QByteArray>("expected");
    const auto e = ProtocolVariant::ECode;
    const auto n = ProtocolVariant::Nibble;
    // The two variants differ in the sequence number and the final status byte of a request:
    // E-code sends 1 and EF, nibble sends 0 and FF. Login and logoff share id FE and differ in the
    // third byte, 01 against 00.
    QTest::newRow("e-code login") << makeLoginMsg(e).toByteArray()
                                  << hex("01FE01F0000100EF") + fill(72);
    QTest::newRow("nibble login") << makeLoginMsg(n).toByteArray()
                                  << hex("01FE01F0000000FF") + fill(72);
    QTest::newRow("e-code logoff")
        << makeLogoffMsg(e).toByteArray() << hex("01FE00F0000100EF") + fill(72);
    QTest::newRow("keep-alive") << makeKeepAliveMsg(n).toByteArray()
                                << hex("01FFFFF0000000FF") + fill(72);
    // Message 135 is 0x87. The acknowledgement carries the id of the reply it answers, and its
    // status is E1 in E-code but 01 in nibble, where the low four bits hold the meaning.
    QTest::newRow("ack, e-code") << makeAckMsg(e, 135).toByteArray()
                                 << hex("0187FFF0000100E1") + fill(72);
    QTest::newRow("ack, nibble") << makeAckMsg(n, 135).toByteArray()
                                 << hex("0187FFF000000001") + fill(72);
    QTest::newRow("table") << makeRequest(e, 141, 0xFF).toByteArray()
                           << hex("018DFFF0000100EF") + fill(72);
    // The key follows the header as ASCII, 30 to 35 for 012345, and the length byte counts its 6
    // characters. The 66 bytes of fill bring the message back to 80.
    QTest::newRow("keyed") << makeRequest(n, 237, 0xFF, "012345").toByteArray()
                           << hex("01EDFFF0000006FF303132333435") + fill(66);
}

void LinkProtocolTest::requestsInBothVariants()
{
    QFETCH(QByteArray, built);
    QFETCH(QByteArray, expected);
    // Compared as spaced hex text, so a failure prints both messages byte by byte.
    QCOMPARE(built.toHex(' '), expected.toHex(' '));
}

void LinkProtocolTest::headerIsBigEndian()
{
    // 300 is 0x012C, a number that needs both bytes, so swapped bytes would read back as 0x2C01.
    // Checking the raw bytes as well as seqNo() catches a writer and a reader that are swapped in
    // the same way.
    const LinkMsg msg = MakeRequestMsg(7, 300, 0, 0xFF);
    QCOMPARE(msg.bytes[4], quint8(0x01));
    QCOMPARE(msg.bytes[5], quint8(0x2C));
    QCOMPARE(msg.seqNo(), quint16(300));
    // The header alone leaves the data where it was.
    QByteArray program(80, 'x');
    // MakeMsgHeader writes through a bare pointer, so the buffer must have room for the 8 header
    // bytes. Here the length byte 0x48 announces the 72 bytes of x that already stand behind it.
    MakeMsgHeader(reinterpret_cast<quint8*>(program.data()), 9, 2, 0xF1, 0x1234, 72, 0xEF);
    QCOMPARE(program.left(8), hex("010902F1123448EF"));
    QCOMPARE(program.mid(8), QByteArray(72, 'x'));
    // A short payload reads as 0xFF beyond its end, and data never past 72 bytes.
    const LinkMsg shortMsg = LinkMsg::fromBytes(hex("0187FFF00000FF0F4142"));
    QCOMPARE(shortMsg.data().size(), 72);
    QCOMPARE(shortMsg.data().left(3), hex("4142FF"));
}

void LinkProtocolTest::statusesAndLastBlocks_data()
{
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("seq");
    QTest::addColumn<int>("read");
    QTest::addColumn<bool>("last");
    // The enum values travel through int columns, so the rows and the comparison in the test both
    // cast them.
    const auto S = [](LinkStatus s) {
        return int(s);
    };
    // In nibble the low four bits decide the status: 0x20 reads as 0, no data, and 0x51 as 1, an
    // acknowledgement. The high four bits may hold something else, such as the system family in a
    // login reply.
    QTest::newRow("nibble no data") << true << 0x20 << 0 << S(LinkStatus::NoData) << true;
    QTest::newRow("nibble ack") << true << 0x51 << 0 << S(LinkStatus::Ack) << true;
    QTest::newRow("nibble refused") << true << 0x12 << 0 << S(LinkStatus::Refused) << true;
    QTest::newRow("nibble busy") << true << 0x03 << 0 << S(LinkStatus::Busy) << true;
    // These two rows differ in the sequence number alone. In nibble, number 0 marks the last
    // block, which is also why the control rows above, all numbered 0, count as last.
    QTest::newRow("nibble data") << true << 0x0F << 5 << S(LinkStatus::Data) << false;
    QTest::newRow("nibble last data") << true << 0x0F << 0 << S(LinkStatus::Data) << true;
    QTest::newRow("e-code no data") << false << 0xE0 << 1 << S(LinkStatus::NoData) << false;
    QTest::newRow("e-code ack") << false << 0xE1 << 1 << S(LinkStatus::Ack) << false;
    // The whole byte counts: the nibble variant's control codes are data.
    QTest::newRow("e-code 0x00") << false << 0x00 << 1 << S(LinkStatus::Data) << false;
    QTest::newRow("e-code 0x01") << false << 0x01 << 1 << S(LinkStatus::Data) << false;
    QTest::newRow("e-code 0x02") << false << 0x02 << 2 << S(LinkStatus::Data) << false;
    QTest::newRow("e-code 0x03") << false << 0x03 << 3 << S(LinkStatus::Data) << false;
    QTest::newRow("e-code refused") << false << 0xE2 << 1 << S(LinkStatus::Refused) << false;
    QTest::newRow("e-code busy") << false << 0xE3 << 1 << S(LinkStatus::Busy) << false;
    // Number 0 does not end an E-code reply; status EF does, whatever the number. A check that
    // mixed up the two rules would cut a reply short or wait for a block that never comes.
    QTest::newRow("e-code data") << false << 0xFF << 0 << S(LinkStatus::Data) << false;
    QTest::newRow("e-code last") << false << 0xEF << 3 << S(LinkStatus::LastData) << true;
    // In nibble 0x21 would be an acknowledgement. Here it is plain data, so the variant must be
    // known before a status is read.
    QTest::newRow("e-code 0x21") << false << 0x21 << 1 << S(LinkStatus::Data) << false;
}

void LinkProtocolTest::statusesAndLastBlocks()
{
    QFETCH(bool, nibble);
    QFETCH(int, status);
    QFETCH(int, seq);
    QFETCH(int, read);
    QFETCH(bool, last);
    const ProtocolVariant variant = nibble ? ProtocolVariant::Nibble : ProtocolVariant::ECode;
    QCOMPARE(int(readStatus(variant, quint8(status))), read);
    // The id 1 and the length 0 are placeholders for this check; the sequence number and the
    // status are what the rows vary.
    QCOMPARE(isLastBlock(variant, MakeRequestMsg(1, quint16(seq), 0, quint8(status))), last);
}

void LinkProtocolTest::systemKinds_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    // The mapping is a table and cannot be turned round: 0x73 and 0xB3 both give 37.
    QTest::newRow("0x10") << 0x10 << 1;
    QTest::newRow("0x13") << 0x13 << 4;
    QTest::newRow("0x22") << 0x22 << 7;
    QTest::newRow("0x43") << 0x43 << 16;
    QTest::newRow("0x50") << 0x50 << 17;
    QTest::newRow("0x63") << 0x63 << 33;
    QTest::newRow("0x73") << 0x73 << 37;
    QTest::newRow("0x90") << 0x90 << 21;
    QTest::newRow("0xA0") << 0xA0 << 30;
    QTest::newRow("0xB3") << 0xB3 << 37;
    // A code with no entry comes back as it was, so 0x14 gives 20 and not an error. A caller
    // cannot tell from the result alone whether a translation took place.
    QTest::newRow("0x14 unchanged") << 0x14 << 0x14;
    QTest::newRow("0x55 unchanged") << 0x55 << 0x55;
    QTest::newRow("0x61 unchanged") << 0x61 << 0x61;
}

void LinkProtocolTest::systemKinds()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    QCOMPARE(int(systemKindFromTypeCode(quint8(code))), kind);
    // These checks use no column and simply repeat with each row. The high four bits choose the
    // kind: 2 gives 5, 3 gives 18 and 4 gives 17. For 5 and 0 there is no kind, and the empty
    // optional says so, unlike the type code above that passes through unchanged.
    QCOMPARE(systemKindFromStatusNibble(0x21), std::optional<quint8>(5));
    QCOMPARE(systemKindFromStatusNibble(0x31), std::optional<quint8>(18));
    QCOMPARE(systemKindFromStatusNibble(0x41), std::optional<quint8>(17));
    QCOMPARE(systemKindFromStatusNibble(0x51), std::nullopt);
    QCOMPARE(systemKindFromStatusNibble(0x01), std::nullopt);
}

void LinkProtocolTest::frames()
{
    // The smallest frame: 02 to start, a two-byte length of 0, the check byte, and 03 to end. The
    // check is the XOR of the length and the payload, so it is 0 here.
    QCOMPARE(makeSioFrame({}), hex("0200000003"));
    const QByteArray login = makeSioFrame(makeLoginMsg(ProtocolVariant::ECode).toByteArray());
    // 85 is the 80-byte message and five bytes around it: start, two for the length, check and
    // end. The length 0x0050 counts the message alone.
    QCOMPARE(login.size(), 85);
    QCOMPARE(login.left(3), hex("020050"));
    // 00 ^ 50 ^ the header bytes; the 72 x FF cancel out.
    QCOMPARE(login.right(2), hex("B003"));
    QVERIFY(CheckFrameBcc(login));
    QByteArray broken = login;
    // Byte 40 lies in the fill of the message. One flipped bit there changes the XOR while the
    // length and the end byte stay right, so the check byte alone has to catch it.
    broken[40] = char(broken[40] ^ 0x10);
    QVERIFY(!CheckFrameBcc(broken));
}

void LinkProtocolTest::frameReceiver_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("payload");
    // The frame for abc is 8 bytes long: 02, 00 03, 61 62 63, the check and 03. The check thus
    // stands at index 6 and the end byte at index 7, which the altered rows below rely on.
    const QByteArray good = makeSioFrame("abc");
    QTest::newRow("good") << good << int(SioFrameReceiver::Outcome::Good) << QByteArray("abc");
    // 06 and 15 come before the start byte. The receiver must drop them and still take the whole
    // frame after them.
    QTest::newRow("noise before STX")
        << hex("0615") + good << int(SioFrameReceiver::Outcome::Good) << QByteArray("abc");
    QTest::newRow("empty") << hex("0200000003") << int(SioFrameReceiver::Outcome::Good)
                           << QByteArray();
    QByteArray badCheck = good;
    badCheck[6] = char(badCheck[6] ^ 1);
    // The wrong check is reported with the end byte, not on the check byte itself; otherwise the
    // byte after it would replace the outcome in feedAll. The payload can still be read after a
    // bad frame, so a caller has to look at the outcome first.
    QTest::newRow("bad check") << badCheck << int(SioFrameReceiver::Outcome::BadCheck)
                               << QByteArray("abc");
    QByteArray badEnd = good;
    badEnd[7] = 0x04;
    QTest::newRow("no ETX") << badEnd << int(SioFrameReceiver::Outcome::BadEnd)
                            << QByteArray("abc");
    // Six bytes hold the start, the length and all of abc, but no check byte. payload() stays
    // empty at that point, so a frame under way does not show its bytes early.
    QTest::newRow("cut short") << good.left(6) << int(SioFrameReceiver::Outcome::Incomplete)
                               << QByteArray();
}

void LinkProtocolTest::frameReceiver()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, outcome);
    QFETCH(QByteArray, payload);
    SioFrameReceiver receiver;
    QCOMPARE(int(feedAll(receiver, bytes)), outcome);
    QCOMPARE(receiver.payload(), payload);
}

void LinkProtocolTest::serialReplyBlocks()
{
    // 50 blocks of E-code data: an ack after the 24th, the 48th and the last.
    VariantChoice variant{ProtocolVariant::ECode, false};
    SioReplyReader reader(135);
    QList<int> acked;
    QByteArray expected;
    for (int seq = 1; seq <= 50; ++seq) {
        // Each block is filled with its own number, so a lost, repeated or misplaced block shows
        // in the final comparison. The last one is short, which checks that its length byte is
        // followed and the fill left out: 49 times 72 plus 5 makes 3533 bytes.
        const QByteArray data(seq == 50 ? 5 : 72, char(seq));
        expected += data;
        const auto step =
            reader.onBlock(dataBlock(135, quint16(seq), seq == 50 ? 0xEF : 0xFF, data), variant);
        QCOMPARE(step.kind, seq == 50 ? SioReplyReader::Step::Done : SioReplyReader::Step::More);
        // The caller sends the acknowledgement; the reader just says when one is due. Block 50 is
        // no multiple of 24 and is acknowledged because it ends the reply.
        if (step.sendAck)
            acked << seq;
    }
    QCOMPARE(acked, (QList<int>{24, 48, 50}));
    QCOMPARE(reader.data(), expected);

    // Nibble: one block numbered 0 is the whole reply.
    VariantChoice nibble{ProtocolVariant::Nibble, false};
    SioReplyReader one(7);
    const auto step = one.onBlock(dataBlock(7, 0, 0x0F, "xyz"), nibble);
    QCOMPARE(step.kind, SioReplyReader::Step::Done);
    QCOMPARE(step.state, LinkState::Ok);
    QVERIFY(step.sendAck);
    QCOMPARE(one.data(), QByteArray("xyz"));
}

void LinkProtocolTest::serialReplyIgnoresStrangers()
{
    VariantChoice variant{ProtocolVariant::ECode, false};
    SioReplyReader reader(135);
    // After this block the reader expects number 2. Each ignored block below must leave that
    // expectation and the collected data as they are.
    QCOMPARE(reader.onBlock(dataBlock(135, 1, 0xFF, "a"), variant).kind,
             SioReplyReader::Step::More);
    // Block 1 again, block 3 too early, another message, a payload too short.
    QCOMPARE(reader.onBlock(dataBlock(135, 1, 0xFF, "b"), variant).kind,
             SioReplyReader::Step::Ignored);
    QCOMPARE(reader.onBlock(dataBlock(135, 3, 0xFF, "c"), variant).kind,
             SioReplyReader::Step::Ignored);
    QCOMPARE(reader.onBlock(dataBlock(136, 2, 0xFF, "d"), variant).kind,
             SioReplyReader::Step::Ignored);
    // Three bytes are fewer than a header, so the block has to be refused before its number or
    // status is read.
    QCOMPARE(reader.onBlock(hex("0187FF"), variant).kind, SioReplyReader::Step::Ignored);
    QCOMPARE(reader.onBlock(dataBlock(135, 2, 0xEF, "e"), variant).kind,
             SioReplyReader::Step::Done);
    // Reaching Done with ae shows that block 2 was still the one awaited after four ignored
    // blocks, and that none of their data was kept.
    QCOMPARE(reader.data(), QByteArray("ae"));
}

void LinkProtocolTest::serialReplyOutcomes_data()
{
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("loginReply");
    QTest::newRow("no data") << false << blockOf("0187FFFF000100E0") << int(LinkState::NoData)
                             << false;
    QTest::newRow("refused") << true << blockOf("0187FFFF00000002") << int(LinkState::Refused)
                             << false;
    QTest::newRow("busy") << false << blockOf("0187FFFF000100E3") << int(LinkState::Busy) << false;
    QTest::newRow("accepted") << false << blockOf("0187FFFF000100E1") << int(LinkState::Ok)
                              << false;
    // An acceptance counts as a login reply for id FE; the same status for message 87 above does
    // not. A refused login ends the reply with Refused and leaves the flag off.
    QTest::newRow("login accepted")
        << true << blockOf("01FE01F000000021") << int(LinkState::Ok) << true;
    QTest::newRow("login refused")
        << true << blockOf("01FE01F000000022") << int(LinkState::Refused) << false;
}

void LinkProtocolTest::serialReplyOutcomes()
{
    QFETCH(bool, nibble);
    QFETCH(QByteArray, block);
    QFETCH(int, state);
    QFETCH(bool, loginReply);
    VariantChoice variant{nibble ? ProtocolVariant::Nibble : ProtocolVariant::ECode, false};
    // The reader takes the id from byte 1 of the block, so the block always answers the awaited
    // message and the status alone decides the outcome.
    SioReplyReader reader{quint8(block[1])};
    const auto step = reader.onBlock(block, variant);
    QCOMPARE(step.kind, SioReplyReader::Step::Done);
    QCOMPARE(int(step.state), state);
    QCOMPARE(step.loginReply, loginReply);
    // Control replies are not acknowledged; the acknowledgement belongs to data blocks.
    QVERIFY(!step.sendAck);
}

void LinkProtocolTest::serialFirstReplyDecidesTheVariant()
{
    // Set to nibble, but the first reply speaks E-code: decided before its
    // status is read, and an accepted login decides again from its status.
    VariantChoice variant{ProtocolVariant::Nibble, true};
    SioReplyReader reader(254);
    // E1 would pass as an acknowledgement in nibble too, since its low four bits are 1. The change
    // of variant is therefore what this part proves. Once decided, detect goes off, so later
    // replies do not reopen the choice.
    const auto step = reader.onBlock(blockOf("01FE01F000010BE1", hex("11")), variant);
    QCOMPARE(variant.variant, ProtocolVariant::ECode);
    QVERIFY(!variant.detect);
    QVERIFY(step.loginReply);

    VariantChoice nibble{ProtocolVariant::ECode, true};
    SioReplyReader login(254);
    // The opposite case: 0x11 is plain data in E-code but an acknowledgement in nibble. The login
    // is recognised only if the variant is settled before the status is read.
    QVERIFY(login.onBlock(blockOf("01FE01F000000011"), nibble).loginReply);
    QCOMPARE(nibble.variant, ProtocolVariant::Nibble);
}

void LinkProtocolTest::serialBlockShortOfItsData_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("holds");
    QTest::addColumn<int>("kind");
    const int ignored = int(SioReplyReader::Step::Ignored);
    const int done = int(SioReplyReader::Step::Done);
    // An accepted login whose eleven identity bytes never came.
    QTest::newRow("login reply, header alone")
        << hex("02000801FE01F000010BE1ED03") << false << ignored;
    QTest::newRow("data block, 2 of 5 bytes")
        << makeSioFrame(hex("01FEFFF0000105EF") + "ab") << false << ignored;
    // A header alone is complete when its length byte is 0: there is nothing more to wait for.
    QTest::newRow("acknowledgement, header alone")
        << makeSioFrame(hex("01FE01F0000100E1")) << true << done;
    QTest::newRow("data block, whole")
        << makeSioFrame(dataBlock(254, 1, 0xEF, "abcde")) << true << done;
}

void LinkProtocolTest::serialBlockShortOfItsData()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, holds);
    QFETCH(int, kind);
    // The frame itself is sound: only its content is short.
    SioFrameReceiver receiver;
    QCOMPARE(feedAll(receiver, frame), SioFrameReceiver::Outcome::Good);
    const QByteArray payload = receiver.payload();
    // Frame length and block length are separate claims, and a Good frame vouches for the first
    // alone. The second must be compared with the bytes that came: 5 claimed and 2 present does
    // not hold.
    QCOMPARE(holdsClaimedData(payload), holds);

    VariantChoice variant{ProtocolVariant::ECode, false};
    SioReplyReader reader(254);
    const auto step = reader.onBlock(payload, variant);
    QCOMPARE(int(step.kind), kind);
    // Two things must be true for a login reply: the claimed data is there and the status is E1.
    // The first row has E1 but no data, and the last has its data but status EF.
    QCOMPARE(step.loginReply, holds && quint8(payload[7]) == 0xE1);
    // The reader must not make up missing data from padding. Every payload here has at least its 8
    // header bytes, so the difference is not negative.
    QVERIFY(reader.data().size() <= payload.size() - 8);
}

void LinkProtocolTest::lanReplyInPieces()
{
    QByteArray reply;
    for (int seq = 1; seq <= 3; ++seq)
        reply += dataBlock(9, quint16(seq), seq == 3 ? 0xEF : 0xFF, QByteArray(10, char(seq)));
    VariantChoice variant{ProtocolVariant::ECode, false};
    LanReplyAssembler assembler;
    int blocks = 0;
    // Pieces of 33 bytes end nowhere near a block boundary.
    LanReplyAssembler::Progress progress;
    // The reply is 240 bytes, so it arrives in eight pieces, the last of 9 bytes. Block 1 ends at
    // byte 80 inside the third piece and block 2 at byte 160 inside the fifth, so the assembler
    // has to keep partial blocks between calls.
    for (int at = 0; at < reply.size(); at += 33) {
        progress = assembler.feed(
            QByteArrayView(reply).sliced(at, std::min<qsizetype>(33, reply.size() - at)), variant);
        // newBlocks counts the blocks finished by this one call, not the total, so the caller adds
        // them up. Most pieces finish none.
        blocks += progress.newBlocks;
        QCOMPARE(progress.complete, at + 33 >= reply.size());
    }
    QCOMPARE(blocks, 3);
    // The buffer keeps the blocks as received, headers and fill included, where the serial reader
    // collects bare data. unpackLanReply is what takes the data out.
    QCOMPARE(assembler.buffer(), reply);
    QCOMPARE(assembler.firstBlock()->seqNo(), quint16(1));
}

void LinkProtocolTest::lanReplyAcknowledgedEvery24thBlock()
{
    VariantChoice variant{ProtocolVariant::Nibble, false};
    LanReplyAssembler assembler;
    QByteArray first;
    // Numbers 1 to 24 leave out 0, so no block here is a last one in nibble. One feed can finish
    // many blocks at once, and acksDue says how many acknowledgements that call earned.
    for (int seq = 1; seq <= 24; ++seq)
        first += dataBlock(9, quint16(seq), 0x0F, "x");
    const auto one = assembler.feed(first, variant);
    QCOMPARE(one.acksDue, 1);
    QVERIFY(!one.complete);
    const auto two = assembler.feed(dataBlock(9, 0, 0x0F, "y"), variant);
    // The last block earns no acknowledgement here, unlike in the serial reader. It is the 25th,
    // and the next one due by count would be the 48th.
    QCOMPARE(two.acksDue, 0);
    QVERIFY(two.complete);
    QCOMPARE(assembler.buffer().size(), 25 * 80);

    // More than any reply can hold.
    LanReplyAssembler flood;
    // One byte over the limit is enough to report overflow.
    QVERIFY(flood.feed(QByteArray(LanReplyAssembler::kMaxBytes + 1, 'x'), variant).overflow);
}

void LinkProtocolTest::lanReplyUnpacking()
{
    // E-code blocks 1, 2, 2 again, 3 (last): the repeated block is skipped.
    QByteArray reply = dataBlock(9, 1, 0xFF, "ab") + dataBlock(9, 2, 0xFF, "cd") +
                       dataBlock(9, 2, 0xFF, "XX") + dataBlock(9, 3, 0xEF, "ef");
    LanReplyData data = unpackLanReply(reply, 9, ProtocolVariant::ECode);
    QCOMPARE(data.data, QByteArray("abcdef"));
    QVERIFY(data.last);
    // Without its last block the reply is incomplete.
    data = unpackLanReply(reply.left(160), 9, ProtocolVariant::ECode);
    QVERIFY(!data.last);
    // A nibble reply: blocks of another message are left out.
    reply = dataBlock(9, 1, 0x0F, "ab") + dataBlock(8, 2, 0x0F, "zz") + dataBlock(9, 0, 0x0F, "c");
    data = unpackLanReply(reply, 9, ProtocolVariant::Nibble);
    QCOMPARE(data.data, QByteArray("abc"));
    QVERIFY(data.last);
}

void LinkProtocolTest::loginReplies_data()
{
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("state"); // -1: left as it is
    QTest::addColumn<int>("kind");  // -1: none
    QTest::addColumn<QByteArray>("identity");
    QTest::addColumn<bool>("released");
    // The first identity byte is a type code and is translated in place: 0x63 becomes 33, which is
    // 0x21. The other ten stay as sent. The length byte 0B sets the size, so the fill does not get
    // into the identity.
    QTest::newRow("e-code kind 0x63")
        << false << blockOf("01FE01F000010BE1", hex("6303030131323334050303")) << -1 << -1
        << hex("2103030131323334050303") << false;
    QTest::newRow("e-code kind 0x55")
        << false << blockOf("01FE01F0000102E1", hex("5503")) << -1 << -1 << hex("5503") << false;
    // Accepted, but with no identity at all: in E-code this is a failed login. The serial reader
    // still passes such a block on as a login reply, so the judgement falls to RxLoginReply.
    QTest::newRow("e-code no data length") << false << blockOf("01FE01F0000100E1")
                                           << int(LinkState::Failed) << -1 << QByteArray() << false;
    QTest::newRow("e-code refused") << false << blockOf("01FE01F0000100E2")
                                    << int(LinkState::Refused) << -1 << QByteArray() << false;
    QTest::newRow("e-code no data") << false << blockOf("01FE01F0000100E0")
                                    << int(LinkState::NoData) << -1 << QByteArray() << false;
    // A nibble reply has no identity data; the kind comes from the high four bits of the status,
    // so 0x21 gives 5. An unknown family still counts as accepted and merely leaves the kind
    // unset.
    QTest::newRow("nibble kind 5")
        << true << blockOf("01FE01F000000021") << -1 << 5 << QByteArray() << false;
    QTest::newRow("nibble unknown family")
        << true << blockOf("01FE01F000000051") << -1 << -1 << QByteArray() << false;
    QTest::newRow("nibble refused") << true << blockOf("01FE01F000000022")
                                    << int(LinkState::Refused) << -1 << QByteArray() << false;
    QTest::newRow("released") << false << blockOf("01FE00F0000100E1") << -1 << -1 << QByteArray()
                              << true;
    // The third byte tells what is answered: 01 a login and 00 a logoff. For 07 nothing is read,
    // so even the refusal in E2 does not change the state.
    QTest::newRow("other sub-code")
        << false << blockOf("01FE07F0000100E2") << -1 << -1 << QByteArray() << false;
}

void LinkProtocolTest::loginReplies()
{
    QFETCH(bool, nibble);
    QFETCH(QByteArray, block);
    QFETCH(int, state);
    QFETCH(int, kind);
    QFETCH(QByteArray, identity);
    QFETCH(bool, released);
    const LoginReply reply = RxLoginReply(
        LinkMsg::fromBytes(block), nibble ? ProtocolVariant::Nibble : ProtocolVariant::ECode);
    // An empty optional means the reply has no say on that field. It becomes -1 here, a value that
    // no quint8 kind can take.
    QCOMPARE(reply.state ? int(*reply.state) : -1, state);
    QCOMPARE(reply.systemKind ? int(*reply.systemKind) : -1, kind);
    QCOMPARE(reply.identity.toHex(), identity.toHex());
    QCOMPARE(reply.released, released);
}

void LinkProtocolTest::modemAnswers_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("word");
    // The modem echoes the dial command before it answers, so text alone is not yet an answer.
    QTest::newRow("nothing yet") << QByteArray("ATDT555\r") << int(ModemAnswer::Pending) << "";
    // An OK answers a command; it says nothing about the call.
    QTest::newRow("bare OK") << QByteArray("\r\nOK\r\n") << int(ModemAnswer::Pending) << "";
    // The word found is given without the speed after it.
    QTest::newRow("connect with speed")
        << QByteArray("ATDT555\r\r\nCONNECT 19200\r\n") << int(ModemAnswer::Connected) << "CONNECT";
    QTest::newRow("busy") << QByteArray("\r\nBUSY\r\n") << int(ModemAnswer::Busy) << "BUSY";
    QTest::newRow("no carrier") << QByteArray("\r\nNO CARRIER\r\n")
                                << int(ModemAnswer::NoConnection) << "NO CARRIER";
    // The word counts as soon as it is there, without waiting for a line end.
    QTest::newRow("no answer") << QByteArray("NO ANSWER") << int(ModemAnswer::NoConnection)
                               << "NO ANSWER";
    QTest::newRow("no dial tone") << QByteArray("NO DIALTONE") << int(ModemAnswer::NoConnection)
                                  << "NO DIALTONE";
    // Position in the text decides, not the order in which words are tried: CONNECT stands first,
    // so the later loss of the carrier does not change the answer.
    QTest::newRow("first word wins")
        << QByteArray("CONNECT 9600\r\nNO CARRIER") << int(ModemAnswer::Connected) << "CONNECT";
    QTest::newRow("letter case counts") << QByteArray("connect") << int(ModemAnswer::Pending) << "";
}

void LinkProtocolTest::modemAnswers()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, kind);
    QFETCH(QString, word);
    const ModemAnswer answer = classifyModemAnswer(reply);
    QCOMPARE(int(answer.kind), kind);
    QCOMPARE(answer.word, word);
}

VARNIK_TEST_APPLESS_MAIN(LinkProtocolTest)
} // namespace link_protocol_test
#include "link_protocol_test.moc"
