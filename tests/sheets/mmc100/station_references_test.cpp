// The station reference sheets 102, 1021 and 1022: one row per station of
// the tenant, destinations shown as station numbers of that tenant beside
// digit texts and the forward word; the columns a system or country has
// not are hidden but still filled. Saved back one record per port, a
// destination by the plan's port of its number in the tenant; a number the
// plan has not there refuses the whole save.

#include <QtTest>

#include "support/test_main.h"

#include "family_sheet.h"
#include "sheet/cell_checks.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_services.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc100/mmc100_family.h"
#include "window_harness.h"

namespace station_references_test {

namespace {

// Builds the INSERT for one word of a sheet's forward column. The word is quoted by sqlText, as it
// is spliced into SQL.
QString item(int mmc, int id, const QString& word)
{
    return insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(word)}, QString());
}

// A sheet of `captions.size()` header rows over the port and station
// columns, the port column hidden, for the stations of devices 1 and 25.
QString layout(int mmc, const QList<QStringList>& captions)
{
    // The width comes from the first caption row alone, so the rows of one sheet must be equally
    // long; otherwise the running text ids below would fall under the wrong columns.
    const int cols = int(captions.first().size());
    // %2 is used twice, for the fixed rows and for the row count, so the sheet starts with nothing
    // but its headers and the station rows are added when it is shown. The closing 0 is the width
    // of column 0, which hides the port.
    QString rows = QStringLiteral("INSERT INTO sheet_draw (mmc_no, selector_flags, fixed_cols, "
                                  "fixed_rows, col_count, row_count, default_col_width, "
                                  "default_row_height, col_width_0) VALUES (%1, '10', 2, %2, %3, "
                                  "%2, 1200, 350, 0);\n")
                       .arg(mmc)
                       .arg(captions.size())
                       .arg(cols);
    // Ids run on across the header rows, so a caption's id is row times columns plus column. On
    // 102, with 16 columns, BUSY in row 1, column 4 has id 20.
    int id = 0;
    for (const QStringList& row : captions)
        for (const QString& caption : row)
            rows += insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                              {QString::number(mmc), QString::number(id++), sqlText(caption)},
                              QString());
    // Only plan rows on these two devices become station rows. The lines on device 7 can be named
    // as destinations but get no row.
    return rows + lineTypeRow(mmc, {1, 25});
}

// Column order matters here: field k of a record is shown in column k + 2, and the last field, the
// forward word, in column 2. The cases below count on this for all three sheets.
QString sheetInfo()
{
    QString rows =
        layout(102, {{"PORT", "STATION", "FORWARD", "FWD", "FWD", "FWD", "FWD", "FWD", "EXT",
                      "DIGITS", "EXT B", "DIGITS", "EXT N", "DIGITS", "EXT BN", "DIGITS"},
                     {"PORT", "STATION", "FORWARD", "ALL", "BUSY", "NO ANS", "UNUSED", "FOLLOW",
                      "EXT", "DIGITS", "EXT B", "DIGITS", "EXT N", "DIGITS", "EXT BN", "DIGITS"}}) +
        layout(1021, {{"PORT", "STATION", "FORWARD", "ALL", "DIGITS", "BUSY", "DIGITS", "NO ANS",
                       "DIGITS", "DND", "DIGITS", "FOLLOW"}}) +
        layout(1022, {{"PORT", "STATION", "FORWARD", "FWD", "FWD", "FWD", "FWD", "EXT", "EXT"},
                      {"PORT", "STATION", "FORWARD", "ALL", "BUSY", "NO ANS", "NIGHT", "STATION",
                       "DIGITS"}});
    // Id 4 is left without a word on purpose; shownCells uses it for an option that has no item.
    for (const int mmc : {102, 1021, 1022})
        rows += item(mmc, 0, "OFF") + item(mmc, 1, "ALL") + item(mmc, 2, "BUSY") +
                item(mmc, 3, "NO ANSWER") + item(mmc, 5, "DND");
    return rows;
}

