// 841: the options record shown in the layout of the file's version with
// its defaults and hidden rows, saved as the one record of its table with
// the fields the sheet does not write kept, refused cells that leave the
// table as it was, the print of both layouts and the preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc840_fixture.h"

namespace mmc840_ip_phone_options_test {

using mmc840test::Fields;
using mmc840test::Mmc840Sheet;

namespace {

// Table 841 has no port field, so its 72 fields are all options and run from 0 to 71.
constexpr int kMmc = 841;
constexpr int kFields = 72;
// At version 213 this kind gives the sheet its gain rows, 113 rows in all, where kind 5 stays at
// 89. It is the default of OptionsSheet::startOver, so cases that name no kind get those rows.
constexpr int kGainKind = 30;

// The record of table 841: the given fields, Null in the others.
QString options(const Fields& fields)
{
    QStringList values;
    for (int field = 0; field < kFields; ++field)
        values << fields.value(field, QStringLiteral("NULL"));
    return recordRows(kMmc, {values.join(QStringLiteral(", "))});
}

// A record as the tests read it back: the given fields unquoted, "<null>"
// in the others, the first `count` fields.
QString storedOptions(const Fields& fields, int count = kFields)
{
    QStringList values;
    // The count is below kFields for one case only, the table cut to its first 48 fields.
    for (int field = 0; field < count; ++field)
        values << fields.value(field, QStringLiteral("<null>")).remove(u'\'');
    // value() returns a copy, so stripping the quotes leaves the caller's record as it was and fit
    // to be inserted again.
    return values.join(u'|');
}

// The changes win where both maps hold a field. A field can't be taken out this way, so a case
// that expects Null gives the text "<null>", which reads the same as a missing field in
// storedOptions.
Fields changed(Fields base, const Fields& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

// Both ends are included: fieldRange(22, 29, 10) gives field 22 the value 10 and field 29 the
// value 17. A step of 0 gives every field the same value, which the blank record uses.
Fields fieldRange(int first, int last, int from, int step = 1)
{
    Fields fields;
    for (int field = first; field <= last; ++field)
        fields.insert(field, QString::number(from + step * (field - first)));
    return fields;
}

// A record of 2.05 with every field of its layout set (fields 2 and 3
// empty), and fields of later versions the layout leaves alone.
const Fields kRecordA = {{0, "105"}, {1, "5"},       {2, "32767"}, {3, "206"}, {4, "1213"},
                         {5, "100"}, {6, "101"},     {7, "102"},   {8, "103"}, {9, "104"},
                         {10, "10"}, {11, "0"},      {12, "0"},    {13, "1"},  {14, "0"},
                         {15, "12"}, {16, "'8062'"}, {17, "'X1'"}, {18, "1"},  {19, "0"},
                         {20, "99"}, {46, "9"},      {47, "77"}};

// A record of 2.13 with every field set: versions V1.05, V2.13, V0.20,
// V99.99 (negative as 16 bits), empty, V1.06, V0.00, empty, V10.00.
Fields recordB()
{
    // The versions are hexadecimal digits in a signed 16-bit field: 261 is 0x105 and reads V1.05,
    // 531 is 0x213, and -26215 is 0x9999 once the sign is dropped. 32767 marks an empty one. Field
    // 5 is a plain number although it stands among the versions.
    Fields fields = {{0, "261"},  {1, "531"},     {2, "32"},    {3, "-26215"}, {4, "32767"},
                     {5, "7"},    {6, "262"},     {7, "0"},     {8, "32767"},  {9, "4096"},
                     {10, "192"}, {11, "168"},    {12, "0"},    {13, "10"},    {14, "2"},
                     {15, "20"},  {16, "'AB12'"}, {17, "'CD'"}, {18, "1"},     {19, "0"},
                     {20, "99"},  {21, "60"},     {38, "3"},    {39, "8"},     {40, "129"},
                     {41, "1"},   {42, "2"},      {43, "50"},   {44, "6"},     {45, "30"},
                     {46, "9"},   {47, "77"}};
    // Runs of rising numbers give neighbouring rows different values, so a row that reads or
    // writes the field next to its own changes the result. The ranges end at 29, 37, 55 and 71,
    // one for each block of gain levels.
    fields.insert(fieldRange(22, 29, 10));
    fields.insert(fieldRange(30, 37, 20));
    fields.insert(fieldRange(48, 55, 40));
    fields.insert(fieldRange(56, 71, 1));
    return fields;
}

// The layout changes at 206, and the tests choose between kRecordA and recordB at the same bound.
// A test that reads or types a value has to come through here, or it hits another column in one of
// the layouts.
int valueCol(int version)
{
    return version >= 206 ? 2 : 1;
}

// The value cells that show something, as "row=text" joined by ";", from
// row `from` on.
QString shownValues(Mmc840Sheet& sheet, int version, int from = 1)
{
    // Row heights are not looked at, so a hidden row that holds a value is listed too. Blank rows
    // are left out, which means a row that wrongly shows something appears as an extra entry. The
    // default start of 1 skips the heading row.
    QStringList shown;
    for (int row = from; row < sheet.grid().Rows(); ++row)
        if (const QString text = sheet.grid().TextMatrix(row, valueCol(version)); !text.isEmpty())
            shown << QString::number(row) + u'=' + text;
    return shown.join(u';');
}

// A row is hidden when its height is 0. The rows come out in rising order, which the comparison of
// lists relies on.
QList<int> hiddenRowsOf(const Grid& grid)
{
    QList<int> rows;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        if (grid.RowHeight(row) == 0)
            rows << row;
    return rows;
}

// Both ends of a range belong to it: {7, 20} gives fourteen rows. Ranges must be given in rising
// order to match hiddenRowsOf.
QList<int> rowsOf(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<int> rows;
    for (const auto& [from, to] : ranges)
        for (int row = from; row <= to; ++row)
            rows << row;
    return rows;
}

// Table 841 of a file of 2.13 on a kind the version-up gives no gain
// levels: fields 0 to 47. Made again in two statements, as dropping the
// gain fields one at a time rewrites the whole schema each time.
Result<void> dropGainFields(dao::Database& db)
{
    // The table's records are lost with it, so a test has to insert its record after this call,
    // not before.
    const QString table = QString::number(kMmc);
    auto fields = db.fields(table);
    if (!fields)
        return fields.error();
    // Keeps fields 0 to 47 and cuts the 24 gain fields, 48 to 71. The list must be at least that
    // long, since resize would pad a shorter one with default entries.
    fields->resize(48);
    if (auto dropped = db.dropTable(table); !dropped)
        return dropped;
    return db.createTable(table, *fields);
}

// Binds the family's sheet to table 841, so the tests name only rows and texts. Its methods hide
// those of the base rather than override them, so they take effect only when called on an
// OptionsSheet.
struct OptionsSheet : Mmc840Sheet
{
    // The kind is set on every start, after the base has set its own state. As the sheet is used
    // for many cases, a kind left out here would carry over from the case before.
    void startOver(const QString& records, int version, int kind = kGainKind)
    {
        Mmc840Sheet::startOver(records, version);
        state.gSystemKind = kind;
    }

    void show() { Mmc840Sheet::show(kMmc); }
    Result<void> save() { return Mmc840Sheet::save(kMmc); }
    void type(int row, const QString& text)
    {
        // The text goes straight into the grid at the value column of the version in force, so
        // startOver must have set that version first.
        grid().setTextMatrix(row, valueCol(state.gDbVersion), text);
    }
    QStringList storedRecords() { return stored(kMmc); }
};

// What a sheet of 2.06 shows when its table holds no record, as shownValues writes it. Rows that
// are missing here, such as the versions in rows 1 to 5 and the address in row 21, are blank.
const QString kDefaults206 =
    "27=G.711 U;28=8062;34=8062;35=0;41=ENABLE;42=DISABLE;43=300;49=LEVEL 1;50=LEVEL 2;"
    "51=00000000;52=ENGLISH;58=27;59=31;60=35;61=37;62=39;63=41;64=43;65=45;71=27;72=29;73=31;"
    "74=33;75=35;76=37;77=39;78=41;84=MM/DD/YY;87=99";
// Begins with a semicolon because it is appended to another list. Rows 89 to 112 show fields 48 to
// 71, so here a row is its field plus 41.
const QString kGainDefaults = ";89=31;90=33;91=35;92=37;93=39;94=41;95=43;96=45;97=24;98=26;"
                              "99=28;100=30;101=32;102=34;103=36;104=38;105=40;106=42;107=44;"
                              "108=46;109=48;110=50;111=52;112=54";

} // namespace

// One sheet is kept for all cases, so a case has to begin by calling m_sheet with its records,
// version and kind. Anything it sets beyond those must be undone before it ends, as
// dottedAddressStored does with the window's number.
class Mmc841IpPhoneOptionsTest : public QObject
{
    Q_OBJECT

