// The layouts the codec holds for some tables, by table, database version
// and system kind: a record's bytes worked out by hand decode to its fields
// and encode back to the same bytes; the layouts change only at the versions
// the codec names.

#include <QtTest>

#include "support/test_main.h"

#include "codec_fixture.h"
#include "shell/app_state.h"
#include "support/shell_fixture.h"
#include "transfer/record_codec.h"
#include "transfer/record_layouts.h"

namespace record_layouts_test {

namespace {

// A text of `width` bytes: `text` and blanks after it.
QByteArray padded(const char* text, int width)
{
    QByteArray bytes(text);
    return bytes + QByteArray(width - bytes.size(), ' ');
}

// The fields of a decoded record as a record to encode: Null where a field
// was not read.
StoredRecord storedFrom(const DecodedRecord& decoded, int fields)
{
    StoredRecord record(fields);
    for (auto field = decoded.cbegin(); field != decoded.cend(); ++field)
        if (field.key() < fields)
            record[field.key()] = field.value();
    return record;
}

// The station group record of 601 and 6000: six bytes, 49 words, the name,
// then `tail` single bytes from 0x3A on.
QByteArray stationGroup(int tail, int zeros)
{
    return ascending(1, 6) + ascendingWords(256, 49) + padded("SALES", 11) + ascending(0x3A, tail) +
           QByteArray(zeros, '\0');
}

// Whether two layouts lay a record out alike.
bool sameLayout(const std::optional<layouts::RecordLayout>& a,
                const std::optional<layouts::RecordLayout>& b)
{
    if (!a || !b)
        return !a && !b;
    if (a->stride != b->stride || a->runs.size() != b->runs.size())
        return false;
    for (qsizetype i = 0; i < a->runs.size(); ++i) {
        const layouts::FieldRun& x = a->runs.at(i);
        const layouts::FieldRun& y = b->runs.at(i);
        if (std::tie(x.offset, x.firstField, x.count, x.kind, x.textWidth, x.send) !=
            std::tie(y.offset, y.firstField, y.count, y.kind, y.textWidth, y.send))
            return false;
    }
    return true;
}

} // namespace

class RecordLayoutsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void recordsBothWays_data();
    void recordsBothWays();
    void recordsFollowEachOther_data();
    void recordsFollowEachOther();
    void textsAreSentAsTheLayoutSays_data();
    void textsAreSentAsTheLayoutSays();
    void layoutsChangeOnlyWhereTheyAreSaidTo();

private:
    std::unique_ptr<AppState> m_state;
};

void RecordLayoutsTest::init()
{
    m_state = std::make_unique<AppState>();
}

