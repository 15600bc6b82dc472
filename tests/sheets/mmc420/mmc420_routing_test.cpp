// The numbers of 420 to 499 without a case: their saves write nothing and
// their print-to-file sections hold the title alone (433 reaches the 420
// procedure from the port sheets and finds no case either).

#include <QtTest>

#include "support/test_main.h"

#include "mmc420_fixture.h"

namespace mmc420_routing_test {

using namespace mmc420test;

namespace {

// A table of `mmc` with one record, for the numbers the template lacks;
// the tables of 424, 431 and 432 have their own shape.
QString tableWithRecord(int mmc)
{
    if (mmc == 424)
        return QStringLiteral("INSERT INTO \"424\" VALUES (0, 2);\n");
    if (mmc == 431)
        return QStringLiteral("INSERT INTO \"431\" VALUES (0, 2, 1);\n");
    if (mmc == 432)
        return QStringLiteral("INSERT INTO \"432\" VALUES (3, 0, 2, 1, 24, 0);\n");
    return QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (\"port_no\" SHORT, \"value\" BYTE);\n"
                          "INSERT INTO \"%1\" (\"port_no\", \"value\") VALUES (3, 1);\n")
        .arg(mmc);
}

} // namespace

class Mmc420RoutingTest : public QObject
{
    Q_OBJECT

private slots:
    void saveWithoutCase_data();
    void saveWithoutCase();
    void printWithoutCase_data();
    void printWithoutCase();
};

void Mmc420RoutingTest::saveWithoutCase_data()
{
    QTest::addColumn<int>("mmc");

    for (const int mmc : {423, 432, 438, 499})
        QTest::addRow("%d", mmc) << mmc;
}

void Mmc420RoutingTest::saveWithoutCase()
{
    QFETCH(int, mmc);

    Sheet420 sheet(tableWithRecord(mmc));
    const QStringList before = sheet.stored(mmc);
    QVERIFY_RESULT(sheet.save(mmc));
    QCOMPARE(sheet.stored(mmc), before);
}

void Mmc420RoutingTest::printWithoutCase_data()
{
    QTest::addColumn<int>("mmc");

    for (const int mmc : {423, 424, 431, 432, 433, 438, 499})
        QTest::addRow("%d", mmc) << mmc;
}

void Mmc420RoutingTest::printWithoutCase()
{
    QFETCH(int, mmc);

    const QString records = mmc == 433
                                ? QStringLiteral("INSERT INTO \"433\" (\"port_no\") VALUES (3);\n")
                                : tableWithRecord(mmc);
    Sheet420 sheet(records);
    QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]", "", ""}));
}

VARNIK_TEST_GUILESS_MAIN(Mmc420RoutingTest)
} // namespace mmc420_routing_test
#include "mmc420_routing_test.moc"
