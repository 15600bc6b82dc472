// 834 and 8341, the H.323 options and their option list: one record shown
// a setting a row, saved and shown again; what blank cells and the words
// of each row store; refused cells that leave the table as it was; an
// empty table; the print and the preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_fixture.h"

namespace mmc830_h323_options_test {

using mmc830test::Mmc830Sheet;

namespace {

// 834: the codec's bytes 26 to 48 after the sheet's fields.
QString optionsRecord(const QString& facility = "1", const QString& port = "5",
                      const QString& rbt = "1")
{
    // The record has 49 fields, counted from 0. rbt is field 19, facility field 22 and port field
    // 24; they are texts because they are set into the SQL as they stand. Fields 26 to 48 hold 1
    // to 23, all different, so a byte that a save dropped or moved shows in the comparison.
    return recordRows(834, {"1, 0, 'AB', 1, 2, 0, 3, 4, 1, 'GK-NAME', 10, 20, 30, 40, 1719, "
                            "1720, 5000, 64, 0, " +
                            rbt + ", 30, 1, " + facility + ", 0, " + port +
                            ", 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, "
                            "19, 20, 21, 22, 23"});
}
// The record above with its default arguments, as stored gives it: bars between the fields and no
// quotes around the texts. The two must be changed together.
const QString kOptionsStored = "1|0|AB|1|2|0|3|4|1|GK-NAME|10|20|30|40|1719|1720|5000|64|0|1|30|"
                               "1|1|0|5|1|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|"
                               "22|23";

// Port 5 is 201 in tenant 1 and 301 in tenant 2; port 6 has a number in
// tenant 2 only; port 7 is 202.
const QString kPlan =
    planRow(5, 1, "201", "301") + planRow(6, 1, QString(), "302") + planRow(7, 1, "202", "303");

// Rows 1 to 10 are fields 0 to 9. Row 11 joins fields 10 to 13 into one address, so from row 12 on
// the field is the row plus 2: RAS PORT is field 14 and H245 TUNNELING, the last row, field 25.
// WARNING DEST shows the station number the plan gives for port 5, not the port itself.
const QStringList kOptionRows = {"SIGNAL TYPE|ENABLE",
                                 "FAST START|OFF",
                                 "PREFIX|AB",
                                 "CALL MODE|GATEKEEPER",
                                 "VOICE CODEC|G.729",
                                 "TRANSPORT|TCP",
                                 "DTMF RELAY|H245 SIGNAL",
                                 "FRAME SIZE|60 MS",
                                 "SILENCE SUPP|ON",
                                 "GATEKEEPER ID|GK-NAME",
                                 "GATEKEEPER IP|10.20.30.40",
                                 "RAS PORT|1719",
                                 "SIGNAL PORT|1720",
                                 "RTP PORT|5000",
                                 "TTL TIME|64",
                                 "EARLY H245|OFF",
                                 "VIRTUAL RBT|ON",
                                 "NOANS TIME|30",
                                 "ISP TYPE|ENABLE",
                                 "FACILITY|ENABLE",
                                 "RELAY RINGBACK|OFF",
                                 "WARNING DEST|201",
                                 "H245 TUNNELING|ON"};

// Two settings take two fields each, high byte first: 6 and 184 are 6 * 256 + 184 = 1720, and 156
// and 64 are 156 * 256 + 64 = 40000. So the 22 fields make 20 rows.
const QString kListRecord =
    recordRows(8341, {"'GKID', 1, 1, 2, 1, 0, 1, 'H323-ID', 1, 60, 2, 1, 0, 1, 6, 184, 156, "
                      "64, 3, 0, 1, 1"});
const QString kListStored = "GKID|1|1|2|1|0|1|H323-ID|1|60|2|1|0|1|6|184|156|64|3|0|1|1";
// Rows 1 to 14 are fields 0 to 13, row 15 is fields 14 and 15, row 16 is fields 16 and 17, and
// from row 17 on the field is the row plus 1. RETRY COUNT is stored one less than shown: field 19
// holds 0 and row 18 shows 1.
const QStringList kListRows = {
    "GATEKEEPER ID|GKID", "GATEKEEPER USE|ENABLE", "SECURITY|H.235",       "VOICE CODEC|G.711 U",
    "RESERVED 1|ON",      "RESERVED 2|OFF",        "FAST START|ENABLE",    "H323 ID|H323-ID",
    "GK REGISTER|ENABLE", "TTL TIME|60",           "RESERVED 3|SECONDARY", "MEDIA BYPASS|YES",
    "RESERVED 4|NO",      "H245 TUNNEL|YES",       "SIGNAL PORT|1720",     "RESERVED 5|40000",
    "RESERVED 6|3",       "RETRY COUNT|1",         "CALL TYPE|EXTENDED",   "GATEWAY IP CHECK|YES"};

constexpr int kOptionsKind = 1;
constexpr int kListKind = 30;

// A sheet has to be started with the kind that belongs to its number. Anything but 834 gets the
// list's kind, so a further sheet in the cases below would need its own branch.
int kindOf(int mmc)
{
    return mmc == 834 ? kOptionsKind : kListKind;
}

// The slash occurs in none of the records here, so a table with a second record cannot equal an
// expected single one.
QString storedOf(Mmc830Sheet& sheet, int mmc)
{
    return sheet.stored(mmc).join(u'/');
}

} // namespace

class Mmc830H323OptionsTest : public QObject
{
    Q_OBJECT

