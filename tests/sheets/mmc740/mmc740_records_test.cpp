// The system records: 750's two texts, edited in place, from database
// version 1.05 on with defaults for its unset values; 756's option and
// 757's ten options, each table one record a save edits in place; a later
// record stays as stored; their print and preview lines.

#include <QtTest>

#include "print/print_preview.h"
#include "support/test_main.h"

#include "mmc740_fixture.h"

namespace mmc740_records_test {

using mmc740test::Mmc740Sheet;

namespace {

// Table 750 as files below database version 1.05 have it.
const QString kTextsOnly = QStringLiteral(
    "DROP TABLE \"750\";\nCREATE TABLE \"750\" (\"field_00\" TEXT(10), \"field_01\" TEXT(10));\n");

// A full record of 750 from 1.05: two texts, then fields 2 to 22.
QString settings(const QString& texts, const QStringList& values)
{
    // Both parts go into the SQL as written, so a caller quotes its texts itself and can pass NULL
    // for an unset field. Joined into one string they make one record; adding two results gives
    // two records in that order.
    return recordRows(750, {texts + u',' + values.join(u',')});
}

// Sixteen values of 255 and five others make the 21 values of fields 2 to 22. Index i of the list
// is field i + 2, so index 18, holding 224, is field 20.
QStringList defaults()
{
    QStringList values(16, QStringLiteral("255"));
    return values + QStringList{"16", "1", "224", "0", "0"};
}

} // namespace

class Mmc740RecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void settingsTooLong();
    void settingsLines_data();
    void settingsLines();
    void optionsRoundTrip_data();
    void optionsRoundTrip();
    void optionsRefused();
    void optionsPrint_data();
    void optionsPrint();
    void optionsPreview();
};

// The version column is a hundred times the version, so 104 means 1.04. The 104 cases first
// replace the table with its two-field form; the 105 cases use the table as the fixture makes it,
// with all 23 fields. A typed list shorter than two leaves the remaining texts unedited.
void Mmc740RecordsTest::settingsRoundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");

    // Saving over an empty table adds one record, and a text left empty is stored as Null, not as
    // an empty string.
    QTest::newRow("104 empty table") << 104 << kTextsOnly << QStringList{"FIRST|", "SECOND|"}
                                     << QStringList{"ABC", ""} << QStringList{"ABC|<null>"};
    // The first record is the one shown: a text typed goes over it, the
    // text left as shown and every later record stay as stored.
    QTest::newRow("104 two records, first text typed")
        << 104 << kTextsOnly + recordRows(750, {"' X ', 'Y'", "'Z', NULL"})
        << QStringList{"FIRST|X", "SECOND|Y"} << QStringList{"W"} << QStringList{"W|Y", "Z|<null>"};
    QTest::newRow("104 two records, untouched")
        << 104 << kTextsOnly + recordRows(750, {"'A', 'B'", "'Z', 'Y'"})
        << QStringList{"FIRST|A", "SECOND|B"} << QStringList{} << QStringList{"A|B", "Z|Y"};
    // The A typed equals the A shown, so it counts as no edit and the stored " A " keeps its
    // blanks. Only the second text is written.
    QTest::newRow("104 two records, second text typed keeps the first's padding")
        << 104 << kTextsOnly + recordRows(750, {"' A ', 'B'", "'Z', 'Y'"})
        << QStringList{"FIRST|A", "SECOND|B"} << QStringList{"A", "C"}
        << QStringList{" A |C", "Z|Y"};
    // Two settings differ from their defaults, so a save that reset set fields would show: index 0
    // (field 2) holds 7 and index 16 (field 18) holds 30.
    QStringList someSet = defaults();
    someSet[0] = "7";
    someSet[16] = "30";
    QStringList someNull = someSet;
    someNull[1] = "NULL";
    someNull[18] = "NULL";
    // What the save should leave of someNull: the two Nulls become their own defaults, 255 at
    // index 1 and 224 at index 18, while the 7 and the 30 stay.
    QStringList filled = someSet;
    filled[1] = "255";
    filled[18] = "224";
    // The blanks around HOME are dropped on save. The second text has exactly ten characters, the
    // longest that is accepted; settingsTooLong tries eleven.
    QTest::newRow("105 empty table gets defaults")
        << 105 << QString() << QStringList{"FIRST|", "SECOND|"}
        << QStringList{" HOME ", "0123456789"}
        << QStringList{"HOME|0123456789|" + defaults().join(u'|')};
    // A Null in the later record shows that defaults are filled in for the first record only.
    QStringList second = defaults();
    second[3] = "NULL";
    QTest::newRow("105 two records, a text typed: the later record stays, its Null too")
        << 105 << settings("'A', 'B'", someSet) + settings("'Z', 'Y'", second)
        << QStringList{"FIRST|A", "SECOND|B"} << QStringList{"C"}
        << QStringList{"C|B|" + someSet.join(u'|'),
                       "Z|Y|" + second.join(u'|').replace("NULL", "<null>")};
    // The blank typed over the second text, which already shows empty, leaves it Null: filling in
    // defaults covers the settings, not the texts.
    QTest::newRow("105 Null fields get defaults, set ones kept")
        << 105 << settings("'A', NULL", someNull) << QStringList{"FIRST|A", "SECOND|"}
        << QStringList{"B", " "} << QStringList{"B|<null>|" + filled.join(u'|')};
}

