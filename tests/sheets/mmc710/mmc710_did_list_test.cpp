// The DID translation list of a tenant (7141): destinations in tenant 1's
// numbers whatever the tenant, the letter B as port 137, option words by
// their id, a save that keeps the cells left as shown, closes the list up
// and refuses what it cannot store, and its print and preview lines.

#include <QtTest>

#include "support/test_main.h"

#include "mmc710_fixture.h"

namespace mmc710_did_list_test {

using mmc710test::Mmc710Sheet;
using mmc710test::pad;

namespace {

// The arguments are pasted in as SQL text in field order: entry, tenant, number, code, two ports,
// option, name. A text therefore brings its own quotes, as in "'12'", while NULL and numbers stand
// bare. Tenant and entry count from 0, so entry(0, 1, ...) is the second row of tenant 1.
QString entry(int tenant, int entry, const QString& value, const QString& code,
              const QString& port1, const QString& port2, const QString& option,
              const QString& name)
{
    return recordRows(7141, {QStringList{QString::number(entry), QString::number(tenant), value,
                                         code, port1, port2, option, name}
                                 .join(", ")});
}

// Port 507 is numbered in both tenants, 507 and 607, so a test can tell whose numbers the sheet
// uses. Port 600 has no number and its cell can only be blank. Port 137 has the number 137, yet
// the tests expect B for it.
QString plan()
{
    return planRow(137, 1, "137") + planRow(507, 1, "507", "607") + planRow(600, 1, QString());
}

struct ListSheet : Mmc710Sheet
{
    // The plan goes in ahead of the records, and the sheet runs as kind 18. Two texts are then
    // added to those the sheet already has.
    explicit ListSheet(const QString& records) : Mmc710Sheet(plan() + records, 18)
    {
        for (const int number : {9423, 9426})
            state.gLangTexts.insert(number, 0, portTexts().text(number, 0));
    }
    QString cell(int row, int col) { return grid().TextMatrix(row, col); }
};

} // namespace

// Qt runs a slot once for each row of the slot named after it with _data. The tests build their
// own ListSheet, so no records or edits pass from one case to the next.
class Mmc710DidListTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesShown_data();
    void entriesShown();
    void cellsStored_data();
    void cellsStored();
    void listClosesUpAndKeepsTheBlankEntry();
    void roundTrip();
    void cellsLeftAsShownKeepTheirFields_data();
    void cellsLeftAsShownKeepTheirFields();
    void printed();
    void previewed();
};

// The expected row reads in column order: row number, code, destination 1, destination 2, name,
// option, number. The record has another order, with the number ahead of the code and the name
// last.
void Mmc710DidListTest::entriesShown_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("shown");

    // Port 137 gives B and port 32767 a blank cell. The Null number shows as 0. The code keeps its
    // blanks while the name loses them.
    QTest::newRow("B, none, and option 255 as word 0")
        << 0 << entry(0, 0, "NULL", "' 12 '", "137", "32767", "255", "' SALES '")
        << "1| 12 |B||SALES|NORMAL|0";
    // Port 507 shows 507 here, not tenant 2's own 607. Port 999 is not in the plan and shows
    // blank.
    QTest::newRow("tenant 1's numbers on tenant 2's sheet")
        << 1 << entry(1, 0, "3", "'12'", "507", "999", "2", "NULL") << "1|12|507|||BUSY|3";
    // A code of blanks alone empties the whole row, although the ports, option and name hold
    // values; only the row number stays.
    QTest::newRow("blank code: an empty row")
        << 0 << entry(0, 0, "3", "'  '", "507", "507", "2", "'X'") << "1||||||";
}

void Mmc710DidListTest::entriesShown()
{
    QFETCH(int, tenant);
    QFETCH(QString, records);
    QFETCH(QString, shown);
    ListSheet sheet(records);

    sheet.show(7141, tenant);

    QCOMPARE(sheet.shown().first(), shown);
}

