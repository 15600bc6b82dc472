// 846: the IP and MAC registration of the ports shown, saved and shown
// again, the numbers shown from 1 and printed as stored, the 32-bit number
// over its whole range, refused cells that leave the table as it was, and
// the print of the ports with a tenant-1 number.

#include <QtTest>

#include "support/test_main.h"

#include "mmc840_fixture.h"

namespace mmc840_ip_mac_ports_test {

using mmc840test::Fields;
using mmc840test::ipStations;
using mmc840test::Mmc840Sheet;
using mmc840test::recordOf;

namespace {

// Field 0 is the port, so a field map for this table runs from 1 to 24.
constexpr int kFields = 25;
constexpr int kMmc = 846;

QString registration(int port, const Fields& fields)
{
    return recordOf(kMmc, kFields, port, fields);
}

// Fields 11 to 16 make the hardware address: 0, 160, 201, 94, 123 and 31 show as 00 A0 C9 5E 7B
// 1F. Fields 3 and 4 show one more than they store (4 as 5, 0 as 1), and four bytes of 255 in 20
// to 23 are the largest 32-bit number. The texts carry SQL quotes because this map also makes the
// row that is inserted.
const Fields kFull = {{1, "1"},    {2, "1"},        {3, "4"},       {4, "0"},    {5, "0"},
                      {6, "7"},    {7, "10"},       {8, "0"},       {9, "0"},    {10, "5"},
                      {11, "0"},   {12, "160"},     {13, "201"},    {14, "94"},  {15, "123"},
                      {16, "31"},  {17, "'FRONT'"}, {18, "'HALL'"}, {19, "'X'"}, {20, "255"},
                      {21, "255"}, {22, "255"},     {23, "255"},    {24, "1"}};
// The cells start at sheet column 2, so a cell's index here is its column less 2: the 32-bit
// number is typed in column 13 and read at index 11.
const QString kFullShown = "ON|DHCP|5|1|OFF|7|10.0.0.5|00A0C95E7B1F|FRONT|HALL|X|4294967295|ONLINE";

// The quotes are stripped from the texts, so kFull serves both as the record put in and as the one
// expected back.
QString storedRecord(int port, const Fields& fields)
{
    return mmc840test::storedRecord(kFields, port, fields);
}

} // namespace

// QtTest runs the private slots and takes a slot ending in _data as the table of cases for the
// slot it is named after. Each case builds its own Mmc840Sheet, so no case sees what another one
// saved.
class Mmc840IpMacPortsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void noRecordSavedOnce();
    void typedCellsStored_data();
    void typedCellsStored();
    void numberKeepsItsUnchangedBytes_data();
    void numberKeepsItsUnchangedBytes();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void print();
};

void Mmc840IpMacPortsTest::roundTrip()
{
    Mmc840Sheet sheet(ipStations() + registration(10, kFull));
    sheet.show(kMmc);
    // The sheet keeps the numbering plan's order of the ports.
    QCOMPARE(sheet.portRows(), (QStringList{"10|201", "11|202", "12|203"}));
    QCOMPARE(sheet.cells("201").join(u'|'), kFullShown);
    QVERIFY_RESULT(sheet.save(kMmc));
    // Comparing the whole record catches an offset applied in one direction only, such as field 3
    // shown as 5 and then stored as 5 instead of 4.
    QCOMPARE(sheet.storedOf(kMmc, 10), storedRecord(10, kFull));
    sheet.show(kMmc);
    QCOMPARE(sheet.cells("201").join(u'|'), kFullShown);
}

void Mmc840IpMacPortsTest::noRecordSavedOnce()
{
    // Left as shown, the rows without a record get none. Once a cell of one
    // is changed, that row alone gets its record with what the sheet
    // showed, a blank cell as its no-value marker.
    Mmc840Sheet sheet(ipStations());
    sheet.show(kMmc);
    QCOMPARE(sheet.cells("202").join(u'|'), QStringLiteral("OFF|STATIC|||OFF||||||||None"));
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.stored(kMmc), QStringList());
    // Column 10 is the name, field 17, and 202 is port 11.
    sheet.type("202", 10, "FRONT");
    QVERIFY_RESULT(sheet.save(kMmc));
    // The no-value marker depends on the field: 255 for the plain bytes and the state, 0 for the
    // choices and the bytes of the 32-bit number. The address (7 to 10) and the blank texts (18
    // and 19) are not listed, as they stay Null.
    Fields stored = {{1, "0"},      {2, "0"},  {3, "255"}, {4, "255"}, {5, "0"},  {6, "255"},
                     {17, "FRONT"}, {20, "0"}, {21, "0"},  {22, "0"},  {23, "0"}, {24, "255"}};
    for (int field = 11; field <= 16; ++field)
        stored.insert(field, "255");
    QCOMPARE(sheet.stored(kMmc), QStringList{storedRecord(11, stored)});
    sheet.show(kMmc);
    // The row does not look quite as it did before: six hardware bytes of 255 now show as F
    // digits, and the number's four zero bytes show as 0, where both cells were blank without a
    // record.
    QCOMPARE(sheet.cells("202").join(u'|'),
             QStringLiteral("OFF|STATIC|||OFF|||FFFFFFFFFFFF|FRONT|||0|None"));
}

