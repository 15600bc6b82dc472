// The speed dial of one station (105): its rows by link state, records and
// allocation, entries by number, destinations as station numbers of the
// tenant; saved back entry by entry, the rows changed alone, refusing a
// number the plan lacks or a station that left the plan without writing
// anything; in the
// print file from the table and in the preview from the grid copy.

#include <QRegularExpression>
#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_layout.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"
#include "sheets/mmc100/mmc100_family.h"

namespace speed_dial_test {

namespace {

constexpr int kMmc = 105;

QString caption(int id, const QString& text)
{
    return insertRow(QStringLiteral("mmc_text"), {"mmc_no", "text_id", "text"},
                     {QString::number(kMmc), QString::number(id), sqlText(text)}, QString());
}

// The sheet of one header row and four columns; its group selector lists
// the stations of devices 1 and 25 in the tenant.
QString sheetInfo()
{
    return QStringLiteral("INSERT INTO sheet_draw (mmc_no, selector_flags, fixed_cols, fixed_rows, "
                          "col_count, row_count, default_col_width, default_row_height) VALUES "
                          "(105, '11', 0, 1, 4, 1, 1200, 350);\n") +
           caption(0, "SPEED NO") + caption(1, "NAME") + caption(2, "STATION") +
           caption(3, "NUMBER") + caption(301, "STATION") + lineTypeRow(kMmc, {1, 25}) +
           excepRow(kMmc, 1, QString());
}

// Stations 201 (port 3), 202 (port 4), 21 (port 5) and 1002 (port 11) in
// tenant 1, 2201 and 2202 on ports 3 and 4 in tenant 2; port 7 is a line
// numbered 300, port 9 has a tenant-2 number only, and port 13, a line,
// shares 202 and 2202 with port 4.
QString numberingPlan()
{
    return planRow(3, 1, "201", "2201") + planRow(4, 25, "202", "2202") + planRow(5, 25, "21") +
           planRow(7, 7, "300") + planRow(9, 1, "", "2209") + planRow(11, 25, "1002") +
           planRow(13, 7, "202", "2202");
}

// Records of table 105: port, count, spd_no, name, destination, digits.
QString entries(const QStringList& rows)
{
    QString sql;
    for (const QString& row : rows)
        sql += QStringLiteral("INSERT INTO \"105\" VALUES (%1);\n").arg(row);
    return sql;
}

QString allocation(int port, int blocks)
{
    return QStringLiteral("INSERT INTO \"606\" VALUES (%1, %2);\n").arg(port).arg(blocks);
}

// The records of station 202 (port 4), which no save of 201 may touch.
const QStringList kOtherStation = {"4, 40, 0, 'Shop', 3, '9'", "4, 40, 1, 'Depot', 32767, '8'"};

struct SpeedDialSheet : SheetHarness
{
    int group = -1;
    int tenant = 0;

    explicit SpeedDialSheet(const QString& workRows, const QString& plan = numberingPlan())
        : SheetHarness(sheetInfo(), plan + workRows)
    {
        state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
        state.gLangTexts.insert(9424, 0, QStringLiteral("is not a number from %1 to %2."));
        state.gLangTexts.insert(9426, 0, QStringLiteral("is not a station of this tenant."));
        state.gLangTexts.insert(9470, 0, QStringLiteral("Station %1 is gone: nothing was saved."));
        registerMmc100Family(registry);
    }

    Grid& grid() { return form.grdForm; }

