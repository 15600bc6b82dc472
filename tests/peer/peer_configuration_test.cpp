// The configuration the simulated system holds: read from a file, replaced
// by uploads, served to requests, and the faults that fail a transfer run.

#include <QtTest>

#include "support/test_main.h"

#include "peer_bytes.h"
#include "peer_config.h"
#include "peer_engine.h"

namespace peer_configuration_test {

using namespace peer;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray fill72()
{
    return QByteArray(kDataArea, char(0xFF));
}

// Phase 0xF0 keeps the block off the engine's upload path, and status 0xEF keeps this block
// without data from being counted as an acknowledgement.
QByteArray request(quint8 id)
{
    return block({id, 0xFF, kPhaseRequest, 1, 0xEF});
}

// Block `seq` of an upload; the last one marked as the variant marks it.
QByteArray uploadBlock(quint8 id, quint8 phase, quint16 seq, const QByteArray& data, bool last,
                       bool nibble = false)
{
    // With seq 2, a last nibble block goes out with seq 0 and status 0xFF, a last E-code block
    // with seq 2 and status 0xEF.
    Header header{id, 0xFF, phase, seq, 0xFF};
    if (last && nibble)
        header.seq = 0;
    else if (last)
        header.status = 0xEF;
    QByteArray msg = block(header, data);
    msg[6] = char(data.size());
    return msg;
}

// The data a table reply carries, blocks joined.
QByteArray served(PeerEngine& engine, quint8 id)
{
    // Byte 6 says how much of each block is data, so the 0xFF filling stays out and a bare status
    // reply gives an empty result. Each call is a real request and uses up fault counters like any
    // other.
    QByteArray data;
    for (const QByteArray& msg : engine.handle(request(id)).reply.blocks)
        data += msg.mid(kHeader, byteAt(msg, 6));
    return data;
}

// Bytes that show where each block of a table starts.
QByteArray counting(int n, char first = 0)
{
    // In counting(100) the second block starts with 72, so a lost, doubled or swapped block shows
    // in the comparison.
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes.append(char(first + i));
    return bytes;
}

} // namespace

class PeerConfigurationTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void configurationFile_data();
    void configurationFile();
    void uploadReplacesOneTableWithItsPhase_data();
    void uploadReplacesOneTableWithItsPhase();
    void failedMessageId_data();
    void failedMessageId();
    void alteredTableIsServedWithOneByteChanged();
    void dropAfterBlocksOfRun_data();
    void dropAfterBlocksOfRun();

private:
    PeerConfig m_config;
    PeerFaults m_faults;
};

void PeerConfigurationTest::init()
{
    // Qt Test runs this before each data row too, so tables and used-up counters of one row do not
    // reach the next.
    m_config = PeerConfig();
    m_faults = PeerFaults();
}

void PeerConfigurationTest::configurationFile_data()
{
    QTest::addColumn<QByteArray>("file");
    // "id=hex" pairs read, or empty when the file is refused.
    QTest::addColumn<QStringList>("tables");
    // The expected list is in id order, not file order, because QMap sorts its keys. The row also
    // covers a blank line, a hex id, spaces between bytes, a CRLF ending and a table that needs
    // two blocks.
    QTest::newRow("tables") << QByteArray("135:0102ff\n\n0x10: 00 11 22\r\n200:" +
                                          counting(100).toHex() + "\n")
                            << QStringList{"16=001122", "135=0102ff",
                                           "200=" + QString::fromLatin1(counting(100).toHex())};
    // A null QByteArray, unlike an empty one, makes the test create no file at all.
    QTest::newRow("missing file") << QByteArray() << QStringList();
    // The first line is good on purpose: the whole file must be refused, with table 1 not loaded
    // either.
    QTest::newRow("odd digits") << QByteArray("1:01\n135:012\n") << QStringList();
    QTest::newRow("not hex") << QByteArray("135:01zz\n") << QStringList();
    QTest::newRow("no bytes") << QByteArray("135:\n") << QStringList();
    QTest::newRow("id above 255") << QByteArray("256:01\n") << QStringList();
    QTest::newRow("no colon") << QByteArray("0102\n") << QStringList();
    QTest::newRow("id twice") << QByteArray("1:01\n1:02\n") << QStringList();
}