// Stations 203 (port 3), 21 (port 5) and 1002 (port 11) in tenant 1 and
// 2203, 2209 in tenant 2; the lines 300 (port 7, 2300 in tenant 2), 2001
// (port 12) and 4'1 (port 13) are destinations only.
QString numberingPlan()
{
    // Arguments are port, device, tenant-1 number and tenant-2 number. The numbers 21, 203 and
    // 1002 differ in length so that ordering by value and by text give different results. Port 9
    // has a number in tenant 2 only, port 12 in tenant 1 only, which the tenant cases need.
    return planRow(3, 1, "203", "2203") + planRow(5, 25, "21") + planRow(7, 7, "300", "2300") +
           planRow(9, 1, "", "2209") + planRow(11, 25, "1002") + planRow(12, 7, "2001") +
           planRow(13, 7, "4''1"); // SQL for 4'1
}

// Fields of a record without its port. The last one is the forward word: 14 on 102, 10 on 1021 and
// 7 on 1022.
int fieldCount(int mmc)
{
    return mmc == 102 ? 14 : (mmc == 1021 ? 10 : 7);
}

// The record of port 3 (station 203): the fields "k=value" given, every
// other field Null; none for an empty list.
QString recordOf(int mmc, const QStringList& set)
{
    // No record and a record of Nulls are different cases: a station without a record must not
    // gain one just by being shown and saved.
    if (set.isEmpty())
        return QString();
    // Starts from a Null in every field, so a case names just the fields it is about.
    QStringList fields(fieldCount(mmc), QStringLiteral("NULL"));
    for (const QString& entry : set) {
        const qsizetype at = entry.indexOf(u'=');
        // Fields count from 1 and the list from 0, so "14=255" lands at index 13. The number must
        // lie between 1 and fieldCount(mmc). The split is at the first '=', and the rest goes into
        // the SQL as it stands, so a text brings its own quotes: "7='0#1'".
        fields[entry.left(at).toInt() - 1] = entry.mid(at + 1);
    }
    return QStringLiteral("INSERT INTO \"%1\" VALUES (3, %2);\n").arg(mmc).arg(fields.join(", "));
}

// 9422 is the frame of a refusal, and 9423 or 9426 gives the reason after it: MMC 102, row 1,
// column BUSY: "999" is not a station number of this tenant. 8112 is the upper caption that column
// 7 of 102 gets on country 0.
LangTable texts()
{
    LangTable table;
    table.insert(8112, 0, QStringLiteral("FORWARD TO"));
    table.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    table.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    table.insert(9426, 0,
                 QStringLiteral("is not a station number of this tenant in the numbering plan."));
    return table;
}

// A family sheet with the captions, the plan and a case's own records loaded. Tests go through
// show, type and save, then read back with shown or stored. By default it runs on kind 1 and
// country 1, where 102 hides column 6 and columns 10 to 15.
struct ReferenceSheet : FamilySheet
{
    explicit ReferenceSheet(const QString& workRows = QString(), int kind = 1, int country = 1)
        : FamilySheet(sheetInfo(), numberingPlan() + workRows, kind, country)
    {
        // Replaces the whole text table, so the messages and captions are those of texts() alone.
        state.gLangTexts = texts();
        registerMmc100Family(registry);
    }

