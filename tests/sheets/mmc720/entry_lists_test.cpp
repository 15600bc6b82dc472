// The entry list (728) and the rate table (729): shown from their tables,
// saved back whole (728, blank rows closing up) or per tenant (729, every
// rate row), a rate that its field cannot hold refused with nothing
// written, and both printed to the file and previewed.

#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "sheet/sheet_dispatch.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc720/mmc720_family.h"
#include "window_harness.h"

namespace entry_lists_test {

namespace {

// Builds one insert statement for a caption; the text goes through sqlText(), the two numbers
// stand bare. captions() joins the results with nothing between them, so each has to be a complete
// statement.
QString caption(int mmc, int id, const QString& text)
{
    return insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(text)}, QString());
}

// The labels of the print file, as the layout's captions give them.
QString captions()
{
    // " NAME " is stored with blanks on both sides, while the print lines expect "NAME: "; a label
    // printed untrimmed would fail there.
    return caption(728, 1, QStringLiteral("NUMBER")) + caption(728, 2, QStringLiteral(" NAME ")) +
           caption(729, 0, QStringLiteral("RATE")) + caption(729, 7, QStringLiteral("TIME")) +
           caption(729, 8, QStringLiteral("COST")) + caption(729, 11, QStringLiteral("RATIO"));
}

// entryNo goes in bare, so a test can pass "NULL" or "32767" as the key, while number and name are
// quoted by sqlText(). The one arg() call fills all three places at once, so a "%1" inside a text
// would not be replaced again.
QString entryRow(const QString& entryNo, const QString& number, const QString& name)
{
    return QStringLiteral("INSERT INTO \"728\" VALUES (%1, %2, %3);\n")
        .arg(entryNo, sqlText(number), sqlText(name));
}

// A rate record; the values as SQL ("NULL", "32767", "60").
QString rateRow(int tenant, int rate, const QStringList& values)
{
    // The values are joined unquoted and no columns are named, so a caller has to give all five in
    // table order: first time and cost, next time and cost, ratio. rateRow(0, 3, {"5", "NULL",
    // "32767", "7", "NULL"}) ends in VALUES (0, 3, 5, NULL, 32767, 7, NULL).
    return QStringLiteral("INSERT INTO \"729\" VALUES (%1, %2, %3);\n")
        .arg(tenant)
        .arg(rate)
        .arg(values.join(QStringLiteral(", ")));
}

void setHeaders(Grid& grid, int row, const QStringList& headers)
{
    for (int col = 0; col < headers.size(); ++col)
        grid.setTextMatrix(row, col, headers.at(col));
}

// A kind whose lists have no known size: 728 keeps the rows laid out.
constexpr int kKindOfNoListSize = 22;

// A sheet of 728 (five entries) or 729 (four rates) as its layout draws it.
struct ListSheet : SheetHarness
{
    // Picks the layout and the handler, and its digits are also the name of the table that
    // stored() reads.
    int mmc;

    // Any number other than 728 gets the rate layout. Both grids have six rows: one header row
    // leaves five entries, two header rows leave four rates, so entry 0 sits in grid row 1 but
    // rate 0 in grid row 2.
    ListSheet(int mmc, const QString& records)
        : SheetHarness(captions(), records, kKindOfNoListSize), mmc(mmc)
    {
        state.gLangTexts = numberedTexts();
        registerMmc720Family(registry);
        Grid& grid = form.grdForm;
        grid.setFixedCols(1);
        if (mmc == 728) {
            grid.setCols(3);
            grid.setRows(6);
            grid.setFixedRows(1);
            setHeaders(grid, 0, {"NO", "NUMBER", " NAME"});
        } else {
            grid.setCols(6);
            grid.setRows(6);
            grid.setFixedRows(2);
            // Some headings carry a stray blank. The refusals expect "column TIME:" from "TIME "
            // and the preview expects "RATIO" from "RATIO ", so both depend on the headings being
            // trimmed.
            setHeaders(grid, 0, {" RATE", "FIRST", "FIRST", "NEXT", "NEXT", "RATIO "});
            setHeaders(grid, 1, {"RATE", "TIME ", "COST", "TIME", "COST", "PCT"});
        }
    }

