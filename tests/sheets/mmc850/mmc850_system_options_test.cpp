// The system options 860: rows hidden by system kind and by name, the
// field-25 flag inside its gate, the words of an empty table and what a
// save makes of them (nothing until a row changes), the hotel mode after a
// save and not after a refused one, the number rows, and the print to file
// and preview.

#include <QtTest>

#include "support/test_main.h"

#include "mmc850_fixture.h"
#include "print/print_preview.h"

namespace mmc850_system_options_test {

namespace m850 = mmc850test;

namespace {

// A record of 860: fields 0 to 27, Null where not given.
QString optionRecord860(const QMap<int, QString>& fields)
{
    // Values go in by position, so every gap has to be filled: {{25, "7"}} becomes 25 NULLs, the
    // 7, and two more NULLs. A key outside 0 to 27 would be dropped without notice.
    QStringList values;
    for (int field = 0; field <= 27; ++field)
        values << fields.value(field, QStringLiteral("NULL"));
    return recordRows(860, {values.join(QStringLiteral(", "))});
}

// The stored record as the tests compare it.
QString storedRecord860(const QMap<int, QString>& fields)
{
    // The counterpart of optionRecord860 for expected results: the same 28 positions, but in the
    // form stored() returns, with "<null>" for Null and "|" between fields. A field left out of
    // the map is therefore expected to be Null, not ignored.
    QStringList values;
    for (int field = 0; field <= 27; ++field)
        values << fields.value(field, QStringLiteral("<null>"));
    return values.join(u'|');
}

// Rows 1 to 8 of the golden print and preview.
const QMap<int, QString> kPrinted860{{0, "1"},   {1, "NULL"}, {2, "2"}, {3, "1"},
                                     {4, "255"}, {5, "1"},    {6, "7"}, {7, "NULL"}};

} // namespace

// Most tests follow one path: seed a record, show 860, perhaps type into column 1, save, then
// compare the stored record and the two flags in the state. Row n of the grid stands for field n -
// 1, so row 6 is the hotel mode in field 5 and row 7 the message hour in field 6. Flags are often
// set to the opposite of the expected value first, so that code which never touches them fails.
class Mmc850SystemOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void hiddenRowsAndField25_data();
    void hiddenRowsAndField25();
    void emptyTable_data();
    void emptyTable();
    void storedWordsRoundTrip();
    void hotelMode_data();
    void hotelMode();
    void refusedSave_data();
    void refusedSave();
    void numberRows_data();
    void numberRows();
    void printFile();
    void preview();
};

// Kind decides the hidden rows, while field 25 depends on kind and version together. Kinds 1, 5,
// 12 and 17 therefore run at both 205 and 206 with equal results, and only kind 33 changes between
// the two.
void Mmc850SystemOptionsTest::hiddenRowsAndField25_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("field25"); // after a save; it held 7

    // Rows 10 and 14 are named Reserved on every kind; row 20's small
    // letters do not count.
    for (const int version : {205, 206}) {
        // The version becomes part of the row name because each kind appears once per version, and
        // the names would otherwise repeat.
        const QString at = QStringLiteral(" at %1").arg(version);
        QTest::newRow(qPrintable("kind 1" + at))
            << 1 << version << QList<int>{6, 10, 14} << false << "7";
        QTest::newRow(qPrintable("kind 5" + at))
            << 5 << version << QList<int>{6, 10, 14} << false << "7";
        QTest::newRow(qPrintable("kind 12" + at))
            << 12 << version << QList<int>{2, 7, 8, 10, 14} << false << "7";
        QTest::newRow(qPrintable("kind 17" + at))
            << 17 << version << QList<int>{2, 6, 7, 8, 10, 14} << false << "7";
    }
    QTest::newRow("kind 33 at 205: outside the gate, field 25 kept")
        << 33 << 205 << QList<int>{10, 14} << false << "7";
    // The flag says what the stored 7 says: the field keeps it.
    QTest::newRow("kind 33 at 206: field 25 set, kept as stored")
        << 33 << 206 << QList<int>{10, 14} << true << "7";
}

void Mmc850SystemOptionsTest::hiddenRowsAndField25()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QList<int>, hidden);
    QFETCH(bool, flag);
    QFETCH(QString, field25);

    m850::Sheet sheet(optionRecord860({{25, "7"}}), kind, version);
    // Starting from the opposite value proves that the display sets the flag both ways: it must
    // also clear it for a sheet outside the gate, not just leave it.
    sheet.state.gMmc860Field25 = !flag;
    sheet.show(860);
    // A hidden row is still in the grid with height 0, so row numbers do not shift: kind 12 hides
    // row 2 and the date format stays at row 3.
    QCOMPARE(sheet.hiddenRows(), hidden);
    QCOMPARE(sheet.state.gMmc860Field25, flag);
    // The option names stand left-aligned.
    QCOMPARE(sheet.grid().cellAlignmentAt(3, 0), GridAlign::LeftCenter);

    // Saved without an edit, the record has to keep its 7 in field 25, whether the flag came out
    // true or false.
    QVERIFY_RESULT(sheet.save(860));
    const QStringList stored = sheet.stored(860);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().split(u'|').at(25), field25);
}