    KeptSheet<Mmc830Sheet> m_sheet;

private slots:
    void optionsRoundTrip_data();
    void optionsRoundTrip();
    void optionCells_data();
    void optionCells();
    void listRoundTrip_data();
    void listRoundTrip();
    void listCells_data();
    void listCells();
    void missingDefaultStoresNull();
    void emptyTable_data();
    void emptyTable();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void print_data();
    void print();
    void preview_data();
    void preview();
};

// The station in the sheet's tenant, the hidden rows by version, the
// facility both ways, the ring-back word of another list, and the codec's
// bytes kept.
void Mmc830H323OptionsTest::optionsRoundTrip_data()
{
    // tenant is an index from 0: 0 is tenant 1 and picks the first station number of a plan row, 1
    // picks the second.
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("facility");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("rbt");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QList<int>>("hidden");
    // This case and the next lie on either side of a change: rows 1 and 11 are hidden at 1.21 and
    // visible at 1.20. What the rows hold and what is saved is the same for both.
    QTest::newRow("tenant 1, 1.21") << 0 << 121 << "1"
                                    << "5"
                                    << "1"
                                    << "201" << QList<int>{1, 11};
    QTest::newRow("tenant 1, 1.20") << 0 << 120 << "1"
                                    << "5"
                                    << "1"
                                    << "201" << QList<int>();
    // Port 6 has no number in tenant 1, so 302 can only have come from the plan's second number.
    QTest::newRow("tenant 2 station") << 1 << 303 << "1"
                                      << "6"
                                      << "1"
                                      << "302" << QList<int>{1, 11};
    QTest::newRow("facility 0, ring-back 0") << 0 << 206 << "0"
                                             << "7"
                                             << "0"
                                             << "202" << QList<int>{1, 11};
    // 32767 is the port for no station. The cell is blank, and the save must leave 32767 in the
    // field.
    QTest::newRow("no station") << 0 << 206 << "1"
                                << "32767"
                                << "1"
                                << "" << QList<int>{1, 11};
}

void Mmc830H323OptionsTest::optionsRoundTrip()
{
    QFETCH(int, tenant);
    QFETCH(int, version);
    QFETCH(QString, facility);
    QFETCH(QString, port);
    QFETCH(QString, rbt);
    QFETCH(QString, station);
    QFETCH(QList<int>, hidden);
    // The plan is loaded with the record because the cell shows a station number while the field
    // holds a port; without plan rows there would be no number to show.
    Mmc830Sheet& sheet = m_sheet(optionsRecord(facility, port, rbt) + kPlan, kOptionsKind);
    sheet.state.gDbVersion = version;
    QStringList rows = kOptionRows;
    // The list counts from 0, so entries 16, 19 and 21 are grid rows 17, 20 and 22.
    rows[16] = rbt == "1" ? "VIRTUAL RBT|ON" : "VIRTUAL RBT|OFF";
    rows[19] = facility == "1" ? "FACILITY|ENABLE" : "FACILITY|DISABLE";
    rows[21] = "WARNING DEST|" + station;
    sheet.show(834, tenant);
    QCOMPARE(sheet.rows(), rows);
    QCOMPARE(hiddenRows(sheet.grid()), hidden);
    QVERIFY_RESULT(sheet.save(834, tenant));
    QString stored = kOptionsStored;
    // The neighbouring fields are part of the search text because single digits occur all over the
    // record; with them the text fits one place, fields 20 to 24. With facility 0 and port 7,
    // |30|1|1|0|5| becomes |30|1|0|0|7|. Field 19, the ring-back, is left to the second
    // replacement, which finds it after the 64 and the 0.
    stored.replace("|30|1|1|0|5|", "|30|1|" + facility + "|0|" + port + "|");
    stored.replace("|64|0|1|", "|64|0|" + rbt + "|");
    QCOMPARE(storedOf(sheet, 834), stored);
    sheet.show(834, tenant);
    QCOMPARE(sheet.rows(), rows);
}

// A cell typed into one row of the record above, and the fields it stores
// from `first` on.
void Mmc830H323OptionsTest::optionCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("fields");
    // A blank does not mean the same in each row. Rows 7 and 23 keep the code the record had, 3
    // and 1, and a single space counts as blank too. The rows further down store a value of their
    // own instead, such as 1 for EARLY H245 or 90 for the no-answer time.
    QTest::newRow("blank code kept") << 7 << "" << 6 << "3";
    QTest::newRow("blank tunnelling kept") << 23 << " " << 25 << "1";
    // A long prefix is cut to its first four characters and saved without an error.
    QTest::newRow("text cut to 4") << 3 << "abcdef" << 2 << "abcd";
    // A blank text is stored as an empty string here, while GATEKEEPER ID of 8341 stores Null for
    // it.
    QTest::newRow("blank text") << 10 << "" << 9 << "";
    // The one address cell stands for four fields, and a blank empties all of them.
    QTest::newRow("blank address") << 11 << "" << 10 << "<null>|<null>|<null>|<null>";
    // 32767 means no value in a 16-bit field. Row 12 is field 14, because of the four fields
    // behind row 11.
    QTest::newRow("blank number") << 12 << "" << 14 << "32767";
    QTest::newRow("blank early H245") << 16 << "" << 18 << "1";
    QTest::newRow("blank ring-back") << 17 << "" << 19 << "0";
    // Case does not matter: off is taken as OFF and stored as 0 over the record's 1.
    QTest::newRow("ring-back word of row 2") << 17 << "off" << 19 << "0";
    QTest::newRow("blank no-answer time") << 18 << "" << 20 << "90";
    QTest::newRow("blank ISP type") << 19 << "" << 21 << "0";
    QTest::newRow("blank facility") << 20 << "" << 22 << "0";
    QTest::newRow("facility word 30") << 20 << "disable" << 22 << "0";
    QTest::newRow("blank relay ring-back") << 21 << "" << 23 << "0";
    QTest::newRow("blank station") << 22 << "" << 24 << "32767";
    // The save looks the number up in the plan the other way round: 202 is port 7 in tenant 1.
    QTest::newRow("another station") << 22 << "202" << 24 << "7";
}

