// 837, the SIP settings: records 0 and 2 of table 837 shown a setting a
// row, saved and shown again, added when missing, the fields without a row
// kept; what typed cells store; refused cells that leave the table as it
// was; the print and the preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_fixture.h"
#include "mmc830_sip_fixture.h"

namespace mmc830_sip_settings_test {

using mmc830test::Mmc830Sheet;

namespace {

using Fields = mmc830test::SipFields;
using mmc830test::sipCodes;
using mmc830test::sipInsert;
using mmc830test::sipStored;

// Record 0: " AB", a Null, "C" in the first span; the fields without a row
// (1, 60 to 63, 65) hold what the sheet must keep.
Fields optionFields()
{
    Fields fields = sipCodes({{0, 0}, {1, 77}}, 2, " AB", 14);
    fields.remove(5);
    fields.insert(6, 'C');
    fields = sipCodes(fields, 20, "sip", 18);
    const Fields rest = {{16, 1}, {17, 1},   {18, 1},   {19, 2}, {38, 19}, {39, 196},
                         {41, 5}, {42, 30},  {43, 255}, {44, 0}, {45, 0},  {46, 1},
                         {47, 0}, {48, 255}, {49, 255}, {50, 0}, {51, 80}, {52, 5},
                         {53, 7}, {54, 20},  {56, 0},   {57, 1}, {58, 2},  {59, 1},
                         {60, 9}, {61, 8},   {62, 7},   {63, 6}, {64, 1},  {65, 4}};
    fields.insert(rest);
    return fields;
}

// Record 2: fields 18 up hold what the sheet must keep.
Fields serverFields()
{
    return {{0, 2},    {1, 88},   {2, 1},    {3, 0},    {4, 192}, {5, 168}, {6, 0},
            {7, 1},    {8, 10},   {9, 0},    {10, 0},   {11, 1},  {12, 1},  {13, 0},
            {14, 255}, {15, 255}, {16, 255}, {17, 255}, {18, 5},  {40, 6}};
}

const QStringList kOptionRows = {
    "SIP NAME|ABC",       "SIP MODE|ENABLE",   "SIP TYPE|TCP",   "SIP USE|ON",
    "TRANSPORT|TLS",      "DOMAIN NAME|sip",   "SIP PORT|5060",  "RTP PORT|65285",
    "REG TIMER|30",       "SESSION TIMER|90",  "RETRY COUNT|5",  "INVITE TIMER|0",
    "EXPIRE TIME|256",    "MIN SESSION|65535", "MAX SESSION|80", "RESERVED 1|7",
    "REGISTER PORT|5375", "RESERVED 2|1",      "RETRY TIME|3",   "DTMF MODE|RFC2833"};
const QStringList kServerRows = {
    "PROXY USE|ENABLE", "RESERVED 3|OFF", "PROXY IP|192.168.0.1",      "RESERVED 4|10.0.0.1",
    "RESERVED 5|YES",   "RESERVED 6|NO",  "RESERVED 7|255.255.255.255"};
const QString kOptionLast = "SESSION REFRESH|UAS";

const QStringList kDefaultOptionRows = {
    "SIP NAME|",     "SIP MODE|DISABLE", "SIP TYPE|UDP", "SIP USE|OFF",  "TRANSPORT|UDP",
    "DOMAIN NAME|",  "SIP PORT|5060",    "RTP PORT|",    "REG TIMER|60", "SESSION TIMER|90",
    "RETRY COUNT|3", "INVITE TIMER|",    "EXPIRE TIME|", "MIN SESSION|", "MAX SESSION|",
    "RESERVED 1|4",  "REGISTER PORT|",   "RESERVED 2|",  "RETRY TIME|",  "DTMF MODE|INBAND"};
const QStringList kDefaultServerRows = {"PROXY USE|DISABLE", "RESERVED 3|OFF", "PROXY IP|",
                                        "RESERVED 4|",       "RESERVED 5|NO",  "RESERVED 6|NO",
                                        "RESERVED 7|"};
const QString kDefaultOptionLast = "SESSION REFRESH|UAC";

const QList<int> kHidden = {1, 2, 3, 4, 16, 18, 22, 24, 25, 26, 27};

} // namespace

class Mmc830SipSettingsTest : public QObject
{
    Q_OBJECT

