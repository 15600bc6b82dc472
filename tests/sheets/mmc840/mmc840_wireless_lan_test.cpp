// 845: the QRN page (group 0) and the base station pages shown from their
// records, saved back into them and shown again; a unit without a record;
// cells refused with the table left as it was; the print of every unit
// and the preview of a page.

#include <QtTest>

#include "support/test_main.h"

#include "sheet/key_filter.h"
#include "sheet/text_letters.h"

#include "mmc840_fixture.h"

namespace mmc840_wireless_lan_test {

using mmc840test::Fields;
using mmc840test::Mmc840Sheet;
using mmc840test::recordOf;
using mmc840test::storedRecord;

namespace {

constexpr int kMmc = 845;
// Fields count from 0, so the last one is 55, the fourth octet of the QRN's gateway.
constexpr int kFields = 56;

// Fields left out of `fields` are Null in the record. The texts can be joined with + to put
// several records into the table, even two of the same unit.
QString unit(int pzk, const Fields& fields)
{
    return recordOf(kMmc, kFields, pzk, fields);
}

// Fields `first` on holding `values`.
Fields runOf(int first, const QStringList& values, Fields fields = {})
{
    // The map comes in by value and an insert replaces what a field held, so a run can be laid
    // over a prepared record without changing the caller's copy. runOf(40, {"14"}, pzk) gives pzk
    // with channel 14 in place of 15.
    for (int i = 0; i < values.size(); ++i)
        fields.insert(first + i, values.at(i));
    return fields;
}

// Draws the page of `group` from the table: 0 is the QRN, 1 to 8 are the base stations. The locals
// keep the caller's number out of the call's reach. A failed QVERIFY here marks the test as failed
// but returns from this helper alone.
void showPage(Mmc840Sheet& sheet, int group)
{
    int mmc = kMmc;
    int tenant = 0;
    int shown = group;
    QVERIFY(DrawSheetForm(*sheet.context, mmc, tenant, shown));
}

// Hands the result back unchecked, so that the refusal tests can read its message.
Result<void> savePage(Mmc840Sheet& sheet, int group)
{
    int mmc = kMmc;
    return SaveSheetForEachMMC(*sheet.context, mmc, 0, group);
}

// Column 1 of the data rows, top to bottom.
QStringList values(Mmc840Sheet& sheet)
{
    // Row 0 is the header, so entry i belongs to grid row i + 1. Hidden rows are included: a QRN
    // page gives 13 values although four of its rows can't be seen.
    QStringList shown;
    for (int row = 1; row < sheet.grid().Rows(); ++row)
        shown << sheet.grid().TextMatrix(row, 1);
    return shown;
}

QList<int> hiddenRows(Mmc840Sheet& sheet)
{
    // A row counts as hidden when its height is 0; its cell keeps its text and takes part in show
    // and save.
    QList<int> hidden;
    for (int row = 1; row < sheet.grid().Rows(); ++row)
        if (sheet.grid().RowHeight(row) == 0)
            hidden << row;
    return hidden;
}

const QString kNoRate = QStringLiteral("NONE");
const QString kZeros = QStringLiteral("000000000000000");

// What a save of a blank QRN page stores, by field: blanks in the runs, the
// first region, no address, no rate.
Fields blankQrn()
{
    // Field 1 and the addresses in 30 to 37 and 52 to 55 are left out on purpose: a blank QRN
    // address stays Null, unlike a base station's, which is stored as zeros.
    Fields fields;
    // Pairs of first field and length: 2 to 7, 8 to 12, 14 to 29 and 38 to 45. 32 is the character
    // code of a blank, as a run stores one character code a field.
    for (const auto& [first, length] : {std::pair{2, 6}, {8, 5}, {14, 16}, {38, 8}})
        for (int i = 0; i < length; ++i)
            fields.insert(first + i, "32");
    fields.insert(13, "1");
    // 255 in a rate field stands for no rate and shows as NONE.
    for (const int rate : {48, 49, 50, 51})
        fields.insert(rate, "255");
    fields.insert(46, "0");
    fields.insert(47, "0");
    return fields;
}

// What a save of a blank base station page stores, by field.
Fields blankPzk()
{
    // Fields 2 to 13 are three addresses of four octets, 14 to 19 the six bytes of the hardware
    // address, 20 to 39 the twenty characters of the location and 40 the channel. Field 1 and 41
    // to 55 stay Null.
    Fields fields;
    for (int field = 2; field <= 13; ++field)
        fields.insert(field, "0");
    for (int field = 14; field <= 19; ++field)
        fields.insert(field, "255");
    for (int field = 20; field <= 39; ++field)
        fields.insert(field, "32");
    // 15 lies one past channel 14 and shows as a blank cell.
    fields.insert(40, "15");
    return fields;
}

} // namespace

// Each test loads records into the fixture's table, draws a page into the grid, may change a cell
// there, saves, and compares the table with the records it expects. A save depends on what the
// preceding display put into the grid, so showPage() has to come before savePage() for the same
// group. Most edits go straight into the grid and so pass by the key filter; the filter is called
// by itself in letterOfTwoBytes().
class Mmc840WirelessLanTest : public QObject
{
    Q_OBJECT

private slots:
    void qrnWithoutRecord();
    void qrnShown_data();
    void qrnShown();
    void pzkShown_data();
    void pzkShown();
    void saved_data();
    void saved();
    void addressOverNullOctets_data();
    void addressOverNullOctets();
    void pzkWithoutRecordSavedOnce();
    void unwrittenFieldsKept();
    void untouchedSaveWritesNothing_data();
    void untouchedSaveWritesNothing();
    void oneEditWritesItsFields_data();
    void oneEditWritesItsFields();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void letterOfTwoBytes_data();
    void letterOfTwoBytes();
    void printOneStation();
    void previewPages();
};

void Mmc840WirelessLanTest::qrnWithoutRecord()
{
    Mmc840Sheet sheet(QString{});
    showPage(sheet, 0);
    QCOMPARE(values(sheet), (QStringList{"", "", "AMERICA", "", "", "", "", "", kNoRate, kNoRate,
                                         kNoRate, kNoRate, kZeros}));
    // The hidden rows hold values all the same, AMERICA in row 3 and the flags in row 13. They are
    // the rows that print and preview leave out.
    QCOMPARE(hiddenRows(sheet), (QList<int>{3, 4, 8, 13}));
    QVERIFY_RESULT(savePage(sheet, 0));
    // Saved untouched, the unit without a record gets none.
    QCOMPARE(sheet.stored(kMmc), QStringList());
}

void Mmc840WirelessLanTest::qrnShown_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");

