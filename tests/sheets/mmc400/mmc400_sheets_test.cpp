// The per-port sheets of 400 to 415 shown, edited and saved: one row per
// line of the tenant, codes shown as item words (a column default, or the
// word of a fixed code, for none), names cut to their bytes, references to
// lines of either tenant; a save writes the record of each line changed and
// refuses a cell it cannot store without writing anything; an edit the
// after-edit check takes back leaves its line as it was.

#include <QtTest>

#include "support/test_main.h"

#include "mmc400_fixture.h"
#include "sheet/editable_cells.h"
#include "sheet/validation/validation_frame.h"
#include "window_harness.h"

namespace mmc400_sheets_test {

using namespace mmc400test;

namespace {

using LineEdits = QList<QPair<int, QString>>; // column, typed text

// The value cells of a station's row from column 2, joined by "|".
QString lineCells(LineSheet& sheet, const QString& station)
{
    // An empty cell leaves two bars side by side, so one string pins the whole row:
    // "201|702||||703" is six cells, of which the third to the fifth are blank.
    return sheet.cells(station).join(u'|');
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data beforehand to fill the
// table whose rows the test then goes through one at a time. QFETCH finds a column by name and
// type, so a column added or renamed in a _data slot must be changed in its test as well. Each
// test builds its own sheet or window inside the function, so no row sees what another row saved.
class Mmc400SheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void hiddenColumns400_data();
    void hiddenColumns400();
    void smallKindHeader_data();
    void smallKindHeader();
    void names404CutToBytes_data();
    void names404CutToBytes();
    void packedOptions410_data();
    void packedOptions410();
    void lines411_data();
    void lines411();
    void lineCellsTakeEditing411_data();
    void lineCellsTakeEditing411();
    void refusedCellWritesNothing_data();
    void refusedCellWritesNothing();
    void editTakenBackWritesNothing_data();
    void editTakenBackWritesNothing();
};

void Mmc400SheetsTest::roundTrip_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("record"); // fields of port 3 (701, 2701); "" for none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<LineEdits>("edits");
    QTest::addColumn<QString>("stored"); // port 3's record after the save
    QTest::addColumn<QString>("reshown");

