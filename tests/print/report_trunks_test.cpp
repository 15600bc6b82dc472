// Trunk List (404): a line per trunk with its texts of tables 404 and 405;
// table 404 decides the list whenever it holds a record.

#include <QtTest>

#include "support/test_main.h"

#include "report_fixture.h"

namespace report_trunks_test {

namespace {

// The number is right-aligned in four places and the first text padded to twenty, so 7 with NORTH
// and N-2 gives "(   7) N1 : NORTH", fifteen blanks, then "N2 : N-2". The second text gets no
// padding: when it is empty the line still ends in "N2 : ", blank included.
QString line(const QString& number, const QString& first, const QString& second)
{
    return u'(' + number.rightJustified(4) + QStringLiteral(") N1 : ") + first.leftJustified(20) +
           QStringLiteral("N2 : ") + second;
}

// Trunks 7 (port 10), 701 (port 11), 7001 (port 12); port 13's number is
// blanks.
QString plan()
{
    return planRow(10, 7, QStringLiteral("7")) + planRow(11, 7, QStringLiteral("701")) +
           planRow(12, 7, QStringLiteral("7001")) + planRow(13, 7, QStringLiteral("   "));
}

} // namespace

class ReportTrunksTest : public QObject
{
    Q_OBJECT

private slots:
    void trunkList_data();
    void trunkList();
};

void ReportTrunksTest::trunkList_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");
    // Port 11 has a text in 405 but no record in 404, so it gets no line. The records go in as 12
    // then 10, yet 10 is listed first, and its text loses its outer blanks.
    QTest::newRow("404 holds 10 and 12, 405 holds 10, 11 and 12")
        << recordOf(404, "12, 'SOUTH'") + recordOf(404, "10, ' NORTH '") +
               recordOf(405, "10, 'N-2'") + recordOf(405, "11, 'MID-2'") + recordOf(405, "12, NULL")
        << QStringList{line("7", "NORTH", "N-2"), line("7001", "SOUTH", "")};
    QTest::newRow("404 empty: the ports of 405")
        << recordOf(405, "11, 'MID-2'") + recordOf(405, "10, 'N-2'")
        << QStringList{line("7", "", "N-2"), line("701", "", "MID-2")};
    // A Null text in 404 still earns port 11 its line.
    QTest::newRow("a number of blanks leaves the port out")
        << recordOf(404, "13, 'BLANK'") + recordOf(404, "11, NULL")
        << QStringList{line("701", "", "")};
}

void ReportTrunksTest::trunkList()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(plan() + rows);
    QCOMPARE(fixture.report(404, 1, 3), lines);
}

VARNIK_TEST_MAIN(ReportTrunksTest)
} // namespace report_trunks_test
#include "report_trunks_test.moc"
