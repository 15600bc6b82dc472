// The tenant entry lists: 760's named entries with eight options, a row
// without a name no entry; 761's type, value in hundredths and name for
// every row; both saving the cells changed over their entries' records and
// keeping what the sheet does not show; their per-tenant prints and their
// previews; and the cells every save of the family refuses.

#include <QtTest>

#include "support/test_main.h"

#include "mmc740_fixture.h"

namespace mmc740_entry_lists_test {

using mmc740test::Mmc740Sheet;

namespace {

QStringList sorted(QStringList rows)
{
    rows.sort();
    return rows;
}

// 760's shown row of an entry without a name.
QString blankEntry(int entry)
{
    return QString::number(entry) + QStringLiteral("|||||||||");
}

// 761's shown rows of entries without a record, `first` to 8 (from 1).
QStringList unsetValues(int first)
{
    QStringList rows;
    for (int entry = first; entry <= 8; ++entry)
        rows << QStringLiteral("%1|%|0|").arg(entry);
    return rows;
}

} // namespace

class Mmc740EntryListsTest : public QObject
{
    Q_OBJECT

private slots:
    void namesRoundTrip_data();
    void namesRoundTrip();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void refusedChangesNothing_data();
    void refusedChangesNothing();
    void namesLines();
    void valuesLines();
};

void Mmc740EntryListsTest::namesRoundTrip_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("shown");

    const QString off8 = QStringLiteral("|OFF|OFF|OFF|OFF|OFF|OFF|OFF|OFF");
    QTest::newRow("names in entries 0 and 3")
        << QString() << QStringList{"2:1:home", "5:1:desk", "5:4:on"}
        << QStringList{"0|0|0|home|0|0|0|0|0|0|0|0", "0|0|3|desk|0|0|1|0|0|0|0|0"}
        << QStringList{"0|home" + off8, blankEntry(1), blankEntry(2),
                       "3|desk|OFF|OFF|ON|OFF|OFF|OFF|OFF|OFF"};
    // Entry 0, left as shown, keeps its stored name and options but the
    // one changed; entry 1's blank name hides its options, and the name
    // typed there writes its record over; entry 9 has no row and stays;
    // tenant 2 is not touched; a long name is cut to 10 bytes.
    QTest::newRow("changed rows written over their records")
        << recordRows(760, {"0, 0, 0, ' A ', 1, 255, NULL, 0, 0, 0, 0, 1",
                            "0, 0, 1, '  ', 1, 1, 1, 1, 1, 1, 1, 1",
                            "0, 0, 9, 'LOST', 0, 0, 0, 0, 0, 0, 0, 0",
                            "1, 0, 0, 'OTHER', 1, 1, 1, 1, 1, 1, 1, 1"})
        << QStringList{"3:1:twelve chars", "2:9:off"}
        << QStringList{"0|0|0| A |1|255|<null>|0|0|0|0|0", "0|0|1|twelve cha|0|0|0|0|0|0|0|0",
                       "0|0|9|LOST|0|0|0|0|0|0|0|0", "1|0|0|OTHER|1|1|1|1|1|1|1|1"}
        << QStringList{"0|A|ON|OFF|OFF|OFF|OFF|OFF|OFF|OFF", "1|twelve cha" + off8, blankEntry(2),
                       blankEntry(3)};
    // What the sheet does not show stays whatever is changed: a second
    // record of entry 0, a record without an entry number, one whose blank
    // name hides it (entry 2), one past the rows, and the field the sheet
    // never writes (field 1).
    const QStringList unshown{
        "0, 5, 0, 'TWIN', 1, 1, 1, 1, 1, 1, 1, 1", "0, 0, NULL, 'NONUM', 1, 1, 1, 1, 1, 1, 1, 1",
        "0, 0, 2, '', 1, 1, 1, 1, 1, 1, 1, 1", "0, 0, 40, 'PAST', 1, 1, 1, 1, 1, 1, 1, 1"};
    const QStringList unshownStored{"0|0|2||1|1|1|1|1|1|1|1", "0|0|40|PAST|1|1|1|1|1|1|1|1",
                                    "0|0|<null>|NONUM|1|1|1|1|1|1|1|1",
                                    "0|5|0|TWIN|1|1|1|1|1|1|1|1"};
    QTest::newRow("one option changed")
        << recordRows(760, QStringList{"0, 7, 0, 'DESK', 0, NULL, 255, 1, 0, 0, 0, 0"} + unshown)
        << QStringList{"2:4:on"}
        << sorted(QStringList{"0|7|0|DESK|0|<null>|1|1|0|0|0|0"} + unshownStored)
        << QStringList{"0|DESK|OFF|OFF|ON|ON|OFF|OFF|OFF|OFF", blankEntry(1), blankEntry(2)};
    // A row without a name is no entry: the name emptied takes the record
    // its row showed away, the entry's first, and nothing else; the entry's
    // second record, never shown, stays and is shown next.
    QTest::newRow("a name emptied")
        << recordRows(760, QStringList{"0, 7, 0, 'DESK', 0, NULL, 255, 1, 0, 0, 0, 0",
                                       "1, 0, 0, 'OTHER', 1, 1, 1, 1, 1, 1, 1, 1"} +
                               unshown)
        << QStringList{"2:1:"} << sorted(QStringList{"1|0|0|OTHER|1|1|1|1|1|1|1|1"} + unshownStored)
        << QStringList{"0|TWIN|ON|ON|ON|ON|ON|ON|ON|ON", blankEntry(1), blankEntry(2)};
    // Options of a row shown blank (no name) store nothing: its record
    // stays as it was.
    QTest::newRow("options of a row without a name")
        << recordRows(760, unshown) << QStringList{"4:2:on", "3:5:off"} << unshownStored
        << QStringList{"0|TWIN|ON|ON|ON|ON|ON|ON|ON|ON", blankEntry(1), blankEntry(2)};
}