    // The cells of a station's row from column 2 on that show something, as
    // "column=text".
    QStringList shown(const QString& station)
    {
        // Looks at the text of each cell and not at its width, so hidden columns are listed as
        // well. Empty cells are left out, which makes a cell filled by mistake fail the comparison
        // just as a missing one does.
        QStringList cells;
        const int row = rowOf(station);
        for (int col = 2; col < grid().Cols(); ++col)
            if (!grid().TextMatrix(row, col).isEmpty())
                cells << QStringLiteral("%1=%2").arg(col).arg(grid().TextMatrix(row, col));
        return cells;
    }
    // Types "column=text" entries into a station's row.
    void type(const QString& station, const QStringList& typed)
    {
        // Writes straight into the grid, with no cell check in between and no changed flag set.
        // Whatever is wrong with an entry is therefore left for the save to find.
        const int row = rowOf(station);
        for (const QString& entry : typed) {
            const qsizetype at = entry.indexOf(u'=');
            grid().setTextMatrix(row, entry.left(at).toInt(), entry.mid(at + 1));
        }
    }
    QStringList stations()
    {
        // Starts below the header rows and keeps the grid's order, which rowOrder compares.
        QStringList numbers;
        for (int row = grid().FixedRows(); row < grid().Rows(); ++row)
            numbers << grid().TextMatrix(row, 1);
        return numbers;
    }
    // Lists the records of the sheet's table, fields joined by '|' and a Null as <null>, so Null,
    // an empty text and 32767 can be told apart.
    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }
};

} // namespace

// The first three tests look at what show puts on the sheet, the others at what save writes or
// refuses. Each case builds its own sheet, so no records carry over from one to the next.
class StationReferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void shownCells_data();
    void shownCells();
    void hiddenColumnsAndCaptions_data();
    void hiddenColumnsAndCaptions();
    void rowOrder_data();
    void rowOrder();

    void displayEditSaveDisplay_data();
    void displayEditSaveDisplay();
    void savedDestination_data();
    void savedDestination();
    void refusedSave_data();
    void refusedSave();
    void refusedSaveKeepsTheSheetChanged();
    void pairedStationSaved_data();
    void pairedStationSaved();
};

// Tenants count from 0 here: 0 reads the first number of a plan row, 1 the second.
void StationReferencesTest::shownCells_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("record"); // station 203's fields; none when empty
    QTest::addColumn<QString>("station");    // 203 in the tenant
    QTest::addColumn<QStringList>("cells");  // what its row shows, from column 2

    // A station without a record still gets its row, with OFF as the forward word.
    for (const int mmc : {102, 1021, 1022})
        QTest::addRow("%d: no record", mmc)
            << mmc << 0 << QStringList() << "203" << QStringList{"2=OFF"};
    QTest::newRow("102: option 255")
        << 102 << 0 << QStringList{"14=255"} << "203" << QStringList{"2=OFF"};
    QTest::newRow("102: option Null")
        << 102 << 0 << QStringList{"1=7"} << "203" << QStringList{"2=OFF", "3=300"};
    // A word number with no item shows an empty cell, unlike 255 and Null, which show OFF.
    QTest::newRow("102: an option without an item")
        << 102 << 0 << QStringList{"14=4"} << "203" << QStringList();
    // Field 1 holds port 7, shown as 300 in column 3; field 5 holds the station's own port 3,
    // shown as 203 in column 7. Column 6 and columns 10 to 15 are hidden on this kind, yet they
    // must be filled, because the save reads them back.
    QTest::newRow("102: every field, hidden columns filled too")
        << 102 << 0
        << QStringList{"1=7", "2=12",   "3=5",   "4=11",    "5=3",  "6=13",    "7='0#1'",
                       "8=7", "9='22'", "10=12", "11='33'", "12=5", "13='44'", "14=2"}
        << "203"
        << QStringList{"2=BUSY", "3=300",  "4=2001", "5=21",    "6=1002", "7=203", "8=4'1",
                       "9=0#1",  "10=300", "11=22",  "12=2001", "13=33",  "14=21", "15=44"};
    // Three ways to a blank destination: 32767 stands for none, port 99 is not in the plan, and
    // port 9 has no number in tenant 1.
    QTest::newRow("102: no port, no plan record, no number in the tenant")
        << 102 << 0 << QStringList{"1=32767", "2=99", "3=9", "14=1"} << "203"
        << QStringList{"2=ALL"};
    // Port 12 has no tenant-2 number, so column 4 stays blank while ports 7 and 9 show 2300 and
    // 2209.
    QTest::newRow("102: tenant 2 numbers") << 102 << 1 << QStringList{"1=7", "2=12", "3=9", "14=1"}
                                           << "2203" << QStringList{"2=ALL", "3=2300", "5=2209"};
    QTest::newRow("102: digits of blanks, digits with blanks kept")
        << 102 << 0 << QStringList{"7='   '", "9=' 5 6 '", "14=0"} << "203"
        << QStringList{"2=OFF", "11= 5 6 "};
    // The sheets differ in their digits: 1021 shows ' 77 ' as 77, while 102 and 1022 keep the
    // blanks around digits. On all three, digits of blanks alone show nothing.
    QTest::newRow("1021: digits trimmed, blanks nothing")
        << 1021 << 0 << QStringList{"1=12", "2=' 77 '", "4='  '", "9=11", "10=3"} << "203"
        << QStringList{"2=NO ANSWER", "3=2001", "4=77", "11=1002"};
    QTest::newRow("1021: tenant 2 numbers")
        << 1021 << 1 << QStringList{"7=7", "10=5"} << "2203" << QStringList{"2=DND", "9=2300"};
    QTest::newRow("1022: every field, digits kept")
        << 1022 << 0 << QStringList{"1=7", "2=12", "3=5", "4=11", "5=13", "6=' 9 '", "7=2"} << "203"
        << QStringList{"2=BUSY", "3=300", "4=2001", "5=21", "6=1002", "7=4'1", "8= 9 "};
    QTest::newRow("1022: digits of blanks")
        << 1022 << 0 << QStringList{"6=' '", "7=255"} << "203" << QStringList{"2=OFF"};
}

