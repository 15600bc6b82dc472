// The dated periods 515: complete rows put first by the save and the rest
// emptied, a row short of some of its values refusing the save, the print
// of entries 01 to 10 with its half-empty pairs, and the preview of the
// complete rows as dates.

#include <QtTest>

#include "support/test_main.h"

#include "mmc500_fixture.h"

namespace mmc500_dated_periods_test {

using namespace mmc500test;

namespace {

void typeRow(Grid& grid, int row, const QStringList& values)
{
    for (int k = 0; k < values.size(); ++k)
        grid.setTextMatrix(row, k + 1, values.at(k));
}

// Entry `entry` holding the period stored at entry `period` of the long
// list: 2005, from month 1, day 10 + period, to month 2, day 3.
QString longEntry(int entry, int period)
{
    return QStringLiteral("%1|5|1|%2|2|3").arg(entry).arg(10 + period);
}

// Twelve entries, two past the grid's ten rows, and a second record of
// entry 2.
QStringList longList()
{
    QStringList rows;
    for (int entry = 0; entry < 12; ++entry)
        rows << longEntry(entry, entry);
    rows << "2|9|9|9|9|9";
    return rows;
}

} // namespace

class Mmc500DatedPeriodsTest : public QObject
{
    Q_OBJECT

private slots:
    void completeRowsComeFirst();
    void listKeepsWhatTheGridDoesNotShow_data();
    void listKeepsWhatTheGridDoesNotShow();
    void incompleteRowRefusesTheSave_data();
    void incompleteRowRefusesTheSave();
    void printNumbersEntriesOneToTen();
    void previewWritesDates_data();
    void previewWritesDates();
};

void Mmc500DatedPeriodsTest::completeRowsComeFirst()
{
    Mmc500Sheet sheet(recordRows(515, {"0, 5, 3, 27, 10, 30", "1, 255, 255, 255, 255, 255"}));
    sheet.show(515);
    QCOMPARE(dataRows(sheet.grid()).mid(0, 3),
             (QStringList{"1|2005|3|27|10|30", "2|||||", "3|||||"}));
    Grid& grid = sheet.grid();
    typeRow(grid, 1, {"", "", "", "", ""});
    typeRow(grid, 2, {"2005", "3", "27", "10", "30"});
    typeRow(grid, 5, {" 2026 ", "12", "24", "1", "2"});
    QVERIFY_RESULT(sheet.save(515));
    QStringList expected{"0|5|3|27|10|30", "1|26|12|24|1|2"};
    for (int entry = 2; entry < 10; ++entry)
        expected << QStringLiteral("%1|255|255|255|255|255").arg(entry);
    QCOMPARE(sheet.stored(515), expected);
    sheet.show(515);
    QCOMPARE(dataRows(sheet.grid()).mid(0, 3),
             (QStringList{"1|2005|3|27|10|30", "2|2026|12|24|1|2", "3|||||"}));
}

void Mmc500DatedPeriodsTest::listKeepsWhatTheGridDoesNotShow_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("expected");
    const QStringList stored = longList();
    QTest::newRow("untouched") << "" << stored;
    QStringList dayChanged = stored;
    dayChanged[1] = QStringLiteral("1|5|1|27|2|3");
    QTest::newRow("a day changed") << "day" << dayChanged;
    // The rows shown close up in place; the last shown entry empties.
    QStringList closedUp = stored;
    for (int entry = 0; entry < 9; ++entry)
        closedUp[entry] = longEntry(entry, entry + 1);
    closedUp[9] = QStringLiteral("9|255|255|255|255|255");
    QTest::newRow("the first row emptied") << "empty" << closedUp;
}

// Entries past the grid's rows and a second record of an entry stay as
// stored through any save.
void Mmc500DatedPeriodsTest::listKeepsWhatTheGridDoesNotShow()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, expected);
    QStringList values;
    for (const QString& row : longList())
        values << QString(row).replace(u'|', QStringLiteral(", "));
    Mmc500Sheet sheet(recordRows(515, values));
    sheet.show(515);
    Grid& grid = sheet.grid();
    QCOMPARE(grid.Rows() - grid.FixedRows(), 10);
    QCOMPARE(sheet.rowText(2), QStringLiteral("2|2005|1|11|2|3"));
    if (edit == "day")
        grid.setTextMatrix(2, 3, QStringLiteral("27"));
    else if (edit == "empty")
        typeRow(grid, 1, {"", "", "", "", ""});
    QVERIFY_RESULT(sheet.save(515));
    QCOMPARE(sheet.stored(515), expected);
}

