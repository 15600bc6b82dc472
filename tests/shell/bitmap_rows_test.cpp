/*
 * Checks how mask rows and flag lists stored in a database turn into bits in memory and back. The
 * row tests build a small work file from SQL text, unpack one port's row into a BitArray and read
 * a column back as a string of 0 and 1, so an expectation is written in port order. The packing
 * tests go the other way, from array elements to bytes, and some feed one direction into the
 * other. Byte counts, hex offsets and flag list shapes are plain functions and need no file. In
 * every byte the lowest bit belongs to the first port or flag.
 */
#include <QtTest>

#include "support/test_main.h"

#include "platform/dao/database.h"
#include "shell/bitmap_rows.h"
#include "support/shell_fixture.h"

namespace bitmap_rows_test {

namespace {

// A working table of mask rows: port_no, then `fields` mask bytes.
QString maskTable(int mmc, int fields)
{
    QStringList columns{QStringLiteral("\"port_no\" SHORT")};
    // `fields` counts the bytes of the whole row, not of one mask: a 304 row holds two masks, so
    // two bytes per mask need maskTable(304, 4).
    for (int i = 1; i <= fields; ++i)
        columns << QStringLiteral("\"mask_%1\" BYTE").arg(i);
    return QStringLiteral("CREATE TABLE \"%1\" (%2);\n").arg(mmc).arg(columns.join(u','));
}

// The bytes are spliced in as SQL text, so "NULL" stores a real Null. The INSERT names no columns:
// `bytes` must have as many entries as the table has mask fields.
QString maskRow(int mmc, int port, const QStringList& bytes)
{
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2, %3);\n")
        .arg(mmc)
        .arg(port)
        .arg(bytes.join(u','));
}

// One column of the array as a string of 0 and 1, element 0 first.
QString column(const BitArray& bits, int col)
{
    QString text;
    // Reads bit values as digits: 0 and 1 become '0' and '1'.
    for (const auto& element : bits)
        text += QChar(u'0' + element[size_t(col)]);
    return text;
}

// An array of `size` elements with `value` in the three columns. Starting from 1 shows which
// elements a call wrote as 0, starting from 0 which it set.
BitArray filled(int size, quint8 value)
{
    BitArray bits;
    bits.fill({value, value, value}, size);
    return bits;
}

} // namespace

// Qt Test runs each slot once for every row its _data slot adds, so a new case usually needs only
// a new row.
class BitmapRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void byteCounts_data();
    void byteCounts();
    void unpack_data();
    void unpack();
    void unpackStopsAtTheEndOfTheArray();
    void packIsTheInverseOfUnpack_data();
    void packIsTheInverseOfUnpack();
    void packOtherColumnsAndElements();
    void packRow_data();
    void packRow();
    void hexOffsets_data();
    void hexOffsets();
    void flagListShapes_data();
    void flagListShapes();
    void unpackFlagList_data();
    void unpackFlagList();
    void packFlagList_data();
    void packFlagList();

private:
    // One directory for all the slots of the run, so each work file in it needs its own name.
    QTemporaryDir m_dir;
};

// The counts are bytes per mask, not per row: 304 kind 18 expects 2, while its stored row has four
// mask fields.
void BitmapRowsTest::byteCounts_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::newRow("304 kind 1") << 304 << 1 << 25;
    QTest::newRow("433 kind 8") << 433 << 8 << 75;
    QTest::newRow("314 kind 5") << 314 << 5 << 108;
    QTest::newRow("314 kind 16") << 314 << 16 << 20;
    QTest::newRow("304 kind 18") << 304 << 18 << 2;
    QTest::newRow("433 kind 21") << 433 << 21 << 5;
    QTest::newRow("304 kind 30") << 304 << 30 << 24;
    QTest::newRow("314 kind 37") << 314 << 37 << 108;
    // 314 saves what it shows: no more bytes on kinds 17 to 21, the same on 30 to 37.
    QTest::newRow("314 kind 17") << 314 << 17 << 2;
    QTest::newRow("314 kind 21") << 314 << 21 << 5;
    QTest::newRow("314 kind 30") << 314 << 30 << 33;
    QTest::newRow("kind between the bands") << 304 << 25 << 0;
    // The same kind gives 25 on sheet 304, so the sheet number decides as well as the kind.
    QTest::newRow("another sheet") << 300 << 1 << 0;
}

void BitmapRowsTest::byteCounts()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, count);
    QCOMPARE(bitmapByteCount(mmc, kind), count);
}

