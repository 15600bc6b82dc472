// The UCD group sheet 607: a row per station group of type 2 of the
// tenant, its settings by the column rules (destinations as P codes, group
// stations or stations; columns 20 and 22 by kind, version and country);
// the save that rewrites the tenant's records and refuses what it cannot
// store.

#include <QtTest>

#include "support/test_main.h"

#include "ucd_fixture.h"

namespace mmc600_ucd_groups_test {

using namespace mmc600test;

namespace {

// Group 1 of tenant 1 with a record of `fields`, group 9 without one.
QString oneRecord(int kind, const QString& fields)
{
    // Group 1 carries the record under test; group 9 is a UCD group with no row in 607, so one
    // sheet holds both a stored row and a default row. The port base depends on the kind, and the
    // plan has to use the same base for 501 and 509 to be found.
    return ucdPlan(GroupPortBase(kind)) + ucdGroup(kind, 0, 1) + ucdGroup(kind, 0, 9) +
           ucdRecord(0, 1, ucdFields(fields));
}

// The cells of columns 2 to 22 of a row, joined by "|".
QString valueCells(const Grid& grid, int row)
{
    QStringList cells;
    // Column c ends up at index c - 2 once the text is split again: column 4 is at(2) and column
    // 13 is at(11). Empty cells keep their place between the bars.
    for (int col = 2; col <= 22; ++col)
        cells << grid.TextMatrix(row, col);
    return cells.join(u'|');
}

} // namespace

// Tests share one pattern: m_sheet is given SQL rows, a kind and optionally a version and country,
// show(607) fills the grid, and cell() and typeIn() find the row by group number instead of
// position. typeIn() only changes the grid text; the table is touched by save(), so tests of
// stored values must save before they look.
class UcdGroupsTest : public QObject
{
    Q_OBJECT

    KeptSheet<UcdSheet> m_sheet;

private slots:
    void columnShown_data();
    void columnShown();
    void columnsNoRecordKeepsHidden_data();
    void columnsNoRecordKeepsHidden();
    void rowsAreTheUcdGroups();
    void groupWithoutRecordShowsDefaults();
    void groupGivenARecordShowsAsBefore();
    void secondTenantNumbers();

    void cellStored_data();
    void cellStored();
    void saveRefused_data();
    void saveRefused();
    void blanksRoundTrip();
    void otherTenantUntouched();
    void oneEditChangesItsFieldAlone_data();
    void oneEditChangesItsFieldAlone();
    void destinationEditChangesItsFieldAlone_data();
    void destinationEditChangesItsFieldAlone();
    void unnumberedReferencesKept();
};

// Fields and columns share their numbers except for the first destination, where they are crossed:
// column 6 shows the kind kept in field 7, and column 7 shows the destination kept in field 6. So
// "7=6,6=8" is kind 6 (P code) with destination 8.
void UcdGroupsTest::columnShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("shown");

