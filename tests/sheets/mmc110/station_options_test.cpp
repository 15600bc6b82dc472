// The station sheets 110, 1101, 111, 114, 119, 120, 121 and 122 over the
// program's own sheet rows: what each shows for a record, for Null or 255
// and for no record; what the save stores and the display shows again; the
// columns 110 and 1101 hide; and a value that cannot be stored.

#include <QtTest>

#include "support/test_main.h"

#include "mmc110_fixture.h"
#include "window_harness.h"

namespace station_options_test {

using namespace mmc110test;

// Drives the station sheets through show, edit and save, and compares both the grid and the stored
// records with expected texts. Most tests ask m_sheet for a sheet with given work rows, kind,
// country and version, show an MMC number, change cells of a station's row, save, and read the
// records back by port. Port 3 is station 203, whose cells start at column 2, behind the number in
// column 1. The last test goes through a whole sheet window instead, to see what a refused save
// leaves behind.
class StationOptionsTest : public QObject
{
    Q_OBJECT

    KeptSheet<StationSheet> m_sheet;

private slots:
    // Qt Test runs the private slots as tests and takes the rows of a test from the slot of the
    // same name ending in _data, so the two must be renamed together.
    void displaySaveDisplay_data();
    void displaySaveDisplay();
    void typedCellsSaved_data();
    void typedCellsSaved();
    void stationsOfTheTenant();
    void hiddenColumns_data();
    void hiddenColumns();
    void refusedValueWritesNothing_data();
    void refusedValueWritesNothing();
    void numbersWithoutACaseOpenBare();
    void refusedSaveKeepsTheSheetChanged();
};

void StationOptionsTest::displaySaveDisplay_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("record"); // station 203's fields; null for no record
    QTest::addColumn<QStringList>("cells");
    // Its record after an untouched save, as many fields: as stored, no
    // record staying none.
    QTest::addColumn<QString>("saved");

