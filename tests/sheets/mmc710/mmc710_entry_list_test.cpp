// The entry list of a tenant (710): closed up on save with the blank entry
// for an empty list, the second number kept from 0 but on kinds 17 and 18,
// numbers their byte cannot hold refused, and its print and preview lines.

#include <QtTest>

#include "support/test_main.h"

#include "mmc710_fixture.h"

namespace mmc710_entry_list_test {

using mmc710test::Mmc710Sheet;
using mmc710test::pad;

namespace {

// Builds one stored record of the list. The record starts with the entry number and then the
// tenant, the reverse of the parameters, and both count from 0. The last three values go in
// through one arg() call, so a % sign inside the text is not taken for a later placeholder.
QString entry(int tenant, int entry, const QString& text, const QString& plain,
              const QString& index)
{
    return recordRows(710, {QStringLiteral("%1, %2, %3, %4, %5")
                                .arg(entry)
                                .arg(tenant)
                                .arg(sqlText(text), plain, index)});
}

} // namespace

// Each case seeds a new sheet with records or leaves it empty, so no case depends on another. Most
// then show 710, type into cells, save, and compare the stored records with what is shown or
// printed. Qt Test runs the private slots and feeds each _data table to the slot of the same name,
// one row per run.
class Mmc710EntryListTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesCloseUp();
    void emptyListKeepsTheBlankEntry();
    void secondNumberByKind_data();
    void secondNumberByKind();
    void numberItsByteCannotHoldRefused_data();
    void numberItsByteCannotHoldRefused();
    void entriesPreviewed();
};

// Only shown tenant 0 is rewritten; tenant 1's record must come through untouched.
void Mmc710EntryListTest::entriesCloseUp()
{
    Mmc710Sheet sheet(entry(1, 0, "OTHER", "3", "0") + entry(0, 4, " OLD ", "255", "2"));
    sheet.show(710);
    // Entry 4 is shown in row 5, its stored 255 as an empty cell and its stored 2 as 3.
    QCOMPARE(sheet.shown().at(4), QStringLiteral("5| OLD ||3"));
    // Without this, OLD in row 5 would still be there to be saved as one more entry.
    sheet.clearAll();
    sheet.type(1, 1, "11");
    sheet.type(1, 2, "2");
    sheet.type(2, 2, "7"); // no text: the row drops out, its numbers with it
    sheet.type(2, 3, "7");
    sheet.type(3, 1, " 12345678901 ");
    sheet.type(3, 3, "1");
    sheet.type(4, 1, "*9");

    QVERIFY_RESULT(sheet.save(710));

    // Rows 1, 3 and 4 become entries 0, 1 and 2. The text of row 3 loses its outer blanks and is
    // cut to 10 characters, its typed 1 is stored as 0, and numbers left empty are stored as 255.
    QCOMPARE(sheet.stored(710), (QStringList{"0|1|OTHER|3|0", "0|0|11|2|255",
                                             "1|0|1234567890|255|0", "2|0|*9|255|255"}));
    sheet.show(710);
    QCOMPARE(sheet.shown().mid(0, 4),
             (QStringList{"1|11|2|", "2|1234567890||1", "3|*9||", "4|||"}));
}

void Mmc710EntryListTest::emptyListKeepsTheBlankEntry()
{
    Mmc710Sheet sheet(entry(0, 0, "11", "2", "0") + entry(0, 1, "12", "2", "0"));
    sheet.show(710);
    sheet.clearAll();

    QVERIFY_RESULT(sheet.save(710));

    // Of the two seeded entries one record remains, with a null text and 255 for both numbers.
    QCOMPARE(sheet.stored(710), QStringList{"0|0|<null>|255|255"});
    QCOMPARE(sheet.shown().first(), QStringLiteral("1|||"));
    // The blank entry prints first, then the other 19 entries the sheet
    // shows, blank too; tenant 2, without records, prints its 20 blank.
    const QString blank = pad("TEXT : ", 25) + pad("LENGTH : ", 15) + "INDEX : ";
    QStringList entries;
    for (int entry = 1; entry <= 20; ++entry)
        entries << u'(' + QString::number(entry).leftJustified(4) + QStringLiteral(") ") + blank;
    QCOMPARE(printedLines(sheet, 710),
             QStringList{"(TENANT1) "} + entries + QStringList{"(TENANT2) "} + entries);
}