    // Field 2 is stored one below what is shown: 0 shows 1 and 61 shows 62. 255 counts as empty
    // and shows the default 61, not 256.
    QTest::newRow("2: 0 shows 1") << 12 << 212 << 0 << "2=0" << 2 << "1";
    QTest::newRow("2: empty shows 61") << 12 << 212 << 0 << "2=255" << 2 << "61";
    QTest::newRow("2: 61 shows 62") << 12 << 212 << 0 << "2=61" << 2 << "62";
    QTest::newRow("3: Null shows 62") << 12 << 212 << 0 << "" << 3 << "62";
    QTest::newRow("5: 10 is *") << 12 << 212 << 0 << "5=10" << 5 << "*";
    QTest::newRow("5: 11 is #") << 12 << 212 << 0 << "5=11" << 5 << "#";
    QTest::newRow("5: 12 as stored") << 12 << 212 << 0 << "5=12" << 5 << "12";
    QTest::newRow("6: P code word") << 12 << 212 << 0 << "7=6,6=8" << 6 << "P CODE";
    // P codes are stored from zero and shown from one with two digits, so 8 shows P09 and 9 shows
    // P10, where the padding ends.
    QTest::newRow("7: P09") << 12 << 212 << 0 << "7=6,6=8" << 7 << "P09";
    QTest::newRow("7: P10") << 12 << 212 << 0 << "7=6,6=9" << 7 << "P10";
    // The same field 6 is read by its kind: under kind 2 the value 3 is group 3, numbered 531,
    // while under kind 1 the value 2 is the station port numbered 202.
    QTest::newRow("7: a group") << 12 << 212 << 0 << "7=2,6=3" << 7 << "531";
    QTest::newRow("7: a station") << 12 << 212 << 0 << "7=1,6=2" << 7 << "202";
    // No destination shows the word the column offers for none, as the
    // print says it.
    QTest::newRow("7: no kind") << 12 << 212 << 0 << "7=0,6=2" << 7 << "None";
    // Field 6 is Null here, so a kind that is set does not by itself give a destination.
    QTest::newRow("7: a kind, no destination") << 12 << 212 << 0 << "7=1" << 7 << "None";
    QTest::newRow("6: no kind") << 12 << 212 << 0 << "7=255,6=2" << 6 << "";
    // Port 4 exists as a stored reference but has no number in tenant 1, so there is nothing to
    // show for it.
    QTest::newRow("7: port without a number") << 12 << 212 << 0 << "7=1,6=4" << 7 << "None";
    QTest::newRow("11: empty") << 12 << 212 << 0 << "11=255" << 11 << "ON";
    QTest::newRow("11: 2") << 12 << 212 << 0 << "11=2" << 11 << "REPEAT";
    // 2000 and 32767 are special values of field 13, for all and for none; a small value such as 3
    // is a station port, here 203.
    QTest::newRow("13: 2000") << 12 << 212 << 0 << "13=2000" << 13 << "All";
    QTest::newRow("13: none") << 12 << 212 << 0 << "13=32767" << 13 << "None";
    QTest::newRow("13: a station") << 12 << 212 << 0 << "13=3" << 13 << "203";
    QTest::newRow("13: no number in the tenant") << 12 << 212 << 0 << "13=4" << 13 << "None";
    QTest::newRow("20: empty at 212") << 12 << 212 << 0 << "20=255" << 20 << "OFF";
    QTest::newRow("20: at 212") << 12 << 212 << 0 << "20=1" << 20 << "ON";
    // The field is stored as 1 in this row as well, so the blank comes from the version: kind 12
    // shows column 20 at 212 but not at 211. Kind 5 shows it as early as 107.
    QTest::newRow("20: at 211") << 12 << 211 << 0 << "20=1" << 20 << "";
    QTest::newRow("20: kind 5 at 107") << 5 << 107 << 0 << "20=1" << 20 << "ON";
    QTest::newRow("21: at 211") << 12 << 211 << 0 << "21=1" << 21 << "ON";
    QTest::newRow("22: at 212") << 12 << 212 << 0 << "22=5" << 22 << "5";
    // Column 22 depends on the country too: the same record at 212 shows 5 for country 0 and a
    // blank for country 1.
    QTest::newRow("22: at 212, country 1") << 12 << 212 << 1 << "22=5" << 22 << "";
    QTest::newRow("22: at 211") << 12 << 211 << 0 << "22=5" << 22 << "";
    QTest::newRow("kind 17: 20 never") << 17 << 303 << 0 << "20=1" << 20 << "";
    // Kind 17 keeps its station groups in 6011 instead of 601, which ucdGroup() chooses; the row
    // proves that a group destination is still found there.
    QTest::newRow("kind 17: a group") << 17 << 303 << 0 << "7=2,6=9" << 7 << "509";
}

void UcdGroupsTest::columnShown()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(int, country);
    QFETCH(QString, fields);
    QFETCH(int, col);
    QFETCH(QString, shown);

    UcdSheet& sheet = m_sheet(kind, oneRecord(kind, fields), version, country);
    sheet.show(607);
    // The station number is checked first, so that a wrong port base or a missing plan row fails
    // here and is not mistaken for a wrong column rule.
    QCOMPARE(sheet.cell(1, 1), QStringLiteral("501"));
    QCOMPARE(sheet.cell(1, col), shown);
}