void Mmc500DatedPeriodsTest::incompleteRowRefusesTheSave_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("no year") << QStringList{"", "3", "27", "10", "30"} << "column YEAR: \"\"";
    QTest::newRow("no last day") << QStringList{"2005", "3", "27", "10", " "}
                                 << "column DAY: \" \"";
    QTest::newRow("a year before 2000")
        << QStringList{"1999", "3", "27", "10", "30"} << "column YEAR: \"1999\" is not a number";
    // A number its field cannot hold is named before the empty cells.
    QTest::newRow("a month past a byte, no year")
        << QStringList{"", "300", "", "", ""} << "column FROM: \"300\" is not a number";
}

void Mmc500DatedPeriodsTest::incompleteRowRefusesTheSave()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, named);
    Mmc500Sheet sheet(recordRows(515, {"0, 5, 3, 27, 10, 30"}));
    const QStringList before = sheet.stored(515);
    sheet.show(515);
    typeRow(sheet.grid(), 3, typed);
    const auto refused = sheet.save(515);
    QVERIFY(!refused);
    QVERIFY2(refused.error().message.contains(QStringLiteral("MMC 515, row 3, ") + named),
             qPrintable(refused.error().message));
    QCOMPARE(sheet.stored(515), before);
}

void Mmc500DatedPeriodsTest::printNumbersEntriesOneToTen()
{
    Mmc500Sheet sheet(recordRows(515, {"0, 5, 3, 27, 10, 30", "2, 255, 255, 255, 255, 255",
                                       "9, 26, 255, 5, 3, NULL", "10, 27, 1, 1, 1, 1"}));
    auto entry = [](const QString& number, const QString& year, const QString& from,
                    const QString& to) {
        return "PERIOD : " + number + " ==> " + ("YEAR: " + year).leftJustified(20) +
               ("FROM: " + from).leftJustified(20) + ("TO: " + to).leftJustified(20);
    };
    // An entry without a record prints blank, as the sheet shows it.
    QStringList lines;
    for (int number = 1; number <= 10; ++number)
        lines << entry(QStringLiteral("%1").arg(number, 2, 10, QChar(u'0')), "", "", "");
    lines[0] = entry("01", "2005", "03-27", "10-30");
    lines[9] = entry("10", "2026", "  -05", "03-");
    QCOMPARE(printedLines(sheet, 515), lines);
}

void Mmc500DatedPeriodsTest::previewWritesDates_data()
{
    QTest::addColumn<int>("incompleteRow"); // 0 for none
    QTest::addColumn<QStringList>("lines");
    // Row r ends its second pair in month r.
    auto line = [](int number, int row) {
        return QStringLiteral("(%1) 2005.03.27 ~ 2005.%2.30")
            .arg(number, 2)
            .arg(row, 2, 10, QChar(u'0'));
    };
    QStringList all;
    for (int row = 1; row <= 10; ++row)
        all << line(row, row);
    QTest::newRow("ten rows: the tenth without a blank") << 0 << all;
    QStringList skipped{line(1, 1)};
    for (int row = 3; row <= 10; ++row)
        skipped << line(row - 1, row);
    QTest::newRow("an incomplete row is skipped, the numbers run on") << 2 << skipped;
}

// Rows left out by the range choice are read too.
void Mmc500DatedPeriodsTest::previewWritesDates()
{
    QFETCH(int, incompleteRow);
    QFETCH(QStringList, lines);
    Mmc500Sheet sheet;
    sheet.show(515);
    Grid& grid = sheet.grid();
    for (int row = 1; row <= 10; ++row)
        typeRow(grid, row, {"2005", "3", "27", QString::number(row), "30"});
    if (incompleteRow > 0)
        grid.setTextMatrix(incompleteRow, 3, QString());
    Grid copy(grid);
    copy.setRowHeight(4, 0);
    QCOMPARE(previewedLines(sheet, 515, {}, &copy), lines);
}

VARNIK_TEST_MAIN(Mmc500DatedPeriodsTest)
} // namespace mmc500_dated_periods_test
#include "mmc500_dated_periods_test.moc"