void Mmc830H323OptionsTest::optionCells()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, first);
    QFETCH(QString, fields);
    Mmc830Sheet& sheet = m_sheet(optionsRecord() + kPlan, kOptionsKind);
    sheet.show(834);
    sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(sheet.save(834));
    const QStringList stored = sheet.stored(834);
    // There was one record before, and there must be one after: the save writes over it and adds
    // none.
    QCOMPARE(stored.size(), 1);
    // The number of values is the number of bars plus one. The blank address has three bars, so
    // fields 10 to 13 are compared; an empty fields still counts as one value, which the blank
    // text case needs.
    const int count = int(fields.count(u'|')) + 1;
    QCOMPARE(stored.first().section(u'|', first, first + count - 1), fields);
}

void Mmc830H323OptionsTest::listRoundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("hidden");
    // The two versions lie on either side of the change for row 20, GATEWAY IP CHECK, which is
    // visible at 2.00 and hidden at 1.99.
    QTest::newRow("2.00") << 200 << QList<int>{5, 6, 11, 13, 16, 17};
    QTest::newRow("1.99") << 199 << QList<int>{5, 6, 11, 13, 16, 17, 20};
}

// Hidden rows are saved like the others.
void Mmc830H323OptionsTest::listRoundTrip()
{
    QFETCH(int, version);
    QFETCH(QList<int>, hidden);
    Mmc830Sheet& sheet = m_sheet(kListRecord, kListKind);
    sheet.state.gDbVersion = version;
    sheet.show(8341);
    QCOMPARE(sheet.rows(), kListRows);
    QCOMPARE(hiddenRows(sheet.grid()), hidden);
    QVERIFY_RESULT(sheet.save(8341));
    // Nothing was typed, so all 22 fields must be as before, those behind the hidden rows
    // included.
    QCOMPARE(storedOf(sheet, 8341), kListStored);
    sheet.show(8341);
    QCOMPARE(sheet.rows(), kListRows);
}