void Mmc840IpMacPortsTest::typedCellsStored_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Fields>("fields"); // what changes from the full record

    // The highest byte comes first: 1 * 16777216 + 2 * 65536 + 3 * 256 + 4 = 16909060.
    QTest::newRow("32-bit number")
        << 13 << "16909060" << Fields{{20, "1"}, {21, "2"}, {22, "3"}, {23, "4"}};
    // A blank gives zeros here, since 255 in all four bytes is a real value, 4294967295.
    QTest::newRow("blank 32-bit number")
        << 13 << "" << Fields{{20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}};
    QTest::newRow("number from 1 stores 0") << 4 << "1" << Fields{{3, "0"}};
    // The highest number is 255 and stores 254, which leaves 255 free as the byte's no-value
    // marker.
    QTest::newRow("highest number from 1") << 5 << "255" << Fields{{4, "254"}};
    QTest::newRow("blank number") << 7 << " " << Fields{{6, "255"}};
    QTest::newRow("blank state") << 14 << "" << Fields{{24, "255"}};
    // "None" is what the sheet shows for a state of 255, so typing it must give the same record as
    // a blank.
    QTest::newRow("state of no value") << 14 << "None" << Fields{{24, "255"}};
    QTest::newRow("state word") << 14 << "offline" << Fields{{24, "0"}};
    QTest::newRow("choice B word") << 3 << "STATIC" << Fields{{2, "0"}};
    // A blank choice falls back to its first word, 0, whereas a blank state stores 255.
    QTest::newRow("blank choice A") << 2 << "" << Fields{{1, "0"}};
    QTest::newRow("blank address")
        << 8 << "" << Fields{{7, "<null>"}, {8, "<null>"}, {9, "<null>"}, {10, "<null>"}};
    QTest::newRow("blank text") << 11 << " " << Fields{{18, "<null>"}};
}

void Mmc840IpMacPortsTest::typedCellsStored()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(Fields, fields);

    Mmc840Sheet sheet(ipStations() + registration(10, kFull));
    sheet.show(kMmc);
    sheet.type("201", col, typed);
    QVERIFY_RESULT(sheet.save(kMmc));
    // The case gives only the fields that change. Overlaying them on the full record also checks
    // that saving one cell leaves the other fields alone.
    Fields expected = kFull;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        expected.insert(it.key(), it.value());
    QCOMPARE(sheet.storedOf(kMmc, 10), storedRecord(10, expected));
}

void Mmc840IpMacPortsTest::numberKeepsItsUnchangedBytes_data()
{
    QTest::addColumn<Fields>("stored"); // the record's 32-bit number bytes
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Fields>("expected"); // the bytes once saved
    QTest::addColumn<QString>("shownAgain");

    // A Null byte counts as 0: 255 * 16777216 + 1 = 4278190081. Adding 1 changes the lowest byte
    // alone, so fields 21 and 22 must stay Null and not become 0.
    QTest::newRow("Null bytes in the middle")
        << Fields{{20, "255"}, {23, "1"}} << "4278190081"
        << "4278190082" << Fields{{20, "255"}, {23, "2"}} << "4278190082";
    // 256 has the bytes 0, 0, 1, 0. Three of them equal what Null already reads as, so only field
    // 22 is written.
    QTest::newRow("all Null, one byte typed") << Fields{} << "0"
                                              << "256" << Fields{{22, "1"}} << "256";
    QTest::newRow("all Null, blank") << Fields{} << "0"
                                     << "" << Fields{} << "0";
    QTest::newRow("a Null byte given a value")
        << Fields{{20, "1"}, {22, "3"}, {23, "4"}} << "16777988"
        << "16909060" << Fields{{20, "1"}, {21, "2"}, {22, "3"}, {23, "4"}} << "16909060";
    // 4 has the bytes 0, 0, 0, 4: fields 20 and 22 held values and drop to 0, field 21 was Null
    // and stays so, and field 23 is unchanged.
    QTest::newRow("stored bytes cleared") << Fields{{20, "1"}, {22, "3"}, {23, "4"}} << "16777988"
                                          << "4" << Fields{{20, "0"}, {22, "0"}, {23, "4"}} << "4";
    QTest::newRow("blank over stored bytes and a Null")
        << Fields{{20, "1"}, {22, "3"}} << "16777984"
        << " " << Fields{{20, "0"}, {22, "0"}} << "0";
}