    Grid& grid() { return form.grdForm; }
    void show(int tenant = 0) { SetSheetForEachMMC(*context, mmc, tenant, 0); }
    // Passes a local copy of the number, so mmc keeps its value for later calls whatever the save
    // does with its argument.
    Result<void> save(int tenant = 0)
    {
        int number = mmc;
        return SaveSheetForEachMMC(*context, number, tenant, 0);
    }
    // Rows come back in the order they are stored, not by key: in blankRowsCloseUp() the new entry
    // 1 follows the older entry 7. Expected lists have to keep to that order.
    QStringList stored() { return tableRows(state.gWorkDb, QString::number(mmc)); }

    QStringList shownRows() { return dataRows(grid()); }

    // Writes straight into the grid, starting right of the number column. Cells beyond the end of
    // the list keep their text, so fill(2, {"61"}) changes column 1 and leaves columns 2 to 5 as
    // shown.
    void fill(int row, const QStringList& cells)
    {
        for (int col = 0; col < cells.size(); ++col)
            grid().setTextMatrix(row, col + 1, cells.at(col));
    }

    // Printing works from the stored records and needs no show() first; it also reaches entries
    // past the grid's rows. The preview below works from the grid, so it sees unsaved cells and
    // hidden rows.
    QStringList printLines() { return printedLines(*this, mmc); }
    QStringList previewLines() { return previewedLines(*this, mmc); }
};

// Tenant 1 (index 0): rates 0 and 3 with values, a value of no value, and
// a ratio of no value; rate 0 twice. Tenant 2 has rate 1 of its own.
QString rates()
{
    // The order of the records matters. Rate 3 comes before rate 0, so rows must be placed by key;
    // the record of ones must follow the one starting with 60 to be the duplicate that is passed
    // over; and ratesPrinted() cuts out the first two lines.
    return rateRow(0, 3, {"5", "NULL", "32767", "7", "NULL"}) +
           rateRow(0, 0, {"60", "10", "30", "5", "50"}) + rateRow(0, 0, {"1", "1", "1", "1", "1"}) +
           rateRow(1, 1, {"90", "20", "45", "8", "32767"});
}

// What follows the rate number in a row without a record: four blank cells and the default ratio,
// so "2" + kNoRate is "2|||||100".
const QString kNoRate = QStringLiteral("|||||100");

} // namespace

// Each test builds its own sheet and database, so none depends on the order of the slots. Qt Test
// runs a slot once per row of its _data partner, matched by name.
class EntryListsTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesShown();
    void blankRowsCloseUp();
    void allBlankSheetKeepsOneEntry();
    void entryTextsCutToTheirBytes_data();
    void entryTextsCutToTheirBytes();
    void entriesPrinted();
    void entriesPreviewed();

    void ratesShownPerTenant_data();
    void ratesShownPerTenant();
    void changedRatesAloneAreSaved();
    void rateCell_data();
    void rateCell();
    void refusedRate_data();
    void refusedRate();
    void refusedRateKeepsTheSheetChanged();
    void ratesPrinted();
    void ratesPreviewed();
};

void EntryListsTest::entriesShown()
{
    // Entry 1 twice (the first counts), entry 9 past the rows, one without
    // a number.
    ListSheet sheet(728, entryRow("1", " 0301 ", "  ") + entryRow("1", "999", "Twice") +
                             entryRow("0", "0201", " Ann ") + entryRow("3", QString(), "Bob") +
                             entryRow("9", "9", "Nine") + entryRow("NULL", "1", "x"));
    // Leaves old text in the row of entry 2, which has no record; the expected "3||" holds only if
    // showing the sheet clears such rows.
    sheet.fill(3, {"old", "old"});

    sheet.show();

    // An entry shows one row below its stored number: entry 3 is in row 4. The texts come out
    // trimmed, so the blank name of entry 1 reads as empty.
    QCOMPARE(sheet.shownRows(), (QStringList{"1|0201|Ann", "2|0301|", "3||", "4||Bob", "5||"}));
    QVERIFY(sheet.form.buttonEnabled(SheetForm::kSaveButton));
}