void Mmc850SystemOptionsTest::emptyTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("record"); // after row 1 is changed to ON

    // Field 25 is left out of the map and so expected as Null. Fields 6 and 7 are 255 because
    // their number rows are blank. The other listed fields take the code of the word shown, for
    // example 0 for DMY and 0 for NORMAL.
    QTest::newRow("kind 1: field 25 not written")
        << 1 << 210
        << storedRecord860({{0, "1"},   {1, "0"},   {2, "0"},  {3, "0"},  {4, "0"},  {5, "0"},
                            {6, "255"}, {7, "255"}, {8, "0"},  {9, "0"},  {10, "0"}, {11, "0"},
                            {12, "0"},  {13, "0"},  {14, "0"}, {15, "0"}, {16, "0"}, {17, "0"},
                            {18, "0"},  {19, "0"},  {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"},
                            {24, "0"},  {26, "0"},  {27, "0"}});
    // Within the gate field 25 is written too. It becomes 0 since the display clears the flag,
    // although the test sets it to true beforehand.
    QTest::newRow("kind 33 at 206: field 25 from the cleared flag")
        << 33 << 206
        << storedRecord860({{0, "1"},   {1, "0"},   {2, "0"},  {3, "0"},  {4, "0"},  {5, "0"},
                            {6, "255"}, {7, "255"}, {8, "0"},  {9, "0"},  {10, "0"}, {11, "0"},
                            {12, "0"},  {13, "0"},  {14, "0"}, {15, "0"}, {16, "0"}, {17, "0"},
                            {18, "0"},  {19, "0"},  {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"},
                            {24, "0"},  {25, "0"},  {26, "0"}, {27, "0"}});
}

void Mmc850SystemOptionsTest::emptyTable()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QString, record);

    m850::Sheet sheet(QString(), kind, version);
    // Both flags start as true, so the false values checked below can only come from the sheet:
    // the field 25 flag is cleared by the display, the hotel mode by the save.
    sheet.state.gMmc860Field25 = true;
    sheet.state.gHotelMode = true;
    sheet.show(860);
    // The first eight words belong to rows 1 to 8, the two blanks being the number rows. With 16
    // times OFF for rows 9 to 24 and three times DISABLE this makes the 27 data rows. Hidden rows
    // count as well, since values() does not look at the row height.
    QStringList words{"OFF", "OFF", "DMY", "DISABLE", "NORMAL", "DISABLE", "", ""};
    for (int row = 9; row <= 24; ++row)
        words << "OFF";
    words << "DISABLE"
          << "DISABLE"
          << "DISABLE";
    QCOMPARE(sheet.values(), words);
    QCOMPARE(sheet.state.gMmc860Field25, false);

    // Saved untouched, the table stays without a record, and the program
    // takes the hotel mode the sheet shows.
    QVERIFY_RESULT(sheet.save(860));
    QCOMPARE(sheet.stored(860), QStringList{});
    QCOMPARE(sheet.state.gHotelMode, false);

    // One row changed: the record holds it and what the other rows show.
    sheet.grid().setTextMatrix(1, 1, QStringLiteral("ON"));
    // The second save does write, because row 1 now differs from what was shown. It has to create
    // a whole record, not one with field 0 alone.
    QVERIFY_RESULT(sheet.save(860));
    QCOMPARE(sheet.stored(860), QStringList{record});
}

