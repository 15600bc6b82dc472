// 8351, the media gateway codec: the one list of files up to 2.02 and the
// three pages of later files shown, saved untouched without a write and
// shown again; what blank cells, codec words and bit strings store; a save
// leaving the cells not changed and the other pages' fields; refused
// cells; an empty table, saved and printed as shown; print and preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_fixture.h"
#include "window_harness.h"

namespace mmc830_gateway_codec_test {

using mmc830test::Mmc830Sheet;

namespace {

// The number and the kind go together: CodecSheet starts the sheet with both, and
// shownDefaultsPassTheirRowChecks gives the same two to the window it opens.
constexpr int kMmc = 8351;
constexpr int kKind = 30;

// Every page shows these fields and saves them back as they are; fields
// 34 and 35 hold 7 so a page's mark shows.
const QString kPaged = "1, 1, 0, 1, 0, 6, 7, 32, 0, 60, 20, 200, 0, 0, 0, 0, 1, 184, 4, 1, 18, 16, "
                       "0, 0, 5, 160, 129, 20, 300, 40, 400, 9, 0, 0, 7, 7, 36, 37, 38, 39, 40";
// The one list's own: packet times 2 and 6, five-bit strings.
const QString kList = "1, 1, 0, 1, 0, 6, 7, 32, 0, 60, 20, 200, 0, 0, 0, 0, 1, 184, 4, 1, 2, 6, "
                      "0, 0, 20, 31, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                      "NULL, NULL, NULL, NULL, NULL";

// Turns a record written as SQL values into the text the sheet's own stored gives for it, with
// bars between the fields. The replacement looks for a comma followed by one space, so a record
// constant must keep that spacing, across its line breaks too.
QString stored(const QString& values)
{
    QString text = values;
    return text.replace(QStringLiteral(", "), QStringLiteral("|"))
        .replace(QStringLiteral("NULL"), QStringLiteral("<null>"));
}

// The stored record with `changes` ("field=value ...") written over it.
QString changed(const QString& values, const QString& changes)
{
    // Fields count from 0, and a change must name a field the record has, since the index goes
    // into the list unchecked. With kList, 21=4 turns the 6 of field 21 into 4. A value is put in
    // after the NULL conversion, so 5=NULL stays the plain word, which print needs to build a
    // record.
    QStringList fields = stored(values).split(u'|');
    // Without SkipEmptyParts an empty changes would give one empty part, whose field number reads
    // as 0, and field 0 would be overwritten with nothing.
    for (const QString& change : changes.split(u' ', Qt::SkipEmptyParts))
        fields[change.section(u'=', 0, 0).toInt()] = change.section(u'=', 1);
    return fields.join(u'|');
}

// The sheet fixed to 8351, with the version and the page added as arguments. A test gets it from
// m_sheet with the two arguments of startOver, shows a page, types into the grid and saves the
// page it last showed; emptyTable alone also saves a group that was not shown.
struct CodecSheet : Mmc830Sheet
{
    // An empty values starts with an empty table, not with a record of no fields. The version is
    // set after the base has started over, so it holds whatever the base does to the state.
    void startOver(const QString& values, int version)
    {
        Mmc830Sheet::startOver(values.isEmpty() ? QString() : recordRows(kMmc, {values}), kKind);
        state.gDbVersion = version;
    }

    // show is called with the sheet number alone, so the second call fills in the page asked for.
    // Showing a page again after a save is how the tests see what the stored record looks like to
    // the display.
    void showPage(int page)
    {
        show(kMmc);
        SetSheetForEachMMC(*context, kMmc, 0, page);
    }
    Result<void> savePage(int page)
    {
        // kMmc is a constant, which cannot bind to a reference that may be written through; the
        // local variable can.
        int mmc = kMmc;
        return SaveSheetForEachMMC(*context, mmc, 0, page);
    }
    // stored is the sheet's member here, which hides the free function of the same name above.
    // Records are joined with a slash, so a second record in the table makes the text differ from
    // any single expected one, and an empty table gives an empty text.
    QString record() { return stored(kMmc).join(u'/'); }
};

} // namespace

class Mmc830GatewayCodecTest : public QObject
{
    Q_OBJECT

