// The device-port sheets 425 (device 24) and 4251 (device 32): a row per
// pair of ports, the second port's record shown (the first's when it has
// none), a changed cell saved into both ports of its pair (each keeping
// the rest of its record), the code byte as two words with fixed words for
// codes 0 and 6; columns hidden by country, kind and version; the print file's pairs, those shown without a record with
// their defaults, and the preview's lines.

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"
#include "shell/lookups.h"

namespace mmc420_device_ports_test {

using namespace mmc420test;

namespace {

using Edits = QList<QPair<int, QString>>; // column, typed text

// A full record of each sheet: words, a 255 and a 0 among the numbers, the
// number shown from 1 stored 0 (425), the code byte 37 (low 5, high 2).
const QList<int> kFull425 = {1,  1,  2,  3,  255, 0,  7,  8,  9,  10, 11,
                             12, 13, 14, 15, 16,  17, 18, 19, 20, 0,  37};
// Field n stands in column n + 2 here as on 425, but 425's second word and its number shown from 1
// are missing, so there are 20 fields and the code byte, field 20, fills columns 22 and 23.
const QList<int> kFull4251 = {1,  2,  3,  255, 0,  7,  8,  9,  10, 11,
                              12, 13, 14, 15,  16, 17, 18, 19, 20, 37};
// The blank cell is field 5's 255, which stands for no value, while field 6's 0 shows as a real 0.
// Field 21 is stored as 0 and shows 1, and byte 37 = 2 * 16 + 5 shows the words of low code 5 and
// high code 2.
const QString kShown425 = QStringLiteral(
    "ON|GROUND|RATE 2|CLASS 3||0|7|8|9|10|11|12|13|14|15|16|17|18|19|20|1|FAX|TRUNK");
// The same byte 37 reads EXTEN in its low half here and FAX on 425, since each sheet takes its
// words from its own run of items.
const QString kShown4251 =
    QStringLiteral("ON|AUTO|RATE 3||0|7|8|9|10|11|12|13|14|15|16|17|18|19|20|EXTEN|TRUNK");
// A port without record: the column defaults.
const QString kDefaults425 =
    QStringLiteral("OFF|DTMF|RATE 1|CLASS 5|10||20|30|100|||40|20|4||||||||TRUNK|LINE");

// Gives each port in the list the same field values. A test that fetches a column called records
// hides this function by its local variable, so such a test gets its records ready made from its
// data slot.
QString records(int mmc, const QList<int>& ports, const QList<int>& fields)
{
    QString rows;
    for (const int port : ports)
        rows += portRecord(mmc, port, byteFields(fields));
    return rows;
}

QList<int> filled(int count, int value)
{
    // The parentheses matter: with braces this would be a list of the two numbers instead of count
    // copies of value.
    return QList<int>(count, value);
}

// The columns from `first` on whose width is 0.
QList<int> hiddenFrom(Grid& grid, int first)
{
    // The numbers returned are the grid's own column numbers, ascending, not offsets from first,
    // so they compare directly with the lists in hidden_data.
    QList<int> hidden;
    for (int col = first; col < grid.Cols(); ++col)
        if (grid.ColWidth(col) == 0)
            hidden << col;
    return hidden;
}

} // namespace

// Each test builds its own Sheet420 with its own records, so no slot depends on what another one
// saved. The pair under test is mostly 10 and 11 for sheet 425 and 6 and 7 for 4251, both ports
// numbered; port 4 serves where a partner without a number or a pair without records is wanted.
class Mmc420DevicePortsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds a test's rows by the name with _data added and runs the test once for each
    // row, so the two names must change together. A slot without such a partner, like savePair,
    // runs once.
    void pairRows_data();
    void pairRows();
    void shown_data();
    void shown();
    void byteDefault255();
    void hidden_data();
    void hidden();
    void savePair();
    void pairKeepsWhatItHolds_data();
    void pairKeepsWhatItHolds();
    void codeByte_data();
    void codeByte();
    void refused_data();
    void refused();
    void print_data();
    void print();
    void printEmptiesAreDefaults_data();
    void printEmptiesAreDefaults();
    void fixedWordsAreItems_data();
    void fixedWordsAreItems();
    void previewHidden();
};

