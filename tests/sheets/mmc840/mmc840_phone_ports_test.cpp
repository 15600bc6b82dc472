// 840: the IP phones of the ports shown, saved and shown again at versions
// 2.05 and 2.06, the fields of 2.06 left alone in an older file, refused
// cells that leave the table as it was, the print of the ports with a
// tenant-1 number and the preview of the shown columns.

#include <QtTest>

#include "support/test_main.h"

#include "mmc840_fixture.h"

namespace mmc840_phone_ports_test {

using mmc840test::Fields;
using mmc840test::ipStations;
using mmc840test::Mmc840Sheet;
using mmc840test::recordOf;

namespace {

// Counts the port column as well as the numbered ones: a stored record reads port, f1 to f40, so
// 40 fields plus the port make 41.
constexpr int kFields = 41;
constexpr int kMmc = 840;

// Builds the statements that put one record into the table; the tests append them to what
// ipStations() gives. Values are written as SQL literals, so a text needs its inner quotes, as in
// 'DESK', and a field left out of the map is Null.
QString phone(int port, const Fields& fields)
{
    return recordOf(kMmc, kFields, port, fields);
}

// A phone with every field of 2.06 set: 192.168.0.10, 00A0C95E7B1F, two
// texts, the choices, flags 0x81, 6000, 50000 (0xC350) and V1.0A.
const Fields kFullPhone = {{1, "192"},     {2, "168"},   {3, "0"},    {4, "10"},  {5, "0"},
                           {6, "160"},     {7, "201"},   {8, "94"},   {9, "123"}, {10, "31"},
                           {11, "'DESK'"}, {12, "'pw'"}, {13, "1"},   {14, "2"},  {15, "0"},
                           {16, "3"},      {17, "2"},    {18, "129"}, {19, "23"}, {20, "112"},
                           {21, "195"},    {22, "80"},   {23, "1"},   {24, "10"}, {30, "77"}};
// Cells of columns 2 to 14 for kFullPhone. Numbers are stored high byte first: 23 * 256 + 112 =
// 6000 and 195 * 256 + 80 = 50000. Version bytes read as hexadecimal, so 1 and 10 show V1.0A, and
// flags 129 show as the bits 10000001. Field 30 has no cell; it is there to notice a save that
// touches the later bytes.
const QString kFullShown = "192.168.0.10|00A0C95E7B1F|DESK|pw|DELUXE|ID+PASS|NONE|G.723|G.729|"
                           "10000001|6000|50000|V1.0A";

// A stored record as the tests read it back: "port|f1|...|f40".
QString storedRecord(int port, const Fields& fields)
{
    // The tests hand over texts both quoted, as in kFullPhone, and bare, as the expected record in
    // noRecordSavedOnce does; both forms must compare equal to what is read back.
    return mmc840test::storedRecord(kFields, port, fields);
}

QString shownOf(Mmc840Sheet& sheet, const QString& station)
{
    // Blank cells keep their place between the bars, so a value that slips into a neighbouring
    // column fails the comparison.
    return sheet.cells(station).join(u'|');
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each slot the rows of its
// namesake ending in _data. Every case builds its own Mmc840Sheet from SQL text, then shows,
// types, saves and reads back, so no case depends on what an earlier one stored.
class Mmc840PhonePortsTest : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void roundTrip();
    void noRecordSavedOnce();
    void typedCellsStored_data();
    void typedCellsStored();
    void olderFileKeepsNewFields();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void print();
    void preview_data();
    void preview();
};

// The records column is SQL text run after the stations are set up, which lets a row add a phone,
// add nothing or drop the table. Column types and names here must match the QFETCH lines in
// display().
void Mmc840PhonePortsTest::display_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("shown"); // cells of station 201 from column 2 on

