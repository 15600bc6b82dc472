// The entry tables of a tenant (732): a target by its kind (a station, a
// group from the kind's group base, a P number, a mark), refused when it
// cannot be stored; a table closed up on save; and the print of every
// table of both tenants in tenant 1's numbers.

#include <QtTest>

#include "support/test_main.h"

#include "mmc730_fixture.h"
#include "sheet/sheet_window.h"

namespace mmc730_entry_tables_test {

using mmc730test::Mmc730Sheet;

namespace {

// Stations 201 and 202 (201 is 301 in tenant 2), 302 in tenant 2 alone, and
// the station groups 501 (kind 1's group 1) and 505 (kind 30's group 5).
QString plan()
{
    // The first argument is the port, which is the number a station target stores; the last two
    // texts are its numbers in tenant 1 and tenant 2. A group's port is the kind's base plus the
    // group: 296 + 1 = 297 for kind 1 and 672 + 5 = 677 for kind 30.
    return planRow(10, 0, "201", "301") + planRow(11, 0, "202") + planRow(12, 0, QString(), "302") +
           planRow(297, 102, "501") + planRow(677, 102, "505");
}

// Builds one record of 732. Tenant, table and number all count from 0, while the sheet's rows
// count from 1, so number 0 shows in row 1. The code goes through sqlText to become an SQL
// literal, and it must hold no marker such as %5, because the later arg calls would fill it.
QString entry(int tenant, int table, int number, const QString& code, int kind, int target)
{
    return recordRows(732, {QStringLiteral("%1, %2, %3, %4, %5, %6")
                                .arg(tenant)
                                .arg(table)
                                .arg(number)
                                .arg(sqlText(code))
                                .arg(kind)
                                .arg(target)});
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each run builds its own sheet and records, so no test depends on what another one
// saved.
class Mmc730EntryTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void targetsRoundTrip_data();
    void targetsRoundTrip();
    void targetsRefused_data();
    void targetsRefused();
    void refusedInTheWindow();
    void kindChangedBesideItsTarget_data();
    void kindChangedBesideItsTarget();
    void tableClosesUp();
    void everyTablePrinted();
};

// Each row gives what is typed, the pair that must be stored and the text shown after opening
// again. The last differs from the typed text where the sheet has its own way of writing a target.
void Mmc730EntryTablesTest::targetsRoundTrip_data()
{
    // The column names must match the QFETCH names in targetsRoundTrip, and each row must give its
    // values in this order and with these types.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("stored"); // target_kind|target_no
    QTest::addColumn<QString>("shown");

    QTest::newRow("a station") << 1 << "STATION"
                               << "201"
                               << "1|10"
                               << "201";
    // The kind is kept although there is no target; 32767 stands in the record for the missing
    // number, and it shows as an empty cell.
    QTest::newRow("a blank target") << 1 << "STATION"
                                    << " "
                                    << "1|32767"
                                    << "";
    // 501 is port 297, and the record keeps only its distance from the base of kind 1: 297 - 296 =
    // 1.
    QTest::newRow("kind 2 on kind 1") << 1 << "GROUP"
                                      << "501"
                                      << "2|1"
                                      << "501";
    // The same rule with another base: 505 is port 677, and 677 - 672 = 5. A stored group
    // therefore has a meaning only together with the kind of the system.
    QTest::newRow("kind 2 on kind 30") << 30 << "GROUP"
                                       << "505"
                                       << "2|5"
                                       << "505";
    // P numbers are stored from 0 but typed and shown from 1, so P01 becomes 0 and P10 becomes 9.
    QTest::newRow("P01") << 1 << "P NUMBER"
                         << "P01"
                         << "6|0"
                         << "P01";
    QTest::newRow("P09") << 1 << "P NUMBER"
                         << "P09"
                         << "6|8"
                         << "P09";
    QTest::newRow("P10") << 1 << "P NUMBER"
                         << "P10"
                         << "6|9"
                         << "P10";
    // The leading zero may be left out when typing; the sheet shows the number with two digits
    // again.
    QTest::newRow("P5") << 1 << "P NUMBER"
                        << "P5"
                        << "6|4"
                        << "P05";
    // A mark has no number of its own: the kind says everything, the target is stored as 32767,
    // and the target cell repeats the kind's word.
    QTest::newRow("B") << 1 << "B"
                       << "B"
                       << "4|32767"
                       << "B";
    QTest::newRow("D") << 1 << "D"
                       << "D"
                       << "8|32767"
                       << "D";
    // An empty kind is stored as 0, and the number is still looked up as a station, here 202 on
    // port 11.
    QTest::newRow("no kind") << 1 << ""
                             << "202"
                             << "0|11"
                             << "202";
}

// Types an entry into a table without records, saves it and opens the table again, so that the
// last check reads the stored record and not the cells typed.
void Mmc730EntryTablesTest::targetsRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QString, word);
    QFETCH(QString, target);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Mmc730Sheet sheet(plan() + entry(0, 1, 0, "OLD", 1, 11), kind);
    sheet.open(732, 0, 2);
    sheet.type(1, 1, "A1");
    sheet.type(1, 2, word);
    sheet.type(1, 3, target);