    // Field 47 gives digits 1 to 8 and field 46 the digits from 9 on. 5 is bits 0 and 2, so the
    // first and third digits are 1.
    QTest::newRow("flags 47 = 5, 46 = 0: lowest bit first")
        << unit(0, {{46, "0"}, {47, "5"}}) << 13 << "101000000000000";
    // 64 is bit 6 of field 46, which lands on digit 9 + 6 = 15, the last one. The Null in field 47
    // counts as 0.
    QTest::newRow("flags 47 Null, 46 = 64") << unit(0, {{46, "64"}}) << 13 << "000000000000001";
    QTest::newRow("region 255 shows the first region") << unit(0, {{13, "255"}}) << 3 << "AMERICA";
    QTest::newRow("region 2") << unit(0, {{13, "2"}}) << 3 << "ASIA";
    // A number outside the word list leaves the cell blank instead of failing the display.
    QTest::newRow("region 7 has no word") << unit(0, {{13, "7"}}) << 3 << "";
    // Rows 9 to 12 show the rates of fields 48 to 51, so field 49 is row 10.
    QTest::newRow("rate 3") << unit(0, {{49, "3"}}) << 10 << "5.5 MBPS";
    QTest::newRow("rate 255") << unit(0, {{49, "255"}}) << 10 << kNoRate;
    // 65, 32, 66 are A, blank, B: the blank between the letters stays and those at the end go.
    QTest::newRow("characters trimmed")
        << unit(0, runOf(2, {"65", "32", "66", "32", "32", "32"})) << 1 << "A B";
    // The characters after a Null close up, so A, Null, B reads AB with no gap.
    QTest::newRow("a Null character adds nothing")
        << unit(0, runOf(2, {"65", "NULL", "66", "32", "32", "32"})) << 1 << "AB";
    // A Null octet among others shows 255, as the link carries it.
    QTest::newRow("address with a Null octet")
        << unit(0, runOf(34, {"10", "0", "NULL", "1"})) << 6 << "10.0.255.1";
    // The gateway is stored apart from the other two addresses, which fill fields 30 to 37, yet
    // its row follows theirs.
    QTest::newRow("gateway from fields 52 on")
        << unit(0, runOf(52, {"10", "0", "0", "254"})) << 7 << "10.0.0.254";
}