void UcdGroupsTest::columnsNoRecordKeepsHidden_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("hidden"); // of columns 20 and 22

    QTest::newRow("kind 12 at 211") << 12 << 211 << 0 << "20,22";
    QTest::newRow("kind 12 at 212") << 12 << 212 << 0 << "";
    QTest::newRow("kind 12 at 212, country 1") << 12 << 212 << 1 << "22";
    QTest::newRow("kind 5") << 5 << kCurrentDbVersion << 0 << "22";
    QTest::newRow("kind 17") << 17 << kCurrentDbVersion << 0 << "20,22";
}

// A column no record of the kind and version keeps takes no typing: it
// is hidden, as what it would take could not be stored.
void UcdGroupsTest::columnsNoRecordKeepsHidden()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(int, country);
    QFETCH(QString, hidden);

    // Both fields are stored for each kind and version, so a hidden column follows from the column
    // rules and not from a lack of values.
    UcdSheet& sheet = m_sheet(kind, oneRecord(kind, "20=1,22=5"), version, country);
    sheet.show(607);
    QStringList shownHidden;
    // A column counts as hidden when its width is 0; the list is built in column order, which is
    // why the expected text reads "20,22".
    for (const int col : {20, 22})
        if (sheet.grid().ColWidth(col) == 0)
            shownHidden << QString::number(col);
    QCOMPARE(shownHidden.join(u','), hidden);
    // Column 21 lies between the two and has to stay visible in each case, so hiding must not
    // spread to a neighbour.
    QVERIFY(sheet.grid().ColWidth(21) != 0);
}

void UcdGroupsTest::rowsAreTheUcdGroups()
{
    // Group 3 is of type 1, group 5 of tenant 2 and a group without a
    // number: none of them gets a row.
    const int base = GroupPortBase(5);
    // Rows come from the station groups and not from 607: group 3 has a record but the wrong type
    // and gets no row, while groups 1 and 9 have no record and get theirs.
    UcdSheet& sheet =
        m_sheet(5, ucdPlan(base) + ucdGroup(5, 0, 9) + ucdGroup(5, 0, 3, 1) + ucdGroup(5, 1, 5) +
                       ucdGroup(5, 0, 1) +
                       "INSERT INTO \"601\" (tenant_no, grp_no, type) VALUES (0, NULL, 2);\n" +
                       ucdRecord(0, 3, {}));
    sheet.show(607);
    QStringList rows;
    for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row)
        rows << sheet.grid().TextMatrix(row, 0) + u':' + sheet.grid().TextMatrix(row, 1);
    // Group 9 is inserted before group 1. Sorting keeps the test to which rows exist and leaves
    // their order open.
    rows.sort();
    QCOMPARE(rows, (QStringList{"1:501", "9:509"}));
}

void UcdGroupsTest::groupWithoutRecordShowsDefaults()
{
    // On kind 12 at 211 a record's columns 20 and 22 stay empty, and so do
    // those of a group without one.
    UcdSheet& sheet = m_sheet(12, oneRecord(12, ""), 211);
    sheet.show(607);
    // The text covers columns 2 to 22: 61, 62 and 99 are columns 2 to 4, the first None is column
    // 7, and the last three places are 20 (blank), 21 (OFF) and 22 (blank). On kind 5, in
    // blanksRoundTrip(), column 20 reads OFF instead.
    QCOMPARE(valueCells(sheet.grid(), sheet.groupRow(9)),
             QStringLiteral("61|62|99|||None|10|10|10|ON|ON|None|ON|||ON||||OFF|"));
}

void UcdGroupsTest::groupGivenARecordShowsAsBefore()
{
    // Given its record by a changed cell, a group shows its other cells as
    // before, the second destination's word for no port among them.
    UcdSheet& sheet = m_sheet(5, oneRecord(5, ""));
    sheet.show(607);
    const QStringList before = valueCells(sheet.grid(), sheet.groupRow(9)).split(u'|');
    sheet.typeIn(9, 4, "5");
    QVERIFY(sheet.save(607));
    // Showing the sheet again replaces the typed grid text with what the new record yields;
    // without it the comparison would only see the old cells.
    sheet.show(607);
    QStringList after = valueCells(sheet.grid(), sheet.groupRow(9)).split(u'|');
    QCOMPARE(after.at(2), QStringLiteral("5"));
    QCOMPARE(after.at(11), QStringLiteral("None"));
    // Index 2 is column 4, the one cell that was meant to change. Putting its old text back lets a
    // single comparison cover the other twenty.
    after[2] = before.at(2);
    QCOMPARE(after, before);
}