    QTest::newRow("every field") << 206 << phone(10, kFullPhone) << kFullShown;
    // A file without the table shows every port as one without a record.
    QTest::newRow("no table") << 206 << "DROP TABLE \"840\";\n"
                              << "||||STANDARD|NONE|DSP 1|G.711 U|G.729|00000000|6000|9000|";
    // With no record the sheet shows defaults, 6000 and 9000 among them, and blank hardware and
    // version cells. A record whose fields are Null shows differently, as the rows below tell:
    // FFFFFFFFFFFF, 0 and Disconnect.
    QTest::newRow("no record") << 206 << QString()
                               << "||||STANDARD|NONE|DSP 1|G.711 U|G.729|00000000|6000|9000|";
    // A Null octet among others shows 255, as the link carries it.
    QTest::newRow("empty fields")
        << 206
        << phone(10, {{1, "1"},
                      {2, "2"},
                      {4, "4"},
                      {5, "255"},
                      {6, "255"},
                      {7, "255"},
                      {8, "255"},
                      {9, "255"},
                      {10, "255"},
                      {11, "'  '"},
                      {13, "255"},
                      {14, "255"},
                      {15, "255"},
                      {16, "255"},
                      {23, "255"},
                      {24, "3"}})
        << "1.2.255.4|FFFFFFFFFFFF|||STANDARD|NONE|DSP 1|G.711 U|G.729|00000000|0|0|Disconnect";
    // Field 7 is Null and shows FF like the stored 255 beside it; 160, 9 and 16 show A0, 09 and
    // 10, each byte keeping two digits. Version bytes 0 and 0 are a real version, V0.00, not
    // Disconnect.
    QTest::newRow("hardware bytes with a Null")
        << 206
        << phone(10, {{5, "0"},
                      {6, "160"},
                      {8, "255"},
                      {9, "9"},
                      {10, "16"},
                      {18, "0"},
                      {23, "0"},
                      {24, "0"}})
        << "|00A0FFFF0910|||STANDARD|NONE|DSP 1|G.711 U|G.729|00000000|0|0|V0.00";
    // One missing version byte is enough for Disconnect, even with the other set to 1. The four
    // address fields are all Null here, which gives a blank cell, not 255.255.255.255.
    QTest::newRow("version Null") << 206 << phone(10, {{23, "1"}})
                                  << "|FFFFFFFFFFFF|||STANDARD|NONE|DSP 1|G.711 U|G.729|"
                                     "00000000|0|0|Disconnect";
    // The same full record at 2.05 ends after the seventh cell: fields 16 to 24 are stored but
    // have no column.
    QTest::newRow("2.05: nine columns")
        << 205 << phone(10, kFullPhone) << "192.168.0.10|00A0C95E7B1F|DESK|pw|DELUXE|ID+PASS|NONE";
}

void Mmc840PhonePortsTest::display()
{
    QFETCH(int, version);
    QFETCH(QString, records);
    QFETCH(QString, shown);

    Mmc840Sheet sheet(ipStations() + records, version);
    sheet.show(kMmc);
    // Port and station number take the first two columns; 13 cells follow at 2.06 and 7 at 2.05.
    QCOMPARE(sheet.grid().Cols(), version > 205 ? 15 : 9);
    // The IP station ports of tenant 1, not the telephone.
    QCOMPARE(sheet.portRows(), (QStringList{"10|201", "11|202", "12|203"}));
    QCOMPARE(shownOf(sheet, "201"), shown);
}

void Mmc840PhonePortsTest::roundTrip()
{
    // What a full record shows stores the same fields again, 50000 and
    // V1.0A among them; the bytes after field 24 stay as they were.
    Mmc840Sheet sheet(ipStations() + phone(10, kFullPhone));
    // The save works on what the sheet shows, so each test shows it first.
    sheet.show(kMmc);
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.storedOf(kMmc, 10), storedRecord(10, kFullPhone));
    // Shown afresh from the table, so the cells come from the saved bytes and not from what was
    // left in the grid.
    sheet.show(kMmc);
    QCOMPARE(shownOf(sheet, "201"), kFullShown);
}