void Mmc850SystemOptionsTest::storedWordsRoundTrip()
{
    // The first of two records counts; a code without a word shows blank,
    // and saved untouched every field keeps its code, Null under a
    // no-value word too.
    const QString first = optionRecord860({{0, "1"},
                                           {2, "1"},
                                           {3, "255"},
                                           {4, "2"},
                                           {5, "1"},
                                           {6, "12"},
                                           {7, "255"},
                                           {8, "9"},
                                           {24, "1"},
                                           {26, "0"}});
    // Two records are stored, the second with a 0 in field 0. Row 1 showing ON proves that the
    // first one is read. Kind 3 has the hotel mode row visible.
    m850::Sheet sheet(first + optionRecord860({{0, "0"}}), 3);
    sheet.show(860);
    const QStringList shown = sheet.values();
    // Codes count on from the first word of a row: with DMY as 0, a stored 1 is MDY, and with
    // NORMAL as 0, a stored 2 is LOW. Null and 255 show the row's no-value word, here OFF and
    // DISABLE, or a blank in a number row. The 9 in row 9 has no word and shows blank too.
    QCOMPARE(shown.mid(0, 9),
             (QStringList{"ON", "OFF", "MDY", "DISABLE", "LOW", "ENABLE", "12", "", ""}));
    // Rows 25 to 27: the 1 in field 24 gives ENABLE, while a Null and a 0 both show as DISABLE.
    // That is why the record has to be compared after the save, as the words alone cannot tell the
    // two apart.
    QCOMPARE(shown.mid(24), (QStringList{"ENABLE", "DISABLE", "DISABLE"}));

    QVERIFY_RESULT(sheet.save(860));
    const QMap<int, QString> saved{{0, "1"},  {2, "1"},   {3, "255"}, {4, "2"},  {5, "1"},
                                   {6, "12"}, {7, "255"}, {8, "9"},   {24, "1"}, {26, "0"}};
    // The later record, which the sheet never shows, stays as stored.
    QCOMPARE(sheet.stored(860), (QStringList{storedRecord860(saved), storedRecord860({{0, "0"}})}));
    QCOMPARE(sheet.state.gHotelMode, true);
}

// The mode follows the stored code and not the word on the sheet: 2 shows blank and still counts
// as on, while 255 counts as off. An untouched save keeps the code in each case.
void Mmc850SystemOptionsTest::hotelMode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field5");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("hotelMode");

    // Kind 1 hides the row: its field is kept, and the mode follows it.
    QTest::newRow("hidden, 255") << 1 << "255"
                                 << "DISABLE"
                                 << "255" << false;
    QTest::newRow("hidden, 2") << 1 << "2"
                               << ""
                               << "2" << true;
    QTest::newRow("hidden, 1") << 1 << "1"
                               << "ENABLE"
                               << "1" << true;
    QTest::newRow("shown, 255: the no-value word keeps it") << 3 << "255"
                                                            << "DISABLE"
                                                            << "255" << false;
    QTest::newRow("shown, 2: no word, kept") << 3 << "2"
                                             << ""
                                             << "2" << true;
    QTest::newRow("shown, 1") << 3 << "1"
                              << "ENABLE"
                              << "1" << true;
}

void Mmc850SystemOptionsTest::hotelMode()
{
    QFETCH(int, kind);
    QFETCH(QString, field5);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    QFETCH(bool, hotelMode);

    m850::Sheet sheet(optionRecord860({{5, field5}}), kind);
    // The opposite value makes both checks below meaningful: the display must leave it as it is,
    // and the save must turn it round.
    sheet.state.gHotelMode = !hotelMode;
    sheet.show(860);
    // The cell is filled even on kind 1, where the row is hidden.
    QCOMPARE(sheet.grid().TextMatrix(6, 1), shown);
    // The display leaves the mode alone.
    QCOMPARE(sheet.state.gHotelMode, !hotelMode);
    QVERIFY_RESULT(sheet.save(860));
    QCOMPARE(sheet.stored(860).first().split(u'|').at(5), saved);
    QCOMPARE(sheet.state.gHotelMode, hotelMode);

    // Kind 1 hides the row, so the switch by hand is tried on kind 3 only.
    if (kind == 3) {
        // Switched on the sheet.
        sheet.grid().setTextMatrix(6, 1, hotelMode ? "disable" : "ENABLE");
        QVERIFY_RESULT(sheet.save(860));
        QCOMPARE(sheet.stored(860).first().split(u'|').at(5), hotelMode ? "0" : "1");
        QCOMPARE(sheet.state.gHotelMode, !hotelMode);
    }
}

// The three rows are refused for different reasons: ON is a word of other rows but not of the date
// format, MAYBE is a word of none, and row 7 takes a number. The message quotes the typed text and
// names the row as the grid counts it.
void Mmc850SystemOptionsTest::refusedSave_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("a word of another row")
        << 3 << "ON"
        << "MMC 860, row 3, column VALUE: \"ON\" is not one of the words this column takes.";
    QTest::newRow("no word at all")
        << 26 << "MAYBE"
        << "MMC 860, row 26, column VALUE: \"MAYBE\" is not one of the words this column takes.";
    QTest::newRow("a number row without a number")
        << 7 << "ab"
        << "MMC 860, row 7, column VALUE: \"ab\" is not a number from 0 to 255.";
}