void Mmc420DevicePortsTest::pairRows_data()
{
    QTest::addColumn<int>("mmc");
    // Counted from 0: the rows named tenant 1 pass 0, those named tenant 2 pass 1.
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("rows"); // port|first number, by number

    // 5 has no number, 13 and 15 are odd, 16 is of device 32 (17 of 24).
    QTest::newRow("425 tenant 1: even ports of device 24 with a number")
        << 425 << 0 << QStringList{"4|201", "10|210", "20|220"};
    // The first port's device decides where a pair is listed: 16 is of device 32 and brings its
    // pair here, although 17 is of device 24.
    QTest::newRow("4251 tenant 1: device 32") << 4251 << 0 << QStringList{"6|203", "16|216"};
    QTest::newRow("425 tenant 2: none numbered") << 425 << 1 << QStringList{};
}

void Mmc420DevicePortsTest::pairRows()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QStringList, rows);

    // No records are stored, so the rows can come only from the device plan; a port needs no
    // record to be listed.
    Sheet420 sheet(QString(), 1, devicePlan());
    sheet.show(mmc, tenant);
    QCOMPARE(sheet.portRows(), rows);
}

void Mmc420DevicePortsTest::shown_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("cells"); // from column 1

    // The two bars after 201 enclose the empty cell of the second number, as port 5 has none.
    QTest::newRow("ports 4 and 5 without records: 201, blank, the defaults")
        << 425 << QString() << 4 << "201||" + kDefaults425;
    // Port 10 holds zeros only to tell the two records apart: had its record been shown, the row
    // would start with OFF and not ON.
    QTest::newRow("the second port's record, 255 blank, 0, field 21 from 1, byte 37")
        << 425 << records(425, {10}, filled(22, 0)) + records(425, {11}, kFull425) << 10
        << "210|211|" + kShown425;
    QTest::newRow("p with a record, p + 1 without: p's values")
        << 425 << records(425, {10}, kFull425) << 10 << "210|211|" + kShown425;
    // The low run of 4251 starts at item 20 and the high run at 30, so byte 37 gives 20 + 5 = 25
    // and 30 + 2 = 32.
    QTest::newRow("4251: byte 37 shows items 25 and 32")
        << 4251 << records(4251, {6, 7}, kFull4251) << 6 << "203|204|" + kShown4251;
    // A record with empty numbers differs from no record: fields 5 to 21 stay blank here, where a
    // port without a record shows 10, 20, 30 and so on. Only the words and the byte fall back to
    // their defaults. The two zeros are real codes and show RATE 0 and CLASS 0, not the defaults
    // RATE 1 and CLASS 5.
    QTest::newRow("Null and 255 codes and byte show the column defaults, numbers blank")
        << 425 << records(425, {10, 11}, QList<int>{-1, 255, 0, 0} + filled(17, 255) + QList{-1})
        << 10 << "210|211|OFF|DTMF|RATE 0|CLASS 0||||||||||||||||||TRUNK|LINE";
}

void Mmc420DevicePortsTest::shown()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(int, port);
    QFETCH(QString, cells);

    Sheet420 sheet(records, 1, devicePlan());
    sheet.show(mmc);
    QCOMPARE(portCells(sheet, port, 1), cells);
}

void Mmc420DevicePortsTest::byteDefault255()
{
    // Both ports hold 255 in every field, so the code byte counts as having no value and is not
    // split into 15 and 15.
    Sheet420 sheet(records(425, {10, 11}, filled(22, 255)), 1, devicePlan());
    QVERIFY_RESULT(sheet.state.gSheetInfoDb.execute(
        QStringLiteral("UPDATE default_english SET default_text = '255' WHERE mmc_no = 425 AND "
                       "mmc_field_index IN (24, 25)")));
    // The default texts were changed after the sheet was built, so they have to be read again
    // before it is shown.
    sheet.reread();
    sheet.show(425);
    // A byte of no value shows the default as it stands; a port without a
    // record shows a default "255" blank.
    QCOMPARE(portCells(sheet, 10, 24), QStringLiteral("255|255"));
    QCOMPARE(portCells(sheet, 4, 24), QStringLiteral("|"));
}