    QTest::newRow("400 without a record: the column defaults; left as shown, no record")
        << 400 << 0 << "701"
        << ""
        << "OFF|ON|ON|OFF|OFF|OFF|OFF|OFF" << LineEdits{} << ""
        << "OFF|ON|ON|OFF|OFF|OFF|OFF|OFF";
    // Column c shows field c - 1 after the port. 255 in column 3 shows ON and 255 in column 6
    // shows OFF, each its own column's default. Only column 4 is typed into: " ON " loses its
    // blanks and becomes 1, while the Null and both 255s come back from the save unchanged instead
    // of turning into the codes of the words shown.
    QTest::newRow("400: Null and 255 show the column default and stay while untouched")
        << 400 << 0 << "701"
        << "NULL, 255, 0, 1, 255, 0, 0, 0"
        << "OFF|ON|OFF|ON|OFF|OFF|OFF|OFF" << LineEdits{{4, " ON "}} << "3|<null>|255|1|1|255|0|0|0"
        << "OFF|ON|ON|ON|OFF|OFF|OFF|OFF";
    QTest::newRow("400: a blank cell stores 0")
        << 400 << 0 << "701"
        << "1, 1, 1, 1, 1, 1, 1, 1"
        << "ON|ON|ON|ON|ON|ON|ON|ON" << LineEdits{{2, ""}} << "3|0|1|1|1|1|1|1|1"
        << "OFF|ON|ON|ON|ON|ON|ON|ON";
    QTest::newRow("401 without a record: the word of code 0; left as shown, no record")
        << 401 << 0 << "701"
        << ""
        << "NORMAL" << LineEdits{} << ""
        << "NORMAL";
    QTest::newRow("401 on tenant 2: 255 shows the word of 0")
        << 401 << 1 << "2701"
        << "255"
        << "NORMAL" << LineEdits{{2, "PRIORITY"}} << "3|1"
        << "PRIORITY";
    QTest::newRow("402: a blank cell stores 0") << 402 << 0 << "701"
                                                << "1"
                                                << "ON" << LineEdits{{2, " "}} << "3|0"
                                                << "OFF";
    // The codes run NONE 0, STATION 1, GROUP 2, VMAIL 3, OPERATOR 4. The edit in column 3 replaces
    // the 255 there with 3; the Null in column 4 also shows NONE but was not touched, so it stays
    // Null and does not become 0.
    QTest::newRow("403: Null and 255 show the word of code 0 and stay while untouched")
        << 403 << 0 << "701"
        << "1, 255, NULL, 2, 3, 4"
        << "STATION|NONE|NONE|GROUP|VMAIL|OPERATOR" << LineEdits{{3, "VMAIL"}}
        << "3|1|3|<null>|2|3|4"
        << "STATION|VMAIL|NONE|GROUP|VMAIL|OPERATOR";
    QTest::newRow("404: a name shows as stored and stays so while untouched")
        << 404 << 0 << "701"
        << "'  Desk 1 '"
        << "  Desk 1 " << LineEdits{} << "3|  Desk 1 "
        << "  Desk 1 ";
    // Unlike a line left without a record, the emptied name keeps its record: "3|" is port 3 with
    // an empty text field. The blanks typed here are dropped, although blanks around an untouched
    // name are kept.
    QTest::newRow("405: blanks store an empty name") << 405 << 0 << "701"
                                                     << "'Desk'"
                                                     << "Desk" << LineEdits{{2, "   "}} << "3|"
                                                     << "";
    // Port 6 has only the tenant-2 number 702, port 4's tenant-1 number;
    // port 9 has no number.
    QTest::newRow("406: either tenant's number, tenant 1 first; typed numbers likewise")
        << 406 << 0 << "701"
        << "8, 6, 9, 32767, NULL, 5"
        << "201|702||||703" << LineEdits{{5, "702"}, {6, "2701"}} << "3|8|6|9|4|3|5"
        << "201|702||702|701|703";
    // Here 32767 means no reference. Blanking column 7 writes it over port 5, while port 9 and the
    // Null, which show as blank too, are left as they were because nobody typed there.
    QTest::newRow("406 on tenant 2 shows the same; blank stores 32767, untouched cells kept")
        << 406 << 1 << "2701"
        << "8, 6, 9, 32767, NULL, 5"
        << "201|702||||703" << LineEdits{{7, ""}} << "3|8|6|9|32767|<null>|32767"
        << "201|702||||";
    // One edited cell is enough to create the record, and then every field is filled from what the
    // line shows: NORMAL is 2, ON is 1, OFF is 0 and the typed ON is 1, giving "3|2|1|0|1".
    QTest::newRow("413 without a record: the column defaults")
        << 413 << 0 << "701"
        << ""
        << "NORMAL|ON|OFF|OFF" << LineEdits{{5, "ON"}} << "3|2|1|0|1"
        << "NORMAL|ON|OFF|ON";
    QTest::newRow("415 without a record: the word of code 1; left as shown, no record")
        << 415 << 0 << "701"
        << ""
        << "ON" << LineEdits{} << ""
        << "ON";
    // A blank does not bring the default back on this sheet. 255 shows the word of code 1, but a
    // blanked cell stores 0, so the line changes from ON to OFF.
    QTest::newRow("415: 255 shows the word of code 1; blank stores 0")
        << 415 << 0 << "701"
        << "255"
        << "ON" << LineEdits{{2, ""}} << "3|0"
        << "OFF";
}

void Mmc400SheetsTest::roundTrip()
{
    QFETCH(int, mmc);
    QFETCH(int, tenant);
    QFETCH(QString, station);
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QFETCH(LineEdits, edits);
    QFETCH(QString, stored);
    QFETCH(QString, reshown);

    // Port 3 is the one line that may start with a record. An empty field list passes no record at
    // all, which differs from a record of Nulls: the first can stay absent after a save, the
    // second keeps its Nulls.
    LineSheet sheet(record.isEmpty() ? QString() : lineRecord(mmc, 3, record));
    sheet.show(mmc, tenant);
    QCOMPARE(lineCells(sheet, station), shown);
    for (const auto& [col, typed] : edits)
        sheet.type(station, col, typed);
    QVERIFY_RESULT(sheet.save(mmc, tenant));
    QCOMPARE(sheet.storedOf(mmc, 3), stored);
    // A line without a record left as shown gets none; line 9 has no
    // number and no row.
    QCOMPARE(sheet.stored(mmc).size(), stored.isEmpty() ? 0 : 1);
    QCOMPARE(sheet.storedOf(mmc, 9), QString());

    // Showing the sheet again checks the stored codes through the display. The result may differ
    // from what was typed, as with 2701, which comes back as 701.
    sheet.show(mmc, tenant);
    QCOMPARE(lineCells(sheet, station), reshown);
}

void Mmc400SheetsTest::hiddenColumns400_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("column6");
    QTest::addColumn<bool>("column9");