    KeptSheet<OptionsSheet> m_sheet;

private slots:
    void defaults_data();
    void defaults();
    void recordShown_data();
    void recordShown();
    void hiddenRows_data();
    void hiddenRows();
    void roundTrip_data();
    void roundTrip();
    void typedCellsStored_data();
    void typedCellsStored();
    void laterRecordKept_data();
    void laterRecordKept();
    void dottedAddressStored_data();
    void dottedAddressStored();
    void allBlank_data();
    void allBlank();
    void oneRowOverEmptyTable_data();
    void oneRowOverEmptyTable();
    void gates_data();
    void gates();
    void tableWithoutGainFields_data();
    void tableWithoutGainFields();
    void refusedLeavesTable_data();
    void refusedLeavesTable();
    void print_data();
    void print();
    void preview_data();
    void preview();
};

void Mmc841IpPhoneOptionsTest::defaults_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("shown");

    // The row count includes the heading row, so 18 means value rows 1 to 17.
    QTest::newRow("2.05") << 205 << 1 << QString() << 18
                          << "12=G.711 U;13=0;14=8062;15=8062;16=OFF;17=OFF";
    QTest::newRow("2.06") << 206 << 1 << QString() << 88 << kDefaults206;
    // A file without the table must show just what an empty table shows.
    QTest::newRow("2.06 without the table") << 206 << 1 << "DROP TABLE \"841\";\n"
                                            << 88 << kDefaults206;
    QTest::newRow("2.09: alive time") << 209 << 1 << QString() << 89 << kDefaults206 + ";88=5";
    // The 24 gain rows come on top of the 89 of version 2.09, which makes 113.
    QTest::newRow("2.13: gain levels")
        << 213 << kGainKind << QString() << 113 << kDefaults206 + ";88=5" + kGainDefaults;
    // The version alone does not bring the gain rows: with kind 5 the sheet stays as it was at
    // 2.09.
    QTest::newRow("2.13 of a kind without gain levels")
        << 213 << 5 << QString() << 89 << kDefaults206 + ";88=5";
}

void Mmc841IpPhoneOptionsTest::defaults()
{
    QFETCH(int, version);
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(int, rows);
    QFETCH(QString, shown);

    OptionsSheet& sheet = m_sheet(records, version, kind);
    sheet.show();
    QCOMPARE(sheet.grid().Rows(), rows);
    QCOMPARE(shownValues(sheet, version), shown);
}

void Mmc841IpPhoneOptionsTest::recordShown_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");