    // Opens the sheet in the tenant and shows the station, as choosing it in
    // the group selector does.
    void show(const QString& station, int tenantIndex = 0)
    {
        tenant = tenantIndex;
        int mmc = kMmc;
        int first = 0;
        QVERIFY(DrawSheetForm(*context, mmc, tenant, first));
        group = int(form.cboGroup.items().indexOf(station));
        QVERIFY2(group >= 0, qPrintable(form.cboGroup.items().join(u',')));
        redisplay();
    }
    void redisplay() { SetSheetForEachMMC(*context, kMmc, tenant, group); }
    Result<void> save()
    {
        int mmc = kMmc;
        return SaveSheetForEachMMC(*context, mmc, tenant, group);
    }
    void type(int entry, const QStringList& cells)
    {
        for (int i = 0; i < cells.size(); ++i)
            grid().setTextMatrix(1 + entry, 1 + i, cells.at(i));
    }
    QStringList stored() { return tableRows(state.gWorkDb, QStringLiteral("105")); }
    // The stored records of one port.
    QStringList storedOf(int port)
    {
        return stored().filter(QRegularExpression(QStringLiteral("^%1\\|").arg(port)));
    }
};

// "k|||" for the entry numbers from `first` to `last`: entries without a
// record.
QStringList emptyEntries(int first, int last)
{
    QStringList rows;
    for (int k = first; k <= last; ++k)
        rows << QString::number(k) + QStringLiteral("|||");
    return rows;
}

} // namespace

class SpeedDialTest : public QObject
{
    Q_OBJECT

private slots:
    void rowCount_data();
    void rowCount();
    void shownEntries_data();
    void shownEntries();
    void noStationShowsTheHeaderAndSavesNothing_data();
    void noStationShowsTheHeaderAndSavesNothing();
    void stationLeftThePlanRefusesTheSave();

    void displayEditSaveDisplay_data();
    void displayEditSaveDisplay();
    void unknownDestinationRefusesTheSave_data();
    void unknownDestinationRefusesTheSave();
    void sheetWithoutEntriesKeepsTheStations();
    void oneEditWritesItsEntryAlone_data();
    void oneEditWritesItsEntryAlone();

    void printFile();
    void preview();
};

void SpeedDialTest::rowCount_data()
{
    QTest::addColumn<bool>("onLine");
    QTest::addColumn<bool>("records");  // station 201 has records giving 20 entries
    QTest::addColumn<int>("blocks");    // its 606 record's blocks; -1 for none
    QTest::addColumn<int>("entryRows"); // rows below the header

    // Station 202's records (40) and allocation (5) never count for 201.
    QTest::newRow("off-line, records, 606 of 3") << false << true << 3 << 30;
    QTest::newRow("off-line, records, no 606") << false << true << -1 << 10;
    QTest::newRow("off-line, no records, 606 of 3") << false << false << 3 << 30;
    QTest::newRow("off-line, no records, no 606") << false << false << -1 << 10;
    QTest::newRow("on-line, records, 606 of 3") << true << true << 3 << 20;
    QTest::newRow("on-line, records, no 606") << true << true << -1 << 20;
    QTest::newRow("on-line, no records, 606 of 3") << true << false << 3 << 30;
    QTest::newRow("on-line, no records, no 606") << true << false << -1 << 10;
    QTest::newRow("off-line, 606 of 0: no entries") << false << true << 0 << 0;
    // 606 shows a station whose record holds no value (255, 32767) with
    // one block.
    QTest::newRow("off-line, 606 holding 255") << false << true << 255 << 10;
    QTest::newRow("off-line, 606 holding 32767") << false << false << 32767 << 10;
    // Entry numbers are bytes, 255 none: rows past 254 could not be saved.
    QTest::newRow("off-line, 606 of 30: entries 0 to 254") << false << true << 30 << 255;
}

void SpeedDialTest::rowCount()
{
    QFETCH(bool, onLine);
    QFETCH(bool, records);
    QFETCH(int, blocks);
    QFETCH(int, entryRows);

    QString rows = entries(kOtherStation) + allocation(4, 5);
    if (records)
        rows += entries({"3, 20, 1, 'Home', 32767, ''"});
    if (blocks >= 0)
        rows += allocation(3, blocks);
    SpeedDialSheet sheet(rows);
    sheet.state.gOnLine = onLine;
    sheet.show(QStringLiteral("201"));

    QCOMPARE(sheet.grid().Rows(), 1 + entryRows);
    if (entryRows == 0) {
        // The dispatcher's notice of a sheet without data, and no Save.
        QCOMPARE(sheet.ui.scripted.shown.size(), 1);
        QVERIFY(!sheet.form.buttonEnabled(SheetForm::kSaveButton));
        return;
    }
    // Each row is its entry number; only entry 1 has a record.
    const QStringList shown = dataRows(sheet.grid());
    QCOMPARE(shown.first(), QStringLiteral("0|||"));
    QCOMPARE(shown.at(1), records ? QStringLiteral("1|Home||") : QStringLiteral("1|||"));
    QCOMPARE(shown.last(), emptyEntries(entryRows - 1, entryRows - 1).first());
}

void SpeedDialTest::shownEntries_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QStringList>("rows");