// Row 3 holds nothing but blanks and is dropped, so row 4 is saved as entry 2. A row with just one
// of its texts counts as filled, and its empty text is stored as Null: row 2 becomes
// "1|<null>|Bob".
void EntryListsTest::blankRowsCloseUp()
{
    ListSheet sheet(728, entryRow("0", "1", "gone") + entryRow("7", "7", "gone"));
    sheet.show();
    sheet.fill(1, {" 0201 ", "Ann"});
    sheet.fill(2, {"", "Bob"});
    sheet.fill(3, {"  ", " "});
    sheet.fill(4, {"0404", ""});
    sheet.fill(5, {"", ""});

    QVERIFY_RESULT(sheet.save());

    // Entry 7, past the rows, stays as stored.
    QCOMPARE(sheet.stored(),
             (QStringList{"0|0201|Ann", "7|7|gone", "1|<null>|Bob", "2|0404|<null>"}));
    // Shown again, the closed-up entries move to the top: the text typed in row 4 now stands in
    // row 3.
    sheet.show();
    QCOMPARE(sheet.shownRows(), (QStringList{"1|0201|Ann", "2||Bob", "3|0404|", "4||", "5||"}));
}

// With every row blank the save still leaves entry 0, both texts Null, rather than an empty table.
// That record prints too, its missing number filling the 24 columns before NAME.
void EntryListsTest::allBlankSheetKeepsOneEntry()
{
    ListSheet sheet(728, entryRow("0", "0201", "Ann"));
    sheet.show();
    sheet.fill(1, {"", " "});

    QVERIFY_RESULT(sheet.save());

    QCOMPARE(sheet.stored(), QStringList{"0|<null>|<null>"});
    QCOMPARE(sheet.printLines(), QStringList{"(1   ) NUMBER: " + QString(24, u' ') + "NAME: "});
}

void EntryListsTest::entryTextsCutToTheirBytes_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("record");

    // Exactly 14 and 16 characters, the longest texts kept whole; one character equals one byte
    // here.
    QTest::newRow("at their sizes") << "01234567890123"
                                    << "ABCDEFGHIJKLMNOP"
                                    << "0|01234567890123|ABCDEFGHIJKLMNOP";
    QTest::newRow("longer") << "0123456789012345"
                            << "ABCDEFGHIJKLMNOPQRST"
                            << "0|01234567890123|ABCDEFGHIJKLMNOP";
    // Cutting before trimming would spend three of the bytes on blanks and store just
    // "01234567890" and "ABCDEFGHIJKLM".
    QTest::newRow("trimmed before the cut") << "   0123456789012345"
                                            << "   ABCDEFGHIJKLMNOPQRST"
                                            << "0|01234567890123|ABCDEFGHIJKLMNOP";
}

void EntryListsTest::entryTextsCutToTheirBytes()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(QString, record);

    ListSheet sheet(728, QString());
    sheet.show();
    sheet.fill(1, {number, name});

    QVERIFY_RESULT(sheet.save());

    QCOMPARE(sheet.stored(), QStringList{record});
}

void EntryListsTest::entriesPrinted()
{
    // Out of order; 32767 and Null are no entries; entry 0 twice, the first
    // counting; entry 10 past the sheet's rows. Each prints as the sheet
    // shows it, numbered from 1.
    ListSheet sheet(728, entryRow("2", "0303", QString()) + entryRow("32767", "1", "x") +
                             entryRow("0", " 0201 ", " Ann ") + entryRow("NULL", "2", "y") +
                             entryRow("0", "999", "Twice") + entryRow("10", "  ", "Bob"));
    sheet.show();
    // Fixes what the sheet shows, so that the print below can be held against it. Row 2 has no
    // record and is absent from the print, while entry 10, past the grid, prints as 11.
    QCOMPARE(sheet.shownRows().mid(0, 3), (QStringList{"1|0201|Ann", "2||", "3|0303|"}));

    QCOMPARE(sheet.printLines(), (QStringList{
                                     "(1   ) NUMBER: 0201                    NAME: Ann",
                                     "(3   ) NUMBER: 0303                    NAME: ",
                                     "(11  ) NUMBER:                         NAME: Bob",
                                 }));
}