    // In the 2.05 layout a version is a decimal number of hundredths: 206 is V2.06. From 2.06 on
    // the same text is stored as 0x206, which is 518.
    QTest::newRow("decimal version") << 205 << Fields{{0, "206"}} << 1 << "V2.06";
    QTest::newRow("decimal version of one digit") << 205 << Fields{{1, "5"}} << 2 << "V0.05";
    // 32767 is the no-value marker of a 16-bit field, as 255 is that of a byte.
    QTest::newRow("decimal version empty") << 205 << Fields{{0, "32767"}} << 1 << "";
    QTest::newRow("2.05 empty choice") << 205 << Fields{{14, "255"}} << 12 << "G.711 U";
    QTest::newRow("2.05 empty number") << 205 << Fields{{15, "255"}} << 13 << "0";
    QTest::newRow("2.05 blank text") << 205 << Fields{{16, "'   '"}} << 14 << "";
    QTest::newRow("2.05 text trimmed") << 205 << Fields{{17, "' 8062 '"}} << 15 << "8062";
    QTest::newRow("hex version 0x206") << 206 << Fields{{0, "518"}} << 1 << "V2.06";
    QTest::newRow("hex version 0x20") << 206 << Fields{{0, "32"}} << 1 << "V0.20";
    // 65536 - 26215 = 39321, which is 0x9999. Read as a signed number it would give no digits to
    // show.
    QTest::newRow("hex version of 16 bits") << 206 << Fields{{3, "-26215"}} << 4 << "V99.99";
    QTest::newRow("hidden version row filled") << 206 << Fields{{6, "261"}} << 7 << "V1.05";
    QTest::newRow("plain number in row 6") << 206 << Fields{{5, "7"}} << 6 << "7";
    // The row shows ten times what is stored.
    QTest::newRow("tenth 30") << 206 << Fields{{21, "30"}} << 43 << "300";
    // The marker is recognised before the value is multiplied, as otherwise 255 would show as
    // 2550.
    QTest::newRow("tenth empty") << 206 << Fields{{21, "255"}} << 43 << "0";
    // Row 87 shows 99 only while the table has no record. Once there is one, an empty field shows
    // as empty.
    QTest::newRow("field 43 empty, not 99") << 206 << Fields{{43, "255"}} << 87 << "";
    QTest::newRow("blank text, not 8062") << 206 << Fields{{16, "'  '"}} << 28 << "";
    // Field 0 is set only so that a record exists. The text of row 34 is then Null, and the
    // default 8062 no longer applies.
    QTest::newRow("Null text, not 8062") << 206 << Fields{{0, "1"}} << 34 << "";
    QTest::newRow("octets") << 206 << Fields{{10, "192"}, {11, "168"}, {12, "0"}, {13, "1"}} << 21
                            << "192.168.0.1";
    // A Null octet among others shows 255, as the link carries it.
    QTest::newRow("octet Null") << 206 << Fields{{10, "192"}, {11, "168"}, {13, "1"}} << 21
                                << "192.168.255.1";
    // 255 is an ordinary octet in an address and not a no-value marker.
    QTest::newRow("octet 255 shown")
        << 206 << Fields{{10, "255"}, {11, "255"}, {12, "255"}, {13, "0"}} << 21 << "255.255.255.0";
    QTest::newRow("flags 0") << 206 << Fields{{40, "0"}} << 51 << "00000000";
    QTest::newRow("flags 255") << 206 << Fields{{40, "255"}} << 51 << "11111111";
    // The highest bit stands on the left: 5 is 4 + 1 and shows as 00000101.
    QTest::newRow("flags 5") << 206 << Fields{{40, "5"}} << 51 << "00000101";
    QTest::newRow("choice with offset") << 206 << Fields{{41, "1"}} << 52 << "LOCAL";
    QTest::newRow("empty choice of offset 20") << 206 << Fields{{39, "255"}} << 50 << "LEVEL 2";
    // The added gain rows fall back to their default even when a record exists. The older gain
    // rows do not: an empty field 22 shows 0 and not its default of 27.
    QTest::newRow("empty gain shows its default") << 213 << Fields{{48, "255"}} << 89 << "31";
    QTest::newRow("last gain default") << 213 << Fields{} << 112 << "54";
    QTest::newRow("empty byte number") << 206 << Fields{{22, "255"}} << 58 << "0";
}

void Mmc841IpPhoneOptionsTest::recordShown()
{
    QFETCH(int, version);
    QFETCH(Fields, fields);
    QFETCH(int, row);
    QFETCH(QString, text);

    OptionsSheet& sheet = m_sheet(options(fields), version);
    sheet.show();
    QCOMPARE(sheet.grid().TextMatrix(row, valueCol(version)), text);
}

// Rows are hidden by different rules in the two layouts. In 2.05, rows 6 to 10 are hidden and so
// is a row whose caption is exactly "Reserved" once its blanks are trimmed, so the capitals of row
// 13 leave it visible. From 2.06 on the rows are fixed, and renaming every caption brings none of
// them back.
void Mmc841IpPhoneOptionsTest::hiddenRows_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QStringList>("captions"); // SQL on the sheet information
    QTest::addColumn<QList<int>>("hidden");

    // Rows 12 and 13 are captioned by entries 13 and 14.
    QTest::newRow("2.05: Reserved with blanks, not RESERVED")
        << 205
        << QStringList{"UPDATE mmc_text SET text = '  Reserved ' WHERE mmc_no = 841 AND "
                       "text_id = 13",
                       "UPDATE mmc_text SET text = 'RESERVED' WHERE mmc_no = 841 AND text_id = 14"}
        << QList<int>{6, 7, 8, 9, 10, 12};
    // Whatever their captions.
    QTest::newRow("2.06")
        << 206 << QStringList{"UPDATE mmc_text SET text = 'SHOWN' WHERE mmc_no = 841"}
        << rowsOf({{7, 20}, {22, 26}, {29, 33}, {36, 40}, {44, 48}, {53, 57}, {66, 70}, {79, 83}});
}