void StationReferencesTest::shownCells()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QStringList, record);
    QFETCH(QString, station);
    QFETCH(QStringList, cells);

    ReferenceSheet sheet(recordOf(mmc, record));
    // Taken before the sheet is shown and compared afterwards: showing must not write to the
    // table, not even to tidy up a value it cannot display.
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc, tenant);

    QCOMPARE(sheet.shown(station), cells);
    QCOMPARE(sheet.stored(mmc), before);
}

// Hidden columns depend on kind for 102 and on country for 1022. The caption of column 7 is
// checked too, since country 0 changes it on 102.
void StationReferencesTest::hiddenColumnsAndCaptions_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("country");
    QTest::addColumn<QList<int>>("hidden"); // from column 2 on
    QTest::addColumn<QString>("caption7");  // rows 0 and 1 of column 7, joined by "/"

    // Column 6 is hidden on every kind listed; the kinds with one pair also lose columns 10 to 15,
    // which leaves the pair in columns 8 and 9.
    const QList<int> firstPairOnly{6, 10, 11, 12, 13, 14, 15};
    for (const int kind : {1, 3, 5, 17, 30})
        QTest::addRow("102 on kind %d: one pair", kind)
            << 102 << kind << 1 << firstPairOnly << "FWD/FOLLOW";
    for (const int kind : {2, 4, 31, 37})
        QTest::addRow("102 on kind %d: four pairs", kind)
            << 102 << kind << 1 << QList<int>{6} << "FWD/FOLLOW";
    QTest::newRow("102 on country 0: the DND captions")
        << 102 << 2 << 0 << QList<int>{6} << "FORWARD TO/DND";
    // 1021 has a single header row, so its caption has no "/" in it. Kind 30 and country 0 both
    // change 102, which makes them a good check that 1021 is left alone.
    QTest::newRow("1021 hides nothing") << 1021 << 30 << 0 << QList<int>() << "NO ANS";
    QTest::newRow("1022 on country 1") << 1022 << 1 << 1 << QList<int>() << "EXT/STATION";
    for (const int country : {0, 2})
        QTest::addRow("1022 on country %d", country)
            << 1022 << 1 << country << QList<int>{6} << "EXT/STATION";
}