void RecordLayoutsTest::recordsBothWays_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fieldsCnt"); // of the db_info row
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QByteArray>("bytes"); // one record
    QTest::addColumn<int>("fields");       // how many fields it gives
    QTest::addColumn<QString>("values");   // some of them, "field=value;..."
    QTest::addColumn<bool>("encodes");     // back to the same bytes

    const QList<int> none;
    QTest::newRow("304: the port, then a byte a field")
        << 304 << 303 << 1 << 5 << none << hex("0102 0A0B0C0D") << 5 << "0=258;1=10;4=13" << true;
    QTest::newRow("3041, empty word and byte")
        << 3041 << 303 << 1 << 3 << none << hex("FFFF FF01") << 3 << "0=32767;1=255;2=1" << true;
    QByteArray cabinet = ascending(1, 4);
    for (int g = 0; g < 16; ++g)
        cabinet += ascending(0x10 + g, 1) + ascending(0x20 + g, 1) + ascendingWords(256 + g, 1);
    QTest::newRow("324: two bytes and a word per port")
        << 324 << 303 << 1 << 52 << none << cabinet << 52
        << "0=1;3=4;4=16;5=32;6=256;7=17;9=257;49=31;50=47;51=271" << true;
    QTest::newRow("601 at 3.03, kind 5: the whole tail")
        << 601 << 303 << 5 << 61 << none << stationGroup(5, 0) << 61
        << "5=6;6=256;54=304;55=SALES;56=58;57=59;58=60;59=61;60=62" << true;
    QTest::newRow("601 at 3.03, kind 30: no last two bytes")
        << 601 << 303 << 30 << 59 << none << stationGroup(3, 2) << 59 << "56=58;58=60" << true;
    QTest::newRow("601 at 1.05") << 601 << 105 << 1 << 57 << none << stationGroup(1, 0).left(116)
                                 << 57 << "56=58" << true;
    QTest::newRow("6000 at 1.10: field 57, not 58")
        << 6000 << 110 << 1 << 59 << none << stationGroup(2, 1) << 58 << "56=58;57=59" << true;
    QTest::newRow("6000 at 1.22: field 58 too")
        << 6000 << 122 << 1 << 59 << none << stationGroup(3, 0) << 59 << "58=60" << true;
    QTest::newRow("603") << 603 << 303 << 1 << 103 << none
                         << hex("0102") + ascendingWords(256, 99) + hex("C8C9") << 103
                         << "0=1;1=2;2=256;100=354;101=200;102=201" << true;
    QTest::newRow("604, kind 17: four zones")
        << 604 << 303 << 17 << 6 << none << hex("0102 0001 0002 0003 0004") << 6
        << "0=1;1=2;2=1;5=4" << true;
    QTest::newRow("604, kind 1: 99 zones")
        << 604 << 303 << 1 << 101 << none << hex("0102") + ascendingWords(256, 99) << 101
        << "2=256;5=259;100=354" << true;
    QTest::newRow("758") << 758 << 303 << 1 << 110 << none
                         << ascendingWords(256, 98) + ascending(0x10, 12) << 110
                         << "0=256;97=353;98=16;109=27" << true;
    QTest::newRow("805: all bytes")
        << 805 << 303 << 1 << 3 << none << hex("01FF03") << 3 << "0=1;1=255;2=3" << true;
    const QByteArray h323 = hex("0102") + padded("ABC", 4) + ascending(3, 6) +
                            padded("H323 GATEKEEPER", 16) + hex("C0A80001") + ascendingWords(1, 4) +
                            ascending(9, 6) + hex("0102") + ascending(0x40, 24);
    QTest::newRow("834 at 2.06: its own layout")
        << 834 << 206 << 1 << 26 << none << h323 << 49
        << "1=2;2=ABC;3=3;8=8;9=H323 GATEKEEPER;10=192;13=1;14=1;17=4;18=9;23=14;24=258;"
           "25=64;48=87"
        << true;
    QTest::newRow("834 at 2.05: the db_info widths")
        << 834 << 205 << 1 << 3 << QList<int>{1, 1, 1} << hex("010203") << 3 << "2=3" << true;
    const QByteArray phone =
        hex("0102") + ascending(1, 10) + padded("PHONE A", 16) + padded("B", 8);
    QTest::newRow("840 at 2.05: 12 tail bytes")
        << 840 << 205 << 1 << 25 << none << phone + ascending(0x20, 12) << 25
        << "0=258;1=1;10=10;11=PHONE A;12=B;13=32;24=43" << true;
    QTest::newRow("840 at 2.06: 28 tail bytes")
        << 840 << 206 << 1 << 41 << none << phone + ascending(0x20, 28) << 41 << "13=32;24=43;40=59"
        << true;
    const QByteArray options =
        ascendingWords(256, 10) + ascending(0x10, 6) + padded("8062", 8) + padded("8063", 8);
    QTest::newRow("841 at 2.05: 6 tail bytes")
        << 841 << 205 << 1 << 24 << none << options + ascending(0x20, 6) << 24
        << "0=256;9=265;10=16;15=21;16=8062;17=8063;18=32;23=37" << true;
    QTest::newRow("841 at 2.10: 30 tail bytes")
        << 841 << 210 << 1 << 48 << none << options + ascending(0x20, 30) << 48 << "18=32;47=61"
        << true;
    QTest::newRow("841 at 2.13: 54 tail bytes")
        << 841 << 213 << 1 << 72 << none << options + ascending(0x20, 54) << 72 << "18=32;71=85"
        << true;
    QTest::newRow("899") << 899 << 303 << 1 << 50 << none << ascending(0, 50) << 50 << "0=0;49=49"
                         << true;
    QTest::newRow("997") << 997 << 303 << 1 << 140 << none
                         << hex("0001 0005 1E3B 171F 0C05 0064 0102") + ascending(0, 128) << 140
                         << "0=0;1=1;3=5;4=30;9=5;10=100;11=258;12=0;139=127" << true;
    QTest::newRow("8351 at 2.02") << 8351 << 202 << 30 << 30 << none
                                  << ascending(1, 10) + ascendingWords(256, 3) + ascending(0x20, 17)
                                  << 30 << "9=10;10=256;12=258;13=32;29=48" << true;
    QTest::newRow("8351 at 2.03") << 8351 << 203 << 30 << 41 << none
                                  << ascending(1, 10) + ascendingWords(256, 3) +
                                         ascending(0x20, 14) + ascendingWords(512, 4) +
                                         ascending(0x40, 10)
                                  << 41 << "13=32;26=45;27=512;30=515;31=64;40=73" << true;
    QTest::newRow("8361") << 8361 << 303 << 30 << 44 << none
                          << ascending(1, 8) + padded("NAME", 34) + ascending(9, 4) +
                                 padded("SERVER", 34) + padded("DOMAIN", 18) + hex("1F90") +
                                 ascending(0x30, 28)
                          << 44 << "7=8;8=NAME;9=9;12=12;13=SERVER;14=DOMAIN;15=8080;16=48;43=75"
                          << true;
    // The number and text lists: the file keeps the entry first; kinds 17
    // and 18 send the tenant first, the texts at their db_info widths.
    const QByteArray numberTexts = padded("AB", 14) + padded("CD", 14);
    QTest::newRow("713, kind 17: the tenant first")
        << 713 << 303 << 17 << 5 << QList<int>{2, 2, 1, 14, 14} << hex("0001 0004 05") + numberTexts
        << 5 << "0=4;1=1;2=5;3=AB;4=CD" << true;
    QTest::newRow("7131, kind 18, texts of 30")
        << 7131 << 303 << 18 << 5 << QList<int>{2, 2, 1, 30, 30}
        << hex("0000 000A FF") + padded("ABCDEFGHIJKLMNOPQRST", 30) + padded("X", 30) << 5
        << "0=10;1=0;2=255;3=ABCDEFGHIJKLMNOPQRST;4=X" << true;
    QTest::newRow("713, kind 1: the entry first")
        << 713 << 303 << 1 << 5 << QList<int>{2, 2, 1, 14, 14} << hex("0004 0001 05") + numberTexts
        << 5 << "0=4;1=1;2=5;3=AB;4=CD" << true;
    // Decoded by a layout of their own, sent by the db_info widths.
    QTest::newRow("724: no device on the wire") << 724 << 303 << 1 << 4 << QList<int>{2, 0, 4, 4}
                                                << QByteArray("\x00\x03"
                                                              "201 "
                                                              "7001",
                                                              10)
                                                << 3 << "0=3;2=201;3=7001" << true;
    QTest::newRow("850: all bytes") << 850 << 303 << 1 << 3 << QList<int>{1, 1, 1} << hex("01FF03")
                                    << 3 << "0=1;1=255;2=3" << true;
    QByteArray log = padded("SYS01", 6) + "A" + hex("FF") + " " + QByteArray(61, 'z');
    QTest::newRow("990: one character a field")
        << 990 << 303 << 1 << 65 << none << log << 65 << "0=SYS01;1=A;2= ;3= ;64=z" << false;
}