// Blank code rows store their default row: its text as a number, else its
// option column, with no offset taken off.
void Mmc830H323OptionsTest::listCells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two bytes 1720") << 15 << "1720" << 14 << "6|184"
                                    << "1720";
    // 40000 would be too large for the 16-bit numbers of 834, which end at 32767. A pair of bytes
    // reaches 65535, so it is taken and split into 156 and 64.
    QTest::newRow("two bytes 40000") << 15 << "40000" << 14 << "156|64"
                                     << "40000";
    // A blank puts 255 into both bytes, and the row then shows them as a number, 255 * 256 + 255 =
    // 65535, not as a blank or a default.
    QTest::newRow("two bytes blank") << 16 << "" << 16 << "255|255"
                                     << "65535";
    // A typed 1 is stored one less, as 0. The blank in the next case takes the default's text, 1,
    // without that step, so the row shows 2 afterwards.
    QTest::newRow("one-based 1") << 18 << "1" << 19 << "0"
                                 << "1";
    QTest::newRow("blank one-based: default 1 as it stands") << 18 << "" << 19 << "1"
                                                             << "2";
    QTest::newRow("blank code: option 0") << 2 << "" << 1 << "0"
                                          << "DISABLE";
    // The default of this row is option 1, which the record held already, so this case shows that
    // a blank does not simply mean 0.
    QTest::newRow("blank code: option 1") << 7 << "" << 6 << "1"
                                          << "ENABLE";
    QTest::newRow("blank code of offset 5") << 3 << "" << 2 << "0"
                                            << "NONE";
    QTest::newRow("blank two-valued") << 9 << "" << 8 << "0"
                                      << "DISABLE";
    QTest::newRow("two-valued word 0") << 9 << "disable" << 8 << "0"
                                       << "DISABLE";
    QTest::newRow("code word 40") << 11 << "none" << 10 << "0"
                                  << "NONE";
    // 255 is the byte for no value, so the 60 shown afterwards is the row's default and no longer
    // the 60 of the record.
    QTest::newRow("blank number") << 10 << "" << 9 << "255"
                                  << "60";
    QTest::newRow("blank text") << 1 << "" << 0 << "<null>"
                                << "";
}

void Mmc830H323OptionsTest::listCells()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, first);
    QFETCH(QString, fields);
    QFETCH(QString, shown);
    Mmc830Sheet& sheet = m_sheet(kListRecord, kListKind);
    sheet.show(8341);
    sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(sheet.save(8341));
    const QStringList stored = sheet.stored(8341);
    QCOMPARE(stored.size(), 1);
    const int count = int(fields.count(u'|')) + 1;
    QCOMPARE(stored.first().section(u'|', first, first + count - 1), fields);
    sheet.show(8341);
    QCOMPARE(sheet.grid().TextMatrix(row, 1), shown);
}

