// The station alarms 112: three blocks of four columns a station, two on
// kinds 17 to 29, kept one record per port and alarm; its print file and
// preview always show three.

#include <QtTest>

#include "support/test_main.h"

#include "case_lines.h"
#include "mmc110_fixture.h"
#include "platform/settings/program_paths.h"
#include "sheet/sheet_services.h"
#include "sheet/validation/after_edit_rules.h"
#include "sheet/validation/validation_frame.h"

namespace mmc110_alarms_test {

using namespace mmc110test;

namespace {

QString alarmOf(int port, int alarm, const QString& fields)
{
    return QStringLiteral("INSERT INTO \"112\" VALUES (%1,%2,%3);\n")
        .arg(port)
        .arg(alarm)
        .arg(fields);
}

// Station 203 (port 3): alarm 0 once at 7:05, alarm 2 daily at 12 with no
// minute.
QString stationAlarms()
{
    return alarmOf(3, 0, "1,7,5,'WAKE UP'") + alarmOf(3, 2, "2,12,255,NULL");
}

void addLabels(AppState& state)
{
    for (int alarm = 0; alarm < 3; ++alarm)
        state.gLangTexts.insert(8125 + alarm, 0, QStringLiteral("ALARM %1").arg(alarm));
    state.gLangTexts.insert(8490, 0, QStringLiteral("TIME"));
}

QStringList blank(int count)
{
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells << QString();
    return cells;
}

} // namespace

class AlarmsTest : public QObject
{
    Q_OBJECT

private slots:
    void displaySaveDisplay_data();
    void displaySaveDisplay();
    void typedCells_data();
    void typedCells();
    void timesOutsideTheClock_data();
    void timesOutsideTheClock();
    void printFile();
    void preview();
};

void AlarmsTest::displaySaveDisplay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("cells"); // station 203's twelve cells
    // Port 3's records after an untouched save: as stored, an alarm
    // without a record getting none.
    QTest::addColumn<QStringList>("saved");
    // The cells shown after the save, where they differ: with records, kinds
    // 17 to 29 leave the third block unwritten.
    QTest::addColumn<QStringList>("again");

    const QStringList noAlarm{"NONE", "", "", ""};
    QTest::newRow("kind 5: three alarms")
        << 5 << stationAlarms()
        << QStringList{"ONCE", "7", "5", "WAKE UP"} + noAlarm + QStringList{"DAILY", "12", "", ""}
        << QStringList{"3|0|1|7|5|WAKE UP", "3|2|2|12|255|<null>"} << QStringList();
    QTest::newRow("kind 20: alarm 2 neither shown nor saved")
        << 20 << stationAlarms() << QStringList{"ONCE", "7", "5", "WAKE UP"} + noAlarm + blank(4)
        << QStringList{"3|0|1|7|5|WAKE UP", "3|2|2|12|255|<null>"} << QStringList();
    QTest::newRow("no record: none written")
        << 5 << QString() << noAlarm + noAlarm + noAlarm << QStringList() << QStringList();
    QTest::newRow("kind 20, no record: none written")
        << 20 << QString() << noAlarm + noAlarm + noAlarm << QStringList() << QStringList();
    QTest::newRow("255 and Null show nothing and stay stored")
        << 5 << alarmOf(3, 1, "255,255,NULL,NULL") << noAlarm + noAlarm + noAlarm
        << QStringList{"3|1|255|255|<null>|<null>"} << QStringList();
}

void AlarmsTest::displaySaveDisplay()
{
    QFETCH(int, kind);
    QFETCH(QString, records);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, again);

    StationSheet sheet(records, kind);
    sheet.show(112);
    QCOMPARE(sheet.cells("203", 12), cells);
    QVERIFY(sheet.save(112));
    QStringList port3;
    for (const QString& row : sheet.stored(112))
        if (row.startsWith(QStringLiteral("3|")))
            port3 << row;
    QCOMPARE(port3, saved);
    sheet.show(112);
    QCOMPARE(sheet.cells("203", 12), again.isEmpty() ? cells : again);
}

void AlarmsTest::typedCells_data()
{
    QTest::addColumn<QStringList>("typed"); // station 21's first block
    QTest::addColumn<QString>("saved");     // port 5's alarm 0, "" when refused
    QTest::addColumn<QString>("why");       // the end of the refusal

    QTest::newRow("word, time and text")
        << QStringList{"DAILY", "7", "5", " WAKE "} << "5|0|2|7|5|WAKE"
        << "";
    QTest::newRow("text cut to 16 bytes")
        << QStringList{"ONCE", "23", "59", "A TEXT LONGER THAN SIXTEEN"}
        << "5|0|1|23|59|A TEXT LONGER TH"
        << "";
    QTest::newRow("blank word stores 0, blanks Null")
        << QStringList{" ", " ", "", ""} << "5|0|0|<null>|<null>|<null>"
        << "";
    // A mistyped word must not turn the alarm off.
    QTest::newRow("word of no item: nothing saved")
        << QStringList{"SOMETIMES", "7", "5", ""} << ""
        << ": \"SOMETIMES\" is not one of the words this column takes.";
    QTest::newRow("hour that no byte holds: nothing saved")
        << QStringList{"ONCE", "300", "5", ""} << ""
        << ": \"300\" is not a number from 0 to 254.";
}