    QTest::newRow("kind 17 at 2.06: both hidden") << 17 << 206 << false << false;
    QTest::newRow("kind 2 at 2.06: both shown") << 2 << 206 << true << true;
    // The next two rows differ in version alone: for kind 1, column 9 is still shown at 205 and
    // hidden at 206, while column 6 stays visible in both.
    QTest::newRow("kind 1 at 2.06: REPEAT CLIP hidden") << 1 << 206 << true << false;
    QTest::newRow("kind 1 at 2.05: as laid out") << 1 << 205 << true << true;
    QTest::newRow("kind 30: both shown") << 30 << 303 << true << true;
}

void Mmc400SheetsTest::hiddenColumns400()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(bool, column6);
    QFETCH(bool, column9);

    // Every field is 1 because the default of columns 6 and 9 is OFF, code 0. If a save filled a
    // hidden column from its default, the record would come back with a 0 in it.
    LineSheet sheet(lineRecord(400, 3, "1, 1, 1, 1, 1, 1, 1, 1"), kind, 0, version);
    sheet.show(400);
    // A hidden column still exists in the grid and has width 0, so the column numbers used
    // elsewhere do not shift when one is hidden.
    QCOMPARE(sheet.grid().ColWidth(6) != 0, column6);
    QCOMPARE(sheet.grid().ColWidth(9) != 0, column9);
    // A hidden column is written back as it was shown.
    QVERIFY_RESULT(sheet.save(400));
    QCOMPARE(sheet.storedOf(400, 3), QStringLiteral("3|1|1|1|1|1|1|1|1"));
}

void Mmc400SheetsTest::smallKindHeader_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("changed");

    // Kinds 16 and 30 lie on either side of kind 20 and must leave the header alone, so a
    // condition that is too wide in either direction fails on all three sheets.
    for (const int mmc : {403, 406, 410}) {
        QTest::addRow("%d on kind 16: as laid out", mmc) << mmc << 16 << false;
        QTest::addRow("%d on kind 20: row 0 hidden, DAY and NIGHT", mmc) << mmc << 20 << true;
        QTest::addRow("%d on kind 30: as laid out", mmc) << mmc << 30 << false;
    }
}