void Mmc840WirelessLanTest::qrnShown()
{
    QFETCH(QString, record);
    QFETCH(int, row);
    QFETCH(QString, shown);

    Mmc840Sheet sheet(record);
    showPage(sheet, 0);
    QCOMPARE(sheet.grid().TextMatrix(row, 1), shown);
}

void Mmc840WirelessLanTest::pzkShown_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("no record") << QString() << QStringList{"", "", "", "", "", ""};
    // The record is built up in runs. Fields 10 to 13 are left Null, which is why the gateway is
    // expected blank while the address and the mask show.
    Fields station = runOf(2, {"192", "168", "1", "10", "255", "255", "255", "0"});
    // The bytes show as two hex digits, with a Null as FF: 0, 17, Null, 10, 255, 1 gives
    // 0011FF0AFF01.
    station = runOf(14, {"0", "17", "NULL", "10", "255", "1"}, station);
    station = runOf(20, {"72", "65", "76", "76"}, station);
    QTest::newRow("channel 14") << unit(3, runOf(40, {"14"}, station))
                                << QStringList{"192.168.1.10", "255.255.255.0", "",
                                               "0011FF0AFF01", "HALL",          "14"};
    // A hardware address with no byte stored shows as one without a record.
    QTest::newRow("channel 15 shows none")
        << unit(3, {{40, "15"}}) << QStringList{"", "", "", "", "", ""};
    // Six stored 255s do show, as FFFFFFFFFFFF; six Nulls, as in the row before, show a blank
    // cell. Display and save have to keep the two apart.
    QTest::newRow("channel 255 shows none")
        << unit(3, runOf(14, {"255", "255", "255", "255", "255", "255"}, {{40, "255"}}))
        << QStringList{"", "", "", "FFFFFFFFFFFF", "", ""};
}

void Mmc840WirelessLanTest::pzkShown()
{
    QFETCH(QString, record);
    QFETCH(QStringList, shown);

    Mmc840Sheet sheet(record);
    showPage(sheet, 3);
    QCOMPARE(values(sheet), shown);
    QCOMPARE(hiddenRows(sheet), QList<int>{});
}