void StationReferencesTest::hiddenColumnsAndCaptions()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, country);
    QFETCH(QList<int>, hidden);
    QFETCH(QString, caption7);

    ReferenceSheet sheet(QString(), kind, country);
    sheet.show(mmc);

    // Counting starts at column 2, because the port column has width 0 by its layout and would
    // turn up in every case.
    QList<int> shownHidden;
    for (int col = 2; col < sheet.grid().Cols(); ++col)
        if (sheet.grid().ColWidth(col) == 0)
            shownHidden << col;
    QCOMPARE(shownHidden, hidden);
    QStringList captions;
    for (int row = 0; row < sheet.grid().FixedRows(); ++row)
        captions << sheet.grid().TextMatrix(row, 7);
    QCOMPARE(captions.join(u'/'), caption7);
}

void StationReferencesTest::rowOrder_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("stations");

    // The plan lists device 1 (203) before device 25 (21, 1002).
    QTest::newRow("102 by number") << 102 << 0 << QStringList{"21", "203", "1002"};
    // By value 21 comes before 203 and 1002; ordered as text, 1002 would be first.
    QTest::newRow("1021 by number") << 1021 << 0 << QStringList{"21", "203", "1002"};
    // 1022 is not sorted: device 1 with 203 comes first, then device 25 with 21 and 1002.
    QTest::newRow("1022 as the plan lists them") << 1022 << 0 << QStringList{"203", "21", "1002"};
    // Stations 21 and 1002 have no tenant-2 number and so no row here, while port 9, absent from
    // tenant 1, appears as 2209.
    QTest::newRow("102 in tenant 2") << 102 << 1 << QStringList{"2203", "2209"};
}

void StationReferencesTest::rowOrder()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QStringList, stations);

    ReferenceSheet sheet;
    sheet.show(mmc, tenant);

    QCOMPARE(sheet.stations(), stations);
}

// Station 203 is left alone and must come back unchanged, station 21 is typed into and gets a new
// record. In the 102 case " all" is stored as 1 and shown as ALL, " 1002 " in column 7 becomes
// port 11 in field 5, and " 0123*# " loses its outer blanks. Untouched destinations of the new
// record become 32767, untouched digits an empty text.
void StationReferencesTest::displayEditSaveDisplay_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("record");     // station 203's, left as shown
    QTest::addColumn<QStringList>("typed");      // into station 21, which has none
    QTest::addColumn<QStringList>("stored");     // the table after the save
    QTest::addColumn<QStringList>("shownAfter"); // station 21 after the save

    // Station 203 keeps its record as stored, Null fields too; station 1002,
    // left as shown without a record, gets none. In the typed row blank
    // digits are stored empty, blank destinations as none.
    QTest::newRow("102") << 102
                         << QStringList{"1=7", "2=32767", "3=12", "4=5", "6=7", "7='9#'", "14=2"}
                         << QStringList{"2= all",     "3=203",   "7= 1002 ", "8=300",
                                        "9= 0123*# ", "14=2001", "15=55"}
                         << QStringList{"3|7|32767|12|5|<null>|7|9#|<null>|<null>|<null>|<null>|"
                                        "<null>|<null>|2",
                                        "5|3|32767|32767|32767|11|7|0123*#|32767||32767||12|55|1"}
                         << QStringList{"2=ALL",    "3=203",   "7=1002", "8=300",
                                        "9=0123*#", "14=2001", "15=55"};
    // Station 203's ' 55 ' is shown trimmed but must be stored with its blanks as before: what
    // counts is that the cell was not changed, not what it shows.
    QTest::newRow("1021") << 1021 << QStringList{"1=7", "2=' 55 '", "3=12", "9=11", "10=2"}
                          << QStringList{"2=NO ANSWER", "5=2001", "6=77", "11=203"}
                          << QStringList{"3|7| 55 |12|<null>|<null>|<null>|<null>|<null>|11|2",
                                         "5|32767||12|77|32767||32767||3|3"}
                          << QStringList{"2=NO ANSWER", "5=2001", "6=77", "11=203"};
    // An emptied forward word is stored as 0 and comes back as OFF.
    QTest::newRow("1022") << 1022
                          << QStringList{"1=7", "2=32767", "3=12", "4=5", "5=7", "6='  8 '", "7=1"}
                          << QStringList{"2=", "3=1002", "7=4'1", "8=#9"}
                          << QStringList{"3|7|32767|12|5|7|  8 |1",
                                         "5|11|32767|32767|32767|13|#9|0"}
                          << QStringList{"2=OFF", "3=1002", "7=4'1", "8=#9"};
}