    KeptSheet<Mmc830Sheet> m_sheet;

private slots:
    void roundTrip_data();
    void roundTrip();
    void cells_data();
    void cells();
    void blankNumbersOfANewFileStayBlank();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void laterRecordsKept_data();
    void laterRecordsKept();
    void printWithoutServerRecord();
    void blankPairPrintsBlank();
    void preview();
    void numberDefaultsFitAByte_data();
    void numberDefaultsFitAByte();
};

// Each record shows from its own fields or, when missing, its rows'
// defaults; the save writes both in place or adds a missing one that was
// edited with its item set, keeping the fields no row writes.
void Mmc830SipSettingsTest::roundTrip_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("server");
    QTest::newRow("both records") << true << true;
    QTest::newRow("neither") << false << false;
    QTest::newRow("only record 2") << false << true;
}

void Mmc830SipSettingsTest::roundTrip()
{
    QFETCH(bool, option);
    QFETCH(bool, server);
    Mmc830Sheet& sheet = m_sheet((option ? sipInsert(optionFields()) : QString()) +
                                 (server ? sipInsert(serverFields()) : QString()));
    const QStringList rows = (option ? kOptionRows : kDefaultOptionRows) +
                             (server ? kServerRows : kDefaultServerRows) +
                             QStringList{option ? kOptionLast : kDefaultOptionLast};
    sheet.show(837);
    QCOMPARE(sheet.rows(), rows);
    QCOMPARE(hiddenRows(sheet.grid()), kHidden);
    // A missing record is added once no cell of its rows stands for a stored
    // value any more; left untouched, it would stay missing.
    if (!option || !server)
        sheet.grid().forgetStoredValues();
    QVERIFY_RESULT(sheet.save(837));
    const QStringList stored = sheet.stored(837);
    QCOMPARE(stored.size(), 2);
    QStringList items;
    for (const QString& record : stored)
        items << record.section(u'|', 0, 0);
    items.sort();
    QCOMPARE(items, (QStringList{"0", "2"}));
    if (option)
        // Saved untouched, a record stays as stored, its text's leading
        // blank, empty numbers and half-Null pairs too.
        QVERIFY(stored.contains(sipStored(optionFields())));
    if (server)
        QVERIFY(stored.contains(sipStored(serverFields())));
    sheet.show(837);
    if (option && server)
        QCOMPARE(sheet.rows(), rows);
}

// A cell typed into one row of the records above, the record it lands in
// and its fields from `first` on, and what the sheet shows again.
void Mmc830SipSettingsTest::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text abc") << 1 << "abc" << 0 << 2 << "97|98|99|32|32|32|32|32|32|32|32|32|32|32"
                              << "abc";
    QTest::newRow("text of 14") << 1 << "abcdefghijklmn" << 0 << 2
                                << "97|98|99|100|101|102|103|104|105|106|107|108|109|110|1"
                                << "abcdefghijklmn";
    QTest::newRow("leading blanks trimmed") << 6 << "   x" << 0 << 20 << "120|32"
                                            << "x";
    QTest::newRow("blank text") << 6 << "" << 0 << 20 << "32|32"
                                << "";
    QTest::newRow("two bytes 5060") << 12 << "5060" << 0 << 44 << "19|196"
                                    << "5060";
    QTest::newRow("two bytes 65535") << 7 << "65535" << 0 << 38 << "255|255"
                                     << "65535";
    QTest::newRow("blank two bytes") << 7 << "" << 0 << 38 << "<null>|<null>"
                                     << "";
    QTest::newRow("one-based 3") << 19 << "3" << 0 << 58 << "2"
                                 << "3";
    QTest::newRow("blank one-based") << 19 << "" << 0 << 58 << "255"
                                     << "";
    QTest::newRow("blank number: default") << 16 << "" << 0 << 53 << "4"
                                           << "4";
    QTest::newRow("row 4 word 21") << 4 << "on" << 0 << 18 << "1"
                                   << "ON";
    QTest::newRow("row 4 word 20") << 4 << "off" << 0 << 18 << "0"
                                   << "OFF";
    QTest::newRow("row 5 word 25") << 5 << "udp" << 0 << 19 << "0"
                                   << "UDP";
    QTest::newRow("row 5 code 27") << 5 << "tls" << 0 << 19 << "2"
                                   << "TLS";
    QTest::newRow("blank row 20") << 20 << "" << 0 << 59 << "1"
                                  << "RFC2833";
    QTest::newRow("blank row 28") << 28 << "" << 0 << 64 << "1"
                                  << "UAS";
    QTest::newRow("row 21 word 35") << 21 << "disable" << 2 << 2 << "0"
                                    << "DISABLE";
    QTest::newRow("row 22 word 41") << 22 << "on" << 2 << 3 << "1"
                                    << "ON";
    QTest::newRow("address") << 23 << "192.168.1.10" << 2 << 4 << "192|168|1|10"
                             << "192.168.1.10";
    QTest::newRow("blank address") << 23 << "" << 2 << 4 << "<null>|<null>|<null>|<null>"
                                   << "";
}