    const QString none;
    // The word id in column 4 is the code plus 5, so the stored 1 is id 6, VOICE. Only three
    // fields are given; the fourth is Null, shows OFF and must still be Null after the save.
    QTest::newRow("110: codes, column 4 from id 5")
        << 110 << 0 << "1,0,1" << QStringList{"ON", "OFF", "VOICE", "OFF"} << "3|1|0|1|<null>";
    QTest::newRow("110: 255 and Null show the defaults")
        << 110 << 0 << "255,1,NULL,255" << QStringList{"OFF", "ON", "NORMAL", "OFF"}
        << "3|255|1|<null>|255";
    QTest::newRow("110: no record")
        << 110 << 0 << none << QStringList{"OFF", "OFF", "NORMAL", "OFF"} << "<none>";
    QTest::newRow("1101: codes") << 1101 << 0 << "0,1,2" << QStringList{"OFF", "ON", "AUTO"}
                                 << "3|0|1|2";
    QTest::newRow("1101: no record")
        << 1101 << 0 << none << QStringList{"OFF", "OFF", "NORMAL"} << "<none>";
    // The cell is the stored value plus 1, so 2 shows as 3.
    QTest::newRow("111: shown from 1") << 111 << 0 << "2" << QStringList{"3"} << "3|2";
    // The shown 5 would be stored as 4 if it were typed; left alone, it must not replace the 255.
    QTest::newRow("111: 255 shows 5 and stays stored")
        << 111 << 0 << "255" << QStringList{"5"} << "3|255";
    QTest::newRow("111: no record") << 111 << 0 << none << QStringList{"5"} << "<none>";
    // Each cell is one more than its value, 12 showing as 13. For 255 and Null the last three
    // columns show 14, whereas the first three fall back to 5, as the next row shows.
    QTest::newRow("114: values, 255 and Null")
        << 114 << 0 << "0,8,9,255,NULL,12" << QStringList{"1", "9", "10", "14", "14", "13"}
        << "3|0|8|9|255|<null>|12";
    QTest::newRow("114: no record")
        << 114 << 0 << none << QStringList{"5", "5", "5", "14", "14", "14"} << "<none>";
    QTest::newRow("119: one list in every column")
        << 119 << 0 << "2,255,NULL,1" << QStringList{"AUTO", "OFF", "OFF", "ON"}
        << "3|2|255|<null>|1";
    QTest::newRow("119: no record")
        << 119 << 0 << none << QStringList{"OFF", "OFF", "OFF", "OFF"} << "<none>";
    // Each word column has its own block of ten ids, and the record holds only the offset in it: 2
    // in the fourth field is the third word of its block, SCREEN 3. The last column is a plain
    // number, shown without a shift.
    QTest::newRow("120: blocks of ten and a number")
        << 120 << 0 << "1,255,1,2,NULL,7"
        << QStringList{"ANSWER ON", "HEADSET OFF", "TONE ON", "SCREEN 3", "SHOW NAME", "7"}
        << "3|1|255|1|2|<null>|7";
    // The fallback is not code 0 in these two fields: 255 shows SCREEN 2, which is code 1, and the
    // number 1.
    QTest::newRow("120: 255 in field 4 and 6")
        << 120 << 0 << "0,0,0,255,1,255"
        << QStringList{"ANSWER OFF", "HEADSET OFF", "TONE OFF", "SCREEN 2", "SHOW NUMBER", "1"}
        << "3|0|0|0|255|1|255";
    QTest::newRow("120: no record")
        << 120 << 0 << none
        << QStringList{"ANSWER OFF", "HEADSET OFF", "TONE OFF", "SCREEN 2", "SHOW NAME", "1"}
        << "<none>";
    QTest::newRow("121: a code") << 121 << 0 << "8" << QStringList{"HOTEL"} << "3|8";
    // Country code 18 changes the default only for a station without a record; a stored 255 shows
    // NORMAL there too.
    QTest::newRow("121: 255 shows word 1")
        << 121 << 18 << "255" << QStringList{"NORMAL"} << "3|255";
    QTest::newRow("121: no record") << 121 << 0 << none << QStringList{"NORMAL"} << "<none>";
    QTest::newRow("121: no record, country code 18")
        << 121 << 18 << none << QStringList{"HOTEL"} << "<none>";
    // Unlike 111 and 114, this sheet shows the number exactly as stored.
    QTest::newRow("122: a number") << 122 << 0 << "12" << QStringList{"12"} << "3|12";
    QTest::newRow("122: 255") << 122 << 0 << "255" << QStringList{"3"} << "3|255";
    QTest::newRow("122: no record") << 122 << 0 << none << QStringList{"3"} << "<none>";
}

void StationOptionsTest::displaySaveDisplay()
{
    QFETCH(int, mmc);
    QFETCH(int, country);
    QFETCH(QString, record);
    QFETCH(QStringList, cells);
    QFETCH(QString, saved);

    // The arguments after the work rows are the kind, here 1, and the country code.
    StationSheet& sheet = m_sheet(recordOf(mmc, 3, record), 1, country);
    sheet.show(mmc);
    QCOMPARE(sheet.cells(QStringLiteral("203"), int(cells.size())), cells);

    // Nothing was typed, so the save must leave 255 and Null in place although the cells show
    // default texts for them.
    const auto written = sheet.save(mmc);
    QVERIFY2(written.ok(), qPrintable(written.ok() ? QString() : written.error().message));
    const int fields = int(saved.count(u'|')) + 1;
    QCOMPARE(sheet.storedOf(mmc, 3, fields), saved);
    // A listed station without a record left as shown gets none.
    QCOMPARE(sheet.storedOf(mmc, 5, 1), QStringLiteral("<none>"));
    // Port 9 has a number only in the second tenant, so this sheet does not list it and the save
    // must not touch it.
    QCOMPARE(sheet.storedOf(mmc, 9, 1), QStringLiteral("<none>"));

    // Showing the sheet again reads the saved record, so a value stored under a wrong shift would
    // turn up here as another cell text.
    sheet.show(mmc);
    QCOMPARE(sheet.cells(QStringLiteral("203"), int(cells.size())), cells);
}

