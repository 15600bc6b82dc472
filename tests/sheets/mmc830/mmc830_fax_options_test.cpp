// 835, the voice-over-IP and fax options: one record shown a setting a
// row, saved and shown again at the versions that change its words and its
// empty rows; what blank and typed cells store; refused cells that leave
// the table as it was; an empty table; the print and the preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc830_fixture.h"

namespace mmc830_fax_options_test {

using mmc830test::Mmc830Sheet;

namespace {

// The SQL in missingDefaultStoresNull spells this number out, so the two have to change together.
constexpr int kMmc = 835;

// Fields 0 to 17, then the flag byte and the retry count.
QString faxFields(const QString& mask = "176", const QString& retry = "3")
{
    // The fixed part fills fields 0 to 17, so the mask lands in field 18 and the retry count in
    // field 19. The grid counts its rows from 1, which makes them rows 19 and 20.
    return "1, 0, 1, 0, 1, 40, 120, 5, 6, 1, 7, 8, 20, 9600, 64, 160, 1, 0, " + mask + ", " + retry;
}

QString faxRecord(const QString& mask = "176", const QString& retry = "3")
{
    return recordRows(kMmc, {faxFields(mask, retry)});
}

QString storedOf(const QString& fields)
{
    // The copy is needed because replace() changes the string it is called on. Only the separators
    // change: "1, 0" becomes "1|0". A NULL is not translated, so a caller expecting an empty field
    // has to pass "<null>" itself.
    return QString(fields).replace(QStringLiteral(", "), QStringLiteral("|"));
}

// Must stay in step with the values in faxFields: codec 1 reads G.711 U, field 3 at 0 reads
// DISABLE. The mask is given here as the eight digits of the cell ("10110000"), not as the stored
// number (176).
QStringList faxRows(const QString& mask, const QString& retry)
{
    return {"FAX CODEC|G.711 U",  "VAD|DISABLE",
            "ECHO CANCEL|ENABLE", "FAX RELAY|DISABLE",
            "DTMF RELAY|ENABLE",  "JITTER MIN|40",
            "JITTER MAX|120",     "VOICE GAIN|5",
            "FAX GAIN|6",         "T38 REDUNDANCY|ENABLE",
            "TX GAIN|7",          "RX GAIN|8",
            "FRAME SIZE|20",      "FAX RATE|9600",
            "RTP TTL|64",         "PACKET SIZE|160",
            "ECM MODE|ENABLE",    "DTMF TYPE|DISABLE",
            "TOS FIELD|" + mask,  "FAX RETRY COUNT|" + retry};
}

// The index in this list is the field number, one less than the grid row; emptyFields_data relies
// on that when it replaces entries 18 and 19.
const QStringList kDefaultRows = {
    "FAX CODEC|G.729",        "VAD|DISABLE",        "ECHO CANCEL|ENABLE",
    "FAX RELAY|ENABLE",       "DTMF RELAY|DISABLE", "JITTER MIN|40",
    "JITTER MAX|120",         "VOICE GAIN|0",       "FAX GAIN|0",
    "T38 REDUNDANCY|DISABLE", "TX GAIN|0",          "RX GAIN|0",
    "FRAME SIZE|20",          "FAX RATE|9600",      "RTP TTL|64",
    "PACKET SIZE|160",        "ECM MODE|ENABLE",    "DTMF TYPE|DISABLE",
    "TOS FIELD|00000000",     "FAX RETRY COUNT|3"};

QString storedField(Mmc830Sheet& sheet, int field)
{
    // With no record stored, value(0) gives an empty string, so a comparison fails instead of the
    // index running out of range. Fields count from 0.
    return sheet.stored(kMmc).value(0).section(u'|', field, field);
}

} // namespace

// The slots share one kept sheet and get it by calling m_sheet with the work rows they want. A
// test whose result depends on the database version sets gDbVersion itself, before show().
class Mmc830FaxOptionsTest : public QObject
{
    Q_OBJECT