void BitmapRowsTest::unpack_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("common");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("second");

    // Every element starts at 1, so what a row does not cover stays 1.
    const QString ones(16, u'1');
    // Kind 17: two bytes per mask; port 5 holds 5, Null | 255, 0.
    QTest::newRow("304 port row: both masks") << 304 << 17 << 5 << ones << "1010000000000000"
                                              << "1111111100000000";
    // Port 2000 is the common row. 128 is bit 7 of byte 1 and 1 is bit 0 of byte 2, which sets
    // elements 7 and 8. The two 7s behind them must leave the second column alone.
    QTest::newRow("304 common row: one mask, first column")
        << 304 << 17 << 2000 << "0000000110000000" << ones << ones;
    // On 433 the 9s after the first two bytes are not read as a second mask.
    QTest::newRow("433 port row: one mask") << 433 << 17 << 5 << ones << "0100000000000001" << ones;
    // A port without a row is no error: the call succeeds and the array keeps its values.
    QTest::newRow("port without a row") << 304 << 17 << 6 << ones << ones << ones;
    QTest::newRow("kind without masks") << 304 << 25 << 5 << ones << ones << ones;
}

void BitmapRowsTest::unpack()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, port);
    QFETCH(QString, common);
    QFETCH(QString, shown);
    QFETCH(QString, second);
    // Every data row builds its own work file, and the counter keeps their names apart.
    static int files = 0;
    // Both tables are in every file with different bytes for the same ports, so a read from the
    // wrong sheet shows up in the strings.
    dao::Database work = makeWithScript(
        m_dir.filePath(QStringLiteral("unpack%1.wtq").arg(++files)),
        maskTable(304, 4) + maskRow(304, 5, {"5", "NULL", "255", "0"}) +
            maskRow(304, 2000, {"128", "1", "7", "7"}) + maskTable(433, 4) +
            maskRow(433, 5, {"2", "128", "9", "9"}) + maskRow(433, 2000, {"255", "255", "9", "9"}));
    BitArray bits = filled(16, 1);
    // The kind comes before the sheet number here, but after it in bitmapByteCount() and
    // PackBitmapRow(). Both are int, so a swap compiles.
    QVERIFY_RESULT(UnpackBitmapRow(work, kind, mmc, port, bits));
    QCOMPARE(column(bits, CommonBit), common);
    QCOMPARE(column(bits, PortBit), shown);
    QCOMPARE(column(bits, SecondBit), second);
}

void BitmapRowsTest::unpackStopsAtTheEndOfTheArray()
{
    dao::Database work = makeWithScript(m_dir.filePath(QStringLiteral("short.wtq")),
                                        maskTable(314, 2) + maskRow(314, 3, {"255", "255"}));
    // Two bytes carry 16 bits and the array has only 12 elements: the call fails at the end of the
    // array, but elements 8 to 11 have been written by then.
    BitArray bits = filled(12, 0);
    const Result<void> unpacked = UnpackBitmapRow(work, 17, 314, 3, bits);
    QVERIFY(!unpacked);
    QVERIFY(unpacked.error().message.contains(QStringLiteral("314")));
    QCOMPARE(bits.size(), 12); // never grown
    QCOMPARE(column(bits, PortBit), QString(12, u'1'));

    // A table the file lacks is an error for the caller, and nothing moves.
    BitArray untouched = filled(16, 1);
    QVERIFY(!UnpackBitmapRow(work, 17, 433, 3, untouched));
    QCOMPARE(column(untouched, PortBit), QString(16, u'1'));
}

// A Null byte unpacks to zeros and so packs to 0; the other bytes come back as stored.
void BitmapRowsTest::packIsTheInverseOfUnpack_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<int>>("packed");
    QTest::newRow("304 kind 18: both masks")
        << 304 << 18 << QStringList{"1", "128", "5", "NULL"} << QList<int>{1, 128, 5, 0};
    QTest::newRow("433 kind 20: five bytes")
        << 433 << 20 << QStringList{"255", "0", "NULL", "64", "3"} << QList<int>{255, 0, 0, 64, 3};
    QTest::newRow("314 kind 19: high and low bits")
        << 314 << 19 << QStringList{"129", "2", "4", "8", "16"} << QList<int>{129, 2, 4, 8, 16};
}