void StationReferencesTest::displayEditSaveDisplay()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, record);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shownAfter);

    ReferenceSheet sheet(recordOf(mmc, record));
    sheet.show(mmc);
    sheet.type(QStringLiteral("21"), typed);

    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), stored);

    // Shown a second time, so the cells compared come from the saved record and not from what was
    // typed.
    sheet.show(mmc);
    QCOMPARE(sheet.shown(QStringLiteral("21")), shownAfter);
}

// A blank cell has two meanings for the save. Port 12 in tenant 2 shows blank because it has no
// number there, and must survive an untouched cell; port 7, shown as 2300 and then blanked by the
// user, must become 32767.
void StationReferencesTest::savedDestination_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("port");  // field 1 of station 203's record of 102
    QTest::addColumn<QString>("typed"); // into column 3; null leaves it as shown
    QTest::addColumn<QString>("saved"); // field 1 after the save

    QTest::newRow("shown blank, no number in this tenant: kept") << 1 << "12" << QString() << "12";
    QTest::newRow("shown blank, not in the plan: kept") << 0 << "99" << QString() << "99";
    QTest::newRow("shown as its number: kept") << 0 << "12" << QString() << "12";
    QTest::newRow("cleared") << 0 << "12"
                             << ""
                             << "32767";
    QTest::newRow("cleared with blanks") << 1 << "7"
                                         << "  "
                                         << "32767";
    QTest::newRow("another number, with blanks") << 0 << "12"
                                                 << " 300 "
                                                 << "7";
    // The typed number is looked up among the tenant's own numbers: 2300 in tenant 2 is the same
    // port 7 that is 300 in tenant 1.
    QTest::newRow("a number of tenant 2") << 1 << "32767"
                                          << "2300"
                                          << "7";
    // An apostrophe would end an SQL text early, so the lookup of 4'1 has to cope with it to find
    // port 13.
    QTest::newRow("a number holding an apostrophe") << 0 << "32767"
                                                    << "4'1"
                                                    << "13";
}

void StationReferencesTest::savedDestination()
{
    QFETCH(int, tenant);
    QFETCH(QString, port);
    QFETCH(QString, typed);
    QFETCH(QString, saved);

    ReferenceSheet sheet(recordOf(102, {"1=" + port, "14=1"}));
    sheet.show(102, tenant);
    const QString station = tenant == 0 ? QStringLiteral("203") : QStringLiteral("2203");
    // Tests for null and not for empty: the case "cleared" passes an empty text that is not null
    // and must be typed in, while a null QString leaves the cell as shown.
    if (!typed.isNull())
        sheet.type(station, {"3=" + typed});

    QVERIFY_RESULT(sheet.save(102, tenant));

    // Only the first two parts, the port and field 1, are compared; the rest of the record is
    // covered by displayEditSaveDisplay.
    QCOMPARE(sheet.stored(102).first().section(u'|', 0, 1), "3|" + saved);
}