void Mmc400SheetsTest::smallKindHeader()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(bool, changed);

    LineSheet sheet(QString(), kind);
    sheet.show(mmc);
    const Grid& grid = sheet.grid();
    // This compares both ways: row 0 must have height 0 on the changed header and a height other
    // than 0 on the rest.
    QCOMPARE(grid.RowHeight(0) == 0, changed);
    QCOMPARE(grid.TextMatrix(1, 2), changed ? QStringLiteral("DAY") : QStringLiteral("1"));
    QCOMPARE(grid.TextMatrix(1, 3), changed ? QStringLiteral("NIGHT") : QStringLiteral("2"));
    // Column 4 reads "3" for every kind, so only the headings of columns 2 and 3 are replaced and
    // the numbering after them goes on unchanged.
    QCOMPARE(grid.TextMatrix(1, 4), QStringLiteral("3"));
}

void Mmc400SheetsTest::names404CutToBytes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // A Hangul character counts two bytes and a Latin letter one. "ABCD" and four Hangul
    // characters make 12 bytes, and a plain cut at 11 would split the last one, so it is dropped
    // whole and 10 bytes remain. With "ABC" the same four end exactly at byte 11 and all are kept.
    QTest::newRow("double-byte: the character that would cross 11 bytes is left out")
        << 1 << QStringLiteral("ABCD가나다라") << QStringLiteral("ABCD가나다");
    QTest::newRow("double-byte: exactly 11 bytes")
        << 1 << QStringLiteral("ABC가나다라") << QStringLiteral("ABC가나다라");
    QTest::newRow("single-byte: cut to 11")
        << 0 << QStringLiteral("Reception desk") << QStringLiteral("Reception d");
}

void Mmc400SheetsTest::names404CutToBytes()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    LineSheet sheet;
    // The language decides how many bytes a character takes, so it is set before the sheet is
    // shown and saved.
    sheet.state.gUseLang = quint8(language);
    sheet.show(404);
    sheet.type("702", 2, typed);
    QVERIFY_RESULT(sheet.save(404));
    // Station 702 is port 4, hence the "4|" before the name.
    QCOMPARE(sheet.storedOf(404, 4), QStringLiteral("4|") + stored);
    sheet.show(404);
    QCOMPARE(lineCells(sheet, "702"), stored);
}

void Mmc400SheetsTest::packedOptions410_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("record"); // fields of port 3; "" for none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored"); // after ON, OFF in columns 2 and 3

    QTest::newRow("kind 17, field 1 of 1") << 17 << "1, 7, 7, 7, 7, 7"
                                           << "ON|OFF"
                                           << "3|1|7|7|7|7|7";
    QTest::newRow("kind 17, field 1 of 2") << 17 << "2, 7, 7, 7, 7, 7"
                                           << "OFF|ON"
                                           << "3|1|7|7|7|7|7";
    QTest::newRow("kind 17, field 1 of 3") << 17 << "3, 7, 7, 7, 7, 7"
                                           << "ON|ON"
                                           << "3|1|7|7|7|7|7";
    // The lowest binary digit of 5 is set, and still both options show OFF. Testing the field with
    // a mask of 1 would show ON in column 2, so 5 has to be treated differently from 1, 2 and 3.
    QTest::newRow("kind 17, field 1 of 5: no bit set") << 17 << "5, 7, 7, 7, 7, 7"
                                                       << "OFF|OFF"
                                                       << "3|1|7|7|7|7|7";
    // Only the packed field gets a value in the new record. The other five become Null, since no
    // shown cell supplies them.
    QTest::newRow("kind 18 without a record: a new record of field 1 alone")
        << 18 << ""
        << "OFF|OFF"
        << "3|1|<null>|<null>|<null>|<null>|<null>";
    QTest::newRow("kind 19: the fields one by one, 255 kept while untouched")
        << 19 << "1, 0, 255, 1, 0, 1"
        << "ON|OFF|OFF|ON|OFF|ON"
        << "3|1|0|255|1|0|1";
}