    KeptSheet<Mmc830Sheet> m_sheet;

private slots:
    // Qt Test pairs slots by name: roundTrip_data fills a table and roundTrip runs once for each
    // of its rows. QFETCH looks columns up by name and type, so a renamed or retyped column has to
    // change in both.
    void roundTrip_data();
    void roundTrip();
    void emptyFields_data();
    void emptyFields();
    void cells_data();
    void cells();
    void missingDefaultStoresNull();
    void emptyTable_data();
    void emptyTable();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void print_data();
    void print();
    void preview();
};

// The choice words of the file's own list, the flag digits bit 7 first,
// and an empty retry count from 2.06 that shows 0 and leaves the flags.
void Mmc830FaxOptionsTest::roundTrip_data()
{
    // Mask and retry go into the record; digits and count are what the grid shows for them; saved
    // is the record after an untouched save. Values are streamed in the order in which the columns
    // are added.
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("retry");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QList<int>>("hidden");
    // 5 is 4 + 1, hence 00000101.
    QTest::newRow("1.07, 5") << 107 << "5"
                             << "3"
                             << "00000101"
                             << "3" << storedOf(faxFields("5", "3")) << QList<int>();
    QTest::newRow("1.08, 0") << 108 << "0"
                             << "3"
                             << "00000000"
                             << "3" << storedOf(faxFields("0", "3")) << QList<int>();
    // 128 is bit 7 alone, the leftmost digit. 1.20 is also the last version tested with no row
    // hidden.
    QTest::newRow("1.20, 128") << 120 << "128"
                               << "3"
                               << "10000000"
                               << "3" << storedOf(faxFields("128", "3")) << QList<int>();
    // 176 is 128 + 32 + 16, hence 10110000. From this version row 10, T38 REDUNDANCY, is hidden.
    QTest::newRow("1.21, 176") << 121 << "176"
                               << "3"
                               << "10110000"
                               << "3" << storedOf(faxFields("176", "3")) << QList<int>{10};
    QTest::newRow("2.05, 5") << 205 << "5"
                             << "7"
                             << "00000101"
                             << "7" << storedOf(faxFields("5", "7")) << QList<int>{10};
    QTest::newRow("2.06, 255") << 206 << "255"
                               << "3"
                               << "11111111"
                               << "3" << storedOf(faxFields("255", "3")) << QList<int>{10};
    // The retry goes in as NULL and is expected back as "<null>", the form stored() reports. The 0
    // on the grid must not be written over it.
    QTest::newRow("2.06, empty retry shows 0 and stays empty")
        << 206 << "5"
        << "NULL"
        << "00000101"
        << "0" << storedOf(faxFields("5", "<null>")) << QList<int>{10};
}

void Mmc830FaxOptionsTest::roundTrip()
{
    QFETCH(int, version);
    QFETCH(QString, mask);
    QFETCH(QString, retry);
    QFETCH(QString, digits);
    QFETCH(QString, count);
    QFETCH(QString, saved);
    QFETCH(QList<int>, hidden);
    Mmc830Sheet& sheet = m_sheet(faxRecord(mask, retry));
    sheet.state.gDbVersion = version;
    sheet.show(kMmc);
    // rows() lists hidden rows too, so the expected list has all twenty settings at each version
    // and hiding is checked on its own below.
    QCOMPARE(sheet.rows(), faxRows(digits, count));
    QCOMPARE(hiddenRows(sheet.grid()), hidden);
    QVERIFY_RESULT(sheet.save(kMmc));
    QCOMPARE(sheet.stored(kMmc), QStringList{saved});
    // A second show reads the saved record back, which proves that the save left something the
    // sheet can still read.
    sheet.show(kMmc);
    QCOMPARE(sheet.rows(), faxRows(digits, count));
}

// Null, 255 and 32767 alike show the row's default; the flag and retry
// rows show fixed texts from 2.06 only.
void Mmc830FaxOptionsTest::emptyFields_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("shown");
    // Eighteen values for fields 0 to 17, mixing the three empty marks. The trailing separator
    // lets each row below append its own flag byte and retry count.
    const QString empties =
        "255, 32767, NULL, 255, 32767, NULL, 255, 32767, NULL, 255, 32767, NULL, 255, 32767, "
        "NULL, 255, 255, NULL, ";
    QStringList defaults = kDefaultRows;
    // Each row takes a copy of the list as it stands, so the later edits of defaults don't reach
    // the rows already added.
    QTest::newRow("2.05") << 205 << empties + "255, 255" << defaults;
    // Entry 18 is grid row 19. At 2.06 a flag byte of 255 is a real value with all eight bits set,
    // no longer an empty mark.
    defaults[18] = "TOS FIELD|11111111";
    defaults[19] = "FAX RETRY COUNT|0";
    QTest::newRow("2.06, 255") << 206 << empties + "255, 255" << defaults;
    // Entry 19 keeps the 0 set above: at 2.06 a Null retry count shows 0, not the default 3.
    defaults[18] = "TOS FIELD|00000000";
    QTest::newRow("2.06, Null") << 206 << empties + "NULL, NULL" << defaults;
}

void Mmc830FaxOptionsTest::emptyFields()
{
    QFETCH(int, version);
    QFETCH(QString, fields);
    QFETCH(QStringList, shown);
    Mmc830Sheet& sheet = m_sheet(recordRows(kMmc, {fields}));
    sheet.state.gDbVersion = version;
    sheet.show(kMmc);
    QCOMPARE(sheet.rows(), shown);
}