    QVERIFY_RESULT(sheet.saveAs(732, 0, 2));

    // The record of table 1 is compared as well: saving table 2 must not touch its neighbour.
    QCOMPARE(sheet.stored(732), (QStringList{"0|1|0|OLD|1|11", "0|2|0|A1|" + stored}));
    sheet.open(732, 0, 2);
    QCOMPARE(sheet.shown().first(), "1|A1|" + word + u'|' + shown);
}

// Each row has one cell that cannot be stored, and the message must name its row, its column and
// the text typed. The kind is a parameter because it decides whether a group can be stored at all.
void Mmc730EntryTablesTest::targetsRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("message");

    // 302 exists in the plan, on port 12, but only as a number of tenant 2; a target is looked up
    // among the numbers of the tenant being saved.
    QTest::newRow("a number of tenant 2 alone")
        << 1 << "STATION"
        << "302"
        << "MMC 732, row 1, column TARGET: \"302\" is no station number of this tenant.";
    QTest::newRow("a number of no tenant")
        << 1 << "STATION"
        << "999"
        << "MMC 732, row 1, column TARGET: \"999\" is no station number of this tenant.";
    QTest::newRow("P without a number")
        << 1 << "P NUMBER"
        << "P"
        << "MMC 732, row 1, column TARGET: \"P\" is not a number this field can hold (1 to 99).";
    // P00 has digits but lies below the range: storing the number less one would give -1.
    QTest::newRow("P00") << 1 << "P NUMBER"
                         << "P00"
                         << "MMC 732, row 1, column TARGET: \"P00\" is not a number this field "
                            "can hold (1 to 99).";
    // A group counts from the base: a station below it would come back as
    // another number. (The entry shows 201: typed, another station.)
    QTest::newRow("a station as a group")
        << 1 << "GROUP"
        << "202"
        << "MMC 732, row 1, column TARGET: \"202\" is no station number of this tenant.";
    // 501 is in the plan here too, so the refusal comes from kind 22 having no group base and not
    // from an unknown number.
    QTest::newRow("a group on a kind without groups")
        << 22 << "GROUP"
        << "501"
        << "MMC 732, row 1, column TARGET: \"501\" is no station number of this tenant.";
    // The target 201 is valid, so the kind word alone stops the save and the message names the
    // column KIND.
    QTest::newRow("no kind word") << 1 << "PAGER"
                                  << "201"
                                  << "MMC 732, row 1, column KIND: \"PAGER\" is not one of the "
                                     "words this column takes.";
}

void Mmc730EntryTablesTest::targetsRefused()
{
    QFETCH(int, kind);
    QFETCH(QString, word);
    QFETCH(QString, target);
    QFETCH(QString, message);
    Mmc730Sheet sheet(plan() + entry(0, 0, 0, "OLD", 1, 10), kind);
    sheet.open(732);
    sheet.type(1, 1, "A1");
    sheet.type(1, 2, word);
    sheet.type(1, 3, target);

    const Result<void> saved = sheet.saveAs(732);

    QVERIFY(!saved);
    QCOMPARE(saved.error().message, message);
    // A refused save writes nothing, not even the valid code A1 typed into the same row.
    QCOMPARE(sheet.stored(732), QStringList{"0|0|0|OLD|1|10"});
}