    KeptSheet<CodecSheet> m_sheet;

private slots:
    void pages_data();
    void pages();
    void cells_data();
    void cells();
    void listKeepsWhatItCannotShow();
    void laterRecordKept_data();
    void laterRecordKept();
    void codecCodes_data();
    void codecCodes();
    void emptyTable();
    void refused_data();
    void refused();
    void print();
    void printOverEmptyTable_data();
    void printOverEmptyTable();
    void preview_data();
    void preview();
    void shownDefaultsPassTheirRowChecks_data();
    void shownDefaultsPassTheirRowChecks();
};

// Each page as it shows the record; saved unchanged it writes nothing, its
// marks neither.
void Mmc830GatewayCodecTest::pages_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("rows");
    // hidden holds grid rows, which count from 1 below the heading, while the list of rows counts
    // from 0: entry 8, RESERVED 1, is grid row 9.
    QTest::addColumn<QList<int>>("hidden");
    // The list and page 0 share their first 18 rows.
    const QStringList firstRows = {"CODEC TYPE|G.711 U-LAW",
                                   "VAD|ON",
                                   "ECHO CANCEL|OFF",
                                   "DTMF RELAY|ON",
                                   "FAX RELAY|OFF",
                                   "TX GAIN|6",
                                   "RX GAIN|7",
                                   "MULTIFRAME CNT|32",
                                   "RESERVED 1|OFF",
                                   "JITTER BUFFER|60",
                                   "MIN DELAY|20",
                                   "MAX DELAY|200",
                                   "RESERVED 2|0",
                                   "RESERVED 3|0",
                                   "RESERVED 4|0",
                                   "RESERVED 5|OFF",
                                   "CNG|ON",
                                   "TOS VALUE|184"};
    // The list's rows 19 to 27 are fields 18 to 26 in order. Packet times 2 and 6 show as 20 ms
    // and 60 ms, and the flags are five bits with the highest first: 20 is 16 + 4, so 10100, and
    // 31 is 11111.
    QTest::newRow("2.02 list") << 202 << 0
                               << firstRows +
                                      QStringList{"CODEC TYPE 2|G.729A", "MODEM PASS|ENABLE",
                                                  "PACKET TIME 1|20 ms", "PACKET TIME 2|60 ms",
                                                  "RESERVED 6|DISABLE",  "RESERVED 7|DISABLE",
                                                  "BIT FLAGS 1|10100",   "BIT FLAGS 2|11111",
                                                  "BIT FLAGS 3|00000"}
                               << QList<int>{9, 13, 14, 15, 16};
    // Page 0 has no second codec type, so field 19 moves up to row 19 and field 24 follows in row
    // 20. Its flags are eight bits wide: 5 is 4 + 1, shown as 00000101.
    const QStringList pageZero = firstRows + QStringList{"MODEM PASS|ENABLE", "BIT FLAGS|00000101"};
    QTest::newRow("2.05 page 0") << 205 << 0 << pageZero << QList<int>{9, 13, 14, 15, 16};
    QStringList longZero = pageZero;
    longZero << "SILENCE LEVEL|9";
    QTest::newRow("2.06 page 0") << 206 << 0 << longZero << QList<int>{9, 13, 14, 15, 16};
    // At 2.13 row 8 shows field 7 as a codec word with its packet time, 32 as G.711 20ms, where
    // 2.06 shows the number; row 1, the codec type, is hidden as well.
    longZero[7] = "MULTIFRAME CNT|G.711 20ms";
    QTest::newRow("2.13 page 0") << 213 << 0 << longZero << QList<int>{1, 9, 13, 14, 15, 16};
    // Page 1 takes these rows from fields 18, 20, 22, 25, 27 and 28. The flags 160 are 128 + 32,
    // so 10100000. Row 1 is listed although it is hidden, because a hidden row still holds its
    // text.
    const QStringList pageOne = {"CODEC TYPE|G.729A",  "MULTIFRAME CNT|18", "RESERVED|DISABLE",
                                 "BIT FLAGS|10100000", "MIN DELAY|20",      "MAX DELAY|300"};
    QTest::newRow("2.05 page 1") << 205 << 1 << pageOne << QList<int>{1};
    QStringList longOne = pageOne;
    longOne << "CNG|OFF"
            << "RESERVED 2|ON";
    QTest::newRow("2.06 page 1") << 206 << 1 << longOne << QList<int>{1};
    longOne[1] = "MULTIFRAME CNT|G.729a 20ms";
    QTest::newRow("2.13 page 1") << 213 << 1 << longOne << QList<int>{1};
    // Page 2 has no codec type, so its packet count is row 1, not row 2. The count comes from
    // field 21, the flags from field 26 (129 is 128 + 1) and the delays from fields 29 and 30, all
    // different from page 1's, so a page reading the other's fields would be noticed.
    QStringList pageTwo = {"MULTIFRAME CNT|16", "RESERVED|DISABLE", "BIT FLAGS|10000001",
                           "MIN DELAY|40",      "MAX DELAY|400",    "CNG|OFF",
                           "RESERVED 2|ON"};
    QTest::newRow("2.12 page 2") << 212 << 2 << pageTwo << QList<int>();
    pageTwo[0] = "MULTIFRAME CNT|G.711 10ms";
    QTest::newRow("2.13 page 2") << 213 << 2 << pageTwo << QList<int>();
}

