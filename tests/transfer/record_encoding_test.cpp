// The record codec's encoding: the field rules, a table's records selected
// in the order the telephone system expects and encoded, and a value that
// cannot be sent stopping the whole table.

#include <QtTest>

#include "support/test_main.h"

#include "codec_fixture.h"
#include "platform/text/code_page.h"
#include "shell/app_state.h"
#include "support/shell_fixture.h"
#include "transfer/record_codec.h"

namespace record_encoding_test {

namespace {

// The event log: item, clear mark, a byte, index, then 136 more fields.
QString eventLogTable()
{
    // The first four columns are named for what the upload selects and sorts by: "clear" and
    // "item" choose the entries, "index" orders them.
    QStringList columns{QStringLiteral("\"item\" BYTE"), QStringLiteral("\"clear\" BYTE"),
                        QStringLiteral("\"f2\" BYTE"), QStringLiteral("\"index\" BYTE")};
    // Counting starts at 4 so that a column's number is also its position from 0: "f10" is field
    // 10, which the error text expected for table 997 relies on. The last one is "f139", which
    // makes 140 columns.
    for (int k = 4; k < 140; ++k)
        columns << QStringLiteral("\"f%1\" SHORT").arg(k);
    return QStringLiteral("CREATE TABLE \"997\" (%1);\n").arg(columns.join(u", "));
}

// The rows of 714, 724 and 997 stand in another order than the one expected on the link, so
// sending them as stored would fail the order test. Table 105 has no rows, for the case of an
// empty table. Table 100 has two, so a row that a test adds to it is record 3; a new row here
// would shift the record numbers in the expected messages.
const char* const kWorkTables = R"(
CREATE TABLE "100" ("a" SHORT, "b" BYTE DEFAULT 7, "c" TEXT(4), "d" TEXT(4));
CREATE TABLE "103" ("port" SHORT, "opt" SHORT, "level" SHORT);
CREATE TABLE "105" ("port" SHORT);
CREATE TABLE "714" ("entry_no" SHORT, "tenant_no" BYTE, "incom_digit" TEXT(4));
CREATE TABLE "724" ("port_no" SHORT, "device" BYTE, "tenant1_no" TEXT(4), "tenant2_no" TEXT(4));
CREATE TABLE "727" ("index" BYTE, "f1" BYTE, "f2" BYTE, "f3" BYTE, "f4" BYTE, "f5" BYTE,
                    "f6" BYTE, "prefix" TEXT(1));
INSERT INTO "100" ("a", "b", "c") VALUES (999, 1, 'AB');
INSERT INTO "100" ("a", "b", "d") VALUES (5, 2, '  7 ');
INSERT INTO "714" VALUES (1, 1, '12');
INSERT INTO "714" VALUES (0, 1, '11');
INSERT INTO "714" VALUES (5, 0, '05');
INSERT INTO "724" VALUES (7, 1, '207', NULL);
INSERT INTO "724" VALUES (3, 1, '203', NULL);
INSERT INTO "727" VALUES (0, 1, 24, 3, 5, 3, 2, 'A');
INSERT INTO "997" ("item", "clear", "index") VALUES (1, 1, 2);
INSERT INTO "997" ("item", "clear", "index") VALUES (1, 0, 0);
INSERT INTO "997" ("item", "clear", "index") VALUES (1, 1, 1);
INSERT INTO "997" ("item", "clear", "index") VALUES (0, 1, 0);
)";

// An event-log entry with nothing but its item, mark and index set.
QByteArray logEntry(int item, int index)
{
    // The entry has 142 bytes: item, mark 01, FF for the Null "f2", index, then 138 of FF. Those
    // 138 are the 136 remaining fields, two of which (10 and 11) take two bytes: 134 + 4. The
    // count has to follow the widths set in init().
    return QByteArray(1, char(item)) + hex("01FF") + QByteArray(1, char(index)) +
           QByteArray(138, char(0xFF));
}

} // namespace

// Checks the encoder at two levels: the Pack functions on a single value, and whole tables through
// encodeTableForUpload() and textsNotSentWholeOf(), which read the layouts from one database and
// the rows from another.
class RecordEncodingTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each data row, so rows that one
    // case inserts or updates are not there for the next.
    void init();
    void cleanup();
    void fieldRules_data();
    void fieldRules();
    void recordsGoInTheSystemsOrder_data();
    void recordsGoInTheSystemsOrder();
    void nothingToSend_data();
    void nothingToSend();
    void aValueThatCannotBeSentStopsTheTable_data();
    void aValueThatCannotBeSentStopsTheTable();
    void textsTheCodePageLacksGoOnlyWhenLetGo();
    void textsLongerThanTheLinkCarriesAreNamed_data();
    void textsLongerThanTheLinkCarriesAreNamed();