void StationOptionsTest::typedCellsSaved_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("shownAgain");

    // Case does not matter, so "on" stores 1 like ON. AUTO is id 7 and is stored as 7 - 5 = 2. In
    // the row after this one, HOTEL and the blank replace a shown text and store 0, while NORMAL
    // matches what the Null showed.
    QTest::newRow("110: words, column 4 less 5")
        << 110 << QStringList{"ON", "on", "AUTO"} << "3|1|1|2" << QStringList{"ON", "ON", "AUTO"};
    // A word typed over the same word a Null showed keeps the Null.
    QTest::newRow("110: a word of no column stores 0")
        << 110 << QStringList{"HOTEL", "", "NORMAL"} << "3|0|0|<null>"
        << QStringList{"OFF", "OFF", "NORMAL"};
    // The stored 4 shows as 5, the same number a station without a record gets, but now as a real
    // value. A cell holding only a space counts as blank.
    QTest::newRow("111: blank stores 4") << 111 << QStringList{" "} << "3|4" << QStringList{"5"};
    QTest::newRow("111: a number") << 111 << QStringList{"12"} << "3|11" << QStringList{"12"};
    QTest::newRow("114: blanks store 4 and 13")
        << 114 << QStringList{"", "", "", "", " ", ""} << "3|4|4|4|13|13|13"
        << QStringList{"5", "5", "5", "14", "14", "14"};
    // The expected text names only the first two fields behind the port, so the last two columns
    // are not compared.
    QTest::newRow("119: blank stores 0")
        << 119 << QStringList{"", "AUTO"} << "3|0|2" << QStringList{"OFF", "AUTO"};
    // The fourth and sixth fields take 1 rather than 0, so the sheet shows the same defaults
    // again.
    QTest::newRow("120: blanks store 0 and 1")
        << 120 << QStringList{"", "", "", "", "", ""} << "3|0|0|0|1|0|1"
        << QStringList{"ANSWER OFF", "HEADSET OFF", "TONE OFF", "SCREEN 2", "SHOW NAME", "1"};
    // TONE OFF is what the Null in the third field already showed, so that field stays Null.
    // SCREEN 1 is the first word of its block and stores 0; SHOW NUMBER is the second of its own
    // and stores 1.
    QTest::newRow("120: words less their block")
        << 120 << QStringList{"ANSWER ON", "HEADSET ON", "TONE OFF", "SCREEN 1", "SHOW NUMBER", "9"}
        << "3|1|1|<null>|0|1|9"
        << QStringList{"ANSWER ON", "HEADSET ON", "TONE OFF", "SCREEN 1", "SHOW NUMBER", "9"};
    // A blank is not the same as the default here: it stores 0, which shows NONE, while 255 or no
    // record would show NORMAL.
    QTest::newRow("121: blank stores 0") << 121 << QStringList{""} << "3|0" << QStringList{"NONE"};
    QTest::newRow("121: a word") << 121 << QStringList{"hotel"} << "3|8" << QStringList{"HOTEL"};
    QTest::newRow("122: blank stores 3") << 122 << QStringList{""} << "3|3" << QStringList{"3"};
    QTest::newRow("122: a number") << 122 << QStringList{"12"} << "3|12" << QStringList{"12"};
}

void StationOptionsTest::typedCellsSaved()
{
    QFETCH(int, mmc);
    QFETCH(QStringList, typed);
    QFETCH(QString, saved);
    QFETCH(QStringList, shownAgain);

    // Only the first field is set, to 1; the other fields of the record are Null, which is why
    // some expected records keep <null>.
    StationSheet& sheet = m_sheet(recordOf(mmc, 3, QStringLiteral("1")));
    sheet.show(mmc);
    sheet.type(QStringLiteral("203"), typed);
    const auto written = sheet.save(mmc);
    QVERIFY2(written.ok(), qPrintable(written.ok() ? QString() : written.error().message));
    QCOMPARE(sheet.storedOf(mmc, 3, int(saved.count(u'|')) + 1), saved);

    sheet.show(mmc);
    QCOMPARE(sheet.cells(QStringLiteral("203"), int(shownAgain.size())), shownAgain);
}

