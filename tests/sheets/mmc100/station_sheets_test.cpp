// The station sheets 100, 101, 103, 104, 109 and 1031: one row per station
// of the tenant, option codes shown as their column's words, passcodes
// masked, texts as stored; saved back one record per port, refusing a cell
// that cannot be stored without writing anything.

#include <QtTest>

#include "support/test_main.h"

#include "family_sheet.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc100/mmc100_family.h"
#include "window_harness.h"

namespace station_sheets_test {

namespace {

// Four characters, the longest passcode the save accepts. It differs from the '1111' that the
// tests store, so a cleared cell that falls back to it can be told from one left unchanged.
const QString kDefaultPasscode = QStringLiteral("1357");

// Only NEVER passes a mask. The other words leave it out and are expected to show.
QString item(int mmc, int id, const QString& word, const QString& systemMask = QString())
{
    return insertRow(QStringLiteral("item_english"), {"mmc_no", "text_id", "text"},
                     {QString::number(mmc), QString::number(id), sqlText(word)}, systemMask);
}

// The column is the grid's index with port and station counted, so the first value column is 2.
QString defaultText(int mmc, int col, const QString& text)
{
    return insertRow(QStringLiteral("default_english"),
                     {"mmc_no", "mmc_field_index", "mmc_field_other", "default_text"},
                     {QString::number(mmc), QString::number(col), "1", sqlText(text)}, QString());
}

// A sheet of one header row, the port and station columns fixed and the
// given value columns, for the stations of devices 1 and 25.
QString layout(int mmc, const QStringList& valueCaptions)
{
    // The column count adds port and station to the value columns: 100 with two captions gets 4.
    // The row count of 1 is the header alone; station rows are added when the sheet is shown.
    QString rows = QStringLiteral("INSERT INTO sheet_draw (mmc_no, selector_flags, fixed_cols, "
                                  "fixed_rows, col_count, row_count, default_col_width, "
                                  "default_row_height, col_width_0) VALUES (%1, '10', 2, 1, %2, "
                                  "1, 1200, 350, 0);\n")
                       .arg(mmc)
                       .arg(valueCaptions.size() + 2);
    const QStringList captions = QStringList{"PORT", "STATION"} + valueCaptions;
    // A caption's text id is its column index. Refusals name the column by this caption, as in
    // "column SPEAKER" for column 3 of 109.
    for (int id = 0; id < captions.size(); ++id)
        rows += insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                          {QString::number(mmc), QString::number(id), sqlText(captions.at(id))},
                          QString());
    // Port 7 is planned with device 7, which is not in this list, and so 300 is missing from the
    // rows expected for tenant 1.
    return rows + lineTypeRow(mmc, {1, 25});
}

// The sheets' words: 100's ring modes (4 of no system here) and DND from 10;
// OFF and ON of 103 and 1031; 109's three columns of their own words, whose
// defaults for a station without a record differ from the words of 255.
// 100 shows its DND column at every version, so that only the sheet's own
// version rule keeps it empty.
QString sheetInfo()
{
    QString rows = layout(100, {"RING MODE", "DND"}) + layout(101, {"PASSCODE"}) +
                   layout(103, {"AUTO ANSWER"}) + layout(104, {"STATION TEXT"}) +
                   layout(109, {"KEY TONE", "SPEAKER", "DISPLAY"}) +
                   layout(1031, {"AUTO ANSWER", "CALL WAITING"});
    // NEVER has id 4, right after the ring modes that do show. The ids of DND start at 10, so its
    // code 1 is id 11, ON.
    rows += item(100, 0, "RING") + item(100, 1, "VOICE") + item(100, 2, "HEADSET") +
            item(100, 3, "SILENT") + item(100, 4, "NEVER", mask(37, {})) + item(100, 10, "OFF") +
            item(100, 11, "ON");
    for (const int mmc : {103, 1031})
        rows += item(mmc, 0, "OFF") + item(mmc, 1, "ON");
    rows += item(109, 0, "OFF") + item(109, 1, "ON") + item(109, 2, "ENABLE") +
            item(109, 3, "DISABLE") + item(109, 4, "NAME") + item(109, 5, "NUMBER");
    // These are the opposite words to those of 255: a station without a record shows OFF, DISABLE,
    // NUMBER, while a record of 255s shows ON, ENABLE, NAME. A mix-up of the two cases therefore
    // shows in each column.
    rows +=
        defaultText(109, 2, "OFF") + defaultText(109, 3, "DISABLE") + defaultText(109, 4, "NUMBER");
    return rows;
}

// Stations 203 (port 3), 21 (port 5) and 1002 (port 11) in tenant 1; port 7
// is a line, port 9 has a number in tenant 2 only.
QString numberingPlan()
{
    // Port order gives 203, 21, 1002, which is neither the numeric order nor the text order of the
    // numbers, so the order test cannot pass on unsorted rows. 203 also has a number in tenant 2,
    // where the same port shows as 2203.
    return planRow(3, 1, "203", "2203") + planRow(5, 25, "21") + planRow(7, 7, "300") +
           planRow(9, 1, "", "2209") + planRow(11, 25, "1002");
}

// The record of port 3 (station 203) with the given fields after the port.
QString recordOf(int mmc, const QString& fields)
{
    // Empty fields mean a station without a record, which is a different case from a record of
    // NULLs: no statement is made at all.
    if (fields.isEmpty())
        return QString();
    return QStringLiteral("INSERT INTO \"%1\" VALUES (3, %2);\n").arg(mmc).arg(fields);
}

// A refusal is put together from two texts: 9450 for the place, then 9423 after the quoted cell or
// 9451 with the limit filled in. The placeholders must stay in this order for the messages
// expected in savedRow_data().
LangTable saveTexts()
{
    LangTable texts;
    texts.insert(9423, 0, QStringLiteral("is not one of the words this column takes."));
    texts.insert(9450, 0, QStringLiteral("MMC %1, station %2, column %3:"));
    texts.insert(9451, 0,
                 QStringLiteral("the passcode is longer than the %1 characters a station "
                                "passcode has."));
    return texts;
}

struct StationSheet : FamilySheet
{
    explicit StationSheet(const QString& workRows = QString(), int version = kCurrentDbVersion)
        : FamilySheet(sheetInfo(), numberingPlan() + workRows)
    {
        // Version, texts and default passcode are set before the first show() or save(), which
        // depend on them: the version decides about the DND column of 100, and the passcode is
        // what a cleared cell of 101 stores.
        state.gDbVersion = version;
        state.gLangTexts = saveTexts();
        state.gDefaultStationPasscode = kDefaultPasscode;
        registerMmc100Family(registry);
    }

