// The system speed dial (705): its rows from the list's size, 606's blocks
// or, without either, the 20 blocks 606 shows; its numbers from 50 or 500,
// the round trip of names, stations and digits (a save writes the entries
// changed alone), a station the plan lacks refused with nothing written,
// and its print and preview lines.

#include <QtTest>

#include "support/test_main.h"

#include "mmc700_fixture.h"

namespace mmc700_speed_dial_test {

using mmc700test::mmc700Record;
using mmc700test::Mmc700Sheet;

namespace {

QString speedEntry(const QString& count, const QString& number, const QString& port,
                   const QString& digits, const QString& name)
{
    return mmc700Record(705, {count, number, port, sqlText(digits), sqlText(name)});
}

QString commonBlocks(int port, const QString& blocks)
{
    return mmc700Record(606, {QString::number(port), blocks});
}

// Stations 201 (port 3, 2201 in tenant 2) and 202 (port 5); port 9 has a
// number in tenant 2 only.
QString speedPlan()
{
    return planRow(3, 1, "201", "2201") + planRow(5, 1, "202") + planRow(9, 1, "", "2209");
}

// Four entries from 500: a station and digits, a station, digits, nothing;
// entry 510 is past the rows, and one entry has no number.
QString speedEntries()
{
    return speedEntry("4", "500", "3", "1234", "ANN") + speedEntry("4", "501", "5", " ", "BOB") +
           speedEntry("4", "502", "32767", "0800", QString()) +
           speedEntry("4", "503", "NULL", QString(), "  ") +
           speedEntry("4", "510", "9", "55", "CAT") + speedEntry("4", "NULL", "3", "1", "X");
}

} // namespace

class Mmc700SpeedDialTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfTheList_data();
    void rowsOfTheList();
    void numberBase_data();
    void numberBase();
    void entriesShownPerTenant_data();
    void entriesShownPerTenant();
    void entriesSaved();
    void otherTenantsPortKept();
    void oneEditWritesItsEntryAlone_data();
    void oneEditWritesItsEntryAlone();
    void stationThePlanLacksChangesNothing();
    void entriesPrinted();
    void entriesPreviewed();
};

void Mmc700SpeedDialTest::rowsOfTheList_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("rows");

    QTest::newRow("606 holding 3") << commonBlocks(999, "3") << 30;
    QTest::newRow("606 holding 255") << commonBlocks(999, "255") << 200;
    QTest::newRow("606 holding nothing") << commonBlocks(999, "NULL") << 200;
    // Without its common record 606 shows 20 blocks, and so does 705.
    QTest::newRow("606 of another port") << commonBlocks(9999, "3") << 200;
    QTest::newRow("neither") << QString() << 200;
    QTest::newRow("705's own size")
        << speedEntry("3", "500", "32767", QString(), QString()) + commonBlocks(999, "20") << 3;
    QTest::newRow("606 holding 32767") << commonBlocks(999, "32767") << 200;
    // A size the list's records do not hold is 606's, as the import takes it.
    QTest::newRow("705's size not set")
        << speedEntry("255", "500", "32767", QString(), QString()) + commonBlocks(999, "1") << 10;
    QTest::newRow("705's size Null, no 606")
        << speedEntry("NULL", "500", "32767", QString(), QString()) << 200;
    QTest::newRow("705's size 0") << speedEntry("0", "500", "32767", "1", QString()) << 0;
}

// The list opens whatever its size, and says nothing.
void Mmc700SpeedDialTest::rowsOfTheList()
{
    QFETCH(QString, records);
    QFETCH(int, rows);
    Mmc700Sheet sheet(records);

    sheet.open(705);

    QCOMPARE(sheet.grid().Rows() - sheet.grid().FixedRows(), rows);
    if (rows > 0) {
        QCOMPARE(sheet.shown().first(), QStringLiteral("500|||"));
        QCOMPARE(sheet.shown().last(), QStringLiteral("%1|||").arg(499 + rows));
    }
    QCOMPARE(sheet.ui.scripted.shown, QStringList());
    QVERIFY(sheet.form.buttonEnabled(SheetForm::kSaveButton));
}