void BitmapRowsTest::packIsTheInverseOfUnpack()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, packed);
    // Named after the sheet and the kind, so a second data row with the same pair would share the
    // file name.
    const QString file = m_dir.filePath(QStringLiteral("pack%1-%2.wtq").arg(mmc).arg(kind));
    dao::Database work =
        makeWithScript(file, maskTable(mmc, int(stored.size())) + maskRow(mmc, 9, stored));
    const int count = bitmapByteCount(mmc, kind);
    // Eight elements per byte, so that no bit of the row falls outside the array.
    BitArray bits = filled(8 * count, 0);
    QVERIFY_RESULT(UnpackBitmapRow(work, kind, mmc, 9, bits));
    QList<int> bytes;
    // PackBitmapByte() counts bytes from 1: byte i covers elements 8 * (i - 1) to 8 * i - 1.
    for (int i = 1; i <= count; ++i)
        bytes << PackBitmapByte(bits, i, PortBit);
    // Only 304 rows have a second mask; its bytes follow the first mask's, as the fields do in the
    // table.
    if (mmc == 304)
        for (int i = 1; i <= count; ++i)
            bytes << PackBitmapByte(bits, i, SecondBit);
    QCOMPARE(bytes, packed);
}

void BitmapRowsTest::packOtherColumnsAndElements()
{
    BitArray bits = filled(12, 1);
    // All elements are 1, yet the common column packs to 0, and so does column 3.
    QCOMPARE(PackBitmapByte(bits, 1, CommonBit), quint8(0));
    QCOMPARE(PackBitmapByte(bits, 1, 3), quint8(0));
    QCOMPARE(PackBitmapByte(bits, 1, PortBit), quint8(255));
    // Byte 2 covers elements 8 to 15; only 8 to 11 exist.
    QCOMPARE(PackBitmapByte(bits, 2, PortBit), quint8(15));
    // Byte 3 would start at element 16, past the end, and byte 0 lies before the first byte: both
    // give 0 instead of failing.
    QCOMPARE(PackBitmapByte(bits, 3, PortBit), quint8(0));
    QCOMPARE(PackBitmapByte(bits, 0, PortBit), quint8(0));
    // An element holding 2 would carry the byte beyond 255: that term is left out.
    bits[7][PortBit] = 2;
    // Elements 0 to 6 add up to 127; element 7 would add 2 * 128 = 256.
    QCOMPARE(PackBitmapByte(bits, 1, PortBit), quint8(127));
}

void BitmapRowsTest::packRow_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("bytes");
    // Ports 0 and 9 set in the first mask, port 17 in the second.
    QTest::newRow("304 kind 18: first mask, then second") << 304 << 18 << QList<int>{1, 2, 0, 0};
    QTest::newRow("433 kind 18: first mask only") << 433 << 18 << QList<int>{1, 2};
    QTest::newRow("314 kind 17: the two bytes shown") << 314 << 17 << QList<int>{1, 2};
    // Five bytes per mask, but 24 elements fill only three: bytes 4 and 5 of each mask are 0. Port
    // 17 is bit 1 of the second mask's third byte, the eighth value of the row.
    QTest::newRow("304 kind 19: ports beyond the array pack 0")
        << 304 << 19 << QList<int>{1, 2, 0, 0, 0, 0, 0, 2, 0, 0};
    QTest::newRow("kind without masks") << 304 << 25 << QList<int>{};
}

void BitmapRowsTest::packRow()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QList<int>, bytes);
    // Port 17 needs a third byte, so the kinds with two bytes per mask leave it out.
    BitArray bits = filled(24, 0);
    bits[0][PortBit] = 1;
    bits[9][PortBit] = 1;
    bits[17][SecondBit] = 1;
    bits[3][CommonBit] = 1; // never packed
    QList<int> packed;
    for (const quint8 byte : PackBitmapRow(bits, mmc, kind))
        packed << byte;
    QCOMPARE(packed, bytes);
}

// Each step of `n` adds 16 to the hex number, and the result is eight upper-case digits, modulo
// 2^32.
void BitmapRowsTest::hexOffsets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("result");
    QTest::newRow("record address") << "1A0" << 0 << "000001A0";
    QTest::newRow("second row") << "1A0" << 1 << "000001B0";
    QTest::newRow("empty") << "" << 2 << "00000020";
    QTest::newRow("carry into a new digit") << "7fff0" << 1 << "00080000";
    QTest::newRow("lower case") << "ff" << 0 << "000000FF";
    // The G counts as 0 but still takes up a digit, so the 1 before it is worth 16.
    QTest::newRow("not a digit keeps its place") << "1G" << 0 << "00000010";
    QTest::newRow("eight digits") << "FFFFFFEF" << 1 << "FFFFFFFF";
    QTest::newRow("wraps past FFFFFFFF") << "FFFFFFF0" << 1 << "00000000";
    QTest::newRow("past the signed range") << "7FFFFFF0" << 1 << "80000000";
    QTest::newRow("longer text keeps its last eight") << "123456789" << 0 << "23456789";
    QTest::newRow("negative offset") << "100" << -1 << "000000F0";
    QTest::newRow("below 0 wraps") << "0" << -1 << "FFFFFFF0";
}