void Mmc840WirelessLanTest::saved_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // A null typed text leaves the cell as the display wrote it.
    Fields qrn = blankQrn();
    // With no record to start from, the typed cell makes the save store a whole record: the
    // blanks, the region and the rates come along from the untouched cells. The letters keep their
    // case, 97 and 98 for ab.
    QTest::newRow("AB padded with blanks")
        << 0 << QString() << 1 << "ab"
        << storedRecord(kFields, 0, runOf(2, {"97", "98", "32", "32", "32", "32"}, qrn));
    QTest::newRow("AB as typed in capitals")
        << 0 << QString() << 1 << "AB"
        << storedRecord(kFields, 0, runOf(2, {"65", "66", "32", "32", "32", "32"}, qrn));
    QTest::newRow("rate 255 saved back as 255")
        << 0 << unit(0, blankQrn()) << 10 << QString() << storedRecord(kFields, 0, qrn);
    Fields rated = qrn;
    rated.insert(49, "3");
    QTest::newRow("rate 3 saved back as 3")
        << 0 << unit(0, rated) << 10 << QString() << storedRecord(kFields, 0, rated);
    // Words are matched without regard to case: "11 mbps" is rate 4, stored in field 50 for row
    // 11.
    QTest::newRow("rate word typed")
        << 0 << unit(0, qrn) << 11 << "11 mbps" << storedRecord(kFields, 0, runOf(50, {"4"}, qrn));
    QTest::newRow("no-rate word typed")
        << 0 << unit(0, rated) << 10 << "none" << storedRecord(kFields, 0, qrn);
    Fields region = qrn;
    region.insert(13, "255");
    // The cell says AMERICA, whose number is 1. A save that looked the word up again would turn
    // the 255 into 1; the untouched cell must leave it.
    QTest::newRow("region 255 shown as the first region, kept")
        << 0 << unit(0, region) << 3 << QString() << storedRecord(kFields, 0, region);
    QTest::newRow("address typed")
        << 0 << unit(0, qrn) << 5 << "192.168.1.10"
        << storedRecord(kFields, 0, runOf(30, {"192", "168", "1", "10"}, qrn));
    Fields pzk = blankPzk();
    // Two digits make a byte: 0a, 1B, 2c, 3D, 4e, 5F are 10, 27, 44, 61, 78, 95.
    QTest::newRow("hardware address of either case")
        << 2 << unit(2, pzk) << 4 << "0a1B2c3D4e5F"
        << storedRecord(kFields, 2, runOf(14, {"10", "27", "44", "61", "78", "95"}, pzk));
    // The cell shows FF for the Null byte, and the save must not turn that into a stored 255.
    // `<null>` is how a Null reads in the text of a stored record.
    QTest::newRow("hardware address with a Null byte kept")
        << 2 << unit(2, runOf(14, {"0", "17", "NULL", "10", "255", "1"}, pzk)) << 4 << QString()
        << storedRecord(kFields, 2, runOf(14, {"0", "17", "<null>", "10", "255", "1"}, pzk));
    QTest::newRow("channel 14 kept") << 2 << unit(2, runOf(40, {"14"}, pzk)) << 6 << QString()
                                     << storedRecord(kFields, 2, runOf(40, {"14"}, pzk));
    QTest::newRow("channel 255 shown blank, kept")
        << 2 << unit(2, runOf(40, {"255"}, pzk)) << 6 << QString()
        << storedRecord(kFields, 2, runOf(40, {"255"}, pzk));
    QTest::newRow("blank address of a base station is 0.0.0.0")
        << 2 << unit(2, runOf(2, {"10", "1", "1", "1"}, pzk)) << 1 << ""
        << storedRecord(kFields, 2, pzk);
}

void Mmc840WirelessLanTest::saved()
{
    QFETCH(int, group);
    QFETCH(QString, record);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    Mmc840Sheet sheet(record);
    showPage(sheet, group);
    // isNull() and not isEmpty(): an empty text is an edit that blanks the cell and must reach the
    // grid.
    if (!typed.isNull())
        sheet.grid().setTextMatrix(row, 1, typed);
    const QStringList shown = values(sheet);
    QVERIFY_RESULT(savePage(sheet, group));
    // Comparing with a list of one also proves that the save replaced the unit's record, or made a
    // single one, and added no second.
    QCOMPARE(sheet.stored(kMmc), QStringList{stored});
    // A page saved unchanged shows again as it was.
    showPage(sheet, group);
    // A typed row is left out here, as the display may write it differently from how it was typed.
    if (typed.isNull())
        QCOMPARE(values(sheet).join(u'|').toUpper(), shown.join(u'|').toUpper());
}

void Mmc840WirelessLanTest::addressOverNullOctets_data()
{
    QTest::addColumn<QStringList>("held"); // fields 34 to 37 of the QRN
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");      // null leaves the cell as shown
    QTest::addColumn<QStringList>("stored"); // fields 34 to 37 after the save
    QTest::addColumn<bool>("written");
    const QStringList mask = {"NULL", "NULL", "NULL", "0"};
    const QStringList maskStored = {"<null>", "<null>", "<null>", "0"};
    const QStringList none = {"NULL", "NULL", "NULL", "NULL"};
    QTest::newRow("FF FF FF 00 shows 255.255.255.0")
        << mask << "255.255.255.0" << QString() << maskStored << false;
    QTest::newRow("255.255.255.0 typed as shown is no change")
        << mask << "255.255.255.0"
        << "255.255.255.0" << maskStored << false;
    QTest::newRow("255.255.255.0 typed over FF x 4")
        << none << ""
        << "255.255.255.0" << QStringList{"255", "255", "255", "0"} << true;
    // Changing one octet stores the whole address: the second and third octets were Null and
    // become real 255s, since the save now takes them from the text.
    QTest::newRow("0 typed over a Null shown 255")
        << mask << "255.255.255.0"
        << "0.255.255.0" << QStringList{"0", "255", "255", "0"} << true;
}