void Mmc830SipSettingsTest::cells()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, item);
    QFETCH(int, first);
    QFETCH(QString, fields);
    QFETCH(QString, shown);
    Mmc830Sheet& sheet = m_sheet(sipInsert(optionFields()) + sipInsert(serverFields()));
    sheet.show(837);
    sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(sheet.save(837));
    const QString record = mmc830test::sipRecordOf(sheet.stored(837), item);
    const int count = int(fields.count(u'|')) + 1;
    QCOMPARE(record.section(u'|', first, first + count - 1), fields);
    sheet.show(837);
    QCOMPARE(sheet.grid().TextMatrix(row, 1), shown);
}

// A new file holds neither record: its number rows are blank, and a save
// for another row leaves them blank, not 65535.
void Mmc830SipSettingsTest::blankNumbersOfANewFileStayBlank()
{
    Mmc830Sheet sheet{QString()};
    sheet.show(837);
    sheet.grid().setTextMatrix(23, 1, "10.1.1.1");

    QVERIFY_RESULT(sheet.save(837));
    sheet.show(837);

    QStringList server = kDefaultServerRows;
    server.replace(2, "PROXY IP|10.1.1.1");
    QCOMPARE(sheet.rows(), kDefaultOptionRows + server + QStringList{kDefaultOptionLast});
}

void Mmc830SipSettingsTest::laterRecordsKept_data()
{
    QTest::addColumn<int>("row"); // the row typed, 0 for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::newRow("untouched") << 0 << "" << 0 << 0 << 0;
    QTest::newRow("one number of record 0") << 9 << "45" << 0 << 42 << 45;
    QTest::newRow("one word of record 2") << 21 << "DISABLE" << 2 << 2 << 0;
}

// Second records of items 0 and 2, which the sheet does not show: an
// untouched save keeps every record as stored, and a typed cell changes its
// field in the first record of its item alone.
void Mmc830SipSettingsTest::laterRecordsKept()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, item);
    QFETCH(int, field);
    QFETCH(int, value);
    const Fields laterOption = sipCodes({{0, 0}, {1, 11}, {42, 3}, {59, 0}}, 2, "LATER", 14);
    const Fields laterServer = {{0, 2}, {1, 12}, {2, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}};
    Mmc830Sheet& sheet = m_sheet(sipInsert(optionFields()) + sipInsert(laterOption) +
                                 sipInsert(serverFields()) + sipInsert(laterServer));
    sheet.show(837);
    Fields option = optionFields();
    Fields server = serverFields();
    if (row > 0) {
        sheet.grid().enterText(row, 1, typed, {});
        (item == 0 ? option : server).insert(field, value);
    }
    QVERIFY_RESULT(sheet.save(837));
    QCOMPARE(sheet.stored(837), (QStringList{sipStored(option), sipStored(laterOption),
                                             sipStored(server), sipStored(laterServer)}));
}

void Mmc830SipSettingsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::newRow("15 characters in row 1") << 0 << 1 << "abcdefghijklmno";
    QTest::newRow("19 characters in row 6") << 0 << 6 << "abcdefghijklmnopqrs";
    QTest::newRow("a Korean character") << 0 << 6 << QString::fromUtf8("a\xea\xb0\x80");
    QTest::newRow("a Korean character, Korean") << 1 << 6 << QString::fromUtf8("a\xea\xb0\x80");
    QTest::newRow("70000 in row 7") << 0 << 7 << "70000";
    QTest::newRow("300 in row 9") << 0 << 9 << "300";
    QTest::newRow("256 in row 19, stored as no value") << 0 << 19 << "256";
    QTest::newRow("a third word in row 21") << 0 << 21 << "YES";
    QTest::newRow("three octets in row 27") << 0 << 27 << "10.0.1";
}