void Mmc740EntryListsTest::namesRoundTrip()
{
    QFETCH(QString, records);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shown);

    Mmc740Sheet sheet(records);
    sheet.show(760);
    QCOMPARE(sheet.shown().size(), 8);
    sheet.typeAll(typed);
    QVERIFY_RESULT(sheet.save(760));
    QCOMPARE(sorted(sheet.stored(760)), stored);
    sheet.show(760);
    QCOMPARE(sheet.shown().mid(0, shown.size()), shown);
}

void Mmc740EntryListsTest::valuesRoundTrip_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stored");

    // 32767 shows as 327.67; Null shows "0"; left as shown, nothing is written.
    QTest::newRow("values 5, 1205, 32767, Null unedited")
        << 1
        << recordRows(761, {"0, 1, 0, 5, 'A'", "0, 255, 1, 1205, NULL", "0, 2, 2, 32767, ' B '",
                            "0, NULL, 3, NULL, ''", "1, 1, 0, 7, 'T2'"})
        << QStringList{"1|TAX|0.05|A", "2|%|12.05|", "3|SERVICE|327.67|B", "4|%|0|"} +
               unsetValues(5)
        << QStringList{}
        << QStringList{"0|1|0|5|A", "0|255|1|1205|<null>", "0|2|2|32767| B ", "0|<null>|3|<null>|",
                       "1|1|0|7|T2"};
    // Only the cells typed are written: a row without a record gets one, its
    // other cells as it showed them (no type, no name); a gap, an entry past
    // the rows and a Null stay.
    QTest::newRow("a gap and an entry past the rows")
        << 1 << recordRows(761, {"0, 1, 0, 5, NULL", "0, 2, 2, 7, 'C'", "0, 1, 40, 9, 'PAST'"})
        << QStringList{"1|TAX|0.05|", "2|%|0|", "3|SERVICE|0.07|C"} + unsetValues(4)
        << QStringList{"1:2:0.06"} << QStringList{"0|1|0|6|<null>", "0|2|2|7|C", "0|1|40|9|PAST"};
    QTest::newRow("typed values and names")
        << 1 << QString() << unsetValues(1)
        << QStringList{"1:2:12.05", "1:1:tax", "2:2:0.5", "2:3:a long name", "3:1:%"}
        << QStringList{"0|255|1|5|a long nam", "0|1|0|1205|<null>"};
    // "%", the word a type that is not set shows, stores no type: it shows
    // "%" again, not the word of type 0.
    QTest::newRow("no type over a type")
        << 1 << recordRows(761, {"0, 1, 0, 5, 'A'", "0, 0, 1, 7, 'B'"})
        << QStringList{"1|TAX|0.05|A", "2|NONE|0.07|B"} + unsetValues(3)
        << QStringList{"1:1:%", "2:1:%"} << QStringList{"0|255|0|5|A", "0|255|1|7|B"};
    QTest::newRow("country 13 keeps the integer")
        << 13 << recordRows(761, {"0, 1, 0, 1205, 'A'"})
        << QStringList{"1|TAX|1205|A"} + unsetValues(2) << QStringList{"2:2:1250"}
        << QStringList{"0|255|1|1250|<null>", "0|1|0|1205|A"};
}