void Mmc830GatewayCodecTest::pages()
{
    QFETCH(int, version);
    QFETCH(int, page);
    QFETCH(QStringList, rows);
    QFETCH(QList<int>, hidden);
    // The reference binds to one of the two constants without a copy. 203 is the first version
    // with pages; up to 202 the sheet is the list.
    const QString& values = version < 203 ? kList : kPaged;
    CodecSheet& sheet = m_sheet(values, version);
    sheet.showPage(page);
    QCOMPARE(sheet.rows(), rows);
    QCOMPARE(hiddenRows(sheet.grid()), hidden);
    // No cell was typed into before this save. The comparison after it covers the whole record, so
    // a page that set its mark would turn the 7 of field 34 or 35 into 1 and fail.
    QVERIFY_RESULT(sheet.savePage(page));
    QCOMPARE(sheet.record(), stored(values));
    sheet.showPage(page);
    QCOMPARE(sheet.rows(), rows);
}

// A cell typed into one row, the fields the save changes, and what the
// row shows again.
void Mmc830GatewayCodecTest::cells_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("shown");
    // Row 22 is field 21, as each row of the list is one ahead of its field. The word goes back to
    // its code, 4, over the 6 of the record.
    QTest::newRow("list 40 ms") << 202 << 0 << 22 << "40 ms"
                                << "21=4"
                                << "40 ms";
    QTest::newRow("list other packet word") << 202 << 0 << 21 << "10 ms"
                                            << "20=1"
                                            << "10 ms";
    // x is no word the row shows, yet the save takes it and field 22 keeps its 0, so no change is
    // listed.
    QTest::newRow("list row 23 stores 0") << 202 << 0 << 23 << "x"
                                          << ""
                                          << "DISABLE";
    // Bits fill from the left: 1 is read as 10000, so 16 is stored and not 1. On the pages, with
    // eight bits, 101 becomes 10100000, which is 160.
    QTest::newRow("list five bits 1") << 202 << 0 << 25 << "1"
                                      << "24=16"
                                      << "10000";
    QTest::newRow("list blank code row") << 202 << 0 << 2 << ""
                                         << "1=0"
                                         << "OFF";
    // A blank stores a value of the row's own, which need not be 0: code 1 here, 0 for the flags
    // below, 6 for the jitter buffer in row 10.
    QTest::newRow("page 0 blank 19") << 203 << 0 << 19 << ""
                                     << "19=1"
                                     << "ENABLE";
    QTest::newRow("page 0 blank 20") << 203 << 0 << 20 << ""
                                     << "24=0"
                                     << "00000000";
    QTest::newRow("page 0 bits 101") << 203 << 0 << 20 << "101"
                                     << "24=160"
                                     << "10100000";
    // Page 0 shows its flags whatever they hold: all eight set shows so.
    QTest::newRow("page 0 all bits set") << 206 << 0 << 20 << "11111111"
                                         << "24=255"
                                         << "11111111";
    QTest::newRow("page 0 blank 21") << 206 << 0 << 21 << ""
                                     << "31=0"
                                     << "0";
    QTest::newRow("page 0 blank code row") << 206 << 0 << 2 << ""
                                           << "1=0"
                                           << "OFF";
    QTest::newRow("page 0 blank number row") << 206 << 0 << 10 << ""
                                             << "9=6"
                                             << "6";
    // The same blank stores 3 at 2.12 and 65 at 2.13, where the row holds codec words and 65 shows
    // as AUTO.
    QTest::newRow("page 0 blank row 8 at 2.12") << 212 << 0 << 8 << ""
                                                << "7=3"
                                                << "3";
    QTest::newRow("page 0 blank row 8 at 2.13") << 213 << 0 << 8 << ""
                                                << "7=65"
                                                << "AUTO";
    // Below 2.13 the row is a number cell: a word reads as 0.
    QTest::newRow("page 0 g.711 at 2.12") << 212 << 0 << 8 << "G.711 20ms"
                                          << "7=0"
                                          << "0";
    // Case does not matter when a word is looked up: the code is 32 as before, so nothing changes,
    // and the row shows the word in its own spelling.
    QTest::newRow("page 0 g.711 at 2.13") << 213 << 0 << 8 << "g.711 20ms"
                                          << ""
                                          << "G.711 20ms";
    QTest::newRow("page 0 g.729a 60ms") << 213 << 0 << 8 << "G.729a 60ms"
                                        << "7=53"
                                        << "G.729a 60ms";
    // A save after a change also sets the page's mark to 1, field 34 for page 1 and field 35 for
    // page 2.
    QTest::newRow("page 1 g.711 at 2.13") << 213 << 1 << 2 << "G.711 20ms"
                                          << "20=17 34=1"
                                          << "G.711 20ms";
    QTest::newRow("page 1 blank codec at 2.13") << 213 << 1 << 2 << ""
                                                << "20=18 34=1"
                                                << "G.729a 20ms";
    QTest::newRow("page 1 blank number") << 212 << 1 << 2 << ""
                                         << "20=2 34=1"
                                         << "2";
    // At 2.05 page 1 has no CNG row and sets no mark, so field 18 alone changes.
    QTest::newRow("page 1 at 2.05 leaves 32 and 34") << 205 << 1 << 1 << "g.729"
                                                     << "18=3"
                                                     << "G.729";
    QTest::newRow("page 1 blank 7 at 2.06") << 206 << 1 << 7 << ""
                                            << "32=1 34=1"
                                            << "ON";
    // 101 differs from the 10100000 shown but comes to the same 160. The mark is set all the same,
    // so a changed text is enough for it even when the value stays.
    QTest::newRow("page 1 bits 101") << 206 << 1 << 4 << "101"
                                     << "34=1"
                                     << "10100000";
    // 32767 is the number for no value, so the row shows its default of 20. The record's own 20 is
    // gone.
    QTest::newRow("page 1 blank delay") << 206 << 1 << 5 << ""
                                        << "27=32767 34=1"
                                        << "20";
    // At 2.13 the typed 5 still leaves 16, G.711 10ms, in field 21. At 2.12, the next case, the
    // row is a number cell and 5 is stored as 5.
    QTest::newRow("page 2 any number at 2.13") << 213 << 2 << 1 << "5"
                                               << "35=1"
                                               << "G.711 10ms";
    QTest::newRow("page 2 number at 2.12") << 212 << 2 << 1 << "5"
                                           << "21=5 35=1"
                                           << "5";
    QTest::newRow("page 2 bits 00000101") << 206 << 2 << 3 << "00000101"
                                          << "26=5 35=1"
                                          << "00000101";
}