// Row numbers in the message count from the first station row, and the column is named by its
// caption in the lowest header row. 2209 sits in column 14, hidden on this kind, and is refused
// all the same, so hidden cells are checked too.
void StationReferencesTest::refusedSave_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("typed");   // "column=text" into the first row
    QTest::addColumn<QString>("refusal"); // what the message says

    const QString notAStation = QStringLiteral("is not a station number of this tenant");
    QTest::newRow("102: a number of no port")
        << 102 << 0 << "4=999"
        << "MMC 102, row 1, column BUSY: \"999\" " + notAStation;
    QTest::newRow("102: a number of tenant 2 only, in a hidden column")
        << 102 << 0 << "14=2209"
        << "row 1, column EXT BN: \"2209\" " + notAStation;
    QTest::newRow("1021: a number of tenant 1 on tenant 2")
        << 1021 << 1 << "11=21"
        << "MMC 1021, row 1, column FOLLOW: \"21\" " + notAStation;
    QTest::newRow("1022: a word of no forward")
        << 1022 << 0 << "2=MAYBE"
        << "MMC 1022, row 1, column FORWARD: \"MAYBE\" is not one";
}

void StationReferencesTest::refusedSave()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);

    // Ports 7 and 12 are valid destinations, so the typed entry is the only thing that can cause
    // the refusal.
    ReferenceSheet sheet(recordOf(mmc, {"1=7", "2=12"}));
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc, tenant);
    // A good edit of the stored record is not written either.
    sheet.type(tenant == 0 ? QStringLiteral("203") : QStringLiteral("2203"), {"3="});
    // On 102 the first row is station 21, above the good edit in 203's row; on the other two cases
    // both entries land in one row. In either arrangement nothing may be written.
    sheet.type(sheet.stations().first(), {typed});

    const Result<void> saved = sheet.save(mmc, tenant);

    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(refusal), qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(mmc), before);
}

// Runs a refused save through the real window, to see what the user is left with: one message, the
// typed text still in its cell, and the sheet still marked as changed, so that the edit can be
// corrected and saved again.
void StationReferencesTest::refusedSaveKeepsTheSheetChanged()
{
    WindowHarness h(sheetInfo(), numberingPlan() + recordOf(102, {"1=7", "14=1"}));
    // Adds just the frame and the reason needed for this refusal, leaving the harness's other
    // texts in place.
    for (const int number : {9422, 9426})
        h.state.gLangTexts.insert(number, 0, texts().text(number, 0));
    registerMmc100Family(h.workspace->registry());
    h.setList({mmcItem(102)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    Grid& grid = window->form().grdForm;
    // 102 sorts by number, so 21 is the first station row and 203 the second. The two comparisons
    // below make sure of it before anything is typed.
    const int row = grid.FixedRows() + 1; // station 203, after 21
    QCOMPARE(grid.TextMatrix(row, 1), QStringLiteral("203"));
    QCOMPARE(grid.TextMatrix(row, 3), QStringLiteral("300"));
    // Reads off what opening the window may have reported, so that the count of one below speaks
    // of the save alone.
    h.messages();

    grid.setTextMatrix(row, 3, QStringLiteral("7777"));
    // Text set from code is not a user's edit, so the flag is raised by hand; the check after the
    // save needs it to be up beforehand.
    window->form().edit.gSheetChanged = true;
    window->ExcutetbrChildFunction(SheetWindow::Save);

    const QStringList shown = h.messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("row 2, column ALL: \"7777\"")),
             qPrintable(shown.first()));
    QVERIFY(window->form().edit.gSheetChanged);
    QCOMPARE(grid.TextMatrix(row, 3), QStringLiteral("7777"));
    // One record, still beginning with 3|7: port 7 was not replaced, and station 21 got no record
    // from the refused save.
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("102")).size(), 1);
    QVERIFY(tableRows(h.state.gWorkDb, QStringLiteral("102")).first().startsWith("3|7|"));
}

// A record of 102 as the table lists it: a port, its first destination and
// its forward word, every other field Null.
QString stored102(int port, int all, const QString& forward)
{
    // Twelve Nulls between the first destination and the forward word make up the 15 values of a
    // record of 102.
    return QStringLiteral("%1|%2|").arg(port).arg(all) +
           QStringList(12, QStringLiteral("<null>")).join(u'|') + u'|' + forward;
}