// The preview leaves out the hidden row 2 and the blank row 3. Each text is padded to 25 columns
// but never cut, so the overlong number runs straight into NAME.
void EntryListsTest::entriesPreviewed()
{
    ListSheet sheet(728, entryRow("0", "0201", "Ann") + entryRow("1", "0202", "Hidden") +
                             entryRow("3", QString(), "Bob"));
    sheet.show();
    sheet.grid().setRowHeight(2, 0);
    // The number is taken from the grid's first column: it is right-aligned to four places, and a
    // longer one such as 12345 stays whole.
    sheet.grid().setTextMatrix(5, 0, QStringLiteral("12345"));
    sheet.fill(5, {"A NUMBER LONGER THAN 25 CHARACTERS", "X"});

    const QString gap(21, u' ');
    QCOMPARE(sheet.previewLines(),
             (QStringList{
                 "(   1) NUMBER: 0201" + gap + "NAME: Ann" + QString(22, u' '),
                 "(   4) NUMBER: " + QString(25, u' ') + "NAME: Bob" + QString(22, u' '),
                 "(12345) NUMBER: A NUMBER LONGER THAN 25 CHARACTERSNAME: X" + QString(24, u' '),
             }));
}

void EntryListsTest::ratesShownPerTenant_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("rows");

    // Rate 3 is stored as 5, Null, 32767, 7, Null: Null and 32767 both read as no value, which
    // shows blank in a time or cost and 100 in the ratio.
    QTest::newRow("tenant 1") << 0
                              << QStringList{"1|60|10|30|5|50", "2" + kNoRate, "3" + kNoRate,
                                             "4|5|||7|100"};
    QTest::newRow("tenant 2") << 1
                              << QStringList{"1" + kNoRate, "2|90|20|45|8|100", "3" + kNoRate,
                                             "4" + kNoRate};
}

void EntryListsTest::ratesShownPerTenant()
{
    QFETCH(int, tenant);
    QFETCH(QStringList, rows);

    ListSheet sheet(729, rates());
    sheet.show(tenant);

    QCOMPARE(sheet.shownRows(), rows);
}

void EntryListsTest::changedRatesAloneAreSaved()
{
    ListSheet sheet(729, rates());
    sheet.show(0);
    sheet.fill(2, {"61"});
    // Row 3 is rate 1, which has no record. Its ratio cell still reads the default 100, yet the
    // new record gets 32767: a default left untouched is not stored as a value.
    sheet.fill(3, {"", "7"});

    QVERIFY_RESULT(sheet.save(0));

    // Rate 0's changed value goes over its first record, its second record
    // and rate 3, left as shown, stay as stored, and rate 1, which had no
    // record, gets one whose other values are none as its row showed them;
    // rate 2, left as shown, gets none, and tenant 2 stays.
    QCOMPARE(sheet.stored(), (QStringList{
                                 "0|3|5|<null>|32767|7|<null>",
                                 "0|0|61|10|30|5|50",
                                 "0|0|1|1|1|1|1",
                                 "1|1|90|20|45|8|32767",
                                 "0|1|32767|7|32767|32767|32767",
                             }));
    sheet.show(0);
    QCOMPARE(sheet.shownRows(),
             (QStringList{"1|61|10|30|5|50", "2||7|||100", "3" + kNoRate, "4|5|||7|100"}));
}

