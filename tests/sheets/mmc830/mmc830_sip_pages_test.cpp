// 8370 to 8375, the SIP pages: each page shows and saves its record of
// table 837 by the group selector, adds it when missing and keeps the
// fields it has no row for; a page switch clears what the last page
// showed; refused cells leave the table as it was.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_fixture.h"
#include "mmc830_sip_fixture.h"

namespace mmc830_sip_pages_test {

using mmc830test::Mmc830Sheet;
using mmc830test::sipCodes;
using mmc830test::SipFields;
using mmc830test::sipInsert;
using mmc830test::sipRecordOf;
using mmc830test::sipStored;

namespace {

constexpr int kPages = 8370;

// Record 0 as page 0 maps it; fields 58 up hold what the page must keep.
SipFields optionFields()
{
    SipFields fields = sipCodes({{0, 0}, {1, 77}}, 2, "NAME", 14);
    fields = sipCodes(fields, 20, "sip", 18);
    fields.insert({{16, 1},   {17, 1},   {18, 1},   {19, 2},  {38, 19}, {39, 196}, {40, 1},
                   {42, 30},  {43, 255}, {44, 7},   {45, 8},  {46, 0},  {47, 80},  {48, 255},
                   {49, 255}, {50, 9},   {51, 255}, {52, 20}, {53, 0},  {55, 7},   {56, 255},
                   {57, 1},   {58, 1},   {59, 2},   {60, 3},  {64, 4},  {65, 5}});
    return fields;
}

const QStringList kOptionRows = {
    "SIP NAME|NAME",      "SIP MODE|ENABLE",   "SIP TYPE|TCP",  "SIP USE|ON",
    "TRANSPORT|TLS",      "DOMAIN NAME|sip",   "SIP PORT|5060", "RTP PORT|511",
    "REG TIMER|30",       "SESSION TIMER|90",  "RETRY COUNT|7", "INVITE TIMER|8",
    "EXPIRE TIME|80",     "MIN SESSION|65535", "MAX SESSION|9", "RESERVED 1|4",
    "REGISTER PORT|5120", "RESERVED 2|65287",  "RETRY TIME|",   "DTMF MODE|RFC2833"};

// Record 2: a Null octet among others shows 255, as the link carries it;
// fields 18 up are kept.
const SipFields kServer = {{0, 2},    {1, 88},   {2, 1},    {3, 1},  {4, 10}, {5, 0},  {7, 1},
                           {8, 10},   {9, 0},    {10, 0},   {11, 2}, {12, 1}, {13, 2}, {14, 255},
                           {15, 255}, {16, 255}, {17, 255}, {18, 5}, {30, 6}};

QStringList serverRows()
{
    QStringList rows = {"SIP NAME|ENABLE",         "SIP MODE|ENABLE", "SIP TYPE|10.0.255.1",
                        "SIP USE|10.0.0.2",        "TRANSPORT|TCP",   "DOMAIN NAME|SECONDARY",
                        "SIP PORT|255.255.255.255"};
    for (qsizetype row = rows.size(); row < kOptionRows.size(); ++row)
        rows << kOptionRows.at(row).section(u'|', 0, 0) + u'|';
    return rows;
}

// A URI: leading blanks and a Null code dropped, two blanks inside kept.
SipFields uriFields(int item)
{
    SipFields fields = sipCodes({{0, item}, {1, 99}}, 2, "  sip:a  b@host", 64);
    fields.remove(20);
    return fields;
}

QStringList uriRows()
{
    QStringList rows{"SIP NAME|sip:a  b@host"};
    for (qsizetype row = 1; row < kOptionRows.size(); ++row)
        rows << kOptionRows.at(row).section(u'|', 0, 0) + u'|';
    return rows;
}

void showPage(Mmc830Sheet& sheet, int page, int mmc = kPages)
{
    sheet.show(mmc);
    SetSheetForEachMMC(*sheet.context, mmc, 0, page);
}

Result<void> savePage(Mmc830Sheet& sheet, int page, int mmc = kPages)
{
    return SaveSheetForEachMMC(*sheet.context, mmc, 0, page);
}

} // namespace

class Mmc830SipPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void missingRecord_data();
    void missingRecord();
    void addedRecordShowsAsBefore_data();
    void addedRecordShowsAsBefore();
    void pageSwitchClears();
    void laterRecordOfAnItemKept_data();
    void laterRecordOfAnItemKept();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
};

