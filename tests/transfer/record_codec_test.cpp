// The record codec's decoding: the field rules, the common layout walked by
// the widths of the message's db_info row, the layouts of their own, how a
// reply replaces a table, and the link storing replies through the codec.

#include <QtTest>

#include "support/test_main.h"

#include "codec_fixture.h"
#include "link/telephone_link.h"
#include "platform/settings/registry_store.h"
#include "platform/text/code_page.h"
#include "shell/app_state.h"
#include "support/shell_fakes.h"
#include "support/shell_fixture.h"
#include "transfer/record_codec.h"

namespace record_codec_test {

namespace {

const char* const kWorkTables = R"(
CREATE TABLE "100" ("a" SHORT, "b" BYTE DEFAULT 7, "c" TEXT(4), "d" TEXT(4));
CREATE TABLE "101" ("a" BYTE, "b" SHORT DEFAULT 32767, "c" TEXT(8));
CREATE TABLE "102" ("a" BYTE NOT NULL, "b" BYTE);
CREATE TABLE "727" ("index" BYTE, "f1" BYTE DEFAULT 255, "f2" BYTE DEFAULT 0, "f3" BYTE, "f4" BYTE, "f5" BYTE,
                    "f6" BYTE, "prefix" TEXT(1));
CREATE TABLE "20000" ("kind" BYTE, "sys_major" TEXT(5), "sys_minor" TEXT(5), "country" BYTE,
                      "passcode" TEXT(4), "limit" BYTE, "sw_major" TEXT(5), "sw_minor" TEXT(5));
CREATE TABLE "724" ("port_no" SHORT, "device" BYTE DEFAULT 9, "tenant1_no" TEXT(4),
                    "tenant2_no" TEXT(4));
CREATE TABLE "9991" ("port_no" SHORT, "device_id" BYTE, "cabinet" SHORT, "slot" SHORT,
                     "port" SHORT);
CREATE TABLE "850" ("f0" BYTE, "f1" BYTE, "f2" BYTE);
INSERT INTO "100" ("a") VALUES (999);
INSERT INTO "102" ("a", "b") VALUES (1, 1);
INSERT INTO "9991" ("port_no", "device_id") VALUES (3, 41);
INSERT INTO "9991" ("port_no", "device_id") VALUES (3, 42);
INSERT INTO "9991" ("port_no", "device_id") VALUES (200, 15);
)";

} // namespace

class RecordCodecTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fieldRules_data();
    void fieldRules();
    void commonLayout_data();
    void commonLayout();
    void replyReplacesTheTable();
    void valueTheFieldCannotHoldIsLeftOut();
    void failedStoreKeepsTheOldRows();
    void withoutAnApplicableLayoutNothingIsTouched_data();
    void withoutAnApplicableLayoutNothingIsTouched();
    void theFirstApplicableRowIsTheLayout();
    void identityRecordIsTheWholeReply();
    void numberingPlanTakesDevicesFromPortsAndRanges_data();
    void numberingPlanTakesDevicesFromPortsAndRanges();
    void stationGroupsByVersionAndKind_data();
    void stationGroupsByVersionAndKind();
    void cardStatusIsAllBytes();
    void theLinkStoresRepliesOnceTheCodecIsInstalled();

private:
    QStringList rowsOf(const QString& table) { return tableRows(m_state->gWorkDb, table); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
};

void RecordCodecTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<AppState>();
    setIdentity(*m_state, 1, 1);
    const QString layouts =
        layout(1, 100, {2, 0, 4, 4}) + layout(2, 101, {1, 2, 8}, 100) + layout(3, 102, {1, 1}) +
        layout(4, 727, {1, 1, 1, 1, 1, 1, 1, 1}) + layout(254, 20000, {1, 1, 1, 1, 4, 1, 1, 1}) +
        layout(118, 724, {2, 0, 4, 4}) + layout(130, 850, {1, 1, 1}, 5) +
        // Two layouts of one message: the older version's first.
        layout(5, 101, {1, 2, 8}, -1, QStringLiteral("0000000200")) +
        layout(5, 101, {1, 2, 3}, -1, QStringLiteral("0020199999")) +
        // Port ranges of family 1 (kinds 1 to 4): a slot; the number ranges
        // of a new file, without a device, of the internal ports and of the
        // special ports with one special item.
        QStringLiteral(
            "INSERT INTO \"port_info\" (\"syskind\", \"cabinet\", \"slot\", \"type\", \"start\", "
            "\"end\") VALUES (1, 0, 0, 61, 0, 15);\n"
            "INSERT INTO \"port_info\" (\"syskind\", \"cabinet\", \"slot\", \"type\", \"start\", "
            "\"end\") VALUES (1, 200, 255, 200, 0, 5);\n"
            "INSERT INTO \"port_info\" (\"syskind\", \"cabinet\", \"slot\", \"type\", \"start\", "
            "\"end\") VALUES (1, 201, 255, 200, 200, 201);\n"
            "INSERT INTO \"port_info\" (\"syskind\", \"cabinet\", \"slot\", \"type\", \"start\", "
            "\"end\") VALUES (1, 202, 255, 104, 337, 487);\n"
            "INSERT INTO \"item_info\" (\"mmc_no\", \"id\", \"name\") VALUES (724, 2, 'GROUP');\n"
            "INSERT INTO \"port_info\" (\"syskind\", \"cabinet\", \"slot\", \"type\", \"start\", "
            "\"end\") VALUES (2, 0, 0, 77, 16, 31);\n");
    m_state->gSheetInfoDb = makeFromSchema(m_dir->filePath(QStringLiteral("sheetinfo.db")),
                                           QStringLiteral("sheetinfo"), layouts);
    m_state->gWorkDb = makeWithScript(m_dir->filePath(QStringLiteral("work.db")),
                                      QString::fromLatin1(kWorkTables));
}

void RecordCodecTest::cleanup()
{
    m_state.reset();
    m_dir.reset();
}

void RecordCodecTest::fieldRules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("text");
    // Word: high byte first, a high byte of 0x80 and more read as 0x7F.
    // Text: 0xFF a blank, blanks at either end dropped, other bytes kept.
    QTest::newRow("plain") << hex("1234") << "4660" << QString::fromLatin1("\x12\x34");
    QTest::newRow("empty word") << hex("FFFF") << "32767"
                                << "";
    QTest::newRow("highest plain word") << hex("7FFF") << "32767" << QString(QChar(0x7F));
    QTest::newRow("0x8000") << hex("8000") << "32512" << QString(QChar(0x20AC)) + QChar(0);
    QTest::newRow("text then 0xFF") << QByteArray("AB\xFF\xFF", 4) << "16706"
                                    << "AB";
    QTest::newRow("leading blanks") << QByteArray("  AB", 4) << "8224"
                                    << "AB";
    QTest::newRow("all 0xFF") << hex("FFFFFFFF") << "32767"
                              << "";
}

void RecordCodecTest::fieldRules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, word);
    QFETCH(QString, text);
    DecodedRecord record;
    UnpackWordFields(record, 3, 1, bytes, 0);
    QCOMPARE(record.value(3).toString(), word);
    QCOMPARE(UnpackTextField(bytes, int(bytes.size()), 0, CodePage::western()), text);

    // Nothing past the end of the data is read.
    DecodedRecord past;
    UnpackByteFields(past, 0, 2, bytes, int(bytes.size()) - 1);
    QCOMPARE(past.keys(), QList<int>{0});
    QVERIFY(!UnpackTextField(bytes, 2, int(bytes.size()) - 1, CodePage::western()));
}