// The QRN's second address: a Null octet (the link's 0xFF) shows 255, four
// show none; the cell typed as shown keeps what it was shown from, and any
// other text stores its octets.
void Mmc840WirelessLanTest::addressOverNullOctets()
{
    QFETCH(QStringList, held);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(bool, written);

    Mmc840Sheet sheet(unit(0, runOf(34, held)));
    showPage(sheet, 0);
    QCOMPARE(sheet.grid().TextMatrix(6, 1), shown);
    // Taken after the page is shown, so a later difference can come from the edit and save alone.
    const dao::Database::ContentMark before = sheet.state.gWorkDb.contentMark();
    if (!typed.isNull())
        sheet.grid().enterText(6, 1, typed, {});
    QVERIFY_RESULT(savePage(sheet, 0));
    // The stored text joins the fields by a bar and counts them from 0, so sections 34 to 37 are
    // the fields of the same numbers. value(0) gives an empty text when there is no record, which
    // fails the comparison without reading past the list.
    QCOMPARE(sheet.stored(kMmc).value(0).section(u'|', 34, 37), stored.join(u'|'));
    QCOMPARE(sheet.state.gWorkDb.contentMark() != before, written);
    showPage(sheet, 0);
    QCOMPARE(sheet.grid().TextMatrix(6, 1), QString(typed.isNull() ? shown : typed));
}

// A unit without a record gets one from its typed cell; the addresses it
// showed blank stay without a value (not 0.0.0.0, not FFFFFFFFFFFF) and
// show blank again.
void Mmc840WirelessLanTest::pzkWithoutRecordSavedOnce()
{
    // The table holds the QRN's record alone, so unit 5 starts without one.
    Mmc840Sheet sheet(unit(0, {{2, "81"}}));
    showPage(sheet, 5);
    sheet.grid().setTextMatrix(5, 1, "hall");
    QVERIFY_RESULT(savePage(sheet, 5));
    showPage(sheet, 5);
    QCOMPARE(values(sheet), (QStringList{"", "", "", "", "hall", ""}));
    // The second save must find the record made by the first; the table would otherwise hold three
    // records instead of the two expected below.
    QVERIFY_RESULT(savePage(sheet, 5));
    // 104, 97, 108, 108 is "hall", padded with blanks up to field 39. Fields 2 to 19 are not set,
    // so they are expected as Null, where blankPzk() would have zeros and 255s.
    Fields hall = runOf(20, {"104", "97", "108", "108"});
    for (int field = 24; field <= 39; ++field)
        hall.insert(field, "32");
    hall.insert(40, "15");
    QCOMPARE(sheet.stored(kMmc),
             (QStringList{storedRecord(kFields, 0, {{2, "81"}}), storedRecord(kFields, 5, hall)}));
}

void Mmc840WirelessLanTest::unwrittenFieldsKept()
{
    Fields qrn = blankQrn();
    qrn.insert(1, "9");
    qrn.insert(46, "3");
    qrn.insert(47, "4");
    Fields pzk = blankPzk();
    pzk.insert(1, "8");
    // Each field holds its own number, so a value that was lost or moved to a neighbour shows in
    // the comparison.
    for (int field = 41; field < kFields; ++field)
        pzk.insert(field, QString::number(field));
    Mmc840Sheet sheet(unit(0, qrn) + unit(1, pzk));
    // Both pages go through the same sheet one after the other, so the save of one must also leave
    // the other's record as it is.
    for (const int group : {0, 1}) {
        showPage(sheet, group);
        QVERIFY_RESULT(savePage(sheet, group));
    }
    QCOMPARE(sheet.stored(kMmc),
             (QStringList{storedRecord(kFields, 0, qrn), storedRecord(kFields, 1, pzk)}));
}