void Mmc740EntryListsTest::valuesRoundTrip()
{
    QFETCH(int, country);
    QFETCH(QString, records);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);

    Mmc740Sheet sheet(records);
    sheet.state.gCountryCode = country;
    sheet.show(761);
    QCOMPARE(sheet.shown(), shown);
    sheet.typeAll(typed);
    QVERIFY_RESULT(sheet.save(761));
    QCOMPARE(sorted(sheet.stored(761)), sorted(stored));
}

void Mmc740EntryListsTest::refusedChangesNothing_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");

    const QString notAWord = QStringLiteral("is not one of the words this column takes.");
    const QString stations = planRow(10, 0, "201");
    QTest::newRow("751 no word") << 751 << cardRow(0, 0, "20") << "1:2:maybe" << notAWord;
    QTest::newRow("751 word of the other column")
        << 751 << cardRow(0, 0, "20") << "1:2:low" << notAWord;
    QTest::newRow("7511 no word") << 7511 << stations << "1:3:x" << notAWord;
    QTest::newRow("752 no marker") << 752 << recordRows(752, {"0, 0"}) << "1:2:perhaps" << notAWord;
    QTest::newRow("7531 no slot number")
        << 7531 << recordRows(7531, {"0, 0, 0, 0, 0, 0"}) << "1:1:x"
        << "is not a number";
    QTest::newRow("760 no option word")
        << 760 << recordRows(760, {"0, 0, 0, 'A', 0, 0, 0, 0, 0, 0, 0, 0"}) << "2:5:x" << notAWord;
    QTest::newRow("761 no type word") << 761 << QString() << "1:1:x" << notAWord;
    QTest::newRow("761 value beyond 16 bits") << 761 << QString() << "1:2:400.00"
                                              << "is not a number";
    QTest::newRow("761 value the print reads as none") << 761 << QString() << "1:2:327.67"
                                                       << "is not a number";
    QTest::newRow("761 value below 0") << 761 << QString() << "1:2:-1.05"
                                       << "is not a number";
    QTest::newRow("762 value beyond 16 bits") << 762 << QString() << "1:2:40000"
                                              << "is not a number";
    QTest::newRow("765 text longer than its field")
        << 765 << QString() << "1:1:twenty-one characters"
        << "MMC 765";
}

void Mmc740EntryListsTest::refusedChangesNothing()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QString, typed);
    QFETCH(QString, why);

    Mmc740Sheet sheet(records);
    sheet.show(mmc);
    const QStringList before = sheet.stored(mmc);
    sheet.typeAll({typed});
    const Result<void> saved = sheet.save(mmc);
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(why), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