void Mmc400SheetsTest::packedOptions410()
{
    QFETCH(int, kind);
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QFETCH(QString, stored);

    LineSheet sheet(record.isEmpty() ? QString() : lineRecord(410, 3, record), kind);
    sheet.show(410);
    QStringList cells = sheet.cells("701");
    // On these kinds one stored field feeds both cells: 1 is the first option, 2 the second and 3
    // both. The expected text therefore has two words, and the list is cut to columns 2 and 3
    // before it is joined.
    if (kind == 17 || kind == 18) {
        // Only the two options the table keeps are shown.
        for (int col = 4; col <= 7; ++col)
            QCOMPARE(sheet.grid().ColWidth(col), 0);
        cells = cells.mid(0, 2);
    }
    QCOMPARE(cells.join(u'|'), shown);

    // The same two words are typed whatever was shown, so field 1 must end as 1 in every row. The
    // 7s in the other fields of the kind 17 rows prove that a save leaves those fields alone.
    sheet.type("701", 2, QStringLiteral("ON"));
    sheet.type("701", 3, QStringLiteral("OFF"));
    QVERIFY_RESULT(sheet.save(410));
    QCOMPARE(sheet.storedOf(410, 3), stored);
}

void Mmc400SheetsTest::lines411_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("record"); // line and option of port 3; "" for none
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QList<int>>("retyped"); // columns typed again as shown; both:
                                             // no cell stands for a stored value
    QTest::addColumn<QString>("stored");     // after the save

    // Lines LOOP 0, GROUND 1, DID 2, E&M 3, NONE 4; options from 10 (IMMEDIATE,
    // WINK, DELAY) and from 20 (MODE 1 ...). Most rows let no cell stand for
    // its stored value, so that the save reads them.
    const QList<int> both{2, 3};
    // The stored option is an offset into the list that the line and country choose: 1 from 10 is
    // WINK. When the save reads the cells, a line that carries no option gets 255. For country 0
    // the lines that keep one are 2 and 3; for country 2 they are 0, 2 and 3.
    QTest::newRow("country 0, line 0: option from 10, not kept")
        << 0 << "0, 1"
        << "LOOP|WINK" << both << "3|0|255";
    QTest::newRow("country 0, line 0 left as shown keeps its option")
        << 0 << "0, 1"
        << "LOOP|WINK" << QList<int>{} << "3|0|1";
    // Typing the word already shown does not count as a change to the line, so the option survives
    // here, whereas the row with both cells read again stores 255.
    QTest::newRow("country 0, line 0 typed as shown, option left as shown: both kept")
        << 0 << "0, 1"
        << "LOOP|WINK" << QList<int>{2} << "3|0|1";
    QTest::newRow("country 0, line 2 keeps its option") << 0 << "2, 1"
                                                        << "DID|WINK" << both << "3|2|1";
    QTest::newRow("country 0, line 3: a blank option stores 0") << 0 << "3, 255"
                                                                << "E&M|" << both << "3|3|0";
    QTest::newRow("country 0, line 4") << 0 << "4, 2"
                                       << "NONE|DELAY" << both << "3|4|255";
    QTest::newRow("country 0 without a record: NONE, no option") << 0 << ""
                                                                 << "NONE|" << both << "3|4|255";
    QTest::newRow("country 0 without a record left as shown: no record")
        << 0 << ""
        << "NONE|" << QList<int>{} << "";
    QTest::newRow("country 2, line 0: option from 10, kept") << 2 << "0, 1"
                                                             << "LOOP|WINK" << both << "3|0|1";
    // Offset 5 into the list from 20 is MODE 6. The word is shown although this line does not keep
    // its option, so reading the cells again replaces 5 with 255.
    QTest::newRow("country 2, line 1: option from 20, not kept")
        << 2 << "1, 5"
        << "GROUND|MODE 6" << both << "3|1|255";
    QTest::newRow("country 2, line 2: option from 20, kept") << 2 << "2, 0"
                                                             << "DID|MODE 1" << both << "3|2|0";
    QTest::newRow("country 2, line 3: a blank option stores 0") << 2 << "3, NULL"
                                                                << "E&M|" << both << "3|3|0";
    QTest::newRow("country 2, line 4: no option shown") << 2 << "4, 3"
                                                        << "NONE|" << both << "3|4|255";
    // The hidden option 3 cannot be recovered from the blank cell, so it survives only because an
    // untouched line is not rebuilt from its cells.
    QTest::newRow("country 2, line 4 left as shown keeps the option it hides")
        << 2 << "4, 3"
        << "NONE|" << QList<int>{} << "3|4|3";
    QTest::newRow("country 2, line 255: blank line, stored as 0") << 2 << "255, 3"
                                                                  << "|MODE 4" << both << "3|0|255";
}