void Mmc840WirelessLanTest::untouchedSaveWritesNothing_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("records");

    // Units 1 and 2 have no record, unit 0 and 3 fields of Null (an address
    // with a Null octet among them) and values no cell says, unit 3 a second
    // record, and unit 12 lies past the pages.
    const QString records =
        unit(0, {{2, "81"}, {13, "7"}, {30, "10"}, {32, "0"}, {33, "1"}, {49, "255"}, {50, "90"}}) +
        unit(3, {{2, "10"}, {14, "NULL"}, {20, "200"}, {40, "255"}}) + unit(3, {{2, "11"}}) +
        unit(12, {{2, "1"}});
    // Region 7 and rate 90 have no word, so their cells can't give the number back. The values
    // survive because an untouched cell is not stored.
    QTest::newRow("QRN with Nulls and values no cell says") << 0 << records;
    // The unit's two records differ in field 2, so a save that mixed them up or wrote to both
    // would change the table.
    QTest::newRow("base station with a second record") << 3 << records;
    QTest::newRow("base station without a record") << 2 << records;
    QTest::newRow("QRN over an empty table") << 0 << QString();
}

void Mmc840WirelessLanTest::untouchedSaveWritesNothing()
{
    QFETCH(int, group);
    QFETCH(QString, records);

    Mmc840Sheet sheet(records);
    showPage(sheet, group);
    const QStringList before = sheet.stored(kMmc);
    // The mark moves on a write even when the values written equal those held, which comparing the
    // records can't reveal.
    const dao::Database::ContentMark written = sheet.state.gWorkDb.contentMark();
    QVERIFY_RESULT(savePage(sheet, group));
    QCOMPARE(sheet.stored(kMmc), before);
    // Not even the values the record holds are written again.
    QVERIFY(sheet.state.gWorkDb.contentMark() == written);
}

void Mmc840WirelessLanTest::oneEditWritesItsFields_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Fields>("changed"); // the unit's first record after the save

    // The same fields as the test body puts into the table. `changed` is built from them, so the
    // two places have to be altered together.
    const Fields qrn{{2, "81"}, {13, "7"},   {30, "10"}, {32, "0"},
                     {33, "1"}, {49, "255"}, {50, "90"}};
    QTest::newRow("QRN address: its four octets alone")
        << 0 << 6 << "10.1.2.3" << runOf(34, {"10", "1", "2", "3"}, qrn);
    // Row 9 is the first rate, field 48, and "11 MBPS" is number 4. Rate 90 in field 50, which has
    // no word, must come through untouched.
    QTest::newRow("QRN rate: its field alone") << 0 << 9 << "11 MBPS" << runOf(48, {"4"}, qrn);
    const Fields pzk{{2, "10"}, {20, "200"}, {40, "255"}};
    // Channel 255 shows blank and 7 replaces it, while the location's 200 in field 20 stays.
    QTest::newRow("base station channel: its field alone")
        << 3 << 6 << "7" << runOf(40, {"7"}, pzk);
}

void Mmc840WirelessLanTest::oneEditWritesItsFields()
{
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(Fields, changed);

    const Fields qrn{{2, "81"}, {13, "7"},   {30, "10"}, {32, "0"},
                     {33, "1"}, {49, "255"}, {50, "90"}};
    const Fields pzk{{2, "10"}, {20, "200"}, {40, "255"}};
    Mmc840Sheet sheet(unit(0, qrn) + unit(3, pzk) + unit(3, {{2, "11"}}) + unit(12, {{2, "1"}}));
    showPage(sheet, group);
    sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(savePage(sheet, group));
    // The other fields keep their Nulls and values, the unit's second
    // record and the unit past the pages stay.
    QCOMPARE(sheet.stored(kMmc), (QStringList{storedRecord(kFields, 0, group == 0 ? changed : qrn),
                                              storedRecord(kFields, 3, group == 3 ? changed : pzk),
                                              storedRecord(kFields, 3, {{2, "11"}}),
                                              storedRecord(kFields, 12, {{2, "1"}})}));
}