// What one typed or blank cell stores: row 1 blank 2, a number default,
// a word default's code, the flags with the missing digits 0.
void Mmc830FaxOptionsTest::cells_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // 2 is the code of G.729, the default word. The record holds 1 here, so neither this row nor
    // the next passes on the old value.
    QTest::newRow("row 1 blank") << 206 << 1 << ""
                                 << "2";
    QTest::newRow("row 1 word") << 206 << 1 << "G.711 A"
                                << "0";
    QTest::newRow("row 3 at 1.07") << 107 << 3 << "ENABLE"
                                   << "1";
    // The word is matched whatever its case.
    QTest::newRow("row 3 at 1.08") << 108 << 3 << "enable"
                                   << "1";
    QTest::newRow("row 3 blank, word default") << 206 << 3 << ""
                                               << "1";
    QTest::newRow("row 6 blank, number default") << 206 << 6 << ""
                                                 << "40";
    // 32767 marks a field without a value, so 32766 is the largest number a cell can store.
    QTest::newRow("row 14 highest") << 206 << 14 << "32766"
                                    << "32766";
    // Digits fill from the left: "1" is read as 10000000, which is 128, not 1.
    QTest::newRow("flags 1") << 206 << 19 << "1"
                             << "128";
    // "1011" is read as 10110000: 128 + 32 + 16 = 176.
    QTest::newRow("flags 1011") << 206 << 19 << "1011"
                                << "176";
    QTest::newRow("flags 10110000") << 206 << 19 << "10110000"
                                    << "176";
    QTest::newRow("flags blank, default") << 206 << 19 << ""
                                          << "0";
    QTest::newRow("retry blank") << 206 << 20 << ""
                                 << "3";
}

void Mmc830FaxOptionsTest::cells()
{
    QFETCH(int, version);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Mmc830Sheet& sheet = m_sheet(faxRecord());
    sheet.state.gDbVersion = version;
    sheet.show(kMmc);
    sheet.grid().setTextMatrix(row, 1, typed);
    QVERIFY_RESULT(sheet.save(kMmc));
    // Grid row n holds field n - 1.
    QCOMPARE(storedField(sheet, row - 1), stored);
    // The save has to change the record in place, not add a second one.
    QCOMPARE(sheet.stored(kMmc).size(), 1);
}

void Mmc830FaxOptionsTest::missingDefaultStoresNull()
{
    Mmc830Sheet& sheet = m_sheet(faxRecord());
    // The index in this table counts from 1, so 7 is grid row 7, JITTER MAX, and field 6 of the
    // stored record.
    QVERIFY_RESULT(sheet.state.gSheetInfoDb.execute(
        "DELETE FROM default_english WHERE mmc_no = 835 AND mmc_field_index = 7"));
    // Needed before show(), so that the sheet works from the information without the deleted
    // default.
    sheet.reread();
    sheet.show(kMmc);
    sheet.grid().setTextMatrix(7, 1, QString());
    QVERIFY_RESULT(sheet.save(kMmc));
    // The record held 120. With no default to fall back on, the blank cell stores Null and doesn't
    // keep the old number.
    QCOMPARE(storedField(sheet, 6), "<null>");
}

// Every row shows its default, row 10 hidden above 1.20 as with a record.
void Mmc830FaxOptionsTest::emptyTable_data()
{
    // 1.20 and 1.21 are the two sides of the change that hides row 10.
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("hidden");
    QTest::newRow("1.20") << 120 << QList<int>();
    QTest::newRow("1.21") << 121 << QList<int>{10};
}

void Mmc830FaxOptionsTest::emptyTable()
{
    QFETCH(int, version);
    QFETCH(QList<int>, hidden);
    Mmc830Sheet& sheet = m_sheet(QString());
    sheet.state.gDbVersion = version;
    sheet.show(kMmc);
    QCOMPARE(sheet.rows(), kDefaultRows);
    QCOMPARE(hiddenRows(sheet.grid()), hidden);
    // Left untouched, or typed over and given back its own text, the table
    // keeps standing for its defaults; a cell given another text saves them
    // all.
    QVERIFY_RESULT(sheet.save(kMmc));
    QVERIFY(sheet.stored(kMmc).isEmpty());
    const QString codec = sheet.grid().TextMatrix(1, 1);
    // "x" is not a codec word, but it never reaches a save: the shown text is put back first.
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("x"));
    sheet.grid().setTextMatrix(1, 1, codec);
    QVERIFY_RESULT(sheet.save(kMmc));
    QVERIFY(sheet.stored(kMmc).isEmpty());
    sheet.grid().setTextMatrix(6, 1, QStringLiteral("41")); // JITTER MIN
    QVERIFY_RESULT(sheet.save(kMmc));
    // Each default is written as its code: G.729 as 2, ENABLE as 1, the flags 00000000 as 0. Only
    // JITTER MIN differs from them, 41 for 40.
    QCOMPARE(sheet.stored(kMmc), QStringList{"2|0|1|1|0|41|120|0|0|0|0|0|20|9600|64|160|1|0|0|3"});
}