void Mmc420DevicePortsTest::hidden_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("hidden"); // from column 3

    using L = QList<int>;
    // Country 1 keeps columns 21 and 22, which the rows of countries 0, 2 and 13 hide.
    QTest::newRow("425 country 1: the last") << 425 << 1 << 5 << 206 << L{25};
    QTest::newRow("425 country 1 kind 17: the last three")
        << 425 << 1 << 17 << 206 << L{23, 24, 25};
    QTest::newRow("425 country 0 kind 5 2.06") << 425 << 0 << 5 << 206 << L{21, 22, 25};
    // This row and the next differ in the version alone: country 13 shows column 25 at 206 and
    // hides it at 205.
    QTest::newRow("425 country 13 kind 5 2.06 keeps the last")
        << 425 << 13 << 5 << 206 << L{21, 22};
    QTest::newRow("425 country 13 kind 5 2.05") << 425 << 13 << 5 << 205 << L{21, 22, 25};
    // The two rows after this one each change one input, the country from 2 to 0 or the kind from
    // 33 to 20, and either change hides column 25 again.
    QTest::newRow("425 country 2 kind 33 2.06 keeps the last")
        << 425 << 2 << 33 << 206 << L{21, 22};
    QTest::newRow("425 country 0 kind 33 2.06") << 425 << 0 << 33 << 206 << L{21, 22, 25};
    QTest::newRow("425 country 2 kind 20 2.06") << 425 << 2 << 20 << 206 << L{21, 22, 25};
    // Both rules add up: 21 and 22 go because of the country, 23 to 25 because of the kind.
    QTest::newRow("425 country 0 kind 17") << 425 << 0 << 17 << 206 << L{21, 22, 23, 24, 25};
    QTest::newRow("4251 country 1") << 4251 << 1 << 5 << 206 << L{23};
    QTest::newRow("4251 country 0 kind 5 2.06") << 4251 << 0 << 5 << 206 << L{21, 23};
    // Of the fields only column 3 stays visible, which is also the one line print_data expects for
    // each pair of 4251 on kind 18.
    QTest::newRow("4251 country 0 kind 18: from column 4")
        << 4251 << 0 << 18 << 206
        << L{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
}

void Mmc420DevicePortsTest::hidden()
{
    QFETCH(int, mmc);
    QFETCH(int, country);
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QList<int>, hidden);

    Sheet420 sheet(QString(), kind, devicePlan());
    // Country and version are set after the sheet is built but before show, which is where the
    // column widths are settled.
    sheet.state.gCountryCode = quint8(country);
    sheet.state.gDbVersion = version;
    sheet.show(mmc, 1); // no rows: the columns are hidden all the same
    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());
    QCOMPARE(hiddenFrom(sheet.grid(), 3), hidden);
}

void Mmc420DevicePortsTest::savePair()
{
    // Port 30 is on no sheet: its record stays.
    Sheet420 sheet(records(425, {30}, filled(22, 9)), 1, devicePlan());
    // Neither port of the pair has a record, so the save must build whole ones: the cells typed
    // plus the defaults the row showed in all the others.
    sheet.show(425);
    for (const auto& [col, typed] :
         Edits{{3, "ON"}, {7, "12"}, {8, ""}, {23, "5"}, {24, "EXTEN"}, {25, ""}})
        typeAtPort(sheet, 10, col, typed);
    QVERIFY_RESULT(sheet.save(425));
    // The typed 12 is field 5, and the emptied column 8 is stored as 255 in field 6. Column 23
    // counts from 1, so 5 is stored as 4. EXTEN with a blank high word gives 6 + 0 * 16 = 6.
    const QString values = QStringLiteral("|1|3|1|5|12|255|20|30|100|255|255|40|20|4|255|255|"
                                          "255|255|255|255|4|6");
    QCOMPARE(sheet.storedOf(425, 10), "10" + values);
    QCOMPARE(sheet.storedOf(425, 11), "11" + values);
    // 10, 11 and 30: the pairs left as shown get no record.
    QCOMPARE(sheet.stored(425).size(), 3);
    QCOMPARE(sheet.storedOf(425, 30).section(u'|', 1, 1), QStringLiteral("9"));
    // Saved and shown again, the row is what was typed.
    sheet.show(425);
    // The high word was typed blank but comes back as UNKNOWN: a blank half of the code byte is
    // stored as code 0, and code 0 has that word.
    QCOMPARE(
        portCells(sheet, 10, 3),
        QStringLiteral("ON|DTMF|RATE 1|CLASS 5|12||20|30|100|||40|20|4|||||||5|EXTEN|UNKNOWN"));
}