    void type(const QString& station, const QStringList& typed)
    {
        const int row = rowOf(station);
        // Values go in from column 2, after port and station. A list shorter than the value
        // columns leaves the rest as shown, which the cases with one changed column rely on.
        for (int i = 0; i < typed.size(); ++i)
            grid().setTextMatrix(row, 2 + i, typed.at(i));
    }
    // One string per record, its fields joined by "|" with the port first: "3|1|0" is port 3 with
    // 1 and 0.
    QStringList stored(int mmc) { return tableRows(state.gWorkDb, QString::number(mmc)); }
};

} // namespace

class StationSheetsTest : public QObject
{
    Q_OBJECT

private slots:
    void shownCells_data();
    void shownCells();
    void rowsAreTheTenantsStationsInOrder_data();
    void rowsAreTheTenantsStationsInOrder();

    void displayEditSaveDisplay_data();
    void displayEditSaveDisplay();
    void savedRow_data();
    void savedRow();
    void stationTextCutToBytes_data();
    void stationTextCutToBytes();
    void refusedPasscodeKeepsTheSheetChanged();
};

void StationSheetsTest::shownCells_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("record"); // fields of station 203's record; "" for none
    QTest::addColumn<QStringList>("cells");

    // Ring mode 3 is id 3, SILENT; DND 1 is id 10 + 1, ON.
    QTest::newRow("100 at 301: codes, DND from id 10")
        << 100 << 301 << "3, 1" << QStringList{"SILENT", "ON"};
    QTest::newRow("100 at 301: Null and 255")
        << 100 << 301 << "NULL, 255" << QStringList{"RING", "OFF"};
    QTest::newRow("100 at 301: no record") << 100 << 301 << "" << QStringList{"RING", "OFF"};
    // The record holds DND 1 and the layout still has the column, yet the cell stays empty at 300.
    // One version later the same record shows ON.
    QTest::newRow("100 at 300: no DND") << 100 << 300 << "3, 1" << QStringList{"SILENT", ""};
    QTest::newRow("100 at 300: no DND without a record")
        << 100 << 300 << "" << QStringList{"RING", ""};
    // The word of id 4 exists but is masked out, and the cell stays empty instead of falling back
    // to RING as NULL does.
    QTest::newRow("100: a code whose word is of no system here")
        << 100 << 303 << "4, 0" << QStringList{"", "OFF"};
    QTest::newRow("103: code") << 103 << 303 << "1" << QStringList{"ON"};
    QTest::newRow("103: 255") << 103 << 303 << "255" << QStringList{"OFF"};
    QTest::newRow("103: no record") << 103 << 303 << "" << QStringList{"OFF"};
    // A code with no word leaves the cell empty. Only NULL, 255 and a missing record are replaced
    // by a word.
    QTest::newRow("103: a code without a word") << 103 << 303 << "9" << QStringList{""};
    QTest::newRow("109: codes from ids 0, 2, 4")
        << 109 << 303 << "0, 1, 1" << QStringList{"OFF", "DISABLE", "NUMBER"};
    // NULL counts as 255 here. These words are ids 1, 2 and 4, not the first of each pair: KEY
    // TONE shows ON.
    QTest::newRow("109: 255 and Null show ids 1, 2, 4")
        << 109 << 303 << "255, NULL, 255" << QStringList{"ON", "ENABLE", "NAME"};
    QTest::newRow("109: no record shows the defaults")
        << 109 << 303 << "" << QStringList{"OFF", "DISABLE", "NUMBER"};
    QTest::newRow("1031: codes") << 1031 << 303 << "1, 0" << QStringList{"ON", "OFF"};
    QTest::newRow("1031: 255 shows id 0") << 1031 << 303 << "255, 255" << QStringList{"OFF", "OFF"};
    // Only CALL WAITING tells a missing record from one of 255: it shows ON without a record and
    // OFF for 255. AUTO ANSWER is OFF both times.
    QTest::newRow("1031: no record shows id 1 in column 3")
        << 1031 << 303 << "" << QStringList{"OFF", "ON"};
    // A passcode of one character still shows four stars, so the cell does not give away its
    // length.
    QTest::newRow("101: any passcode is masked") << 101 << 303 << "'9'" << QStringList{"****"};
    QTest::newRow("101: blanks only") << 101 << 303 << "'   '" << QStringList{""};
    QTest::newRow("101: Null") << 101 << 303 << "NULL" << QStringList{""};
    QTest::newRow("101: no record") << 101 << 303 << "" << QStringList{""};
    // Blanks are kept on display although a save trims them. A text of nothing but blanks shows as
    // empty.
    QTest::newRow("104: as stored, blanks kept")
        << 104 << 303 << "'  Desk 1 '" << QStringList{"  Desk 1 "};
    QTest::newRow("104: blanks only") << 104 << 303 << "'  '" << QStringList{""};
    QTest::newRow("104: no record") << 104 << 303 << "" << QStringList{""};
}