void Mmc841IpPhoneOptionsTest::hiddenRows()
{
    QFETCH(int, version);
    QFETCH(QStringList, captions);
    QFETCH(QList<int>, hidden);

    OptionsSheet& sheet = m_sheet(options(kRecordA), version);
    for (const QString& sql : captions)
        QVERIFY_RESULT(sheet.state.gSheetInfoDb.execute(sql));
    // The captions were changed in the database behind the sheet, so the sheet has to take them in
    // again before it is shown.
    sheet.reread();
    sheet.show();
    // Hiding rests on a row height of 0, which a minimum height above 0 would not allow.
    QCOMPARE(sheet.grid().RowHeightMin(), 0);
    QCOMPARE(hiddenRowsOf(sheet.grid()), hidden);
}

void Mmc841IpPhoneOptionsTest::roundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Fields>("fields");

    QTest::newRow("2.05") << 205 << kRecordA;
    QTest::newRow("2.13") << 213 << recordB();
}

void Mmc841IpPhoneOptionsTest::roundTrip()
{
    // What a full record shows stores the same record again; the fields no
    // row shows (20 and 47, and in 2.05 all of 2.06's) keep their values.
    QFETCH(int, version);
    QFETCH(Fields, fields);

    OptionsSheet& sheet = m_sheet(options(fields), version);
    sheet.show();
    // Taken before the save and compared with what is shown afterwards. Hidden rows are part of
    // it, so a value lost from one of them would be noticed.
    const QString shown = shownValues(sheet, version);
    QVERIFY_RESULT(sheet.save());
    // All 72 fields are compared, including those that no row of the layout shows.
    QCOMPARE(sheet.storedRecords(), QStringList{storedOptions(fields)});
    sheet.show();
    QCOMPARE(shownValues(sheet, version), shown);
}

void Mmc841IpPhoneOptionsTest::typedCellsStored_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Fields>("fields"); // what changes from the full record

    QTest::newRow("decimal V1.05") << 205 << 1 << "V1.05" << Fields{{0, "105"}};
    // Decimal versions take the part after the dot as a number: 1 * 100 + 5 = 105, the same as
    // V1.05.
    QTest::newRow("decimal V1.5") << 205 << 1 << "V1.5" << Fields{{0, "105"}};
    QTest::newRow("decimal in lower case") << 205 << 2 << "v2.13" << Fields{{1, "213"}};
    QTest::newRow("blank decimal version") << 205 << 1 << " " << Fields{{0, "32767"}};
    QTest::newRow("hex V1.05") << 213 << 1 << "V1.05" << Fields{{0, "261"}};
    // Hexadecimal versions take the digits run together: 1 and 5 make 0x15, which is 21, whereas
    // V1.05 makes 0x105, which is 261. The two spellings are therefore different versions here.
    QTest::newRow("hex V1.5") << 213 << 1 << "V1.5" << Fields{{0, "21"}};
    // 0x8000 is 32768, one above the largest signed 16-bit number, so it is stored as -32768.
    QTest::newRow("hex of 16 bits") << 213 << 2 << "V80.00" << Fields{{1, "-32768"}};
    // A hidden row is saved like a visible one: V3.00 is 0x300, which is 768.
    QTest::newRow("hidden version row read") << 213 << 8 << "V3.00" << Fields{{7, "768"}};
    QTest::newRow("2.05 blank choice") << 205 << 12 << "" << Fields{{14, "1"}};
    QTest::newRow("2.05 word in lower case") << 205 << 16 << "off" << Fields{{18, "0"}};
    QTest::newRow("2.05 blank number") << 205 << 13 << "" << Fields{{15, "0"}};
    QTest::newRow("2.05 blank text") << 205 << 14 << "  " << Fields{{16, "<null>"}};
    QTest::newRow("2.05 blank address")
        << 205 << 11 << ""
        << Fields{{10, "<null>"}, {11, "<null>"}, {12, "<null>"}, {13, "<null>"}};
    QTest::newRow("address") << 213 << 21 << "010.001.002.003"
                             << Fields{{10, "10"}, {11, "1"}, {12, "2"}, {13, "3"}};
    // Row 6 holds a plain number, so a blank stores 0 and not the 32767 of the version rows.
    QTest::newRow("blank row 6") << 213 << 6 << "" << Fields{{5, "0"}};
    // A blank choice does not have the same value everywhere: rows 27 and 49 store 1, row 41
    // stores 0.
    QTest::newRow("blank row 27") << 213 << 27 << "" << Fields{{14, "1"}};
    QTest::newRow("blank row 49") << 213 << 49 << "" << Fields{{38, "1"}};
    QTest::newRow("blank row 41") << 213 << 41 << "" << Fields{{18, "0"}};
    QTest::newRow("word of offset 60") << 213 << 84 << "dd/mm/yy" << Fields{{42, "0"}};
    QTest::newRow("tenth") << 213 << 43 << "300" << Fields{{21, "30"}};
    QTest::newRow("flags 00000101") << 213 << 51 << "00000101" << Fields{{40, "5"}};
    // A short flag text is filled up on the right: 101 becomes 10100000, which is 128 + 32 = 160.
    QTest::newRow("flags 101") << 213 << 51 << "101" << Fields{{40, "160"}};
    // Eight bytes is the most the field holds. The blanks around the text are trimmed before its
    // length counts, and its lower case is kept.
    QTest::newRow("text of 8 bytes") << 213 << 28 << " ab12cd34 " << Fields{{16, "ab12cd34"}};
    // Rows 85 and 86 are a pair. Blanking either one clears both fields, although the other row
    // still shows its number.
    QTest::newRow("row 85 blank: pair 0 and 0") << 213 << 85 << "" << Fields{{44, "0"}, {45, "0"}};
    QTest::newRow("row 86 blank: pair 0 and 0") << 213 << 86 << "" << Fields{{44, "0"}, {45, "0"}};
    // With a number in both rows each field is stored by itself, so field 44 keeps its 6.
    QTest::newRow("pair of numbers") << 213 << 86 << "59" << Fields{{45, "59"}};
    QTest::newRow("gain level") << 213 << 112 << "63" << Fields{{71, "63"}};
}

