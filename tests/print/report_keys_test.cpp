// Key Programming (722): per station a heading and its keys three to a line,
// with the function's name and the extension's text.

#include <QtTest>

#include "support/test_main.h"

#include "report_fixture.h"

namespace report_keys_test {

namespace {

// One printed key cell: the number, a bracket, the name filled to 11 places, the extension to 7,
// then the closing bracket and five blanks, 27 characters for a two-digit number. leftJustified()
// pads without cutting, so a longer name would widen the cell.
QString key(const QString& number, const QString& name, const QString& extension)
{
    return number + u'(' + name.leftJustified(11) + extension.leftJustified(7) +
           QStringLiteral(")     ");
}

// Station 300 on port 10 and 100 on port 20 (port order differs from number
// order); port 30 has no device, port 40 no tenant-1 number.
QString plan()
{
    return planRow(10, 1, QStringLiteral("300")) + planRow(20, 1, QStringLiteral("100")) +
           planRow(30, 255, QStringLiteral("400")) +
           planRow(40, 1, QString(), QStringLiteral("2400"));
}

} // namespace

class ReportKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void keyProgramming_data();
    void keyProgramming();
};

void ReportKeysTest::keyProgramming_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("lines");
    // The record with key index 3 is inserted first but expected last, so the report must order by
    // key. Index 3 prints as 04, one above the stored value.
    QTest::newRow("four keys: three and one")
        << recordOf(722, "10, 3, 1, 7") + recordOf(722, "10, 0, 1, 1") +
               recordOf(722, "10, 1, 1, 2") + recordOf(722, "10, 2, 1, 3")
        << QStringList{"( 300) ",
                       " " + key("01", "DSS", "1") + key("02", "DSS", "2") + key("03", "DSS", "3"),
                       " " + key("04", "DSS", "7")};
    QTest::newRow("three keys: one line")
        << recordOf(722, "10, 0, 1, 1") + recordOf(722, "10, 1, 1, 2") +
               recordOf(722, "10, 2, 1, 3")
        << QStringList{"( 300) ",
                       " " + key("01", "DSS", "1") + key("02", "DSS", "2") + key("03", "DSS", "3")};
    // Functions 255 and NULL take no cell, yet numbering keeps the stored index: station 100 has
    // functions at 1 and 3, printed side by side as 02 and 04.
    QTest::newRow("keys without a function: heading only, not counted")
        << recordOf(722, "10, 0, 255, 1") + recordOf(722, "10, 1, NULL, 2") +
               recordOf(722, "20, 0, 255, 1") + recordOf(722, "20, 1, 1, 9") +
               recordOf(722, "20, 2, 255, 9") + recordOf(722, "20, 3, 1, 8")
        << QStringList{"( 300) ", "( 100) ", " " + key("02", "DSS", "9") + key("04", "DSS", "8")};
    // Extensions 32767 and NULL print blank. Function 77 has no name here, but its key still takes
    // a cell, which pushes index 11 to the second line.
    QTest::newRow("key numbers from 01; no extension; no name; the last name")
        << recordOf(722, "10, 8, 1, 32767") + recordOf(722, "10, 9, 1, NULL") +
               recordOf(722, "10, 10, 77, 5") + recordOf(722, "10, 11, 5, 4")
        << QStringList{"( 300) ",
                       " " + key("09", "DSS", "") + key("10", "DSS", "") + key("11", "", "5"),
                       " " + key("12", "CALL PARK", "4")};
    // The extension depends on the function: 3 under function 16 gives HOTEL, 10 under function 17
    // gives 300, the number plan() puts on port 10.
    QTest::newRow("extensions through the key's function")
        << recordOf(722, "20, 0, 16, 3") + recordOf(722, "20, 1, 17, 10")
        << QStringList{"( 100) ", " " + key("01", "EXT ITEM", "HOTEL") + key("02", "", "300")};
    // Records go in by falling port and are expected by rising port: 10 (300), then 20 (100).
    QTest::newRow("stations by port; no device, no number or no plan record left out")
        << recordOf(722, "99, 0, 1, 1") + recordOf(722, "40, 0, 1, 1") +
               recordOf(722, "30, 0, 1, 1") + recordOf(722, "20, 0, 1, 2") +
               recordOf(722, "10, 0, 1, 1")
        << QStringList{"( 300) ", " " + key("01", "DSS", "1"), "( 100) ",
                       " " + key("01", "DSS", "2")};
}

void ReportKeysTest::keyProgramming()
{
    QFETCH(QString, rows);
    QFETCH(QStringList, lines);
    ReportFixture fixture(plan() + rows);
    QCOMPARE(fixture.report(722, 0, 2), lines);
}

VARNIK_TEST_MAIN(ReportKeysTest)
} // namespace report_keys_test
#include "report_keys_test.moc"