void Mmc830SipPagesTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("saved");
    // Saved untouched, each record stays as stored: a half-Null pair, Null
    // octets, empty numbers and a URI's leading blanks and Null code too.
    QTest::newRow("SIP Option") << kPages << 0 << sipInsert(optionFields()) << kOptionRows
                                << sipStored(optionFields());
    QTest::newRow("SVR Option") << kPages << 2 << sipInsert(kServer) << serverRows()
                                << sipStored(kServer);
    QTest::newRow("SIP URI") << kPages << 1 << sipInsert(uriFields(1)) << uriRows()
                             << sipStored(uriFields(1));
    QTest::newRow("item 5, not offered")
        << kPages << 5 << sipInsert(uriFields(5)) << uriRows() << sipStored(uriFields(5));
}

// Each page saves only its own record.
void Mmc830SipPagesTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(int, page);
    QFETCH(QString, table);
    QFETCH(QStringList, rows);
    QFETCH(QString, saved);
    const QString other = page == 0 ? sipInsert(kServer) : sipInsert(optionFields());
    Mmc830Sheet sheet(table + other);
    const QString otherBefore = sipRecordOf(sheet.stored(837), page == 0 ? 2 : 0);
    showPage(sheet, page, mmc);
    QCOMPARE(sheet.rows(), rows);
    QVERIFY_RESULT(savePage(sheet, page, mmc));
    QCOMPARE(sipRecordOf(sheet.stored(837), page), saved);
    QCOMPARE(sipRecordOf(sheet.stored(837), page == 0 ? 2 : 0), otherBefore);
    QCOMPARE(sheet.stored(837).size(), 2);
    showPage(sheet, page, mmc);
    QCOMPARE(sheet.rows(), rows);
}

// An option page without its record shows every row's default, a URI
// page nothing; saved untouched it stays without, and a cell typed over
// with its own text adds the record with its item.
void Mmc830SipPagesTest::missingRecord_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row7");
    QTest::addColumn<QString>("saved"); // fields 0 to 3
    QTest::newRow("SIP Option") << 0 << "SIP NAME|"
                                << "SIP PORT|"
                                << "0|<null>|32|32";
    QTest::newRow("SVR Option") << 2 << "SIP NAME|"
                                << "SIP PORT|"
                                << "2|<null>|0|0";
    QTest::newRow("SVR URI 2") << 4 << "SIP NAME|"
                               << "SIP PORT|"
                               << "4|<null>|32|32";
}

void Mmc830SipPagesTest::missingRecord()
{
    QFETCH(int, page);
    QFETCH(QString, row1);
    QFETCH(QString, row7);
    QFETCH(QString, saved);
    Mmc830Sheet sheet{QString()};
    showPage(sheet, page);
    QCOMPARE(sheet.rows().value(0), row1);
    QCOMPARE(sheet.rows().value(6), row7);
    QVERIFY_RESULT(savePage(sheet, page));
    QVERIFY(sheet.stored(837).isEmpty());
    // Typed over and given back its text, a cell leaves the record missing;
    // once no cell stands for a stored value, the page's record is added.
    const QString first = sheet.grid().TextMatrix(1, 1);
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("x"));
    sheet.grid().setTextMatrix(1, 1, first);
    QVERIFY_RESULT(savePage(sheet, page));
    QVERIFY(sheet.stored(837).isEmpty());
    sheet.grid().forgetStoredValues();
    QVERIFY_RESULT(savePage(sheet, page));
    QCOMPARE(sheet.stored(837).size(), 1);
    QCOMPARE(sheet.stored(837).value(0).section(u'|', 0, 3), saved);
}

void Mmc830SipPagesTest::addedRecordShowsAsBefore_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::newRow("SIP Option, a name") << 0 << 1 << "NAME";
    QTest::newRow("SIP Option, a word") << 0 << 2 << "ENABLE";
    QTest::newRow("SVR Option, an address") << 2 << 3 << "10.0.0.1";
}