void UcdGroupsTest::secondTenantNumbers()
{
    // Tenants count from 0 in the tables, so tenant 1 here is the second one. Ports are shared
    // between tenants but numbered separately: port 2 is 202 in the first tenant and 2202 in the
    // second.
    UcdSheet& sheet = m_sheet(5, ucdPlan(GroupPortBase(5)) + ucdGroup(5, 1, 1) +
                                     ucdRecord(1, 1, ucdFields("7=1,6=2,13=1")));
    sheet.show(607, 1);
    QCOMPARE(sheet.cell(1, 1), QStringLiteral("2501"));
    QCOMPARE(sheet.cell(1, 7), QStringLiteral("2202"));
    QCOMPARE(sheet.cell(1, 13), QStringLiteral("2201"));
}

void UcdGroupsTest::cellStored_data()
{
    // "word" is the kind for column 6 and is used only when col is 7. "field" is the field
    // compared afterwards, which for column 7 may be 6 (destination) or 7 (kind). "<null>" is how
    // a stored Null reads.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");

    // A blank stores the default in its stored form: 60 shows as 61, just as a typed 5 is stored
    // as 4.
    QTest::newRow("2 blank") << 5 << 2 << ""
                             << "" << 2 << "60";
    QTest::newRow("2 typed") << 5 << 2 << ""
                             << "5" << 2 << "4";
    // The typed text is a single space, which has to count as blank; 61 then shows as the default
    // 62.
    QTest::newRow("3 blank") << 5 << 3 << ""
                             << " " << 3 << "61";
    // A blank typed over the blank a Null shows leaves the Null.
    QTest::newRow("4 blank") << 5 << 4 << ""
                             << "" << 4 << "<null>";
    QTest::newRow("5 *") << 5 << 5 << ""
                         << "*" << 5 << "10";
    QTest::newRow("5 #") << 5 << 5 << ""
                         << "#" << 5 << "11";
    // Digits in column 5 are stored as they are, without the shift by one of columns 2 and 3; only
    // * and # are turned into 10 and 11.
    QTest::newRow("5 7") << 5 << 5 << ""
                         << "7" << 5 << "7";
    QTest::newRow("5 blank") << 5 << 5 << ""
                             << "" << 5 << "<null>";
    QTest::newRow("P01") << 5 << 7 << "P CODE"
                         << "P01" << 6 << "0";
    QTest::newRow("P09") << 5 << 7 << "P CODE"
                         << "P09" << 6 << "8";
    QTest::newRow("P10") << 5 << 7 << "P CODE"
                         << "P10" << 6 << "9";
    // The result fits reading just two digits after the P: 12, less one, gives 11. The third digit
    // neither changes the value nor refuses the save.
    QTest::newRow("P123") << 5 << 7 << "P CODE"
                          << "P123" << 6 << "11";
    QTest::newRow("P code kind") << 5 << 7 << "P CODE"
                                 << "P01" << 7 << "6";
    QTest::newRow("a group on kind 5") << 5 << 7 << "GROUP"
                                       << "531" << 6 << "3";
    QTest::newRow("a station") << 5 << 7 << "STATION"
                               << "202" << 6 << "2";
    // Without a kind the typed 202 is not looked up: the destination becomes 32767, the value for
    // none, and the next row checks that the kind becomes 0. The save still succeeds.
    QTest::newRow("blank kind") << 5 << 7 << ""
                                << "202" << 6 << "32767";
    QTest::newRow("blank kind stores 0") << 5 << 7 << ""
                                         << "202" << 7 << "0";
    QTest::newRow("8 blank") << 5 << 8 << ""
                             << "" << 8 << "<null>";
    QTest::newRow("11 word") << 5 << 11 << ""
                             << "REPEAT" << 11 << "2";
    QTest::newRow("11 blank") << 5 << 11 << ""
                              << "" << 11 << "0";
    QTest::newRow("13 All") << 5 << 13 << ""
                            << "All" << 13 << "2000";
    // The word None leaves the Null the record began with, while the blank of the next row writes
    // 32767. Both mean no destination, but they are not interchangeable in the table.
    QTest::newRow("13 None") << 5 << 13 << ""
                             << "None" << 13 << "<null>";
    QTest::newRow("13 blank") << 5 << 13 << ""
                              << "" << 13 << "32767";
    QTest::newRow("13 a station") << 5 << 13 << ""
                                  << "203" << 13 << "3";
    QTest::newRow("15 blank") << 5 << 15 << ""
                              << "" << 15 << "<null>";
    QTest::newRow("20 kind 5") << 5 << 20 << ""
                               << "ON" << 20 << "1";
    QTest::newRow("20 kind 12 at 303") << 12 << 20 << ""
                                       << "ON" << 20 << "1";
    // Blanks are stored column by column: 255 here, 0 in column 11, and in columns 8 and 15 the
    // Null stays.
    QTest::newRow("21 blank") << 5 << 21 << ""
                              << "" << 21 << "255";
    // Kind 5 does not show column 22, so text put into its cell is passed over without an error
    // and the field stays Null.
    QTest::newRow("22 kind 5 not written") << 5 << 22 << ""
                                           << "7" << 22 << "<null>";
    QTest::newRow("22 kind 12") << 12 << 22 << ""
                                << "7" << 22 << "7";
}