void PeerConfigurationTest::configurationFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, tables);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.cfg"));
    if (!file.isNull()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // Shows what loading does to tables already held: a refused file must leave 7 in place, a good
    // one must remove it.
    m_config.tables.insert(7, "held");
    const QString error = loadTables(path, m_config);
    if (tables.isEmpty()) {
        QVERIFY(!error.isEmpty());
        QCOMPARE(m_config.tables.keys(), QList<quint8>{7});
        return;
    }
    QCOMPARE(error, QString());
    // Read back through requests rather than from the map, so splitting into blocks and joining
    // them is tested as well.
    PeerEngine engine(m_config, m_faults);
    QStringList read;
    for (const quint8 id : m_config.tables.keys())
        read << QStringLiteral("%1=%2").arg(id).arg(
            QString::fromLatin1(served(engine, id).toHex()));
    QCOMPARE(read, tables);
}

void PeerConfigurationTest::uploadReplacesOneTableWithItsPhase_data()
{
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<int>("phase");
    // With the 0xF3 of the second table below, the rows cover each phase from 0xF1 to 0xF4 that
    // the engine takes as an upload.
    QTest::newRow("first of a run, e-code") << false << 0xF2;
    QTest::newRow("last of a run, nibble") << true << 0xF4;
    QTest::newRow("one sheet, e-code") << false << 0xF1;
}

void PeerConfigurationTest::uploadReplacesOneTableWithItsPhase()
{
    QFETCH(bool, nibble);
    QFETCH(int, phase);
    m_config.nibble = nibble;
    m_config.tables.insert(41, "old 41");
    m_config.tables.insert(42, "old 42");
    PeerEngine engine(m_config, m_faults);

    // 100 bytes make two blocks, 72 and 28, so there is a half-way state to look at. Counting from
    // 1 keeps the data unlike the old table.
    const QByteArray table = counting(100, 1);
    engine.handle(uploadBlock(41, quint8(phase), 1, table.left(72), false, nibble));
    // Half-way the system still serves what it held.
    QCOMPARE(served(engine, 41), QByteArray("old 41"));
    // Passed as seq 2, which only the E-code variant keeps; the nibble variant sends 0 to mark the
    // end.
    engine.handle(uploadBlock(41, quint8(phase), 2, table.mid(72), true, nibble));
    QCOMPARE(served(engine, 41), table);
    QCOMPARE(served(engine, 42), QByteArray("old 42"));
    QCOMPARE(engine.uploadPhases, (QMap<quint8, quint8>{{41, quint8(phase)}}));

    // The next table of the run keeps its own phase beside it.
    engine.handle(uploadBlock(42, 0xF3, 1, "new", true, nibble));
    QCOMPARE(served(engine, 42), QByteArray("new"));
    QCOMPARE(engine.uploadPhases, (QMap<quint8, quint8>{{41, quint8(phase)}, {42, 0xF3}}));
}

void PeerConfigurationTest::failedMessageId_data()
{
    QTest::addColumn<bool>("nibble");
    QTest::addColumn<bool>("upload");
    // The whole answer to the failed id's message; empty: none.
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("request") << false << false << QByteArray();
    // Header by bytes: 01, id 0x29 (41), sub-code FF, the upload's own phase F2, sequence 0001,
    // length 0, status E0. The nibble row differs in sequence 0 and status 0.
    QTest::newRow("upload, e-code") << false << true << hex("0129FFF2000100E0") + fill72();
    QTest::newRow("upload, nibble") << true << true << hex("0129FFF200000000") + fill72();
}