void StationSheetsTest::shownCells()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(QString, record);
    QFETCH(QStringList, cells);

    StationSheet sheet(recordOf(mmc, record), version);
    // Read before the sheet is shown, so that the comparison below proves that showing a sheet
    // writes nothing, not even a record for a station that has none.
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc);

    QCOMPARE(sheet.cells(QStringLiteral("203")), cells);
    QCOMPARE(sheet.stored(mmc), before);
    // A passcode being typed stays hidden; every other cell shows its text.
    QCOMPARE(sheet.grid().cellSecret(sheet.rowOf(QStringLiteral("203")), 2), mmc == 101);
}

void StationSheetsTest::rowsAreTheTenantsStationsInOrder_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("stations");
    QTest::addColumn<QStringList>("ports");

    // By number, not by text: 21 before 203 before 1002.
    QTest::newRow("tenant 1") << 0 << QStringList{"21", "203", "1002"}
                              << QStringList{"5", "3", "11"};
    // Tenants count from 0 here, so 1 is tenant 2. Port 3 appears under its second number, and
    // ports 5 and 11 drop out because they have none there.
    QTest::newRow("tenant 2") << 1 << QStringList{"2203", "2209"} << QStringList{"3", "9"};
}

void StationSheetsTest::rowsAreTheTenantsStationsInOrder()
{
    QFETCH(int, tenant);
    QFETCH(QStringList, stations);
    QFETCH(QStringList, ports);

    StationSheet sheet(recordOf(109, "0, 2, 4"));
    sheet.show(109, tenant);

    QStringList shownStations;
    QStringList shownPorts;
    // Row 0 is the header, so stations start at row 1.
    for (int row = 1; row < sheet.grid().Rows(); ++row) {
        shownStations << sheet.grid().TextMatrix(row, 1);
        shownPorts << sheet.grid().TextMatrix(row, 0);
    }
    QCOMPARE(shownStations, stations);
    QCOMPARE(shownPorts, ports);
}