private:
    // Declared before the state so that it is destroyed after it: the directory holds the files of
    // the state's databases.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppState> m_state;
};

void RecordEncodingTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_state = std::make_unique<AppState>();
    setIdentity(*m_state, 1, 1);
    // One width per column of table 997, all one byte but fields 10 and 11, which are words. A
    // record is therefore 142 bytes, and a bad value in "f10" is reported as a 16-bit number
    // although its neighbours are bytes.
    QList<int> eventLog(140, 1);
    eventLog[10] = eventLog[11] = 2;
    // Each layout ties a message to a table and gives the byte width of every column, where 0
    // means the column is not sent. Message 77 is left without a layout, which nothingToSend()
    // needs.
    const QString layouts = layout(1, 100, {2, 0, 4, 4}) + layout(6, 103, {2, 1, 2}) +
                            layout(7, 105, {2}) + layout(158, 714, {2, 1, 4}) +
                            layout(118, 724, {2, 0, 4, 4}) +
                            layout(121, 727, {1, 1, 1, 1, 1, 1, 1, 1}) + layout(252, 997, eventLog);
    m_state->gSheetInfoDb = makeFromSchema(m_dir->filePath(QStringLiteral("sheetinfo.db")),
                                           QStringLiteral("sheetinfo"), layouts);
    // The CREATE of table 997 has to come first in the script, because the INSERTs at the end of
    // kWorkTables fill it.
    m_state->gWorkDb = makeWithScript(m_dir->filePath(QStringLiteral("work.db")),
                                      eventLogTable() + QString::fromLatin1(kWorkTables));
}

void RecordEncodingTest::cleanup()
{
    // The state goes first, since it holds the databases whose files are removed along with the
    // directory.
    m_state.reset();
    m_dir.reset();
}

void RecordEncodingTest::fieldRules_data()
{
    // Selects the function under test; whatever is neither "byte" nor "word" is packed as a text.
    QTest::addColumn<QString>("kind"); // byte, word or text
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("width"); // of a text
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("sendable");

    QTest::newRow("byte") << "byte" << QVariant(7) << 1 << hex("07") << true;
    QTest::newRow("byte Null") << "byte" << QVariant() << 1 << hex("FF") << true;
    // The same byte as for Null, so on the link 255 and no value cannot be told apart.
    QTest::newRow("byte 255") << "byte" << QVariant(255) << 1 << hex("FF") << true;
    // The text is read as a number: "12" goes as the single byte 0C, not as the two characters.
    QTest::newRow("byte kept as text") << "byte" << QVariant("12") << 1 << hex("0C") << true;
    QTest::newRow("byte as a blank text") << "byte" << QVariant(" ") << 1 << hex("FF") << true;
    QTest::newRow("byte 256") << "byte" << QVariant(256) << 1 << QByteArray() << false;
    QTest::newRow("byte -1") << "byte" << QVariant(-1) << 1 << QByteArray() << false;
    QTest::newRow("byte not a number") << "byte" << QVariant("x") << 1 << QByteArray() << false;
    // A fraction is refused, not rounded.
    QTest::newRow("byte not whole") << "byte" << QVariant(2.5) << 1 << QByteArray() << false;
    // 258 is 1 * 256 + 2, hence 01 02.
    QTest::newRow("word, high byte first") << "word" << QVariant(258) << 1 << hex("0102") << true;
    QTest::newRow("word Null") << "word" << QVariant() << 1 << hex("FFFF") << true;
    // 32767 stands for an empty word, so it goes as FFFF and not as its plain bytes 7FFF. The
    // decoder turns FFFF back into 32767.
    QTest::newRow("word 32767") << "word" << QVariant(32767) << 1 << hex("FFFF") << true;
    QTest::newRow("word 0") << "word" << QVariant(0) << 1 << hex("0000") << true;
    QTest::newRow("word negative") << "word" << QVariant(-1) << 1 << QByteArray() << false;
    QTest::newRow("text padded") << "text" << QVariant("AB") << 8 << QByteArray("AB      ") << true;
    QTest::newRow("text empty") << "text" << QVariant("") << 8 << QByteArray("        ") << true;
    QTest::newRow("text too long is cut")
        << "text" << QVariant("ABCDEFGHIJ") << 8 << QByteArray("ABCDEFGH") << true;
    // The accented letter is the single byte E9 in the Western code page, so four letters fill
    // four bytes and one blank pads the field to five. In UTF-8 the text alone would already take
    // five.
    QTest::newRow("text in the code page")
        << "text" << QVariant(QStringLiteral("Caf\u00e9")) << 5 << QByteArray("Caf\xE9 ") << true;
}

