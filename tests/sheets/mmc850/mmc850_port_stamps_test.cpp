// The port time stamps 856: a row per record with an entry number, the
// port's station or "Varnik" beyond the kind's last port, the stamp words;
// no record; the print to file and preview.

#include <QtTest>

#include "support/test_main.h"

#include "status_fixture.h"

namespace mmc850_port_stamps_test {

namespace st = statustest;

namespace {

const QString kPlan = planRow(20, 0, QString(), "320") + planRow(30, 0, "230") +
                      planRow(40, 0, "240") + planRow(479, 0, "2479");

// Out of entry order: the record without an entry number sorts first. Port
// 20 has a tenant-2 number only, port 50 none at all.
const QString kStamps =
    kPlan +
    recordRows(856,
               {"479, 0, 3, 15, 10, 5, 12, 31, 23, 59", "480, 1, 0, 1, 0, 0, 255, 255, 255, 255",
                "30, NULL, 1, 1, 1, 1, 1, 1, 1, 1", "20, 2, 111, 5, 111, 5, 3, 255, 7, 8",
                "32767, 4, 1, 1, 1, 1, 1, 1, 1, 1", "40, 5, 13, 32, 24, 60, NULL, NULL, NULL, NULL",
                "50, 6, 9, 9, 9, 9, 9, 9, 9, 9"});

} // namespace

class Mmc850PortStampsTest : public QObject
{
    Q_OBJECT

private slots:
    void display();
    void lastPort_data();
    void lastPort();
    void noRecord();
    void printFile();
    void preview();
};

void Mmc850PortStampsTest::display()
{
    st::Sheet sheet(kStamps);
    sheet.show(856);
    QCOMPARE(
        dataRows(sheet.grid()),
        (QStringList{"1|2479|3|15|10|5|12|31|23|59", "2|Varnik|0|1|0|0|Empty|Empty|Empty|Empty",
                     "3|320|Not Set|5|Not Set|5|3|Empty|7|8", "5||1|1|1|1|1|1|1|1",
                     "6|240|13|32|24|60|Empty|Empty|Empty|Empty", "7||9|9|9|9|9|9|9|9"}));
}

void Mmc850PortStampsTest::lastPort_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("station");

    QTest::newRow("kind 1, port 479") << 1 << 479 << "2479";
    QTest::newRow("kind 1, port 480") << 1 << 480 << "Varnik";
    QTest::newRow("kind 34, port 1879") << 34 << 1879 << "1879";
    QTest::newRow("kind 34, port 1880") << 34 << 1880 << "Varnik";
    // A kind without a last port has no port beyond it.
    QTest::newRow("kind 21, port 5") << 21 << 5 << "205";
    QTest::newRow("kind 21, port 1") << 21 << 1 << "201";
}

// The same bound on the sheet and in the file.
void Mmc850PortStampsTest::lastPort()
{
    QFETCH(int, kind);
    QFETCH(int, port);
    QFETCH(QString, station);

    const QString rows =
        planRow(1, 0, "201") + planRow(5, 0, "205") + planRow(479, 0, "2479") +
        planRow(480, 0, "2480") + planRow(1879, 0, "1879") + planRow(1880, 0, "1880") +
        recordRows(856, {QStringLiteral("%1, 0, 1, 2, 3, 4, 5, 6, 7, 8").arg(port)});
    st::Sheet sheet(rows, kind);
    sheet.show(856);
    QCOMPARE(sheet.grid().TextMatrix(1, 1), station);
    QCOMPARE(printedSection(sheet, 856).value(1), "( 1: " + station + " )");
}

void Mmc850PortStampsTest::noRecord()
{
    st::Sheet sheet(kPlan);
    sheet.show(856);
    QCOMPARE(sheet.grid().Rows(), 1);
    QCOMPARE(sheet.ui.scripted.shown, QStringList{"There is no data for this selection."});
    QCOMPARE(printedSection(sheet, 856),
             (QStringList{"[ TITLE ]", "There is no data for this selection.", ""}));
    QCOMPARE(previewedLines(sheet, 856), QStringList());
}

// The record without an entry number prints with a blank one, the one
// without a port not at all; tenant-1 numbers only; 255 ends a stamp.
void Mmc850PortStampsTest::printFile()
{
    st::Sheet sheet(kStamps);
    QCOMPARE(
        printedSection(sheet, 856),
        (QStringList{"[ TITLE ]", "(  : 230 )", "     IN: 01-01  01:01     OUT: 01-01  01:01     ",
                     "( 1: 2479 )", "     IN: 03-15  10:05     OUT: 12-31  23:59     ",
                     "( 2: Varnik )", "     IN: 00-01  00:00     OUT: Empty", "( 3: Not Set )",
                     "     IN: ?\?-05  ??:05     OUT: 03-Empty", "( 6: 240 )",
                     "     IN: ?\?-??  ??:??     OUT: ?\?-??  ??:??     ", "( 7: Not Set )",
                     "     IN: 09-09  09:09     OUT: 09-09  09:09     ", "", ""}));
}

void Mmc850PortStampsTest::preview()
{
    st::Sheet sheet(kStamps);
    sheet.show(856);
    QCOMPARE(previewedLines(sheet, 856),
             (QStringList{
                 "(  1) STATION    : 2479",
                 "      IN        : 03-15 10:05         OUT       : 12-31 23:59         ",
                 "(  2) STATION    : Varnik",
                 "      IN        : 00-01 00:00         OUT       : Empty",
                 "(  3) STATION    : 320",
                 "      IN        : Not SetOUT       : 03-00 07:08         ",
                 "(  5) STATION    : ",
                 "      IN        : 01-01 01:01         OUT       : 01-01 01:01         ",
                 "(  6) STATION    : 240",
                 "      IN        : 13-32 24:60         OUT       : Empty",
                 "(  7) STATION    : ",
                 "      IN        : 09-09 09:09         OUT       : 09-09 09:09         ",
             }));
}

VARNIK_TEST_MAIN(Mmc850PortStampsTest)
} // namespace mmc850_port_stamps_test
#include "mmc850_port_stamps_test.moc"