void Mmc850SystemOptionsTest::refusedSave()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    m850::Sheet sheet(optionRecord860({{5, "0"}, {6, "3"}}), 3);
    sheet.show(860);
    const QStringList before = sheet.stored(860);
    // A valid change goes in along with the bad one. Row 3 lies before it, rows 7 and 26 after it,
    // so a save that wrote row by row would show up in the stored record or in the hotel mode.
    sheet.grid().setTextMatrix(6, 1, "ENABLE");
    sheet.grid().setTextMatrix(row, 1, typed);
    const Result<void> saved = sheet.save(860);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message, refusal);
    // Refusal is all or nothing: neither the valid ENABLE nor the mode that goes with it may get
    // through.
    QCOMPARE(sheet.stored(860), before);
    QCOMPARE(sheet.state.gHotelMode, false);
}

// Leading digits are enough, so "12ab" is stored as 12. An empty or blank cell means no value and
// is stored as 255. Letters alone are refused, and so are 256 and -1, which lie outside 0 to 255.
void Mmc850SystemOptionsTest::numberRows_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved"); // field 6; "" when refused

    QTest::newRow("a number") << "7"
                              << "7";
    QTest::newRow("digits then letters") << "12ab"
                                         << "12";
    QTest::newRow("empty") << ""
                           << "255";
    QTest::newRow("a blank") << " "
                             << "255";
    QTest::newRow("letters") << "ab"
                             << "";
    QTest::newRow("more than a byte") << "256"
                                      << "";
    QTest::newRow("negative") << "-1"
                              << "";
}

void Mmc850SystemOptionsTest::numberRows()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    // Field 6 starts as 3, a value none of the typed texts would produce, so an unchanged field
    // can be told from a written one.
    m850::Sheet sheet(optionRecord860({{6, "3"}}), 3);
    sheet.show(860);
    sheet.grid().setTextMatrix(7, 1, typed);
    const Result<void> result = sheet.save(860);
    // An empty expected value stands for a refusal, and the stored 3 then has to survive.
    QCOMPARE(result.ok(), !saved.isEmpty());
    QCOMPARE(sheet.stored(860).first().split(u'|').at(6), saved.isEmpty() ? "3" : saved);
}

void Mmc850SystemOptionsTest::printFile()
{
    // Fields 0 to 7 whatever the kind hides (row 2 on kind 12).
    m850::Sheet sheet(optionRecord860(kPrinted860), 12);
    // The file is printed without showing the sheet first, so the lines come from the stored
    // record: 2 gives YMD, 255 gives NORMAL, and a Null gives OFF in row 2 and a blank in row 8.
    // Rows 7 and 8 are printed although kind 12 hides them. Nothing after the eighth option is
    // printed.
    QCOMPARE(printedSection(sheet, 860),
             (QStringList{"[ TITLE ]", " DAYLIGHT                             : ON",
                          " PRIVATE LINE                         : OFF",
                          " DATE FORMAT                          : YMD",
                          " DND OVERRIDE                         : ENABLE",
                          " RING VOLUME                          : NORMAL",
                          " HOTEL MODE                           : ENABLE",
                          " MSG HOUR                             : 7",
                          " MSG MINUTE                           : ", "", ""}));

    // A table without a record prints what the sheet shows for it.
    m850::Sheet empty(QString(), 12);
    QCOMPARE(printedSection(empty, 860),
             (QStringList{"[ TITLE ]", " DAYLIGHT                             : OFF",
                          " PRIVATE LINE                         : OFF",
                          " DATE FORMAT                          : DMY",
                          " DND OVERRIDE                         : DISABLE",
                          " RING VOLUME                          : NORMAL",
                          " HOTEL MODE                           : DISABLE",
                          " MSG HOUR                             : ",
                          " MSG MINUTE                           : ", "", ""}));
}

void Mmc850SystemOptionsTest::preview()
{
    // Kind 12 hides row 2; the range selection left out rows 9 on.
    m850::Sheet sheet(optionRecord860(kPrinted860), 12);
    // The grid has to be filled before it is copied, because the preview below is given the copy
    // to work from.
    sheet.show(860);
    Grid copy;
    copyForPrint(sheet.grid(), copy);
    // Height 0 takes a row out of the preview. It is set on the copy, so the sheet's own grid
    // keeps its rows.
    for (int row = 9; row < copy.Rows(); ++row)
        copy.setRowHeight(row, 0);
    // Of rows 1 to 8, kind 12 hides 2, 7 and 8, which leaves these five lines. The file print
    // above keeps all eight, so the two outputs differ for the same record.
    QCOMPARE(previewedLines(sheet, 860, {}, &copy),
             (QStringList{"DAYLIGHT                                          : ON",
                          "DATE FORMAT                                       : YMD",
                          "DND OVERRIDE                                      : ENABLE",
                          "RING VOLUME                                       : NORMAL",
                          "HOTEL MODE                                        : ENABLE"}));
}

VARNIK_TEST_MAIN(Mmc850SystemOptionsTest)
} // namespace mmc850_system_options_test
#include "mmc850_system_options_test.moc"
