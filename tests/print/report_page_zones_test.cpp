// Internal (604) and External Page Zones (605): a heading per tenant and
// zone, then the zone's members in that tenant's numbers, or the no-data
// text for a zone without a record.

#include <QtTest>

#include "support/test_main.h"

#include "report_fixture.h"

namespace report_page_zones_test {

namespace {

QString info()
{
    return QStringLiteral("INSERT INTO \"mmc_text\" (\"mmc_no\", \"text_id\", \"text\") VALUES "
                          "(604, 1, 'ZONE'), (605, 1, 'ZONE');\n");
}

// Station 201 on port 1 (2201 in tenant 2), port 2 numbered in tenant 1 only,
// stored with a leading blank.
QString plan()
{
    return planRow(1, 1, QStringLiteral("201"), QStringLiteral("2201")) +
           planRow(2, 1, QStringLiteral(" 202"));
}

// A zone record whose members 1 and 2 are ports 1 and 2 (605: 8 members).
QString zone(int mmc, int tenant, int number)
{
    QStringList members = {QStringLiteral("1"), QStringLiteral("2")};
    while (members.size() < (mmc == 604 ? 99 : 8))
        members.append(QStringLiteral("32767"));
    return recordOf(mmc, QStringLiteral("%1, %2, ").arg(tenant).arg(number) + members.join(u','));
}

QString heading(int tenant, const QString& zone)
{
    return QStringLiteral("(TENANT%1) ZONE : ").arg(tenant + 1) + zone;
}

// The member lines of `count` members, `perLine` to a line (0: one line).
QStringList members(int count, int perLine, bool twoDigits, const QStringList& first)
{
    QStringList lines;
    QString line = QStringLiteral("MEMBER : ");
    for (int k = 1; k <= count; ++k) {
        const QString label =
            twoDigits ? QString::number(k).rightJustified(2, u'0') : QString::number(k);
        const QString value = k <= first.size() ? first.at(k - 1) : QStringLiteral("None");
        line += (label + u'(' + value + u')').leftJustified(11);
        if (perLine > 0 && k % perLine == 0) {
            lines.append(line);
            line = QString(9, u' ');
        }
    }
    if (!line.trimmed().isEmpty())
        lines.append(line);
    return lines;
}

// A member is its trimmed number padded by the stored number's length: the
// stored " 202" fills the four places with its blank.
const QStringList kTenant1 = {QStringLiteral("201 "), QStringLiteral("202")};
const QStringList kTenant2 = {QStringLiteral("2201"), QStringLiteral("None")};

} // namespace

class ReportPageZonesTest : public QObject
{
    Q_OBJECT

private slots:
    void pageZones_data();
    void pageZones();
};

void ReportPageZonesTest::pageZones_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");

    const QString noData = QStringLiteral("No data.");
    const auto internal = [&](int kind, int count, const QString& last) {
        QStringList lines;
        for (int tenant = 0; tenant < 2; ++tenant)
            for (int z = 0; z < 5; ++z) {
                lines.append(heading(tenant, z < 4 ? QString::number(z + 1) : last));
                if (tenant == 0 && z == 4)
                    lines += members(count, 6, true, kTenant1);
                else if (tenant == 1 && z == 0)
                    lines += members(count, 6, true, kTenant2);
                else
                    lines.append(noData);
            }
        QTest::addRow("604 on kind %d: %d members", kind, count)
               << 604 << kind << zone(604, 0, 4) + zone(604, 1, 0) << lines;
    };
    internal(17, 4, QStringLiteral("*"));
    internal(19, 12, QStringLiteral("*"));
    internal(1, 99, QStringLiteral("0"));

    QTest::newRow("605 on kind 20: zone 5 alone, two members on one line")
        << 605 << 20 << zone(605, 0, 5)
        << QStringList{heading(0, QStringLiteral("5"))} + members(2, 0, false, kTenant1) +
               QStringList{heading(1, QStringLiteral("5")), noData};
    QStringList external;
    for (int tenant = 0; tenant < 2; ++tenant)
        for (int z = 5; z <= 8; ++z) {
            external.append(heading(tenant, QString::number(z)));
            if (tenant == 1 && z == 7)
                external += members(8, 4, false, kTenant2);
            else
                external.append(noData);
        }
    QTest::newRow("605 on kind 5: zones 5 to 8, eight members four to a line")
        << 605 << 5 << zone(605, 1, 7) << external;
}

void ReportPageZonesTest::pageZones()
{
    QFETCH(int, mmc);
    QFETCH(int, kind);
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(plan() + rows, kind, info());
    fixture.state.gLangTexts.insert(8000, 0, QStringLiteral("TENANT"));
    fixture.state.gLangTexts.insert(8004, 0, QStringLiteral("MEMBER"));
    QCOMPARE(fixture.report(mmc, 2, 7), lines);
}

VARNIK_TEST_MAIN(ReportPageZonesTest)
} // namespace report_page_zones_test
#include "report_page_zones_test.moc"