void AlarmsTest::typedCells()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, saved);
    QFETCH(QString, why);

    // A later record of the alarm is no record the sheet shows: it stays.
    StationSheet sheet(alarmOf(5, 0, "1,1,1,'KEPT'") + alarmOf(5, 0, "3,3,3,'LATER'"));
    sheet.state.gLangTexts.insert(9422, 0, QStringLiteral("MMC %1, row %2, column %3: \"%4\""));
    sheet.state.gLangTexts.insert(9423, 0,
                                  QStringLiteral("is not one of the words this column takes."));
    sheet.state.gLangTexts.insert(9424, 0, QStringLiteral("is not a number from %1 to %2."));
    sheet.show(112);
    sheet.type("21", typed);
    const auto result = sheet.save(112);
    QCOMPARE(bool(result), !saved.isEmpty());
    const QStringList stored = sheet.stored(112);
    QCOMPARE(stored.first(), saved.isEmpty() ? QStringLiteral("5|0|1|1|1|KEPT") : saved);
    QCOMPARE(stored.value(1), QStringLiteral("5|0|3|3|3|LATER"));
    QCOMPARE(stored.size(), 2);
    if (saved.isEmpty()) {
        QVERIFY2(result.error().message.endsWith(why), qPrintable(result.error().message));
    }
}

void AlarmsTest::timesOutsideTheClock_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("minute 75 of alarm 0") << 4 << "75" << false;
    QTest::newRow("minute 75 of alarm 1") << 8 << "75" << false;
    QTest::newRow("minute 60 of alarm 2") << 12 << "60" << false;
    QTest::newRow("minute 59") << 4 << "59" << true;
    QTest::newRow("hour 24") << 3 << "24" << false;
    QTest::newRow("hour 23") << 7 << "23" << true;
}

void AlarmsTest::timesOutsideTheClock()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    // The cell rules of the program's own sheet information, every file of
    // it together, as the user meets them.
    StationSheet sheet;
    auto built = dao::Database::open(ProgramPaths::sheetInfoDbPath(), dao::OpenMode::ReadOnly);
    QVERIFY_RESULT(built);
    sheet.state.gSheetInfoDb = std::move(built.value());
    sheet.reread();
    sheet.show(112);
    const int row = sheet.rowOf(QStringLiteral("21"));
    sheet.type(QStringLiteral("21"),
               {"DAILY", "7", "5", "", "DAILY", "8", "0", "", "ONCE", "9", "0"});

    Grid& grid = sheet.grid();
    const QString old = grid.TextMatrix(row, col);
    grid.Select(row, col);
    sheet.form.edit.gOldCellText = old;
    grid.setTextMatrix(row, col, typed);
    sheet.form.edit.gEditValid = true;
    SheetServices services;
    CheckAfterEditForEachMMC(*sheet.context, services, AfterEditRules::program(), 112, row, col);

    QCOMPARE(sheet.form.edit.gEditValid, accepted);
    QCOMPARE(grid.TextMatrix(row, col), accepted ? typed : old);
    QCOMPARE(sheet.ui.scripted.shown.isEmpty(), accepted);
}

void AlarmsTest::printFile()
{
    // Port 9 has no tenant-1 number; port 11 has no alarm, and prints as
    // the sheet shows it, without one.
    StationSheet sheet(alarmOf(5, 1, "2,9,30,'X'") + stationAlarms() + alarmOf(9, 0, "1,1,1,NULL"));
    addLabels(sheet.state);
    const QString none = QStringLiteral("TYPE(NONE)     TIME(  :  )     MESSAGE(                )");
    QCOMPARE(
        printedLines(sheet, 112),
        (QStringList{"( 203) ALARM 0 : TYPE(ONCE)     TIME(07:05)     MESSAGE(WAKE UP         )",
                     "       ALARM 1 : " + none,
                     "       ALARM 2 : TYPE(DAILY)    TIME(12:  )     MESSAGE(                )",
                     "(  21) ALARM 0 : " + none,
                     "       ALARM 1 : TYPE(DAILY)    TIME(09:30)     MESSAGE(X               )",
                     "       ALARM 2 : " + none, "(1002) ALARM 0 : " + none,
                     "       ALARM 1 : " + none, "       ALARM 2 : " + none}));
}

void AlarmsTest::preview()
{
    StationSheet sheet(stationAlarms(), 20);
    addLabels(sheet.state);
    sheet.show(112);
    // Kind 20 leaves the third block as the grid had it: the preview reads
    // what is there.
    const int row = sheet.rowOf("203");
    sheet.grid().setTextMatrix(row, 10, QStringLiteral("ONCE"));
    sheet.grid().setTextMatrix(row, 11, QStringLiteral("6"));
    sheet.grid().setTextMatrix(row, 12, QStringLiteral("45"));
    Grid copy = sheet.grid();
    for (int r = copy.FixedRows(); r < copy.Rows(); ++r)
        if (r != row)
            copy.setRowHeight(r, 0);
    // A hidden column is still read.
    copy.setColWidth(5, 0);
    QCOMPARE(previewedLines(sheet, 112, {}, &copy),
             (QStringList{
                 "( 203) ALARM 0 : TYPE(ONCE )     TIME(07:05)     MESSAGE(WAKE UP         )",
                 "       ALARM 1 : TYPE(NONE )     TIME(  :  )     MESSAGE(                )",
                 "       ALARM 2 : TYPE(ONCE )     TIME(06:45)     MESSAGE(                )"}));
}

VARNIK_TEST_MAIN(AlarmsTest)
} // namespace mmc110_alarms_test
#include "mmc110_alarms_test.moc"