void Mmc710EntryListTest::secondNumberByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");

    // The typed 5 is stored as 4 here and as 5 on kind 17; the first number stays 4 on both.
    QTest::newRow("kind 5 keeps it from 0") << 5 << "0|0|1234|4|4";
    QTest::newRow("kind 17 keeps it as typed") << 17 << "0|0|1234|4|5";
}

// The sheet and the print show the same 5 on every kind.
void Mmc710EntryListTest::secondNumberByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, stored);
    Mmc710Sheet sheet(QString(), kind);
    sheet.show(710);
    sheet.type(1, 1, "1234");
    sheet.type(1, 2, "4");
    sheet.type(1, 3, "5");

    QVERIFY_RESULT(sheet.save(710));

    QCOMPARE(sheet.stored(710), QStringList{stored});
    sheet.show(710);
    QCOMPARE(sheet.shown().first(), QStringLiteral("1|1234|4|5"));
    QCOMPARE(printedLines(sheet, 710).mid(0, 2),
             (QStringList{"(TENANT1) ",
                          "(1   ) " + pad("TEXT : 1234", 25) + pad("LENGTH : 4", 15) + "INDEX : 5"}));
}

void Mmc710EntryListTest::numberItsByteCannotHoldRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    // 255 stands for an empty cell, so the first number ends at 254. A second number kept from 0
    // may be typed as 1 to 255, which is stored as 0 to 254.
    QTest::newRow("first number over a byte")
        << 1 << 2 << "300"
        << "MMC 710, row 2, column LENGTH: \"300\" is not a number this field can hold (0 to 254).";
    QTest::newRow("second number 0 where it counts from 1")
        << 1 << 3 << "0"
        << "MMC 710, row 2, column INDEX: \"0\" is not a number this field can hold (1 to 255).";
    QTest::newRow("second number 255 on kind 17: the empty value")
        << 17 << 3 << "255"
        << "MMC 710, row 2, column INDEX: \"255\" is not a number this field can hold (0 to 254).";
}

void Mmc710EntryListTest::numberItsByteCannotHoldRefused()
{
    QFETCH(int, kind);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Mmc710Sheet sheet(entry(0, 0, "11", "2", "0"), kind);
    sheet.show(710);
    // The row needs a text, since a row without one drops out on save together with its numbers.
    sheet.type(2, 1, "12");
    sheet.type(2, col, typed);

    const Result<void> saved = sheet.save(710);

    QVERIFY(!saved);
    QCOMPARE(saved.error().message, message);
    // The refusal holds for the whole save: the new text 12 is not stored either, and the seeded
    // entry stays as it was.
    QCOMPARE(sheet.stored(710), QStringList{"0|0|11|2|0"});
}

// Rows with a text, shown ones only; every column, each item in its width.
void Mmc710EntryListTest::entriesPreviewed()
{
    Mmc710Sheet sheet{QString()};
    sheet.show(710);
    Grid copy = sheet.grid();
    // Row 0 is the heading, so 101 rows make row 100 the last one and put a three-digit number
    // into the lines.
    copy.setRows(101);
    for (const int row : {3, 7, 12, 20, 100}) {
        copy.setTextMatrix(row, 0, QString::number(row));
        copy.setTextMatrix(row, 1, QStringLiteral("T%1").arg(row));
        copy.setTextMatrix(row, 2, QStringLiteral("2"));
    }
    copy.setTextMatrix(3, 1, QStringLiteral("  ")); // no text
    copy.setTextMatrix(12, 3, QStringLiteral("4"));
    copy.setRowHeight(20, 0); // left out by the range

    const QString rest = pad("LENGTH: 2", 18) + pad("INDEX: ", 18);
    // Row 3 is missing although it has a LENGTH, because blanks do not count as a text. The other
    // lines keep their own row numbers, right-aligned in 4, with no closing up as on save.
    QCOMPARE(
        previewedLines(sheet, 710, {}, &copy),
        (QStringList{"(   7) " + pad("TEXT: T7", 30) + rest,
                     "(  12) " + pad("TEXT: T12", 30) + pad("LENGTH: 2", 18) + pad("INDEX: 4", 18),
                     "( 100) " + pad("TEXT: T100", 30) + rest}));
}

VARNIK_TEST_MAIN(Mmc710EntryListTest)

} // namespace mmc710_entry_list_test

#include "mmc710_entry_list_test.moc"
