// The simulated system's bytes, checked against messages worked out by hand.

#include <QtTest>

#include "support/test_main.h"

#include "modem_emulator.h"
#include "peer_bytes.h"
#include "peer_engine.h"
#include "serial_peer.h"

namespace peer_protocol_test {

using namespace peer;

namespace {

// fromHex() skips characters that are not hex digits, so a typing slip shortens the bytes without
// an error; count the digits when adding a message.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Unused data bytes are FF. After the 8-byte header a message has 72 of them, so header data and
// fill must add up to 72.
QByteArray fill(int n)
{
    return QByteArray(n, char(0xFF));
}

// The PC's E-code login request and a nibble one, worked out by hand.
const QByteArray kECodeLogin = hex("01FE01F0000100EF") + fill(72);
const QByteArray kNibbleLogin = hex("01FE01F0000000FF") + fill(72);

// A table request in either variant's format.
QByteArray request(quint8 id, bool nibble)
{
    // The variants differ in two places: the sequence number is 1 in E-code and 0 in nibble, and
    // the last header byte is EF against FF.
    return hex("01") + QByteArray(1, char(id)) + hex(nibble ? "FFF0000000FF" : "FFF0000100EF") +
           fill(72);
}

} // namespace

// Feeds bytes straight into the engine, the serial peer and the modem emulator and compares what
// they hand back. No socket or pseudo-terminal is involved, so the results do not depend on
// timing.
class PeerProtocolTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so tables and faults set by
    // one do not reach the next. The engines hold references to both members, which is why a test
    // may change them after building its engine.
    void init();
    void loginReplies_data();
    void loginReplies();
    void tableRepliesInBlocks_data();
    void tableRepliesInBlocks();
    void pausesAfterEvery24thBlock();
    void statusReplies_data();
    void statusReplies();
    void acknowledgementsAndLogoff();
    void uploadsAreGathered();
    void framesAreBuiltByHand();
    void serialHandshake();
    void serialFaults();
    void modemDialogue();

private:
    PeerConfig m_config;
    PeerFaults m_faults;
};

void PeerProtocolTest::init()
{
    m_config = PeerConfig();
    m_faults = PeerFaults();
}

// In the E-code reply the length byte 0B counts the 11 identity bytes, and 61 bytes of fill
// complete the 72. The nibble reply has no data: its answer is all in the last header byte, 2 << 4
// | 1 = 0x21.
void PeerProtocolTest::loginReplies_data()
{
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<QByteArray>("requestBytes");
    QTest::addColumn<QByteArray>("expected");
    // Kind code 0x11, version 3.3, country 1, passcode "1234", lock-out 5.
    QTest::newRow("e-code") << false << kECodeLogin
                            << hex("01FE01F000010BE1") + hex("1103030131323334050303") + fill(61);
    // Family 2 in the high nibble, accepted (1) in the low one; the request
    // may come in the other variant's format.
    QTest::newRow("nibble") << true << kECodeLogin << hex("01FE01F000000021") + fill(72);
    QTest::newRow("nibble, nibble request")
        << true << kNibbleLogin << hex("01FE01F000000021") + fill(72);
}

void PeerProtocolTest::loginReplies()
{
    QFETCH(bool, nibble);
    QFETCH(QByteArray, requestBytes);
    QFETCH(QByteArray, expected);
    m_config.nibble = nibble;
    m_config.family = 2;
    PeerEngine engine(m_config, m_faults);
    const PeerEngine::Answer answer = engine.handle(requestBytes);
    QCOMPARE(answer.kind, PeerEngine::Kind::Reply);
    QCOMPARE(answer.reply.blocks, QList<QByteArray>{expected});
    QVERIFY(engine.loggedIn);
}

// E-code numbers the blocks 1, 2, 3 and marks the last with EF. The nibble variant numbers them 1,
// 2, 0: its last block is the one with sequence 0, while the final byte stays 0F. The length bytes
// 48, 48 and 06 are 72, 72 and 6.
void PeerProtocolTest::tableRepliesInBlocks_data()
{
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<QByteArray>("headers");
    // 150 bytes: 72, 72 and 6 in three blocks.
    QTest::newRow("e-code") << false
                            << hex("0187FFF0000148FF") + hex("0187FFF0000248FF") +
                                   hex("0187FFF0000306EF");
    QTest::newRow("nibble") << true
                            << hex("0187FFF00001480F") + hex("0187FFF00002480F") +
                                   hex("0187FFF00000060F");
}