// In the OFF cases 203 goes from 5 to 0, but station 21 already showed OFF and keeps its 255, its
// Null or its lack of a record. With ALL both records get 1. With 1002 both get port 11 in field
// 1, while the forward words stay at 5 and 255, since only column 3 was edited.
void StationReferencesTest::pairedStationSaved_data()
{
    QTest::addColumn<QString>("paired"); // the record of station 21 (port 5)
    QTest::addColumn<int>("col");        // edited in station 203's row
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("edited"); // station 203's record after the save
    QTest::addColumn<QString>("after");  // station 21's after the save, "" for none

    // Station 203 (port 3) forwards all to 300 (port 7) on DND; table 217
    // pairs its port with station 21's, whose row takes each entry. A row
    // that showed the entry already keeps its record, or its lack of one,
    // as stored: a forward of none (255 or Null) shows OFF, as 0 does.
    const QString none = QStringLiteral("INSERT INTO \"102\" (port_no, fwd_all, fwd_type) "
                                        "VALUES (5, 7, 255);\n");
    QTest::newRow("OFF over none (255)")
        << none << 2 << "OFF" << stored102(3, 7, "0") << stored102(5, 7, "255");
    QTest::newRow("OFF over none (Null)")
        << "INSERT INTO \"102\" (port_no, fwd_all) VALUES (5, 7);\n"
        << 2 << "OFF" << stored102(3, 7, "0") << stored102(5, 7, "<null>");
    QTest::newRow("OFF over no record")
        << QString() << 2 << "OFF" << stored102(3, 7, "0") << QString();
    // An entry the paired row did not show is saved there too.
    QTest::newRow("another word") << none << 2 << "ALL" << stored102(3, 7, "1")
                                  << stored102(5, 7, "1");
    QTest::newRow("another destination")
        << none << 3 << "1002" << stored102(3, 11, "5") << stored102(5, 11, "255");
}

void StationReferencesTest::pairedStationSaved()
{
    QFETCH(QString, paired);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, edited);
    QFETCH(QString, after);

    // Table 217 may not exist yet, hence the guarded CREATE. Its one row leads from port 3 to port
    // 5, the direction the edit takes.
    ReferenceSheet sheet(
        recordOf(102, {"1=7", "14=5"}) + paired +
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"217\" (port_no SHORT, pair_port SHORT);\n"
                       "INSERT INTO \"217\" VALUES (3, 5);\n"));
    SheetServices services;
    // The check needs its services, so those not set are filled in from the harness's scripted
    // user interface before the call.
    services.fillMissing(sheet.ui.scripted);
    sheet.show(102);
    Grid& grid = sheet.grid();
    const int row = sheet.rowOf(QStringLiteral("203"));
    // The user's entry, then the check after it.
    grid.Select(row, col);
    // The old text has to be noted before the new one overwrites it. gEditValid is then set to
    // true, so that finding it still true after the check means the check did not reject the
    // entry.
    sheet.form.edit.gOldCellText = grid.TextMatrix(row, col).trimmed();
    grid.setTextMatrix(row, col, typed);
    sheet.form.edit.gEditValid = true;
    // A copy, so that typed stays as entered for the comparison below whatever the check does to
    // its argument.
    QString entry = typed;
    CheckCellWithMmc217(*sheet.context, services, 102, entry, row, col, QStringLiteral("4"), 0);
    QVERIFY(sheet.form.edit.gEditValid);
    // The check itself puts the entry into the paired row of the grid, before any save; the save
    // then decides for that row whether its record really changed.
    QCOMPARE(grid.TextMatrix(sheet.rowOf(QStringLiteral("21")), col), typed);

    QVERIFY_RESULT(sheet.save(102));

    // Both records are read by port, 3 for station 203 and 5 for station 21, so the order in which
    // the save writes them does not matter.
    QCOMPARE(sheet.storedOf(102, 3), edited);
    QCOMPARE(sheet.storedOf(102, 5), after);
}

VARNIK_TEST_GUILESS_MAIN(StationReferencesTest)
} // namespace station_references_test
#include "station_references_test.moc"