void RecordCodecTest::commonLayout_data()
{
    QTest::addColumn<int>("msgId");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("rows");
    // Widths 2, 0, 4, 4: 10 bytes a record; field 1 keeps its default.
    QTest::newRow("a width of 0") << 1 << "100"
                                  << QByteArray("\x00\x05"
                                                "201 "
                                                "\xFF\xFF\xFF\xFF",
                                                10)
                                  << QStringList{"5|7|201|<null>"};
    QTest::newRow("a partial record is dropped") << 1 << "100"
                                                 << QByteArray("\x00\x01"
                                                               "A   B   "
                                                               "\x00\x02"
                                                               "C   D   "
                                                               "\x00\x03",
                                                               22)
                                                 << QStringList{"1|7|A|B", "2|7|C|D"};
    QTest::newRow("less than a record empties the table") << 1 << "100"
                                                          << QByteArray("\x00\x01"
                                                                        "A   ",
                                                                        6)
                                                          << QStringList{};
    // Record size 100, widths adding up to 11: the second record starts at
    // byte 11, and 250 bytes make two records.
    QByteArray twoRecords = QByteArray("\x01\x00\x02"
                                       "ONE     "
                                       "\x02\x01\x00"
                                       "TWO     ",
                                       22);
    twoRecords += QByteArray(228, char(0x20));
    QTest::newRow("records follow by their widths")
        << 2 << "101" << twoRecords << QStringList{"1|2|ONE", "2|256|TWO"};
    // No value on the line is stored as a new file has it: the column's
    // default where that is the code itself, else Null; an empty text is
    // no value.
    QTest::newRow("no value as a new file has it")
        << 2 << "101" << QByteArray(11, char(0xFF)) + QByteArray(89, ' ')
        << QStringList{"<null>|32767|<null>"};
    // Field 7 of 727 is a one-character text; a blank one is an empty text.
    // A byte whose column defaults to 0 keeps 255: there it is a value.
    QTest::newRow("one-character text")
        << 4 << "727"
        << hex("0001180305030241"
               "01FFFFFFFFFFFFFF")
        << QStringList{"0|1|24|3|5|3|2|A", "1|255|255|<null>|<null>|<null>|<null>|"};
}

void RecordCodecTest::commonLayout()
{
    QFETCH(int, msgId);
    QFETCH(QString, table);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, rows);
    QVERIFY_RESULT(DecodeMsgToTable(*m_state, quint8(msgId), data));
    QCOMPARE(rowsOf(table), rows);
}

void RecordCodecTest::replyReplacesTheTable()
{
    QCOMPARE(rowsOf(QStringLiteral("100")).size(), 1);
    QVERIFY_RESULT(DecodeMsgToTable(*m_state, 1,
                                    QByteArray("\x00\x07"
                                               "7   8   ",
                                               10)));
    QCOMPARE(rowsOf(QStringLiteral("100")), QStringList{"7|7|7|8"});
}

void RecordCodecTest::valueTheFieldCannotHoldIsLeftOut()
{
    // A word field whose column holds a byte: the value is left out, the
    // record and its other fields are stored.
    QVERIFY_RESULT(m_state->gSheetInfoDb.execute(QStringLiteral(
        "UPDATE \"db_info\" SET \"w1\" = 2, \"record_size\" = 3 WHERE \"msg_id\" = 3")));
    QVERIFY_RESULT(DecodeMsgToTable(*m_state, 3, hex("050102")));
    QCOMPARE(rowsOf(QStringLiteral("102")), QStringList{"5|<null>"});
}

void RecordCodecTest::failedStoreKeepsTheOldRows()
{
    // The first field is required and the layout does not send it: no
    // record can be stored, and the table is not left half written.
    QVERIFY_RESULT(m_state->gSheetInfoDb.execute(
        QStringLiteral("UPDATE \"db_info\" SET \"w0\" = 0 WHERE \"msg_id\" = 3")));
    QVERIFY(!DecodeMsgToTable(*m_state, 3, hex("0102")).ok());
    QCOMPARE(rowsOf(QStringLiteral("102")), QStringList{"1|1"});
}