void Mmc830GatewayCodecTest::cells()
{
    QFETCH(int, version);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, changes);
    QFETCH(QString, shown);
    const QString& values = version < 203 ? kList : kPaged;
    CodecSheet& sheet = m_sheet(values, version);
    sheet.showPage(page);
    sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(sheet.savePage(page));
    // The whole record is compared, so a save that touched a field outside changes fails here just
    // like one that stored a wrong value.
    QCOMPARE(sheet.record(), changed(values, changes));
    sheet.showPage(page);
    QCOMPARE(sheet.grid().TextMatrix(row, 1), shown);
}

// Up to 2.02 the list's save changes the cell typed alone: fields 27 to
// 29, which it does not show, and a code it shows blank (9, no word) stay.
void Mmc830GatewayCodecTest::listKeepsWhatItCannotShow()
{
    // Field 1 holds 9, for which row 2 has no word, and fields 27 to 29 hold 5, 6 and 7, so a save
    // that rebuilt the record from the grid alone would lose all four.
    const QString values = "1, 9, 0, 1, 0, 6, 7, 32, 0, 60, 20, 200, 0, 0, 0, 0, 1, 184, 4, 1, 2, "
                           "6, 0, 0, 20, 31, 0, 5, 6, 7, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                           "NULL, NULL, NULL, NULL";
    CodecSheet& sheet = m_sheet(values, 202);
    sheet.showPage(0);
    QCOMPARE(sheet.grid().TextMatrix(2, 1), QString());
    QVERIFY_RESULT(sheet.savePage(0));
    QCOMPARE(sheet.record(), stored(values));
    // Now the save has something to write while row 2 is still blank. A blank typed there would
    // store 0, as cells shows, but a row that was blank when shown must keep its 9.
    sheet.grid().setTextMatrix(6, 1, QStringLiteral("9"));
    QVERIFY_RESULT(sheet.savePage(0));
    QCOMPARE(sheet.record(), changed(values, "5=9"));
}