// Takes the refusal through the window's own save command, to check what the user is told and that
// the edit is still there afterwards.
void Mmc730EntryTablesTest::refusedInTheWindow()
{
    WindowHarness h(sheetInfoSource(QStringLiteral("mmc730.sql")),
                    plan() + entry(0, 0, 0, "OLD", 1, 10));
    registerMmc730Family(h.workspace->registry());
    h.state.gLangTexts = mmc730test::familyTexts();
    h.setList({mmcItem(732)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    SheetForm& form = window->form();
    h.messages();

    form.grdForm.setTextMatrix(1, 3, "302");
    // The cell is written straight into the grid, so the test marks the sheet as changed itself.
    form.edit.gSheetChanged = true;
    window->ExcutetbrChildFunction(SheetWindow::Save);

    // The save's failure (text 2252) and the refused cell.
    QCOMPARE(h.messages(),
             QStringList{"#2252\r\nMMC 732, row 1, column TARGET: \"302\" is no station number "
                         "of this tenant."});
    // After the failure the sheet still counts as changed and keeps the text typed, so it can be
    // corrected and saved again; the record stays as it was.
    QVERIFY(form.edit.gSheetChanged);
    QCOMPARE(form.grdForm.TextMatrix(1, 3), QStringLiteral("302"));
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("732")), QStringList{"0|0|0|OLD|1|10"});
}

// Here only the kind word is typed, and the target cell still holds what opening put there. The
// two rules: a shown target is converted to the new kind, or else its stored number is carried
// over unchanged.
void Mmc730EntryTablesTest::kindChangedBesideItsTarget_data()
{
    // The entry column is a piece of SQL and not two numbers, so that a row can also give NULL as
    // the target.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("entry"); // target_kind, target_no stored
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // The target the cell shows is read under the new kind where it can be.
    QTest::newRow("a group's station as a group") << 1 << "1, 297"
                                                  << "GROUP"
                                                  << "2|1"
                                                  << "501";
    // The cell shows 505, which read as a station is its port 677; the stored 5 is not carried
    // over.
    QTest::newRow("a group as a station") << 30 << "2, 5"
                                          << "STATION"
                                          << "1|677"
                                          << "505";
    // Where it cannot, the stored number stays as it was: the kind word
    // alone changes, and the target shows as the new kind reads it.
    QTest::newRow("a station below the base as a group") << 1 << "1, 10"
                                                         << "GROUP"
                                                         << "2|10"
                                                         << "";
    QTest::newRow("a station as a group on a kind without groups") << 22 << "1, 10"
                                                                   << "GROUP"
                                                                   << "2|10"
                                                                   << "";
    // P10 is stored as 9. As a station that would be port 9, which has no number in the plan, so
    // the cell is blank while the record keeps 9.
    QTest::newRow("a P number as a station") << 1 << "6, 9"
                                             << "STATION"
                                             << "1|9"
                                             << "";
    QTest::newRow("a mark as a station") << 1 << "4, 32767"
                                         << "STATION"
                                         << "1|32767"
                                         << "";
    // A Null target stays Null and is not turned into 32767, although both show as an empty cell.
    QTest::newRow("a Null target as a group") << 1 << "1, NULL"
                                              << "GROUP"
                                              << "2|<null>"
                                              << "";
}

// The fetched entry hides the function of that name, so the records are built with recordRows
// directly. The second record, NEXT, must come through the save unchanged.
void Mmc730EntryTablesTest::kindChangedBesideItsTarget()
{
    QFETCH(int, kind);
    QFETCH(QString, entry);
    QFETCH(QString, word);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    Mmc730Sheet sheet(plan() + recordRows(732, {"0, 0, 0, 'OLD', " + entry}) +
                          recordRows(732, {"0, 0, 1, 'NEXT', 1, 11"}),
                      kind);
    sheet.open(732);
    sheet.type(1, 2, word);

    QVERIFY_RESULT(sheet.saveAs(732));

    QCOMPARE(sheet.stored(732), (QStringList{"0|0|0|OLD|" + stored, "0|0|1|NEXT|1|11"}));
    sheet.open(732);
    QCOMPARE(sheet.shown().mid(0, 2),
             (QStringList{"1|OLD|" + word + u'|' + shown, "2|NEXT|STATION|202"}));
}

