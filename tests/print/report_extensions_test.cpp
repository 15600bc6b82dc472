// Extension List (104): stations four to a line with their names.
// Extension Details (100): a line per station with its option word and the
// six values of table 301.

#include <QtTest>

#include "support/test_main.h"

#include "report_fixture.h"

namespace report_extensions_test {

namespace {

QString pad(const QString& text, int width)
{
    return text.leftJustified(width);
}

// Each entry is 22 characters wide: "201" with "ANNA" gives "( 201) ANNA" and 11 spaces. The lines
// are compared exactly, so the blanks behind the last name count too.
QString listEntry(const QString& number, const QString& name)
{
    return u'(' + number.rightJustified(4) + QStringLiteral(") ") + pad(name, 15);
}

// Numbers the values from 1 and fills each to nine characters, the last one included: {"02", "09"}
// becomes "RP1:02   RP2:09   ".
QString values(const QStringList& shown)
{
    QString text;
    for (int i = 0; i < shown.size(); ++i)
        text += pad(QStringLiteral("RP%1:%2").arg(i + 1).arg(shown.at(i)), 9);
    return text;
}

const QStringList kUnset = {"01", "01", "01", "01", "01", "01"};

// Stations 201 to 205 on ports 11 to 15; port 16 has only a tenant-2 number.
QString stations()
{
    QString plan;
    for (int i = 1; i <= 5; ++i)
        plan += planRow(10 + i, 1, QStringLiteral("20%1").arg(i));
    return plan + planRow(16, 1, QString(), QStringLiteral("2206"));
}

} // namespace

class ReportExtensionsTest : public QObject
{
    Q_OBJECT

private slots:
    void extensionList_data();
    void extensionList();
    void extensionDetails_data();
    void extensionDetails();
};

void ReportExtensionsTest::extensionList_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");
    const QString four = recordOf(104, "11, 'ANNA'") + recordOf(104, "12, 'BEN'") +
                         recordOf(104, "13, 'CARL'") + recordOf(104, "14, 'DORA'");
    const QString fourLine = listEntry("201", "ANNA") + listEntry("202", "BEN") +
                             listEntry("203", "CARL") + listEntry("204", "DORA");
    QTest::newRow("four stations: one line") << four << QStringList{fourLine};
    QTest::newRow("five stations: four and one")
        << four + recordOf(104, "15, 'EVA'") << QStringList{fourLine, listEntry("205", "EVA")};
    // Port 16 has no tenant-1 number and port 99 is not in the plan. If either took a place, the
    // line would break before DORA.
    QTest::newRow("an unnumbered port is not counted")
        << recordOf(104, "11, 'ANNA'") + recordOf(104, "16, 'NOBODY'") +
               recordOf(104, "99, 'NO PLAN'") + recordOf(104, "12, 'BEN'") +
               recordOf(104, "13, 'CARL'") + recordOf(104, "14, 'DORA'")
        << QStringList{fourLine};
    // The records are stored as ports 13, 11, 12 and must come out in that order, not by port. A
    // blank or Null name keeps its entry, and the blanks around BO are trimmed.
    QTest::newRow("blank, Null and padded names; table order")
        << recordOf(104, "13, '   '") + recordOf(104, "11, NULL") + recordOf(104, "12, ' BO '")
        << QStringList{listEntry("203", "") + listEntry("201", "") + listEntry("202", "BO")};
}

void ReportExtensionsTest::extensionList()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(stations() + rows);
    QCOMPARE(fixture.report(104), lines);
}

void ReportExtensionsTest::extensionDetails_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");
    const QString caption = QStringLiteral(" RING MODE : ");
    // Stored values count from 0 and are shown one higher in two digits: 8 reads 09 and 98 reads
    // 99, while 255 and Null read 01 like a stored 0. Port 11 is stored last but printed first,
    // and port 16 is dropped for want of a tenant-1 number.
    QTest::newRow("table 100 empty: the ports of 301, each with word 0")
        << recordOf(301, "12, 0, 8, 9, 98, 255, NULL") + recordOf(301, "16, 1, 1, 1, 1, 1, 1") +
               recordOf(301, "11, 1, 1, 1, 1, 1, 1")
        << QStringList{
               "( 201)" + caption + pad("RING", 17) + values({"02", "02", "02", "02", "02", "02"}),
               "( 202)" + caption + pad("RING", 17) + values({"01", "09", "10", "99", "01", "01"})};
    // Port 14 has a 301 record but none in table 100, so it gets no line. Modes 255 and Null fall
    // back to word 0, RING, and 1 gives VOICE. The lines follow the port, though port 13 is stored
    // first.
    QTest::newRow("table 100 decides the ports; no 301 record reads 01")
        << recordOf(100, "13, 1, 0") + recordOf(100, "11, 255, 0") + recordOf(100, "12, NULL, 0") +
               recordOf(301, "14, 5, 5, 5, 5, 5, 5")
        << QStringList{"( 201)" + caption + pad("RING", 17) + values(kUnset),
                       "( 202)" + caption + pad("RING", 17) + values(kUnset),
                       "( 203)" + caption + pad("VOICE", 17) + values(kUnset)};
}

void ReportExtensionsTest::extensionDetails()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(stations() + rows);
    // If the report fails, the fixture returns its message as a single line, so the comparison
    // shows the reason.
    QCOMPARE(fixture.report(100, 0, 1), lines);
}

VARNIK_TEST_MAIN(ReportExtensionsTest)
} // namespace report_extensions_test
#include "report_extensions_test.moc"