void Mmc840WirelessLanTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");

    // The first run is fields 2 to 7, so a seventh character has no field to go to.
    QTest::newRow("seven characters in a run of six") << 0 << 1 << "abcdefg"
                                                      << "is longer than this field can hold.";
    QTest::newRow("a character of no byte")
        << 0 << 2 << QStringLiteral("a\u0101") << "#9921"; // the code page's refusal
    QTest::newRow("a word of no rate") << 0 << 9 << "fast"
                                       << "is not one of the words";
    QTest::newRow("a rate as the region") << 0 << 3 << "auto"
                                          << "is not one of the words";
    QTest::newRow("an address of three octets") << 0 << 5 << "10.0.0"
                                                << "is not an IP address.";
    QTest::newRow("a hardware address with dashes") << 1 << 4 << "00-11-22-33"
                                                    << "is not a hardware address.";
    // 300 is above 255, the largest number a byte can hold.
    QTest::newRow("a channel no byte holds") << 1 << 6 << "300"
                                             << "";
}

void Mmc840WirelessLanTest::refusedLeavesTable()
{
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, why);

    // Both records are complete before the save, so a page written in part before the refusal
    // would differ from `before`.
    Mmc840Sheet sheet(unit(0, blankQrn()) + unit(1, blankPzk()));
    showPage(sheet, group);
    const QStringList before = sheet.stored(kMmc);
    sheet.grid().setTextMatrix(row, 1, typed);
    const Result<void> saved = savePage(sheet, group);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(why), qPrintable(saved.error().message));
    // The message has to name the grid row, as the save goes through the whole page and the user
    // must find the cell at fault.
    QVERIFY2(saved.error().message.contains(QStringLiteral("row %1").arg(row)),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(kMmc), before);
}

void Mmc840WirelessLanTest::letterOfTwoBytes_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    QTest::newRow("QRN name") << 0 << 1;
    QTest::newRow("QRN code") << 0 << 2;
    QTest::newRow("base station name") << 1 << 5;
}

// Under Korean a Hangul letter takes two bytes, and a run keeps one
// character a field: the key filter refuses it with the word the save
// gives when it is put in past the keys, and a Latin letter passes.
void Mmc840WirelessLanTest::letterOfTwoBytes()
{
    QFETCH(int, group);
    QFETCH(int, row);
    Mmc840Sheet sheet(unit(0, blankQrn()) + unit(1, blankPzk()));
    sheet.state.gUseLang = 1;
    // showPage() passes the number as an argument and leaves the form alone; the key filter gets
    // no number in its call.
    sheet.form.txtMmc = QString::number(kMmc);
    showPage(sheet, group);
    const QString hangul = QString(QChar(char16_t(0xAC00)));
    // The expected words come from the same function for the key filter and the save, so the test
    // holds both to one message without repeating its text.
    const QString word = textletters::wideLetterReason(sheet.state);

    // The key is passed in and out: 0 afterwards means that the key was swallowed, an unchanged
    // value that it goes on to the cell.
    int key = hangul.front().unicode();
    grdForm_KeyPressEdit(*sheet.context, row, 1, QStringLiteral("a"), key);
    QCOMPARE(key, 0);
    QCOMPARE(sheet.ui.scripted.shown.size(), 1);
    const QString said = sheet.ui.scripted.shown.first();
    // The message quotes what the cell would have read with the new letter: the "a" already there
    // followed by the Hangul letter.
    QVERIFY2(said.contains(QStringLiteral("MMC %1").arg(kMmc)) &&
                 said.contains(QStringLiteral("\"a") + hangul + u'"') && said.endsWith(word),
             qPrintable(said));
    key = 'b';
    grdForm_KeyPressEdit(*sheet.context, row, 1, QStringLiteral("a"), key);
    QCOMPARE(key, int('b'));

    const QStringList before = sheet.stored(kMmc);
    // Setting the cell directly passes by the key filter, so here the save has to refuse the
    // letter by itself.
    sheet.grid().setTextMatrix(row, 1, QStringLiteral("a") + hangul);
    const Result<void> saved = savePage(sheet, group);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.endsWith(word), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(kMmc), before);
}