void EntryListsTest::rateCell_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("value");

    QTest::newRow("number") << "60"
                            << "60";
    QTest::newRow("blanks around") << " 7 "
                                   << "7";
    QTest::newRow("blanks within") << "1 2"
                                   << "12";
    // The digits before the first letter count. Text without any digits gives 0, not the 32767 of
    // a blank cell.
    QTest::newRow("a number and letters") << "12ab"
                                          << "12";
    QTest::newRow("letters only") << "ab"
                                  << "0";
    QTest::newRow("blank") << "  "
                           << "32767";
    QTest::newRow("negative") << "-5"
                              << "-5";
    // One below 32767, which marks a missing value and so cannot be typed as a number.
    QTest::newRow("highest") << "32766"
                             << "32766";
}

void EntryListsTest::rateCell()
{
    QFETCH(QString, cell);
    QFETCH(QString, value);

    ListSheet sheet(729, QString());
    sheet.show(1);
    // Grid row 3 is rate 1, and tenant index 1 makes the key "1|1". The cell goes into the first
    // time and the ratio, the two places marked %1 in the expected record. In the blank case this
    // empties the ratio shown as 100, and 32767 is stored.
    sheet.fill(3, {cell, QString(), QString(), QString(), cell});

    QVERIFY_RESULT(sheet.save(1));

    // The rate typed into alone gets a record.
    QCOMPARE(sheet.stored(), QStringList{QStringLiteral("1|1|%1|32767|32767|32767|%1").arg(value)});
}

void EntryListsTest::refusedRate_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("message");

    const QString range = QStringLiteral("is not a number this field can hold (-32768 to 32766)");
    // The refusal counts rows below the two header rows: grid row 4 is named row 3.
    QTest::newRow("too big") << 1 << "40000"
                             << "row 3, column TIME: \"40000\" " + range;
    QTest::newRow("the mark of no value") << 4 << "32767"
                                          << "row 3, column COST: \"32767\" " + range;
    QTest::newRow("too small") << 5 << "-40000"
                               << "row 3, column PCT: \"-40000\" " + range;
    // Refused rather than saved as 1, which reading up to the letter, as for "12ab", would give.
    QTest::newRow("exponent") << 2 << "1e9"
                              << "row 3, column COST: \"1e9\" " + range;
}

void EntryListsTest::refusedRate()
{
    QFETCH(int, col);
    QFETCH(QString, cell);
    QFETCH(QString, message);

    ListSheet sheet(729, rates());
    // Replaces two of the numbered texts with readable ones, so the message can be checked for its
    // row, column, cell and range.
    sheet.state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    sheet.state.gLangTexts.insert(
        9424, 0, QStringLiteral("is not a number this field can hold (%1 to %2)."));
    const QStringList before = sheet.stored();
    sheet.show(0);
    sheet.fill(2, {"1", "1", "1", "1", "1"}); // a change that would be written
    sheet.grid().setTextMatrix(4, col, cell);

    const Result<void> saved = sheet.save(0);

    QVERIFY(!saved);
    // Only the start is compared, because the texts in the data rows stop before the closing full
    // stop.
    QVERIFY2(saved.error().message.startsWith(QStringLiteral("MMC 729, ") + message),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(), before);
}

// Runs the refusal through a real sheet window: a failed save has to report once, write nothing,
// and leave both the typed text and the changed mark, so the user can correct the cell and save
// again.
void EntryListsTest::refusedRateKeepsTheSheetChanged()
{
    const QString layout = QStringLiteral(
        "INSERT INTO sheet_draw (mmc_no, selector_flags, fixed_cols, fixed_rows, col_count, "
        "row_count, default_col_width, default_row_height) VALUES (729, '10', 1, 2, 6, 4, 900, "
        "300);\n");
    WindowHarness h(layout + captions() + caption(729, 1, QStringLiteral("FIRST")) +
                        caption(729, 9, QStringLiteral("TIME")),
                    rates());
    h.state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    h.state.gLangTexts.insert(9424, 0, QStringLiteral("is out of range (%1 to %2)."));
    // The handlers have to be registered before the window opens, since opening already fills the
    // grid from the rate table.
    registerMmc720Family(h.workspace->registry());
    h.setList({mmcItem(729)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    const QStringList before = tableRows(h.state.gWorkDb, QStringLiteral("729"));
    // Takes the messages gathered while opening, so that the single one counted below comes from
    // the save.
    h.messages();

    Grid& grid = window->form().grdForm;
    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("60"));
    // Typed as a user would, since the next line relies on the edit marking the sheet as changed.
    // Grid row 3, column 3 is the second time of rate 1, reported as row 2, column TIME.
    typeInto(grid, 3, 3, QStringLiteral("99999"));
    QVERIFY(window->edit().gSheetChanged);
    window->ExcutetbrChildFunction(SheetWindow::Save);

    const QStringList shown = h.messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(
                 QStringLiteral("MMC 729, row 2, column TIME: \"99999\" is out of range")),
             qPrintable(shown.first()));
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("729")), before);
    QVERIFY(window->edit().gSheetChanged);
    QCOMPARE(grid.TextMatrix(3, 3), QStringLiteral("99999"));
}