void Mmc740RecordsTest::settingsRoundTrip()
{
    QFETCH(int, version);
    QFETCH(QString, records);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);

    Mmc740Sheet sheet(records);
    // The version has to be set before show and save, so that both run under the one the case
    // names.
    sheet.state.gDbVersion = version;
    sheet.show(750);
    QCOMPARE(sheet.shown(), shown);
    // Row 0 is the heading, so text i stands in grid row 1 + i, with its caption in column 0 and
    // the text in column 1.
    for (int i = 0; i < typed.size(); ++i)
        sheet.type(1 + i, 1, typed.at(i));
    QVERIFY_RESULT(sheet.save(750));
    QCOMPARE(sheet.stored(750), stored);
}

void Mmc740RecordsTest::settingsTooLong()
{
    Mmc740Sheet sheet(settings("'A', 'B'", defaults()));
    sheet.show(750);
    // Eleven characters, one more than the field takes. The save must fail and name the text, and
    // the record must stay whole.
    sheet.type(2, 1, "01234567890");
    const Result<void> saved = sheet.save(750);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains("01234567890"), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(750), QStringList{"A|B|" + defaults().join(u'|')});
}

void Mmc740RecordsTest::settingsLines_data()
{
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("previewed");

    // Print puts five blanks after a text, whatever its length, and none after a blank one. The
    // preview instead pads the first text to ten characters, so HOME gets six blanks and a text of
    // ten gets none.
    QTest::newRow("both") << "'HOME', 'DESK'"
                          << "FIRST NAME: HOME     SECOND NAME: DESK     "
                          << "FIRST: HOME      SECOND: DESK";
    // A value of ten characters runs into the next caption.
    QTest::newRow("ten characters, blank") << "'0123456789', '  '"
                                           << "FIRST NAME: 0123456789     SECOND NAME: "
                                           << "FIRST: 0123456789SECOND: ";
}

void Mmc740RecordsTest::settingsLines()
{
    QFETCH(QString, texts);
    QFETCH(QString, printed);
    QFETCH(QString, previewed);
    Mmc740Sheet sheet(settings(texts, defaults()));
    QCOMPARE(printedSection(sheet, 750), (QStringList{"[ TITLE ]", printed, "", ""}));
    sheet.show(750);
    QCOMPARE(sheet.previewed(750), QStringList{previewed});
}

void Mmc740RecordsTest::optionsRoundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // An empty 756 shows OFF. The word is matched without regard to case, so "on" is stored as 1.
    QTest::newRow("756 empty") << 756 << QString() << QStringList{"OFF"} << 1 << "on"
                               << "1";
    // A semicolon in the stored column separates records: the first goes from 1 to 0 and the
    // second keeps its 2.
    QTest::newRow("756 the first of several records takes the word typed")
        << 756 << recordRows(756, {"1", "2"}) << QStringList{"ON"} << 1 << "OFF"
        << "0;2";
    QStringList unset;
    for (int row = 1; row <= 10; ++row)
        unset << QStringLiteral("%1|ON").arg(row);
    // The new record holds what the sheet showed: 1 for the nine options left at ON and 2 for the
    // ALL typed in row 10.
    QTest::newRow("757 empty shows word 1") << 757 << QString() << unset << 10 << "ALL"
                                            << "1|1|1|1|1|1|1|1|1|2";
    QStringList some = unset;
    some[0] = "1|OFF";
    some[2] = "3|ALL";
    // Option 2 is left as shown and keeps its 255. Option 4, stored as Null and shown as ON, has
    // its cell emptied by the edit, and an emptied cell is stored as 0.
    QTest::newRow("757 255 and Null show word 1 and stay when left as shown")
        << 757 << recordRows(757, {"0, 255, 2, NULL, 1, 1, 1, 1, 1, 1"}) << some << 4 << ""
        << "0|255|2|0|1|1|1|1|1|1";
    QTest::newRow("757 a later record stays")
        << 757 << recordRows(757, {"0, 1, 2, 0, 1, 2, 0, 1, 2, 0", "2, 2, 2, 2, 2, 2, 2, 2, 2, 2"})
        << QStringList{"1|OFF", "2|ON",  "3|ALL", "4|OFF", "5|ON",
                       "6|ALL", "7|OFF", "8|ON",  "9|ALL", "10|OFF"}
        << 2 << "ALL"
        << "0|2|2|0|1|2|0|1|2|0;2|2|2|2|2|2|2|2|2|2";
}