// The last column holds either the record after the save, as entry|tenant|number|code|port 1|port
// 2|option|name, or the message of a refusal.
void Mmc710DidListTest::cellsStored_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("B") << 0 << 2 << "B"
                       << "0|0|3|12|137|32767|0|";
    QTest::newRow("B with blanks") << 0 << 3 << " B "
                                   << "0|0|3|12|32767|137|0|";
    QTest::newRow("tenant 1's number") << 0 << 2 << "507"
                                       << "0|0|3|12|507|32767|0|";
    QTest::newRow("tenant 1's number on tenant 2's sheet") << 1 << 2 << "507"
                                                           << "0|1|3|12|507|32767|0|";
    QTest::newRow("option word by its id") << 0 << 5 << "DND"
                                           << "0|0|3|12|32767|32767|3|";
    // The leading digits count and the rest is dropped: "12ab" stores 12.
    QTest::newRow("number 12ab") << 0 << 6 << "12ab"
                                 << "0|0|12|12|32767|32767|0|";
    QTest::newRow("blank number") << 0 << 6 << ""
                                  << "0|0|0|12|32767|32767|0|";
    QTest::newRow("a name of 11 bytes") << 0 << 4 << "ABCDEFGHIJK"
                                        << "0|0|3|12|32767|32767|0|ABCDEFGHIJK";
    // A name its field cannot hold whole is refused, never cut unsaid.
    QTest::newRow("a name longer than 11 bytes")
        << 0 << 4 << "ABCDEFGHIJKLM"
        << "MMC 7141, row 1, column NAME: \"ABCDEFGHIJKLM\" is longer than this field can hold.";
    QTest::newRow("b is no letter")
        << 0 << 2 << "b"
        << "MMC 7141, row 1, column DEST 1: \"b\" is no station number of this tenant.";
    // Destinations are looked up in tenant 1's numbers only, so 607 is refused even on the sheet
    // of the tenant that uses it.
    QTest::newRow("tenant 2's number")
        << 1 << 2 << "607"
        << "MMC 7141, row 1, column DEST 1: \"607\" is no station number of this tenant.";
    // B is a word for the destination columns alone; typed as an option it is refused.
    QTest::newRow("no option word")
        << 0 << 5 << "B"
        << "MMC 7141, row 1, column OPTION: \"B\" is not one of the words this column takes.";
}

// Each case types one cell into a row holding code 12 and number 3.
void Mmc710DidListTest::cellsStored()
{
    QFETCH(int, tenant);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    ListSheet sheet(entry(tenant, 0, "3", "'12'", "32767", "32767", "0", "''"));
    sheet.show(7141, tenant);
    // Taken before the edit, to prove that a refused save leaves the table as it was.
    const QStringList before = sheet.stored(7141);
    sheet.type(1, col, typed);

    const Result<void> saved = sheet.save(7141, tenant);

    // Expected records begin with a digit, so the prefix "MMC" is enough to tell a refusal from a
    // save.
    if (stored.startsWith("MMC")) {
        QVERIFY(!saved);
        QCOMPARE(saved.error().message, stored);
        QCOMPARE(sheet.stored(7141), before);
        return;
    }
    QVERIFY_RESULT(saved);
    QCOMPARE(sheet.stored(7141), QStringList{stored});
}

// Tenant 2's record is there to prove that a save of tenant 1 leaves it alone, even when it clears
// the whole list.
void Mmc710DidListTest::listClosesUpAndKeepsTheBlankEntry()
{
    ListSheet sheet(entry(1, 0, "1", "'OTHER'", "32767", "32767", "0", "NULL") +
                    entry(0, 0, "1", "'A'", "32767", "32767", "0", "NULL"));
    sheet.show(7141);
    sheet.clearAll();
    sheet.type(2, 2, "507"); // no code: dropped
    sheet.type(3, 1, "9");
    sheet.type(5, 1, "8");

    QVERIFY_RESULT(sheet.save(7141));

    // Rows 3 and 5 become entries 0 and 1, numbered in row order without gaps. Fields not typed
    // get the number 0, no ports, option 0 and an empty name, which is not Null.
    QCOMPARE(sheet.stored(7141), (QStringList{"0|1|1|OTHER|32767|32767|0|<null>",
                                              "0|0|0|9|32767|32767|0|", "1|0|0|8|32767|32767|0|"}));
    sheet.clearAll();
    QVERIFY_RESULT(sheet.save(7141));
    // With no code left, tenant 1 still keeps one record: entry 0 with code and name Null. The
    // table never loses the tenant altogether here.
    QCOMPARE(sheet.stored(7141), (QStringList{"0|1|1|OTHER|32767|32767|0|<null>",
                                              "0|0|0|<null>|32767|32767|0|<null>"}));
}

// A port without a number shows blank and stays.
void Mmc710DidListTest::roundTrip()
{
    // Port 600 is the delicate one: its cell is blank, as for 32767, so a save that only read the
    // cell would lose the port.
    const QString records = entry(0, 0, "3", "'12'", "137", "600", "2", "'SALES'") +
                            entry(0, 1, "0", "'*9'", "507", "32767", "0", "''");
    ListSheet sheet(records);
    sheet.show(7141);
    const QStringList before = sheet.stored(7141);
    const QStringList shown = sheet.shown();

    QVERIFY_RESULT(sheet.save(7141));

    QCOMPARE(sheet.stored(7141), before);
    // Drawn again from the table, so that the second comparison covers what was stored and not
    // merely the cells left in the grid.
    sheet.show(7141);
    QCOMPARE(sheet.shown(), shown);
}