void Mmc700SpeedDialTest::numberBase_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("country");
    QTest::addColumn<bool>("field25");
    QTest::addColumn<QString>("first");

    QTest::newRow("kind 5 at 2.06") << 5 << 206 << 0 << false << "50";
    QTest::newRow("kind 5 at 2.05") << 5 << 205 << 0 << false << "500";
    QTest::newRow("kind 8 at 2.06 in country 1") << 8 << 206 << 1 << false << "500";
    QTest::newRow("kind 8 at 3.01 in country 1") << 8 << 301 << 1 << false << "50";
    QTest::newRow("kind 31 at 2.06 with 860's field") << 31 << 206 << 0 << true << "50";
    QTest::newRow("kind 31 at 2.06 without") << 31 << 206 << 0 << false << "500";
    QTest::newRow("kind 34 at 2.05 with 860's field") << 34 << 205 << 0 << true << "500";
    QTest::newRow("kind 12 at 3.03") << 12 << 303 << 0 << true << "500";
}

void Mmc700SpeedDialTest::numberBase()
{
    QFETCH(int, kind);
    QFETCH(int, version);
    QFETCH(int, country);
    QFETCH(bool, field25);
    QFETCH(QString, first);
    Mmc700Sheet sheet(speedEntry("2", "50", "32767", "5", "FIFTY"), kind, QString(), country);
    sheet.state.gDbVersion = quint16(version);
    sheet.state.gMmc860Field25 = field25;

    sheet.open(705);

    QCOMPARE(sheet.grid().TextMatrix(1, 0), first);
    QCOMPARE(sheet.grid().TextMatrix(1, 1), first == u"50" ? QStringLiteral("FIFTY") : QString());
}

void Mmc700SpeedDialTest::entriesShownPerTenant_data()
{
    QTest::addColumn<int>("tenant");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("tenant 1") << 0
                              << QStringList{"500|ANN|201|1234", "501|BOB|202|", "502|||0800",
                                             "503|||"};
    QTest::newRow("tenant 2") << 1
                              << QStringList{"500|ANN|2201|1234", "501|BOB||", "502|||0800",
                                             "503|||"};
}

void Mmc700SpeedDialTest::entriesShownPerTenant()
{
    QFETCH(int, tenant);
    QFETCH(QStringList, rows);
    Mmc700Sheet sheet(speedPlan() + speedEntries());

    sheet.open(705, tenant);

    QCOMPARE(sheet.shown(), rows);
}

void Mmc700SpeedDialTest::entriesSaved()
{
    Mmc700Sheet sheet(speedPlan() + speedEntries());
    sheet.open(705);
    sheet.type(1, 2, " ");                           // no station
    sheet.type(2, 1, "123456789012");                // a name of 12 bytes
    sheet.type(3, 2, "201");                         // a station by its number
    sheet.type(4, 3, " 1234567890123456789012345 "); // digits of 25

    QVERIFY_RESULT(sheet.saveAs(705));

    QCOMPARE(sheet.stored(705),
             // Cells left as shown keep their stored blanks and empty port;
             // entries past the rows and without a number stay.
             (QStringList{"4|500|32767|1234|ANN", "4|501|5| |12345678901", "4|502|3|0800|<null>",
                          "4|503|<null>|123456789012345678901234|  ", "4|510|9|55|CAT",
                          "4|<null>|3|1|X"}));
    sheet.open(705);
    QCOMPARE(sheet.shown(), (QStringList{"500|ANN||1234", "501|12345678901|202|", "502||201|0800",
                                         "503|||123456789012345678901234"}));
}