void RecordCodecTest::withoutAnApplicableLayoutNothingIsTouched_data()
{
    QTest::addColumn<int>("msgId");
    QTest::newRow("message 0") << 0;
    QTest::newRow("keep-alive") << 255;
    QTest::newRow("no row") << 77;
    QTest::newRow("no row for the kind") << 1;
}

void RecordCodecTest::withoutAnApplicableLayoutNothingIsTouched()
{
    QFETCH(int, msgId);
    // Every layout is for kinds 2 to 37; the system is of kind 1.
    QVERIFY_RESULT(m_state->gSheetInfoDb.execute(QStringLiteral(
        "UPDATE \"db_info\" SET \"System\" = '0111111111111111111111111111111111111'")));
    const QStringList before = rowsOf(QStringLiteral("100"));
    (void)DecodeMsgToTable(*m_state, quint8(msgId), QByteArray(10, 'x'));
    QCOMPARE(rowsOf(QStringLiteral("100")), before);
}

void RecordCodecTest::theFirstApplicableRowIsTheLayout()
{
    const QByteArray data("\x01\x00\x02"
                          "ABCDEFGH"
                          " ",
                          12);
    m_state->gDbVersion = 200;
    QVERIFY_RESULT(DecodeMsgToTable(*m_state, 5, data));
    QCOMPARE(rowsOf(QStringLiteral("101")), QStringList{"1|2|ABCDEFGH"});
    // From 2.01 on the text is three bytes and a record six.
    m_state->gDbVersion = 201;
    QVERIFY_RESULT(DecodeMsgToTable(*m_state, 5, data));
    QCOMPARE(rowsOf(QStringLiteral("101")), (QStringList{"1|2|ABC", "68|17734|GH"}));
}

void RecordCodecTest::identityRecordIsTheWholeReply()
{
    // Eight fields from 11 bytes, whatever the row's field count and size;
    // versions arrive as bytes and are kept as text.
    QVERIFY_RESULT(m_state->gSheetInfoDb.execute(QStringLiteral(
        "UPDATE \"db_info\" SET \"fields_cnt\" = 2, \"record_size\" = 3 WHERE \"msg_id\" = 254")));
    QVERIFY_RESULT(DecodeMsgToTable(*m_state, 254, hex("0203030131323334050302")));
    QCOMPARE(rowsOf(QStringLiteral("20000")), QStringList{"2|3|3|1|1234|5|3|2"});
    // A shorter reply is one record of fewer fields.
    QVERIFY_RESULT(DecodeMsgToTable(*m_state, 254, hex("0503020A")));
    QCOMPARE(rowsOf(QStringLiteral("20000")),
             QStringList{"5|<null>|<null>|<null>|<null>|<null>|<null>|<null>"});
}

void RecordCodecTest::numberingPlanTakesDevicesFromPortsAndRanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("device");

    // The first card port of 9991 counts.
    QTest::newRow("a card port") << 1 << 3 << 41;
    // A port of the new file's ranges has the new file's device, whatever
    // its slot range says.
    QTest::newRow("a port of a new file") << 1 << 4 << 255;
    // The card port list's own device of a port past the card layout's
    // ports (paging, 15) is not the plan's.
    QTest::newRow("the internal music on hold") << 1 << 200 << 107;
    QTest::newRow("the internal modem") << 1 << 201 << 108;
    QTest::newRow("a special port") << 1 << 339 << 104;
    QTest::newRow("a port of the slot range alone") << 1 << 7 << 61;
    QTest::newRow("a port of nothing") << 1 << 40 << 255;
    // A kind of no family has no ranges: only the card ports tell.
    QTest::newRow("no family: a card port") << 25 << 3 << 41;
    QTest::newRow("no family: the slot range's port") << 25 << 7 << 255;
    QTest::newRow("no family: the internal port's card port") << 25 << 200 << 15;
}