// A second record is not the sheet's: each page writes what changed over
// the first, the second stays as stored.
void Mmc830GatewayCodecTest::laterRecordKept_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("page");
    // An empty typed cannot mean an untouched sheet, since the last case types a blank into row 5.
    QTest::addColumn<int>("row"); // -1: left as shown
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("changes");
    QTest::newRow("list left as shown") << 202 << 0 << -1 << ""
                                        << "";
    QTest::newRow("list 40 ms") << 202 << 0 << 22 << "40 ms"
                                << "21=4";
    QTest::newRow("page 0 left as shown") << 206 << 0 << -1 << ""
                                          << "";
    QTest::newRow("page 0 bits 101") << 206 << 0 << 20 << "101"
                                     << "24=160";
    QTest::newRow("page 1 blank delay") << 206 << 1 << 5 << ""
                                        << "27=32767 34=1";
}

void Mmc830GatewayCodecTest::laterRecordKept()
{
    QFETCH(int, version);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, changes);
    const QString& values = version < 203 ? kList : kPaged;
    const QString& later = version < 203 ? kPaged : kList;
    CodecSheet& sheet = m_sheet(values, version);
    // The script adds to the table m_sheet has just filled, so it must come after that call and
    // before the page is shown. The second record is made from the other constant, so the two are
    // easy to tell apart when both are compared.
    QVERIFY_RESULT(
        sheet.state.gWorkDb.executeScript(recordRows(kMmc, {later}), QStringLiteral("later")));
    sheet.showPage(page);
    if (row >= 0)
        sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(sheet.savePage(page));
    QCOMPARE(sheet.stored(kMmc), (QStringList{changed(values, changes), stored(later)}));
}

// Each code a codec row can store shows a word that saves back to it.
void Mmc830GatewayCodecTest::codecCodes_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("code");
    // The test runs at 2.13, where row 8 of page 0 shows field 7 and row 2 of page 1 shows field
    // 20, each with codes of its own.
    for (const int code : {32, 49, 50, 51, 52, 53, 54, 55, 65})
        QTest::addRow("page 0 code %d", code) << 0 << code;
    for (const int code : {17, 18, 20, 22, 24})
        QTest::addRow("page 1 code %d", code) << 1 << code;
}

void Mmc830GatewayCodecTest::codecCodes()
{
    QFETCH(int, page);
    QFETCH(int, code);
    // For page 1 the record starts with its mark at 1 already, so the comparison at the end is
    // about the code alone.
    const QString changes =
        page == 0 ? QStringLiteral("7=%1").arg(code) : QStringLiteral("20=%1 34=1").arg(code);
    // changed gives bars, while startOver wants values separated by commas, so they are put back.
    const QString values = changed(kPaged, changes).replace(u'|', QStringLiteral(", "));
    CodecSheet& sheet = m_sheet(values, 213);
    sheet.showPage(page);
    const QString word = sheet.grid().TextMatrix(page == 0 ? 8 : 2, 1);
    // An untouched save keeps even a code without a word, as listKeepsWhatItCannotShow proves for
    // the list, so comparing the record would not notice a lost word. This check does.
    QVERIFY(!word.isEmpty());
    QVERIFY_RESULT(sheet.savePage(page));
    QCOMPARE(sheet.record(), changed(kPaged, changes));
}