void Mmc841IpPhoneOptionsTest::typedCellsStored()
{
    QFETCH(int, version);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(Fields, fields);

    // The base record has to suit the layout, since versions are decimal in kRecordA and
    // hexadecimal in recordB.
    const Fields full = version >= 206 ? recordB() : kRecordA;
    OptionsSheet& sheet = m_sheet(options(full), version);
    sheet.show();
    sheet.type(row, typed);
    QVERIFY_RESULT(sheet.save());
    QCOMPARE(sheet.storedRecords(), QStringList{storedOptions(changed(full, fields))});
}

// A second record is not the sheet's: the first takes what changed, the
// second stays as stored.
void Mmc841IpPhoneOptionsTest::laterRecordKept_data()
{
    QTest::addColumn<int>("row"); // -1: left as shown
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Fields>("fields"); // what changes from the full record

    QTest::newRow("left as shown") << -1 << "" << Fields{};
    QTest::newRow("address") << 21 << "010.001.002.003"
                             << Fields{{10, "10"}, {11, "1"}, {12, "2"}, {13, "3"}};
    QTest::newRow("gain level") << 112 << "63" << Fields{{71, "63"}};
}

void Mmc841IpPhoneOptionsTest::laterRecordKept()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(Fields, fields);

    const Fields full = recordB();
    // The sheet's record comes first in the table. The second has other values in most fields, so
    // a save that reached it would show.
    OptionsSheet& sheet = m_sheet(options(full) + options(kRecordA), 213);
    sheet.show();
    // Row -1 stands for no edit, and that case checks that a plain save leaves both records as
    // they were.
    if (row >= 0)
        sheet.type(row, typed);
    QVERIFY_RESULT(sheet.save());
    QCOMPARE(sheet.storedRecords(),
             (QStringList{storedOptions(changed(full, fields)), storedOptions(kRecordA)}));
}

// Row 21 takes an address as twelve digits and shows it dotted, in up to
// fifteen characters: the save of the sheet's window, which holds each
// cell's text to what its field takes, stores the four octets.
void Mmc841IpPhoneOptionsTest::dottedAddressStored_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Fields>("fields");

    QTest::newRow("short") << "10.1.2.3" << Fields{{10, "10"}, {11, "1"}, {12, "2"}, {13, "3"}};
    QTest::newRow("fifteen characters")
        << "192.168.100.200" << Fields{{10, "192"}, {11, "168"}, {12, "100"}, {13, "200"}};
}

void Mmc841IpPhoneOptionsTest::dottedAddressStored()
{
    QFETCH(QString, shown);
    QFETCH(Fields, fields);

    OptionsSheet& sheet = m_sheet(options(recordB()), 213);
    sheet.show();
    // As the window names its sheet, for this case alone: the sheet is kept
    // for the next cases.
    sheet.form.txtMmc = QString::number(kMmc);
    // QVERIFY and QCOMPARE return from the function when they fail, so a plain statement at the
    // end could be skipped and the number would stay set for the next case. The guard must have a
    // name, because an unnamed one would run at once.
    const auto unnamed = qScopeGuard([&sheet] { sheet.form.txtMmc.clear(); });
    sheet.type(21, shown);
    QVERIFY_RESULT(sheet.save());
    QCOMPARE(sheet.storedRecords(), QStringList{storedOptions(changed(recordB(), fields))});
}

void Mmc841IpPhoneOptionsTest::allBlank_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Fields>("fields");

    // The ten version fields take 32767. The address (10 to 13) and the texts (16 and 17) are not
    // listed, since their blank is Null.
    const Fields a =
        changed(fieldRange(0, 9, 32767, 0), {{14, "1"}, {15, "0"}, {18, "0"}, {19, "0"}});
    QTest::newRow("2.05") << 205 << a;

    // Fields 20 and 47 are never written.
    Fields b = changed(fieldRange(0, 9, 32767, 0), fieldRange(15, 71, 0, 0));
    // Exceptions to the two ranges: row 6 is a plain number and stores 0, and the blank choices in
    // fields 14, 38 and 39 store 1. The gain levels keep the 0 of the range, not the default that
    // an empty field would show.
    b = changed(b, {{5, "0"}, {14, "1"}, {38, "1"}, {39, "1"}});
    // Fields 16 and 17 are texts, whose blank is Null, so the 0 that the range gave them is taken
    // out again.
    for (const int field : {16, 17, 20, 47})
        b.remove(field);
    QTest::newRow("2.13") << 213 << b;
}

void Mmc841IpPhoneOptionsTest::allBlank()
{
    QFETCH(int, version);
    QFETCH(Fields, fields);

    OptionsSheet& sheet = m_sheet(QString(), version);
    sheet.show();
    // Blanks typed over the blanks shown leave those cells as shown; with no
    // cell standing for a stored value, every row reads as typed.
    for (int row = 1; row < sheet.grid().Rows(); ++row)
        sheet.type(row, QString());
    // Must follow the typing and come before the save: without it the cells that were blank to
    // begin with count as unchanged.
    sheet.grid().forgetStoredValues();
    QVERIFY_RESULT(sheet.save());
    QCOMPARE(sheet.storedRecords(), QStringList{storedOptions(fields)});
}