// A unit without a record prints what its page shows for it: blank values
// and the no-value word of the rates.
void Mmc840WirelessLanTest::printOneStation()
{
    Fields station = runOf(2, {"192", "168", "1", "10"}, blankPzk());
    station = runOf(20, {"72", "65", "76", "76"}, station);
    Mmc840Sheet sheet(unit(2, station));
    const QStringList lines = printedSection(sheet, kMmc);
    // Builds a printed line: a blank and the label filled up to 23 characters, then a colon, a
    // blank and the value. " CHANNEL" is 8 characters and gets 15 blanks.
    auto entry = [](const char* label, const QString& value = QString()) {
        return (u' ' + QString::fromLatin1(label)).leftJustified(23) + QStringLiteral(": ") + value;
    };
    // Nine of the thirteen QRN rows print; the hidden region, flags and the other two rows are
    // left out.
    QStringList expected{"( QRN ) ",
                         entry("NETWORK ID"),
                         entry("AREA CODE"),
                         entry("IP ADDRESS"),
                         entry("SUBNET MASK"),
                         entry("GATEWAY"),
                         entry("RATE 1", kNoRate),
                         entry("RATE 2", kNoRate),
                         entry("RATE 3", kNoRate),
                         entry("RATE 4", kNoRate)};
    const QStringList blankStation{entry("IP ADDRESS"),  entry("SUBNET MASK"), entry("GATEWAY"),
                                   entry("MAC ADDRESS"), entry("LOCATION"),    entry("CHANNEL")};
    // The eight stations print whether or not they have a record; unit 2 is the one that has.
    for (int n = 1; n <= 8; ++n) {
        expected << QStringLiteral("( PZK%1 ) ").arg(n);
        if (n != 2) {
            expected << blankStation;
            continue;
        }
        // Print and page differ for a stored record: channel 15 prints as 15 where the page shows
        // a blank, and the location keeps the blanks that fill its twenty characters.
        expected << QStringList{entry("IP ADDRESS", "192.168.1.10"),
                                entry("SUBNET MASK", "0.0.0.0"),
                                entry("GATEWAY", "0.0.0.0"),
                                entry("MAC ADDRESS", "FFFFFFFFFFFF"),
                                entry("LOCATION", "HALL                "),
                                entry("CHANNEL", "15")};
    }
    expected << QString() << QString();
    // The section's first line is skipped; the comparison starts with the QRN's heading.
    QCOMPARE(lines.mid(1), expected);
}

void Mmc840WirelessLanTest::previewPages()
{
    Fields qrn = runOf(2, {"65", "66"}, blankQrn());
    qrn = runOf(30, {"10", "0", "0", "1"}, qrn);
    // Field 49 is the second rate, so 1 MBPS is expected in the RATE 2 line and NONE in the other
    // three.
    qrn.insert(49, "1");
    Mmc840Sheet sheet(unit(0, qrn) + unit(3, runOf(40, {"7"}, blankPzk())));
    PreviewSheet shown;
    shown.groupLabel = QStringLiteral("UNIT");
    shown.groupText = QStringLiteral("QRN");
    shown.groupIndex = 0;
    showPage(sheet, 0);
    QCOMPARE(previewedLines(sheet, kMmc, shown),
             (QStringList{"( UNIT : QRN )", "NETWORK ID             : AB",
                          "AREA CODE              : ", "IP ADDRESS             : 10.0.0.1",
                          "SUBNET MASK            : ", "GATEWAY                : ",
                          "RATE 1                 : NONE", "RATE 2                 : 1 MBPS",
                          "RATE 3                 : NONE", "RATE 4                 : NONE"}));
    shown.groupText = QStringLiteral("PZK 3");
    shown.groupIndex = 3;
    // The page is drawn again for unit 3 before its preview, so that the grid and `groupIndex`
    // speak of the same unit.
    showPage(sheet, 3);
    QCOMPARE(previewedLines(sheet, kMmc, shown),
             (QStringList{"( UNIT : PZK 3 )", "IP ADDRESS             : 0.0.0.0",
                          "SUBNET MASK            : 0.0.0.0", "GATEWAY                : 0.0.0.0",
                          "MAC ADDRESS            : FFFFFFFFFFFF",
                          "LOCATION               : ", "CHANNEL                : 7"}));
}

VARNIK_TEST_MAIN(Mmc840WirelessLanTest)

} // namespace mmc840_wireless_lan_test

#include "mmc840_wireless_lan_test.moc"