void Mmc830H323OptionsTest::missingDefaultStoresNull()
{
    Mmc830Sheet& sheet = m_sheet(kListRecord, kListKind);
    // The index in the defaults table is the grid row, not the field: 19 is CALL TYPE, whose value
    // is field 20 because two settings before it take two fields each.
    QVERIFY_RESULT(sheet.state.gSheetInfoDb.execute(
        "DELETE FROM default_english WHERE mmc_no = 8341 AND mmc_field_index = 19"));
    // This comes after the delete and before the sheet is shown, so that the sheet works from a
    // defaults table without that row.
    sheet.reread();
    sheet.show(8341);
    // A blank in a code row stores the code of its default. With no default to take a code from,
    // the field becomes Null.
    sheet.grid().setTextMatrix(19, 1, QString());
    QVERIFY_RESULT(sheet.save(8341));
    // value gives an empty text when there is no record, so a lost record fails the comparison
    // where an index would go out of range.
    QCOMPARE(sheet.stored(8341).value(0).section(u'|', 20, 20), "<null>");
}

// Every row shows its default, the hidden rows hidden too; saved, the
// defaults show again.
void Mmc830H323OptionsTest::emptyTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<int>>("hidden");
    // The row that is typed into at the end. TTL TIME is a plain number in both sheets, but in row
    // 15 of 834 and row 10 of 8341.
    QTest::addColumn<int>("ttlRow");
    // The defaults agree with what optionCells stores for a blank: ON for EARLY H245, 90 for NOANS
    // TIME and DISABLE for the facility. A row without a default text, such as PREFIX, shows
    // blank.
    QTest::newRow("834")
        << 834 << QStringList{"SIGNAL TYPE|DISABLE", "FAST START|OFF",        "PREFIX|",
                              "CALL MODE|DIRECT",    "VOICE CODEC|G.711",     "TRANSPORT|TCP",
                              "DTMF RELAY|NONE",     "FRAME SIZE|20 MS",      "SILENCE SUPP|OFF",
                              "GATEKEEPER ID|",      "GATEKEEPER IP|0.0.0.0", "RAS PORT|1719",
                              "SIGNAL PORT|1720",    "RTP PORT|5000",         "TTL TIME|64",
                              "EARLY H245|ON",       "VIRTUAL RBT|OFF",       "NOANS TIME|90",
                              "ISP TYPE|DISABLE",    "FACILITY|DISABLE",      "RELAY RINGBACK|OFF",
                              "WARNING DEST|",       "H245 TUNNELING|OFF"}
        << QList<int>{1, 11} << 15;
    // A default need not be code 0: FAST START shows ENABLE and H245 TUNNEL shows YES, which are
    // both code 1 in kListRecord.
    QTest::newRow("8341") << 8341 << QStringList{"GATEKEEPER ID|",      "GATEKEEPER USE|DISABLE",
                                                 "SECURITY|NONE",       "VOICE CODEC|AUTO",
                                                 "RESERVED 1|OFF",      "RESERVED 2|OFF",
                                                 "FAST START|ENABLE",   "H323 ID|",
                                                 "GK REGISTER|DISABLE", "TTL TIME|60",
                                                 "RESERVED 3|NONE",     "MEDIA BYPASS|NO",
                                                 "RESERVED 4|NO",       "H245 TUNNEL|YES",
                                                 "SIGNAL PORT|1720",    "RESERVED 5|1719",
                                                 "RESERVED 6|3",        "RETRY COUNT|1",
                                                 "CALL TYPE|NORMAL",    "GATEWAY IP CHECK|NO"}
                          << QList<int>{5, 6, 11, 13, 16, 17} << 10;
}