void Mmc420DevicePortsTest::pairKeepsWhatItHolds_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<bool>("firstHasRecord");
    QTest::addColumn<bool>("secondHasRecord");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    // The field's place in the record counted from 1, without the port number, which makes it col
    // - 2 on both sheets.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("stored");

    QTest::newRow("425 both records, a number") << 425 << true << true << 7 << "12" << 5 << 12;
    // The shown record holds 1 (ON) here and the other one 9, so storing 0 is a change in both.
    QTest::newRow("425 both records, a word") << 425 << true << true << 3 << "OFF" << 1 << 0;
    QTest::newRow("4251 both records, a number") << 4251 << true << true << 6 << "12" << 4 << 12;
    QTest::newRow("425 the first port's record alone")
        << 425 << true << false << 7 << "12" << 5 << 12;
    QTest::newRow("4251 the second port's record alone")
        << 4251 << false << true << 6 << "12" << 4 << 12;
}

void Mmc420DevicePortsTest::pairKeepsWhatItHolds()
{
    QFETCH(int, mmc);
    QFETCH(bool, firstHasRecord);
    QFETCH(bool, secondHasRecord);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(int, stored);

    // The two records of a pair hold other values (a file written
    // elsewhere): the row shows the second port's, and a changed cell
    // changes its field in each, the rest of each record as it was. A port
    // without a record gets one holding what the row showed.
    const int port = mmc == 425 ? 10 : 6;
    const QList<int> shown = mmc == 425 ? kFull425 : kFull4251;
    // The value 9 in every field makes it visible if a save copies the shown row over the first
    // port's record instead of changing one field.
    const QList<int> other = filled(int(shown.size()), 9);
    QString rows;
    // With two records the first port gets the differing values. When it has the only record, that
    // record is the one the row shows, so it holds the shown values.
    if (firstHasRecord)
        rows += records(mmc, {port}, secondHasRecord ? other : shown);
    if (secondHasRecord)
        rows += records(mmc, {port + 1}, shown);
    Sheet420 sheet(rows, 1, devicePlan());
    sheet.show(mmc);
    typeAtPort(sheet, port, col, typed);
    QVERIFY_RESULT(sheet.save(mmc));
    // The fields come in by value, so setting the changed one leaves the lists for the next call
    // alone. For column 7 on 425 with both records, port 10 becomes 9, 9, 9, 9, 12, 9 and so on,
    // and port 11 becomes 1, 1, 2, 3, 12, 0 and so on.
    auto expected = [&](int each, QList<int> fields) {
        fields[field - 1] = stored;
        QStringList texts{QString::number(each)};
        for (const int value : fields)
            texts << QString::number(value);
        return texts.join(u'|');
    };
    // The second port ends with the shown values in every row, whether it had them already or gets
    // a new record from the row. A new record needs each cell to turn back into its stored value:
    // blank into 255, the 1 of column 23 into 0, FAX and TRUNK into 37.
    QCOMPARE(sheet.storedOf(mmc, port + 1), expected(port + 1, shown));
    QCOMPARE(sheet.storedOf(mmc, port),
             expected(port, firstHasRecord && secondHasRecord ? other : shown));
}

void Mmc420DevicePortsTest::codeByte_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<int>("stored");

    // The byte is low + 16 * high, and EXTEN is code 6 on 425: 6 + 96 = 102.
    QTest::newRow("425 EXTEN twice") << 425 << "EXTEN"
                                     << "EXTEN" << 102;
    QTest::newRow("425 UNKNOWN twice") << 425 << "UNKNOWN"
                                       << "UNKNOWN" << 0;
    // Unlike an emptied number, which is stored as 255, two blank words are code 0 in each half.
    QTest::newRow("425 blank twice: 0, not 255") << 425 << ""
                                                 << "" << 0;
    QTest::newRow("425 EXTEN and blank") << 425 << "EXTEN"
                                         << " " << 6;
    // Only the high half is set: 0 + 6 * 16 = 96. With the row before, it shows that the halves
    // are not swapped.
    QTest::newRow("425 UNKNOWN and EXTEN") << 425 << "UNKNOWN"
                                           << "EXTEN" << 96;
    QTest::newRow("425 item words") << 425 << "FAX"
                                    << "TRUNK" << 37;
    QTest::newRow("4251 EXTERN twice") << 4251 << "EXTERN"
                                       << "EXTERN" << 102;
    // EXTEN is the fixed word of code 6 on 425 but the item word of code 5 on 4251, where code 6
    // is EXTERN. The same text therefore stores 5 here.
    QTest::newRow("4251 EXTEN is an item word") << 4251 << "EXTEN"
                                                << "" << 5;
}

