#include <QtTest>

#include "support/test_main.h"

#include "sheet/key_extension.h"
#include "sheet_fixture.h"
#include "sheet_harness.h"

namespace {

// Ports whose tenant-1 number tells the port: "s" and the port number.
// Port 50 has a number in tenant 2 only, port 51 none at all.
QString numberingPlan()
{
    QString rows;
    for (const int port : {3, 5, 35, 120, 182, 202, 931})
        rows += planRow(port, 1, QStringLiteral("s%1").arg(port));
    rows += planRow(50, 1, QString(), QStringLiteral("t50"));
    rows += planRow(51, 1, QString());
    return rows;
}

// Names of extension values: item 425 exists for kind 1 only, item 400 for
// every kind, with a first row that applies to no kind.
QString keyItems()
{
    return itemRow(7223, 400, QStringLiteral("never"), QString(), mask(37, {})) +
           itemRow(7223, 400, QStringLiteral("  Page  ")) +
           itemRow(7223, 425, QStringLiteral("Park 5"), QString(), mask(37, {1}));
}

} // namespace

class KeyExtensionTest : public QObject
{
    Q_OBJECT

private slots:
    void extensionText_data();
    void extensionText();
};

void KeyExtensionTest::extensionText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("function");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("11: item name, trimmed, first applicable row") << 1 << 11 << 0 << "Page";
    QTest::newRow("11: no item") << 1 << 11 << 7 << "";
    QTest::newRow("16: item 420 + value") << 1 << 16 << 5 << "Park 5";
    QTest::newRow("16: item excluded by its system mask") << 5 << 16 << 5 << "";
    QTest::newRow("17: station of the port") << 5 << 17 << 120 << "s120";
    QTest::newRow("201: station of the port") << 1 << 201 << 3 << "s3";
    QTest::newRow("station: a tenant-2 number only") << 1 << 22 << 50 << "";
    QTest::newRow("station: Null number") << 1 << 22 << 51 << "";
    QTest::newRow("station: no record") << 1 << 22 << 52 << "";
    QTest::newRow("27: 10 is the star") << 1 << 27 << 10 << "*";
    QTest::newRow("27: 9") << 1 << 27 << 9 << "9";
    QTest::newRow("36: 11") << 1 << 36 << 11 << "11";
    QTest::newRow("70 on kind 17: station") << 17 << 70 << 5 << "s5";
    QTest::newRow("82 on kind 1: value") << 1 << 82 << 5 << "5";
    QTest::newRow("73 on kind 18: value") << 18 << 73 << 120 << "120";
    QTest::newRow("73 on kind 2: station") << 2 << 73 << 120 << "s120";
    QTest::newRow("81 on kind 17: group port") << 17 << 81 << 3 << "s35";
    QTest::newRow("81 on kind 1: value") << 1 << 81 << 3 << "3";
    QTest::newRow("81 on kind 5: value") << 5 << 81 << 3 << "3";
    QTest::newRow("86 on kind 17: value") << 17 << 86 << 3 << "3";
    QTest::newRow("86 on kind 5: group port") << 5 << 86 << 3 << "s931";
    QTest::newRow("202 on kind 9: group port") << 9 << 202 << 0 << "s182";
    QTest::newRow("203 on kind 9: its own base") << 9 << 203 << 0 << "s202";
    QTest::newRow("other code: value") << 1 << 255 << 42 << "42";
    QTest::newRow("other code: negative value") << 1 << 1 << -3 << "-3";
}

void KeyExtensionTest::extensionText()
{
    QFETCH(int, kind);
    QFETCH(int, function);
    QFETCH(int, value);
    QFETCH(QString, expected);

    SheetHarness sheet(keyItems(), numberingPlan(), kind);

    QCOMPARE(GetKeyExtensionText(*sheet.context, function, value), expected);
}

VARNIK_TEST_GUILESS_MAIN(KeyExtensionTest)
#include "key_extension_test.moc"