    // Entry 0's second record and entry 12 (beyond the ten rows) are not
    // shown; port 9 has no number in tenant 1, port 20 no plan record.
    const QStringList tail = emptyEntries(5, 9);
    QTest::newRow("tenant 1") << 0 << "201"
                              << QStringList{"0|Home||5551234", "1||202|", "2|Desk||77", "3|||",
                                             "4|x||"} +
                                     tail;
    QTest::newRow("tenant 2") << 1 << "2201"
                              << QStringList{"0|Home||5551234", "1||2202|", "2|Desk|2209|77",
                                             "3|||", "4|x||"} +
                                     tail;
}

void SpeedDialTest::shownEntries()
{
    QFETCH(int, tenant);
    QFETCH(QString, station);
    QFETCH(QStringList, rows);

    SpeedDialSheet sheet(
        entries({"3, 10, 2, 'Desk', 9, '77'", "3, 10, 0, ' Home ', 32767, '5551234 '",
                 "3, 10, 1, '   ', 4, NULL", "3, 10, 12, 'Far', 4, '1'",
                 "3, 10, 0, 'Second', 4, '2'", "3, 10, 3, NULL, NULL, NULL",
                 "3, 10, 4, 'x', 20, NULL"}) +
        entries(kOtherStation));
    sheet.show(station, tenant);

    QCOMPARE(dataRows(sheet.grid()), rows);
}

void SpeedDialTest::noStationShowsTheHeaderAndSavesNothing_data()
{
    QTest::addColumn<QStringList>("list"); // the group selector's entries then
    QTest::addColumn<QString>("refusal");  // of the save; "" when it succeeds

    QTest::newRow("empty list") << QStringList{} << "";
    QTest::newRow("a number the plan lacks")
        << QStringList{"999"} << "Station 999 is gone: nothing was saved.";
    QTest::newRow("a number of tenant 2 only")
        << QStringList{"2201"} << "Station 2201 is gone: nothing was saved.";
}

void SpeedDialTest::noStationShowsTheHeaderAndSavesNothing()
{
    QFETCH(QStringList, list);
    QFETCH(QString, refusal);

    SpeedDialSheet sheet(entries({"3, 10, 0, 'Home', 4, '1'"}) + entries(kOtherStation));
    sheet.show(QStringLiteral("201"));
    const QStringList before = sheet.stored();
    QCOMPARE(sheet.grid().Rows(), 11);

    sheet.form.cboGroup.Clear();
    for (const QString& entry : list)
        sheet.form.cboGroup.AddItem(entry);
    sheet.group = 0;
    sheet.redisplay();

    QCOMPARE(sheet.grid().Rows(), sheet.grid().FixedRows());
    QCOMPARE(sheet.grid().TextMatrix(0, 1), QStringLiteral("NAME"));
    const Result<void> saved = sheet.save();
    QCOMPARE(saved ? QString() : saved.error().message, refusal);
    QCOMPARE(sheet.stored(), before);
}