void Mmc710DidListTest::cellsLeftAsShownKeepTheirFields_data()
{
    QTest::addColumn<int>("col"); // of entry 2's row; 0 for no edit
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry2"); // as stored after the save

    QTest::newRow("an untouched save") << 0 << QString() << "1|0|0|*9|507|32767|0|";
    QTest::newRow("another entry's name") << 4 << "NEW"
                                          << "1|0|0|*9|507|32767|0|NEW";
    QTest::newRow("another entry's option") << 5 << "DND"
                                            << "1|0|0|*9|507|32767|3|";
}

// Entry 1 holds what its cells cannot say (a Null number shown 0, option
// 255 shown as word 0, blanks around its code and name); entry 151 lies
// past the rows. A save leaves both as stored.
void Mmc710DidListTest::cellsLeftAsShownKeepTheirFields()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, entry2);
    ListSheet sheet(entry(0, 0, "NULL", "' 12 '", "137", "600", "255", "' SALES '") +
                    entry(0, 1, "0", "'*9'", "507", "32767", "0", "''") +
                    entry(0, 150, "4", "'77'", "507", "507", "1", "'PAST'"));
    sheet.show(7141);
    // Pins down the premise: the cells differ from the record. Written back from the cells, Null
    // would become 0, option 255 would become 0 and the name would lose its blanks.
    QCOMPARE(sheet.shown().first(), QString("1| 12 |B||SALES|NORMAL|0"));
    // The expectation starts as the table itself, and only entry 2's record is replaced. Entries 1
    // and 151 are thus compared with their exact stored fields.
    QStringList expected = sheet.stored(7141);
    expected[1] = entry2;
    if (col > 0)
        sheet.type(2, col, typed);

    QVERIFY_RESULT(sheet.save(7141));

    QCOMPARE(sheet.stored(7141), expected);
}

void Mmc710DidListTest::printed()
{
    // Entry 10 has a Null code but is printed all the same, since the print follows the records;
    // the preview below takes only rows with a code. Its number 255 and port 600 print blank, and
    // its option 255 prints word 0, NORMAL. Printed numbers are the stored entry plus 1, so 99
    // becomes (100).
    ListSheet sheet(entry(0, 0, "3", "'12'", "137", "507", "2", "'SALES'") +
                    entry(0, 9, "255", "NULL", "32767", "600", "255", "NULL") +
                    entry(0, 99, "0", "'7'", "507", "32767", "1", "''"));

    const QString blank(6, u' ');
    QCOMPARE(printedLines(sheet, 7141),
             (QStringList{"(TENANT1) ", "(  1) " + pad("CODE: 12", 37) + "NAME: SALES",
                          blank + pad("DEST 1: B", 15) + pad("DEST 2: 507", 15) +
                              pad("VALUE: 3", 15) + pad("OPTION: BUSY", 15),
                          "( 10) " + pad("CODE: ", 37) + "NAME: ",
                          blank + pad("DEST 1: ", 15) + pad("DEST 2: ", 15) + pad("VALUE: ", 15) +
                              pad("OPTION: NORMAL", 15),
                          "(100) " + pad("CODE: 7", 37) + "NAME: ",
                          blank + pad("DEST 1: 507", 15) + pad("DEST 2: ", 15) +
                              pad("VALUE: 0", 15) + pad("OPTION: FORWARD", 15),
                          "(TENANT2) NO DATA"}));
    // Over an empty table the sheet shows its numbered rows, blank: the
    // print says so for each tenant under its heading, as for one without
    // records.
    ListSheet empty{QString()};
    // This helper also returns the title and the two blank lines that close the section.
    QCOMPARE(printedSection(empty, 7141),
             (QStringList{"[ TITLE ]", "(TENANT1) NO DATA", "(TENANT2) NO DATA", "", ""}));
}

// Rows with a code, shown ones only; a column of width 0 is left out.
void Mmc710DidListTest::previewed()
{
    ListSheet sheet(entry(0, 0, "3", "' 12 '", "137", "507", "2", "'SALES'") +
                    entry(0, 1, "3", "'13'", "137", "507", "2", "NULL"));
    sheet.show(7141);
    // The widths and heights are changed on a copy, which is what the preview is given. Its lines
    // must follow the copy, not the sheet's own grid.
    Grid copy = sheet.grid();
    copy.setColWidth(3, 0);
    copy.setRowHeight(2, 0);

    const auto item = [](const QString& caption, const QString& cell) {
        return pad(caption, 9) + ": " + pad(cell, 8);
    };
    // With DEST 2 hidden, OPTION moves up into its place and leaves no gap. Row 2 has a code but
    // height 0, so it yields no line. The stored ' 12 ' appears without its blanks.
    QCOMPARE(previewedLines(sheet, 7141, {}, &copy),
             (QStringList{"(   1) CODE: " + pad("12", 21) + "NAME: SALES",
                          QString(7, u' ') + item("DEST 1", "B") + item("OPTION", "BUSY") +
                              item("VALUE", "3")}));
}

VARNIK_TEST_MAIN(Mmc710DidListTest)

} // namespace mmc710_did_list_test

#include "mmc710_did_list_test.moc"