void Mmc420DevicePortsTest::codeByte()
{
    QFETCH(int, mmc);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(int, stored);

    Sheet420 sheet(QString(), 1, devicePlan());
    sheet.show(mmc);
    const int port = mmc == 425 ? 10 : 6;
    // The two halves of the code byte are the last two columns of both sheets: 24 and 25 on 425,
    // 22 and 23 on 4251.
    const int lowCol = sheet.grid().Cols() - 2;
    typeAtPort(sheet, port, lowCol, low);
    typeAtPort(sheet, port, lowCol + 1, high);
    QVERIFY_RESULT(sheet.save(mmc));
    for (const int each : {port, port + 1})
        QCOMPARE(sheet.storedOf(mmc, each).section(u'|', -1), QString::number(stored));
}

void Mmc420DevicePortsTest::refused_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");

    const QString notAWord = QStringLiteral("is not one of the words");
    // ON belongs to column 3; a word is accepted only in the column whose run holds it.
    QTest::newRow("425 a word of another column's run") << 425 << 4 << "ON" << notAWord;
    QTest::newRow("425 a code word that is none") << 425 << 24 << "BOGUS" << notAWord;
    QTest::newRow("425 a high word of the low run only") << 425 << 25 << "RATE 2" << notAWord;
    // The low code 5 is FAX on 425 and EXTEN on 4251, so a lookup in the wrong sheet's run would
    // let this word through.
    QTest::newRow("4251 EXTEN's neighbour FAX is no word of 4251")
        << 4251 << 22 << "FAX" << notAWord;
    // The range ends at 254 because a stored 255 means blank.
    QTest::newRow("425 a number a byte cannot hold")
        << 425 << 9 << "300" << QStringLiteral("0 to 254");
    // This column stores one less than it shows, so 1 to 255 becomes 0 to 254. A 0 would become
    // -1, and 255 in the record stays free for blank.
    QTest::newRow("425 from one: 0") << 425 << 23 << "0" << QStringLiteral("1 to 255");
}

void Mmc420DevicePortsTest::refused()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, said);

    const int port = mmc == 425 ? 10 : 6;
    const QList<int> full = mmc == 425 ? kFull425 : kFull4251;
    Sheet420 sheet(records(mmc, {port, port + 1}, full), 1, devicePlan());
    sheet.show(mmc);
    // Taken before anything is typed, so that the valid edit in the other pair must be missing
    // from the table as well once the save is refused.
    const QStringList before = sheet.stored(mmc);
    // The row before the refused one would be written first.
    typeAtPort(sheet, mmc == 425 ? 4 : 16, 3, QStringLiteral("ON"));
    typeAtPort(sheet, port, col, typed);
    verifyRefused(sheet, mmc, 0, before, said);
}