void SpeedDialTest::stationLeftThePlanRefusesTheSave()
{
    // Another window renumbers station 201 while its entries are edited
    // here: the save says so and writes nothing.
    SpeedDialSheet sheet(entries({"3, 10, 0, 'Home', 32767, '5551234'"}) + entries(kOtherStation));
    sheet.show(QStringLiteral("201"));
    const QStringList before = sheet.stored();
    sheet.type(0, {"Changed", "", ""});
    QVERIFY_RESULT(sheet.state.gWorkDb.execute(
        QStringLiteral("UPDATE \"724\" SET tenant1_no = '2010' WHERE port_no = 3")));

    const Result<void> saved = sheet.save();

    QVERIFY(!saved);
    QCOMPARE(saved.error().message, QStringLiteral("Station 201 is gone: nothing was saved."));
    QCOMPARE(sheet.stored(), before);
    QCOMPARE(sheet.grid().TextMatrix(1, 1), QStringLiteral("Changed"));
}

void SpeedDialTest::displayEditSaveDisplay_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("office"); // typed as entry 1's station: port 4
    QTest::addColumn<QString>("line");   // typed as entry 3's station: port 7
    QTest::addColumn<QStringList>("shownAfter");

    // Entry 2 shows port 13's number and keeps port 13, though port 4 is
    // the plan's first of that number.
    QTest::newRow("tenant 1") << 0 << "201"
                              << " 202 "
                              << "300"
                              << QStringList{"0|Home||",
                                             "1|Reception d|202|555000011112222333344445",
                                             "2|Annex|202|", "3||300|", "4|||"};
    QTest::newRow("tenant 2") << 1 << "2201"
                              << "2202"
                              << ""
                              << QStringList{"0|Home||",
                                             "1|Reception d|2202|555000011112222333344445",
                                             "2|Annex|2202|", "3|||", "4|||"};
}

void SpeedDialTest::displayEditSaveDisplay()
{
    QFETCH(int, tenant);
    QFETCH(QString, station);
    QFETCH(QString, office);
    QFETCH(QString, line);
    QFETCH(QStringList, shownAfter);

    // Entry 12 lies beyond the ten rows and stays.
    SpeedDialSheet sheet(entries({"3, 10, 0, 'Home', 32767, '5551234'",
                                  "3, 10, 2, 'Annex', 13, NULL", "3, 10, 12, 'Far', 4, '1'"}) +
                         entries(kOtherStation));
    sheet.show(station, tenant);
    sheet.type(0, {"Home", "", ""});
    sheet.type(1, {" Reception desk ", office, "555000011112222333344445555"});
    if (!line.isEmpty())
        sheet.type(3, {"", line, ""});

    QVERIFY_RESULT(sheet.save());

    // The entries changed, each over its record or in a new one counting
    // the station's entries as its records do; rows left as shown get none.
    QStringList stored = {"3|10|0|Home|32767|", "3|10|2|Annex|13|<null>", "3|10|12|Far|4|1",
                          "3|10|1|Reception d|4|555000011112222333344445"};
    if (!line.isEmpty())
        stored << "3|10|3||7|";
    QCOMPARE(sheet.storedOf(3), stored);
    QCOMPARE(sheet.storedOf(4), (QStringList{"4|40|0|Shop|3|9", "4|40|1|Depot|32767|8"}));

    sheet.redisplay();
    QCOMPARE(dataRows(sheet.grid()).mid(0, 5), shownAfter);
    QCOMPARE(dataRows(sheet.grid()).mid(5), emptyEntries(5, 9));
}

void SpeedDialTest::unknownDestinationRefusesTheSave_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("typed");

    QTest::newRow("not in the plan") << 0 << "201"
                                     << "999";
    QTest::newRow("tenant 2's number in tenant 1") << 0 << "201"
                                                   << "2202";
    QTest::newRow("tenant 1's number in tenant 2") << 1 << "2201"
                                                   << "21";
}