void Mmc730EntryTablesTest::tableClosesUp()
{
    // Tenant 2's own table and tenant 1's table 2 stay. Port 12 has no
    // number in tenant 1: its blank cell keeps it.
    Mmc730Sheet sheet(plan() + entry(0, 0, 0, "A", 1, 10) + entry(0, 0, 1, "B1", 1, 12) +
                      entry(0, 0, 2, "C", 4, 32767) + entry(1, 0, 0, "T2", 1, 10) +
                      entry(0, 1, 0, "X", 6, 3));
    sheet.open(732);
    QCOMPARE(sheet.shown().mid(0, 4),
             (QStringList{"1|A|STATION|201", "2|B1|STATION|", "3|C|B|B", "4|||"}));
    // Row 1 loses its code and so its entry; F is typed in row 6, beyond the empty rows 4 and 5.
    // After the save B1, C and F must stand in rows 1 to 3.
    sheet.type(1, 1, "");
    sheet.type(6, 1, "F");

    QVERIFY_RESULT(sheet.saveAs(732));

    // B1 moves from record 1 to record 0 and takes its port 12 along, though its target cell was
    // blank. F was given neither kind nor target and gets 0 and 32767.
    QCOMPARE(sheet.stored(732), (QStringList{"0|0|0|B1|1|12", "0|0|1|C|4|32767", "0|0|2|F|0|32767",
                                             "1|0|0|T2|1|10", "0|1|0|X|6|3"}));
    sheet.open(732);
    QCOMPARE(sheet.shown().mid(0, 4), (QStringList{"1|B1|STATION|", "2|C|B|B", "3|F||", "4|||"}));

    // With no code left the table keeps one record without one.
    for (const int row : {1, 2, 3})
        sheet.type(row, 1, " ");
    QVERIFY_RESULT(sheet.saveAs(732));
    // A code of one space counts as blank. Only the first record is compared, because those of
    // tenant 2 and of table 2 follow it.
    QCOMPARE(sheet.stored(732).first(), QStringLiteral("0|0|0|<null>|0|32767"));
    sheet.open(732);
    QCOMPARE(sheet.shown().first(), QStringLiteral("1|||"));
}

// The records are given out of order on purpose of the checks: BB, number 1, comes before A1,
// number 0, yet prints second, and A2 repeats number 0 after A1 and does not print.
void Mmc730EntryTablesTest::everyTablePrinted()
{
    // Each table prints as its sheet shows it: tenant 2 in its own numbers,
    // the kind word of every entry, a mark kind with a target as that
    // target's number, an entry by its first record alone, no entry 255 or
    // 32767, and a table without records as its heading alone.
    Mmc730Sheet sheet(plan() + entry(0, 1, 1, "BB", 4, 10) + entry(0, 1, 0, "A1", 2, 1) +
                      entry(0, 1, 0, "A2", 1, 10) + entry(0, 1, 32767, "NONE", 1, 10) +
                      entry(0, 1, 255, "GONE", 1, 10) + entry(1, 11, 0, "T2", 1, 10) +
                      entry(1, 11, 1, "P", 6, 11) + entry(1, 11, 2, "", 0, 32767));

    QStringList expected{"[ TITLE ]"};
    for (int tenant = 1; tenant <= 2; ++tenant) {
        // Every one of the 2 x 12 = 24 headings is expected, in tenant order and then table order,
        // whether the table has entries or not.
        for (int table = 1; table <= 12; ++table) {
            expected << QStringLiteral("(TENANT%1   TABLE : %2 ) ")
                            .arg(tenant)
                            .arg(table, 2, 10, QChar(u'0'));
            // Headings count from 1 and records from 0, so the records of table 1 print under
            // TABLE : 02 and those of table 11 under TABLE : 12.
            if (tenant == 1 && table == 2)
                expected << "(  1) CODE : A1                KIND : GROUP             TARGET : 501"
                         << "(  2) CODE : BB                KIND : B                 TARGET : 201";
            else if (tenant == 2 && table == 12)
                expected << "(  1) CODE : T2                KIND : STATION           TARGET : 301"
                         << "(  2) CODE : P                 KIND : P NUMBER          TARGET : P12"
                         << "(  3) CODE :                   KIND :                   TARGET : ";
        }
    }
    expected << ""
             << "";
    QCOMPARE(printedSection(sheet, 732), expected);
}

VARNIK_TEST_MAIN(Mmc730EntryTablesTest)
} // namespace mmc730_entry_tables_test
#include "mmc730_entry_tables_test.moc"