// The risk lies in defaults that show only while there is no record. Row 28 shows 8062 over an
// empty table but blank for a Null text, so the new record must hold 8062 itself when some other
// row is changed.
void Mmc841IpPhoneOptionsTest::oneRowOverEmptyTable_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");

    QTest::newRow("2.06 choice") << 206 << 27 << "G.711 A";
    QTest::newRow("2.13 text") << 213 << 28 << "9000";
    QTest::newRow("2.13 gain level") << 213 << 112 << "63";
}

void Mmc841IpPhoneOptionsTest::oneRowOverEmptyTable()
{
    // One row changed over a table without a record adds the record with
    // what every other row showed: rows shown blank (row 6, the pair 85 and
    // 86, the versions) stay blank once it is opened again.
    QFETCH(int, version);
    QFETCH(int, row);
    QFETCH(QString, typed);

    OptionsSheet& sheet = m_sheet(QString(), version, kGainKind);
    sheet.show();
    QStringList before;
    for (int r = 1; r < sheet.grid().Rows(); ++r)
        before << sheet.grid().TextMatrix(r, valueCol(version));
    sheet.type(row, typed);
    QVERIFY_RESULT(sheet.save());
    // The edit adds a single record.
    QCOMPARE(sheet.storedRecords().size(), 1);
    sheet.show();
    // The list starts with row 1, so a row stands at its number less one.
    before[row - 1] = typed;
    QStringList after;
    for (int r = 1; r < sheet.grid().Rows(); ++r)
        after << sheet.grid().TextMatrix(r, valueCol(version));
    QCOMPARE(after, before);
}

void Mmc841IpPhoneOptionsTest::gates_data()
{
    QTest::addColumn<int>("version");
    // Row 0 is the heading row and takes no value, which leaves 0 free to mean that nothing is
    // typed.
    QTest::addColumn<int>("row"); // 0: nothing typed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");

    // The record holds 9 in field 46 and 40 in field 48.
    QTest::newRow("2.08: row 88 not saved") << 208 << 0 << "" << 46 << "9";
    // Row 88 exists from 2.09 on and is field 46. At 2.08 the sheet ends at row 87, and the save
    // must leave the 9 that is stored there.
    QTest::newRow("2.09: row 88 saved") << 209 << 88 << "12" << 46 << "12";
    QTest::newRow("2.09: blank row 88") << 209 << 88 << "" << 46 << "0";
    QTest::newRow("2.12: rows 89 on not saved") << 212 << 0 << "" << 48 << "40";
    // Row 89 is field 48, written from 2.13 on. At 2.12 the field is in the table but has no row,
    // so its 40 stays.
    QTest::newRow("2.13: rows 89 on saved") << 213 << 89 << "20" << 48 << "20";
}

void Mmc841IpPhoneOptionsTest::gates()
{
    QFETCH(int, version);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(QString, stored);

    OptionsSheet& sheet = m_sheet(options(recordB()), version);
    sheet.show();
    if (row)
        sheet.type(row, typed);
    QVERIFY_RESULT(sheet.save());
    const QStringList records = sheet.storedRecords();
    QCOMPARE(records.size(), 1);
    // The stored record has no port in front, so the section number is the field number.
    QCOMPARE(records.first().section(u'|', field, field), stored);
}

void Mmc841IpPhoneOptionsTest::tableWithoutGainFields_data()
{
    // The table lacks the gain fields in both cases, and only the kind decides whether the layout
    // has rows for them.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("shown"); // rows 88 on

    QTest::newRow("its own kind: no gain rows") << 5 << 89 << "88=9";
    // A layout with the rows shows their defaults; their save has nowhere
    // to go.
    QTest::newRow("a gain kind: defaults") << kGainKind << 113 << "88=9" + kGainDefaults;
}

void Mmc841IpPhoneOptionsTest::tableWithoutGainFields()
{
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(QString, shown);

    Fields fields = recordB();
    // Dropped from the expected record as well, so the same map describes what goes in and what
    // comes back.
    for (int field = 48; field < kFields; ++field)
        fields.remove(field);
    QStringList values;
    // options() can't be used here: it writes 72 values, and this table has 48 columns.
    for (int field = 0; field < 48; ++field)
        values << fields.value(field, QStringLiteral("NULL"));

    OptionsSheet& sheet = m_sheet(QString(), 213, kind);
    // Comes before the record is inserted, as making the table again leaves it empty.
    QVERIFY_RESULT(dropGainFields(sheet.state.gWorkDb));
    QVERIFY_RESULT(sheet.state.gWorkDb.executeScript(
        recordRows(kMmc, {values.join(QStringLiteral(", "))}), QStringLiteral("841")));
    sheet.show();
    QCOMPARE(sheet.grid().Rows(), rows);
    QCOMPARE(shownValues(sheet, 213, 88), shown);
    // The save has to succeed even when the layout shows 24 rows the table has no fields for.
    QVERIFY_RESULT(sheet.save());
    QCOMPARE(sheet.storedRecords(), QStringList{storedOptions(fields, 48)});
}