// The refusal names the row; a refusal in record 2 leaves record 0 too. A
// text is measured in the code page of the language it is typed in.
void Mmc830SipSettingsTest::refusedLeavesTable()
{
    QFETCH(int, language);
    QFETCH(int, row);
    QFETCH(QString, typed);
    Mmc830Sheet& sheet = m_sheet(sipInsert(optionFields()) + sipInsert(serverFields()));
    const QStringList before = sheet.stored(837);
    sheet.show(837);
    sheet.grid().setTextMatrix(row, 1, typed);
    sheet.state.gUseLang = quint8(language);
    const Result<void> saved = sheet.save(837);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(QStringLiteral("row %1,").arg(row)),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(837), before);
}

// The second span prints untrimmed; a pair of 0 prints nothing; an empty
// number and the lines of a missing record print the rows' defaults, as
// the sheet shows them.
void Mmc830SipSettingsTest::printWithoutServerRecord()
{
    Mmc830Sheet& sheet = m_sheet(sipInsert(optionFields()));
    const QStringList lines = {
        " TRANSPORT                : TLS",     " DOMAIN NAME              : sip               ",
        " SIP PORT                 : 5060",    " RTP PORT                 : 65285",
        " REG TIMER                : 30",      " SESSION TIMER            : 90",
        " RETRY COUNT              : 5",       " INVITE TIMER             : ",
        " EXPIRE TIME              : 256",     " MIN SESSION              : 65535",
        " MAX SESSION              : 80",      " REGISTER PORT            : 5375",
        " RETRY TIME               : 3",       " DTMF MODE                : RFC2833",
        " PROXY USE                : DISABLE", " PROXY IP                 : "};
    const QStringList section = QStringList{"[ TITLE ]"} + lines + QStringList{"", ""};
    QCOMPARE(printedSection(sheet, 837), section);
}

// A number of two Null bytes shows blank and prints blank, not 65535.
void Mmc830SipSettingsTest::blankPairPrintsBlank()
{
    Fields fields = optionFields();
    fields.remove(38);
    fields.remove(39);
    Mmc830Sheet& sheet = m_sheet(sipInsert(fields));
    sheet.show(837);
    QVERIFY(sheet.rows().contains(QStringLiteral("SIP PORT|")));
    QVERIFY(printedSection(sheet, 837).contains(QStringLiteral(" SIP PORT                 : ")));
}

void Mmc830SipSettingsTest::preview()
{
    Mmc830Sheet& sheet = m_sheet(sipInsert(optionFields()) + sipInsert(serverFields()));
    sheet.show(837);
    QCOMPARE(previewedLines(sheet, 837),
             (QStringList{"TRANSPORT                 : TLS", "DOMAIN NAME               : sip",
                          "SIP PORT                  : 5060", "RTP PORT                  : 65285",
                          "REG TIMER                 : 30", "SESSION TIMER             : 90",
                          "RETRY COUNT               : 5", "INVITE TIMER              : 0",
                          "EXPIRE TIME               : 256", "MIN SESSION               : 65535",
                          "MAX SESSION               : 80", "REGISTER PORT             : 5375",
                          "RETRY TIME                : 3", "DTMF MODE                 : RFC2833",
                          "PROXY USE                 : ENABLE",
                          "PROXY IP                  : 192.168.0.1",
                          "SESSION REFRESH           : UAS"}));
}

// A blank number row stores its default as the number: each must be one
// a byte field holds.
void Mmc830SipSettingsTest::numberDefaultsFitAByte_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("837") << 837 << QList<int>{9, 10, 11, 16};
    QTest::newRow("8370") << 8370 << QList<int>{9, 10, 11, 12, 15, 16};
}

void Mmc830SipSettingsTest::numberDefaultsFitAByte()
{
    QFETCH(int, mmc);
    QFETCH(QList<int>, rows);
    Mmc830Sheet& sheet = m_sheet(QString());
    for (const int row : rows) {
        auto text = sheet.state.gSheetInfoDb.scalar(
            "SELECT default_text FROM default_english WHERE mmc_no = ? AND mmc_field_index = ?",
            {mmc, row});
        QVERIFY_RESULT(text);
        bool number = false;
        const int value = text->toString().toInt(&number);
        QVERIFY2(number && value >= 0 && value <= 255,
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(text->toString())));
    }
}

VARNIK_TEST_MAIN(Mmc830SipSettingsTest)

} // namespace mmc830_sip_settings_test

#include "mmc830_sip_settings_test.moc"