void RecordEncodingTest::fieldRules()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    QFETCH(int, width);
    QFETCH(QByteArray, sent);
    QFETCH(bool, sendable);
    // The field at position 1, written at offset 1 of a zeroed buffer; the
    // byte after it shows nothing more is written.
    const StoredRecord record{QVariant(), value};
    // One spare byte on either side of the field: for a text of width 8 the buffer has 10 bytes,
    // the text fills 1 to 8, and bytes 0 and 9 must still be zero at the end.
    QByteArray buffer(sent.size() + 2, '\0');
    // The text branch never assigns this, so its rows rely on a default Result being a success.
    Result<void> packed;
    if (kind == u"byte")
        packed = PackByteFields(record, 1, 1, buffer, 1);
    else if (kind == u"word")
        packed = PackWordFields(record, 1, 1, buffer, 1);
    else
        PackTextField(value.toString(), width, buffer, 1, 0);
    QCOMPARE(packed.ok(), sendable);
    if (!sendable) {
        // At this level the message knows only the field's position. The table, the record and the
        // column name appear in the messages of encodeTableForUpload().
        QVERIFY2(packed.error().message.startsWith(QStringLiteral("field 1: ")),
                 qPrintable(packed.error().message));
        // For a refused value only the error counts; what the buffer then holds is left open.
        return;
    }
    QCOMPARE(buffer.toHex(' '), (QByteArray(1, '\0') + sent + QByteArray(1, '\0')).toHex(' '));
}

void RecordEncodingTest::recordsGoInTheSystemsOrder_data()
{
    QTest::addColumn<int>("msgId");
    QTest::addColumn<int>("eventLogItem");
    QTest::addColumn<int>("records");
    QTest::addColumn<QByteArray>("sent");

    // Widths 2, 0, 4, 4: ten bytes a record, field 1 not sent; texts
    // trimmed and padded, a Null one all blanks.
    QTest::newRow("a width of 0") << 1 << 1 << 2
                                  << hex("03E7") + "AB      " + hex("0005") + "    7   ";
    // Stored as port 7, then 3. The device column has width 0, so its value 1 does not appear in
    // the bytes.
    QTest::newRow("724 by port") << 118 << 1 << 2
                                 << hex("0003") + "203     " + hex("0007") + "207     ";
    // Entry 5 of tenant 0 goes before entries 0 and 1 of tenant 1. Sorting by entry alone would
    // give 0, 1, 5. The entry is a word and the tenant a byte, so 00 05 00 is entry 5, tenant 0.
    QTest::newRow("714 by tenant, then entry")
        << 158 << 1 << 3
        << hex("000500") + "05  " + hex("000001") + "11  " + hex("000101") + "12  ";
    // Of the four stored rows, the one with "clear" 0 and the one with "item" 0 drop out; indexes
    // 2 and 1 remain and are put in order.
    QTest::newRow("997: the marked entries of log 1, by index")
        << 252 << 1 << 2 << logEntry(1, 1) + logEntry(1, 2);
    QTest::newRow("997: those of log 0") << 252 << 0 << 1 << logEntry(0, 0);
    QTest::newRow("997: no log shown is log 1")
        << 252 << -1 << 2 << logEntry(1, 1) + logEntry(1, 2);
    // A width of 1 alone does not make a field a byte: the prefix 'A' goes as its character, where
    // the byte rule would refuse it as not a number.
    QTest::newRow("727's prefix travels as a text") << 121 << 1 << 1 << hex("00011803050302") + "A";
}

void RecordEncodingTest::recordsGoInTheSystemsOrder()
{
    QFETCH(int, msgId);
    QFETCH(int, eventLogItem);
    QFETCH(int, records);
    QFETCH(QByteArray, sent);
    // -1: no sheet window shows a log.
    auto upload = eventLogItem < 0 ? encodeTableForUpload(*m_state, quint8(msgId))
                                   : encodeTableForUpload(*m_state, quint8(msgId), eventLogItem);
    QVERIFY_RESULT(upload);
    QCOMPARE(upload->records, records);
    // Records follow each other without gaps or a trailer, so size times count is the whole
    // length.
    QCOMPARE(upload->data.size(), qsizetype(upload->recordSize) * records);
    QCOMPARE(upload->data.toHex(' '), sent.toHex(' '));
}