void Mmc840PhonePortsTest::noRecordSavedOnce()
{
    // Left as shown, the rows without a record get none. Once a cell of one
    // is changed, that row alone gets its record with what the sheet
    // showed: column 10's word 32 stores 2, "6000" and "9000" their bytes,
    // the blank version 255 and 255.
    Mmc840Sheet sheet(ipStations());
    sheet.show(kMmc);
    QVERIFY_RESULT(sheet.save(kMmc));
    // A save without a change must not fill the table with defaults for ports that had no record.
    QCOMPARE(sheet.stored(kMmc), QStringList());
    sheet.type("202", 4, "DESK");
    QVERIFY_RESULT(sheet.save(kMmc));
    // Fields 1 to 4 and 12 are missing on purpose: a blank address and a blank passcode stay Null.
    // The shown defaults become 6000 = 23 * 256 + 112 and 9000 = 35 * 256 + 40.
    Fields stored = {{11, "DESK"}, {13, "0"},   {14, "0"},  {15, "1"},   {16, "1"},
                     {17, "2"},    {18, "0"},   {19, "23"}, {20, "112"}, {21, "35"},
                     {22, "40"},   {23, "255"}, {24, "255"}};
    // A blank hardware cell stores six bytes of 255, unlike a blank address.
    for (int field = 5; field <= 10; ++field)
        stored.insert(field, "255");
    QCOMPARE(sheet.stored(kMmc), QStringList{storedRecord(11, stored)});
    sheet.show(kMmc);
    // The hardware cell was blank before the save and now reads FFFFFFFFFFFF, and the version
    // reads Disconnect, because station 202 has a record from here on.
    QCOMPARE(shownOf(sheet, "202"),
             QStringLiteral("|FFFFFFFFFFFF|DESK||STANDARD|NONE|DSP 1|G.711 U|G.729|00000000|6000|"
                            "9000|Disconnect"));
}

// Each row lists just the fields that the typed cell changes; typedCellsStored() lays them over
// kFullPhone, so all the other fields are checked to stay as they were.
void Mmc840PhonePortsTest::typedCellsStored_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Fields>("fields"); // what changes from the full phone

    QTest::newRow("address with leading zeros")
        << 2 << "010.001.002.003" << Fields{{1, "10"}, {2, "1"}, {3, "2"}, {4, "3"}};
    QTest::newRow("blank address")
        << 2 << " " << Fields{{1, "<null>"}, {2, "<null>"}, {3, "<null>"}, {4, "<null>"}};
    // Digit pairs become bytes in order: 00, a0, C9, FF, ee, 01 store 0, 160, 201, 255, 238, 1.
    QTest::newRow("hardware of either case")
        << 3 << "00a0C9FFee01"
        << Fields{{5, "0"}, {6, "160"}, {7, "201"}, {8, "255"}, {9, "238"}, {10, "1"}};
    QTest::newRow("blank hardware") << 3 << "" << Fields{{5, "255"}, {6, "255"}, {7, "255"},
                                                         {8, "255"}, {9, "255"}, {10, "255"}};
    QTest::newRow("blank text") << 4 << "  " << Fields{{11, "<null>"}};
    QTest::newRow("word in lower case") << 6 << "soft phone" << Fields{{13, "2"}};
    // NONE is also a word of column 7's list: column 8 takes its own.
    QTest::newRow("word of its own list") << 8 << "NONE" << Fields{{15, "0"}};
    // A cleared choice does not store Null: it takes 1, the value of DSP 1, which is also shown
    // for a phone without a record.
    QTest::newRow("blank DSP type") << 8 << "" << Fields{{15, "1"}};
    // A blank here stores 1, not the 2 that the word G.729 stores in this column.
    QTest::newRow("blank fourth choice") << 10 << "" << Fields{{17, "1"}};
    // The first digit typed is the highest bit and the missing ones are filled in on the right:
    // 101 becomes 10100000, which is 128 + 32 = 160.
    QTest::newRow("missing flags are 0") << 11 << "101" << Fields{{18, "160"}};
    QTest::newRow("blank number") << 12 << "" << Fields{{19, "0"}, {20, "0"}};
    QTest::newRow("highest number") << 13 << "65535" << Fields{{21, "255"}, {22, "255"}};
    QTest::newRow("9000") << 13 << "9000" << Fields{{21, "35"}, {22, "40"}};
    QTest::newRow("Disconnect") << 14 << "Disconnect" << Fields{{23, "255"}, {24, "255"}};
    QTest::newRow("blank version") << 14 << "" << Fields{{23, "255"}, {24, "255"}};
    // Both parts are read as hexadecimal: 23 gives 2 * 16 + 3 = 35 and 45 gives 4 * 16 + 5 = 69.
    QTest::newRow("version") << 14 << "V23.45" << Fields{{23, "35"}, {24, "69"}};
}