void Mmc700SpeedDialTest::otherTenantsPortKept()
{
    Mmc700Sheet sheet(speedPlan() + speedEntry("2", "500", "9", "7", "T2") +
                      speedEntry("2", "501", "5", QString(), QString()));
    sheet.open(705);
    QCOMPARE(sheet.shown(), (QStringList{"500|T2||7", "501||202|"}));

    QVERIFY_RESULT(sheet.saveAs(705));

    QCOMPARE(sheet.stored(705), (QStringList{"2|500|9|7|T2", "2|501|5|<null>|<null>"}));
}

void Mmc700SpeedDialTest::oneEditWritesItsEntryAlone_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("stored");

    // A list without records, sized by 606's 3 blocks.
    QTest::newRow("an entry without a record: one record holding the row count")
        << commonBlocks(999, "3") << 2 << QStringList{"30|501|32767|<null>|NEW"};
    // The count of a record nobody touched stays, though the rows differ.
    QTest::newRow("an entry with a record: its field alone")
        << speedEntries() << 1
        << QStringList{"4|500|3|1234|NEW",       "4|501|5| |BOB",  "4|502|32767|0800|<null>",
                       "4|503|<null>|<null>|  ", "4|510|9|55|CAT", "4|<null>|3|1|X"};
    QTest::newRow("a list in gaps: the other entries and gaps stay")
        << speedEntry("8", "502", "5", "9", "B") + speedEntry("7", "505", "3", "1", "E") << 4
        << QStringList{"8|502|5|9|B", "7|505|3|1|E", "8|503|32767|<null>|NEW"};
}

// One name changed: that entry alone is written.
void Mmc700SpeedDialTest::oneEditWritesItsEntryAlone()
{
    QFETCH(QString, records);
    QFETCH(int, row);
    QFETCH(QStringList, stored);
    Mmc700Sheet sheet(speedPlan() + records);
    sheet.open(705);
    sheet.type(row, 1, "NEW");

    QVERIFY_RESULT(sheet.saveAs(705));

    QCOMPARE(sheet.stored(705), stored);
}

void Mmc700SpeedDialTest::stationThePlanLacksChangesNothing()
{
    Mmc700Sheet sheet(speedPlan() + speedEntries());
    sheet.open(705);
    const QStringList before = sheet.stored(705);
    sheet.type(4, 2, "999");

    const Result<void> saved = sheet.saveAs(705);

    QVERIFY(!saved.ok());
    QVERIFY2(saved.error().message.contains(QStringLiteral("999")),
             qPrintable(saved.error().message));
    QCOMPARE(sheet.stored(705), before);
}

void Mmc700SpeedDialTest::entriesPrinted()
{
    Mmc700Sheet sheet(speedPlan() + speedEntries());

    QCOMPARE(printedLines(sheet, 705),
             (QStringList{"(500) NAME  : ANN", "      DIGITS : 201-1234", "(501) NAME  : BOB",
                          "      DIGITS : 202", "(502) NAME  : ", "      DIGITS : 0800",
                          "(503) NAME  : ", "      DIGITS : ", "(510) NAME  : CAT",
                          "      DIGITS : 55"}));
    // An empty list, which the sheet shows as the blank rows 606 gives it,
    // prints them blank and does not say there is no data.
    Mmc700Sheet empty(speedPlan());
    QStringList blank{"[ TITLE ]"};
    for (int number = 500; number < 700; ++number)
        blank << QStringLiteral("(%1) NAME  : ").arg(number) << QStringLiteral("      DIGITS : ");
    QCOMPARE(printedSection(empty, 705), (blank + QStringList{"", ""}));
}

void Mmc700SpeedDialTest::entriesPreviewed()
{
    Mmc700Sheet sheet(speedPlan() + speedEntries());
    sheet.open(705);
    sheet.grid().setRowHeight(3, 0);

    QCOMPARE(previewedLines(sheet, 705),
             (QStringList{"( 500) NAME: ANN            DIGITS: 201-1234",
                          "( 501) NAME: BOB            DIGITS: 202",
                          "( 503) NAME:                DIGITS: "}));
}

VARNIK_TEST_MAIN(Mmc700SpeedDialTest)
} // namespace mmc700_speed_dial_test
#include "mmc700_speed_dial_test.moc"