void PeerConfigurationTest::failedMessageId()
{
    QFETCH(bool, nibble);
    QFETCH(bool, upload);
    QFETCH(QByteArray, answer);
    m_config.nibble = nibble;
    m_config.tables.insert(41, "held 41");
    m_config.tables.insert(42, "held 42");
    m_faults.failMsgId = 41;
    PeerEngine engine(m_config, m_faults);

    const PeerEngine::Answer failed =
        engine.handle(upload ? uploadBlock(41, 0xF2, 1, "new", true, nibble) : request(41));
    QCOMPARE(failed.kind, answer.isEmpty() ? PeerEngine::Kind::Nothing : PeerEngine::Kind::Reply);
    QCOMPARE(failed.reply.blocks, answer.isEmpty() ? QList<QByteArray>() : QList{answer});
    // The engine checks the fault before it gathers the block, so neither its upload record nor
    // the held table may change.
    QVERIFY(!engine.uploads.contains(41));
    QCOMPARE(m_config.tables.value(41), QByteArray("held 41"));

    // Every other id goes through.
    engine.handle(uploadBlock(42, 0xF3, 1, "new", true, nibble));
    QCOMPARE(served(engine, 42), QByteArray("new"));
}

void PeerConfigurationTest::alteredTableIsServedWithOneByteChanged()
{
    m_config.tables.insert(41, "abc");
    m_config.tables.insert(42, "abc");
    m_faults.alteredMsgId = 41;
    m_faults.alteredByte = 1;
    PeerEngine engine(m_config, m_faults);

    // Byte 1 is 'b', 0x62; with its lowest bit flipped it is 0x63, 'c'.
    QCOMPARE(served(engine, 41), QByteArray("acc"));
    QCOMPARE(served(engine, 42), QByteArray("abc"));
    // What the system holds stays as it was sent.
    QCOMPARE(m_config.tables.value(41), QByteArray("abc"));
}

void PeerConfigurationTest::dropAfterBlocksOfRun_data()
{
    QTest::addColumn<int>("blocks");
    // From 0 to 6 the line dies before each of the six blocks in turn, or, at 6, only after the
    // run; -1 never cuts.
    for (const int n : {0, 1, 2, 3, 4, 5, 6, -1})
        QTest::addRow("%d", n) << n;
}

void PeerConfigurationTest::dropAfterBlocksOfRun()
{
    QFETCH(int, blocks);
    // A run of six data blocks: an upload of two, a fetch of three, an
    // upload of one; control messages in between count for nothing.
    m_config.tables.insert(42, counting(150));
    m_faults.runBlocksBeforeDrop = blocks;
    PeerEngine engine(m_config, m_faults);
    // Id 255 is answered before the engine reaches its table code, so it leaves the run counter as
    // it is.
    const QByteArray keepAlive = block({255, 0xFF, kPhaseRequest, 1, 0xEF});

    int through = 0;
    bool dropped = false;
    // Does nothing after a drop, so `through` counts only blocks that passed before the line died.
    const auto upload = [&](quint8 id, quint16 seq, bool last) {
        if (dropped)
            return;
        const PeerEngine::Answer answer = engine.handle(uploadBlock(id, 0xF3, seq, "ab", last));
        dropped = answer.kind == PeerEngine::Kind::DropLine;
        through += dropped ? 0 : 1;
    };
    upload(41, 1, false);
    QCOMPARE(engine.handle(keepAlive).kind, PeerEngine::Kind::Reply);
    upload(41, 2, true);
    if (!dropped) {
        const PeerReply reply = engine.handle(request(42)).reply;
        QCOMPARE(reply.blocks.size(), 3);
        // With 3 allowed, the first upload uses two and leaves 1 for a reply of three blocks:
        // dropAfter is 1 and `through` ends at 2 + 1 = 3. The reply still lists all three blocks.
        dropped = reply.dropAfter >= 0;
        through += dropped ? reply.dropAfter : 3;
    }
    upload(43, 1, true);

    const int expected = blocks < 0 ? 6 : std::min(blocks, 6);
    QCOMPARE(through, expected);
    QCOMPARE(dropped, expected < 6);
    // Table 41 is complete only with its second block; a cut before that must leave no finished
    // upload.
    QCOMPARE(engine.uploads.contains(41), expected >= 2);
    // The line goes dead once: a later block is not cut again, save the
    // seventh when six were allowed.
    QCOMPARE(engine.handle(uploadBlock(44, 0xF1, 1, "ab", true)).kind,
             blocks == 6 ? PeerEngine::Kind::DropLine : PeerEngine::Kind::Reply);
}

VARNIK_TEST_GUILESS_MAIN(PeerConfigurationTest)
} // namespace peer_configuration_test
#include "peer_configuration_test.moc"