// The display adds nothing, nor does a save without a change, the list's
// of 2.02 too; a page's save after a change adds the record with that
// page's fields, the flags it showed blank left without a value; a group
// no page has saves nothing.
void Mmc830GatewayCodecTest::emptyTable()
{
    CodecSheet& sheet = m_sheet(QString(), 202);
    sheet.showPage(0);
    QVERIFY_RESULT(sheet.savePage(0));
    QCOMPARE(sheet.stored(kMmc), QStringList());

    // Only the version changes; the table is still empty, because the save at 2.02 added nothing.
    sheet.state.gDbVersion = 203;
    sheet.showPage(0);
    QVERIFY_RESULT(sheet.savePage(0));
    QCOMPARE(sheet.stored(kMmc), QStringList());
    QCOMPARE(sheet.grid().TextMatrix(1, 1), "G.711 U-LAW");
    QCOMPARE(sheet.grid().TextMatrix(19, 1), "ENABLE");
    QCOMPARE(sheet.grid().TextMatrix(20, 1), "00000000");
    QCOMPARE(sheet.stored(kMmc), QStringList());
    // The pages are 0 to 2. Saving group 3 returns no error and adds no record.
    QVERIFY_RESULT(sheet.savePage(3));
    QCOMPARE(sheet.stored(kMmc), QStringList());
    sheet.showPage(1);
    QCOMPARE(sheet.rows(), (QStringList{"CODEC TYPE|G.729A", "MULTIFRAME CNT|2", "RESERVED|DISABLE",
                                        "BIT FLAGS|", "MIN DELAY|20", "MAX DELAY|200"}));
    QVERIFY_RESULT(sheet.savePage(1));
    QCOMPARE(sheet.stored(kMmc), QStringList());
    // Row 5 is MIN DELAY, shown as 20. One changed cell is enough for the page's other shown
    // defaults to be stored with it.
    sheet.grid().setTextMatrix(5, 1, QStringLiteral("21"));
    QVERIFY_RESULT(sheet.savePage(1));
    // The flags shown blank stay without a value, and show blank again.
    QStringList fields(41, QStringLiteral("<null>"));
    // These are page 1's fields: the codes of the defaults shown, 4 for G.729A, 2, 0 for DISABLE
    // and 200, and the typed 21. The flags of field 25, the other pages' fields and, at 2.03, the
    // mark in field 34 stay without a value.
    for (const auto& [field, value] :
         {std::pair{18, "4"}, {20, "2"}, {22, "0"}, {27, "21"}, {28, "200"}})
        fields[field] = QString::fromLatin1(value);
    QCOMPARE(sheet.record(), fields.join(u'|'));
    sheet.showPage(1);
    QCOMPARE(sheet.rows(), (QStringList{"CODEC TYPE|G.729A", "MULTIFRAME CNT|2", "RESERVED|DISABLE",
                                        "BIT FLAGS|", "MIN DELAY|21", "MAX DELAY|200"}));
}

// Refused cells leave the record as it was.
void Mmc830GatewayCodecTest::refused_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    // A flag cell takes the digits 0 and 1, and no more of them than the row has bits: eight on
    // the pages, five in the list.
    QTest::newRow("bit 2") << 206 << 1 << 4 << "2";
    QTest::newRow("nine bits") << 206 << 0 << 20 << "111111111";
    QTest::newRow("six bits in the list") << 202 << 0 << 25 << "111111";
    QTest::newRow("word of no list") << 206 << 0 << 2 << "G.729";
    // TX GAIN is a byte, so 300 does not fit; MIN DELAY is a signed 16-bit number, so 40000 does
    // not fit either.
    QTest::newRow("byte 300") << 206 << 0 << 6 << "300";
    QTest::newRow("word 40000") << 206 << 1 << 5 << "40000";
    QTest::newRow("no codec word") << 213 << 1 << 2 << "OFF";
    QTest::newRow("no packet time") << 202 << 0 << 21 << "30 ms";
    // The short pages show the byte for no value blank (or as their row's
    // default): a value stored as it would not show again.
    QTest::newRow("page 1 all bits set") << 206 << 1 << 4 << "11111111";
    QTest::newRow("page 2 all bits set") << 206 << 2 << 3 << "11111111";
    QTest::newRow("page 1 byte 255") << 212 << 1 << 2 << "255";
    QTest::newRow("page 2 byte 255") << 212 << 2 << 1 << "255";
}