void UcdGroupsTest::cellStored()
{
    QFETCH(int, kind);
    QFETCH(int, col);
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(QString, stored);

    // Only fields 6 and 7 are set, so each other field starts as Null and an expected "<null>"
    // means that the save left it alone.
    UcdSheet& sheet = m_sheet(kind, oneRecord(kind, "7=1,6=1"));
    sheet.show(607);
    // How column 7 is stored depends on the kind beside it, so the word goes into column 6 first.
    // It is typed even when empty, since the record's own kind would otherwise stay in the cell.
    if (col == 7)
        sheet.typeIn(1, 6, word);
    sheet.typeIn(1, col, typed);
    QVERIFY(sheet.save(607));
    QCOMPARE(sheet.storedField(607, 0, 1, field), stored);
}

void UcdGroupsTest::saveRefused_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("no item word")
        << 11 << "MAYBE"
        << "MMC 607, row 1, column LOGOUT: \"MAYBE\" is not one of the words this column takes.";
    // GROUP is a valid word in column 6, where it stores 2; the check therefore has to go by the
    // list of the column and not by all words known to the sheet.
    QTest::newRow("a destination kind in an option column")
        << 12 << "GROUP"
        << "MMC 607, row 1, column ALERT: \"GROUP\" is not one of the words this column takes.";
    QTest::newRow("a number the plan lacks")
        << 13 << "299"
        << "MMC 607, row 1, column NIGHT DEST: \"299\" is no station number of this tenant.";
    QTest::newRow("a destination the plan lacks")
        << 7 << "299"
        << "MMC 607, row 1, column DEST: \"299\" is no station number of this tenant.";
    // The range ends at 254, one below the 255 that other fields here use for empty.
    QTest::newRow("a number out of range")
        << 4 << "300"
        << "MMC 607, row 1, column COUNT: \"300\" is not a number this field can hold (0 to "
           "254).";
}

void UcdGroupsTest::saveRefused()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    // The second tenant's record is there so that the comparison at the end covers rows that the
    // shown tenant does not own.
    UcdSheet& sheet = m_sheet(5, oneRecord(5, "2=3,7=1,6=1,13=2") + ucdRecord(1, 1, {}));
    const QStringList before = sheet.stored(607);
    sheet.show(607);
    sheet.typeIn(1, col, typed);
    const Result<void> saved = sheet.save(607);
    QVERIFY(!saved);
    // simplified() trims and folds runs of white space, so spacing inside a column heading does
    // not decide the test; the words and their order still do.
    QCOMPARE(saved.error().message.simplified(), message.simplified());
    // A refusal must leave the whole table as it was: the checks have to come before any record is
    // rewritten, or the old records would be lost.
    QCOMPARE(sheet.stored(607), before);
}