void StationSheetsTest::displayEditSaveDisplay_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("record");         // station 203's, kept as it is
    QTest::addColumn<QStringList>("typed");      // into station 21, which has none
    QTest::addColumn<QStringList>("stored");     // the table after the save
    QTest::addColumn<QStringList>("shownAfter"); // station 21 after the save

    // Station 1002 has no record and is not touched: it keeps showing what
    // it showed and the save gives it none.
    QTest::newRow("100") << 100 << "1, 0" << QStringList{"headset", " ON "}
                         << QStringList{"3|1|0", "5|2|1"} << QStringList{"HEADSET", "ON"};
    QTest::newRow("101") << 101 << "'1111'" << QStringList{"2468"}
                         << QStringList{"3|1111", "5|2468"} << QStringList{"****"};
    QTest::newRow("103") << 103 << "0" << QStringList{"ON"} << QStringList{"3|0", "5|1"}
                         << QStringList{"ON"};
    // The blanks around the text are dropped by the save, so what shows afterwards is "Lobby".
    QTest::newRow("104") << 104 << "'Desk'" << QStringList{" Lobby  "}
                         << QStringList{"3|Desk", "5|Lobby"} << QStringList{"Lobby"};
    // Words other than the defaults that a station without a record shows.
    QTest::newRow("109") << 109 << "1, 0, 0" << QStringList{"ON", "ENABLE", "NAME"}
                         << QStringList{"3|1|0|0", "5|1|0|0"}
                         << QStringList{"ON", "ENABLE", "NAME"};
    QTest::newRow("1031") << 1031 << "0, 1" << QStringList{"ON", "OFF"}
                          << QStringList{"3|0|1", "5|1|0"} << QStringList{"ON", "OFF"};
}

void StationSheetsTest::displayEditSaveDisplay()
{
    QFETCH(int, mmc);
    QFETCH(QString, record);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, shownAfter);

    StationSheet sheet(recordOf(mmc, record));
    sheet.show(mmc);
    // Kept from the first display, since station 203 is not edited and must look the same after a
    // save that writes the whole sheet.
    const QStringList before203 = sheet.cells(QStringLiteral("203"));
    sheet.type(QStringLiteral("21"), typed);

    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), stored);

    // Shown again from the tables; without this the cells would still hold what was typed.
    // "headset" comes back as HEADSET, the word of the stored code 2.
    sheet.show(mmc);
    QCOMPARE(sheet.cells(QStringLiteral("21")), shownAfter);
    QCOMPARE(sheet.cells(QStringLiteral("203")), before203);
}