void Mmc840PhonePortsTest::typedCellsStored()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(Fields, fields);

    Mmc840Sheet sheet(ipStations() + phone(10, kFullPhone));
    sheet.show(kMmc);
    sheet.type("201", col, typed);
    QVERIFY_RESULT(sheet.save(kMmc));
    // insert() replaces the value under an existing key, so the result is the full phone with the
    // listed fields exchanged.
    Fields expected = kFullPhone;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        expected.insert(it.key(), it.value());
    QCOMPARE(sheet.storedOf(kMmc, 10), storedRecord(10, expected));
}

void Mmc840PhonePortsTest::olderFileKeepsNewFields()
{
    // A file of 2.05 shows nine columns; its save leaves fields 16 to 24 as
    // they are, and a record it adds has none of them.
    Mmc840Sheet sheet(ipStations() + phone(10, kFullPhone), 205);
    sheet.show(kMmc);
    // Two edits cover both paths of the save: station 201 has a record to update, station 202 on
    // port 11 has none and gets one.
    sheet.type("201", 2, "10.0.0.1");
    sheet.type("202", 6, "DELUXE");
    QVERIFY_RESULT(sheet.save(kMmc));
    Fields changed = kFullPhone;
    changed.insert(1, "10");
    changed.insert(2, "0");
    changed.insert(3, "0");
    changed.insert(4, "1");
    QCOMPARE(sheet.storedOf(kMmc, 10), storedRecord(10, changed));
    // DELUXE stores 1; the other two are the shown defaults NONE and DSP 1. Fields from 16 on are
    // left out, so they must be Null, where a 2.06 save would have stored its defaults.
    Fields added = {{13, "1"}, {14, "0"}, {15, "1"}};
    for (int field = 5; field <= 10; ++field)
        added.insert(field, "255");
    QCOMPARE(sheet.storedOf(kMmc, 11), storedRecord(11, added));
}

// The reason is looked for as a part of the message. Each text is just past what its column takes:
// 256 for an octet, 65536 for 16 bits, G for a hexadecimal digit, and DSP 1, which is a word of
// column 8 but not of column 7.
void Mmc840PhonePortsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    QTest::newRow("two dots") << 2 << "10.20.30"
                              << "is not an IP address.";
    QTest::newRow("octet above 255") << 2 << "10.20.30.256"
                                     << "is not an IP address.";
    QTest::newRow("five hardware digits") << 3 << "7F3E5"
                                          << "is not a hardware address.";
    QTest::newRow("hardware with separators") << 3 << "00-11-22-33"
                                              << "is not a hardware address.";
    QTest::newRow("word of another list") << 7 << "DSP 1"
                                          << "is not one of the words this column takes.";
    QTest::newRow("flag of another digit") << 11 << "10201"
                                           << "is not a flag text.";
    QTest::newRow("number above 16 bits") << 12 << "65536"
                                          << "is not a number this field can hold (0 to 65535).";
    QTest::newRow("no number") << 13 << "abc"
                               << "is not a number this field can hold (0 to 65535).";
    QTest::newRow("version not hexadecimal") << 14 << "V1.0G"
                                             << "is not a version.";
}

void Mmc840PhonePortsTest::refusedLeavesTable()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    Mmc840Sheet sheet(ipStations() + phone(10, kFullPhone));
    sheet.show(kMmc);
    const QStringList before = sheet.stored(kMmc);
    // A valid change in an earlier row. It must not reach the table either: one refused cell stops
    // the whole save, not just its own row.
    sheet.type("202", 4, "CHANGED");
    sheet.type("203", col, typed);
    const Result<void> saved = sheet.save(kMmc);
    // QVERIFY leaves the slot when it fails, so error() below is read only for a save that was
    // refused.
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(reason), qPrintable(saved.error().message));
    // Station 203 is the third port shown, and the message must name that row, not the port number
    // 12.
    QVERIFY2(saved.error().message.contains("row 3"), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(kMmc), before);
}

