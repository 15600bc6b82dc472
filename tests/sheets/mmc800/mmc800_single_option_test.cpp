// The one-option sheet 809 and the family's routing: 809 shows item 1 for
// no value, stores 1 for a cleared cell and refuses other words; 809 and
// 812 print " word" and preview "caption : value"; the numbers without a
// case show, save, print and preview nothing.

#include <QtTest>

#include "support/test_main.h"

#include "mmc800_fixture.h"

namespace mmc800_single_option_test {

using mmc800test::Mmc800Sheet;

namespace {

// Tables of the sheets another family keeps, one record each, so that the
// print frame hands them to this family.
QString otherTables(const QList<int>& numbers)
{
    QString sql;
    for (const int mmc : numbers)
        sql += QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (\"field_00\" BYTE);\n"
                              "INSERT INTO \"%1\" DEFAULT VALUES;\n")
                   .arg(mmc);
    return sql;
}

} // namespace

class Mmc800SingleOptionTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusesOtherWords();
    void print_data();
    void print();
    void preview();
    void numbersWithoutCases();
};

void Mmc800SingleOptionTest::roundTrip_data()
{
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed"); // null: left as shown
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("empty, left as shown: no record")
        << QString() << "TONE" << QString() << QStringList();
    QTest::newRow("Null") << recordRows(809, {"NULL"}) << "TONE"
                          << "pulse" << QStringList{"0"};
    QTest::newRow("255") << recordRows(809, {"255"}) << "TONE"
                         << "BOTH" << QStringList{"2"};
    QTest::newRow("cleared") << recordRows(809, {"2"}) << "BOTH"
                             << " " << QStringList{"1"};
    QTest::newRow("several records, the first shown, all kept as shown")
        << recordRows(809, {"0", "2"}) << "PULSE" << QString() << QStringList{"0", "2"};
    QTest::newRow("several records, the first takes the word typed, the later kept")
        << recordRows(809, {"0", "1"}) << "PULSE"
        << "BOTH" << QStringList{"2", "1"};
}

void Mmc800SingleOptionTest::roundTrip()
{
    QFETCH(QString, records);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);

    Mmc800Sheet sheet(records);
    sheet.show(809);
    QCOMPARE(sheet.shown(), QStringList{shown});
    if (!typed.isNull())
        sheet.type(1, 0, typed);
    QVERIFY_RESULT(sheet.save(809));
    QCOMPARE(sheet.stored(809), stored);
}

void Mmc800SingleOptionTest::refusesOtherWords()
{
    Mmc800Sheet sheet(recordRows(809, {"2"}));
    sheet.show(809);
    sheet.type(1, 0, "FAST");
    const Result<void> saved = sheet.save(809);
    QVERIFY(!saved);
    QCOMPARE(saved.error().message,
             QStringLiteral("MMC 809, row 1, column DIAL MODE: \"FAST\" is not one of the words "
                            "this column takes."));
    QCOMPARE(sheet.stored(809), QStringList{"2"});
}

void Mmc800SingleOptionTest::print_data()
{
    QTest::addColumn<int>("mmc");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("809 Null") << 809 << recordRows(809, {"NULL"}) << QStringList{" TONE", ""};
    QTest::newRow("809 0, the first record")
        << 809 << recordRows(809, {"0", "2"}) << QStringList{" PULSE", ""};
    // An empty table prints the word the sheet shows for an unset option.
    QTest::newRow("809 empty") << 809 << QString() << QStringList{" TONE", ""};
    // 812 prints its own words: the country of code 1 for Null.
    QTest::newRow("812 Null, the first record")
        << 812 << recordRows(812, {"NULL", "3"}) << QStringList{" USA", ""};
    QTest::newRow("812 3") << 812 << recordRows(812, {"3"}) << QStringList{" UK", ""};
    QTest::newRow("812 empty") << 812 << QString() << QStringList{" USA", ""};
}

void Mmc800SingleOptionTest::print()
{
    QFETCH(int, mmc);
    QFETCH(QString, records);
    QFETCH(QStringList, lines);

    Mmc800Sheet sheet(QStringLiteral("DELETE FROM \"812\";\n") + records);
    QCOMPARE(printedSection(sheet, mmc), QStringList{"[ TITLE ]"} + lines + QStringList{""});
}

void Mmc800SingleOptionTest::preview()
{
    Mmc800Sheet sheet(recordRows(809, {"0"}));
    sheet.show(809);
    QCOMPARE(sheet.previewed(809), QStringList{"DIAL MODE : PULSE"});

    // 812's grid, its value row hidden: the line is written whatever the heights.
    Grid country;
    country.setCols(1);
    country.setRows(2);
    country.setFixedRows(1);
    country.setTextMatrix(0, 0, " COUNTRY ");
    country.setTextMatrix(1, 0, "UK ");
    country.setRowHeight(1, 0);
    QCOMPARE(previewedLines(sheet, 812, {}, &country), QStringList{"COUNTRY : UK"});
}

void Mmc800SingleOptionTest::numbersWithoutCases()
{
    const QList<int> others{800, 806, 810, 811, 813, 814, 815, 816, 817, 818, 819};
    Mmc800Sheet sheet(otherTables(others));
    for (const int mmc : others)
        QCOMPARE(printedSection(sheet, mmc), (QStringList{"[ TITLE ]", "", ""}));
    for (const int mmc : {800, 806, 811, 813, 814, 815, 817, 818, 819, 827, 828})
        QCOMPARE(sheet.previewed(mmc), QStringList{});
    for (const int mmc : {800, 806}) {
        const QStringList before = sheet.stored(mmc);
        QVERIFY_RESULT(sheet.save(mmc));
        QCOMPARE(sheet.stored(mmc), before);
    }
}

VARNIK_TEST_MAIN(Mmc800SingleOptionTest)
} // namespace mmc800_single_option_test
#include "mmc800_single_option_test.moc"
