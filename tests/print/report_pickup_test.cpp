// Pickup Groups (302): stations with their pickup group, six to a line, in
// the order of table 302.

#include <QtTest>

#include "support/test_main.h"

#include "report_fixture.h"

namespace report_pickup_test {

namespace {

// One cell of 14 characters for numbers of up to four digits: 201 in group 1 gives "( 201) 1" and
// six blanks. The trailing blanks count in the comparison.
QString entry(const QString& number, const QString& group)
{
    return u'(' + number.rightJustified(4) + QStringLiteral(") ") + group.leftJustified(7);
}

// Stations 201 to 212 on ports 1 to 12; port 20 has a tenant-2 number only.
QString plan()
{
    QString rows;
    for (int port = 1; port <= 12; ++port)
        rows += planRow(port, 1, QString::number(200 + port));
    return rows + planRow(20, 1, QString(), QStringLiteral("2220"));
}

// Stores port - 1 as the group because the report prints groups from 1: port 7 is stored with 6
// and shown with 7.
QString groups(int first, int last)
{
    QString rows;
    for (int port = first; port <= last; ++port)
        rows += recordOf(302, QStringLiteral("%1, %2").arg(port).arg(port - 1));
    return rows;
}

// The line expected for the records of groups() over the same ports, where station 200 + port
// shows the port as its group.
QString entries(int first, int last)
{
    QString line;
    for (int port = first; port <= last; ++port)
        line += entry(QString::number(200 + port), QString::number(port));
    return line;
}

} // namespace

class ReportPickupTest : public QObject
{
    Q_OBJECT

private slots:
    void pickupGroups_data();
    void pickupGroups();
};

void ReportPickupTest::pickupGroups_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("seven: six and one")
        << groups(1, 7) << QStringList{entries(1, 6), entries(7, 7)};
    QTest::newRow("twelve: two full lines and no empty one")
        << groups(1, 12) << QStringList{entries(1, 6), entries(7, 12)};
    // The stations appear in the order of insertion, 3, 1, 2, 4, not by port. Port 20 lacks a
    // tenant-1 number and takes no cell. Stored 98 prints 99 and 0 prints 1, while 32767 and NULL
    // both print None.
    QTest::newRow("groups shown from 1; none; table order; tenant-2 only absent")
        << recordOf(302, "3, 98") + recordOf(302, "20, 4") + recordOf(302, "1, 0") +
               recordOf(302, "2, 32767") + recordOf(302, "4, NULL")
        << QStringList{entry("203", "99") + entry("201", "1") + entry("202", "None") +
                       entry("204", "None")};
}

void ReportPickupTest::pickupGroups()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(plan() + rows);
    QCOMPARE(fixture.report(302, 2, 5), lines);
}

VARNIK_TEST_MAIN(ReportPickupTest)
} // namespace report_pickup_test
#include "report_pickup_test.moc"