void RecordLayoutsTest::recordsBothWays()
{
    QFETCH(int, table);
    QFETCH(int, version);
    QFETCH(int, kind);
    QFETCH(int, fieldsCnt);
    QFETCH(QList<int>, widths);
    QFETCH(QByteArray, bytes);
    QFETCH(int, fields);
    QFETCH(QString, values);
    QFETCH(bool, encodes);
    m_state->gDbVersion = version;
    m_state->gSystemKind = quint8(kind);
    const DbInfoRow row{table, fieldsCnt, int(bytes.size()), widths};

    const QList<DecodedRecord> decoded = decodeRecords(*m_state, row, bytes);
    QCOMPARE(decoded.size(), 1);
    const DecodedRecord& record = decoded.first();
    QCOMPARE(record.size(), fields);
    for (const QString& value : values.split(u';')) {
        const int field = value.section(u'=', 0, 0).toInt();
        QCOMPARE(record.value(field).toString(), value.section(u'=', 1));
    }
    if (!encodes)
        return;
    auto encoded = encodeRecords(*m_state, row, {storedFrom(record, record.lastKey() + 1)});
    QVERIFY_RESULT(encoded);
    QCOMPARE(encoded->toHex(' '), bytes.toHex(' '));
}

void RecordLayoutsTest::recordsFollowEachOther_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("fieldsCnt");
    QTest::addColumn<int>("recordSize"); // of the db_info row
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("firstFields"); // of each record: fields 0 and 1

    // 324's records are 68 bytes apart whatever the row says.
    QByteArray ports = ascending(1, 68) + ascending(0x50, 68) + QByteArray(4, '\0');
    QTest::newRow("324 with a record size of 70")
        << 324 << 52 << 70 << ports << QStringList{"1 2", "80 81"};
    // Two records of 990: each takes its characters from its own bytes.
    QByteArray log =
        padded("LOG1", 6) + QByteArray(64, 'a') + padded("LOG2", 6) + QByteArray(64, 'b');
    QTest::newRow("990, two records") << 990 << 65 << 70 << log << QStringList{"LOG1 a", "LOG2 b"};
    QTest::newRow("304: the row's size apart, extra bytes unread")
        << 304 << 3 << 6 << hex("0001 0203 FFFF 0002 0405 FFFF") << QStringList{"1 2", "2 4"};
}