void SpeedDialTest::unknownDestinationRefusesTheSave()
{
    QFETCH(int, tenant);
    QFETCH(QString, station);
    QFETCH(QString, typed);

    SpeedDialSheet sheet(entries({"3, 10, 0, 'Home', 32767, '5551234'"}) + entries(kOtherStation));
    sheet.show(station, tenant);
    const QStringList before = sheet.stored();
    // A good edit above the refused one is not written either.
    sheet.type(0, {"Changed", "", ""});
    sheet.type(6, {"", typed, ""});

    const Result<void> saved = sheet.save();

    QVERIFY(!saved);
    const QString message = saved.error().message;
    QVERIFY2(
        message.startsWith(QStringLiteral("MMC 105, row 7, column STATION: \"%1\"").arg(typed)),
        qPrintable(message));
    QCOMPARE(sheet.stored(), before);
}

void SpeedDialTest::sheetWithoutEntriesKeepsTheStations()
{
    // The allocation took 201's blocks away: off-line it has no entry rows.
    SpeedDialSheet sheet(
        entries({"3, 10, 0, 'Home', 32767, '5551234'", "3, 10, 1, 'Work', 4, ''"}) +
        entries(kOtherStation) + allocation(3, 0));
    sheet.show(QStringLiteral("201"));
    QCOMPARE(sheet.grid().Rows(), 1);

    const QStringList before = sheet.stored();

    // Nothing shown is nothing changed: the station's entries stay.
    QVERIFY_RESULT(sheet.save());

    QCOMPARE(sheet.stored(), before);
    QCOMPARE(before.size(), 4);
}

void SpeedDialTest::oneEditWritesItsEntryAlone_data()
{
    QTest::addColumn<QString>("station");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("col"); // 1 name, 2 station, 3 digits
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("port");      // whose records change
    QTest::addColumn<QStringList>("after"); // that port's records then

    // Station 201: entry 0 with Null fields, entry 1 and 3 without a
    // record, entry 2 with a second record, entry 40 past the ten rows.
    const QString nulls = QStringLiteral("3|10|0|<null>|<null>|11");
    const QString two = QStringLiteral("3|10|2|Two|4|<null>");
    const QString second = QStringLiteral("3|10|2|Second|4|2");
    const QString far = QStringLiteral("3|10|40|Far|4|1");
    QTest::newRow("digits beside Null fields")
        << "201" << 0 << 3 << "12"
        << "3" << QStringList{"3|10|0|<null>|<null>|12", two, second, far};
    QTest::newRow("a name over the first record of its entry")
        << "201" << 2 << 1 << "Desk"
        << "3" << QStringList{nulls, "3|10|2|Desk|4|<null>", second, far};
    QTest::newRow("a station cleared")
        << "201" << 2 << 2 << ""
        << "3" << QStringList{nulls, "3|10|2|Two|32767|<null>", second, far};
    QTest::newRow("an entry without a record gets one")
        << "201" << 3 << 1 << "New"
        << "3" << QStringList{nulls, two, second, far, "3|10|3|New|32767|"};
    // Station 21 has no records: its first counts the rows shown.
    QTest::newRow("a station without records") << "21" << 4 << 2 << "201"
                                               << "5" << QStringList{"5|10|4||3|"};
}