void Mmc740EntryListsTest::namesLines()
{
    // Entry 2's number is unset and left out of the print; tenant 2 has
    // no record: its sheet shows empty rows, and its heading stands alone.
    Mmc740Sheet sheet(recordRows(760, {"0, 0, 3, 'DESK', 0, 1, 0, 0, 0, 0, 0, 0",
                                       "0, 0, 0, 'HOME', 1, 255, 0, 0, 0, 0, 0, 1",
                                       "0, 0, 32767, 'GONE', 0, 0, 0, 0, 0, 0, 0, 0"}));
    QCOMPARE(
        printedSection(sheet, 760),
        (QStringList{"[ TITLE ]", "(TENANT1)", "(ENTRY: 0    NAME: HOME           )",
                     " OPTION : 1(ON )  2(OFF)  3(OFF)  4(OFF)  5(OFF)  6(OFF)  7(OFF)  8(ON )  ",
                     "(ENTRY: 3    NAME: DESK           )",
                     " OPTION : 1(OFF)  2(ON )  3(OFF)  4(OFF)  5(OFF)  6(OFF)  7(OFF)  8(OFF)  ",
                     "(TENANT2)", "", ""}));
    sheet.show(760);
    QCOMPARE(sheet.previewedHiding(760, {2, 4, 5, 6, 7}),
             (QStringList{
                 "(ENTRY : 0       NAME : HOME        )",
                 " OPTION  : 1: ON   2: OFF  3: OFF  4: OFF  5: OFF  6: OFF  7: OFF  8: ON   ",
                 "(ENTRY : 1       NAME :             )",
                 " OPTION  : 1:      2:      3:      4:      5:      6:      7:      8:      ",
                 "(ENTRY : 3       NAME : DESK        )",
                 " OPTION  : 1: OFF  2: ON   3: OFF  4: OFF  5: OFF  6: OFF  7: OFF  8: OFF  "}));
}

void Mmc740EntryListsTest::valuesLines()
{
    // Only tenant 2 has records; entry 1 is missing, entry 8 is never
    // printed. Every entry prints as the sheet shows it: one without a
    // record, or without a type, as "%" and 0; 32767 as 327.67.
    Mmc740Sheet sheet(recordRows(761, {"1, 1, 0, 1205, 'CITY'", "1, NULL, 2, 32767, NULL",
                                       "1, 2, 3, 5, 'X'", "1, 1, 8, 100, 'LATE'"}));
    const QString unset = QStringLiteral(": NAME(              )  TYPE(%              )  VALUE(0)");
    QStringList lines{"[ TITLE ]", "(TENANT1)"};
    for (int entry = 1; entry <= 8; ++entry)
        lines << QStringLiteral("ENTRY%1").arg(entry) + unset;
    lines << "(TENANT2)"
          << "ENTRY1: NAME(CITY          )  TYPE(TAX            )  VALUE(12.05)"
          << "ENTRY2" + unset
          << "ENTRY3: NAME(              )  TYPE(%              )  VALUE(327.67)"
          << "ENTRY4: NAME(X             )  TYPE(SERVICE        )  VALUE(0.05)";
    for (int entry = 5; entry <= 8; ++entry)
        lines << QStringLiteral("ENTRY%1").arg(entry) + unset;
    QCOMPARE(printedSection(sheet, 761), (lines + QStringList{"", ""}));
    sheet.show(761, 1);
    QCOMPARE(sheet.previewedHiding(761, {4, 5, 6, 7}),
             (QStringList{"(1) TYPE: TAX            VALUE: 12.05          NAME: CITY           ",
                          "(2) TYPE: %              VALUE: 0              NAME:                ",
                          "(3) TYPE: %              VALUE: 327.67         NAME:                ",
                          "(4) TYPE: SERVICE        VALUE: 0.05           NAME: X              "}));
}

VARNIK_TEST_MAIN(Mmc740EntryListsTest)

} // namespace mmc740_entry_lists_test

#include "mmc740_entry_lists_test.moc"