void StationSheetsTest::savedRow_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("record");    // station 203's before
    QTest::addColumn<QStringList>("typed"); // into station 203
    QTest::addColumn<QString>("stored");    // its record after; "" when refused
    QTest::addColumn<QString>("refusal");   // what the refusal says

    // Blank cells store the codes of ON, ENABLE and NAME, the words that 255 shows, and not the
    // defaults of a station without a record.
    QTest::newRow("109: blanks store 1, 0, 0")
        << 109 << 303 << "0, 1, 1" << QStringList{"", " ", ""} << "3|1|0|0"
        << "";
    QTest::newRow("109: the words of ids 1, 2, 4 store 1, 0, 0")
        << 109 << 303 << "0, 1, 1" << QStringList{"ON", "ENABLE", "NAME"} << "3|1|0|0"
        << "";
    QTest::newRow("100 at 301: blanks store the codes of RING and OFF")
        << 100 << 301 << "3, 1" << QStringList{"", ""} << "3|0|0"
        << "";
    // OFF is typed, but the record keeps its DND of 1 because this version has no such column. The
    // ring mode next to it is saved as 3.
    QTest::newRow("100 at 300: DND is not written")
        << 100 << 300 << "1, 1" << QStringList{"SILENT", "OFF"} << "3|3|1"
        << "";
    QTest::newRow("1031: blanks") << 1031 << 303 << "1, 1" << QStringList{"", ""} << "3|0|0"
                                  << "";
    // A record the save adds holds what the row showed in the columns left
    // as they were: CALL WAITING ON, not Null (which shows OFF).
    QTest::newRow("1031: no record, AUTO ANSWER changed alone")
        << 1031 << 303 << "" << QStringList{"ON"} << "3|1|1"
        << "";
    // SPEAKER and DISPLAY show DISABLE and NUMBER without a record. Those are ids 3 and 5, counted
    // from 2 and 4, so both are stored as 1.
    QTest::newRow("109: no record, one column changed: the others' defaults")
        << 109 << 303 << "" << QStringList{"ON"} << "3|1|1|1"
        << "";
    QTest::newRow("103: a word in another case, trimmed")
        << 103 << 303 << "0" << QStringList{" on "} << "3|1"
        << "";
    // The mask is what an untouched cell holds. Taken as typed text, it would replace the passcode
    // by four stars.
    QTest::newRow("101: the mask keeps the passcode")
        << 101 << 303 << "'1111'" << QStringList{"****"} << "3|1111"
        << "";
    QTest::newRow("101: cleared, the setting's default")
        << 101 << 303 << "'1111'" << QStringList{""} << "3|" + kDefaultPasscode << "";
    QTest::newRow("101: typed, trimmed") << 101 << 303 << "'1111'" << QStringList{" 24 "} << "3|24"
                                         << "";

    // ON is a word of 109, but its id 1 belongs to KEY TONE. SPEAKER takes only ids 2 and 3, so
    // the check goes by column and not by sheet.
    QTest::newRow("109: a word of another column")
        << 109 << 303 << "1, 0, 0" << QStringList{"ON", "ON", "NAME"} << ""
        << "MMC 109, station 203, column SPEAKER: \"ON\" is not one of the words";
    QTest::newRow("100: a ring mode for DND")
        << 100 << 301 << "1, 0" << QStringList{"RING", "VOICE"} << ""
        << "MMC 100, station 203, column DND: \"VOICE\" is not one of the words";
    // A word that is masked out cannot be typed either, though its row with id 4 is in the table.
    QTest::newRow("100: a word of no system here")
        << 100 << 303 << "1, 0" << QStringList{"NEVER", "OFF"} << ""
        << "column RING MODE: \"NEVER\" is not one of the words";
    QTest::newRow("103: no word at all") << 103 << 303 << "0" << QStringList{"MAYBE"} << ""
                                         << "column AUTO ANSWER: \"MAYBE\"";
    // Five characters against a limit of four. The passcode is refused, not cut to length as a
    // station text is.
    QTest::newRow("101: a passcode too long")
        << 101 << 303 << "'1111'" << QStringList{"12345"} << ""
        << "MMC 101, station 203, column PASSCODE: the passcode is longer than the 4 characters";
}