void Mmc420DevicePortsTest::print_data()
{
    // The kinds 17 and 18 keep the expected lines short. On kind 17 the print of 425 stops after
    // column 5, although the sheet itself hides only columns from 21 on.
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    // The pairs the sheet shows without a record follow the records, with
    // the defaults the sheet shows.
    auto unset = [](const QString& key) {
        // The three values are the first three of kDefaults425, so this fits only 425 on kind 17.
        return QStringList{key, "            MODE SET       : OFF",
                           "            SIGNAL TYPE    : DTMF",
                           "            RATE LEVEL     : RATE 1"};
    };
    // Ports 2 and 3 have no number: their pair is left out.
    QTest::newRow("425 kind 17: columns 3 to 5")
        << 425 << 17 << records(425, {2, 3, 10, 11}, kFull425)
        << QStringList{"( 210: 211) ", "            MODE SET       : ON",
                       "            SIGNAL TYPE    : GROUND",
                       "            RATE LEVEL     : RATE 2"} +
               unset("( 201:None) ") + unset("( 220: 221) ");
    // Ports 16 and 17 have no record, so their pair follows with the default OFF.
    QTest::newRow("4251 kind 18: column 3")
        << 4251 << 18 << records(4251, {6, 7}, kFull4251)
        << QStringList{"( 203: 204) ", "            MODE DAY       : ON", "( 216: 217) ",
                       "            MODE DAY       : OFF"};
    // A pair is its two ports: a record alone names the next port all the
    // same, and moves no later pair.
    QTest::newRow("a second port without number and a last record alone")
        << 425 << 17 << records(425, {4, 5}, kFull425) + records(425, {20}, filled(22, 255))
        << QStringList{"( 201:None) ", "            MODE SET       : ON",
                       "            SIGNAL TYPE    : GROUND",
                       "            RATE LEVEL     : RATE 2"} +
               unset("( 220: 221) ") + unset("( 210: 211) ");
    // The records are those of ports 4, 10, 11 and 21. Taken two at a time they would join 4 with
    // 10 and 11 with 21; the expected lines need each record placed by its own port number.
    QTest::newRow("a first port's record alone, later pairs by their ports")
        << 425 << 17
        << records(425, {4}, kFull425) + records(425, {10, 11}, filled(22, 255)) +
               records(425, {21}, kFull425)
        << QStringList{"( 201:None) ", "            MODE SET       : ON",
                       "            SIGNAL TYPE    : GROUND",
                       "            RATE LEVEL     : RATE 2"} +
               unset("( 210: 211) ") +
               QStringList{"( 220: 221) ", "            MODE SET       : ON",
                           "            SIGNAL TYPE    : GROUND",
                           "            RATE LEVEL     : RATE 2"};
    QTest::newRow("4251: a second port's record alone")
        << 4251 << 18 << records(4251, {7}, kFull4251) + records(4251, {16, 17}, filled(20, 255))
        << QStringList{"( 203: 204) ", "            MODE DAY       : ON", "( 216: 217) ",
                       "            MODE DAY       : OFF"};
    // With no records to go first, the pairs stand in the order of the sheet's rows.
    QTest::newRow("425 over an empty table: every pair shown")
        << 425 << 17 << QString()
        << unset("( 201:None) ") + unset("( 210: 211) ") + unset("( 220: 221) ");
}

void Mmc420DevicePortsTest::print()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);

    Sheet420 sheet(records, kind, devicePlan());
    // The section opens with its title and closes with two empty lines. The outer parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

void Mmc420DevicePortsTest::printEmptiesAreDefaults_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("emptyPort");  // a pair (port) printed with no values
    QTest::addColumn<int>("shownPort");  // a port without a record on the sheet
    QTest::addColumn<int>("fieldCount"); // of the record
    QTest::addColumn<int>("firstCol");
    QTest::addColumn<int>("rawCol"); // shows and prints 255 as stored; -1 none

    QTest::newRow("425") << 425 << 10 << 4 << 22 << 3 << -1;
    QTest::newRow("4251") << 4251 << 6 << 16 << 20 << 3 << -1;
    // Sheet 430 has one port to a row and so a single number column: its fields start at column 2,
    // and one record is stored instead of two.
    QTest::newRow("430") << 430 << 40 << 42 << 24 << 2 << 6;
}