// The expected order of 110 tells sorting by number from sorting by text, which would put 1002
// before 203 and 21.
void StationOptionsTest::stationsOfTheTenant()
{
    // 110 is sorted by station number, 1101 keeps the numbering plan's order.
    StationSheet& sheet = m_sheet();
    // Reads the grid at the moment of the call, so it has to be called after each show; the fixed
    // heading rows are skipped.
    auto stations = [&sheet] {
        QStringList shown;
        for (int row = sheet.grid().FixedRows(); row < sheet.grid().Rows(); ++row)
            shown << sheet.grid().TextMatrix(row, 1);
        return shown;
    };
    sheet.show(110, 0);
    QCOMPARE(stations(), (QStringList{"21", "203", "1002"}));
    sheet.show(1101, 0);
    QCOMPARE(stations(), (QStringList{"203", "21", "1002"}));
    sheet.show(110, 1);
    QCOMPARE(stations(), (QStringList{"2203", "2209"}));
}

void StationOptionsTest::hiddenColumns_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<int>>("cols");
    QTest::addColumn<QList<int>>("widths");

    // 110: columns 16, 18 and 19; the layout gives 1200, 16 is laid out
    // hidden everywhere and 18 on kinds 30 to 37.
    const QList<int> cols{16, 18, 19};
    // A width of 1100 marks a column the sheet opened itself, 1200 one left as laid out, and 0 a
    // hidden one. Column 16 is laid out hidden, so its 1100 proves that country 1 turned it on.
    QTest::newRow("country 1, kind 21 shows 16, hides 18 and 19")
        << 110 << 1 << 21 << 303 << cols << QList<int>{1100, 0, 0};
    QTest::newRow("country 0, kind 21 keeps 16 hidden")
        << 110 << 0 << 21 << 303 << cols << QList<int>{0, 0, 0};
    QTest::newRow("country 0, kind 14 at 2.06 keeps 18 and 19")
        << 110 << 0 << 14 << 206 << cols << QList<int>{0, 1200, 1200};
    // This row and the next sit on either side of a limit: kind 13 loses column 18 from version
    // 206 on and still has it at 205. Kind 14 above keeps it at 206.
    QTest::newRow("country 0, kind 13 at 2.06 hides 18")
        << 110 << 0 << 13 << 206 << cols << QList<int>{0, 0, 1200};
    QTest::newRow("country 0, kind 13 at 2.05 keeps 18")
        << 110 << 0 << 13 << 205 << cols << QList<int>{0, 1200, 1200};
    QTest::newRow("country 0, kind 5 before 2.00 hides 19")
        << 110 << 0 << 5 << 199 << cols << QList<int>{0, 1200, 0};
    QTest::newRow("country 1, kind 6 hides 19")
        << 110 << 1 << 6 << 303 << cols << QList<int>{0, 1200, 0};
    // Another limit pair: on kind 31 column 18 is laid out hidden, stays so at version 207 and is
    // opened at 208, hence 1100 and not 1200.
    QTest::newRow("kind 31 at 2.07 keeps 18 hidden")
        << 110 << 0 << 31 << 207 << cols << QList<int>{0, 0, 0};
    QTest::newRow("kind 31 at 2.08 shows 18")
        << 110 << 0 << 31 << 208 << cols << QList<int>{0, 1100, 0};
    QTest::newRow("1101, country 1 hides 12")
        << 1101 << 1 << 5 << 303 << QList<int>{12} << QList<int>{0};
    QTest::newRow("1101, country 0 keeps 12")
        << 1101 << 0 << 5 << 303 << QList<int>{12} << QList<int>{1200};
}

void StationOptionsTest::hiddenColumns()
{
    QFETCH(int, mmc);
    QFETCH(int, country);
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(QList<int>, cols);
    QFETCH(QList<int>, widths);

    // No records are needed, because the widths follow from the MMC number, kind, country and
    // version alone.
    StationSheet& sheet = m_sheet(QString(), kind, country, version);
    sheet.show(mmc);
    QList<int> shown;
    for (const int col : cols)
        shown << sheet.grid().ColWidth(col);
    QCOMPARE(shown, widths);
}