void Mmc830GatewayCodecTest::refused()
{
    QFETCH(int, version);
    QFETCH(int, page);
    QFETCH(int, row);
    QFETCH(QString, typed);
    const QString& values = version < 203 ? kList : kPaged;
    CodecSheet& sheet = m_sheet(values, version);
    sheet.showPage(page);
    sheet.grid().setTextMatrix(row, 1, typed);
    const Result<void> saved = sheet.savePage(page);
    // QVERIFY leaves the test when it fails, so error is asked for only when the save was refused.
    // The comma searched for after the row number keeps row 2 from being found in row 20.
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(QStringLiteral("row %1,").arg(row)),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.record(), stored(values));
}

void Mmc830GatewayCodecTest::print()
{
    // The NULL reaches the table as a real NULL and prints as nothing for TX GAIN, while the 255
    // in field 0 prints a word.
    CodecSheet& sheet =
        m_sheet(changed(kPaged, "0=255 5=NULL").replace(u'|', QStringLiteral(", ")), 213);
    const QStringList lines = {"[ TITLE ]",
                               "CODEC TYPE             : G.723.1",
                               "VAD                    : ON",
                               "ECHO CANCEL            : OFF",
                               "DTMF RELAY             : ON",
                               "FAX RELAY              : OFF",
                               "TX GAIN                : ",
                               "RX GAIN                : 7",
                               "MULTIFRAME CNT         : 32",
                               "JITTER BUFFER          : 60",
                               "MIN DELAY              : 20",
                               "MAX DELAY              : 200",
                               "CNG                    : ON",
                               "TOS VALUE              : 184",
                               "MODEM PASS             : G.729A",
                               "BIT FLAGS              : ENABLE",
                               "",
                               ""};
    QCOMPARE(printedSection(sheet, kMmc), lines);
}

void Mmc830GatewayCodecTest::printOverEmptyTable_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("2.02") << 202;
    QTest::newRow("2.06") << 206;
    QTest::newRow("2.13") << 213;
}

// Over an empty table the print writes each field's line as the sheet
// shows it: the list's row, or the page's (field 18 on page 1, 19 in row
// 19 of page 0).
void Mmc830GatewayCodecTest::printOverEmptyTable()
{
    QFETCH(int, version);
    CodecSheet& sheet = m_sheet(QString(), version);
    QStringList values;
    for (int field = 0; field < 20; ++field) {
        // These five are the RESERVED rows the sheet hides. The print has no line for them, and
        // counting them would shift the later comparisons.
        if (field == 8 || (field >= 12 && field <= 15))
            continue;
        const bool pages = version >= 203;
        // The grid holds one page at a time, so the right page is shown before each value is read.
        sheet.showPage(pages && field == 18 ? 1 : 0);
        // A field's row is its number plus one. With pages, field 18 is row 1 of page 1, and page
        // 0, which lacks it, has field 19 one row higher.
        const int row = pages && field == 18 ? 1 : pages && field == 19 ? 19 : field + 1;
        values << sheet.grid().TextMatrix(row, 1);
    }
    const QStringList lines = printedSection(sheet, kMmc);
    // The three further lines are the title and two blank ones at the end. A wrong size stops the
    // test here, before at could go past the end.
    QCOMPARE(lines.size(), values.size() + 3);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(lines.at(i + 1).section(QStringLiteral(": "), 1), values.at(i));
    // If neither side found a default, blank would equal blank in the loop above; this rules that
    // out for the first field.
    QVERIFY(!values.first().isEmpty());
    QCOMPARE(sheet.stored(kMmc), QStringList());
}