void Mmc830H323OptionsTest::emptyTable()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, hidden);
    QFETCH(int, ttlRow);
    Mmc830Sheet& sheet = m_sheet(QString(), kindOf(mmc));
    sheet.show(mmc);
    QCOMPARE(sheet.rows(), rows);
    QCOMPARE(hiddenRows(sheet.grid()), hidden);
    // Left untouched, or typed over and given back its own text, the table
    // keeps standing for its defaults; a cell given another text saves them.
    QVERIFY_RESULT(sheet.save(mmc));
    QVERIFY(sheet.stored(mmc).isEmpty());
    const QString first = sheet.grid().TextMatrix(1, 1);
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("x"));
    sheet.grid().setTextMatrix(1, 1, first);
    QVERIFY_RESULT(sheet.save(mmc));
    QVERIFY(sheet.stored(mmc).isEmpty());
    // 61 differs from the default of either sheet, 64 and 60, so the cell counts as changed.
    sheet.grid().setTextMatrix(ttlRow, 1, QStringLiteral("61"));
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc).size(), 1);
    sheet.show(mmc);
    QStringList saved = rows;
    // The other rows must look as they did over the empty table although a record is now behind
    // them. So whatever the save stores for a default left alone has to show as that default
    // again.
    saved[ttlRow - 1] = QStringLiteral("TTL TIME|61");
    QCOMPARE(sheet.rows(), saved);
}

void Mmc830H323OptionsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    // No plan row has 999. The 302 of the next case is in the plan, but as the number of tenant 2,
    // and this save runs in tenant 1.
    QTest::newRow("834 unknown station") << 834 << 22 << "999";
    QTest::newRow("834 station of tenant 2 only") << 834 << 22 << "302";
    // A word is checked against its own row's list: ON is right for FAST START but not for the
    // facility, and TCP belongs to TRANSPORT in row 6, not to the codec in row 5.
    QTest::newRow("834 third facility word") << 834 << 20 << "ON";
    QTest::newRow("834 word of another list") << 834 << 5 << "TCP";
    // 33000 is above 32767, where a 16-bit field ends, and the 300 of the next case is above 255,
    // where a byte ends.
    QTest::newRow("834 16-bit 33000") << 834 << 12 << "33000";
    QTest::newRow("834 byte 300") << 834 << 18 << "300";
    // The codes of no value would show as the default or as blank.
    QTest::newRow("834 no-answer time 255") << 834 << 18 << "255";
    QTest::newRow("834 16-bit 32767") << 834 << 15 << "32767";
    QTest::newRow("8341 byte 255") << 8341 << 10 << "255";
    // The address has four fields to fill, so two numbers are not enough. Only a blank may leave
    // the fields without values.
    QTest::newRow("834 two octets") << 834 << 11 << "10.20";
    // The largest number a pair of bytes holds is 255 * 256 + 255 = 65535.
    QTest::newRow("8341 two bytes 70000") << 8341 << 15 << "70000";
    QTest::newRow("8341 byte 256") << 8341 << 10 << "256";
    // One is taken off before storing, so 0 would become -1, which no byte holds.
    QTest::newRow("8341 one-based 0") << 8341 << 18 << "0";
    QTest::newRow("8341 third two-valued word") << 8341 << 9 << "AUTO";
    // This text is refused for its length, while 834 cuts a long prefix and saves it.
    QTest::newRow("8341 text of 17") << 8341 << 8 << "ABCDEFGHIJKLMNOPQ";
}

void Mmc830H323OptionsTest::refusedLeavesTable()
{
    QFETCH(int, mmc);
    QFETCH(int, row);
    QFETCH(QString, typed);
    Mmc830Sheet& sheet = m_sheet(optionsRecord() + kListRecord + kPlan, kindOf(mmc));
    sheet.show(mmc);
    sheet.grid().setTextMatrix(row, 1, typed);
    const Result<void> saved = sheet.save(mmc);
    QVERIFY(!saved);
    // The message must name the row typed into. The comma after the number keeps a shorter row
    // number from matching the start of a longer one.
    QVERIFY2(saved.error().message.contains(QStringLiteral("row %1,").arg(row)),
             qPrintable(saved.error().message));
    QCOMPARE(storedOf(sheet, mmc), mmc == 834 ? kOptionsStored : kListStored);
}