void Mmc830FaxOptionsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::newRow("flag digit 2") << 19 << "2";
    QTest::newRow("nine flags") << 19 << "111111111";
    QTest::newRow("flag letter") << 19 << "1a";
    // G.729 belongs to the list of row 1; row 3 takes ENABLE or DISABLE.
    QTest::newRow("word of another list") << 3 << "G.729";
    QTest::newRow("16-bit 40000") << 6 << "40000";
    // Stored, this number would read back as an empty field and show the default 40.
    QTest::newRow("no-value 32767") << 6 << "32767";
    // 255 is an empty mark for the retry count as well, shown as 3 at 2.05 and as 0 at 2.06.
    QTest::newRow("retry 255") << 20 << "255";
}

void Mmc830FaxOptionsTest::refusedLeavesTable()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    Mmc830Sheet& sheet = m_sheet(faxRecord());
    sheet.show(kMmc);
    sheet.grid().setTextMatrix(row, 1, typed);
    const Result<void> saved = sheet.save(kMmc);
    QVERIFY(!saved);
    // The comma keeps a shorter number from matching a longer one, as "row 1" would match "row
    // 19".
    QVERIFY2(saved.error().message.contains(QStringLiteral("row %1,").arg(row)),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(kMmc), QStringList{storedOf(faxFields())});
}

// An empty field prints its row's default, as the sheet shows it (field 0
// word 2, field 3 ENABLE, field 5 40); the words are those of the file's
// own list.
void Mmc830FaxOptionsTest::print_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("1.07") << 107;
    QTest::newRow("1.08") << 108;
}

void Mmc830FaxOptionsTest::print()
{
    QFETCH(int, version);
    // Fields 0, 3 and 5 are the empty ones, by NULL and by 255. The expected lines leave out T38
    // REDUNDANCY, TOS FIELD and FAX RETRY COUNT.
    Mmc830Sheet& sheet = m_sheet(recordRows(
        kMmc, {"NULL, 0, 1, 255, 1, 255, 120, 5, 6, 1, 7, 8, 20, 9600, 64, 160, 1, 0, 176, 3"}));
    sheet.state.gDbVersion = version;
    const QStringList lines = {"[ TITLE ]",
                               "FAX CODEC              : G.729",
                               "VAD                    : DISABLE",
                               "ECHO CANCEL            : ENABLE",
                               "FAX RELAY              : ENABLE",
                               "DTMF RELAY             : ENABLE",
                               "JITTER MIN             : 40",
                               "JITTER MAX             : 120",
                               "VOICE GAIN             : 5",
                               "FAX GAIN               : 6",
                               "TX GAIN                : 7",
                               "RX GAIN                : 8",
                               "FRAME SIZE             : 20",
                               "FAX RATE               : 9600",
                               "RTP TTL                : 64",
                               "PACKET SIZE            : 160",
                               "ECM MODE               : ENABLE",
                               "DTMF TYPE              : DISABLE",
                               "",
                               ""};
    // No show() comes first: the section is printed from the stored record, not from a grid.
    QCOMPARE(printedSection(sheet, kMmc), lines);
}

void Mmc830FaxOptionsTest::preview()
{
    Mmc830Sheet& sheet = m_sheet(faxRecord());
    sheet.state.gDbVersion = 206;
    sheet.show(kMmc);
    QStringList lines;
    for (const QString& row : faxRows("10110000", "3")) {
        // Row 10 is hidden at 2.06 and the preview leaves it out. Unlike the print above, it does
        // list the flags and the retry count.
        if (row.startsWith(QStringLiteral("T38")))
            continue;
        // The label is padded to 23 characters, so "FAX CODEC|G.711 U" becomes "FAX CODEC", 14
        // spaces and ": G.711 U".
        lines << row.section(u'|', 0, 0).leftJustified(23) + ": " + row.section(u'|', 1);
    }
    QCOMPARE(previewedLines(sheet, kMmc), lines);
}

VARNIK_TEST_MAIN(Mmc830FaxOptionsTest)

} // namespace mmc830_fax_options_test

#include "mmc830_fax_options_test.moc"