void UcdGroupsTest::blanksRoundTrip()
{
    UcdSheet& sheet = m_sheet(5, oneRecord(5, ""));
    sheet.show(607);
    sheet.typeIn(1, 2, "");
    sheet.typeIn(1, 3, "");
    QVERIFY(sheet.save(607));
    sheet.show(607);
    // The blanks were stored as 60 and 61 and show one higher, which is the same text that the
    // Null fields showed before.
    QCOMPARE(sheet.cell(1, 2), QStringLiteral("61"));
    QCOMPARE(sheet.cell(1, 3), QStringLiteral("62"));
    // Group 9 had no record and, left as shown, gets none: it shows its
    // defaults again.
    QCOMPARE(sheet.stored(607, 0, 9), QString());
    QCOMPARE(valueCells(sheet.grid(), sheet.groupRow(9)),
             QStringLiteral("61|62|99|||None|10|10|10|ON|ON|None|ON|||ON|||OFF|OFF|"));
}

void UcdGroupsTest::otherTenantUntouched()
{
    // Group 3 has a record in 607 but no station group in 601, and the other extra record belongs
    // to tenant 2; neither has a row on the sheet shown.
    UcdSheet& sheet = m_sheet(5, oneRecord(5, "2=3") + ucdRecord(0, 3, {}) +
                                     ucdRecord(1, 1, ucdFields("2=5,13=1")));
    const QString tenant2 = sheet.stored(607, 1, 1);
    const QStringList before = sheet.stored(607);
    sheet.show(607);
    QVERIFY(sheet.save(607));
    QCOMPARE(sheet.stored(607), before);
    // Group 3 is no UCD group any more: the sheet does not show it, and a
    // changed sheet keeps its record.
    const QString group3 = sheet.stored(607, 0, 3);
    // The shown text is typed back: field 2 holds 3, the cell shows 4, and saving 4 has to give 3
    // again. A shift applied twice or left out would show up here.
    sheet.typeIn(1, 2, sheet.cell(1, 2));
    QVERIFY(sheet.save(607));
    QCOMPARE(sheet.stored(607, 0, 3), group3);
    QCOMPARE(sheet.storedField(607, 0, 1, 2), QStringLiteral("3"));
    QCOMPARE(sheet.stored(607, 1, 1), tenant2);
}

// Only columns whose number equals that of their field may be used here; columns 6 and 7 are
// crossed and have a test of their own.
void UcdGroupsTest::oneEditChangesItsFieldAlone_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("col"); // of group 1, which is field `col`
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("kind 5: 22 not shown") << 5 << kCurrentDbVersion << 0 << 4 << "6"
                                          << "6";
    QTest::newRow("kind 12 at 211: 20 and 22 not shown") << 12 << 211 << 0 << 2 << "8"
                                                         << "7";
    QTest::newRow("kind 12 at 212, country 1: 22 not shown") << 12 << 212 << 1 << 21 << "OFF"
                                                             << "0";
    QTest::newRow("kind 17: 20 and 22 not shown") << 17 << kCurrentDbVersion << 0 << 13 << "203"
                                                  << "3";
    QTest::newRow("kind 12 at 212: 22 shown") << 12 << 212 << 0 << 22 << "4"
                                              << "4";
}

// One changed cell changes its field of its group's first record alone:
// the fields the sheet does not show, the other groups' records, a second
// record of the group and the records of groups it does not show stay.
void UcdGroupsTest::oneEditChangesItsFieldAlone()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(int, country);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    const QString settings = "2=3,4=5,7=1,6=2,11=1,13=2,14=1,15=3,20=1,21=1,22=7";
    // The order of the records matters: the one for group 1 comes first and is the one expected to
    // change, while the fourth is a second record of the same group with other values and must
    // survive.
    UcdSheet& sheet = m_sheet(
        kind,
        ucdPlan(GroupPortBase(kind)) + ucdGroup(kind, 0, 1) + ucdGroup(kind, 0, 3) +
            ucdGroup(kind, 0, 9, 1) + ucdRecord(0, 1, ucdFields(settings)) +
            ucdRecord(0, 3, ucdFields("2=4,20=0,22=9")) + ucdRecord(0, 9, ucdFields("20=1,22=7")) +
            ucdRecord(0, 1, ucdFields("2=9,20=0,22=0")) + ucdRecord(1, 1, ucdFields("20=1,22=5")),
        version, country);
    QStringList expected = sheet.stored(607);
    sheet.show(607);
    // Two rows, for groups 1 and 3: group 9 is of type 1, and the second record of group 1 adds no
    // row.
    QCOMPARE(sheet.grid().Rows() - sheet.grid().FixedRows(), 2);
    sheet.typeIn(1, col, typed);
    QVERIFY_RESULT(sheet.save(607));

    // A stored record starts with tenant and group at 0 and 1, so field n is at index n and the
    // column number can be used directly. For column 2, a typed 8 turns the stored 3 into 7.
    QStringList first = expected.first().split(u'|');
    first[col] = stored;
    expected.first() = first.join(u'|');
    QCOMPARE(sheet.stored(607), expected);
}