void Mmc740RecordsTest::optionsRoundTrip()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QStringList, shown);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    Mmc740Sheet sheet(records);
    sheet.show(mmc);
    QCOMPARE(sheet.shown(), shown);
    // A null text means no edit, while an empty one is typed and clears the cell, as the case with
    // 255 and Null needs. The value is in the last column: column 0 on 756, column 1 on 757, where
    // the option's number comes first.
    if (!typed.isNull())
        sheet.type(row, sheet.grid().Cols() - 1, typed);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), stored.split(u';'));
}

void Mmc740RecordsTest::optionsRefused()
{
    Mmc740Sheet sheet(recordRows(757, {"0, 1, 2, 0, 1, 2, 0, 1, 2, 0"}));
    sheet.show(757);
    // Row 6 is option 6. One word outside OFF, ON and ALL refuses the whole save, so the stored
    // record must come back unchanged.
    sheet.type(6, 1, "SOME");
    const Result<void> saved = sheet.save(757);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains("is not one of the words this column takes."),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(757), QStringList{"0|1|2|0|1|2|0|1|2|0"});
}

void Mmc740RecordsTest::optionsPrint_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("756") << 756 << recordRows(756, {"1"}) << QStringList{"OPTION : ON"};
    // Unset means a different word on each sheet: 255 prints as OFF here, but as ON for an option
    // of 757.
    QTest::newRow("756 unset") << 756 << recordRows(756, {"255"}) << QStringList{"OPTION : OFF"};
    // An unset option prints the word 1 the sheet shows.
    QTest::newRow("757") << 757 << recordRows(757, {"0, 255, 2, NULL, 1, 1, 1, 1, 1, 1"})
                         << QStringList{"NO1(OFF)  NO2(ON )  NO3(ALL)  NO4(ON )  NO5(ON )  ",
                                        "NO6(ON )  NO7(ON )  NO8(ON )  NO9(ON )  NO10(ON )  "};
}

void Mmc740RecordsTest::optionsPrint()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);
    Mmc740Sheet sheet(records);
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]"} + lines + QStringList{"", ""}));
}

void Mmc740RecordsTest::optionsPreview()
{
    // One sheet object serves both tables. Each preview is built from the grid, so show has to
    // come before it, and again when the table changes.
    Mmc740Sheet sheet(recordRows(756, {"1"}) + recordRows(757, {"0, 1, 2, 0, 1, 2, 0, 1, 2, 0"}));
    sheet.show(756);
    QCOMPARE(sheet.previewed(756), QStringList{"OPTION : ON"});
    sheet.show(757);
    Grid copy;
    // The row is hidden on a copy, which leaves the sheet's own grid as it was. Grid row 2 is
    // option 2, since row 0 is the heading.
    copyForPrint(sheet.grid(), copy);
    copy.setRowHeight(2, 0);
    // The options left keep their own numbers and close up, five to a line, so 06 moves onto the
    // first line. Each word is padded to ten characters.
    QCOMPARE(previewedLines(sheet, 757, {}, &copy),
             (QStringList{"01: OFF       03: ALL       04: OFF       05: ON        06: ALL       ",
                          "07: OFF       08: ON        09: ALL       10: OFF       "}));
}

VARNIK_TEST_MAIN(Mmc740RecordsTest)

} // namespace mmc740_records_test

#include "mmc740_records_test.moc"