void Mmc841IpPhoneOptionsTest::refusedLeavesTable_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");

    const QString notVersion = "is not a version.";
    QTest::newRow("decimal version without V") << 205 << 1 << "1.05" << notVersion;
    QTest::newRow("decimal version without dot") << 205 << 2 << "V105" << notVersion;
    // 400 * 100 = 40000 is above 32767, the largest signed 16-bit number.
    QTest::newRow("decimal version above 16 bits") << 205 << 3 << "V400.00" << notVersion;
    QTest::newRow("hex version not hexadecimal") << 213 << 1 << "V1.0G" << notVersion;
    QTest::newRow("text of 9 bytes") << 205 << 14 << "ABCDEFGHI"
                                     << "is longer than this field can hold.";
    QTest::newRow("2.05 word of no list") << 205 << 12 << "XYZ"
                                          << "is not one of the words this column takes.";
    // ENABLE is a word of row 41, so this shows that each row checks its own list.
    QTest::newRow("word of another list") << 213 << 27 << "ENABLE"
                                          << "is not one of the words this column takes.";
    QTest::newRow("byte number 255") << 213 << 58 << "255"
                                     << "is not a number this field can hold (0 to 254).";
    // The range ends at 32766 because 32767 marks an empty field.
    QTest::newRow("row 6 above 16 bits") << 213 << 6 << "40000"
                                         << "is not a number this field can hold (0 to 32766).";
    // The limit is given in shown units: a byte holds up to 254, and ten times that is 2540.
    QTest::newRow("tenth too large") << 213 << 43 << "3000"
                                     << "is not a number this field can hold (0 to 2540).";
    QTest::newRow("no number") << 213 << 35 << "abc"
                               << "is not a number this field can hold (0 to 254).";
    QTest::newRow("pair number too large") << 213 << 86 << "300"
                                           << "is not a number this field can hold (0 to 254).";
    QTest::newRow("address of three octets") << 213 << 21 << "10.20.30"
                                             << "is not an IP address.";
    QTest::newRow("flags of another digit") << 213 << 51 << "10201"
                                            << "is not a flag text.";
}

void Mmc841IpPhoneOptionsTest::refusedLeavesTable()
{
    QFETCH(int, version);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, reason);

    // Two records: a refused save deletes neither.
    const Fields full = version >= 206 ? recordB() : kRecordA;
    // The second record has only field 0 set, enough to show that a refused save leaves the
    // table's other record in place.
    OptionsSheet& sheet = m_sheet(options(full) + options({{0, "1"}}), version);
    sheet.show();
    const QStringList before = sheet.storedRecords();
    QCOMPARE(before.size(), 2);
    // A valid edit goes in as well, so a save that wrote the good rows before refusing the bad one
    // would change the table. The case that types into row 35 itself simply replaces this text.
    sheet.type(version >= 206 ? 35 : 13, "1");
    sheet.type(row, typed);
    const Result<void> saved = sheet.save();
    QVERIFY(!saved);
    const QString message = saved.error().message;
    QVERIFY2(message.contains(reason), qPrintable(message));
    // The comma belongs to the search: without it, "row 1" would also match a message about row
    // 12.
    QVERIFY2(message.contains(QStringLiteral("row %1,").arg(row)), qPrintable(message));
    QCOMPARE(sheet.storedRecords(), before);
}

// In 2.05 an empty choice prints its default word (field 14 as G.711 U, 19 as OFF), but the empty
// number in field 15 prints as nothing, although the sheet shows 0 for it. In 2.13 the values
// print as shown: 60 in field 21 as 600, and 129 in field 40 as 10000001, which is 128 + 1.
void Mmc841IpPhoneOptionsTest::print_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    // The first record only; versions 32767 and Null and the empty number
    // print nothing, a Null octet among others 255; rows 6 to 10 never print.
    const Fields printedA = {{0, "105"},  {1, "5"},         {2, "32767"}, {4, "1213"},
                             {5, "100"},  {10, "192"},      {11, "168"},  {13, "1"},
                             {15, "255"}, {16, "' 8062 '"}, {18, "1"},    {19, "255"}};
    QTest::newRow("2.05") << 205 << options(printedA) + options(kRecordA)
                          << QStringList{"[ TITLE ]",
                                         " BOOT VERSION             : V1.05",
                                         " APP VERSION              : V0.05",
                                         " DSP VERSION              : ",
                                         " KEY VERSION              : ",
                                         " LCD VERSION              : V12.13",
                                         " SERVER IP ADDRESS        : 192.168.255.1",
                                         " CODEC                    : G.711 U",
                                         " VOICE FRAMES             : ",
                                         " MODEL CODE 1             : 8062",
                                         " MODEL CODE 2             : ",
                                         " DHCP                     : ON",
                                         " VLAN                     : OFF",
                                         "",
                                         ""};
    // Layout B's shown rows as the sheet shows them.
    QTest::newRow("2.13") << 213 << options(recordB())
                          << QStringList{"[ TITLE ]",
                                         " VERSION_BOOT                            : V1.05",
                                         " VERSION_APPLICATION                     : V2.13",
                                         " VERSION_DSP                             : V0.20",
                                         " VERSION_KEY MODULE                      : V99.99",
                                         " VERSION_LCD                             : ",
                                         " VERSION_BUILD NO                        : 7",
                                         " SERVER_IP ADDRESS                       : 192.168.0.10",
                                         " VOICE_CODEC                             : G.729",
                                         " PHONE_MODEL CODE 1                      : AB12",
                                         " PHONE_MODEL CODE 2                      : CD",
                                         " VOICE_FRAMES                            : 20",
                                         " NETWORK_DHCP                            : ENABLE",
                                         " NETWORK_VLAN                            : DISABLE",
                                         " TIMER_KEEP ALIVE                        : 600",
                                         " AUDIO_JITTER BUFFER                     : LEVEL 3",
                                         " AUDIO_ECHO CANCEL                       : LEVEL 8",
                                         " PHONE_OPTION FLAGS                      : 10000001",
                                         " DISPLAY_LANGUAGE                        : LOCAL",
                                         " TX GAIN_LEVEL 1                         : 10",
                                         " TX GAIN_LEVEL 2                         : 11",
                                         " TX GAIN_LEVEL 3                         : 12",
                                         " TX GAIN_LEVEL 4                         : 13",
                                         " TX GAIN_LEVEL 5                         : 14",
                                         " TX GAIN_LEVEL 6                         : 15",
                                         " TX GAIN_LEVEL 7                         : 16",
                                         " TX GAIN_LEVEL 8                         : 17",
                                         " RX GAIN_LEVEL 1                         : 20",
                                         " RX GAIN_LEVEL 2                         : 21",
                                         " RX GAIN_LEVEL 3                         : 22",
                                         " RX GAIN_LEVEL 4                         : 23",
                                         " RX GAIN_LEVEL 5                         : 24",
                                         " RX GAIN_LEVEL 6                         : 25",
                                         " RX GAIN_LEVEL 7                         : 26",
                                         " RX GAIN_LEVEL 8                         : 27",
                                         " DISPLAY_DATE FORMAT                     : YY/MM/DD",
                                         " SAVER_HOUR                              : 6",
                                         " SAVER_MINUTE                            : 30",
                                         " RING_VOLUME                             : 50",
                                         " TVX_ALIVE TIME                          : 9",
                                         " BZF TX GAIN_MIC 1                       : 40",
                                         " BZF TX GAIN_MIC 2                       : 41",
                                         " BZF TX GAIN_MIC 3                       : 42",
                                         " BZF TX GAIN_MIC 4                       : 43",
                                         " BZF TX GAIN_MIC 5                       : 44",
                                         " BZF TX GAIN_MIC 6                       : 45",
                                         " BZF TX GAIN_MIC 7                       : 46",
                                         " BZF TX GAIN_MIC 8                       : 47",
                                         " BZF RX GAIN_SPKR 1                      : 1",
                                         " BZF RX GAIN_SPKR 2                      : 2",
                                         " BZF RX GAIN_SPKR 3                      : 3",
                                         " BZF RX GAIN_SPKR 4                      : 4",
                                         " BZF RX GAIN_SPKR 5                      : 5",
                                         " BZF RX GAIN_SPKR 6                      : 6",
                                         " BZF RX GAIN_SPKR 7                      : 7",
                                         " BZF RX GAIN_SPKR 8                      : 8",
                                         " BZF RX GAIN_SPKR 9                      : 9",
                                         " BZF RX GAIN_SPKR 10                     : 10",
                                         " BZF RX GAIN_SPKR 11                     : 11",
                                         " BZF RX GAIN_SPKR 12                     : 12",
                                         " BZF RX GAIN_SPKR 13                     : 13",
                                         " BZF RX GAIN_SPKR 14                     : 14",
                                         " BZF RX GAIN_SPKR 15                     : 15",
                                         " BZF RX GAIN_SPKR 16                     : 16",
                                         "",
                                         ""};
}

