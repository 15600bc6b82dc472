// Holiday Schedule (512: the tenant's setting, then every entry seven to a
// line) and System Speed Dial (606: the common value, then each numbered
// station six to a line).

#include <QtTest>

#include "support/test_main.h"

#include "report_fixture.h"

namespace report_holidays_test {

namespace {

// The fixture's own sheet information has captions for MMC 100 alone, so the captions printed by
// these two reports are added here.
QString info()
{
    return QStringLiteral("INSERT INTO \"mmc_text\" (\"mmc_no\", \"text_id\", \"text\") VALUES "
                          "(512, 301, 'GROUP'), (606, 301, 'SYSTEM');\n");
}

// The entry lines of `count` holidays, those of `dates` with their date.
QStringList holidays(int count, const QHash<int, QString>& dates)
{
    // Each entry fills 12 characters, "01: 01-01" or just "04:" where `dates` has no key for it.
    // Twenty entries make lines of 7, 7 and 6; sixty make eight full lines and one of 4.
    QStringList lines;
    QString line;
    for (int entry = 0; entry < count; ++entry) {
        line += (QString::number(entry + 1).rightJustified(2, u'0') + QStringLiteral(": ") +
                 dates.value(entry))
                    .leftJustified(12);
        if ((entry + 1) % 7 == 0) {
            lines.append(line);
            line.clear();
        }
    }
    // The last short line is kept, but a count divisible by seven must not leave an empty line
    // behind.
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

// The two values are SQL text, so NULL can be passed as well as a number. Entry 200 is no holiday:
// its first value is the tenant's setting.
QString holiday(int tenant, int entry, const QString& first, const QString& second)
{
    return recordOf(512,
                    QStringLiteral("%1, %2, %3, %4").arg(tenant).arg(entry).arg(first, second));
}

// Keys are the stored entry numbers, one below the printed ones. The pair 12-05 and 05-12 would
// show the two parts being swapped.
const QHash<int, QString> kDates = {
    {0, QStringLiteral("01-01")}, {1, QStringLiteral("12-05")}, {2, QStringLiteral("05-12")}};

// Entries 3 and 4 hold half a date each, one with 255 and one with Null. They are absent from
// kDates because they must print as blank entries.
QString dates()
{
    return holiday(0, 0, "1", "1") + holiday(0, 1, "12", "5") + holiday(0, 2, "5", "12") +
           holiday(0, 3, "4", "255") + holiday(0, 4, "NULL", "4");
}

// Stations 201 to 207 on ports 1 to 7; port 8's number is blank.
QString stations()
{
    QString rows;
    for (int port = 1; port <= 7; ++port)
        rows += planRow(port, 1, QString::number(200 + port));
    return rows + planRow(8, 1, QStringLiteral("  "));
}

// The value is SQL text, so that a Null record can be written too.
QString speed(int port, const QString& value)
{
    return recordOf(606, QStringLiteral("%1, %2").arg(port).arg(value));
}

// The single blank after the bracket fits three-digit numbers, which ports 1 to 9 give. `value` is
// the printed figure, ten times the stored one.
QString station(int port, const QString& value)
{
    return QStringLiteral("( %1) ").arg(200 + port) + value.leftJustified(5);
}

} // namespace

// The speed dial report is tested twice. Without a line type row for 606 the expected lines hold
// recorded stations alone; with one, stations that have no record are listed as well.
class ReportHolidaysTest : public QObject
{
    Q_OBJECT

private slots:
    void holidaySchedule_data();
    void holidaySchedule();
    void systemSpeedDial_data();
    void systemSpeedDial();
    void systemSpeedDialListsWhat606Shows_data();
    void systemSpeedDialListsWhat606Shows();
};

void ReportHolidaysTest::holidaySchedule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");
    // The stored setting 0 is printed as 1. Tenant 2 has no record at all, so a single no-data
    // line replaces its schedule.
    QTest::newRow("kind 1: setting 0 shows 1, 20 entries, an empty tenant")
        << 1 << dates() + holiday(0, 200, "0", "255")
        << QStringList{QStringLiteral("(TENANT1) GROUP : 1")} + holidays(20, kDates) +
               QStringList{QStringLiteral("(TENANT2) No data.")};
    // Tenant 1 has dates but no entry 200, and tenant 2 has an entry 200 but no dates. Both must
    // read None, and tenant 2 still gets its 60 blank entries because it has a record.
    const QStringList unset =
        QStringList{QStringLiteral("(TENANT1) GROUP : None")} + holidays(60, kDates) +
        QStringList{QStringLiteral("(TENANT2) GROUP : None")} + holidays(60, {});
    QTest::newRow("kind 5: 60 entries; no setting, 255 and Null alike")
        << 5 << dates() + holiday(1, 200, "255", "0") << unset;
    QTest::newRow("kind 5: a Null setting") << 5 << dates() + holiday(1, 200, "NULL", "0") << unset;
    // The stored setting 3 must not appear, but the blank after the heading's bracket stays.
    QTest::newRow("kind 17: the heading alone")
        << 17 << dates() + holiday(0, 200, "3", "0")
        << QStringList{QStringLiteral("(TENANT1) ")} + holidays(20, kDates) +
               QStringList{QStringLiteral("(TENANT2) No data.")};
}

void ReportHolidaysTest::holidaySchedule()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(rows, kind, info());
    // The fixture does not set this text, which the headings print before the tenant's number, so
    // it has to be in place before the report runs.
    fixture.state.gLangTexts.insert(8000, 0, QStringLiteral("TENANT"));
    QCOMPARE(fixture.report(512, 3, 9), lines);
}