void StationSheetsTest::savedRow()
{
    QFETCH(int, mmc);
    QFETCH(int, version);
    QFETCH(QString, record);
    QFETCH(QStringList, typed);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);

    StationSheet sheet(recordOf(mmc, record), version);
    const QStringList before = sheet.stored(mmc);
    sheet.show(mmc);
    sheet.type(QStringLiteral("203"), typed);

    const Result<void> saved = sheet.save(mmc);

    // An empty refusal marks a case that must be saved. The port 3 record is then the first row of
    // the table.
    if (refusal.isEmpty()) {
        QVERIFY_RESULT(saved);
        QCOMPARE(sheet.stored(mmc).first(), stored);
        return;
    }
    QVERIFY(!saved);
    QVERIFY2(saved.error().message.contains(refusal), qPrintable(saved.error().message));
    // Nothing is written, not even the other stations' records.
    QCOMPARE(sheet.stored(mmc), before);
    // A refused word is quoted in the message, but a refused passcode must not be, since the
    // message would show what the cell hides.
    for (const QString& cell : typed)
        if (mmc == 101)
            QVERIFY(!saved.error().message.contains(cell));
}

void StationSheetsTest::stationTextCutToBytes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // Each of these characters takes two bytes, so five make 10 of the 11 allowed. A sixth would
    // need bytes 11 and 12 and is dropped whole; the one-byte 'A' still fits.
    const QString five = QStringLiteral("가나다라마");
    QTest::newRow("double-byte: the sixth character would split")
        << 1 << five + QStringLiteral("바") << five;
    QTest::newRow("double-byte: exactly 11 bytes") << 1 << five + u'A' << five + u'A';
    // In language 0 each character is one byte, so 11 of the 300 are left.
    QTest::newRow("300 characters") << 0 << QString(300, u'x') << QString(11, u'x');
}

void StationSheetsTest::stationTextCutToBytes()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    StationSheet sheet(recordOf(104, "'Desk'"));
    // Set before the sheet is shown and saved, because the language decides how many bytes a
    // character counts for.
    sheet.state.gUseLang = quint8(language);
    sheet.show(104);
    sheet.type(QStringLiteral("203"), {typed});

    QVERIFY_RESULT(sheet.save(104));

    QCOMPARE(sheet.stored(104).first(), QStringLiteral("3|") + stored);
}

void StationSheetsTest::refusedPasscodeKeepsTheSheetChanged()
{
    // This test goes through a real sheet window, since the changed flag and the message belong to
    // it. StationSheet is not used, so the texts and the sheet family are set up here again.
    WindowHarness h(sheetInfo(), numberingPlan() + recordOf(101, "'1111'"));
    // Only the three texts that a refusal needs are added, which leaves the other texts of the
    // harness in place.
    for (const int number : {9423, 9450, 9451})
        h.state.gLangTexts.insert(number, 0, saveTexts().text(number, 0));
    registerMmc100Family(h.workspace->registry());
    h.setList({mmcItem(101)});
    SheetWindow* window = h.open(0);
    QVERIFY(window);
    SheetForm& form = window->form();
    // Station 21 sorts first and takes row 1, so 203 is in row 2.
    QCOMPARE(form.grdForm.TextMatrix(2, 1), QStringLiteral("203"));
    QCOMPARE(form.grdForm.TextMatrix(2, 2), QStringLiteral("****"));
    // Drops the messages gathered while the window opened, so that the count of one below is for
    // the save alone.
    h.messages();

    form.grdForm.setTextMatrix(2, 2, QStringLiteral("987654"));
    // The cell is written from code and not typed by a user, so the changed flag is set by hand.
    form.edit.gSheetChanged = true;
    window->ExcutetbrChildFunction(SheetWindow::Save);

    const QStringList shown = h.messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().contains(QStringLiteral("station 203, column PASSCODE")),
             qPrintable(shown.first()));
    QVERIFY(!shown.first().contains(QStringLiteral("987654")));
    // The flag and the typed text must both survive the refusal: with the flag cleared, the sheet
    // would pass for saved while the table still holds 1111.
    QVERIFY(form.edit.gSheetChanged);
    QCOMPARE(form.grdForm.TextMatrix(2, 2), QStringLiteral("987654"));
    QCOMPARE(tableRows(h.state.gWorkDb, QStringLiteral("101")), QStringList{"3|1111"});
}

VARNIK_TEST_GUILESS_MAIN(StationSheetsTest)
} // namespace station_sheets_test
#include "station_sheets_test.moc"