void Mmc830GatewayCodecTest::preview_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("lines");
    // Hidden rows get no line: 27 rows less row 9 and rows 13 to 16 leave 22.
    QTest::newRow("2.02")
        << 202
        << QStringList{"CODEC TYPE             : G.711 U-LAW", "VAD                    : ON",
                       "ECHO CANCEL            : OFF",         "DTMF RELAY             : ON",
                       "FAX RELAY              : OFF",         "TX GAIN                : 6",
                       "RX GAIN                : 7",           "MULTIFRAME CNT         : 32",
                       "JITTER BUFFER          : 60",          "MIN DELAY              : 20",
                       "MAX DELAY              : 200",         "CNG                    : ON",
                       "TOS VALUE              : 184",         "CODEC TYPE 2           : G.729A",
                       "MODEM PASS             : ENABLE",      "PACKET TIME 1          : 20 ms",
                       "PACKET TIME 2          : 60 ms",       "RESERVED 6             : DISABLE",
                       "RESERVED 7             : DISABLE",     "BIT FLAGS 1            : 10100",
                       "BIT FLAGS 2            : 11111",       "BIT FLAGS 3            : 00000"};
    QTest::newRow("2.03") << 203
                          << QStringList{"GROUP : TVX 2",
                                         "  MULTIFRAME CNT       : 18",
                                         "  RESERVED             : DISABLE",
                                         "  BIT FLAGS            : 10100000",
                                         "  MIN DELAY            : 20",
                                         "  MAX DELAY            : 300"};
}

void Mmc830GatewayCodecTest::preview()
{
    QFETCH(int, version);
    QFETCH(QStringList, lines);
    CodecSheet& sheet = m_sheet(version < 203 ? kList : kPaged, version);
    sheet.showPage(version < 203 ? 0 : 1);
    PreviewSheet shown;
    // Both versions are given a group, but only the one with pages is expected to print a GROUP
    // line.
    shown.groupLabel = QStringLiteral("GROUP");
    shown.groupText = QStringLiteral("TVX 2");
    QCOMPARE(previewedLines(sheet, kMmc, shown), lines);
}

void Mmc830GatewayCodecTest::shownDefaultsPassTheirRowChecks_data()
{
    QTest::addColumn<int>("page");
    // The group box counts down from TVX 3, so its list index is the page number, not the number
    // in the name.
    QTest::newRow("TVX 3") << 0;
    QTest::newRow("TVX 2") << 1;
    QTest::newRow("TVX 1") << 2;
}

// An empty table shows the program's own defaults; each of them, typed
// back into its cell, passes the check of its row, so no shown value is
// one the technician could never enter.
void Mmc830GatewayCodecTest::shownDefaultsPassTheirRowChecks()
{
    QFETCH(int, page);
    WindowHarness windows(mmc830test::familySheetInfo(), QString(), kKind);
    windows.state.gDbVersion = 303;
    registerMmc830Family(windows.workspace->registry());
    windows.setList({mmcItem(kMmc, 4, 230)});
    SheetWindow* window = windows.open(0);
    QVERIFY(window);
    window->form().cboGroup.setListIndex(page);
    Grid& grid = window->form().grdForm;
    // A grid without rows would pass the loop below without a single check.
    QVERIFY(grid.Rows() > grid.FixedRows());
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        const QString shown = grid.TextMatrix(row, 1);
        if (grid.RowHeight(row) == 0 || shown.isEmpty())
            continue;
        // The old text is made to differ from the shown one, so the edit does not look like a cell
        // left as it was. The flag is set to true before each row, so a false afterwards comes
        // from this row's check.
        window->edit().gOldCellText = QStringLiteral("-");
        window->edit().gEditValid = true;
        window->grdForm_AfterEdit(row, 1);
        // Caption and value go into one arg call, which fills both places at once, so a percent
        // sign in a caption cannot be taken for a place to fill.
        QVERIFY2(window->edit().gEditValid, qPrintable(QStringLiteral("row %1 (%2): \"%3\" refused")
                                                           .arg(row)
                                                           .arg(grid.TextMatrix(row, 0), shown)));
    }
}

VARNIK_TEST_MAIN(Mmc830GatewayCodecTest)

} // namespace mmc830_gateway_codec_test

#include "mmc830_gateway_codec_test.moc"