// "changes" names the single difference expected in the table. A save that also normalised the
// kind, say 39 to 0, would add a second one and fail.
void UcdGroupsTest::destinationEditChangesItsFieldAlone_data()
{
    QTest::addColumn<QString>("fields"); // group 1's record
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("changes");

    // A kind left as shown is read as stored, a kind without a word of its
    // own included: the destination typed beside it writes field 6 alone.
    QTest::newRow("None beside a kind without a word") << "7=39,6=1" << 7 << "None"
                                                       << "record 0 field 6: 1 -> 32767";
    // Kind 22 is not the kind of a station, yet 202 is still found as port 2, and 22 stays in
    // field 7 because the cell showing it was not touched.
    QTest::newRow("a station beside an option word as the kind") << "7=22,6=1" << 7 << "202"
                                                                 << "record 0 field 6: 1 -> 2";
    QTest::newRow("None beside a P code") << "7=6,6=24" << 7 << "None"
                                          << "record 0 field 6: 24 -> 32767";
    QTest::newRow("a station beside its kind") << "7=1,6=2" << 7 << "203"
                                               << "record 0 field 6: 2 -> 3";
    // A kind typed beside no destination writes field 7 alone: none stays
    // as stored.
    QTest::newRow("a kind beside a Null destination") << "7=0" << 6 << "STATION"
                                                      << "record 0 field 7: 0 -> 1";
    // The kind goes from 255 to 2 while the destination keeps 32767; it must not be rewritten as a
    // Null or another form of none.
    QTest::newRow("a kind beside 32767") << "7=255,6=32767" << 6 << "GROUP"
                                         << "record 0 field 7: 255 -> 2";
}

// One cell of the destination changed writes its own field, and the sheet
// opened again shows what was typed.
void UcdGroupsTest::destinationEditChangesItsFieldAlone()
{
    QFETCH(QString, fields);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, changes);

    UcdSheet& sheet = m_sheet(5, oneRecord(5, fields));
    sheet.show(607);
    const QStringList before = sheet.stored(607);
    sheet.typeIn(1, col, typed);
    QVERIFY_RESULT(sheet.save(607));
    // 23 is the number of fields in a record: tenant, group and fields 2 to 22.
    QCOMPARE(tableChanges(before, sheet.stored(607), 23), changes);
    sheet.show(607);
    QCOMPARE(sheet.cell(1, col), typed);
}

void UcdGroupsTest::unnumberedReferencesKept()
{
    // Port 4 has no number in tenant 1: the sheet shows it None in both
    // columns, and saving the sheet as shown keeps both references.
    UcdSheet& sheet = m_sheet(5, oneRecord(5, "7=1,6=4,13=4"));
    sheet.show(607);
    QCOMPARE(sheet.cell(1, 7), QStringLiteral("None"));
    QCOMPARE(sheet.cell(1, 13), QStringLiteral("None"));
    // None typed by a user would store 32767, as in destinationEditChangesItsFieldAlone(). An
    // untouched None must not be read that way, or merely saving the sheet would wipe references
    // to ports that have no number at the moment.
    QVERIFY(sheet.save(607));
    QCOMPARE(sheet.storedField(607, 0, 1, 6), QStringLiteral("4"));
    QCOMPARE(sheet.storedField(607, 0, 1, 13), QStringLiteral("4"));
}

VARNIK_TEST_MAIN(UcdGroupsTest)

} // namespace mmc600_ucd_groups_test

#include "mmc600_ucd_groups_test.moc"