void Mmc400SheetsTest::lines411()
{
    QFETCH(int, country);
    QFETCH(QString, record);
    QFETCH(QString, shown);
    QFETCH(QList<int>, retyped);
    QFETCH(QString, stored);

    LineSheet sheet(record.isEmpty() ? QString() : lineRecord(411, 3, record), 1, country);
    sheet.show(411);
    QCOMPARE(lineCells(sheet, "701"), shown);
    const int row = sheet.rowOf("701");
    // The list is compared whole and in order: exactly {2, 3} makes the grid forget its stored
    // values, so that the save has to read the words. Any other list types its columns again with
    // the text they show, and an empty one leaves the line alone. A list {3, 2} would take the
    // typing branch.
    if (retyped == QList<int>{2, 3})
        sheet.grid().forgetStoredValues();
    else
        for (const int col : retyped)
            sheet.type("701", col, sheet.grid().TextMatrix(row, col));
    QVERIFY_RESULT(sheet.save(411));
    QCOMPARE(sheet.storedOf(411, 3), stored);
}

void Mmc400SheetsTest::lineCellsTakeEditing411_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("record"); // line and option of port 3; "" for none
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("editable");

    QTest::newRow("a port without a record: its line") << 0 << "" << 2 << true;
    QTest::newRow("a port without a record: no option beside NONE") << 0 << "" << 3 << false;
    QTest::newRow("country 0, line DID: its line") << 0 << "2, 1" << 2 << true;
    QTest::newRow("country 0, line DID: its option") << 0 << "2, 1" << 3 << true;
    // The editable option follows the same split as the save: LOOP carries no option in country 0
    // but does in country 2, as the next row shows.
    QTest::newRow("country 0, line LOOP: no option") << 0 << "0, 1" << 3 << false;
    QTest::newRow("country 2, line LOOP: its option") << 2 << "0, 1" << 3 << true;
}

// The line of every port takes a word from its list, whatever cell was
// clicked before; the option only beside a line that carries one.
void Mmc400SheetsTest::lineCellsTakeEditing411()
{
    QFETCH(int, country);
    QFETCH(QString, record);
    QFETCH(int, col);
    QFETCH(bool, editable);

    LineSheet sheet(record.isEmpty() ? QString() : lineRecord(411, 3, record), 1, country);
    sheet.show(411);
    const int row = sheet.rowOf("701");
    // Starting from both states proves that the call sets the grid each time. If it only switched
    // editing on, a cell that must be closed would keep KbdMouse from the cell clicked before.
    for (const GridEditable before : {GridEditable::None, GridEditable::KbdMouse}) {
        sheet.grid().setEditable(before);
        SetEditableOfCell(*sheet.context, 411, row, col);
        QCOMPARE(sheet.grid().Editable() == GridEditable::KbdMouse, editable);
    }
}

void Mmc400SheetsTest::refusedCellWritesNothing_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");

    const QString notAWord = QStringLiteral("is not one of the words");
    QTest::newRow("400: no word of the sheet") << 400 << 1 << 3 << "MAYBE" << notAWord;
    // ON is a valid word on 400, so this row fails if words are looked up in one list shared by
    // the sheets. The two 411 rows do the same between the columns of a single sheet.
    QTest::newRow("401: a word of another sheet") << 401 << 1 << 2 << "ON" << notAWord;
    QTest::newRow("406: a number of neither tenant")
        << 406 << 1 << 2 << "999" << QStringLiteral("is no station number");
    QTest::newRow("410 on kind 17: no word of the sheet") << 410 << 17 << 3 << "YES" << notAWord;
    QTest::newRow("411: a line word as the option") << 411 << 1 << 3 << "LOOP" << notAWord;
    QTest::newRow("411: an option word as the line") << 411 << 1 << 2 << "WINK" << notAWord;
}