void StationOptionsTest::refusedValueWritesNothing_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");

    // The id of ON less 5 would fall below 0. Column 4 refuses a word it cannot turn into a code,
    // whereas column 2 stores 0 for one, as the typed HOTEL shows.
    QTest::newRow("110 column 4: a word below id 5") << 110 << 4 << "ON";
    QTest::newRow("110 column 4: no word") << 110 << 4 << "LOUD";
    // Column 3 takes the words of the second block of ten, so a word of the first would give a
    // negative offset.
    QTest::newRow("120 column 3: a word of block 0") << 120 << 3 << "ANSWER ON";
    QTest::newRow("120 column 6: no word") << 120 << 6 << "BRIGHT";
    QTest::newRow("120 column 7: beyond a byte") << 120 << 7 << "300";
    // The sheet stores one less than the cell, so 0 would become -1.
    QTest::newRow("111: 0") << 111 << 2 << "0";
    QTest::newRow("111: no number") << 111 << 2 << "many";
    // Less one this would be 255, the value that shows as the default 14.
    QTest::newRow("114 column 5: beyond a byte") << 114 << 5 << "256";
    QTest::newRow("122: beyond a byte") << 122 << 2 << "300";
}

void StationOptionsTest::refusedValueWritesNothing()
{
    QFETCH(int, mmc);
    QFETCH(int, col);
    QFETCH(QString, typed);

    // Station 21 comes first and would get a record; the refusal is in 1002.
    StationSheet& sheet = m_sheet(recordOf(mmc, 3, QStringLiteral("1")));
    // The text must be in place before the save, since its %4 carries the typed word that the
    // message is searched for.
    sheet.state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    sheet.show(mmc);
    // All records of the table are kept for comparison, so a write to any station before the
    // refused cell would show up.
    const QStringList before = sheet.stored(mmc);
    sheet.grid().setTextMatrix(sheet.rowOf(QStringLiteral("1002")), col, typed);

    const auto written = sheet.save(mmc);
    QVERIFY(!written.ok());
    QVERIFY2(written.error().message.contains(typed), qPrintable(written.error().message));
    QCOMPARE(sheet.stored(mmc), before);
    // The refused text stays in the cell, where it can be corrected.
    QCOMPARE(sheet.grid().TextMatrix(sheet.rowOf(QStringLiteral("1002")), col), typed);
}

// For these numbers a save succeeds without doing anything, and the registry has neither a print
// file nor a preview case. The single record in table 110 is there to show that none of the saves
// changes it.
void StationOptionsTest::numbersWithoutACaseOpenBare()
{
    StationSheet& sheet = m_sheet(QStringLiteral("INSERT INTO \"110\" (field_00) VALUES (3);\n"));
    const QStringList before = sheet.stored(110);
    for (const int mmc : {113, 116, 123, 126, 199}) {
        SetSheetForEachMMC(*sheet.context, mmc, 0, 0);
        QVERIFY(sheet.save(mmc).ok());
        QVERIFY(!sheet.registry.printFileCase(mmc));
        QVERIFY(!sheet.registry.previewCase(mmc));
    }
    QCOMPARE(sheet.stored(110), before);
}

void StationOptionsTest::refusedSaveKeepsTheSheetChanged()
{
    WindowHarness h(stationSheetInfo(), stationPlan() + recordOf(111, 3, QStringLiteral("2")));
    registerMmc110Family(h.workspace->registry());
    h.setList({mmcItem(111)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    SheetForm& form = window->form();
    // Fixes which station row 2 is, so that the cell changed below and the record read at the end
    // belong together.
    QCOMPARE(form.grdForm.TextMatrix(2, 1), QStringLiteral("203"));
    // The result is dropped on purpose: messages raised while opening must not count towards the
    // one expected from the save.
    h.messages();

    form.grdForm.setTextMatrix(2, 2, QStringLiteral("0"));
    // The cell is written by code, so the test marks the sheet as changed itself; the flag must
    // still be set after the refusal, or the edit would pass for saved.
    form.edit.gSheetChanged = true;
    window->ExcutetbrChildFunction(SheetWindow::Save);

    QCOMPARE(h.messages().size(), 1);
    QVERIFY(form.edit.gSheetChanged);
    QCOMPARE(form.grdForm.TextMatrix(2, 2), QStringLiteral("0"));
    // The record still holds 2, the value shown as 3 before the edit.
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("111")), QStringList{"3|2"});
}

VARNIK_TEST_GUILESS_MAIN(StationOptionsTest)
} // namespace station_options_test
#include "station_options_test.moc"