void Mmc840IpMacPortsTest::numberKeepsItsUnchangedBytes()
{
    QFETCH(Fields, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(Fields, expected);
    QFETCH(QString, shownAgain);

    // The other fields are Null too and stay so: the edit writes the
    // number's changed bytes alone.
    constexpr int kValueCell = 11;
    Mmc840Sheet sheet(ipStations() + registration(10, stored));
    sheet.show(kMmc);
    QCOMPARE(sheet.cells("201").at(kValueCell), shown);
    sheet.type("201", 13, typed);
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.storedOf(kMmc, 10), storedRecord(10, expected));
    sheet.show(kMmc);
    QCOMPARE(sheet.cells("201").at(kValueCell), shownAgain);
}

void Mmc840IpMacPortsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    // Two dots would mix the typed address with the stored one.
    QTest::newRow("two dots") << 8 << "10.20.30"
                              << "is not an IP address.";
    QTest::newRow("five hardware digits") << 9 << "7F3E5"
                                          << "is not a hardware address.";
    // The lower bound is the shown number, not the stored one: 0 would have to be stored as -1.
    QTest::newRow("number from 1 below 1") << 4 << "0"
                                           << "is not a number this field can hold (1 to 255).";
    // 255 fits the byte but is its no-value marker, so the range ends at 254.
    QTest::newRow("number above its byte") << 7 << "255"
                                           << "is not a number this field can hold (0 to 254).";
    QTest::newRow("32-bit number too big")
        << 13 << "4294967296"
        << "is not a number this field can hold (0 to 4294967295).";
    QTest::newRow("32-bit number not whole")
        << 13 << "-1"
        << "is not a number this field can hold (0 to 4294967295).";
    // DHCP is a word of column 3, so this shows that each column checks its own list.
    QTest::newRow("state of another list") << 14 << "DHCP"
                                           << "is not one of the words this column takes.";
    QTest::newRow("choice of no list") << 6 << "MAYBE"
                                       << "is not one of the words this column takes.";
}

void Mmc840IpMacPortsTest::refusedLeavesTable()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    Mmc840Sheet sheet(ipStations() + registration(10, kFull));
    sheet.show(kMmc);
    const QStringList before = sheet.stored(kMmc);
    // A valid edit in the first row comes before the refused one in the second. If rows were
    // written as they were checked, this name would reach the table and the last comparison would
    // fail.
    sheet.type("201", 10, "CHANGED");
    sheet.type("202", col, typed);
    const Result<void> saved = sheet.save(kMmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(reason), qPrintable(saved.error().message));
    QVERIFY2(saved.error().message.contains("row 2"), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(kMmc), before);
}

// The records go in for ports 12, 13 and 10, but print in the plan's order. Fields 3 and 4 print
// as stored, so the slot shown as 5 prints as 4. A port with a record but Null fields prints F
// digits and 0 for the hardware address and the number, where a port without one prints blanks.
void Mmc840IpMacPortsTest::print()
{
    // Port 12's choice A of 20 and choice B of 3 show the second words on
    // the sheet and print them, not the words of 20 (the state's) and 13
    // (none); port 11 has no record and prints as the sheet shows it; port
    // 13 has no tenant-1 number.
    Mmc840Sheet sheet(ipStations() + registration(12, {{1, "20"}, {2, "3"}}) +
                      registration(13, kFull) + registration(10, kFull));
    sheet.show(kMmc);
    QCOMPARE(sheet.cells("203").mid(0, 2), (QStringList{"ON", "DHCP"}));
    // The parentheses keep the commas of the list from being read as further macro arguments.
    QCOMPARE(
        printedSection(sheet, kMmc),
        (QStringList{"[ TITLE ]",
                     "( 201) ",
                     "       ENABLE     : ON                  IP MODE    : DHCP                ",
                     "       SLOT       : 4                   CHANNEL    : 0                   ",
                     "       AREA       : 7                   IP ADDRESS : 10.0.0.5            ",
                     "       MAC ADDRESS: 00A0C95E7B1F        NAME       : FRONT               ",
                     "       LOCATION   : HALL                SERIAL NO  : 4294967295          ",
                     "       STATE      : ONLINE              ",
                     "( 202) ",
                     "       ENABLE     : OFF                 IP MODE    : STATIC              ",
                     "       SLOT       :                     CHANNEL    :                     ",
                     "       AREA       :                     IP ADDRESS :                     ",
                     "       MAC ADDRESS:                     NAME       :                     ",
                     "       LOCATION   :                     SERIAL NO  :                     ",
                     "       STATE      : None                ",
                     "( 203) ",
                     "       ENABLE     : ON                  IP MODE    : DHCP                ",
                     "       SLOT       :                     CHANNEL    :                     ",
                     "       AREA       :                     IP ADDRESS :                     ",
                     "       MAC ADDRESS: FFFFFFFFFFFF        NAME       :                     ",
                     "       LOCATION   :                     SERIAL NO  : 0                   ",
                     "       STATE      : None                ",
                     "",
                     ""}));
}

VARNIK_TEST_MAIN(Mmc840IpMacPortsTest)

} // namespace mmc840_ip_mac_ports_test

#include "mmc840_ip_mac_ports_test.moc"