void RecordCodecTest::numberingPlanTakesDevicesFromPortsAndRanges()
{
    QFETCH(int, kind);
    QFETCH(int, port);
    QFETCH(int, device);
    m_state->gSystemKind = quint8(kind);
    // The device is never read from the reply, and empty station numbers
    // stay empty texts.
    QByteArray data = QByteArray(1, char(port / 256)) + char(port % 256);
    data += QByteArray("207 \xFF\xFF\xFF\xFF", 8);
    QVERIFY_RESULT(DecodeMsgToTable(*m_state, 118, data));
    QCOMPARE(rowsOf(QStringLiteral("724")),
             QStringList{QStringLiteral("%1|%2|207|").arg(port).arg(device)});
}

void RecordCodecTest::stationGroupsByVersionAndKind_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fields");
    QTest::newRow("601 before 1.06") << 601 << 105 << 1 << 57;
    QTest::newRow("601 from 1.06") << 601 << 106 << 1 << 59;
    QTest::newRow("601 from 2.06, kind 16") << 601 << 206 << 16 << 61;
    QTest::newRow("601 from 2.06, kind 19") << 601 << 206 << 19 << 59;
    QTest::newRow("6000 from 1.06") << 6000 << 106 << 1 << 58;
    QTest::newRow("6000 from 1.22") << 6000 << 122 << 1 << 59;
}

void RecordCodecTest::stationGroupsByVersionAndKind()
{
    QFETCH(int, table);
    QFETCH(int, version);
    QFETCH(int, kind);
    QFETCH(int, fields);
    m_state->gDbVersion = version;
    m_state->gSystemKind = quint8(kind);
    QByteArray record;
    for (int i = 0; i < 6; ++i)
        record.append(char(i + 1));
    for (int i = 0; i < 49; ++i)
        record.append(char(0x01)).append(char(i)); // words 256 + i
    record.append("GROUP NAME ", 11);
    record.append(hex("3A3B3C3D3E"));
    const DbInfoRow row{table, 61, 120, {}};
    const QList<DecodedRecord> decoded = decodeRecords(*m_state, row, record);
    QCOMPARE(decoded.size(), 1);
    const DecodedRecord& fieldsRead = decoded.first();
    QCOMPARE(fieldsRead.size(), fields);
    QCOMPARE(fieldsRead.value(5).toInt(), 6);
    QCOMPARE(fieldsRead.value(54).toInt(), 256 + 48);
    QCOMPARE(fieldsRead.value(55).toString(), QStringLiteral("GROUP NAME"));
    QCOMPARE(fieldsRead.value(56).toInt(), 0x3A);
    QCOMPARE(fieldsRead.value(fields - 1).toInt(), 0x3A + fields - 57);
}

void RecordCodecTest::cardStatusIsAllBytes()
{
    // Every field a byte, records at their size apart: 0xFF is no value,
    // Null as in a new file.
    QVERIFY_RESULT(DecodeMsgToTable(*m_state, 130,
                                    hex("0102FF0000"
                                        "0405060000")));
    QCOMPARE(rowsOf(QStringLiteral("850")), (QStringList{"1|2|<null>", "4|5|6"}));
}

void RecordCodecTest::theLinkStoresRepliesOnceTheCodecIsInstalled()
{
    // The link sits below the codec: on its own it stores nothing.
    FakeShellUi ui;
    RegistryStore store(m_dir->path());
    TelephoneLink link(*m_state, ui, store);
    QVERIFY(!link.tableDecoder());

    installRecordCodec(link, *m_state);
    QVERIFY(link.tableDecoder());
    QVERIFY_RESULT(link.tableDecoder()(1, QByteArray("\x00\x07"
                                                     "7   8   ",
                                                     10)));
    QCOMPARE(rowsOf(QStringLiteral("100")), QStringList{"7|7|7|8"});
    // A message without a layout is no reply stored: the link must hear it.
    QVERIFY(!link.tableDecoder()(250, QByteArray(4, '\x01')).ok());
}

VARNIK_TEST_GUILESS_MAIN(RecordCodecTest)
} // namespace record_codec_test
#include "record_codec_test.moc"