void RecordEncodingTest::nothingToSend_data()
{
    QTest::addColumn<int>("msgId");
    QTest::newRow("message 0") << 0;
    QTest::newRow("keep-alive") << 255;
    QTest::newRow("no layout") << 77;
    // Message 7 does have a layout, but its table 105 is empty.
    QTest::newRow("no records") << 7;
}

void RecordEncodingTest::nothingToSend()
{
    QFETCH(int, msgId);
    auto upload = encodeTableForUpload(*m_state, quint8(msgId));
    // Having nothing to send is a success with zero records, so a caller has to look at the count
    // as well as at the result.
    QVERIFY_RESULT(upload);
    QCOMPARE(upload->records, 0);
    QVERIFY(upload->data.isEmpty());
}

void RecordEncodingTest::aValueThatCannotBeSentStopsTheTable_data()
{
    QTest::addColumn<int>("msgId");
    QTest::addColumn<QString>("rows");
    // The whole message is compared, so its wording, the quoting of the value and the numbering
    // are all fixed here.
    QTest::addColumn<QString>("told");

    // Records count from 1 and fields from 0. The first row could be sent, yet the call fails as a
    // whole and returns no partial upload.
    QTest::newRow("a byte over 255")
        << 6 << "INSERT INTO \"103\" VALUES (1, 2, 3), (2, 256, 3);"
        << R"(Table 103, record 2, field 1 (opt): "256" cannot be sent as a byte (0 to 255))";
    QTest::newRow("a negative byte")
        << 6 << "INSERT INTO \"103\" VALUES (1, -1, 3);"
        << R"(Table 103, record 1, field 1 (opt): "-1" cannot be sent as a byte (0 to 255))";
    QTest::newRow("a negative word") << 6 << "INSERT INTO \"103\" VALUES (1, 2, -5);"
                                     << R"(Table 103, record 1, field 2 (level): "-5" cannot be )"
                                        R"(sent as a 16-bit number (0 to 65535))";
    QTest::newRow("a letter the code page lacks")
        << 1 << "INSERT INTO \"100\" (\"a\", \"b\", \"c\") VALUES (6, 3, 'Kim 김');"
        << R"(Table 100, record 3, field 2 (c): "Kim 김" has a letter "김" that the code page )"
           R"(of the interface language lacks)";
    // The record number follows the order of sending, not of storing: index 2 is the first row in
    // the table but goes after index 1, so it is record 2.
    QTest::newRow("in a layout of its own")
        << 252 << "UPDATE \"997\" SET \"f10\" = -2 WHERE \"index\" = 2;"
        << R"(Table 997, record 2, field 10 (f10): "-2" cannot be sent as a 16-bit number )"
           R"((0 to 65535))";
}

void RecordEncodingTest::aValueThatCannotBeSentStopsTheTable()
{
    QFETCH(int, msgId);
    QFETCH(QString, rows);
    QFETCH(QString, told);
    QVERIFY_RESULT(m_state->gWorkDb.execute(rows));
    auto upload = encodeTableForUpload(*m_state, quint8(msgId));
    QVERIFY(!upload.ok());
    QCOMPARE(upload.error().message, told);
}

// A file made under Korean, uploaded under English: its Hangul is named
// before anything is sent and goes only as the technician lets it.
void RecordEncodingTest::textsTheCodePageLacksGoOnlyWhenLetGo()
{
    // These become records 3 and 4. The second has only Null texts, which must not be reported.
    QVERIFY_RESULT(m_state->gWorkDb.execute(
        QStringLiteral("INSERT INTO \"100\" VALUES (6, 3, 'Kim', '김민'), (8, 3, NULL, NULL);")));
    auto found = textsNotSentWholeOf(*m_state, 1);
    QVERIFY_RESULT(found);
    const QList<LackingText>& lacking = found->lacking;
    // One entry per text, not per letter: both Hangul letters are missing from the code page, and
    // only the first is named.
    QCOMPARE(lacking.size(), 1);
    QCOMPARE(lacking.at(0).mmcNo, 100);
    QCOMPARE(lacking.at(0).record, 3);
    QCOMPARE(lacking.at(0).field, QStringLiteral("d"));
    QCOMPARE(lacking.at(0).text, QStringLiteral("김민"));
    QCOMPARE(lacking.at(0).letter, QStringLiteral("김"));
    // Without the extra argument the encoder refuses a text with such letters, even after they
    // have been looked up.
    QVERIFY(!encodeTableForUpload(*m_state, 1).ok());
    auto letGo = encodeTableForUpload(*m_state, 1, 1, LackingLetters::Substitute);
    QVERIFY_RESULT(letGo);
    // The two rows of kWorkTables and the two added above: substituting letters drops no record.
    QCOMPARE(letGo->records, 4);

    // Under Korean the text is the code page's own: it goes, two bytes a
    // letter, and reads back unchanged.
    m_state->gUseLang = 1;
    found = textsNotSentWholeOf(*m_state, 1);
    QVERIFY_RESULT(found);
    QVERIFY(found->lacking.isEmpty());
    QVERIFY(found->overlong.isEmpty());
    auto korean = encodeTableForUpload(*m_state, 1);
    QVERIFY_RESULT(korean);
    // Offset of the third record: two records of 10 bytes, so 20. Its field "d" starts 6 bytes
    // further on, after the word "a" (2), the unsent "b" (0) and "c" (4), so the four bytes of the
    // text are 26 to 29.
    const qsizetype third = 2 * korean->recordSize;
    QCOMPARE(korean->data.mid(third + 6, 4), CodePage::korean().encode(QStringLiteral("김민")));
    QCOMPARE(UnpackTextField(korean->data, 4, int(third) + 6, CodePage::korean()),
             std::optional<QString>(QStringLiteral("김민")));
}