void Mmc830H323OptionsTest::print_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("lines");
    // The print puts two rows on a line, so 23 rows make twelve lines and the last holds one. Rows
    // 1 and 11 are printed although the sheet can hide them. The blanks after a value belong to
    // the expected text, as values are filled up to a fixed width; RAS PORT, after the address,
    // ends without them.
    QTest::newRow("834") << 834 << optionsRecord()
                         << QStringList{
                                "SIGNAL TYPE    : ENABLE             FAST START     : OFF        "
                                "        ",
                                "PREFIX         : AB                 CALL MODE      : GATEKEEPER "
                                "        ",
                                "VOICE CODEC    : G.729              TRANSPORT      : TCP        "
                                "        ",
                                "DTMF RELAY     : H245 SIGNAL        FRAME SIZE     : 60 MS      "
                                "        ",
                                "SILENCE SUPP   : ON                 GATEKEEPER ID  : GK-NAME    "
                                "        ",
                                "GATEKEEPER IP  : 10.20.30.40        RAS PORT       : 1719",
                                "SIGNAL PORT    : 1720               RTP PORT       : 5000       "
                                "        ",
                                "TTL TIME       : 64                 EARLY H245     : OFF        "
                                "        ",
                                "VIRTUAL RBT    : ON                 NOANS TIME     : 30         "
                                "        ",
                                "ISP TYPE       : ENABLE             FACILITY       : ENABLE     "
                                "        ",
                                "RELAY RINGBACK : OFF                WARNING DEST   : 201        "
                                "        ",
                                "H245 TUNNELING : ON                 "};
    // Null and 255 print what the sheet shows for no value (the row's
    // default, or its word or number for no value), a Null octet among
    // others 255; a port of no plan record prints nothing; the row shown
    // blank for a Null field 25 prints blank.
    QTest::newRow("834 empty fields")
        << 834
        << recordRows(834,
                      {"NULL, 255, NULL, NULL, 255, 1, 255, NULL, 0, '  GK  ', 10, NULL, 1, "
                       "2, 32767, NULL, 5000, 64, NULL, 255, 255, 1, 1, 255, 9, NULL, 0, 0, 0, "
                       "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"})
        << QStringList{"SIGNAL TYPE    : DISABLE            FAST START     : OFF                ",
                       "PREFIX         :                    CALL MODE      : DIRECT             ",
                       "VOICE CODEC    : G.711              TRANSPORT      : UDP                ",
                       "DTMF RELAY     : NONE               FRAME SIZE     : 20 MS              ",
                       "SILENCE SUPP   : OFF                GATEKEEPER ID  : GK                 ",
                       "GATEKEEPER IP  : 10.255.1.2         RAS PORT       : ",
                       "SIGNAL PORT    :                    RTP PORT       : 5000               ",
                       "TTL TIME       : 64                 EARLY H245     : ON                 ",
                       "VIRTUAL RBT    : OFF                NOANS TIME     : 90                 ",
                       "ISP TYPE       : ENABLE             FACILITY       : ENABLE             ",
                       "RELAY RINGBACK : OFF                WARNING DEST   :                    ",
                       "H245 TUNNELING :                    "};
    // One row to a line, rows 1 to 19 with the hidden ones among them; GATEWAY IP CHECK has no
    // line. Each pair of bytes prints as the one number the sheet shows, 1720 and 40000.
    QTest::newRow("8341")
        << 8341 << kListRecord
        << QStringList{"GATEKEEPER ID         : GKID",      "GATEKEEPER USE        : ENABLE",
                       "SECURITY              : H.235",     "VOICE CODEC           : G.711 U",
                       "RESERVED 1            : ON",        "RESERVED 2            : OFF",
                       "FAST START            : ENABLE",    "H323 ID               : H323-ID",
                       "GK REGISTER           : ENABLE",    "TTL TIME              : 60",
                       "RESERVED 3            : SECONDARY", "MEDIA BYPASS          : YES",
                       "RESERVED 4            : NO",        "H245 TUNNEL           : YES",
                       "SIGNAL PORT           : 1720",      "RESERVED 5            : 40000",
                       "RESERVED 6            : 3",         "RETRY COUNT           : 1",
                       "CALL TYPE             : EXTENDED"};
    // A pair of bytes with one Null counts it 255, as the link carries it.
    QTest::newRow("8341 empty fields")
        << 8341
        << recordRows(8341, {"NULL, 255, NULL, 255, NULL, 255, NULL, '  ', NULL, 255, NULL, 255, "
                             "NULL, 255, 255, 255, NULL, 7, 255, NULL, 255, 1"})
        << QStringList{"GATEKEEPER ID         : ",        "GATEKEEPER USE        : DISABLE",
                       "SECURITY              : NONE",    "VOICE CODEC           : AUTO",
                       "RESERVED 1            : OFF",     "RESERVED 2            : OFF",
                       "FAST START            : ENABLE",  "H323 ID               : ",
                       "GK REGISTER           : DISABLE", "TTL TIME              : 60",
                       "RESERVED 3            : NONE",    "MEDIA BYPASS          : NO",
                       "RESERVED 4            : NO",      "H245 TUNNEL           : YES",
                       "SIGNAL PORT           : 65535",   "RESERVED 5            : 65287",
                       "RESERVED 6            : 3",       "RETRY COUNT           : 1",
                       "CALL TYPE             : NORMAL"};
}