void ReportHolidaysTest::systemSpeedDial_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");
    QString seven;
    // Each port stores its own number, so a value shown at the wrong station is noticed. Port 3
    // stores Null, which is expected to print as 10.
    for (int port = 1; port <= 7; ++port)
        seven += speed(port, port == 3 ? QStringLiteral("NULL") : QString::number(port));
    const QString firstLine = station(1, "10") + station(2, "20") + station(3, "10") +
                              station(4, "40") + station(5, "50") + station(6, "60");
    // Stored values are printed times ten, so the common 20 gives 200 and port 4 gives 40. Port 8
    // has a record but a blank number, and must not take a place in the first line of six.
    QTest::newRow("kind 5: common 20, seven stations make 6 + 1, a blank number left out")
        << 5 << speed(999, "20") + speed(8, "3") + seven
        << QStringList{QStringLiteral("SYSTEM = 200"), firstLine, station(7, "70")};
    // On this kind the common value is read from port 9999, where 5 gives 50. The record on 999
    // must neither replace it nor appear as a station.
    QTest::newRow("kind 30: common port 9999; 999 is a port without a number")
        << 30 << speed(999, "20") + speed(9999, "5") + speed(1, "1")
        << QStringList{QStringLiteral("SYSTEM = 50"), station(1, "10")};
    // A missing common record is shown as 200, and a station's 255 as 10, the same as Null.
    QTest::newRow("no common record: 200")
        << 5 << speed(2, "255") << QStringList{QStringLiteral("SYSTEM = 200"), station(2, "10")};
}

void ReportHolidaysTest::systemSpeedDial()
{
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(stations() + rows, kind, info());
    QCOMPARE(fixture.report(606, 3, 10), lines);
}

void ReportHolidaysTest::systemSpeedDialListsWhat606Shows_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    // 606 lists the stations (device 1) and the voice mail port 209
    // (device 101): a station without a record shows one block, the voice
    // mail port none; 32767 holds no value, as 255 and Null do.
    const QString voiceMail = planRow(9, 101, QStringLiteral("209"));
    // With no records, the seven stations show 10 each and the voice mail port 0, and the common
    // value falls back to 200.
    QTest::newRow("an empty table: every station the sheet shows")
        << stations() + voiceMail
        << QStringList{QStringLiteral("SYSTEM = 200"),
                       station(1, "10") + station(2, "10") + station(3, "10") + station(4, "10") +
                           station(5, "10") + station(6, "10"),
                       station(7, "10") + station(9, "0")};
    // Ports 2, 5 and 9 have records and come first, followed by 1, 3, 4, 6 and 7. The two groups
    // share the count of six, so the first line ends after port 4. The 32767 on port 999 leaves
    // the common value at 200.
    QTest::newRow("records in gaps: the records, then the stations without one")
        << stations() + voiceMail + speed(999, "32767") + speed(2, "3") + speed(5, "32767") +
               speed(9, "NULL")
        << QStringList{QStringLiteral("SYSTEM = 200"),
                       station(2, "30") + station(5, "10") + station(9, "0") + station(1, "10") +
                           station(3, "10") + station(4, "10"),
                       station(6, "10") + station(7, "10")};
    // The only port has a blank number and there is no common record, so the 200 fallback is not
    // printed either.
    QTest::newRow("no station and an empty table: no data")
        << planRow(8, 1, QStringLiteral("  ")) << QStringList{QStringLiteral("No data.")};
    // A common record is enough for a report: 4 gives 40, with no station line after it.
    QTest::newRow("no station, a common record")
        << planRow(8, 1, QStringLiteral("  ")) + speed(999, "4")
        << QStringList{QStringLiteral("SYSTEM = 40")};
}

void ReportHolidaysTest::systemSpeedDialListsWhat606Shows()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    // The rows bring their own numbering plan here, so stations() is not added. Kind 5 keeps the
    // common value on port 999.
    ReportFixture fixture(rows, 5, info() + lineTypeRow(606, {1, 101}));
    QCOMPARE(fixture.report(606, 3, 10), lines);
}

VARNIK_TEST_MAIN(ReportHolidaysTest)
} // namespace report_holidays_test
#include "report_holidays_test.moc"