void Mmc841IpPhoneOptionsTest::print()
{
    QFETCH(int, version);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);

    OptionsSheet& sheet = m_sheet(records, version);
    // The sheet is not shown first in this test, so the lines come from the table and not from
    // cells filled by an earlier show.
    QCOMPARE(printedSection(sheet, kMmc), lines);
}

void Mmc841IpPhoneOptionsTest::preview_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("chosen"); // the range selection; none: as shown
    QTest::addColumn<QStringList>("lines");

    // With no selection the copy keeps the sheet's own row heights, so rows 6 to 10 are left out.
    // An empty value still gets its line.
    QTest::newRow("2.05 as shown")
        << 205 << QList<int>{}
        << QStringList{
               "BOOT VERSION              : V1.05",   "APP VERSION               : V0.05",
               "DSP VERSION               : ",        "KEY VERSION               : V2.06",
               "LCD VERSION               : V12.13",  "SERVER IP ADDRESS         : 10.0.0.1",
               "CODEC                     : G.711 A", "VOICE FRAMES              : 12",
               "MODEL CODE 1              : 8062",    "MODEL CODE 2              : X1",
               "DHCP                      : ON",      "VLAN                      : OFF"};
    // Row 7 is hidden on the sheet but is previewed once it is chosen. It shows field 6, where 101
    // reads V1.01 in the decimal form.
    QTest::newRow("2.05 with a hidden row chosen")
        << 205 << QList<int>{1, 7, 12}
        << QStringList{"BOOT VERSION              : V1.05", "Reserved                  : V1.01",
                       "CODEC                     : G.711 A"};
    // The same row in the hexadecimal form: 262 is 0x106 and reads V1.06.
    QTest::newRow("2.06 with a hidden row chosen")
        << 206 << QList<int>{1, 7, 43}
        << QStringList{"VERSION_BOOT                             : V1.05",
                       "VERSION_Reserved                         : V1.06",
                       "TIMER_KEEP ALIVE                         : 600"};
}

void Mmc841IpPhoneOptionsTest::preview()
{
    QFETCH(int, version);
    QFETCH(QList<int>, chosen);
    QFETCH(QStringList, lines);

    OptionsSheet& sheet = m_sheet(options(version >= 206 ? recordB() : kRecordA), version);
    sheet.show();
    // The selection is made on a copy, so the heights of the sheet's own grid stay as they are.
    Grid copy;
    copyForPrint(sheet.grid(), copy);
    // The selection is carried by the row heights: 0 leaves a row out, and 300 brings a chosen one
    // in even if the sheet hides it. The heading rows are not touched.
    if (!chosen.isEmpty())
        for (int row = copy.FixedRows(); row < copy.Rows(); ++row)
            copy.setRowHeight(row, chosen.contains(row) ? 300 : 0);
    QCOMPARE(sheet.previewed(kMmc, &copy), lines);
}

VARNIK_TEST_MAIN(Mmc841IpPhoneOptionsTest)

} // namespace mmc840_ip_phone_options_test

#include "mmc840_ip_phone_options_test.moc"