// section() keeps the first two records of rates(), rate 3 and the rate 0 that counts, and drops
// the line break after them, which is added back before the next statement.
void EntryListsTest::ratesPrinted()
{
    // Tenant 1: rates 1 and 4 of the eight, rate 9 past them. Tenant 2 has
    // none; tenant 3 is not printed. Every rate prints as the sheet shows
    // it: no value blank, the ratio 100.
    ListSheet sheet(729, rates().section(u'\n', 0, 1) + u'\n' +
                             rateRow(0, 8, {"1", "1", "1", "1", "1"}) +
                             rateRow(2, 0, {"1", "1", "1", "1", "1"}));
    const QString indent(14, u' ');
    // Gives the three lines of one rate: the ratio, then a time and cost pair on each of two
    // indented lines. The time part is padded to 28 columns so that the costs line up.
    auto rate = [&indent](int number, const QString& ratio, const QStringList& values) {
        return QStringList{QStringLiteral("RATE %1 : RATIO : ").arg(number) + ratio,
                           indent + QString("1st TIME : " + values.at(0)).leftJustified(28) +
                               "1st COST : " + values.at(1),
                           indent + QString("2nd TIME : " + values.at(2)).leftJustified(28) +
                               "2nd COST : " + values.at(3)};
    };
    const QStringList none{"", "", "", ""};
    QStringList expected{"(#80001) "};
    expected << rate(1, "50", {"60", "10", "30", "5"});
    // The print runs over eight rates though the grid has four rows. With its heading a tenant
    // takes 1 + 8 * 3 = 25 lines, so 50 are expected in all.
    for (int number = 2; number <= 8; ++number)
        expected << (number == 4 ? rate(4, "100", {"5", "", "", "7"}) : rate(number, "100", none));
    expected << "(#80002) ";
    for (int number = 1; number <= 8; ++number)
        expected << rate(number, "100", none);

    QCOMPARE(sheet.printLines(), expected);
}

void EntryListsTest::ratesPreviewed()
{
    ListSheet sheet(729, rates());
    sheet.show(0);
    // Hides rates 2 and 3. The rates left keep their own numbers, 1 and 4, as the preview takes
    // them from the rows rather than counting what it prints.
    sheet.grid().setRowHeight(3, 0);
    sheet.grid().setRowHeight(4, 0);

    // Line labels come from the upper header row and TIME and COST from the lower one, so PCT does
    // not appear. A blank time still fills its ten columns, which keeps COST in place.
    QCOMPARE(sheet.previewLines(), (QStringList{
                                       "( RATE : 1 ) ",
                                       "FIRST            : TIME: 60        COST: 10",
                                       "NEXT             : TIME: 30        COST: 5",
                                       "RATIO            : 50",
                                       "( RATE : 4 ) ",
                                       "FIRST            : TIME: 5         COST: ",
                                       "NEXT             : TIME:           COST: 7",
                                       "RATIO            : 100",
                                   }));
}

VARNIK_TEST_MAIN(EntryListsTest)
} // namespace entry_lists_test
#include "entry_lists_test.moc"