void PeerProtocolTest::tableRepliesInBlocks()
{
    QFETCH(bool, nibble);
    QFETCH(QByteArray, headers);
    m_config.nibble = nibble;
    QByteArray data;
    for (int i = 0; i < 150; ++i)
        data.append(char(i));
    m_config.tables[135] = data;
    PeerEngine engine(m_config, m_faults);
    const PeerReply reply = engine.handle(request(135, nibble)).reply;
    QCOMPARE(reply.blocks.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(reply.blocks[i].left(8), headers.mid(i * 8, 8));
    // The third block starts at byte 2 * 72 = 144 and holds 6 bytes, which leaves 66 to fill.
    QCOMPARE(reply.blocks[2].mid(8), data.mid(144) + fill(66));
    QVERIFY(reply.pauseAfter.isEmpty());
}

void PeerProtocolTest::pausesAfterEvery24thBlock()
{
    m_config.tables[135] = QByteArray(72 * 50, 'x');
    PeerEngine engine(m_config, m_faults);
    const PeerReply reply = engine.handle(request(135, false)).reply;
    QCOMPARE(reply.blocks.size(), 50);
    // The indexes count from 0, so 23 and 47 are the 24th and 48th blocks. The 48th pauses here
    // because two more follow it.
    QCOMPARE(reply.pauseAfter, (QList<int>{23, 47}));
    // Exactly 48 blocks: the 48th is the last and needs no pause.
    m_config.tables[135] = QByteArray(72 * 48, 'x');
    QCOMPARE(engine.handle(request(135, false)).reply.pauseAfter, QList<int>{23});
}

// Only the last header byte tells the answers apart: E0 for no data and E3 for busy in E-code, 00
// and 02 in nibble. The sequence number is 1 or 0 by variant, as in the requests.
void PeerProtocolTest::statusReplies_data()
{
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QByteArray>("header");
    // Status answers carry no data and phase 0xFF; login refusals keep 0xF0.
    QTest::newRow("no data, e-code") << false << 0 << hex("0190FFFF000100E0");
    QTest::newRow("no data, nibble") << true << 0 << hex("0190FFFF00000000");
    QTest::newRow("busy, e-code") << false << 1 << hex("0190FFFF000100E3");
    QTest::newRow("refused, nibble") << true << 2 << hex("0190FFFF00000002");
}

void PeerProtocolTest::statusReplies()
{
    QFETCH(bool, nibble);
    QFETCH(int, fault);
    QFETCH(QByteArray, header);
    m_config.nibble = nibble;
    // The table is there for the busy and refused rows, so those answers must win over data that
    // could be served. The no-data row clears it again.
    m_config.tables[0x90] = "data";
    if (fault == 0)
        m_config.tables.clear();
    m_faults.busyReplies = fault == 1 ? 1 : 0;
    m_faults.refuseRequests = fault == 2;
    PeerEngine engine(m_config, m_faults);
    const PeerReply reply = engine.handle(request(0x90, nibble)).reply;
    QCOMPARE(reply.blocks.size(), 1);
    QCOMPARE(reply.blocks[0], header + fill(72));
}

void PeerProtocolTest::acknowledgementsAndLogoff()
{
    PeerEngine engine(m_config, m_faults);
    // An acknowledgement is known by its last byte, E1 or 01, and both forms count under the same
    // configuration. Without that test this message would pass for a request for table 0x87.
    QCOMPARE(engine.handle(hex("0187FFF0000100E1") + fill(72)).kind, PeerEngine::Kind::Continue);
    QCOMPARE(engine.handle(hex("0187FFF000000001") + fill(72)).kind, PeerEngine::Kind::Continue);
    QCOMPARE(engine.acks, 2);
    // A logoff differs from the login request only in its third byte, 00 instead of 01.
    QCOMPARE(engine.handle(hex("01FE00F0000100EF") + fill(72)).kind, PeerEngine::Kind::Nothing);
    QCOMPARE(engine.logoffs, 1);
    const PeerEngine::Answer alive = engine.handle(hex("01FFFFF0000100EF") + fill(72));
    QCOMPARE(alive.reply.blocks, QList<QByteArray>{hex("01FFFFFF000100E1") + fill(72)});
    QCOMPARE(engine.keepAlives, 1);
    // Anything but an 80-byte main-link message is not read.
    QCOMPARE(engine.handle(hex("01FE01")).kind, PeerEngine::Kind::Nothing);
}

void PeerProtocolTest::uploadsAreGathered()
{
    PeerEngine engine(m_config, m_faults);
    // The length byte 03 limits what is taken to "abc", so the fill never enters the table. FF
    // says that more follows, and the block is acknowledged with its own phase F1.
    const PeerReply first = engine.handle(hex("0129FFF1000103FF") + "abc" + fill(69)).reply;
    QCOMPARE(first.blocks, QList<QByteArray>{hex("0129FFF1000100E1") + fill(72)});
    // EF marks the last block; only then is the table looked for in uploads, joined from both
    // parts.
    engine.handle(hex("0129FFF1000202EF") + "de" + fill(70));
    QCOMPARE(engine.uploads.value(0x29), QByteArray("abcde"));
}

void PeerProtocolTest::framesAreBuiltByHand()
{
    // With no data the length is 0 and so is the XOR, leaving 02, 00 00, 00, 03.
    QCOMPARE(frame({}), hex("0200000003"));
    // XOR of 00 50, the login request's header and 72 x FF (an even count).
    const QByteArray login = frame(kECodeLogin);
    // 80 bytes of message and 5 around them: the start byte, two for the length, the check byte
    // and the end byte.
    QCOMPARE(login.size(), 85);
    QCOMPARE(login.left(3), hex("020050"));
    // 00 ^ 50 gives 50, the header's bytes give E0, and 50 ^ E0 = B0. The 72 fill bytes cancel out
    // in pairs.
    QCOMPARE(login.right(2), hex("B003"));
}

void PeerProtocolTest::serialHandshake()
{
    QByteArray line;
    PeerEngine engine(m_config, m_faults);
    SerialPeer serial(engine, m_faults, [&](const QByteArray& b) { line += b; });

    // 05 asks for the line and 06 grants it; each side must do this before it sends a frame.
    serial.receive(hex("05"));
    QCOMPARE(line, hex("06"));
    line.clear();
    serial.receive(frame(kECodeLogin));
    // The frame is acknowledged and the reply is announced at once.
    QCOMPARE(line, hex("0605"));
    line.clear();
    serial.receive(hex("06"));
    // 00 50, the reply header and identity, 61 x FF (odd): check byte 5B.
    QCOMPARE(line, frame(engine.handle(kECodeLogin).reply.blocks[0]));
    // Length 50 and header E5 give B5, the identity's 11 turns that into A4, and the one FF left
    // of the odd fill makes it 5B.
    QCOMPARE(line.right(2), hex("5B03"));
    line.clear();
    serial.receive(hex("15"));
    QCOMPARE(line, hex("05")); // a NAK brings the frame again, ENQ first
    line.clear();
    serial.receive(hex("06"));
    QCOMPARE(line.size(), 85);
    line.clear();
    serial.receive(hex("06"));
    QCOMPARE(line, QByteArray()); // the reply is over
}

void PeerProtocolTest::serialFaults()
{
    QByteArray line;
    PeerEngine engine(m_config, m_faults);
    SerialPeer serial(engine, m_faults, [&](const QByteArray& b) { line += b; });
    m_faults.nakFrames = 1;
    m_faults.garbleFrames = 1;
    // The frame is sound, but the fault has it refused once: 06 answers the ENQ and 15 the frame.
    serial.receive(hex("05") + frame(kECodeLogin));
    QCOMPARE(line, hex("0615"));
    line.clear();
    // ENQ, the repeated frame and the PC's grant arrive in one piece, so the peer has to take them
    // apart itself. It answers 06, 06, 05 and then sends its frame.
    serial.receive(hex("05") + frame(kECodeLogin) + hex("06"));
    const QByteArray good = frame(engine.handle(kECodeLogin).reply.blocks[0]);
    QCOMPARE(line.left(3), hex("060605"));
    QCOMPARE(line.mid(3).size(), 85);
    // The garbled frame keeps its length and its end byte; only the content differs, so the PC has
    // to find the damage by checking.
    QVERIFY(line.mid(3) != good);
    QCOMPARE(line.right(1), hex("03"));
    // A frame whose own check byte is wrong is refused.
    line.clear();
    QByteArray bad = frame(kECodeLogin);
    // The check byte is at index 83, behind the start byte, two length bytes and 80 of message.
    // The single forced NAK was used up above, so the refusal comes from this byte.
    bad[83] = char(bad[83] ^ 1);
    serial.receive(hex("05") + bad);
    QCOMPARE(line, hex("0615"));
}

void PeerProtocolTest::modemDialogue()
{
    ModemConfig config;
    QByteArray toPc;
    QByteArray toSystem;
    ModemEmulator modem(
        config, [&](const QByteArray& b) { toPc += b; },
        [&](const QByteArray& b) { toSystem += b; });
    modem.receive("ATZ0\r\n");
    // The command comes back as an echo before the result.
    QCOMPARE(toPc, QByteArray("ATZ0\r\n\r\nOK\r\n"));
    toPc.clear();
    modem.receive("ATDT5551234\r\n");
    QVERIFY(toPc.endsWith("\r\nCONNECT 19200\r\n"));
    QCOMPARE(modem.dialled, QStringLiteral("5551234"));
    QVERIFY(modem.isConnected());
    modem.receive(hex("05"));
    // Only the byte sent after CONNECT got through; the AT commands stayed with the modem.
    QCOMPARE(toSystem, hex("05"));

    config.dialResult = "NO CARRIER";
    ModemEmulator failing(
        config, [&](const QByteArray& b) { toPc += b; },
        [&](const QByteArray& b) { toSystem += b; });
    toPc.clear();
    // A carriage return alone ends a command, too.
    failing.receive("ATDT1\r");
    QVERIFY(toPc.endsWith("\r\nNO CARRIER\r\n"));
    QVERIFY(!failing.isConnected());
}

VARNIK_TEST_GUILESS_MAIN(PeerProtocolTest)
} // namespace peer_protocol_test
#include "peer_protocol_test.moc"