// Compares two routes to the defaults: the print of a record holding nothing but 255, and the
// sheet's row for a port without a record. The sheet row of that same record would not do, as it
// leaves the empty numbers blank where the print gives the defaults.
void Mmc420DevicePortsTest::printEmptiesAreDefaults()
{
    QFETCH(int, mmc);
    QFETCH(int, emptyPort);
    QFETCH(int, shownPort);
    QFETCH(int, fieldCount);
    QFETCH(int, firstCol);
    QFETCH(int, rawCol);

    const QList<int> ports = mmc == 430 ? QList{emptyPort} : QList{emptyPort, emptyPort + 1};
    Sheet420 sheet(records(mmc, ports, filled(fieldCount, 255)), 1, devicePlan());
    // The lines of the first port or pair printed, its record's.
    QStringList printed;
    // The first line is the key of the pair with the record, printed ahead of those without one;
    // the next line starting with a bracket is the following key and ends the values.
    for (const QString& line : printedLines(sheet, mmc).mid(1)) {
        if (line.startsWith(u'('))
            break;
        // Keeps what follows the first colon and space, which is an empty text for a blank value,
        // so the count of cells still matches the sheet's.
        printed << line.section(QStringLiteral(": "), 1);
    }
    sheet.show(mmc);
    QStringList expected = portCells(sheet, shownPort, firstCol).split(u'|');
    // The list starts at firstCol, so column 6 of 430 is its entry 6 - 2 = 4.
    if (rawCol >= 0)
        expected[rawCol - firstCol] = QStringLiteral("255");
    QCOMPARE(printed.join(u'|'), expected.join(u'|'));
}

// The offsets are where the low and the high run begin in each sheet's items; a code is added to
// them to find its word.
void Mmc420DevicePortsTest::fixedWordsAreItems_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("lowOffset");
    QTest::addColumn<int>("highOffset");
    QTest::addColumn<QString>("fixed");

    QTest::newRow("425") << 425 << 30 << 40 << "EXTEN";
    QTest::newRow("4251") << 4251 << 20 << 30 << "EXTERN";
    QTest::newRow("430") << 430 << 30 << 40 << "EXTEN";
}

void Mmc420DevicePortsTest::fixedWordsAreItems()
{
    QFETCH(int, mmc);
    QFETCH(int, lowOffset);
    QFETCH(int, highOffset);
    QFETCH(QString, fixed);

    Sheet420 sheet;
    dao::Recordset items = sheet.info->itemRows(sheet.state, mmc);
    for (const int offset : {lowOffset, highOffset}) {
        // Code 0 is the item at the offset itself and code 6 the one six further on. If the items
        // held other words there, the fixed words would disagree with the sheet's own list.
        QCOMPARE(GetItemTextById(sheet.state, items, offset), QStringLiteral("UNKNOWN"));
        QCOMPARE(GetItemTextById(sheet.state, items, offset + 6), fixed);
    }
}

void Mmc420DevicePortsTest::previewHidden()
{
    Sheet420 sheet(records(425, {10, 11}, kFull425), 5, devicePlan());
    sheet.state.gDbVersion = 206; // country 0: columns 21, 22 and 25 hidden
    sheet.show(425);
    const QStringList lines = previewedLines(sheet, 425);
    const qsizetype at = lines.indexOf(QStringLiteral("( 210- 211) "));
    // Without the key line the position is -1, and the comparison below would start at the wrong
    // place and say little about the cause.
    QVERIFY(at >= 0);
    // TIMER 1 is stored as 255 and stays blank in the preview, as on the sheet, whereas the print
    // file would give its default.
    QStringList expected{"( 210- 211) ",
                         "            MODE SET      : ON",
                         "            SIGNAL TYPE   : GROUND",
                         "            RATE LEVEL    : RATE 2",
                         "            CLASS GROUP   : CLASS 3",
                         "            TIMER 1       : "};
    // TIMER 2 is field 6 with its 0; from there TIMER i is field i + 4 and holds that same number,
    // so TIMER 3 shows 7 and TIMER 14 shows 18. Columns 21 and 22, with 19 and 20, are hidden and
    // have no line.
    for (int i = 2; i <= 14; ++i)
        expected << QStringLiteral("            ") +
                        QStringLiteral("TIMER %1").arg(i).leftJustified(14) +
                        QStringLiteral(": %1").arg(i == 2 ? 0 : i + 4);
    // The key of the next pair is part of the expectation: it must follow CODE LOW directly, which
    // proves that hidden column 25 left no line.
    expected << "            HUNT GROUP    : 1"
             << "            CODE LOW      : FAX"
             << "( 220- 221) ";
    QCOMPARE(lines.mid(at, expected.size()), expected);
}

VARNIK_TEST_MAIN(Mmc420DevicePortsTest)
} // namespace mmc420_device_ports_test
#include "mmc420_device_ports_test.moc"