// The record one typed cell adds holds what the page showed: opened again
// it shows the typed cell and every other row as before, those blank whose
// blank cell stores the first word of a list too; the rows past the server
// page's seven stay blank with and without the record.
void Mmc830SipPagesTest::addedRecordShowsAsBefore()
{
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, typed);
    Mmc830Sheet sheet{QString()};
    showPage(sheet, page);
    QStringList expected = sheet.rows();
    QVERIFY(expected.contains(QStringLiteral("SIP TYPE|")));
    sheet.grid().setTextMatrix(row, 1, typed);
    expected[row - 1] = expected.at(row - 1).section(u'|', 0, 0) + u'|' + typed;
    QVERIFY_RESULT(savePage(sheet, page));
    QCOMPARE(sheet.stored(837).size(), 1);
    showPage(sheet, page);
    QCOMPARE(sheet.rows(), expected);
}

// A URI page leaves rows 2 to 20 empty; back on the options they fill
// again; a page the selector does not have shows a cleared grid.
void Mmc830SipPagesTest::pageSwitchClears()
{
    Mmc830Sheet sheet(sipInsert(optionFields()) + sipInsert(uriFields(1)));
    showPage(sheet, 0);
    SetSheetForEachMMC(*sheet.context, kPages, 0, 1);
    QCOMPARE(sheet.rows(), uriRows());
    SetSheetForEachMMC(*sheet.context, kPages, 0, 0);
    QCOMPARE(sheet.rows(), kOptionRows);
    SetSheetForEachMMC(*sheet.context, kPages, 0, -1);
    QStringList cleared;
    for (const QString& row : kOptionRows)
        cleared << row.section(u'|', 0, 0) + u'|';
    QCOMPARE(sheet.rows(), cleared);
}

void Mmc830SipPagesTest::laterRecordOfAnItemKept_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<SipFields>("first");
    QTest::addColumn<int>("row"); // the row typed, 0 for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("field"); // the field it stores
    QTest::addColumn<int>("value");
    QTest::newRow("SIP Option untouched") << 0 << optionFields() << 0 << "" << 0 << 0;
    QTest::newRow("SIP Option, one number typed") << 0 << optionFields() << 9 << "45" << 42 << 45;
    QTest::newRow("SVR Option untouched") << 2 << kServer << 0 << "" << 0 << 0;
    QTest::newRow("SVR Option, one word typed") << 2 << kServer << 1 << "DISABLE" << 2 << 0;
    QTest::newRow("SIP URI untouched") << 1 << uriFields(1) << 0 << "" << 0 << 0;
}

// A second record of the page's item, which the page does not show: an
// untouched save keeps both as stored, and a typed cell changes its field
// in the first record alone.
void Mmc830SipPagesTest::laterRecordOfAnItemKept()
{
    QFETCH(int, page);
    QFETCH(SipFields, first);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(int, value);
    const SipFields later = sipCodes({{0, page}, {1, 11}, {42, 3}, {57, 0}}, 2, "LATER", 14);
    Mmc830Sheet sheet(sipInsert(first) + sipInsert(later));
    showPage(sheet, page);
    SipFields saved = first;
    if (row > 0) {
        sheet.grid().enterText(row, 1, typed, {});
        saved.insert(field, value);
    }
    QVERIFY_RESULT(savePage(sheet, page));
    QCOMPARE(sheet.stored(837), (QStringList{sipStored(saved), sipStored(later)}));
}

void Mmc830SipPagesTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::newRow("65 characters of a URI") << 1 << 1 << QString(65, u'a');
    QTest::newRow("70000 in row 17") << 0 << 17 << "70000";
    QTest::newRow("256 in row 11") << 0 << 11 << "256";
    QTest::newRow("a word of another list") << 2 << 2 << "TLS";
    QTest::newRow("two octets") << 2 << 7 << "10.1";
}

void Mmc830SipPagesTest::refusedLeavesTable()
{
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, typed);
    Mmc830Sheet sheet(sipInsert(optionFields()) + sipInsert(kServer) + sipInsert(uriFields(1)));
    const QStringList before = sheet.stored(837);
    showPage(sheet, page);
    sheet.grid().setTextMatrix(row, 1, typed);
    const Result<void> saved = savePage(sheet, page);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(QStringLiteral("row %1,").arg(row)),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(837), before);
}

VARNIK_TEST_MAIN(Mmc830SipPagesTest)

} // namespace mmc830_sip_pages_test

#include "mmc830_sip_pages_test.moc"