void BitmapRowsTest::hexOffsets()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, result);
    QCOMPARE(AddHexOffset(text, n), result);
}

void BitmapRowsTest::flagListShapes_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("shape"); // ports, lists, flags, list bytes, record bytes
    // 400 flags take 50 bytes, and two such lists fill the 100 bytes of the record.
    QTest::newRow("3041 at 1.32: long lists") << 3041 << 132 << QList<int>{400, 2, 400, 50, 100};
    // The lists shrink to 25 bytes each, but the record stays at 100: its size can't be derived
    // from the lists.
    QTest::newRow("3041 at 1.33: short lists") << 3041 << 133 << QList<int>{300, 2, 200, 25, 100};
    // 300 flags need 37.5 bytes, rounded up to 38.
    QTest::newRow("3141 whatever the version") << 3141 << 100 << QList<int>{300, 1, 300, 38, 38};
    QTest::newRow("another sheet") << 304 << 200 << QList<int>{0, 0, 0, 0, 0};
}

void BitmapRowsTest::flagListShapes()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(QList<int>, shape);
    const FlagListShape got = flagListShape(mmc, version);
    QCOMPARE((QList<int>{got.ports, got.lists, got.flags, got.listBytes, got.recordBytes}), shape);
    // The second list starts right after the first.
    QCOMPARE(got.firstField(1), 1 + got.listBytes);
}

// Flags as a string of 0 and 1, flag 0 first.
static QString flagText(const QList<bool>& flags)
{
    QString text;
    for (const bool flag : flags)
        text += flag ? u'1' : u'0';
    return text;
}

void BitmapRowsTest::unpackFlagList_data()
{
    QTest::addColumn<QVariantList>("bytes");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("shown");
    QTest::newRow("bit 0 is the byte's first flag")
        << QVariantList{1, 0x80} << 16 << "1000000000000001";
    // The opposite of a mask row, where a Null byte reads as no bits set.
    QTest::newRow("a Null byte is all set")
        << QVariantList{QVariant(), 0} << 16 << "1111111100000000";
    QTest::newRow("255 all set, other bytes their bits")
        << QVariantList{255, 0x5A} << 16 << "1111111101011010";
    // Twelve flags need two bytes and the record has one: flags 8 to 11 come out set.
    QTest::newRow("a byte the record lacks is all set") << QVariantList{0} << 12 << "000000001111";
    // The low half of 0xF5 is 0101, read from the lowest bit as 1010; the upper four bits have no
    // flag.
    QTest::newRow("bits past the last flag are not read") << QVariantList{0xF5} << 4 << "1010";
}

void BitmapRowsTest::unpackFlagList()
{
    QFETCH(QVariantList, bytes);
    QFETCH(int, flags);
    QFETCH(QString, shown);
    QCOMPARE(flagText(UnpackFlagList(bytes, flags)), shown);
}

void BitmapRowsTest::packFlagList_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QList<int>>("bytes");
    QTest::newRow("flag 0 is bit 0") << "1000000000000001" << QList<int>{1, 128};
    // Flags 8 to 11 give 1 + 2 + 4 + 8 = 15.
    QTest::newRow("a part-filled last byte keeps its upper bits 0")
        << "111111111111" << QList<int>{255, 15};
    QTest::newRow("no flags, no bytes") << "" << QList<int>{};
}

void BitmapRowsTest::packFlagList()
{
    QFETCH(QString, flags);
    QFETCH(QList<int>, bytes);
    QList<bool> list;
    for (const QChar flag : flags)
        list << (flag == u'1');
    QCOMPARE(PackFlagList(list), bytes);
    // What is packed unpacks to the same flags.
    QVariantList stored;
    for (const int byte : bytes)
        stored << byte;
    // The flag count is passed along because the bytes alone can't tell 12 flags from 16.
    QCOMPARE(flagText(UnpackFlagList(stored, int(list.size()))), flags);
}

// The class is defined in a .cpp file, so its moc output has to be included at the end, outside
// the namespace.
VARNIK_TEST_GUILESS_MAIN(BitmapRowsTest)
} // namespace bitmap_rows_test
#include "bitmap_rows_test.moc"