void Mmc840PhonePortsTest::print()
{
    // By port number, whatever the table's order, port 11 without a record
    // as the sheet shows it; port 13 has no tenant-1 number and prints
    // nothing; the fields of 2.06 never print.
    Mmc840Sheet sheet(ipStations() + phone(12, kFullPhone) + phone(13, kFullPhone) +
                      phone(10, {{5, "0"},
                                 {6, "160"},
                                 {8, "255"},
                                 {9, "9"},
                                 {10, "16"},
                                 {11, "'PHONE A'"},
                                 {13, "1"},
                                 {14, "255"},
                                 {15, "2"}}));
    // Labels and values print in pairs, so DSP TYPE, the seventh cell, stands alone on its line.
    // Port 10 has 14 set to 255 and prints NONE; its Null field 7 prints as FF. Port 11 prints
    // blank hardware, as a port without a record shows it.
    QCOMPARE(
        printedSection(sheet, kMmc),
        (QStringList{"[ TITLE ]", "( 201) ",
                     "       IP ADDRESS  :                     MAC ADDRESS : 00A0FFFF0910        ",
                     "       PHONE NAME  : PHONE A             PASSCODE    :                     ",
                     "       PHONE TYPE  : DELUXE              AUTH MODE   : NONE                ",
                     "       DSP TYPE    : DSP 2               ", "( 202) ",
                     "       IP ADDRESS  :                     MAC ADDRESS :                     ",
                     "       PHONE NAME  :                     PASSCODE    :                     ",
                     "       PHONE TYPE  : STANDARD            AUTH MODE   : NONE                ",
                     "       DSP TYPE    : DSP 1               ", "( 203) ",
                     "       IP ADDRESS  : 192.168.0.10        MAC ADDRESS : 00A0C95E7B1F        ",
                     "       PHONE NAME  : DESK                PASSCODE    : pw                  ",
                     "       PHONE TYPE  : DELUXE              AUTH MODE   : ID+PASS             ",
                     "       DSP TYPE    : NONE                ", "", ""}));
}

void Mmc840PhonePortsTest::preview_data()
{
    QTest::addColumn<QList<int>>("shownCols");
    QTest::addColumn<QStringList>("lines");

    // The preview pads its cells differently from the print: its labels take 11 characters before
    // the colon, not 12. Trailing blanks are part of the expected text.
    const QString address = "IP ADDRESS : 192.168.0.10             ";
    const QString hardware = "MAC ADDRESS: 00A0C95E7B1F             ";
    const QString name = "PHONE NAME : DESK                     ";
    const QString pass = "PASSCODE   : pw                       ";
    QTest::newRow("two columns: one line")
        << QList<int>{2, 3} << QStringList{"( 201) " + address + hardware};
    // Cells fill lines in pairs, and an odd last one gets a line without a partner. Lines after
    // the first are indented by seven blanks, the width of "( 201) ".
    QTest::newRow("three columns: a line of one after it")
        << QList<int>{2, 3, 4} << QStringList{"( 201) " + address + hardware, "       " + name};
    QTest::newRow("four columns: no line of blanks")
        << QList<int>{2, 3, 4, 5}
        << QStringList{"( 201) " + address + hardware, "       " + name + pass};
    // Station 201's row is still visible here, yet not even its number may appear when no cell is
    // left to print.
    QTest::newRow("no column: nothing") << QList<int>{} << QStringList{};
}

void Mmc840PhonePortsTest::preview()
{
    QFETCH(QList<int>, shownCols);
    QFETCH(QStringList, lines);

    // Station 201's row alone, with the columns the sheet shows.
    Mmc840Sheet sheet(ipStations() + phone(10, kFullPhone));
    sheet.show(kMmc);
    Grid copy;
    // Rows and columns are hidden on a copy, so the sheet's own grid keeps its sizes.
    copyForPrint(sheet.grid(), copy);
    // Height 0 hides a row from the preview. The loop starts after the fixed rows, so the headings
    // keep their height.
    for (int row = copy.FixedRows(); row < copy.Rows(); ++row)
        if (copy.TextMatrix(row, 1) != "201")
            copy.setRowHeight(row, 0);
    // Width 0 hides a column in the same way; shownCols holds grid column numbers, where 2 is the
    // IP address.
    for (int col = copy.FixedCols(); col < copy.Cols(); ++col)
        if (!shownCols.contains(col))
            copy.setColWidth(col, 0);
    QCOMPARE(sheet.previewed(kMmc, &copy), lines);
}

// The class has Q_OBJECT in a .cpp file, so its moc output has to be included after the class, at
// the end of the file.
VARNIK_TEST_MAIN(Mmc840PhonePortsTest)

} // namespace mmc840_phone_ports_test

#include "mmc840_phone_ports_test.moc"