void SpeedDialTest::oneEditWritesItsEntryAlone()
{
    QFETCH(QString, station);
    QFETCH(int, entry);
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, port);
    QFETCH(QStringList, after);

    SpeedDialSheet sheet(entries({"3, 10, 0, NULL, NULL, '11'", "3, 10, 2, 'Two', 4, NULL",
                                  "3, 10, 2, 'Second', 4, '2'", "3, 10, 40, 'Far', 4, '1'"}) +
                         entries(kOtherStation));
    sheet.show(station);
    const QStringList before = sheet.stored();
    sheet.grid().setTextMatrix(1 + entry, col, typed);

    QVERIFY_RESULT(sheet.save());

    QCOMPARE(sheet.storedOf(port.toInt()), after);
    QStringList others = sheet.stored();
    for (const QString& record : sheet.storedOf(port.toInt()))
        others.removeOne(record);
    QStringList othersBefore = before;
    for (const QString& record : before)
        if (record.startsWith(port + u'|'))
            othersBefore.removeOne(record);
    QCOMPARE(others, othersBefore);
    // Opened again it shows the edit, every other row as before.
    const QStringList shownBefore = dataRows(sheet.grid());
    sheet.redisplay();
    QCOMPARE(dataRows(sheet.grid()), shownBefore);
}

void SpeedDialTest::printFile()
{
    // In port order, entries by number; entries without a number (Null,
    // 255) and port 9, which has no tenant-1 number, are left out; port 20
    // is not in the plan. The ten entry rows each station shows off-line
    // print, empty where there is no record, also for station 21, which the
    // sheet lists without any record.
    SpeedDialSheet sheet(entries(
        {"11, 10, 1, 'Far', 32767, ''", "4, 10, 0, 'Shop', 3, ''", "3, 10, 12, 'Branch', 4, '555'",
         "3, 10, NULL, 'Lost', 32767, '1'", "3, 10, 0, ' Home ', 32767, '5551234'",
         "3, 10, 255, 'None', 32767, '2'", "9, 10, 0, 'Nobody', 32767, '3'",
         "3, 10, 3, NULL, NULL, NULL", "3, 10, 5, 'Via', 20, '9'"}));

    auto empty = [](int entry) {
        return QStringLiteral("       %1 : (           )    NUMBER(                             )")
            .arg(entry, 2, 10, QLatin1Char('0'));
    };
    QStringList expected{"( 201) 00 : (Home       )    NUMBER(5551234                      )"};
    for (int entry = 1; entry <= 9; ++entry)
        expected << (entry == 5 ? QStringLiteral("       05 : (Via        )    NUMBER(9        "
                                                 "                    )")
                                : empty(entry));
    expected << "       12 : (Branch     )    NUMBER(202-555                      )"
             << "( 202) 00 : (Shop       )    NUMBER(201                          )";
    for (int entry = 1; entry <= 9; ++entry)
        expected << empty(entry);
    expected << QStringLiteral("(  21) ") + empty(0).mid(7);
    for (int entry = 1; entry <= 9; ++entry)
        expected << empty(entry);
    expected << QStringLiteral("(1002) ") + empty(0).mid(7)
             << "       01 : (Far        )    NUMBER(                             )";
    for (int entry = 2; entry <= 9; ++entry)
        expected << empty(entry);
    QCOMPARE(printedLines(sheet, kMmc), expected);
}

void SpeedDialTest::preview()
{
    // On-line with 13 entries; the range selection left out entries 2 to 11.
    SpeedDialSheet sheet(entries({"3, 13, 0, 'Home', 32767, '5551234'", "3, 13, 1, 'Office', 4, ''",
                                  "3, 13, 12, 'Branch', 4, '555'"}));
    sheet.state.gOnLine = true;
    sheet.show(QStringLiteral("201"));
    Grid copy = sheet.grid();
    for (int row = 3; row <= 12; ++row)
        copy.setRowHeight(row, 0);
    // The station the sheet showed when the preview opened.
    PreviewSheet shown;
    shown.groupText = QStringLiteral(" 201 ");

    QCOMPARE(previewedLines(sheet, kMmc, shown, &copy),
             (QStringList{"( 201) ", "( 0) NAME : Home              NUMBER : 5551234",
                          "( 1) NAME : Office            NUMBER : 202",
                          "(12) NAME : Branch            NUMBER : 202-555"}));
}

VARNIK_TEST_MAIN(SpeedDialTest)
} // namespace speed_dial_test
#include "speed_dial_test.moc"