void RecordEncodingTest::textsLongerThanTheLinkCarriesAreNamed_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("msgId");
    QTest::addColumn<QString>("rows");
    // "record field held carried" of each text named, in the order sent.
    QTest::addColumn<QStringList>("named");

    // 100 already holds 'AB' and '  7 ' in its four-byte texts.
    QTest::newRow("longer than its field")
        << 0 << 1 << "INSERT INTO \"100\" VALUES (6, 3, 'ABCDEFG', 'ABCD');"
        << QStringList{"3 c 7 4"};
    // Entries come by record, then by field. 'Reception desk' has 14 characters, one byte each,
    // against the 4 the field carries.
    QTest::newRow("both texts of a record, and of another")
        << 0 << 1
        << "INSERT INTO \"100\" VALUES (6, 3, 'ABCDE', 'Reception desk'), (7, 1, NULL, 'ABCDEF');"
        << QStringList{"3 c 5 4", "3 d 14 4", "4 d 6 4"};
    // Blanks around a text do not travel: nothing of it is lost.
    QTest::newRow("blanks around it")
        << 0 << 1 << "INSERT INTO \"100\" VALUES (6, 3, '  AB    ', NULL);" << QStringList{};
    QTest::newRow("a one-byte text of its width")
        << 0 << 121 << "UPDATE \"727\" SET \"prefix\" = 'AB';" << QStringList{"1 prefix 2 1"};
    // Measured in the bytes of the code page: a Hangul letter takes two.
    QTest::newRow("Hangul that fits")
        << 1 << 1 << "INSERT INTO \"100\" VALUES (6, 3, '김민', NULL);" << QStringList{};
    // Three letters are six bytes against four; counted in letters, the text would seem to fit.
    QTest::newRow("Hangul that does not")
        << 1 << 1 << "INSERT INTO \"100\" VALUES (6, 3, '김민수', NULL);" << QStringList{"3 c 6 4"};
}

// A file written by another program: texts its fields on the link cannot
// carry are named before anything goes; let go, they go cut.
void RecordEncodingTest::textsLongerThanTheLinkCarriesAreNamed()
{
    QFETCH(int, language);
    QFETCH(int, msgId);
    QFETCH(QString, rows);
    QFETCH(QStringList, named);
    // Set before the search and the upload, since the language decides the code page in which a
    // text's length is measured.
    m_state->gUseLang = quint8(language);
    QVERIFY_RESULT(m_state->gWorkDb.execute(rows));

    auto found = textsNotSentWholeOf(*m_state, quint8(msgId));

    QVERIFY_RESULT(found);
    // Length and missing letters are reported in separate lists; a text that is merely too long
    // must not show up here.
    QVERIFY(found->lacking.isEmpty());
    QStringList got;
    for (const OverlongText& text : found->overlong) {
        QCOMPARE(text.mmcNo, msgId == 1 ? 100 : 727);
        got << QStringLiteral("%1 %2 %3 %4")
                   .arg(text.record)
                   .arg(text.field)
                   .arg(text.held)
                   .arg(text.carried);
    }
    QCOMPARE(got, named);
    // The upload itself goes on as before: each text cut to its field.
    auto upload = encodeTableForUpload(*m_state, quint8(msgId));
    QVERIFY_RESULT(upload);
    // An overlong text does not lengthen its record, so the fields and records after it keep their
    // offsets.
    QCOMPARE(upload->data.size(), qsizetype(upload->records) * upload->recordSize);
}

VARNIK_TEST_GUILESS_MAIN(RecordEncodingTest)
} // namespace record_encoding_test
#include "record_encoding_test.moc"