void RecordLayoutsTest::recordsFollowEachOther()
{
    QFETCH(int, table);
    QFETCH(int, fieldsCnt);
    QFETCH(int, recordSize);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, firstFields);
    const DbInfoRow row{table, fieldsCnt, recordSize, {}};
    QStringList read;
    for (const DecodedRecord& record : decodeRecords(*m_state, row, bytes))
        read << record.value(0).toString() + u' ' + record.value(1).toString();
    QCOMPARE(read, firstFields);
}

void RecordLayoutsTest::textsAreSentAsTheLayoutSays_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("sent");

    QTest::newRow("601's name as stored")
        << 601 << 303 << 0 << 55 << QVariant(" AB ") << 104 << padded(" AB", 11);
    QTest::newRow("601's name Null")
        << 601 << 303 << 0 << 55 << QVariant() << 104 << padded("", 11);
    QTest::newRow("840's text trimmed")
        << 840 << 303 << 0 << 11 << QVariant("  PHONE ") << 12 << padded("PHONE", 16);
    QTest::newRow("840's text Null: its bytes stay 0x00")
        << 840 << 303 << 0 << 11 << QVariant() << 12 << QByteArray(16, '\0');
    QTest::newRow("841's text Null: likewise")
        << 841 << 303 << 0 << 17 << QVariant() << 34 << QByteArray(8, '\0');
    QTest::newRow("834's text Null: blanks")
        << 834 << 206 << 0 << 9 << QVariant() << 12 << padded("", 16);
    QTest::newRow("8361's field 14 cut to 18 bytes")
        << 8361 << 303 << 0 << 14 << QVariant("ABCDEFGHIJKLMNOPQRST") << 80
        << QByteArray("ABCDEFGHIJKLMNOPQR");
    // 19 bytes in the Korean code page: the last double-byte character
    // would be split, so it goes and a blank takes its byte.
    const QString korean = QStringLiteral("A") + QString(9, QChar(0xAC00));
    QTest::newRow("a double-byte character is never split")
        << 8361 << 303 << 1 << 14 << QVariant(korean) << 80
        << QByteArray("A") + QByteArray("\xB0\xA1").repeated(8) + " ";
}

void RecordLayoutsTest::textsAreSentAsTheLayoutSays()
{
    QFETCH(int, table);
    QFETCH(int, version);
    QFETCH(int, language);
    QFETCH(int, field);
    QFETCH(QVariant, value);
    QFETCH(int, offset);
    QFETCH(QByteArray, sent);
    m_state->gDbVersion = version;
    m_state->gUseLang = quint8(language);
    StoredRecord record(72);
    record[field] = value;
    auto encoded = encodeRecords(*m_state, DbInfoRow{table, 72, 128, {}}, {record});
    QVERIFY_RESULT(encoded);
    QCOMPARE(encoded->mid(offset, sent.size()).toHex(' '), sent.toHex(' '));
}

void RecordLayoutsTest::layoutsChangeOnlyWhereTheyAreSaidTo()
{
    // The data check of the transfer layouts tries one version of each span
    // between these; a layout that changed inside a span would go unchecked.
    using namespace layouts;
    const QList<int> changes = versionsWhereLayoutsChange();
    constexpr int kFields = 120;
    const QList<int> widths(kFields, 2);
    QStringList unnamed;
    for (const int table : tablesWithFixedLayouts())
        // Between them these kinds meet every layout and run: some are for
        // kinds up to 16, some for 17 and 18 alone or for all but those.
        for (const int kind : {1, 17})
            for (const Direction direction : {Direction::Decode, Direction::Encode}) {
                // From the first version a file can have to beyond the last.
                std::optional<RecordLayout> before =
                    fixedLayout(table, direction, 100, kind, kFields, widths);
                for (int version = 101; version <= 320; ++version) {
                    auto layout = fixedLayout(table, direction, version, kind, kFields, widths);
                    if (!changes.contains(version) && !sameLayout(layout, before))
                        unnamed << QStringLiteral("table %1, kind %2, version %3")
                                       .arg(table)
                                       .arg(kind)
                                       .arg(version);
                    before = std::move(layout);
                }
            }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

VARNIK_TEST_GUILESS_MAIN(RecordLayoutsTest)
} // namespace record_layouts_test
#include "record_layouts_test.moc"