// The print names the station of tenant 1 whatever tenant it was saved in.
void Mmc830H323OptionsTest::print()
{
    QFETCH(int, mmc);
    QFETCH(QString, record);
    QFETCH(QStringList, lines);
    // With the plan loaded, port 5 prints as 201, while port 9 of the case with empty fields has
    // no plan row and prints blank.
    Mmc830Sheet& sheet = m_sheet(record + kPlan, kindOf(mmc));
    // The expected lines leave out what each printed section shares: the title before them and two
    // blank lines after them.
    const QStringList section = QStringList{"[ TITLE ]"} + lines + QStringList{"", ""};
    QCOMPARE(printedSection(sheet, mmc), section);
}

void Mmc830H323OptionsTest::preview_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("lines");
    // 834 hides rows 1 and 11, 8341 rows 5, 6, 11, 13, 16 and 17.
    QTest::newRow("834") << 834
                         << QStringList{
                                "FAST START      : OFF",        "PREFIX          : AB",
                                "CALL MODE       : GATEKEEPER", "VOICE CODEC     : G.729",
                                "TRANSPORT       : TCP",        "DTMF RELAY      : H245 SIGNAL",
                                "FRAME SIZE      : 60 MS",      "SILENCE SUPP    : ON",
                                "GATEKEEPER ID   : GK-NAME",    "RAS PORT        : 1719",
                                "SIGNAL PORT     : 1720",       "RTP PORT        : 5000",
                                "TTL TIME        : 64",         "EARLY H245      : OFF",
                                "VIRTUAL RBT     : ON",         "NOANS TIME      : 30",
                                "ISP TYPE        : ENABLE",     "FACILITY        : ENABLE",
                                "RELAY RINGBACK  : OFF",        "WARNING DEST    : 201",
                                "H245 TUNNELING  : ON"};
    // Leaving out the six hidden rows gives 14 lines of 20. GATEWAY IP CHECK is among them, since
    // the preview follows the rows visible in the grid, while the print has no line for it.
    QTest::newRow("8341")
        << 8341
        << QStringList{"GATEKEEPER ID          : GKID",     "GATEKEEPER USE         : ENABLE",
                       "SECURITY               : H.235",    "VOICE CODEC            : G.711 U",
                       "FAST START             : ENABLE",   "H323 ID                : H323-ID",
                       "GK REGISTER            : ENABLE",   "TTL TIME               : 60",
                       "MEDIA BYPASS           : YES",      "H245 TUNNEL            : YES",
                       "SIGNAL PORT            : 1720",     "RETRY COUNT            : 1",
                       "CALL TYPE              : EXTENDED", "GATEWAY IP CHECK       : YES"};
}

void Mmc830H323OptionsTest::preview()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, lines);
    // Both sheets' records are loaded for either case, so the preview also has to pick those of
    // the sheet asked for.
    Mmc830Sheet& sheet = m_sheet(optionsRecord() + kListRecord + kPlan, kindOf(mmc));
    // The sheet is shown first because the preview leaves out the rows the display has hidden.
    sheet.show(mmc);
    // No group is passed, so the expected lines start with the first visible row and have no
    // heading.
    QCOMPARE(previewedLines(sheet, mmc), lines);
}

VARNIK_TEST_MAIN(Mmc830H323OptionsTest)

} // namespace mmc830_h323_options_test

#include "mmc830_h323_options_test.moc"