void Mmc400SheetsTest::refusedCellWritesNothing()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, said);

    // Line 702 is edited too, and line 701 is a DID line: nothing of either
    // may be written.
    static const QHash<int, QString> records = {
        {400, "1, 1, 1, 1, 1, 1, 1, 1"}, {401, "1"}, {411, "2, 0"}};
    // Sheets without an entry in the table, 406 and 410 here, get six fields of 8.
    LineSheet sheet(lineRecord(mmc, 3, records.value(mmc, QStringLiteral("8, 8, 8, 8, 8, 8"))),
                    kind);
    // The records are read before the sheet is shown, so a write made while showing it would be
    // noticed as well.
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc);
    sheet.type("702", 2, QString());
    sheet.type("701", col, typed);

    verifyRefused(sheet, mmc, before, said);
    // The sheet keeps what was typed.
    QCOMPARE(sheet.grid().TextMatrix(sheet.rowOf("701"), col), typed);
}

void Mmc400SheetsTest::editTakenBackWritesNothing_data()
{
    QTest::addColumn<QString>("typed");

    // No cell of 401 may be left blank: its old word comes back.
    QTest::newRow("blanked") << "";
    QTest::newRow("blanks") << "   ";
}

// In the sheet window with the program's after-edit check: a cell whose
// edit the check takes back is as it was shown, and a save after another
// edit writes that other line alone (703 had no record and gets none).
void Mmc400SheetsTest::editTakenBackWritesNothing()
{
    QFETCH(QString, typed);
    WindowHarness h(sheetInfoSource(QStringLiteral("mmc400.sql")),
                    linePlan() + lineRecord(401, 4, "255"));
    installAfterEditValidation(h.services);
    registerMmc400Family(h.workspace->registry());
    h.setList({mmcItem(401)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    Grid& grid = window->form().grdForm;
    // The search skips the heading rows and gives -1 for a station without a row. The edit below
    // uses the result unchecked, so only stations on the sheet may be passed.
    auto rowOf = [&grid](const QString& station) {
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
            if (grid.TextMatrix(row, 1) == station)
                return row;
        return -1;
    };
    // The edit goes through the grid's editor, not straight into the cell, because the after-edit
    // check is what is being tested. The order matters: the cell is selected and entered, the
    // editor opened, the text set in it, and only then committed.
    auto edit = [&](int row, const QString& text) {
        grid.Select(row, 2);
        window->grdForm_EnterCell();
        grid.EditCell();
        grid.setEditText(text);
        grid.commitEdit();
    };
    const QStringList before = tableRows(h.state.gWorkDb, QStringLiteral("401"));

    edit(rowOf(QStringLiteral("703")), typed);
    // This is checked before the save: the old word must be back as soon as the edit ends, for a
    // line that never had a record.
    QCOMPARE(grid.TextMatrix(rowOf(QStringLiteral("703")), 2), QStringLiteral("NORMAL"));
    edit(rowOf(QStringLiteral("701")), QStringLiteral("PRIORITY"));
    window->ExcutetbrChildFunction(SheetWindow::Save);

    // PRIORITY is code 1 and 701 is port 3, so exactly "3|1" is added after the records already
    // there. A record for 703, port 5, or a changed one for 702 would break the equality.
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("401")), before + QStringList{"3|1"});
}

VARNIK_TEST_MAIN(Mmc400SheetsTest)
} // namespace mmc400_sheets_test
#include "mmc400_sheets_test.moc"
